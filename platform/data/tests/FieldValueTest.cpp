/*
 * Writes values to a Field, reads them back and compares the result, its type or the error text.
 * Three tables list accepted writes, refused writes and text forms, and a parameterized test runs
 * over each of them. Another parameterized test reads a field that was never written, and the
 * remaining tests call typed setters and readers directly. The tests get their field from one
 * shared fixture, which builds a one-field data set with a record already appended.
 */
#include "DataError.h"
#include "DataSet.h"
#include "DataSetTestData.h"

#include <QDate>
#include <QDateTime>
#include <QUuid>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace qor {
namespace {

// One field named "Value" on a record being appended, so every write is allowed.
class FieldFixture {
protected:
    // Overwrites the name, so the tables can leave it as "" and the expected error texts can rely
    // on 'Value'. The definition is added before the record is appended. Call it once per test,
    // since it takes index 0 to be the field just added.
    Field& NewField(FieldDef def)
    {
        def.name = "Value";
        m_dataSet.AddFieldDef(def);
        m_dataSet.Append();
        return m_dataSet.FieldByIndex(0);
    }

    // GoogleTest builds a new fixture object for each test, so no case sees the field or record of
    // another.
    DataSet m_dataSet;
};

// Five characters but seven bytes, because ü and ß take two bytes each in UTF-8. A conversion that
// took bytes for characters would show up.
const QByteArray kUtf8Text = QString::fromUtf8("Grüße").toUtf8();
// Lower case on purpose of the text tests, which expect the same GUID back in upper case.
const QString kGuidText = "{6f9619ff-8b86-d011-b42d-00c04fc964ff}";

// One write that must succeed. The C++ type of the input is part of the case: "12" makes a QString
// variant, 12 an int, 255u an unsigned int and 12.0 a double.
struct Accepted {
    const char* label;
    FieldDef def;
    QVariant input;
    // Its type counts as well as its value, so 12 and 12.0 are different expectations. QVariant()
    // stands for null.
    QVariant expected; // as Value() gives it
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label for a failing
// case instead of a dump of the struct's bytes.
void PrintTo(const Accepted& c, std::ostream* os)
{
    *os << c.label;
}

class FieldAcceptsTest : public FieldFixture, public ::testing::TestWithParam<Accepted> {};

TEST_P(FieldAcceptsTest, ConvertsToTheFieldsType)
{
    const Accepted& c = GetParam();
    Field& field = NewField(c.def);
    field.SetValue(c.input);
    EXPECT_EQ(field.Value(), c.expected);
    // Needed beside the comparison above, because QVariant equality converts between numeric
    // types: int 12 equals double 12.0. Without this check an Integer field could hand back a
    // double unnoticed.
    EXPECT_EQ(field.Value().metaType(), c.expected.metaType());
}

// Several rows sit right on a limit: -32768 for SmallInt, 255 for Byte, 9223372036854775807 for
// LargeInt and five characters in a String of size 5. "1.500000" fits Currency although it has six
// decimals, since those past the fourth are zeros. The last three rows end as null: empty text for
// an Integer, an invalid QDateTime and a null variant.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldAcceptsTest,
    ::testing::Values(
        Accepted{"text to integer", {"", FieldType::Integer}, "12", 12},
        Accepted{"padded text to integer", {"", FieldType::Integer}, " 42 ", 42},
        Accepted{"whole double to integer", {"", FieldType::Integer}, 12.0, 12},
        Accepted{"boolean to integer", {"", FieldType::Integer}, true, 1},
        Accepted{"smallint lower bound", {"", FieldType::SmallInt}, qlonglong(-32768), -32768},
        Accepted{"byte upper bound", {"", FieldType::Byte}, 255u, 255},
        Accepted{"largeint from text",
                 {"", FieldType::LargeInt},
                 "9223372036854775807",
                 qlonglong(std::numeric_limits<qint64>::max())},
        Accepted{"boolean from TRUE", {"", FieldType::Boolean}, "TRUE", true},
        Accepted{"boolean from False", {"", FieldType::Boolean}, "False", false},
        Accepted{"boolean from 0", {"", FieldType::Boolean}, "0", false},
        Accepted{"boolean from integer 1", {"", FieldType::Boolean}, 1, true},
        Accepted{"integer to float", {"", FieldType::Float}, 12, 12.0},
        Accepted{"text to float", {"", FieldType::Float}, "2.5", 2.5},
        Accepted{"text to currency", {"", FieldType::Currency}, "12.3456", 12.3456},
        Accepted{"currency trailing zero decimals", {"", FieldType::Currency}, "1.500000", 1.5},
        Accepted{"integer to currency", {"", FieldType::Currency}, 7, 7.0},
        Accepted{"date to datetime", {"", FieldType::DateTime}, QDate(2024, 2, 29), QDateTime(QDate(2024, 2, 29), QTime(0, 0))},
        Accepted{"text to datetime",
                 {"", FieldType::DateTime},
                 "2024-03-01T10:20:30.456",
                 QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30, 456))},
        Accepted{"integer to string", {"", FieldType::String, 5}, 42, "42"},
        Accepted{"boolean to string", {"", FieldType::String}, true, "True"},
        Accepted{"string at its size", {"", FieldType::String, 5}, "abcde", "abcde"},
        Accepted{"utf-8 bytes to memo", {"", FieldType::Memo}, kUtf8Text, QString::fromUtf8("Grüße")},
        Accepted{"text to blob", {"", FieldType::Blob}, "abc", QByteArray("abc")},
        Accepted{"text to guid", {"", FieldType::Guid}, kGuidText, QVariant::fromValue(QUuid::fromString(kGuidText))},
        Accepted{"empty text to integer is null", {"", FieldType::Integer}, "", QVariant()},
        Accepted{"invalid date is null", {"", FieldType::DateTime}, QDateTime(), QVariant()},
        Accepted{"null to string", {"", FieldType::String}, QVariant(), QVariant()}));

