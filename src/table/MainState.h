#pragma once

#include "rules/Hand.h"
#include "rules/Scoring.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace table {

// A per-card array indexed by card place 1..5, as the table numbers them.
template <class T>
struct Slots {
    std::array<T, 5> values{};
    T& operator()(int slot) { return values.at(static_cast<std::size_t>(slot - 1)); }
    const T& operator()(int slot) const { return values.at(static_cast<std::size_t>(slot - 1)); }
    void Fill(T value) { values.fill(value); }
};

// NoHand, Dealing and CashingOut are truth values stored as 16-bit integers,
// 0 false and -1 true. The hold flags in Held are not: 1 held, 0 not.
inline constexpr std::int16_t True = -1;
inline constexpr std::int16_t False = 0;

// Where the hand stands, the value of TableState. Plain 16-bit numbers like
// GameType's, so the field keeps the type and the numbers it has always had.
inline constexpr std::int16_t TableNoBet = 0;        // after a reset: nothing bet yet
inline constexpr std::int16_t TableBetting = 1;      // credits bet one by one with Credit
inline constexpr std::int16_t TableDealtByMax = 2;   // dealt by Max, holds may change
inline constexpr std::int16_t TableDealtByDeal = 3;  // dealt by Deal, holds may change
inline constexpr std::int16_t TableDrawn = 4;        // drawn and scored; the next bet starts here

// The main window's own variables, with their values before start-up.
struct MainState {
    std::int16_t GameType = 0;
    std::int16_t DeckSize = 0;
    rules::PayTableArray PayTable{};
    std::int16_t TableState = TableNoBet;
    std::int16_t CreditsBet = 0;
    std::int16_t Bet = 0;
    QString HandName;
    std::int16_t PayRow = 0;
    std::int32_t NewCredits = 0;
    std::int16_t NoHand = 0;
    std::int16_t Dealing = 0;
    std::int16_t CashingOut = 0;
    std::int16_t AnimSlot = 0;
    // Card codes at first, sorted ranks once the hand is scored.
    rules::Hand Dealt{};
    Slots<std::int16_t> Shown;
    Slots<std::int16_t> FaceUp;
    Slots<std::int16_t> Held;   // 1 held, 0 not
    Slots<std::int16_t> InPlay;
    rules::Suits Suit{};
    std::int32_t CashCredits = 0;
    std::int32_t CashMoney = 0;
    std::vector<std::int16_t> ButtonSrcX;
    std::vector<std::int16_t> ButtonY;
};

// The card sheet: faces of CardWidth x CardHeight, thirteen to a row, one
// suit a row; the joker is the first cell of the fifth row.
inline constexpr int CardWidth = 71;
inline constexpr int CardHeight = 96;
inline constexpr int JokerY = 4 * CardHeight;

// The constant tables of the table.
inline constexpr std::array<std::int16_t, 10> DigitX{0, 14, 28, 42, 56, 70, 84, 98, 112, 126};
inline constexpr std::array<std::int16_t, 6> CreditAmount{1, 2, 5, 10, 20, 100};

}  // namespace table
