// Synthesises the four sounds of the run-time folder (WAVS/*.wav, 16-bit PCM
// mono, 22050 Hz) and writes the help text DATA/HELP.TXT with CR LF line ends.
//
//   gen_sounds [output-root]   (default: repo root)

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

// Each sound is built in memory as a vector of doubles, turned into a complete WAV file by wav()
// and saved by write(), all driven from main(). The tonal sounds come from bell(), whose strokes
// mixIn() can layer at different start times; turnCard() shapes filtered noise sample by sample
// instead. The generators need not keep within -1..1, because wav() rescales each finished sound
// by its own peak. Gains and amplitudes therefore set only the balance inside one sound, not its
// loudness against the others. The help text bypasses the audio steps and goes from helpText()
// straight to write().
constexpr int kRate = 22050;
constexpr double kTau = 6.283185307179586;

using Samples = std::vector<double>;  // -1..1

// The length is cut to whole samples, so 0.0 seconds gives an empty buffer that mixIn() can grow.
Samples silence(double seconds) { return Samples(size_t(seconds * kRate), 0.0); }

// Adds `add` into `mix` starting at `at` seconds, growing `mix` as needed.
void mixIn(Samples &mix, const Samples &add, double at, double gain = 1.0)
{
    // The start is cut to a whole sample: 0.075 s is 1653.75, so mixing begins at index 1653. `at`
    // must not be negative, as the result is an unsigned index.
    const size_t start = size_t(at * kRate);
    if (mix.size() < start + add.size())
        mix.resize(start + add.size(), 0.0);
    // Overlapping sounds simply add up and may pass 1.0 here; nothing is clipped until wav() has
    // scaled the whole mix.
    for (size_t i = 0; i < add.size(); ++i)
        mix[start + i] += gain * add[i];
}

// A bell-like tone: a few partials, a short attack and an exponential decay.
Samples bell(double freq, double seconds, double decay, std::initializer_list<std::pair<double, double>> partials)
{
    Samples s(size_t(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        // The level ramps up over 4 ms, about 88 samples, so the tone starts from zero without a
        // click.
        const double attack = std::min(1.0, t / 0.004);
        double v = 0;
        // The decay rate is multiplied by the partial's ratio, so higher partials die away sooner
        // and the tone mellows as it rings. With decay 6, the partial at ratio 2 fades at rate 12.
        for (auto [ratio, amp] : partials)
            v += amp * std::sin(kTau * freq * ratio * t) * std::exp(-t * decay * ratio);
        s[i] = attack * v;
    }
    // Fade the last 5 ms so the sound ends on silence.
    const size_t fade = std::min<size_t>(s.size(), kRate / 200);
    // This walks backwards from the end: i = 0 silences the last sample and i = 109 scales by
    // 109/110. A short tone needs it, since cashOut()'s main partial is still at about 7% when its
    // 45 ms run out.
    for (size_t i = 0; i < fade; ++i)
        s[s.size() - 1 - i] *= double(i) / fade;
    return s;
}

// Equal temperament: 12 steps double the frequency, and 3 steps give about 523.25 Hz. Dividing by
// 12.0 rather than 12 matters, as integer division would turn 3 steps into 0.
double note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

Samples turnCard()
{
    // A flick: a burst of band-passed noise with a sharp decay, over a soft
    // low knock as the card lands.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    Samples s(size_t(0.075 * kRate));
    double lp = 0, hp = 0, prev = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double n = noise(rng);
        lp += 0.35 * (n - lp);            // low-pass
        hp = 0.9 * (hp + lp - prev);      // then high-pass: a papery band
        // `prev` must be updated after the high-pass line, which needs the previous low-pass value
        // to form its difference.
        prev = lp;
        // The noise envelope has fallen to about 0.5% by the end of the 75 ms, so no closing fade
        // is applied as in bell().
        const double env = std::min(1.0, t / 0.002) * std::exp(-t * 70.0);
        const double knock = std::sin(kTau * 180.0 * t) * std::exp(-t * 90.0);
        s[i] = 0.9 * hp * env + 0.35 * knock * std::min(1.0, t / 0.001);
    }
    return s;
}

Samples payout()
{
    // A rising arpeggio, then the chord rings out: about one second.
    Samples mix = silence(0.0);
    const int steps[] = {3, 7, 10, 15, 19, 22};  // C5 E5 G5 C6 E6 G6
    for (int i = 0; i < 6; ++i)
        mixIn(mix, bell(note(steps[i]), 0.5, 6.0, {{1, 0.6}, {2, 0.25}, {3, 0.1}}), 0.075 * i, 0.45);
    // The chord enters at 0.47 s, after the last arpeggio note starts at 0.375 s and while it
    // still rings. It ends at 0.47 + 0.55 = 1.02 s, which sets the total length.
    for (int step : {15, 19, 22, 27})
        mixIn(mix, bell(note(step), 0.55, 4.5, {{1, 0.5}, {2, 0.2}, {4, 0.05}}), 0.47, 0.32);
    return mix;
}

