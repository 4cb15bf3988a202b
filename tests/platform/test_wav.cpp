/*
 * Runs platform::WavPlayer on generated tones and on paths that hold no usable sound, and judges
 * it largely by wall time: a good file must keep Play busy for about its length, a bad one must
 * fail at once. The fixture selects SDL's dummy audio driver and keeps the files in a temporary
 * folder. The last test drives platform::WaitUntil alone, with no device.
 */
#include "FifoUnblocker.h"
#include "platform/WavPlayer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>

namespace {

// A mono 16-bit PCM file of the given length: a quiet tone.
QByteArray Wav(double seconds, int rate = 22050)
{
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = samples * 2;
    QByteArray out;
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](std::uint16_t v) { out.append(char(v & 0xFF)); out.append(char(v >> 8)); };
    // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header, 36 in all, plus the samples.
    out.append("RIFF"); u32(36 + dataBytes); out.append("WAVE");
    out.append("fmt "); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    out.append("data"); u32(dataBytes);
    // A square wave that flips every 25 samples: 22050 / 50 = 441 Hz. The cast turns -800 into its
    // two's complement, 0xFCE0.
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>((i / 25) % 2 ? 800 : -800));
    return out;
}

class WavPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Real time into nothing: no sound card needed.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(dir_.isValid());
    }
    std::string Write(const char* name, const QByteArray& bytes)
    {
        // An existing file of that name is replaced, which the test of repeated plays relies on.
        // The QFile closes on return, so the bytes are on disk before the caller uses the path.
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path.toStdString();
    }
    QTemporaryDir dir_;
    platform::WavPlayer player_;
};

}  // namespace

TEST_F(WavPlayerTest, PlaysToTheEndBeforeReturning)
{
    const std::string path = Write("tone.wav", Wav(0.4));
    QElapsedTimer wall;
    wall.start();
    EXPECT_TRUE(player_.Play(path));
    // The tone lasts 400 ms; the 20 ms below that allow for timing slack.
    EXPECT_GE(wall.elapsed(), 380);
    EXPECT_LT(wall.elapsed(), 1500);
}

TEST_F(WavPlayerTest, FailsAtOnceForWhatIsNoWavFile)
{
    const std::string notWav = Write("text.wav", QByteArray("this is not a sound at all"));
    // 30 bytes end inside the format chunk, whose 16 bytes of content start at byte 20.
    const std::string truncated = Write("short.wav", Wav(0.2).left(30));
    const QString fifo = dir_.filePath("fifo.wav");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    const QString folder = dir_.filePath("folder.wav");
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const std::string& path : {dir_.filePath("missing.wav").toStdString(), notWav, truncated,
                                    fifo.toStdString(), folder.toStdString()}) {
        // The guard covers a Play that would block on opening the FIFO; the time limit below then
        // reports it.
        const testing_support::FifoUnblocker guard(fifo);
        QElapsedTimer wall;
        wall.start();
        EXPECT_FALSE(player_.Play(path)) << path;
        EXPECT_LT(wall.elapsed(), 100) << path;
    }
}

TEST_F(WavPlayerTest, ReadsTheFileAnewAtEveryPlay)
{
    // The device stays open between the plays; the file is what counts, its
    // format too.
    const std::string path = Write("tone.wav", Wav(0.05));
    EXPECT_TRUE(player_.Play(path));
    EXPECT_TRUE(player_.DeviceOpen());
    Write("tone.wav", Wav(0.4, 44100));
    QElapsedTimer wall;
    wall.start();
    EXPECT_TRUE(player_.Play(path));
    // Replaying the first 0.05 s tone would end far below 380 ms, so the new content must have
    // been read.
    EXPECT_GE(wall.elapsed(), 380);
    QFile::remove(QString::fromStdString(path));
    EXPECT_FALSE(player_.Play(path));
}

TEST_F(WavPlayerTest, PlaysAgainAfterTheDeviceWasClosed)
{
    const std::string path = Write("tone.wav", Wav(0.2));
    EXPECT_TRUE(player_.Play(path));
    player_.Close();
    EXPECT_FALSE(player_.DeviceOpen());
    QElapsedTimer wall;
    wall.start();
    // No call reopens the device here; Play has to do so itself.
    EXPECT_TRUE(player_.Play(path));
    EXPECT_GE(wall.elapsed(), 190);
}

TEST(WaitUntilTest, ReturnsWhenDoneOrWhenTheDeviceStalls)
{
    int polls = 0;
    EXPECT_TRUE(platform::WaitUntil([&] { return ++polls >= 4; }, 1000));
    // The condition turns true at its fourth call and must not be called again after that.
    EXPECT_EQ(polls, 4);

    // A device that never takes the last bytes: the wait gives up at its limit.
    QElapsedTimer wall;
    wall.start();
    EXPECT_FALSE(platform::WaitUntil([] { return false; }, 150));
    EXPECT_GE(wall.elapsed(), 145);
    EXPECT_LT(wall.elapsed(), 1000);
}
