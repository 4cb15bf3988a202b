// Draws the card artwork: the face sheet (52 faces and the joker), the six
// card backs and a contact sheet of both for review.
//
//   QT_QPA_PLATFORM=offscreen gen_cards [output-root]
//
// The output root defaults to the source tree this file lives in. Written:
//   src/assets/images/cardsheet.png
//   src/assets/runtime/BMP/BACK01.BMP .. BACK06.BMP
//   tools/contact-cards.png

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>

#include <array>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The middle column is 35, and turning a card by 180 degrees maps pixel (x, y) to (70 - x, 95 -
// y). Many coordinates below are plain numbers that assume this size, as does the size text in
// drawContact, so changing these two constants alone isn't enough.
constexpr int CardW = 71;
constexpr int CardH = 96;

// The order fixes the card codes: drawFace casts (code - 1) / 13 to this type, so clubs are 1 to
// 13, diamonds 14 to 26, hearts 27 to 39 and spades 40 to 52.
enum class Suit { Clubs, Diamonds, Hearts, Spades };

const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor SuitRed(208, 0, 0);
const QColor CourtRed(204, 24, 24);
const QColor CourtBlue(28, 56, 168);
const QColor CourtYellow(250, 200, 32);
const QColor Skin(255, 226, 190);

bool isRed(Suit s) { return s == Suit::Diamonds || s == Suit::Hearts; }
QColor suitColour(Suit s) { return isRed(s) ? SuitRed : Black; }

// ---------------------------------------------------------------------------
// Pixel helpers

void fillRect(QImage &img, int x, int y, int w, int h, const QColor &c)
{
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            if (img.rect().contains(xx, yy))
                img.setPixelColor(xx, yy, c);
}

void setPx(QImage &img, int x, int y, const QColor &c)
{
    if (img.rect().contains(x, y))
        img.setPixelColor(x, y, c);
}

// A 1-pixel rounded-rectangle outline drawn as pixel art, so that its straight
// edges are exactly one pixel wide; the pixels outside its corners are set to
// `outside`.
//   ...####
//   .##....
//   .#.....
//   #......
void roundedOutline(QImage &img, const QRect &r, const QColor &line, const QColor &outside)
{
    // QRect's right() and bottom() are the last pixels inside, so a 71-wide card gives l = 0 and
    // rt = 70. The straight edges stop three pixels short of each end because the corner pieces
    // cover offsets 0 to 2.
    const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    for (int x = l + 3; x <= rt - 3; ++x) {
        setPx(img, x, t, line);
        setPx(img, x, b, line);
    }
    for (int y = t + 3; y <= b - 3; ++y) {
        setPx(img, l, y, line);
        setPx(img, rt, y, line);
    }
    // Corner pieces, mirrored into the four corners.
    const std::array<QPoint, 3> arc{QPoint(1, 1), QPoint(2, 1), QPoint(1, 2)};
    const std::array<QPoint, 5> out{QPoint(0, 0), QPoint(1, 0), QPoint(2, 0), QPoint(0, 1), QPoint(0, 2)};
    // sx and sy are 1 or -1 and mirror the offsets about the corner at (ox, oy): for the top-right
    // corner of a card, corner(-1, 1, 70, 0), the arc point (2, 1) lands on (68, 1). Pixels
    // outside the rounding are overwritten, so the outline has to come after the content it trims.
    auto corner = [&](int sx, int sy, int ox, int oy) {
        for (const QPoint &p : arc)
            setPx(img, ox + sx * p.x(), oy + sy * p.y(), line);
        for (const QPoint &p : out)
            setPx(img, ox + sx * p.x(), oy + sy * p.y(), outside);
    };
    corner(1, 1, l, t);
    corner(-1, 1, rt, t);
    corner(1, -1, l, b);
    corner(-1, -1, rt, b);
}

// Paints `src` (premultiplied ARGB) onto `dst` at (x, y).
void stamp(QImage &dst, const QImage &src, int x, int y)
{
    // Painting blends by alpha, so transparent parts of src leave dst as it was. dst must have no
    // other active painter during the call; this one ends on return.
    QPainter p(&dst);
    p.drawImage(x, y, src);
}

QImage blank(int w, int h, const QColor &c = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(c);
    return img;
}

// ---------------------------------------------------------------------------
// Suit signs, as paths in a box of about 100 x 100 centred on the origin.

QPainterPath suitPath(Suit s)
{
    // Only the proportions matter here, since fillSuit and drawAce stretch the path's real bounds
    // to their box. Heart, diamond and spade are one closed outline each, mirrored about x = 0;
    // the club joins three circles, a triangle between them and a stem.
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    switch (s) {
    case Suit::Hearts:
        p.moveTo(0, 50);
        p.cubicTo(-16, 30, -50, 8, -50, -18);
        p.cubicTo(-50, -38, -37, -49, -24, -49);
        p.cubicTo(-12, -49, -3, -41, 0, -28);
        p.cubicTo(3, -41, 12, -49, 24, -49);
        p.cubicTo(37, -49, 50, -38, 50, -18);
        p.cubicTo(50, 8, 16, 30, 0, 50);
        p.closeSubpath();
        break;
    case Suit::Diamonds:
        p.moveTo(0, -50);
        p.cubicTo(10, -30, 24, -13, 38, 0);
        p.cubicTo(24, 13, 10, 30, 0, 50);
        p.cubicTo(-10, 30, -24, 13, -38, 0);
        p.cubicTo(-24, -13, -10, -30, 0, -50);
        p.closeSubpath();
        break;
    case Suit::Spades:
        p.moveTo(0, -50);
        p.cubicTo(-14, -28, -50, -12, -50, 12);
        p.cubicTo(-50, 29, -37, 37, -25, 37);
        p.cubicTo(-15, 37, -8, 32, -4, 26);
        p.cubicTo(-5, 37, -10, 45, -20, 50);
        p.lineTo(20, 50);
        p.cubicTo(10, 45, 5, 37, 4, 26);
        p.cubicTo(8, 32, 15, 37, 25, 37);
        p.cubicTo(37, 37, 50, 29, 50, 12);
        p.cubicTo(50, -12, 14, -28, 0, -50);
        p.closeSubpath();
        break;
    case Suit::Clubs:
        p.addEllipse(QPointF(0, -25), 24, 24);
        p.addEllipse(QPointF(-26, 12), 24, 24);
        p.addEllipse(QPointF(26, 12), 24, 24);
        p.moveTo(-12, -4);
        p.lineTo(12, -4);
        p.lineTo(0, 20);
        p.closeSubpath();
        p.moveTo(-5, 8);
        p.cubicTo(-5, 30, -10, 43, -20, 50);
        p.lineTo(20, 50);
        p.cubicTo(10, 43, 5, 30, 5, 8);
        p.closeSubpath();
        break;
    }
    return p;
}

// Fills the suit sign so that its bounds fill `box`.
void fillSuit(QPainter &p, Suit s, const QRectF &box, const QColor &c)
{
    const QPainterPath path = suitPath(s);
    const QRectF b = path.boundingRect();
    // Calls on a QTransform act in reverse order: a point is first moved so that the bounds start
    // at the origin, then scaled, then moved to the box. For a heart in a box 13 wide at 0, x =
    // -50 goes to 0 and x = 50 to 13. Width and height scale separately, so the box decides the
    // sign's shape.
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width() / b.width(), box.height() / b.height());
    t.translate(-b.left(), -b.top());
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(t.map(path));
    p.restore();
}

