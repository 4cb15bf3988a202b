#pragma once

// The help window: the whole of DATA\HELP.TXT in a text box. The file is read
// anew at every opening and never written; what is typed into the box stays
// on the screen.

#include "ui/DialogLayout.h"

#include <QDialog>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class Platform;
}

namespace table {

inline constexpr const char* HelpFileName = "DATA\\HELP.TXT";
inline constexpr const char* HelpFailedMessage = "Could not open \\DATA\\HELP.TXT.";

class frmHelp : public ui::CentredDialog {
public:
    frmHelp(QWidget* parent, platform::Platform& platform);

    // Centres the window and fills the text box; false when the help file
    // could not be read, and the window must not be shown.
    bool Load();
    bool LoadHelpText();
    void cmdOk_Click();

    QGroupBox* Frame1 = nullptr;
    QPlainTextEdit* txtHelp = nullptr;
    QPushButton* cmdOk = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The Help Contents command. Proves that DATA\HELP.TXT opens, then shows
// frmHelp modally and returns once it has closed. Any failure, before or
// while the window loads, shows "Could not open \DATA\HELP.TXT." in a system
// message box (exclamation icon, OK, the program's title) and no window; the
// game goes on.
void ShowHelpContents(QWidget* parent, platform::Platform& platform);

}  // namespace table
