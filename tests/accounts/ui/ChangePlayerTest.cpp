/*
 * These tests drive the Change Player dialog and the command that opens it, from opening through
 * selecting, deleting, adding, confirming and cancelling. The dialog works on copies: the names
 * lie in the shared program state, while purses, statistics and the selected index lie in the
 * dialog. Opening folds the machine's credits into the current player's copied purse, and OK moves
 * the copies into the roster and the player file. Most tests use the fixture's dialog, whose boxes
 * are recorded; the last two run real modal windows, where the action must be queued before the
 * call that blocks.
 */
#include "AccountsUiFixture.h"

#include "accounts/ui/PlayerCommands.h"
#include "accounts/ui/frmMessageBox.h"
#include "accounts/ui/frmNewPlayer.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QApplication>

#include <climits>

namespace accounts_ui_tests {
namespace {

using accounts_ui::frmChangeEdit;
using ChangePlayerTest = AccountsUiTest;

// The text that marks a free slot, in the roster's names as well as in the list, so the spelling
// must match the one in the fixture's roster.
const QString Empty = QStringLiteral("<Empty Slot>");

TEST_F(ChangePlayerTest, OpensOnCopiesWithTheCreditsInTheCurrentPurse)
{
    program.roster.CurrentPlayer = 3;
    program.Credits = 7;
    program.Denomination = 5;
    // A leftover "confirmed" value, set so that the reset to 0 on opening shows up below.
    program.PlayerChanged = -1;
    const accounts::Roster before = program.roster;

    auto dialog = OpenChangeEdit();

    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Change Player"));
    EXPECT_EQ(Rows(*dialog->lstPlayers),
              (QStringList{"Alice", "Bob", Empty, "Carol", Empty}));
    // Slot 3 held 75, and 7 credits at denomination 5 add 35, which gives 110. The other purses
    // are listed as stored.
    EXPECT_EQ(Rows(*dialog->lstMoney), (QStringList{"480", "1200", "500", "110", "500"}));
    EXPECT_EQ(dialog->EditIndex, 3);
    EXPECT_EQ(dialog->lstPlayers->currentRow(), 3);
    EXPECT_EQ(dialog->lstMoney->currentRow(), 3);
    // The fixture fills slot 3's statistics with 200 + row, so row 16 must read 216. A copy with
    // rows and slots swapped would show here.
    EXPECT_EQ(dialog->EditStats[16][3], 216);
    EXPECT_EQ(program.PlayerChanged, 0);
    // Only the working copies hold the credits' value.
    EXPECT_EQ(program.roster, before);
    EXPECT_EQ(program.Credits, 7);
}

// The fold has to saturate: 100 credits at 10 are worth 1000, but the purse has room for 10 more.
// A plain 32-bit addition would overflow, which is undefined for signed integers.
TEST_F(ChangePlayerTest, CreditsFoldedPastTheLargestPurseStopAtIt)
{
    program.roster.PlayerMoney[0] = INT32_MAX - 10;
    program.Credits = 100;
    program.Denomination = 10;
    auto dialog = OpenChangeEdit();
    EXPECT_EQ(dialog->EditMoney[0], INT32_MAX);
    EXPECT_EQ(dialog->lstMoney->item(0)->text(), QString::number(INT32_MAX));
}

TEST_F(ChangePlayerTest, IsLaidOutInTwips)
{
    auto dialog = OpenChangeEdit();
    EXPECT_EQ(dialog->size(), QSize(Px(4860), Px(3105)));
    // The dialog is centred on a 1024 by 768 screen. It measures 324 by 207 pixels, so it sits at
    // (1024 - 324) / 2 = 350 and (768 - 207) / 2 = 280, the half pixel being dropped.
    EXPECT_EQ(dialog->pos(), QPoint((1024 - Px(4860)) / 2, (768 - Px(3105)) / 2));
    EXPECT_FALSE(dialog->windowIcon().isNull());
    // The rectangles are written in design twips, but PxRect has already turned them into pixels
    // when they are compared. The second button, for example, goes from 1440, 2385 to 96, 159.
    const struct {
        QWidget* widget;
        QRect twips;
    } cases[] = {
        {dialog->fraChangeEdit, PxRect(135, 150, 3690, 2790)},
        {dialog->lstPlayers, PxRect(255, 735, 1980, 1260)},
        {dialog->lstMoney, PxRect(2370, 735, 1050, 1260)},
        {dialog->cmdEdit[0], PxRect(555, 2385, 795, 330)},
        {dialog->cmdEdit[1], PxRect(1440, 2385, 795, 330)},
        {dialog->cmdOkCancel[0], PxRect(3960, 2160, 795, 315)},
        {dialog->cmdOkCancel[1], PxRect(3960, 2595, 795, 315)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widget->objectName().toStdString());
        EXPECT_EQ(c.widget->geometry(), c.twips);
    }
    EXPECT_EQ(dialog->lblPlayerName->pos(), QPoint(Px(795), Px(450)));
    EXPECT_EQ(dialog->lblMoney->pos(), QPoint(Px(2595), Px(450)));
    EXPECT_EQ(dialog->cmdEdit[0]->text(), QStringLiteral("&New"));
    EXPECT_EQ(dialog->cmdEdit[1]->text(), QStringLiteral("&Delete"));
    EXPECT_EQ(dialog->cmdOkCancel[0]->text(), QStringLiteral("&OK"));
    EXPECT_EQ(dialog->cmdOkCancel[1]->text(), QStringLiteral("&Cancel"));

    // The five rows show without scrolling.
    dialog->show();
    for (QListWidget* list : {dialog->lstPlayers, dialog->lstMoney}) {
        SCOPED_TRACE(list->objectName().toStdString());
        // A scroll bar whose maximum is 0 has nothing to scroll to, so all rows fit the list's
        // height.
        EXPECT_EQ(list->verticalScrollBar()->maximum(), 0);
        EXPECT_LE(list->visualItemRect(list->item(4)).bottom(), list->viewport()->height());
    }
    EXPECT_EQ(dialog->focusWidget(), dialog->lstPlayers);
}

// Selecting in either list must move the other and update EditIndex. Both directions are tried,
// because a link made one way would pass half of this test.
TEST_F(ChangePlayerTest, TheTwoListsKeepToOneRow)
{
    auto dialog = OpenChangeEdit();
    dialog->lstMoney->setCurrentRow(3);
    EXPECT_EQ(dialog->lstPlayers->currentRow(), 3);
    EXPECT_EQ(dialog->EditIndex, 3);
    dialog->lstPlayers->setCurrentRow(1);
    EXPECT_EQ(dialog->lstMoney->currentRow(), 1);
    EXPECT_EQ(dialog->EditIndex, 1);
}

// Whatever the mouse and the keys do, each list has one selected row, the same
// in both; Ctrl never takes the highlight off.
TEST_F(ChangePlayerTest, NoClickOrKeyLeavesAListWithoutItsRow)
{
    using Mods = Qt::KeyboardModifiers;
    // visualItemRect gives viewport coordinates, so the click has to go to the viewport and not to
    // the list widget, whose frame would shift it.
    auto click = [](QListWidget* list, int row, Mods mods = {}) {
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, rect.center());
    };
    auto clickBelowTheRows = [](QListWidget* list, Mods mods = {}) {
        const QRect last = list->visualItemRect(list->item(list->count() - 1));
        // There must be a free strip under the last row, or the click would land on a row or
        // outside the viewport. A failed ASSERT here returns from the lambda alone; the checks of
        // the case still run.
        ASSERT_LT(last.bottom() + 1, list->viewport()->height());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, {last.center().x(), last.bottom() + 1});
    };
    auto keys = [](QListWidget* list, std::initializer_list<std::pair<Qt::Key, Mods>> presses) {
        for (const auto& [key, mods] : presses)
            QTest::keyClick(list, key, mods);
    };
    struct Case {
        const char* name;
        std::function<void(frmChangeEdit&)> act;
        int row;  // where both lists stand afterwards
    };
    // Each case starts on row 1, so the last number is where its input leads from there: Down
    // twice gives 3, and Home then Up stays at 0. Ctrl+Down must carry the selection along to row
    // 2, although with Ctrl a list could move its current row and leave the highlight behind.
    const std::vector<Case> cases{
        {"Ctrl+click on the selected name", [&](frmChangeEdit& d) { click(d.lstPlayers, 1, Qt::ControlModifier); }, 1},
        {"Ctrl+click on the selected purse", [&](frmChangeEdit& d) { click(d.lstMoney, 1, Qt::ControlModifier); }, 1},
        {"Ctrl+click on another name", [&](frmChangeEdit& d) { click(d.lstPlayers, 3, Qt::ControlModifier); }, 3},
        {"Ctrl+click twice on a purse",
         [&](frmChangeEdit& d) {
             click(d.lstMoney, 4, Qt::ControlModifier);
             click(d.lstMoney, 4, Qt::ControlModifier);
         },
         4},
        {"a click on a purse", [&](frmChangeEdit& d) { click(d.lstMoney, 0); }, 0},
        {"a click below the names", [&](frmChangeEdit& d) { clickBelowTheRows(d.lstPlayers); }, 1},
        {"a Ctrl+click below the purses",
         [&](frmChangeEdit& d) { clickBelowTheRows(d.lstMoney, Qt::ControlModifier); }, 1},
        {"Ctrl+Space in the names", [&](frmChangeEdit& d) { keys(d.lstPlayers, {{Qt::Key_Space, Qt::ControlModifier}}); }, 1},
        {"Ctrl+Space in the purses", [&](frmChangeEdit& d) { keys(d.lstMoney, {{Qt::Key_Space, Qt::ControlModifier}}); }, 1},
        {"Ctrl+Down, then Ctrl+Space in the names",
         [&](frmChangeEdit& d) {
             keys(d.lstPlayers, {{Qt::Key_Down, Qt::ControlModifier}, {Qt::Key_Space, Qt::ControlModifier}});
         },
         2},
        {"Down, Down in the purses", [&](frmChangeEdit& d) { keys(d.lstMoney, {{Qt::Key_Down, {}}, {Qt::Key_Down, {}}}); }, 3},
        {"End in the names", [&](frmChangeEdit& d) { keys(d.lstPlayers, {{Qt::Key_End, {}}}); }, 4},
        {"Home, then Up in the purses", [&](frmChangeEdit& d) { keys(d.lstMoney, {{Qt::Key_Home, {}}, {Qt::Key_Up, {}}}); }, 0},
        {"Space in the names", [&](frmChangeEdit& d) { keys(d.lstPlayers, {{Qt::Key_Space, {}}}); }, 1},
    };
    program.roster.CurrentPlayer = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each case puts the selection back on the current player's row, so no
        // case depends on the one before it.
        auto dialog = OpenChangeEdit();
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        c.act(*dialog);
        for (QListWidget* list : {dialog->lstPlayers, dialog->lstMoney}) {
            SCOPED_TRACE(list->objectName().toStdString());
            const QList<QListWidgetItem*> selected = list->selectedItems();
            EXPECT_EQ(selected.size(), 1);
            // EXPECT does not stop the test, so an empty selection has to be kept away from
            // selected[0].
            if (!selected.isEmpty()) {
                EXPECT_EQ(list->row(selected[0]), c.row);
            }
            EXPECT_EQ(list->currentRow(), c.row);
        }
        EXPECT_EQ(dialog->EditIndex, c.row);
    }
}

