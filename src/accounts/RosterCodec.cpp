/*
 * Turns a roster into the fixed 512-byte image of the player file and back, and holds the small
 * roster calculations that the file code and the dialogs share. Encoding and decoding walk the
 * same offsets, so a change to one side must be matched in the other. Decoding starts from the
 * default roster and overwrites it field by field, so short input still gives a complete roster.
 * Nothing here touches the disk or keeps state between calls.
 */
#include "accounts/Roster.h"

#include "rules/HeldSum.h"

#include <algorithm>

namespace accounts {

namespace {

constexpr std::size_t HeaderSize = 2;
constexpr std::size_t NameOffset = 0;
constexpr std::size_t MoneyOffset = 15;
constexpr std::size_t BackOffset = 19;
constexpr std::size_t StatsOffset = 34;

// 2 + 5 * 102 = 512 and 34 + 17 * 4 = 102: a changed slot count, row count or width stops the
// build instead of shifting fields in existing files.
static_assert(HeaderSize + PlayerSlots * RecordSize == FileSize);
static_assert(StatsOffset + StatRows * 4 == RecordSize);

constexpr std::size_t recordStart(int slot) { return HeaderSize + RecordSize * static_cast<std::size_t>(slot); }

// Left-aligned, space-padded, cut at 15: how every text goes into the file.
void putText(char* out, std::string_view text)
{
    const std::size_t n = std::min(text.size(), TextWidth);
    std::copy_n(text.data(), n, out);
    std::fill(out + n, out + TextWidth, ' ');
}

// Lowest byte first, whatever the byte order of the machine: 500 (0x1F4) in four bytes becomes F4
// 01 00 00.
void putInt(char* out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[i] = static_cast<char>((value >> (8 * i)) & 0xFFu);
}

std::uint32_t getInt(const char* in, int bytes)
{
    std::uint32_t value = 0;
    // The step through unsigned char matters: where char is signed, a byte such as 0xF4 would
    // otherwise widen to a negative number and set all the higher bits.
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    return value;
}

// Strips both ends but keeps inner spaces; a text of nothing but spaces comes back empty.
std::string trimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// Reads only fields that lie wholly inside the bytes given.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : bytes_(bytes.substr(0, std::min(bytes.size(), FileSize))) {}

    const char* field(std::size_t offset, std::size_t size) const
    {
        // Null tells the caller to keep the default. With 300 bytes, slot 2 starts at 206 and its
        // counters at 240, so row 14 (296 to 299) is read and row 15 is not.
        return offset + size <= bytes_.size() ? bytes_.data() + offset : nullptr;
    }

private:
    std::string_view bytes_;
};

}  // namespace

Roster Roster::Default()
{
    Roster roster;
    roster.CurrentPlayer = 0;
    for (int slot = 0; slot < PlayerSlots; ++slot) {
        roster.PlayerName[slot] = std::string(slot == 0 ? DefaultPlayerName : EmptySlotName);
        roster.PlayerMoney[slot] = DefaultMoney;
        roster.PlayerBack[slot] = std::string(DefaultBack);
    }
    return roster;
}

std::string BackFileName(const Roster& roster, int slot)
{
    // A slot outside 0..4 throws std::out_of_range; a negative one becomes a huge index in the
    // cast and is caught too.
    const std::string& back = roster.PlayerBack.at(static_cast<std::size_t>(slot));
    const auto last = back.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : back.substr(0, last + 1);
}

std::int32_t FoldCredits(std::int32_t Money, std::int32_t Credits, std::int16_t Denomination)
{
    // Widened before the multiplication, so the product of a 32-bit and a 16-bit number cannot
    // overflow.
    return rules::AddHeld(Money, std::int64_t{Credits} * Denomination);
}

std::array<char, FileSize> EncodeRoster(const Roster& roster)
{
    std::array<char, FileSize> bytes{};
    putInt(bytes.data(), static_cast<std::uint16_t>(roster.CurrentPlayer), 2);
    for (int slot = 0; slot < PlayerSlots; ++slot) {
        char* record = bytes.data() + recordStart(slot);
        putText(record + NameOffset, roster.PlayerName[slot]);
        putInt(record + MoneyOffset, static_cast<std::uint32_t>(roster.PlayerMoney[slot]), 4);
        putText(record + BackOffset, roster.PlayerBack[slot]);
        for (int row = 0; row < StatRows; ++row)
            putInt(record + StatsOffset + 4 * static_cast<std::size_t>(row),
                   static_cast<std::uint32_t>(roster.PlayerStats[row][slot]), 4);
    }
    return bytes;
}

Roster DecodeRoster(std::string_view bytes)
{
    Roster roster = Roster::Default();
    const FieldReader in(bytes);

    if (const char* p = in.field(0, 2)) {
        // Back through int16, so that stored bytes FF FF read as -1 and fail the range test.
        const auto stored = static_cast<std::int16_t>(getInt(p, 2));
        roster.CurrentPlayer = (stored >= 0 && stored < PlayerSlots) ? stored : std::int16_t{0};
    }
    for (int slot = 0; slot < PlayerSlots; ++slot) {
        const std::size_t record = recordStart(slot);
        if (const char* p = in.field(record + NameOffset, TextWidth))
            roster.PlayerName[slot] = trimSpaces({p, TextWidth});
        if (const char* p = in.field(record + MoneyOffset, 4))
            roster.PlayerMoney[slot] = static_cast<std::int32_t>(getInt(p, 4));
        if (const char* p = in.field(record + BackOffset, TextWidth))
            roster.PlayerBack[slot] = std::string(p, TextWidth);
        for (int row = 0; row < StatRows; ++row)
            if (const char* p = in.field(record + StatsOffset + 4 * static_cast<std::size_t>(row), 4))
                roster.PlayerStats[row][slot] = static_cast<std::int32_t>(getInt(p, 4));
    }
    return roster;
}

}  // namespace accounts
