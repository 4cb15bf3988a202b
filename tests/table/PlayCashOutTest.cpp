// Credits in, the cash-out count frame by frame, and the idle animation that
// the first credit press ends.
#include "PlayHelpers.h"

#include "accounts/Roster.h"

using testing_support::ProgramEnded;

namespace {

std::vector<long long> Range(long long from, long long downTo, long long step)
{
    std::vector<long long> values;
    for (long long v = from; v >= downTo; v -= step)
        values.push_back(v);
    return values;
}

std::vector<long long> Join(std::initializer_list<std::vector<long long>> parts)
{
    std::vector<long long> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct Frame {
    QString when;  // the sound played, or "pause"
    long long credits, money;
    bool operator==(const Frame&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Frame& f)
{
    return out << f.when.toStdString() << " " << f.credits << "/" << f.money;
}

}  // namespace

class PlayCashOutTest : public PlayTest {
protected:
    std::vector<Frame> frames;
    // Records the two meters whenever the count hands over to a sound, or
    // with sound off to a pause.
    void RecordFrames()
    {
        fake.onPlay = [this](const QString& path) {
            frames.push_back({QFileInfo(path).fileName(), CreditsShown(), MoneyShown()});
            return true;
        };
        fake.everyPump = [this] {
            if (!w().SoundOn())
                frames.push_back({"pause", CreditsShown(), MoneyShown()});
        };
    }
};

// Every frame the count draws is seen at the sound or pause that follows it,
// except the one showing 1 credit: nothing follows it and the 0 frame
// replaces it at once.
TEST_F(PlayCashOutTest, TheCountShowsItsFramesAndSounds)
{
    struct Case {
        std::int32_t credits;
        std::vector<long long> shown;  // credits shown, frame by frame
    };
    const std::vector<Case> cases{
        {1, {1, 0}},
        {3, {3, 2, 1, 0}},
        {10, Range(10, 0, 1)},
        {11, {11, 1, 0}},
        {15, {15, 5, 4, 3, 2, 1, 0}},
        {234, {234, 134, 34, 24, 14, 4, 3, 2, 1, 0}},
        {10001, {10001, 1, 0}},
        {25000, Join({{25000, 15000}, Range(5000, 1000, 1000), Range(900, 100, 100), Range(90, 10, 10),
                      Range(9, 0, 1)})},
    };
    const std::int16_t denomination = 5;
    const std::int32_t money = 100;
    for (bool sound : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.credits << " credits, sound " << sound);
            Reset();
            frames.clear();
            Start();
            w().ChooseGame(1, 2);
            if (!sound)
                w().mnuOptionsSound_Click();
            program.Credits = c.credits;
            program.Money = money;
            w().ShowNumber(1);
            w().ShowNumber(0);

            std::vector<Frame> expected;
            for (std::size_t k = 0; k + 2 < c.shown.size(); ++k)
                expected.push_back({sound ? "cashout.wav" : "pause", c.shown[k],
                                    money + (c.credits - c.shown[k]) * denomination});
            if (sound)
                expected.push_back({"cashout2.wav", 0, money + std::int64_t{c.credits} * denomination});

            bool countSeen = false;
            RecordFrames();
            const auto record = fake.everyPump;
            fake.everyPump = [&] {
                record();
                // While the count runs, the menus are off and the values final.
                if (!countSeen) {
                    countSeen = true;
                    EXPECT_EQ(s().CashingOut, table::True);
                    EXPECT_TRUE(MenusAre(false));
                    EXPECT_EQ(program.Credits, 0);
                    EXPECT_EQ(program.Money, money + c.credits * denomination);
                }
            };
            const double clock = fake.clock;
            CashOut();
            EXPECT_EQ(frames, expected);
            // The frames before 1 each wait: 0.005 s after a sound, 0.15 s without.
            EXPECT_NEAR(fake.clock - clock, (c.shown.size() - 2) * (sound ? 0.005 : 0.15), 1e-6);
            EXPECT_EQ(CreditsShown(), 0);
            EXPECT_EQ(MoneyShown(), money + c.credits * denomination);
            EXPECT_EQ(program.Credits, 0);
            EXPECT_EQ(program.Money, money + c.credits * denomination);
            EXPECT_EQ(Message(), "Enter credits. 1 credit = $5.");
            EXPECT_EQ(s().CashingOut, table::False);
            EXPECT_TRUE(MenusAre(true));
            window.reset();
        }
    }
}

TEST_F(PlayCashOutTest, TheMoneyClimbsWithTheSameSteps)
{
    Start();
    program.Credits = 234;
    program.Money = 7;
    RecordFrames();
    CashOut();
    std::vector<long long> money;
    for (const Frame& f : frames)
        money.push_back(f.money);
    // The frame of 233 (1 credit left) is replaced at once by the last one.
    EXPECT_EQ(money, (std::vector<long long>{7, 107, 207, 217, 227, 237, 238, 239, 241}));
}

