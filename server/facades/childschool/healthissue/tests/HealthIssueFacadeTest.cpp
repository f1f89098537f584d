/*
 * Covers the health issue facade as casebook users meet it: discontinuing an issue, the unit's
 * tracking list and its short form, schools, classes, school years, issue types, and the registers
 * a casebook type offers. Tests build their rows with the helpers of the shared world and then
 * read them back through the facade. Anna works at Norrby and Bo at Söderby, so most access rules
 * are shown by letting Bo repeat a call that works for Anna. Refusals are told apart by code, and
 * after the refused second discontinuation the row is read again to show that it did not change.
 */
#include "AdminHealthIssuesFacade.h"
#include "DataSetField.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "HealthIssueFacade.h"
#include "HealthIssueServer.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace HealthIssueFacade;
using namespace HealthIssueFacade::Fields;
using test::CallError;
using test::FacadeErrorCodeOf;

// The field's text in each row, in the order the server sent them, so one comparison checks
// content, order and count together. The set is left at its end: call First before reading single
// fields from it.
QStringList Column(DataSet& rows, const QString& field)
{
    QStringList values;
    for (rows.First(); !rows.Eof(); rows.Next())
        values << rows.FieldByName(field).AsString();
    return values;
}

// Adds shortcuts for reading, deleting and dating single issue rows, with Anna as the caller.
class HealthIssueFacadeTest : public test::HealthIssueWorld {
protected:
    // Fetches the row afresh from the server and stands on it, so what a test reads is the stored
    // state and not a copy from before a change.
    FacadeDataSet Row(int dataRowId) const
    {
        FacadeDataSet row = FacadeProxy::Call(Anna(), kRows.GetDataRow, dataRowId);
        row->First();
        return row;
    }

    // Deletes as a client does: the row is marked as deleted in the fetched set, and nothing
    // happens on the server until SaveRecordset sends that set back.
    void Delete(int dataRowId)
    {
        const FacadeDataSet row = Row(dataRowId);
        row->Delete();
        FacadeProxy::Call(Anna(), kRows.SaveRecordset, *row);
    }

    // A day of May 2024 at ten o'clock, so Day(3) is 2024-05-03 10:00. Tests give rows different
    // days to fix their order by DataDate.
    QDateTime Day(int day) const { return {QDate(2024, 5, day), QTime(10, 0)}; }
};

