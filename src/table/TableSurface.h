#pragma once

#include <QImage>
#include <QWidget>

namespace table {

// The client area of the main window: the light grey ground, the background
// picture and the image controls, which lie below every picture control.
class TableSurface : public QWidget {
public:
    explicit TableSurface(QWidget* parent);

    void SetBackground(const QImage& picture);
    void SetImage(int index, QPoint at, const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Image {
        QPoint at;
        QImage picture;
    };
    QImage background_;
    std::vector<Image> images_;
};

}  // namespace table
