/*
 * Exercises the drawing surface of PictureBox: copying onto it with BitBlt, losing copies on a
 * repaint, the border, mouse callbacks and loading pictures. The tests draw through BitBlt and
 * read the result back from Surface(), mostly by counting pixels of one colour, so sources are
 * filled with a colour that the box does not have.
 */
#include "platform/PictureBox.h"
#include "platform/Platform.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::BitBlt;
using platform::PictureBox;

namespace {

QImage Filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Counts the pixels of the given colour.
int Count(const QImage& image, QColor colour)
{
    // The comparison yields a bool, which adds 1 for a match.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

}  // namespace

// Arguments of one BitBlt call in the order it takes them, with the rectangle that should turn
// red. An empty rectangle means that nothing is copied.
struct BlitCase {
    const char* name;
    int x, y, w, h, sx, sy;
    QRect expectedRed;  // where the copy lands on a 20 x 10 target
};

class BitBltClipping : public ::testing::TestWithParam<BlitCase> {};

// Each pixel must be red exactly when it lies in expectedRed, so both a missing part and a copy
// that spills over fail.
TEST_P(BitBltClipping, CopiesOnlyWhatLiesInsideSourceAndTarget)
{
    const BlitCase& c = GetParam();
    QWidget parent;
    PictureBox box(&parent, Qt::white);
    box.resize(20, 10);
    const QImage source = Filled({8, 6}, Qt::red);
    BitBlt(box, c.x, c.y, c.w, c.h, source, c.sx, c.sy);
    const QImage& s = box.Surface();
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            ASSERT_EQ(s.pixelColor(x, y) == QColor(Qt::red), c.expectedRed.contains(x, y))
                << c.name << " at " << x << "," << y;
}

// In "negative source" the copy asks for source columns -2 to 1 and rows -1 to 2. Columns -2 and
// -1 and row -1 do not exist, so the red starts at 5 + 2, 5 + 1 and is 2 x 3.
INSTANTIATE_TEST_SUITE_P(Cases, BitBltClipping, ::testing::Values(
    BlitCase{"inside", 2, 1, 4, 3, 0, 0, QRect(2, 1, 4, 3)},
    BlitCase{"past the right edge", 17, 0, 8, 6, 0, 0, QRect(17, 0, 3, 6)},
    BlitCase{"negative target", -3, -2, 8, 6, 0, 0, QRect(0, 0, 5, 4)},
    BlitCase{"wider than the source", 0, 0, 250, 15, 0, 0, QRect(0, 0, 8, 6)},
    BlitCase{"source offset past its end", 0, 0, 4, 4, 6, 4, QRect(0, 0, 2, 2)},
    BlitCase{"negative source", 5, 5, 4, 4, -2, -1, QRect(7, 6, 2, 3)},
    BlitCase{"outside entirely", 25, 0, 4, 4, 0, 0, QRect()}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in test names, so spaces are
        // replaced. The cast is needed because isalnum is undefined for negative values.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(BitBlt, CopiesPixelsExactly)
{
    QWidget parent;
    PictureBox box(&parent, Qt::black);
    box.resize(4, 4);
    QImage source(3, 1, QImage::Format_RGB32);
    source.setPixelColor(0, 0, QColor(1, 2, 3));
    source.setPixelColor(1, 0, QColor(250, 0, 7));
    source.setPixelColor(2, 0, QColor(0, 255, 0));
    // Takes source columns 1 and 2 to x 1 and 2 in row 2. Swapped offsets or colour channels would
    // show in the checks.
    BitBlt(box, 1, 2, 2, 1, source, 1, 0);
    EXPECT_EQ(box.Surface().pixelColor(1, 2), QColor(250, 0, 7));
    EXPECT_EQ(box.Surface().pixelColor(2, 2), QColor(0, 255, 0));
    EXPECT_EQ(box.Surface().pixelColor(0, 2), QColor(Qt::black));
}

TEST(PictureBox, RepaintLosesCopiesAndRaisesPaint)
{
    QWidget parent;
    PictureBox box(&parent, QColor(192, 192, 192));
    box.resize(10, 10);
    box.SetPicture(Filled({6, 6}, Qt::blue));
    BitBlt(box, 0, 0, 10, 10, Filled({10, 10}, Qt::red), 0, 0);
    ASSERT_EQ(Count(box.Surface(), Qt::red), 100);

    int paints = 0;
    // Starts at -1 so that a handler that never ran cannot pass for one that saw no red.
    int redSeenByPaint = -1;
    box.onPaint = [&] {
        ++paints;
        redSeenByPaint = Count(box.Surface(), Qt::red);
    };
    box.SystemRepaint();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(redSeenByPaint, 0);
    // The picture, then the background colour where it does not reach.
    EXPECT_EQ(Count(box.Surface(), Qt::blue), 36);
    // The 6 x 6 picture covers 36 of the 100 pixels, which leaves 64 for the background.
    EXPECT_EQ(Count(box.Surface(), QColor(192, 192, 192)), 64);
}

TEST(PictureBox, BorderKeepsCopiesInsideTheDrawingArea)
{
    QWidget parent;
    PictureBox meter(&parent, Qt::black);
    meter.resize(108, 19);
    meter.SetSunkenBorder(2);
    EXPECT_EQ(meter.DrawingSize(), QSize(104, 15));
    BitBlt(meter, 100, 0, 10, 15, Filled({10, 15}, Qt::green), 0, 0);
    // From x 100 only 4 of the 10 columns fit into the drawing width of 104.
    EXPECT_EQ(Count(meter.Surface(), Qt::green), 4 * 15);
    // The border is drawn around the drawing area when the widget paints.
    const QImage shown = meter.grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(128, 128, 128));
    EXPECT_EQ(shown.pixelColor(107, 18), QColor(255, 255, 255));
    EXPECT_EQ(shown.pixelColor(105, 5), QColor(Qt::green));
}

TEST(PictureBox, MouseEventsCarryTheButtonAndDrawingAreaCoordinates)
{
    QWidget parent;
    PictureBox box(&parent);
    box.resize(75, 92);
    std::vector<std::tuple<char, Qt::MouseButton, double, double>> seen;
    box.onMouseDown = [&](Qt::MouseButton b, double x, double y) { seen.emplace_back('d', b, x, y); };
    box.onMouseUp = [&](Qt::MouseButton b, double x, double y) { seen.emplace_back('u', b, x, y); };
    box.onClick = [&] { seen.emplace_back('c', Qt::NoButton, 0, 0); };
    box.MouseDown(Qt::RightButton, 3, 50);
    box.MouseUp(Qt::RightButton, 3, 50);
    // Two entries also mean that the right button did not raise onClick.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_tuple('d', Qt::RightButton, 3.0, 50.0));
}

TEST(LoadPicture, ReadsStoredPathsAndReportsFailures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The current directory belongs to the whole process, so it is put back at the end for later
    // tests.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QDir().mkdir("BMP");
    Filled({71, 96}, Qt::darkBlue).save("BMP/BACK01.BMP", "BMP");
    QFile text("BMP/BACK02.BMP");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();

    // The path uses a backslash and is relative, so it must be translated and resolved against the
    // current directory. The two failures below differ: one file exists but is no picture, the
    // other is missing.
    const QImage back = platform::LoadPicture("BMP\\BACK01.BMP");
    EXPECT_EQ(back.size(), QSize(71, 96));
    EXPECT_TRUE(platform::LoadPicture("BMP\\BACK02.BMP").isNull());
    EXPECT_TRUE(platform::LoadPicture("BMP\\BACK03.BMP").isNull());
    QDir::setCurrent(previous);
}
