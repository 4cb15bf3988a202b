// The main window standing still: start-up, the menus, placement, the game
// and denomination choice, the reset, shutdown and the card-back failure.
#include "FifoUnblocker.h"
#include "TableFixture.h"

#include "accounts/Roster.h"
#include "assets/Assets.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <functional>
#include <sstream>

using testing_support::ProgramEnded;

namespace {

// The current player of a roster written before start-up.
accounts::Roster Ann(std::int32_t purse, const char* back = "BMP\\BACK03.BMP ")
{
    // Everything not set here keeps its default, including player 0 with a purse of 500.
    // Statistics are indexed by row first and player second, so [0][2] is the hands played by
    // player 2. The backslash and the final blank belong to the stored name of the back, and
    // start-up still has to find BMP/BACK03.BMP with them.
    accounts::Roster roster = accounts::Roster::Default();
    roster.CurrentPlayer = 2;
    roster.PlayerName[2] = "Ann";
    roster.PlayerMoney[2] = purse;
    roster.PlayerBack[2] = back;
    roster.PlayerStats[0][2] = 7;  // hands played before
    return roster;
}

const char* GameName(int game)
{
    // Games are numbered from 1, and any number other than 1 or 2 gives the third name.
    return game == 1 ? "Jacks or Better" : game == 2 ? "Deuces Wild" : "Jokers Wild";
}

}  // namespace

class MainWindowTest : public TableTest {
protected:
    // Returns the window's own array by reference, so the result is valid only while that window
    // exists. Game is 1 to 3, the index into the array 0 to 3.
    std::array<QAction*, 4>& Items(int game)
    {
        return game == 1 ? w().mnuJacks : game == 2 ? w().mnuDeuces : w().mnuJokers;
    }

    // The twelve denomination items that carry a check mark.
    std::vector<std::pair<int, int>> Checked()
    {
        // All three games are scanned, so a mark left behind in another game's menu appears as a
        // second pair. Jacks or Better at $1 alone gives {{1, 0}}.
        std::vector<std::pair<int, int>> checked;
        for (int game = 1; game <= 3; ++game)
            for (int index = 0; index < 4; ++index)
                if (Items(game)[static_cast<std::size_t>(index)]->isChecked())
                    checked.emplace_back(game, index);
        return checked;
    }

    // Only the central widget is grabbed, so the coordinates start below the menu bar and do not
    // depend on its height.
    QImage Client() { return Rgb(w().centralWidget()->grab().toImage()); }

    // The table after a reset, whatever was on it before.
    void ExpectResetTable()
    {
        // These are non-fatal checks, so one run reports every part of the table that was not
        // reset. FaceUp is left out on purpose of the reset rule: a hand given up between deal and
        // draw keeps its faces there.
        EXPECT_EQ(s().TableState, table::TableNoBet);
        EXPECT_EQ(s().CreditsBet, 0);
        EXPECT_EQ(s().HandName, QString());
        EXPECT_EQ(s().NoHand, table::True);
        for (int slot = 1; slot <= 5; ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_EQ(s().Held(slot), 0);
            EXPECT_EQ(s().InPlay(slot), 0);
            EXPECT_TRUE(w().picHold(slot)->isHidden());
            EXPECT_FALSE(w().picCard(slot)->isEnabled());
        }
        EXPECT_EQ(s().ButtonSrcX, (std::vector<std::int16_t>{0, 0, 150, 150}));
        // The four buttons lie 23 pixels apart, and 4 x 23 is the 92-pixel height of picButtons.
        EXPECT_EQ(s().ButtonY, (std::vector<std::int16_t>{0, 23, 46, 69}));
        // The surface has to equal the plain picture, so no mark of an earlier hand may remain on
        // the pay table.
        EXPECT_TRUE(SamePixels(w().picRank->Surface(), w().picRank->Picture()));
    }

    // A hand of nothing: two, four and six of clubs, five of diamonds, nine
    // of hearts... dealt with Credit presses and Deal.
    void DealLosingHand(int credits)
    {
        // The caller must have bought at least this many credits. The cards are set before the
        // Deal button is pressed, because that press deals them. NoHand turning False confirms
        // that a hand was dealt, but a failed ASSERT ends only this helper.
        for (int i = 0; i < credits; ++i)
            Strip(0);
        Deal({2, 4, 18, 35, 50});
        Strip(2);
        ASSERT_EQ(s().NoHand, table::False);
    }
};

