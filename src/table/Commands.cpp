// The menu commands that open the dialogs: players, statistics, card backs,
// help and about.
#include "table/frmMain.h"

#include "accounts/ui/PlayerCommands.h"
#include "rules/HeldSum.h"
#include "table/frmAbout.h"
#include "table/frmDeck.h"
#include "table/frmHelp.h"
#include "ui/NameText.h"

#include <QLabel>

namespace table {

void frmMain::mnuViewStats_Click()
{
    accounts_ui::ViewStatistics(this, platform_, program_);
}

void frmMain::mnuClearStats_Click()
{
    accounts_ui::ClearStatistics(this, platform_, program_);
}

void frmMain::mnuOptionsChangePlayer_Click()
{
    // A bet placed with Credit and not yet dealt belongs to the player who
    // placed it: it goes into the purse with the credits when another player
    // takes the machine, and stays a bet when the dialog is left, the credits
    // then as they were.
    const std::int32_t credits = program_.Credits;
    program_.Credits = rules::AddHeld(credits, s_.TableState == TableBetting ? s_.CreditsBet : 0);
    if (!accounts_ui::ChangePlayer(this, platform_, program_, PlayersFile())) {
        program_.Credits = credits;
        return;
    }
    // Another player, or the same one anew, takes the machine: Credits is 0
    // by now and the table starts afresh.
    const auto player = static_cast<std::size_t>(program_.roster.CurrentPlayer);
    lblName->setText(ui::NameText(program_.roster.PlayerName[player]));
    program_.Money = program_.roster.PlayerMoney[player];
    StartGame();
}

void frmMain::mnuOptionsDeck_Click()
{
    // A back the chooser cannot load as it opens ends the program, as every
    // other card-back load does.
    if (ShowDeckChooser(this, platform_, program_) == DeckResult::BackMissing)
        CardBackFailed();
    // A live hand keeps its faces; otherwise the five places show the
    // current player's back again, whichever way the chooser closed.
    if (s_.NoHand != True)
        return;
    for (int slot = 1; slot <= 5; ++slot)
        LoadCardBack(slot);
}

void frmMain::mnuHelpContents_Click()
{
    ShowHelpContents(this, platform_);
}

void frmMain::mnuHelpAbout_Click()
{
    ShowAbout(this, platform_);
}

}  // namespace table
