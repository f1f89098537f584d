/*
 * Checks what the wait list facade returns for entries, categories, versions, summaries, reports
 * and a patient's waitings. SetUp adds two lists at Norrby and one at Söderby, and Save turns an
 * Entry into the three data sets the facade takes. Tests save a few entries that differ in one
 * respect, then compare whole columns of the result, so a wrongly included row shows up as well as
 * a missing one. Many also repeat the read from Bo()'s session to see it refused.
 */
#include "DataSet.h"
#include "DataSetValue.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "ManualClock.h"
#include "PlannerServerFixture.h"
#include "SqlQuery.h"
#include "TmWaitListFacade.h"

#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

namespace waiting = TmWaitListFacade;

// Day offsets in the tests count from this date. The clock stands at noon while booking dates are
// stored at midnight, so a date due today already lies behind the clock without being overdue.
const QDate kToday(2026, 3, 4);
const QDateTime kNoon(kToday, QTime(12, 0));

using test::CodeOf;
using test::ColumnTexts;

class TmWaitListReadsTest : public test::PlannerServerTest {
protected:
    // The defaults describe an ordinary waiting entry, so a test names only what it varies.
    // Designated initializers must follow the order of the fields here.
    struct Entry {
        QString description = QStringLiteral("Mole");
        QString priority = QStringLiteral("N");
        int bookFromDays = 0; // from today
        int bookBeforeDays = 30;
        QList<int> patients;
        bool booked = false;
        bool deleted = false;
        int categoryId = 0;
        int links = 0;
    };

    void SetUp() override
    {
        // The base has to run first, since the lists need its unit ids. Its skip has to be checked
        // again here, because the return in the base ends only that function.
        test::PlannerServerTest::SetUp();
        if (IsSkipped())
            return;
        m_surgery = AddList(m_norrby, "Surgery");
        m_physio = AddList(m_norrby, "Physiotherapy");
        // This m_lab is a wait list id and hides the base fixture's resource id of the same name.
        m_lab = AddList(m_soderby, "Lab");
    }

    int AddList(int unit, const QString& name)
    {
        SqlQuery(Db(), "INSERT INTO tm_wait_lists (unit_id, name) VALUES (:unit, :name)")
            .Bind("unit", unit)
            .Bind("name", name)
            .Exec();
        return SqlQuery(Db(), "SELECT MAX(tm_wait_list_id) FROM tm_wait_lists").ExecScalar().toInt();
    }

    // Returns the term's id, not that of the category row, because CategoryID on an entry and
    // TermID in the category list both hold the term.
    int AddCategory(int list, const QString& name, int sortOrder)
    {
        SqlQuery(Db(), "INSERT INTO terms (term_name) VALUES (:name)").Bind("name", name).Exec();
        const int term = SqlQuery(Db(), "SELECT MAX(term_id) FROM terms").ExecScalar().toInt();
        SqlQuery(Db(), "INSERT INTO tm_wait_list_categories (tm_wait_list_id, term_id, sort_order) VALUES (:list, :term, :order)")
            .Bind("list", list)
            .Bind("term", term)
            .Bind("order", sortOrder)
            .Exec();
        return term;
    }

    // Asks the facade for empty data sets, fills them from the spec and saves them in one call.
    // The session must belong to the list's unit, so entries on m_lab are saved with Bo(). Returns
    // the id of the stored entry.
    QString Save(int list, const Entry& spec, const FacadeSession& session)
    {
        auto [entry, patients, links] = FacadeProxy::Call(session, waiting::NewWaitingEntry);
        entry->Append();
        entry->FieldByName("TmWaitListID").SetAsInteger(list);
        entry->FieldByName("Description").SetAsString(spec.description);
        entry->FieldByName("Priority").SetAsString(spec.priority);
        // An empty time with a valid date becomes midnight in QDateTime, so bookFromDays 1 gives 5
        // March 2026 at 00:00.
        entry->FieldByName("BookFrom").SetAsDateTime(QDateTime(kToday.addDays(spec.bookFromDays), {}));
        entry->FieldByName("BookBefore").SetAsDateTime(QDateTime(kToday.addDays(spec.bookBeforeDays), {}));
        entry->FieldByName("Booked").SetAsBoolean(spec.booked);
        entry->FieldByName("Deleted").SetAsBoolean(spec.deleted);
        // Zero means no category and leaves the field unset.
        if (spec.categoryId)
            entry->FieldByName("CategoryID").SetAsInteger(spec.categoryId);
        entry->Post();
        for (int patient : spec.patients) {
            patients->Append();
            patients->FieldByName("PatientID").SetAsInteger(patient);
            patients->Post();
        }
        // The ids only have to differ: links 2 gives 70 and 71, and the tests check just their
        // number.
        for (int i = 0; i < spec.links; ++i) {
            links->Append();
            links->FieldByName("DataRowID").SetAsInteger(70 + i);
            links->Post();
        }
        return FacadeProxy::Call(session, waiting::SaveWaitingEntry, *entry, *patients, *links);
    }

