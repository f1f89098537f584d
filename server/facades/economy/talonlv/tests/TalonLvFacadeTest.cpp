/*
 * Exercises the talon facade end to end through FacadeProxy: saving and numbering, versions,
 * rights, deletion, counts, patient attributes, reporting and the worklist. Anna works at Norrby,
 * where she may write talons, and Bo at Söderby, which only reads that casebook type, so most
 * refusals are shown with Bo's session. A typical test builds a talon's four data sets, saves
 * them, reads them back and compares, using SQL where a state has to be set up directly. The
 * second fixture adds receivers to the address register and follows a report into the outbox and
 * on to an HTTP service.
 */
#include "DataSetField.h"
#include "DiagnoseServer.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "LoopbackHttpServer.h"
#include "ManualClock.h"
#include "ServerTestData.h"
#include "Session.h"
#include "ServerSettings.h"
#include "SqlQuery.h"
#include "TalonReportService.h"
#include "TalonLvServer.h"
#include "TricklingService.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace TalonLvFacade;
using namespace TalonLvFacade::Fields;

// The three refusals tell apart what failed. A unit the caller is not working at gives 244, a
// casebook type the unit may not read gives 15, and one it may read but not write gives 242.
constexpr int kWriteDenied = 242;
constexpr int kNotUnitMember = 244;
constexpr int kReadDenied = 15;

class TalonLvFacadeTest : public test::TalonLvWorld {
protected:
    // Reads as Anna from Norrby, so it serves only talons that belong to Norrby.
    Talon Read(const QString& talonId) { return FacadeProxy::Call(Anna(), GetTalon, talonId, m_norrby); }

    // Collects the codes in row order. It leaves the cursor behind the last row, so a caller must
    // call First() before reading a field of the same data set.
    static QStringList Codes(DataSet& rows)
    {
        QStringList codes;
        for (rows.First(); !rows.Eof(); rows.Next())
            codes << rows.FieldByName(kCode).AsString();
        return codes;
    }

    // Adds one row and posts it. Fields that are not listed stay as Append() left them.
    static void AppendRow(DataSet& rows, const QList<std::pair<QString, QVariant>>& values)
    {
        rows.Append();
        for (const auto& [field, value] : values)
            rows.FieldByName(field).SetValue(value);
        rows.Post();
    }

    // The loop has no Next() because it relies on Delete() moving the cursor to the following row.
    // Calling Next() as well would skip every second row.
    static void DeleteAll(DataSet& rows)
    {
        rows.First();
        while (!rows.Eof())
            rows.Delete();
    }

    // Builds a data set with the fields of the patient attributes and no row, so that tests can
    // send row counts and patients that a read would not return.
    static FacadeDataSet EmptyInfo()
    {
        auto info = std::make_unique<DataSet>();
        for (const FieldDef& field : PatientTalonInfoFields())
            info->AddFieldDef(field);
        return info;
    }

    // The clock stands still until a test advances it, which lets stamps be compared with Now()
    // for equality. The day also fixes the limits of the 30-day counts.
    test::ManualClock m_clock{QDateTime(QDate(2026, 3, 2), QTime(9, 30))};
};

// The first talon of a series needs a starting number from the caller. Later talons are saved
// without one and take the next number.
TEST_P(TalonLvFacadeTest, ANewTalonNeedsItsSeriesStartedAndThenNumbersOnFromIt)
{
    Talon first = NewMartaTalon(QDate(2026, 3, 1));
    const EOleException notStated = test::CallError([&] { Save(first); });
    EXPECT_EQ(FacadeErrorCode(notStated.ErrorCode()), kNumberNotStatedCode);
    EXPECT_EQ(notStated.Message(), QStringLiteral("Number not stated."));
    // The data set refused a moment ago is saved again, now with 1001 as the start. The second
    // talon states no number and gets 1001 + 1 = 1002.
    const QString firstId = Save(first, 1001);
    Talon second = NewMartaTalon(QDate(2026, 3, 2));
    const QString secondId = Save(second);

    Talon stored = Read(firstId);
    DataSet& row = *std::get<0>(stored);
    ASSERT_EQ(row.RecordCount(), 1);
    row.First();
    EXPECT_EQ(row.FieldByName(kNumber).AsInteger(), 1001);
    EXPECT_EQ(row.FieldByName(kVersion).AsInteger(), 1);
    EXPECT_EQ(row.FieldByName(kCreatedBy).AsInteger(), m_annaDataId);
    EXPECT_EQ(row.FieldByName(kCreated).AsDateTime(), m_clock.Now());
    EXPECT_EQ(row.FieldByName(kStartDate).AsDateTime(), QDate(2026, 3, 1).startOfDay());
    EXPECT_TRUE(row.FieldByName(kEndDate).IsNull());
    EXPECT_EQ(row.FieldByName(kDiagnoseCode).AsString(), QStringLiteral("J06.9"));
    Talon next = Read(secondId);
    std::get<0>(next)->First();
    EXPECT_EQ(std::get<0>(next)->FieldByName(kNumber).AsInteger(), 1002);
}

