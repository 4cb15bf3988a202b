// Draws the table artwork (everything but the card faces and backs) into
// src/assets/images/, plus tools/contact-table.png, a sheet of every picture
// at 1:1 with a mock-up of the assembled table for judging the look.
//
//   QT_QPA_PLATFORM=offscreen gen_table [output-root]   (default: repo root)

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Greys of the bevelled metal, lightest first.
const QColor kWhite(255, 255, 255);
const QColor kLight(224, 224, 224);
const QColor kFace(192, 192, 192);
const QColor kShade(128, 128, 128);
const QColor kDark(64, 64, 64);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);

// A new QImage has undefined pixels, so the fill is what makes the picture start in a known state.
// RGB32 carries no transparency; the two layers that need it, in makeTitle and makeIcon, build
// ARGB32 images themselves.
QImage newImage(int w, int h, QColor fill)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// The size is in pixels, not points, so text keeps its size against the fixed pixel layouts
// whatever the screen resolution reported to Qt.
QFont font(const char *family, int pixelSize, bool bold = true)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Both end points are painted, so a line from x 0 to x 9 covers ten pixels. The pen stays set on
// the painter afterwards.
void line(QPainter &p, int x1, int y1, int x2, int y2, QColor c)
{
    p.setPen(QPen(c, 1));
    p.drawLine(x1, y1, x2, y2);
}

// A one-pixel bevel ring on the rectangle's edge: `tl` on top and left,
// `br` on bottom and right.
void ring(QPainter &p, QRect r, QColor tl, QColor br)
{
    // QRect's right() and bottom() are the last pixels inside the rectangle, so the ring stays
    // within r. The lower two lines start one pixel in, which leaves the top-right and bottom-left
    // corners in `tl`; only the bottom-right corner takes `br`.
    line(p, r.left(), r.top(), r.right(), r.top(), tl);
    line(p, r.left(), r.top(), r.left(), r.bottom(), tl);
    line(p, r.left() + 1, r.bottom(), r.right(), r.bottom(), br);
    line(p, r.right(), r.top() + 1, r.right(), r.bottom(), br);
}

// Two-pixel raised (or sunken) bevel just inside r.
void bevel(QPainter &p, QRect r, bool raised)
{
    // The second ring is the same rectangle pulled in by one pixel on each side, so together the
    // two rings take up exactly the outer two pixels of r.
    if (raised) {
        ring(p, r, kWhite, kBlack);
        ring(p, r.adjusted(1, 1, -1, -1), kLight, kShade);
    } else {
        ring(p, r, kShade, kWhite);
        ring(p, r.adjusted(1, 1, -1, -1), kBlack, kLight);
    }
}

// A grey frame around a field: raised outside, brushed grey face, sunken
// edge around the field. `m` is the frame's width on each side.
void frame(QImage &img, QRect outer, QMargins m, QColor field = kBlack)
{
    // This painter ends when the function returns. A QImage can have only one active painter, so
    // callers must call frame before opening their own painter on the same image, or after closing
    // it.
    QPainter p(&img);
    QLinearGradient g(outer.topLeft(), outer.bottomLeft());
    g.setColorAt(0, QColor(206, 206, 206));
    g.setColorAt(1, QColor(172, 172, 172));
    p.fillRect(outer, g);
    bevel(p, outer, true);
    const QRect inner = outer.marginsRemoved(m);
    p.fillRect(inner, field);
    // The sunken bevel is drawn on the rectangle grown by two pixels, so it lies on the metal and
    // leaves the whole field free. With the raised bevel also two pixels wide, each margin must be
    // at least 4 for the two not to overlap.
    bevel(p, inner.adjusted(-2, -2, 2, 2), false);
}

void text(QPainter &p, QRect r, int flags, const QString &s, const QFont &f, QColor c)
{
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, flags, s);
}

// ---------------------------------------------------------------- suits

enum class Suit { Spade, Heart, Club, Diamond };

// A suit sign filling the square of side s at (x, y).
QPainterPath suitPath(Suit suit, qreal x, qreal y, qreal s)
{
    QPainterPath path;
    // Maps unit coordinates to the target square: u runs left to right and v top to bottom, so
    // with x 6 and s 12 a u of 0.5 lands on 12. The shapes below are written in these fractions
    // and scale with s.
    auto P = [&](qreal u, qreal v) { return QPointF(x + u * s, y + v * s); };
    switch (suit) {
    case Suit::Diamond:
        path.moveTo(P(0.5, 0.0));
        path.quadTo(P(0.68, 0.3), P(0.9, 0.5));
        path.quadTo(P(0.68, 0.7), P(0.5, 1.0));
        path.quadTo(P(0.32, 0.7), P(0.1, 0.5));
        path.quadTo(P(0.32, 0.3), P(0.5, 0.0));
        break;
    case Suit::Heart:
        path.moveTo(P(0.5, 0.25));
        path.cubicTo(P(0.5, 0.0), P(0.0, -0.02), P(0.02, 0.35));
        path.cubicTo(P(0.05, 0.62), P(0.35, 0.75), P(0.5, 1.0));
        path.cubicTo(P(0.65, 0.75), P(0.95, 0.62), P(0.98, 0.35));
        path.cubicTo(P(1.0, -0.02), P(0.5, 0.0), P(0.5, 0.25));
        break;
    case Suit::Spade:
        path.moveTo(P(0.5, 0.0));
        path.cubicTo(P(0.35, 0.22), P(0.02, 0.38), P(0.02, 0.6));
        path.cubicTo(P(0.02, 0.82), P(0.32, 0.86), P(0.46, 0.7));
        path.lineTo(P(0.36, 1.0));
        path.lineTo(P(0.64, 1.0));
        path.lineTo(P(0.54, 0.7));
        path.cubicTo(P(0.68, 0.86), P(0.98, 0.82), P(0.98, 0.6));
        path.cubicTo(P(0.98, 0.38), P(0.65, 0.22), P(0.5, 0.0));
        break;
    case Suit::Club:
        // The lobes are circles of radius 0.23, and the small rectangle fills the gap between
        // them. The stem is a separate trapezium that starts inside the lobes.
        path.addEllipse(P(0.5, 0.27), 0.23 * s, 0.23 * s);
        path.addEllipse(P(0.25, 0.6), 0.23 * s, 0.23 * s);
        path.addEllipse(P(0.75, 0.6), 0.23 * s, 0.23 * s);
        path.addRect(QRectF(P(0.4, 0.4), P(0.6, 0.65)));
        path.moveTo(P(0.46, 0.6));
        path.lineTo(P(0.34, 1.0));
        path.lineTo(P(0.66, 1.0));
        path.lineTo(P(0.54, 0.6));
        path.closeSubpath();
        // The pieces overlap, and the default odd-even rule would leave holes where two of them
        // cover the same spot. Winding fill makes the overlaps solid, and simplified() then merges
        // everything into one outline, so the order of these two calls matters.
        path.setFillRule(Qt::WindingFill);
        path = path.simplified();
        break;
    }
    return path;
}

