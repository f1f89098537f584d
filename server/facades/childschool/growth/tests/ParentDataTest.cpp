/*
 * Checks how a patient's parent data is read and saved through the facade, from the empty layout
 * to refusals by value, patient, record count and unit. The tests go through the same round trip:
 * Filled reads the current record and edits it, Save sends it, and another Read shows what was
 * stored. Reads and saves run as Anna unless a test calls the facade as Bo. The suite is
 * instantiated once for each backend.
 */
#include "DataSetField.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "GrowthFacade.h"
#include "GrowthServer.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace GrowthFacade;
using namespace GrowthFacade::Fields;
using test::FacadeErrorCodeOf;

class ParentDataTest : public test::GrowthWorld {
protected:
    FacadeDataSet Read(int patientId) { return FacadeProxy::Call(Anna(), GetParentData, patientId); }

    // The patient's record as read, filled with values by field; a new record when none is saved.
    FacadeDataSet Filled(int patientId, const QList<std::pair<QString, QVariant>>& values)
    {
        FacadeDataSet record = Read(patientId);
        // Edit needs a current record, so an empty result gets a new one instead.
        if (record->RecordCount() == 0)
            record->Append();
        else
            record->Edit();
        // Set before the listed values, so a test can override the patient id through the list, as
        // the unknown patient test does.
        record->FieldByName(kPatientID).SetAsInteger(patientId);
        // Fields not listed keep what Read returned, so a second Filled carries the saved values
        // along.
        for (const auto& [field, value] : values)
            record->FieldByName(field).SetValue(value);
        record->Post();
        return record;
    }

    void Save(DataSet& record) { FacadeProxy::Call(Anna(), SaveParentData, record); }
};

TEST_P(ParentDataTest, APatientWithoutParentDataHasNoRecordInTheLayout)
{
    const FacadeDataSet none = Read(m_patient);
    EXPECT_EQ(none->RecordCount(), 0);
    QStringList names;
    for (const FieldDef& def : none->FieldDefs())
        names << def.name;
    // The comparison covers order as well as names, so moving a field in the layout fails here
    // too.
    EXPECT_EQ(names, (QStringList{"PatientID", "GAWeeks", "GADays", "FatherHeight", "FatherWeight", "FatherHC", "MotherHeight",
                                  "MotherWeight", "MotherHC"}));
}

TEST_P(ParentDataTest, ASavedRecordReadsBackExactlyAndASecondSaveReplacesIt)
{
    FacadeDataSet first = Filled(m_patient, {{kGAWeeks, 39}, {kGADays, 6}, {kMotherWeight, 62.5}, {kFatherHeight, 182.3}});
    Save(*first);
    FacadeDataSet read = Read(m_patient);
    ASSERT_EQ(read->RecordCount(), 1);
    read->First();
    EXPECT_EQ(read->FieldByName(kGAWeeks).AsInteger(), 39);
    EXPECT_EQ(read->FieldByName(kGADays).AsInteger(), 6);
    // Raw currency counts ten-thousandths: 62.5 reads as 625000 and 182.3 as 1823000.
    EXPECT_EQ(read->FieldByName(kMotherWeight).AsCurrencyRaw(), 625000);
    EXPECT_EQ(read->FieldByName(kFatherHeight).AsCurrencyRaw(), 1823000);
    EXPECT_TRUE(read->FieldByName(kMotherHeight).IsNull());
    EXPECT_TRUE(read->FieldByName(kFatherHC).IsNull());

    // Starts from the saved record: the null value clears the days, while the 39 weeks are sent
    // again because Filled read them.
    FacadeDataSet second = Filled(m_patient, {{kGADays, QVariant()}, {kMotherHC, 55.5}});
    Save(*second);
    read = Read(m_patient);
    ASSERT_EQ(read->RecordCount(), 1) << "one record per patient";
    read->First();
    EXPECT_TRUE(read->FieldByName(kGADays).IsNull());
    EXPECT_EQ(read->FieldByName(kGAWeeks).AsInteger(), 39);
    EXPECT_EQ(read->FieldByName(kMotherHC).AsCurrencyRaw(), 555000);
}