// ---------------------------------------------------------------- start-up

TEST_F(MainWindowTest, StartUpLeavesTheTableInItsStartState)
{
    Start();
    EXPECT_EQ(w().windowTitle(), "Dunhaven's Video Poker v1.0");
    EXPECT_EQ(s().GameType, 1);
    EXPECT_EQ(s().DeckSize, 52);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(s().PayTable, (rules::PayTableArray{100, 50, 20, 10, 4, 3}));
    EXPECT_EQ(s().Bet, 0);
    EXPECT_EQ(s().PayRow, 0);
    EXPECT_EQ(s().NewCredits, 0);
    EXPECT_EQ(s().Dealing, 0);
    EXPECT_EQ(s().CashingOut, 0);
    EXPECT_EQ(s().AnimSlot, 0);
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(s().Shown(slot), 0);
        // Start-up has no earlier hand, so FaceUp must be zero here. A reset in the middle of a
        // hand does not promise that.
        EXPECT_EQ(s().FaceUp(slot), 0);
    }
    ExpectResetTable();
    EXPECT_EQ(program.Credits, 0);
    EXPECT_EQ(program.Money, 500);
    EXPECT_EQ(program.Denomination, 1);
    EXPECT_EQ(w().lblName->text(), "Player Name");
    EXPECT_EQ(w().lblMessage->text(), "Playing Jacks or Better. Enter credits. 1 credit = $1.");
    EXPECT_TRUE(w().lblMessage->isVisible());
    EXPECT_TRUE(w().isVisible());
    EXPECT_TRUE(w().tmrAnimate->isActive());
    EXPECT_EQ(w().tmrAnimate->interval(), 400);
    EXPECT_TRUE(fake.messages.empty());

    // No roster at start: the default one is created on disk.
    const std::string bytes = PlayersFileBytes();
    EXPECT_EQ(bytes.size(), 512u);
    // The size alone would accept any 512 bytes, so the file is decoded and compared with the
    // default roster as well.
    EXPECT_EQ(accounts::DecodeRoster(bytes), accounts::Roster::Default());
}

TEST_F(MainWindowTest, StartUpTakesTheCurrentPlayerFromTheRoster)
{
    // The roster has to be on disk before Start, which reads it. The bytes are kept to show that
    // reading alone leaves the file untouched.
    WriteRoster(Ann(135));
    const std::string before = PlayersFileBytes();
    Start();
    EXPECT_EQ(w().lblName->text(), "Ann");
    EXPECT_EQ(program.Money, 135);
    const QImage back = Rgb(QImage(PathOf("BMP/BACK03.BMP")));
    // Without this check, a picture that failed to load would make the comparisons below
    // meaningless.
    ASSERT_FALSE(back.isNull());
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_TRUE(SamePixels(w().picCard(slot)->Surface(), back)) << slot;
    // Reading the roster does not write it.
    EXPECT_EQ(PlayersFileBytes(), before);
}