// Saves a talon with rows of every kind, changes some of them and saves again. The rows stored
// afterwards must be those of the second save, not a mix of both.
TEST_P(TalonLvFacadeTest, SavingAgainReplacesTheTalonsRowsAndCountsTheVersion)
{
    Talon talon = NewMartaTalon(QDate(2026, 3, 1));
    // Bound by reference, so rows appended through these names land in the talon that is passed to
    // Save().
    auto& [row, manipulations, groups, diagnoses] = talon;
    AppendRow(*manipulations, {{kCode, "01016"}, {kCount, 2}});
    AppendRow(*manipulations, {{kCode, "03070"}, {kCount, 1}});
    AppendRow(*groups, {{kCode, "11"}});
    AppendRow(*diagnoses, {{kCode, "R05"}, {kName, "Cough"}, {kComplication, true}});
    const QString talonId = Save(talon, 1);

    Talon stored = Read(talonId);
    auto& [storedRow, storedManipulations, storedGroups, storedDiagnoses] = stored;
    EXPECT_EQ(Codes(*storedManipulations), (QStringList{"01016", "03070"}));
    EXPECT_EQ(Codes(*storedGroups), (QStringList{"11"}));
    storedDiagnoses->First();
    EXPECT_TRUE(storedDiagnoses->FieldByName(kComplication).AsBoolean());

    storedRow->First();
    storedRow->Edit();
    storedRow->FieldByName(kEndDate).SetAsDateTime(QDate(2026, 3, 3).startOfDay());
    storedRow->Post();
    // Before this the talon holds 01016 twice and 03070 once. After the save only 03070 with count
    // 3 may remain, and no group at all.
    DeleteAll(*storedManipulations);
    AppendRow(*storedManipulations, {{kCode, "03070"}, {kCount, 3}});
    DeleteAll(*storedGroups);
    // The same id comes back: a talon that was read is updated and not stored as a new one.
    EXPECT_EQ(Save(stored), talonId);

    Talon again = Read(talonId);
    auto& [againRow, againManipulations, againGroups, againDiagnoses] = again;
    againRow->First();
    EXPECT_EQ(againRow->FieldByName(kVersion).AsInteger(), 2);
    EXPECT_EQ(againRow->FieldByName(kEndDate).AsDateTime(), QDate(2026, 3, 3).startOfDay());
    EXPECT_EQ(Codes(*againManipulations), (QStringList{"03070"}));
    againManipulations->First();
    EXPECT_EQ(againManipulations->FieldByName(kCount).AsInteger(), 3);
    EXPECT_TRUE(Codes(*againGroups).isEmpty());
    // The diagnoses were not touched between reading and saving, and they must still be there
    // after the other rows were replaced.
    EXPECT_EQ(Codes(*againDiagnoses), (QStringList{"R05"}));
}

// Saves a talon twice an hour apart and reads both versions back, each with the end date and
// manipulations it had at that save.
TEST_P(TalonLvFacadeTest, EverySaveKeepsItsVersionWhichReadsBackAsItWasSaved)
{
    Talon talon = NewMartaTalon(QDate(2026, 3, 1));
    AppendRow(*std::get<1>(talon), {{kCode, "01016"}, {kCount, 2}});
    const QString talonId = Save(talon, 1);
    // Kept before the clock moves, since the two versions must carry different times: 09:30 for
    // the first and 10:30 for the second.
    const QDateTime firstSave = m_clock.Now();
    m_clock.AdvanceMSecs(3600 * 1000);
    Talon current = Read(talonId);
    auto& [row, manipulations, groups, diagnoses] = current;
    row->First();
    row->Edit();
    row->FieldByName(kEndDate).SetAsDateTime(QDate(2026, 3, 3).startOfDay());
    row->Post();
    DeleteAll(*manipulations);
    AppendRow(*manipulations, {{kCode, "03070"}, {kCount, 1}});
    Save(current);

    // The versions are listed newest first, each with the user and time of its own save. Joining
    // the three values into one text compares order and content at once.
    FacadeDataSet versions = FacadeProxy::Call(Anna(), GetTalonVersions, talonId);
    QStringList listed;
    for (versions->First(); !versions->Eof(); versions->Next())
        listed << QStringLiteral("%1 by %2 at %3")
                      .arg(versions->FieldByName(kVersion).AsInteger())
                      .arg(versions->FieldByName(kCreatedBy).AsInteger())
                      .arg(versions->FieldByName(kCreated).AsDateTime().toString(Qt::ISODate));
    const QString anna = QString::number(m_annaDataId);
    EXPECT_EQ(listed, (QStringList{"2 by " + anna + " at " + m_clock.Now().toString(Qt::ISODate),
                                   "1 by " + anna + " at " + firstSave.toString(Qt::ISODate)}));

    // Version 1 was saved open with 01016, version 2 with an end date and 03070. If an old version
    // were answered from the current rows, the first case would fail.
    const struct {
        int version;
        bool ended;
        QStringList manipulations;
    } cases[] = {{1, false, {"01016"}}, {2, true, {"03070"}}};
    for (const auto& c : cases) {
        Talon kept = FacadeProxy::Call(Anna(), GetTalonVersion, talonId, c.version, m_norrby);
        DataSet& keptRow = *std::get<0>(kept);
        ASSERT_EQ(keptRow.RecordCount(), 1) << c.version;
        keptRow.First();
        EXPECT_EQ(keptRow.FieldByName(kVersion).AsInteger(), c.version);
        // An open talon has a null end date, hence the comparison with the negated flag.
        EXPECT_EQ(keptRow.FieldByName(kEndDate).IsNull(), !c.ended) << c.version;
        EXPECT_EQ(Codes(*std::get<1>(kept)), c.manipulations) << c.version;
    }

    // Two saves made versions 1 and 2, so 3 is the first number that does not exist.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetTalonVersion, talonId, 3, m_norrby); }),
              kTalonVersionNotFoundCode);
    // A well-formed id that belongs to no talon, so the refusal is about the missing talon and not
    // about the form of the id.
    const QString unknown = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetTalonVersions, unknown); }), kTalonNotFoundCode);
    // Bo asks from his own unit, also in the call below that passes Söderby. What counts is the
    // unit the talon belongs to.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetTalonVersions, talonId); }), kNotUnitMember);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetTalonVersion, talonId, 1, m_soderby); }), kNotUnitMember);
}

// A talon stored before its versions were kept lists the version it stands at.
TEST_P(TalonLvFacadeTest, ATalonWithoutKeptVersionsListsItsCurrentOne)
{
    const QString talonId = AddMartaTalon(QDate(2026, 3, 1));
    // Removes the kept versions by SQL to produce such a talon. The single version listed must
    // then carry the talon's own number, user and time.
    SqlQuery(Db(), QStringLiteral("DELETE FROM talon_versions WHERE talon_id = :id")).Bind(QStringLiteral("id"), talonId).Exec();
    FacadeDataSet versions = FacadeProxy::Call(Anna(), GetTalonVersions, talonId);
    ASSERT_EQ(versions->RecordCount(), 1);
    versions->First();
    EXPECT_EQ(versions->FieldByName(kVersion).AsInteger(), 1);
    EXPECT_EQ(versions->FieldByName(kCreatedBy).AsInteger(), m_annaDataId);
    EXPECT_EQ(versions->FieldByName(kCreated).AsDateTime(), m_clock.Now());
    // The version that is listed can also be opened, although no kept row stands behind it.
    Talon current = FacadeProxy::Call(Anna(), GetTalonVersion, talonId, 1, m_norrby);
    EXPECT_EQ(std::get<0>(current)->RecordCount(), 1);
}

