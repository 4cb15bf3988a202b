#include "accounts/Roster.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace accounts {

namespace fs = std::filesystem;

namespace {

FileStatus readFailed() { return {false, std::string(ReadFailedMessage)}; }
FileStatus writeFailed() { return {false, std::string(WriteFailedMessage)}; }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    void reset(int fd)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now so that a failing close (a deferred write error) is seen.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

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

int openForReading(const fs::path& file)
{
    // O_NONBLOCK: a FIFO in the file's place must not hang start-up.
    return ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Reads from `offset` to the end of the file, handing each piece to `sink`.
template <typename Sink>
bool readFrom(int fd, off_t offset, std::size_t limit, Sink&& sink)
{
    char buffer[8192];
    std::size_t total = 0;
    while (total < limit) {
        const std::size_t want = std::min(sizeof buffer, limit - total);
        const ssize_t n = ::pread(fd, buffer, want, offset + static_cast<off_t>(total));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return true;
        if (!sink(buffer, static_cast<std::size_t>(n)))
            return false;
        total += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

FileStatus LoadPlayers(Roster& roster, const fs::path& file)
{
    FileDescriptor in(openForReading(file));
    if (!in.valid()) {
        const int error = errno;
        roster = Roster::Default();
        if (error == ENOENT || error == ENOTDIR)
            return WritePlayers(roster, file);
        // It is there but cannot be read: keep it for the player to rescue.
        return readFailed();
    }

    struct stat info {};
    std::string bytes;
    const bool read = ::fstat(in.get(), &info) == 0 && S_ISREG(info.st_mode)
                      && readFrom(in.get(), 0, FileSize, [&](const char* data, std::size_t size) {
                             bytes.append(data, size);
                             return true;
                         });
    if (!read) {
        roster = Roster::Default();
        return readFailed();
    }
    roster = DecodeRoster(bytes);
    return {};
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
    FileDescriptor old(openForReading(target));
    struct stat oldInfo {};
    if (old.valid()) {
        if (::fstat(old.get(), &oldInfo) != 0 || !S_ISREG(oldInfo.st_mode) || ::access(target.c_str(), W_OK) != 0)
            return writeFailed();
    } else if (errno != ENOENT) {
        return writeFailed();
    }

    TemporaryFile temporary;
    FileDescriptor out;
    for (int attempt = 0; attempt < 100 && !out.valid(); ++attempt) {
        const fs::path candidate = folder / (target.filename().string() + "." + std::to_string(::getpid()) + "."
                                             + std::to_string(attempt) + ".tmp");
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            temporary.path = candidate;
            out.reset(fd);
        } else if (errno != EEXIST) {
            return writeFailed();
        }
    }
    if (!out.valid())
        return writeFailed();
    if (old.valid())
        ::fchmod(out.get(), oldInfo.st_mode & 07777);   // best effort: keep the old permissions

    const auto bytes = EncodeRoster(roster);
    if (!writeAll(out.get(), bytes.data(), bytes.size()))
        return writeFailed();
    if (old.valid() && oldInfo.st_size > static_cast<off_t>(FileSize)) {
        const bool copied = readFrom(old.get(), static_cast<off_t>(FileSize),
                                     static_cast<std::size_t>(oldInfo.st_size) - FileSize,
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
