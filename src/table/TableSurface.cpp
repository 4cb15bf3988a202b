/*
 * Paints the ground of the window in layers: grey, the background at the top left corner, then the
 * images by rising index, so a later one covers an earlier one. The setters store a picture and
 * ask for a repaint.
 */
#include "table/TableSurface.h"

#include <QPainter>

namespace table {

TableSurface::TableSurface(QWidget* parent) : QWidget(parent)
{
    // Qt no longer clears the widget first, so paintEvent must fill the whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableSurface::SetBackground(const QImage& picture)
{
    background_ = picture;
    update();
}

void TableSurface::SetImage(int index, QPoint at, const QImage& picture)
{
    // Skipped indexes become empty entries, which paintEvent passes over. The index must not be
    // negative.
    if (static_cast<int>(images_.size()) <= index)
        images_.resize(static_cast<std::size_t>(index) + 1);
    images_[static_cast<std::size_t>(index)] = {at, picture};
    update();
}

void TableSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(192, 192, 192));
    if (!background_.isNull())
        painter.drawImage(0, 0, background_);
    for (const Image& image : images_)
        if (!image.picture.isNull())
            painter.drawImage(image.at, image.picture);
}

}  // namespace table
