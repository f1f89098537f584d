/*
 * Runs the status-check administration operations through the facade proxy on each database
 * backend and checks the rows served, their order, the error codes and the logged events. The
 * fixture creates terms by SQL, opens one session with administrator rights and one without, and
 * puts the first item into the Lung template through the facade itself. Tests then change data
 * with eva's session and read it back through the same facade, turning to SQL or the event log for
 * what the facade does not show. Since SetUp already makes one facade call, each test starts with
 * one item in Lung and one logged event.
 */
#include "AdminEvents.h"
#include "AdminStatusCheckFacade.h"
#include "AdminStatusCheckOperations.h"
#include "AdminTermOperations.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "StatusCheckRows.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

using test::CoreRows;
using test::FacadeErrorCodeOf;
namespace facade = AdminStatusCheckFacade;

// Reads one field of every row as text, in the order served. The loop moves the caller's own
// cursor to the end, so a caller that needs a current row afterwards must position it again. An
// empty set gives an empty list.
QStringList Column(const FacadeDataSet& rows, const QString& field)
{
    QStringList texts;
    for (rows->First(); !rows->Eof(); rows->Next())
        texts << rows->FieldByName(field).AsString();
    return texts;
}

// Templates "Lung" and "Heart" (usage 26), items "Wheezing" (values No, Yes), "Rate" and the
// inactive "Old sign" (usage 27); "Letter" is a plain term. The lung template holds Wheezing.
class AdminStatusCheckTest : public test::EmbeddedFacadeTest {
protected:
    // AddTerm finds its lists through term_usage_lists, and nothing in this fixture fills that
    // table. The migrations chosen here must therefore supply the lists of usages 26, 27 and 28,
    // besides the tables themselves.
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + AdminTermMigrations() + DataRowHeadMigrations() +
               StatusCheckEngine().TableMigrations() + StatusCheckMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAdminStatusCheckFacade(dispatcher); }

    // The base class goes first because the database and the sessions come from it. A skip raised
    // in the base only leaves the base's SetUp, so this one has to test for it and return before
    // it touches the database.
    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        const int norrby = rows.AddUnit("Norrby");
        // Opened without an administrator level, so this is the session that must be refused.
        m_anna = {kEmbeddedServerName, OpenSession(rows.AddUser({"anna", "pw"}), norrby)};
        m_eva = {kEmbeddedServerName, OpenSession(rows.AddUser({"eva", "pw"}), norrby, kSystemAdminLevel)};
        m_primary = rows.AddJournalType("Primary care");
        m_lung = AddTerm("Lung", 26);
        m_heart = AddTerm("Heart", 26);
        m_wheezing = AddTerm("Wheezing", 27);
        m_rate = AddTerm("Rate", 27);
        // Has the item usage but is inactive, so a refusal of this term can only come from its
        // state, while Letter below is active and lacks the usage.
        m_old = AddTerm("Old sign", 27, false);
        m_letter = AddTerm("Letter", 0);
        m_no = AddTerm("No", 28);
        m_yes = AddTerm("Yes", 28);
        // The value's own term id doubles as its sort order, so the values keep the order in which
        // they were created: No, then Yes.
        for (int value : {m_no, m_yes})
            SqlQuery(Db(), QStringLiteral("INSERT INTO term_values (term_id, value_term_id, sort_order) VALUES (?, ?, ?)"))
                .Bind(0, m_wheezing)
                .Bind(1, value)
                .Bind(2, value)
                .Exec();
        // Going through the facade instead of SQL gives the item its place 1 and also logs an
        // event, which the event test expects as its first entry.
        FacadeProxy::Call(m_eva, facade::AddTemplateItem, m_lung, m_wheezing);
    }

    // Inserts a term and returns its new id. With usage 0 the term joins no list and stays a plain
    // term; otherwise it is entered in the lists tied to that usage.
    int AddTerm(const QString& name, int usage, bool active = true)
    {
        const int id = SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name, active) VALUES (?, ?) RETURNING term_id"))
                           .Bind(0, name)
                           .Bind(1, active)
                           .ExecScalar()
                           .toInt();
        // The SELECT yields one entry per list of the usage. A usage without a list would add
        // nothing and raise no error, leaving a term that the facade treats as plain. The id again
        // serves as the sort order, so later terms come later.
        if (usage)
            SqlQuery(Db(), QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) "
                                          "SELECT list_id, ?, ? FROM term_usage_lists WHERE usage_id = ?"))
                .Bind(0, id)
                .Bind(1, id)
                .Bind(2, usage)
                .Exec();
        return id;
    }

    QStringList LungItems() { return Column(FacadeProxy::Call(m_eva, facade::GetTemplateItems, m_lung), "TermName"); }

    // Saves both values of Wheezing in the Lung template the way a client does: fetch the row,
    // edit it, post it and send only the delta. Lung must hold Wheezing, since otherwise the
    // fetched set is empty and there is no row to edit. An invalid QVariant stands for no value.
    void SetValues(const QVariant& defaultValue, const QVariant& remarkValue)
    {
        FacadeDataSet setting = FacadeProxy::Call(m_eva, facade::GetTemplateItemSetting, m_lung, m_wheezing);
        setting->Edit();
        setting->FieldByName("DefaultValue").SetValue(defaultValue);
        setting->FieldByName("RemarkValue").SetValue(remarkValue);
        // Post ends the edit, so that the change is part of the delta taken on the next line.
        setting->Post();
        FacadeProxy::Call(m_eva, facade::UpdateTemplateItemSettings, FacadeDelta(*setting));
    }

    FacadeSession m_anna;
    FacadeSession m_eva;
    // SetUp fills these ids; they stay 0 when the backend is skipped.
    int m_primary = 0;
    int m_lung = 0;
    int m_heart = 0;
    int m_wheezing = 0;
    int m_rate = 0;
    int m_old = 0;
    int m_letter = 0;
    int m_no = 0;
    int m_yes = 0;
};

