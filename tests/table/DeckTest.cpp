// The card-back chooser: the choice it stores, the single border, the six
// pictures it shows and the backs it cannot load.
#include "DialogTestSupport.h"
#include "TableFixture.h"

#include "table/frmDeck.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

using namespace dialog_testing;

// Runs the chooser for player index 2 in two ways: Opened gives a loaded dialog that a test drives
// directly, while the last two tests go through ShowDeckChooser and its modal wait. Either way a
// choice counts as stored once it is in program.roster.
class DeckTest : public TableTest {
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        fake.EnterProgramFolder();
        program.roster = accounts::Roster::Default();
        program.roster.CurrentPlayer = 2;
        // All five backs differ, and the current player's is not back 1, the one the chooser opens
        // with, so storing the opening choice shows as a change.
        program.roster.PlayerBack = {"BMP\\BACK02.BMP ", "BMP\\BACK05.BMP ", "BMP\\BACK03.BMP ", "BMP\\BACK04.BMP ",
                                     "BMP\\BACK01.BMP "};
    }

    std::unique_ptr<table::frmDeck> Opened()
    {
        auto deck = std::make_unique<table::frmDeck>(nullptr, fake, program);
        EXPECT_TRUE(deck->Load());
        return deck;
    }

    static std::vector<int> Bordered(const table::frmDeck& deck)
    {
        // A list rather than one number, so that no border, or two at once, fails a comparison
        // with a single entry.
        std::vector<int> bordered;
        for (int n = 1; n <= 6; ++n)
            if (deck.imgDeck(n)->BorderStyle() == 1)
                bordered.push_back(n);
        return bordered;
    }

    // Clicks as the window system delivers them: press and release inside.
    static void ClickImage(table::frmDeck& deck, int n)
    {
        SendClick(deck.imgDeck(n), QPoint(30, 40));
    }

    std::string Back() const { return program.roster.PlayerBack[2]; }
};

TEST_F(DeckTest, OkStoresTheBorderedBackForTheCurrentPlayerOnly)
{
    struct Case {
        std::vector<int> clicks;
        std::string stored;
    };
    const std::vector<Case> cases = {
        {{}, "BMP\\BACK01.BMP "},          // whatever back the player had
        {{6}, "BMP\\BACK06.BMP "},
        {{4, 2}, "BMP\\BACK02.BMP "},
        {{5, 5}, "BMP\\BACK05.BMP "},      // clicking the selected image keeps it
        {{3, 1}, "BMP\\BACK01.BMP "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.clicks));
        // Set back to 3 for each case, so the stored value comes from this case alone: with no
        // clicks it becomes back 1.
        program.roster.PlayerBack[2] = "BMP\\BACK03.BMP ";
        const accounts::Roster before = program.roster;
        auto deck = Opened();
        for (int n : c.clicks)
            ClickImage(*deck, n);
        deck->cmdOk->click();
        EXPECT_EQ(deck->result(), QDialog::Accepted);
        EXPECT_EQ(Back(), c.stored);
        // Four characters for the folder and backslash, ten for the file name and one trailing
        // space.
        EXPECT_EQ(Back().size(), 15u);
        accounts::Roster others = program.roster;
        // With the one entry that may change put back, equality covers the rest of the roster.
        others.PlayerBack[2] = before.PlayerBack[2];
        EXPECT_EQ(others, before);
    }
}

TEST_F(DeckTest, EveryWayOutButOkKeepsTheBack)
{
    const std::vector<std::pair<const char*, std::function<void(table::frmDeck&)>>> exits = {
        {"Cancel", [](table::frmDeck& deck) { deck.cmdCancel->click(); }},
        {"close box", [](table::frmDeck& deck) { deck.close(); }},
        {"Esc", [](table::frmDeck& deck) { SendKey(&deck, Qt::Key_Escape); }},
    };
    for (const auto& [name, leave] : exits) {
        SCOPED_TRACE(name);
        const accounts::Roster before = program.roster;
        auto deck = Opened();
        deck->show();
        // A new choice is pending when the dialog is left, so an exit that stored it would turn
        // back 3 into back 4.
        ClickImage(*deck, 4);
        leave(*deck);
        EXPECT_FALSE(deck->isVisible());
        EXPECT_EQ(deck->result(), QDialog::Rejected);
        EXPECT_EQ(program.roster, before);
    }
}

