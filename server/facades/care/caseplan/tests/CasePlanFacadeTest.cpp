/*
 * Tests how the case plan facade saves, versions, reads and refuses cases, once per backend. A
 * test builds a PlanCase, turns it into the five recordsets of a CaseRecordsets or reads those
 * with GetCase, changes rows in them and hands them to Save. It then checks the result through the
 * facade or by counting rows in the tables. A change, deletion included, is made by saving the
 * whole set again, which adds a version.
 */
#include "CasePlanStore.h"
#include "CasePlanWorld.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "DemoDataRows.h"
#include "DiagnoseFacade.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "StoredLimitCases.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace CasePlanFacade;
using namespace CasePlanFacade::Fields;

// The codes for a casebook the session may not read, and for one it may not write.
constexpr int kReadDenied = 15;
constexpr int kWriteDenied = 242;

class CasePlanFacadeTest : public test::CasePlanWorld {
protected:
    // Two occasions with two activities and one, three in all; the tests below count on these
    // numbers. Only "Weight" has a module text, so the other activities show how a missing one is
    // read back.
    PlanCase AsthmaPlan() const
    {
        return {.occasions = {{QStringLiteral("Nurse visit"),
                               csEnded,
                               {{QStringLiteral("Weight"), csEnded, QStringLiteral("miGrowth;mcNew;vsNew:-1:")},
                                {QStringLiteral("Inhaler technique")}}},
                              {QStringLiteral("Doctor visit"), csActive, {{QStringLiteral("Lung function")}}}}};
    }

    void Save(const FacadeSession& session, CaseRecordsets& sets)
    {
        // The tuple has the same order as the parameters of SaveCase: case, occasions, activities,
        // care providers, links.
        auto& [caseRow, occasions, activities, careProviders, links] = sets;
        FacadeProxy::Call(session, SaveCase, *caseRow, *occasions, *activities, *careProviders, *links);
    }

    int StoredRows(const QString& table) { return test::CoreRows(Db()).Count(table); }
};

TEST_P(CasePlanFacadeTest, ACaseIsStoredWholeAsItsNextVersionAndOlderVersionsStayReadable)
{
    const QString id = AddCase(Anna(), AsthmaPlan());
    ASSERT_FALSE(id.isEmpty());

    CaseRecordsets edited = FacadeProxy::Call(Anna(), GetCase, id);
    auto& [caseRow, occasions, activities, careProviders, links] = edited;
    // Fields are read from the current row, so the cursor is put on the only row first.
    caseRow->First();
    EXPECT_EQ(caseRow->FieldByName(kVersion).AsInteger(), 1);
    EXPECT_EQ(caseRow->FieldByName(kUnitID).AsInteger(), m_norrby);
    EXPECT_EQ(caseRow->FieldByName(kCreatedBy).AsInteger(), m_annaDataId);
    EXPECT_EQ(Column(*activities, kName), QStringList({"Weight", "Inhaler technique", "Lung function"}));
    caseRow->Edit();
    caseRow->FieldByName(kStatus).SetValue(int(csEnded));
    caseRow->Post();
    // Column has run the cursor past the end of this recordset. Last puts it on "Lung function",
    // the row to delete.
    activities->Last();
    activities->Delete();
    links->Append();
    links->FieldByName(kModuleID).SetValue(124);
    // The link names another casebook than the case's own, so the value read back can only come
    // from this row.
    links->FieldByName(kJournalTypeID).SetValue(m_school);
    links->FieldByName(kPatientID).SetValue(m_marta);
    links->Post();
    // The whole set is sent, unchanged rows too, and becomes version 2.
    Save(Anna(), edited);

    auto [newest, newestOccasions, newestActivities, newestProviders, newestLinks] = FacadeProxy::Call(Anna(), GetCase, id);
    newest->First();
    EXPECT_EQ(newest->FieldByName(kVersion).AsInteger(), 2);
    EXPECT_EQ(newest->FieldByName(kStatus).AsInteger(), int(csEnded));
    EXPECT_EQ(Column(*newestOccasions, kName), QStringList({"Nurse visit", "Doctor visit"}));
    EXPECT_EQ(Column(*newestActivities, kName), QStringList({"Weight", "Inhaler technique"}));
    // An activity without a module text reads back as an empty string.
    EXPECT_EQ(Column(*newestActivities, kModule), QStringList({"miGrowth;mcNew;vsNew:-1:", ""}));
    EXPECT_EQ(Column(*newestProviders, kUserDataID), QStringList({QString::number(m_annaDataId)}));
    EXPECT_EQ(Column(*newestLinks, kJournalTypeID), QStringList({QString::number(m_school)}));

    // Version 1 has to be as it was first saved: active, with all three activities and without the
    // link added later.
    auto [first, firstOccasions, firstActivities, firstProviders, firstLinks] = FacadeProxy::Call(Anna(), GetCaseVersion, id, 1);
    first->First();
    EXPECT_EQ(first->FieldByName(kStatus).AsInteger(), int(csActive));
    EXPECT_EQ(firstActivities->RecordCount(), 3);
    EXPECT_TRUE(firstLinks->IsEmpty());
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetCaseVersions, id), kVersion), QStringList({"1", "2"}));
}