// A suit sign as a small transparent picture, so that every pip of a card is
// the same pixels; `upsideDown` turns it for the lower half of a card.
QImage pipImage(Suit s, int w, int h, bool upsideDown = false)
{
    QImage img = blank(w, h);
    {
        // The inner block ends the painter before the picture is turned or returned.
        QPainter p(&img);
        fillSuit(p, s, QRectF(0, 0, w, h), suitColour(s));
    }
    return upsideDown ? img.mirrored(true, true) : img;
}

// Pip size per suit for the numbered cards and for the corner index; the
// diamond is narrower by nature, the club needs a little more width to read.
QSize bodyPipSize(Suit s)
{
    // The widths are odd so that a pip has a middle column to put on its layout column: 13 wide
    // around 35 covers 29 to 41, which a half turn of the card maps onto itself.
    switch (s) {
    case Suit::Diamonds: return {11, 15};
    case Suit::Clubs: return {13, 14};
    default: return {13, 14};
    }
}

QSize indexPipSize(Suit s)
{
    switch (s) {
    case Suit::Diamonds: return {7, 9};
    default: return {9, 9};
    }
}

// ---------------------------------------------------------------------------
// The corner index: the rank over the suit sign, drawn once and turned for the
// opposite corner so that both are the same pixels.

QString rankText(int rank)
{
    // rank is zero-based, 0 for the ace, 9 for the ten and 12 for the king, and must stay within
    // that range as it indexes the table directly.
    static const char *const names[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return QString::fromLatin1(names[rank]);
}

constexpr int IndexW = 11;
constexpr int IndexH = 22;

QFont indexFont(int rank)
{
    // The ten needs two figures in the width of one, so it is set narrow.
    QFont f(rank == 9 ? QStringLiteral("Liberation Sans Narrow") : QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(12);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QImage indexImage(int rank, Suit s)
{
    QImage img = blank(IndexW, IndexH);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(indexFont(rank));
    p.setPen(suitColour(s));
    p.drawText(QRect(0, -1, IndexW, 13), Qt::AlignHCenter | Qt::AlignTop, rankText(rank));
    const QSize ps = indexPipSize(s);
    const int px = (IndexW - ps.width()) / 2;
    p.drawImage(px, 12, pipImage(s, ps.width(), ps.height()));
    return img;
}

void drawIndices(QImage &card, int rank, Suit s)
{
    const QImage idx = indexImage(rank, s);
    stamp(card, idx, 2, 4);
    // The same margins from the opposite corner: 71 - 2 - 11 = 58 and 96 - 4 - 22 = 70, so columns
    // 2 to 12 and rows 4 to 25 are matched by 58 to 68 and 70 to 91.
    stamp(card, idx.mirrored(true, true), CardW - 2 - IndexW, CardH - 4 - IndexH);
}

// ---------------------------------------------------------------------------
// Numbered cards

// Pip centres in card pixels. Upper pips point up, lower pips (below the
// middle) point down, as on a printed deck; a pip exactly on the middle line
// points up.
struct Pip {
    int x;
    int y;
};

constexpr int ColL = 21, ColM = 35, ColR = 49;
constexpr int RowTop = 17, RowQ = 38;               // four rows: 17, 38, 57, 78
constexpr int RowBottom = CardH - 1 - RowTop;       // 78
constexpr int RowQ2 = CardH - 1 - RowQ;             // 57
constexpr int RowMid = 47;                          // the middle line (47.5)

std::vector<Pip> pipLayout(int rank)
{
    // Ranks 1 to 9, the two to the ten, get rank + 1 pips; other ranks give an empty list. The
    // extra middle pips sit about halfway between rows: 32 between 17 and 47, 27 between 17 and
    // 38. The seven has only the upper one and so isn't symmetrical.
    switch (rank) {
    case 1: return {{ColM, RowTop}, {ColM, RowBottom}};
    case 2: return {{ColM, RowTop}, {ColM, RowMid}, {ColM, RowBottom}};
    case 3: return {{ColL, RowTop}, {ColR, RowTop}, {ColL, RowBottom}, {ColR, RowBottom}};
    case 4: return {{ColL, RowTop}, {ColR, RowTop}, {ColM, RowMid}, {ColL, RowBottom}, {ColR, RowBottom}};
    case 5: return {{ColL, RowTop}, {ColR, RowTop}, {ColL, RowMid}, {ColR, RowMid}, {ColL, RowBottom}, {ColR, RowBottom}};
    case 6: return {{ColL, RowTop}, {ColR, RowTop}, {ColM, 32}, {ColL, RowMid}, {ColR, RowMid},
                    {ColL, RowBottom}, {ColR, RowBottom}};
    case 7: return {{ColL, RowTop}, {ColR, RowTop}, {ColM, 32}, {ColL, RowMid}, {ColR, RowMid},
                    {ColM, CardH - 1 - 32}, {ColL, RowBottom}, {ColR, RowBottom}};
    case 8: return {{ColL, RowTop}, {ColR, RowTop}, {ColL, RowQ}, {ColR, RowQ}, {ColM, RowMid},
                    {ColL, RowQ2}, {ColR, RowQ2}, {ColL, RowBottom}, {ColR, RowBottom}};
    case 9: return {{ColL, RowTop}, {ColR, RowTop}, {ColM, 27}, {ColL, RowQ}, {ColR, RowQ},
                    {ColL, RowQ2}, {ColR, RowQ2}, {ColM, CardH - 1 - 27}, {ColL, RowBottom}, {ColR, RowBottom}};
    default: return {};
    }
}

void drawPips(QImage &card, int rank, Suit s)
{
    const QSize ps = bodyPipSize(s);
    const QImage up = pipImage(s, ps.width(), ps.height());
    const QImage down = up.mirrored(true, true);
    for (const Pip &pip : pipLayout(rank)) {
        const bool lower = pip.y > RowMid;
        // Place the picture so that its centre falls on the pip centre; the
        // turned picture is placed by the mirror of the same rule, so lower
        // pips are exact mirrors of the upper ones.
        int x = pip.x - ps.width() / 2;
        // With an even height the centre falls between two rows, so the two halves round in
        // opposite ways. At height 14 the pip at 17 starts at 17 - 7 = 10 and covers 10 to 23; its
        // partner at 78 starts at 78 - 6 = 72 and covers 72 to 85, the exact mirror under 95 - y.
        // At the diamond's height of 15 both offsets are 7.
        int y = lower ? (CardH - 1 - (CardH - 1 - pip.y) - (ps.height() - 1 - ps.height() / 2))
                      : pip.y - ps.height() / 2;
        stamp(card, lower ? down : up, x, y);
    }
}

void drawAce(QImage &card, Suit s)
{
    QPainter p(&card);
    if (s == Suit::Spades) {
        // The ace of spades gets the traditional large ornate sign.
        const QRectF box(35.5 - 18, 47.5 - 20, 36, 40);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(35.5, 48), 25, 25);
        p.setPen(QPen(Black, 1, Qt::DotLine));
        p.drawEllipse(QPointF(35.5, 48), 22.5, 22.5);
        fillSuit(p, s, box, Black);
        // A white inlay line inside the sign.
        QPainterPath inner = suitPath(s);
        const QRectF b = inner.boundingRect();
        QTransform t;
        // The inlay repeats the mapping of fillSuit, which can't be used as it fills without a
        // pen. The 36 x 40 box shrinks to 24 x 22, with more taken off below than above.
        const QRectF ib = box.adjusted(6, 7, -6, -11);
        t.translate(ib.left(), ib.top());
        t.scale(ib.width() / b.width(), ib.height() / b.height());
        t.translate(-b.left(), -b.top());
        p.setPen(QPen(White, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(t.map(inner));
        return;
    }
    const int w = s == Suit::Diamonds ? 26 : 30;
    const int h = 32;
    p.drawImage((CardW - w) / 2, (CardH - h) / 2, pipImage(s, w, h));
}

// ---------------------------------------------------------------------------
// Court cards: a framed figure, the upper half drawn once and turned for the
// lower half like a double-headed printed court card.

constexpr int FrameL = 13, FrameT = 6, FrameR = 57, FrameB = 89;   // frame lines
// The area between the frame lines: columns 14 to 56 and rows 7 to 88. Its 82 rows split into two
// halves of 41 with none left over, so moving a frame line must keep that height even.
constexpr int HalfW = FrameR - FrameL - 1;                         // 43
constexpr int HalfH = (FrameB - FrameT - 1) / 2;                   // 41

struct CourtColours {
    QColor robe;    // main garment
    QColor trim;    // panels and sleeves
    QColor hair;
};

CourtColours courtColours(Suit s, int rank)
{
    // Comparing the two tests gives the queen the reverse of her suit's king and jack: the king of
    // spades has true != false, a blue robe with red trim, the queen of spades true != true, red
    // with blue. rank is zero-based here, so 11 is the queen.
    const bool blueFirst = (s == Suit::Clubs || s == Suit::Spades) != (rank == 11);
    const QColor hair = (s == Suit::Clubs || s == Suit::Hearts) ? CourtYellow : QColor(40, 32, 24);
    return blueFirst ? CourtColours{CourtBlue, CourtRed, hair} : CourtColours{CourtRed, CourtBlue, hair};
}

// Outlined filled path helper for the figure.
void shape(QPainter &p, const QPainterPath &path, const QColor &fill, qreal pen = 1.0)
{
    // A pen width of 0 means no outline. Brush and pen stay set on the painter afterwards, so code
    // that draws lines or paths next must set its own.
    p.setBrush(fill);
    p.setPen(pen > 0 ? QPen(Black, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    p.drawPath(path);
}

QPainterPath polygonPath(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF &pt : pts) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// A limb or staff drawn as a black-edged stroke: the outline is a wider
// black stroke under the coloured one.
void limb(QPainter &p, const QPainterPath &path, const QColor &fill, qreal width)
{
    // drawPath would otherwise fill the curve with the brush left by the last shape. The black
    // stroke is 1.6 wider, which shows as an edge of 0.8 on each side of the coloured one.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Black, width + 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(fill, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// The robe common to the three figures: sloping shoulders, a central band,
// and the divider line where the two halves meet.
void drawRobe(QPainter &p, const CourtColours &c, int rank)
{
    // Here and in drawCollar rank is 11 for the jack, 12 for the queen and 13 for the king, one
    // more than the zero-based rank of drawCourt and courtColours; the figure functions pass the
    // numbers themselves.
    const qreal cx = 21.5;
    QPainterPath robe;
    // The robe ends at y = 42, below the 41 rows of the half, so its bottom outline falls outside
    // the picture and the two halves meet without it.
    robe.moveTo(1.5, HalfH + 1);
    robe.lineTo(1.5, 32);
    robe.cubicTo(1.5, 26, 7, 23, 14.5, 22.5);
    robe.lineTo(28.5, 22.5);
    robe.cubicTo(36, 23, 41.5, 26, 41.5, 32);
    robe.lineTo(41.5, HalfH + 1);
    robe.closeSubpath();
    shape(p, robe, c.robe);

    // Side panels of the trim colour edged in yellow, like an open coat.
    QPainterPath leftPanel = polygonPath({{1.5, 30}, {7, 25}, {13, 41.5}, {1.5, 41.5}});
    QPainterPath rightPanel = polygonPath({{41.5, 30}, {36, 25}, {30, 41.5}, {41.5, 41.5}});
    // The panels and their yellow edges are cut to the robe's curved shoulders; restore drops the
    // clip again before the band is drawn.
    p.save();
    p.setClipPath(robe);
    shape(p, leftPanel, c.trim);
    shape(p, rightPanel, c.trim);
    p.setPen(QPen(CourtYellow, 1.2));
    p.drawLine(QPointF(7.5, 25.5), QPointF(13.2, 41));
    p.drawLine(QPointF(35.5, 25.5), QPointF(29.8, 41));
    p.restore();

    // The central band.
    QPainterPath band = polygonPath({{cx - 3.5, 24}, {cx + 3.5, 24}, {cx + 4.5, HalfH + 1.0}, {cx - 4.5, HalfH + 1.0}});
    shape(p, band, rank == 12 ? c.trim : CourtYellow);
    // Single-pixel marks blur with antialiasing, so it is off for them and must be on again at the
    // end, as the callers go on drawing curves.
    p.setRenderHint(QPainter::Antialiasing, false);
    if (rank == 12) {
        // Lacing on the queen's bodice.
        p.setPen(CourtYellow);
        for (int y = 28; y <= HalfH - 4; y += 4) {
            p.drawLine(QPoint(19, y), QPoint(23, y + 2));
            p.drawLine(QPoint(23, y), QPoint(19, y + 2));
        }
    } else {
        // Black ermine marks down the yellow band.
        p.setPen(Black);
        for (int y = 28; y <= HalfH - 4; y += 4) {
            const int x = ((y / 4) % 2) ? 20 : 23;
            p.drawPoint(x, y);
            p.drawPoint(x, y + 1);
            p.drawPoint(x - 1, y + 1);
            p.drawPoint(x + 1, y + 1);
        }
    }
    p.setRenderHint(QPainter::Antialiasing, true);
}

// Ermine cape (king, jack) or jewelled neckline (queen).
void drawCollar(QPainter &p, int rank)
{
    QPainterPath collar;
    if (rank == 12) {
        collar.moveTo(13.5, 22.5);
        collar.quadTo(21.5, 30, 29.5, 22.5);
        collar.quadTo(21.5, 25, 13.5, 22.5);
        collar.closeSubpath();
        shape(p, collar, CourtYellow, 0.8);
        return;
    }
    collar.moveTo(9.5, 24.5);
    collar.quadTo(21.5, 19.5, 33.5, 24.5);
    collar.quadTo(21.5, 30.5, 9.5, 24.5);
    collar.closeSubpath();
    shape(p, collar, White);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Black);
    for (const QPoint &pt : {QPoint(14, 24), QPoint(21, 26), QPoint(28, 24)}) {
        p.drawPoint(pt);
        p.drawPoint(pt + QPoint(0, 1));
    }
    p.setRenderHint(QPainter::Antialiasing, true);
}

void drawFace(QPainter &p, qreal cx, qreal cy, qreal rx, qreal ry, bool beard, const QColor &hair)
{
    QPainterPath face;
    face.addEllipse(QPointF(cx, cy), rx, ry);
    shape(p, face, Skin);
    if (beard) {
        QPainterPath b;
        // The beard's lower edge reaches 5 below the face, and its upper edge hangs from cheek to
        // cheek through cy + 4 at the middle. It is drawn over the face but before the features,
        // so the mouth stays visible.
        b.moveTo(cx - rx + 0.3, cy);
        b.quadTo(cx - rx + 0.5, cy + ry + 4, cx, cy + ry + 5);
        b.quadTo(cx + rx - 0.5, cy + ry + 4, cx + rx - 0.3, cy);
        b.quadTo(cx + 2, cy + 4, cx, cy + 4);
        b.quadTo(cx - 2, cy + 4, cx - rx + 0.3, cy);
        b.closeSubpath();
        shape(p, b, hair, 0.8);
    }
    // Features, one pixel each so they stay sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Features are placed on whole pixels: cx = 21.5 gives column 21, whose centre is 21.5, so
    // eyes at 19 and 23 stay even about the face. The jack's cy of 14.5 floors to 14, the same row
    // as for the king and queen.
    const int ix = qFloor(cx), iy = qFloor(cy);
    p.setPen(Black);
    p.drawPoint(ix - 2, iy - 1);
    p.drawPoint(ix + 2, iy - 1);
    p.setPen(QColor(70, 40, 20));
    p.drawLine(ix - 3, iy - 3, ix - 1, iy - 3);
    p.drawLine(ix + 1, iy - 3, ix + 3, iy - 3);
    p.setPen(QColor(200, 140, 110));
    p.drawPoint(ix, iy + 1);
    p.setPen(CourtRed);
    p.drawLine(ix - 1, iy + 3, ix + 1, iy + 3);
    if (!beard) {
        p.setPen(QColor(246, 160, 150));
        p.drawPoint(ix - 3, iy + 2);
        p.drawPoint(ix + 3, iy + 2);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
}

void drawHand(QPainter &p, qreal x, qreal y)
{
    QPainterPath h;
    h.addEllipse(QPointF(x, y), 2.3, 2.0);
    shape(p, h, Skin, 0.8);
}

void drawKingHalf(QPainter &p, const CourtColours &c)
{
    // Hair behind the head.
    QPainterPath hair;
    // Order is depth here, as in the other two figures: each part covers what was drawn before it,
    // so the face hides the middle of the hair and the crown its top.
    hair.addRoundedRect(QRectF(14.5, 7.5, 14, 14), 4, 4);
    shape(p, hair, c.hair);
    drawRobe(p, c, 13);
    drawCollar(p, 13);
    // Sword raised at the right, held at the hilt.
    // The blade pixel by pixel: black edges, a bright face and a grey fuller.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Black);
    p.drawLine(QPoint(35, 3), QPoint(35, 28));
    p.drawLine(QPoint(38, 3), QPoint(38, 28));
    p.drawPoint(36, 1);
    p.drawPoint(37, 1);
    p.drawPoint(35, 2);
    p.drawPoint(38, 2);
    p.setPen(White);
    p.drawLine(QPoint(36, 2), QPoint(36, 28));
    p.setPen(QColor(160, 168, 190));
    p.drawLine(QPoint(37, 2), QPoint(37, 28));
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath arm;
    arm.moveTo(33, 25);
    arm.quadTo(37, 29, 36.5, 34.5);
    limb(p, arm, c.trim, 3.6);
    drawHand(p, 36.5, 33.5);
    // Cross-guard above the fist.
    shape(p, polygonPath({{32.5, 29}, {41, 29}, {41, 31}, {32.5, 31}}), CourtYellow, 0.9);
    drawFace(p, 21.5, 14, 5.5, 6.5, true, c.hair);
    // Crown: three points with jewels.
    shape(p, polygonPath({{14.5, 8.5}, {14, 1}, {18, 4.5}, {21.5, 0}, {25, 4.5}, {29, 1}, {28.5, 8.5}}), CourtYellow);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Black);
    p.drawLine(QPoint(15, 6), QPoint(28, 6));
    p.setPen(CourtRed);
    p.drawPoint(17, 7);
    p.drawPoint(21, 7);
    p.drawPoint(22, 7);
    p.drawPoint(26, 7);
    p.setPen(CourtBlue);
    p.drawPoint(21, 3);
    p.setRenderHint(QPainter::Antialiasing, true);
}

void drawQueenHalf(QPainter &p, const CourtColours &c)
{
    // Long hair framing the face and falling to the shoulders.
    QPainterPath hair;
    hair.moveTo(15, 9);
    hair.quadTo(21.5, 3.5, 28, 9);
    hair.cubicTo(30, 14, 29, 20, 31, 25);
    hair.quadTo(21.5, 26, 12, 25);
    hair.cubicTo(14, 20, 13, 14, 15, 9);
    hair.closeSubpath();
    shape(p, hair, c.hair);
    drawRobe(p, c, 12);
    drawCollar(p, 12);
    // The flower in her right hand (viewer's left).
    p.setPen(QPen(Black, 1));
    p.drawLine(QPointF(7.5, 33), QPointF(7.5, 20));
    QPainterPath petals;
    // Neighbouring petals overlap, and with the default odd-even rule the overlaps would be holes.
    petals.setFillRule(Qt::WindingFill);
    for (int k = 0; k < 5; ++k) {
        const qreal a = k * 2 * M_PI / 5 - M_PI / 2;
        petals.addEllipse(QPointF(7.5 + 2.5 * qCos(a), 17.5 + 2.5 * qSin(a)), 1.9, 1.9);
    }
    shape(p, petals, CourtRed, 0.8);
    QPainterPath centre;
    centre.addEllipse(QPointF(7.5, 17.5), 1.3, 1.3);
    shape(p, centre, CourtYellow, 0);
    QPainterPath leaf;
    leaf.moveTo(7.5, 26);
    leaf.quadTo(3, 24, 3.5, 21.5);
    leaf.quadTo(7, 22.5, 7.5, 26);
    leaf.closeSubpath();
    shape(p, leaf, c.trim == CourtBlue ? CourtBlue : CourtRed, 0.7);
    QPainterPath arm;
    arm.moveTo(5, 29);
    arm.quadTo(6, 34, 8, 33.5);
    limb(p, arm, c.trim, 3.4);
    drawHand(p, 8, 32.5);
    drawFace(p, 21.5, 14, 5, 6, false, c.hair);
    // A small crown with pearls on its points.
    shape(p, polygonPath({{16, 8.5}, {15.5, 3.5}, {18.7, 5.5}, {21.5, 1.5}, {24.3, 5.5}, {27.5, 3.5}, {27, 8.5}}), CourtYellow);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(White);
    p.drawPoint(21, 2);
    p.setPen(CourtRed);
    p.drawPoint(21, 7);
    p.drawPoint(18, 7);
    p.drawPoint(25, 7);
    p.setRenderHint(QPainter::Antialiasing, true);
}

void drawJackHalf(QPainter &p, const CourtColours &c)
{
    // Halberd at the right, behind the figure.
    p.setPen(QPen(Black, 1.3));
    p.drawLine(QPointF(37.5, 3), QPointF(37.5, HalfH + 1));
    shape(p, polygonPath({{37.5, 0}, {39.5, 4}, {35.5, 4}}), White, 0.8);
    QPainterPath blade;
    blade.moveTo(38, 5);
    blade.quadTo(42.8, 6, 42.3, 12.5);
    blade.quadTo(40, 10, 38, 10.5);
    blade.closeSubpath();
    shape(p, blade, White, 0.8);
    shape(p, polygonPath({{37, 6}, {33.5, 8}, {37, 9.5}}), White, 0.8);
    drawRobe(p, c, 11);
    drawCollar(p, 11);
    QPainterPath arm;
    arm.moveTo(34, 24.5);
    arm.quadTo(38.5, 28, 37.5, 32);
    limb(p, arm, c.trim, 3.6);
    drawHand(p, 37.5, 32);
    // Short curls at the sides of the face.
    QPainterPath hair;
    // The hair spans 14.5 to 28.5 and the face, drawn next, 16 to 27, so only the sides are left;
    // the cap and its band then hide the upper edge.
    hair.addRoundedRect(QRectF(14.5, 8, 14, 11), 4, 4);
    shape(p, hair, c.hair);
    drawFace(p, 21.5, 14.5, 5.5, 6.5, false, c.hair);
    // A flat cap with a band and a plume.
    QPainterPath plume;
    plume.moveTo(25, 4);
    plume.cubicTo(27, 0.5, 30, -0.5, 33, 0.5);
    plume.cubicTo(30, 1.5, 28.5, 3.5, 27.5, 6);
    plume.closeSubpath();
    shape(p, plume, CourtYellow, 0.8);
    QPainterPath cap;
    cap.moveTo(13, 8.5);
    cap.quadTo(14, 2, 21.5, 2);
    cap.quadTo(29, 2, 30, 8.5);
    cap.closeSubpath();
    shape(p, cap, c.trim);
    shape(p, polygonPath({{13, 6.5}, {30, 6.5}, {30, 9}, {13, 9}}), CourtYellow);
}

void drawCourt(QImage &card, int rank, Suit s)
{
    const CourtColours c = courtColours(s, rank);
    QImage half = blank(HalfW, HalfH, White);
    {
        // This painter has to end before stamp opens its own on the same picture, as an image
        // takes one active painter at a time.
        QPainter p(&half);
        p.setRenderHint(QPainter::Antialiasing, true);
        switch (rank) {
        case 10: drawJackHalf(p, c); break;
        case 11: drawQueenHalf(p, c); break;
        default: drawKingHalf(p, c); break;
        }
    }
    // The suit sign inside the frame, on the side away from the held object.
    const QSize ps = indexPipSize(s);
    const QImage pip = pipImage(s, ps.width(), ps.height());
    // The queen holds her flower at the left, so her sign goes to the right: 43 - 9 - 1 = 33 for a
    // sign 9 wide. Stamped before the half is copied and turned, it appears in both halves.
    stamp(half, pip, rank == 11 ? HalfW - ps.width() - 1 : 1, 1);

    const QColor line = isRed(s) ? SuitRed : CourtBlue;
    stamp(card, half, FrameL + 1, FrameT + 1);
    // The upper half fills rows 7 to 47 and the turned one rows 48 to 88. The dividing line drawn
    // next lies on row 47, over the last row of the upper half.
    stamp(card, half.mirrored(true, true), FrameL + 1, FrameT + 1 + HalfH);

    // The frame, and a one-pixel line where the two halves meet.
    for (int x = FrameL; x <= FrameR; ++x)
        setPx(card, x, FrameT + HalfH, line);
    for (int x = FrameL; x <= FrameR; ++x) {
        setPx(card, x, FrameT, line);
        setPx(card, x, FrameB, line);
    }
    for (int y = FrameT; y <= FrameB; ++y) {
        setPx(card, FrameL, y, line);
        setPx(card, FrameR, y, line);
    }
}

// ---------------------------------------------------------------------------
// The joker

void drawJoker(QImage &card)
{
    const QColor outline(88, 88, 88), light(236, 236, 236), face(196, 196, 196), shade(128, 128, 128);
    card.fill(White);
    // Bevelled grey frame: light on the top-left, dark on the bottom-right,
    // then a sunken inner edge.
    auto ring = [&](int inset, const QColor &tl, const QColor &br) {
        // Top and bottom rows are drawn first and the side columns over them, so the bottom-left
        // corner pixel takes tl and the top-right one br.
        const int l = inset, t = inset, r = CardW - 1 - inset, b = CardH - 1 - inset;
        for (int x = l; x <= r; ++x) {
            setPx(card, x, t, tl);
            setPx(card, x, b, br);
        }
        for (int y = t; y <= b; ++y) {
            setPx(card, l, y, tl);
            setPx(card, r, y, br);
        }
    };
    ring(1, light, shade);
    ring(2, light, shade);
    ring(3, face, face);
    ring(4, face, face);
    ring(5, shade, light);
    roundedOutline(card, QRect(0, 0, CardW, CardH), outline, White);
    // Soften the inner corners of the outline onto the bevel.
    setPx(card, 2, 2, light);
    setPx(card, CardW - 3, CardH - 3, shade);

    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal cx = 35.5;
    const QColor red = CourtRed, yellow = CourtYellow;

    // Harlequin shoulders at the bottom.
    p.save();
    p.setClipRect(QRect(6, 6, CardW - 12, CardH - 12));
    QPainterPath body;
    body.moveTo(8, 92);
    body.quadTo(10, 72, cx, 70);
    body.quadTo(61, 72, 63, 92);
    body.closeSubpath();
    shape(p, body, red);
    // IntersectClip keeps the rectangle in force as well, which cuts the body off at row 89,
    // inside the bevel; the default would replace it with the body alone.
    p.setClipPath(body, Qt::IntersectClip);
    for (int k = -6; k <= 6; ++k) {
        if (k % 2 == 0)
            continue;
        // Only odd k get here: centres at -30, -18, -6, 6, 18 and 30 from cx, and each diamond is
        // 12 wide, so neighbours touch at their side corners.
        QPainterPath d = polygonPath({{cx + k * 6.0, 72}, {cx + k * 6.0 + 6, 82}, {cx + k * 6.0, 92}, {cx + k * 6.0 - 6, 82}});
        shape(p, d, yellow, 0.8);
    }
    p.restore();

    // Ruff collar of alternating scallops.
    for (int k = 0; k < 7; ++k) {
        QPainterPath s;
        s.addEllipse(QPointF(cx - 15 + k * 5, 70), 4, 3.2);
        shape(p, s, k % 2 ? yellow : red, 0.8);
    }

    // The face.
    QPainterPath head;
    head.addEllipse(QPointF(cx, 53), 11, 12.5);
    shape(p, head, Skin);

    // Hat: three floppy points, alternately red and yellow, each with a bell.
    QPainterPath left;
    left.moveTo(cx - 11, 47);
    left.cubicTo(cx - 16, 38, cx - 22, 30, cx - 27, 33);
    left.cubicTo(cx - 20, 26, cx - 10, 30, cx - 4, 40);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(cx + 11, 47);
    right.cubicTo(cx + 16, 38, cx + 22, 30, cx + 27, 33);
    right.cubicTo(cx + 20, 26, cx + 10, 30, cx + 4, 40);
    right.closeSubpath();
    QPainterPath middle;
    middle.moveTo(cx - 8, 42);
    middle.cubicTo(cx - 7, 30, cx - 1, 20, cx + 6, 16);
    middle.cubicTo(cx + 3, 24, cx + 6, 34, cx + 8, 42);
    middle.closeSubpath();
    shape(p, middle, yellow);
    shape(p, left, red);
    shape(p, right, red);
    // Band across the brow with diamonds.
    QPainterPath band;
    band.moveTo(cx - 12, 47);
    band.quadTo(cx, 37, cx + 12, 47);
    band.lineTo(cx + 11, 43);
    band.quadTo(cx, 34, cx - 11, 43);
    band.closeSubpath();
    shape(p, band, yellow);
    for (int k = -2; k <= 2; ++k) {
        // The outer diamonds sit lower to follow the bend of the band: y is 41.5 in the middle,
        // 42.7 for k = 1 and 43.9 for k = 2.
        const qreal x = cx + k * 4.5, y = 41.5 + qAbs(k) * 1.2;
        shape(p, polygonPath({{x, y - 2}, {x + 1.6, y}, {x, y + 2}, {x - 1.6, y}}), red, 0);
    }
    auto bell = [&](qreal x, qreal y, const QColor &c) {
        QPainterPath b;
        b.addEllipse(QPointF(x, y), 2.6, 2.6);
        shape(p, b, c, 0.8);
    };
    bell(cx - 27.5, 34.5, yellow);
    bell(cx + 27.5, 34.5, yellow);
    bell(cx + 6.5, 15, red);

    // Features: eyes, red nose, rosy cheeks and a wide grin.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Black);
    fillRect(card, 30, 51, 2, 2, Black);
    fillRect(card, 39, 51, 2, 2, Black);
    p.setPen(Black);
    p.drawPoint(29, 49);
    p.drawPoint(30, 49);
    p.drawPoint(31, 49);
    p.drawPoint(39, 49);
    p.drawPoint(40, 49);
    p.drawPoint(41, 49);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath nose;
    nose.addEllipse(QPointF(cx, 56), 1.8, 1.8);
    shape(p, nose, red, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 160, 150));
    p.drawEllipse(QPointF(cx - 7, 58), 2, 1.5);
    p.drawEllipse(QPointF(cx + 7, 58), 2, 1.5);
    QPainterPath grin;
    grin.moveTo(cx - 5.5, 59.5);
    grin.quadTo(cx, 66, cx + 5.5, 59.5);
    grin.quadTo(cx, 62, cx - 5.5, 59.5);
    grin.closeSubpath();
    shape(p, grin, red, 0.8);

    // JOKER across the top.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(9);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    f.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(f);
    p.setPen(red);
    p.drawText(QRect(6, 6, CardW - 12, 11), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("JOKER"));
}

// ---------------------------------------------------------------------------
// The sheet

QImage drawFace(int code)
{
    // Codes run from 1 to 53. The joker must return before the suit is worked out, since (53 - 1)
    // / 13 = 4 is no Suit.
    QImage card = blank(CardW, CardH, White);
    if (code == 53) {
        drawJoker(card);
        return card;
    }
    // Code 20 gives suit 19 / 13 = 1, diamonds, and rank 19 % 13 = 6, the seven.
    const Suit s = static_cast<Suit>((code - 1) / 13);
    const int rank = (code - 1) % 13;
    if (rank == 0)
        drawAce(card, s);
    else if (rank <= 9)
        drawPips(card, rank, s);
    else
        drawCourt(card, rank, s);
    drawIndices(card, rank, s);
    // Drawn last, since its corner pieces also blank the pixels outside the rounding.
    roundedOutline(card, QRect(0, 0, CardW, CardH), suitColour(s), White);
    return card;
}

QImage drawSheet()
{
    // 13 columns by 5 rows make 923 x 480. Each suit takes a row in the order of Suit; the fifth
    // holds the joker at column 0 and otherwise stays white.
    QImage sheet(13 * CardW, 5 * CardH, QImage::Format_RGB32);
    sheet.fill(White);
    QPainter p(&sheet);
    for (int code = 1; code <= 53; ++code) {
        const int row = (code - 1) / 13, col = (code - 1) % 13;
        p.drawImage(col * CardW, row * CardH, drawFace(code));
    }
    return sheet;
}

// ---------------------------------------------------------------------------
// Card backs: a white rim inside a grey edge, and a pattern field with
// rounded corners and its own border line.

constexpr int FieldInset = 4;
// The field is 63 x 88 at (4, 4); the pattern functions see only this picture, with their own (0,
// 0) at its corner.
const QRect FieldRect(FieldInset, FieldInset, CardW - 2 * FieldInset, CardH - 2 * FieldInset);

QImage backFrame(const std::function<void(QImage &)> &pattern, const QColor &border)
{
    // The pattern may paint the whole field, as the border and the white corners go over it
    // afterwards. It must end its painters before returning; those below are locals of the
    // lambdas, so that happens by itself.
    QImage field(FieldRect.size(), QImage::Format_RGB32);
    field.fill(White);
    pattern(field);
    roundedOutline(field, field.rect(), border, White);

    QImage back(CardW, CardH, QImage::Format_RGB32);
    back.fill(White);
    {
        QPainter p(&back);
        p.drawImage(FieldRect.topLeft(), field);
    }
    roundedOutline(back, back.rect(), QColor(90, 90, 90), White);
    return back;
}

QImage backLattice()
{
    return backFrame([](QImage &f) {
        const QColor navy(14, 36, 112), line(96, 148, 232), dot(255, 255, 255);
        f.fill(navy);
        // Diagonal lattice, one pixel wide, no antialiasing so it stays crisp.
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x) {
                // A remainder in C++ takes the sign of the left operand, so x - y needs the second
                // step: for x = 1, y = 4, -3 % 8 is -3 and becomes 5. a and b are 0 on the two
                // sets of diagonals.
                const int a = (x + y) % 8, b = ((x - y) % 8 + 8) % 8;
                if (a == 0 || b == 0)
                    f.setPixelColor(x, y, line);
                if (a == 0 && b == 0) {
                    f.setPixelColor(x, y, dot);
                }
            }
        // Small diamonds in the lattice cells alternate.
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x) {
                const int a = (x + y) % 16, b = ((x - y) % 16 + 16) % 16;
                if ((a == 4 || a == 12) && (b == 4 || b == 12))
                    f.setPixelColor(x, y, QColor(190, 210, 255));
            }
        // Double inner border on a plain navy margin.
        QPainter p(&f);
        // Four nested rectangles clear a margin of four pixels. drawRect with a one-pixel pen
        // covers one more column and row than its size, which is why the width is reduced by 1 + 2
        // * k; the borders at 2 and 4 follow the same rule with 5 and 9.
        p.setPen(navy);
        for (int k = 0; k < 4; ++k)
            p.drawRect(k, k, f.width() - 1 - 2 * k, f.height() - 1 - 2 * k);
        p.setPen(QColor(220, 230, 255));
        p.drawRect(2, 2, f.width() - 5, f.height() - 5);
        p.setPen(QColor(96, 148, 232));
        p.drawRect(4, 4, f.width() - 9, f.height() - 9);
    }, QColor(14, 36, 112));
}

QImage backDiamonds()
{
    return backFrame([](QImage &f) {
        const QColor dark(150, 0, 16), light(206, 28, 40), gold(240, 196, 80);
        // Argyle: diamonds 10 wide, 14 high in alternating reds, with thin
        // gold diagonals crossing them.
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x) {
                const int cx = x + 4, cy = y - 8;   // shift so the pattern centres on the field
                // Rounding has to go down, not towards zero: cy starts at -8, which belongs to
                // cell -1, while integer division would give 0.
                const int i = qFloor(cx / 10.0), j = qFloor(cy / 14.0);
                // u and v run from -1 to just under 1 across a cell and are 0 at its centre, so
                // |u| + |v| <= 1 is the diamond inscribed in the cell.
                const qreal u = (cx - i * 10 - 5) / 5.0, v = (cy - j * 14 - 7) / 7.0;
                const bool inside = qAbs(u) + qAbs(v) <= 1.0;
                const bool odd = (i + j) % 2 != 0;
                // Even cells get a light diamond on dark corners, odd cells the reverse. Pixel (1,
                // 15) has cx = 5 and cy = 7, the centre of cell (0, 0): inside is true and odd
                // false, so it is light.
                f.setPixelColor(x, y, inside == odd ? dark : light);
            }
        // Thin gold lines through the diamond centres, both ways.
        QPainter p(&f);
        p.setPen(gold);
        for (int k = -12; k <= 12; ++k) {
            // (31, 43) is a diamond centre, as cx = 35 and cy = 35 give u = v = 0. The lines go
            // 140 down for every 100 across, the 14 to 10 of the diamonds, and reach past the
            // field so that the image edge cuts them.
            const int x0 = k * 20 + 31, y0 = 43;
            p.drawLine(QPoint(x0 - 100, y0 - 140), QPoint(x0 + 100, y0 + 140));
            p.drawLine(QPoint(x0 + 100, y0 - 140), QPoint(x0 - 100, y0 + 140));
        }
        // p has to end before q begins on the same image.
        p.end();
        QPainter q(&f);
        q.setPen(QColor(255, 230, 150));
        q.drawRect(2, 2, f.width() - 5, f.height() - 5);
    }, QColor(120, 0, 10));
}

QImage backRosette()
{
    return backFrame([](QImage &f) {
        const QColor green(0, 104, 56), fine(40, 140, 84), gold(238, 200, 90);
        f.fill(green);
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x)
                if ((x + y) % 4 == 0 || ((x - y) % 4 + 4) % 4 == 0)
                    f.setPixelColor(x, y, fine);
        QPainter p(&f);
        p.setRenderHint(QPainter::Antialiasing, true);
        const QPointF c(f.width() / 2.0, f.height() / 2.0);
        auto rosette = [&](QPointF at, qreal r, int petals) {
            // Paints a pale disc, the petals over it and a gold centre on top. Both petal counts
            // used, 16 and 8, are even; with an odd one the first and last petals would be
            // neighbours of the same colour.
            p.setPen(QPen(QColor(0, 60, 30), 0.8));
            p.setBrush(QColor(250, 246, 220));
            p.drawEllipse(at, r + 1.5, r + 1.5);
            for (int k = 0; k < petals; ++k) {
                const qreal a = k * 2 * M_PI / petals;
                QPainterPath petal;
                petal.moveTo(at);
                // A petal goes from the centre to its tip at distance r and back, with control
                // points 0.35 radians to either side at 0.8 r; for r = 15 that is 12.
                petal.quadTo(at + QPointF(qCos(a - 0.35), qSin(a - 0.35)) * r * 0.8, at + QPointF(qCos(a), qSin(a)) * r);
                petal.quadTo(at + QPointF(qCos(a + 0.35), qSin(a + 0.35)) * r * 0.8, at);
                p.setBrush(k % 2 ? gold : QColor(210, 60, 40));
                p.setPen(QPen(QColor(90, 50, 0), 0.6));
                p.drawPath(petal);
            }
            p.setBrush(gold);
            p.setPen(QPen(QColor(90, 50, 0), 0.6));
            p.drawEllipse(at, r * 0.25, r * 0.25);
        };
        // A ring of gold around the centre rosette.
        p.setPen(QPen(gold, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 19, 19);
        p.setPen(QPen(gold, 0.8, Qt::DotLine));
        p.drawEllipse(c, 22, 22);
        rosette(c, 15, 16);
        for (QPointF corner : {QPointF(9, 9), QPointF(f.width() - 9, 9), QPointF(9, f.height() - 9),
                               QPointF(f.width() - 9, f.height() - 9)})
            rosette(corner, 5.5, 8);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(gold);
        p.setBrush(Qt::NoBrush);
        p.drawRect(2, 2, f.width() - 5, f.height() - 5);
    }, QColor(0, 70, 36));
}

QImage backPlaid()
{
    return backFrame([](QImage &f) {
        // A tartan sett, repeated and woven 2/2 twill: at each pixel either the
        // warp (by column) or the weft (by row) shows, in diagonal steps.
        struct Stripe { QColor c; int w; };
        const std::array<Stripe, 9> sett{{
            {QColor(176, 18, 30), 10}, {QColor(20, 30, 80), 6}, {QColor(176, 18, 30), 2},
            {QColor(20, 30, 80), 6}, {QColor(176, 18, 30), 6}, {QColor(240, 200, 60), 1},
            {QColor(176, 18, 30), 6}, {QColor(16, 80, 40), 8}, {QColor(250, 250, 250), 1},
        }};
        // Summed from the table, so a changed stripe needs no second number kept in step; the
        // widths above make 46.
        int period = 0;
        for (const Stripe &s : sett)
            period += s.w;
        auto colourAt = [&](int v) {
            // k is brought into 0 to period - 1, for negative v too, and then walked down the
            // stripes: v = 12 leaves 2 after the first stripe of 10, which falls in the second.
            int k = ((v % period) + period) % period;
            for (const Stripe &s : sett) {
                if (k < s.w)
                    return s.c;
                k -= s.w;
            }
            // Not reached, since k is below the sum of the widths, but the lambda needs a value at
            // its end.
            return sett[0].c;
        };
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x) {
                const QColor warp = colourAt(x + 4), weft = colourAt(y + 10);
                // Along a row two pixels show the warp and the next two the weft: x + y = 0 and 1
                // give warp, 2 and 3 weft. Each row down shifts this by one pixel to the left,
                // which makes the diagonal.
                const bool warpShows = ((x + y) / 2) % 2 == 0;
                f.setPixelColor(x, y, warpShows ? warp : weft);
            }
    }, QColor(20, 30, 80));
}

QImage backStars()
{
    return backFrame([](QImage &f) {
        for (int y = 0; y < f.height(); ++y) {
            // t goes from 0 on the first row to 1 on the last, so the sky runs from (10, 12, 90)
            // to (40, 20, 60).
            const qreal t = y / qreal(f.height() - 1);
            const QColor c(int(10 + 30 * t), int(12 + 8 * t), int(60 + 30 * (1 - t)));
            for (int x = 0; x < f.width(); ++x)
                f.setPixelColor(x, y, c);
        }
        // The fixed seed gives the same stars on each run. Each star takes three numbers in order,
        // x, y and level, so an added or moved draw changes the stars after it.
        QRandomGenerator rng(20240605);
        for (int k = 0; k < 120; ++k) {
            const int x = rng.bounded(f.width()), y = rng.bounded(f.height());
            const int level = 120 + rng.bounded(136);
            f.setPixelColor(x, y, QColor(level, level, qMin(255, level + 30)));
        }
        auto star = [&](int x, int y, const QColor &c, int arm) {
            for (int k = -arm; k <= arm; ++k) {
                // Arms fade evenly: with arm = 3 the factors are 3/4, 2/4 and 1/4 at distances 1,
                // 2 and 3.
                const QColor dim = k == 0 ? c : QColor(c.red() * (arm + 1 - qAbs(k)) / (arm + 1),
                                                       c.green() * (arm + 1 - qAbs(k)) / (arm + 1),
                                                       c.blue() * (arm + 1 - qAbs(k)) / (arm + 1));
                auto blend = [&](int px, int py) {
                    if (!f.rect().contains(px, py))
                        return;
                    const QColor o = f.pixelColor(px, py);
                    // Taking the larger value per channel means a star can only brighten the sky;
                    // it also makes the centre, which both arms visit, come out the same.
                    f.setPixelColor(px, py, QColor(qMax(o.red(), dim.red()), qMax(o.green(), dim.green()),
                                                   qMax(o.blue(), dim.blue())));
                };
                blend(x + k, y);
                blend(x, y + k);
            }
        };
        const std::array<QPoint, 9> bright{{{12, 14}, {48, 10}, {30, 30}, {8, 48}, {52, 44},
                                            {22, 66}, {44, 74}, {14, 82}, {55, 62}}};
        for (size_t k = 0; k < bright.size(); ++k)
            star(bright[k].x(), bright[k].y(), k % 3 == 0 ? QColor(255, 240, 180) : QColor(230, 240, 255),
                 k % 2 ? 3 : 2);
        // A crescent moon.
        QPainter p(&f);
        p.setRenderHint(QPainter::Antialiasing, true);
        QPainterPath moon;
        moon.addEllipse(QPointF(40, 40), 10, 10);
        QPainterPath bite;
        bite.addEllipse(QPointF(45, 36), 9, 9);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 226, 120));
        // The crescent is the disc minus a slightly smaller one moved 5 right and 4 up, so it is
        // thickest at the lower left.
        p.drawPath(moon.subtracted(bite));
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(200, 200, 230));
        p.setBrush(Qt::NoBrush);
        p.drawRect(2, 2, f.width() - 5, f.height() - 5);
    }, QColor(10, 10, 50));
}

