// The main window's services: Pause, PlaySound, the menu set and the two
// options of the Options menu.
#include "TableFixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

using testing_support::ProgramEnded;

// Each test drives the window with a fake clock and event pump, so pauses, sounds and greyed menus
// are checked exactly and without real waiting.
class ServicesTest : public TableTest {
protected:
    std::vector<QAction*> MenuSet()
    {
        // The order matters: Enabled reports these nine first, and SetGreyed relies on them
        // filling positions 0 to 8.
        return {w().mnuGameStart,   w().mnuViewStats,       w().mnuClearStats,
                w().mnuOptionsChangePlayer, w().mnuOptionsDeck, w().mnuOptionsMessages,
                w().mnuOptionsSound, w().mnuHelpContents,    w().mnuHelpAbout};
    }

    // Enabled states of the menu set, then of Exit and the three menu titles.
    std::vector<bool> Enabled()
    {
        std::vector<bool> enabled;
        for (QAction* item : MenuSet())
            enabled.push_back(item->isEnabled());
        // The five that stay enabled when the set is greyed; the first entry of mnuJacks is
        // watched besides Exit and the titles.
        for (QAction* item : {w().mnuGameExit, w().mnuGame->menuAction(), w().mnuOptions->menuAction(),
                              w().mnuHelp->menuAction(), w().mnuJacks[0]})
            enabled.push_back(item->isEnabled());
        return enabled;
    }

    static std::vector<bool> AllEnabled() { return std::vector<bool>(14, true); }
    static std::vector<bool> SetGreyed()
    {
        // Nine greyed entries for MenuSet, then five enabled ones, which gives the 14 of
        // AllEnabled; a new item in either list of Enabled changes these counts.
        std::vector<bool> v(9, false);
        v.insert(v.end(), 5, true);
        return v;
    }
};

TEST_F(ServicesTest, PauseCrossesMidnight)
{
    Start();
    // Half a second before the day's 86400 seconds are up: ten pumps of 0.1 pass one second, and
    // the clock must read 0.5 after wrapping to zero.
    fake.clock = 86400.0 - 0.5;
    fake.pumpStep = 0.1;
    // A pause that never sees its end would pump for ever.
    fake.everyPump = [this] {
        if (fake.eventPumps > 100)
            throw std::runtime_error("the pause does not end");
    };
    w().Pause(1.0f);
    EXPECT_NEAR(fake.clock, 0.5, 1e-6);
    EXPECT_EQ(fake.eventPumps, 10);
}

TEST_F(ServicesTest, PauseHandlesEventsOnlyWhenItWaits)
{
    Start();
    // Zero and negative lengths must return without handling events at all.
    for (float seconds : {0.0f, -0.5f}) {
        w().Pause(seconds);
        EXPECT_EQ(fake.eventPumps, 0) << seconds;
    }
    int repaintsInside = 0;
    // 0.0625 is exact in binary, so four steps make exactly 0.25 and rounding can't add a fifth
    // pump.
    fake.pumpStep = 0.0625;
    fake.everyPump = [&] {
        w().SystemRepaint();
        ++repaintsInside;
    };
    const double start = fake.clock;
    w().Pause(0.25f);
    EXPECT_NEAR(fake.clock - start, 0.25, 1e-9);
    EXPECT_EQ(repaintsInside, 4);
}

TEST_F(ServicesTest, PlaySoundFollowsTheSoundSettingAndTheFile)
{
    struct Case {
        const char* name;
        bool soundOn;
        const char* remove;  // a file or folder removed first, or nullptr
        bool plays;          // what the player reports
        QStringList played;
        double seconds;      // on the clock
        bool eventsHandled;
    };
    const Case cases[] = {
        {"sound off", false, nullptr, true, {}, 0.0, false},
        {"sound off, file missing", false, "WAVS/turncard.wav", true, {}, 0.0, false},
        {"sound on", true, nullptr, true, {"turncard.wav"}, 0.3, false},
        {"sound on, file missing", true, "WAVS/turncard.wav", true, {}, 0.15, true},
        {"sound on, no WAVS folder", true, "WAVS", true, {}, 0.15, true},
        {"sound on, cannot be played", true, nullptr, false, {"turncard.wav"}, 0.15, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        if (c.remove != nullptr) {
            const QString path = PathOf(QString::fromLatin1(c.remove));
            // removeRecursively is for the WAVS folder and remove for a single file; a failed
            // removal ends the test, since the case would then check the wrong thing.
            ASSERT_TRUE(QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path));
        }
        // Sound is on after Start, so one trigger switches it off.
        if (!c.soundOn)
            w().mnuOptionsSound->trigger();
        ASSERT_EQ(w().SoundOn(), c.soundOn);
        QString playedPath;
        fake.onPlay = [&](const QString& path) {
            playedPath = path;
            return c.plays;
        };
        // A played sound moves the clock by its 0.3 seconds; where nothing can be played, the
        // cases expect a pause of 0.15 with events handled instead.
        fake.soundSeconds = 0.3;
        fake.soundsPlayed.clear();
        fake.eventPumps = 0;
        bool ranInside = false;
        fake.AfterPumps(1, [&] { ranInside = true; });
        const double start = fake.clock;

        w().PlaySound(QStringLiteral("turncard.wav"));
        EXPECT_EQ(fake.soundsPlayed, c.played);
        EXPECT_NEAR(fake.clock - start, c.seconds, 1e-6);
        EXPECT_EQ(ranInside, c.eventsHandled);
        EXPECT_EQ(fake.eventPumps > 0, c.eventsHandled);
        if (!c.played.isEmpty()) {
            EXPECT_EQ(playedPath, Folder() + "/WAVS/turncard.wav");
        }

        // Nothing left over may reach the next case: the callback above writes to ranInside, a
        // local of this iteration.
        fake.inPause.clear();
        window.reset();
        // Puts back what the case removed; QFile::copy doesn't overwrite, so files still present
        // stay as they are.
        TableTest::CopyTree(QStringLiteral(VP_RUNTIME_SOURCE), Folder());
    }
}