TEST_P(CasePlanFacadeTest, ASaveOfAStaleVersionIsRefusedAndStoresNothing)
{
    const QString id = AddCase(Anna(), AsthmaPlan());
    // Both sets are read at version 1. Saving the first makes version 2, so the second is then
    // based on a version that is no longer the newest.
    CaseRecordsets first = FacadeProxy::Call(Anna(), GetCase, id);
    CaseRecordsets second = FacadeProxy::Call(Anna(), GetCase, id);
    Save(Anna(), first);
    // Counted after the accepted save, so that any difference later comes from the refused one.
    const int occasionRows = StoredRows(QStringLiteral("case_occasions"));

    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Save(Anna(), second); }), kStaleCaseVersionCode);

    EXPECT_EQ(StoredRows(QStringLiteral("case_occasions")), occasionRows);
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetCaseVersions, id), kVersion), QStringList({"1", "2"}));
}

TEST_P(CasePlanFacadeTest, ADeletedCaseLeavesThePatientsCasesButKeepsItsVersions)
{
    const QString kept = AddCase(Anna(), AsthmaPlan());
    const QString deleted = AddCase(Anna(), {.name = QStringLiteral("Old plan")});
    CaseRecordsets sets = FacadeProxy::Call(Anna(), GetCase, deleted);
    std::get<0>(sets)->First();
    std::get<0>(sets)->Edit();
    // Deleting is a normal save with this flag set. It adds a version marked as deleted and
    // removes none, which is why the versions read "False", "True" at the end.
    std::get<0>(sets)->FieldByName(kDeleted).SetValue(true);
    std::get<0>(sets)->Post();
    Save(Anna(), sets);

    auto [cases, occasions, activities, careProviders, links] = FacadeProxy::Call(Anna(), GetPatientCases, m_marta, m_primary);
    EXPECT_EQ(Column(*cases, kCaseId), QStringList({kept}));
    // These are the two occasions and three activities of the kept case alone.
    EXPECT_EQ(occasions->RecordCount(), 2);
    EXPECT_EQ(activities->RecordCount(), 3);
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetCaseVersions, deleted), kDeleted), QStringList({"False", "True"}));
}

