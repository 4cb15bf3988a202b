#pragma once

#include <QIcon>
#include <QImage>

// The pictures built into the program. Each call loads a fresh copy from the
// embedded resources (":/images/<name>.png"); a missing picture is a broken
// build, so it aborts the program instead of returning a null image.
namespace assets {

// gameType: 1 Jacks or Better, 2 Deuces Wild, 3 Jokers Wild.
QImage CardSheet();    // 923 x 480
QImage ButtonSheet();  // 225 x 146
QImage DigitStrip();   // 147 x 15
QImage PayTable(int gameType, bool highlighted);  // 610 x 201
QImage Title(int gameType);                       // 268 x 60
QImage Background();   // 640 x 440
QImage CreditBox();    // 120 x 128
QImage ActionBox();    // 96 x 112
QImage HoldPlate();    // 56 x 18
QImage About();        // 369 x 162
QIcon AppIcon();       // the red diamond of every window

}  // namespace assets
