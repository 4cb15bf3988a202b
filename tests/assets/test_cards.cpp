// The card artwork: the face sheet that card places are copied from, and the
// six back pictures that are loaded from the run-time folder.

#include "assets/Assets.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

namespace {

constexpr int CardW = 71;
constexpr int CardH = 96;
constexpr int JokerCode = 53;

// Codes count from 1, left to right and then down, 13 to a row. Code 14 gives column 13 % 13 = 0
// and row 13 / 13 = 1, so its cell starts at (0, 96); the joker, 53, starts at (0, 384). Code 0
// would give a negative x.
QRect cellOf(int code)
{
    return {CardW * ((code - 1) % 13), CardH * ((code - 1) / 13), CardW, CardH};
}

// The mask drops the alpha byte. The colour tests below use ranges that do not overlap, so a pixel
// counts as one colour at most, and in-between shades count as none.
bool isWhite(QRgb c) { return (c & 0xffffff) == 0xffffff; }
bool isRed(QRgb c) { return qRed(c) >= 150 && qGreen(c) <= 60 && qBlue(c) <= 60; }
bool isBlackish(QRgb c) { return qRed(c) <= 60 && qGreen(c) <= 60 && qBlue(c) <= 60; }
bool isYellow(QRgb c) { return qRed(c) >= 200 && qGreen(c) >= 160 && qBlue(c) <= 100; }
bool isBlue(QRgb c) { return qBlue(c) >= 120 && qRed(c) <= 80 && qGreen(c) <= 100; }

// QRect's right() and bottom() are the last pixels inside the rectangle, hence the <= in both
// loops. The rectangle must lie within the image, since pixel() has no valid answer outside it.
int countIn(const QImage &img, const QRect &r, const std::function<bool(QRgb)> &pick)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += pick(img.pixel(x, y)) ? 1 : 0;
    return n;
}

// Loads the sheet afresh for each test in one fixed pixel format, so that cells can be compared
// directly. A failed ASSERT in SetUp keeps the test body from running, so no test cuts cells from
// a missing or wrongly sized sheet.
class CardFaces : public ::testing::Test {
protected:
    void SetUp() override
    {
        sheet = assets::CardSheet().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(sheet.isNull());
        ASSERT_EQ(sheet.size(), QSize(13 * CardW, 5 * CardH));
    }

    // The copy has its own origin, so tests address pixels from (0, 0) whatever the code.
    QImage cell(int code) const { return sheet.copy(cellOf(code)); }

    QImage sheet;
};

TEST_F(CardFaces, SheetIsThirteenColumnsByFiveRows)
{
    EXPECT_EQ(sheet.width(), 923);
    EXPECT_EQ(sheet.height(), 480);
}

TEST_F(CardFaces, EveryCellDiffersFromEveryOther)
{
    std::vector<QImage> cells;
    for (int code = 1; code <= JokerCode; ++code)
        cells.push_back(cell(code));
    // Each pair is compared once, as b starts after a. Indexes start at 0 and codes at 1, hence
    // the + 1 in the message.
    for (size_t a = 0; a < cells.size(); ++a)
        for (size_t b = a + 1; b < cells.size(); ++b)
            EXPECT_FALSE(cells[a] == cells[b]) << "cards " << a + 1 << " and " << b + 1 << " look the same";
}

// The pixels just outside the curve of each corner; a square outline or a
// corner left in the outline's colour fails here.
TEST_F(CardFaces, PixelsOutsideTheRoundedCornersAreWhite)
{
    // Three points at the top left are mirrored across both axes to cover all four corners: (1, 0)
    // also stands for (69, 0), (1, 95) and (69, 95).
    const QPoint outside[] = {{0, 0}, {1, 0}, {0, 1}};
    for (int code = 1; code <= JokerCode; ++code) {
        const QImage c = cell(code);
        for (const QPoint &p : outside) {
            const QPoint mirrored[] = {p, {CardW - 1 - p.x(), p.y()}, {p.x(), CardH - 1 - p.y()},
                                       {CardW - 1 - p.x(), CardH - 1 - p.y()}};
            for (const QPoint &q : mirrored)
                EXPECT_TRUE(isWhite(c.pixel(q))) << "card " << code << " at (" << q.x() << ", " << q.y() << ")";
        }
    }
}

struct SuitCase {
    const char *name;
    int firstCode;
    bool red;
};

// Adds the suit as a parameter to the card fixture, so the sheet is loaded and checked by the same
// SetUp.
class OutlineColour : public CardFaces, public ::testing::WithParamInterface<SuitCase> {};

// Points on the four straight edges, away from the corners.
TEST_P(OutlineColour, StraightEdgesAreInTheSuitsColour)
{
    const SuitCase sc = GetParam();
    const QPoint edge[] = {{8, 0}, {35, 0}, {62, 0}, {8, 95}, {35, 95}, {62, 95},
                           {0, 10}, {0, 48}, {0, 85}, {70, 10}, {70, 48}, {70, 85}};
    // A suit is 13 consecutive codes; spades run from 40 to 52, which leaves out the joker with
    // its grey frame.
    for (int code = sc.firstCode; code < sc.firstCode + 13; ++code) {
        const QImage c = cell(code);
        for (const QPoint &p : edge) {
            const QRgb px = c.pixel(p);
            EXPECT_TRUE(sc.red ? isRed(px) : isBlackish(px))
                << sc.name << " card " << code << " at (" << p.x() << ", " << p.y() << ") is "
                << qPrintable(QColor(px).name());
        }
        // One pixel in from the edge is the white face, so the outline is one
        // pixel wide.
        EXPECT_TRUE(isWhite(c.pixel(1, 48))) << sc.name << " card " << code;
        EXPECT_TRUE(isWhite(c.pixel(35, 1))) << sc.name << " card " << code;
    }
}

