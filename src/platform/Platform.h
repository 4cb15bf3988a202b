#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QWidget;

namespace platform {

enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// Puts what the program has drawn since the last paint (pictures, labels) on
// the screen at once, handling no other event. Drawing reaches the screen at
// the next paint of the event loop; a step that holds the loop back must call
// this before it blocks, or the player sees nothing of what it drew.
void FlushDrawing();

// The services of the window system that the game is written against. The
// program runs on QtPlatform; the tests replace it with a double that owns a
// fake clock, scripted random draws and recorded sounds and messages.
class Platform {
public:
    virtual ~Platform() = default;

    // Local time of day in seconds, with fractions.
    virtual double SecondsSinceMidnight() = 0;
    // Handles the pending window events, waiting at most maxWaitSeconds for
    // one to arrive.
    virtual void HandleEvents(double maxWaitSeconds) = 0;

    // The program's one pseudo-random generator: Reseed folds the clock into
    // its state, Rnd draws in [0, 1).
    virtual void Reseed() = 0;
    virtual double Rnd() = 0;

    // Plays a WAV file to its end; false when it could not be played. No
    // window event, a repaint included, is handled while it plays, so what
    // the program has drawn is put on the screen first.
    bool PlayWav(const QString& path)
    {
        FlushDrawing();
        return PlayWavFile(path);
    }

    // A system message box with the exclamation icon.
    virtual MessageAnswer ShowSystemMessage(QWidget* parent, const QString& text, const QString& title,
                                            MessageButtons buttons) = 0;

    // The screen in twips and the twips per pixel of each axis.
    virtual QSize ScreenTwips() = 0;
    virtual double TwipsPerPixelX() = 0;
    virtual double TwipsPerPixelY() = 0;

    // The folder that holds the program, and making it the working folder.
    virtual QString ProgramFolder() = 0;
    virtual void EnterProgramFolder() = 0;

    // Ends the program at once, from wherever it is called: nothing of the
    // interrupted step runs afterwards.
    [[noreturn]] virtual void EndProgram(int exitCode) = 0;

protected:
    virtual bool PlayWavFile(const QString& path) = 0;
};

// Waits the given seconds on the clock while handling window events. Zero or
// a negative wait returns without handling any event.
void Pause(Platform& platform, float seconds);

// Loads a picture (BMP or any format Qt reads) from a path relative to the
// working folder; stored paths use backslashes. A null image on failure.
QImage LoadPicture(const QString& storedPath);

// A stored path ("BMP\BACK01.BMP") as a native relative path.
QString NativePath(const QString& storedPath);

}  // namespace platform
