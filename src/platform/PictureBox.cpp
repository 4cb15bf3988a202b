/*
 * Keeps the assigned picture apart from surface_, the image that reaches the screen. Lay rebuilds
 * the surface from background and picture, BitBlt draws on top of it, and paintEvent only copies
 * it out, so drawings survive ordinary repaints. Restore or a change of size discards them. Mouse
 * events pass through Press and Release, which take off the border before calling the handlers.
 */
#include "platform/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget* parent, QColor background)
    : QWidget(parent), background_(background)
{
    // Qt does not clear the area beforehand, so paintEvent has to cover it all with border and
    // surface.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Restore();
}

void PictureBox::SetSunkenBorder(int width)
{
    border_ = width;
    Restore();
}

void PictureBox::SetPicture(const QImage& picture)
{
    picture_ = picture;
    Restore();
}

void PictureBox::ClearPicture()
{
    picture_ = QImage();
    Restore();
}

QRect PictureBox::DrawingRect() const
{
    return rect().adjusted(border_, border_, -border_, -border_);
}

void PictureBox::Lay() const
{
    // A border wider than the box allows gives a negative size, which becomes 0: a width of 3 with
    // a border of 2 would be -1.
    const QSize size = DrawingRect().size().expandedTo(QSize(0, 0));
    surface_ = QImage(size, QImage::Format_RGB32);
    surface_.fill(background_);
    if (!picture_.isNull()) {
        QPainter painter(&surface_);
        painter.drawImage(0, 0, picture_);
    }
}

QImage& PictureBox::Synced() const
{
    // The same clamping as in Lay is needed here, or a box too small for its border would never
    // match and be laid again on each call.
    if (surface_.size() != DrawingRect().size().expandedTo(QSize(0, 0)))
        Lay();
    return surface_;
}

void PictureBox::Restore()
{
    Lay();
    update();
}

void PictureBox::SystemRepaint()
{
    // The surface is laid afresh first, so what onPaint draws is not wiped.
    Restore();
    if (onPaint)
        onPaint();
}

void PictureBox::SurfaceChanged(const QRect& area)
{
    update(area.translated(border_, border_));
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (border_ > 0) {
        // A sunken edge: dark grey and black above and left, white and light
        // grey below and right.
        const QRect r = rect();
        const QColor outer[2] = {QColor(128, 128, 128), QColor(255, 255, 255)};
        const QColor inner[2] = {QColor(0, 0, 0), QColor(192, 192, 192)};
        for (int i = 0; i < border_; ++i) {
            // The first ring takes the outer colours and every further ring the inner ones. The
            // light lines come last and so own the corners they share with the dark ones.
            const QColor& shade = i == 0 ? outer[0] : inner[0];
            const QColor& light = i == 0 ? outer[1] : inner[1];
            const QRect e = r.adjusted(i, i, -i, -i);
            painter.setPen(shade);
            painter.drawLine(e.topLeft(), e.topRight());
            painter.drawLine(e.topLeft(), e.bottomLeft());
            painter.setPen(light);
            painter.drawLine(e.bottomLeft(), e.bottomRight());
            painter.drawLine(e.topRight(), e.bottomRight());
        }
    }
    painter.drawImage(DrawingRect().topLeft(), Synced());
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    Synced();
}

void PictureBox::MouseDown(Qt::MouseButton button, double x, double y)
{
    if (onMouseDown)
        onMouseDown(button, x, y);
}

void PictureBox::MouseUp(Qt::MouseButton button, double x, double y)
{
    if (onMouseUp)
        onMouseUp(button, x, y);
}

void PictureBox::Click()
{
    if (onClick)
        onClick();
}

void PictureBox::Press(Qt::MouseButton button, QPointF at)
{
    // With a border of 2, a press at (10, 7) is reported as (8, 5); one on the top or left border
    // gives negative values.
    const QPointF p = at - QPointF(border_, border_);
    if (button == Qt::LeftButton)
        leftPressed_ = true;
    MouseDown(button, p.x(), p.y());
}

void PictureBox::Release(Qt::MouseButton button, QPointF at)
{
    const QPointF p = at - QPointF(border_, border_);
    // The release belongs to the box that took the press, wherever the
    // pointer is now; a click needs the pointer still inside.
    const bool click = button == Qt::LeftButton && leftPressed_ && rect().contains(at.toPoint());
    if (button == Qt::LeftButton)
        leftPressed_ = false;
    // The click was decided before this handler runs, so nothing it does changes that, and Click
    // always follows MouseUp.
    MouseUp(button, p.x(), p.y());
    if (click)
        Click();
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    Press(event->button(), event->position());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    Release(event->button(), event->position());
}

void BitBlt(PictureBox& target, int x, int y, int w, int h, const QImage& source, int sx, int sy)
{
    QRect from(sx, sy, w, h);
    // With sx = -5, w = 20 and x = 10, the source starts at 0 with width 15 and the destination
    // moves to 15.
    from &= source.rect();
    // Clipping the source moves the destination with it.
    QRect to(x + (from.x() - sx), y + (from.y() - sy), from.width(), from.height());
    QImage& surface = target.SurfaceForDrawing();
    const QRect clipped = to & surface.rect();
    if (clipped.isEmpty())
        return;
    // The second clip works the other way: with the destination at -4, four columns are lost and
    // the source start moves right by 4.
    from.translate(clipped.x() - to.x(), clipped.y() - to.y());
    from.setSize(clipped.size());
    QPainter painter(&surface);
    // Source mode replaces the pixels instead of blending with what was there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(clipped.topLeft(), source, from);
    painter.end();
    target.SurfaceChanged(clipped);
}

}  // namespace platform
