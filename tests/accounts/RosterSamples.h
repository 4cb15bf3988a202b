#pragma once

// A roster in which every field differs from the default and from its
// neighbours, so that a field read from the wrong place shows.

#include <cstdint>
#include <limits>

#include "accounts/Roster.h"

namespace accounts::testing {

inline Roster SampleRoster()
{
    Roster roster;
    roster.CurrentPlayer = 3;
    roster.PlayerName = {"Ann", "Bob Smith", "Zo\xEB", std::string(EmptySlotName), "Fifteen chars!!"};
    roster.PlayerMoney = {1, -2, 0x12345678, std::numeric_limits<std::int32_t>::min(),
                          std::numeric_limits<std::int32_t>::max()};
    roster.PlayerBack = {"BMP\\BACK02.BMP ", "BMP\\BACK03.BMP ", "BMP\\BACK04.BMP ", "BMP\\BACK05.BMP ",
                         "BMP\\BACK06.BMP "};
    for (int row = 0; row < StatRows; ++row)
        for (int slot = 0; slot < PlayerSlots; ++slot)
            roster.PlayerStats[row][slot] = (row + 1) * 1000 + slot * 17 - (row % 3 == 0 ? 100000 : 0);
    return roster;
}

inline std::string Encoded(const Roster& roster)
{
    const auto bytes = EncodeRoster(roster);
    return {bytes.data(), bytes.size()};
}

}  // namespace accounts::testing
