/*
 * Tests the symbol operations through the facade on each backend: the newest symbols of a
 * casebook, a patient's symbols over several casebooks, the catalogue, the versions of a row and
 * the size limits. Rows are saved first and then read in the session of Anna or Bo, whose units
 * have different rights. Names turns an answer into a list, so its order is checked along with its
 * content.
 */
#include "DataSetField.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "SqlQuery.h"
#include "StoredLimitCases.h"
#include "SymbolFacade.h"
#include "SymbolServer.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace SymbolFacade;
using namespace SymbolFacade::Fields;
using test::CallError;
using test::FacadeErrorCodeOf;

class SymbolFacadeTest : public test::SymbolWorld {
protected:
    QStringList Names(DataSet& rows)
    {
        QStringList names;
        for (rows.First(); !rows.Eof(); rows.Next())
            names << rows.FieldByName(kName).AsString();
        return names;
    }

    QDateTime Day(int day) const { return {QDate(2024, 5, day), QTime(10, 0)}; }

    // Saves the field's value in the next version of the row, or in a new row without one.
    void SaveField(std::optional<int> dataRowId, const QString& field, const QVariant& value)
    {
        // An existing row is fetched and edited, which makes its next version; otherwise an empty
        // recordset gets one row with the patient, the journal type and a name.
        FacadeDataSet rows = dataRowId ? FacadeProxy::Call(Anna(), kRows.GetDataRow, *dataRowId)
                                       : FacadeProxy::Call(Anna(), kRows.NewRecordset);
        if (dataRowId) {
            rows->First();
            rows->Edit();
        } else {
            rows->Append();
            rows->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
            rows->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
            rows->FieldByName(kName).SetAsString(QStringLiteral("Large"));
        }
        // Set after the defaults, so a value for kName would replace Large.
        rows->FieldByName(field).SetValue(value);
        rows->Post();
        FacadeProxy::Call(Anna(), kRows.SaveRecordset, *rows);
    }
};

TEST_P(SymbolFacadeTest, TheLatestSymbolsAreTheNewestOfTheCasebookUpToMaxRows)
{
    // The saves are out of date order, so newest by date (s3, s2) differs from last saved (s2,
    // s3).
    AddSymbolId({.name = QStringLiteral("s1"), .dataDate = Day(1)});
    AddSymbolId({.name = QStringLiteral("s3"), .dataDate = Day(3)});
    const int deleted = AddSymbolId({.name = QStringLiteral("s4"), .dataDate = Day(4)});
    AddSymbolId({.name = QStringLiteral("s2"), .dataDate = Day(2)});
    // The newest of all, but in another casebook: it would come first if the journal type were
    // ignored.
    AddSymbolId({.name = QStringLiteral("school"), .dataDate = Day(5), .journalTypeId = m_school});
    const FacadeDataSet row = FacadeProxy::Call(Anna(), kRows.GetDataRow, deleted);
    row->First();
    row->Delete();
    FacadeProxy::Call(Anna(), kRows.SaveRecordset, *row);

    const FacadeDataSet two = FacadeProxy::Call(Anna(), GetLatestSymbols, kPatient, m_primary, 2);
    EXPECT_EQ(Names(*two), (QStringList{"s3", "s2"})) << "newest first, the deleted one and other casebooks left out";
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetLatestSymbols, kPatient, m_primary, 10)->RecordCount(), 3);
    // 0 is a valid limit with an empty answer, while -1 is an error.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetLatestSymbols, kPatient, m_primary, 0)->RecordCount(), 0);
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(Anna(), GetLatestSymbols, kPatient, m_primary, -1); }).ErrorCode(),
              kFacadeProtocolViolation);
    // The check is that the call fails, not with which code.
    EXPECT_NE(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetLatestSymbols, kPatient, m_school, 5); }), test::kNoFacadeError)
        << "Söderby has no access to school health";
}

TEST_P(SymbolFacadeTest, ThePatientsSymbolsOfEveryReadableCasebookComeTogether)
{
    // Saved before primary but expected after it, so the order is not that of saving.
    AddSymbolId({.name = QStringLiteral("school"), .journalTypeId = m_school});
    AddSymbolId({.name = QStringLiteral("primary")});
    EXPECT_EQ(Names(*FacadeProxy::Call(Anna(), GetPatientSymbols, kPatient)), (QStringList{"primary", "school"}));
    EXPECT_EQ(Names(*FacadeProxy::Call(Bo(), GetPatientSymbols, kPatient)), (QStringList{"primary"}))
        << "Söderby may not read school health";
}