TEST_P(HealthIssueFacadeTest, DiscontinuingClosesTheIssueWithItsEndDateCommentAndWhoDidIt)
{
    const int issue = AddIssueId(
        {.name = QStringLiteral("Asthma"), .startDate = QStringLiteral("2018-10-15"), .comment = QStringLiteral("Inhaler")});
    Discontinue(issue, QStringLiteral("Symptom free for two years"), QStringLiteral("2024-06-01"));

    const FacadeDataSet row = Row(issue);
    // The issue was saved as version 1 and discontinuing it counts as a change, so clients holding
    // version 1 are now out of date.
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_FALSE(row->FieldByName(kCancelDataRowID).IsNull());
    // The discontinuation is stored as a separate row that the issue points to; the issue does not
    // point to itself.
    EXPECT_NE(row->FieldByName(kCancelDataRowID).AsInteger(), issue) << "a discontinuation row of its own";
    EXPECT_EQ(row->FieldByName(kCanceledBy).AsInteger(), m_annaDataId);
    EXPECT_EQ(row->FieldByName(kCanceledDate).AsDateTime(), QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
    EXPECT_EQ(row->FieldByName(kEndDate).AsString(), QStringLiteral("2024-06-01"));
    // The comment given when discontinuing replaces the earlier "Inhaler", while the start date is
    // kept.
    EXPECT_EQ(row->FieldByName(kComment).AsString(), QStringLiteral("Symptom free for two years"));
    EXPECT_EQ(row->FieldByName(kStartDate).AsString(), QStringLiteral("2018-10-15")) << "the rest as it was";
}

TEST_P(HealthIssueFacadeTest, DiscontinuingIsRefusedTwiceForStaleUnknownOrForeignRowsAndOutsideCareProviders)
{
    const int issue = AddIssueId({.name = QStringLiteral("Eczema")});
    // Only the row, version and user vary between the cases; the date is fixed and both texts are
    // empty, so a refusal can't come from them.
    const auto discontinue = [&](int dataRowId, int version, int userId) {
        FacadeProxy::Call(Anna(), DiscontinueHealthIssue, dataRowId, version, userId, Day(1), QString(), QString());
    };
    // The new row is at version 1, so claiming version 2 is a conflict. It is reported as a call
    // error and not with a facade code, hence the other helper.
    EXPECT_EQ(CallError([&] { discontinue(issue, 2, m_annaUserId); }).ErrorCode(), kConcurrencyViolation);
    // The version is right here, so the refusal is due to the user: Bo is not a care provider of
    // Anna's unit.
    EXPECT_EQ(FacadeErrorCodeOf([&] { discontinue(issue, 1, m_boUserId); }), kCareProviderNotInUnitCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { discontinue(issue + 100, 1, m_annaUserId); }), 250);
    EXPECT_NE(FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(Bo(), DiscontinueHealthIssue, issue, 1, m_boUserId, Day(1), QString(), QString()); }),
              test::kNoFacadeError)
        << "Söderby only reads primary care";
    // The one call that succeeds. It raises the version to 2, which is why the next call passes 2:
    // with 1 it would be refused as stale and the check for an already discontinued issue would
    // not be reached.
    discontinue(issue, 1, m_annaUserId);
    EXPECT_EQ(FacadeErrorCodeOf([&] { discontinue(issue, 2, m_annaUserId); }), kHealthIssueDiscontinuedCode);
    EXPECT_EQ(Row(issue)->FieldByName(QStringLiteral("Version")).AsInteger(), 2) << "the refusal changed nothing";
}

