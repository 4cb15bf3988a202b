// Prints the processor time spent over the wall time of a two-second pause on
// the real event loop, with a window open.
#include "platform/Platform.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 400);
    window.show();
    platform::QtPlatform real;
    platform::Pause(real, 0.2f);  // let the window settle

    const std::clock_t cpuStart = std::clock();
    QElapsedTimer wall;
    wall.start();
    platform::Pause(real, 2.0f);
    const double cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const double seconds = wall.elapsed() / 1000.0;
    std::printf("pause of 2 s: wall %.3f s, cpu %.4f s, cpu/wall %.3f %%\n", seconds, cpu, 100.0 * cpu / seconds);
    return 0;
}
