#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// Plays WAV files synchronously through SDL2 audio: Play returns when the
// sound has ended, and handles no window event meanwhile. The device stays
// open between sounds, so a sound starts without the cost of opening one;
// Close gives it up while the program is idle, since an open device keeps an
// audio thread waking even when it is silent.
class WavPlayer {
public:
    WavPlayer();
    ~WavPlayer();
    WavPlayer(const WavPlayer&) = delete;
    WavPlayer& operator=(const WavPlayer&) = delete;

    // False, at once, for a missing file, a file that is not a WAV, or when
    // there is no audio device; false, two seconds past the sound's length,
    // when the device stops taking the sound. The file is read at every play,
    // so a file replaced or removed meanwhile is noticed.
    bool Play(const std::string& path);

    // Closes the device; the next Play opens it again.
    void Close();
    bool DeviceOpen() const { return device_ != 0; }

private:
    // The format of a sound, and of the open device.
    struct Format {
        int freq = 0;
        std::uint16_t sampleFormat = 0;
        std::uint8_t channels = 0;
        bool operator==(const Format&) const = default;
    };
    bool Open(const Format& wanted);

    enum class Audio { Untried, Ready, Unavailable };
    Audio audio_ = Audio::Untried;
    std::uint32_t device_ = 0;
    Format format_;  // of the open device
};

// Polls done() about every millisecond until it holds, or limitMs has
// passed: a device that stops taking sound (unplugged, suspended) must not
// freeze the game. True when done() held.
bool WaitUntil(const std::function<bool()>& done, std::uint32_t limitMs);

}  // namespace platform
