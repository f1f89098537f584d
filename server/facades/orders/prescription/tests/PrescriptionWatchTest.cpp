/*
 * Tests the watch list of a unit, where telephone prescriptions and aid forms wait until someone
 * marks them as handled. Forms are created with the helpers of the shared fixture, read back
 * through the watch facade and taken off the list by the handled operations. The list mixes both
 * kinds of form, which are told apart by their module id. Rights and row kinds are tested by calls
 * that must fail, followed by a look at the list to see that it hasn't changed.
 */
#include "PrescriptionWorld.h"

#include "AidProvFacade.h"
#include "DataRowEngine.h"
#include "DataSetField.h"
#include "DataSetValue.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "PrescSVWatchFacade.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace watch = PrescSVWatchFacade;
namespace aid = AidProvFacade;
using namespace PrescSVFacade::Fields;
using test::CallError;

class PrescriptionWatchTest : public test::PrescriptionWorld {
protected:
    void SetUp() override
    {
        PrescriptionWorld::SetUp();
        // A skip in the base class only ends its own SetUp, so without this check the pharmacies
        // would be added to a world that wasn't built.
        if (IsSkipped())
            return;
        m_linden = AddPharmacy(QStringLiteral("Linden"), QStringLiteral("7350000000053"));
        m_svanen = AddPharmacy(QStringLiteral("Svanen"), QStringLiteral("7350000000060"));
    }

    // Fetches the list anew on every call, so the result always reflects what has been handled so
    // far. The values come as strings in the order of the list.
    QStringList Waiting(const QString& field)
    {
        FacadeDataSet list = FacadeProxy::Call(Anna(), watch::GetWatchList, m_norrby);
        return Column(*list, field);
    }

    int m_linden = 0;
    int m_svanen = 0;
};

TEST_P(PrescriptionWatchTest, TelephonePrescriptionsWaitUntilHandled)
{
    // Of the four forms three belong on the list: the printed one is left out, while a telephone
    // form without a pharmacy waits like the others.
    const int phoned = SavePrescription({.lines = {{QStringLiteral("Metformin"), 1}}, .deliveryType = "T", .pharmacy = m_linden});
    SavePrescription({.lines = {{QStringLiteral("Printed"), 1}}, .deliveryType = "P", .pharmacy = m_linden});
    SavePrescription({.lines = {{QStringLiteral("No pharmacy"), 1}}, .deliveryType = "T", .patient = m_karl});
    const int aidForm = AddAidForm({.deliveryType = QStringLiteral("T"), .pharmacy = m_svanen});

    // The list is ordered by pharmacy name with the empty name first, so the three columns read
    // here line up: Karl's form, Märta's at Linden, then her aid form at Svanen with module id 28.
    EXPECT_EQ(Waiting(watch::Fields::kPharmacyName), (QStringList{"", "Linden", "Svanen"}));
    EXPECT_EQ(Waiting(watch::Fields::kName), (QStringList{"Ek, Karl", "Öberg, Märta", "Öberg, Märta"}));
    EXPECT_EQ(Waiting(watch::Fields::kModuleID), (QStringList{"1", "1", "28"}));
    // The comment is the one AddAidForm writes, and the aid form is the last row.
    EXPECT_EQ(Waiting(kComment).last(), QStringLiteral("Call before noon"));
    FacadeDataSet counts = FacadeProxy::Call(Anna(), watch::GetPharmacyCounts, m_norrby);
    // The forms without a pharmacy make up a group of their own.
    EXPECT_EQ(Column(*counts, watch::Fields::kCount), (QStringList{"1", "1", "1"}));

    FacadeProxy::Call(Anna(), watch::SetPrescriptionHandled, phoned);
    // Marking a form a second time must be accepted without an error, as two users may work from
    // the same list.
    FacadeProxy::Call(Anna(), watch::SetPrescriptionHandled, phoned);
    FacadeProxy::Call(Anna(), watch::SetAidHandled, aidForm);
    EXPECT_EQ(Waiting(watch::Fields::kPharmacyName), QStringList{""});
}

