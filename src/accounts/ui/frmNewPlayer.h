#pragma once

#include "ui/DialogLayout.h"

#include <QDialog>

#include <array>
#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace accounts {
struct ProgramState;
}
namespace platform {
class Platform;
}

namespace accounts_ui {

class frmChangeEdit;

// The New Player dialog, opened by New of the Change Player dialog. OK hands
// an accepted name to the owner's CheckForEmptySlot and closes; a refused
// name keeps the dialog open for another try.
class frmNewPlayer : public ui::CentredDialog {
public:
    explicit frmNewPlayer(frmChangeEdit& owner);

    void cmdOkCancel_Click(int index);   // 0 OK, 1 Cancel
    // Tests the typed name, shows the refusals and sets NewPlayerName.
    void ValidateName();

    QGroupBox* fraNewPlayer = nullptr;
    QLineEdit* txtNewPlayer = nullptr;
    std::array<QPushButton*, 2> cmdOkCancel{};

    // How a refusal is shown; tests put a recorder here.
    std::function<void(const QString& text)> showMessage;

private:
    void Load();
    void Refuse(const QString& text);

    frmChangeEdit& owner_;
    accounts::ProgramState& program_;
};

}  // namespace accounts_ui
