#include "table/frmMain.h"

#include "platform/Platform.h"

#include <QCloseEvent>

#include <cmath>

namespace table {

namespace {
constexpr int ClientWidth = 640;
constexpr int ClientHeight = 400;
}  // namespace

frmMain::frmMain(platform::Platform& platform)
    : platform_(platform)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    client_ = new QWidget(this);
    client_->setFixedSize(ClientWidth, ClientHeight);
    client_->setAutoFillBackground(true);
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    client_->setPalette(palette);
    setCentralWidget(client_);
}

QPoint frmMain::StartPosition(QSize screenTwips, double twipsPerPixelX, double twipsPerPixelY)
{
    // Centred as if the window were 9600 x 7200 twips, then 45 twips up and
    // left; C++ division drops the remainder like the original rule.
    const int leftTwips = (screenTwips.width() - 9600) / 2 - 45;
    const int topTwips = (screenTwips.height() - 7200) / 2 - 45;
    return {static_cast<int>(std::lround(leftTwips / twipsPerPixelX)),
            static_cast<int>(std::lround(topTwips / twipsPerPixelY))};
}

void frmMain::SizeClientArea()
{
    // The menu bar and the frame stay outside the 640 x 400 client area.
    adjustSize();
    setFixedSize(sizeHint());
}

void frmMain::Load()
{
    platform_.EnterProgramFolder();
    setWindowTitle(QString::fromLatin1(ProgramTitle));
    move(StartPosition(platform_.ScreenTwips(), platform_.TwipsPerPixelX(), platform_.TwipsPerPixelY()));
    SizeClientArea();
    show();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    platform_.EndProgram(0);
}

}  // namespace table
