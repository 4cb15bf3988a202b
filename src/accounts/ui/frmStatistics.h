#pragma once

#include "ui/DialogLayout.h"

#include <QDialog>

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace accounts {
struct ProgramState;
}
namespace platform {
class Platform;
}

namespace accounts_ui {

// The seventeen counters of all five slots, one column a player, as they
// stood when the window opened. It is placed where the main window was put
// at start-up, with a 640 x 420 client area.
class frmStatistics : public QDialog {
public:
    frmStatistics(QWidget* parent, platform::Platform& platform, const accounts::ProgramState& program);

    void cmdCancel_Click();

    QGroupBox* Frame1 = nullptr;
    QPushButton* cmdCancel = nullptr;
    std::array<QLabel*, 5> Label1{};    // column heads
    std::array<QLabel*, 17> Label2{};   // row captions
    // lblPlayer[n - 1][r] is label r of lblPlayer<n>, the counter of row r of slot n - 1.
    std::array<std::array<QLabel*, 17>, 5> lblPlayer{};
    std::array<QFrame*, 15> Line1{};

private:
    void BuildControls();
    void Load(const accounts::ProgramState& program);

    ui::Twips twips_;
};

}  // namespace accounts_ui
