/*
 * Tests the child care operations from the client's side, through FacadeProxy, on each backend.
 * The fixture adds one centre linked to the Norrby unit, with Anna as its responsible. Most tests
 * take a row set from the server, edit and post it locally, and send it back with a save. Refusals
 * are compared by error code through ErrorCodeOf, and several tests then count the stored rows or
 * versions to show that a refused call left nothing behind.
 */
#include "ChildCareFacade.h"
#include "ChildCareServer.h"
#include "DataSetField.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FacadeError.h"
#include "ServerTestData.h"
#include "Session.h"
#include "SqlQuery.h"
#include "StoredLimitCases.h"

#include <QCborArray>
#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

using namespace ChildCareFacade;
using namespace ChildCareFacade::Fields;

// What ErrorCodeOf gives for a call that raised nothing, so that success and refusal can stand in
// the same column of a case table.
constexpr int kNoError = -1;
constexpr int kAdminRightsCode = 197;
constexpr int kNotUnitMemberCode = 244;

// Only EOleException, the form in which a facade error reaches the client, is turned into a code.
// Other exceptions pass through and fail the test.
int ErrorCodeOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EOleException& error) {
        return FacadeErrorCode(error.ErrorCode());
    }
    return kNoError;
}

QDate Day(int year, int month, int day)
{
    return {year, month, day};
}

class ChildCareFacadeTest : public test::ChildCareWorld {
protected:
    void SetUp() override
    {
        ChildCareWorld::SetUp();
        // A skip in the base SetUp does not stop this one, so it must return before the database
        // is used.
        if (IsSkipped())
            return;
        m_centre = AddAddress(QStringLiteral("BVC Norrby"));
        // Marks the address as a centre and links it to Norrby. Without the link Anna's unit would
        // not hold the registrations made there.
        AddCentre(m_centre, m_norrby);
        AddResponsible(m_centre, m_annaUserId);
    }

    int m_centre = 0;
};

// A save never overwrites: the record keeps its key and gains a version, and reading by key alone
// gives the newest.
TEST_P(ChildCareFacadeTest, EachSaveMakesTheNextVersionAndKeepsTheOlderOnes)
{
    const QString item = AddRegistration(m_childPatient, m_centre, Day(2021, 5, 1), {}, m_annaUserId, QStringLiteral("first"));
    ASSERT_FALSE(item.isEmpty());
    EXPECT_TRUE(item.startsWith(QLatin1Char('{')) && item.endsWith(QLatin1Char('}'))) << item.toStdString();

    FacadeDataSet row = FacadeProxy::Call(Anna(), GetCentreRegistration, item);
    ASSERT_EQ(row->RecordCount(), 1);
    row->First();
    EXPECT_EQ(row->FieldByName(kChildCareCentralName).AsString(), QStringLiteral("BVC Norrby"));
    EXPECT_EQ(row->FieldByName(kUserStr).AsString(), QStringLiteral("Anna Berg,"));
    EXPECT_TRUE(row->FieldByName(kEndDate).IsNull());
    row->Edit();
    // The time of day is set on purpose; the last check of this test shows that only the day is
    // kept.
    row->FieldByName(kEndDate).SetAsDateTime(QDateTime(Day(2024, 8, 15), QTime(13, 30)));
    row->FieldByName(kComment).SetAsString(QStringLiteral("second"));
    // Post changes the client's copy only; the save below sends it to the server.
    row->Post();
    // The save answers the number of the version it made.
    EXPECT_EQ(FacadeProxy::Call(Anna(), SaveCentreRegistration, *row), 2);

    const FacadeDataSet versions = FacadeProxy::Call(Anna(), GetCentreRegistrationVersions, item);
    // Versions are listed from the oldest to the newest.
    EXPECT_EQ(test::ColumnTexts(*versions, kComment), (QStringList{"first", "second"}));
    const FacadeDataSet first = FacadeProxy::Call(Anna(), GetCentreRegistrationVersion, item, 1);
    first->First();
    EXPECT_EQ(first->FieldByName(kComment).AsString(), QStringLiteral("first"));
    const FacadeDataSet newest = FacadeProxy::Call(Anna(), GetCentreRegistration, item);
    newest->First();
    EXPECT_EQ(newest->FieldByName(kVersion).AsInteger(), 2);
    EXPECT_EQ(newest->FieldByName(kEndDate).AsDateTime(), Day(2024, 8, 15).startOfDay()) << "a date is kept as its day";
}

