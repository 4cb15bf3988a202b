/*
 * Checks which bytes platform::LoadPicture accepts as a picture and which pixels it then returns.
 * Input is built in memory, either encoded by Qt from a sample or written by hand as a run-length
 * BMP, and is then cut short or given another height. The fixture moves the process into a
 * temporary folder, writes each case to one fixed name there and compares what is loaded with an
 * expected image, a null one standing for refusal. The last test puts a FIFO and a folder under
 * that name instead.
 */
#include "FifoUnblocker.h"
#include "platform/Platform.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <vector>

namespace {

constexpr int HeaderEnd = 14 + 40;  // file header and info header

// A card-sized picture with no two neighbours alike, in the given format.
QImage Sample(QImage::Format format)
{
    // Pixels are set while the image is RGB32 because setPixel takes a palette index, not a
    // colour, in an indexed format. Red reaches at most 210 and green 190, so neither wraps.
    QImage image(71, 96, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 3, y * 2, (x * 7 + y * 5) % 256));
    return image.convertToFormat(format, Qt::ThresholdDither);
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray WithHeight(QByteArray bytes, qint32 height)
{
    // The height field lies 8 bytes into the info header: 14 + 8 = 22. A negative height declares
    // the rows as stored top first. The rows themselves stay as they are, so whole files changed
    // to -96 are expected upside down.
    qToLittleEndian(height, bytes.data() + 22);
    return bytes;
}

// A run-length BMP of 8 or 4 bits a pixel: palette green, red, blue; the
// codes as given.
QByteArray RunLength(int bits, int width, int height, const QByteArray& codes)
{
    const quint32 offset = HeaderEnd + 3 * 4;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(offset + codes.size()) << quint32(0) << offset;
    // Compression 1 is run-length coding at 8 bits a pixel, 2 the same at 4 bits. The count of 3
    // colours keeps the palette at 12 bytes, so the codes start at 54 + 12 = 66, the offset
    // written above.
    out << quint32(40) << qint32(width) << qint32(height) << quint16(1) << quint16(bits) << quint32(bits == 8 ? 1 : 2)
        << quint32(codes.size()) << qint32(0) << qint32(0) << quint32(3) << quint32(0);
    for (QRgb colour : {qRgb(0, 255, 0), qRgb(255, 0, 0), qRgb(0, 0, 255)})
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    // writeRawData adds nothing to the bytes; streaming the QByteArray with << would put its
    // length in front of the codes.
    out.writeRawData(codes.constData(), static_cast<int>(codes.size()));
    return bytes;
}

QByteArray Codes(std::initializer_list<int> bytes)
{
    QByteArray codes;
    for (int b : bytes)
        codes.append(static_cast<char>(b));
    return codes;
}

// Rows from the bottom up, as the codes give them; '.' green, 'r' red, 'b' blue.
QImage Picture(std::initializer_list<const char*> bottomUp)
{
    const auto rows = std::vector<const char*>(bottomUp);
    QImage image(8, static_cast<int>(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 8; ++x) {
            // With four rows, y = 3 at the bottom reads rows[0] and y = 0 reads rows[3]. The width
            // is fixed at 8, so each string needs at least 8 characters.
            const char c = rows[static_cast<std::size_t>(image.height() - 1 - y)][x];
            image.setPixel(x, y, c == 'r' ? qRgb(255, 0, 0) : c == 'b' ? qRgb(0, 0, 255) : qRgb(0, 255, 0));
        }
    return image;
}

// A picture file at BMP\BACK01.BMP in a folder of its own.
class PictureFile : public ::testing::Test {
protected:
    // LoadPicture is given a relative path, so the current directory decides which file it finds.
    // TearDown moves back before dir_ is destroyed and its folder removed.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        QDir().mkdir("BMP");
    }
    void TearDown() override { QDir::setCurrent(previous_); }

    static QImage Load(const QByteArray& bytes)
    {
        QFile file("BMP/BACK01.BMP");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // Closing flushes the buffered bytes before LoadPicture opens the file. Truncating on open
        // matters as well: cases share the name, and a shorter one must not keep the tail of the
        // one before.
        file.close();
        return platform::LoadPicture("BMP\\BACK01.BMP");
    }

    struct Case {
        const char* name;
        QByteArray bytes;
        QImage expected;  // null: cannot be read as a picture
    };
    static void Check(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const QImage loaded = Load(c.bytes);
            if (c.expected.isNull()) {
                EXPECT_TRUE(loaded.isNull());
            } else {
                EXPECT_EQ(loaded.format(), QImage::Format_RGB32);
                EXPECT_TRUE(loaded == c.expected.convertToFormat(QImage::Format_RGB32));
            }
        }
    }

private:
    QTemporaryDir dir_;
    QString previous_;
};

