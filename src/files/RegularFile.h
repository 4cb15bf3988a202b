#pragma once

// Reading a file that must be an ordinary file on disk. A FIFO, a device or
// a folder in its place is refused at once: opening a FIFO for reading waits
// for a writer, and a device may never end, so either would freeze the
// program.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace files {

// Owns one open file descriptor.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        if (this != &other)
            reset(other.release());
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { reset(-1); }

    void reset(int fd);
    int release();
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now so that a failing close (a deferred write error) is seen.
    bool close();

private:
    int fd_;
};

// What came of opening a file, for reading or for writing alike.
enum class OpenStatus {
    Opened,
    Missing,   // neither the file nor its folder is there
    Refused,   // it would not open as asked (no permission, not a regular
               // file, any other error) or, in ReadRegularFile, a read failed
};

struct OpenedFile {
    FileDescriptor fd;   // valid only when status is Opened
    OpenStatus status = OpenStatus::Refused;
    struct stat info {};
};

// Opens `path` (symbolic links followed) when it is a regular file, for
// reading or, with O_WRONLY, for writing; status Opened means it is open.
// Never waits.
OpenedFile OpenRegularFile(const std::filesystem::path& path, int accessMode = O_RDONLY);

struct FileBytes {
    OpenStatus status = OpenStatus::Refused;
    std::string bytes;       // at most the limit's worth, from the start
    bool complete = false;   // the file ends within `bytes`
};

// OpenRegularFile, then the file's first `limit` bytes.
FileBytes ReadRegularFile(const std::filesystem::path& path, std::size_t limit);

// Far more than any file the program reads whole (help text, pictures,
// sounds); a larger one would hold up the game and fill the memory.
inline constexpr std::size_t WholeFileLimit = std::size_t{16} << 20;

// The whole of a regular file no larger than WholeFileLimit; nullopt for one
// that is missing, unreadable, not a regular file or larger.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Reads from `offset` up to `limit` bytes or the end of the file, handing
// each piece to `sink`; false on a read error or when `sink` says stop.
using ByteSink = std::function<bool(const char* data, std::size_t size)>;
bool ReadFrom(int fd, off_t offset, std::size_t limit, const ByteSink& sink);

}  // namespace files
