#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>

namespace platform {

// A picture control: a child window with an assigned picture and a surface
// that copies land on. The surface keeps only what was copied since the last
// repaint the window system asked for: Restore() lays the assigned picture (or
// the background colour) again and drops every copy, and the owner's Paint
// handler is expected to draw them anew.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent, QColor background = QColor(192, 192, 192));

    // A sunken border of the given width around the drawing area; copies and
    // mouse coordinates are relative to the drawing area.
    void SetSunkenBorder(int width);

    // Assigning a picture shows it at once, over whatever was copied.
    void SetPicture(const QImage& picture);
    void ClearPicture();
    const QImage& Picture() const { return picture_; }

    QColor Background() const { return background_; }
    QSize DrawingSize() const { return Synced().size(); }

    // What the box shows now, without the border.
    const QImage& Surface() const { return Synced(); }
    QImage& SurfaceForDrawing() { return Synced(); }
    // Redraws the changed part of the screen after a copy.
    void SurfaceChanged(const QRect& area);

    // The window system's repaint: the assigned picture again, copies lost,
    // then the Paint handler. Callable from tests.
    void Restore();
    void SystemRepaint();

    // Handlers; coordinates are pixels from the drawing area's top left, the
    // button is Qt's. A click is a left-button press and release inside.
    std::function<void(Qt::MouseButton, double, double)> onMouseDown;
    std::function<void(Qt::MouseButton, double, double)> onMouseUp;
    std::function<void()> onClick;
    std::function<void()> onPaint;

    // Deliver the events as the window system would; used by the widget
    // events and by tests that drive the box without the event loop.
    void MouseDown(Qt::MouseButton button, double x, double y);
    void MouseUp(Qt::MouseButton button, double x, double y);
    void Click();

    // A press or release of the window system at a point of the widget
    // (border included): the handlers above, and the click of a left press
    // and release that both lie inside. The window's PointerRouter calls
    // these, and so do the widget's own mouse events.
    void Press(Qt::MouseButton button, QPointF at);
    void Release(Qt::MouseButton button, QPointF at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect DrawingRect() const;
    // A hidden widget gets its resize event only when shown; the surface
    // follows the widget's size as soon as anyone looks at it.
    QImage& Synced() const;
    void Lay() const;

    QColor background_;
    QImage picture_;
    mutable QImage surface_;
    int border_ = 0;
    bool leftPressed_ = false;
};

// Copies the w x h rectangle at (sx, sy) of source onto the target's drawing
// area at (x, y): a plain copy, clipped to the source and the target.
void BitBlt(PictureBox& target, int x, int y, int w, int h, const QImage& source, int sx, int sy);

}  // namespace platform
