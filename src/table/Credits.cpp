// The six credit buttons and Cash Out with its counting animation.
#include "table/frmMain.h"

#include "rules/HeldSum.h"

#include <QLabel>
#include <QTimer>

namespace table {

void frmMain::picCreditAmt_MouseDown(int index)
{
    // A press while the joker still wanders ends its walk, even if the purchase then fails. The
    // card it last covered gets its back again; AnimSlot is still 0 when the timer never fired,
    // and nothing needs restoring.
    if (tmrAnimate->isActive()) {
        if (s_.AnimSlot >= 1 && s_.AnimSlot <= 5)
            LoadCardBack(s_.AnimSlot);
        tmrAnimate->stop();
    }
    platform::PictureBox& button = *picCreditAmt[static_cast<std::size_t>(index)];
    ShowButtonCell(button, 30 * index, 109, 30, 17);
    const std::int32_t amount = CreditAmount[static_cast<std::size_t>(index)];
    // Formed in 64 bits so the comparison with Money is exact. Past the check the cost is no
    // larger than Money, so narrowing it below loses nothing.
    const std::int64_t cost = std::int64_t{program_.Denomination} * amount;
    if (program_.Money < cost) {
        SetStatus(QStringLiteral("Not enough money."));
        return;
    }
    program_.Credits = rules::AddHeld(program_.Credits, amount);
    ShowNumber(1);
    program_.Money -= static_cast<std::int32_t>(cost);
    ShowNumber(0);
    SetStatus(QStringLiteral("Click on Credit or Max to start"));
}

void frmMain::picCreditAmt_MouseUp(int index)
{
    ShowButtonCell(*picCreditAmt[static_cast<std::size_t>(index)], 30 * index, 92, 30, 17);
}

void frmMain::picCashOut_MouseDown()
{
    if (program_.Credits > 0)
        ShowButtonCell(*picCashOut, 90, 126, 90, 20);
}

void frmMain::picCashOut_MouseUp()
{
    if (program_.Credits <= 0)
        return;
    // The old pair is saved first because the count starts from it. The purse is settled before
    // the count runs, so the animation changes only what the meters show.
    s_.CashCredits = program_.Credits;
    s_.CashMoney = program_.Money;
    program_.Money = accounts::FoldCredits(program_.Money, program_.Credits, program_.Denomination);
    program_.Credits = 0;
    ShowButtonCell(*picCashOut, 0, 126, 90, 20);
    CashOutCount();
    SetStatus(EnterCreditsMessage());
}

void frmMain::CashOutCount()
{
    s_.CashingOut = True;
    DisableMenus();
    // Each count keeps its own pair, so a count run inside another one leaves
    // the outer count's values alone.
    std::int32_t c = s_.CashCredits;
    std::int32_t m = s_.CashMoney;
    const std::int16_t denomination = program_.Denomination;
    for (;;) {
        DrawMeter(*picCredits, 0, c);
        DrawMeter(*picAmt, 10, m);
        // The step shrinks with c, so it never jumps over zero: 25 credits at denomination 5 with
        // money 100 show as 25/100, 15/150, 5/200, then one by one to 0/225. From 0 the step gives
        // -1, which ends the loop after zero was drawn.
        const std::int32_t step = c <= 10 ? 1 : c <= 100 ? 10 : c <= 1000 ? 100 : c <= 10000 ? 1000 : 10000;
        c -= step;
        m = rules::AddHeld(m, step * denomination);
        if (c >= 1) {
            if (SoundOn()) {
                PlaySound(QStringLiteral("cashout.wav"));
                Pause(0.005f);
            } else {
                Pause(0.15f);
            }
        }
        if (c < 0)
            break;
    }
    PlaySound(QStringLiteral("cashout2.wav"));
    EnableMenus();
    s_.CashingOut = False;
}

}  // namespace table
