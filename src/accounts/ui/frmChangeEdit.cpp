/*
 * Lets the user pick, add and delete players on working copies, and makes the result real only on
 * OK. Loading fills the copies from the roster; the names are kept in the program state's
 * EditName, where the New Player dialog can share them, and the purses and counters in the dialog.
 * The two lists show the same five slots and are kept on one row, which EditIndex records and the
 * buttons act on. OK writes the file first and replaces the roster in memory afterwards, while
 * Cancel leaves the copies to be overwritten at the next opening.
 */
#include "accounts/ui/frmChangeEdit.h"

#include "accounts/ui/frmMessageBox.h"
#include "accounts/ui/frmNewPlayer.h"
#include "platform/Platform.h"
#include "ui/NameText.h"

#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

namespace accounts_ui {

namespace {
constexpr int DesignWidth = 4860;
constexpr int DesignHeight = 3105;

QString MoneyText(std::int32_t dollars)
{
    return QString::number(dollars);
}

QLabel* MakeHeading(QWidget* parent, const char* name, const char* text, QPoint topLeft)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->adjustSize();
    label->move(topLeft);
    return label;
}

QListWidget* MakeList(QWidget* parent, const char* name, const ui::Twips& twips, const QRect& design)
{
    auto* list = ui::Place<QListWidget>(parent, QString::fromLatin1(name), twips, design);
    list->setFont(ui::DialogFont(9.75));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSortingEnabled(false);
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const char* caption, const ui::Twips& twips,
                        const QRect& design)
{
    auto* button = ui::Place<QPushButton>(parent, name, twips, design, QString::fromLatin1(caption));
    // The dialog has no default button: Enter in a list does nothing, and
    // presses a button only while that button has the focus.
    button->setAutoDefault(false);
    return button;
}
}  // namespace

frmChangeEdit::frmChangeEdit(QWidget* parent, platform::Platform& platform, accounts::ProgramState& program,
                             std::filesystem::path playersFile)
    : CentredDialog(parent, platform), platform_(platform), program_(program), playersFile_(std::move(playersFile))
{
    // Both hooks can be replaced after construction, as nothing calls them while the dialog is
    // being built. The New Player dialog gets this dialog itself, so that its OK can hand the name
    // back through CheckForEmptySlot.
    showMessage = [this](const QString& text) { ShowMessage(this, platform_, text); };
    showNewPlayer = [this] {
        frmNewPlayer dialog(*this);
        dialog.exec();
    };
    // Controls first: Load fills the lists and counts on their signals being connected already.
    BuildControls();
    Load();
}

void frmChangeEdit::keyPressEvent(QKeyEvent* event)
{
    // A push button without auto-default ignores Enter, so the key arrives here and the focused
    // button is clicked by hand. Other keys, Esc among them, go on to the base class.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); enter && button != nullptr) {
        event->accept();
        button->click();
        return;
    }
    CentredDialog::keyPressEvent(event);
}