QImage backSunburst()
{
    return backFrame([](QImage &f) {
        const QPointF c(f.width() / 2.0, f.height() / 2.0);
        const QColor a(236, 104, 0), b(255, 196, 40);
        // Must be even: ray 27 meets ray 0 where the angle jumps from pi to -pi, and with an odd
        // number two rays of one colour would lie side by side there.
        constexpr int Rays = 28;
        // Rays by angle, sampled 4 x 4 per pixel for clean edges.
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x) {
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx) {
                        const qreal ang = std::atan2(y + (sy + 0.5) / 4 - c.y(), x + (sx + 0.5) / 4 - c.x());
                        const int ray = int(std::floor((ang + M_PI) / (2 * M_PI) * Rays));
                        hits += ray % 2;
                    }
                // t is the share of samples on odd rays; 8 of 16 mixes the colours evenly, giving
                // a green of 104 / 2 + 196 / 2 = 150.
                const qreal t = hits / 16.0;
                f.setPixelColor(x, y, QColor(int(a.red() * (1 - t) + b.red() * t), int(a.green() * (1 - t) + b.green() * t),
                                             int(a.blue() * (1 - t) + b.blue() * t)));
            }
        QPainter p(&f);
        p.setRenderHint(QPainter::Antialiasing, true);
        // The gradient fades to nothing at radius 20, the radius of the circle it fills, so the
        // glow has no hard edge.
        QRadialGradient glow(c, 20);
        glow.setColorAt(0, QColor(255, 255, 220, 200));
        glow.setColorAt(1, QColor(255, 255, 220, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, 20, 20);
        p.setPen(QPen(QColor(170, 40, 0), 1.2));
        p.setBrush(QColor(255, 220, 60));
        p.drawEllipse(c, 10, 10);
        p.setPen(QPen(QColor(200, 80, 0), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 7, 7);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(170, 40, 0));
        p.drawRect(2, 2, f.width() - 5, f.height() - 5);
    }, QColor(150, 40, 0));
}

