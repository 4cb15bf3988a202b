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
// BMP must hold the pixels of every row before Qt decodes it.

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

// Steps over the run-length codes as the reader does, without decoding
// them. A row counts once an end-of-line code or a jump has moved past it;
// the end-of-picture code covers the rows left, which show blank. The runs
// inside a row do not count: a file cut just after a run looks like one
// whose row ends there. A code cut short is refused, since the reader would
// take the missing bytes for pixels or jumps.
bool RunsCoverEveryRow(const QByteArray& file, qint64 at, qint64 bitsPerPixel, qint64 rows)
{
    qint64 row = 0;
    bool jumpedPastTheLast = false;
    while (row < rows) {
        if (at == file.size())
            return jumpedPastTheLast;
        if (at + 2 > file.size())
            return false;
        const auto count = static_cast<quint8>(file[at]);
        const auto code = static_cast<quint8>(file[at + 1]);
        at += 2;
        if (count != 0)  // a run
            continue;
        if (code == 0) {  // the end of a line
            ++row;
        } else if (code == 1) {  // the end of the picture
            return true;
        } else if (code == 2) {  // a jump right and down
            if (at + 2 > file.size())
                return false;
            row += static_cast<quint8>(file[at + 1]);
            at += 2;
            // The reader stays on the last row and reads on from there.
            if (row >= rows) {
                jumpedPastTheLast = true;
                row = rows - 1;
            }
        } else {  // that many pixels as they are, padded to whole 16-bit words
            at += ((code * bitsPerPixel + 7) / 8 + 1) / 2 * 2;
            if (at > file.size())
                return false;
        }
    }
    return true;
}

struct BmpCoverage {
    bool complete = true;       // every row's pixels are there
    qint64 missingPadding = 0;  // bytes the last row lacks after its pixels
};

// Whether a BMP holds the pixels of every row; one whose header is none
// that the reader knows is not complete either. Another format is left to
// its own reader.
BmpCoverage MeasureBmp(const QByteArray& file)
{
    constexpr BmpCoverage shortOfRows{false, 0};
    if (!file.startsWith("BM"))
        return {};
    if (file.size() < FileHeaderSize + 4)
        return shortOfRows;
    const qint64 headerSize = Field<quint32>(file, FileHeaderSize);
    if ((headerSize != CoreHeaderSize && headerSize < InfoHeaderSize) || file.size() < FileHeaderSize + headerSize)
        return shortOfRows;
    const bool core = headerSize == CoreHeaderSize;
    const qint64 width = core ? Field<quint16>(file, 18) : Field<qint32>(file, 18);
    const qint64 height = core ? Field<quint16>(file, 20) : Field<qint32>(file, 22);  // negative: top-down
    const qint64 bits = Field<quint16>(file, core ? 24 : 28);
    const qint64 compression = core ? 0 : Field<quint32>(file, 30);
    if (width <= 0 || height == 0 || bits == 0)
        return shortOfRows;
    const qint64 rows = std::abs(height);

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
    if (file.size() < start)
        return shortOfRows;

    if (compression == Rle8 || compression == Rle4)
        return {RunsCoverEveryRow(file, start, bits, rows), 0};
    // Every row but the last whole, and the last one up to its last pixel.
    const qint64 rowBytes = (width * bits + 7) / 8;
    const qint64 stride = (width * bits + 31) / 32 * 4;
    const qint64 beforeTheLastRow = file.size() - start - rowBytes;
    if (beforeTheLastRow < 0 || beforeTheLastRow / stride < rows - 1)
        return shortOfRows;
    return {true, std::max<qint64>(0, start + rows * stride - file.size())};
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
    const BmpCoverage coverage = MeasureBmp(bytes);
    if (!coverage.complete)
        return {};
    // The reader takes a 24-bit row only with its padding, and would leave a
    // last row that lacks it unpainted; zeros stand in for the padding.
    bytes.append(coverage.missingPadding, '\0');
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