// Each block breaks one rule on an otherwise valid talon and expects that rule's own code.
TEST_P(TalonLvFacadeTest, SavesThatBreakTheTalonsRulesAreRefused)
{
    // Storing a talon first starts the number series, so none of the refusals below can be the one
    // for a missing number.
    AddMartaTalon(QDate(2026, 3, 1));
    Talon withoutDiagnosis = NewMartaTalon(QDate(2026, 3, 1));
    std::get<0>(withoutDiagnosis)->Edit();
    // A diagnosis code of blanks counts as missing, just as an empty one would.
    std::get<0>(withoutDiagnosis)->FieldByName(kDiagnoseCode).SetAsString(QStringLiteral(" "));
    std::get<0>(withoutDiagnosis)->Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Save(withoutDiagnosis); }), kDiagnoseRequiredCode);
    EXPECT_EQ(test::CallError([&] { Save(withoutDiagnosis); }).Message(), QStringLiteral("Diagnose required."));

    Talon twoRows = NewMartaTalon(QDate(2026, 3, 1));
    // A second row in the talon data set breaks the rule that one save carries exactly one talon.
    std::get<0>(twoRows)->Append();
    std::get<0>(twoRows)->Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Save(twoRows); }), kTalonRowCountCode);

    Talon unknownPatient = NewMartaTalon(QDate(2026, 3, 1));
    std::get<0>(unknownPatient)->Edit();
    // An id well above Märta's, which no patient of this test has.
    std::get<0>(unknownPatient)->FieldByName(kPatientId).SetAsInteger(m_marta + 100);
    std::get<0>(unknownPatient)->Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Save(unknownPatient); }), kTalonPatientNotFoundCode);

    const QString talonId = AddMartaTalon(QDate(2026, 3, 1));
    // A stored talon cannot be moved to another unit. The change is made on a talon read back from
    // the server, so the save is an update and not a new talon.
    Talon moved = Read(talonId);
    std::get<0>(moved)->First();
    std::get<0>(moved)->Edit();
    std::get<0>(moved)->FieldByName(kUnitId).SetAsInteger(m_soderby);
    std::get<0>(moved)->Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Save(moved); }), kTalonKeepsPlaceCode);
}

// Bo tries each call on a talon of Norrby and is refused. Then the talon is placed at his own
// unit, where a different check stops him.
TEST_P(TalonLvFacadeTest, RightsAreCheckedOnTheServerForEveryCall)
{
    const QString talonId = AddMartaTalon(QDate(2026, 3, 1));
    Talon bosTalon = NewMartaTalon(QDate(2026, 3, 1));
    auto& [row, manipulations, groups, diagnoses] = bosTalon;
    struct Case {
        const char* what;
        std::function<void()> call;
        int code;
    };
    // The first case passes Bo's own unit along with Anna's talon, so the check has to use the
    // talon's unit and not the argument. The lambdas hold references and run in the loop below,
    // while the row still names Norrby.
    const std::vector<Case> cases{
        {"another unit's talon", [&] { FacadeProxy::Call(Bo(), GetTalon, talonId, m_soderby); }, kNotUnitMember},
        {"another unit's list", [&] { FacadeProxy::Call(Bo(), GetPatientTalons, m_norrby, m_marta); }, kNotUnitMember},
        {"another unit's count", [&] { FacadeProxy::Call(Bo(), GetOpenTalonCount, m_marta, m_norrby); }, kNotUnitMember},
        {"a save at another unit", [&] { FacadeProxy::Call(Bo(), SaveTalon, *row, *manipulations, *groups, *diagnoses, 5); },
         kNotUnitMember},
        {"a delete by another unit", [&] { FacadeProxy::Call(Bo(), DeleteTalon, talonId); }, kNotUnitMember},
    };
    // The description is printed on a failure, since the code alone would not tell which call went
    // wrong.
    for (const Case& c : cases)
        EXPECT_EQ(test::FacadeErrorCodeOf(c.call), c.code) << c.what;

    // At Söderby Bo only reads "Primary care".
    row->Edit();
    // With Söderby in the row the membership check passes and the check of the casebook type is
    // reached. The expected code therefore changes from 244 to 242.
    row->FieldByName(kUnitId).SetAsInteger(m_soderby);
    row->Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), SaveTalon, *row, *manipulations, *groups, *diagnoses, 5); }),
              kWriteDenied);
}

// Follows the number of open talons through a close, a delete and a refused delete.
TEST_P(TalonLvFacadeTest, OnlyTheOwnerDeletesATalonAndDeletedOrClosedTalonsAreNotOpen)
{
    const QString open = AddMartaTalon(QDate(2026, 3, 1));
    const QString closed = AddMartaTalon(QDate(2026, 2, 1));
    // Closing here is an ordinary save that sets the end date.
    Talon closing = Read(closed);
    std::get<0>(closing)->First();
    std::get<0>(closing)->Edit();
    std::get<0>(closing)->FieldByName(kEndDate).SetAsDateTime(QDate(2026, 2, 3).startOfDay());
    std::get<0>(closing)->Post();
    Save(closing);
    const QString deleted = AddMartaTalon(QDate(2026, 3, 2));
    // Three talons are stored and one has an end date, which leaves 2. Deleting the third leaves
    // 1.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetOpenTalonCount, m_marta, m_norrby), 2);

    FacadeProxy::Call(Anna(), DeleteTalon, deleted);
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetOpenTalonCount, m_marta, m_norrby), 1);
    const FacadeDataSet listed = FacadeProxy::Call(Anna(), GetPatientTalons, m_norrby, m_marta);
    QStringList ids;
    for (listed->First(); !listed->Eof(); listed->Next())
        ids << listed->FieldByName(kTalonID).AsString();
    // The list differs from the count: it keeps the closed talon and drops only the deleted one,
    // so it has two ids. Their order is not part of this test.
    EXPECT_EQ(ids.size(), 2);
    EXPECT_TRUE(ids.contains(open) && ids.contains(closed));

    // Anna writes a talon for Bo as its care provider: Bo owns it.
    Talon forBo = NewMartaTalon(QDate(2026, 3, 1));
    std::get<0>(forBo)->Edit();
    // The owner is set apart from the user who saves. CreatedBy tells who wrote the talon, but the
    // right to delete follows this field.
    std::get<0>(forBo)->FieldByName(kOwnedBy).SetAsInteger(m_boDataId);
    std::get<0>(forBo)->Post();
    // Numbers run in the owner's series. Bo's has not started yet, so a first number is needed
    // although Anna's series is already running.
    const QString bosTalon = Save(forBo, 1);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), DeleteTalon, bosTalon); }), kDeleteByOwnerOnlyCode);
    EXPECT_EQ(test::CallError([&] { FacadeProxy::Call(Anna(), DeleteTalon, bosTalon); }).Message(),
              QStringLiteral("Talon can only be deleted by owner."));
    // The open talon from before and Bo's make 2, which shows that the refused deletes left his in
    // place.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetOpenTalonCount, m_marta, m_norrby), 2);
    // An id that is not even a GUID is answered as an unknown talon and not with some other error.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), DeleteTalon, QStringLiteral("{none}")); }),
              kTalonNotFoundCode);
}

