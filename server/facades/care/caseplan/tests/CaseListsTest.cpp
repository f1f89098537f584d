/*
 * Exercises the list and count calls of the case plan facade, and the storing, renumbering and
 * access rules of occasion templates, once per backend. Both fixtures build on
 * test::CasePlanWorld, which supplies the sessions, ids and helpers such as AddCase and Column.
 * The first stores three cases in SetUp that its tests only read. In the second, each test stores
 * its own template through AddTemplate as administrator, then reads it back in Anna's session.
 */
#include "CasePlanWorld.h"
#include "DataSetField.h"
#include "OccasionTemplateFacade.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace CasePlanFacade;
using namespace CasePlanFacade::Fields;

class CaseListsTest : public test::CasePlanWorld {
protected:
    void SetUp() override
    {
        CasePlanWorld::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // cases would be added to a world that was not set up.
        if (IsSkipped())
            return;
        // Fields left out take the defaults of PlanCase: "Knee" gets Märta as patient and Anna as
        // care provider, and "Asthma" gets the type "Care plan". The expected lists below rest on
        // these defaults.
        AddCase(Anna(), {.name = QStringLiteral("Knee"), .type = m_followUpType});
        AddCase(Anna(), {.name = QStringLiteral("Asthma"), .careProviderDataIds = {m_annaDataId, m_boDataId}});
        // Type 0 means no type, which the counts show under an empty name. The case is ended and
        // still belongs in the unit's list and counts.
        AddCase(Anna(), {.name = QStringLiteral("Untyped"), .patientId = m_karl, .type = 0, .status = csEnded});
    }
};

TEST_P(CaseListsTest, TheUnitsCasesNameTheirPatientAndCareProvidersAndNarrowToOneCareProvider)
{
    const FacadeDataSet all = FacadeProxy::Call(Anna(), GetUnitCases, m_norrby, 0);
    // The cases were stored as Knee, Asthma, Untyped, so this also checks the sorting by name. The
    // columns that follow are in the same row order.
    EXPECT_EQ(Column(*all, kName), QStringList({"Asthma", "Knee", "Untyped"}));
    // Each care provider's name is followed by a comma, the last one too.
    EXPECT_EQ(Column(*all, kCareliable), QStringList({"Anna Berg,Bo Ek,", "Anna Berg,", "Anna Berg,"}));
    EXPECT_EQ(Column(*all, kPatientName), QStringList({"Öberg, Märta", "Öberg, Märta", "Ek, Karl"}));
    EXPECT_EQ(Column(*all, kCodeNumber).first(), QStringLiteral("194803122383"));

    // The filter takes a user id, while the case was stored with user data ids. Only "Asthma" has
    // Bo among its care providers.
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetCareliableCases, m_norrby, 0, m_boUserId), kName), QStringList({"Asthma"}));
    // Anna is on all three cases but is listed once.
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetCareliables, m_norrby), kName), QStringList({"Anna Berg", "Bo Ek"}));
}

TEST_P(CaseListsTest, CountsGoByCaseTypeInTheOrderOfTheirTerms)
{
    const FacadeDataSet unit = FacadeProxy::Call(Anna(), GetUnitCaseCounts, m_norrby);
    // The empty name is the group of the case without type, and it sorts before the named types.
    EXPECT_EQ(Column(*unit, kName), QStringList({"", "Care plan", "Follow-up"}));
    EXPECT_EQ(Column(*unit, kNrOfCase), QStringList({"1", "1", "1"}));
    const FacadeDataSet marta = FacadeProxy::Call(Anna(), GetPatientCaseCounts, m_marta, m_primary);
    EXPECT_EQ(Column(*marta, kName), QStringList({"Care plan", "Follow-up"}));
    // Karl does have a case, but not in this casebook, so the result has no row at all instead of
    // a row with the count 0.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetPatientCaseCounts, m_karl, m_school)->IsEmpty());
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetCaseTypes), kTermName), QStringList({"Care plan", "Follow-up"}));
}

namespace templates = OccasionTemplateFacade;

class OccasionTemplateStoreTest : public test::CasePlanWorld {
protected:
    FacadeSession Admin()
    {
        // The session is opened at the first call and reused for the rest of the test. It is Bo's
        // user signed in at Norrby with the administrator level, unlike the Bo() session, which is
        // refused below.
        if (m_admin.isEmpty())
            m_admin = OpenSession(m_boUserId, m_norrby, kUnitAdminLevel, m_boDataId);
        return {kEmbeddedServerName, m_admin, m_norrby};
    }