// Deleting resets the slot in place and does not move later players up: Bob's purse of 1200
// becomes the starting 500 and his statistics become 0, while the row stays selected. Because the
// selection now rests on a free slot, OK must refuse and leave the roster, the flag and the disk
// as they were.
TEST_F(ChangePlayerTest, DeleteEmptiesTheSelectedRowAndKeepsTheSelection)
{
    auto dialog = OpenChangeEdit();
    dialog->lstPlayers->setCurrentRow(1);
    dialog->cmdEdit[1]->click();

    EXPECT_EQ(program.EditName[1], "<Empty Slot>");
    EXPECT_EQ(dialog->EditMoney[1], 500);
    for (std::size_t row = 0; row < accounts::StatRows; ++row)
        EXPECT_EQ(dialog->EditStats[row][1], 0) << row;
    EXPECT_EQ(dialog->lstPlayers->item(1)->text(), Empty);
    EXPECT_EQ(dialog->lstMoney->item(1)->text(), QStringLiteral("500"));
    EXPECT_EQ(dialog->lstPlayers->currentRow(), 1);
    EXPECT_EQ(dialog->lstMoney->currentRow(), 1);
    EXPECT_EQ(program.roster.PlayerName[1], "Bob");   // nothing committed yet

    // OK straight after is refused.
    dialog->cmdOkCancel[0]->click();
    EXPECT_EQ(shown, std::vector<QString>{QStringLiteral("Please click on NEW and enter a player name.")});
    EXPECT_EQ(program.roster, SampleRoster());
    EXPECT_EQ(program.PlayerChanged, 0);
    EXPECT_FALSE(std::filesystem::exists(playersFile));
}

