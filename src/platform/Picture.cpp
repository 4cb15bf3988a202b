/*
 * Loads picture files whose stored paths may use backslashes, which are turned into the platform's
 * own separator first.
 */
#include "platform/Platform.h"

#include <QDir>
#include <QImageReader>

namespace platform {

QString NativePath(const QString& storedPath)
{
    QString path = storedPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::toNativeSeparators(path);
}

QImage LoadPicture(const QString& storedPath)
{
    QImageReader reader(NativePath(storedPath));
    QImage image = reader.read();
    // A file that cannot be read or decoded gives a null image, which callers must test for.
    if (image.isNull())
        return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace platform