TEST_P(CasePlanFacadeTest, CasesAreReadAndWrittenWithTheRightsOfTheirCasebookAndUnit)
{
    const QString annas = AddCase(Anna(), AsthmaPlan());
    // Gives back a call to be run later that saves a new case. The session and plan are copied
    // into it, because they are parameters that no longer exist when the call runs.
    const auto saveAs = [&](const FacadeSession& session, const PlanCase& plan) {
        return [&, session, plan] {
            CaseRecordsets sets = NewCaseRecordsets(plan);
            Save(session, sets);
        };
    };
    // The case is read in Anna's session whoever saves it. Bo's own rights are then tested by the
    // save alone, not by the read before it.
    const auto changeAs = [&](const FacadeSession& session) {
        return [&, session] {
            CaseRecordsets sets = FacadeProxy::Call(Anna(), GetCase, annas);
            Save(session, sets);
        };
    };
    // Bo's unit is given write access to "Primary care" to show the unit rule on its own.
    const struct {
        // The rows differ in which rule refuses. Bo may not read the casebook, Anna may read the
        // school casebook but not write it, and Anna's session is at Norrby, so Söderby's lists
        // are closed to her. Version 2 is not found because the case was saved only once.
        const char* what;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"read without access", [&] { FacadeProxy::Call(Bo(), GetCase, annas); }, kReadDenied},
        {"patient cases without access", [&] { FacadeProxy::Call(Bo(), GetPatientCases, m_marta, m_primary); }, kReadDenied},
        {"versions without access", [&] { FacadeProxy::Call(Bo(), GetCaseVersions, annas); }, kReadDenied},
        {"new case in a casebook only read", saveAs(Anna(), {.journalTypeId = m_school}), kWriteDenied},
        {"unknown case", [&] { FacadeProxy::Call(Anna(), GetCase, QStringLiteral("{00000000-0000-0000-0000-000000000001}")); },
         kCaseNotFoundCode},
        {"version not stored", [&] { FacadeProxy::Call(Anna(), GetCaseVersion, annas, 2); }, kCaseNotFoundCode},
        {"unit cases of another unit", [&] { FacadeProxy::Call(Anna(), GetUnitCases, m_soderby, 0); }, 244},
        {"unit counts of another unit", [&] { FacadeProxy::Call(Anna(), GetUnitCaseCounts, m_soderby); }, 244},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::FacadeErrorCodeOf(c.call), c.code) << c.what;

    // This has to come after the loop, whose first rows need Bo to be without access. With the
    // casebook now open to Bo's unit, changing Anna's case fails only because it belongs to
    // Norrby, and the same rights are enough for a new case of his own.
    test::CoreRows(Db()).SetAccess(m_soderby, m_primary, 2);
    EXPECT_EQ(test::FacadeErrorCodeOf(changeAs(Bo())), kCaseOfAnotherUnitCode);
    EXPECT_EQ(test::FacadeErrorCodeOf(saveAs(Bo(), {})), test::kNoFacadeError);
}

// A case's, an occasion's and an activity's comment are each stored up to the general text limit.
TEST_P(CasePlanFacadeTest, CommentsAreStoredUpToTheLimit)
{
    // Sums up what is stored in one text: the number of cases and the length of their comments,
    // then the comment lengths of occasions and of activities. One case with a comment of 10
    // characters and no other comments gives "1/10 0 0". SUM over no rows is NULL, which could
    // make the whole joined text NULL, hence COALESCE.
    const auto stored = [this] {
        return SqlQuery(Db(),
                        QStringLiteral("SELECT (SELECT COUNT(*) || '/' || COALESCE(SUM(LENGTH(comment)), 0) FROM case_plans) "
                                       "|| ' ' || (SELECT COALESCE(SUM(LENGTH(comment)), 0) FROM case_occasions) || ' ' || "
                                       "(SELECT COALESCE(SUM(LENGTH(comment)), 0) FROM case_activities)"))
            .ExecScalar()
            .toString();
    };
    // Takes the recordset to write in and gives back a call that takes the comment's size. Each
    // such call saves a new case, with the comment in the first row of that recordset.
    const auto saveWithCommentIn = [this](int recordset) {
        return [this, recordset](qsizetype size) {
            CaseRecordsets sets = NewCaseRecordsets(AsthmaPlan());
            // std::get needs an index known at compile time, so the three recordsets are put in an
            // array that can be indexed by a variable: 0 the case, 1 the occasions, 2 the
            // activities.
            DataSet* rows[] = {std::get<0>(sets).get(), std::get<1>(sets).get(), std::get<2>(sets).get()};
            rows[recordset]->First();
            rows[recordset]->Edit();
            rows[recordset]->FieldByName(kComment).SetAsString(QString(size, QLatin1Char('c')));
            rows[recordset]->Post();
            Save(Anna(), sets);
        };
    };
    test::ExpectStoredUpToLimit(kStoredTextLimit,
                                {{"SaveCase, the case", saveWithCommentIn(0)},
                                 {"SaveCase, an occasion", saveWithCommentIn(1)},
                                 {"SaveCase, an activity", saveWithCommentIn(2)}},
                                stored);
}

