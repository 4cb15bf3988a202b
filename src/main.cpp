/*
 * Creates the application before any widget, then the platform and state that the window refers
 * to, and runs the event loop.
 */
#include "accounts/ProgramState.h"
#include "platform/QtPlatform.h"
#include "table/frmMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::QtPlatform platform;
    accounts::ProgramState program;
    table::frmMain window(platform, program);
    window.Load();
    return app.exec();
}
