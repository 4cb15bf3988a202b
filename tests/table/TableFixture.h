#pragma once

#include "FakePlatform.h"
#include "FileBytes.h"
#include "accounts/ProgramState.h"
#include "table/frmMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

inline QImage Rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// Pixel equality with the first difference in the message.
inline ::testing::AssertionResult SamePixels(const QImage& actualImage, const QImage& expectedImage)
{
    const QImage actual = Rgb(actualImage);
    const QImage expected = Rgb(expectedImage);
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height() << ", expected "
                                             << expected.width() << "x" << expected.height();
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return ::testing::AssertionFailure()
                       << "first difference at (" << x << ", " << y << "): " << std::hex << actual.pixel(x, y)
                       << ", expected " << expected.pixel(x, y);
    return ::testing::AssertionSuccess();
}

// The main window on the offscreen platform with the platform double, in a
// private copy of the run-time folder.
class TableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        CopyTree(QStringLiteral(VP_RUNTIME_SOURCE), folder_.path());
        fake.programFolder = folder_.path();
    }

    void TearDown() override
    {
        window.reset();
        QDir::setCurrent(QDir::tempPath());
    }

    // A fresh double and program state, for the next case of a table.
    void Reset()
    {
        window.reset();
        fake = {};
        fake.programFolder = Folder();
        program = {};
    }

    // Start-up, then the first paint.
    void Start()
    {
        window = std::make_unique<table::frmMain>(fake, program);
        window->Load();
        window->SystemRepaint();
    }

    table::frmMain& w() { return *window; }
    table::MainState& s() { return window->State(); }
    QString Folder() const { return folder_.path(); }
    QString PathOf(const QString& relative) const { return folder_.filePath(relative); }

    // The random draw that deals the card code from a deck of deckSize: the
    // middle of the code's share of [0, 1).
    static double DrawFor(int code, int deckSize = 52) { return (code - 0.5) / deckSize; }

    // The draws that deal the given codes, one draw per code.
    void Deal(const std::vector<int>& codes, int deckSize = 52)
    {
        for (int code : codes)
            fake.draws.push_back(DrawFor(code, deckSize));
    }

    // DATA/PLAYERS.DAT in the folder: written before start-up, read back as
    // bytes or decoded.
    void WriteRoster(const accounts::Roster& roster)
    {
        ASSERT_TRUE(accounts::WritePlayers(roster, PathOf("DATA/PLAYERS.DAT").toStdString()).ok);
    }
    std::string PlayersFileBytes() const
    {
        return testing_support::ReadBytes(PathOf("DATA/PLAYERS.DAT").toStdString());
    }
    accounts::Roster RosterOnDisk() const { return accounts::DecodeRoster(PlayersFileBytes()); }

    // A press and release on the button strip, at the middle of a button:
    // 0 Credit, 1 Max, 2 Deal, 3 Draw.
    void Strip(int button)
    {
        const double y[4] = {11, 35, 58, 81};
        w().picButtons_MouseDown(37, y[button]);
        w().picButtons_MouseUp();
    }

    void Buy(int index)
    {
        w().picCreditAmt_MouseDown(index);
        w().picCreditAmt_MouseUp(index);
    }

    void CashOut()
    {
        w().picCashOut_MouseDown();
        w().picCashOut_MouseUp();
    }

    // The ways a card back cannot be loaded. SpoilBack keeps the shipped file
    // beside it until RestoreBack.
    enum class BadBack { Missing, NotAPicture, CutShort, Fifo };

    static void CutInHalf(const QString& path)
    {
        ASSERT_TRUE(QFile::resize(path, QFileInfo(path).size() / 2));
    }

    void SpoilBack(const char* file, BadBack how)
    {
        const QString path = PathOf(QString::fromLatin1(file));
        ASSERT_TRUE(QFile::copy(path, path + QStringLiteral(".kept")));
        if (how == BadBack::CutShort) {
            CutInHalf(path);
            return;
        }
        ASSERT_TRUE(QFile::remove(path));
        if (how == BadBack::Fifo) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
        }
        if (how == BadBack::NotAPicture) {
            QFile spoilt(path);
            ASSERT_TRUE(spoilt.open(QIODevice::WriteOnly));
            spoilt.write("not a picture");
        }
    }

    void RestoreBack(const char* file)
    {
        const QString path = PathOf(QString::fromLatin1(file));
        QFile::remove(path);
        ASSERT_TRUE(QFile::rename(path + QStringLiteral(".kept"), path));
    }

    static void CopyTree(const QString& from, const QString& to)
    {
        QDir source(from);
        QDir().mkpath(to);
        for (const QFileInfo& entry : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            const QString target = to + QLatin1Char('/') + entry.fileName();
            if (entry.isDir())
                CopyTree(entry.filePath(), target);
            else
                QFile::copy(entry.filePath(), target);
        }
    }

    testing_support::FakePlatform fake;
    accounts::ProgramState program;
    std::unique_ptr<table::frmMain> window;

private:
    QTemporaryDir folder_;
};