QColor suitColour(Suit s)
{
    return (s == Suit::Heart || s == Suit::Diamond) ? QColor(220, 0, 0) : kBlack;
}

// ---------------------------------------------------------------- sprites

QImage makeDigitStrip()
{
    // Ten digit cells at a pitch of 14 take 140 pixels, and the dollar sign adds 7, giving 147.
    // Each digit is 10 wide, which leaves 4 black columns before the next one.
    QImage img = newImage(147, 15, kBlack);
    const QRgb green = qRgb(0, 255, 0);
    auto set = [&](int x, int y) { img.setPixel(x, y, green); };
    // Segments of a 10 x 15 cell with chamfered ends, the classic LED look.
    auto top = [&](int ox) { for (int x = 1; x <= 8; ++x) set(ox + x, 0); for (int x = 2; x <= 7; ++x) set(ox + x, 1); };
    // The middle bar covers rows 6 to 8, with row 7 one pixel longer at each end, so it tapers on
    // both sides where top and bottom taper only inwards.
    auto mid = [&](int ox) { for (int x = 2; x <= 7; ++x) { set(ox + x, 6); set(ox + x, 8); } for (int x = 1; x <= 8; ++x) set(ox + x, 7); };
    auto bottom = [&](int ox) { for (int x = 2; x <= 7; ++x) set(ox + x, 13); for (int x = 1; x <= 8; ++x) set(ox + x, 14); };
    // Draws one vertical stroke, two pixels thick, with the inner column a pixel shorter at each
    // end. The upper stroke covers rows 1 to 6 and the lower one rows 8 to 13; for the right lower
    // stroke that is x 9 on rows 8 to 13 and x 8 on rows 9 to 12.
    auto vert = [&](int ox, bool right, bool lower) {
        const int outer = right ? 9 : 0, inner = right ? 8 : 1;
        const int y0 = lower ? 8 : 1;
        for (int y = y0; y <= y0 + 5; ++y) set(ox + outer, y);
        for (int y = y0 + 1; y <= y0 + 4; ++y) set(ox + inner, y);
    };
    // Segments a b c d e f g per digit.
    const std::array<const char *, 10> segments = {
        "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};
    for (int d = 0; d < 10; ++d) {
        const int ox = 14 * d;
        // The stroke stands in the cell's first column, not at the right where segments b and c
        // would put it. A step of 5 after a one-pixel digit leaves the same 4-pixel gap as a step
        // of 14 after a ten-pixel one.
        if (d == 1) {
            // The meter advances only 5 pixels after a 1: a single stroke.
            for (int y = 0; y < 15; ++y) set(ox, y);
            continue;
        }
        // Walks the letters of the digit's segment string up to its terminating zero and lights
        // one bar for each.
        for (const char *s = segments[d]; *s; ++s) {
            switch (*s) {
            case 'a': top(ox); break;
            case 'b': vert(ox, true, false); break;
            case 'c': vert(ox, true, true); break;
            case 'd': bottom(ox); break;
            case 'e': vert(ox, false, true); break;
            case 'f': vert(ox, false, false); break;
            case 'g': mid(ox); break;
            }
        }
    }
    // Dollar sign in x 140..146.
    const char *dollar[15] = {
        ".......",
        "...#...",
        ".#####.",
        "##.#.##",
        "##.#...",
        "##.#...",
        ".####..",
        "..####.",
        "...#.##",
        "...#.##",
        "...#.##",
        "##.#.##",
        ".#####.",
        "...#...",
        ".......",
    };
    // The pattern is 15 strings of 7 characters, matching the strip's height and its last 7
    // columns. Only '#' is painted; the dots keep the black fill.
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 7; ++x)
            if (dollar[y][x] == '#')
                set(140 + x, y);
    return img;
}

// These are the three columns of the button sheet, left to right, at x 0, 75 and 150.
enum class Look { Up, Pressed, Greyed };

