#pragma once

// The program-wide state: created once by main and handed to the windows.

#include <array>
#include <cstdint>
#include <string>

#include "accounts/Roster.h"

namespace accounts {

struct ProgramState {
    Roster roster;
    std::int32_t Credits = 0;
    std::int32_t Money = 0;
    std::int16_t Denomination = 0;
    std::array<std::string, 5> EditName;   // shared by the player dialogs
    std::string NewPlayerName;
    std::int16_t PlayerChanged = 0;
};

}  // namespace accounts