TEST_F(DeckTest, EnterPressesOk)
{
    auto deck = Opened();
    deck->show();
    ClickImage(*deck, 6);
    // The key goes to the dialog itself: QDialog clicks its visible default button on Enter, which
    // is why the window is shown first.
    SendKey(deck.get(), Qt::Key_Return);
    EXPECT_FALSE(deck->isVisible());
    EXPECT_EQ(Back(), "BMP\\BACK06.BMP ");
}

TEST_F(DeckTest, OneBorderMovesWithTheClicksOverBacksShownAtTheirOwnSize)
{
    auto deck = Opened();
    std::vector<QImage> backs;
    for (int n = 1; n <= 6; ++n)
        backs.push_back(platform::LoadPicture(table::frmDeck::BackPath(n)));
    for (int n = 1; n < 6; ++n)
        ASSERT_NE(backs[0], backs[static_cast<std::size_t>(n)]) << "the six backs must differ for this test";

    // Starts with the border as opened, without a click, then takes 3 twice to show that a
    // repeated click does not clear it.
    for (int selected : {1, 3, 3, 6, 2, 4, 5}) {
        SCOPED_TRACE(selected);
        if (selected != 1)
            deck->imgDeck_Click(selected);
        EXPECT_EQ(Bordered(*deck), std::vector<int>{selected});
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(n);
            const QImage shown = deck->imgDeck(n)->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // The 71 x 96 picture plus a one-pixel border line on each side.
            ASSERT_EQ(shown.size(), QSize(73, 98));
            // Image n shows back n, unscaled, inside its border line.
            EXPECT_EQ(shown.copy(1, 1, 71, 96), backs[static_cast<std::size_t>(n - 1)]);
            // Sampled at two opposite corners and on the top and left edges; all four points must
            // be black to count as a border.
            const bool black = shown.pixel(0, 0) == qRgb(0, 0, 0) && shown.pixel(72, 97) == qRgb(0, 0, 0) &&
                               shown.pixel(36, 0) == qRgb(0, 0, 0) && shown.pixel(0, 50) == qRgb(0, 0, 0);
            EXPECT_EQ(black, n == selected);
        }
    }
}