Samples cashOut()
{
    // A very short coin tick: two bright inharmonic partials.
    return bell(2637.0, 0.045, 60.0, {{1, 0.55}, {1.52, 0.35}, {2.7, 0.15}});
}

Samples cashOutEnd()
{
    // Two bell strokes, the second a fourth higher, ringing longer.
    Samples mix;
    mixIn(mix, bell(note(10), 0.5, 5.0, {{1, 0.6}, {2.0, 0.25}, {2.76, 0.12}, {5.4, 0.05}}), 0.0, 0.55);
    // Step 15 is five semitones above step 10. The stroke starts at 0.14 s over the first one,
    // which lasts until 0.5 s, and ends at 0.89 s.
    mixIn(mix, bell(note(15), 0.75, 3.5, {{1, 0.6}, {2.0, 0.25}, {2.76, 0.12}, {5.4, 0.05}}), 0.14, 0.55);
    return mix;
}

// Writes the low byte first whatever the host's byte order. The masks also handle negative
// samples: -2 becomes FE FF. The explicit length keeps zero bytes, so 16 becomes 10 00.
QByteArray le16(int v) { const char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)}; return QByteArray(b, 2); }
QByteArray le32(uint32_t v)
{
    const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
    return QByteArray(b, 4);
}

// RIFF / WAVE, one 'fmt ' chunk (PCM, mono, 16-bit) and one 'data' chunk.
QByteArray wav(const Samples &s)
{
    double peak = 0;
    for (double v : s)
        peak = std::max(peak, std::abs(v));
    // The loudest sample ends at 0.8 of full scale, about 26214. A silent or empty sound has peak
    // 0 and gets gain 0, which avoids dividing by zero.
    const double gain = peak > 0 ? 0.8 / peak : 0;  // normalise to -2 dB
    QByteArray data;
    data.reserve(int(s.size() * 2));
    // Scaling by 32767 rather than 32768 keeps +1.0 within the signed 16-bit range.
    for (double v : s)
        data += le16(int(std::lround(std::clamp(v * gain, -1.0, 1.0) * 32767)));
    QByteArray out;
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the 'fmt ' chunk and 8
    // for the 'data' header make 36. For 1653 samples the data is 3306 bytes and this field 3342.
    out += "RIFF" + le32(uint32_t(36 + data.size())) + "WAVE";
    // In order: chunk size 16, format 1 (PCM), one channel, sample rate, bytes per second (22050 *
    // 2 = 44100), bytes per sample frame, bits per sample. Changing the sample width or channel
    // count means changing the dependent fields too.
    out += "fmt " + le32(16) + le16(1) + le16(1) + le32(kRate) + le32(kRate * 2) + le16(2) + le16(16);
    out += "data" + le32(uint32_t(data.size())) + data;
    return out;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // The file is opened without text mode, so bytes go out unchanged; newline translation would
    // damage the WAV data and the CR LF ends. A short write counts as failure, just like a failed
    // open.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s (%lld bytes)\n", qPrintable(path), static_cast<long long>(bytes.size()));
    return true;
}