// Paints one button over the whole of r. A pressed one gets a flat face instead of the gradient, a
// dark edge at top and left, and its label moved a pixel down and right.
void stripButton(QPainter &p, QRect r, const QString &word, Look look)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(214, 214, 214));
    g.setColorAt(1, QColor(178, 178, 178));
    p.fillRect(r, g);
    if (look == Look::Pressed) {
        p.fillRect(r, QColor(184, 184, 184));
        ring(p, r, kBlack, kWhite);
        ring(p, r.adjusted(1, 1, -1, -1), kShade, kLight);
    } else {
        bevel(p, r, true);
    }
    const QFont f = font("Liberation Sans", 14);
    const QRect tr = r.adjusted(2, 2, -2, -2).translated(look == Look::Pressed ? 1 : 0, look == Look::Pressed ? 1 : 0);
    if (look == Look::Greyed) {
        // The darker copy goes first, one pixel down and right, so that the light copy on top
        // leaves it showing only as an engraved edge. Reversed, the shadow would cover the word.
        text(p, tr.translated(1, 1), Qt::AlignCenter, word, f, QColor(150, 150, 150));
        text(p, tr, Qt::AlignCenter, word, f, QColor(232, 232, 232));
    } else {
        text(p, tr, Qt::AlignCenter, word, f, kBlack);
    }
}

// A red-on-black key with a grey rim; only `visible` shows on the table.
void creditKey(QPainter &p, QRect visible, const QString &label, int pixelSize, bool pressed)
{
    // The rim takes two pixels on each side, so a 29 x 16 key leaves a 25 x 12 field for its
    // label. The field is painted after the rings and must stay within them.
    p.fillRect(visible, kFace);
    if (pressed) {
        ring(p, visible, kShade, kWhite);
        ring(p, visible.adjusted(1, 1, -1, -1), kBlack, kLight);
    } else {
        ring(p, visible, kWhite, kDark);
        ring(p, visible.adjusted(1, 1, -1, -1), kLight, kShade);
    }
    const QRect field = visible.adjusted(2, 2, -2, -2);
    p.fillRect(field, pressed ? QColor(24, 0, 0) : kBlack);
    const int shift = pressed ? 1 : 0;
    text(p, field.translated(shift, shift), Qt::AlignCenter, label, font("Liberation Sans", pixelSize),
         pressed ? QColor(255, 80, 80) : kRed);
}

QImage makeButtonSheet()
{
    // The width is three looks of 75. The height is four button rows of 23 (92), two amount rows
    // of 17 (34) and one Cash Out row of 20, which makes 146. Code that copies from the sheet,
    // such as mockTable, repeats these offsets, so the two must change together.
    QImage img = newImage(225, 146, kWhite);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    const std::array<const char *, 4> words = {"Credit", "Max", "Deal", "Draw"};
    for (int row = 0; row < 4; ++row) {
        // Each row holds one word in the order Up, Pressed, Greyed, so a button's source is x = 75
        // * look, y = 23 * row. Deal greyed, for example, is at (150, 46).
        stripButton(p, QRect(0, 23 * row, 75, 23), words[row], Look::Up);
        stripButton(p, QRect(75, 23 * row, 75, 23), words[row], Look::Pressed);
        stripButton(p, QRect(150, 23 * row, 75, 23), words[row], Look::Greyed);
    }
    const std::array<const char *, 6> amounts = {"1", "2", "5", "10", "20", "100"};
    for (int i = 0; i < 6; ++i) {
        for (int pressed = 0; pressed < 2; ++pressed) {
            // Raised keys are in the row at y 92 and pressed ones 17 pixels lower at y 109. The
            // cell pitch is 30 x 17 while the key itself is 29 x 16.
            const QRect cell(30 * i, pressed ? 109 : 92, 30, 17);
            p.fillRect(cell, kBlack);  // the column and row the 29 x 16 box never shows
            creditKey(p, QRect(cell.x(), cell.y(), 29, 16), amounts[i], 12, pressed);
        }
    }
    for (int pressed = 0; pressed < 2; ++pressed) {
        // The last row starts at 92 + 2 * 17 = 126. Raised and pressed stand side by side here, 90
        // apart, with the key filling 87 columns and three left black.
        const QRect cell(pressed ? 90 : 0, 126, 90, 20);
        p.fillRect(cell, kBlack);
        creditKey(p, QRect(cell.x(), cell.y(), 87, 20), QStringLiteral("Cash Out"), 13, pressed);
    }
    return img;
}

// ---------------------------------------------------------------- pay tables

struct PayLine {
    const char *name;
    // The amount in the first column. makePayTable multiplies it by 1 to 5 for the five columns,
    // so a pay of 4 is shown as 4, 8, 12, 16 and 20.
    int pay;
};

struct Game {
    // Goes into the output file names, as in paytable_jacks.png, paytable_jacks_high.png and
    // title_jacks.png. Renaming a stem renames those files.
    const char *stem;
    const char *title;
    std::vector<PayLine> rows;
    // Either 20 or 18. rowTop and the font size test for 20 and treat any other value as the
    // 18-pixel layout.
    int bandHeight;
    int bandWidth;  // of the copied band, from x 12
    // With 20-pixel bands the rows follow each other directly from y 11, so row 3 starts at 71.
    // With 18-pixel bands the first row still has 20 pixels of room and the rest step by 18 from y
    // 31: the tenth row starts at 31 + 18 * 8 = 175 and ends at 192, the last line of the field.
    int rowTop(int r) const { return bandHeight == 20 ? 11 + 20 * r : (r == 0 ? 11 : 31 + 18 * (r - 1)); }
};

