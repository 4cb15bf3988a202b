// The button strip: Credit, Max, Deal and Draw in one picture, acting on the
// press by the band of y under the pointer.
#include "table/frmMain.h"

#include <QLabel>

namespace table {

namespace {
// States 0, 1 and 4 take a bet: nothing bet yet, credits going in, and Draw pressed. In 2 and 3 a
// dealt hand waits for its draw, so Credit and Max are refused.
bool Betting(std::int16_t state)
{
    return state == 0 || state == 1 || state == 4;
}
}  // namespace

void frmMain::ShowPressedButton(std::int16_t y)
{
    // Both lists shrink to one entry, so a Repaint before the release draws just the pressed cell.
    // Column 75 of the sprite holds the pressed look; picButtons_MouseUp puts the four entries
    // back.
    s_.ButtonSrcX = {75};
    s_.ButtonY = {y};
    PaintButtons(1);
}

void frmMain::picButtons_MouseDown(double x, double y)
{
    if (s_.Dealing == True)
        return;
    // Repaint highlights the winning row for as long as this name is set.
    s_.HandName.clear();
    if (x < 0 || x > 75)
        return;

    if (y >= 0 && y <= 23) {
        // Credit
        if (!Betting(s_.TableState) || s_.CreditsBet >= 5)
            return;
        if (program_.Credits < 1) {
            SetStatus(EnterCreditsMessage());
            return;
        }
        s_.TableState = 1;
        ShowPressedButton(0);
        ++s_.CreditsBet;
        SetStatus(QStringLiteral("Playing %1 %2").arg(s_.CreditsBet).arg(s_.CreditsBet == 1 ? "credit" : "credits"));
        --program_.Credits;
        ShowNumber(1);
    } else if (y >= 24 && y <= 46) {
        // Max
        if (!Betting(s_.TableState))
            return;
        // Credits already bet count towards the five. With 2 bet and 3 in the machine, 3 + 2
        // passes, 5 - 2 = 3 are taken and none remain.
        if (program_.Credits + s_.CreditsBet < 5) {
            SetStatus(EnterCreditsMessage());
            return;
        }
        picRank->SetPicture(PlainPayTable());
        s_.TableState = 2;
        ShowPressedButton(23);
        program_.Credits -= 5 - s_.CreditsBet;
        // Set before DealHand, which copies it into Bet as the stake of this hand.
        s_.CreditsBet = 5;
        DealHand();
        // NoHand is True here when a reset ended the deal early; then there are no cards to choose
        // from.
        if (s_.NoHand == False)
            SetStatus(QStringLiteral("Select cards you wish to keep"));
    } else if (y >= 47 && y <= 69) {
        // Deal
        if (s_.TableState != 1 || s_.CreditsBet <= 0)
            return;
        picRank->SetPicture(PlainPayTable());
        s_.TableState = 3;
        ShowPressedButton(46);
        DealHand();
        if (s_.NoHand == False)
            SetStatus(QStringLiteral("Select cards you wish to keep"));
    } else if (y >= 70 && y <= 92) {
        // Draw
        if (s_.TableState != 2 && s_.TableState != 3)
            return;
        s_.TableState = 4;
        ShowPressedButton(69);
        DrawHand();
    }
}

void frmMain::picButtons_MouseUp()
{
    // Column 0 is the ready look, and column 150 marks the buttons that picButtons_MouseDown would
    // refuse in this state. The two lists run in parallel, so in states 2 and 3 the first entry is
    // Draw at 69.
    switch (s_.TableState) {
    case 1:
        s_.ButtonSrcX = {static_cast<std::int16_t>(s_.CreditsBet < 5 ? 0 : 150), 0, 0, 150};
        s_.ButtonY = {0, 23, 46, 69};
        break;
    case 2:
    case 3:
        s_.ButtonSrcX = {0, 150, 150, 150};
        s_.ButtonY = {69, 0, 23, 46};
        break;
    case 4:
        s_.ButtonSrcX = {0, 0, 150, 150};
        s_.ButtonY = {0, 23, 46, 69};
        break;
    default:
        // After a reset the strip keeps the look the reset drew.
        return;
    }
    PaintButtons(4);
}

}  // namespace table