// The recorded New Player callback adds no name, so the first click leaves slots 2 and 4 free.
TEST_F(ChangePlayerTest, NewOpensTheNewPlayerDialogOnlyWhileARowIsFree)
{
    auto dialog = OpenChangeEdit();
    dialog->cmdEdit[0]->click();
    EXPECT_EQ(newPlayerOpened, 1);
    EXPECT_TRUE(shown.empty());

    // The names are written straight into the shared copies without refreshing the list. The
    // refusal that follows shows that New looks for a free row in EditName and not in the texts on
    // display.
    program.EditName[2] = "Dave";
    program.EditName[4] = "Eve";
    dialog->cmdEdit[0]->click();
    EXPECT_EQ(newPlayerOpened, 1);
    EXPECT_EQ(shown, std::vector<QString>{QStringLiteral("Player list is full. You will have to delete 1 of the players.")});

    dialog->cmdEdit[1]->click();   // delete the selected row, Alice
    dialog->cmdEdit[0]->click();
    // Deleting slot 0 frees one row, which is enough for New to open again.
    EXPECT_EQ(newPlayerOpened, 2);
}

TEST_F(ChangePlayerTest, CheckForEmptySlotPlacesTheNameInTheLowestFreeRow)
{
    program.roster.PlayerMoney[2] = 9999;   // a damaged file: a free slot with a purse
    program.roster.PlayerStats[5][2] = 3;
    auto dialog = OpenChangeEdit();

    // The free-slot text in NewPlayerName means that there is no name to place, so both free rows
    // must stay free.
    program.NewPlayerName = "<Empty Slot>";   // a refused name
    dialog->CheckForEmptySlot();
    EXPECT_EQ(Rows(*dialog->lstPlayers), (QStringList{"Alice", "Bob", Empty, "Carol", Empty}));

    program.NewPlayerName = "Dave";
    dialog->CheckForEmptySlot();
    EXPECT_EQ(dialog->EditIndex, 2);
    EXPECT_EQ(dialog->lstPlayers->currentRow(), 2);
    EXPECT_EQ(dialog->lstMoney->currentRow(), 2);
    EXPECT_EQ(dialog->lstPlayers->item(2)->text(), QStringLiteral("Dave"));
    // Placing a name also resets the row's purse and statistics. Without that, Dave would inherit
    // the 9999 and the 3 planted above.
    EXPECT_EQ(dialog->lstMoney->item(2)->text(), QStringLiteral("500"));
    EXPECT_EQ(program.EditName[2], "Dave");
    EXPECT_EQ(dialog->EditMoney[2], 500);
    EXPECT_EQ(dialog->EditStats[5][2], 0);

    program.NewPlayerName = "Eve";
    dialog->CheckForEmptySlot();
    EXPECT_EQ(dialog->EditIndex, 4);

    program.NewPlayerName = "Fay";
    dialog->CheckForEmptySlot();
    // The whole vector is compared, so this also proves that the refused name and the two placed
    // ones raised no message. The wording differs from the one New shows for a full list.
    EXPECT_EQ(shown, std::vector<QString>{
                         QStringLiteral("Player list is full. You will have to delete 1 of the players to add a new one.")});
}