std::array<QImage, 6> drawBacks()
{
    // The order decides the file names in main: the lattice becomes BACK01.BMP and the sunburst
    // BACK06.BMP.
    return {backLattice(), backDiamonds(), backRosette(), backPlaid(), backStars(), backSunburst()};
}

// ---------------------------------------------------------------------------
// Contact sheet: the face sheet at 1:1 and the six backs below it.

QImage drawContact(const QImage &sheet, const std::array<QImage, 6> &backs)
{
    constexpr int Margin = 16, Gap = 12, Label = 14;
    const int w = sheet.width() + 2 * Margin;
    // 16 + 14 + 480 + 12 + 14 + 96 + 16 = 648 from top to bottom. The positions below add up the
    // same parts and have to change with them.
    const int h = Margin + Label + sheet.height() + Gap + Label + CardH + Margin;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(40, 44, 48));
    QPainter p(&img);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(QColor(220, 220, 220));
    p.drawText(Margin, Margin + 10, QStringLiteral("cardsheet.png  923 x 480 (1:1)"));
    p.drawImage(Margin, Margin + Label, sheet);
    const int by = Margin + Label + sheet.height() + Gap;
    for (int k = 0; k < 6; ++k) {
        const int x = Margin + k * (CardW + Gap);
        p.drawText(x, by + 10, QStringLiteral("BACK%1").arg(k + 1, 2, 10, QLatin1Char('0')));
        p.drawImage(x, by + Label, backs[size_t(k)]);
    }
    return img;
}

