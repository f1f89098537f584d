/*
 * Checks the typed dataset wrappers against small in-memory recordsets: filtering by key and name,
 * locating by key, deleting what is visible, and writing the columns of a data row. Each test
 * builds its own dataset and hands it over to a wrapper, then reads the outcome through the
 * wrapper or through the raw fields of Rows(). VisibleIds shows which records a filter lets
 * through.
 */
#include "ZVTypedADODataSet.h"

#include "DataError.h"
#include "DataSet.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

std::unique_ptr<DataSet> Terms(const QList<std::pair<int, QString>>& rows)
{
    auto terms = std::make_unique<DataSet>();
    terms->AddFieldDef({QStringLiteral("TermID"), FieldType::Integer});
    terms->AddFieldDef({QStringLiteral("TermName"), FieldType::String, 200});
    for (const auto& [id, name] : rows) {
        terms->Append();
        terms->FieldByName(QStringLiteral("TermID")).SetAsInteger(id);
        terms->FieldByName(QStringLiteral("TermName")).SetAsString(name);
        terms->Post();
    }
    // Without this the appended rows would themselves be pending changes, and the delta checks
    // could not count deletions alone.
    terms->AcceptChanges();
    return terms;
}

// Has columns but no record, so a test must append one before it calls a setter.
std::unique_ptr<DataSet> DataRows()
{
    auto rows = std::make_unique<DataSet>();
    for (const char* name : {"DataRowID", "Version", "PatientID", "JournalTypeID", "UnitID", "OwnedBy", "SignedBy"})
        rows->AddFieldDef({QString::fromLatin1(name), FieldType::Integer});
    for (const char* name : {"Private", "Draft", "Deleted", "UseTime"})
        rows->AddFieldDef({QString::fromLatin1(name), FieldType::Boolean});
    rows->AddFieldDef({QStringLiteral("DataDate"), FieldType::DateTime});
    return rows;
}

// Walks the cursor from the first visible record to the end, so the current record is lost. The
// ids come in record order.
QList<int> VisibleIds(TdsTerm& terms)
{
    QList<int> ids;
    for (terms.Rows().First(); !terms.Rows().Eof(); terms.Rows().Next())
        ids << terms.TermID();
    return ids;
}

// Ids 5 and 21 differ only in the case of their names, and the apostrophe in 12 would end a quoted
// literal if a name were pasted into a filter expression.
const QList<std::pair<int, QString>> kTerms = {{3, "Cough"}, {5, "Fever"}, {12, "O'Brien sign"}, {20, ""}, {21, "fever"}};

TEST(TypedADODataSetTest, TheValueFilterSplitsStrictlyAndComparesWithoutCase)
{
    struct Case {
        const char* values;
        QList<int> ids;
    };
    const Case cases[] = {
        {"3,5", {3, 5}}, {"3, 5", {3}}, // " 5" is no id
        {"12", {12}},    {"", {}},      // an empty key matches an empty key only
        {"4,6", {}},
    };
    // One wrapper serves all cases, so each filter has to replace the one before: if "3,5" stayed
    // in force, "12" would find nothing.
    TdsTerm terms(Terms(kTerms));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        terms.FilterByKeys(QString::fromLatin1(c.values));
        EXPECT_EQ(VisibleIds(terms), c.ids);
        EXPECT_EQ(terms.FilterFieldName(), "TermID");
    }
    // FEVER finds both 5 and 21 regardless of case. The part after the semicolon counts as a key
    // of its own and adds 20.
    terms.SetValueFilter(QStringLiteral("TermName"), QStringLiteral("FEVER;"), QLatin1Char(';'));
    EXPECT_EQ(VisibleIds(terms), (QList<int>{5, 20, 21}));
}

// Id and name must both match, so 12 with "Cough" finds nothing. A name is compared as a whole,
// which is why "O'Brien" does not find "O'Brien sign", but without regard to case.
TEST(TypedADODataSetTest, TermFiltersMatchIdAndNameWithTheNameAsItStands)
{
    TdsTerm terms(Terms(kTerms));
    terms.FilterByIdAndName(12, QStringLiteral("O'Brien sign"));
    EXPECT_EQ(VisibleIds(terms), QList<int>{12});
    terms.FilterByIdAndName(12, QStringLiteral("Cough"));
    EXPECT_TRUE(VisibleIds(terms).isEmpty());
    terms.FilterByName(QStringLiteral("fever"));
    EXPECT_EQ(VisibleIds(terms), (QList<int>{5, 21}));
    terms.FilterByName(QStringLiteral("O'Brien"));
    EXPECT_TRUE(VisibleIds(terms).isEmpty());
}