TEST_F(MainWindowTest, EveryControlIsAtItsPlaceAndSize)
{
    Start();
    struct Case {
        const char* name;
        QWidget* control;
        QRect geometry;
    };
    std::vector<Case> cases{
        {"picRank", w().picRank, {16, 56, 610, 201}},     {"lblName", w().lblName, {40, 27, 125, 20}},
        {"picAmt", w().picAmt, {487, 28, 108, 19}},       {"picCredits", w().picCredits, {30, 302, 91, 19}},
        {"picCashOut", w().picCashOut, {32, 364, 87, 20}}, {"picButtons", w().picButtons, {539, 277, 75, 92}},
        {"lblMessage", w().lblMessage, {146, 375, 373, 18}},
    };
    // The hold marks are not evenly spaced: the steps are 74, 76, 78 and 74 pixels. That is why
    // they are listed, while the card places are computed.
    const int holdX[5] = {152, 226, 302, 380, 454};
    for (int slot = 1; slot <= 5; ++slot) {
        // Slots count from 1, so the first card is at x 144 and the fifth at 144 + 76 x 4 = 448. A
        // card is 71 wide, which leaves 5 pixels between neighbours.
        cases.push_back({"picCard", w().picCard(slot), {144 + 76 * (slot - 1), 272, 71, 96}});
        cases.push_back({"picHold", w().picHold(slot), {holdX[slot - 1], 312, 56, 18}});
    }
    // Two rows of three fields that touch: the steps of 29 across and 16 down are exactly the size
    // of one field.
    const QPoint creditAt[6] = {{32, 332}, {61, 332}, {90, 332}, {32, 348}, {61, 348}, {90, 348}};
    for (int i = 0; i < 6; ++i)
        cases.push_back({"picCreditAmt", w().picCreditAmt[static_cast<std::size_t>(i)], {creditAt[i], QSize(29, 16)}});
    for (const Case& c : cases) {
        // Geometry is relative to the parent, so the numbers mean the same thing only if every
        // control sits directly on the central widget.
        EXPECT_EQ(c.control->parentWidget(), w().centralWidget()) << c.name;
        EXPECT_EQ(c.control->geometry(), c.geometry) << c.name;
    }
    // The meters draw inside a 2-pixel border.
    EXPECT_EQ(w().picAmt->DrawingSize(), QSize(104, 15));
    // The border takes 2 pixels on each side: 108 x 19 becomes 104 x 15, and 91 x 19 becomes 87 x
    // 15.
    EXPECT_EQ(w().picCredits->DrawingSize(), QSize(87, 15));

    EXPECT_EQ(w().lblName->font().pointSizeF(), 9.75);
    EXPECT_EQ(w().lblMessage->font().pointSizeF(), 8.25);
    EXPECT_TRUE(w().lblName->font().bold());
    EXPECT_TRUE(w().lblMessage->font().bold());
    EXPECT_EQ(w().lblName->alignment(), Qt::AlignCenter);

    // A 640 x 400 client area under the menu bar, and a window that cannot
    // be resized or maximised.
    EXPECT_EQ(w().centralWidget()->size(), QSize(640, 400));
    // The height of the menu bar depends on the platform's style and font, so it is read from the
    // window and not fixed in the test.
    EXPECT_EQ(w().centralWidget()->y(), w().menuBar()->height());
    EXPECT_EQ(w().size(), QSize(640, 400 + w().menuBar()->height()));
    EXPECT_EQ(w().minimumSize(), w().maximumSize());
    EXPECT_FALSE(w().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(w().windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(MainWindowTest, MenusHaveTheirCaptionsChecksAndStates)
{
    Start();
    // A separator has no caption of its own and is written as "-", so one comparison covers the
    // captions, their order and the dividing lines.
    auto captions = [](const QList<QAction*>& actions) {
        QStringList list;
        for (QAction* a : actions)
            list << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return list;
    };
    EXPECT_EQ(captions(w().menuBar()->actions()), (QStringList{"&Game", "&Options", "&Help"}));
    EXPECT_EQ(captions(w().mnuGame->actions()),
              (QStringList{"&Start", "-", "&View Statistics...", "&Clear Statistics", "-", "E&xit"}));
    ASSERT_NE(w().mnuGameStart->menu(), nullptr);
    EXPECT_EQ(captions(w().mnuGameStart->menu()->actions()),
              (QStringList{"&Jacks or Better", "&Deuces Wild", "Jokers &Wild"}));
    for (int game = 1; game <= 3; ++game) {
        // Games count from 1 and this array from 0, hence the subtraction.
        QAction* version = w().mnuGameVersion[static_cast<std::size_t>(game - 1)];
        ASSERT_NE(version->menu(), nullptr);
        EXPECT_EQ(version->menu()->actions().size(), 4);
        for (int index = 0; index < 4; ++index) {
            QAction* item = Items(game)[static_cast<std::size_t>(index)];
            // The same object is required, not just an equal caption. Other tests trigger items
            // through Items, and this ties those items to what the menu really shows.
            EXPECT_EQ(version->menu()->actions().at(index), item);
            EXPECT_EQ(item->text(), (QStringList{"$1", "$2", "$5", "$10"}.at(index)));
            EXPECT_TRUE(item->isEnabled());
        }
    }
    EXPECT_EQ(captions(w().mnuOptions->actions()),
              (QStringList{"&Change Player...", "Change &Deck of Cards...", "Show &Messages", "&Sound"}));
    EXPECT_EQ(captions(w().mnuHelp->actions()), (QStringList{"&Contents...", "&About..."}));

    EXPECT_EQ(Checked(), (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_TRUE(w().mnuOptionsMessages->isChecked());
    EXPECT_TRUE(w().mnuOptionsSound->isChecked());
    for (QAction* item : {w().mnuGameStart, w().mnuViewStats, w().mnuClearStats, w().mnuGameExit,
                          w().mnuOptionsChangePlayer, w().mnuOptionsDeck, w().mnuOptionsMessages,
                          w().mnuOptionsSound, w().mnuHelpContents, w().mnuHelpAbout})
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
}

// ---------------------------------------------------------------- placement

TEST(MainWindowPlacement, CentredAsIf640By480ThenThreePixelsUpAndLeft)
{
    struct Case {
        QSize screenPixels;
        QPoint outerTopLeft;
    };
    // The height used is 480, not that of the real window. For 1024 x 768: (1024 - 640) / 2 - 3 =
    // 189 and (768 - 480) / 2 - 3 = 141. For 600 x 400: -20 - 3 = -23 and -40 - 3 = -43.
    const Case cases[] = {
        {{1024, 768}, {189, 141}},
        {{800, 600}, {77, 57}},
        {{640, 480}, {-3, -3}},
        // A smaller screen gives negative coordinates, used as they are.
        {{600, 400}, {-23, -43}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenPixels.width());
        // The screen size goes in as twips, 15 to the pixel, and the position comes out in pixels.
        // 1024 x 768 pixels are 15360 x 11520 twips.
        EXPECT_EQ(ui::StartPosition(ui::Twips(c.screenPixels * 15, 15.0, 15.0)), c.outerTopLeft);
    }
    // In twips: 2835 and 2115.
    EXPECT_EQ(ui::StartPosition(ui::Twips({15360, 11520}, 15.0, 15.0)) * 15, QPoint(2835, 2115));
}

TEST_F(MainWindowTest, TheWindowIsPlacedThere)
{
    for (const auto& [screen, at] : {std::pair{QSize(1024, 768), QPoint(189, 141)},
                                     std::pair{QSize(600, 400), QPoint(-23, -43)}}) {
        SCOPED_TRACE(screen.width());
        // The screen size is set before Start because the window takes its place while starting.
        // Dropping the window at the end of the round makes the next one start on the other
        // screen.
        fake.screenTwips = screen * 15;
        Start();
        EXPECT_EQ(w().frameGeometry().topLeft(), at);
        window.reset();
    }
}

// ---------------------------------------------------------------- game choice

TEST_F(MainWindowTest, EveryGameItemSetsItsGameAndLeavesOneCheckMark)
{
    Start();
    const rules::PayTableArray jacks{100, 50, 20, 10, 4, 3};
    // Deuces Wild and Jokers Wild share this table; only game 1 pays by the other one.
    const rules::PayTableArray wild{9, 5, 3, 2, 2, 1};
    const int denominations[4] = {1, 2, 5, 10};
    // Each item twice: the second click chooses the item already checked.
    for (int game = 1; game <= 3; ++game)
        for (int index = 0; index < 4; ++index)
            for (int click = 0; click < 2; ++click) {
                // All 24 rounds run in one window without a restart, so each choice also has to
                // undo whatever the choice before it left.
                SCOPED_TRACE(testing::Message() << "game " << game << " item " << index << " click " << click);
                // The menu command itself, as a click in the menu raises it.
                Items(game)[static_cast<std::size_t>(index)]->trigger();
                EXPECT_EQ(Checked(), (std::vector<std::pair<int, int>>{{game, index}}));
                EXPECT_EQ(s().GameType, game);
                // Only the third game plays with 53 cards.
                EXPECT_EQ(s().DeckSize, game == 3 ? 53 : 52);
                EXPECT_EQ(s().PayTable, game == 1 ? jacks : wild);
                EXPECT_EQ(program.Denomination, denominations[index]);
                EXPECT_EQ(w().lblMessage->text(), QStringLiteral("Playing %1. Enter credits. 1 credit = $%2.")
                                                      .arg(GameName(game))
                                                      .arg(denominations[index]));
                EXPECT_TRUE(SamePixels(w().picRank->Picture(), assets::PayTable(game, false)));
                // The title is compared over x 193 to 460 and the top 56 rows. The strip stops at
                // 56 because picRank begins there.
                EXPECT_TRUE(SamePixels(Client().copy(193, 0, 268, 56), Rgb(assets::Title(game)).copy(0, 0, 268, 56)));
                ExpectResetTable();
            }
}

TEST_F(MainWindowTest, ChoosingAGameFoldsTheCreditsAtTheOldRate)
{
    // A purse of 100 with 7 credits at $5, then Deuces Wild at $2.
    WriteRoster(Ann(135));
    Start();
    // Index 2 is the $5 item. The 7 credits then cost 35, which leaves 100 of the 135.
    w().ChooseGame(1, 2);
    Buy(2);  // 5 credits
    Buy(1);  // 2 credits
    ASSERT_EQ(program.Money, 100);
    ASSERT_EQ(program.Credits, 7);
    // The credits have to be turned back into money before the denomination changes: 7 x 5 = 35
    // brings the purse back to 135. At the new rate of $2 it would end at 114.
    w().ChooseGame(2, 1);
    EXPECT_EQ(program.Money, 135);
    EXPECT_EQ(program.Credits, 0);
    EXPECT_EQ(program.Denomination, 2);
    EXPECT_EQ(w().lblMessage->text(), "Playing Deuces Wild. Enter credits. 1 credit = $2.");
    EXPECT_EQ(Checked(), (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(s().TableState, table::TableNoBet);
}

TEST_F(MainWindowTest, ChoosingTheCheckedItemAgainFoldsAndResets)
{
    Start();
    Buy(0);
    Buy(1);
    ASSERT_EQ(program.Credits, 3);
    ASSERT_EQ(program.Money, 497);
    // The item is already checked, but the choice must not be skipped: the 3 credits at $1 return
    // to the purse, 497 + 3 = 500.
    w().ChooseGame(1, 0);
    EXPECT_EQ(program.Money, 500);
    EXPECT_EQ(program.Credits, 0);
    EXPECT_EQ(Checked(), (std::vector<std::pair<int, int>>{{1, 0}}));
    ExpectResetTable();
}

// The bet of Credit presses that was not dealt goes back with the credits;
// a bet whose hand was dealt stays lost, and counted.
TEST_F(MainWindowTest, ChoosingAGameGivesBackOnlyTheBetNotDealt)
{
    struct Case {
        const char* name;
        std::function<void()> play;  // after start-up at Jacks or Better $5, purse 500
        std::int32_t money;          // after choosing Jokers Wild $1
        std::int32_t handsPlayed;
        std::int32_t losses;
    };
    // Ten credits at $5 leave 450 in the purse. Two presses without a deal give everything back,
    // 500. In the second case the one dealt credit costs 5, and the two pressed after the draw
    // return. Max stakes five credits, so 25 stays lost. Losses are kept in dollars, not in
    // credits.
    const std::vector<Case> cases{
        {"two Credit presses", [this] { Strip(0); Strip(0); }, 500, 0, 0},
        {"Credit after a hand was drawn",
         [this] {
             DealLosingHand(1);
             // Sets the cards for the draw, so it has to come before Strip(3). After that hand is
             // drawn, the next Credit press begins a new bet.
             Deal({3, 20, 36, 51, 6});
             Strip(3);
             ASSERT_EQ(s().TableState, table::TableDrawn);
             Strip(0);
             Strip(0);
             ASSERT_EQ(s().TableState, table::TableBetting);
         },
         500 - 5, 1, 5},
        {"two credits dealt with Deal", [this] { DealLosingHand(2); }, 500 - 10, 1, 10},
        {"dealt with Max",
         [this] {
             Deal({2, 4, 18, 35, 50});
             Strip(1);
             ASSERT_EQ(s().TableState, table::TableDealtByMax);
         },
         500 - 25, 1, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        w().ChooseGame(1, 2);
        Buy(3);  // 10 credits for $50
        c.play();
        w().ChooseGame(3, 0);
        EXPECT_EQ(program.Money, c.money);
        EXPECT_EQ(program.Credits, 0);
        EXPECT_EQ(program.Denomination, 1);
        const auto& stats = program.roster.PlayerStats;
        // Row 0 counts hands and row 2 the dollars lost, both for player 0. Neither may move for a
        // bet that was never dealt.
        EXPECT_EQ(stats[0][0], c.handsPlayed);
        EXPECT_EQ(stats[2][0], c.losses);
        ExpectResetTable();
        window.reset();
        // Cleared only after the window that was built with it is gone. The next case then counts
        // its hands and losses from zero again.
        program = {};
    }
}

TEST_F(MainWindowTest, ChoosingAGameBetweenDealAndDrawAbandonsTheHand)
{
    Start();
    Buy(3);
    DealLosingHand(2);
    // Two holds are set so that the reset has something to take away; the check on slot 1 confirms
    // that a mark was really showing.
    w().ToggleHold(1);
    w().ToggleHold(4);
    ASSERT_FALSE(w().picHold(1)->isHidden());
    w().ChooseGame(2, 0);
    ExpectResetTable();
    // Ten credits at $1 leave 490. The two that were dealt stay lost and the other 8 return, which
    // makes 498.
    EXPECT_EQ(program.Money, 490 + 8);
    // The faces stay in FaceUp, but the places show the back.
    w().SystemRepaint();
    const QImage back = Rgb(QImage(PathOf("BMP/BACK01.BMP")));
    for (int slot = 1; slot <= 5; ++slot) {
        // The reset hides the faces by state and not by forgetting the cards, so both halves are
        // checked: a card number is still stored, and the back is what is drawn.
        EXPECT_NE(s().FaceUp(slot), 0) << slot;
        EXPECT_TRUE(SamePixels(w().picCard(slot)->Surface(), back)) << slot;
    }
}

// ---------------------------------------------------------------- shutdown

TEST_F(MainWindowTest, ClosingFoldsTheCreditsIntoTheSavedPurseAndEnds)
{
    for (bool byExit : {false, true}) {
        SCOPED_TRACE(byExit ? "Exit" : "close");
        // Written anew in each round, because closing in the round before has saved the roster.
        WriteRoster(Ann(160));
        Start();
        w().ChooseGame(1, 3);
        Buy(3);  // 10 credits, $100
        Buy(1);  // 2 credits, $20
        ASSERT_EQ(program.Money, 40);
        ASSERT_EQ(program.Credits, 12);
        try {
            // The end of the program arrives as an exception, so the line after this one is
            // reached only if the call returns. The 12 credits at $10 are worth 120, and with the
            // 40 left they restore the purse of 160.
            byExit ? w().mnuGameExit_Click() : w().Unload();
            ADD_FAILURE() << "the program goes on";
        } catch (const ProgramEnded& ended) {
            EXPECT_EQ(ended.exitCode, 0);
        }
        const accounts::Roster saved = RosterOnDisk();
        EXPECT_EQ(saved.CurrentPlayer, 2);
        EXPECT_EQ(saved.PlayerMoney[2], 160);
        // Only the current player's purse takes the credits; player 0 keeps the default 500, and
        // Ann's 7 earlier hands survive.
        EXPECT_EQ(saved.PlayerMoney[0], 500);
        EXPECT_EQ(saved.PlayerStats[0][2], 7);
        EXPECT_TRUE(fake.messages.empty());
        // Every picture is released on the way out.
        EXPECT_TRUE(w().picWorkCards.isNull());
        EXPECT_TRUE(w().picRank->Picture().isNull());
        EXPECT_TRUE(w().picCard(1)->Picture().isNull());
        EXPECT_FALSE(w().tmrAnimate->isActive());
        window.reset();
        program = {};
    }
}

TEST_F(MainWindowTest, ClosingWithABetNotDealtSavesTheBetWithTheCredits)
{
    Start();
    w().ChooseGame(1, 2);
    Buy(3);  // 10 credits, $50
    Strip(0);
    Strip(0);
    ASSERT_EQ(s().TableState, table::TableBetting);
    EXPECT_THROW(w().Unload(), ProgramEnded);
    const accounts::Roster saved = RosterOnDisk();
    // The purse holds 450, 8 credits are left and 2 lie in the bet: 450 + 40 + 10 = 500. The hand
    // was not dealt, so neither statistic moves.
    EXPECT_EQ(saved.PlayerMoney[0], 500);
    EXPECT_EQ(saved.PlayerStats[0][0], 0);
    EXPECT_EQ(saved.PlayerStats[2][0], 0);
}

TEST_F(MainWindowTest, ExitInsideADealEndsThereWithTheCreditsOfThatMoment)
{
    Start();
    Buy(3);
    Strip(0);
    Strip(0);
    Deal({2, 4, 18, 35, 50});
    bool exited = false;
    // Registered before the Deal press, since the callback runs while that press is still dealing.
    // Exit is thus called from inside the deal, and the exception has to pass through it.
    fake.AfterPumps(2, [&] {
        exited = true;
        w().mnuGameExit_Click();
    });
    EXPECT_THROW(Strip(2), ProgramEnded);
    // Rules out that the program ended for some reason other than the Exit command.
    ASSERT_TRUE(exited);
    EXPECT_EQ(fake.log.last(), "end 0");
    // Only the cards dealt before the close were turned.
    EXPECT_EQ(fake.soundsPlayed.size(), 2);
    const accounts::Roster saved = RosterOnDisk();
    // Ten credits cost 10 and two were staked: 490 + 8 = 498. The deal had already counted the
    // hand, so one hand and a loss of 2 are saved even though it was never finished.
    EXPECT_EQ(saved.PlayerMoney[0], 498);
    EXPECT_EQ(saved.PlayerStats[0][0], 1);
    EXPECT_EQ(saved.PlayerStats[2][0], 2);
}

TEST_F(MainWindowTest, ARosterThatCannotBeWrittenIsReportedAndTheProgramStillEnds)
{
    Start();
    // A file where the DATA folder was.
    ASSERT_TRUE(QDir(PathOf("DATA")).removeRecursively());
    // With a plain file of that name in the way, PLAYERS.DAT cannot be written and the folder
    // cannot be made again either. This is done after Start, which needs the folder to create the
    // roster.
    QFile blocker(PathOf("DATA"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(w().Unload(), ProgramEnded);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "Could not write \\DATA\\PLAYERS.DAT.");
    EXPECT_EQ(fake.messages[0].title, "Dunhaven's Video Poker v1.0");
    EXPECT_EQ(fake.messages[0].buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(fake.log.last(), "end 0");
}

// ---------------------------------------------------------------- card backs

TEST_F(MainWindowTest, AMissingCardBackAtStartEndsBeforeTheWindowShows)
{
    struct Case {
        const char* name;
        bool roster;           // a roster on disk before start (Ann, back 3)
        const char* back;      // the card back that cannot be loaded
        BadBack how;
    };
    const Case cases[] = {
        {"no roster, back 1 missing", false, "BMP/BACK01.BMP", BadBack::Missing},
        {"the player's back 3 missing", true, "BMP/BACK03.BMP", BadBack::Missing},
        {"the player's back 3 not a picture", true, "BMP/BACK03.BMP", BadBack::NotAPicture},
        {"the player's back 3 cut short", true, "BMP/BACK03.BMP", BadBack::CutShort},
        {"a FIFO in the place of the player's back 3", true, "BMP/BACK03.BMP", BadBack::Fifo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Removes the roster of the case before, so that the case without one really starts
        // without one.
        QFile::remove(PathOf("DATA/PLAYERS.DAT"));
        if (c.roster)
            WriteRoster(Ann(135));
        const std::string before = PlayersFileBytes();
        SpoilBack(c.back, c.how);

        // The window is built here and not through Start because Load is expected to throw. It has
        // to outlive the exception for the checks on visibility and timer.
        window = std::make_unique<table::frmMain>(fake, program);
        {
            // The guard is there for the FIFO case, where opening the picture would otherwise
            // block until a writer appears.
            const testing_support::FifoUnblocker guard(PathOf(QString::fromLatin1(c.back)));
            EXPECT_THROW(window->Load(), ProgramEnded);
        }
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, "Could not open \\BMP\\BACK??.BMP.");
        EXPECT_EQ(fake.messages[0].title, "Dunhaven's Video Poker v1.0");
        EXPECT_EQ(fake.messages[0].buttons, platform::MessageButtons::Ok);
        // Only the start of the entry is compared, so the exit code is left open here.
        EXPECT_TRUE(fake.log.last().startsWith("end "));
        EXPECT_FALSE(w().isVisible());
        EXPECT_FALSE(w().tmrAnimate->isActive());
        // Read or created, and then left alone.
        const std::string after = PlayersFileBytes();
        if (c.roster)
            EXPECT_EQ(after, before);
        else
            EXPECT_EQ(accounts::DecodeRoster(after), accounts::Roster::Default());
        EXPECT_EQ(after.size(), 512u);

        window.reset();
        RestoreBack(c.back);
    }
}

TEST_F(MainWindowTest, ABackOfAnotherPlayerMissingDoesNotMatter)
{
    WriteRoster(Ann(135));
    // BACK01 is the back of the default player. Ann uses BACK03, so start-up must not stumble over
    // a picture it does not need.
    ASSERT_TRUE(QFile::remove(PathOf("BMP/BACK01.BMP")));
    Start();
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_TRUE(w().isVisible());
}

// A back that fails after start-up: the message, then the roster written as
// the orderly close writes it, then the end.
TEST_F(MainWindowTest, ABackThatFailsLaterSavesTheRosterBeforeTheEnd)
{
    struct Case {
        const char* name;
        std::function<void()> fail;
        std::int32_t purse;
        std::int32_t handsPlayed;
    };
    // Captured by reference, so the cases can be built once and still use the kind of damage that
    // the inner loop sets just before running them.
    BadBack how = BadBack::Missing;
    auto spoilBack = [&] { SpoilBack("BMP/BACK01.BMP", how); };
    // Each case begins with 450 in the purse, 9 credits at $5 and one hand played. The picture is
    // spoiled inside the case, after start-up has loaded it, so the failure falls on the action
    // under test.
    const std::vector<Case> cases{
        // The 9 credits at $5 go back to the purse with the game choice.
        {"game choice",
         [&] {
             spoilBack();
             w().ChooseGame(2, 0);
         },
         450 + 45, 1},
        // Max has taken 5 of the 9 credits when the deal fails to turn the
        // cards face down: the hand was never counted, its stake goes back.
        {"deal",
         [&] {
             spoilBack();
             Strip(1);
         },
         450 + 45, 1},
        // 8 credits at $5 are still in the machine when the draw fails; the
        // hand's bet was counted when it was dealt.
        {"draw",
         [&] {
             DealLosingHand(1);
             // Spoiled between deal and draw: the deal must still succeed and count the second
             // hand, and only the draw may fail.
             spoilBack();
             Strip(3);
         },
         450 + 40, 2},
    };
    for (const Case& c : cases) {
        for (BadBack bad : {BadBack::Missing, BadBack::CutShort}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(bad == BadBack::Missing ? "back missing" : "back cut short");
            how = bad;
            Start();
            w().ChooseGame(1, 2);
            Buy(2);  // 5 credits, $25
            // One hand played since the roster was last written.
            DealLosingHand(1);
            Deal({3, 20, 36, 51, 6});
            Strip(3);
            Buy(2);
            // One of the first five credits is lost in the hand and five more are bought: 5 - 1 +
            // 5 = 9. Two purchases of $25 leave 450. The expected purses above rest on these two
            // numbers.
            ASSERT_EQ(program.Credits, 9);
            ASSERT_EQ(program.Money, 450);
            const std::string before = PlayersFileBytes();

            EXPECT_THROW(c.fail(), ProgramEnded);
            ASSERT_EQ(fake.messages.size(), 1u);
            EXPECT_EQ(fake.messages[0].text, "Could not open \\BMP\\BACK??.BMP.");
            EXPECT_EQ(fake.messages[0].title, "Dunhaven's Video Poker v1.0");
            EXPECT_TRUE(fake.log.last().startsWith("end "));
            const auto message = fake.log.indexOf("message Could not open \\BMP\\BACK??.BMP.");
            // indexOf gives -1 when the entry is absent. The last entry is the end, so an index
            // below size - 1 proves that the message came before it.
            EXPECT_GE(message, 0);
            EXPECT_LT(message, fake.log.size() - 1);
            const std::string after = PlayersFileBytes();
            // The file still dates from start-up when the failure comes, so a change shows that
            // the roster was written on the way out.
            EXPECT_NE(after, before);
            const accounts::Roster saved = accounts::DecodeRoster(after);
            EXPECT_EQ(saved.PlayerMoney[0], c.purse);
            EXPECT_EQ(saved.PlayerStats[0][0], c.handsPlayed);

            window.reset();
            program = {};
            fake.messages.clear();
            RestoreBack("BMP/BACK01.BMP");
            // The failure has saved a changed purse and hand count. Without removing that file,
            // the next round would start from them and not from 500 and zero.
            QFile::remove(PathOf("DATA/PLAYERS.DAT"));
        }
    }
}
