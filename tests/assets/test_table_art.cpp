// The table artwork, sounds and help text: geometry and content that the
// drawing code relies on.

#include "assets/Assets.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QRect>

#include <functional>
#include <string>
#include <vector>

namespace {

// The mask drops the alpha byte, so opaque black 0xff000000 and a colour already cut down to 0
// both count as black.
bool isBlack(QRgb c) { return (c & 0xffffff) == 0; }

// Compares the two cut-outs as images, so rectangles of different sizes are unequal even where
// their pixels agree.
bool sameRegion(const QImage &a, QRect ra, const QImage &b, QRect rb)
{
    return a.copy(ra) == b.copy(rb);
}

// Bounding box of the pixels in r that satisfy `pick`; null if none.
QRect boundsOf(const QImage &img, QRect r, const std::function<bool(QRgb)> &pick)
{
    // A default QRect is null, and uniting a null rectangle with another gives the other, so the
    // first hit starts the box without a special case.
    QRect box;
    // bottom() and right() name the last row and column inside the rectangle, hence <=. A cell 15
    // high at y 0 runs from 0 to 14.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (pick(img.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The rectangle must lie inside the image, because pixel() is called without clipping. An empty
// rectangle counts 0.
int countIn(const QImage &img, QRect r, const std::function<bool(QRgb)> &pick)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += pick(img.pixel(x, y)) ? 1 : 0;
    return n;
}

// The std::function lets a loader without arguments and a lambda that fixes a game number stand in
// the same list.
struct SizeCase {
    const char *name;
    std::function<QImage()> load;
    int width, height;
};

TEST(TableArt, EveryPictureHasItsSize)
{
    const std::vector<SizeCase> cases = {
        {"ButtonSheet", assets::ButtonSheet, 225, 146},
        {"DigitStrip", assets::DigitStrip, 147, 15},
        {"Jacks plain", [] { return assets::PayTable(1, false); }, 610, 201},
        {"Jacks high", [] { return assets::PayTable(1, true); }, 610, 201},
        {"Deuces plain", [] { return assets::PayTable(2, false); }, 610, 201},
        {"Deuces high", [] { return assets::PayTable(2, true); }, 610, 201},
        {"Jokers plain", [] { return assets::PayTable(3, false); }, 610, 201},
        {"Jokers high", [] { return assets::PayTable(3, true); }, 610, 201},
        {"Title jacks", [] { return assets::Title(1); }, 268, 60},
        {"Title deuces", [] { return assets::Title(2); }, 268, 60},
        {"Title jokers", [] { return assets::Title(3); }, 268, 60},
        {"Background", assets::Background, 640, 440},
        {"CreditBox", assets::CreditBox, 120, 128},
        {"ActionBox", assets::ActionBox, 96, 112},
        {"HoldPlate", assets::HoldPlate, 56, 18},
        {"About", assets::About, 369, 162},
    };
    for (const SizeCase &c : cases) {
        // Names the picture in each failure message, since the checks below are the same lines for
        // each case.
        SCOPED_TRACE(c.name);
        const QImage img = c.load();
        // ASSERT leaves the whole test at a picture that did not load, while a wrong size is noted
        // and the loop goes on.
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.width(), c.width);
        EXPECT_EQ(img.height(), c.height);
    }
}

TEST(TableArt, TheThreeTitlesAndSixTablesDiffer)
{
    EXPECT_NE(assets::Title(1), assets::Title(2));
    EXPECT_NE(assets::Title(2), assets::Title(3));
    EXPECT_NE(assets::Title(1), assets::Title(3));
    // Games 2 and 3 share one row count and band layout in payGames, so the geometry checks would
    // pass if one picture stood in for the other.
    EXPECT_NE(assets::PayTable(2, false), assets::PayTable(3, false));
}

// EXPECT_DEATH runs the call in a child process and matches the text against its error output, so
// the abort does not end the test run. Suites named with the ending DeathTest are run first by
// gtest.
TEST(TableArtDeathTest, UnknownGameAbortsLoudly)
{
    // Valid games are 1 to 3. The numbers 4 and 0 probe just above and just below, and the message
    // must name the number that was passed.
    EXPECT_DEATH(assets::PayTable(4, false), "game type 4");
    EXPECT_DEATH(assets::Title(0), "game type 0");
}

