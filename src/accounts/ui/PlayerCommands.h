#pragma once

// The three main-window menu commands of the player accounts: Change
// Player, View Statistics and Clear Statistics. Each dialog is modal, built
// when the command opens it and destroyed when it closes.

#include "accounts/ProgramState.h"

#include <filesystem>

class QWidget;

namespace platform {
class Platform;
}

namespace accounts_ui {

// Stores Money into the current player's purse and shows the Change Player
// dialog. True when it was closed with a committed OK (PlayerChanged -1):
// the roster in memory and in playersFile then hold the players' new names,
// purses and counters, CurrentPlayer is the chosen slot and Credits is 0.
// A player file that cannot be written is reported by the dialog, which
// stays open and commits nothing.
bool ChangePlayer(QWidget* parent, platform::Platform& platform, accounts::ProgramState& program,
                  const std::filesystem::path& playersFile);

// Shows the statistics window modally.
void ViewStatistics(QWidget* parent, platform::Platform& platform, const accounts::ProgramState& program);

// Asks "Clear Statistics?" and on Yes zeroes the current player's counters,
// in memory only.
void ClearStatistics(QWidget* parent, platform::Platform& platform, accounts::ProgramState& program);

}  // namespace accounts_ui