// Wheezing holds place 1 from SetUp, so Rate gets place 2. The moves are then checked one after
// another on the same template.
TEST_P(AdminStatusCheckTest, ItemsJoinTheEndAndMoveOnePlaceWithinTheTemplate)
{
    FacadeProxy::Call(m_eva, facade::AddTemplateItem, m_lung, m_rate);
    EXPECT_EQ(LungItems(), (QStringList{"Wheezing", "Rate"}));
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetTemplateItems, m_lung), "SortOrder"), (QStringList{"1", "2"}));

    // Each move starts from the order the one before left. Rate goes up from 2 to 1; a second step
    // up at the top changes nothing and is no error; Wheezing, now last, likewise stays when moved
    // down; Rate moving down restores the first order.
    const struct {
        int item;
        int step;
        QStringList order;
    } moves[] = {
        {m_rate, -1, {"Rate", "Wheezing"}},
        {m_rate, -1, {"Rate", "Wheezing"}},
        {m_wheezing, 1, {"Rate", "Wheezing"}},
        {m_rate, 1, {"Wheezing", "Rate"}},
    };
    for (const auto& move : moves) {
        FacadeProxy::Call(m_eva, facade::MoveTemplateItem, m_lung, move.item, move.step);
        EXPECT_EQ(LungItems(), move.order) << move.step;
    }
    // After two real moves and two without effect the places are still 1 and 2, with no gap and no
    // repeat.
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetTemplateItems, m_lung), "SortOrder"), (QStringList{"1", "2"}));

    // Removal takes the item out of this template only. The term keeps its usage, so the list of
    // items still has it, along with the inactive Old sign.
    FacadeProxy::Call(m_eva, facade::RemoveTemplateItem, m_lung, m_wheezing);
    EXPECT_EQ(LungItems(), QStringList{"Rate"});
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetStatusCheckItems), "TermName"),
              (QStringList{"Old sign", "Rate", "Wheezing"}))
        << "a removed item stays an item";
}