// Stores four diagnoses that differ in day and kind, then checks which of them each of the two
// calls returns.
TEST_P(TalonLvFacadeTest, ContactDiagnosesAreThoseOfTheDayAndTheDialogGetsBothModes)
{
    // The name is derived from the code, so the loop further down can check the name of whichever
    // row it stands on.
    const auto diagnose = [this](const QString& code, bool chronic, bool main, const QDateTime& when) {
        test::SaveNewDiagnose(Anna(), {.patientId = m_marta,
                                       .journalTypeId = m_primary,
                                       .code = code,
                                       .name = code + QStringLiteral(" name"),
                                       .chronic = chronic,
                                       .main = main,
                                       .dataDate = when});
    };
    const QDate day(2026, 3, 2);
    // Two diagnoses lie near the ends of the day, at 08:00 and 23:59, one on the day before, and
    // one on the day itself but chronic.
    diagnose(QStringLiteral("J06.9"), false, true, QDateTime(day, QTime(8, 0)));
    diagnose(QStringLiteral("R05"), false, false, QDateTime(day, QTime(23, 59)));
    diagnose(QStringLiteral("R50"), false, false, QDateTime(day.addDays(-1), QTime(10, 0)));
    diagnose(QStringLiteral("E11"), true, false, QDateTime(day, QTime(9, 0)));

    // Noon is passed, yet the whole day counts: 08:00 before it and 23:59 after it are both found.
    // R50 is left out for its date and E11 because it is chronic.
    FacadeDataSet contact = FacadeProxy::Call(Anna(), GetContactDiagnoses, m_marta, m_primary, QDateTime(day, QTime(12, 0)));
    // The map sorts by code, so the comparison does not depend on the order of the rows.
    QMap<QString, bool> mainByCode;
    for (contact->First(); !contact->Eof(); contact->Next()) {
        mainByCode.insert(contact->FieldByName(kCode).AsString(), contact->FieldByName(kMainDia).AsBoolean());
        EXPECT_EQ(contact->FieldByName(kName).AsString(), contact->FieldByName(kCode).AsString() + QStringLiteral(" name"));
        EXPECT_FALSE(contact->FieldByName(kCreated).IsNull());
    }
    EXPECT_EQ(mainByCode, (QMap<QString, bool>{{"J06.9", true}, {"R05", false}}));

    // The last argument chooses the mode: 0 gives the diagnoses that are not chronic, -1 the
    // chronic ones. This call has no day limit, and the order is newest first: R05 at 23:59, J06.9
    // at 08:00, R50 from the day before.
    auto [contactRows, contactCodes] = FacadeProxy::Call(Anna(), GetPatientDiagnoses, m_marta, m_primary, 100, 0);
    EXPECT_EQ(Codes(*contactRows), QStringList({"R05", "J06.9", "R50"}));
    auto [chronicRows, chronicCodes] = FacadeProxy::Call(Anna(), GetPatientDiagnoses, m_marta, m_primary, 100, -1);
    EXPECT_EQ(Codes(*chronicRows), QStringList{"E11"});

    // Both calls check the casebook type they are given; Anna's unit may not read this one.
    EXPECT_EQ(test::FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(Anna(), GetContactDiagnoses, m_marta, m_school, QDateTime(day, QTime(12, 0))); }),
              kReadDenied);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetPatientDiagnoses, m_marta, m_school, 100, 0); }),
              kReadDenied);
}

// Places talons on both sides of the 30-day limit, together with a reported and a deleted one that
// must not be counted.
TEST_P(TalonLvFacadeTest, TheUnitsCountsSplitOpenTalonsAtThirtyDaysAndLeaveReportedOrDeletedOnesOut)
{
    // Stores a talon that ends two days after its start and returns its id.
    const auto closed = [this](const QDate& start) {
        Talon talon = NewMartaTalon(start);
        std::get<0>(talon)->Edit();
        std::get<0>(talon)->FieldByName(kEndDate).SetAsDateTime(start.addDays(2).startOfDay());
        std::get<0>(talon)->Post();
        return Save(talon);
    };
    // The clock stands at 2 March 2026: 30 days back is 31 January.
    AddMartaTalon(QDate(2026, 3, 1));
    // This is the last day within the limit and still counts as open. The talon of 30 January, 31
    // days back, is counted as passed.
    AddMartaTalon(QDate(2026, 1, 31));
    AddMartaTalon(QDate(2026, 1, 30));
    closed(QDate(2026, 2, 1));
    const QString reported = closed(QDate(2026, 2, 10));
    // The status is set by SQL, so this test does not depend on the call that reports talons.
    SqlQuery(Db(), QStringLiteral("UPDATE talons SET status = 'R' WHERE talon_id = :id"))
        .Bind(QStringLiteral("id"), reported)
        .Exec();
    // Started within the 30 days and without an end date, this talon would raise the open count to
    // 3 if deleted ones were included.
    FacadeProxy::Call(Anna(), DeleteTalon, AddMartaTalon(QDate(2026, 2, 20)));

    FacadeDataSet counts = FacadeProxy::Call(Anna(), GetUserTalonCounts, m_norrby);
    ASSERT_EQ(counts->RecordCount(), 1);
    counts->First();
    // Open are 1 March and 31 January, passed is 30 January, and closed is 1 February only, since
    // the talon of 10 February is reported.
    EXPECT_EQ(counts->FieldByName(kOpen).AsInteger(), 2);
    EXPECT_EQ(counts->FieldByName(kPassed30Days).AsInteger(), 1);
    EXPECT_EQ(counts->FieldByName(kClosed).AsInteger(), 1);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetUserTalonCounts, m_norrby); }), kNotUnitMember);
}

