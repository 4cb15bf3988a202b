// No window event is handled while a sound plays, repaints included: what the
// table drew before a sound must be on the screen when the sound starts.
#include "PlayHelpers.h"

#include <QCoreApplication>

class ScreenAtSoundTest : public PlayTest {
protected:
    // A rectangle of a control in the window's pixels.
    QRect InWindow(QWidget* control, QRect area) { return area.translated(control->mapTo(window.get(), QPoint(0, 0))); }
    long long CreditsOnScreen(const QImage& screen)
    {
        // Inside the meter's sunken border.
        return play::ReadMeter(screen.copy(InWindow(w().picCredits, {2, 2, 87, 15})), 0).value_or(-1);
    }
};

TEST_F(ScreenAtSoundTest, EverySoundOfAHandAndItsCashOutFindsTheScreenUpToDate)
{
    Start();
    // The window system maps the window and takes its first paint.
    QCoreApplication::processEvents();
    fake.watchScreen = true;
    Buy(3);  // 10 credits
    // A pair of jacks held, three cards drawn: JACKS OR BETTER pays the bet.
    Deal({11, 24, 2, 31, 48});
    Strip(1);
    w().picCard(1)->Click();
    w().picCard(2)->Click();
    Deal({16, 33, 52});
    Strip(3);
    ASSERT_EQ(s().HandName, "JACKS OR BETTER");
    CashOut();

    QStringList sounds;
    for (const auto& at : fake.screenAtSound)
        sounds << at.sound;
    // Five cards dealt, two holds, three cards drawn; the count of 10.
    const QStringList expected = QStringList(10, "turncard.wav") + QStringList{"payout.wav"}
                                 + QStringList(9, "cashout.wav") + QStringList{"cashout2.wav"};
    ASSERT_EQ(sounds, expected);

    const std::vector<int> firstDeal{11, 24, 2, 31, 48};
    long long countShown = 10;
    for (std::size_t i = 0; i < fake.screenAtSound.size(); ++i) {
        const auto& at = fake.screenAtSound[i];
        SCOPED_TRACE(QStringLiteral("sound %1, %2").arg(i).arg(at.sound).toStdString());
        ASSERT_FALSE(at.shown.isNull());
        EXPECT_TRUE(SamePixels(at.shown, at.drawn));
        if (i < 5) {
            // The card that the sound goes with is up, the next one not yet.
            const int slot = static_cast<int>(i) + 1;
            EXPECT_EQ(at.shown.copy(InWindow(w().picCard(slot), {0, 0, 71, 96})), Face(firstDeal[i]));
            if (slot < 5) {
                EXPECT_EQ(at.shown.copy(InWindow(w().picCard(slot + 1), {0, 0, 71, 96})), Back());
            }
        }
        if (at.sound == "payout.wav") {
            // The name and the lit row are seen with the sound; the new
            // total only after it.
            EXPECT_EQ(CreditsOnScreen(at.shown), 5);
        }
        if (at.sound == "cashout.wav") {
            EXPECT_EQ(CreditsOnScreen(at.shown), countShown--);
        }
        if (at.sound == "cashout2.wav") {
            EXPECT_EQ(CreditsOnScreen(at.shown), 0);
        }
    }
}
