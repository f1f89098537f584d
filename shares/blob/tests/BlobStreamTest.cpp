#include "DataError.h"
#include "DataSet.h"
#include "TZVADOBlobCompressionStream.h"
#include "TZVADOBlobStream.h"
#include "Zlib.h"

#include <gtest/gtest.h>
#include <memory>

namespace qor {
namespace {

// A record with a Blob, a Memo and a String(4) field, being appended.
class BlobFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dataSet.AddFieldDef({"Data", FieldType::Blob});
        m_dataSet.AddFieldDef({"Notes", FieldType::Memo});
        m_dataSet.AddFieldDef({"Code", FieldType::String, 4});
        m_dataSet.Append();
    }

    Field& Data() { return m_dataSet.FieldByName("Data"); }
    Field& Notes() { return m_dataSet.FieldByName("Notes"); }

    DataSet m_dataSet;
};

// ---- both streams

template <typename Stream>
class AnyBlobStreamTest : public BlobFixture {
};

using StreamTypes = ::testing::Types<TZVADOBlobStream, TZVADOBlobCompressionStream>;
TYPED_TEST_SUITE(AnyBlobStreamTest, StreamTypes);

TYPED_TEST(AnyBlobStreamTest, SavesTheWholeStreamAndLoadsItBackRewound)
{
    TypeParam stream;
    stream.write("first part, ");
    stream.write("second part");
    stream.seek(5);
    const qint64 written = stream.SaveToField(this->Data());
    EXPECT_EQ(written, this->Data().AsBytes().size());

    TypeParam loaded;
    loaded.write("old content that must go");
    loaded.LoadFromField(this->Data());
    EXPECT_EQ(loaded.pos(), 0);
    EXPECT_EQ(loaded.size(), 23);
    EXPECT_EQ(loaded.readAll(), "first part, second part");
}

TYPED_TEST(AnyBlobStreamTest, NullFieldGivesAnEmptyStream)
{
    TypeParam stream;
    stream.write("old");
    stream.LoadFromField(this->Data());
    EXPECT_EQ(stream.size(), 0);
    EXPECT_TRUE(stream.isOpen());
    stream.write("new");
    EXPECT_EQ(stream.data(), "new");
}

TYPED_TEST(AnyBlobStreamTest, SaveOutsideEditOrInsertStateThrowsAndKeepsTheField)
{
    TypeParam stream;
    stream.write("kept");
    stream.SaveToField(this->Data());
    this->m_dataSet.Post();
    stream.write(" and more");
    EXPECT_THROW(stream.SaveToField(this->Data()), DataError);
    TypeParam loaded;
    loaded.LoadFromField(this->Data());
    EXPECT_EQ(loaded.data(), "kept");
}

// ---- the plain stream

class BlobStreamTest : public BlobFixture {};

TEST_F(BlobStreamTest, StoresTheBytesAsTheyAre)
{
    TZVADOBlobStream stream;
    const QByteArray bytes("\0\1\2\xff", 4);
    stream.write(bytes);
    EXPECT_EQ(stream.SaveToField(Data()), 4);
    EXPECT_EQ(Data().AsBytes(), bytes);
}

TEST_F(BlobStreamTest, EmptyStreamSavesAnEmptyValue)
{
    TZVADOBlobStream stream;
    EXPECT_EQ(stream.SaveToField(Data()), 0);
    EXPECT_FALSE(Data().IsNull());
    EXPECT_TRUE(Data().AsBytes().isEmpty());
}

TEST_F(BlobStreamTest, MemoFieldsHoldTheTextAsUtf8)
{
    Notes().SetValue(QString::fromUtf8("Grüße"));
    TZVADOBlobStream stream;
    stream.LoadFromField(Notes());
    EXPECT_EQ(stream.data(), QString::fromUtf8("Grüße").toUtf8());
    stream.seek(stream.size());
    stream.write(QString::fromUtf8(" – ok").toUtf8());
    stream.SaveToField(Notes());
    EXPECT_EQ(Notes().AsString(), QString::fromUtf8("Grüße – ok"));
}

TEST_F(BlobStreamTest, TextFieldsRefuseBytesTheyCannotHold)
{
    TZVADOBlobStream stream;
    stream.write("\xff\xfe");
    EXPECT_THROW(stream.SaveToField(Notes()), DataError);
    stream.write("toolong");
    EXPECT_THROW(stream.SaveToField(m_dataSet.FieldByName("Code")), DataError);
    EXPECT_TRUE(Notes().IsNull());
}

// ---- the compression stream

class BlobCompressionStreamTest : public BlobFixture {};

TEST_F(BlobCompressionStreamTest, StoresZlibDataWithItsHeader)
{
    TZVADOBlobCompressionStream stream;
    const QByteArray content(100000, 'a');
    stream.write(content);
    const qint64 size = stream.SaveToField(Data());
    const QByteArray stored = Data().AsBytes();
    EXPECT_EQ(size, stored.size());
    EXPECT_LT(size, 1000);
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_EQ(quint8(stored[0]), 0x78);
    EXPECT_EQ(ZlibDecompress(stored), content);
}

TEST_F(BlobCompressionStreamTest, EmptyStreamSavesTheCompressedFormOfNoBytes)
{
    TZVADOBlobCompressionStream stream;
    const qint64 size = stream.SaveToField(Data());
    EXPECT_GT(size, 0);
    EXPECT_EQ(quint8(Data().AsBytes()[0]), 0x78);
    EXPECT_TRUE(ZlibDecompress(Data().AsBytes()).isEmpty());
}

TEST_F(BlobCompressionStreamTest, EmptyFieldGivesAnEmptyStream)
{
    Data().SetValue(QByteArray(""));
    TZVADOBlobCompressionStream stream;
    stream.write("old");
    stream.LoadFromField(Data());
    EXPECT_EQ(stream.size(), 0);
}

TEST_F(BlobCompressionStreamTest, ReadsWhatAnotherZlibWriterStored)
{
    Data().SetValue(QByteArray::fromHex("789ccb48cdc9c90700062c0215"));
    TZVADOBlobCompressionStream stream;
    stream.LoadFromField(Data());
    EXPECT_EQ(stream.readAll(), "hello");
}

TEST_F(BlobCompressionStreamTest, CorruptContentThrowsAndKeepsTheStream)
{
    Data().SetValue(QByteArray("this is not zlib data"));
    TZVADOBlobCompressionStream stream;
    stream.write("kept");
    EXPECT_THROW(stream.LoadFromField(Data()), DataError);
    EXPECT_EQ(stream.data(), "kept");
}

TEST_F(BlobCompressionStreamTest, OnlyBlobFieldsTakeCompressedContent)
{
    TZVADOBlobCompressionStream stream;
    stream.write("text");
    EXPECT_THROW(stream.SaveToField(Notes()), DataError);
    EXPECT_THROW(stream.LoadFromField(Notes()), DataError);
    EXPECT_TRUE(Notes().IsNull());
}

} // namespace
} // namespace qor