// Covers the three ways a value can be given: a value term of the item, none (0 or null), and a
// term that is not among the item's values.
TEST_P(AdminStatusCheckTest, DefaultAndRemarkValuesAreValuesOfTheItemOrNone)
{
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetItemValues, m_wheezing), "TermName"), (QStringList{"No", "Yes"}));
    SetValues(m_no, m_yes);
    FacadeDataSet setting = FacadeProxy::Call(m_eva, facade::GetTemplateItemSetting, m_lung, m_wheezing);
    EXPECT_EQ(setting->FieldByName("ItemNAme").AsString(), "Wheezing");
    EXPECT_EQ(setting->FieldByName("DefaultValue").AsInteger(), m_no);
    EXPECT_EQ(setting->FieldByName("RemarkValue").AsInteger(), m_yes);

    // The two fields are cleared in different ways on purpose, one with 0 and one with null, and
    // both must read back as null.
    SetValues(0, QVariant());
    setting = FacadeProxy::Call(m_eva, facade::GetTemplateItemSetting, m_lung, m_wheezing);
    EXPECT_TRUE(setting->FieldByName("DefaultValue").IsNull()) << "0 is stored as none";
    EXPECT_TRUE(setting->FieldByName("RemarkValue").IsNull());

    // Letter is a real, active term but has no term_values row for Wheezing, so existing as a term
    // is not enough.
    EXPECT_EQ(FacadeErrorCodeOf([&] { SetValues(m_letter, QVariant()); }), facade::kValueUnknownCode);
    // Heart does not hold Wheezing. Asking for that setting gives an empty set, not an error, so a
    // caller has to check for a row before editing.
    EXPECT_TRUE(FacadeProxy::Call(m_eva, facade::GetTemplateItemSetting, m_heart, m_wheezing)->IsEmpty());
}

// Follows a casebook type through adding two templates and removing one, then compares the events
// logged on the way.
TEST_P(AdminStatusCheckTest, ACasebookTypeIsGivenActiveTemplatesOnce)
{
    FacadeProxy::Call(m_eva, facade::AddJournalTypeTemplate, m_primary, m_heart);
    FacadeProxy::Call(m_eva, facade::AddJournalTypeTemplate, m_primary, m_lung);
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetJournalTypeTemplates, m_primary), "TermName"),
              (QStringList{"Heart", "Lung"}));
    FacadeProxy::Call(m_eva, facade::RemoveJournalTypeTemplate, m_primary, m_heart);
    // Removing a template the type no longer has is accepted without an error, unlike
    // RemoveTemplateItem, which refuses an item that is not held. It logs nothing either: the
    // events below have a single removal of Heart.
    FacadeProxy::Call(m_eva, facade::RemoveJournalTypeTemplate, m_primary, m_heart);
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetJournalTypeTemplates, m_primary), "TermName"), QStringList{"Lung"});
    // The removal above ended only the link to the type; Heart is still offered as a template.
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetStatusCheckTemplates), "TermName"), (QStringList{"Heart", "Lung"}));

    // The time span runs from the epoch to a day ahead, so it takes in whatever this test and
    // SetUp logged. The first event expected is SetUp's own call; the other three come from the
    // calls above that changed something.
    QStringList events;
    for (const AdminEvent& event :
         AdminEventsBetween(Db(), QDateTime::fromMSecsSinceEpoch(0), QDateTime::currentDateTimeUtc().addDays(1)))
        events << QStringList{event.eventCode, event.eventAction, event.name1, event.name2}.join(QLatin1Char('|'));
    EXPECT_EQ(events, (QStringList{"SItm|I|Lung|Wheezing", "JSta|I|Primary care|Heart", "JSta|I|Primary care|Lung",
                                   "JSta|D|Primary care|Heart"}));
}

