// Until the first credits are bought, the joker wanders over the face-down cards.
#include "table/frmMain.h"

#include "platform/Platform.h"

#include <cmath>

namespace table {

void frmMain::tmrAnimate_Timer()
{
    const auto n = static_cast<std::int16_t>(1 + std::floor(5 * platform_.Rnd()));
    if (n != s_.AnimSlot) {
        if (s_.AnimSlot != 0)
            LoadCardBack(s_.AnimSlot);
        platform::BitBlt(*picCard(n), 0, 0, CardWidth, CardHeight, picWorkCards, 0, JokerY);
    }
    s_.AnimSlot = n;
}

}  // namespace table
