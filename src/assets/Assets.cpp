/*
 * Turns picture names into resource paths and decodes them into images of a known pixel format.
 * The public functions all go through loadImage, and the per-game ones first get their name part
 * from gameStem. Either helper ends the program on bad input, so callers need no null check.
 */
#include "assets/Assets.h"

#include <QString>
#include <QtGlobal>

namespace assets {

namespace {

// RGB32 drops any transparency; a picture that needs its alpha channel must ask for another
// format, as the icon does.
QImage loadImage(const char *name, QImage::Format format = QImage::Format_RGB32)
{
    const QString path = QStringLiteral(":/images/%1.png").arg(QLatin1String(name));
    QImage image(path);
    if (image.isNull())
        qFatal("Built-in picture %s is missing from the resources", qPrintable(path));
    return image.convertToFormat(format);
}

const char *gameStem(int gameType)
{
    switch (gameType) {
    case 1: return "jacks";
    case 2: return "deuces";
    case 3: return "jokers";
    }
    qFatal("No built-in pictures for game type %d", gameType);
    // Not reached, because qFatal does not return.
    return nullptr;
}

}  // namespace

QImage CardSheet() { return loadImage("cardsheet"); }
QImage ButtonSheet() { return loadImage("buttonsheet"); }
QImage DigitStrip() { return loadImage("digitstrip"); }

QImage PayTable(int gameType, bool highlighted)
{
    // PayTable(2, true) loads "paytable_deuces_high". The local array keeps the bytes alive while
    // loadImage reads them.
    const QByteArray name = QByteArray("paytable_") + gameStem(gameType) + (highlighted ? "_high" : "");
    return loadImage(name.constData());
}

QImage Title(int gameType)
{
    const QByteArray name = QByteArray("title_") + gameStem(gameType);
    return loadImage(name.constData());
}

QImage Background() { return loadImage("background"); }
QImage CreditBox() { return loadImage("creditbox"); }
QImage ActionBox() { return loadImage("actionbox"); }
QImage HoldPlate() { return loadImage("hold"); }
QImage About() { return loadImage("about"); }

QIcon AppIcon()
{
    return QIcon(QPixmap::fromImage(loadImage("icon", QImage::Format_ARGB32)));
}

}  // namespace assets