// The suit's name becomes the end of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Suits, OutlineColour,
                         ::testing::Values(SuitCase{"clubs", 1, false}, SuitCase{"diamonds", 14, true},
                                           SuitCase{"hearts", 27, true}, SuitCase{"spades", 40, false}),
                         [](const ::testing::TestParamInfo<SuitCase> &info) { return std::string(info.param.name); });

// The rank and suit sign at the top left appear upside down at the bottom
// right: the bottom-right corner is the top-left one turned half a circle.
TEST_F(CardFaces, BottomRightIndexIsTheTopLeftTurned)
{
    const QRect topLeft(0, 0, 13, 26);
    const QRect bottomRight(CardW - 13, CardH - 26, 13, 26);
    // The joker is left out by the < in the loop condition.
    for (int code = 1; code < JokerCode; ++code) {
        const QImage c = cell(code);
        EXPECT_TRUE(c.copy(bottomRight) == c.copy(topLeft).mirrored(true, true)) << "card " << code;
        // Two blank corners would also match each other, so some drawing is required. Trimming a
        // pixel from each side keeps the outline in row 0 and column 0 out of the count.
        EXPECT_GT(countIn(c, topLeft.adjusted(1, 1, -1, -1), [](QRgb p) { return !isWhite(p); }), 20)
            << "card " << code << " has no index";
    }
}

// Jack, queen and king carry a coloured figure, not just a letter.
TEST_F(CardFaces, CourtCardsShowAColouredFigure)
{
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 10; rank <= 12; ++rank) {
            // Ranks count from 0 here, so the jack is 10: in the first suit the codes are 11 to
            // 13, in the last 50 to 52.
            const int code = suit * 13 + rank + 1;
            const QImage c = cell(code);
            // Spans x 14 to 56, between the 13-pixel-wide index corners, so a red index cannot
            // help a card reach the red count.
            const QRect figure(14, 7, 43, 82);
            EXPECT_GT(countIn(c, figure, isBlue), 40) << "card " << code;
            EXPECT_GT(countIn(c, figure, isYellow), 40) << "card " << code;
            EXPECT_GT(countIn(c, figure, isRed), 40) << "card " << code;
        }
}

TEST_F(CardFaces, JokerIsARedAndYellowJesterInAGreyFrame)
{
    const QImage c = cell(JokerCode);
    const QRect inner(6, 6, CardW - 12, CardH - 12);
    EXPECT_GT(countIn(c, inner, isRed), 150);
    EXPECT_GT(countIn(c, inner, isYellow), 150);
    EXPECT_GT(countIn(c, inner, isWhite), 1000) << "the head stands on white";
    // The frame on the left and right edges, below the corners, is grey.
    for (int y = 10; y < CardH - 10; y += 7)
        for (int x : {1, 3, CardW - 2, CardW - 4}) {
            // Equal channels make a grey, and the limits rule out near-black and near-white. The
            // columns 1, 3, 69 and 67 are mirror images of each other.
            const QColor px(c.pixel(x, y));
            EXPECT_TRUE(px.red() == px.green() && px.green() == px.blue() && px.red() > 60 && px.red() < 250)
                << "(" << x << ", " << y << ") is " << qPrintable(px.name());
        }
}

TEST_F(CardFaces, RestOfTheJokerRowIsWhite)
{
    // The joker fills the first cell of the fifth row; this covers the other twelve, 852 pixels
    // wide from x = 71.
    const QRect rest(CardW, 4 * CardH, sheet.width() - CardW, CardH);
    EXPECT_EQ(countIn(sheet, rest, [](QRgb p) { return !isWhite(p); }), 0);
}

// The number is padded to two digits, so 1 gives BACK01.BMP. VP_RUNTIME_SOURCE must be a string
// literal, because it is joined to the path at compile time.
QString backPath(int n)
{
    return QStringLiteral(VP_RUNTIME_SOURCE "/BMP/BACK%1.BMP").arg(n, 2, 10, QLatin1Char('0'));
}

TEST(CardBacks, SixBmpPicturesOfCardSizeThatDiffer)
{
    std::vector<QImage> backs;
    for (int n = 1; n <= 6; ++n) {
        QImageReader reader(backPath(n));
        // The format has to be asked for before read(), as the reader reports none once the image
        // has been consumed.
        EXPECT_EQ(reader.format(), QByteArray("bmp")) << qPrintable(backPath(n));
        const QImage img = reader.read().convertToFormat(QImage::Format_RGB32);
        // Stopping here keeps null images out of the comparison below, where two of them would
        // count as equal, and keeps index a in step with picture a + 1.
        ASSERT_FALSE(img.isNull()) << qPrintable(backPath(n)) << ": " << qPrintable(reader.errorString());
        EXPECT_EQ(img.size(), QSize(CardW, CardH)) << qPrintable(backPath(n));
        backs.push_back(img);
    }
    for (size_t a = 0; a < backs.size(); ++a)
        for (size_t b = a + 1; b < backs.size(); ++b)
            EXPECT_FALSE(backs[a] == backs[b]) << "backs " << a + 1 << " and " << b + 1 << " are the same";
}

}  // namespace