// The strip holds ten cells 10 wide, one every 14 pixels, then the dollar sign from x 140, 7 wide,
// which ends at the strip's width of 147.
TEST(DigitStrip, GreenDigitsOnBlackInTheirCells)
{
    const QImage strip = assets::DigitStrip();
    const QRgb green = qRgb(0, 255, 0);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 147; ++x) {
            // qRgb sets the alpha byte to 255, so alpha is masked off on both sides before the
            // colours are compared.
            const QRgb c = strip.pixel(x, y) & 0xffffff;
            // Only pure green or pure black passes, so smoothed glyph edges would fail. ASSERT
            // stops at the first bad pixel instead of reporting up to 2205 of them.
            ASSERT_TRUE(isBlack(c) || c == (green & 0xffffff)) << "pixel " << x << "," << y;
        }
    auto lit = [](QRgb c) { return !isBlack(c); };
    for (int d = 0; d < 10; ++d) {
        SCOPED_TRACE(d);
        // Digit 3, for example, covers x 42 to 51, and the gap after it covers 52 to 55.
        const QRect cell(14 * d, 0, 10, 15);
        EXPECT_GT(countIn(strip, cell, lit), 10);
        // The 4 pixels between cells stay black, or a digit would bleed into
        // its neighbour on the meter.
        if (d < 9) {
            EXPECT_EQ(countIn(strip, QRect(14 * d + 10, 0, 4, 15), lit), 0);
        }
    }
    // The meter moves the pen only 5 pixels after a 1: it must be one column.
    const QRect one = boundsOf(strip, QRect(14, 0, 10, 15), lit);
    // boundsOf answers in strip coordinates, so 14 means the leftmost column of cell 1. A missing
    // digit gives a null box of width 0 and fails too.
    EXPECT_EQ(one.left(), 14);
    EXPECT_EQ(one.width(), 1);
    EXPECT_GE(one.height(), 12);
    EXPECT_GT(countIn(strip, QRect(140, 0, 7, 15), lit), 10) << "dollar sign";
}

TEST(DigitStrip, EachDigitIsDistinct)
{
    const QImage strip = assets::DigitStrip();
    // Starting b at a + 1 compares each of the 45 pairs once and never a digit with itself.
    for (int a = 0; a < 10; ++a)
        for (int b = a + 1; b < 10; ++b)
            EXPECT_NE(strip.copy(14 * a, 0, 10, 15), strip.copy(14 * b, 0, 10, 15)) << a << " vs " << b;
}

// The top of the sheet is a grid of four rows 23 high and three columns 75 wide: up, pressed and
// greyed. It spans the full width of 225 and ends at y 92, where the credit buttons begin.
TEST(ButtonSheet, StripCellsHaveThreeLooks)
{
    const QImage sheet = assets::ButtonSheet();
    auto dark = [](QRgb c) { return qGray(c) < 60; };
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        const QRect up(0, 23 * row, 75, 23), pressed(75, 23 * row, 75, 23), greyed(150, 23 * row, 75, 23);
        EXPECT_NE(sheet.copy(up), sheet.copy(pressed));
        EXPECT_NE(sheet.copy(up), sheet.copy(greyed));
        EXPECT_NE(sheet.copy(pressed), sheet.copy(greyed));
        // A black word on the up and pressed plates, none on the greyed one
        // (inside the bevel).
        EXPECT_GT(countIn(sheet, up.adjusted(3, 3, -3, -3), dark), 20);
        // Shrinking by 3 on each side keeps dark bevel lines out of the count. In row 0 the up
        // plate is searched over x 3 to 71 and y 3 to 19.
        EXPECT_GT(countIn(sheet, pressed.adjusted(3, 3, -3, -3), dark), 20);
        EXPECT_EQ(countIn(sheet, greyed.adjusted(3, 3, -3, -3), dark), 0);
        // Each look is compared with the same look one row up, which catches a row that was copied
        // down. Row 0 has no row above it.
        if (row > 0) {
            for (int x : {0, 75, 150})
                EXPECT_NE(sheet.copy(x, 23 * row, 75, 23), sheet.copy(x, 23 * (row - 1), 75, 23));
        }
    }
}