TEST_F(PictureFile, ABmpIsAPictureOnlyWhenItHoldsThePixelsOfAllItsRows)
{
    // 24, 8 and 1 bits a pixel: rows of 216, 72 and 12 bytes, padding included.
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_Indexed8, QImage::Format_Mono}) {
        const QImage picture = Sample(format);
        const QByteArray whole = Encoded(picture, "BMP");
        const int offset = qFromLittleEndian<quint32>(whole.constData() + 10);
        const int stride = static_cast<int>((whole.size() - offset) / 96);
        // Bytes 10 and 28 hold the pixel offset and the bits a pixel. At 24 bits a row needs (71 *
        // 24 + 7) / 8 = 213 bytes of its 216, which leaves 3 of padding; at 1 bit it needs 9 of
        // 12.
        const int padding = stride - (71 * qFromLittleEndian<quint16>(whole.constData() + 28) + 7) / 8;
        SCOPED_TRACE(stride);
        ASSERT_EQ(whole.size(), offset + 96 * stride);
        // Without padding, the cases that drop it would cut nothing and test the same bytes as the
        // whole file.
        ASSERT_GT(padding, 0);
        Check({
            {"whole", whole, picture},
            {"top-down", WithHeight(whole, -96), picture.mirrored(false, true)},
            {"cut inside the file header", whole.left(10), {}},
            {"cut inside the info header", whole.left(30), {}},
            {"cut before the first row", whole.left(offset), {}},
            {"cut inside the rows", whole.left(offset + 40 * stride + stride / 2), {}},
            {"the last row without its padding", whole.left(whole.size() - padding), picture},
            {"a top-down last row without its padding", WithHeight(whole.left(whole.size() - padding), -96),
             picture.mirrored(false, true)},
            {"one byte short of the last row's pixels", whole.left(whole.size() - padding - 1), {}},
            {"a header that promises one more row", WithHeight(whole, 97), {}},
            {"a top-down header that promises one more row", WithHeight(whole, -97), {}},
        });
        // 100 bytes past the headers is still palette only at 8 bits. The 24-bit file has no
        // palette and the 1-bit one has two entries of 4 bytes, so the same cut would fall into
        // their rows.
        if (format == QImage::Format_Indexed8)
            Check({{"cut inside the palette", whole.left(HeaderEnd + 100), {}}});
    }
}