void frmChangeEdit::BuildControls()
{
    setObjectName(QStringLiteral("frmChangeEdit"));
    setWindowTitle(QStringLiteral("Change Player"));
    ui::SetUpFixedDialog(*this, twips_.Size(DesignWidth, DesignHeight));

    fraChangeEdit = ui::Place<QGroupBox>(this, QStringLiteral("fraChangeEdit"), twips_, {135, 150, 3690, 2790});

    lblPlayerName = MakeHeading(fraChangeEdit, "lblPlayerName", "Player Name", {twips_.X(795), twips_.Y(450)});
    lblMoney = MakeHeading(fraChangeEdit, "lblMoney", "Money", {twips_.X(2595), twips_.Y(450)});
    lstPlayers = MakeList(fraChangeEdit, "lstPlayers", twips_, {255, 735, 1980, 1260});
    lstMoney = MakeList(fraChangeEdit, "lstMoney", twips_, {2370, 735, 1050, 1260});

    // New and Delete stand on the window, in front of the frame.
    cmdEdit[0] = MakeButton(this, QStringLiteral("cmdEdit(0)"), "&New", twips_, {555, 2385, 795, 330});
    cmdEdit[1] = MakeButton(this, QStringLiteral("cmdEdit(1)"), "&Delete", twips_, {1440, 2385, 795, 330});
    cmdOkCancel[0] = MakeButton(this, QStringLiteral("cmdOkCancel(0)"), "&OK", twips_, {3960, 2160, 795, 315});
    cmdOkCancel[1] = MakeButton(this, QStringLiteral("cmdOkCancel(1)"), "&Cancel", twips_, {3960, 2595, 795, 315});
    for (QPushButton* button : cmdEdit)
        button->raise();

    // Each call places its second widget right after its first, so the calls have to follow the
    // chain in order.
    setTabOrder(lstPlayers, cmdEdit[0]);
    setTabOrder(cmdEdit[0], cmdEdit[1]);
    setTabOrder(cmdEdit[1], cmdOkCancel[0]);
    setTabOrder(cmdOkCancel[0], cmdOkCancel[1]);
    setTabOrder(cmdOkCancel[1], lstMoney);

    // currentRowChanged fires for the keyboard and for setCurrentRow as well as for the mouse, so
    // every way of moving the row ends in SelectRow.
    QObject::connect(lstPlayers, &QListWidget::currentRowChanged, this, [this] { lstPlayers_Click(); });
    QObject::connect(lstMoney, &QListWidget::currentRowChanged, this, [this] { lstMoney_Click(); });
    // Even a single-selection list lets Ctrl+click, Ctrl+Space or a click
    // below the rows take the highlight off its row; the dialog always has
    // a chosen row, so the highlight goes straight back to it.
    for (QListWidget* list : {lstPlayers, lstMoney})
        QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, list] {
            if (list->selectedItems().isEmpty())
                list->setCurrentRow(EditIndex);
        });
    // The index is captured by value, because the loop variable is gone by the time a button is
    // clicked.
    for (int i = 0; i < 2; ++i) {
        QObject::connect(cmdEdit[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdEdit_Click(i); });
        QObject::connect(cmdOkCancel[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                         [this, i] { cmdOkCancel_Click(i); });
    }
}

void frmChangeEdit::Load()
{
    ui::CentreOnScreen(*this, twips_);
    // Only a committed OK changes this again, so any other way of closing reports no change.
    program_.PlayerChanged = 0;
    const auto& roster = program_.roster;
    // Set before the loop, which compares each slot with it to find the purse that receives the
    // credits.
    EditIndex = roster.CurrentPlayer;
    for (int slot = 0; slot < accounts::PlayerSlots; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        program_.EditName[s] = roster.PlayerName[s];
        lstPlayers->addItem(ui::NameText(program_.EditName[s]));
        EditMoney[s] = roster.PlayerMoney[s];
        for (std::size_t row = 0; row < accounts::StatRows; ++row)
            EditStats[row][s] = roster.PlayerStats[row][s];
        // With a purse of 500, 20 credits and a denomination of 5, the row shows 600. Only the
        // copy changes, so Cancel leaves both the purse and the credits as they were.
        if (slot == EditIndex)   // the value of the credits in the machine, held at the int32 limits
            EditMoney[s] = accounts::FoldCredits(EditMoney[s], program_.Credits, program_.Denomination);
        lstMoney->addItem(MoneyText(EditMoney[s]));
    }

    // Five rows fill the lists exactly, with no scrolling.
    for (QListWidget* list : {lstPlayers, lstMoney}) {
        // The division rounds down, so five rows never need more than the space inside the frame:
        // 98 pixels give rows of 19, 95 in all.
        const int rowHeight = (list->height() - 2 * list->frameWidth()) / accounts::PlayerSlots;
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setSizeHint({0, rowHeight});
    }

    // The lists have no current row until now, so this raises the change signal, and SelectRow
    // brings the money list to the same row.
    lstPlayers->setCurrentRow(EditIndex);
    lstPlayers->setFocus();
}

void frmChangeEdit::lstPlayers_Click()
{
    SelectRow(lstPlayers->currentRow());
}

void frmChangeEdit::lstMoney_Click()
{
    SelectRow(lstMoney->currentRow());
}

void frmChangeEdit::SelectRow(int row)
{
    // currentRow is -1 when a list has no current item; EditIndex must not take that value, since
    // it is used as an array index.
    if (row < 0)
        return;
    // Set before the other list is moved, because moving it calls back into this method. A click
    // on row 3 of the players sets EditIndex to 3 and moves the money list, whose signal calls
    // SelectRow(3) again; both lists are then on row 3 and the recursion ends.
    EditIndex = static_cast<std::int16_t>(row);
    for (QListWidget* list : {lstPlayers, lstMoney})
        if (list->currentRow() != row)
            list->setCurrentRow(row);
}