// Six credit plates of 30 x 17 stand at y 92, with their pressed twins at y 109. The two cash-out
// plates of 90 x 20 follow at y 126 and end at the sheet's height of 146.
TEST(ButtonSheet, CreditButtonsAndCashOut)
{
    const QImage sheet = assets::ButtonSheet();
    auto red = [](QRgb c) { return qRed(c) > 180 && qGreen(c) < 110 && qBlue(c) < 110; };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const QRect up(30 * i, 92, 30, 17), pressed(30 * i, 109, 30, 17);
        EXPECT_NE(sheet.copy(up), sheet.copy(pressed));
        // The amount must show inside the 29 x 16 part that the box shows.
        EXPECT_GT(countIn(sheet, QRect(up.topLeft(), QSize(29, 16)), red), 4);
        EXPECT_GT(countIn(sheet, QRect(pressed.topLeft(), QSize(29, 16)), red), 4);
        if (i > 0) {
            // Compares with the plate 30 pixels to the left, so neighbouring amounts must look
            // different.
            EXPECT_NE(sheet.copy(up), sheet.copy(up.translated(-30, 0)));
        }
    }
    const QRect cashUp(0, 126, 90, 20), cashPressed(90, 126, 90, 20);
    EXPECT_NE(sheet.copy(cashUp), sheet.copy(cashPressed));
    // Only 87 of the plate's 90 columns are searched, the same 87 x 20 area that the backdrop test
    // keeps clear for cash out.
    EXPECT_GT(countIn(sheet, QRect(0, 126, 87, 20), red), 30);
    EXPECT_GT(countIn(sheet, QRect(90, 126, 87, 20), red), 30);
}

TEST(ButtonSheet, NeverDrawnCornerIsWhite)
{
    const QImage sheet = assets::ButtonSheet();
    // Both the six credit plates and the two cash-out plates end at x 180, so this is the rest of
    // the sheet: x 180 to 224, y 92 to 145. Counting the pixels that are not white and expecting 0
    // tests each one.
    const QRect corner(180, 92, 45, 54);
    EXPECT_EQ(countIn(sheet, corner, [](QRgb c) { return (c & 0xffffff) != 0xffffff; }), 0);
}

// Band geometry in picture pixels. rowTops must hold at least `rows` entries, because the tests
// index it without a check.
struct PayGame {
    int gameType;
    int rows;
    int bandHeight;
    int bandWidth;
    std::vector<int> rowTops;
};

std::vector<PayGame> payGames()
{
    // The first step is 20 and the others 18, so with bands 18 high rows 29 and 30 stay free under
    // the first band and the later bands touch. The last one ends at y 192, the bottom row of
    // kField.
    const std::vector<int> wildTops = {11, 31, 49, 67, 85, 103, 121, 139, 157, 175};
    return {
        {1, 9, 20, 589, {11, 31, 51, 71, 91, 111, 131, 151, 171}},
        {2, 10, 18, 590, wildTops},
        {3, 10, 18, 590, wildTops},
    };
}

// The field inside the frame where the rows live.
const QRect kField(9, 9, 593, 184);

// Uses the plain picture, where whatever is not black counts as text. On the highlighted twin the
// lit bands themselves would count.
TEST(PayTable, EveryRowsTextLiesInsideItsBand)
{
    for (const PayGame &g : payGames()) {
        SCOPED_TRACE(g.gameType);
        const QImage plain = assets::PayTable(g.gameType, false);
        std::vector<QRect> bands;
        for (int r = 0; r < g.rows; ++r)
            bands.emplace_back(12, g.rowTops[r], g.bandWidth, g.bandHeight);

        for (int y = kField.top(); y <= kField.bottom(); ++y)
            for (int x = kField.left(); x <= kField.right(); ++x) {
                if (isBlack(plain.pixel(x, y)))
                    continue;
                // Text must stay off the band's edge rows too, so a row never
                // touches the next one (the Jacks rows are back to back).
                bool inside = false;
                // A band at y 11, 20 high, covers 11 to 30, but text is accepted only from 12 to
                // 29.
                for (const QRect &b : bands)
                    inside |= b.adjusted(0, 1, 0, -1).contains(x, y);
                ASSERT_TRUE(inside) << "text at " << x << "," << y << " outside every band";
            }
    }
}