TEST_F(ServicesTest, TheSoundOptionTogglesOnlyItsCheckMark)
{
    Start();
    w().mnuOptionsSound->trigger();
    EXPECT_FALSE(w().mnuOptionsSound->isChecked());
    EXPECT_FALSE(w().SoundOn());
    EXPECT_TRUE(w().mnuOptionsMessages->isChecked());
    EXPECT_TRUE(w().lblMessage->isVisible());
    w().mnuOptionsSound->trigger();
    EXPECT_TRUE(w().mnuOptionsSound->isChecked());
    EXPECT_TRUE(w().SoundOn());
}

TEST_F(ServicesTest, SoundOffDealsInSilenceWithLongerPauses)
{
    Start();
    Buy(3);
    w().mnuOptionsSound->trigger();
    Strip(0);
    Deal({2, 4, 18, 35, 50});
    const double start = fake.clock;
    Strip(2);
    EXPECT_TRUE(fake.soundsPlayed.isEmpty());
    // Five cards at 0.35 seconds each, 1.75 in all.
    EXPECT_NEAR(fake.clock - start, 5 * 0.35, 1e-4);
}

TEST_F(ServicesTest, HiddenStatusLineKeepsTakingMessages)
{
    Start();
    w().mnuOptionsMessages->trigger();
    EXPECT_FALSE(w().mnuOptionsMessages->isChecked());
    EXPECT_FALSE(w().lblMessage->isVisible());
    EXPECT_TRUE(w().mnuOptionsSound->isChecked());
    Buy(0);
    Buy(0);
    EXPECT_FALSE(w().lblMessage->isVisible());
    w().mnuOptionsMessages->trigger();
    EXPECT_TRUE(w().mnuOptionsMessages->isChecked());
    EXPECT_TRUE(w().lblMessage->isVisible());
    // Both purchases were made while the line was hidden, and the message must be there once it
    // shows again.
    EXPECT_EQ(w().lblMessage->text(), "Click on Credit or Max to start");
}

TEST_F(ServicesTest, DisableMenusGreysTheSetButNeverExit)
{
    Start();
    EXPECT_EQ(Enabled(), AllEnabled());
    w().DisableMenus();
    EXPECT_EQ(Enabled(), SetGreyed());
    // Not counted: one EnableMenus undoes any number of DisableMenus.
    w().DisableMenus();
    w().EnableMenus();
    EXPECT_EQ(Enabled(), AllEnabled());
}

TEST_F(ServicesTest, TheMenuSetIsGreyedDuringADealAndACount)
{
    Start();
    Buy(3);
    Strip(0);
    std::vector<std::vector<bool>> inside;
    // Takes one snapshot of the menus per event pump, that is, while the deal or the count is
    // still running.
    fake.everyPump = [&] { inside.push_back(Enabled()); };
    Deal({2, 4, 18, 35, 50});
    Strip(2);
    ASSERT_EQ(inside.size(), 5u);
    for (const auto& enabled : inside)
        EXPECT_EQ(enabled, SetGreyed());
    EXPECT_EQ(Enabled(), AllEnabled());

    inside.clear();
    CashOut();
    // Without this check the loop below would pass with no snapshots at all.
    EXPECT_FALSE(inside.empty());
    for (const auto& enabled : inside)
        EXPECT_EQ(enabled, SetGreyed());
    EXPECT_EQ(Enabled(), AllEnabled());
}