bool save(const QImage &img, const QString &path, const char *format)
{
    // The result of mkpath isn't needed, as a missing folder makes the save below fail and be
    // reported.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!img.save(path, format)) {
        std::fprintf(stderr, "gen_cards: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(QDir::cleanPath(path)));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to happen before the application object is built, since Qt picks its platform plugin
    // then. A value already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // __FILE__ may be relative, depending on how the compiler was called, and absolutePath then
    // resolves it against the current folder; in that case the default depends on where the
    // program is started.
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/..");

    for (const char *family : {"Liberation Sans", "Liberation Sans Narrow"}) {
        QFont font(QString::fromLatin1(family));
        // Qt substitutes a missing font without an error, and QFontInfo tells which family was
        // really matched. This is only a warning: the cards are still drawn, with other letter
        // shapes, and the exit code doesn't change.
        if (QFontInfo(font).family() != QString::fromLatin1(family))
            std::fprintf(stderr, "gen_cards: warning: font \"%s\" not found (install fonts-liberation)\n", family);
    }

    const QImage sheet = drawSheet();
    const std::array<QImage, 6> backs = drawBacks();

    bool ok = save(sheet, root + QStringLiteral("/src/assets/images/cardsheet.png"), "PNG");
    for (int k = 0; k < 6; ++k) {
        const QString name = QStringLiteral("/src/assets/runtime/BMP/BACK%1.BMP").arg(k + 1, 2, 10, QLatin1Char('0'));
        // save stands left of && so that it runs even after an earlier failure; the other way
        // round one bad file would stop the rest. The conversion gives 24-bit pixels.
        ok = save(backs[size_t(k)].convertToFormat(QImage::Format_RGB888), root + name, "BMP") && ok;
    }
    ok = save(drawContact(sheet, backs), root + QStringLiteral("/tools/contact-cards.png"), "PNG") && ok;
    return ok ? 0 : 1;
}