// Runs each refused call in turn on one shared database and then checks that the refusals left no
// trace.
TEST_P(AdminStatusCheckTest, TermsOfOtherUsagesInactiveItemsAndRepeatsAreRefused)
{
    // Heart keeps its template usage and loses only its active state, so its case below tests that
    // state and not the usage.
    SqlQuery(Db(), QStringLiteral("UPDATE terms SET active = ? WHERE term_id = ?")).Bind(0, false).Bind(1, m_heart).Exec();
    const struct {
        const char* what;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"a plain term as item", [&] { FacadeProxy::Call(m_eva, facade::AddTemplateItem, m_lung, m_letter); },
         facade::kItemUnknownCode},
        {"an inactive item", [&] { FacadeProxy::Call(m_eva, facade::AddTemplateItem, m_lung, m_old); }, facade::kItemUnknownCode},
        {"an item twice", [&] { FacadeProxy::Call(m_eva, facade::AddTemplateItem, m_lung, m_wheezing); },
         facade::kAlreadyThereCode},
        {"an item as template", [&] { FacadeProxy::Call(m_eva, facade::AddTemplateItem, m_rate, m_wheezing); },
         facade::kTemplateUnknownCode},
        {"an inactive template for a type", [&] { FacadeProxy::Call(m_eva, facade::AddJournalTypeTemplate, m_primary, m_heart); },
         facade::kTemplateUnknownCode},
        {"a template twice",
         [&] {
             // The first of the two calls succeeds and only the second is refused. It leaves the
             // one status_templates row that is counted at the end of the test.
             FacadeProxy::Call(m_eva, facade::AddJournalTypeTemplate, m_primary, m_lung);
             FacadeProxy::Call(m_eva, facade::AddJournalTypeTemplate, m_primary, m_lung);
         },
         facade::kAlreadyThereCode},
        {"an unknown type", [&] { FacadeProxy::Call(m_eva, facade::AddJournalTypeTemplate, m_primary + 100, m_lung); }, 1035},
        {"moving an item not held", [&] { FacadeProxy::Call(m_eva, facade::MoveTemplateItem, m_lung, m_rate, 1); },
         facade::kItemUnknownCode},
        {"removing an item not held", [&] { FacadeProxy::Call(m_eva, facade::RemoveTemplateItem, m_lung, m_rate); },
         facade::kItemUnknownCode},
    };
    // The cases depend on their order where they share rows, so a new case that succeeds in part
    // must be reflected in the two closing checks.
    for (const auto& refused : cases)
        EXPECT_EQ(FacadeErrorCodeOf(refused.call), refused.code) << refused.what;
    EXPECT_EQ(LungItems(), QStringList{"Wheezing"});
    EXPECT_EQ(CoreRows(Db()).Count("status_templates"), 1);
}

// Calls the operations with anna's session and expects the rights error from each, then makes sure
// that none of the writing ones took effect.
TEST_P(AdminStatusCheckTest, EveryOperationNeedsAnAdministrator)
{
    // Eva fetches and edits the row so that anna's update carries a well-formed change with a
    // valid value. The refusal can then only be about her rights. The edit stays in this local set
    // and is never sent by eva.
    FacadeDataSet setting = FacadeProxy::Call(m_eva, facade::GetTemplateItemSetting, m_lung, m_wheezing);
    setting->Edit();
    setting->FieldByName("DefaultValue").SetAsInteger(m_no);
    setting->Post();
    // Apart from the rights the arguments are ones eva could use: Rate is not yet in Lung, for
    // example, and Wheezing is. A call that slipped through would thus show up in the checks
    // below.
    const std::function<void()> calls[] = {
        [&] { FacadeProxy::Call(m_anna, facade::GetTemplateItemSetting, m_lung, m_wheezing); },
        [&] { FacadeProxy::Call(m_anna, facade::GetTemplateItems, m_lung); },
        [&] { FacadeProxy::Call(m_anna, facade::UpdateTemplateItemSettings, FacadeDelta(*setting)); },
        [&] { FacadeProxy::Call(m_anna, facade::GetJournalTypeTemplates, m_primary); },
        [&] { FacadeProxy::Call(m_anna, facade::GetStatusCheckTemplates); },
        [&] { FacadeProxy::Call(m_anna, facade::GetItemValues, m_wheezing); },
        [&] { FacadeProxy::Call(m_anna, facade::RemoveTemplateItem, m_lung, m_wheezing); },
        [&] { FacadeProxy::Call(m_anna, facade::GetStatusCheckItems); },
        [&] { FacadeProxy::Call(m_anna, facade::AddTemplateItem, m_lung, m_rate); },
        [&] { FacadeProxy::Call(m_anna, facade::AddJournalTypeTemplate, m_primary, m_lung); },
        [&] { FacadeProxy::Call(m_anna, facade::RemoveJournalTypeTemplate, m_primary, m_lung); },
        [&] { FacadeProxy::Call(m_anna, facade::MoveTemplateItem, m_lung, m_wheezing, 1); },
    };
    for (const auto& call : calls)
        EXPECT_EQ(FacadeErrorCodeOf(call), kAdminRightsRequiredCode);
    // Lung still has its one item, the default value prepared above was not stored, and no type
    // was given a template.
    EXPECT_EQ(LungItems(), QStringList{"Wheezing"});
    EXPECT_TRUE(
        FacadeProxy::Call(m_eva, facade::GetTemplateItemSetting, m_lung, m_wheezing)->FieldByName("DefaultValue").IsNull());
    EXPECT_EQ(CoreRows(Db()).Count("status_templates"), 0);
}

// Repeats every test of the fixture for each backend, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, AdminStatusCheckTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
