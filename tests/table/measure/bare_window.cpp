// The yardstick for start-up figures: a bare Qt window of the table's size
// that paints one flat colour, and nothing else.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {
class Flat : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(10, 120, 200)); }
};
}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Flat window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.setFixedSize(640, 400);
    window.show();
    return app.exec();
}
