#pragma once

#include "accounts/ProgramState.h"
#include "ui/DialogLayout.h"
#include "platform/PictureBox.h"
#include "table/MainState.h"

#include <QMainWindow>

#include <array>
#include <filesystem>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace platform {
class Platform;
}

namespace table {

class TableSurface;

using ui::ProgramTitle;
using ui::ProgramTitleText;
inline constexpr const char* CardBackFailedMessage = "Could not open \\BMP\\BACK??.BMP.";

// The machine: the pay table, the cards, the button strip, the meters, the
// credit buttons and Cash Out under the menu bar. Its code is split by
// concern: start-up, game choice and shutdown (frmMain.cpp), drawing
// (Drawing.cpp), the button strip (ButtonStrip.cpp), dealing and holds
// (Dealing.cpp), credits and cash-out (Credits.cpp), pause, sound and menus
// (Services.cpp), the idle animation (Animation.cpp) and the commands that
// open the dialogs (Commands.cpp).
//
// The event handlers are public so that tests and scripted actions inside a
// pause can raise them without the window system.
class frmMain : public QMainWindow {
public:
    frmMain(platform::Platform& platform, accounts::ProgramState& program);
    ~frmMain() override;

    // --- start-up, game choice, reset, shutdown -------------------------
    void Load();
    void ChooseGame(std::int16_t gameType, std::int16_t index);  // Click of mnuJacks/mnuDeuces/mnuJokers
    void SetGame(std::int16_t index);
    void StartGame();
    void Unload();  // any request to close: saves, releases, ends the program
    void ReleasePictures();
    void mnuGameExit_Click();

    // --- drawing ------------------------------------------------------
    void PaintCard(int slot);
    void ShowNumber(std::int16_t which);
    void PaintButtons(int count);
    void ShowWonRow();
    void Repaint();
    // The window system's repaint of the whole window: every picture box
    // shows its own picture again, then the Paint handler runs.
    void SystemRepaint();

    // --- button strip ---------------------------------------------------
    void picButtons_MouseDown(double x, double y);
    void picButtons_MouseUp();
    void ShowPressedButton(std::int16_t y);

    // --- dealing, drawing, holds ------------------------------------------
    void DealHand();
    void DealCards();
    void DrawHand();
    void ToggleHold(int slot);  // Click of picCard(slot) or picHold(slot)

    // --- credits and cash-out ----------------------------------------------
    void picCreditAmt_MouseDown(int index);
    void picCreditAmt_MouseUp(int index);
    void picCashOut_MouseDown();
    void picCashOut_MouseUp();
    void CashOutCount();

    // --- pause, sound, menus ----------------------------------------------
    void Pause(float seconds);
    void PlaySound(const QString& name);
    void DisableMenus();
    void EnableMenus();
    void mnuOptionsSound_Click();
    void mnuOptionsMessages_Click();
    bool SoundOn() const;

    // --- the dialogs' commands ---------------------------------------------
    void mnuViewStats_Click();
    void mnuClearStats_Click();
    void mnuOptionsChangePlayer_Click();
    void mnuOptionsDeck_Click();
    void mnuHelpContents_Click();
    void mnuHelpAbout_Click();

    // --- idle animation -----------------------------------------------------
    void tmrAnimate_Timer();

    // Puts the current player's card back on a card place; a back that cannot
    // be loaded ends the program after its message.
    void LoadCardBack(int slot);

    // --- what tests read --------------------------------------------------
    MainState& State() { return s_; }
    accounts::ProgramState& Program() { return program_; }
    std::filesystem::path PlayersFile() const;

    // Visible controls.
    platform::PictureBox* picRank = nullptr;
    QLabel* lblName = nullptr;
    platform::PictureBox* picAmt = nullptr;
    std::array<platform::PictureBox*, 5> picCardArray{};
    std::array<platform::PictureBox*, 5> picHoldArray{};
    platform::PictureBox* picCredits = nullptr;
    std::array<platform::PictureBox*, 6> picCreditAmt{};
    platform::PictureBox* picCashOut = nullptr;
    platform::PictureBox* picButtons = nullptr;
    QLabel* lblMessage = nullptr;
    QTimer* tmrAnimate = nullptr;
    platform::PictureBox* picCard(int slot) const { return picCardArray.at(static_cast<std::size_t>(slot - 1)); }
    platform::PictureBox* picHold(int slot) const { return picHoldArray.at(static_cast<std::size_t>(slot - 1)); }

    // The hidden sprite pictures.
    QImage picWorkCards, picWorkButtons, picWorkAmt, picEraseNum;
    QImage picJacksPayout, picDeucesPayout, picJokersPayout;
    QImage picJacksPayoutHigh, picDeucesPayoutHigh, picJokersPayoutHigh;
    QImage imgJacksTitle, imgDeucesTitle, imgJokersTitle;
    QImage imgTitle, imgCreditBox, imgActionBox;

    // Menus.
    QMenu* mnuGame = nullptr;
    QAction* mnuGameStart = nullptr;
    std::array<QAction*, 3> mnuGameVersion{};
    std::array<QAction*, 4> mnuJacks{}, mnuDeuces{}, mnuJokers{};
    QAction* mnuGameSeparator1 = nullptr;
    QAction* mnuViewStats = nullptr;
    QAction* mnuClearStats = nullptr;
    QAction* mnuGameSeparator2 = nullptr;
    QAction* mnuGameExit = nullptr;
    QMenu* mnuOptions = nullptr;
    QAction* mnuOptionsChangePlayer = nullptr;
    QAction* mnuOptionsDeck = nullptr;
    QAction* mnuOptionsMessages = nullptr;
    QAction* mnuOptionsSound = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuHelpAbout = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    // Every visible picture box of the window.
    std::vector<platform::PictureBox*> PictureBoxes() const;
    void BuildMenus();
    // What DisableMenus and EnableMenus set, in that order; Exit is never in it.
    std::array<QAction*, 9> MenuSet() const;
    void SizeClientArea();
    const QImage& PlainPayTable() const;
    void SetStatus(const QString& text);
    QString EnterCreditsMessage() const;
    void ScoreHand();
    void DrawMeter(platform::PictureBox& target, int penStart, std::int32_t value);
    void ShowButtonCell(platform::PictureBox& target, int sx, int sy, int w, int h);
    // The strip's buttons, each called by picButtons_MouseDown for a press
    // in its band; each acts only in the table states that allow it.
    void PressCredit();
    void PressMax();
    void PressDeal();
    void PressDraw();
    [[noreturn]] void CardBackFailed();
    void ReportRosterFailure(const accounts::FileStatus& status);
    // Credits plus a bet not yet dealt (placed with Credit, or taken by the
    // deal before the hand was counted): what the machine owes the player
    // when the table is reset or closed.
    std::int32_t CreditsWithUndealtBet() const;
    // The orderly close's write: the credits and an undealt bet folded in.
    void SaveRoster();
    std::int32_t& Stat(int row);

    platform::Platform& platform_;
    accounts::ProgramState& program_;
    MainState s_;
    TableSurface* surface_ = nullptr;
    // From the end of start-up on, Money holds the player's purse and a
    // forced end can save the roster without losing it.
    bool started_ = false;
    // The stake of a hand being dealt, until the hand is counted.
    std::int32_t uncountedBet_ = 0;
};

}  // namespace table