// The credits belong to the player who was current when the dialog opened, not to the one selected
// at OK: Alice gets 480 + 7 * 5 = 515 and Bob, the new current player, keeps 1200. Committing also
// has to clear Credits, or the same 35 would be counted twice.
TEST_F(ChangePlayerTest, OkCommitsTheWorkingCopiesAndWritesThePlayerFile)
{
    program.roster.CurrentPlayer = 0;
    program.Credits = 7;
    program.Denomination = 5;
    auto dialog = OpenChangeEdit();
    program.NewPlayerName = "Dave";
    dialog->CheckForEmptySlot();
    // Placing Dave moved the selection to row 2, so Carol's row must be selected before Delete,
    // and Bob's after it, since OK refuses a free slot.
    dialog->lstPlayers->setCurrentRow(3);
    dialog->cmdEdit[1]->click();   // Carol goes
    dialog->lstPlayers->setCurrentRow(1);
    dialog->cmdOkCancel[0]->click();

    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(program.PlayerChanged, -1);
    EXPECT_EQ(program.Credits, 0);

    accounts::Roster expected = SampleRoster();
    expected.CurrentPlayer = 1;
    expected.PlayerName = {"Alice", "Bob", "Dave", "<Empty Slot>", "<Empty Slot>"};
    expected.PlayerMoney = {515, 1200, 500, 500, 500};
    // Only slot 3's column is cleared. Slots 0 and 1 keep their statistics, and slot 2 was at zero
    // already.
    for (auto& row : expected.PlayerStats)
        row[3] = 0;
    EXPECT_EQ(program.roster, expected);
    // The card back stays with its slot.
    EXPECT_EQ(program.roster.PlayerBack[3], "BMP\\BACK04.BMP ");

    const auto encoded = accounts::EncodeRoster(expected);
    // The string is built from a range, so zero bytes in the encoding do not cut it short.
    EXPECT_EQ(ReadBytes(playersFile), std::string(encoded.begin(), encoded.end()));
}

