#include "accounts/Roster.h"

#include "files/RegularFile.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace accounts {

namespace fs = std::filesystem;
using files::FileBytes;
using files::FileDescriptor;
using files::OpenedFile;
using files::OpenStatus;

namespace {

FileStatus readFailed() { return {false, std::string(ReadFailedMessage)}; }
FileStatus writeFailed() { return {false, std::string(WriteFailedMessage)}; }

// Removes the temporary file on every way out except a completed rename.
class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (!path.empty())
            ::unlink(path.c_str());
    }
    fs::path path;
};

// The temporary of a write is named "<roster>.<pid>.<attempt>.tmp", so that a
// later run can tell whose it is.
std::string temporaryName(const std::string& roster, long long pid, int attempt)
{
    return roster + "." + std::to_string(pid) + "." + std::to_string(attempt) + ".tmp";
}

// A number as std::to_string writes it: digits only, no leading zero.
std::optional<unsigned long long> writtenNumber(std::string_view text)
{
    unsigned long long value = 0;
    if (text.empty() || (text.size() > 1 && text.front() == '0'))
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The pid in `name` when it is exactly a name that temporaryName gives for
// `roster`; nothing else is ever taken for a temporary.
std::optional<pid_t> temporaryOwner(std::string_view name, std::string_view roster)
{
    constexpr std::string_view suffix = ".tmp";
    if (!name.starts_with(roster) || !name.ends_with(suffix))
        return std::nullopt;
    name = name.substr(roster.size(), name.size() - roster.size() - suffix.size());
    if (!name.starts_with('.'))
        return std::nullopt;
    name.remove_prefix(1);
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos || !writtenNumber(name.substr(dot + 1)))
        return std::nullopt;
    const auto pid = writtenNumber(name.substr(0, dot));
    if (!pid || *pid == 0 || *pid > static_cast<unsigned long long>(std::numeric_limits<pid_t>::max()))
        return std::nullopt;
    return static_cast<pid_t>(*pid);
}

// A save takes milliseconds. In a folder shared with another machine a pid
// says nothing about that machine's runs, so only a temporary this old is
// surely no write in progress.
constexpr auto LeftoverAge = std::chrono::hours(1);

// Removes the temporaries left in `folder` by runs that were killed before
// their rename. A run that may still be going keeps its own: one we may not
// signal (EPERM) is alive as far as we know, and a temporary younger than
// LeftoverAge (or dated ahead, by a clock ahead of ours) may be a live one.
void removeLeftoverTemporaries(const fs::path& folder, const std::string& roster)
{
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::optional<pid_t> owner = temporaryOwner(it->path().filename().string(), roster);
        if (!owner || ::kill(*owner, 0) == 0 || errno != ESRCH)
            continue;
        std::error_code fileError;
        if (!fs::is_regular_file(it->symlink_status(fileError)))
            continue;
        const fs::file_time_type written = fs::last_write_time(it->path(), fileError);
        if (!fileError && now - written >= LeftoverAge)
            ::unlink(it->path().c_str());
    }
}

// Writes all of `data`, at `offset` when one is given, else at the file's
// position.
bool writeAll(int fd, const char* data, std::size_t size, std::optional<off_t> offset = std::nullopt)
{
    while (size > 0) {
        const ssize_t n = offset ? ::pwrite(fd, data, size, *offset) : ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
        if (offset)
            *offset += n;
    }
    return true;
}

// For a folder in which no file can be made (shared read-only) but whose
// roster may be written: the 512 bytes over the start of the file itself,
// in one write and without truncating, so that the bytes past 512 stay.
FileStatus writeInPlace(const fs::path& target, const std::array<char, FileSize>& bytes)
{
    OpenedFile out = files::OpenRegularFile(target, O_WRONLY);
    if (out.status != OpenStatus::Opened)
        return writeFailed();
    if (!writeAll(out.fd.get(), bytes.data(), bytes.size(), 0) || ::fsync(out.fd.get()) != 0 || !out.fd.close())
        return writeFailed();
    return {};
}

}  // namespace

FileStatus LoadPlayers(Roster& roster, const fs::path& file)
{
    const FileBytes read = files::ReadRegularFile(file, FileSize);
    switch (read.status) {
    case OpenStatus::Opened:
        roster = DecodeRoster(read.bytes);
        return {};
    case OpenStatus::Missing:
        roster = Roster::Default();
        return WritePlayers(roster, file);
    case OpenStatus::Refused:
        break;
    }
    // It is there but cannot be read: keep it for the player to rescue.
    roster = Roster::Default();
    return readFailed();
}

FileStatus WritePlayers(const Roster& roster, const fs::path& file)
{
    return WritePlayers(roster, file, {});
}

FileStatus WritePlayers(const Roster& roster, const fs::path& file, const BeforeRenameHook& beforeRename)
{
    std::error_code ec;
    // Replace what a symbolic link points at, not the link.
    fs::path target = file;
    if (fs::is_symlink(file, ec)) {
        const fs::path real = fs::canonical(file, ec);
        if (!ec)
            target = real;
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec))
        return writeFailed();

    // The old file's bytes past 512 are kept; a file we may not write, or
    // whose tail we cannot read, is left as it is and the failure reported.
    const OpenedFile old = files::OpenRegularFile(target);
    if (old.status == OpenStatus::Refused || (old.fd.valid() && ::access(target.c_str(), W_OK) != 0))
        return writeFailed();

    const std::string name = target.filename().string();
    removeLeftoverTemporaries(folder, name);

    const auto bytes = EncodeRoster(roster);
    TemporaryFile temporary;
    FileDescriptor out;
    for (int attempt = 0; attempt < 100 && !out.valid(); ++attempt) {
        const fs::path candidate = folder / temporaryName(name, ::getpid(), attempt);
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            temporary.path = candidate;
            out.reset(fd);
        } else if (errno != EEXIST) {
            break;
        }
    }
    if (!out.valid())
        return old.fd.valid() ? writeInPlace(target, bytes) : writeFailed();
    if (old.fd.valid())
        ::fchmod(out.get(), old.info.st_mode & 07777);   // best effort: keep the old permissions

    if (!writeAll(out.get(), bytes.data(), bytes.size()))
        return writeFailed();
    if (old.fd.valid() && old.info.st_size > static_cast<off_t>(FileSize)) {
        const bool copied = files::ReadFrom(old.fd.get(), static_cast<off_t>(FileSize),
                                     static_cast<std::size_t>(old.info.st_size) - FileSize,
                                     [&](const char* data, std::size_t size) { return writeAll(out.get(), data, size); });
        if (!copied)
            return writeFailed();
    }
    if (::fsync(out.get()) != 0 || !out.close())
        return writeFailed();

    if (beforeRename && !beforeRename(temporary.path))
        return writeFailed();

    if (::rename(temporary.path.c_str(), target.c_str()) != 0)
        return writeFailed();
    temporary.path.clear();

    // Make the rename itself durable; some file systems refuse to sync a
    // folder, and the data is in place either way.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid())
        ::fsync(dir.get());
    return {};
}

FileStatus SavePlayers(Roster& roster, std::int32_t Money, std::int32_t Credits, std::int16_t Denomination,
                       const fs::path& file)
{
    const int slot = (roster.CurrentPlayer >= 0 && roster.CurrentPlayer < PlayerSlots) ? roster.CurrentPlayer : 0;
    roster.PlayerMoney[static_cast<std::size_t>(slot)] = FoldCredits(Money, Credits, Denomination);
    return WritePlayers(roster, file);
}

}  // namespace accounts
