/*
 * Stands in for the real platform by answering from queues a test has filled and noting what was
 * asked of it. Pumps, sounds, message boxes and the program's end go to one ordered log, so a test
 * can check their sequence. HandleEvents drives the rest: it runs queued actions, which may call
 * back into this object, and then moves the clock that Reseed seeds from.
 */
#include "FakePlatform.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QFileInfo>

#include <cmath>

namespace testing_support {

FakePlatform::FakePlatform() = default;

void FakePlatform::Advance(double seconds)
{
    // Wraps at midnight: 86390 plus 20 gives 10.
    clock = std::fmod(clock + seconds, 86400.0);
}

void FakePlatform::AfterPumps(int pumps, std::function<void()> action)
{
    // Empty entries stand for the pumps in between: on an empty queue, pumps 3 adds two of them
    // and the action runs at the third. Entries already queued count too, and the action lands
    // behind them.
    while (static_cast<int>(inPause.size()) < pumps - 1)
        inPause.emplace_back();
    inPause.push_back(std::move(action));
}

void FakePlatform::HandleEvents(double maxWaitSeconds)
{
    ++eventPumps;
    log << QStringLiteral("pump");
    if (!inPause.empty()) {
        // Taken off the queue before it runs, since an action that pauses re-enters here and must
        // find the next entry.
        auto action = std::move(inPause.front());
        inPause.pop_front();
        if (action)
            action();
    }
    if (everyPump)
        everyPump();
    Advance(pumpStep > 0.0 ? std::min(pumpStep, maxWaitSeconds) : maxWaitSeconds);
}

void FakePlatform::Reseed()
{
    ++reseeds;
    random_.Reseed(clock);
}

double FakePlatform::Rnd()
{
    if (!draws.empty()) {
        const double value = draws.front();
        draws.pop_front();
        return value;
    }
    return random_.Next();
}

void FakePlatform::RecordScreen(const QString& sound)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowHandle() == nullptr || window->inherits("QMenu"))
            continue;
        // The offscreen window system shows the window's backing store; a
        // widget's grab paints it afresh from what was drawn.
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
        const QImage drawn = window->grab().toImage();
        screenAtSound.push_back({sound, shown.convertToFormat(QImage::Format_RGB32),
                                 drawn.convertToFormat(QImage::Format_RGB32)});
        return;
    }
    // Without a window the sound still gets an entry, with null images.
    screenAtSound.push_back({sound, {}, {}});
}

bool FakePlatform::PlayWavFile(const QString& path)
{
    // As the real player, a file that is not there is not played.
    if (!QFileInfo::exists(path))
        return false;
    const QString name = QFileInfo(path).fileName();
    if (watchScreen)
        RecordScreen(name);
    soundsPlayed << name;
    log << QStringLiteral("sound ") + name;
    const bool played = onPlay ? onPlay(path) : true;
    // A play that onPlay refuses stays in the records but takes no time.
    if (played)
        Advance(soundSeconds);
    return played;
}

platform::MessageAnswer FakePlatform::ShowSystemMessage(QWidget*, const QString& text, const QString& title,
                                                        platform::MessageButtons buttons)
{
    messages.push_back({text, title, buttons});
    log << QStringLiteral("message ") + text;
    if (!answers.empty()) {
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return buttons == platform::MessageButtons::Ok ? platform::MessageAnswer::Ok : platform::MessageAnswer::No;
}

void FakePlatform::EnterProgramFolder()
{
    if (!programFolder.isEmpty())
        QDir::setCurrent(programFolder);
}

void FakePlatform::EndProgram(int exitCode)
{
    log << QStringLiteral("end %1").arg(exitCode);
    throw ProgramEnded(exitCode);
}

}  // namespace testing_support
