/*
 * Checks ZlibCompress and ZlibDecompress by round trips, a fixed foreign stream, damaged input and
 * an output limit. The inputs are computed rather than random, so a failure repeats on the next
 * run. Anything but one complete zlib stream must raise DataError.
 */
#include "DataError.h"
#include "Zlib.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// A linear congruential generator with a fixed seed. The quint32 arithmetic wraps by definition,
// and the top byte is taken because the low bits of such a generator repeat after short periods.
QByteArray Patterned(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 12345;
    for (qsizetype i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        bytes[i] = char(state >> 24);
    }
    return bytes;
}

class ZlibRoundTripTest : public ::testing::TestWithParam<qsizetype> {};

TEST_P(ZlibRoundTripTest, DecompressGivesBackTheInputOfACompressWithAZlibHeader)
{
    const QByteArray input = Patterned(GetParam());
    const QByteArray compressed = ZlibCompress(input);
    ASSERT_GE(compressed.size(), 2);
    EXPECT_EQ(quint8(compressed[0]), 0x78);
    EXPECT_EQ((quint8(compressed[0]) * 256 + quint8(compressed[1])) % 31, 0); // header check bits
    EXPECT_EQ(ZlibDecompress(compressed), input);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ZlibRoundTripTest, ::testing::Values(0, 1, 1000, 64 * 1024, 3 * 1024 * 1024 + 7));

TEST(ZlibTest, ReadsAStreamOfAnotherZlibWriter)
{
    const QByteArray hello = QByteArray::fromHex("789ccb48cdc9c90700062c0215");
    EXPECT_EQ(ZlibDecompress(hello), "hello");
}

struct Corrupt {
    const char* label;
    QByteArray bytes;
};

void PrintTo(const Corrupt& c, std::ostream* os)
{
    *os << c.label;
}

// Takes a copy, so the shared kCompressed stays intact. XOR with a nonzero value is certain to
// change the byte.
QByteArray FlippedInTheMiddle(QByteArray bytes)
{
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x55);
    return bytes;
}

const QByteArray kCompressed = ZlibCompress(Patterned(10000));

class ZlibCorruptTest : public ::testing::TestWithParam<Corrupt> {};

TEST_P(ZlibCorruptTest, IsRefused)
{
    EXPECT_THROW(ZlibDecompress(GetParam().bytes), DataError);
}

// qCompress puts a four-byte length before the zlib data, so its output must be refused too.
INSTANTIATE_TEST_SUITE_P(
    Table, ZlibCorruptTest,
    ::testing::Values(Corrupt{"empty", QByteArray()}, Corrupt{"not zlib", QByteArray("plain text, not compressed")},
                      Corrupt{"truncated", kCompressed.left(kCompressed.size() - 1)}, Corrupt{"header only", kCompressed.left(2)},
                      Corrupt{"damaged", FlippedInTheMiddle(kCompressed)}, Corrupt{"trailing bytes", kCompressed + "x"},
                      Corrupt{"length-prefixed", qCompress(Patterned(100))}));

TEST(ZlibLimitTest, RefusesOutputBeyondTheLimit)
{
    constexpr qint64 kSize = 4 * 1024 * 1024;
    const QByteArray bomb = ZlibCompress(QByteArray(kSize, '\0'));
    ASSERT_LT(bomb.size(), 10 * 1024);
    EXPECT_THROW(ZlibDecompress(bomb, 1024 * 1024), DataError);
    // The limit is inclusive: one byte below the real size is refused, the exact size passes.
    EXPECT_THROW(ZlibDecompress(bomb, kSize - 1), DataError);
    EXPECT_EQ(ZlibDecompress(bomb, kSize).size(), kSize);
}

} // namespace
} // namespace qor