// Saves the attributes twice as Anna and reads them as Bo. There must be one row per patient, and
// it must hold the values of the last save.
TEST_P(TalonLvFacadeTest, APatientsTalonAttributesAreOneRowThatASaveReplaces)
{
    // Reads the stored row, changes it and saves it back, as an editor would. The first call finds
    // nothing and appends a row, the second edits the row it found.
    const auto save = [this](const QString& payer, const QString& groups) {
        FacadeDataSet info = FacadeProxy::Call(Anna(), GetPatientTalonInfo, m_marta);
        if (info->IsEmpty())
            info->Append();
        else {
            info->First();
            info->Edit();
        }
        info->FieldByName(kPatientID).SetAsInteger(m_marta);
        info->FieldByName(kAtvkCode).SetAsString(QStringLiteral("E 106"));
        info->FieldByName(kPayerCode).SetAsString(payer);
        info->FieldByName(kDistrictCode).SetAsString(QStringLiteral("0100"));
        info->FieldByName(kPatientGroup).SetAsString(groups);
        info->Post();
        FacadeProxy::Call(Anna(), SavePatientTalonInfo, *info);
    };
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetPatientTalonInfo, m_marta)->RecordCount(), 0);
    save(QStringLiteral("0"), QStringLiteral("11, "));
    save(QStringLiteral("3"), QStringLiteral("11, 59, "));
    // Bo reads from another unit what Anna stored, because the row belongs to the patient and not
    // to a unit.
    FacadeDataSet stored = FacadeProxy::Call(Bo(), GetPatientTalonInfo, m_marta);
    ASSERT_EQ(stored->RecordCount(), 1);
    stored->First();
    EXPECT_EQ(stored->FieldByName(kPayerCode).AsString(), QStringLiteral("3"));
    EXPECT_EQ(stored->FieldByName(kPatientGroup).AsString(), QStringLiteral("11, 59, "));
    EXPECT_EQ(stored->FieldByName(kAtvkCode).AsString(), QStringLiteral("E 106"));
    // The field was never set, and it comes back as null and not as an empty text.
    EXPECT_TRUE(stored->FieldByName(kInsurerCode).IsNull());

    // No patient has this id, and that is an error. A patient without stored attributes instead
    // gives an empty data set, as the first check of this test shows.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetPatientTalonInfo, 4711); }), kTalonPatientNotFoundCode);
    FacadeDataSet empty = EmptyInfo();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SavePatientTalonInfo, *empty); }),
              kPatientInfoRowCountCode);
    // The data set that was just refused with no row now gets two. Both counts give the same code,
    // as a save takes exactly one row.
    for (int row = 0; row < 2; ++row)
        AppendRow(*empty, {{kPatientID, m_marta}});
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SavePatientTalonInfo, *empty); }),
              kPatientInfoRowCountCode);
    FacadeDataSet stranger = EmptyInfo();
    AppendRow(*stranger, {{kPatientID, 4711}});
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SavePatientTalonInfo, *stranger); }),
              kTalonPatientNotFoundCode);
}

// Bo's unit reads the casebook type and so may see the attributes but not store them. Once no
// casebook type offers talons, Anna loses both rights as well.
TEST_P(TalonLvFacadeTest, OnlyAUnitWhoseCasebookOffersTalonsReadsOrStoresTalonAttributes)
{
    SaveMartaInfo(QStringLiteral("0"), QString(), QStringLiteral("12"), QStringLiteral("11, "));
    FacadeDataSet read = FacadeProxy::Call(Bo(), GetPatientTalonInfo, m_marta);
    ASSERT_EQ(read->RecordCount(), 1) << "Söderby reads Primary care";
    read->First();
    read->Edit();
    read->FieldByName(kPayerCode).SetAsString(QStringLiteral("3"));
    read->Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), SavePatientTalonInfo, *read); }), kWriteDenied);
    // Read again after the refusal to show that the payer is still the one stored first.
    FacadeDataSet kept = FacadeProxy::Call(Anna(), GetPatientTalonInfo, m_marta);
    kept->First();
    EXPECT_EQ(kept->FieldByName(kPayerCode).AsString(), QStringLiteral("0"));

    // With these rows gone no casebook type has the talon module, so the same read that worked for
    // Anna a moment ago is refused.
    SqlQuery(Db(), QStringLiteral("DELETE FROM journal_type_modules")).Exec();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetPatientTalonInfo, m_marta); }), kReadDenied)
        << "no casebook of Norrby offers talons";
    // Uses the row fetched before the module was removed, as it could no longer be read now. The
    // cursor still stands on it from the First() above.
    kept->Edit();
    kept->FieldByName(kPayerCode).SetAsString(QStringLiteral("3"));
    kept->Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SavePatientTalonInfo, *kept); }), kWriteDenied);
}

