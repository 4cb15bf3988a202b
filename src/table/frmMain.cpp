/*
 * Builds the main table window, starts and ends the program, and switches between three games and
 * four denominations. The constructor creates the controls and menus; Load must follow, and it
 * reads the roster, chooses a first game and finally sets started_, which holds back repaints
 * until then. A change of game runs through ChooseGame, SetGame and StartGame in that order, so
 * that credits are turned back into money before the table is cleared. The Exit command and the
 * close box both end in Unload, which saves before it releases the pictures.
 */
#include "table/frmMain.h"

#include "assets/Assets.h"
#include "platform/Platform.h"
#include "platform/PointerRouter.h"
#include "rules/HeldSum.h"
#include "table/TableSurface.h"
#include "ui/NameText.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

#include <cstdlib>

namespace table {

namespace {
constexpr int ClientWidth = 640;
constexpr int ClientHeight = 400;
const QColor LightGrey(192, 192, 192);

QLabel* MakeLabel(QWidget* parent, QRect geometry, double points)
{
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel { background: black; color: rgb(0, 255, 0); border: 1px solid rgb(64, 64, 64); }"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A menu command whose check mark the handler sets itself, as the menus of
// the machine always did: Qt's own toggle on a click is undone first.
template <class Handler>
void OnClick(QAction* action, Handler handler)
{
    // The signal carries the state after Qt's toggle, so setting the opposite restores the old
    // one. A click on an unchecked Sound item arrives with checked = true, is set back to false,
    // and mnuOptionsSound_Click then turns it on. setChecked does not emit triggered, so this
    // cannot call itself.
    QObject::connect(action, &QAction::triggered, action, [action, handler](bool checked) {
        if (action->isCheckable())
            action->setChecked(!checked);
        handler();
    });
}
}  // namespace

frmMain::frmMain(platform::Platform& platform, accounts::ProgramState& program)
    : platform_(platform), program_(program)
{
    // There is no maximize button among the hints, which suits the fixed size that SizeClientArea
    // gives the window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(assets::AppIcon());
    BuildControls();
    BuildMenus();
    // Every press reaches the box under the pointer, whatever the handlers
    // before it are still doing.
    new platform::PointerRouter(*this);
}

frmMain::~frmMain() = default;

// Loads the artwork into members and places the controls at fixed pixel positions on the surface.
// Controls created later stack above earlier ones, so the order of the blocks matters where they
// overlap.
void frmMain::BuildControls()
{
    surface_ = new TableSurface(this);
    surface_->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(surface_);

    picWorkCards = assets::CardSheet();
    picWorkButtons = assets::ButtonSheet();
    picWorkAmt = assets::DigitStrip();
    picEraseNum = QImage(169, 49, QImage::Format_RGB32);
    picEraseNum.fill(Qt::black);
    picJacksPayout = assets::PayTable(1, false);
    picDeucesPayout = assets::PayTable(2, false);
    picJokersPayout = assets::PayTable(3, false);
    picJacksPayoutHigh = assets::PayTable(1, true);
    picDeucesPayoutHigh = assets::PayTable(2, true);
    picJokersPayoutHigh = assets::PayTable(3, true);
    imgJacksTitle = assets::Title(1);
    imgDeucesTitle = assets::Title(2);
    imgJokersTitle = assets::Title(3);
    imgCreditBox = assets::CreditBox();
    imgActionBox = assets::ActionBox();
    surface_->SetBackground(assets::Background());
    // Image 0 is the title, which SetGame replaces whenever a game is chosen. ReleasePictures
    // clears the same three indices, 0 to 2.
    surface_->SetImage(0, {193, 0}, imgTitle);
    surface_->SetImage(1, {16, 266}, imgCreditBox);
    surface_->SetImage(2, {529, 266}, imgActionBox);

    auto box = [this](QRect geometry, QColor background = LightGrey) {
        auto* b = new platform::PictureBox(surface_, background);
        b->setGeometry(geometry);
        return b;
    };

    picRank = box({16, 56, 610, 201});
    picRank->onPaint = [this] { Repaint(); };
    lblName = MakeLabel(surface_, {40, 27, 125, 20}, 9.75);
    picAmt = box({487, 28, 108, 19}, Qt::black);
    picAmt->SetSunkenBorder(2);
    for (int slot = 1; slot <= 5; ++slot) {
        // Cards stand 76 pixels apart: slot 3 begins at 144 + 152 = 296. Slots count from 1, while
        // the array counts from 0.
        auto* card = box({144 + 76 * (slot - 1), 272, CardWidth, CardHeight});
        card->onClick = [this, slot] { ToggleHold(slot); };
        picCardArray[static_cast<std::size_t>(slot - 1)] = card;
    }
    const int holdX[5] = {152, 226, 302, 380, 454};
    const QImage hold = assets::HoldPlate();
    for (int slot = 1; slot <= 5; ++slot) {
        // Made after the cards, so a plate lies above its card. It takes the same click handler,
        // so a click on the plate toggles the slot just as one on the card does.
        auto* mark = box({holdX[slot - 1], 312, 56, 18});
        mark->SetPicture(hold);
        mark->onClick = [this, slot] { ToggleHold(slot); };
        mark->hide();
        picHoldArray[static_cast<std::size_t>(slot - 1)] = mark;
    }
    picCredits = box({30, 302, 91, 19}, Qt::black);
    picCredits->SetSunkenBorder(2);
    // Two rows of three that touch each other, as the steps of 29 and 16 equal the button size.
    // The position in this list is the index the mouse handlers receive.
    const QPoint creditAt[6] = {{32, 332}, {61, 332}, {90, 332}, {32, 348}, {61, 348}, {90, 348}};
    for (int i = 0; i < 6; ++i) {
        auto* button = box({creditAt[i], QSize(29, 16)});
        button->onMouseDown = [this, i](Qt::MouseButton, double, double) { picCreditAmt_MouseDown(i); };
        button->onMouseUp = [this, i](Qt::MouseButton, double, double) { picCreditAmt_MouseUp(i); };
        picCreditAmt[static_cast<std::size_t>(i)] = button;
    }
    picCashOut = box({32, 364, 87, 20});
    picCashOut->onMouseDown = [this](Qt::MouseButton, double, double) { picCashOut_MouseDown(); };
    picCashOut->onMouseUp = [this](Qt::MouseButton, double, double) { picCashOut_MouseUp(); };
    picButtons = box({539, 277, 75, 92});
    picButtons->onMouseDown = [this](Qt::MouseButton, double x, double y) { picButtons_MouseDown(x, y); };
    picButtons->onMouseUp = [this](Qt::MouseButton, double, double) { picButtons_MouseUp(); };
    lblMessage = MakeLabel(surface_, {146, 375, 373, 18}, 8.25);

    tmrAnimate = new QTimer(this);
    // Only configured here; Load starts it once the table is ready.
    tmrAnimate->setInterval(400);
    connect(tmrAnimate, &QTimer::timeout, this, [this] { tmrAnimate_Timer(); });
}

void frmMain::BuildMenus()
{
    QMenuBar* bar = menuBar();
    mnuGame = bar->addMenu(QStringLiteral("&Game"));
    QMenu* start = mnuGame->addMenu(QStringLiteral("&Start"));
    mnuGameStart = start->menuAction();
    const char* versions[3] = {"&Jacks or Better", "&Deuces Wild", "Jokers &Wild"};
    // Entry game - 1 of this list, of versions and of mnuGameVersion must mean the same game, and
    // game itself must agree with the rules constants that ChooseGame compares it with.
    std::array<QAction*, 4>* items[3] = {&mnuJacks, &mnuDeuces, &mnuJokers};
    // The index of a caption is what SetGame uses to look up the denomination, so this order must
    // match its list 1, 2, 5, 10: the third item has index 2 and plays at $5.
    const char* captions[4] = {"$1", "$2", "$5", "$10"};
    for (std::int16_t game = 1; game <= 3; ++game) {
        QMenu* version = start->addMenu(QString::fromLatin1(versions[game - 1]));
        mnuGameVersion[static_cast<std::size_t>(game - 1)] = version->menuAction();
        for (std::int16_t index = 0; index < 4; ++index) {
            QAction* item = version->addAction(QString::fromLatin1(captions[index]));
            item->setCheckable(true);
            // Game and index are captured by value, because the loop variables are gone by the
            // time an item is clicked.
            OnClick(item, [this, game, index] { ChooseGame(game, index); });
            (*items[game - 1])[static_cast<std::size_t>(index)] = item;
        }
    }
    mnuGameSeparator1 = mnuGame->addSeparator();
    mnuViewStats = mnuGame->addAction(QStringLiteral("&View Statistics..."));
    mnuClearStats = mnuGame->addAction(QStringLiteral("&Clear Statistics"));
    OnClick(mnuViewStats, [this] { mnuViewStats_Click(); });
    OnClick(mnuClearStats, [this] { mnuClearStats_Click(); });
    mnuGameSeparator2 = mnuGame->addSeparator();
    mnuGameExit = mnuGame->addAction(QStringLiteral("E&xit"));
    OnClick(mnuGameExit, [this] { mnuGameExit_Click(); });

    mnuOptions = bar->addMenu(QStringLiteral("&Options"));
    mnuOptionsChangePlayer = mnuOptions->addAction(QStringLiteral("&Change Player..."));
    mnuOptionsDeck = mnuOptions->addAction(QStringLiteral("Change &Deck of Cards..."));
    OnClick(mnuOptionsChangePlayer, [this] { mnuOptionsChangePlayer_Click(); });
    OnClick(mnuOptionsDeck, [this] { mnuOptionsDeck_Click(); });
    mnuOptionsMessages = mnuOptions->addAction(QStringLiteral("Show &Messages"));
    mnuOptionsMessages->setCheckable(true);
    mnuOptionsMessages->setChecked(true);
    OnClick(mnuOptionsMessages, [this] { mnuOptionsMessages_Click(); });
    mnuOptionsSound = mnuOptions->addAction(QStringLiteral("&Sound"));
    mnuOptionsSound->setCheckable(true);
    mnuOptionsSound->setChecked(true);
    OnClick(mnuOptionsSound, [this] { mnuOptionsSound_Click(); });

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelpContents = mnuHelp->addAction(QStringLiteral("&Contents..."));
    mnuHelpAbout = mnuHelp->addAction(QStringLiteral("&About..."));
    OnClick(mnuHelpContents, [this] { mnuHelpContents_Click(); });
    OnClick(mnuHelpAbout, [this] { mnuHelpAbout_Click(); });
}

std::filesystem::path frmMain::PlayersFile() const
{
    // A relative path, so it depends on the current folder; Load enters the program folder before
    // the first read.
    return std::filesystem::path("DATA") / "PLAYERS.DAT";
}

void frmMain::SizeClientArea()
{
    // The frame and the menu bar stay outside the 640 x 400 client area.
    adjustSize();
    // The hint is made up of the surface's fixed size and the menu bar, and fixing it keeps the
    // user from resizing the window.
    setFixedSize(sizeHint());
}

// Brings the program from a built window to a running table. The order matters: the folder before
// any file, the roster before the card backs that depend on the current player, and started_ after
// the player's money is in place. A roster that fails to load is reported and start-up goes on.
void frmMain::Load()
{
    platform_.EnterProgramFolder();
    setWindowTitle(ProgramTitleText());
    ReportRosterFailure(accounts::LoadPlayers(program_.roster, PlayersFile()));
    for (int slot = 1; slot <= 5; ++slot)
        LoadCardBack(slot);
    ChooseGame(rules::GameJacks, 0);
    move(ui::StartPosition(ui::Twips(platform_)));
    SizeClientArea();
    show();
    // The native window exists once show() has created it, so the filter for expose events cannot
    // be installed earlier.
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
    program_.Denomination = 1;
    s_.ButtonSrcX = {0, 0, 150, 150};
    s_.ButtonY = {0, 23, 46, 69};
    program_.Credits = 0;
    const int player = program_.roster.CurrentPlayer;
    lblName->setText(ui::NameText(program_.roster.PlayerName[static_cast<std::size_t>(player)]));
    // Comes after ChooseGame, because SetGame writes Money when it folds the credits; set any
    // earlier, the player's stored amount would go through that step too.
    program_.Money = program_.roster.PlayerMoney[static_cast<std::size_t>(player)];
    for (int slot = 1; slot <= 5; ++slot)
        picCard(slot)->setEnabled(false);
    // From here on resize, restore and expose events may repaint, and CardBackFailed may save. Set
    // before Money is loaded, it would let a failed card back write a wrong amount to the roster.
    started_ = true;
    tmrAnimate->start();
    // The first paint comes once start-up has returned to the event loop.
    QTimer::singleShot(0, this, [this] { SystemRepaint(); });
}

// Switches to a game and denomination, index 0 to 3. GameType has to be set first because SetGame
// selects by it; the check mark comes after SetGame, which clears all twelve; and StartGame comes
// last, because it resets the TableState and CreditsBet that SetGame still needs to give back a
// bet.
void frmMain::ChooseGame(std::int16_t gameType, std::int16_t index)
{
    s_.GameType = gameType;
    // The jokers game plays with one card more than the other two.
    s_.DeckSize = gameType == rules::GameJokers ? 53 : 52;
    SetGame(index);
    std::array<QAction*, 4>& items = gameType == rules::GameJacks    ? mnuJacks
                                     : gameType == rules::GameDeuces ? mnuDeuces
                                                                     : mnuJokers;
    items[static_cast<std::size_t>(index)]->setChecked(true);
    StartGame();
}

const QImage& frmMain::PlainPayTable() const
{
    switch (s_.GameType) {
    case rules::GameDeuces: return picDeucesPayout;
    case rules::GameJokers: return picJokersPayout;
    default: return picJacksPayout;
    }
}

// Sets the pay table, title and denomination for the current GameType, with Jacks or Better as the
// fallback for any other value. Credits are turned into money on the way, so the player starts the
// new game with none in the machine.
void frmMain::SetGame(std::int16_t index)
{
    QString name;
    switch (s_.GameType) {
    case rules::GameDeuces:
        s_.PayTable = rules::DeucesPayTable;
        name = QStringLiteral("Deuces Wild");
        imgTitle = imgDeucesTitle;
        break;
    case rules::GameJokers:
        s_.PayTable = rules::JokersPayTable;
        name = QStringLiteral("Jokers Wild");
        imgTitle = imgJokersTitle;
        break;
    default:
        s_.PayTable = rules::JacksPayTable;
        name = QStringLiteral("Jacks or Better");
        imgTitle = imgJacksTitle;
        break;
    }
    surface_->SetImage(0, {193, 0}, imgTitle);
    picRank->SetPicture(PlainPayTable());
    for (auto* items : {&mnuJacks, &mnuDeuces, &mnuJokers})
        for (QAction* item : *items)
            item->setChecked(false);
    // A bet placed with Credit but not yet dealt goes back with the credits;
    // the reset that follows would otherwise drop it unrecorded.
    program_.Credits = CreditsWithUndealtBet();
    // TableState stays at TableBetting until StartGame runs. Without this zero, another call to
    // CreditsWithUndealtBet before then would count the bet twice.
    if (s_.TableState == TableBetting)
        s_.CreditsBet = 0;
    // Must run before Denomination changes: the credits were entered at the old value. Going from
    // $2 to $10, they are folded at 2.
    program_.Money = accounts::FoldCredits(program_.Money, program_.Credits, program_.Denomination);
    program_.Credits = 0;
    ShowNumber(0);
    ShowNumber(1);
    constexpr std::int16_t denominations[4] = {1, 2, 5, 10};
    program_.Denomination = denominations[index];
    SetStatus(QStringLiteral("Playing ") + name + QStringLiteral(". ") + EnterCreditsMessage());
}

// Clears the table for a new game: no hand, no bet, backs showing and nothing held. It drops
// CreditsBet without giving it back, so a caller has to settle an undealt bet first, as SetGame
// does.
void frmMain::StartGame()
{
    s_.NoHand = True;
    if (s_.Dealing == True)
        s_.Dealing = False;
    s_.ButtonSrcX = {0, 0, 150, 150};
    s_.ButtonY = {0, 23, 46, 69};
    PaintButtons(4);
    s_.TableState = TableNoBet;
    s_.HandName.clear();
    s_.CreditsBet = 0;
    picRank->SetPicture(PlainPayTable());
    ShowNumber(0);
    ShowNumber(1);
    for (int slot = 1; slot <= 5; ++slot) {
        // Reads the current player's back from its file for each slot, so a newly chosen deck
        // shows up here. A back that cannot be loaded ends the program.
        LoadCardBack(slot);
        s_.InPlay(slot) = 0;
        s_.Held(slot) = 0;
        picHold(slot)->hide();
        picCard(slot)->setEnabled(false);
    }
}

void frmMain::mnuGameExit_Click()
{
    Unload();
}

std::int32_t frmMain::CreditsWithUndealtBet() const
{
    // While betting, the bet has already left Credits and is added back: with 5 credits left and 3
    // bet, AddHeld gets 5 and 3. In other states uncountedBet_ takes the place of the bet.
    return rules::AddHeld(program_.Credits, s_.TableState == TableBetting ? s_.CreditsBet : uncountedBet_);
}

// Hands over the money and the credits, including an undealt bet, without changing either in
// program_. A failed write is shown to the player and the caller carries on.
void frmMain::SaveRoster()
{
    ReportRosterFailure(accounts::SavePlayers(program_.roster, program_.Money, CreditsWithUndealtBet(),
                                              program_.Denomination, PlayersFile()));
}

void frmMain::Unload()
{
    // Saved first, while the window is still whole, because a failure opens a message box over it.
    SaveRoster();
    ReleasePictures();
    platform_.EndProgram(0);
    std::abort();  // EndProgram never returns
}

// Gathers the 21 picture boxes: five single ones, five cards, five hold plates and six credit
// buttons. ReleasePictures clears what this returns, so a new box has to be added here as well.
std::vector<platform::PictureBox*> frmMain::PictureBoxes() const
{
    std::vector<platform::PictureBox*> boxes{picRank, picAmt, picCredits, picCashOut, picButtons};
    boxes.insert(boxes.end(), picCardArray.begin(), picCardArray.end());
    boxes.insert(boxes.end(), picHoldArray.begin(), picHoldArray.end());
    boxes.insert(boxes.end(), picCreditAmt.begin(), picCreditAmt.end());
    return boxes;
}

void frmMain::ReleasePictures()
{
    // Stopped before anything is emptied, so that no tick works with pictures that are already
    // gone.
    tmrAnimate->stop();
    surface_->SetBackground({});
    for (int i = 0; i < 3; ++i)
        surface_->SetImage(i, {}, {});
    imgActionBox = imgCreditBox = imgTitle = {};
    imgJacksTitle = imgDeucesTitle = imgJokersTitle = {};
    for (platform::PictureBox* b : PictureBoxes())
        b->ClearPicture();
    picJacksPayout = picDeucesPayout = picJokersPayout = {};
    picJacksPayoutHigh = picDeucesPayoutHigh = picJokersPayoutHigh = {};
    picEraseNum = picWorkAmt = picWorkButtons = picWorkCards = {};
}

void frmMain::ReportRosterFailure(const accounts::FileStatus& status)
{
    if (!status.ok)
        platform_.ShowSystemMessage(this, QString::fromStdString(status.message), ProgramTitleText(),
                                    platform::MessageButtons::Ok);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Does not return: closing the window ends the whole program, by the same path as the Exit
    // command.
    Unload();
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Sizing and showing the window in Load can already send resize events, before the table is
    // ready to be painted.
    if (started_)
        Repaint();
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Restoring from the task bar repaints the whole window.
    if (event->type() == QEvent::WindowStateChange && started_ && !isMinimized())
        SystemRepaint();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // The window system shows the window again (first shown, uncovered): it
    // restores only the pictures of the boxes, and Repaint the rest.
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed() && started_)
        QTimer::singleShot(0, this, [this] { SystemRepaint(); });
    // The expose event is passed on, not consumed, so Qt still handles it; the repaint queued
    // above runs afterwards from the event loop.
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace table