// Redraws one row from the copies, so EditName and EditMoney must be updated before the call.
// Changing the text does not move the selection.
void frmChangeEdit::ShowRow(int slot)
{
    const auto s = static_cast<std::size_t>(slot);
    lstPlayers->item(slot)->setText(ui::NameText(program_.EditName[s]));
    lstMoney->item(slot)->setText(MoneyText(EditMoney[s]));
}

void frmChangeEdit::cmdEdit_Click(int index)
{
    if (index == 0) {
        // Looked up before the New Player dialog opens, so that nobody types a name for which
        // there is no row.
        const bool hasFreeRow = std::any_of(program_.EditName.begin(), program_.EditName.end(),
                                            [](const std::string& name) { return name == accounts::EmptySlotName; });
        if (!hasFreeRow) {
            showMessage(QStringLiteral("Player list is full. You will have to delete 1 of the players."));
            return;
        }
        showNewPlayer();
        return;
    }

    // Delete frees the selected row in place: the other players keep their slots, and the row
    // stays selected. The roster still holds the player until OK.
    const auto s = static_cast<std::size_t>(EditIndex);
    program_.EditName[s] = std::string(accounts::EmptySlotName);
    EditMoney[s] = accounts::DefaultMoney;
    for (auto& row : EditStats)
        row[s] = 0;
    ShowRow(EditIndex);
}

void frmChangeEdit::cmdOkCancel_Click(int index)
{
    if (index != 0) {
        reject();
        return;
    }

    const auto chosen = static_cast<std::size_t>(EditIndex);
    // Only the selected row must hold a player, as it becomes the current one; the others may stay
    // empty.
    if (program_.EditName[chosen] == accounts::EmptySlotName) {
        showMessage(QStringLiteral("Please click on NEW and enter a player name."));
        return;
    }

    // The roster as it will stand; it replaces the one in memory only once
    // it is safely in the file, so a failed write leaves everything as it
    // was and the dialog open.
    accounts::Roster committed = program_.roster;
    // The copy of the roster supplies what this dialog does not edit, the card-back paths; the
    // rest is overwritten from the working copies.
    committed.CurrentPlayer = EditIndex;
    for (std::size_t slot = 0; slot < accounts::PlayerSlots; ++slot) {
        committed.PlayerName[slot] = program_.EditName[slot];
        committed.PlayerMoney[slot] = EditMoney[slot];
        for (std::size_t row = 0; row < accounts::StatRows; ++row)
            committed.PlayerStats[row][slot] = EditStats[row][slot];
    }
    const accounts::FileStatus written = accounts::WritePlayers(committed, playersFile_);
    if (!written.ok) {
        platform_.ShowSystemMessage(this, QString::fromStdString(written.message), ui::ProgramTitleText(),
                                    platform::MessageButtons::Ok);
        return;
    }

    // The credits' value went into a purse when the dialog loaded, so keeping them would count it
    // twice. This waits for the write to succeed, since after a failure the credits are still
    // owed.
    program_.Credits = 0;
    program_.roster = std::move(committed);
    program_.PlayerChanged = -1;
    accept();
}

void frmChangeEdit::CheckForEmptySlot()
{
    // A player with this name could not be told from a free slot, so the request is dropped
    // without a message.
    if (program_.NewPlayerName == accounts::EmptySlotName)
        return;
    for (int slot = 0; slot < accounts::PlayerSlots; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        if (program_.EditName[s] != accounts::EmptySlotName)
            continue;
        // Set directly as well, because setCurrentRow raises no signal when the list is already on
        // that row. When it does move, SelectRow takes the money list along.
        EditIndex = static_cast<std::int16_t>(slot);
        lstPlayers->setCurrentRow(slot);
        program_.EditName[s] = program_.NewPlayerName;
        // A new player starts with a full purse and clean counters, whatever
        // a damaged file left in the free slot.
        EditMoney[s] = accounts::DefaultMoney;
        for (auto& row : EditStats)
            row[s] = 0;
        ShowRow(slot);
        // Stops at the first free slot; going on would put the same player into every empty row.
        return;
    }
    showMessage(QStringLiteral("Player list is full. You will have to delete 1 of the players to add a new one."));
}

}  // namespace accounts_ui
