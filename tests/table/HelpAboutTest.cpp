// The help window over DATA/HELP.TXT and the about window.
#include "DialogTestSupport.h"
#include "FifoUnblocker.h"
#include "TableFixture.h"

#include "assets/Assets.h"
#include "files/RegularFile.h"
#include "table/frmAbout.h"
#include "table/frmHelp.h"

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace dialog_testing;

using testing_support::FifoUnblocker;

// The helpers read and write the help file as raw bytes, so a test decides the exact line ends and
// encoding that the window gets. HelpContents goes through the modal command, while tests that
// need a window to stay open build a frmHelp themselves and call Load.
class HelpAboutTest : public TableTest {
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        fake.EnterProgramFolder();
    }

    QString HelpPath() const { return PathOf(QStringLiteral("DATA/HELP.TXT")); }

    // The file is opened without the Text flag, so CR LF goes to disk unaltered. A failed ASSERT
    // leaves only this helper, not the test that called it. The destructor of the local QFile
    // closes the file, so the bytes are on disk when the helper returns.
    void WriteHelp(const QByteArray& bytes) const
    {
        QFile file(HelpPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // The marker text keeps a file that cannot be opened apart from an empty one, which gives an
    // empty array.
    QByteArray ReadHelp() const
    {
        QFile file(HelpPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // Help Contents through the modal window: the text it showed, or nothing
    // when no window came up.
    std::optional<QString> HelpContents()
    {
        // Stays without a value if the handler never runs. An empty help file gives an empty
        // string instead, so the two outcomes can be told apart.
        std::optional<QString> shown;
        // The handler has to be in place before ShowHelpContents, because the modal call does not
        // return until the window is closed, and it is the click in here that closes it.
        WhenModal<table::frmHelp> read([&](table::frmHelp& help) {
            shown = help.txtHelp->toPlainText();
            help.cmdOk->click();
        });
        table::ShowHelpContents(nullptr, fake);
        Wait(10);
        return shown;
    }

    void ExpectOneHelpMessage()
    {
        // The fatal check comes first because the lines below index the first message. Clearing at
        // the end lets a loop call this again and count from zero.
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, QStringLiteral("Could not open \\DATA\\HELP.TXT."));
        EXPECT_EQ(fake.messages[0].title, QStringLiteral("Dunhaven's Video Poker v1.0"));
        EXPECT_EQ(fake.messages[0].buttons, platform::MessageButtons::Ok);
        fake.messages.clear();
    }
};

TEST_F(HelpAboutTest, UnreadableHelpGivesTheMessageAndNoWindowUntilTheFileIsBack)
{
    const QByteArray original = ReadHelp();
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    // The cases run one after another on the same folder, so each relies on the loop body having
    // put the file back after the one before.
    const std::vector<Case> cases = {
        {"file missing", [&] { QFile::remove(HelpPath()); }},
        {"DATA missing", [&] { QDir(PathOf(QStringLiteral("DATA"))).removeRecursively(); }},
        {"a folder in its place", [&] {
             // The file has to go first, since mkpath cannot make a folder where a file of that
             // name stands.
             QFile::remove(HelpPath());
             QDir().mkpath(HelpPath());
         }},
        {"a FIFO in its place", [&] {
             QFile::remove(HelpPath());
             // A failed ASSERT in a lambda returns from the lambda only. The result is still
             // noticed, because the failure is recorded for the test.
             ASSERT_EQ(::mkfifo(QFile::encodeName(HelpPath()).constData(), 0666), 0);
         }},
        {"a device in its place", [&] {
             QFile::remove(HelpPath());
             // The link opens without an error and reads as empty, so code that only tried to open
             // the file would show an empty window. The message is required here all the same.
             ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), HelpPath()));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage();
        {
            // Opening a FIFO for reading blocks until some writer opens it, which would hang the
            // test. The inner block ends the guard before the path is removed and written again.
            FifoUnblocker guard(HelpPath());
            EXPECT_EQ(HelpContents(), std::nullopt);
        }
        ExpectOneHelpMessage();

        // Put back while the program runs, it shows at the next command.
        QFile::remove(HelpPath());
        // One of the two removals applies, depending on the case: QFile::remove takes a file, a
        // FIFO or the link itself, removeRecursively takes a folder. mkpath then matters for the
        // case that deleted DATA, and succeeds when the folder is already there.
        QDir(HelpPath()).removeRecursively();
        QDir().mkpath(PathOf(QStringLiteral("DATA")));
        WriteHelp(original);
        // The expected text is built from the saved bytes: one character for each byte, with CR LF
        // turned into the single line feed that toPlainText returns.
        EXPECT_EQ(HelpContents(), QString::fromLatin1(original).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_TRUE(fake.messages.empty());
    }
}

TEST_F(HelpAboutTest, HelpFileTooLargeToHoldGivesTheMessage)
{
    QFile file(HelpPath());
    // One byte above the limit is the smallest size that has to be refused.
    ASSERT_TRUE(file.resize(static_cast<qint64>(files::WholeFileLimit) + 1));   // sparse: costs no disk
    EXPECT_EQ(HelpContents(), std::nullopt);
    ExpectOneHelpMessage();
}

TEST_F(HelpAboutTest, HelpFileWithoutReadPermissionGivesTheMessage)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    // The file is still there and still a regular file, so only opening it for reading can fail.
    QFile::setPermissions(HelpPath(), QFileDevice::WriteOwner);
    EXPECT_EQ(HelpContents(), std::nullopt);
    ExpectOneHelpMessage();
}

TEST_F(HelpAboutTest, BoxShowsTheWholeFileWithItsLineBreaks)
{
    // The lines field counts text blocks, and a final line end opens one more, empty block. The CR
    // LF case has four line ends and so 5 blocks, "one\r\ntwo" has 2, and an empty file still has
    // 1.
    struct Case {
        const char* name;
        QByteArray file;
        QString shown;
        int lines;
    };
    const std::vector<Case> cases = {
        {"empty", "", QString(), 1},
        {"CR LF lines", "VIDEO POKER\r\n\r\nHold the cards\r\nyou keep.\r\n", "VIDEO POKER\n\nHold the cards\nyou keep.\n",
         5},
        {"no final line end", "one\r\ntwo", "one\ntwo", 2},
        {"ANSI byte", "Caf\xe9\r\n", QStringLiteral("Caf\u00e9\n"), 2},
        {"UTF-8 bytes, one character each", "Caf\xc3\xa9", QStringLiteral("Caf\u00c3\u00a9"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteHelp(c.file);
        table::frmHelp help(nullptr, fake);
        ASSERT_TRUE(help.Load());
        EXPECT_EQ(help.txtHelp->toPlainText(), c.shown);
        EXPECT_EQ(help.txtHelp->document()->blockCount(), c.lines);
    }
}

TEST_F(HelpAboutTest, LongLinesWrapAtTheBoxWidth)
{
    // The first line is 400 characters without a space, so it can only wrap inside a word. The
    // last one is 40 times 12 characters, 480 in all, and can wrap at spaces.
    WriteHelp(QByteArray(400, 'x') + "\r\n" + QByteArray("short words ").repeated(40));
    table::frmHelp help(nullptr, fake);
    ASSERT_TRUE(help.Load());
    help.show();
    // Line counts depend on the laid-out width of the box, so the window is shown and its pending
    // events are handled before they are read.
    QCoreApplication::processEvents();
    const QTextDocument* document = help.txtHelp->document();
    EXPECT_GT(document->firstBlock().layout()->lineCount(), 1);
    EXPECT_GT(document->lastBlock().layout()->lineCount(), 1);
    EXPECT_FALSE(help.txtHelp->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(help.txtHelp->verticalScrollBar()->isVisible());
}

TEST_F(HelpAboutTest, TypingChangesOnlyTheScreen)
{
    WriteHelp("Line one\r\nLine two\r\n");
    const QByteArray before = ReadHelp();
    {
        // The window lives in its own block, so it is closed and destroyed before the file is
        // compared. A write at either moment would be caught.
        table::frmHelp help(nullptr, fake);
        ASSERT_TRUE(help.Load());
        help.show();
        help.txtHelp->setFocus();
        // The key code says nothing here; the character travels in the text of the key event. The
        // letters land before "Line one", which shows that the cursor stands at the start after
        // Load.
        for (QChar c : QStringLiteral("typed"))
            SendKey(help.txtHelp, Qt::Key_unknown, Qt::NoModifier, QString(c));
        // With the default button, Ctrl+Enter is the way to a new line.
        SendKey(help.txtHelp, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_TRUE(help.isVisible());
        EXPECT_EQ(help.txtHelp->toPlainText(), QStringLiteral("typed\nLine one\nLine two\n"));
        // Esc is not a way out; Enter presses "&Ok".
        SendKey(help.txtHelp, Qt::Key_Escape);
        EXPECT_TRUE(help.isVisible());
        SendKey(help.txtHelp, Qt::Key_Return);
        EXPECT_FALSE(help.isVisible());
        EXPECT_EQ(help.result(), QDialog::Accepted);
    }
    EXPECT_EQ(ReadHelp(), before);
    EXPECT_EQ(HelpContents(), QStringLiteral("Line one\nLine two\n"));

    // An edit of the file made meanwhile shows at the next opening.
    WriteHelp("Edited\r\n");
    EXPECT_EQ(HelpContents(), QStringLiteral("Edited\n"));
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(HelpAboutTest, HelpWindowFrameAndFonts)
{
    table::frmHelp help(nullptr, fake);
    ASSERT_TRUE(help.Load());
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Help Contents"));
    EXPECT_EQ(help.size(), QSize(577, 359));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(help.minimumSize(), help.maximumSize());
    EXPECT_TRUE(CentredOn(help, {1024, 768}));
    EXPECT_FALSE(help.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(help.windowIcon().isNull());
    EXPECT_EQ(help.txtHelp->parentWidget(), help.Frame1);
    EXPECT_EQ(help.txtHelp->geometry(), QRect(16, 24, 517, 269));
    // QFontInfo reports the font really in use, not the one asked for, so a silent substitution by
    // another family fails here.
    const QFontInfo text(help.txtHelp->font());
    EXPECT_TRUE(text.family() == QStringLiteral("DejaVu Sans Mono") || text.family() == QStringLiteral("Liberation Mono"))
        << text.family().toStdString();
    EXPECT_TRUE(text.fixedPitch());
    EXPECT_DOUBLE_EQ(help.txtHelp->font().pointSizeF(), 9.0);
    EXPECT_EQ(help.txtHelp->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_FALSE(help.txtHelp->isReadOnly());
    EXPECT_EQ(help.cmdOk->text(), QStringLiteral("&Ok"));
    EXPECT_TRUE(help.cmdOk->isDefault());
    EXPECT_EQ(QFontInfo(help.cmdOk->font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_DOUBLE_EQ(help.cmdOk->font().pointSizeF(), 8.25);
}

TEST_F(HelpAboutTest, AboutShowsItsPictureAndCaptionEveryTimeWithoutFiles)
{
    // It needs nothing of the program's folder.
    for (const char* folder : {"DATA", "BMP", "WAVS"})
        QDir(PathOf(QString::fromLatin1(folder))).removeRecursively();
    // Both pictures are brought to the same format, because images in different formats do not
    // compare equal even when they look alike.
    const QImage picture = assets::About().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(369, 162));
    // A parent off the centre must not draw the window over itself.
    QWidget parent;
    parent.setGeometry(10, 10, 200, 150);
    parent.show();
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        QString caption;
        QImage shown;
        QSize size;
        bool centred = false;
        Qt::WindowFlags flags;
        // Everything the later checks need is copied out in the handler, since the window no
        // longer exists once ShowAbout has returned.
        WhenModal<table::frmAbout> look([&](table::frmAbout& about) {
            caption = about.windowTitle();
            shown = about.imgAbout->grab().toImage().convertToFormat(QImage::Format_RGB32);
            size = about.size();
            centred = CentredOn(about, {1024, 768});
            flags = about.windowFlags();
            EXPECT_EQ(about.cmdOk->text(), QStringLiteral("&Ok"));
            // Esc is not a way out; "&Ok" is.
            SendKey(&about, Qt::Key_Escape);
            EXPECT_TRUE(about.isVisible());
            about.cmdOk->click();
        });
        table::ShowAbout(&parent, fake);
        EXPECT_EQ(look.shown, 1);
        EXPECT_EQ(caption, QStringLiteral("About Dunhaven's Video Poker v1.0"));
        EXPECT_EQ(shown, picture);
        EXPECT_EQ(size, QSize(414, 240));
        EXPECT_TRUE(centred);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        // topLevelWidgets also lists hidden windows and dialogs that have a parent, so an about
        // window that was merely hidden instead of destroyed is found.
        for (QWidget* window : QApplication::topLevelWidgets())
            EXPECT_EQ(dynamic_cast<table::frmAbout*>(window), nullptr);
    }
    EXPECT_TRUE(fake.messages.empty());
}