TEST(PayTable, EveryRowHasANameAndFiveColouredPays)
{
    // Builds a predicate that accepts a colour when each channel is less than 40 away from the
    // wanted one. `want` is captured by value because the predicate outlives this call.
    auto near = [](QColor want) {
        return [want](QRgb c) {
            return std::abs(qRed(c) - want.red()) < 40 && std::abs(qGreen(c) - want.green()) < 40 &&
                   std::abs(qBlue(c) - want.blue()) < 40;
        };
    };
    // Gold is left out here and gets its own range below. Its green of 121 to 209 lies under the
    // 216 that near-yellow needs and over the 39 that near-red allows, so no pixel counts for two
    // of them.
    const std::vector<QColor> payColours = {QColor(0, 255, 0), QColor(255, 255, 0), QColor(255, 0, 255),
                                            QColor(0, 255, 255)};
    for (const PayGame &g : payGames()) {
        const QImage plain = assets::PayTable(g.gameType, false);
        for (int r = 0; r < g.rows; ++r) {
            SCOPED_TRACE(testing::Message() << "game " << g.gameType << " row " << r);
            const QRect band(12, g.rowTops[r], g.bandWidth, g.bandHeight);
            // The name is looked for in the first 200 pixels of the band only, so red further
            // right cannot pass for it.
            EXPECT_GT(countIn(plain, QRect(band.left(), band.top(), 200, band.height()), near(QColor(255, 0, 0))), 20)
                << "red name";
            for (const QColor &c : payColours)
                EXPECT_GT(countIn(plain, band, near(c)), 6) << "pay in " << qPrintable(c.name());
            // The fifth column, gold: reddish yellow, between red and yellow.
            EXPECT_GT(countIn(plain, band, [](QRgb c) {
                          return qRed(c) > 200 && qGreen(c) > 120 && qGreen(c) < 210 && qBlue(c) < 60;
                      }),
                      6);
        }
    }
}

TEST(PayTable, HighlightedTwinDiffersOnlyInsideTheBands)
{
    for (const PayGame &g : payGames()) {
        SCOPED_TRACE(g.gameType);
        const QImage plain = assets::PayTable(g.gameType, false);
        const QImage high = assets::PayTable(g.gameType, true);
        std::vector<QRect> bands;
        for (int r = 0; r < g.rows; ++r)
            bands.emplace_back(12, g.rowTops[r], g.bandWidth, g.bandHeight);
        // Walks the whole picture, frame included, so that switching between the twins can change
        // nothing but the bands.
        for (int y = 0; y < 201; ++y)
            for (int x = 0; x < 610; ++x) {
                bool inside = false;
                for (const QRect &b : bands)
                    inside |= b.contains(x, y);
                if (!inside) {
                    ASSERT_EQ(plain.pixel(x, y), high.pixel(x, y)) << x << "," << y;
                }
            }
        for (const QRect &b : bands) {
            // Lit all the way along, brightest at the bottom.
            const QRgb bottomLeft = high.pixel(b.left(), b.bottom()), bottomRight = high.pixel(b.right(), b.bottom());
            // bottom() is the last row inside the band, so these samples are the band's own
            // corners and not the next row's.
            const QRgb topLeft = high.pixel(b.left(), b.top());
            EXPECT_GT(qGray(bottomLeft), 180);
            EXPECT_GT(qGray(bottomRight), 180);
            EXPECT_GT(qGray(bottomLeft), qGray(topLeft));
            EXPECT_GT(qRed(bottomLeft), qBlue(bottomLeft)) << "yellowish";
            // The brightness checks look at the highlighted picture alone. This one fails if the
            // plain picture carries the same lit band.
            EXPECT_FALSE(sameRegion(plain, b, high, b));
        }
    }
}

TEST(Backdrops, AreasUnderTheControlsArePlainBlack)
{
    // Window positions of the controls minus the box's own position.
    struct Area { const char *what; QImage box; QRect r; };
    const QImage credit = assets::CreditBox(), action = assets::ActionBox();
    // The credit box stands at 16,266 and the action box at 529,266 in the window. The meter at
    // 30,302 therefore lies at 14,36 in its box. The 75 x 92 strip area equals four 75 x 23 cells
    // of the button sheet.
    const std::vector<Area> areas = {
        {"credit meter", credit, QRect(30 - 16, 302 - 266, 91, 19)},
        {"credit buttons", credit, QRect(32 - 16, 332 - 266, 87, 32)},
        {"cash out", credit, QRect(32 - 16, 364 - 266, 87, 20)},
        {"button strip", action, QRect(539 - 529, 277 - 266, 75, 92)},
    };
    for (const Area &a : areas) {
        SCOPED_TRACE(a.what);
        EXPECT_EQ(countIn(a.box, a.r, [](QRgb c) { return !isBlack(c); }), 0);
    }
    auto red = [](QRgb c) { return qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) < 80; };
    // The search stops at y 33, above the meter area that starts at y 36.
    EXPECT_GT(countIn(credit, QRect(0, 0, 120, 34), red), 60) << "the word Credits";
    auto grey = [](QRgb c) { return qGray(c) > 120; };
    // Four rows of 120 pixels make 480, so more than 300 light ones means a frame line running
    // along the top.
    EXPECT_GT(countIn(credit, QRect(0, 0, 120, 4), grey), 300) << "frame";
}