TEST_P(HealthIssueFacadeTest, TrackingListsTheUnitsCurrentIssuesOnTrackingWithThePupilsNewestClass)
{
    const int child = AddPatient(QStringLiteral("Lindqvist, Björn"), QStringLiteral("201509014419"));
    const int school = AddSchool(m_norrby, QStringLiteral("Norrbyskolan"));
    const int lastYear = AddSchoolYear(QStringLiteral("2023/24"), QDate(2023, 8, 15));
    const int thisYear = AddSchoolYear(QStringLiteral("2024/25"), QDate(2024, 8, 15));
    // The pupil attends a class in each of two years. The tracking row must show only 3B, the
    // newer one, and two attendances must not list an issue twice.
    Attend(child, AddClass(m_norrby, school, lastYear, QStringLiteral("2B")), QDate(2023, 8, 15));
    const int threeB = AddClass(m_norrby, school, thisYear, QStringLiteral("3B"));
    Attend(child, threeB, QDate(2024, 8, 15));
    const int childIssues = AddRegister(m_primary, QStringLiteral("Child health issues"), {QStringLiteral("Asthma")});

    // The older of the two rows that qualify for this pupil. It is added first and must come last,
    // which shows that the order follows DataDate.
    AddIssueId(
        {.name = QStringLiteral("old"), .patientId = child, .onTracking = true, .dataDate = Day(1), .registerId = childIssues});
    AddIssueId({.name = QStringLiteral("new"),
                .patientId = child,
                .startDate = QStringLiteral("2024-05-03"),
                .onTracking = true,
                .dataDate = Day(3),
                .registerId = childIssues});
    // From here on come rows that must be left out. Their flag is false in this one and not given
    // at all in the next; both are dated later than "new", so they would head the list if they
    // slipped through.
    AddIssueId({.name = QStringLiteral("untracked"), .patientId = child, .onTracking = false, .dataDate = Day(4)});
    AddIssueId({.name = QStringLiteral("unmarked"), .patientId = child, .dataDate = Day(4)});
    // On tracking, but with an end date. Its date, Day(5), is the latest one set in this test.
    AddIssueId({.name = QStringLiteral("ended"),
                .patientId = child,
                .endDate = QStringLiteral("2024-05-01"),
                .onTracking = true,
                .dataDate = Day(5)});
    Discontinue(AddIssueId({.name = QStringLiteral("discontinued"), .patientId = child, .onTracking = true}));
    Delete(AddIssueId({.name = QStringLiteral("deleted"), .patientId = child, .onTracking = true}));
    // No known patient is set, yet the row belongs to the unit and is on tracking, so it must stay
    // in the list with its patient and class fields unfilled. Day(2) places it between "old" and
    // "new".
    AddIssueId({.name = QStringLiteral("unknown pupil"), .onTracking = true, .dataDate = Day(2)});

    const FacadeDataSet rows = FacadeProxy::Call(Anna(), GetTrackingRows, m_norrby);
    EXPECT_EQ(Column(*rows, kName), (QStringList{"new", "unknown pupil", "old"})) << "newest first";
    rows->First();
    EXPECT_EQ(rows->FieldByName(kPatientName).AsString(), QString::fromUtf8("Lindqvist, Björn"));
    EXPECT_EQ(rows->FieldByName(kCodeNumber).AsString(), QStringLiteral("201509014419"));
    EXPECT_EQ(rows->FieldByName(kListName).AsString(), QStringLiteral("Child health issues"));
    EXPECT_EQ(rows->FieldByName(kStartDate).AsString(), QStringLiteral("2024-05-03"));
    EXPECT_EQ(rows->FieldByName(kClassName).AsString(), QStringLiteral("3B"));
    EXPECT_EQ(rows->FieldByName(kClassID).AsInteger(), threeB);
    EXPECT_EQ(rows->FieldByName(kSchoolYearID).AsInteger(), thisYear);
    EXPECT_EQ(rows->FieldByName(kAddressID).AsInteger(), school);
    // Steps from "new" to "unknown pupil", the second row.
    rows->Next();
    EXPECT_TRUE(rows->FieldByName(kClassID).IsNull()) << "no class for a patient who attends none";

    // The limit is applied after sorting: of the three rows in the list above, the newest two
    // remain. A negative limit is refused as a breach of protocol and is not read as "no limit".
    const FacadeDataSet mini = FacadeProxy::Call(Anna(), GetUnitMiniRows, m_norrby, 2);
    EXPECT_EQ(Column(*mini, kName), (QStringList{"new", "unknown pupil"}));
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(Anna(), GetUnitMiniRows, m_norrby, -1); }).ErrorCode(), kFacadeProtocolViolation);
    EXPECT_EQ(FacadeProxy::Call(Bo(), GetTrackingRows, m_soderby)->RecordCount(), 0) << "Norrby's rows are Norrby's";
}

TEST_P(HealthIssueFacadeTest, TheUnitReadsAreForTheSessionsUnitOnly)
{
    const int school = AddSchool(m_norrby, QStringLiteral("Norrbyskolan"));
    // Added after Norrbyskolan and inactive, yet listed first: schools come by name, and inactive
    // ones are included.
    AddSchool(m_norrby, QStringLiteral("Ekbacken"), false);
    const int year = AddSchoolYear(QStringLiteral("2024/25"), QDate(2024, 8, 15));
    // Classes are added as 3B, 1A and must come back as 1A, 3B.
    AddClass(m_norrby, school, year, QStringLiteral("3B"));
    AddClass(m_norrby, school, year, QStringLiteral("1A"));

    const FacadeDataSet schools = FacadeProxy::Call(Anna(), GetSchools, m_norrby);
    EXPECT_EQ(Column(*schools, kName), (QStringList{"Ekbacken", "Norrbyskolan"}));
    EXPECT_EQ(Column(*schools, kActive), (QStringList{"False", "True"}));
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetClasses, year, school), kName), (QStringList{"1A", "3B"}));
    // GetClasses takes no unit id, so there is nothing to refuse: for a school of another unit the
    // result is simply empty. The calls below name the unit and are therefore refused.
    EXPECT_EQ(FacadeProxy::Call(Bo(), GetClasses, year, school)->RecordCount(), 0) << "another unit's school";
    for (const auto& read :
         std::initializer_list<std::function<void()>>{[&] { FacadeProxy::Call(Bo(), GetSchools, m_norrby); },
                                                      [&] { FacadeProxy::Call(Bo(), GetTrackingRows, m_norrby); },
                                                      [&] { FacadeProxy::Call(Bo(), GetUnitMiniRows, m_norrby, 5); }})
        EXPECT_EQ(FacadeErrorCodeOf(read), kNotSessionUnitCode);
}