TEST_P(ChildCareFacadeTest, ARegistrationMeetingAnotherOfTheChildIsRefused)
{
    // The child is taken from 10 January to 30 June 2022, and again from 1 January 2023 with no
    // end.
    AddRegistration(m_childPatient, m_centre, Day(2022, 1, 10), Day(2022, 6, 30));
    AddRegistration(m_childPatient, m_centre, Day(2023, 1, 1));
    struct Case {
        const char* name;
        QDate start;
        QDate end;
        int errorCode;
    };
    // First and last days both count as taken: ending on 10 January 2022 or starting on 30 June
    // 2022 already meets the first registration. A new one without an end runs into every later
    // one. The last case lies in 2021, clear of the others, so only the order of its own dates can
    // refuse it. The first case is stored and stays in place for those after it.
    const Case cases[] = {
        {"BetweenTheTwo", Day(2022, 7, 1), Day(2022, 12, 31), kNoError},
        {"EndsOnTheFirstDayOfTheFirst", Day(2021, 12, 1), Day(2022, 1, 10), kOverlappingRegistrationCode},
        {"StartsOnTheLastDayOfTheFirst", Day(2022, 6, 30), Day(2022, 7, 5), kOverlappingRegistrationCode},
        {"OpenEndedBeforeTheOpenOne", Day(2022, 12, 31), {}, kOverlappingRegistrationCode},
        {"InsideTheOpenOne", Day(2030, 1, 1), Day(2030, 2, 1), kOverlappingRegistrationCode},
        {"EndBeforeStart", Day(2021, 3, 2), Day(2021, 3, 1), kStartAfterEndCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FacadeDataSet row = FacadeProxy::Call(Anna(), NewCentreRegistration);
        row->Append();
        row->FieldByName(kPatientID).SetAsInteger(m_childPatient);
        row->FieldByName(kChildCareCentralID).SetAsInteger(m_centre);
        row->FieldByName(kStartDate).SetAsDateTime(c.start.startOfDay());
        // An invalid date in the table stands for an open end: the field is left null.
        if (c.end.isValid())
            row->FieldByName(kEndDate).SetAsDateTime(c.end.startOfDay());
        row->Post();
        // The lambda holds the save alone, so an error while the row is being built cannot be
        // mistaken for the refusal.
        EXPECT_EQ(ErrorCodeOf([&] { FacadeProxy::Call(Anna(), SaveCentreRegistration, *row); }), c.errorCode);
    }
    // The two from the start and the one accepted case.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetPatientCentreRegistrations, m_childPatient)->RecordCount(), 3);
}

// The overlap check must leave out the record being saved and look only at the same child. Moving
// the start from 10 January 2022 to 1 December 2021 overlaps the record's own earlier version, and
// the sibling's registration runs at the same time at the same centre.
TEST_P(ChildCareFacadeTest, ARegistrationMayChangeItsOwnDatesAndAnotherChildIsNoHindrance)
{
    const QString item = AddRegistration(m_childPatient, m_centre, Day(2022, 1, 10));
    const int sibling = AddPatient(QStringLiteral("Lindqvist, Theo"), Day(2022, 11, 3), QStringLiteral("M"));
    EXPECT_FALSE(AddRegistration(sibling, m_centre, Day(2022, 11, 20)).isEmpty());
    FacadeDataSet row = FacadeProxy::Call(Anna(), GetCentreRegistration, item);
    row->First();
    row->Edit();
    row->FieldByName(kStartDate).SetAsDateTime(Day(2021, 12, 1).startOfDay());
    row->Post();
    EXPECT_EQ(ErrorCodeOf([&] { FacadeProxy::Call(Anna(), SaveCentreRegistration, *row); }), kNoError);
}

TEST_P(ChildCareFacadeTest, SavesRefuseWhatCannotBeStored)
{
    // Builds a care period that can be stored, lets the caller spoil one thing in it, and gives
    // the code of the save. Each expectation below therefore has a single cause.
    const auto save = [this](const std::function<void(DataSet&)>& fill) {
        FacadeDataSet row = FacadeProxy::Call(Anna(), NewCare);
        row->Append();
        row->FieldByName(kPatientID).SetAsInteger(m_childPatient);
        row->FieldByName(kStartDate).SetAsDateTime(Day(2024, 1, 1).startOfDay());
        fill(*row);
        row->Post();
        return ErrorCodeOf([&] { FacadeProxy::Call(Anna(), SaveCare, *row); });
    };
    // The unspoiled row is saved first, to show that the refusals come from what each case
    // changes.
    EXPECT_EQ(save([](DataSet&) {}), kNoError);
    EXPECT_EQ(save([](DataSet& row) { row.FieldByName(kPatientID).SetAsInteger(99999); }), kPatientMissingCode);
    EXPECT_EQ(save([](DataSet& row) { row.FieldByName(kAddressID).SetAsInteger(99999); }), kAddressMissingCode);
    // A row with a key is a change to a stored record, so an unknown key is refused instead of
    // being stored as new.
    EXPECT_EQ(save([](DataSet& row) { row.FieldByName(kCCChildCareID).SetAsString(QStringLiteral("{unknown}")); }),
              kRecordMissingCode);
    EXPECT_EQ(save([](DataSet& row) { row.FieldByName(kEndDate).SetAsDateTime(Day(2023, 12, 31).startOfDay()); }),
              kStartAfterEndCode);
    // Posts the first record and starts a second, which the helper's own Post then completes. A
    // save takes one record at a time.
    EXPECT_EQ(save([](DataSet& row) {
                  row.Post();
                  row.Append();
                  row.FieldByName(kPatientID).SetAsInteger(1);
              }),
              kOneRecordCode);
}

TEST_P(ChildCareFacadeTest, ACaresCommentIsStoredUpToTheLimit)
{
    // Sums up the table as the number of rows and the total length of their comments: "0/0" when
    // empty, "1/5" after one comment of five characters. A row stored, or a comment cut short,
    // shows in this text.
    const auto stored = [this] {
        return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) || '/' || COALESCE(SUM(LENGTH(comment)), 0) FROM childcare_cares"))
            .ExecScalar()
            .toString();
    };
    test::ExpectStoredUpToLimit(kStoredTextLimit,
                                {{"SaveCare",
                                  [this](qsizetype size) {
                                      // Each call builds a fresh row whose comment has the size
                                      // asked for. The letter is plain ASCII, so its length is the
                                      // same in characters and in UTF-8 bytes.
                                      FacadeDataSet row = FacadeProxy::Call(Anna(), NewCare);
                                      row->Append();
                                      row->FieldByName(kPatientID).SetAsInteger(m_childPatient);
                                      row->FieldByName(kStartDate).SetAsDateTime(Day(2024, 1, 1).startOfDay());
                                      row->FieldByName(kComment).SetAsString(QString(size, QLatin1Char('c')));
                                      row->Post();
                                      FacadeProxy::Call(Anna(), SaveCare, *row);
                                  }}},
                                stored);
}