TEST(HoldPlate, RedWordOnLightGrey)
{
    const QImage hold = assets::HoldPlate();
    auto red = [](QRgb c) { return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90; };
    EXPECT_GT(countIn(hold, hold.rect(), red), 40);
    // A point near the left edge at half height, which the word must leave free.
    EXPECT_GT(qGray(hold.pixel(6, 9)), 180) << "light grey plate";
}

TEST(AppIcon, RedDiamondOnTransparency)
{
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so both are
    // locals declared before it. The application must exist before the icon is turned into a
    // pixmap.
    int argc = 1;
    char name[] = "assets_tests";
    char *argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    const QIcon icon = assets::AppIcon();
    ASSERT_FALSE(icon.isNull());
    // The pixmap can come back in another size than asked for, so the sample points below are
    // worked out from the image's own size.
    const QImage img = icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(img.pixel(img.width() - 1, img.height() - 1)), 0);
    // For a 32 x 32 image this is pixel 16,20, a little below the middle.
    const QRgb centre = img.pixel(img.width() / 2, img.height() / 2 + 4);
    EXPECT_EQ(qAlpha(centre), 255);
    EXPECT_GT(qRed(centre), 150);
    EXPECT_LT(qGreen(centre), 60);
}

// The macro must expand to a string with the path of the folder that holds WAVS and DATA.
const std::string kRuntime = VP_RUNTIME_SOURCE;

// Both limits are inclusive.
struct WavCase {
    const char *name;
    double minSeconds, maxSeconds;
};

TEST(Sounds, LoadWithSdlAndHaveSensibleLengths)
{
    const std::vector<WavCase> cases = {
        {"turncard.wav", 0.03, 0.25},
        {"payout.wav", 0.7, 1.5},
        {"cashout.wav", 0.03, 0.07},
        {"cashout2.wav", 0.3, 1.5},
    };
    for (const WavCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = kRuntime + "/WAVS/" + c.name;
        SDL_AudioSpec spec{};
        Uint8 *buffer = nullptr;
        Uint32 length = 0;
        // On success SDL allocates the buffer, which SDL_FreeWAV releases at the end of the loop
        // body. On failure there is nothing to free, so leaving the test here is fine.
        ASSERT_NE(SDL_LoadWAV(path.c_str(), &spec, &buffer, &length), nullptr) << SDL_GetError();
        EXPECT_EQ(spec.format, AUDIO_S16LSB);
        EXPECT_EQ(spec.channels, 1);
        EXPECT_TRUE(spec.freq == 22050 || spec.freq == 44100);
        // length is in bytes, and a mono 16-bit sample takes 2. At 22050 Hz, 22050 bytes last 0.5
        // seconds. The formula relies on the format and channel checks above.
        const double seconds = double(length) / (2.0 * spec.freq);
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
        // Not silence, and not clipped flat.
        int peak = 0;
        const auto *samples = reinterpret_cast<const Sint16 *>(buffer);
        for (Uint32 i = 0; i < length / 2; ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        // Samples are widened to int before abs, so -32768 becomes 32768 and fails the upper limit
        // as a clipped sample should.
        EXPECT_GT(peak, 8000);
        EXPECT_LT(peak, 32767);
        SDL_FreeWAV(buffer);
    }
}

TEST(HelpText, PlainAsciiWithCrLfLineEnds)
{
    QFile file(QString::fromStdString(kRuntime + "/DATA/HELP.TXT"));
    // Opened without the Text flag, because that would translate line ends and hide what is tested
    // here.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.endsWith("\r\n"));
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Plain char may be signed, and a byte of 128 or more would then be negative and pass the
        // ASCII check.
        const unsigned char c = text[i];
        ASSERT_LT(c, 128) << "non-ASCII byte at " << i;
        if (c == '\n') {
            // Testing i > 0 first keeps a line feed at the very start from reading before the
            // text.
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at " << i;
        }
        if (c == '\r') {
            ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "bare CR at " << i;
        }
        // Tabs fail here as well, since the only control codes let through are CR and LF.
        ASSERT_TRUE(c >= 32 || c == '\r' || c == '\n') << "control byte at " << i;
    }
    // contains() is case-sensitive, so HOLD has to appear in capitals.
    for (const char *topic : {"Cash Out", "Max", "HOLD", "Draw", "Jacks or Better", "Deuces Wild", "Jokers Wild",
                              "Change Player", "Statistics", "Sound", "Show Messages", "Change Deck of Cards"})
        EXPECT_TRUE(text.contains(topic)) << topic;
}

}  // namespace