TEST_F(PlayCashOutTest, CashOutButtonLooks)
{
    Start();
    const QImage upCell = Rgb(assets::ButtonSheet()).copy(0, 126, 87, 20);
    const QImage pressedCell = Rgb(assets::ButtonSheet()).copy(90, 126, 87, 20);
    ASSERT_EQ(Rgb(w().picCashOut->Surface()), upCell);

    // Without credits the press shows nothing and the release does nothing.
    w().picCashOut->MouseDown(Qt::RightButton, 3, 3);
    EXPECT_EQ(Rgb(w().picCashOut->Surface()), upCell);
    const QString message = Message();
    w().picCashOut->MouseUp(Qt::RightButton, 3, 3);
    EXPECT_EQ(Message(), message);
    EXPECT_TRUE(fake.soundsPlayed.isEmpty());
    EXPECT_EQ(program.Money, 500);

    Buy(0);
    w().picCashOut->MouseDown(Qt::MiddleButton, 3, 3);
    EXPECT_EQ(Rgb(w().picCashOut->Surface()), pressedCell);
    bool upDuringCount = false;
    fake.onPlay = [&](const QString&) {
        upDuringCount = Rgb(w().picCashOut->Surface()) == upCell;
        return true;
    };
    // Released far from the button: it is the button that got the press.
    w().picCashOut->MouseUp(Qt::MiddleButton, -200, 500);
    EXPECT_TRUE(upDuringCount);
    EXPECT_EQ(fake.soundsPlayed, QStringList{"cashout2.wav"});
    EXPECT_EQ(program.Money, 500);
}

