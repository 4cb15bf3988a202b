// The menu commands that open dialogs, as the main window runs them: what
// they do to the table around the dialog.
#include "DialogTestSupport.h"
#include "TableFixture.h"

#include "accounts/ui/frmChangeEdit.h"
#include "table/frmDeck.h"

#include <QPushButton>

using namespace dialog_testing;

// A WhenModal has to be armed before the menu handler is called, because the handler does not
// return until its dialog closes; the timer acts from inside that wait.
class CommandsTest : public TableTest {
protected:
    // Five credits bought at $1, two of them bet with Credit.
    void BetTwoOfFive()
    {
        // The $5 for the credits leaves 495 of 500, and two presses of strip button 0 move 2 of
        // the 5 credits to the bet, leaving 3.
        Start();
        Buy(2);
        Strip(0);
        Strip(0);
        ASSERT_EQ(s().TableState, table::TableBetting);
        ASSERT_EQ(s().CreditsBet, 2);
        ASSERT_EQ(program.Credits, 3);
        ASSERT_EQ(program.Money, 495);
    }

    bool SameAsBack(int slot, const char* file)
    {
        return Rgb(w().picCard(slot)->Surface()) == Rgb(QImage(PathOf(QString::fromLatin1(file))));
    }
};

TEST_F(CommandsTest, ChangePlayerConfirmedTakesAnUndealtBetIntoThePurse)
{
    BetTwoOfFive();
    WhenModal<accounts_ui::frmChangeEdit> ok([](accounts_ui::frmChangeEdit& dialog) { dialog.cmdOkCancel_Click(0); });
    w().mnuOptionsChangePlayer_Click();
    ASSERT_EQ(ok.shown, 1);
    // The 3 credits left and the 2 bet all go back at $1 each: 495 + 5 = 500, in memory and on
    // disk.
    EXPECT_EQ(program.Credits, 0);
    EXPECT_EQ(program.Money, 500);
    EXPECT_EQ(program.roster.PlayerMoney[0], 500);
    EXPECT_EQ(s().TableState, table::TableNoBet);
    EXPECT_EQ(s().CreditsBet, 0);
    EXPECT_EQ(RosterOnDisk().PlayerMoney[0], 500);
}

TEST_F(CommandsTest, ChangePlayerLeftLeavesTheBetOnTheTable)
{
    BetTwoOfFive();
    WhenModal<accounts_ui::frmChangeEdit> cancel(
        [](accounts_ui::frmChangeEdit& dialog) { dialog.cmdOkCancel_Click(1); });
    w().mnuOptionsChangePlayer_Click();
    ASSERT_EQ(cancel.shown, 1);
    EXPECT_EQ(program.Credits, 3);
    EXPECT_EQ(s().CreditsBet, 2);
    EXPECT_EQ(s().TableState, table::TableBetting);
    EXPECT_EQ(program.Money, 495);
    // A Deal now deals the two credits bet.
    Deal({1, 2, 3, 4, 5});
    Strip(2);
    EXPECT_EQ(s().Bet, 2);
}

TEST_F(CommandsTest, ANewBackShowsAtOnceOnlyWithoutALiveHand)
{
    Start();
    WhenModal<table::frmDeck> three([](table::frmDeck& deck) {
        deck.imgDeck_Click(3);
        deck.cmdOk->click();
    });
    w().mnuOptionsDeck_Click();
    ASSERT_EQ(three.shown, 1);
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_TRUE(SameAsBack(slot, "BMP/BACK03.BMP")) << slot;

    // With a hand on the table the faces stay; the draw shows the new back.
    Buy(2);
    Deal({1, 15, 29, 43, 6});
    Strip(1);
    // Kept as pixels, so the check after the chooser can tell that slot 1 was not repainted with
    // back 5.
    const QImage dealtFace = Rgb(w().picCard(1)->Surface());
    WhenModal<table::frmDeck> five([](table::frmDeck& deck) {
        deck.imgDeck_Click(5);
        deck.cmdOk->click();
    });
    w().mnuOptionsDeck_Click();
    ASSERT_EQ(five.shown, 1);
    EXPECT_EQ(Rgb(w().picCard(1)->Surface()), dealtFace);
    EXPECT_EQ(program.roster.PlayerBack[0], "BMP\\BACK05.BMP ");
    bool backSeenInDraw = false;
    // The probe runs at the first pump inside the draw, because a new face covers the back by the
    // time Strip returns. Just card 1 is held, so the four codes below replace cards 2 to 5 and
    // slot 5 can show its back.
    fake.AfterPumps(1, [&] { backSeenInDraw = SameAsBack(5, "BMP/BACK05.BMP"); });
    w().ToggleHold(1);
    Deal({2, 3, 4, 5});
    Strip(3);
    EXPECT_TRUE(backSeenInDraw);
}

TEST_F(CommandsTest, AChooserWithoutAllSixBacksEndsTheProgramAfterSaving)
{
    Start();
    Buy(2);
    ASSERT_TRUE(QFile::remove(PathOf("BMP/BACK04.BMP")));
    // The fake's EndProgram throws, so the checks below can run after the point where the real
    // program would have exited.
    EXPECT_THROW(w().mnuOptionsDeck_Click(), testing_support::ProgramEnded);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, QStringLiteral("Could not open \\BMP\\BACK??.BMP."));
    QFile file(PathOf("DATA/PLAYERS.DAT"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const accounts::Roster onDisk =
        accounts::DecodeRoster(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // Buying took the purse to 495, so 500 on disk shows that the 5 credits were turned back into
    // money before the save.
    EXPECT_EQ(onDisk.PlayerMoney[0], 500);
}