// Builds a new list on each call. The order of the games sets the indices used in main, where the
// first entry must be one with 20-pixel bands because the mock-up copies a band of that size.
std::vector<Game> games()
{
    return {
        {"jacks", "JACKS OR BETTER",
         {{"ROYAL FLUSH", 1000}, {"STRAIGHT FLUSH", 100}, {"4 OF A KIND", 50}, {"FULL HOUSE", 20},
          {"FLUSH", 10}, {"STRAIGHT", 4}, {"3 OF A KIND", 3}, {"2 PAIR", 2}, {"JACKS OR BETTER", 1}},
         20, 589},
        {"deuces", "DEUCES WILD",
         {{"ROYAL FLUSH", 1000}, {"4 DEUCES", 200}, {"ROYAL FLUSH WITH DEUCES", 25}, {"5 OF A KIND", 15},
          {"STRAIGHT FLUSH", 9}, {"4 OF A KIND", 5}, {"FULL HOUSE", 3}, {"FLUSH", 2}, {"STRAIGHT", 2},
          {"3 OF A KIND", 1}},
         18, 590},
        {"jokers", "JOKERS WILD",
         {{"ROYAL FLUSH", 1000}, {"5 OF A KIND", 100}, {"ROYAL FLUSH WITH JOKER", 50}, {"STRAIGHT FLUSH", 50},
          {"4 OF A KIND", 20}, {"FULL HOUSE", 8}, {"FLUSH", 7}, {"STRAIGHT", 5}, {"3 OF A KIND", 2},
          {"2 PAIR", 1}},
         18, 590},
    };
}

// Draws the complete table in one of two colourings. The highlighted version has all its rows lit,
// so that a single winning band can be copied from it over the plain table at the same position;
// both versions must therefore share exactly the same layout.
QImage makePayTable(const Game &game, bool highlighted)
{
    QImage img = newImage(610, 201, kBlack);
    // The field runs x 9..601, y 9..192 so that every copied band fits in it.
    frame(img, img.rect(), QMargins(9, 9, 8, 8));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);

    const std::array<QColor, 5> plainPay = {QColor(0, 255, 0), QColor(255, 255, 0), QColor(255, 0, 255),
                                            QColor(0, 255, 255), QColor(255, 176, 0)};
    const std::array<QColor, 5> litPay = {QColor(0, 92, 0), QColor(88, 56, 0), QColor(120, 0, 120),
                                          QColor(0, 80, 120), QColor(160, 64, 0)};
    const QColor plainName = kRed, litName = QColor(150, 0, 0);
    const int h = game.bandHeight;
    const QFont nameFont = font("Liberation Sans", h == 20 ? 15 : 14);
    const QFont payFont = font("Liberation Sans", h == 20 ? 15 : 14);
    // The columns are 68 pixels apart. Each number is right-aligned in a 60-pixel cell ending just
    // before its entry here, which leaves 8 pixels between cells; the last cell ends at x 589,
    // inside the band.
    const std::array<int, 5> payRight = {318, 386, 454, 522, 590};

    for (int r = 0; r < int(game.rows.size()); ++r) {
        // A width of 589 covers x 12 to 600, and 590 reaches x 601, the last column of the field.
        // A wider band would paint over the frame.
        const QRect band(12, game.rowTop(r), game.bandWidth, h);
        if (highlighted) {
            QLinearGradient g(band.topLeft(), band.bottomLeft());
            g.setColorAt(0.0, QColor(112, 112, 0));
            g.setColorAt(0.55, QColor(196, 196, 40));
            g.setColorAt(1.0, QColor(255, 255, 150));
            p.fillRect(band, g);
            line(p, band.left(), band.top(), band.right(), band.top(), QColor(80, 80, 0));
        }
        // Text sits one pixel clear of the band's top and bottom rows.
        const QRect textBand = band.adjusted(0, 1, 0, -1);
        text(p, textBand.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, game.rows[r].name, nameFont,
             highlighted ? litName : plainName);
        for (int c = 0; c < 5; ++c) {
            const QRect cell(payRight[c] - 60, textBand.top(), 60, textBand.height());
            text(p, cell, Qt::AlignRight | Qt::AlignVCenter, QString::number(game.rows[r].pay * (c + 1)), payFont,
                 highlighted ? litPay[c] : plainPay[c]);
        }
    }
    return img;
}

// ---------------------------------------------------------------- plates

// A box blur of the alpha channel, for glows.
QImage blurred(const QImage &src, int radius)
{
    QImage a = src.convertToFormat(QImage::Format_ARGB32);
    // The two images share their pixels until the first write to b, which makes Qt give b its own
    // copy. The source of the first pass is therefore not changed while it is being read.
    QImage b = a;
    const int w = a.width(), h = a.height();
    for (int pass = 0; pass < 2; ++pass) {
        // The blur is split in two: the first pass averages along rows from a into b, the second
        // along columns from b back into a. Together they give a square blur at the cost of two
        // short loops per pixel.
        const bool horizontal = pass == 0;
        const QImage &in = horizontal ? a : b;
        QImage &out = horizontal ? b : a;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sum = 0, n = 0;
                for (int k = -radius; k <= radius; ++k) {
                    const int xx = horizontal ? x + k : x, yy = horizontal ? y : y + k;
                    // Positions outside the image count as fully transparent: they add nothing to
                    // the sum but still count in n. The divisor is thus 2 * radius + 1 everywhere,
                    // and the glow fades towards the borders.
                    if (xx < 0 || yy < 0 || xx >= w || yy >= h) { ++n; continue; }
                    sum += qAlpha(in.pixel(xx, yy));
                    ++n;
                }
                // Only the alpha is averaged; the colour is replaced by a fixed yellow. With
                // radius 3, a lone opaque pixel spreads in the first pass as 255 / 7 = 36 over
                // seven pixels.
                out.setPixel(x, y, qRgba(255, 220, 0, std::min(255, sum / n)));
            }
    }
    // The second pass wrote into a, so that is where the finished blur is.
    return a;
}