// Everyone may read the report code systems, but storing them takes the administrator level of the
// session.
TEST_P(TalonLvFacadeTest, OnlyASystemAdministratorStoresTheReportCodeSystems)
{
    // Eva is added here because Anna's session lacks the administrator level, as the refused save
    // below shows.
    const FacadeSession eva{kEmbeddedServerName,
                            OpenSession(test::CoreRows(Db()).AddUser({"eva", "pw"}), m_norrby, kSystemAdminLevel), m_norrby};
    FacadeDataSet row = FacadeProxy::Call(Anna(), GetReportCodeSystems);
    // One row is returned even though nothing has been stored yet, with null fields. A caller can
    // therefore always edit and never has to append.
    ASSERT_EQ(row->RecordCount(), 1);
    row->First();
    EXPECT_TRUE(row->FieldByName(kReportUnitCodeSys).IsNull());
    row->Edit();
    row->FieldByName(kReportUnitCodeSys).SetAsInteger(41);
    row->FieldByName(kReportUserCodeSys).SetAsInteger(42);
    row->Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SaveReportCodeSystems, *row); }), 197);
    FacadeProxy::Call(eva, SaveReportCodeSystems, *row);
    // The first round finds 41 and stores 43, the second finds 43 and saves nothing. The row count
    // stays 1, so a save replaces the row, and the user code system keeps its 42.
    for (int round = 0; round < 2; ++round) {
        FacadeDataSet stored = FacadeProxy::Call(Bo(), GetReportCodeSystems);
        ASSERT_EQ(stored->RecordCount(), 1);
        stored->First();
        EXPECT_EQ(stored->FieldByName(kReportUnitCodeSys).AsInteger(), round == 0 ? 41 : 43);
        EXPECT_EQ(stored->FieldByName(kReportUserCodeSys).AsInteger(), 42);
        stored->Edit();
        stored->FieldByName(kReportUnitCodeSys).SetAsInteger(43);
        stored->Post();
        if (round == 0)
            FacadeProxy::Call(eva, SaveReportCodeSystems, *stored);
    }
    // Sent back just as it was read, with no row edited, the set is refused with the row-count
    // code, where the edited row above was accepted.
    FacadeDataSet none = FacadeProxy::Call(eva, GetReportCodeSystems);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(eva, SaveReportCodeSystems, *none); }),
              kReportCodeSystemRowCountCode);
}

// Stores two talons, lists one and checks that the five data sets hold only what belongs to it.
TEST_P(TalonLvFacadeTest, TheReportDataHoldTheListedTalonsWithTheirRowsAndPatients)
{
    Talon talon = NewMartaTalon(QDate(2026, 3, 1));
    AppendRow(*std::get<1>(talon), {{kCode, "01016"}, {kCount, 2}});
    AppendRow(*std::get<2>(talon), {{kCode, "11"}});
    AppendRow(*std::get<3>(talon), {{kCode, "R05"}, {kName, "Cough"}, {kComplication, true}});
    const QString listed = Save(talon, 1);
    // This talon is left off the list, so a count of 1 further down shows that the list does the
    // selecting.
    AddMartaTalon(QDate(2026, 3, 2));
    const QString list = QStringLiteral("<?xml version=\"1.0\"?><Talons><Talon><ID>%1</ID><Date>2026-03-01</Date>"
                                        "</Talon></Talons>")
                             .arg(listed);
    auto [talons, manipulations, groups, diagnoses, patients] = FacadeProxy::Call(Anna(), GetTalonReportData, list);
    ASSERT_EQ(talons->RecordCount(), 1);
    talons->First();
    EXPECT_EQ(talons->FieldByName(kTalonID).AsString(), listed);
    EXPECT_EQ(talons->FieldByName(kPatientID).AsInteger(), m_marta);
    EXPECT_EQ(talons->FieldByName(kDiagnoseCode).AsString(), QStringLiteral("J06.9"));
    EXPECT_EQ(Codes(*manipulations), QStringList{"01016"});
    EXPECT_EQ(Codes(*groups), QStringList{"11"});
    EXPECT_EQ(Codes(*diagnoses), QStringList{"R05"});
    manipulations->First();
    // The rows of all listed talons share one data set per kind, so each row names the talon it
    // belongs to.
    EXPECT_EQ(manipulations->FieldByName(kTalonID).AsString(), listed);
    ASSERT_EQ(patients->RecordCount(), 1);
    patients->First();
    EXPECT_EQ(patients->FieldByName(kName).AsString(), QStringLiteral("Öberg, Märta"));

    // A wrong root element and a text that is no XML are both refused as a list. A well-formed
    // list with an unknown id gets as far as the lookup and is refused there.
    const struct {
        const char* what;
        QString list;
        int code;
    } refused[] = {{"no talon list", QStringLiteral("<Other/>"), kTalonListRefusedCode},
                   {"no XML", QStringLiteral("Talons"), kTalonListRefusedCode},
                   {"an unknown talon", QStringLiteral("<Talons><Talon><ID>{none}</ID></Talon></Talons>"), kTalonNotFoundCode}};
    for (const auto& c : refused)
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetTalonReportData, c.list); }), c.code) << c.what;
    // The same list that worked for Anna is refused for Bo, because its talon belongs to Norrby.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetTalonReportData, list); }), kNotUnitMember);
}

// A list is one unit of work: an error in a later entry must leave the earlier ones unchanged. The
// refused lists therefore start with a valid entry.
TEST_P(TalonLvFacadeTest, ClosingAndReportingChangeEveryListedTalonOrNone)
{
    const QString first = AddMartaTalon(QDate(2026, 3, 1));
    const QString second = AddMartaTalon(QDate(2026, 3, 2));
    // Builds the list text from id, date and status. The three values go into a single arg() call,
    // so a percent sign in one of them would not be taken for a placeholder.
    const auto list = [](const QList<std::tuple<QString, QString, QString>>& talons) {
        QString text = QStringLiteral("<Talons>");
        for (const auto& [id, date, status] : talons)
            text += QStringLiteral("<Talon><ID>%1</ID><Date>%2</Date><Status>%3</Status></Talon>").arg(id, date, status);
        return text + QStringLiteral("</Talons>");
    };
    // Returns the stored end date, or an invalid QDate for a talon that is still open.
    const auto endDate = [this](const QString& talonId) {
        Talon talon = Read(talonId);
        DataSet& row = *std::get<0>(talon);
        row.First();
        return row.FieldByName(kEndDate).IsNull() ? QDate() : row.FieldByName(kEndDate).AsDateTime().date();
    };
    EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                  FacadeProxy::Call(Anna(), CloseTalons, list({{first, "2026-03-05", "C"}, {"{none}", "2026-03-05", "C"}}));
              }),
              kTalonNotFoundCode);
    // The second date is not in the ISO form year-month-day, so the whole list is refused although
    // its first entry is fine.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                  FacadeProxy::Call(Anna(), CloseTalons, list({{first, "2026-03-05", "C"}, {second, "5.3.2026", "C"}}));
              }),
              kTalonListRefusedCode);
    EXPECT_FALSE(endDate(first).isValid()) << "a refused list changes none of its talons";
    EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                  FacadeProxy::Call(Bo(), CloseTalons, list({{first, "2026-03-05", "C"}}));
              }),
              kNotUnitMember);

    FacadeProxy::Call(Anna(), CloseTalons, list({{first, "2026-03-05", "C"}, {second, "2026-03-06", "C"}}));
    EXPECT_EQ(endDate(first), QDate(2026, 3, 5));
    EXPECT_EQ(endDate(second), QDate(2026, 3, 6));
    // Reporting accepts an entry only with status R; the C used for closing is refused.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                  FacadeProxy::Call(Anna(), SetTalonsReported, list({{first, "", "C"}}));
              }),
              kTalonListRefusedCode);
    // The date may stay empty here, since reporting changes the status and not the end date.
    FacadeProxy::Call(Anna(), SetTalonsReported, list({{first, "", "R"}}));
    FacadeDataSet talons = FacadeProxy::Call(Anna(), GetPatientTalons, m_norrby, m_marta);
    QMap<QString, QString> statusById;
    for (talons->First(); !talons->Eof(); talons->Next())
        statusById.insert(talons->FieldByName(kTalonID).AsString(), talons->FieldByName(kStatus).AsString());
    EXPECT_EQ(statusById.value(first), QStringLiteral("R"));
    // The second talon was closed with status C in the list, but closing stores only the end date
    // and its status stays empty.
    EXPECT_EQ(statusById.value(second), QString());
}

