#pragma once

// Shared by the play tests: reading the meters and the strip back from the
// picture boxes, the nine menu items, the current player's counters.

#include "TableFixture.h"

#include "assets/Assets.h"
#include "rules/Scoring.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace play {

// What a meter of the given size shows for the digits, drawn from penStart:
// black, then each digit cell, the pen moving 5 after a 1 and 14 after others.
inline QImage MeterImage(const std::string& digits, QSize size, int penStart)
{
    static const QImage strip = Rgb(assets::DigitStrip());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    int pen = penStart;
    for (char ch : digits) {
        const int d = ch - '0';
        painter.drawImage(pen, 0, strip, table::DigitX[static_cast<std::size_t>(d)], 0, 10, 15);
        pen += d == 1 ? 5 : 14;
    }
    return image;
}

// The number a meter shows, read back against the digit cells; nullopt when
// the surface shows anything but a drawn number.
inline std::optional<long long> ReadMeter(const QImage& surface, int penStart)
{
    static const QImage strip = Rgb(assets::DigitStrip());
    const QImage shown = Rgb(surface);
    std::string digits;
    std::function<bool(int)> search = [&](int pen) {
        if (!digits.empty() && MeterImage(digits, shown.size(), penStart) == shown)
            return true;
        if (digits.size() >= 10 || pen >= shown.width() || digits == "0")
            return false;
        for (int d = 0; d <= 9; ++d) {
            // The part of the cell that the next digit cannot cover.
            const int visible = std::min(d == 1 ? 5 : 10, shown.width() - pen);
            const QImage cell = strip.copy(table::DigitX[static_cast<std::size_t>(d)], 0, visible, 15);
            if (shown.copy(pen, 0, visible, 15) != cell)
                continue;
            digits.push_back(static_cast<char>('0' + d));
            if (search(pen + (d == 1 ? 5 : 14)))
                return true;
            digits.pop_back();
        }
        return false;
    };
    if (!search(penStart))
        return std::nullopt;
    return std::stoll(digits);
}

// The strip's rows, top to bottom: Credit, Max, Deal, Draw.
inline constexpr std::int16_t StripRowY[4] = {0, 23, 46, 69};
// Source columns of the button sheet.
inline constexpr std::int16_t Up = 0, Pressed = 75, Greyed = 150;

// The sheet's cell for a strip row in the given column.
inline QImage StripCell(int srcX, int y)
{
    static const QImage sheet = Rgb(assets::ButtonSheet());
    return sheet.copy(srcX, y, 75, 23);
}

}  // namespace play

class PlayTest : public TableTest {
protected:
    QString Message() const { return window->lblMessage->text(); }
    long long CreditsShown() { return play::ReadMeter(w().picCredits->Surface(), 0).value_or(-1); }
    long long MoneyShown() { return play::ReadMeter(w().picAmt->Surface(), 10).value_or(-1); }

    std::int32_t Stat(int row) const
    {
        return program.roster.PlayerStats.at(static_cast<std::size_t>(row))
            .at(static_cast<std::size_t>(program.roster.CurrentPlayer));
    }

    std::vector<QAction*> MenuSet()
    {
        return {w().mnuGameStart,    w().mnuViewStats,       w().mnuClearStats,
                w().mnuOptionsChangePlayer, w().mnuOptionsDeck, w().mnuOptionsMessages,
                w().mnuOptionsSound, w().mnuHelpContents,    w().mnuHelpAbout};
    }
    // Every item of the menu set enabled (or disabled), Exit enabled always.
    ::testing::AssertionResult MenusAre(bool enabled)
    {
        if (!w().mnuGameExit->isEnabled())
            return ::testing::AssertionFailure() << "Exit is disabled";
        for (QAction* item : MenuSet())
            if (item->isEnabled() != enabled)
                return ::testing::AssertionFailure() << item->text().toStdString() << " is "
                                                     << (enabled ? "disabled" : "enabled");
        return ::testing::AssertionSuccess();
    }

    // The strip row as it shows now.
    QImage StripBand(int row) { return Rgb(w().picButtons->Surface()).copy(0, play::StripRowY[row], 75, 23); }
    // The columns the four rows show, or -1 for a row that matches no cell.
    std::vector<int> StripLook()
    {
        std::vector<int> look;
        for (int row = 0; row < 4; ++row) {
            int column = -1;
            for (int x : {play::Up, play::Pressed, play::Greyed})
                if (StripBand(row) == play::StripCell(x, play::StripRowY[row]))
                    column = x;
            look.push_back(column);
        }
        return look;
    }

    QImage Back(const char* file = "BMP/BACK01.BMP") { return Rgb(QImage(PathOf(QString::fromLatin1(file)))); }
    QImage CardShown(int slot) { return Rgb(w().picCard(slot)->Surface()); }
    static QImage Face(int code)
    {
        static const QImage sheet = Rgb(assets::CardSheet());
        if (code == 53)
            return sheet.copy(0, 384, 71, 96);
        return sheet.copy(71 * ((code - 1) % 13), 96 * ((code - 1) / 13), 71, 96);
    }

    // The won row's band on picRank and in the game's highlighted table.
    QRect WonBand(int game, int payRow) const
    {
        if (game == rules::GameJacks)
            return {12, rules::JacksRowY[static_cast<std::size_t>(payRow)], 589, 20};
        return {12, rules::DeucesRowY[static_cast<std::size_t>(payRow)], 590, 18};
    }

    // Money + (Credits + a bet placed with Credit and not dealt) x Denomination:
    // what the player owns in dollars, in the purse and in the machine.
    std::int64_t Owned() const
    {
        const table::MainState& st = window->State();
        const std::int64_t undealt = st.TableState == table::TableBetting ? st.CreditsBet : 0;
        return std::int64_t{program.Money} + (std::int64_t{program.Credits} + undealt) * program.Denomination;
    }

    // Presses and releases as the picture boxes deliver them.
    void PressStrip(double x, double y, Qt::MouseButton button = Qt::LeftButton)
    {
        w().picButtons->MouseDown(button, x, y);
    }
    void ReleaseStrip() { w().picButtons->MouseUp(Qt::LeftButton, 0, 0); }
};