TEST_F(PlayCashOutTest, CreditButtonsBuyOnThePressWhenTheMoneyIsThere)
{
    struct Case {
        const char* name;
        std::int16_t denominationIndex;
        std::int32_t money;
        int button;
        bool bought;
    };
    const Case cases[] = {
        {"no money, 1 credit", 0, 0, 0, false},
        {"no money, 100 credits", 0, 0, 5, false},
        {"money one short", 2, 24, 2, false},
        {"money equal to the cost", 2, 25, 2, true},
        {"100 credits at $10 with 999", 3, 999, 5, false},
        {"100 credits at $10 with 1000", 3, 1000, 5, true},
        {"20 credits at $2 with 41", 1, 41, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Start();
        w().ChooseGame(1, c.denominationIndex);
        program.Money = c.money;
        program.Credits = 3;
        w().ShowNumber(0);
        w().ShowNumber(1);
        const QString before = Message();
        const auto amount = table::CreditAmount[static_cast<std::size_t>(c.button)];
        const QImage sheet = Rgb(assets::ButtonSheet());
        platform::PictureBox& button = *w().picCreditAmt[static_cast<std::size_t>(c.button)];

        button.MouseDown(Qt::RightButton, 1, 1);
        EXPECT_EQ(Rgb(button.Surface()), sheet.copy(30 * c.button, 109, 29, 16));
        EXPECT_FALSE(w().tmrAnimate->isActive());
        const std::int32_t credits = c.bought ? 3 + amount : 3;
        const std::int32_t money = c.bought ? c.money - amount * program.Denomination : c.money;
        EXPECT_EQ(program.Credits, credits);
        EXPECT_EQ(program.Money, money);
        EXPECT_EQ(CreditsShown(), credits);
        EXPECT_EQ(MoneyShown(), money);
        EXPECT_EQ(Message(), c.bought ? QString("Click on Credit or Max to start") : QString("Not enough money."));
        EXPECT_NE(Message(), before);
        button.MouseUp(Qt::RightButton, 100, 100);
        EXPECT_EQ(Rgb(button.Surface()), sheet.copy(30 * c.button, 92, 29, 16));
        EXPECT_EQ(s().TableState, table::TableNoBet);
        window.reset();
    }
}

// ---------------------------------------------------------------- idle animation

TEST_F(PlayCashOutTest, TheFirstTickDrawsTheJokerWithoutLoadingABack)
{
    Start();
    ASSERT_TRUE(w().tmrAnimate->isActive());
    EXPECT_EQ(w().tmrAnimate->interval(), 400);
    EXPECT_EQ(s().AnimSlot, 0);
    // No back can be loaded, and the first tick does not need one.
    ASSERT_TRUE(QFile::remove(PathOf("BMP/BACK01.BMP")));
    fake.draws = {0.5};  // slot 3
    const int reseeds = fake.reseeds;
    w().tmrAnimate_Timer();
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(s().AnimSlot, 3);
    EXPECT_EQ(fake.reseeds, reseeds);
    const QImage back = Rgb(w().picCard(1)->Picture());
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(CardShown(slot), slot == 3 ? Face(53) : back) << slot;
    // Only the surface shows the joker; the place's picture is the back.
    EXPECT_EQ(Rgb(w().picCard(3)->Picture()), back);
}

TEST_F(PlayCashOutTest, TicksMoveTheJokerAndATickOnItsSlotDrawsNothing)
{
    for (std::int16_t game : {rules::GameJacks, rules::GameDeuces}) {
        SCOPED_TRACE(game);
        Reset();
        Start();
        w().ChooseGame(game, 0);
        const QImage back = Back();
        fake.draws = {0.0, 0.999, 0.9};  // slots 1, 5, 5
        w().tmrAnimate_Timer();
        w().tmrAnimate_Timer();
        EXPECT_EQ(s().AnimSlot, 5);
        EXPECT_EQ(CardShown(1), back);
        EXPECT_EQ(CardShown(5), Face(53));
        // The window system wipes the joker; a tick on the same slot leaves it wiped.
        w().SystemRepaint();
        ASSERT_EQ(CardShown(5), back);
        w().tmrAnimate_Timer();
        EXPECT_EQ(s().AnimSlot, 5);
        for (int slot = 1; slot <= 5; ++slot)
            EXPECT_EQ(CardShown(slot), back) << slot;
        window.reset();
    }
}

TEST_F(PlayCashOutTest, TheFirstCreditPressEndsTheAnimationForGood)
{
    struct Case {
        const char* name;
        bool tickFirst;
        std::int32_t money;
    };
    const Case cases[] = {
        {"before the first tick", false, 500},
        {"after a tick", true, 500},
        {"a refused purchase", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Start();
        if (c.tickFirst) {
            fake.draws = {0.3};  // slot 2
            w().tmrAnimate_Timer();
            ASSERT_EQ(CardShown(2), Face(53));
        }
        program.Money = c.money;
        Buy(1);
        EXPECT_FALSE(w().tmrAnimate->isActive());
        EXPECT_EQ(program.Credits, c.money > 0 ? 2 : 0);
        for (int slot = 1; slot <= 5; ++slot)
            EXPECT_EQ(CardShown(slot), Back()) << slot;
        EXPECT_EQ(s().AnimSlot, c.tickFirst ? 2 : 0);
        // Cashing out, choosing a game, buying again: it never comes back.
        CashOut();
        w().ChooseGame(3, 0);
        Buy(0);
        EXPECT_FALSE(w().tmrAnimate->isActive());
        window.reset();
    }
}

// The back gone or spoilt while the joker wanders: the tick that moves the
// joker, or the credit press that ends the animation, shows the message and
// ends the program, the roster written on the way out.
TEST_F(PlayCashOutTest, ABackThatCannotBeLoadedDuringTheAnimationEndsTheProgram)
{
    struct Case {
        const char* name;
        BadBack how;
        std::function<void()> loadBack;
    };
    const std::vector<Case> cases{
        {"a tick, the back missing", BadBack::Missing, [this] { w().tmrAnimate_Timer(); }},
        {"a tick, the back cut short", BadBack::CutShort, [this] { w().tmrAnimate_Timer(); }},
        {"a credit press, the back missing", BadBack::Missing, [this] { Buy(1); }},
        {"a credit press, the back cut short", BadBack::CutShort, [this] { Buy(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        QFile::remove(PathOf("DATA/PLAYERS.DAT"));
        Start();
        fake.draws = {0.3, 0.3, 0.7};  // slots 2, 2, 4
        w().tmrAnimate_Timer();
        SpoilBack("BMP/BACK01.BMP", c.how);
        w().tmrAnimate_Timer();  // same slot: no back needed
        EXPECT_TRUE(fake.messages.empty());
        // A change in memory since the roster was last written.
        program.roster.PlayerStats[16][0] = 4;
        program.Money = 480;
        EXPECT_THROW(c.loadBack(), ProgramEnded);
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, "Could not open \\BMP\\BACK??.BMP.");
        EXPECT_EQ(fake.messages[0].title, "Dunhaven's Video Poker v1.0");
        EXPECT_EQ(fake.messages[0].buttons, platform::MessageButtons::Ok);
        EXPECT_FALSE(w().tmrAnimate->isActive());
        EXPECT_EQ(fake.log.last(), "end 1");
        // The joker did not move, and no credit was bought.
        EXPECT_EQ(CardShown(2), Face(53));
        EXPECT_NE(CardShown(4), Face(53));
        EXPECT_EQ(program.Credits, 0);
        const accounts::Roster saved = RosterOnDisk();
        EXPECT_EQ(saved.PlayerStats[16][0], 4);
        EXPECT_EQ(saved.PlayerMoney[0], 480);
        window.reset();
        RestoreBack("BMP/BACK01.BMP");
    }
}
