/*
 * Runs the patient data calls of the facade against each backend: reading, saving, refusing and
 * replacing the one row a patient has. Edited reads that row through a given user's economy,
 * writes a set of values over it and posts it in memory, so a test stores it only by passing the
 * result to SavePatientData. The tests then read back through a fresh GetPatientData call or count
 * table rows, so they judge what was stored and not the edited set. Anna and Bo stand for users of
 * different units.
 */
#include "DataSet.h"
#include "EDkClientFacade.h"
#include "EDkWorld.h"
#include "EmbeddedFacadeFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace economydk;
using namespace EDkClientFacade;

class EDkPatientDataTest : public test::EDkWorld {
protected:
    void SetUp() override
    {
        EDkWorld::SetUp();
        // A skip in the base SetUp only leaves the base function, so without this check the groups
        // would be added for a test that is not going to run.
        if (IsSkipped())
            return;
        AddGroups();
    }

    // The defaults mean no agreement and empty texts; an empty group text becomes a null character
    // in Edited.
    struct Values {
        int agreementId = 0;
        QString statistic;
        QString patientGroup;
        QString insuranceGroup;
    };

    // Märta's row with the values written over it, unsaved.
    std::unique_ptr<TPatientData> Edited(const TEconomyDk& economy, const Values& values)
    {
        // The read goes through the caller's own economy, so a user who may not read the stored
        // row fails here and never gets to the save.
        auto data = economy.GetPatientData(m_marta);
        data->Rows().First();
        data->Rows().Edit();
        data->Set(TPatientData::PatientID, m_marta);
        data->Set(TPatientData::AgreementID, values.agreementId);
        data->Set(TPatientData::BillStatisticValue, values.statistic);
        // front() may not be called on an empty string, hence the null QChar for a missing group.
        data->Set(TPatientData::PatientGroup, values.patientGroup.isEmpty() ? QChar() : values.patientGroup.front());
        data->Set(TPatientData::HealthInsuranceGroup, values.insuranceGroup.isEmpty() ? QChar() : values.insuranceGroup.front());
        data->Rows().Post();
        return data;
    }
};

TEST_P(EDkPatientDataTest, APatientWithoutDataHasOneEmptyRowAndASavedRowReadsBackWithItsTexts)
{
    auto empty = Anna().GetPatientData(m_marta);
    // The row exists even with nothing stored, which is what lets Edited call First and Edit
    // without appending.
    ASSERT_EQ(empty->Rows().RecordCount(), 1);
    EXPECT_FALSE(empty->Has(TPatientData::AgreementID));
    EXPECT_EQ(empty->Get(TPatientData::BillStatisticValue), "");

    Anna().SavePatientData(*Edited(Anna(), {m_region, "ABC123", "A", "2"}));
    auto saved = Anna().GetPatientData(m_marta);
    ASSERT_EQ(saved->Rows().RecordCount(), 1);
    EXPECT_EQ(saved->Get(TPatientData::AgreementID), m_region);
    EXPECT_EQ(saved->AgreementDisplayName(), "Region");
    EXPECT_EQ(saved->Get(TPatientData::BillStatisticValue), "ABC123");
    EXPECT_EQ(saved->Get(TPatientData::PatientGroup), u'A');
    EXPECT_EQ(saved->Get(TPatientData::PatientGroupDescription), "Adult");
    EXPECT_EQ(saved->Get(TPatientData::HealthInsuranceGroupDescription), "Group 2");

    // Saved again without an agreement: none is kept.
    Anna().SavePatientData(*Edited(Anna(), {0, "", "C", "1"}));
    auto cleared = Anna().GetPatientData(m_marta);
    EXPECT_FALSE(cleared->Has(TPatientData::AgreementID));
    EXPECT_EQ(cleared->Get(TPatientData::PatientGroupDescription), "Child");
}

TEST_P(EDkPatientDataTest, TheGroupsComeInTheirOrder)
{
    auto groups = Anna().GetPatientGroups();
    QStringList codes;
    for (groups->Rows().First(); !groups->Rows().Eof(); groups->Rows().Next())
        codes << QString(groups->Get(TPatientGroups::PatientGroup));
    EXPECT_EQ(codes, (QStringList{"C", "A"}));
    EXPECT_EQ(Anna().GetHealthInsuranceGroups()->Rows().RecordCount(), 2);
}

TEST_P(EDkPatientDataTest, ASaveIsRefusedForBadValuesAndForeignAgreementsAndStoresNothing)
{
    const struct {
        const char* what;
        // A callable, so the user's economy is made when the loop reaches the case.
        std::function<TEconomyDk()> economy;
        Values values;
        int code;
    } cases[] = {
        {"five characters", [&] { return Anna(); }, {m_region, "ABC12", "A", "1"}, kStatisticValueSizeCode},
        {"unknown patient group", [&] { return Anna(); }, {m_region, "", "X", "1"}, kPatientGroupNotFoundCode},
        {"unknown insurance group", [&] { return Anna(); }, {m_region, "", "A", "9"}, kPatientGroupNotFoundCode},
        {"unknown agreement", [&] { return Anna(); }, {m_south + 100, "", "A", "1"}, kAgreementNotFoundCode},
        {"agreement of another unit", [&] { return Bo(); }, {m_region, "", "A", "1"}, 244},
    };
    for (const auto& c : cases) {
        const TEconomyDk economy = c.economy();
        // Bo can read here only because no earlier case stored a row under Region; the refusal
        // must come from the save.
        auto data = Edited(economy, c.values);
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { economy.SavePatientData(*data); }), c.code) << c.what;
    }
    // Counted once after the loop, so a row left by any of the cases shows up here.
    EXPECT_EQ(RowCount(QStringLiteral("edk_patient_data")), 0);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Anna().GetPatientData(m_marta + 100); }), kPatientDataWithoutPatientCode);
}

TEST_P(EDkPatientDataTest, DataUnderAnAgreementIsReadAndReplacedOnlyByUsersOfTheAgreementsUnit)
{
    // Data under no agreement is bound to no unit.
    Anna().SavePatientData(*Edited(Anna(), {0, "", "C", "1"}));
    EXPECT_EQ(Bo().GetPatientData(m_marta)->Get(TPatientData::PatientGroup), u'C');

    Anna().SavePatientData(*Edited(Anna(), {m_region, "ABC123", "A", "2"}));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Bo().GetPatientData(m_marta); }), 244);
    // Bo may not replace it, not even with an agreement of his own unit.
    auto replacement = Edited(Anna(), {m_south, "", "C", "1"});
    // The replacement was read through Anna since Bo's read is refused. It names an agreement of
    // Bo's unit, so the refusal has to come from the stored row's agreement.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Bo().SavePatientData(*replacement); }), 244);

    auto kept = Anna().GetPatientData(m_marta);
    EXPECT_EQ(kept->Get(TPatientData::AgreementID), m_region);
    EXPECT_EQ(kept->Get(TPatientData::BillStatisticValue), "ABC123");
}

INSTANTIATE_TEST_SUITE_P(Backends, EDkPatientDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
