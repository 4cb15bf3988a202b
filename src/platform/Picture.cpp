#include "platform/Platform.h"

#include "files/RegularFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageIOHandler>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

// Qt's BMP reader takes a file that ends before its pixels do for a whole
// picture and leaves the missing rows as whatever memory it was given. So a
// BMP must hold everything its header promises before Qt decodes it.

constexpr qint64 FileHeaderSize = 14;
constexpr quint32 CoreHeaderSize = 12;  // the old header with 16-bit sizes
constexpr quint32 InfoHeaderSize = 40;  // the longer headers all begin as this one
constexpr quint32 Rle8 = 1;
constexpr quint32 Rle4 = 2;
constexpr quint32 BitFields = 3;

template <class T>
qint64 Field(const QByteArray& bytes, qint64 at)
{
    return qFromLittleEndian<T>(bytes.constData() + at);
}

// Steps over the run-length codes, without decoding them, looking for the
// code that ends the picture; a file cut short never reaches it.
bool RunsReachTheEnd(const QByteArray& file, qint64 at, qint64 bitsPerPixel)
{
    while (at + 2 <= file.size()) {
        const auto count = static_cast<quint8>(file[at]);
        const auto code = static_cast<quint8>(file[at + 1]);
        at += 2;
        if (count != 0 || code == 0)  // a run, or the end of a line
            continue;
        if (code == 1)  // the end of the picture
            return true;
        if (code == 2)  // a jump: two bytes of offsets
            at += 2;
        else  // that many pixels as they are, padded to whole 16-bit words
            at += ((code * bitsPerPixel + 7) / 8 + 1) / 2 * 2;
    }
    return false;
}

// True for a BMP that ends before its rows or codes do, or whose header is
// none that the reader knows.
bool BmpEndsEarly(const QByteArray& file)
{
    if (!file.startsWith("BM"))
        return false;  // another format: its own reader judges it
    if (file.size() < FileHeaderSize + 4)
        return true;
    const qint64 headerSize = Field<quint32>(file, FileHeaderSize);
    if ((headerSize != CoreHeaderSize && headerSize < InfoHeaderSize) || file.size() < FileHeaderSize + headerSize)
        return true;
    const bool core = headerSize == CoreHeaderSize;
    const qint64 width = core ? Field<quint16>(file, 18) : Field<qint32>(file, 18);
    const qint64 height = core ? Field<quint16>(file, 20) : Field<qint32>(file, 22);  // negative: top-down
    const qint64 bits = Field<quint16>(file, core ? 24 : 28);
    const qint64 compression = core ? 0 : Field<quint32>(file, 30);
    if (width <= 0 || height == 0 || bits == 0)
        return true;

    // The rows begin after the colour masks and the palette, or further on
    // where the file header says; the reader seeks no earlier than either.
    qint64 start = FileHeaderSize + headerSize;
    if (compression == BitFields && headerSize == InfoHeaderSize)
        start += 3 * 4;
    if (bits <= 8) {
        const qint64 used = core ? 0 : Field<quint32>(file, 46);
        start += (used != 0 ? used : qint64(1) << bits) * (core ? 3 : 4);
    }
    start = std::max(start, Field<quint32>(file, 10));

    if (compression == Rle8 || compression == Rle4)
        return !RunsReachTheEnd(file, start, bits);
    const qint64 stride = (width * bits + 31) / 32 * 4;
    return file.size() < start || (file.size() - start) / stride < std::abs(height);
}

}  // namespace

QString NativePath(const QString& storedPath)
{
    QString path = storedPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::toNativeSeparators(path);
}

QImage LoadPicture(const QString& storedPath)
{
    // One read, so that the bytes checked are the bytes decoded. A FIFO or a
    // device in the picture's place is no picture, and is never waited on.
    const std::optional<std::string> file =
        files::ReadWholeFile(QFile::encodeName(NativePath(storedPath)).toStdString());
    if (!file)
        return {};
    QByteArray bytes = QByteArray::fromStdString(*file);
    if (BmpEndsEarly(bytes))
        return {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The reader writes into an image of the right size and leaves alone the
    // pixels a run-length picture skips: they start as 0, black or the
    // palette's first colour.
    QImage image;
    if (QImageIOHandler::allocateImage(reader.size(), reader.imageFormat(), &image))
        image.fill(0);
    if (!reader.read(&image))
        return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace platform
