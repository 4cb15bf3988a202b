// libFuzzer entry for the roster loader: decode every input, and run the
// file round trip through a folder of its own.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <stdlib.h>

#include "RosterFuzzCheck.h"

namespace {

// A folder of its own under $TMPDIR, removed when the run ends.
std::string& folder()
{
    static std::string path;
    return path;
}

const std::filesystem::path& rosterFile()
{
    static const std::filesystem::path file = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "roster-fuzzer-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        folder() = pattern;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(folder(), ec);
        });
        std::filesystem::create_directory(std::filesystem::path(pattern) / "DATA");
        return std::filesystem::path(pattern) / "DATA" / "PLAYERS.DAT";
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string failure = accounts::testing::CheckDecode(bytes);
    if (failure.empty())
        failure = accounts::testing::CheckLoadWriteLoad(bytes, rosterFile());
    if (!failure.empty()) {
        std::fprintf(stderr, "roster fuzzer: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