QImage makeTitle(const Game &game)
{
    QImage img = newImage(268, 60, kBlack);
    frame(img, img.rect(), QMargins(7, 7, 7, 7));
    const QRect plate = img.rect().adjusted(7, 7, -7, -7);
    {
        // The block ends this painter before another one is opened on img further down.
        QPainter p(&img);
        // A thin gold pinstripe inside the plate.
        p.setPen(QColor(150, 110, 0));
        // drawRect paints its right and bottom lines one pixel beyond the rectangle's own size.
        // Taking 3 off those sides and 2 off the others leaves an equal two-pixel gap all round.
        p.drawRect(plate.adjusted(2, 2, -3, -3));
    }
    QFont f = font("Liberation Sans", 24);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    // Shrinks the font a pixel at a time until the title, letter spacing included, fits in 254 -
    // 26 = 228 pixels. Shorter titles keep the starting size of 24.
    while (QFontMetrics(f).horizontalAdvance(QString::fromLatin1(game.title)) > plate.width() - 26)
        f.setPixelSize(f.pixelSize() - 1);

    // The letters are drawn on a transparent layer of their own, because blurred works from alpha,
    // and on the opaque plate there would be no letter shape to read.
    QImage glyphs(img.size(), QImage::Format_ARGB32);
    glyphs.fill(Qt::transparent);
    {
        QPainter p(&glyphs);
        p.setRenderHint(QPainter::Antialiasing);
        text(p, plate, Qt::AlignCenter, game.title, f, kWhite);
    }
    QImage glow = blurred(glyphs, 3);
    QPainter p(&img);
    // Keeps the glow and the letters off the pinstripe and the frame.
    p.setClipRect(plate.adjusted(3, 3, -4, -4));
    // Each pass blends the same glow over the last, which strengthens its faint edges: an alpha of
    // 0.3 builds up to 1 - 0.7 * 0.7 * 0.7, about 0.66. The letters follow afterwards so that they
    // stay clear on top.
    for (int i = 0; i < 3; ++i)
        p.drawImage(0, 0, glow);
    p.drawImage(0, 0, glyphs);
    return img;
}

QImage makeBackground()
{
    // One seamless 32 x 32 tile: a lattice of diamonds with a rosette at
    // every crossing, in dark greys.
    const int t = 32;
    QImage tile = newImage(t, t, QColor(50, 51, 55));
    {
        QPainter p(&tile);
        p.setRenderHint(QPainter::Antialiasing);
        // The motif is drawn nine times, shifted by a whole tile in each direction. Whatever
        // sticks out over one edge then comes in at the opposite edge from the neighbouring copy,
        // and this is what makes the tile seamless.
        for (int ox = -t; ox <= t; ox += t)
            for (int oy = -t; oy <= t; oy += t) {
                p.setPen(QPen(QColor(66, 67, 72), 1.2));
                // The four lines join the midpoints of the cell's sides into a diamond. Repeated,
                // they also enclose a second diamond centred on each tile corner.
                p.drawLine(QPointF(ox, oy + t / 2.0), QPointF(ox + t / 2.0, oy));
                p.drawLine(QPointF(ox + t / 2.0, oy), QPointF(ox + t, oy + t / 2.0));
                p.drawLine(QPointF(ox + t, oy + t / 2.0), QPointF(ox + t / 2.0, oy + t));
                p.drawLine(QPointF(ox + t / 2.0, oy + t), QPointF(ox, oy + t / 2.0));
                p.setPen(QPen(QColor(38, 38, 42), 1.0));
                p.drawLine(QPointF(ox + 1, oy + t / 2.0 + 1), QPointF(ox + t / 2.0 + 1, oy + 1));
                // Rosettes on the crossings at the tile's corners and edge midpoints.
                for (QPointF c : {QPointF(ox + t / 2.0, oy), QPointF(ox, oy + t / 2.0)}) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(78, 79, 85));
                    for (int k = 0; k < 4; ++k) {
                        // The four petals are set a quarter turn apart, 2.6 pixels from the
                        // crossing; the darker dot drawn afterwards covers their centre.
                        const qreal a = k * M_PI / 2;
                        p.drawEllipse(c + QPointF(2.6 * std::cos(a), 2.6 * std::sin(a)), 1.9, 1.9);
                    }
                    p.setBrush(QColor(42, 42, 46));
                    p.drawEllipse(c, 1.3, 1.3);
                }
                // A small diamond stud in the middle of each cell.
                p.setBrush(QColor(60, 61, 66));
                p.setPen(Qt::NoPen);
                const QPointF m(ox + t / 2.0, oy + t / 2.0);
                p.drawPolygon(QPolygonF({m + QPointF(0, -3), m + QPointF(3, 0), m + QPointF(0, 3), m + QPointF(-3, 0)}));
                // The stud of the other diamond, the one around the tile corner. Each tile shows a
                // quarter of it at each of its corners.
                const QPointF m2(ox, oy);
                p.drawPolygon(QPolygonF({m2 + QPointF(0, -3), m2 + QPointF(3, 0), m2 + QPointF(0, 3), m2 + QPointF(-3, 0)}));
            }
    }
    QImage img = newImage(640, 440, kBlack);
    QPainter p(&img);
    // The texture brush repeats the tile from the image's top-left corner: 20 times across and
    // 13.75 times down, so the bottom row is cut off.
    p.fillRect(img.rect(), QBrush(tile));
    return img;
}

