/*
 * Checks the statistics window and the two player commands around it. The window tests set up the
 * fake screen or the roster first and then build frmStatistics, which takes its place and its
 * values from them. ViewStatistics runs the window modally, so the action that closes it is queued
 * through OnNextModal before the call. ClearStatistics asks a question that the fake answers from
 * a prepared list, and the roster is then compared as a whole.
 */
#include "AccountsUiFixture.h"

#include "accounts/ui/PlayerCommands.h"
#include "accounts/ui/frmStatistics.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace accounts_ui_tests {
namespace {

using accounts_ui::frmStatistics;
using StatisticsTest = AccountsUiTest;

// Each coordinate is half the space left around a 9600 by 7200 twip window, less 45, at 15 twips a
// pixel. For 15360 across: 5760 / 2 - 45 = 2835, and 2835 / 15 = 189. The height used is 7200
// although the client area is 420 pixels high. On a screen of exactly 9600 by 7200 nothing is left
// over, and -45 / 15 gives -3.
TEST_F(StatisticsTest, IsPlacedLikeTheMainWindowWithA640By420ClientArea)
{
    const struct {
        QSize screenTwips;
        QPoint expected;
    } cases[] = {
        {{15360, 11520}, {189, 141}},   // 1024 x 768
        {{12000, 12000}, {77, 157}},    // 800 x 800: (2400 / 2 - 45) / 15, (4800 / 2 - 45) / 15
        {{9600, 7200}, {-3, -3}},
    };
    for (const auto& c : cases) {
        // Set before the window is built, because the position is checked straight after
        // construction.
        fake.screenTwips = c.screenTwips;
        frmStatistics window(nullptr, fake, program);
        EXPECT_EQ(window.pos(), c.expected) << c.screenTwips.width();
        EXPECT_EQ(window.size(), QSize(640, 420));
    }
}

TEST_F(StatisticsTest, ShowsEveryCounterOfEverySlot)
{
    // PlayerStats is indexed by counter first and slot second, the other way round from lblPlayer.
    // This value therefore appears at slot 1, row 3, with the minus sign after the dollar sign.
    program.roster.PlayerStats[3][1] = -40;
    program.roster.PlayerStats[0][4] = 1234567;
    frmStatistics window(nullptr, fake, program);

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Statistics"));
    EXPECT_EQ(window.cmdCancel->text(), QStringLiteral("&Ok"));
    const QStringList heads = {"Alice", "Bob", "<Empty Slot>", "Carol", "<Empty Slot>"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(window.Label1[static_cast<std::size_t>(k)]->text(), heads[k]);
    EXPECT_EQ(window.Label2[0]->text(), QStringLiteral("Hands Played"));
    EXPECT_EQ(window.Label2[6]->text(), QStringLiteral("Royal Flush with Deuces"));
    EXPECT_EQ(window.Label2[16]->text(), QStringLiteral("Jacks or Better"));

    // Rows 1 to 3 are amounts and carry a dollar sign, even at zero; rows 0, 4 and 16 are plain
    // counts.
    const struct {
        int slot, row;
        const char* text;
    } cases[] = {
        {0, 0, "1"}, {0, 1, "$2"}, {0, 2, "$3"}, {0, 3, "$4"}, {0, 4, "5"}, {0, 16, "17"},
        {1, 3, "$-40"}, {1, 1, "$101"}, {2, 0, "0"}, {2, 1, "$0"}, {3, 16, "216"}, {4, 0, "1234567"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " row " << c.row);
        QLabel* value = window.lblPlayer[static_cast<std::size_t>(c.slot)][static_cast<std::size_t>(c.row)];
        EXPECT_EQ(value->text(), QString::fromLatin1(c.text));
        // Sized to its text, its right edge under the right edge of the column head.
        EXPECT_EQ(value->x() + value->width(), Px(3495 + 1260 * c.slot));
        EXPECT_EQ(value->width(), QFontMetrics(value->font()).horizontalAdvance(value->text()));
    }
}

TEST_F(StatisticsTest, IsLaidOutInTwipsInsideItsFrame)
{
    frmStatistics window(nullptr, fake, program);
    EXPECT_EQ(window.Frame1->geometry(), PxRect(240, 60, 8955, 6135));
    EXPECT_EQ(window.cmdCancel->parentWidget(), window.Frame1);
    EXPECT_EQ(window.cmdCancel->geometry(), PxRect(420, 180, 1215, 315));
    EXPECT_EQ(window.Label1[2]->geometry(), PxRect(2400 + 2 * 1260, 240, 1095, 195));
    EXPECT_EQ(window.Label2[3]->geometry(), PxRect(300, 1680, 1095, 195));
    EXPECT_EQ(window.Label2[8]->geometry(), PxRect(300, 3420, 1815, 195));
    EXPECT_EQ(window.lblPlayer[0][3]->y(), Px(1680));
    // The line is given by its two end points, 180 and 8760, so its width is the difference
    // between them after conversion to pixels.
    EXPECT_EQ(window.Line1[0]->geometry(), QRect(Px(180), Px(540), Px(8760) - Px(180), 1));
    EXPECT_EQ(window.Line1[14]->y(), Px(5760));
    EXPECT_FALSE(window.windowIcon().isNull());
}

TEST_F(StatisticsTest, OkEscAndTheCloseBoxCloseIt)
{
    const std::vector<std::function<void(frmStatistics&)>> closers = {
        [](frmStatistics& w) { w.cmdCancel->click(); },
        [](frmStatistics& w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](frmStatistics& w) { w.close(); },
    };
    for (std::size_t i = 0; i < closers.size(); ++i) {
        SCOPED_TRACE(i);
        bool opened = false;
        // The flag is set inside the queued action; without it the test would also pass if the
        // window never opened.
        OnNextModal<frmStatistics>([&](frmStatistics& w) {
            opened = w.isVisible();
            closers[i](w);
        });
        accounts_ui::ViewStatistics(nullptr, fake, program);
        EXPECT_TRUE(opened);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(StatisticsTest, ClearStatisticsZeroesOnlyTheCurrentPlayerOnYes)
{
    const struct {
        platform::MessageAnswer answer;
        bool cleared;
    } cases[] = {{platform::MessageAnswer::No, false}, {platform::MessageAnswer::Yes, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cleared);
        // Both the roster and the message list start afresh for each answer, so neither the result
        // nor the message count carries over from the previous pass.
        program.roster = SampleRoster();
        program.roster.CurrentPlayer = 1;
        fake.messages.clear();
        fake.answers = {c.answer};
        accounts_ui::ClearStatistics(nullptr, fake, program);

        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, QStringLiteral("Clear Statistics?"));
        EXPECT_EQ(fake.messages[0].title, QStringLiteral("Dunhaven's Video Poker v1.0"));
        EXPECT_EQ(fake.messages[0].buttons, platform::MessageButtons::YesNo);
        // The expected roster is built separately and compared whole, so a change to another
        // player's counters or to any other compared field fails as well. Since the second index
        // is the slot, clearing player 1 means zeroing row[1] in every row.
        accounts::Roster expected = SampleRoster();
        expected.CurrentPlayer = 1;
        if (c.cleared)
            for (auto& row : expected.PlayerStats)
                row[1] = 0;
        EXPECT_EQ(program.roster, expected);
    }
    // Neither answer writes the players file; the change stays in memory.
    EXPECT_FALSE(std::filesystem::exists(playersFile));
}

}  // namespace
}  // namespace accounts_ui_tests