// One entry per output line, without a line end, which helpText() adds. Keep the comma after each
// entry: without it the compiler joins two neighbouring strings into one line.
const char *const kHelp[] = {
    "DUNHAVEN'S VIDEO POKER - HELP",
    "=============================",
    "",
    "Video poker is five-card draw poker against a pay table. You",
    "bet one to five credits, are dealt five cards, keep the ones",
    "you like, draw new cards for the rest and are paid by the pay",
    "table for the hand you end with.",
    "",
    "BUYING CREDITS",
    "--------------",
    "Click one of the six credit buttons under the credit meter to",
    "buy 1, 2, 5, 10, 20 or 100 credits. Each credit costs the",
    "dollar amount chosen with the game (1 credit = $1, $2, $5 or",
    "$10), taken from your purse, which is shown in the meter at",
    "the top right. You cannot buy more than your purse holds.",
    "",
    "BETTING AND DEALING",
    "-------------------",
    "Credit  bets one credit per click, up to five. Then click",
    "        Deal.",
    "Max     bets five credits (tops the bet up to five) and deals",
    "        at once.",
    "Deal    deals five cards for the credits you have bet.",
    "",
    "HOLDING AND DRAWING",
    "-------------------",
    "After the deal, click a card (or the HOLD mark over it) to",
    "hold it; click it again to release it. A HOLD mark shows over",
    "every card you keep.",
    "Draw    replaces every card that is not held. The final hand",
    "        is scored: its name shows on the message line, its row",
    "        lights up on the pay table and its pay is added to",
    "        your credits.",
    "Then bet again with Credit or Max.",
    "",
    "CASHING OUT",
    "-----------",
    "Click Cash Out at any time to turn every credit in the machine",
    "back into dollars in your purse. Credits left in the machine",
    "are also returned to your purse when you change game or",
    "player, or close the program.",
    "",
    "THE GAMES",
    "---------",
    "Choose a game and the dollars per credit from Game, Start.",
    "Pays are shown for one credit; the pay table shows the pays",
    "for two to five credits too (always the one-credit pay times",
    "the bet).",
    "",
    "Jacks or Better: 52 cards, no wild cards.",
    "  Royal Flush 1000, Straight Flush 100, 4 of a Kind 50, Full",
    "  House 20, Flush 10, Straight 4, 3 of a Kind 3, 2 Pair 2,",
    "  Jacks or Better (a pair of jacks, queens, kings or aces) 1.",
    "",
    "Deuces Wild: 52 cards, every two (deuce) is wild and stands",
    "for any card.",
    "  Royal Flush 1000, 4 Deuces 200, Royal Flush with Deuces 25,",
    "  5 of a Kind 15, Straight Flush 9, 4 of a Kind 5, Full House",
    "  3, Flush 2, Straight 2, 3 of a Kind 1.",
    "",
    "Jokers Wild: 53 cards, the joker is wild and stands for any",
    "card.",
    "  Royal Flush 1000, 5 of a Kind 100, Royal Flush with Joker",
    "  50, Straight Flush 50, 4 of a Kind 20, Full House 8, Flush",
    "  7, Straight 5, 3 of a Kind 2, 2 Pair 1.",
    "",
    "PLAYERS",
    "-------",
    "Up to five players share the machine; each has a name, a purse",
    "(a new player starts with $500), a card back and statistics.",
    "Options, Change Player...  choose who plays. In the dialog,",
    "        New adds a player in an empty slot and Delete removes",
    "        the chosen player. Click OK to confirm your changes.",
    "",
    "STATISTICS",
    "----------",
    "Game, View Statistics...  shows the hands played, winnings,",
    "        losses, net winnings and the count of each winning",
    "        hand for every player.",
    "Game, Clear Statistics    sets the current player's statistics",
    "        to zero.",
    "",
    "OPTIONS",
    "-------",
    "Change Deck of Cards...  choose one of six card backs for the",
    "        current player.",
    "Show Messages  shows or hides the message line under the",
    "        cards.",
    "Sound          switches the sounds on or off.",
    "",
    "Game, Exit closes the program. Your purse and statistics are",
    "saved.",
};

QByteArray helpText()
{
    QByteArray out;
    for (const char *lineText : kHelp)
        out += QByteArray(lineText) + "\r\n";
    return out;
}

}  // namespace

int main(int argc, char **argv)
{
    // Without an argument the root is the parent of this source file's folder, taken from the path
    // the compiler recorded. That default needs the source tree to be where it was at build time.
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QFileInfo(QString::fromUtf8(__FILE__)).absoluteDir().absoluteFilePath("..");
    const QDir runtime(QDir(root).absoluteFilePath("src/assets/runtime"));
    // QFile does not create missing folders, so both must exist before the writes below. mkpath()
    // also creates missing parents and accepts a folder that is already there.
    QDir().mkpath(runtime.absoluteFilePath("WAVS"));
    QDir().mkpath(runtime.absoluteFilePath("DATA"));
    bool ok = true;
    // write() stands before `&& ok` so that it runs even after an earlier failure. One bad file
    // does not stop the others, yet the exit code still reports it.
    ok = write(runtime.absoluteFilePath("WAVS/turncard.wav"), wav(turnCard())) && ok;
    ok = write(runtime.absoluteFilePath("WAVS/payout.wav"), wav(payout())) && ok;
    ok = write(runtime.absoluteFilePath("WAVS/cashout.wav"), wav(cashOut())) && ok;
    ok = write(runtime.absoluteFilePath("WAVS/cashout2.wav"), wav(cashOutEnd())) && ok;
    ok = write(runtime.absoluteFilePath("DATA/HELP.TXT"), helpText()) && ok;
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
