#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// Plays WAV files synchronously through SDL2 audio: Play returns when the
// sound has ended, and handles no window event meanwhile.
class WavPlayer {
public:
    WavPlayer();
    ~WavPlayer();
    WavPlayer(const WavPlayer&) = delete;
    WavPlayer& operator=(const WavPlayer&) = delete;

    // False, at once, for a missing file, a file that is not a WAV, or when
    // there is no audio device; false, two seconds past the sound's length,
    // when the device stops taking the sound.
    bool Play(const std::string& path);

private:
    enum class Audio { Untried, Ready, Unavailable };
    Audio audio_ = Audio::Untried;
};

// Waits until queuedBytes() reports an empty queue, or limitMs has passed: a
// device that stops taking sound (unplugged, suspended) must not freeze the
// game. True when the queue emptied.
bool WaitForEmptyQueue(const std::function<std::uint32_t()>& queuedBytes, std::uint32_t limitMs);

}  // namespace platform
