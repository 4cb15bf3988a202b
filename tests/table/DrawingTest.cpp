// What the table shows, read back as pixels and compared with the cells of
// the sprite pictures: the first paint, the meters, the card faces, the won
// row and the repaint rules.
#include "TableFixture.h"

#include "assets/Assets.h"

#include <QCoreApplication>
#include <QPainter>

namespace {


struct Digit {
    int x;
    int d;
};

// A meter's drawing area as it should look: black, with the DigitStrip cell
// of each digit at its x.
QImage Meter(int width, std::initializer_list<Digit> digits)
{
    const QImage strip = Rgb(assets::DigitStrip());
    QImage meter(width, 15, QImage::Format_RGB32);
    meter.fill(Qt::black);
    QPainter painter(&meter);
    for (const Digit& digit : digits)
        painter.drawImage(digit.x, 0, strip, 14 * digit.d, 0, 10, 15);
    return meter;
}

QImage Overlaid(const QImage& base, const QImage& source, QRect area)
{
    QImage result = Rgb(base);
    QPainter painter(&result);
    painter.drawImage(area.topLeft(), Rgb(source), area);
    return result;
}

}  // namespace

class DrawingTest : public TableTest {
protected:
    QImage Client() { return Rgb(w().centralWidget()->grab().toImage()); }
    QImage Back() { return Rgb(QImage(PathOf("BMP/BACK01.BMP"))); }
    QImage Sheet() { return Rgb(assets::ButtonSheet()); }
};

// Start-up as the program runs it: the first paint comes from the event loop.
TEST_F(DrawingTest, TheFirstPaintShowsTheIdleTable)
{
    window = std::make_unique<table::frmMain>(fake, program);
    window->Load();
    for (int i = 0; i < 50 && !SamePixels(w().picAmt->Surface(), Meter(104, {{10, 5}, {24, 0}, {38, 0}})); ++i)
        QCoreApplication::processEvents();
    const QImage client = Client();
    ASSERT_EQ(client.size(), QSize(640, 400));

    const QImage back = Back();
    ASSERT_EQ(back.size(), QSize(71, 96));
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_TRUE(SamePixels(client.copy(144 + 76 * (slot - 1), 272, 71, 96), back)) << "card " << slot;
    EXPECT_TRUE(SamePixels(client.copy(16, 56, 610, 201), assets::PayTable(1, false))) << "pay table";
    // The pay table lies over the last four rows of the title plate.
    EXPECT_TRUE(SamePixels(client.copy(193, 0, 268, 56), Rgb(assets::Title(1)).copy(0, 0, 268, 56))) << "title";

    // The meters inside their 2-pixel borders: 0 credits, the purse of 500.
    EXPECT_TRUE(SamePixels(client.copy(489, 30, 104, 15), Meter(104, {{10, 5}, {24, 0}, {38, 0}}))) << "money";
    EXPECT_TRUE(SamePixels(client.copy(32, 304, 87, 15), Meter(87, {{0, 0}}))) << "credits";

    // Credit and Max up, Deal and Draw greyed.
    const QImage sheet = Sheet();
    const QImage strip = client.copy(539, 277, 75, 92);
    EXPECT_TRUE(SamePixels(strip.copy(0, 0, 75, 23), sheet.copy(0, 0, 75, 23))) << "Credit";
    EXPECT_TRUE(SamePixels(strip.copy(0, 23, 75, 23), sheet.copy(0, 23, 75, 23))) << "Max";
    EXPECT_TRUE(SamePixels(strip.copy(0, 46, 75, 23), sheet.copy(150, 46, 75, 23))) << "Deal";
    EXPECT_TRUE(SamePixels(strip.copy(0, 69, 75, 23), sheet.copy(150, 69, 75, 23))) << "Draw";

    // The credit buttons and Cash Out in their up look, cut to their boxes.
    const QPoint creditAt[6] = {{32, 332}, {61, 332}, {90, 332}, {32, 348}, {61, 348}, {90, 348}};
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(SamePixels(client.copy(QRect(creditAt[i], QSize(29, 16))), sheet.copy(30 * i, 92, 29, 16)))
            << "credit button " << i;
    EXPECT_TRUE(SamePixels(client.copy(32, 364, 87, 20), sheet.copy(0, 126, 87, 20))) << "Cash Out";

    // The images that show around the picture boxes.
    EXPECT_TRUE(SamePixels(client.copy(16, 266, 120, 36), Rgb(assets::CreditBox()).copy(0, 0, 120, 36)));
    EXPECT_TRUE(SamePixels(client.copy(529, 266, 96, 11), Rgb(assets::ActionBox()).copy(0, 0, 96, 11)));
    EXPECT_TRUE(SamePixels(client.copy(0, 0, 40, 56), Rgb(assets::Background()).copy(0, 0, 40, 56)));
}