// One write that must throw DataError.
struct Rejected {
    const char* label;
    FieldDef def;
    QVariant input;
    // The message without its "Field 'Value': " prefix, which the test puts in front.
    QString problem;
};

void PrintTo(const Rejected& c, std::ostream* os)
{
    *os << c.label;
}

class FieldRejectsTest : public FieldFixture, public ::testing::TestWithParam<Rejected> {};

// The message is compared in full, so a text that quoted the refused input would fail the case.
TEST_P(FieldRejectsTest, ThrowsNamingTheFieldNotTheValueAndKeepsTheValue)
{
    const Rejected& c = GetParam();
    Field& field = NewField(c.def);
    try {
        field.SetValue(c.input);
        // Reached only if SetValue did not throw. FAIL() returns from the test body, so the null
        // check at the end is then skipped.
        FAIL() << "accepted " << c.input.toString().toStdString();
    } catch (const DataError& error) {
        EXPECT_EQ(error.Message(), "Field 'Value': " + c.problem);
    }
    // The field was null before the write, so it must still be null after the refused one.
    EXPECT_TRUE(field.IsNull());
}

// The wording separates two kinds of refusal: 12.5 is "not a valid" Integer, while 2^40 is "out of
// range" for it. 2^53 + 1 is the smallest positive integer a double cannot hold; it would turn
// into 9007199254740992, so Float refuses it rather than change it. "12.34567" is refused as
// Currency text, whereas a double with too many decimals is rounded, as the currency tests further
// down show. The byte 0xFF never occurs in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldRejectsTest,
    ::testing::Values(
        Rejected{"text to integer", {"", FieldType::Integer}, "abc", "the text given is not a valid Integer value"},
        Rejected{"byte too large", {"", FieldType::Byte}, 300, "the number given is out of range for Byte"},
        Rejected{"byte negative", {"", FieldType::Byte}, -1, "the number given is out of range for Byte"},
        Rejected{"smallint too large", {"", FieldType::SmallInt}, 70000, "the number given is out of range for SmallInt"},
        Rejected{
            "integer too large", {"", FieldType::Integer}, qlonglong(1) << 40, "the number given is out of range for Integer"},
        Rejected{"fraction to integer", {"", FieldType::Integer}, 12.5, "the number given is not a valid Integer value"},
        Rejected{"string too long", {"", FieldType::String, 5}, "abcdef", "text longer than 5 characters"},
        Rejected{"word to boolean", {"", FieldType::Boolean}, "yes", "the text given is not a valid Boolean value"},
        Rejected{"two to boolean", {"", FieldType::Boolean}, 2, "the number given is out of range for Boolean"},
        Rejected{"comma decimal to float", {"", FieldType::Float}, "1,5", "the text given is not a valid Float value"},
        Rejected{"nan to float", {"", FieldType::Float}, std::nan(""), "the number given is not a valid Float value"},
        Rejected{"inexact integer to float",
                 {"", FieldType::Float},
                 (qlonglong(1) << 53) + 1,
                 "the number given is out of range for Float"},
        Rejected{
            "five decimals to currency", {"", FieldType::Currency}, "12.34567", "the text given is not a valid Currency value"},
        Rejected{"exponent to currency", {"", FieldType::Currency}, "1e3", "the text given is not a valid Currency value"},
        Rejected{"huge double to currency", {"", FieldType::Currency}, 1e300, "the number given is out of range for Currency"},
        Rejected{
            "dotted date to datetime", {"", FieldType::DateTime}, "31.02.2024", "the text given is not a valid DateTime value"},
        Rejected{"year 10000 to datetime",
                 {"", FieldType::DateTime},
                 QDate(10000, 1, 1),
                 "the date given is out of range for DateTime"},
        Rejected{"integer to datetime", {"", FieldType::DateTime}, 5, "cannot convert int to DateTime"},
        Rejected{"word to guid", {"", FieldType::Guid}, "not-a-guid", "the text given is not a valid Guid value"},
        Rejected{"15 bytes to guid", {"", FieldType::Guid}, QByteArray(15, 'x'), "a Guid takes 16 bytes, not 15"},
        Rejected{"bad utf-8 to memo", {"", FieldType::Memo}, QByteArray("\xff\xfe"), "bytes are not valid UTF-8"},
        Rejected{"datetime to integer",
                 {"", FieldType::Integer},
                 QDateTime(QDate(2024, 1, 1), QTime(0, 0)),
                 "cannot convert QDateTime to Integer"},
        Rejected{"double to blob", {"", FieldType::Blob}, 3.5, "cannot convert double to Blob"}));