TEST_P(PrescriptionWatchTest, LinesOfAPrescriptionAndAnAidForm)
{
    // The lines are given in reverse, B with sort order 2 before A with 1, so the result shows
    // sorting by that number.
    const int phoned = SavePrescription({.lines = {{QStringLiteral("B"), 2}, {QStringLiteral("A"), 1}}, .deliveryType = "T"});
    auto [header, drugs, count] = FacadeProxy::Call(Anna(), watch::GetPrescriptionLines, phoned);
    EXPECT_EQ(Value(*header, kDataRowID).toInt(), phoned);
    EXPECT_EQ(Column(*drugs, kName), (QStringList{"A", "B"}));
    EXPECT_EQ(count, 2);

    const int aidForm = AddAidForm({.deliveryType = QStringLiteral("T"), .pharmacy = m_svanen});
    auto [aidHeader, articles] = FacadeProxy::Call(Anna(), watch::GetAidLines, aidForm);
    EXPECT_EQ(Value(*aidHeader, kOwnedBy).toInt(), m_annaDataId);
    EXPECT_EQ(Column(*articles, aid::Fields::kSize), QStringList{"50 pcs"});
    // Reading the same form through the aid facade shows that the row built by the fixture is
    // complete enough for both facades.
    auto [form, formArticles] = FacadeProxy::Call(Anna(), aid::GetAidProvision, aidForm);
    EXPECT_EQ(Value(*form, kAddressID).toInt(), m_svanen);
    EXPECT_EQ(Column(*formArticles, kName), QStringList{"Test strips"});

    // An id of the wrong kind gives an empty header and a count of 0 when reading. The operations
    // that change a row answer the same mistake with an error.
    auto [noHeader, noDrugs, none] = FacadeProxy::Call(Anna(), watch::GetPrescriptionLines, aidForm);
    EXPECT_TRUE(noHeader->IsEmpty());
    EXPECT_EQ(none, 0);
}

TEST_P(PrescriptionWatchTest, RightsAndRowKindsOfTheWatchOperations)
{
    const int phoned = SavePrescription({.lines = {{QStringLiteral("Metformin"), 1}}, .deliveryType = "T"});
    const int medication = SaveMedication({.name = QStringLiteral("Metformin")});
    struct Case {
        const char* what;
        std::function<void()> call;
        quint32 error;
    };
    // Bo may read the casebook but is no member of Norrby, which gives two different refusals: one
    // for the unit's lists and one for writing. A row of the wrong kind also gets different codes,
    // as the prescription operation names the mistake while the other two report the row as not
    // found.
    const Case cases[] = {
        {"another unit's list", [&] { FacadeProxy::Call(Bo(), watch::GetWatchList, m_norrby); },
         kFacadeErrorBase + kNotUnitMemberCode},
        {"another unit's counts", [&] { FacadeProxy::Call(Bo(), watch::GetPharmacyCounts, m_norrby); },
         kFacadeErrorBase + kNotUnitMemberCode},
        {"handled by a reading unit", [&] { FacadeProxy::Call(Bo(), watch::SetPrescriptionHandled, phoned); },
         kFacadeErrorBase + kNoWriteAccessCode},
        {"a medication handled", [&] { FacadeProxy::Call(Anna(), watch::SetPrescriptionHandled, medication); },
         kFacadeErrorBase + PrescSVFacade::kNotAPrescriptionCode},
        {"a prescription as aid form", [&] { FacadeProxy::Call(Anna(), watch::SetAidHandled, phoned); },
         kFacadeErrorBase + kDataRowNotFoundCode},
        {"a medication signed", [&] { FacadeProxy::Call(Anna(), watch::SignDataRow, medication, 1); },
         kFacadeErrorBase + kDataRowNotFoundCode},
    };
    for (const Case& test : cases)
        EXPECT_EQ(CallError(test.call).ErrorCode(), test.error) << test.what;
    // None of the refused calls may have taken the prescription off the list.
    EXPECT_EQ(Waiting(kDataRowID), QStringList{QString::number(phoned)});

    FacadeProxy::Call(Anna(), watch::SignDataRow, phoned, 1);
    // The signature holds Anna's data id, not her user id, and a signed form goes on waiting.
    EXPECT_EQ(Waiting(kSignedBy), QStringList{QString::number(m_annaDataId)});
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionWatchTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
