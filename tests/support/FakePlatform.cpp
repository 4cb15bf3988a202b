/*
 * Stands in for the platform in tests: time, random draws, sounds and message boxes follow
 * scripted values, and several calls add a line to a shared log. The clock moves through Advance,
 * which a pump of events and a successful sound both use. When the scripted draws or answers run
 * out, a seeded generator or a fixed reply takes over.
 */
#include "FakePlatform.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace testing_support {

FakePlatform::FakePlatform() = default;

void FakePlatform::Advance(double seconds)
{
    // The clock wraps at midnight: 86399 plus 2 seconds gives 1.
    clock = std::fmod(clock + seconds, 86400.0);
}

void FakePlatform::AfterPumps(int pumps, std::function<void()> action)
{
    // Empty actions pad the queue so that this one runs at the given pump: 3 on an empty queue
    // adds two blanks first. A queue already that long just gets the action at its end.
    while (static_cast<int>(inPause.size()) < pumps - 1)
        inPause.emplace_back();
    inPause.push_back(std::move(action));
}

void FakePlatform::HandleEvents(double maxWaitSeconds)
{
    ++eventPumps;
    log << QStringLiteral("pump");
    if (!inPause.empty()) {
        // The action leaves the queue before it runs, because it may pause and pump again; left at
        // the front, it would run a second time.
        auto action = std::move(inPause.front());
        inPause.pop_front();
        if (action)
            action();
    }
    if (everyPump)
        everyPump();
    // A step of 0.25 against a wait of 1.0 moves the clock by 0.25, and a step of 0 by the full
    // 1.0.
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

bool FakePlatform::PlayWav(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    soundsPlayed << name;
    log << QStringLiteral("sound ") + name;
    const bool played = onPlay ? onPlay(path) : true;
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