// One value to write and the exact text that AsString must then return.
struct TextForm {
    const char* label;
    FieldDef def;
    QVariant input;
    QString text;
};

void PrintTo(const TextForm& c, std::ostream* os)
{
    *os << c.label;
}

class FieldTextTest : public FieldFixture, public ::testing::TestWithParam<TextForm> {};

TEST_P(FieldTextTest, AsStringGivesTheTextForm)
{
    const TextForm& c = GetParam();
    Field& field = NewField(c.def);
    // The input is converted to the field's type first, so the text compared below comes from the
    // stored value and not from the input as typed.
    field.SetValue(c.input);
    EXPECT_EQ(field.AsString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FieldTextTest,
    ::testing::Values(
        TextForm{"boolean", {"", FieldType::Boolean}, true, "True"},
        TextForm{"negative currency", {"", FieldType::Currency}, "-12.5", "-12.5"},
        TextForm{"smallest currency", {"", FieldType::Currency}, 0.0001, "0.0001"},
        TextForm{"whole currency", {"", FieldType::Currency}, 3, "3"}, TextForm{"float", {"", FieldType::Float}, 0.1, "0.1"},
        TextForm{"datetime with ms", {"", FieldType::DateTime}, "2024-03-01T10:20:30.456", "2024-03-01T10:20:30.456"},
        TextForm{"guid", {"", FieldType::Guid}, kGuidText, "{6F9619FF-8B86-D011-B42D-00C04FC964FF}"},
        TextForm{"blob", {"", FieldType::Blob}, QByteArray("abc"), "abc"},
        TextForm{"largeint minimum",
                 {"", FieldType::LargeInt},
                 qlonglong(std::numeric_limits<qint64>::min()),
                 "-9223372036854775808"}));

// The parameter is just the field type, since there is nothing to write.
class FieldNullTest : public FieldFixture, public ::testing::TestWithParam<FieldType> {};

// A null field must not make a typed reader throw, whatever the field's type. The readers give
// zero, false, empty or invalid values, so only IsNull() or Value() tells a null from a stored 0.
TEST_P(FieldNullTest, NullReadsAsEmptyValues)
{
    // Nothing is written after the append, which leaves the field null.
    const Field& field = NewField({"", GetParam()});
    EXPECT_TRUE(field.IsNull());
    EXPECT_FALSE(field.Value().isValid());
    EXPECT_EQ(field.AsString(), "");
    EXPECT_EQ(field.AsInteger(), 0);
    EXPECT_EQ(field.AsLargeInt(), 0);
    EXPECT_EQ(field.AsFloat(), 0.0);
    EXPECT_EQ(field.AsCurrency(), 0.0);
    EXPECT_EQ(field.AsCurrencyRaw(), 0);
    EXPECT_FALSE(field.AsBoolean());
    EXPECT_FALSE(field.AsDateTime().isValid());
    EXPECT_TRUE(field.AsBytes().isEmpty());
    EXPECT_TRUE(field.AsGuid().isNull());
}

// The list is kept by hand, so a field type that is not named here goes untested.
INSTANTIATE_TEST_SUITE_P(EveryType, FieldNullTest,
                         ::testing::Values(FieldType::String, FieldType::Memo, FieldType::Boolean, FieldType::Byte,
                                           FieldType::SmallInt, FieldType::Integer, FieldType::LargeInt, FieldType::Float,
                                           FieldType::Currency, FieldType::DateTime, FieldType::Blob, FieldType::Guid));

class FieldReadTest : public FieldFixture, public ::testing::Test {};

TEST_F(FieldReadTest, TypedReadersConvertOtherTypes)
{
    Field& text = NewField({"", FieldType::String});
    text.SetValue("12");
    EXPECT_EQ(text.AsInteger(), 12);
    EXPECT_EQ(text.AsFloat(), 12.0);
    // Raw currency counts ten-thousandths: 12 * 10000 = 120000.
    EXPECT_EQ(text.AsCurrencyRaw(), 120000);
    text.SetValue("2024-01-02T03:04:05.006");
    EXPECT_EQ(text.AsDateTime(), QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 6)));
    text.SetValue(QString::fromUtf8("é"));
    // One character becomes the two bytes of its UTF-8 form.
    EXPECT_EQ(text.AsBytes(), QByteArray("\xc3\xa9"));
}

