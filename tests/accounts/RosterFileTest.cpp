/*
 * Runs LoadPlayers, WritePlayers and SavePlayers on real files and checks the returned status, the
 * roster in memory and the bytes left on disk. The fixture gives a test its own temporary folder
 * and the paths of a DATA folder and a PLAYERS.DAT in it; the test then makes whatever should
 * exist before the call. Where permissions matter, the call goes through runUnprivileged, since
 * root would pass them by. strayFiles shows whether a write left anything beside the roster.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <grp.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RosterSamples.h"
#include "accounts/Roster.h"

namespace accounts {
namespace {

namespace fs = std::filesystem;
using testing::Encoded;
using testing::SampleRoster;

// A file that is missing or cannot be opened reads as an empty string, not as an error, so a
// comparison with real content fails instead of throwing.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates first, so the file holds exactly `bytes` even when it was longer before.
void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs `body` as a user that owns nothing here (nobody), so that file
// permissions bind even when the tests run as root; without root it runs
// in place. nullopt when the user could not be switched.
template <typename Body>
std::optional<bool> runUnprivileged(Body body)
{
    if (::geteuid() != 0)
        return body();
    // The body runs in a copy of the process. What it changes in captured variables is lost to the
    // test, and so is a failed EXPECT inside it, so the bodies return one bool that travels back
    // as the exit code: 0 for true, 1 for false, 2 when the switch failed.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The order matters: setuid comes last, because once root is given up the groups can no
        // longer be changed. _exit ends the child without running the exit handlers or flushing
        // the buffers it inherited from the test process.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    // A failed fork, a failed wait and a child killed by a signal count as no answer too, so a
    // crash in the body is not taken for a plain false.
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) == 2)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

// Fixture with a new folder per test. `data` and `file` are only paths after SetUp; a test that
// needs the DATA folder makes it, which lets others start without one.
class RosterFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::path(::testing::TempDir()) / "roster-XXXXXX").string();
        // mkdtemp writes the unique name over the X's in `pattern` itself, so the string holds the
        // real path afterwards. It makes the folder with access for its owner alone.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // Open to the unprivileged user of the permission tests.
        fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                                  | fs::perms::others_read | fs::perms::others_exec);
        data = root / "DATA";
        file = data / "PLAYERS.DAT";
    }

    void TearDown() override
    {
        // With the error code, a failed clean-up does not throw. Some tests leave DATA read-only,
        // and its entries cannot be deleted then; the iterator steps into a folder only after the
        // loop body has run for it, so the folder is opened up in time.
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(root, ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root, ec);
    }

    void makeData(fs::perms perms = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                                    | fs::perms::others_read | fs::perms::others_exec)
    {
        fs::create_directories(data);
        // Set in a second step because the umask may strip bits from a new folder; this also
        // resets a folder that is already there.
        fs::permissions(data, perms);
    }

    // Everything in DATA except the roster file itself: leftovers of a write.
    std::vector<std::string> strayFiles() const
    {
        std::vector<std::string> names;
        // A missing folder gives an empty list through the error code instead of an exception.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(data, ec))
            if (entry.path().filename() != "PLAYERS.DAT")
                names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path root, data, file;
};

TEST_F(RosterFile, MissingFileGivesTheDefaultRosterWrittenAtOnce)
{
    // Starting from the sample shows that the load itself replaces what the roster held before.
    Roster roster = SampleRoster();
    const FileStatus status = LoadPlayers(roster, file);
    EXPECT_TRUE(status.ok) << status.message;
    EXPECT_EQ(roster, Roster::Default());
    EXPECT_TRUE(fs::is_directory(data)) << "the missing DATA folder is made";
    EXPECT_EQ(readFile(file), Encoded(Roster::Default()));
    EXPECT_TRUE(strayFiles().empty());

    // The second load finds the file the first one wrote, so it takes the reading path and must
    // give the same roster.
    Roster again = SampleRoster();
    EXPECT_TRUE(LoadPlayers(again, file).ok);
    EXPECT_EQ(again, Roster::Default());
}

TEST_F(RosterFile, CurrentPlayerAndEveryFieldSurviveAWriteAndARead)
{
    makeData();
    ASSERT_TRUE(WritePlayers(SampleRoster(), file).ok);
    Roster roster;
    ASSERT_TRUE(LoadPlayers(roster, file).ok);
    EXPECT_EQ(roster.CurrentPlayer, 3);
    EXPECT_EQ(roster, SampleRoster());
}

TEST_F(RosterFile, LongerFileKeepsItsTailAndLength)
{
    makeData();
    // The tail starts at offset 512, past the roster. A load must ignore it, and a write must
    // carry it over byte for byte behind the new 512 bytes.
    const std::string tail = "trailing bytes the program never wrote\n" + std::string(20000, '\x5A');
    writeFile(file, Encoded(Roster::Default()) + tail);

    Roster roster;
    ASSERT_TRUE(LoadPlayers(roster, file).ok);
    EXPECT_EQ(roster, Roster::Default());

    ASSERT_TRUE(WritePlayers(SampleRoster(), file).ok);
    EXPECT_EQ(readFile(file), Encoded(SampleRoster()) + tail);
}

TEST_F(RosterFile, ShortFileIsReadAsFarAsItGoesAndIs512BytesAfterTheNextWrite)
{
    makeData();
    // The cuts fall at telling places: 0 is an empty file, 1 splits the current player, 17 ends
    // exactly after the name of slot 0 (2 + 15), 103 is one byte short of the end of slot 0's
    // record, and 511 one short of the whole roster.
    for (const std::size_t length : {0u, 1u, 17u, 103u, 511u}) {
        writeFile(file, Encoded(SampleRoster()).substr(0, length));
        Roster roster;
        const FileStatus status = LoadPlayers(roster, file);
        EXPECT_TRUE(status.ok) << length;
        EXPECT_EQ(roster, DecodeRoster(Encoded(SampleRoster()).substr(0, length))) << length;
        EXPECT_EQ(fs::file_size(file), length) << "reading writes nothing";
        // The roster now holds defaults for the part that was cut off, so the write fills the file
        // up to its full 512 bytes.
        ASSERT_TRUE(WritePlayers(roster, file).ok);
        EXPECT_EQ(fs::file_size(file), 512u) << length;
    }
}

TEST_F(RosterFile, OutOfRangeCurrentPlayerInTheFileIsReadAsZero)
{
    makeData();
    std::string bytes = Encoded(SampleRoster());
    // Byte 0 is the low half of the current player. The sample's 3 leaves the high half zero, so
    // the stored number becomes 7, past the last slot 4.
    bytes[0] = 7;
    writeFile(file, bytes);
    Roster roster;
    ASSERT_TRUE(LoadPlayers(roster, file).ok);
    EXPECT_EQ(roster.CurrentPlayer, 0);
    EXPECT_EQ(roster.PlayerName, SampleRoster().PlayerName);
}

TEST_F(RosterFile, SavePlayersFoldsTheCreditsIntoTheCurrentPurse)
{
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::int32_t money, credits;
        std::int16_t denomination;
        std::int32_t purse;
    };
    // The purse is money + credits x denomination, as in 480 + 7 x 5 = 515. For max - 5 with one
    // credit of 10 the sum would pass the limit by 5, so it stays at max; the last row does the
    // same at the lower end.
    const std::vector<Case> cases = {
        {480, 7, 5, 515},
        {480, 0, 5, 480},
        {40, 12, 10, 160},
        {0, 0, 0, 0},
        {max - 5, 1, 10, max},   // held at the limit, not wrapped negative
        {max, max, 10, max},
        {min, -1, 10, min},
    };
    makeData();
    for (const auto& c : cases) {
        Roster roster = SampleRoster();
        roster.CurrentPlayer = 2;
        ASSERT_TRUE(SavePlayers(roster, c.money, c.credits, c.denomination, file).ok);
        Roster expected = SampleRoster();
        expected.CurrentPlayer = 2;
        // The result replaces the purse the sample had for player 2 and is not added to it. The
        // other fields must stay as they were, both in memory and in the file.
        expected.PlayerMoney[2] = c.purse;
        EXPECT_EQ(roster, expected) << c.money << " + " << c.credits << " x " << c.denomination;
        Roster stored;
        ASSERT_TRUE(LoadPlayers(stored, file).ok);
        EXPECT_EQ(stored, expected) << c.money << " + " << c.credits << " x " << c.denomination;
    }
}

// DATA is a regular file: the folder is missing and cannot be made.
TEST_F(RosterFile, WriteWithoutADataFolderFailsAndKeepsTheRoster)
{
    writeFile(data, "not a folder");
    const FileStatus write = WritePlayers(SampleRoster(), file);
    EXPECT_FALSE(write.ok);
    EXPECT_EQ(write.message, "Could not write \\DATA\\PLAYERS.DAT.");

    Roster roster = SampleRoster();
    const FileStatus save = SavePlayers(roster, 480, 7, 5, file);
    EXPECT_FALSE(save.ok);
    EXPECT_EQ(save.message, "Could not write \\DATA\\PLAYERS.DAT.");
    // Index 3 is the sample's current player. The fold is done before the write, so it remains
    // although the write failed.
    EXPECT_EQ(roster.PlayerMoney[3], 515) << "the fold stays in memory";

    // No roster can exist below a regular file, so the load treats it as missing and tries to
    // write the default. That is why the message speaks of writing, not reading.
    const FileStatus load = LoadPlayers(roster, file);
    EXPECT_FALSE(load.ok) << "the default could not be written";
    EXPECT_EQ(load.message, "Could not write \\DATA\\PLAYERS.DAT.");
    EXPECT_EQ(roster, Roster::Default());
    EXPECT_EQ(readFile(data), "not a folder");
}

TEST_F(RosterFile, DataFolderThatCannotBeMadeIsReported)
{
    // /proc refuses new folders even to root.
    const FileStatus status = WritePlayers(Roster::Default(), "/proc/self/DATA/PLAYERS.DAT");
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.message, "Could not write \\DATA\\PLAYERS.DAT.");
}

// There, but not a file that can be read; a FIFO must not hang start-up.
TEST_F(RosterFile, UnreadableRosterIsReportedAndNeverReplacedByTheDefault)
{
    struct Case {
        const char* name;
        std::function<void()> make;
        fs::file_type type;
    };
    // Opening a FIFO for reading normally waits for a writer, so a plain open would never return
    // here.
    const std::vector<Case> cases = {
        {"a folder", [&] { fs::create_directory(file); }, fs::file_type::directory},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0666), 0); }, fs::file_type::fifo},
    };
    makeData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        Roster roster = SampleRoster();
        const FileStatus load = LoadPlayers(roster, file);
        EXPECT_FALSE(load.ok);
        EXPECT_EQ(load.message, "Could not read \\DATA\\PLAYERS.DAT.");
        EXPECT_EQ(roster, Roster::Default()) << "play goes on with the defaults";
        // The type tells whether the load swapped the odd entry for a regular file; the same check
        // after the write covers a rename over it.
        EXPECT_EQ(fs::status(file).type(), c.type);

        const FileStatus write = WritePlayers(roster, file);
        EXPECT_FALSE(write.ok);
        EXPECT_EQ(write.message, "Could not write \\DATA\\PLAYERS.DAT.");
        EXPECT_EQ(fs::status(file).type(), c.type);
        EXPECT_TRUE(strayFiles().empty());
        // Removes the FIFO or the empty folder so that the next case can make its own entry under
        // the same name.
        fs::remove(file);
    }
}

TEST_F(RosterFile, FileWithoutReadPermissionIsReportedAndLeftAlone)
{
    makeData();
    const std::string old = Encoded(SampleRoster());
    writeFile(file, old);
    // Without root the test's own user is bound by this as well, so running in place gives the
    // same refusal.
    fs::permissions(file, fs::perms::none);
    const std::optional<bool> refused = runUnprivileged([&] {
        Roster roster = SampleRoster();
        const FileStatus status = LoadPlayers(roster, file);
        return !status.ok && status.message == ReadFailedMessage && roster == Roster::Default();
    });
    ASSERT_TRUE(refused.has_value()) << "could not switch to an unprivileged user";
    EXPECT_TRUE(*refused);
    // Gives read access back so that the test can compare the content.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readFile(file), old);
}

// DATA is shared read-only, so no file can be made beside the roster: a
// roster the user may write is written where it is, one that they may not
// write, or that is not there, is reported and left as it was.
TEST_F(RosterFile, ReadOnlyFolderWritesAWritableRosterInPlace)
{
    // All bits less the execute bits leave read and write for everybody, which the unprivileged
    // user needs because the file belongs to the test's user.
    const fs::perms writable = fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const std::string tail = "kept past 512";
    struct Case {
        const char* name;
        std::optional<std::string> old;   // nullopt: no roster yet
        fs::perms perms;
        bool written;
    };
    const std::vector<Case> cases = {
        {"writable roster with a tail", Encoded(Roster::Default()) + tail, writable, true},
        {"writable short roster", Encoded(Roster::Default()).substr(0, 100), writable, true},
        {"read-only roster", Encoded(Roster::Default()), readOnly, false},
        {"no roster", std::nullopt, writable, false},
    };
    makeData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left the folder read-only, and removing a file needs write access to
        // its folder.
        fs::permissions(data, fs::perms::owner_all);
        fs::remove(file);
        if (c.old) {
            writeFile(file, *c.old);
            fs::permissions(file, c.perms);
        }
        // Closed only after the file is in place. The execute bits stay, since without them the
        // file could not be reached by its path at all.
        fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
                                  | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        const std::optional<bool> asExpected = runUnprivileged([&] {
            Roster roster = SampleRoster();
            const FileStatus status = SavePlayers(roster, 480, 7, 5, file);
            // A case that must not be written passes only with the write message, so a failure
            // reported as something else counts as wrong.
            return c.written ? status.ok : !status.ok && status.message == WriteFailedMessage;
        });
        ASSERT_TRUE(asExpected.has_value()) << "could not switch to an unprivileged user";
        EXPECT_TRUE(*asExpected);
        if (!c.old) {
            EXPECT_FALSE(fs::exists(file));
        } else if (!c.written) {
            EXPECT_EQ(readFile(file), *c.old);
        } else {
            // Built anew, because the roster that SavePlayers changed may have lived in the child
            // process. Player 3 gets 480 + 7 x 5 = 515.
            Roster saved = SampleRoster();
            saved.PlayerMoney[3] = 515;
            // Only a file that was longer than the roster has a tail to keep; the one of 100 bytes
            // grows to 512.
            const std::string expected = Encoded(saved) + (c.old->size() > FileSize ? tail : "");
            EXPECT_EQ(readFile(file), expected);
            EXPECT_EQ(fs::status(file).permissions(), c.perms);
        }
        EXPECT_TRUE(strayFiles().empty());
    }
}

// A run killed between writing its temporary and the rename leaves the
// temporary behind; the next write removes those of runs that have ended,
// once they are an hour old, and nothing else. A younger one may be another
// machine's save in progress in a shared folder. Run as well by a user who
// may not signal the test's own (live) process.
TEST_F(RosterFile, WriteRemovesOldLeftoverTemporariesOfEndedRunsOnly)
{
    // The child ends at once and yields a process number known to be finished. It has to be waited
    // for, because an ended child that nobody has collected still counts as an existing process.
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ASSERT_GT(ended, 0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const std::string dead = std::to_string(ended);
    const std::string alive = std::to_string(::getpid());
    // The pattern is the roster's name, a process number, a counter and "tmp", joined by dots.
    const std::vector<std::string> removed = {
        "PLAYERS.DAT." + dead + ".0.tmp",
        "PLAYERS.DAT." + dead + ".42.tmp",
    };
    // Apart from the live run, these are near misses of that pattern: a missing, empty, signed or
    // non-numeric counter, a process number of zero or with a leading zero or plus sign, another
    // case, or extra text at either end. They are old enough, so only the name keeps them.
    const std::vector<std::string> kept = {
        "PLAYERS.DAT." + alive + ".0.tmp",   // a run still going
        "PLAYERS.DAT." + dead + ".tmp",
        "PLAYERS.DAT." + dead + "..tmp",
        "PLAYERS.DAT." + dead + ".0.tmp.old",
        "PLAYERS.DAT." + dead + ".0.TMP",
        "PLAYERS.DAT." + dead + ".x.tmp",
        "PLAYERS.DAT." + dead + ".-1.tmp",
        "PLAYERS.DAT.0" + dead + ".0.tmp",
        "PLAYERS.DAT.+" + dead + ".0.tmp",
        "PLAYERS.DAT.0.0.tmp",
        "PLAYERS.DAT." + std::to_string((1LL << 32) + ended) + ".0.tmp",   // not a pid, though it wraps to one
        "PLAYERS.DAT.." + dead + ".0.tmp",
        "players.dat." + dead + ".0.tmp",
        "OTHER.DAT." + dead + ".0.tmp",
        "XPLAYERS.DAT." + dead + ".0.tmp",
    };
    // Name and age both fit, but it is a folder, and only files may be removed.
    const std::string folderLikeATemporary = "PLAYERS.DAT." + dead + ".1.tmp";
    const auto now = fs::file_time_type::clock::now();
    // Name and process fit here and only the age saves them: 50 minutes is under the hour, and a
    // time in the future must not come out as a great age.
    const std::vector<std::pair<std::string, fs::file_time_type>> young = {
        {"PLAYERS.DAT." + dead + ".2.tmp", now},
        {"PLAYERS.DAT." + dead + ".3.tmp", now - std::chrono::minutes(50)},
        {"PLAYERS.DAT." + dead + ".4.tmp", now + std::chrono::hours(2)},   // a clock ahead of ours
    };

    for (const bool unprivileged : {false, true}) {
        SCOPED_TRACE(unprivileged ? "unprivileged" : "as the test user");
        std::error_code ec;
        // The first round has removed some of the files, so the second starts again from an empty
        // folder.
        fs::remove_all(data, ec);
        // Open to everybody, so that the unprivileged round can create the roster and delete files
        // it does not own.
        makeData(fs::perms::all);
        for (const auto& names : {removed, kept})
            for (const std::string& name : names) {
                writeFile(data / name, "leftover");
                // Set after the writing, which would bring the time back to the present.
                fs::last_write_time(data / name, now - std::chrono::hours(2));
            }
        fs::create_directory(data / folderLikeATemporary);
        fs::last_write_time(data / folderLikeATemporary, now - std::chrono::hours(2));
        for (const auto& [name, written] : young) {
            writeFile(data / name, "leftover");
            fs::last_write_time(data / name, written);
        }

        const auto write = [&] { return WritePlayers(SampleRoster(), file).ok; };
        const std::optional<bool> written = unprivileged ? runUnprivileged(write) : std::optional<bool>(write());
        ASSERT_TRUE(written.has_value()) << "could not switch to an unprivileged user";
        EXPECT_TRUE(*written);
        for (const std::string& name : removed)
            EXPECT_FALSE(fs::exists(data / name)) << name;
        for (const std::string& name : kept)
            EXPECT_TRUE(fs::exists(data / name)) << name;
        for (const auto& [name, written] : young)
            EXPECT_TRUE(fs::exists(data / name)) << name;
        EXPECT_TRUE(fs::is_directory(data / folderLikeATemporary));
        EXPECT_EQ(readFile(file), Encoded(SampleRoster()));
    }
}

TEST_F(RosterFile, WriteToAReadOnlyFileFailsAndKeepsIt)
{
    // In such a folder a rename could replace the roster whatever the file's own permissions say.
    // The refusal therefore has to come from looking at the file itself.
    makeData(fs::perms::all);   // anyone may add files here
    const std::string old = Encoded(SampleRoster());
    writeFile(file, old);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::optional<bool> refused = runUnprivileged([&] {
        const FileStatus status = WritePlayers(Roster::Default(), file);
        return !status.ok && status.message == WriteFailedMessage;
    });
    ASSERT_TRUE(refused.has_value()) << "could not switch to an unprivileged user";
    EXPECT_TRUE(*refused);
    EXPECT_EQ(readFile(file), old);
    EXPECT_TRUE(strayFiles().empty());
}

TEST_F(RosterFile, WriteKeepsTheFilePermissions)
{
    makeData();
    writeFile(file, Encoded(Roster::Default()));
    // Read and write for the owner and read for the group, a mode that a newly made file would
    // hardly get by itself; a replacement has to take it over from the old file.
    const fs::perms perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(file, perms);
    ASSERT_TRUE(WritePlayers(SampleRoster(), file).ok);
    EXPECT_EQ(fs::status(file).permissions(), perms);
}

TEST_F(RosterFile, NewContentIsCompleteOnDiskBeforeTheOldFileIsReplaced)
{
    makeData();
    const std::string tail(100, 'T');
    const std::string old = Encoded(Roster::Default()) + tail;
    writeFile(file, old);
    int calls = 0;
    // WritePlayers calls this with the path of its temporary once the content is written and
    // before the old file is replaced; returning true lets it go on. The temporary must lie in
    // DATA, beside the roster, and already include the tail.
    const FileStatus status = WritePlayers(SampleRoster(), file, [&](const fs::path& temporary) {
        ++calls;
        EXPECT_EQ(temporary.parent_path(), data);
        EXPECT_EQ(readFile(temporary), Encoded(SampleRoster()) + tail);
        EXPECT_EQ(readFile(file), old);
        return true;
    });
    EXPECT_TRUE(status.ok);
    // Shows that the checks inside the callback really ran, and ran once.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(readFile(file), Encoded(SampleRoster()) + tail);
    EXPECT_TRUE(strayFiles().empty());
}

TEST_F(RosterFile, InterruptedWriteLeavesTheOldFileWhole)
{
    makeData();
    const std::string old = Encoded(SampleRoster()) + "tail";
    writeFile(file, old);

    // Returning false stops the write before the replacement. It is reported like other write
    // failures, and the temporary must be gone.
    const FileStatus failed = WritePlayers(Roster::Default(), file, [](const fs::path&) { return false; });
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.message, "Could not write \\DATA\\PLAYERS.DAT.");
    EXPECT_EQ(readFile(file), old);
    EXPECT_TRUE(strayFiles().empty());

    // An exception from the callback reaches the caller instead of becoming a status, and the
    // temporary has to be removed on that way out too.
    EXPECT_THROW(WritePlayers(Roster::Default(), file,
                              [](const fs::path&) -> bool { throw std::runtime_error("interrupted"); }),
                 std::runtime_error);
    EXPECT_EQ(readFile(file), old);
    EXPECT_TRUE(strayFiles().empty());

    Roster roster;
    ASSERT_TRUE(LoadPlayers(roster, file).ok);
    EXPECT_EQ(roster, SampleRoster());
}

TEST_F(RosterFile, WriteThroughASymbolicLinkReplacesItsTarget)
{
    makeData();
    const fs::path real = root / "elsewhere.dat";
    writeFile(real, Encoded(Roster::Default()));
    fs::create_symlink(real, file);
    ASSERT_TRUE(WritePlayers(SampleRoster(), file).ok);
    // A rename onto the link's own path would put a regular file in its place and leave the target
    // old, so the link is checked as well as the target's content.
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(readFile(real), Encoded(SampleRoster()));
}

}  // namespace
}  // namespace accounts