TEST_F(DeckTest, WindowIsFixedCentredAndLaidOutAtTheScreensTwips)
{
    struct Case {
        double twipsPerPixel;
        QSize client;
        QRect image6;  // its picture's area in the frame
        QRect ok;
    };
    // The same lengths in twips give more pixels when a pixel holds fewer twips: a client width of
    // 377 at 15 is 5655 twips, and 5655 / 12 = 471.25 makes 471. The picture's area grows
    // likewise, 71 x 15 / 12 = 88.75 to 89.
    const std::vector<Case> cases = {
        {15.0, {377, 261}, {192, 136, 71, 96}, {292, 180, 81, 33}},
        {12.0, {471, 326}, {240, 170, 89, 120}, {365, 225, 101, 41}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.twipsPerPixel);
        fake.twipsPerPixel = c.twipsPerPixel;
        // Changes along with the twips per pixel, so the screen stays 1024 x 768 pixels; both are
        // set before the dialog is built.
        fake.screenTwips = QSize(1024 * c.twipsPerPixel, 768 * c.twipsPerPixel);
        auto deck = Opened();
        EXPECT_EQ(deck->windowTitle(), QStringLiteral("Change Deck of Cards"));
        EXPECT_EQ(deck->size(), c.client);
        EXPECT_EQ(deck->minimumSize(), deck->maximumSize());
        EXPECT_TRUE(CentredOn(*deck, {1024, 768})) << deck->frameGeometry().x() << "," << deck->frameGeometry().y();
        EXPECT_FALSE(deck->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(deck->windowIcon().isNull());
        EXPECT_EQ(deck->imgDeck(6)->parentWidget(), deck->Frame1);
        EXPECT_EQ(deck->imgDeck(6)->PictureRect(), c.image6);
        EXPECT_EQ(deck->cmdOk->geometry(), c.ok);
        EXPECT_EQ(deck->cmdOk->text(), QStringLiteral("&Ok"));
        EXPECT_TRUE(deck->cmdOk->isDefault());
        EXPECT_EQ(deck->cmdCancel->text(), QStringLiteral("&Cancel"));
    }
}

TEST_F(DeckTest, ModalChooserStoresAndEveryOpeningStartsAtBackOne)
{
    WhenModal<table::frmDeck> chooseSix([](table::frmDeck& deck) {
        deck.imgDeck_Click(6);
        deck.cmdOk->click();
    });
    EXPECT_EQ(table::ShowDeckChooser(nullptr, fake, program), table::DeckResult::Closed);
    EXPECT_EQ(chooseSix.shown, 1);
    EXPECT_EQ(Back(), "BMP\\BACK06.BMP ");

    // Filled from inside the dialog, since the window is gone when ShowDeckChooser returns. The
    // stored back is 6 by now, yet the border has to be on 1.
    std::vector<int> bordered;
    WhenModal<table::frmDeck> look([&](table::frmDeck& deck) {
        bordered = Bordered(deck);
        deck.close();
    });
    EXPECT_EQ(table::ShowDeckChooser(nullptr, fake, program), table::DeckResult::Closed);
    EXPECT_EQ(look.shown, 1);
    EXPECT_EQ(bordered, std::vector<int>{1});
    EXPECT_EQ(Back(), "BMP\\BACK06.BMP ");
    // The window is gone once the command returns.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<table::frmDeck*>(window), nullptr);
}

TEST_F(DeckTest, BackThatCannotBeLoadedShowsNoWindowAndStoresNothing)
{
    struct Case {
        int n;
        std::function<void(const QString& path)> damage;
    };
    const std::vector<Case> cases = {
        {1, [](const QString& path) { QFile::remove(path); }},
        {3, [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write("BM not a picture");
         }},
        {4, [](const QString& path) { CutInHalf(path); }},
        {6, [](const QString& path) {
             // A folder under the file's name: the path exists but cannot be read as a picture.
             QFile::remove(path);
             QDir().mkpath(path);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const QString path = PathOf(QStringLiteral("BMP/BACK0%1.BMP").arg(c.n));
        const QString saved = path + QStringLiteral(".saved");
        ASSERT_TRUE(QFile::copy(path, saved));
        c.damage(path);
        const accounts::Roster before = program.roster;
        // Armed for a window that should not come: its Ok click would close it, so the count fails
        // the test and no modal wait hangs it.
        WhenModal<table::frmDeck> never([](table::frmDeck& deck) { deck.cmdOk->click(); });
        EXPECT_EQ(table::ShowDeckChooser(nullptr, fake, program), table::DeckResult::BackMissing);
        // Gives the 5 ms timer time to tick and notice a window left open.
        Wait(20);
        EXPECT_EQ(never.shown, 0);
        EXPECT_EQ(program.roster, before);
        EXPECT_TRUE(fake.messages.empty());  // the caller reports it
        // The first call clears the folder case, the second the file cases. The path must be free
        // because QFile::rename does not overwrite, and the next case needs the other backs whole.
        QDir(path).removeRecursively();
        QFile::remove(path);
        ASSERT_TRUE(QFile::rename(saved, path));
    }
}
