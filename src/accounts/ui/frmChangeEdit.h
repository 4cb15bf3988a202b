#pragma once

#include "accounts/ProgramState.h"
#include "ui/DialogLayout.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace platform {
class Platform;
}

namespace accounts_ui {

// The Change Player dialog. It works on copies of the roster's names,
// purses and counters (the current player's purse with the credits' value
// in it); OK commits them, makes the selected row the current player and
// writes the player file; Cancel, Esc and the close box drop them.
class frmChangeEdit : public ui::CentredDialog {
public:
    frmChangeEdit(QWidget* parent, platform::Platform& platform, accounts::ProgramState& program,
                  std::filesystem::path playersFile);

    // Event handlers, public so that tests raise them without a window system.
    void lstPlayers_Click();
    void lstMoney_Click();
    void cmdEdit_Click(int index);      // 0 New, 1 Delete
    void cmdOkCancel_Click(int index);  // 0 OK, 1 Cancel
    // Called by the New Player dialog's OK: places NewPlayerName in the
    // first free row.
    void CheckForEmptySlot();

    // The working copies.
    std::int16_t EditIndex = 0;
    std::array<std::int32_t, 5> EditMoney{};
    std::array<std::array<std::int32_t, 5>, 17> EditStats{};   // EditStats[row][slot]

    QGroupBox* fraChangeEdit = nullptr;
    QLabel* lblPlayerName = nullptr;
    QLabel* lblMoney = nullptr;
    QListWidget* lstPlayers = nullptr;
    QListWidget* lstMoney = nullptr;
    std::array<QPushButton*, 2> cmdEdit{};
    std::array<QPushButton*, 2> cmdOkCancel{};

    // How the dialog shows a refusal and opens the New Player dialog; tests
    // put recorders here in place of the modal windows.
    std::function<void(const QString& text)> showMessage;
    std::function<void()> showNewPlayer;

    platform::Platform& Platform() { return platform_; }
    accounts::ProgramState& Program() { return program_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void Load();
    // Both lists select the row and EditIndex follows; a list already on it
    // raises no further Click.
    void SelectRow(int row);
    void ShowRow(int slot);

    platform::Platform& platform_;
    accounts::ProgramState& program_;
    std::filesystem::path playersFile_;
};

}  // namespace accounts_ui
