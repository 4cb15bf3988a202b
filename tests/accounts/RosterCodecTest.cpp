/*
 * Checks the byte layout of an encoded roster: a two-byte current player, then five records of 102
 * bytes, 512 in all. Rosters in memory come from Roster::Default or SampleRoster, pass through
 * Encoded and DecodeRoster, and are compared with bytes written by hand or with the roster they
 * started from. Further tests feed the codec altered headers, over-long or padded text, and input
 * that is too short or too long. No file is touched; everything happens on strings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "RosterSamples.h"
#include "accounts/Roster.h"

namespace accounts {
namespace {

using testing::Encoded;
using testing::SampleRoster;

// Takes ints so that bytes such as 0xF4 can be written without a cast; only the low eight bits of
// a value are kept.
std::string bytesOf(std::initializer_list<int> values)
{
    std::string out;
    for (const int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

// The default file, spelt out field by field.
std::string defaultFileBytes()
{
    // One record is 15 bytes of name, 4 of purse, 15 of card back and 68 of counters (17 of four
    // bytes), so 102 in total. F4 01 00 00 is 500, low byte first. The name must not be longer
    // than 15, or the padding length would wrap round.
    const auto record = [](const std::string& name) {
        return name + std::string(15 - name.size(), ' ') + bytesOf({0xF4, 0x01, 0x00, 0x00}) + "BMP\\BACK01.BMP "
               + std::string(68, '\0');
    };
    std::string out = bytesOf({0x00, 0x00}) + record("Player Name");
    for (int i = 0; i < 4; ++i)
        out += record("<Empty Slot>");
    return out;
}

TEST(RosterCodec, DefaultRosterEncodesToTheFixture)
{
    const std::string expected = defaultFileBytes();
    // A slip in the hand-written fixture stops the test here, before it can be taken for an
    // encoder fault: 2 + 5 x 102 = 512.
    ASSERT_EQ(expected.size(), 512u);
    EXPECT_EQ(Encoded(Roster::Default()), expected);
}

TEST(RosterCodec, FixtureDecodesToTheDefaultRoster)
{
    const Roster roster = DecodeRoster(defaultFileBytes());
    EXPECT_EQ(roster.CurrentPlayer, 0);
    EXPECT_EQ(roster.PlayerName[0], "Player Name");
    for (int slot = 1; slot < PlayerSlots; ++slot)
        EXPECT_EQ(roster.PlayerName[slot], "<Empty Slot>");
    for (int slot = 0; slot < PlayerSlots; ++slot) {
        EXPECT_EQ(roster.PlayerMoney[slot], 500);
        EXPECT_EQ(roster.PlayerBack[slot], "BMP\\BACK01.BMP ");
        for (int row = 0; row < StatRows; ++row)
            EXPECT_EQ(roster.PlayerStats[row][slot], 0);
    }
    EXPECT_EQ(roster, Roster::Default());
}

TEST(RosterCodec, FieldsSitAtTheirOffsetsLittleEndian)
{
    const std::string bytes = Encoded(SampleRoster());
    const std::int32_t stat16slot4 = SampleRoster().PlayerStats[16][4];
    // The shifts work on the unsigned value, so a negative counter gives its two's complement
    // bytes without sign bits smeared into the top one.
    const auto le32 = [](std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        return bytesOf({int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF), int(u >> 24)});
    };
    struct Case {
        std::size_t offset;
        std::string expected;
    };
    // A slot begins at 2 + 102 x slot, its purse 15 bytes further on and its card back 19. Slot 4
    // begins at 410, and its last counter at 410 + 34 + 16 x 4 = 508.
    const std::vector<Case> cases = {
        {0, bytesOf({0x03, 0x00})},                       // CurrentPlayer
        {2, "Ann            "},                           // slot 0 name
        {104, "Bob Smith      "},                         // slot 1 name
        {104 + 15, bytesOf({0xFE, 0xFF, 0xFF, 0xFF})},    // slot 1 purse -2
        {206 + 15, bytesOf({0x78, 0x56, 0x34, 0x12})},    // slot 2 purse
        {308 + 15, bytesOf({0x00, 0x00, 0x00, 0x80})},    // slot 3 purse, int32 min
        {410, "Fifteen chars!!"},                         // slot 4 name, full width
        {410 + 19, "BMP\\BACK06.BMP "},                   // slot 4 card back
        {508, le32(stat16slot4)},                         // last counter, last four bytes
    };
    for (const auto& c : cases)
        EXPECT_EQ(bytes.substr(c.offset, c.expected.size()), c.expected) << "offset " << c.offset;
}

// A round trip alone would also pass if encoder and decoder shared one mistake about the layout,
// so it only adds to the tests against fixed bytes.
TEST(RosterCodec, SampleRosterRoundTrips)
{
    EXPECT_EQ(DecodeRoster(Encoded(SampleRoster())), SampleRoster());
}

TEST(RosterCodec, NamesAreTrimmedAndCutAtFifteen)
{
    // The cut comes before the trim: three leading spaces use up three of the fifteen places,
    // which leaves "Much too lon". Spaces inside a name stay.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"  Ann  ", "Ann"},
        {"Sixteen chars xx", "Sixteen chars x"},
        {"   Much too long a name", "Much too lon"},
        {"Mary  Ann", "Mary  Ann"},
        {"", ""},
        {"               ", ""},
        {"\tTab", "\tTab"},   // only spaces are padding
    };
    for (const auto& [inMemory, readBack] : cases) {
        Roster roster = Roster::Default();
        roster.PlayerName[2] = inMemory;
        EXPECT_EQ(DecodeRoster(Encoded(roster)).PlayerName[2], readBack) << '"' << inMemory << '"';
    }
}

TEST(RosterCodec, CardBackIsStoredFifteenWide)
{
    // Unlike a name, the card back keeps its padding when read, so 14 characters come back as 15
    // with a space at the end, and an empty one as 15 spaces.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"BMP\\BACK02.BMP ", "BMP\\BACK02.BMP "},
        {"BMP\\BACK02.BMP", "BMP\\BACK02.BMP "},
        {"BMP\\BACK02.BMPXYZ", "BMP\\BACK02.BMPX"},
        {"", "               "},
    };
    for (const auto& [inMemory, readBack] : cases) {
        Roster roster = Roster::Default();
        roster.PlayerBack[1] = inMemory;
        EXPECT_EQ(DecodeRoster(Encoded(roster)).PlayerBack[1], readBack) << '"' << inMemory << '"';
    }
}

TEST(RosterCodec, BackFileNameDropsOnlyTrailingSpaces)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"BMP\\BACK01.BMP ", "BMP\\BACK01.BMP"},
        {"BMP\\BACK1.BMP  ", "BMP\\BACK1.BMP"},
        {"MY BMP\\B.BMP   ", "MY BMP\\B.BMP"},
        {" BMP\\B.BMP     ", " BMP\\B.BMP"},
        {"               ", ""},
    };
    for (const auto& [stored, name] : cases) {
        Roster roster = Roster::Default();
        roster.PlayerBack[4] = stored;
        EXPECT_EQ(BackFileName(roster, 4), name) << '"' << stored << '"';
    }
}

TEST(RosterCodec, CurrentPlayerOutsideTheSlotsBecomesZero)
{
    // The header is a signed 16-bit number, low byte first: FF FF is -1, 00 80 is -32768 and FF 7F
    // is 32767. Slots 0 to 4 are valid.
    const std::vector<std::pair<std::string, std::int16_t>> cases = {
        {bytesOf({0x04, 0x00}), 4},  {bytesOf({0x01, 0x00}), 1},  {bytesOf({0x05, 0x00}), 0},
        {bytesOf({0xFF, 0xFF}), 0},  {bytesOf({0x00, 0x80}), 0},  {bytesOf({0xFF, 0x7F}), 0},
        {bytesOf({0x00, 0x01}), 0},  // 256: the high byte counts
    };
    for (const auto& [header, expected] : cases) {
        std::string bytes = Encoded(SampleRoster());
        bytes.replace(0, 2, header);
        EXPECT_EQ(DecodeRoster(bytes).CurrentPlayer, expected)
            << int(static_cast<unsigned char>(header[0])) << ' ' << int(static_cast<unsigned char>(header[1]));
    }
}

// Every cut of a full file, from nothing to 512 bytes: each field wholly
// inside the cut is read, every other field keeps its default.
TEST(RosterCodec, ShortInputGivesDefaultsPastItsEnd)
{
    // `end` is the offset just past the field's last byte, and `same` compares that one field in
    // two rosters.
    struct Field {
        std::string name;
        std::size_t end;
        std::function<bool(const Roster&, const Roster&)> same;
    };
    std::vector<Field> fields = {
        {"CurrentPlayer", 2, [](const Roster& a, const Roster& b) { return a.CurrentPlayer == b.CurrentPlayer; }}};
    for (std::size_t slot = 0; slot < PlayerSlots; ++slot) {
        const std::size_t start = 2 + 102 * slot;
        const std::string s = std::to_string(slot);
        fields.push_back({"name " + s, start + 15,
                          [slot](const Roster& a, const Roster& b) { return a.PlayerName[slot] == b.PlayerName[slot]; }});
        fields.push_back({"money " + s, start + 19, [slot](const Roster& a, const Roster& b) {
                              return a.PlayerMoney[slot] == b.PlayerMoney[slot];
                          }});
        fields.push_back({"back " + s, start + 34,
                          [slot](const Roster& a, const Roster& b) { return a.PlayerBack[slot] == b.PlayerBack[slot]; }});
        // The lambdas copy slot and row, because they are called after these loops have ended.
        for (std::size_t row = 0; row < StatRows; ++row)
            fields.push_back({"stat " + std::to_string(row) + " of " + s, start + 38 + 4 * row,
                              [slot, row](const Roster& a, const Roster& b) {
                                  return a.PlayerStats[row][slot] == b.PlayerStats[row][slot];
                              }});
    }
    // The last counter ends at 2 + 4 x 102 + 38 + 16 x 4 = 512, so the table of fields covers the
    // roster to its end.
    ASSERT_EQ(fields.back().end, 512u);

    const Roster sample = SampleRoster();
    const Roster defaults = Roster::Default();
    const std::string full = Encoded(sample);
    for (std::size_t length = 0; length <= full.size(); ++length) {
        const Roster decoded = DecodeRoster(std::string_view(full).substr(0, length));
        for (const auto& field : fields) {
            // The purse of slot 0 ends at 21: at length 20 the default is expected, although three
            // of its four bytes are there, and at 21 the sample's value.
            const Roster& expected = field.end <= length ? sample : defaults;
            EXPECT_TRUE(field.same(decoded, expected)) << field.name << " at length " << length;
        }
    }
}

TEST(RosterCodec, BytesPastTheRosterAreIgnored)
{
    // 88 more bytes make the input 600 long; the decoder must neither refuse it nor let the tail
    // change a field.
    const std::string longer = Encoded(SampleRoster()) + std::string(88, '\xAA');
    EXPECT_EQ(DecodeRoster(longer), SampleRoster());
}

}  // namespace
}  // namespace accounts