QImage makeCreditBox()
{
    QImage img = newImage(120, 128, kBlack);
    frame(img, img.rect(), QMargins(5, 5, 5, 5));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRect heading(5, 8, 110, 24);
    const QFont f = font("Liberation Sans", 18);
    // The dark copy lies one pixel down and right as a shadow and has to be painted before the red
    // one. The heading ends at y 31, and the field below it stays empty for the meter and keys
    // that mockTable lays over it.
    text(p, heading.translated(1, 1), Qt::AlignCenter, QStringLiteral("Credits"), f, QColor(90, 0, 0));
    text(p, heading, Qt::AlignCenter, QStringLiteral("Credits"), f, kRed);
    return img;
}

QImage makeActionBox()
{
    // The 6-pixel frame leaves a field of 84 x 100, which takes the 75-wide column of four
    // 23-pixel buttons with a few pixels to spare on each side.
    QImage img = newImage(96, 112, kBlack);
    frame(img, img.rect(), QMargins(6, 6, 6, 6));
    return img;
}

QImage makeHoldPlate()
{
    QImage img = newImage(56, 18, kFace);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRect r = img.rect();
    ring(p, r, QColor(150, 170, 60), QColor(70, 90, 20));
    // Both colours are the same here, so the second ring is a plain outline that widens the green
    // rim to two pixels.
    ring(p, r.adjusted(1, 1, -1, -1), QColor(110, 130, 40), QColor(110, 130, 40));
    const QRect plate = r.adjusted(2, 2, -2, -2);
    QLinearGradient g(plate.topLeft(), plate.bottomLeft());
    g.setColorAt(0, QColor(236, 236, 236));
    g.setColorAt(1, QColor(200, 200, 200));
    p.fillRect(plate, g);
    ring(p, plate, kWhite, kShade);
    QFont f = font("Liberation Sans", 13);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    // Moving the left and right edges by the same amount shifts the box one pixel to the right
    // without changing its width.
    text(p, plate.adjusted(1, 0, 1, 0), Qt::AlignCenter, QStringLiteral("HOLD"), f, QColor(210, 0, 0));
    return img;
}

QImage makeAbout()
{
    QImage img = newImage(369, 162, kFace);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient g(0, 0, 0, 162);
    g.setColorAt(0, QColor(208, 208, 208));
    g.setColorAt(1, QColor(180, 180, 180));
    p.fillRect(img.rect(), g);
    // Antialiasing would spread one-pixel lines at whole coordinates over two rows of pixels. It
    // is switched off for the bevel and the groove, and back on for the curved suit signs and the
    // text.
    p.setRenderHint(QPainter::Antialiasing, false);
    bevel(p, img.rect(), true);
    ring(p, img.rect().adjusted(2, 2, -2, -2), kLight, kShade);

    // The ring of suits: a sign every `pitch` pixels round the edge, the four
    // suits in turn.
    const int s = 12, inset = 6;
    // This rectangle holds the top-left corners of the signs, not their centres, so the sign size
    // is taken off as well as both insets. That gives 345 x 138: the rightmost sign starts at 6 +
    // 345 = 351 and ends at 363, six pixels from the edge.
    const QRect path(inset, inset, 369 - 2 * inset - s, 162 - 2 * inset - s);
    std::vector<QPoint> spots;
    // Going clockwise, each side starts on its own corner and stops short of the next, so no
    // corner is used twice. That makes 2 * (21 + 8) = 58 signs. Multiplying before dividing
    // spreads the rounding: along the top the offsets are 0, 16, 32, 49 and so on.
    const int across = 21, down = 8;
    for (int i = 0; i < across; ++i)
        spots.push_back({path.left() + (path.width() * i) / across, path.top()});
    for (int i = 0; i < down; ++i)
        spots.push_back({path.left() + path.width(), path.top() + (path.height() * i) / down});
    for (int i = 0; i < across; ++i)
        spots.push_back({path.left() + path.width() - (path.width() * i) / across, path.top() + path.height()});
    for (int i = 0; i < down; ++i)
        spots.push_back({path.left(), path.top() + path.height() - (path.height() * i) / down});
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const std::array<Suit, 4> order = {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};
    for (size_t i = 0; i < spots.size(); ++i) {
        // With 58 signs the last one has index 57 and is a heart, next to the spade at index 0, so
        // no suit meets itself where the ring closes. Another count could break this, for example
        // one that leaves a remainder of 1.
        const Suit suit = order[i % 4];
        p.setBrush(suitColour(suit));
        p.drawPath(suitPath(suit, spots[i].x(), spots[i].y(), s));
    }

    // A sunken groove between the ring and the text.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect groove(24, 24, 369 - 48, 162 - 48);
    ring(p, groove, kShade, kWhite);
    // Swapping the two colours in the inner ring turns the edge into a cut line instead of a step.
    // The groove starts at 24, clear of the signs, which end at 18.
    ring(p, groove.adjusted(1, 1, -1, -1), kWhite, kShade);

    p.setRenderHint(QPainter::Antialiasing);
    text(p, QRect(26, 40, 317, 26), Qt::AlignCenter, QStringLiteral("Dunhaven's Video Poker v1.0"),
         font("Liberation Serif", 20), kBlack);
    const QFont small = font("Liberation Sans", 12, false);
    text(p, QRect(26, 76, 317, 18), Qt::AlignCenter,
         QStringLiteral("Five-card draw poker in three games."), small, kBlack);
    text(p, QRect(26, 96, 317, 18), Qt::AlignCenter,
         QStringLiteral("Played for fun, with pretend money only."), small, kBlack);
    return img;
}