// Delete and the new selection touch working copies alone, so Cancel has nothing to undo. The
// credits stay at 7 because they are taken from the machine at OK, not at opening.
TEST_F(ChangePlayerTest, CancelDropsEverything)
{
    program.Credits = 7;
    auto dialog = OpenChangeEdit();
    dialog->cmdEdit[1]->click();
    dialog->lstPlayers->setCurrentRow(1);
    dialog->cmdOkCancel[1]->click();

    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(program.PlayerChanged, 0);
    EXPECT_EQ(program.roster, SampleRoster());
    EXPECT_EQ(program.Credits, 7);
    EXPECT_FALSE(std::filesystem::exists(playersFile));
}

// No button is the default: Enter in the list neither opens New nor confirms;
// it presses only the button that has the focus.
TEST_F(ChangePlayerTest, EnterPressesOnlyAFocusedButton)
{
    auto dialog = OpenChangeEdit();
    dialog->show();
    // setFocus takes effect only in an active window, and the button presses further down depend
    // on it.
    QApplication::setActiveWindow(dialog.get());
    for (QPushButton* button : {dialog->cmdEdit[0], dialog->cmdEdit[1], dialog->cmdOkCancel[0], dialog->cmdOkCancel[1]})
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(dialog->lstPlayers, key);
    EXPECT_EQ(newPlayerOpened, 0);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(dialog->isVisible());

    dialog->cmdEdit[0]->setFocus();
    QTest::keyClick(dialog->cmdEdit[0], Qt::Key_Return);
    EXPECT_EQ(newPlayerOpened, 1);
    dialog->cmdOkCancel[1]->setFocus();
    QTest::keyClick(dialog->cmdOkCancel[1], Qt::Key_Enter);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

// A player file that cannot be written is reported and commits nothing: the
// credits stay in the machine and the dialog stays open.
TEST_F(ChangePlayerTest, AFailedWriteIsReportedAndCommitsNothing)
{
    std::filesystem::create_directory(playersFile);   // a folder where the file should be
    program.Credits = 7;
    auto dialog = OpenChangeEdit();
    dialog->show();
    dialog->lstPlayers->setCurrentRow(1);
    dialog->cmdOkCancel[0]->click();

    // The write error goes through the platform's message box, not through the dialog's
    // showMessage, so it is looked for in the fake. ASSERT guards the indexing that follows.
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, QStringLiteral("Could not write \\DATA\\PLAYERS.DAT."));
    EXPECT_EQ(fake.messages[0].title, QStringLiteral("Dunhaven's Video Poker v1.0"));
    EXPECT_EQ(fake.messages[0].buttons, platform::MessageButtons::Ok);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(program.PlayerChanged, 0);
    EXPECT_EQ(program.Credits, 7);
    EXPECT_EQ(program.roster, SampleRoster());
    // 480 plus 7 credits at the fixture's denomination of 1. A retry would commit this same sum,
    // without folding the credits in again.
    EXPECT_EQ(dialog->EditMoney[0], 487);   // the working copies are kept for another try or Cancel
    dialog->cmdOkCancel[1]->click();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ChangePlayerTest, TheCommandStoresMoneyAndReportsAConfirmedChange)
{
    program.Money = 480;
    program.roster.PlayerMoney[0] = 1;   // stale: Money is the live purse
    program.Credits = 7;
    program.Denomination = 5;

    QStringList seenMoney;
    // The action is queued first because ChangePlayer does not return until the dialog closes. It
    // then runs inside the dialog's own event loop, and the locals it refers to are still alive.
    OnNextModal<frmChangeEdit>([&](frmChangeEdit& dialog) {
        seenMoney = Rows(*dialog.lstMoney);
        dialog.lstPlayers->setCurrentRow(1);
        dialog.cmdOkCancel[0]->click();
    });
    EXPECT_TRUE(accounts_ui::ChangePlayer(nullptr, fake, program, playersFile));
    // The command puts Money into the current slot before the dialog copies the roster, so the row
    // shows 480 + 35 = 515 and not 1 + 35 = 36. value(0) yields an empty string if the action did
    // not run, where indexing would fail.
    EXPECT_EQ(seenMoney.value(0), QStringLiteral("515"));
    EXPECT_EQ(program.roster.CurrentPlayer, 1);
    EXPECT_EQ(program.roster.PlayerMoney[0], 515);
    EXPECT_EQ(program.Credits, 0);
    // Reading the file back and decoding it must give the roster in memory, including the new
    // current player.
    EXPECT_EQ(accounts::DecodeRoster(ReadBytes(playersFile)), program.roster);

    // Closed by the close box: nothing changes, and the command says so.
    program.Money = 700;
    program.Credits = 3;
    const accounts::Roster before = program.roster;
    OnNextModal<frmChangeEdit>([](frmChangeEdit& dialog) {
        dialog.lstPlayers->setCurrentRow(0);
        dialog.close();
    });
    EXPECT_FALSE(accounts_ui::ChangePlayer(nullptr, fake, program, playersFile));
    EXPECT_EQ(program.Credits, 3);
    EXPECT_EQ(program.roster.CurrentPlayer, 1);
    // Money is stored before the dialog opens, so closing it does not take this back. The purse is
    // 700 and not 715, since the 3 credits at denomination 5 were added to the dropped copy.
    EXPECT_EQ(program.roster.PlayerMoney[1], 700);
    EXPECT_EQ(program.roster.PlayerName, before.PlayerName);
}

