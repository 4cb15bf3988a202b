#pragma once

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
    // there is no audio device.
    bool Play(const std::string& path);

private:
    enum class Audio { Untried, Ready, Unavailable };
    Audio audio_ = Audio::Untried;
};

}  // namespace platform