// A care period either points to an address of the register or carries a typed name, and the two
// are read back in different fields.
TEST_P(ChildCareFacadeTest, CarePeriodsReadTheirPlaceFromTheRegisterAndTypedPlacesAsTyped)
{
    const int place = AddAddress(QStringLiteral("Förskolan Solrosen"), QStringLiteral("Lund"));
    // Marks the address as a care place directly in the table, without going through the facade.
    MarkAddress(QStringLiteral("childcare_care_places"), place);
    // The period at the place starts in 2023 and the typed one in 2024, which gives the order
    // expected below. Neither has an end date, so they overlap; unlike registrations, care periods
    // may.
    for (const bool atPlace : {true, false}) {
        FacadeDataSet row = FacadeProxy::Call(Anna(), NewCare);
        row->Append();
        row->FieldByName(kPatientID).SetAsInteger(m_childPatient);
        row->FieldByName(kStartDate).SetAsDateTime(Day(atPlace ? 2023 : 2024, 1, 1).startOfDay());
        if (atPlace)
            row->FieldByName(kAddressID).SetAsInteger(place);
        else
            row->FieldByName(kName).SetAsString(QStringLiteral("Grandmother"));
        row->Post();
        FacadeProxy::Call(Anna(), SaveCare, *row);
    }
    const FacadeDataSet cares = FacadeProxy::Call(Anna(), GetPatientCares, m_childPatient);
    ASSERT_EQ(cares->RecordCount(), 2);
    cares->First();
    // The client sent only the address id; name and city are joined in from the register.
    EXPECT_EQ(cares->FieldByName(kChildCareName).AsString(), QStringLiteral("Förskolan Solrosen"));
    EXPECT_EQ(cares->FieldByName(kChildCareNameCity).AsString(), QStringLiteral("Lund"));
    cares->Next();
    // Without an address there is nothing to join, so the register's name is null and the typed
    // one is in its own field.
    EXPECT_TRUE(cares->FieldByName(kChildCareName).IsNull());
    EXPECT_EQ(cares->FieldByName(kName).AsString(), QStringLiteral("Grandmother"));
}