TEST_P(SymbolFacadeTest, TheCatalogueIsTheJournalTypesOwnInItsOrder)
{
    const QByteArray picture("BMpicture");
    // The fixture's helper takes the journal type as well, so one call both adds the symbol and
    // links it.
    AddCatalogueSymbol(m_primary, QStringLiteral("Allergy"), picture, QStringLiteral("Known allergy"));
    // Added between the two symbols of the other type, so both the filter and the order of what
    // remains are tested.
    AddCatalogueSymbol(m_school, QStringLiteral("Glasses"), QByteArray("x"));
    AddCatalogueSymbol(m_primary, QStringLiteral("Diabetes"), QByteArray("y"));

    const FacadeDataSet primary = FacadeProxy::Call(Anna(), GetSymbolCatalogue, m_primary);
    EXPECT_EQ(Names(*primary), (QStringList{"Allergy", "Diabetes"}));
    primary->First();
    EXPECT_EQ(primary->FieldByName(kImage).AsBytes(), picture);
    EXPECT_EQ(primary->FieldByName(kDescription).AsString(), QStringLiteral("Known allergy"));
    EXPECT_GT(primary->FieldByName(kSymbolId).AsInteger(), 0);
    EXPECT_EQ(Names(*FacadeProxy::Call(Bo(), GetSymbolCatalogue, m_primary)), (QStringList{"Allergy", "Diabetes"}))
        << "reading access is enough";
    // 15 is the error for missing read access to the journal type.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetSymbolCatalogue, m_school); }), 15);
}

TEST_P(SymbolFacadeTest, ASymbolRowKeepsItsPictureNameAndCommentThroughVersions)
{
    const QByteArray picture("BM\x01\x02", 4);
    const std::unique_ptr<DataSet> saved = AddSymbol(
        {.name = QStringLiteral("Allergy"), .image = picture, .comment = QStringLiteral("Penicillin")});
    const int id = saved->FieldByName(QStringLiteral("DataRowID")).AsInteger();
    const FacadeDataSet row = FacadeProxy::Call(Anna(), kRows.GetDataRow, id);
    row->First();
    row->Edit();
    // Only the comment changes; the picture is not set again and must still be there in version 2.
    row->FieldByName(kComment).SetAsString(QStringLiteral("Penicillin, rash"));
    row->Post();
    FacadeProxy::Call(Anna(), kRows.SaveRecordset, *row);

    const FacadeDataSet second = FacadeProxy::Call(Anna(), kRows.GetDataRow, id);
    second->First();
    EXPECT_EQ(second->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_EQ(second->FieldByName(kImage).AsBytes(), picture);
    EXPECT_EQ(second->FieldByName(kComment).AsString(), QStringLiteral("Penicillin, rash"));
    // The first version keeps its own comment: an edit adds a version and overwrites none.
    const FacadeDataSet first = FacadeProxy::Call(Anna(), kRows.GetDataRowVersion, id, 1);
    first->First();
    EXPECT_EQ(first->FieldByName(kComment).AsString(), QStringLiteral("Penicillin"));
}

TEST_P(SymbolFacadeTest, ASymbolRowsPictureAndCommentAreStoredUpToTheirOwnLimits)
{
    struct LimitedField {
        const StoredSizeLimit& limit;
        QString field;
        QString storedSize; // SQL of the column's stored size
        std::function<QVariant(qsizetype)> value;
    };
    // The filler is one ASCII character repeated, so LENGTH gives the same number whether it
    // counts bytes or characters.
    const LimitedField fields[] = {
        {kDataRowPictureLimit, kImage, QStringLiteral("LENGTH(m_image)"),
         [](qsizetype size) { return QVariant(QByteArray(size, 'p')); }},
        {kDataRowMemoLimit, kComment, QStringLiteral("LENGTH(m_comment)"),
         [](qsizetype size) { return QVariant(QString(size, QLatin1Char('m'))); }},
    };
    // One row serves both fields: each stored change adds a version to it, while the added cases
    // start rows of their own.
    const int stored = AddSymbolId({.name = QStringLiteral("Allergy")});
    for (const LimitedField& limited : fields) {
        const auto added = [&](qsizetype size) { SaveField(std::nullopt, limited.field, limited.value(size)); };
        const auto changed = [&](qsizetype size) { SaveField(stored, limited.field, limited.value(size)); };
        // The last argument sums up the table as row count and total stored size, such as 3/120,
        // so an added row or a longer stored value changes the text. COALESCE turns a sum over
        // nothing but nulls into 0, which keeps the text itself from becoming null.
        test::ExpectStoredUpToLimit(limited.limit, {{"a new symbol", added}, {"a new version", changed}}, [&] {
            return SqlQuery(
                       Db(),
                       QStringLiteral("SELECT COUNT(*) || '/' || COALESCE(SUM(%1), 0) FROM symbol_rows").arg(limited.storedSize))
                .ExecScalar()
                .toString();
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, SymbolFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
