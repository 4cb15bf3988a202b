/*
 * Lets the player pick one of six card backs and stores the choice in the roster in memory. The
 * border is the selection itself: imgDeck_Click moves it and cmdOk_Click looks for the image whose
 * border style is 1, so no separate index has to be kept in step. ShowDeckChooser calls Load
 * before exec, because Load sets the first border and the pictures, and when it fails the dialog
 * is dropped unshown.
 */
#include "table/frmDeck.h"

#include "platform/Platform.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace table {

namespace {
constexpr int DeckWidth = 5655, DeckHeight = 3915;
constexpr int ImageWidth = 1065, ImageHeight = 1440;
constexpr std::array<int, 3> ImageLeft{240, 1560, 2880};
constexpr std::array<int, 2> ImageTop{360, 2040};
}  // namespace

DeckImage::DeckImage(QWidget* parent) : QWidget(parent)
{
}

void DeckImage::SetPictureRect(const QRect& area)
{
    // One pixel is added on each side for the border, so a picture 71 pixels wide gets a widget 73
    // wide; PictureRect takes the same pixels off again.
    setGeometry(area.adjusted(-1, -1, 1, 1));
}

QRect DeckImage::PictureRect() const
{
    return geometry().adjusted(1, 1, -1, -1);
}

void DeckImage::SetPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void DeckImage::SetBorderStyle(int style)
{
    borderStyle_ = style;
    update();
}

void DeckImage::Click()
{
    if (onClick)
        onClick();
}

void DeckImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // Unscaled: a larger picture is cut at the control's edge.
    const QRect area = rect().adjusted(1, 1, -1, -1);
    painter.setClipRect(area);
    painter.drawImage(area.topLeft(), picture_);
    // The border lies outside the clip area, so the clip has to go before the line is drawn.
    painter.setClipping(false);
    if (borderStyle_ == 1) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen covers one pixel more than the rectangle's width and height, so both are
        // reduced to keep the line inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void DeckImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
    event->accept();
}

void DeckImage::mouseReleaseEvent(QMouseEvent* event)
{
    // Worked out before the flag is cleared. The press must have begun here too, so a drag in from
    // elsewhere or a release outside does nothing.
    const bool click = event->button() == Qt::LeftButton && leftPressed_ && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        leftPressed_ = false;
    event->accept();
    if (click)
        Click();
}

frmDeck::frmDeck(QWidget* parent, platform::Platform& platform, accounts::ProgramState& program)
    : CentredDialog(parent, platform), program_(program)
{
    setObjectName(QStringLiteral("frmDeck"));
    ui::SetUpFixedDialog(*this, twips_.Size(DeckWidth, DeckHeight));
    setWindowTitle(QStringLiteral("Change Deck of Cards"));

    Frame1 = ui::Place<QGroupBox>(this, QStringLiteral("Frame1"), twips_, {60, 60, 4215, 3735});

    for (int n = 1; n <= 6; ++n) {
        auto* image = new DeckImage(Frame1);
        image->setObjectName(QStringLiteral("imgDeck%1").arg(n));
        // Counts across, then down: n = 5 gives column 1 and row 1, so left 1560 and top 2040.
        const auto column = static_cast<std::size_t>((n - 1) % 3);
        const auto row = static_cast<std::size_t>((n - 1) / 3);
        image->SetPictureRect(twips_.Rect(ImageLeft[column], ImageTop[row], ImageWidth, ImageHeight));
        image->onClick = [this, n] { imgDeck_Click(n); };
        imgDeckArray[static_cast<std::size_t>(n - 1)] = image;
    }

    cmdOk = ui::Place<QPushButton>(this, QStringLiteral("cmdOk"), twips_, {4380, 2700, 1215, 495}, QStringLiteral("&Ok"));
    cmdOk->setDefault(true);
    QObject::connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });

    // Esc and the close box reject the dialog, which is what Cancel does.
    cmdCancel = ui::Place<QPushButton>(this, QStringLiteral("cmdCancel"), twips_, {4380, 3300, 1215, 495},
                                       QStringLiteral("&Cancel"));
    QObject::connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

QString frmDeck::BackPath(int n)
{
    return QStringLiteral("BMP\\BACK0%1.BMP").arg(n);
}

bool frmDeck::Load()
{
    ui::CentreOnScreen(*this, twips_);
    // The choice starts at back 1 whatever the player has now, so OK without a click stores back
    // 1.
    imgDeck(1)->SetBorderStyle(1);
    for (int n = 1; n <= 6; ++n) {
        const QImage back = platform::LoadPicture(BackPath(n));
        if (back.isNull())
            return false;
        imgDeck(n)->SetPicture(back);
    }
    return true;
}

void frmDeck::imgDeck_Click(int n)
{
    if (n < 1 || n > 6)
        return;
    for (DeckImage* image : imgDeckArray)
        image->SetBorderStyle(0);
    imgDeck(n)->SetBorderStyle(1);
}

void frmDeck::cmdOk_Click()
{
    for (int n = 1; n <= 6; ++n) {
        if (imgDeck(n)->BorderStyle() == 1) {
            std::string back = BackPath(n).toStdString();
            // The roster holds fixed-width text: the path has 14 characters and is filled with a
            // space to 15.
            back.resize(accounts::TextWidth, ' ');
            program_.roster.PlayerBack.at(static_cast<std::size_t>(program_.roster.CurrentPlayer)) = back;
            break;
        }
    }
    accept();
}

void frmDeck::cmdCancel_Click()
{
    reject();
}

DeckResult ShowDeckChooser(QWidget* parent, platform::Platform& platform, accounts::ProgramState& program)
{
    frmDeck deck(parent, platform, program);
    if (!deck.Load())
        return DeckResult::BackMissing;
    deck.exec();
    return DeckResult::Closed;
}

}  // namespace table
