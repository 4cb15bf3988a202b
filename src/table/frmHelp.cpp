#include "table/frmHelp.h"

#include "files/RegularFile.h"
#include "platform/Platform.h"
#include "table/frmMain.h"

#include <QFile>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include <filesystem>
#include <string>

namespace table {

namespace {
constexpr int HelpWidth = 8655, HelpHeight = 5385;

// "Fixedsys 9" on this system.
QFont FixedPitchFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(9.0);
    return font;
}

std::filesystem::path HelpFilePath()
{
    return QFile::encodeName(platform::NativePath(QString::fromLatin1(HelpFileName))).toStdString();
}

// The file's bytes as text, one character per byte. The box breaks lines at
// CR LF as the file does.
QString HelpText(const std::string& bytes)
{
    QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}
}  // namespace

frmHelp::frmHelp(QWidget* parent, platform::Platform& platform) : CentredDialog(parent, platform, Escape::Ignored)
{
    setObjectName(QStringLiteral("frmHelp"));
    ui::SetUpFixedDialog(*this, twips_.Size(HelpWidth, HelpHeight));
    setWindowTitle(QStringLiteral("Help Contents"));

    Frame1 = ui::Place<QGroupBox>(this, QStringLiteral("Frame1"), twips_, {180, 180, 8235, 4635});

    txtHelp = ui::Place<QPlainTextEdit>(Frame1, QStringLiteral("txtHelp"), twips_, {240, 360, 7755, 4035});
    txtHelp->setFont(FixedPitchFont());
    QPalette palette = txtHelp->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    txtHelp->setPalette(palette);
    txtHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtHelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtHelp->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    txtHelp->setTabChangesFocus(true);
    txtHelp->setUndoRedoEnabled(false);
    txtHelp->installEventFilter(this);

    cmdOk = ui::Place<QPushButton>(this, QStringLiteral("cmdOk"), twips_, {2700, 4920, 3375, 375}, QStringLiteral("&Ok"));
    cmdOk->setFont(ui::DialogFont());
    cmdOk->setDefault(true);
    QObject::connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
}

bool frmHelp::Load()
{
    ui::CentreOnScreen(*this, twips_);
    return LoadHelpText();
}

bool frmHelp::LoadHelpText()
{
    const std::optional<std::string> file = files::ReadWholeFile(HelpFilePath());
    if (!file)
        return false;
    txtHelp->setPlainText(HelpText(*file));
    return true;
}

void frmHelp::cmdOk_Click()
{
    accept();
}

bool frmHelp::eventFilter(QObject* watched, QEvent* event)
{
    // With a default button on the window, Enter in the text box presses the
    // button and Ctrl+Enter starts a new line.
    if (watched == txtHelp && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ControlModifier)
                txtHelp->textCursor().insertBlock();
            else
                cmdOk->click();
            // The key is used up; passed on, it would also put a line break into the box.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowHelpContents(QWidget* parent, platform::Platform& platform)
{
    const auto report = [&] {
        platform.ShowSystemMessage(parent, QString::fromLatin1(HelpFailedMessage), ui::ProgramTitleText(),
                                   platform::MessageButtons::Ok);
    };
    // Opened and closed again, only to prove that it opens. A FIFO or a
    // device in its place is refused at once rather than freezing the game.
    if (files::OpenRegularFile(HelpFilePath()).status != files::OpenStatus::Opened) {
        report();
        return;
    }
    frmHelp help(parent, platform);
    if (!help.Load()) {
        report();
        return;
    }
    help.exec();
}

}  // namespace table