TEST_P(CasePlanFacadeTest, ACaseWithInvalidContentIsRefusedWhole)
{
    const struct {
        const char* what;
        // Faults that a PlanCase can express are set here. The others, such as wrong numbering,
        // are made by change in the finished recordsets; an empty change is skipped in the loop.
        PlanCase plan;
        std::function<void(CaseRecordsets&)> change;
        int code;
    } cases[] = {
        {"status 3", {.status = 3}, {}, kCaseStatusCode},
        {"activity status 5",
         {.occasions = {{QStringLiteral("Visit"), csActive, {{QStringLiteral("Talk"), 5}}}}},
         {},
         kCaseStatusCode},
        {"type not of the list", {.type = 999999}, {}, kCaseTypeNotListedCode},
        {"unknown patient", {.patientId = 999999}, {}, kCasePatientNotFoundCode},
        {"unknown care provider", {.careProviderDataIds = {999999}}, {}, kCareProviderNotFoundCode},
        {"activity of no occasion",
         {.occasions = {{QStringLiteral("Visit"), csActive, {{QStringLiteral("Talk")}}}}},
         [](CaseRecordsets& sets) {
             DataSet& activities = *std::get<2>(sets);
             activities.First();
             activities.Edit();
             // The plan's only occasion has number 0, so number 3 points to none.
             activities.FieldByName(kSortOrderOcc).SetValue(3);
             activities.Post();
         },
         kActivityWithoutOccasionCode},
        {"gap in the occasions",
         {.occasions = {{QStringLiteral("First")}, {QStringLiteral("Second")}}},
         [](CaseRecordsets& sets) {
             DataSet& occasions = *std::get<1>(sets);
             occasions.Last();
             occasions.Edit();
             // The two occasions are numbered 0 and 1. Moving the second to 2 leaves 0 and 2, with
             // 1 missing.
             occasions.FieldByName(kSortOrder).SetValue(2);
             occasions.Post();
         },
         kCaseSortOrderCode},
        {"two case rows",
         {},
         [](CaseRecordsets& sets) {
             // NewCaseRecordsets has already made one case row, so this one is the second.
             std::get<0>(sets)->Append();
             std::get<0>(sets)->FieldByName(kName).SetAsString(QStringLiteral("Second"));
             std::get<0>(sets)->Post();
         },
         kOneCaseAtATimeCode},
    };
    for (const auto& c : cases) {
        CaseRecordsets sets = NewCaseRecordsets(c.plan);
        if (c.change)
            c.change(sets);
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { Save(Anna(), sets); }), c.code) << c.what;
    }
    // No case is saved successfully in this test, so the tables must be empty. The heads are
    // counted too, since a refusal may not leave a head without its version.
    for (const char* table : {"case_heads", "case_plans", "case_occasions", "case_activities", "case_care_providers"})
        EXPECT_EQ(StoredRows(QString::fromLatin1(table)), 0) << table;
}

// This covers all tests of the suite, also the one defined after it.
INSTANTIATE_TEST_SUITE_P(Backends, CasePlanFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// The diagnosis is written straight into its table, then read through the case plan facade, which
// must return its code and the time it was written.
TEST_P(CasePlanFacadeTest, APatientsDiagnosesAreListedWithTheDateTheyWereWritten)
{
    const DataRowTable table(DiagnoseFacade::DiagnoseModule());
    const QDateTime written(QDate(2026, 3, 12), QTime(9, 30));
    DataRowValues values = DemoFirstVersion(Db(), table, {m_primary, m_norrby, m_annaDataId}, m_marta, written);
    const QList<FieldDef>& defs = table.FieldDefs();
    for (const auto& [name, value] : {std::pair<QString, QVariant>{DiagnoseFacade::Fields::kCode, QStringLiteral("J45")},
                                      {DiagnoseFacade::Fields::kName, QStringLiteral("Asthma")},
                                      {DiagnoseFacade::Fields::kChronicDia, false}}) {
        // The values are held by position, in the order of the field definitions, so the position
        // is looked up by the field's name.
        const auto def = std::find_if(defs.begin(), defs.end(), [&](const FieldDef& field) { return field.name == name; });
        // Stops the test if the name is not found; the end position would otherwise be used as an
        // index beyond the last field.
        ASSERT_NE(def, defs.end()) << name.toStdString();
        values[int(def - defs.begin())] = value;
    }
    table.InsertVersion(Db(), values);

    const auto [diagnoses, complements] = FacadeProxy::Call(Anna(), GetPatientDiagnoses, m_marta, m_primary, 0, 0);

    ASSERT_EQ(diagnoses->RecordCount(), 1);
    diagnoses->First();
    EXPECT_EQ(diagnoses->FieldByName(Fields::kCode).AsString(), QStringLiteral("J45"));
    // The whole date and time is expected back, 9:30 included, not only the day.
    EXPECT_EQ(diagnoses->FieldByName(Fields::kDataDate).AsDateTime(), written);
}

} // namespace
} // namespace qor
