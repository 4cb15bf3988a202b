#include "platform/WavPlayer.h"

#include "files/RegularFile.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

namespace platform {

namespace {

// The device takes a buffer at a time, so a sound waits up to one buffer
// before it starts: 256 samples are some 12 ms at the sounds' rate, small
// enough for a card's sound, large enough for a busy desktop.
constexpr Uint16 BufferSamples = 256;
// What a device may lag behind before it counts as stalled.
constexpr double StallMs = 2000.0;

struct WavFree {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};

}  // namespace

bool WaitUntil(const std::function<bool()>& done, std::uint32_t limitMs)
{
    const Uint64 start = SDL_GetTicks64();
    while (!done()) {
        if (SDL_GetTicks64() - start >= limitMs)
            return false;
        SDL_Delay(1);
    }
    return true;
}

WavPlayer::WavPlayer() = default;

WavPlayer::~WavPlayer()
{
    Close();
    if (audio_ == Audio::Ready)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void WavPlayer::Close()
{
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    device_ = 0;
}

bool WavPlayer::Open(const Format& wanted)
{
    // A device lost meanwhile (unplugged) is stopped for good.
    if (device_ != 0 && format_ == wanted && SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED)
        return true;
    Close();
    // Opened in the file's own format, so nothing is converted; the sounds
    // of the game share one format, so this happens once per opening.
    SDL_AudioSpec request{};
    request.freq = wanted.freq;
    request.format = wanted.sampleFormat;
    request.channels = wanted.channels;
    request.samples = BufferSamples;
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &request, &obtained, 0);
    if (device_ == 0)
        return false;
    format_ = {obtained.freq, obtained.format, obtained.channels};
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

bool WavPlayer::Play(const std::string& path)
{
    if (audio_ == Audio::Untried) {
        // SDL would otherwise take over SIGINT and SIGTERM.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Without a sound card the init fails once; the game then goes on
        // silently instead of paying for a failed init at every sound.
        audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? Audio::Ready : Audio::Unavailable;
    }
    if (audio_ != Audio::Ready)
        return false;

    // A FIFO or a device in the sound's place is no sound, and is never
    // waited on.
    const std::optional<std::string> file = files::ReadWholeFile(path);
    if (!file)
        return false;
    SDL_AudioSpec spec{};
    Uint8* raw = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), 1, &spec, &raw,
                       &length) == nullptr)
        return false;
    const std::unique_ptr<Uint8, WavFree> sound(raw);
    if (length == 0)
        return true;
    if (!Open({spec.freq, spec.format, spec.channels}))
        return false;

    SDL_ClearQueuedAudio(device_);
    if (SDL_QueueAudio(device_, sound.get(), length) != 0) {
        Close();
        return false;
    }
    const double bytesPerMs =
        format_.freq * static_cast<double>(format_.channels) * (SDL_AUDIO_BITSIZE(format_.sampleFormat) / 8) / 1000.0;
    const double soundMs = bytesPerMs > 0.0 ? length / bytesPerMs : 0.0;
    const SDL_AudioDeviceID device = device_;
    const auto queued = [device] { return SDL_GetQueuedAudioSize(device); };
    // The sound starts when the device takes its first buffer and ends its
    // length later by the clock; the device may also run a little fast or
    // slow, so the queue must be empty too.
    using Clock = std::chrono::steady_clock;
    const Uint64 queuedAt = SDL_GetTicks64();
    bool played = WaitUntil([&] { return queued() < length; }, static_cast<std::uint32_t>(StallMs));
    const auto end = Clock::now() + std::chrono::duration<double, std::milli>(soundMs);
    const double leftMs = soundMs + StallMs - static_cast<double>(SDL_GetTicks64() - queuedAt);
    played = played && WaitUntil([&] { return queued() == 0; },
                                 static_cast<std::uint32_t>(std::clamp(leftMs, 0.0, double{UINT32_MAX})));
    if (!played) {
        // A stalled device is given up; the next sound opens a fresh one.
        Close();
        return false;
    }
    std::this_thread::sleep_until(end);
    return true;
}

}  // namespace platform
