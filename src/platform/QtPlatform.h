#pragma once

#include "platform/Platform.h"
#include "platform/RandomGenerator.h"
#include "platform/WavPlayer.h"

#include <QTimer>

namespace platform {

// The platform of the running program: Qt's event loop and screen, SDL2
// sound, the local clock.
class QtPlatform final : public Platform {
public:
    QtPlatform();

    double SecondsSinceMidnight() override;
    void HandleEvents(double maxWaitSeconds) override;
    void Reseed() override;
    double Rnd() override;
    MessageAnswer ShowSystemMessage(QWidget* parent, const QString& text, const QString& title,
                                    MessageButtons buttons) override;
    QSize ScreenTwips() override;
    double TwipsPerPixelX() override;
    double TwipsPerPixelY() override;
    QString ProgramFolder() override;
    void EnterProgramFolder() override;
    [[noreturn]] void EndProgram(int exitCode) override;

protected:
    bool PlayWavFile(const QString& path) override;

private:
    RandomGenerator random_;
    WavPlayer wavPlayer_;
    // Closes the sound device once the sounds have stopped for a while.
    QTimer audioIdle_;
};

}  // namespace platform
