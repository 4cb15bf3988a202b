#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include <stdlib.h>

#include "RosterFuzzCheck.h"
#include "RosterSamples.h"

namespace accounts {
namespace {

namespace fs = std::filesystem;

// Byte strings of 0..600 bytes: half pure noise, half a real roster file
// with a few bytes changed to the values that matter (spaces at name edges,
// NUL, high bytes, slot numbers), cut or extended.
std::string randomBytes(std::mt19937& random)
{
    std::uniform_int_distribution<int> lengthOf(0, 600);
    std::uniform_int_distribution<int> byteOf(0, 255);
    const std::size_t length = static_cast<std::size_t>(lengthOf(random));
    std::string bytes;
    if (random() % 2 == 0) {
        for (std::size_t i = 0; i < length; ++i)
            bytes.push_back(static_cast<char>(byteOf(random)));
        return bytes;
    }
    bytes = testing::Encoded(random() % 2 ? testing::SampleRoster() : Roster::Default());
    bytes.resize(length, ' ');
    const char interesting[] = {' ', '\0', '\xFF', '\x80', 'A', '\x04', '\x05'};
    const int changes = static_cast<int>(random() % 12);
    for (int i = 0; i < changes && length > 0; ++i)
        bytes[random() % length] = random() % 2 ? interesting[random() % sizeof interesting]
                                                : static_cast<char>(byteOf(random));
    return bytes;
}

TEST(RosterFuzz, RandomBytesDecodeSafelyAndRoundTrip)
{
    std::mt19937 random(20240501);
    for (int i = 0; i < 50000; ++i) {
        const std::string bytes = randomBytes(random);
        // An allocation of exactly the input's size, so that a read past
        // its end is caught by the address sanitizer.
        const auto exact = std::make_unique<char[]>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), exact.get());
        const std::string failure = testing::CheckDecode({exact.get(), bytes.size()});
        ASSERT_EQ(failure, "") << "case " << i << ", " << bytes.size() << " bytes";
    }
}

TEST(RosterFuzz, RandomFilesLoadWriteAndLoadTheSame)
{
    std::string pattern = (fs::path(::testing::TempDir()) / "roster-fuzz-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path file = fs::path(pattern) / "DATA" / "PLAYERS.DAT";
    fs::create_directory(file.parent_path());

    std::mt19937 random(7);
    for (int i = 0; i < 1500; ++i) {
        const std::string bytes = randomBytes(random);
        const std::string failure = testing::CheckLoadWriteLoad(bytes, file);
        ASSERT_EQ(failure, "") << "case " << i << ", " << bytes.size() << " bytes";
    }
    fs::remove_all(pattern);
}

}  // namespace
}  // namespace accounts