TEST_F(DrawingTest, ShowNumberWritesEachDigitAtItsPen)
{
    Start();
    struct Case {
        std::int16_t which;
        std::int32_t value;
        QImage expected;
    };
    const Case cases[] = {
        {1, 0, Meter(87, {{0, 0}})},
        {1, 100, Meter(87, {{0, 1}, {5, 0}, {19, 0}})},
        {1, 1111, Meter(87, {{0, 1}, {5, 1}, {10, 1}, {15, 1}})},
        // Six whole digits, and the seventh cut at the edge.
        {1, 9999999, Meter(87, {{0, 9}, {14, 9}, {28, 9}, {42, 9}, {56, 9}, {70, 9}, {84, 9}})},
        {0, 0, Meter(104, {{10, 0}})},
        {0, 500, Meter(104, {{10, 5}, {24, 0}, {38, 0}})},
        {0, 1500, Meter(104, {{10, 1}, {15, 5}, {29, 0}, {43, 0}})},
        {0, 2468024, Meter(104, {{10, 2}, {24, 4}, {38, 6}, {52, 8}, {66, 0}, {80, 2}, {94, 4}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "which " << c.which << ", value " << c.value);
        // A longer number first, so the clearing shows.
        program.Credits = program.Money = 88888888;
        w().ShowNumber(c.which);
        (c.which == 1 ? program.Credits : program.Money) = c.value;
        w().ShowNumber(c.which);
        EXPECT_TRUE(SamePixels((c.which == 1 ? w().picCredits : w().picAmt)->Surface(), c.expected));
    }
}

TEST_F(DrawingTest, PaintCardCopiesTheCellOfTheCode)
{
    Start();
    const QImage cards = Rgb(assets::CardSheet());
    struct Case {
        std::int16_t code;
        QPoint cell;
    };
    const Case cases[] = {
        {1, {0, 0}},     {13, {852, 0}},   {14, {0, 96}},    {26, {852, 96}},
        {27, {0, 192}},  {33, {426, 192}}, {40, {0, 288}},   {52, {852, 288}},
        {53, {0, 384}},
    };
    s().NoHand = table::False;
    int slot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        slot = slot % 5 + 1;
        s().Shown(slot) = c.code;
        w().PaintCard(slot);
        EXPECT_TRUE(SamePixels(w().picCard(slot)->Surface(), cards.copy(QRect(c.cell, QSize(71, 96)))));
    }
}

TEST_F(DrawingTest, PaintCardDrawsNothingWhileThereIsNoHand)
{
    Start();
    ASSERT_EQ(s().NoHand, table::True);
    s().Shown(3) = 52;
    w().PaintCard(3);
    EXPECT_TRUE(SamePixels(w().picCard(3)->Surface(), Back()));
}

TEST_F(DrawingTest, RepaintLaysTheWonRowFromTheHighlightedTable)
{
    Start();
    struct Case {
        std::int16_t game;
        const char* hand;
        std::int16_t payRow;
        QRect band;
    };
    const Case cases[] = {
        {1, "JACKS OR BETTER", 8, {12, 171, 589, 20}},
        {1, "ROYAL FLUSH", 0, {12, 11, 589, 20}},
        {2, "ROYAL FLUSH", 0, {12, 11, 590, 18}},
        {2, "3 OF A KIND", 9, {12, 175, 590, 18}},
        {3, "5 OF A KIND", 1, {12, 31, 590, 18}},
        {3, "2 PAIR", 9, {12, 175, 590, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "game " << c.game << " row " << c.payRow);
        w().ChooseGame(c.game, 0);
        const QImage plain = Rgb(assets::PayTable(c.game, false));
        const QImage high = Rgb(assets::PayTable(c.game, true));
        ASSERT_NE(plain.copy(c.band), high.copy(c.band));
        s().HandName = QString::fromLatin1(c.hand);
        s().PayRow = c.payRow;
        // The window's repaint, then the pay table's own Paint: both lay the band.
        w().SystemRepaint();
        EXPECT_TRUE(SamePixels(w().picRank->Surface(), Overlaid(plain, high, c.band)));
        w().picRank->SystemRepaint();
        EXPECT_TRUE(SamePixels(w().picRank->Surface(), Overlaid(plain, high, c.band)));
        // With no hand named the plain table stays as the window system drew it.
        s().HandName.clear();
        w().picRank->SystemRepaint();
        EXPECT_TRUE(SamePixels(w().picRank->Surface(), plain));
    }
}

TEST_F(DrawingTest, RepaintLeavesTheMetersToTheCashOutCount)
{
    Start();
    program.Credits = 42;
    program.Money = 7;
    s().CashingOut = table::True;
    w().Repaint();
    EXPECT_TRUE(SamePixels(w().picCredits->Surface(), Meter(87, {{0, 0}})));
    EXPECT_TRUE(SamePixels(w().picAmt->Surface(), Meter(104, {{10, 5}, {24, 0}, {38, 0}})));
    // The rest of the table is drawn all the same.
    EXPECT_TRUE(SamePixels(w().picCashOut->Surface(), Sheet().copy(0, 126, 87, 20)));
    EXPECT_TRUE(SamePixels(w().picButtons->Surface().copy(0, 0, 75, 23), Sheet().copy(0, 0, 75, 23)));

    s().CashingOut = table::False;
    w().Repaint();
    EXPECT_TRUE(SamePixels(w().picCredits->Surface(), Meter(87, {{0, 4}, {14, 2}})));
    EXPECT_TRUE(SamePixels(w().picAmt->Surface(), Meter(104, {{10, 7}})));
}

TEST_F(DrawingTest, RepaintShowsTheFacesOfTheHandUntilAReset)
{
    Start();
    const QImage cards = Rgb(assets::CardSheet());
    auto face = [&](int code) { return cards.copy(71 * ((code - 1) % 13), 96 * ((code - 1) / 13), 71, 96); };
    Buy(3);
    Strip(0);
    Deal({2, 4, 18, 35, 50});
    Strip(2);
    w().ToggleHold(2);
    w().ToggleHold(5);
    // A held face is drawn; so are the dealt ones.
    w().SystemRepaint();
    const int dealt[5] = {2, 4, 18, 35, 50};
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_TRUE(SamePixels(w().picCard(slot)->Surface(), face(dealt[slot - 1]))) << slot;
    EXPECT_FALSE(w().picHold(2)->isHidden());
    EXPECT_TRUE(SamePixels(Client().copy(226, 312, 56, 18), assets::HoldPlate()));

    // Draw three new cards: the held faces and the new ones stay after the hand.
    Deal({3, 20, 36});
    Strip(3);
    w().SystemRepaint();
    const int final[5] = {3, 4, 20, 36, 50};
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_TRUE(SamePixels(w().picCard(slot)->Surface(), face(final[slot - 1]))) << slot;

    // After a reset the backs show, though FaceUp still holds the codes.
    w().ChooseGame(1, 0);
    w().SystemRepaint();
    for (int slot = 1; slot <= 5; ++slot) {
        if (slot != 2 && slot != 5) {
            EXPECT_EQ(s().FaceUp(slot), final[slot - 1]);
        }
        EXPECT_TRUE(SamePixels(w().picCard(slot)->Surface(), Back())) << slot;
    }
    EXPECT_TRUE(SamePixels(Client().copy(226, 312, 56, 18), Back().copy(226 - 220, 312 - 272, 56, 18)));
}
