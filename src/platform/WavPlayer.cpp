#include "platform/WavPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace platform {

bool WaitForEmptyQueue(const std::function<std::uint32_t()>& queuedBytes, std::uint32_t limitMs)
{
    const Uint64 start = SDL_GetTicks64();
    while (queuedBytes() > 0) {
        if (SDL_GetTicks64() - start >= limitMs)
            return false;
        SDL_Delay(2);
    }
    return true;
}

WavPlayer::WavPlayer() = default;

WavPlayer::~WavPlayer()
{
    if (audio_ == Audio::Ready)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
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

    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &spec, &buffer, &length) == nullptr)
        return false;

    // Small buffers keep a short sound short; the device converts nothing,
    // it is opened in the file's own format.
    spec.samples = 512;
    spec.callback = nullptr;
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &spec, &obtained, 0);
    if (device == 0) {
        SDL_FreeWAV(buffer);
        return false;
    }
    const bool queued = SDL_QueueAudio(device, buffer, length) == 0;
    SDL_FreeWAV(buffer);
    if (!queued) {
        SDL_CloseAudioDevice(device);
        return false;
    }
    SDL_PauseAudioDevice(device, 0);
    const Uint64 bytesPerSecond =
        Uint64{static_cast<Uint32>(obtained.freq)} * obtained.channels * (SDL_AUDIO_BITSIZE(obtained.format) / 8);
    const Uint64 soundMs = bytesPerSecond > 0 ? Uint64{length} * 1000 / bytesPerSecond : 0;
    const bool played = WaitForEmptyQueue([device] { return SDL_GetQueuedAudioSize(device); },
                                          static_cast<std::uint32_t>(std::min<Uint64>(soundMs + 2000, UINT32_MAX)));
    // The last buffer has left the queue but is still sounding.
    if (played && obtained.freq > 0)
        SDL_Delay(static_cast<Uint32>(obtained.samples * 1000 / obtained.freq));
    SDL_CloseAudioDevice(device);
    return played;
}

}  // namespace platform