TEST(TypedADODataSetTest, LocateKeyFindsByTheClassesKeyOnly)
{
    TdsTerm terms(Terms(kTerms));
    EXPECT_TRUE(terms.LocateKey(12));
    // A successful search also makes the found record current.
    EXPECT_EQ(terms.TermName(), "O'Brien sign");
    EXPECT_FALSE(terms.LocateKey(4));

    // The base class names a key column that the recordset does not have. The search then reports
    // false instead of throwing, although a record with id 3 exists.
    TTypedADODataSet untyped(Terms(kTerms));
    EXPECT_EQ(untyped.KeyFieldName(), "Non_Existing_FieldName");
    EXPECT_FALSE(untyped.LocateKey(3));
}

TEST(TypedADODataSetTest, DeleteAllTakesTheVisibleRecordsAndLeavesTheDeletionsForTheDelta)
{
    TdsTerm terms(Terms(kTerms));
    terms.FilterByKeys(QStringLiteral("3,12"));
    terms.DeleteAll();
    // The filter must be lifted first, as it would hide 5, 20 and 21 and the list would be empty
    // whether or not they survived.
    terms.Rows().SetFiltered(false);
    EXPECT_EQ(VisibleIds(terms), (QList<int>{5, 20, 21}));
    EXPECT_EQ(terms.Rows().DeltaRows().size(), 2);

    TdsTerm empty(Terms({}));
    empty.DeleteAll();
    EXPECT_TRUE(empty.Rows().DeltaRows().isEmpty());
}

// Values are read back through the raw columns, so a setter that writes to the wrong column shows
// up.
TEST(TypedADODataSetTest, DataRowSettersWriteTheirColumnsAndSignedByClearsForNoUser)
{
    TdsDataRowVersion row(DataRows());
    EXPECT_EQ(row.KeyFieldName(), "DataRowID");
    row.Rows().Append();
    row.SetPatientID(4711);
    row.SetJournalTypeID(2);
    row.SetUnitID(3);
    row.SetPrivate(true);
    row.SetDraft(true);
    row.SetOwnedBy(8);
    row.SetUseTime(true);
    row.SetDataDate(QDateTime(QDate(2026, 1, 5), QTime(9, 30)));
    row.Rows().Post();
    EXPECT_EQ(row.Rows().FieldByName("PatientID").AsInteger(), 4711);
    EXPECT_EQ(row.Rows().FieldByName("JournalTypeID").AsInteger(), 2);
    EXPECT_EQ(row.Rows().FieldByName("UnitID").AsInteger(), 3);
    EXPECT_EQ(row.Rows().FieldByName("OwnedBy").AsInteger(), 8);
    EXPECT_TRUE(row.Rows().FieldByName("Private").AsBoolean());
    EXPECT_TRUE(row.Rows().FieldByName("UseTime").AsBoolean());
    EXPECT_TRUE(row.Draft());
    // Deleted was never written, so an unset flag reads as false.
    EXPECT_FALSE(row.Deleted());
    EXPECT_EQ(row.Rows().FieldByName("DataDate").AsDateTime(), QDateTime(QDate(2026, 1, 5), QTime(9, 30)));

    struct Case {
        int signedBy;
        bool isNull;
    };
    // The 7 comes first so that 0 has to clear a value that is really there; a negative id is
    // stored as null too.
    for (const Case& c : {Case{7, false}, Case{0, true}, Case{-5, true}}) {
        SCOPED_TRACE(c.signedBy);
        row.Rows().Edit();
        row.SetSignedBy(c.signedBy);
        row.Rows().Post();
        EXPECT_EQ(row.Rows().FieldByName("SignedBy").IsNull(), c.isNull);
        if (!c.isNull) {
            EXPECT_EQ(row.Rows().FieldByName("SignedBy").AsInteger(), c.signedBy);
        }
    }
}

TEST(TypedADODataSetTest, AColumnTheRecordsetLacksIsTheDatasetsError)
{
    TdsDataRow row(Terms(kTerms));
    // Makes a record current, so that the error comes from the missing Draft column and not from a
    // missing record.
    row.Rows().First();
    EXPECT_THROW(row.Draft(), DataError);
}

} // namespace
} // namespace qor
