// The button strip: Credit, Max, Deal and Draw in one picture, acting on the
// press by the band of y under the pointer.
#include "table/frmMain.h"

#include "rules/HeldSum.h"

#include <QLabel>

namespace table {

namespace {
enum class StripButton { None, Credit, Max, Deal, Draw };

// The button whose band holds the point; both ends of a band belong to it,
// the gaps between bands and points off the strip to none.
StripButton ButtonAt(double x, double y)
{
    if (x < 0 || x > 75)
        return StripButton::None;
    if (y >= 0 && y <= 23)
        return StripButton::Credit;
    if (y >= 24 && y <= 46)
        return StripButton::Max;
    if (y >= 47 && y <= 69)
        return StripButton::Deal;
    if (y >= 70 && y <= 92)
        return StripButton::Draw;
    return StripButton::None;
}

// A bet may be placed: before the first hand, while betting, after a draw.
bool TakesBets(std::int16_t state)
{
    return state == TableNoBet || state == TableBetting || state == TableDrawn;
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
    s_.HandName.clear();
    switch (ButtonAt(x, y)) {
    case StripButton::Credit: PressCredit(); break;
    case StripButton::Max: PressMax(); break;
    case StripButton::Deal: PressDeal(); break;
    case StripButton::Draw: PressDraw(); break;
    case StripButton::None: break;
    }
}

void frmMain::PressCredit()
{
    if (!TakesBets(s_.TableState) || s_.CreditsBet >= 5)
        return;
    if (program_.Credits < 1) {
        SetStatus(EnterCreditsMessage());
        return;
    }
    s_.TableState = TableBetting;
    ShowPressedButton(0);
    ++s_.CreditsBet;
    SetStatus(QStringLiteral("Playing %1 %2").arg(s_.CreditsBet).arg(s_.CreditsBet == 1 ? "credit" : "credits"));
    --program_.Credits;
    ShowNumber(1);
}

void frmMain::PressMax()
{
    if (!TakesBets(s_.TableState))
        return;
    if (rules::AddHeld(program_.Credits, s_.CreditsBet) < 5) {
        SetStatus(EnterCreditsMessage());
        return;
    }
    picRank->SetPicture(PlainPayTable());
    s_.TableState = TableDealtByMax;
    ShowPressedButton(23);
    program_.Credits -= 5 - s_.CreditsBet;
    s_.CreditsBet = 5;
    DealHand();
    if (s_.NoHand == False)
        SetStatus(QStringLiteral("Select cards you wish to keep"));
}

void frmMain::PressDeal()
{
    if (s_.TableState != TableBetting || s_.CreditsBet <= 0)
        return;
    picRank->SetPicture(PlainPayTable());
    s_.TableState = TableDealtByDeal;
    ShowPressedButton(46);
    DealHand();
    if (s_.NoHand == False)
        SetStatus(QStringLiteral("Select cards you wish to keep"));
}

void frmMain::PressDraw()
{
    if (s_.TableState != TableDealtByMax && s_.TableState != TableDealtByDeal)
        return;
    s_.TableState = TableDrawn;
    ShowPressedButton(69);
    DrawHand();
}

void frmMain::picButtons_MouseUp()
{
    switch (s_.TableState) {
    case TableBetting:
        s_.ButtonSrcX = {static_cast<std::int16_t>(s_.CreditsBet < 5 ? 0 : 150), 0, 0, 150};
        s_.ButtonY = {0, 23, 46, 69};
        break;
    case TableDealtByMax:
    case TableDealtByDeal:
        s_.ButtonSrcX = {0, 150, 150, 150};
        s_.ButtonY = {69, 0, 23, 46};
        break;
    case TableDrawn:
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