// Facts left out must come back as null, not as false or 0, since unknown and no are different
// answers.
TEST_P(ChildCareFacadeTest, AnAdmissionKeepsUnknownFactsAsNull)
{
    FacadeDataSet row = FacadeProxy::Call(Anna(), NewAdmission);
    row->Append();
    row->FieldByName(kPatientID).SetAsInteger(m_childPatient);
    row->FieldByName(kStartDate).SetAsDateTime(Day(2021, 4, 26).startOfDay());
    // Set to false explicitly, beside other facts that are never set.
    row->FieldByName(kNeonatalWard).SetAsBoolean(false);
    row->FieldByName(kChildInOrder).SetAsInteger(2);
    row->Post();
    FacadeProxy::Call(Anna(), SaveAdmission, *row);
    const FacadeDataSet admissions = FacadeProxy::Call(Anna(), GetPatientAdmissions, m_childPatient);
    ASSERT_EQ(admissions->RecordCount(), 1);
    admissions->First();
    // The null test is what tells a stored false from a fact nobody filled in.
    EXPECT_FALSE(admissions->FieldByName(kNeonatalWard).IsNull());
    EXPECT_FALSE(admissions->FieldByName(kNeonatalWard).AsBoolean());
    EXPECT_TRUE(admissions->FieldByName(kNeonatalPerionUA).IsNull());
    EXPECT_TRUE(admissions->FieldByName(kPKUDate).IsNull());
    EXPECT_EQ(admissions->FieldByName(kChildInOrder).AsInteger(), 2);
}

// Deleting writes one more version with the deleted mark. The patient's list leaves the record
// out, while reading it by its key still answers.
TEST_P(ChildCareFacadeTest, ADeletedRecordLeavesThePatientsListsButKeepsItsVersions)
{
    const QString item = AddRegistration(m_childPatient, m_centre, Day(2022, 1, 10));
    FacadeProxy::Call(Anna(), DeleteCentreRegistration, item);
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetPatientCentreRegistrations, m_childPatient)->RecordCount(), 0);
    const FacadeDataSet newest = FacadeProxy::Call(Anna(), GetCentreRegistration, item);
    newest->First();
    EXPECT_TRUE(newest->FieldByName(kDeleted).AsBoolean());
    // Version 1 is the registration and version 2 its deletion.
    EXPECT_EQ(newest->FieldByName(kVersion).AsInteger(), 2);
    // Deleting an unknown key is an error, not a silent success.
    EXPECT_EQ(ErrorCodeOf([&] { FacadeProxy::Call(Anna(), DeleteCare, QStringLiteral("{none}")); }), kRecordMissingCode);
    // The deleted registration was open from 10 January 2022 and would otherwise refuse one
    // starting on 1 February.
    EXPECT_FALSE(AddRegistration(m_childPatient, m_centre, Day(2022, 2, 1)).isEmpty()) << "a deleted one overlaps nothing";
}

// Theo's last day is 30 June 2024 and Maja's first is 1 July, so the two days asked for lie on
// either side of the change.
TEST_P(ChildCareFacadeTest, CentreChildrenAreThoseRegisteredOnTheDay)
{
    const int theo = AddPatient(QStringLiteral("Nilsson, Theo"), Day(2022, 11, 3), QStringLiteral("M"));
    const int maja = AddPatient(QStringLiteral("Berg, Maja"), Day(2020, 2, 2));
    AddRegistration(m_childPatient, m_centre, Day(2021, 5, 1), {}, m_annaUserId);
    AddRegistration(theo, m_centre, Day(2022, 11, 20), Day(2024, 6, 30));
    AddRegistration(maja, m_centre, Day(2024, 7, 1));
    struct Case {
        const char* name;
        // Zero is a value of its own here: the children without a responsible.
        int responsible; // -1: every one
        QDate day;
        QStringList children;
    };
    const Case cases[] = {
        {"Everyone", -1, Day(2024, 6, 30), {"Lindqvist, Elsa", "Nilsson, Theo"}},
        {"TheDayAfter", -1, Day(2024, 7, 1), {"Berg, Maja", "Lindqvist, Elsa"}},
        {"AnnasChildren", m_annaUserId, Day(2024, 6, 30), {"Lindqvist, Elsa"}},
        {"WithoutResponsible", 0, Day(2024, 6, 30), {"Nilsson, Theo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A time in the afternoon shows that a registration counts for the whole of its last day:
        // Theo is still listed at 15:45 on 30 June.
        const QDateTime at(c.day, QTime(15, 45));
        // Two operations cover the cases: the one for all children takes no responsible, the other
        // takes an id or 0.
        const FacadeDataSet rows = c.responsible < 0
                                       ? FacadeProxy::Call(Anna(), GetCentreChildren, m_centre, at)
                                       : FacadeProxy::Call(Anna(), GetResponsibleChildren, c.responsible, m_centre, at);
        // Compared as an ordered list, so the sorting by name is tested too.
        EXPECT_EQ(test::ColumnTexts(*rows, kName), c.children);
    }
}

// One call changes several registrations, and each gets a version of its own.
TEST_P(ChildCareFacadeTest, SetResponsibleGivesTheRegistrationsTheirNextVersion)
{
    const QString first = AddRegistration(m_childPatient, m_centre, Day(2021, 5, 1), {}, m_annaUserId);
    const int theo = AddPatient(QStringLiteral("Nilsson, Theo"), Day(2022, 11, 3), QStringLiteral("M"));
    const QString second = AddRegistration(theo, m_centre, Day(2022, 11, 20));
    FacadeProxy::Call(Anna(), SetResponsible, m_boUserId, QCborArray{first, second});
    // Both registrations are open-ended, so any day after the later start, 20 November 2022, would
    // list them.
    const QDateTime today(Day(2025, 1, 1), QTime(8, 0));
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetResponsibleChildren, m_boUserId, m_centre, today)->RecordCount(), 2);
    // Responsible 0 takes the responsible away again; the child then appears among those without
    // one.
    FacadeProxy::Call(Anna(), SetResponsible, 0, QCborArray{first});
    EXPECT_EQ(test::ColumnTexts(*FacadeProxy::Call(Anna(), GetResponsibleChildren, 0, m_centre, today), kName),
              QStringList{"Lindqvist, Elsa"});
    // The registration itself, the change to Bo and the removal make three versions.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetCentreRegistrationVersions, first)->RecordCount(), 3);
}