    QString Save(int list, const Entry& spec) { return Save(list, spec, Anna()); }

    // Fixed before SetUp runs. The version test moves it forward to tell two saves apart.
    test::ManualClock m_clock{kNoon};
    int m_surgery = 0, m_physio = 0, m_lab = 0;
};

// Of five saved entries two are expected: the booked one, the deleted one and the one on m_physio
// must stay out. The counts belong to each entry, so the first has one patient and two links, the
// pair two patients and no links.
TEST_P(TmWaitListReadsTest, ItemsAreTheListsWaitingEntriesWithTheirCountsAndDates)
{
    const QString karin = Save(m_surgery, {.priority = "H", .patients = {m_karin}, .links = 2});
    const QString both = Save(m_surgery, {.description = "Pair", .bookFromDays = 1, .patients = {m_karin, m_olle}});
    Save(m_surgery, {.description = "Booked", .patients = {m_karin}, .booked = true});
    Save(m_surgery, {.description = "Deleted", .patients = {m_karin}, .deleted = true});
    Save(m_physio, {.description = "Other list", .patients = {m_karin}});

    auto items = FacadeProxy::Call(Anna(), waiting::GetItems, m_surgery);
    ASSERT_EQ(ColumnTexts(*items, "Description"), QStringList({"Mole", "Pair"}));
    items->First();
    EXPECT_EQ(items->FieldByName("TmWItemID").AsString(), karin);
    EXPECT_EQ(items->FieldByName("Priority").AsString(), "H");
    EXPECT_EQ(items->FieldByName("BookFrom").AsDateTime().date(), kToday);
    EXPECT_EQ(items->FieldByName("BookBefore").AsDateTime().date(), kToday.addDays(30));
    // Save sets neither date, and both must come back as null rather than as some default date.
    EXPECT_TRUE(items->FieldByName("Called").IsNull());
    EXPECT_TRUE(items->FieldByName("WaitedSince").IsNull()) << "no waited-since date was given";
    EXPECT_EQ(ColumnTexts(*items, "PatientCount"), QStringList({"1", "2"}));
    EXPECT_EQ(ColumnTexts(*items, "DataRowCount"), QStringList({"2", "0"}));
    EXPECT_EQ(ColumnTexts(*items, "TmWItemID").last(), both);

    EXPECT_EQ(CodeOf([&] { FacadeProxy::Call(Bo(), waiting::GetItems, m_surgery); }), 244);
    // m_lab was the last list added and has the highest id, so ten more is an id no list has. That
    // gives 347, while an existing list of another unit gives 244.
    EXPECT_EQ(CodeOf([&] { FacadeProxy::Call(Anna(), waiting::GetItems, m_lab + 10); }), 347);
}

