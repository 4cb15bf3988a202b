/*
 * Opens files without waiting, accepts only regular ones and reads them in pieces. ReadWholeFile
 * rests on ReadRegularFile, which joins OpenRegularFile and ReadFrom; a failure at any stage ends
 * in a status or an empty optional, not an exception thrown here.
 */
#include "files/RegularFile.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace files {

void FileDescriptor::reset(int fd)
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
}

int FileDescriptor::release()
{
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

bool FileDescriptor::close()
{
    // Ownership is given up first, so the destructor does not close the number again, even when
    // this close fails.
    return ::close(release()) == 0;
}

OpenedFile OpenRegularFile(const std::filesystem::path& path, int accessMode)
{
    OpenedFile file;
    // O_NONBLOCK: opening a FIFO returns at once instead of waiting for a
    // writer; the type check below then refuses it. It changes nothing for
    // a regular file.
    FileDescriptor fd(::open(path.c_str(), accessMode | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.valid()) {
        file.status = (errno == ENOENT || errno == ENOTDIR) ? OpenStatus::Missing : OpenStatus::Refused;
        return file;
    }
    // The type is read from the open descriptor, so it describes the very file that was opened. On
    // this return the status is still Refused and fd closes itself.
    if (::fstat(fd.get(), &file.info) != 0 || !S_ISREG(file.info.st_mode))
        return file;
    file.fd = std::move(fd);
    file.status = OpenStatus::Opened;
    return file;
}

FileBytes ReadRegularFile(const std::filesystem::path& path, std::size_t limit)
{
    FileBytes result;
    const OpenedFile file = OpenRegularFile(path);
    result.status = file.status;
    if (file.status != OpenStatus::Opened)
        return result;
    const bool read = ReadFrom(file.fd.get(), 0, limit, [&](const char* data, std::size_t size) {
        result.bytes.append(data, size);
        return true;
    });
    if (!read) {
        result.status = OpenStatus::Refused;
        result.bytes.clear();
        return result;
    }
    // Reading stops at the limit without seeing the end, so one more byte is tried. With a limit
    // of 100, a 100-byte file gets 0 here and is complete; a 101-byte file gets 1 and is not.
    char more = 0;
    result.complete = result.bytes.size() < limit
                      || ::pread(file.fd.get(), &more, 1, static_cast<off_t>(result.bytes.size())) == 0;
    return result;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path)
{
    FileBytes file = ReadRegularFile(path, WholeFileLimit);
    if (file.status != OpenStatus::Opened || !file.complete)
        return std::nullopt;
    return std::move(file.bytes);
}

bool ReadFrom(int fd, off_t offset, std::size_t limit, const ByteSink& sink)
{
    char buffer[8192];
    std::size_t total = 0;
    while (total < limit) {
        // A limit of 10000 asks for 8192 bytes, then 1808. Short reads only advance total, and the
        // next request continues from there.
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

}  // namespace files
