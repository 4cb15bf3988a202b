#include "platform/QtPlatform.h"
#include "table/frmMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::QtPlatform platform;
    table::frmMain window(platform);
    window.Load();
    return app.exec();
}
