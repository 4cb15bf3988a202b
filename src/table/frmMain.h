#pragma once

#include <QMainWindow>

namespace platform {
class Platform;
}

namespace table {

inline constexpr const char* ProgramTitle = "Dunhaven's Video Poker v1.0";

class frmMain : public QMainWindow {
public:
    explicit frmMain(platform::Platform& platform);

    // Start-up: the Load of the window.
    void Load();

    // Where start-up puts the window's outer top-left corner, in pixels.
    static QPoint StartPosition(QSize screenTwips, double twipsPerPixelX, double twipsPerPixelY);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SizeClientArea();

    platform::Platform& platform_;
    QWidget* client_ = nullptr;
};

}  // namespace table
