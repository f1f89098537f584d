/*
 * Checks the size limits on single values and on the changes a DataSet carries, mostly with limits
 * of four units, so that values of four and five fall on either side. RefusalOf turns a thrown
 * FacadeError into its code, which the case tables compare with the one expected. StoredRow
 * supplies a row that already counts as stored, so that a case's own change is all the delta
 * holds.
 */
#include "StoredLimits.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeError.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

constexpr int kNoRefusal = 0;
constexpr StoredSizeLimit kFourLimit{4, 999, "The probe"};

// Catches FacadeError alone; an exception of another type leaves the function and fails the test.
int RefusalOf(const std::function<void()>& check)
{
    try {
        check();
    } catch (const FacadeError& error) {
        return error.Code();
    }
    return kNoRefusal;
}

TEST(StoredLimitsTest, AFileCountsItsBytesATextItsCharacters)
{
    const struct {
        const char* name;
        QVariant value;
        int refusal;
    } cases[] = {
        {"bytes at the limit", QByteArray(4, 'x'), kNoRefusal},
        {"a byte too many", QByteArray(5, 'x'), 999},
        {"four characters of eight UTF-8 bytes", QStringLiteral("åäöü"), kNoRefusal},
        {"a character too many", QStringLiteral("åäöüé"), 999},
        {"null", QVariant(), kNoRefusal},
        {"a number", 123456789, kNoRefusal},
    };
    // The four letters take two bytes each in UTF-8, so a count of bytes would see 8 and refuse
    // them. The number passes although it has nine digits, because it is neither text nor bytes.
    for (const auto& test : cases)
        EXPECT_EQ(RefusalOf([&] { RequireWithinLimit(test.value, kFourLimit); }), test.refusal) << test.name;
}

TEST(StoredLimitsTest, TheMessageSaysTheLimitInMebibytes)
{
    try {
        // A real limit is used here, as four bytes would not come out as a whole number of
        // mebibytes.
        RequireWithinLimit(QByteArray(kDrawPictureLimit.maxSize + 1, 'x'), kDrawPictureLimit);
        FAIL() << "an image above the limit passed";
    } catch (const FacadeError& error) {
        EXPECT_EQ(error.Code(), kDrawPictureLimit.code);
        EXPECT_EQ(error.Message(), QStringLiteral("The image is larger than the server stores (10 MiB at most)"));
    }
}

// A dataset of one stored row, which a case then changes.
class StoredRow {
public:
    explicit StoredRow(const QByteArray& stored)
    {
        m_rows.AddFieldDef({QStringLiteral("Id"), FieldType::Integer});
        m_rows.AddFieldDef({QStringLiteral("Picture"), FieldType::Blob});
        Append(1, stored);
        // Makes the row the stored state. Otherwise it would count as new, and the cases that
        // start from a large picture would be refused for it.
        m_rows.AcceptChanges();
        // Delete acts on the current row, so the cursor must stand on the stored one.
        m_rows.First();
    }

    void Append(int id, const QByteArray& picture)
    {
        m_rows.Append();
        Set(id, picture);
    }
    // Writes both fields. Changing the id from 1 to 7 with the same picture gives a row that is
    // modified while its picture is not, and such a row must pass.
    void Change(int id, const QByteArray& picture)
    {
        m_rows.First();
        m_rows.Edit();
        Set(id, picture);
    }
    void Delete() { m_rows.Delete(); }
    const DataSet& Rows() const { return m_rows; }

private:
    // Needs a row opened by Append or Edit, and posts it.
    void Set(int id, const QByteArray& picture)
    {
        m_rows.FieldByName(QStringLiteral("Id")).SetAsInteger(id);
        m_rows.FieldByName(QStringLiteral("Picture")).SetAsBytes(picture);
        m_rows.Post();
    }

    DataSet m_rows;
};

TEST(StoredLimitsTest, OnlyWhatADeltaStoresAnewIsChecked)
{
    const QByteArray small(4, 's');
    const QByteArray large(5, 'L');
    const struct {
        const char* name;
        QByteArray stored;
        std::function<void(StoredRow&)> change;
        int refusal;
    } cases[] = {
        {"a new row above the limit", small, [&](StoredRow& row) { row.Append(2, large); }, 999},
        {"a new row at the limit", small, [&](StoredRow& row) { row.Append(2, small); }, kNoRefusal},
        {"a row changed to above the limit", small, [&](StoredRow& row) { row.Change(1, large); }, 999},
        {"a row keeping its larger picture", large, [&](StoredRow& row) { row.Change(7, large); }, kNoRefusal},
        {"a deleted row", large, [](StoredRow& row) { row.Delete(); }, kNoRefusal},
    };
    for (const auto& test : cases) {
        StoredRow row(test.stored);
        test.change(row);
        EXPECT_EQ(RefusalOf([&] { RequireDeltaWithinLimit(row.Rows(), QStringLiteral("Picture"), kFourLimit); }), test.refusal)
            << test.name;
    }
}

// Each field takes the limit of its type: texts without a size and memos the text limit, files
// the file limit; a sized text (its column's size holds it) and other types none.
TEST(StoredLimitsTest, ADeltasFieldsAreHeldToTheLimitOfTheirType)
{
    // The two limits share a size but not a code, so the code tells which of them was applied. The
    // sized text has five characters and passes, because the limit of four is not applied to it.
    constexpr StoredSizeLimit kTextLimit{4, 901, "The text"};
    constexpr StoredSizeLimit kFileLimit{4, 902, "The file"};
    const struct {
        FieldDef field;
        QVariant value;
        int refusal;
    } cases[] = {
        {{QStringLiteral("Memo"), FieldType::Memo}, QStringLiteral("12345"), 901},
        {{QStringLiteral("Unsized"), FieldType::String}, QStringLiteral("12345"), 901},
        {{QStringLiteral("Sized"), FieldType::String, 10}, QStringLiteral("12345"), kNoRefusal},
        {{QStringLiteral("File"), FieldType::Blob}, QByteArray(5, 'f'), 902},
        {{QStringLiteral("File"), FieldType::Blob}, QByteArray(4, 'f'), kNoRefusal},
        {{QStringLiteral("Number"), FieldType::Integer}, 123456789, kNoRefusal},
    };
    for (const auto& test : cases) {
        // The changes are not accepted here, so the row counts as new and its value is checked.
        DataSet rows;
        rows.AddFieldDef(test.field);
        rows.Append();
        rows.FieldByName(test.field.name).SetValue(test.value);
        rows.Post();
        EXPECT_EQ(RefusalOf([&] { RequireDeltaFieldsWithinLimits(rows, {test.field}, kTextLimit, kFileLimit); }), test.refusal)
            << test.field.name.toStdString();
    }
}

} // namespace
} // namespace qor
