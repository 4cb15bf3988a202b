/*
 * Checks the dialog that asks for a new player's name: its layout, which names it refuses, and
 * what each way of leaving it does to the player lists. Every test starts with a change-edit
 * window as owner and a dialog built on it. A click on OK or Return validates the typed text; a
 * refusal is reported through the replaceable showMessage hook, while an accepted name passes
 * through program.NewPlayerName into the owner's lists and program.EditName.
 */
#include "AccountsUiFixture.h"

#include "accounts/ui/frmNewPlayer.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace accounts_ui_tests {
namespace {

using accounts_ui::frmChangeEdit;
using accounts_ui::frmNewPlayer;

class NewPlayerTest : public AccountsUiTest {
protected:
    void SetUp() override
    {
        AccountsUiTest::SetUp();
        owner = OpenChangeEdit();
        dialog = std::make_unique<frmNewPlayer>(*owner);
        // The hook stands in for a real modal box, which would block the test. It records each
        // text and also whether the field was already selected at that moment, so a test can check
        // the order of the two steps.
        dialog->showMessage = [this](const QString& text) {
            shown.push_back(text);
            // The caller's next step comes only after the box has closed.
            selectedWhileShown = dialog->txtNewPlayer->hasSelectedText();
        };
    }

    // The dialog is built on a reference to the owner, so it is declared after it: members are
    // destroyed in reverse order, and the dialog goes first.
    std::unique_ptr<frmChangeEdit> owner;
    std::unique_ptr<frmNewPlayer> dialog;
    bool selectedWhileShown = false;
};

TEST_F(NewPlayerTest, IsLaidOutInTwips)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Enter New Player Name"));
    EXPECT_EQ(dialog->size(), QSize(Px(3495), Px(1605)));
    EXPECT_EQ(dialog->pos(), QPoint((1024 - Px(3495)) / 2, (768 - Px(1605)) / 2));
    EXPECT_EQ(dialog->fraNewPlayer->geometry(), PxRect(135, 120, 3240, 960));
    EXPECT_EQ(dialog->txtNewPlayer->geometry(), PxRect(600, 360, 2010, 375));
    // The field's position is relative to its parent, so its geometry means what it should only
    // while that parent is the frame.
    EXPECT_EQ(dialog->txtNewPlayer->parentWidget(), dialog->fraNewPlayer);
    EXPECT_EQ(dialog->cmdOkCancel[0]->geometry(), PxRect(945, 1230, 795, 315));
    EXPECT_EQ(dialog->cmdOkCancel[1]->geometry(), PxRect(1920, 1230, 780, 315));
    EXPECT_TRUE(dialog->txtNewPlayer->text().isEmpty());
    EXPECT_FALSE(dialog->windowIcon().isNull());
}

TEST_F(NewPlayerTest, ValidateNameRefusesListedEmptyAndUnstorableNames)
{
    // Names are typed as UTF-8 but stored as Latin-1: the bytes C3 AB are U+00EB, stored as the
    // single byte EB. Omega (U+03A9) and the euro sign (U+20AC) lie above U+00FF and are refused.
    // Outer blanks are dropped before comparing, and case is ignored for accented letters too.
    // When adding rows, note that a hex escape also swallows any hex digits that follow it.
    const struct {
        const char* typed;   // UTF-8
        const char* message; // nullptr: accepted
        std::string stored;  // NewPlayerName afterwards, Latin-1
    } cases[] = {
        {"Dave", nullptr, "Dave"},
        {"alice", "Player name already exists", "<Empty Slot>"},
        {"CAROL", "Player name already exists", "<Empty Slot>"},
        {"<EMPTY slot>", "Player name already exists", "<Empty Slot>"},
        {"  Bob ", "Player name already exists", "<Empty Slot>"},
        {"", "You must enter a player name.", "<Empty Slot>"},
        {"   ", "You must enter a player name.", "<Empty Slot>"},
        {" Dave  ", nullptr, "Dave"},
        {"Zo\xC3\xAB", nullptr, "Zo\xEB"},
        {"\xC3\x89LISE", "Player name already exists", "<Empty Slot>"},
        {"\xC3\x89mile", nullptr, "\xC9mile"},
        {"\xCE\xA9mega", "Player name can only use Western European characters.", "<Empty Slot>"},
        {"Bob\xE2\x82\xAC", "Player name can only use Western European characters.", "<Empty Slot>"},
    };
    // Row 2 was one of two free rows; row 4 still holds the placeholder, so typing "<EMPTY slot>"
    // goes on finding a match.
    program.EditName[2] = "\xE9lise";   // a Latin-1 name already listed, in small letters
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        shown.clear();
        // Cleared so that the placeholder expected after a refusal has to be written by this call
        // and cannot be left over from the case before.
        program.NewPlayerName.clear();
        dialog->txtNewPlayer->setText(QString::fromUtf8(c.typed));
        dialog->ValidateName();
        if (c.message) {
            EXPECT_EQ(shown, std::vector<QString>{QString::fromUtf8(c.message)});
        } else {
            EXPECT_TRUE(shown.empty());
        }
        EXPECT_EQ(program.NewPlayerName, c.stored);
    }
}