QImage makeIcon()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    // The fill is needed because the new image's pixels are undefined; it also leaves the area
    // around the diamond see-through.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The one-pixel inset gives the 1.2-pixel outline room, as half of the pen's width falls
    // outside the path.
    QPainterPath path = suitPath(Suit::Diamond, 1, 1, 30);
    QLinearGradient g(6, 4, 26, 28);
    g.setColorAt(0, QColor(255, 110, 110));
    g.setColorAt(0.45, QColor(235, 0, 0));
    g.setColorAt(1, QColor(150, 0, 0));
    p.setPen(QPen(QColor(110, 0, 0), 1.2));
    p.setBrush(g);
    p.drawPath(path);
    // A glint on the upper left facet.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(11.5, 12.5), 2.2, 3.2);
    return img;
}

// ---------------------------------------------------------------- contact sheet

struct Labelled {
    QString label;
    QImage image;
};

// The assembled table, so the pieces can be judged together.
QImage mockTable(const QImage &background, const QImage &pay, const QImage &payHigh, const QImage &title,
                 const QImage &creditBox, const QImage &actionBox, const QImage &buttons, const QImage &digits,
                 const QImage &hold, const QImage &cards, const QImage &back)
{
    // The pieces are painted from back to front, so each must come after whatever it lies on. The
    // background picture is 440 high, and its lowest 40 rows fall outside this 400-pixel window.
    QImage win = newImage(640, 400, kFace);
    QPainter p(&win);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.drawImage(0, 0, background);
    p.drawImage(16, 56, pay);
    // Row 3 of a table with 20-pixel bands starts at 11 + 20 * 3 = 71. The band is copied to the
    // same offset within the plain table, so `pay` and `payHigh` must belong to a game with that
    // band height.
    p.drawImage(16 + 12, 56 + 71, payHigh, 12, 71, 589, 20);  // a won FULL HOUSE
    p.drawImage(193, 0, title);
    p.drawImage(16, 266, creditBox);
    p.drawImage(529, 266, actionBox);
    // Strip: Deal up after a bet, Draw greyed.
    p.drawImage(539, 277, buttons, 150, 0, 75, 23);
    p.drawImage(539, 277 + 23, buttons, 150, 23, 75, 23);
    p.drawImage(539, 277 + 46, buttons, 150, 46, 75, 23);
    // The source column picks the look: x 150 is greyed and x 0 is raised. The first three buttons
    // are copied greyed and this one, Draw, raised.
    p.drawImage(539, 277 + 69, buttons, 0, 69, 75, 23);
    const std::array<QPoint, 6> keys = {QPoint(32, 332), QPoint(61, 332), QPoint(90, 332),
                                        QPoint(32, 348), QPoint(61, 348), QPoint(90, 348)};
    // The keys touch each other, 29 apart across and 16 down. Copying only 29 x 16 leaves out the
    // black column and row of each cell, and index 3, the 10 key, comes from the pressed row.
    for (int i = 0; i < 6; ++i)
        p.drawImage(keys[i], buttons, QRect(30 * i, i == 3 ? 109 : 92, 29, 16));
    p.drawImage(32, 364, buttons, 0, 126, 87, 20);
    // Draws a number in a 19-pixel-high box: two pixels of rim above and below the 15 rows of a
    // digit. `pen` is the space before the first digit. The value must not be negative, since a
    // minus sign has no cell in the strip.
    auto meter = [&](QRect r, int value, int pen) {
        p.fillRect(r, kBlack);
        ring(p, r, kShade, kWhite);
        ring(p, r.adjusted(1, 1, -1, -1), kDark, kLight);
        p.setClipRect(r.adjusted(2, 2, -2, -2));
        int x = r.x() + 2 + pen;
        for (QChar ch : QString::number(value)) {
            const int d = ch.digitValue();
            p.drawImage(x, r.y() + 2, digits, 14 * d, 0, 10, 15);
            // A 1 is a single column wide and so takes a shorter step. For 1115 the digits start
            // at offsets 0, 5, 10 and 15.
            x += d == 1 ? 5 : 14;
        }
        // Without this, what is drawn after the meter would be cut to the meter's inside.
        p.setClipping(false);
    };
    meter(QRect(30, 302, 91, 19), 1115, 0);
    meter(QRect(487, 28, 108, 19), 460, 10);
    auto label = [&](QRect r, const QString &s, int px) {
        p.fillRect(r, kBlack);
        p.setPen(kWhite);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        text(p, r, Qt::AlignCenter, s, font("Liberation Sans", px), QColor(0, 255, 0));
    };
    label(QRect(40, 27, 125, 20), QStringLiteral("Player"), 13);
    label(QRect(146, 375, 373, 18), QStringLiteral("FULL HOUSE"), 11);
    // The card numbers start at 1. After subtracting 1, the remainder by 13 is the column and the
    // quotient the row of the sheet: 28 becomes 27, which is column 1 in row 2.
    const std::array<int, 5> faces = {15, 28, 41, 5, 18};  // 2D 2H 2S 5C 5D
    for (int i = 0; i < 5; ++i) {
        const QPoint at(144 + 76 * i, 272);
        // The card sheet is optional. Without it the five places show the card back, and if that
        // failed to load too they just show the background.
        if (!cards.isNull()) {
            const int c = faces[i] - 1;
            p.drawImage(at, cards, QRect(71 * (c % 13), 96 * (c / 13), 71, 96));
        } else if (!back.isNull()) {
            p.drawImage(at, back);
        }
    }
    const std::array<int, 5> holdX = {152, 226, 302, 380, 454};
    // Only the first three cards, the deuces, get a plate; it is drawn after the cards because it
    // lies on top of them.
    for (int i = 0; i < 3; ++i)
        p.drawImage(holdX[i], 312, hold);
    return win;
}

