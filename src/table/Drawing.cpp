// Drawing from the sprite pictures onto the picture boxes.
#include "table/frmMain.h"

#include <cstdlib>
#include <string>

namespace table {

using platform::BitBlt;

void frmMain::PaintCard(int slot)
{
    if (s_.NoHand != False)
        return;
    // Shown still holds the card code after SortHand has turned Dealt into ranks, so a scored hand
    // can be repainted.
    const int c = s_.Shown(slot);
    if (c < 1 || c > 53)
        return;
    int x = 0;
    int y = JokerY;
    if (c <= 52) {
        // Code 30, the four of hearts: 29 % 13 = 3 gives x 213 and 29 / 13 = 2 gives y 192.
        x = CardWidth * ((c - 1) % 13);
        y = CardHeight * ((c - 1) / 13);
    }
    BitBlt(*picCard(slot), 0, 0, CardWidth, CardHeight, picWorkCards, x, y);
}

void frmMain::DrawMeter(platform::PictureBox& target, int penStart, std::int32_t value)
{
    BitBlt(target, 0, 0, 250, 15, picEraseNum, 0, 0);
    // No sign is drawn; play never makes a meter negative.
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
    int pen = penStart;
    for (char ch : digits) {
        const int d = ch - '0';
        BitBlt(target, pen, 0, 10, 15, picWorkAmt, DigitX[static_cast<std::size_t>(d)], 0);
        // A 1 advances the pen by 5 only, so the next cell covers the right half of its 10-wide
        // cell: 115 from pen 0 lands at 0, 5 and 10.
        pen += d == 1 ? 5 : 14;
    }
}

void frmMain::ShowNumber(std::int16_t which)
{
    if (which == 1)
        DrawMeter(*picCredits, 0, program_.Credits);
    else
        DrawMeter(*picAmt, 10, program_.Money);
}

// Each entry pairs a source column with a y that serves both sheet and strip, so the order of
// entries is free. Column 75 is the pressed look, 0 a button that can be used, 150 one that cannot
// at this stage.
void frmMain::PaintButtons(int count)
{
    for (int k = 0; k < count && k < static_cast<int>(s_.ButtonSrcX.size()); ++k) {
        const int y = s_.ButtonY[static_cast<std::size_t>(k)];
        BitBlt(*picButtons, 0, y, 75, 23, picWorkButtons, s_.ButtonSrcX[static_cast<std::size_t>(k)], y);
    }
}

void frmMain::ShowWonRow()
{
    const QImage* source = &picJacksPayoutHigh;
    int y = rules::JacksRowY.at(static_cast<std::size_t>(s_.PayRow));
    int w = 589;
    int h = 20;
    if (s_.GameType == rules::GameDeuces || s_.GameType == rules::GameJokers) {
        source = s_.GameType == rules::GameDeuces ? &picDeucesPayoutHigh : &picJokersPayoutHigh;
        const auto& rows = s_.GameType == rules::GameDeuces ? rules::DeucesRowY : rules::JokersRowY;
        y = rows.at(static_cast<std::size_t>(s_.PayRow));
        w = 590;
        h = 18;
    }
    // Source and target share the same coordinates, so the lit row lands exactly over its plain
    // twin: PayRow 2 is y 51 in Jacks or Better and y 49 in the other two games.
    BitBlt(*picRank, 12, y, w, h, *source, 12, y);
}

void frmMain::ShowButtonCell(platform::PictureBox& target, int sx, int sy, int w, int h)
{
    BitBlt(target, 0, 0, w, h, picWorkButtons, sx, sy);
}

void frmMain::Repaint()
{
    // While the cash-out count runs it draws the meters itself.
    if (s_.CashingOut == False) {
        ShowNumber(0);
        ShowNumber(1);
    }
    // DrawHand clears FaceUp and DealCards refills it just for the cards it replaces, so held
    // cards are found by their Held flag. A place with neither keeps its back.
    for (int slot = 1; slot <= 5; ++slot)
        if (s_.FaceUp(slot) != 0 || s_.Held(slot) == 1)
            PaintCard(slot);
    PaintButtons(static_cast<int>(s_.ButtonSrcX.size()));
    for (int k = 0; k < 6; ++k)
        ShowButtonCell(*picCreditAmt[static_cast<std::size_t>(k)], 30 * k, 92, 30, 17);
    ShowButtonCell(*picCashOut, 0, 126, 90, 20);
    if (!s_.HandName.isEmpty())
        ShowWonRow();
}

void frmMain::SystemRepaint()
{
    // Every box is restored before anything is drawn, so that Repaint's cards, meters and buttons
    // go on top.
    for (platform::PictureBox* b : PictureBoxes())
        b->Restore();
    Repaint();
}

}  // namespace table