// The listed names are searched before the empty text is refused: a listed
// name of blanks alone matches it, and both refusals are shown in that order.
TEST_F(NewPlayerTest, AnEmptyTextMatchingABlankListedNameGetsBothRefusals)
{
    program.EditName[1] = "";
    // No text has been set, so the field is still empty as in a new dialog.
    dialog->ValidateName();
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("Player name already exists"),
                                           QStringLiteral("You must enter a player name.")}));
    EXPECT_EQ(program.NewPlayerName, "<Empty Slot>");
}

TEST_F(NewPlayerTest, ARefusedNameIsSelectedAfterTheBoxAndTheDialogStaysOpen)
{
    dialog->show();
    dialog->txtNewPlayer->setText(QStringLiteral("BOB"));
    dialog->cmdOkCancel[0]->click();

    EXPECT_EQ(shown, std::vector<QString>{QStringLiteral("Player name already exists")});
    // The flag also starts out false, so this check counts only because the line above proves that
    // the hook ran.
    EXPECT_FALSE(selectedWhileShown);
    EXPECT_EQ(dialog->txtNewPlayer->selectedText(), QStringLiteral("BOB"));
    EXPECT_EQ(dialog->txtNewPlayer->selectionStart(), 0);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Rows(*owner->lstPlayers),
              (QStringList{"Alice", "Bob", "<Empty Slot>", "Carol", "<Empty Slot>"}));
}

TEST_F(NewPlayerTest, AnAcceptedNameGoesToTheLowestFreeRowAndClosesTheDialog)
{
    dialog->show();
    dialog->txtNewPlayer->setText(QString::fromUtf8("Zo\xC3\xAB"));
    dialog->cmdOkCancel[0]->click();

    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Rows 2 and 4 are free in the sample list, so the lowest one, 2, is filled and becomes the
    // current row.
    EXPECT_EQ(owner->lstPlayers->item(2)->text(), QString::fromUtf8("Zo\xC3\xAB"));
    EXPECT_EQ(owner->lstMoney->item(2)->text(), QStringLiteral("500"));
    EXPECT_EQ(owner->lstPlayers->currentRow(), 2);
    EXPECT_EQ(program.EditName[2], "Zo\xEB");
}

TEST_F(NewPlayerTest, CancelLeavesTheListsAsTheyWere)
{
    dialog->show();
    dialog->txtNewPlayer->setText(QStringLiteral("Dave"));
    dialog->cmdOkCancel[1]->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Rows(*owner->lstPlayers),
              (QStringList{"Alice", "Bob", "<Empty Slot>", "Carol", "<Empty Slot>"}));
    EXPECT_EQ(owner->EditIndex, 0);
}

TEST_F(NewPlayerTest, KeyboardTakesFifteenCharactersEnterIsOkEscIsCancel)
{
    dialog->show();
    // Sixteen letters are typed; the field stops at fifteen, so the final P is dropped.
    QTest::keyClicks(dialog->txtNewPlayer, QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(dialog->txtNewPlayer->text(), QStringLiteral("ABCDEFGHIJKLMNO"));
    QTest::keyClick(dialog->txtNewPlayer, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(program.EditName[2], "ABCDEFGHIJKLMNO");

    // The first dialog has filled row 2, which leaves row 4 as the next free one. Finding the
    // placeholder still there at the end shows that Esc stored nothing.
    frmNewPlayer again(*owner);
    again.show();
    QTest::keyClicks(again.txtNewPlayer, QStringLiteral("Eve"));
    QTest::keyClick(again.txtNewPlayer, Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(again.result(), QDialog::Rejected);
    EXPECT_EQ(program.EditName[4], "<Empty Slot>");
}

}  // namespace
}  // namespace accounts_ui_tests
