/*
 * Drives the occasion template operations end to end through FacadeProxy, with the server set up
 * by the fixture's migrations, registration and casebook access. The list of a user's casebook
 * types is checked for its content and for its refusals. Templates are then written through the
 * administrators' operations and read back both there and through the unit's own operation, which
 * shows that the two work on the same rows. Rows a test needs beyond the fixture's are put
 * straight into the database first.
 */
#include "AdminOccasionTemplateFacade.h"
#include "CasebookWorld.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "OccasionTemplateFacade.h"
#include "OccasionTemplates.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace occasion = OccasionTemplateFacade;
using namespace OccasionTemplateFacade::Fields;

// Norrby reads "Primary care" and writes "School health"; Söderby has "Child health" only.
class OccasionTemplateFacadeTest : public test::CasebookWorld<test::EmbeddedFacadeTest> {
protected:
    // The numbers are access levels to a casebook type: 1 reads and 2 writes. Norrby gets no level
    // for "Child health" here, which the tests rely on when they expect two types for its member.
    OccasionTemplateFacadeTest() : CasebookWorld({.norrby = {.primary = 1, .school = 2}, .soderby = {.child = 3}}) {}

    QList<Migration> Migrations() const override { return CoreMigrations() + OccasionTemplateMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterOccasionTemplateFacade(dispatcher); }

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna}; }
};

TEST_P(OccasionTemplateFacadeTest, TheUserGetsTheActiveCasebookTypesOfTheUnitByName)
{
    // The retired type gets a level above the two others, so its inactive flag is the one thing
    // that can keep it out of the answer.
    const int retired = test::CoreRows(Db()).AddJournalType("Retired care");
    test::CoreRows(Db()).SetAccess(m_norrby, retired, 3);
    SqlQuery(Db(), QStringLiteral("UPDATE journal_types SET active = FALSE WHERE journal_type_id = :id"))
        .Bind(QStringLiteral("id"), retired)
        .Exec();
    // Level 0 is set explicitly, to show that it counts as no access.
    test::CoreRows(Db()).SetAccess(m_norrby, m_child, 0);

    const FacadeDataSet types = FacadeProxy::Call(Anna(), occasion::GetUserJournalTypes, m_norrby, m_annaUserId);
    // Both lists are compared in order. The ids in the second line must follow the names in the
    // first, so a row that paired a name with another type's id would fail.
    EXPECT_EQ(test::ColumnTexts(*types, kName), QStringList({"Primary care", "School health"}));
    EXPECT_EQ(test::ColumnTexts(*types, kJournalTypeID), QStringList({QString::number(m_primary), QString::number(m_school)}));
}

TEST_P(OccasionTemplateFacadeTest, AnotherUserOrAUnitOfWhichTheCallerIsNoMemberIsRefused)
{
    struct Case {
        const char* what;
        int unitId;
        int userId;
        int code;
    };
    // Each case has one thing wrong. User id 0 is refused like another user's id and does not
    // stand for the caller; the last case keeps the caller's own id so that the unit is what gets
    // refused.
    const Case cases[] = {
        {"another user", m_norrby, m_boUserId, occasion::kJournalTypesOfAnotherUserCode},
        {"no user", m_norrby, 0, occasion::kJournalTypesOfAnotherUserCode},
        {"another unit", m_soderby, m_annaUserId, 244},
    };
    for (const Case& c : cases)
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), occasion::GetUserJournalTypes, c.unitId, c.userId); }),
                  c.code)
            << c.what;
}

// The console's case templates: an administrator makes, reads and deletes them; a user who is no
// administrator reads none.
TEST_P(OccasionTemplateFacadeTest, TheConsolesCaseTemplatesAreTheTemplatesOfTheCasebookTypeForAdministratorsOnly)
{
    namespace admin = AdminOccasionTemplateFacade;
    // The same user as in Anna(), but in a session with the unit administrator level that the
    // admin operations ask for.
    const FacadeSession administrator{kEmbeddedServerName, OpenSession(m_annaUserId, m_norrby, kUnitAdminLevel, m_annaDataId)};
    // The three record sets are filled in and sent back together; activities stays as it came, so
    // the template is saved with an occasion and no activity.
    auto [templateRow, occasions, activities] = FacadeProxy::Call(administrator, admin::NewOccasionTemplate);
    templateRow->Append();
    templateRow->FieldByName(kName).SetAsString(QStringLiteral("Asthma follow-up"));
    templateRow->FieldByName(kJournalTypeID).SetAsInteger(m_school);
    templateRow->FieldByName(kDescription).SetAsString(QStringLiteral("Twice a year"));
    templateRow->Post();
    occasions->Append();
    occasions->FieldByName(kName).SetAsString(QStringLiteral("Spirometry"));
    occasions->FieldByName(kSortOrder).SetAsInteger(0);
    occasions->Post();
    // The id returned by the save is what the later reads and the deletion go by.
    const int templateId = FacadeProxy::Call(administrator, admin::UpdateOccasionTemplate, FacadeRows(*templateRow),
                                             FacadeRows(*occasions), FacadeRows(*activities));

    const FacadeDataSet stored = FacadeProxy::Call(administrator, admin::GetOccasionTemplate, templateId);
    EXPECT_EQ(test::ColumnTexts(*stored, kName), QStringList{"Asthma follow-up"});
    EXPECT_EQ(test::ColumnTexts(*stored, kDescription), QStringList{"Twice a year"});
    EXPECT_EQ(test::ColumnTexts(*FacadeProxy::Call(administrator, admin::GetOccasionTemplates, m_school), kName),
              QStringList{"Asthma follow-up"});
    const auto [storedOccasions, storedActivities] = FacadeProxy::Call(administrator, admin::GetOccasionTemplateTypes,
                                                                       templateId);
    EXPECT_EQ(test::ColumnTexts(*storedOccasions, kName), QStringList{"Spirometry"});
    const FacadeSession bo{kEmbeddedServerName, m_bo};
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(bo, admin::GetOccasionTemplates, m_child); }), 197)
        << "no administrator";
    // Anna's ordinary session has no administrator level, so this read shows that the unit's
    // operation does without it.
    EXPECT_EQ(test::ColumnTexts(*FacadeProxy::Call(Anna(), occasion::GetTemplates, m_school), kName),
              QStringList{"Asthma follow-up"})
        << "the unit's own read of the same templates";

    FacadeProxy::Call(administrator, admin::DeleteOccasionTemplate, templateId);
    // Reading a deleted template must raise the not-found code; an empty record set would fail
    // here.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(administrator, admin::GetOccasionTemplate, templateId); }),
              occasion::kTemplateNotFoundCode);
}

INSTANTIATE_TEST_SUITE_P(Backends, OccasionTemplateFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
