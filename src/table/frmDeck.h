#pragma once

// The card-back chooser: six backs, BMP\BACK01.BMP to BMP\BACK06.BMP, one of
// them bordered as the choice; "&Ok" stores it as the current player's back,
// "&Cancel" and the close box store nothing.

#include "accounts/ProgramState.h"
#include "ui/DialogLayout.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <functional>

class QGroupBox;
class QPushButton;

namespace platform {
class Platform;
}

namespace table {

enum class DeckResult {
    Closed,       // by OK, Cancel or the close box; the roster says which
    BackMissing,  // a back picture could not be loaded; nothing was shown
};

// An image control: its picture at the picture's own size, and with
// BorderStyle 1 a single black line round it (outside the picture, so the
// artwork is never covered). A left press and release inside is a click.
class DeckImage : public QWidget {
public:
    explicit DeckImage(QWidget* parent);

    // The picture's area in the parent; the border lies one pixel outside.
    void SetPictureRect(const QRect& area);
    QRect PictureRect() const;

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

    void SetBorderStyle(int style);
    int BorderStyle() const { return borderStyle_; }

    std::function<void()> onClick;
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    int borderStyle_ = 0;
    bool leftPressed_ = false;
};

class frmDeck : public ui::CentredDialog {
public:
    frmDeck(QWidget* parent, platform::Platform& platform, accounts::ProgramState& program);

    // Centres the window, selects back 1 and loads the six pictures; false
    // when one of them cannot be loaded.
    bool Load();
    void imgDeck_Click(int n);
    void cmdOk_Click();
    void cmdCancel_Click();

    // "BMP\BACK0n.BMP", n = 1..6.
    static QString BackPath(int n);

    QGroupBox* Frame1 = nullptr;
    DeckImage* imgDeck(int n) const { return imgDeckArray.at(static_cast<std::size_t>(n - 1)); }
    std::array<DeckImage*, 6> imgDeckArray{};
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    accounts::ProgramState& program_;
};

// Shows frmDeck modally. On OK, PlayerBack(CurrentPlayer) becomes the chosen
// "BMP\BACK0n.BMP" padded to 15 characters (in memory; the roster's next
// write takes it to the file). Returns once the window has closed, or
// BackMissing, without showing the window or storing anything, when one of
// the six pictures cannot be loaded as it opens.
DeckResult ShowDeckChooser(QWidget* parent, platform::Platform& platform, accounts::ProgramState& program);

}  // namespace table
