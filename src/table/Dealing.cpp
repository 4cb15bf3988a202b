// Dealing, drawing, holds and the scoring of the final hand.
#include "table/frmMain.h"

#include "platform/Platform.h"
#include "rules/HeldSum.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace table {

void frmMain::DealHand()
{
    SetStatus(QStringLiteral("Dealing..."));
    s_.Bet = s_.CreditsBet;
    // Taken from the credits but not yet counted: a card back that cannot be
    // loaded ends the program here, and the stake goes back to the purse.
    uncountedBet_ = s_.Bet;
    for (int slot = 1; slot <= 5; ++slot) {
        s_.Held(slot) = 0;
        picHold(slot)->hide();
    }
    for (int slot = 1; slot <= 5; ++slot)
        LoadCardBack(slot);
    s_.InPlay.Fill(0);
    ShowNumber(1);
    s_.FaceUp.Fill(0);
    Stat(0) = rules::AddHeld(Stat(0), 1);
    Stat(2) = rules::AddHeld(Stat(2), std::int64_t{s_.Bet} * program_.Denomination);
    Stat(3) = rules::AddHeld(Stat(1), -std::int64_t{Stat(2)});
    uncountedBet_ = 0;
    DealCards();
    if (s_.NoHand == False)
        for (int slot = 1; slot <= 5; ++slot)
            picCard(slot)->setEnabled(true);
}

void frmMain::DealCards()
{
    DisableMenus();
    s_.Dealing = True;
    s_.NoHand = False;
    for (int slot = 1; slot <= 5; ++slot) {
        if (s_.Held(slot) == 0) {
            std::int16_t code = 0;
            for (;;) {
                if (s_.Dealing == False) {
                    // The table was reset meanwhile: the deal is abandoned.
                    s_.NoHand = True;
                    s_.Dealing = False;
                    EnableMenus();
                    return;
                }
                platform_.Reseed();
                code = static_cast<std::int16_t>(1 + std::floor(s_.DeckSize * platform_.Rnd()));
                s_.Dealt[static_cast<std::size_t>(slot - 1)] = code;
                if (std::find(s_.InPlay.values.begin(), s_.InPlay.values.end(), code) == s_.InPlay.values.end())
                    break;
            }
            s_.Shown(slot) = code;
            s_.FaceUp(slot) = code;
            PaintCard(slot);
            if (SoundOn()) {
                PlaySound(QStringLiteral("turncard.wav"));
                Pause(0.2f);
            } else {
                Pause(0.35f);
            }
        }
        s_.InPlay(slot) = s_.Dealt[static_cast<std::size_t>(slot - 1)];
    }
    s_.Dealing = False;
    EnableMenus();
}

void frmMain::DrawHand()
{
    SetStatus(QStringLiteral("Dealing..."));
    s_.CreditsBet = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        picHold(slot)->hide();
        if (s_.Held(slot) == 1)
            PaintCard(slot);
        else
            LoadCardBack(slot);
    }
    s_.FaceUp.Fill(0);
    for (int slot = 1; slot <= 5; ++slot) {
        picCard(slot)->setEnabled(false);
        if (s_.Held(slot) == 1)
            PaintCard(slot);
    }
    DealCards();
    if (s_.NoHand != False)
        return;
    rules::SortHand(s_.Dealt, s_.Suit);
    ScoreHand();
    ShowNumber(1);
}

void frmMain::ScoreHand()
{
    const std::int32_t credits = program_.Credits;
    const rules::Score score =
        rules::EvaluateHand(s_.GameType, s_.Dealt, s_.Suit, s_.Bet, s_.PayTable, credits);
    s_.HandName = QString::fromLatin1(score.HandName.data(), static_cast<int>(score.HandName.size()));
    s_.NewCredits = score.NewCredits;
    const std::int64_t payout = std::int64_t{s_.NewCredits} - credits;

    SetStatus(s_.HandName);
    const auto row = rules::FindHandRow(s_.GameType, score.HandName);
    if (!row) {
        SetStatus(QStringLiteral("Click on Credit or Max to start"));
        return;
    }
    s_.PayRow = row->PayRow;
    Stat(row->StatRow) = rules::AddHeld(Stat(row->StatRow), 1);
    Stat(1) = rules::AddHeld(Stat(1), payout * program_.Denomination);
    Stat(3) = rules::AddHeld(Stat(1), -std::int64_t{Stat(2)});
    // The payout is in the machine before the sound: whatever is handled
    // while a missing sound is waited for (a purchase, a cash-out, a game or
    // player change, Exit) finds it there, so nothing is lost or doubled. The
    // meter shows it once the tail has ended.
    program_.Credits = rules::AddHeld(program_.Credits, payout);
    ShowWonRow();
    PlaySound(QStringLiteral("payout.wav"));
}

void frmMain::ToggleHold(int slot)
{
    PlaySound(QStringLiteral("turncard.wav"));
    // A reset handled while a missing sound was waited for leaves no hand to
    // hold a card of.
    if (s_.NoHand != False)
        return;
    if (s_.Held(slot) == 1) {
        s_.Held(slot) = 0;
        picHold(slot)->hide();
        PaintCard(slot);
    } else {
        s_.Held(slot) = 1;
        picHold(slot)->show();
    }
}

}  // namespace table