TEST_P(TmWaitListReadsTest, SavingKeepsTheCallDateDurationAndRefusesABadPriorityOrBookingWindow)
{
    const QString id = Save(m_surgery, {.patients = {m_karin}});
    // The patients and links that were read go back with the changed entry, since the save takes
    // all three sets.
    auto [entry, patients, links] = FacadeProxy::Call(Anna(), waiting::GetWaitingEntry, id);
    entry->Edit();
    entry->FieldByName("Called").SetAsDateTime(QDateTime(kToday, {}));
    entry->FieldByName("Duration").SetAsInteger(25);
    entry->Post();
    FacadeProxy::Call(Anna(), waiting::SaveWaitingEntry, *entry, *patients, *links);
    auto stored = std::get<0>(FacadeProxy::Call(Anna(), waiting::GetWaitingEntry, id));
    EXPECT_EQ(stored->FieldByName("Called").AsDateTime().date(), kToday);
    EXPECT_EQ(stored->FieldByName("Duration").AsInteger(), 25);

    struct Case {
        QString priority;
        int bookBeforeDays;
        int code; // 0: saved
        QString storedPriority;
    };
    // BookFrom is today in each case. With 0 days the window opens and closes on 4 March, which is
    // allowed; with -1 it would close on 3 March, before it opens, and gives 455. An unknown
    // priority gives 454.
    const Case cases[] = {
        {"L", 0, 0, "L"}, // book before on the call/book day itself
        {"", 5, 0, "N"},  // no priority is normal
        {"X", 5, 454, ""},
        {"H", -1, 455, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.priority + QString::number(c.bookBeforeDays)).toStdString());
        const Entry spec{.priority = c.priority, .bookBeforeDays = c.bookBeforeDays, .patients = {m_olle}};
        if (c.code) {
            EXPECT_EQ(CodeOf([&] { Save(m_physio, spec); }), c.code);
            continue;
        }
        const QString saved = Save(m_physio, spec);
        EXPECT_EQ(std::get<0>(FacadeProxy::Call(Anna(), waiting::GetWaitingEntry, saved))->FieldByName("Priority").AsString(),
                  c.storedPriority);
    }
    // Only the two cases with code 0 leave a row. The entry saved first is on m_surgery and does
    // not count here.
    EXPECT_EQ(FacadeProxy::Call(Anna(), waiting::GetItems, m_physio)->RecordCount(), 2) << "the refused saves stored nothing";
}

TEST_P(TmWaitListReadsTest, CategoriesAreTheListsTermsInTheirOrder)
{
    // Knee is added first but has the higher sort order, so Hip must come first. The category on
    // m_physio must not appear.
    const int knee = AddCategory(m_surgery, "Knee", 2);
    const int hip = AddCategory(m_surgery, "Hip", 1);
    AddCategory(m_physio, "Back", 1);
    auto categories = FacadeProxy::Call(Anna(), waiting::GetCategories, m_surgery);
    EXPECT_EQ(ColumnTexts(*categories, "TermName"), QStringList({"Hip", "Knee"}));
    EXPECT_EQ(ColumnTexts(*categories, "TermID"), QStringList({QString::number(hip), QString::number(knee)}));
    EXPECT_EQ(CodeOf([&] { FacadeProxy::Call(Bo(), waiting::GetCategories, m_surgery); }), 244);
}

TEST_P(TmWaitListReadsTest, VersionsNameWhoSavedEachNewestFirst)
{
    const QString id = Save(m_surgery, {.patients = {m_karin}});
    auto [entry, patients, links] = FacadeProxy::Call(Anna(), waiting::GetWaitingEntry, id);
    // The second save happens at 13:00 from Berit()'s session. The entry is sent back unedited,
    // and the save still makes version 2.
    m_clock.Set(kNoon.addSecs(3600));
    FacadeProxy::Call(Berit(), waiting::SaveWaitingEntry, *entry, *patients, *links);
    auto versions = FacadeProxy::Call(Anna(), waiting::GetItemVersions, id);
    EXPECT_EQ(ColumnTexts(*versions, "TmWItemVersion"), QStringList({"2", "1"}));
    EXPECT_EQ(ColumnTexts(*versions, "CreatedByName"), QStringList({"Berit Holm", "Anna Berg"}));
    versions->First();
    EXPECT_EQ(versions->FieldByName("Created").AsDateTime(), kNoon.addSecs(3600));
    EXPECT_EQ(CodeOf([&] { FacadeProxy::Call(Bo(), waiting::GetItemVersions, id); }), 244);
    // An unknown entry gives 344, not the 347 of an unknown list.
    EXPECT_EQ(CodeOf([&] { FacadeProxy::Call(Anna(), waiting::GetItemVersions, "{00000000-0000-0000-0000-000000000009}"); }),
              344);
}