    // A template of three occasions with two activities each; its id.
    int AddTemplate()
    {
        auto [templateRow, occasions, activities] = FacadeProxy::Call(Admin(), templates::NewTemplate);
        templateRow->Append();
        templateRow->FieldByName(templates::Fields::kJournalTypeID).SetValue(m_primary);
        templateRow->FieldByName(templates::Fields::kName).SetAsString(QStringLiteral("Asthma"));
        templateRow->Post();
        // Occasions are numbered from 0, and an activity points to its occasion by that number,
        // not by an id. "A21" is thus the second activity of the third occasion, stored with
        // occasion 2 and sort order 1.
        for (int o = 0; o < 3; ++o) {
            occasions->Append();
            occasions->FieldByName(templates::Fields::kSortOrder).SetValue(o);
            occasions->FieldByName(templates::Fields::kName).SetAsString(QStringLiteral("O%1").arg(o));
            occasions->Post();
            for (int a = 0; a < 2; ++a) {
                activities->Append();
                activities->FieldByName(templates::Fields::kSortOrderOcc).SetValue(o);
                activities->FieldByName(templates::Fields::kSortOrder).SetValue(a);
                activities->FieldByName(templates::Fields::kName).SetAsString(QStringLiteral("A%1%2").arg(o).arg(a));
                activities->Post();
            }
        }
        return FacadeProxy::Call(Admin(), templates::SaveTemplate, *templateRow, *occasions, *activities);
    }

    static QStringList Positions(DataSet& rows)
    {
        QStringList positions;
        for (rows.First(); !rows.Eof(); rows.Next())
            positions << rows.FieldByName(templates::Fields::kName).AsString() + QLatin1Char('@') +
                             (rows.FindField(templates::Fields::kSortOrderOcc)
                                  ? rows.FieldByName(templates::Fields::kSortOrderOcc).AsString() + QLatin1Char('.')
                                  : QString()) +
                             rows.FieldByName(templates::Fields::kSortOrder).AsString();
        return positions;
    }

    QString m_admin;
};

TEST_P(OccasionTemplateStoreTest, DeletingAnOccasionOrActivityClosesTheGapItLeaves)
{
    const int id = AddTemplate();
    // Removing occasion 0 moves O1 and O2 to 0 and 1, and their activities with them. The next
    // call's occasion 1 is therefore O2: it removes A20, and A21 goes from 1.1 to 1.0. Swapping
    // the two calls would delete another activity.
    FacadeProxy::Call(Admin(), templates::DeleteTemplateOccasion, id, 0);
    FacadeProxy::Call(Admin(), templates::DeleteTemplateActivity, id, 1, 0);

    auto [occasions, activities] = FacadeProxy::Call(Anna(), templates::GetTemplate, id);
    EXPECT_EQ(Positions(*occasions), QStringList({"O1@0", "O2@1"}));
    EXPECT_EQ(Positions(*activities), QStringList({"A10@0.0", "A11@0.1", "A21@1.0"}));
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), templates::GetTemplates, m_primary), templates::Fields::kName),
              QStringList({"Asthma"}));

    // Once deleted, the template is gone from the list, and reading it by its id is an error, not
    // an empty result.
    FacadeProxy::Call(Admin(), templates::DeleteTemplate, id);
    EXPECT_TRUE(FacadeProxy::Call(Anna(), templates::GetTemplates, m_primary)->IsEmpty());
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), templates::GetTemplate, id); }),
              templates::kTemplateNotFoundCode);
}

TEST_P(OccasionTemplateStoreTest, TemplatesAreWrittenByAdministratorsAndReadWithCasebookAccess)
{
    const int id = AddTemplate();
    const struct {
        const char* what;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"delete as no administrator", [&] { FacadeProxy::Call(Anna(), templates::DeleteTemplate, id); }, 197},
        {"delete an occasion as no administrator", [&] { FacadeProxy::Call(Anna(), templates::DeleteTemplateOccasion, id, 0); },
         197},
        {"read without casebook access", [&] { FacadeProxy::Call(Bo(), templates::GetTemplate, id); }, 15},
        {"list without casebook access", [&] { FacadeProxy::Call(Bo(), templates::GetTemplates, m_primary); }, 15},
    };
    // All rows share one expectation, so the text in what tells which call failed.
    for (const auto& c : cases)
        EXPECT_EQ(test::FacadeErrorCodeOf(c.call), c.code) << c.what;
    // The refused deletions must have changed nothing: all three occasions are still there.
    auto [occasions, activities] = FacadeProxy::Call(Anna(), templates::GetTemplate, id);
    EXPECT_EQ(occasions->RecordCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(Backends, CaseListsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);
INSTANTIATE_TEST_SUITE_P(Backends, OccasionTemplateStoreTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
