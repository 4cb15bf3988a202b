#pragma once

#include "ui/DialogLayout.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace platform {
class Platform;
}

namespace accounts_ui {

// The program's own message box: one line of text over an "&Ok" button, as
// wide as the text plus 1000 twips, centred on the screen. Esc does nothing;
// the close box closes it as "&Ok" does.
class frmMessageBox : public ui::CentredDialog {
public:
    frmMessageBox(QWidget* parent, platform::Platform& platform);

    // Puts the text in, widens the box to it, centres the label and the
    // button and the box on the screen.
    void SetText(const QString& text);
    void cmdOk_Click();

    QLabel* lblText = nullptr;
    QPushButton* cmdOk = nullptr;

private:
    void Load();
};

// Shows the text in a frmMessageBox modally; returns once it has closed.
void ShowMessage(QWidget* parent, platform::Platform& platform, const QString& text);

}  // namespace accounts_ui
