/*
 * Two checks that take any byte string and report the first broken property as text. CheckDecode
 * works in memory only; CheckLoadWriteLoad puts the bytes in a file, sends them through loading
 * and writing, and compares the result with DecodeRoster and EncodeRoster. Returning text rather
 * than using test macros keeps the header free of a test framework.
 */
#pragma once

// The properties every byte string must keep, shared by the randomized
// test and the libFuzzer target. Each returns "" when they hold, otherwise
// what broke.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "accounts/Roster.h"

namespace accounts::testing {

// The input itself is not compared with the encoding, because decoding may normalize it, for
// example by trimming names. What must be stable is the decoded roster: encoding and decoding it
// again gives an equal one.
inline std::string CheckDecode(std::string_view bytes)
{
    const Roster roster = DecodeRoster(bytes);
    if (roster.CurrentPlayer < 0 || roster.CurrentPlayer >= PlayerSlots)
        return "CurrentPlayer outside 0..4";
    for (int slot = 0; slot < PlayerSlots; ++slot) {
        const std::string& name = roster.PlayerName[slot];
        if (name.size() > TextWidth || (!name.empty() && (name.front() == ' ' || name.back() == ' ')))
            return "name " + std::to_string(slot) + " not trimmed to at most 15";
        if (roster.PlayerBack[slot].size() != TextWidth)
            return "card back " + std::to_string(slot) + " not 15 wide";
    }
    const auto encoded = EncodeRoster(roster);
    if (!(DecodeRoster({encoded.data(), encoded.size()}) == roster))
        return "encode then decode changed the roster";
    return {};
}

// Overwrites `file`, whose parent folder must already exist.
inline std::string CheckLoadWriteLoad(std::string_view bytes, const std::filesystem::path& file)
{
    {
        // The inner block closes the stream, so the bytes are in the file before it is loaded.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            return "could not set up the file";
    }
    Roster first;
    if (!LoadPlayers(first, file).ok)
        return "first load failed";
    if (!(first == DecodeRoster(bytes)))
        return "load differs from decode";
    if (!WritePlayers(first, file).ok)
        return "write failed";

    std::ifstream in(file, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto encoded = EncodeRoster(first);
    // A short file grows to the full roster and a longer one keeps its length: 100 bytes become
    // 512, and 600 stay 600.
    if (written.size() != std::max(bytes.size(), FileSize))
        return "written length " + std::to_string(written.size());
    if (written.compare(0, FileSize, encoded.data(), encoded.size()) != 0)
        return "written roster bytes differ from the encoding";
    // The length check above has already passed, so both strings have the same number of bytes
    // after the roster.
    if (bytes.size() > FileSize && written.compare(FileSize, std::string::npos, bytes.substr(FileSize)) != 0)
        return "bytes past 512 not kept";

    Roster second;
    if (!LoadPlayers(second, file).ok)
        return "second load failed";
    if (!(second == first))
        return "load-write-load changed the roster";
    return {};
}

}  // namespace accounts::testing