// Current talons are those not yet reported, whether open or closed. Sent talons are those
// reported, chosen by a range of days.
TEST_P(TalonLvFacadeTest, TheWorklistListsTheUnitsCurrentTalonsAndTheSentOnesOfARange)
{
    const QString open = AddMartaTalon(QDate(2026, 3, 1));
    const QString closed = AddMartaTalon(QDate(2026, 2, 1));
    const QString sent = AddMartaTalon(QDate(2026, 1, 10));
    const QString sentEarlier = AddMartaTalon(QDate(2025, 12, 1));
    // Sets end date and status by SQL to get one closed and two reported talons. An empty status
    // is bound as null, the value a talon has before it is reported.
    for (const auto& [id, end, status] :
         {std::tuple{closed, QDate(2026, 2, 3), QString()}, std::tuple{sent, QDate(2026, 1, 12), QStringLiteral("R")},
          std::tuple{sentEarlier, QDate(2025, 12, 2), QStringLiteral("R")}})
        SqlQuery(Db(), QStringLiteral("UPDATE talons SET end_date = :end, status = :status WHERE talon_id = :id"))
            .Bind(QStringLiteral("end"), end.startOfDay())
            .Bind(QStringLiteral("status"), status.isEmpty() ? QVariant() : QVariant(status))
            .Bind(QStringLiteral("id"), id)
            .Exec();
    // Deleted at once, so it must not turn up among the current talons.
    FacadeProxy::Call(Anna(), DeleteTalon, AddMartaTalon(QDate(2026, 3, 2)));
    const auto ids = [](DataSet& rows) {
        QStringList listed;
        for (rows.First(); !rows.Eof(); rows.Next())
            listed << rows.FieldByName(kTalonID).AsString();
        return listed;
    };
    FacadeDataSet current = FacadeProxy::Call(Anna(), GetCurrentTalons, m_norrby);
    // The closed talon started on 1 February and comes before the open one of 1 March; the two
    // reported ones are missing.
    EXPECT_EQ(ids(*current), QStringList({closed, open}));
    current->First();
    EXPECT_EQ(current->FieldByName(QStringLiteral("PatientName")).AsString(), QStringLiteral("Öberg, Märta"));
    EXPECT_EQ(current->FieldByName(kPatientID).AsInteger(), m_marta);
    // The first time is later than the second, but only the days count, so the range is the whole
    // of 12 January. That is the end date of one reported talon; the other ended on 2 December and
    // stays out.
    FacadeDataSet sentRows = FacadeProxy::Call(Anna(), GetSentTalons, m_norrby, QDateTime(QDate(2026, 1, 12), QTime(15, 0)),
                                               QDateTime(QDate(2026, 1, 12), QTime(8, 0)));
    EXPECT_EQ(ids(*sentRows), QStringList{sent});
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetCurrentTalons, m_norrby); }), kNotUnitMember);
}

INSTANTIATE_TEST_SUITE_P(Backends, TalonLvFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// The health agency in the address register, taking talon reports, and Norrby with its EID.
class TalonReportSendingTest : public test::TalonLvWorld {
protected:
    void SetUp() override
    {
        TalonLvWorld::SetUp();
        // A skip in the base SetUp() returns only from that method, so it has to be checked here
        // before the database is touched.
        if (IsSkipped())
            return;
        SqlQuery(Db(), QStringLiteral("INSERT INTO unit_addresses (unit_id, eid) VALUES (:unit, '7350000000011')"))
            .Bind(QStringLiteral("unit"), m_norrby)
            .Exec();
        // Three receivers cover the cases: one with an EID that takes talon reports, one without
        // an EID, and one that takes another type of message.
        m_agency = AddReceiver("Veselības dienests", "9000000001", "QorTalonLvReport");
        AddReceiver("Apotheke", "", "QorTalonLvReport");
        AddReceiver("Lab Lund", "7350000000099", "QorLabResult");
    }
    // Adds an address with one message type and returns its new id. An empty EID is stored as
    // null.
    int AddReceiver(const char* name, const char* eid, const char* msgType)
    {
        const int address = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, eid) VALUES (:name, :eid) "
                                                          "RETURNING address_id"))
                                .Bind(QStringLiteral("name"), QString::fromUtf8(name))
                                .Bind(QStringLiteral("eid"), *eid ? QVariant(QString::fromLatin1(eid)) : QVariant())
                                .ExecScalar()
                                .toInt();
        SqlQuery(Db(), QStringLiteral("INSERT INTO address_message_types (address_id, msg_type) VALUES (:address, :type)"))
            .Bind(QStringLiteral("address"), address)
            .Bind(QStringLiteral("type"), QString::fromLatin1(msgType))
            .Exec();
        return address;
    }

    int m_agency = 0;
};

