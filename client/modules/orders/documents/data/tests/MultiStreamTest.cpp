#include "Error.h"
#include "MultiStream.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace qor {
namespace {

QByteArray Packed(const TZVMultiStream& parts)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    buffer.write("old content that must go away");
    parts.SaveToStream(buffer);
    EXPECT_EQ(buffer.pos(), buffer.size());
    return buffer.data();
}

TZVMultiStream Unpacked(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TZVMultiStream parts;
    parts.Add("stale");
    parts.LoadFromStream(buffer);
    return parts;
}

TEST(MultiStreamTest, PartsArePackedAfterTheirCountAndLengthsAndReadBack)
{
    TZVMultiStream none;
    EXPECT_EQ(Packed(none), QByteArray(4, '\0'));
    EXPECT_EQ(Unpacked(QByteArray(4, '\0')).Count(), 0) << "reading replaces the parts there were";

    TZVMultiStream two;
    two.Add("abc");
    two.Add(QByteArray());
    const QByteArray bytes = Packed(two);
    EXPECT_EQ(bytes, QByteArray("\x02\0\0\0\x03\0\0\0\0\0\0\0abc", 15));
    const TZVMultiStream back = Unpacked(bytes);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Parts(0), QByteArray("abc"));
    EXPECT_TRUE(back.Parts(1).isEmpty());
}

TEST(MultiStreamTest, AShortOrImpossibleSourceIsAReadError)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        int partsKept;
    };
    const Case cases[] = {
        {"no count", QByteArray("\x01\0", 2), 1},
        {"negative count", QByteArray("\xFF\xFF\xFF\xFF", 4), 1},
        {"more lengths than bytes", QByteArray("\xFF\xFF\xFF\x7F\x01\0\0\0", 8), 1},
        {"negative length", QByteArray("\x01\0\0\0\xFF\xFF\xFF\xFF", 8), 1},
        {"second part cut short",
         QByteArray("\x02\0\0\0\x01\0\0\0\x05\0\0\0"
                    "ab",
                    14),
         2},
    };
    for (const Case& test : cases) {
        QBuffer buffer;
        buffer.setData(test.bytes);
        buffer.open(QIODevice::ReadOnly);
        TZVMultiStream parts;
        parts.Add("before");
        try {
            parts.LoadFromStream(buffer);
            ADD_FAILURE() << test.what << " was read";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("Stream read error")) << test.what;
        }
        EXPECT_EQ(parts.Count(), test.partsKept) << test.what;
    }
}

TEST(MultiStreamTest, ASmallMemoryStreamGrowsIn256ByteSteps)
{
    TSmallMemoryStream stream;
    QList<qint64> capacities;
    for (int i = 0; i < 600; ++i) {
        stream.write("x", 1);
        if (capacities.isEmpty() || capacities.last() != stream.Capacity())
            capacities << stream.Capacity();
    }
    EXPECT_EQ(capacities, QList<qint64>({256, 512, 768}));
    EXPECT_EQ(stream.size(), 600);

    stream.SetSize(10);
    EXPECT_EQ(stream.pos(), 10) << "the position beyond the new end moves to it";
    ASSERT_TRUE(stream.seek(2));
    EXPECT_EQ(stream.read(100), QByteArray(8, 'x'));
    EXPECT_FALSE(stream.seek(-1));
    ASSERT_TRUE(stream.seek(12));
    stream.write("y", 1);
    EXPECT_EQ(stream.Data(), QByteArray(10, 'x') + QByteArray(2, '\0') + "y");
    stream.Clear();
    EXPECT_EQ(stream.size(), 0);
    EXPECT_EQ(stream.Capacity(), 0);
    EXPECT_EQ(stream.pos(), 0);
}

TEST(MultiStreamTest, PartsRoundTripThroughASmallMemoryStream)
{
    TZVMultiStream parts;
    parts.Add(QByteArray(300, 's'));
    parts.Add("print");
    TSmallMemoryStream stream;
    stream.write(QByteArray(1000, 'z'));
    parts.SaveToStream(stream);
    EXPECT_EQ(stream.size(), 4 + 8 + 300 + 5);
    TZVMultiStream back;
    back.LoadFromStream(stream);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Parts(0), QByteArray(300, 's'));
    EXPECT_EQ(back.Parts(1), QByteArray("print"));
}

} // namespace
} // namespace qor
