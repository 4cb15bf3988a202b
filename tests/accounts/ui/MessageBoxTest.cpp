/*
 * Checks that the message box sizes itself around its text, ignores Esc, and holds its caller
 * until it is closed. Two tests build frmMessageBox directly and let SetText fill and size it; the
 * third goes through ShowMessage, which blocks, so the code that closes the box has to be queued
 * with OnNextModal beforehand. Sizes are written in twips and turned into pixels by Px.
 */
#include "AccountsUiFixture.h"

#include "accounts/ui/frmMessageBox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace accounts_ui_tests {
namespace {

using accounts_ui::frmMessageBox;
using MessageBoxTest = AccountsUiTest;

TEST_F(MessageBoxTest, WidensToTheTextAndCentresEverything)
{
    for (const QString& text : {QStringLiteral("Player name already exists"),
                               QStringLiteral("Player list is full. You will have to delete 1 of the players."),
                               QStringLiteral("X")}) {
        SCOPED_TRACE(text.toStdString());
        frmMessageBox box(nullptr, fake);
        box.SetText(text);

        const int textWidth = QFontMetrics(box.lblText->font()).horizontalAdvance(text);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Dunhaven's Video Poker v1.0"));
        EXPECT_EQ(box.lblText->text(), text);
        // The 1000 twips are a margin of 500 on either side of the text. Even around a text as
        // narrow as "X" the 795-twip button fits, since 795 is less than 1000.
        EXPECT_EQ(box.width(), textWidth + Px(1000));
        EXPECT_EQ(box.height(), Px(1185));
        EXPECT_EQ(box.lblText->x(), Px(500));
        EXPECT_EQ(box.lblText->y(), Px(240));
        EXPECT_EQ(box.lblText->width(), textWidth);
        EXPECT_EQ(box.cmdOk->text(), QStringLiteral("&Ok"));
        EXPECT_EQ(box.cmdOk->geometry(), QRect((box.width() - Px(795)) / 2, Px(660), Px(795), Px(315)));
        // Centred on the double's 1024 x 768 screen at its final size.
        EXPECT_EQ(box.pos(), QPoint((1024 - box.width()) / 2, (768 - box.height()) / 2));
        EXPECT_FALSE(box.windowIcon().isNull());
    }
}

TEST_F(MessageBoxTest, EscDoesNotCloseIt)
{
    frmMessageBox box(nullptr, fake);
    box.SetText(QStringLiteral("You must enter a player name."));
    box.show();
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_TRUE(box.isVisible());
    // Closing by call still works, so it is the key that is ignored and not closing as such.
    box.close();
    EXPECT_FALSE(box.isVisible());
}

// ShowMessage returns only once the box has gone, by "&Ok" or the close box.
TEST_F(MessageBoxTest, ShowMessageWaitsUntilTheBoxIsClosed)
{
    const std::vector<std::function<void(frmMessageBox&)>> closers = {
        [](frmMessageBox& box) { box.cmdOk->click(); },
        [](frmMessageBox& box) { box.close(); },
    };
    for (std::size_t i = 0; i < closers.size(); ++i) {
        SCOPED_TRACE(i);
        QStringList seen;
        // This has to be queued first, because ShowMessage does not return while the box is open.
        // The lambda runs inside that call, so its references to seen and i are still valid, and
        // the one-entry list compared afterwards proves that it ran exactly once.
        OnNextModal<frmMessageBox>([&](frmMessageBox& box) {
            seen << box.lblText->text();
            EXPECT_TRUE(box.isVisible());
            closers[i](box);
        });
        accounts_ui::ShowMessage(nullptr, fake, QStringLiteral("Please click on NEW and enter a player name."));
        EXPECT_EQ(seen, QStringList{QStringLiteral("Please click on NEW and enter a player name.")});
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

}  // namespace
}  // namespace accounts_ui_tests