TEST_P(ChildCareFacadeTest, RegistersAreMaintainedByAdministratorsOnly)
{
    const int school = AddAddress(QStringLiteral("Norrby skola"));
    // The address exists, so only the missing admin level can refuse this call.
    EXPECT_EQ(ErrorCodeOf([&] { FacadeProxy::Call(Anna(), SetSchoolActive, school, true); }), kAdminRightsCode);
    // The administrator passes the rights check and is stopped by the unknown address.
    EXPECT_EQ(ErrorCodeOf([&] { FacadeProxy::Call(Admin(), SetSchoolActive, 99999, true); }), kAddressMissingCode);
    // The first call inserts the mark and the second updates it, so one row is expected. It is
    // still listed, now inactive.
    FacadeProxy::Call(Admin(), SetSchoolActive, school, true);
    FacadeProxy::Call(Admin(), SetSchoolActive, school, false);
    const FacadeDataSet schools = FacadeProxy::Call(Anna(), GetSchools);
    ASSERT_EQ(schools->RecordCount(), 1);
    schools->First();
    EXPECT_FALSE(schools->FieldByName(kSchoolActive).AsBoolean());
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetSchool, school)->RecordCount(), 1);
    // The centre's address exists but is no school, so the answer is empty and not an error.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetSchool, m_centre)->RecordCount(), 0);

    // A centre linked to Söderby alone must not show among Norrby's.
    const int other = AddAddress(QStringLiteral("BVC Söderby"));
    AddCentre(other, m_soderby);
    EXPECT_EQ(test::ColumnTexts(*FacadeProxy::Call(Anna(), GetUnitCentres, m_norrby), kName), QStringList{"BVC Norrby"});
    // Unlike the others, this address is made a centre by the operation itself, which also links
    // it to the unit of the administrator's session.
    const int fresh = AddAddress(QStringLiteral("BVC Annex"));
    FacadeProxy::Call(Admin(), SetCentreActive, fresh, true);
    EXPECT_EQ(test::ColumnTexts(*FacadeProxy::Call(Anna(), GetUnitCentres, m_norrby), kName),
              (QStringList{"BVC Annex", "BVC Norrby"}))
        << "a centre made active joins the administrator's unit";
    // The whole register is not limited to a unit: it lists the centres of Norrby and Söderby and
    // the new one.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetCentres)->RecordCount(), 3);
}

TEST_P(ChildCareFacadeTest, CentreResponsiblesCarryTheirNewestNameAndActiveFlag)
{
    // Bo is added as inactive and still appears in the list, last by name.
    AddResponsible(m_centre, m_boUserId, false);
    const FacadeDataSet rows = FacadeProxy::Call(Anna(), GetCentreResponsibles, m_centre);
    EXPECT_EQ(test::ColumnTexts(*rows, kName), (QStringList{"Anna Berg", "Bo Ek"}));
    rows->Last();
    EXPECT_EQ(rows->FieldByName(kPersonID).AsInteger(), m_boUserId);
    EXPECT_FALSE(rows->FieldByName(kActive).AsBoolean());
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetCentreResponsibles, 0)->RecordCount(), 0) << "the lists' \"all\" entry";
}

