#pragma once

// The about window: a picture with the program's title.

#include "ui/DialogLayout.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class Platform;
}

namespace table {

// A picture with the program's title; it needs no file.
class frmAbout : public ui::CentredDialog {
public:
    frmAbout(QWidget* parent, platform::Platform& platform);

    void Load();
    void cmdOk_Click();

    QGroupBox* Frame1 = nullptr;
    QLabel* imgAbout = nullptr;
    QPushButton* cmdOk = nullptr;
};

// The Help About command: shows frmAbout modally and returns once it has
// closed. Each opening builds the window anew.
void ShowAbout(QWidget* parent, platform::Platform& platform);

}  // namespace table
