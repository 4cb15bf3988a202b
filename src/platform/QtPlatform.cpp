#include "platform/QtPlatform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
constexpr double TwipsPerInch = 1440.0;

QScreen* Screen()
{
    return QGuiApplication::primaryScreen();
}

// Long enough to keep the sound device across a deal or a cash-out count,
// short enough that an idle table costs the processor nothing.
constexpr int AudioIdleMs = 1000;
}  // namespace

QtPlatform::QtPlatform()
    : random_(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()))
{
    audioIdle_.setSingleShot(true);
    audioIdle_.setInterval(AudioIdleMs);
    QObject::connect(&audioIdle_, &QTimer::timeout, [this] { wavPlayer_.Close(); });
}

double QtPlatform::SecondsSinceMidnight()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void QtPlatform::HandleEvents(double maxWaitSeconds)
{
    // Sleeps in the event wait: the timer's own event wakes it at the
    // deadline, any window event earlier. Nothing spins.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    deadline.start(std::max(0, static_cast<int>(std::ceil(maxWaitSeconds * 1000.0))));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void QtPlatform::Reseed()
{
    random_.Reseed(SecondsSinceMidnight());
}

double QtPlatform::Rnd()
{
    return random_.Next();
}

bool QtPlatform::PlayWavFile(const QString& path)
{
    const bool played = wavPlayer_.Play(QFile::encodeName(path).toStdString());
    if (wavPlayer_.DeviceOpen())
        audioIdle_.start();
    return played;
}

MessageAnswer QtPlatform::ShowSystemMessage(QWidget* parent, const QString& text, const QString& title,
                                            MessageButtons buttons)
{
    QMessageBox box(QMessageBox::Warning, title, text,
                    buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    parent);
    const int answer = box.exec();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    // Anything but Yes counts as No, including a box closed without a choice.
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

QSize QtPlatform::ScreenTwips()
{
    QScreen* screen = Screen();
    // 640 x 480 pixels at the fallback of 15 twips per pixel.
    if (screen == nullptr)
        return {9600, 7200};
    const QSize pixels = screen->size();
    return {static_cast<int>(std::lround(pixels.width() * TwipsPerPixelX())),
            static_cast<int>(std::lround(pixels.height() * TwipsPerPixelY()))};
}

double QtPlatform::TwipsPerPixelX()
{
    QScreen* screen = Screen();
    // At 96 dots per inch this gives 1440 / 96 = 15, the same as the fallback.
    return screen != nullptr ? TwipsPerInch / screen->logicalDotsPerInchX() : 15.0;
}

double QtPlatform::TwipsPerPixelY()
{
    QScreen* screen = Screen();
    return screen != nullptr ? TwipsPerInch / screen->logicalDotsPerInchY() : 15.0;
}

QString QtPlatform::ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

void QtPlatform::EnterProgramFolder()
{
    QDir::setCurrent(ProgramFolder());
}

void QtPlatform::EndProgram(int exitCode)
{
    // Leaving through the event loops would return into the step that was
    // interrupted; every file is already written and closed by now.
    std::fflush(nullptr);
    // Runs no destructors or exit handlers, hence the explicit flush of the C streams before it.
    std::_Exit(exitCode);
}

}  // namespace platform
