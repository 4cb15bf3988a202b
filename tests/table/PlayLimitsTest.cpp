// Money and credits at the top of the 32-bit range: every sum of play holds
// there, whatever path it takes.
#include "DialogTestSupport.h"
#include "PlayHelpers.h"

#include "accounts/ui/frmChangeEdit.h"

#include <limits>
#include <string>

namespace {
constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
}  // namespace

class PlayLimitsTest : public PlayTest {
protected:
    // The meter's surface shows exactly this value, digits past its edge cut.
    ::testing::AssertionResult MeterShows(platform::PictureBox& meter, int penStart, long long value)
    {
        const QImage shown = Rgb(meter.Surface());
        if (shown == play::MeterImage(std::to_string(value), shown.size(), penStart))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the meter does not show " << value;
    }
};

// A purse of 2,147,483,647 at $1 a credit, all of it bought, a win, then more
// bought: the credits stay at the top, and so do the counters, the undealt
// bet, the fold into the purse and the cash-out count.
TEST_F(PlayLimitsTest, APurseAtTheTopIsBoughtWonOnAndBoughtAgain)
{
    accounts::Roster roster = accounts::Roster::Default();
    roster.PlayerMoney[0] = most;
    WriteRoster(roster);
    Start();
    ASSERT_EQ(program.Money, most);
    Buy(5);
    ASSERT_EQ(program.Credits, 100);
    ASSERT_EQ(program.Money, most - 100);
    // The rest of the purse, as 21,474,835 more presses of the 100 button
    // would leave it.
    program.Credits = most - 47;
    program.Money = 47;

    // The counters of a long career: hands played and winnings at the top.
    program.roster.PlayerStats[0][0] = most;
    program.roster.PlayerStats[1][0] = most - 10;

    // A royal flush on the deal, all five held: 5 x 1000 would pass the top.
    Deal({1, 13, 12, 11, 10});
    Strip(1);
    ASSERT_EQ(program.Credits, most - 52);
    EXPECT_EQ(Stat(0), most);
    EXPECT_EQ(Stat(2), 5);
    EXPECT_EQ(Stat(3), most - 10 - 5);
    for (int slot = 1; slot <= 5; ++slot)
        w().ToggleHold(slot);
    Strip(3);
    EXPECT_EQ(s().HandName, "ROYAL FLUSH");
    EXPECT_EQ(s().NewCredits, most);
    EXPECT_EQ(program.Credits, most);
    EXPECT_EQ(Stat(1), most);  // the 52 credits the win could add, held
    EXPECT_EQ(Stat(3), most - 5);

    // Bought again: the money goes, the credits stay at the top.
    Buy(4);
    EXPECT_EQ(program.Credits, most);
    EXPECT_EQ(program.Money, 27);
    EXPECT_TRUE(MeterShows(*w().picCredits, 0, most));

    // A bet of 1 with Credit, then the credit bought back: credits and bet
    // together pass the top.
    Strip(0);
    Buy(0);
    ASSERT_EQ(s().TableState, table::TableBetting);
    ASSERT_EQ(s().CreditsBet, 1);
    ASSERT_EQ(program.Credits, most);
    ASSERT_EQ(program.Money, 26);

    // Change Player left: the bet stays a bet and the credits are as they were.
    dialog_testing::WhenModal<accounts_ui::frmChangeEdit> cancel(
        [](accounts_ui::frmChangeEdit& dialog) { dialog.cmdOkCancel_Click(1); });
    w().mnuOptionsChangePlayer_Click();
    ASSERT_EQ(cancel.shown, 1);
    EXPECT_EQ(program.Credits, most);
    EXPECT_EQ(s().CreditsBet, 1);
    EXPECT_EQ(s().TableState, table::TableBetting);

    // A game change folds the credits and the undealt bet into the purse.
    w().ChooseGame(rules::GameJacks, 0);
    EXPECT_EQ(program.Credits, 0);
    EXPECT_EQ(program.Money, most);
    EXPECT_TRUE(MeterShows(*w().picAmt, 10, most));

    // Cashed out from just below the top: the count's money climbs to the
    // top in one step of 10,000 and its last frame shows the purse.
    program.Money = most - 3;
    program.Credits = 10000 + 1;
    CashOut();
    EXPECT_EQ(program.Money, most);
    EXPECT_TRUE(MeterShows(*w().picAmt, 10, most));
    EXPECT_TRUE(MeterShows(*w().picCredits, 0, 0));
}