// The details come from the patient's own row and need no registration: this child has none here,
// and a child registered nowhere is open to any unit with access.
TEST_P(ChildCareFacadeTest, PatientDetailsAnswerOneRowOfTheChild)
{
    const FacadeDataSet details = FacadeProxy::Call(Anna(), GetPatientDetails, m_childPatient);
    ASSERT_EQ(details->RecordCount(), 1);
    details->First();
    EXPECT_EQ(details->FieldByName(kName).AsString(), QStringLiteral("Lindqvist, Elsa"));
    EXPECT_EQ(details->FieldByName(kBirthDate).AsDateTime().date(), Day(2021, 4, 12));
    // An unknown patient is not refused; the answer just has no rows.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetPatientDetails, 99999)->RecordCount(), 0);
}

// A user of another unit and the owner on every operation that reads or writes a child's rows.
TEST_P(ChildCareFacadeTest, AnotherUnitsCallsAreRefusedAndTheOwnersStillWork)
{
    const int soderbyCentre = AddAddress(QStringLiteral("BVC Söderby"));
    AddCentre(soderbyCentre, m_soderby);
    // It has ended, but it is not deleted, so it still ties the child to Norrby and keeps Söderby
    // out.
    const QString registration = AddRegistration(m_childPatient, m_centre, Day(2021, 5, 1), Day(2021, 5, 20), m_annaUserId);
    // The row is always prepared as Anna, so that only the save runs in the session under test and
    // only the save can be refused. Its two days in June lie clear of the registration in May. The
    // centre is given for registrations only; the other kinds pass 0.
    const auto saveNew = [this](const FacadeSession& session, const auto& newRows, const auto& save, int centre) {
        FacadeDataSet row = FacadeProxy::Call(Anna(), newRows);
        row->Append();
        row->FieldByName(kPatientID).SetAsInteger(m_childPatient);
        row->FieldByName(kStartDate).SetAsDateTime(Day(2021, 6, 1).startOfDay());
        row->FieldByName(kEndDate).SetAsDateTime(Day(2021, 6, 2).startOfDay());
        if (centre > 0)
            row->FieldByName(kChildCareCentralID).SetAsInteger(centre);
        row->Post();
        return FacadeProxy::Call(session, save, *row);
    };
    saveNew(Anna(), NewAdmission, SaveAdmission, 0);
    saveNew(Anna(), NewCare, SaveCare, 0);
    // The saves do not hand back the new record's key here, so it is read from the first row of
    // the patient's list.
    const auto firstKey = [this](const auto& patientRows, const QString& key) {
        const FacadeDataSet rows = FacadeProxy::Call(Anna(), patientRows, m_childPatient);
        rows->First();
        return rows->FieldByName(key).AsString();
    };
    const QString admission = firstKey(GetPatientAdmissions, kCCAdmittedID);
    const QString care = firstKey(GetPatientCares, kCCChildCareID);
    // The stored registration moved to a centre of the caller's own unit.
    const auto moveRegistration = [&](const FacadeSession& session) {
        // For Bo the row names a centre of his own unit, so a check of the row alone would let it
        // pass; he must be refused because the stored registration belongs to Norrby. For Anna it
        // names the centre it already has.
        FacadeDataSet row = FacadeProxy::Call(Anna(), GetCentreRegistration, registration);
        row->First();
        row->Edit();
        row->FieldByName(kChildCareCentralID).SetAsInteger(session.unitId == m_norrby ? m_centre : soderbyCentre);
        row->Post();
        FacadeProxy::Call(session, SaveCentreRegistration, *row);
    };

    struct Case {
        const char* operation;
        std::function<void(const FacadeSession&)> call;
    };
    // These calls run twice, first for Bo and then for Anna, for whom they take effect. The
    // deletions therefore stand last, after the cases that read and change the same records.
    const Case cases[] = {
        {"GetCentreRegistration", [&](const FacadeSession& s) { FacadeProxy::Call(s, GetCentreRegistration, registration); }},
        {"GetCentreRegistrationVersion",
         [&](const FacadeSession& s) { FacadeProxy::Call(s, GetCentreRegistrationVersion, registration, 1); }},
        {"GetCentreRegistrationVersions",
         [&](const FacadeSession& s) { FacadeProxy::Call(s, GetCentreRegistrationVersions, registration); }},
        {"GetAdmission", [&](const FacadeSession& s) { FacadeProxy::Call(s, GetAdmission, admission); }},
        {"GetAdmissionVersion", [&](const FacadeSession& s) { FacadeProxy::Call(s, GetAdmissionVersion, admission, 1); }},
        {"GetAdmissionVersions", [&](const FacadeSession& s) { FacadeProxy::Call(s, GetAdmissionVersions, admission); }},
        {"GetCare", [&](const FacadeSession& s) { FacadeProxy::Call(s, GetCare, care); }},
        {"GetCareVersions", [&](const FacadeSession& s) { FacadeProxy::Call(s, GetCareVersions, care); }},
        {"GetPatientAdmissions", [&](const FacadeSession& s) { FacadeProxy::Call(s, GetPatientAdmissions, m_childPatient); }},
        {"GetPatientCares", [&](const FacadeSession& s) { FacadeProxy::Call(s, GetPatientCares, m_childPatient); }},
        {"GetPatientDetails", [&](const FacadeSession& s) { FacadeProxy::Call(s, GetPatientDetails, m_childPatient); }},
        {"GetUnitCentres", [&](const FacadeSession& s) { FacadeProxy::Call(s, GetUnitCentres, m_norrby); }},
        {"SaveCentreRegistration (new)",
         [&](const FacadeSession& s) { saveNew(s, NewCentreRegistration, SaveCentreRegistration, m_centre); }},
        {"SaveCentreRegistration (stored)", moveRegistration},
        {"SaveAdmission", [&](const FacadeSession& s) { saveNew(s, NewAdmission, SaveAdmission, 0); }},
        {"SaveCare", [&](const FacadeSession& s) { saveNew(s, NewCare, SaveCare, 0); }},
        {"SetResponsible",
         [&](const FacadeSession& s) { FacadeProxy::Call(s, SetResponsible, m_annaUserId, QCborArray{registration}); }},
        {"DeleteAdmission", [&](const FacadeSession& s) { FacadeProxy::Call(s, DeleteAdmission, admission); }},
        {"DeleteCare", [&](const FacadeSession& s) { FacadeProxy::Call(s, DeleteCare, care); }},
        {"DeleteCentreRegistration",
         [&](const FacadeSession& s) { FacadeProxy::Call(s, DeleteCentreRegistration, registration); }},
    };
    // Bo works at Söderby, which has a centre of its own, but none where the child is registered.
    const FacadeSession bo{kEmbeddedServerName, m_bo, m_soderby};
    for (const Case& c : cases)
        EXPECT_EQ(ErrorCodeOf([&] { c.call(bo); }), kNotUnitMemberCode) << c.operation;
    const QDateTime day(Day(2021, 5, 10), QTime(9, 0));
    // These two lists are not refused to another unit; their rows are limited to the centres
    // linked to the caller's unit.
    EXPECT_EQ(FacadeProxy::Call(bo, GetCentreChildren, m_centre, day)->RecordCount(), 0)
        << "another unit's centre lists no children";
    EXPECT_EQ(FacadeProxy::Call(bo, GetPatientCentreRegistrations, m_childPatient)->RecordCount(), 0)
        << "a child's registrations are those at the caller's centres";
    // The same question asked by the owner finds the child, so the empty lists above are due to
    // the unit and not to the day.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetCentreChildren, m_centre, day)->RecordCount(), 1);
    // Counted before Anna's run below, which stores new versions itself.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetCentreRegistrationVersions, registration)->RecordCount(), 1)
        << "nothing was stored for the refused calls";
    // The same calls succeed for the owner, so the refusals above cannot come from a badly built
    // call.
    for (const Case& c : cases)
        EXPECT_EQ(ErrorCodeOf([&] { c.call(Anna()); }), kNoError) << c.operation;
}