TEST_P(ParentDataTest, AnEmptyRecordIsStoredWithEveryFieldNull)
{
    FacadeDataSet empty = Filled(m_patient, {});
    Save(*empty);
    FacadeDataSet read = Read(m_patient);
    ASSERT_EQ(read->RecordCount(), 1);
    read->First();
    for (const FieldDef& def : read->FieldDefs()) {
        // The patient id is the one field Filled sets by itself, so it is left out of the null
        // check.
        if (def.name != kPatientID) {
            EXPECT_TRUE(read->FieldByName(def.name).IsNull()) << def.name.toStdString();
        }
    }
}

TEST_P(ParentDataTest, ValuesOutOfRangeAreRefusedAndNothingIsStored)
{
    const struct {
        const char* name;
        QString field;
        QVariant value;
    } cases[] = {
        {"GA days above 6", kGADays, 7},          {"negative GA days", kGADays, -1},
        {"GA weeks above 45", kGAWeeks, 46},      {"negative height", kMotherHeight, -160.0},
        {"negative weight", kFatherWeight, -0.5},
    };
    // Each refused save must leave no row, which also lets the next case start from a new record
    // again.
    for (const auto& c : cases) {
        FacadeDataSet record = Filled(m_patient, {{c.field, c.value}});
        EXPECT_EQ(FacadeErrorCodeOf([&] { Save(*record); }), kParentValueRefusedCode) << c.name;
        EXPECT_EQ(Read(m_patient)->RecordCount(), 0) << c.name;
    }
    // Days 0 and weeks 45 sit right on the limits, next to the refused -1 and 46.
    FacadeDataSet limits = Filled(m_patient, {{kGADays, 0}, {kGAWeeks, 45}});
    Save(*limits);
    EXPECT_EQ(Read(m_patient)->RecordCount(), 1) << "the limits themselves are stored";
}

TEST_P(ParentDataTest, AnUnknownPatientOrAnyOtherThanOneRecordIsRefused)
{
    const int unknown = m_patient + 100;
    EXPECT_EQ(FacadeErrorCodeOf([&] { Read(unknown); }), kPatientMissingCode);
    // The record is read for the known patient and only then given the unknown id; Filled with the
    // unknown id would already be refused in its Read.
    FacadeDataSet stranger = Filled(m_patient, {{kPatientID, unknown}});
    EXPECT_EQ(FacadeErrorCodeOf([&] { Save(*stranger); }), kPatientMissingCode);

    // No record at all is refused with the same code as the two records below.
    FacadeDataSet none = Read(m_patient);
    EXPECT_EQ(FacadeErrorCodeOf([&] { Save(*none); }), kParentRecordsCode);
    FacadeDataSet two = Filled(m_patient, {});
    two->Append();
    two->FieldByName(kPatientID).SetAsInteger(m_patient);
    two->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { Save(*two); }), kParentRecordsCode);
    EXPECT_EQ(Read(m_patient)->RecordCount(), 0);
}

TEST_P(ParentDataTest, OnlyAUnitWhoseCasebookOffersGrowthChartsReadsOrReplacesTheRecord)
{
    FacadeDataSet record = Filled(m_patient, {{kGAWeeks, 39}});
    Save(*record);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetParentData, m_patient); }), kNoReadAccessCode)
        << "Söderby has no casebook";
    // Anna builds the replacement since Bo may not read; the 39 weeks read back below, not 30,
    // show that his save changed nothing.
    FacadeDataSet replacement = Filled(m_patient, {{kGAWeeks, 30}});
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), SaveParentData, *replacement); }), kNoWriteAccessCode);
    FacadeDataSet kept = Read(m_patient);
    kept->First();
    EXPECT_EQ(kept->FieldByName(kGAWeeks).AsInteger(), 39);

    // Removes the module offers while the casebooks stay, so the read that worked for Anna above
    // is now refused.
    SqlQuery(Db(), QStringLiteral("DELETE FROM journal_type_modules")).Exec();
    EXPECT_EQ(FacadeErrorCodeOf([&] { Read(m_patient); }), kNoReadAccessCode) << "no casebook of Norrby offers them";
}

INSTANTIATE_TEST_SUITE_P(Backends, ParentDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
