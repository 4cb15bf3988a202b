#pragma once

#include "platform/Platform.h"
#include "platform/RandomGenerator.h"

#include <QImage>
#include <QStringList>

#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

namespace testing_support {

// Thrown by FakePlatform::EndProgram so a test sees the program end where the
// real one would leave the process.
struct ProgramEnded : std::runtime_error {
    explicit ProgramEnded(int code) : std::runtime_error("program ended"), exitCode(code) {}
    int exitCode;
};

struct RecordedMessage {
    QString text;
    QString title;
    platform::MessageButtons buttons;
};

// The platform double: a clock that moves only when a pause pumps events or a
// sound plays, scripted random draws, recorded sounds and message boxes, and
// scripted actions run inside pauses.
class FakePlatform final : public platform::Platform {
public:
    FakePlatform();

    // --- clock ---------------------------------------------------------
    double clock = 43200.0;           // noon
    // Each pump of events advances the clock by at most this much (0: to the
    // pause's deadline in one step).
    double pumpStep = 0.0;
    int eventPumps = 0;
    void Advance(double seconds);

    // --- scripted actions inside pauses ---------------------------------
    // Each pump of events runs the next queued action, if any, before the
    // clock moves on. Actions may pause again, which pumps the queue again.
    std::deque<std::function<void()>> inPause;
    void AfterPumps(int pumps, std::function<void()> action);
    // Runs at every pump, after the queued action.
    std::function<void()> everyPump;

    // --- random draws ---------------------------------------------------
    // Scripted values are used first; then a fixed-seed generator.
    std::deque<double> draws;
    int reseeds = 0;

    // --- sounds ---------------------------------------------------------
    // A file that is not there is not played and not recorded.
    QStringList soundsPlayed;              // file names, in order
    double soundSeconds = 0.0;             // how long a sound takes on the clock
    std::function<bool(const QString& path)> onPlay;  // result of a play; default true

    // What the window system shows when a sound starts, against what the
    // visible main window would show if it were painted then; recorded at
    // each sound while watchScreen is set.
    struct ScreenAtSound {
        QString sound;
        QImage shown;
        QImage drawn;
    };
    bool watchScreen = false;
    std::vector<ScreenAtSound> screenAtSound;

    // --- message boxes ----------------------------------------------------
    std::vector<RecordedMessage> messages;
    std::deque<platform::MessageAnswer> answers;

    // --- screen and folder ------------------------------------------------
    QSize screenTwips{15360, 11520};       // 1024 x 768 at 15 twips per pixel
    double twipsPerPixel = 15.0;
    QString programFolder;

    // An ordered record of what the program did through the platform
    // ("sound turncard.wav", "pause", "message ...", "end 0").
    QStringList log;

    double SecondsSinceMidnight() override { return clock; }
    void HandleEvents(double maxWaitSeconds) override;
    void Reseed() override;
    double Rnd() override;
    platform::MessageAnswer ShowSystemMessage(QWidget* parent, const QString& text, const QString& title,
                                              platform::MessageButtons buttons) override;
    QSize ScreenTwips() override { return screenTwips; }
    double TwipsPerPixelX() override { return twipsPerPixel; }
    double TwipsPerPixelY() override { return twipsPerPixel; }
    QString ProgramFolder() override { return programFolder; }
    void EnterProgramFolder() override;
    [[noreturn]] void EndProgram(int exitCode) override;

protected:
    bool PlayWavFile(const QString& path) override;

private:
    void RecordScreen(const QString& sound);

    platform::RandomGenerator random_{12345};
};

}  // namespace testing_support