QImage contactSheet(const std::vector<Labelled> &items, int maxWidth)
{
    const int gap = 12, labelH = 16;
    // Flow layout: place left to right, wrap at maxWidth.
    struct Placed { QPoint at; const Labelled *item; };
    std::vector<Placed> placed;
    int x = gap, y = gap, rowH = 0, width = 0;
    for (const Labelled &it : items) {
        // The second condition keeps a picture wider than maxWidth from wrapping on an empty row;
        // it is placed there and widens the sheet. As an example at 1600, two 640-pixel pictures
        // bring x to 1316, and a 610-pixel one then needs 1938 and moves to the next row.
        if (x + it.image.width() + gap > maxWidth && x > gap) {
            x = gap;
            y += rowH + gap;
            rowH = 0;
        }
        placed.push_back({QPoint(x, y), &it});
        x += it.image.width() + gap;
        width = std::max(width, x);
        rowH = std::max(rowH, it.image.height() + labelH);
    }
    // The size is known only once everything has been placed, hence one loop for placing and
    // another for drawing. An empty list would give a width of 0 and no usable image; main passes
    // at least the mock-up.
    QImage sheet = newImage(width, y + rowH + gap, QColor(96, 100, 108));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const Placed &pl : placed) {
        text(p, QRect(pl.at.x(), pl.at.y(), 600, labelH - 2), Qt::AlignLeft | Qt::AlignVCenter, pl.item->label,
             font("DejaVu Sans", 11, false), kWhite);
        p.drawImage(pl.at + QPoint(0, labelH), pl.item->image);
    }
    return sheet;
}

// Reports a failure on stderr and returns false instead of stopping, so the caller decides whether
// to go on.
bool save(const QImage &img, const QString &path)
{
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s (%dx%d)\n", qPrintable(path), img.width(), img.height());
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    // Must exist before fonts are used or text is drawn. It also removes Qt's own options from
    // argc and argv, so the argument read next is the output root.
    QGuiApplication app(argc, argv);
    // Without an argument the root is the parent of this source file's directory, as the compiler
    // recorded it in __FILE__. A relative path there is resolved against the current directory.
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QFileInfo(QString::fromUtf8(__FILE__)).absoluteDir().absoluteFilePath("..");
    const QString images = QDir(root).absoluteFilePath("src/assets/images");
    // Creates missing parent directories too and is content if the path exists. The result is not
    // looked at here; a directory that could not be made shows up as a failed save.
    QDir().mkpath(images);
    QDir().mkpath(QDir(root).absoluteFilePath("tools"));
    auto out = [&](const char *name) { return images + "/" + name + ".png"; };

    bool ok = true;
    std::vector<Labelled> sheet;
    auto publish = [&](const char *name, const QImage &img) {
        // save stands before `ok` on purpose of order: the other way round, && would skip all
        // later pictures after the first failure. This way each one is tried and a single failure
        // still makes the exit code non-zero.
        ok = save(img, out(name)) && ok;
        sheet.push_back({QString::fromLatin1(name), img});
    };

    const QImage background = makeBackground();
    const QImage buttons = makeButtonSheet();
    const QImage digits = makeDigitStrip();
    const QImage creditBox = makeCreditBox();
    const QImage actionBox = makeActionBox();
    const QImage hold = makeHoldPlate();
    // The three vectors are filled in the order of games(), so one index stands for the same game
    // in each.
    std::vector<QImage> pay, payHigh, titles;
    for (const Game &g : games()) {
        pay.push_back(makePayTable(g, false));
        payHigh.push_back(makePayTable(g, true));
        titles.push_back(makeTitle(g));
    }

    // This picture is read, not drawn, by the program. If it is absent the image is null, which
    // mockTable and the check further down both handle.
    const QImage cards(out("cardsheet"));
    const QImage back(QDir(root).absoluteFilePath("src/assets/runtime/BMP/BACK01.BMP"));
    // Added before any publish call, so the mock-up comes first on the contact sheet.
    sheet.push_back({QStringLiteral("table mock-up (640x400)"),
                     mockTable(background, pay[0], payHigh[0], titles[0], creditBox, actionBox, buttons, digits,
                               hold, cards, back)});
    publish("background", background);
    const std::vector<Game> gs = games();
    for (size_t i = 0; i < gs.size(); ++i) {
        // The pointer from qPrintable is good only until the end of this statement. That is
        // enough, because publish uses it for the path and copies it into a QString before
        // returning.
        publish(qPrintable(QStringLiteral("paytable_%1").arg(gs[i].stem)), pay[i]);
        publish(qPrintable(QStringLiteral("paytable_%1_high").arg(gs[i].stem)), payHigh[i]);
    }
    for (size_t i = 0; i < gs.size(); ++i)
        publish(qPrintable(QStringLiteral("title_%1").arg(gs[i].stem)), titles[i]);
    publish("buttonsheet", buttons);
    publish("digitstrip", digits);
    publish("creditbox", creditBox);
    publish("actionbox", actionBox);
    publish("hold", hold);
    publish("about", makeAbout());
    publish("icon", makeIcon());

    if (!cards.isNull())
        sheet.push_back({QStringLiteral("cardsheet"), cards});
    for (int i = 1; i <= 6; ++i) {
        // The number is padded to two digits, giving BACK01 to BACK06. Files that cannot be loaded
        // are left off the sheet without counting as an error.
        const QImage b(QDir(root).absoluteFilePath(QStringLiteral("src/assets/runtime/BMP/BACK%1.BMP").arg(i, 2, 10, QLatin1Char('0'))));
        if (!b.isNull())
            sheet.push_back({QStringLiteral("BACK%1").arg(i, 2, 10, QLatin1Char('0')), b});
    }
    // Has to come last, when all pictures have been added to the list.
    ok = save(contactSheet(sheet, 1600), QDir(root).absoluteFilePath("tools/contact-table.png")) && ok;
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