TEST_F(PictureFile, ARunLengthBmpIsAPictureOnlyWhenItsCodesCoverEveryRow)
{
    // In the second row, 0, 3 announces three literal pixels 2, 1, 2 and a padding byte makes
    // their number even; 5, 2 then adds five blue ones, giving "brbbbbbb".
    const QByteArray codes = Codes({
        8, 1, 0, 0,                   // a run of red, end of line
        0, 3, 2, 1, 2, 0, 5, 2, 0, 0, // three pixels as they are (padded), a run of blue
        8, 1, 0, 0,                   //
        8, 2, 0, 1,                   // the end of the picture
    });
    const QByteArray whole = RunLength(8, 8, 4, codes);
    // The codes take 22 bytes. Cutting 14 leaves 8, which end after two of the three literal
    // pixels; cutting 6 leaves 16, which end after the third row's run but before its end of line.
    Check({
        {"whole", whole, Picture({"rrrrrrrr", "brbbbbbb", "rrrrrrrr", "bbbbbbbb"})},
        // Rows the codes skip show the first colour, never stray memory.
        {"ended after one row", RunLength(8, 8, 4, Codes({8, 1, 0, 1})),
         Picture({"rrrrrrrr", "........", "........", "........"})},
        {"cut inside the palette", whole.left(HeaderEnd + 5), {}},
        {"cut inside the pixels given as they are", whole.left(whole.size() - 14), {}},
        {"cut after a run", whole.left(whole.size() - 6), {}},
        {"the end code missing after the last row's run", whole.left(whole.size() - 2), {}},
        {"one byte short", whole.left(whole.size() - 1), {}},
    });

    // A row counts once a code moves past it; then the end code is not needed.
    for (const int bits : {8, 4}) {
        SCOPED_TRACE(bits);
        // At 4 bits a run's byte holds two pixels that alternate, so both halves carry the same
        // colour. The count is in pixels at either depth, so 8 fills a row both times.
        const int red = bits == 8 ? 1 : 0x11, blue = bits == 8 ? 2 : 0x22;  // a byte holds one pixel or two
        const QByteArray firstRows = Codes({8, red, 0, 0, 8, blue, 0, 0, 8, red, 0, 0});
        const QByteArray lastRow = Codes({4, blue, 4, red, 0, 0});
        const QImage picture = Picture({"rrrrrrrr", "bbbbbbbb", "rrrrrrrr", "bbbbrrrr"});
        // In the jump case, 0, 2 is followed by the steps right and up. After the first row's end
        // the position is row 1, and 3 more rows lead to row 4, just past the last one, so all
        // rows count as covered.
        Check({
            {"every row ended and the end code", RunLength(bits, 8, 4, firstRows + lastRow + Codes({0, 1})), picture},
            {"every row ended, no end code", RunLength(bits, 8, 4, firstRows + lastRow), picture},
            {"a row short, no end code", RunLength(bits, 8, 4, firstRows), {}},
            {"the last row's runs not ended", RunLength(bits, 8, 4, firstRows + lastRow.left(4)), {}},
            {"a jump past the last row", RunLength(bits, 8, 4, Codes({8, red, 0, 0, 0, 2, 0, 3})),
             Picture({"rrrrrrrr", "........", "........", "........"})},
            {"a jump cut short", RunLength(bits, 8, 4, Codes({8, red, 0, 0, 0, 2, 0})), {}},
            {"a run cut short", RunLength(bits, 8, 4, firstRows + Codes({8})), {}},
        });
    }
}

// Other formats keep to their own readers, which refuse a cut file.
TEST_F(PictureFile, OtherFormatsAreReadByWhatTheyHoldNotByTheirName)
{
    const QImage picture = Sample(QImage::Format_RGB32);
    const QByteArray png = Encoded(picture, "PNG");
    Check({
        {"a PNG", png, picture},
        {"a PNG cut short", png.left(png.size() / 2), {}},
    });
}

TEST_F(PictureFile, WhatIsNoFileIsNoPictureAndIsNotWaitedOn)
{
    QFile::remove("BMP/BACK01.BMP");
    ASSERT_EQ(::mkfifo("BMP/BACK01.BMP", 0666), 0);
    {
        // The guard lets a reader that waits go on after 3 s.
        const testing_support::FifoUnblocker guard("BMP/BACK01.BMP");
        // Opening a FIFO to read normally blocks until a writer comes. The 1 s limit is below the
        // guard's 3 s, so a reader that waited fails the check but does not hang the run.
        QElapsedTimer wall;
        wall.start();
        EXPECT_TRUE(platform::LoadPicture("BMP\\BACK01.BMP").isNull());
        EXPECT_LT(wall.elapsed(), 1000);
    }
    // mkdir needs the name to be free, so the FIFO goes first.
    QFile::remove("BMP/BACK01.BMP");
    ASSERT_TRUE(QDir().mkdir("BMP/BACK01.BMP"));
    EXPECT_TRUE(platform::LoadPicture("BMP\\BACK01.BMP").isNull());
}

}  // namespace