// New through the real modal windows: a refused name in a real message box,
// then an accepted one placed in the first free row.
TEST_F(ChangePlayerTest, NewThroughTheModalWindows)
{
    // Built directly, without the fixture's recording callbacks, so New opens the real dialog and
    // a refusal opens a real box.
    frmChangeEdit dialog(nullptr, fake, program, playersFile);
    QString refusal;
    bool selectedAfterRefusal = false;
    OnNextModal<accounts_ui::frmNewPlayer>([&](accounts_ui::frmNewPlayer& newPlayer) {
        newPlayer.txtNewPlayer->setText(QStringLiteral("ALICE"));
        // The box's action has to be queued before OK is clicked, because that click blocks until
        // the box closes. The name differs from Alice in case alone, so the refusal also shows
        // that names are compared without regard to case.
        OnNextModal<accounts_ui::frmMessageBox>([&](accounts_ui::frmMessageBox& box) {
            refusal = box.lblText->text();
            box.cmdOk->click();
        });
        newPlayer.cmdOkCancel[0]->click();
        // After the refusal the dialog stays open with its whole text selected, so typing replaces
        // the refused name.
        selectedAfterRefusal = newPlayer.txtNewPlayer->selectedText() == QStringLiteral("ALICE");
        EXPECT_TRUE(newPlayer.isVisible());
        newPlayer.txtNewPlayer->setText(QStringLiteral("Dave"));
        newPlayer.cmdOkCancel[0]->click();
        EXPECT_FALSE(newPlayer.isVisible());
    });
    dialog.cmdEdit[0]->click();

    EXPECT_EQ(refusal, QStringLiteral("Player name already exists"));
    EXPECT_TRUE(selectedAfterRefusal);
    EXPECT_EQ(dialog.lstPlayers->item(2)->text(), QStringLiteral("Dave"));
    EXPECT_EQ(dialog.lstPlayers->currentRow(), 2);
    EXPECT_EQ(dialog.lstMoney->currentRow(), 2);
    // Each nested window must have ended its own event loop; one left open would block the tests
    // that follow.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace accounts_ui_tests