// Lists the receivers, sends a report to one of them and checks the row in the outbox, then two
// sends that must add nothing there.
TEST_P(TalonReportSendingTest, TheReceiversOfTheTypeAndAReportPutIntoTheOutboxFromTheCallersUnit)
{
    const FacadeDataSet receivers = FacadeProxy::Call(Anna(), GetReportAddresses, QStringLiteral("QorTalonLvReport"));
    QStringList rows;
    for (receivers->First(); !receivers->Eof(); receivers->Next())
        rows << receivers->FieldByName(QStringLiteral("Name")).AsString() + u'|' +
                    receivers->FieldByName(QStringLiteral("EID")).AsString();
    // Only the message type decides who is listed, so the receiver without an EID appears and the
    // laboratory does not. The rows come sorted by name.
    EXPECT_EQ(rows, QStringList({QStringLiteral("Apotheke|"), QStringLiteral("Veselības dienests|9000000001")}));

    const QString report = QStringLiteral("<QorMessage><Body><QorTalonLvReport><Data>PGE+PC9hPg==</Data></QorTalonLvReport>"
                                          "</Body></QorMessage>");
    const int message = FacadeProxy::Call(Anna(), SendTalonReport, report, m_agency, m_norrby, 0);
    EXPECT_GT(message, 0);
    SqlQuery stored(Db(), QStringLiteral("SELECT msg_type, receiver_address_id, unit_id, state FROM out_messages WHERE "
                                         "message_id = :id"));
    stored.Bind(QStringLiteral("id"), message).Exec();
    ASSERT_TRUE(stored.Next());
    // The call does not pass a type, so this value has to come from the element inside the message
    // body.
    EXPECT_EQ(stored.Value(0).toString(), QStringLiteral("QorTalonLvReport"));
    EXPECT_EQ(stored.Value(1).toInt(), m_agency);
    EXPECT_EQ(stored.Value(2).toInt(), m_norrby);

    // Anna is working at Norrby and cannot send in the name of Söderby.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SendTalonReport, report, m_agency, m_soderby, 0); }),
              kNotUnitMember);
    // A message whose body holds something other than a talon report is refused. Only the
    // exception is checked here, not its code.
    const QString other = QStringLiteral("<QorMessage><Body><QorReport><Text>x</Text></QorReport></Body></QorMessage>");
    EXPECT_THROW(FacadeProxy::Call(Anna(), SendTalonReport, other, m_agency, m_norrby, 0), EOleException);
    // The single row is that of the first send; neither refused call left one behind.
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("out_messages")), 1);
}

// With a service address set, a send also posts the report there. An answer of 200 keeps the
// outbox row, an answer of 500 removes it and fails the call.
TEST_P(TalonReportSendingTest, AConfiguredAgencyServiceTakesTheReportAndItsRefusalUndoesTheSend)
{
    test::LoopbackHttpServer service;
    QStringList posted;
    // The handler refers to this variable and reads it at each request, so the test can later turn
    // the answer from 200 into 500.
    int status = 200;
    service.Http().Post("/agency/reports", [&](const httplib::Request& request, httplib::Response& response) {
        posted << QString::fromStdString(request.body);
        response.status = status;
    });
    service.Start();
    // The setting holds only the base address. The sender adds "/reports" to it, which gives the
    // path the handler above is registered for.
    SetServerSetting(Db(), QString(kTalonReportServiceUrlSetting), service.Url(QStringLiteral("/agency")));
    // The loopback server speaks plain HTTP, which has to be allowed by its own setting.
    SetServerSetting(Db(), QString(kTalonReportServicePlainHttpSetting), QStringLiteral("True"));
    const QString report = QStringLiteral("<QorMessage><Body><QorTalonLvReport><Data>PGE+PC9hPg==</Data></QorTalonLvReport>"
                                          "</Body></QorMessage>");
    const int message = FacadeProxy::Call(Anna(), SendTalonReport, report, m_agency, m_norrby, 0);
    // Asserted and not just expected, because first() below needs a list that is not empty.
    ASSERT_EQ(posted.size(), 1);
    EXPECT_TRUE(posted.first().contains(QStringLiteral("<Data>PGE+PC9hPg==</Data>")));
    EXPECT_TRUE(posted.first().contains(QStringLiteral("<Envelope>"))) << "the message as the outbox keeps it";
    EXPECT_GT(message, 0);

    status = 500;
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SendTalonReport, report, m_agency, m_norrby, 0); }),
              kReportServiceRefusedCode);
    // One row is left from the accepted send. The refused one would have made it 2.
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("out_messages")), 1);
}

// Shows the order of a send: commit the outbox row, post the report, and remove the row again if
// the post fails. Holding a transaction open during the post would make other saves wait for a
// slow agency.
TEST_P(TalonReportSendingTest, TheReportIsPostedAfterTheCommitAndASlowAgencyIsCutOffAtItsDeadline)
{
    // Filled in while the post is running: how many outbox rows are visible then, and whether
    // another save succeeds.
    test::WhilePosting seen;
    const auto service = test::SlowServiceSavingMeanwhile(Db(), "/agency/reports", seen);
    SetServerSetting(Db(), QString(kTalonReportServiceUrlSetting), service->Url(QStringLiteral("/agency")));
    SetServerSetting(Db(), QString(kTalonReportServicePlainHttpSetting), QStringLiteral("True"));
    SetServerSetting(Db(), QString(kTalonReportServiceDeadlineSetting), QStringLiteral("300"));
    const QString report = QStringLiteral("<QorMessage><Body><QorTalonLvReport><Data>PGE+PC9hPg==</Data></QorTalonLvReport>"
                                          "</Body></QorMessage>");
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SendTalonReport, report, m_agency, m_norrby, 0); }),
              kReportServiceRefusedCode);
    // The bound lies well above the deadline of 300 to leave room for a slow machine, yet a post
    // without a cut-off should not get under it.
    EXPECT_LT(timer.elapsed(), 1500) << "the whole post is cut off at the deadline";
    EXPECT_EQ(seen.saveFailure, QString()) << "another save is not held up by the post";
    EXPECT_EQ(seen.outboxRows, 1) << "the report is committed before it is posted";
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("out_messages")), 0) << "the refused report left the outbox";
    // The other save made during the post is still there, so undoing the send removes the report's
    // own row and nothing else.
    EXPECT_EQ(
        SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM addresses WHERE name = 'Saved meanwhile'")).ExecScalar().toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, TalonReportSendingTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