// The records are of the casebook types that offer the module: a unit whose types do not, and a
// user whose access level only reads "Child health", are refused though their unit holds the centre.
TEST_P(ChildCareFacadeTest, TheChildHealthTypesAccessGuardsReadsAndWrites)
{
    const QString registration = AddRegistration(m_childPatient, m_centre, Day(2021, 5, 1), {}, m_annaUserId);
    test::CoreRows rows(Db());
    // This unit gets access to two casebook types, but not to the child health type.
    const int osterby = rows.AddUnit(QStringLiteral("Österby"));
    rows.SetAccess(osterby, m_primary, 3);
    rows.SetAccess(osterby, m_school, 3);
    // The centre is linked to this unit as well, so the check on the centre's unit would pass and
    // only the missing type is left to refuse the calls.
    SqlQuery(Db(), QStringLiteral("INSERT INTO childcare_centre_units (address_id, unit_id) VALUES (:centre, :unit)"))
        .Bind(QStringLiteral("centre"), m_centre)
        .Bind(QStringLiteral("unit"), osterby)
        .Exec();
    const int cleoId = rows.AddUser({"cleo", "pw"});
    const int cleoData = rows.AddUserData(cleoId, QStringLiteral("Cleo Dahl"));
    rows.AddMembership(cleoId, osterby);
    const FacadeSession withoutType{kEmbeddedServerName, OpenSession(cleoId, osterby, kNoAdminLevel, cleoData), osterby};
    // Dag is a member of Norrby itself; his access level, not his unit, is what limits him.
    const int dagId = rows.AddUser({"dag", "pw"});
    const int dagData = rows.AddUserData(dagId, QStringLiteral("Dag Falk"));
    rows.AddMembership(dagId, m_norrby);
    rows.AddAccessLevel(QStringLiteral("Child health readers"), m_child, 1, dagId);
    const FacadeSession reader{kEmbeddedServerName, OpenSession(dagId, m_norrby, kNoAdminLevel, dagData), m_norrby};

    // Read as Anna and made afresh for each call, so that a refusal can come only from the save in
    // the session under test.
    const auto editedRegistration = [&] {
        FacadeDataSet row = FacadeProxy::Call(Anna(), GetCentreRegistration, registration);
        row->First();
        row->Edit();
        row->FieldByName(kComment).SetAsString(QStringLiteral("changed"));
        row->Post();
        return row;
    };
    const QDateTime day(Day(2021, 5, 10), QTime(9, 0));
    struct Case {
        const char* operation;
        // Chooses the code expected: a refused write and a refused read have different ones.
        bool writes;
        std::function<void(const FacadeSession&)> call;
    };
    const Case cases[] = {
        {"GetCentreRegistration", false,
         [&](const FacadeSession& s) { FacadeProxy::Call(s, GetCentreRegistration, registration); }},
        {"GetCentreRegistrationVersion", false,
         [&](const FacadeSession& s) { FacadeProxy::Call(s, GetCentreRegistrationVersion, registration, 1); }},
        {"GetCentreRegistrationVersions", false,
         [&](const FacadeSession& s) { FacadeProxy::Call(s, GetCentreRegistrationVersions, registration); }},
        {"GetPatientCentreRegistrations", false,
         [&](const FacadeSession& s) { FacadeProxy::Call(s, GetPatientCentreRegistrations, m_childPatient); }},
        {"GetPatientAdmissions", false,
         [&](const FacadeSession& s) { FacadeProxy::Call(s, GetPatientAdmissions, m_childPatient); }},
        {"GetPatientCares", false, [&](const FacadeSession& s) { FacadeProxy::Call(s, GetPatientCares, m_childPatient); }},
        {"GetPatientDetails", false, [&](const FacadeSession& s) { FacadeProxy::Call(s, GetPatientDetails, m_childPatient); }},
        {"GetCentreChildren", false, [&](const FacadeSession& s) { FacadeProxy::Call(s, GetCentreChildren, m_centre, day); }},
        {"GetResponsibleChildren", false,
         [&](const FacadeSession& s) { FacadeProxy::Call(s, GetResponsibleChildren, m_annaUserId, m_centre, day); }},
        {"SaveCentreRegistration", true,
         [&](const FacadeSession& s) { FacadeProxy::Call(s, SaveCentreRegistration, *editedRegistration()); }},
        {"SetResponsible", true,
         [&](const FacadeSession& s) { FacadeProxy::Call(s, SetResponsible, 0, QCborArray{registration}); }},
        {"DeleteCentreRegistration", true,
         [&](const FacadeSession& s) { FacadeProxy::Call(s, DeleteCentreRegistration, registration); }},
    };
    // Each operation is tried by both users. Without the type everything is refused; with read
    // access the reads succeed and only the writes are refused. No call of either user may change
    // the registration, so the order of the cases does not matter.
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorCodeOf([&] { c.call(withoutType); }), c.writes ? kNoWriteAccessCode : kNoReadAccessCode)
            << "a unit without the type: " << c.operation;
        EXPECT_EQ(ErrorCodeOf([&] { c.call(reader); }), c.writes ? kNoWriteAccessCode : kNoError)
            << "read access only: " << c.operation;
    }
    // Still the version from the start: the saves, the new responsible and the deletions that were
    // refused left no trace.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetCentreRegistrationVersions, registration)->RecordCount(), 1)
        << "nothing was stored for the refused writes";
}

TEST_P(ChildCareFacadeTest, EveryOperationNeedsASession)
{
    const FacadeSession stranger{kEmbeddedServerName, QStringLiteral("00000000000000000000000000000000"), m_norrby};
    // Asks only that the call fails, not with which code. One operation is about the registers and
    // the other about a patient, so both sorts are seen to need a session.
    EXPECT_NE(ErrorCodeOf([&] { FacadeProxy::Call(stranger, GetCentres); }), kNoError);
    EXPECT_NE(ErrorCodeOf([&] { FacadeProxy::Call(stranger, GetPatientCares, m_childPatient); }), kNoError);
}

// Runs every test of the fixture once for each backend and puts the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, ChildCareFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