TEST_P(HealthIssueFacadeTest, SchoolYearsComeNewestFirstAndIssueTypesInTheirOrder)
{
    // The years are added out of order on purpose, so that neither the order of adding nor its
    // reverse would pass for newest first.
    AddSchoolYear(QStringLiteral("2023/24"), QDate(2023, 8, 15));
    AddSchoolYear(QStringLiteral("2025/26"), QDate(2025, 8, 15));
    AddSchoolYear(QStringLiteral("2024/25"), QDate(2024, 8, 15));
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetSchoolYears), kName), (QStringList{"2025/26", "2024/25", "2023/24"}));
    const int chronic = AddIssueType(QStringLiteral("Chronic"));
    // "Acute" would come first by name; the expected order is the one in which the types were
    // added. The inactive type is listed as well.
    AddIssueType(QStringLiteral("Acute"), false);
    const FacadeDataSet types = FacadeProxy::Call(Anna(), GetIssueTypes);
    EXPECT_EQ(Column(*types, kTermName), (QStringList{"Chronic", "Acute"}));
    EXPECT_EQ(Column(*types, kActive), (QStringList{"True", "False"}));
    types->First();
    EXPECT_EQ(types->FieldByName(kTermID).AsInteger(), chronic);
}

TEST_P(HealthIssueFacadeTest, RegistersAreTheJournalTypesAndNeedReadAccessToIt)
{
    using AdminHealthIssuesFacade::GetRegisterItems;
    using AdminHealthIssuesFacade::GetRegisters;
    const int first = AddRegister(m_primary, QStringLiteral("Child health issues"),
                                  {QStringLiteral("Asthma"), QStringLiteral("Eczema")});
    AddRegister(m_primary, QStringLiteral("Old register"), {}, false);
    const int school = AddRegister(m_school, QStringLiteral("School health issues"), {QStringLiteral("Headache")});

    const FacadeDataSet registers = FacadeProxy::Call(Anna(), GetRegisters, m_primary);
    EXPECT_EQ(Column(*registers, AdminHealthIssuesFacade::Fields::kName), (QStringList{"Child health issues", "Old register"}));
    EXPECT_EQ(Column(*registers, AdminHealthIssuesFacade::Fields::kActive), (QStringList{"True", "False"}));
    const FacadeDataSet items = FacadeProxy::Call(Anna(), GetRegisterItems, first);
    EXPECT_EQ(Column(*items, AdminHealthIssuesFacade::Fields::kName), (QStringList{"Asthma", "Eczema"}));
    items->First();
    EXPECT_EQ(items->FieldByName(AdminHealthIssuesFacade::Fields::kHealthIssuesItemId).AsInteger(),
              ItemId(first, QStringLiteral("Asthma")));
    // An unknown register gives an empty set and no error.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetRegisterItems, school + 100)->RecordCount(), 0);

    // Bo's unit may not read school health, so both the registers of that type and the items of
    // such a register are refused with 15. The primary care registers stay readable to him.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetRegisters, m_school); }), 15);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetRegisterItems, school); }), 15);
    EXPECT_EQ(FacadeProxy::Call(Bo(), GetRegisters, m_primary)->RecordCount(), 2);
    // Type 0 asks for every type the unit may read. The result depends on the caller: three
    // registers for Anna and two for Bo, who is not refused but just doesn't get the school
    // register.
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetRegisters, 0), AdminHealthIssuesFacade::Fields::kName),
              (QStringList{"Child health issues", "Old register", "School health issues"}))
        << "without a casebook type, those of every type the unit reads";
    EXPECT_EQ(Column(*FacadeProxy::Call(Bo(), GetRegisters, 0), AdminHealthIssuesFacade::Fields::kName),
              (QStringList{"Child health issues", "Old register"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, HealthIssueFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