// Readers report a failed conversion with the same prefix and wording as a refused write.
TEST_F(FieldReadTest, ReaderThatCannotConvertThrowsNamingTheField)
{
    Field& text = NewField({"", FieldType::String});
    text.SetValue("x");
    try {
        text.AsInteger();
        FAIL() << "converted 'x' to an integer";
    } catch (const DataError& error) {
        EXPECT_EQ(error.Message(), "Field 'Value': the text given is not a valid Integer value");
    }
}

TEST_F(FieldReadTest, IntegerReaderRefusesALargeIntOutOfItsRange)
{
    Field& large = NewField({"", FieldType::LargeInt});
    // 2^40 is 1099511627776, well above the int maximum of 2147483647. The reader has to throw
    // instead of cutting off the high bits.
    large.SetAsLargeInt(qint64(1) << 40);
    EXPECT_EQ(large.AsLargeInt(), qint64(1) << 40);
    EXPECT_THROW(large.AsInteger(), DataError);
}

TEST_F(FieldReadTest, CurrencyRawAccessIsExactAtTheLimits)
{
    Field& money = NewField({"", FieldType::Currency});
    // The limits have 19 digits, more than a double can carry, so a detour through double would
    // change them. Raw 1 has to stay last, because the text check after the loop reads the value
    // it leaves behind.
    for (const qint64 raw : {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), qint64(1)}) {
        money.SetAsCurrencyRaw(raw);
        EXPECT_EQ(money.AsCurrencyRaw(), raw);
    }
    EXPECT_EQ(money.AsString(), "0.0001");
    money.SetAsCurrencyRaw(std::numeric_limits<qint64>::max());
    // 9223372036854775807 with the decimal point four places from the right, every digit kept.
    EXPECT_EQ(money.AsString(), "922337203685477.5807");
}

