/*
 * Carries out the player menu commands on the shared program state, leaving the work on the player
 * list to modal dialogs. All of them take the roster's CurrentPlayer as an array index without
 * checking it, so it must be within 0..4.
 */
#include "accounts/ui/PlayerCommands.h"

#include "accounts/ui/frmChangeEdit.h"
#include "accounts/ui/frmStatistics.h"
#include "platform/Platform.h"
#include "ui/DialogLayout.h"

namespace accounts_ui {

bool ChangePlayer(QWidget* parent, platform::Platform& platform, accounts::ProgramState& program,
                  const std::filesystem::path& playersFile)
{
    auto& roster = program.roster;
    // The dialog reads purses from the roster and adds the credits itself, so Money has to be
    // stored before it is built.
    roster.PlayerMoney[static_cast<std::size_t>(roster.CurrentPlayer)] = program.Money;
    {
        frmChangeEdit dialog(parent, platform, program, playersFile);
        dialog.exec();
    }
    // The dialog's constructor resets this to 0, so a -1 from an earlier change cannot be taken
    // for this one.
    return program.PlayerChanged == -1;
}

void ViewStatistics(QWidget* parent, platform::Platform& platform, const accounts::ProgramState& program)
{
    frmStatistics window(parent, platform, program);
    window.exec();
}

void ClearStatistics(QWidget* parent, platform::Platform& platform, accounts::ProgramState& program)
{
    const auto answer = platform.ShowSystemMessage(parent, QStringLiteral("Clear Statistics?"), ui::ProgramTitleText(),
                                                   platform::MessageButtons::YesNo);
    if (answer != platform::MessageAnswer::Yes)
        return;
    for (auto& row : program.roster.PlayerStats)
        row[static_cast<std::size_t>(program.roster.CurrentPlayer)] = 0;
}

}  // namespace accounts_ui
