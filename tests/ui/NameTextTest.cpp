#include <gtest/gtest.h>

#include "ui/NameText.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The typed texts are given as UTF-8; broken UTF-8 reaches the text as
// U+FFFD, which one byte cannot store.
TEST(PlayerNames, TypedNamesAreStoredAsLatin1OrRefused)
{
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"Ann", "Ann"},
        {"", ""},
        {"Zo\xC3\xAB", "Zo\xEB"},                   // ë
        {"\xC2\xA0\xC3\xBF", "\xA0\xFF"},           // no-break space, ÿ: the ends of the two-byte range
        {"\xC2\x80", "\x80"},
        {"\xC5\x81ukasz", std::nullopt},            // Ł, outside Latin-1
        {"\xE2\x82\xAC", std::nullopt},             // €
        {"\xF0\x9F\x82\xA1", std::nullopt},         // a playing card, four bytes
        {"\xC3", std::nullopt},                     // cut short
        {"\xC3" "A", std::nullopt},                 // lead without continuation
        {"\xC1\xBF", std::nullopt},                 // overlong
        {"\xAB", std::nullopt},                     // lone continuation byte
        {"\xEB", std::nullopt},                     // raw Latin-1 is not UTF-8
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(ui::StoredName(QString::fromUtf8(typed.data(), static_cast<qsizetype>(typed.size()))), stored)
            << typed;
}

TEST(PlayerNames, EveryLatin1ByteRoundTripsThroughText)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(ui::NameText("Zo\xEB"), QString::fromUtf8("Zo\xC3\xAB"));
    EXPECT_EQ(ui::NameText(all).size(), 256);
    EXPECT_EQ(ui::StoredName(ui::NameText(all)), all);
}

}  // namespace