TEST_F(FieldReadTest, CurrencyFromDoubleRoundsToFourDecimals)
{
    Field& money = NewField({"", FieldType::Currency});
    // The sum is slightly above 0.3 in binary and must still give exactly 3000.
    money.SetAsCurrency(0.1 + 0.2);
    EXPECT_EQ(money.AsCurrencyRaw(), 3000);
    // -1.23456 is -12345.6 ten-thousandths, which rounds to -12346. Cutting off the fraction would
    // give -12345.
    money.SetAsFloat(-1.23456);
    EXPECT_EQ(money.AsCurrencyRaw(), -12346);
    EXPECT_DOUBLE_EQ(money.AsFloat(), -1.2346);
}

// Raw 50000 is 5.0000 and fits an Integer; raw 12345 is 1.2345 and must be refused, not rounded to
// 1.
TEST_F(FieldReadTest, CurrencyRawIntoAnIntegerFieldMustBeWhole)
{
    Field& number = NewField({"", FieldType::Integer});
    number.SetAsCurrencyRaw(50000);
    EXPECT_EQ(number.AsInteger(), 5);
    EXPECT_THROW(number.SetAsCurrencyRaw(12345), DataError);
}

TEST_F(FieldReadTest, DateTimeKeepsMillisecondsAndConvertsUtcToLocalTime)
{
    Field& when = NewField({"", FieldType::DateTime});
    const QDateTime local(QDate(2023, 11, 5), QTime(8, 9, 10, 987));
    when.SetAsDateTime(local);
    EXPECT_EQ(when.AsDateTime(), local);
    const QDateTime utc(QDate(2024, 1, 15), QTime(12, 0), Qt::UTC);
    when.SetAsDateTime(utc);
    EXPECT_EQ(when.AsDateTime().timeSpec(), Qt::LocalTime);
    // QDateTime compares points in time, so this holds although the two values differ in time
    // spec. That is why the spec has its own check above.
    EXPECT_EQ(when.AsDateTime(), utc);
}

TEST_F(FieldReadTest, GuidReadsAsBytesAndUpperCaseText)
{
    Field& id = NewField({"", FieldType::Guid});
    const QUuid guid = QUuid::fromString(kGuidText);
    id.SetAsGuid(guid);
    EXPECT_EQ(id.AsGuid(), guid);
    // toRfc4122 gives the 16 bytes in the order of the text form. The same bytes are written back
    // below to show that both directions agree.
    EXPECT_EQ(id.AsBytes(), guid.toRfc4122());
    id.SetAsBytes(guid.toRfc4122());
    EXPECT_EQ(id.AsString(), "{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
}

} // namespace
} // namespace qor