// An entry counts once its BookFrom day has come and it is not booked. Surgery therefore counts
// the first two of its four, and only the one due yesterday has passed.
TEST_P(TmWaitListReadsTest, SummaryCountsTheEntriesToCallAndTheOverdueOnesOfTheSessionsUnit)
{
    Save(m_surgery, {.bookFromDays = -10, .bookBeforeDays = -1, .patients = {m_karin}}); // overdue
    Save(m_surgery, {.bookFromDays = -10, .bookBeforeDays = 0, .patients = {m_karin}});  // due today, not passed
    Save(m_surgery, {.bookFromDays = 1, .bookBeforeDays = 5, .patients = {m_karin}});    // not yet to call
    Save(m_surgery, {.bookFromDays = -10, .bookBeforeDays = -1, .patients = {m_karin}, .booked = true});
    Save(m_lab, {.bookFromDays = -3, .patients = {m_olle}}, Bo());

    auto summary = FacadeProxy::Call(Anna(), waiting::GetListSummary);
    // A list with nothing to call still has its row, with zeros. The lists come by name, although
    // Surgery was added first.
    EXPECT_EQ(ColumnTexts(*summary, "Name"), QStringList({"Physiotherapy", "Surgery"}));
    EXPECT_EQ(ColumnTexts(*summary, "ItemCount"), QStringList({"0", "2"}));
    EXPECT_EQ(ColumnTexts(*summary, "ItemPassed"), QStringList({"0", "1"}));
    EXPECT_EQ(ColumnTexts(*FacadeProxy::Call(Bo(), waiting::GetListSummary), "ItemCount"), QStringList({"1"}));
}

// The entries are saved from low to high priority, so the expected order cannot come from
// insertion. The pair gives two rows with the same description and category. High is listed
// although its BookFrom is three days ahead, unlike in the summary.
TEST_P(TmWaitListReadsTest, ReportHasOneRowPerPatientByPriority)
{
    const int hip = AddCategory(m_surgery, "Hip", 1);
    Save(m_surgery, {.description = "Low", .priority = "L", .patients = {m_olle}});
    Save(m_surgery, {.description = "Pair", .priority = "N", .patients = {m_karin, m_olle}, .categoryId = hip});
    Save(m_surgery, {.description = "High", .priority = "H", .bookFromDays = 3, .patients = {m_karin}});
    Save(m_surgery, {.description = "Gone", .priority = "H", .patients = {m_karin}, .deleted = true});

    // Only m_karin gets a phone and a city, so the rows of m_olle show that missing values come
    // out as empty text.
    SqlQuery(Db(), "UPDATE patients SET mobile_phone = '070-123 45 67', city = 'Norrby' WHERE patient_id = :id")
        .Bind("id", m_karin)
        .Exec();

    auto report = FacadeProxy::Call(Anna(), waiting::GetListReport, m_surgery);
    EXPECT_EQ(ColumnTexts(*report, "Description"), QStringList({"High", "Pair", "Pair", "Low"}));
    // The patient's fields under the names the list printout copies.
    EXPECT_EQ(ColumnTexts(*report, "Name"), QStringList({"Lund, Karin", "Lund, Karin", "Ek, Olle", "Ek, Olle"}));
    EXPECT_EQ(ColumnTexts(*report, "MobilePhone"), QStringList({"070-123 45 67", "070-123 45 67", "", ""}));
    EXPECT_EQ(ColumnTexts(*report, "City"), QStringList({"Norrby", "Norrby", "", ""}));
    EXPECT_EQ(ColumnTexts(*report, "CategoryName"), QStringList({"", "Hip", "Hip", ""}));
    EXPECT_EQ(ColumnTexts(*report, "CodeNumber").first(), "19500101-1234");
    EXPECT_EQ(CodeOf([&] { FacadeProxy::Call(Bo(), waiting::GetListReport, m_surgery); }), 244);
}

// The entry for both patients names m_karin second and must still be found, while the one for
// m_olle alone must not.
TEST_P(TmWaitListReadsTest, PatientWaitingsAreThePatientsEntriesOnTheUnitsLists)
{
    Save(m_surgery, {.description = "Karin's", .patients = {m_karin}});
    Save(m_physio, {.description = "Both", .patients = {m_olle, m_karin}});
    Save(m_surgery, {.description = "Olle's", .patients = {m_olle}});
    auto waitings = FacadeProxy::Call(Anna(), waiting::GetPatientWaitings, m_karin, m_norrby, false, false);
    QStringList descriptions = ColumnTexts(*waitings, "Description");
    // Sorting keeps the check independent of the order in which the facade returns the rows.
    descriptions.sort();
    EXPECT_EQ(descriptions, QStringList({"Both", "Karin's"}));
    // The unit is an argument here, and Bo() is refused because m_norrby is not the unit of that
    // session.
    EXPECT_EQ(CodeOf([&] { FacadeProxy::Call(Bo(), waiting::GetPatientWaitings, m_karin, m_norrby, false, false); }), 244);
}

// Each test runs once per backend, with BackendParamName supplying the suffix of its name.
INSTANTIATE_TEST_SUITE_P(Backends, TmWaitListReadsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
