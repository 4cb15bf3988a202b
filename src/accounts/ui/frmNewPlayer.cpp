/*
 * Asks for a new player's name and leaves the outcome in program_.NewPlayerName, which is both
 * result and verdict. OK runs ValidateName, which writes either the accepted name or EmptySlotName
 * there, then the owner's CheckForEmptySlot, and closes the dialog unless the field holds
 * EmptySlotName. Cancel closes it without touching the field.
 */
#include "accounts/ui/frmNewPlayer.h"

#include "accounts/ProgramState.h"
#include "accounts/ui/frmChangeEdit.h"
#include "accounts/ui/frmMessageBox.h"
#include "ui/NameText.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace accounts_ui {

namespace {
constexpr int DesignWidth = 3495;
constexpr int DesignHeight = 1605;
}  // namespace

frmNewPlayer::frmNewPlayer(frmChangeEdit& owner)
    : CentredDialog(&owner, owner.Platform()), owner_(owner), program_(owner.Program())
{
    showMessage = [this](const QString& text) { ShowMessage(this, owner_.Platform(), text); };

    setObjectName(QStringLiteral("frmNewPlayer"));
    setWindowTitle(QStringLiteral("Enter New Player Name"));
    ui::SetUpFixedDialog(*this, twips_.Size(DesignWidth, DesignHeight));

    fraNewPlayer = ui::Place<QGroupBox>(this, QStringLiteral("fraNewPlayer"), twips_, {135, 120, 3240, 960});

    txtNewPlayer = ui::Place<QLineEdit>(fraNewPlayer, QStringLiteral("txtNewPlayer"), twips_, {600, 360, 2010, 375});
    // Blanks typed around the name count towards the 15, since they are trimmed only in
    // ValidateName.
    txtNewPlayer->setMaxLength(15);   // the width of a name in the player file
    txtNewPlayer->setFont(ui::DialogFont(9.75));

    cmdOkCancel[0] = ui::Place<QPushButton>(this, QStringLiteral("cmdOkCancel(0)"), twips_, {945, 1230, 795, 315},
                                            QStringLiteral("&OK"));
    cmdOkCancel[0]->setDefault(true);
    cmdOkCancel[1] = ui::Place<QPushButton>(this, QStringLiteral("cmdOkCancel(1)"), twips_, {1920, 1230, 780, 315},
                                            QStringLiteral("&Cancel"));
    // The index is captured by value, so each button keeps its own after the loop has ended.
    for (int i = 0; i < 2; ++i)
        QObject::connect(cmdOkCancel[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                         [this, i] { cmdOkCancel_Click(i); });

    setTabOrder(txtNewPlayer, cmdOkCancel[0]);
    setTabOrder(cmdOkCancel[0], cmdOkCancel[1]);

    Load();
}

void frmNewPlayer::Load()
{
    ui::CentreOnScreen(*this, twips_);
    txtNewPlayer->setFocus();
}

void frmNewPlayer::cmdOkCancel_Click(int index)
{
    if (index != 0) {
        reject();
        return;
    }
    ValidateName();
    // This runs after a refusal too, with EmptySlotName in the field. The field is read again
    // below, so the dialog closes on what it holds after this call.
    owner_.CheckForEmptySlot();
    txtNewPlayer->setFocus();
    if (program_.NewPlayerName != accounts::EmptySlotName)
        accept();
}

void frmNewPlayer::Refuse(const QString& text)
{
    // The field is set before the message appears, so it already reads as refused while the box is
    // open.
    program_.NewPlayerName = std::string(accounts::EmptySlotName);
    showMessage(text);
}

void frmNewPlayer::ValidateName()
{
    // Blanks around a typed name are dropped: the file drops them when it
    // reads the name back, so "Bob " would otherwise pass as a second Bob and
    // a name of blanks alone would come back empty.
    const QString typed = txtNewPlayer->text().trimmed();
    // A match does not return at once: the empty test still runs after it, and listed then keeps
    // the name from being stored. Case is ignored, so "bob" is refused when "Bob" is there.
    bool listed = false;
    for (const std::string& name : program_.EditName) {
        if (ui::NameText(name).trimmed().compare(typed, Qt::CaseInsensitive) == 0) {
            Refuse(QStringLiteral("Player name already exists"));
            txtNewPlayer->selectAll();
            listed = true;
            break;
        }
    }
    if (typed.isEmpty()) {
        Refuse(QStringLiteral("You must enter a player name."));
        return;
    }
    if (listed)
        return;

    // A name is stored one byte a character.
    const std::optional<std::string> stored = ui::StoredName(typed);
    if (!stored) {
        Refuse(QStringLiteral("Player name can only use Western European characters."));
        txtNewPlayer->selectAll();
        return;
    }

    // Only a name that passed every test gets here; each earlier return has gone through Refuse.
    program_.NewPlayerName = *stored;
}

}  // namespace accounts_ui
