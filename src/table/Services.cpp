// Pause, sound, the menu set, the two options and loading card backs.
#include "table/frmMain.h"

#include "platform/Platform.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

#include <cstdlib>

namespace table {

void frmMain::Pause(float seconds)
{
    platform::Pause(platform_, seconds);
}

bool frmMain::SoundOn() const
{
    return mnuOptionsSound->isChecked();
}

void frmMain::PlaySound(const QString& name)
{
    if (!SoundOn())
        return;
    // A missing sound is one that cannot be played: the pause stands in for it.
    if (!platform_.PlayWav(platform_.ProgramFolder() + QStringLiteral("/WAVS/") + name))
        Pause(0.15f);
}

std::array<QAction*, 9> frmMain::MenuSet() const
{
    return {mnuGameStart,       mnuViewStats,    mnuClearStats,   mnuOptionsChangePlayer, mnuOptionsDeck,
            mnuOptionsMessages, mnuOptionsSound, mnuHelpContents, mnuHelpAbout};
}

void frmMain::DisableMenus()
{
    for (QAction* item : MenuSet())
        item->setEnabled(false);
}

void frmMain::EnableMenus()
{
    for (QAction* item : MenuSet())
        item->setEnabled(true);
}

void frmMain::mnuOptionsSound_Click()
{
    mnuOptionsSound->setChecked(!mnuOptionsSound->isChecked());
}

void frmMain::mnuOptionsMessages_Click()
{
    const bool show = !mnuOptionsMessages->isChecked();
    mnuOptionsMessages->setChecked(show);
    lblMessage->setVisible(show);
}

void frmMain::SetStatus(const QString& text)
{
    lblMessage->setText(text);
}

QString frmMain::EnterCreditsMessage() const
{
    return QStringLiteral("Enter credits. 1 credit = $%1.").arg(program_.Denomination);
}

std::int32_t& frmMain::Stat(int row)
{
    return program_.roster.PlayerStats.at(static_cast<std::size_t>(row))
        .at(static_cast<std::size_t>(program_.roster.CurrentPlayer));
}

void frmMain::LoadCardBack(int slot)
{
    const std::string path = accounts::BackFileName(program_.roster, program_.roster.CurrentPlayer);
    const QImage back = platform::LoadPicture(QString::fromLatin1(path.c_str()));
    if (back.isNull())
        CardBackFailed();
    picCard(slot)->SetPicture(back);
}

void frmMain::CardBackFailed()
{
    // No tick may meet the failure again while the message is up.
    tmrAnimate->stop();
    platform_.ShowSystemMessage(this, QString::fromLatin1(CardBackFailedMessage), ProgramTitleText(),
                                platform::MessageButtons::Ok);
    // The program ends, but the credits in the machine and the roster's
    // changes are kept as an orderly close keeps them. During start-up the
    // purse is not loaded yet and the file on disk is still what was read.
    if (started_)
        SaveRoster();
    platform_.EndProgram(1);
    std::abort();  // EndProgram never returns
}

}  // namespace table
