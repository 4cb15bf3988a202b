#pragma once

// The five-slot player roster and its file DATA/PLAYERS.DAT.
//
// The file is 512 bytes: CurrentPlayer (int16), then five records of 102
// bytes: name (15 bytes, space-padded), purse (int32), card-back path
// (15 bytes), seventeen counters (int32). Integers are little-endian.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace accounts {

inline constexpr int PlayerSlots = 5;
inline constexpr int StatRows = 17;
inline constexpr std::string_view EmptySlotName = "<Empty Slot>";

inline constexpr std::size_t FileSize = 512;
inline constexpr std::size_t TextWidth = 15;   // a name or a card-back path
inline constexpr std::size_t RecordSize = 102;

inline constexpr std::string_view DefaultPlayerName = "Player Name";
inline constexpr std::string_view DefaultBack = "BMP\\BACK01.BMP ";
inline constexpr std::int32_t DefaultMoney = 500;

inline constexpr std::string_view WriteFailedMessage = "Could not write \\DATA\\PLAYERS.DAT.";
inline constexpr std::string_view ReadFailedMessage = "Could not read \\DATA\\PLAYERS.DAT.";

struct Roster {
    std::int16_t CurrentPlayer = 0;
    std::array<std::string, 5> PlayerName;   // one byte per character (Latin-1), trimmed as read
    std::array<std::int32_t, 5> PlayerMoney{};
    std::array<std::string, 5> PlayerBack;   // 15 characters, padding kept
    std::array<std::array<std::int32_t, 5>, 17> PlayerStats{};   // PlayerStats[row][slot]

    static Roster Default();
    bool operator==(const Roster&) const = default;
};

// PlayerBack without its trailing spaces; backslashes are kept.
std::string BackFileName(const Roster& roster, int slot);

// Money + Credits * Denomination, a 32-bit sum held like every other
// (rules/HeldSum.h).
std::int32_t FoldCredits(std::int32_t Money, std::int32_t Credits, std::int16_t Denomination);

// The 512-byte codec. Names are padded with spaces and cut at 15 bytes; a
// PlayerBack of another length is padded or cut to 15. Decoding reads at
// most 512 bytes; a field not wholly present keeps its default, and a
// CurrentPlayer outside 0..4 becomes 0.
std::array<char, FileSize> EncodeRoster(const Roster& roster);
Roster DecodeRoster(std::string_view bytes);

struct FileStatus {
    bool ok = true;
    std::string message;   // the text to show the user when !ok
};

// Missing file: the default roster, written at once (a failed write is
// reported). A file that exists but cannot be read: the default roster in
// memory, ReadFailedMessage, and the file is left alone.
FileStatus LoadPlayers(Roster& roster, const std::filesystem::path& file);

// Writes the 512 bytes, followed by whatever the old file held past 512,
// to a temporary file beside `file`, flushes it to disk and renames it over
// `file`; when that fails the old file is untouched. Where no file can be
// made beside it (a folder shared read-only) but `file` itself may be
// written, the 512 bytes go over its start in one write instead, the rest
// of it kept. Before writing, the temporaries that runs killed mid-write left
// beside `file` are removed, when those runs have ended and the temporaries
// are an hour old.
FileStatus WritePlayers(const Roster& roster, const std::filesystem::path& file);

// Test seam: called with the temporary file's path once it is complete and
// flushed, before the rename. Returning false (or throwing) abandons the
// write as an interruption would.
using BeforeRenameHook = std::function<bool(const std::filesystem::path& temporary)>;
FileStatus WritePlayers(const Roster& roster, const std::filesystem::path& file,
                        const BeforeRenameHook& beforeRename);

// PlayerMoney(CurrentPlayer) = FoldCredits(Money, Credits, Denomination),
// then WritePlayers. The fold stays in memory even when the write fails.
FileStatus SavePlayers(Roster& roster, std::int32_t Money, std::int32_t Credits,
                       std::int16_t Denomination, const std::filesystem::path& file);

}  // namespace accounts
