#pragma once

#include "FakePlatform.h"
#include "FileBytes.h"
#include "accounts/ProgramState.h"
#include "accounts/ui/frmChangeEdit.h"

#include <QApplication>
#include <QListWidget>
#include <QRect>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace accounts_ui_tests {

// Design twips at the double's 15 twips a pixel.
inline int Px(double twips)
{
    // Rounds to the nearest pixel: 4860 twips give 324, and 3105 give 207.
    return static_cast<int>(std::lround(twips / 15.0));
}
inline QRect PxRect(double left, double top, double width, double height)
{
    // Position and size are rounded separately, so the right edge is the rounded left plus the
    // rounded width.
    return {Px(left), Px(top), Px(width), Px(height)};
}

// The roster the dialogs open on: three named players, slots 2 and 4 free.
inline accounts::Roster SampleRoster()
{
    accounts::Roster roster = accounts::Roster::Default();
    roster.PlayerName = {"Alice", "Bob", "<Empty Slot>", "Carol", "<Empty Slot>"};
    roster.PlayerMoney = {480, 1200, 500, 75, 500};
    roster.PlayerBack[3] = "BMP\\BACK04.BMP ";
    // The numbers tell row and slot apart: row 16 of slot 3 holds 216, and row 0 of slot 1 holds
    // 100.
    for (std::size_t row = 0; row < accounts::StatRows; ++row) {
        roster.PlayerStats[row][0] = static_cast<std::int32_t>(row + 1);
        roster.PlayerStats[row][1] = static_cast<std::int32_t>(100 + row);
        roster.PlayerStats[row][3] = static_cast<std::int32_t>(200 + row);
    }
    return roster;
}

using testing_support::ReadBytes;

// Runs `action` on the modal window that the next call opens, once its
// event loop runs.
template <class Window>
void OnNextModal(std::function<void(Window&)> action)
{
    // The timer fires only when an event loop runs, which is the one the modal window starts. The
    // action is copied into it because this function has returned by then; what the action
    // captures by reference must still exist. The action should close the window, or the opening
    // call does not return.
    QTimer::singleShot(0, [action] {
        auto* window = dynamic_cast<Window*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr) << "no modal window of the expected kind";
        action(*window);
    });
}

class AccountsUiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Only the path is set and no file is made, so a test can take the file's existence as
        // proof of a write.
        playersFile = std::filesystem::path(dir.path().toStdString()) / "PLAYERS.DAT";
        program.roster = SampleRoster();
        // With a denomination of 1, credits count one to one unless a test sets another value.
        program.Denomination = 1;
    }

    // The Change Player dialog with its message boxes and the New Player
    // dialog recorded instead of shown.
    std::unique_ptr<accounts_ui::frmChangeEdit> OpenChangeEdit()
    {
        // The hooks capture the fixture, and the dialog works on its members, so the dialog must
        // be gone before the fixture is.
        auto dialog = std::make_unique<accounts_ui::frmChangeEdit>(nullptr, fake, program, playersFile);
        dialog->showMessage = [this](const QString& text) { shown.push_back(text); };
        dialog->showNewPlayer = [this] { ++newPlayerOpened; };
        return dialog;
    }

    static QStringList Rows(const QListWidget& list)
    {
        QStringList rows;
        for (int i = 0; i < list.count(); ++i)
            rows << list.item(i)->text();
        return rows;
    }

    testing_support::FakePlatform fake;
    accounts::ProgramState program;
    QTemporaryDir dir;
    std::filesystem::path playersFile;
    // Texts from the dialog's own message hook; messages sent through the platform are in
    // fake.messages instead.
    std::vector<QString> shown;
    int newPlayerOpened = 0;
};

}  // namespace accounts_ui_tests
