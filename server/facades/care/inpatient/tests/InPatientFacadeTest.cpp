/*
 * Tests the inpatient facade from the client's side: calls go through FacadeProxy in the sessions
 * of two units, and results are read back through the facade or counted in the tables. The base
 * fixture supplies the units, places, patients and users and builds stays, either stored (AddStay)
 * or still unsent (NewStayRecordsets). A change follows one path: GetStay, edit the record sets,
 * Save, GetStay again, because a save is accepted only on the newest version. Refusals are
 * compared by error code, often together with a row count that shows nothing was stored.
 */
#include "DataSetField.h"
#include "FacadeError.h"
#include "InPatientWorld.h"
#include "ManualClock.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "StoredLimitCases.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace InPatientFacade;
using namespace InPatientFacade::Fields;

// The refusal of a unit's lists to someone outside the unit. A single stay is refused with
// kStayOfAnotherUnitCode instead.
constexpr int kNotUnitMember = 244;

class InPatientFacadeTest : public test::InPatientWorld {
protected:
    // Sends the three parts in one call, since the server stores them as one version. A test that
    // saves a stay repeatedly reads it again before each save to get the current Version.
    void Save(const FacadeSession& session, StayRecordsets& sets)
    {
        auto& [main, attachments, careProviders] = sets;
        FacadeProxy::Call(session, SaveStay, *main, *attachments, *careProviders);
    }

    // Counts in the database, past the facade, so older and deleted versions are included. A new
    // version adds a row to ip_stays; only a new stay adds one to ip_stay_heads.
    int StoredRows(const QString& table) { return test::CoreRows(Db()).Count(table); }

    // A time in March 2026, at 10:00 unless an hour is given: At(5) is 5 March 10:00 and At(4, 23)
    // is 4 March 23:00. Fixed dates keep the periods independent of the day the tests run.
    static QDateTime At(int day, int hour = 10) { return {QDate(2026, 3, day), QTime(hour, 0)}; }
};

TEST_P(InPatientFacadeTest, AStayIsStoredWholeAsItsNextVersionAndOlderVersionsStayReadable)
{
    const QString id = AddStay(Anna(),
                               {.wardId = m_wardA, .roomId = m_room1, .bedId = m_bed1A, .careProviderDataIds = {m_annaDataId}});
    ASSERT_FALSE(id.isEmpty());

    StayRecordsets edited = FacadeProxy::Call(Anna(), GetStay, id);
    // These names refer to the parts of edited itself, so the edits below are what Save sends.
    auto& [main, attachments, careProviders] = edited;
    main->First();
    EXPECT_EQ(main->FieldByName(kVersion).AsInteger(), 1);
    EXPECT_EQ(main->FieldByName(kUnit).AsInteger(), m_norrby);
    EXPECT_EQ(main->FieldByName(kLocatedAtUnit).AsInteger(), m_norrby);
    // CreatedBy and the care provider rows hold a user's data id, whereas the list calls take the
    // user id; the fixture keeps both for each user.
    EXPECT_EQ(main->FieldByName(kCreatedBy).AsInteger(), m_annaDataId);
    EXPECT_TRUE(main->FieldByName(kEndDate).IsNull());
    EXPECT_EQ(Column(*careProviders, kUserDataID), QStringList({QString::number(m_annaDataId)}));
    main->Edit();
    main->FieldByName(kEndDate).SetValue(At(9, 14));
    main->FieldByName(kBedID).SetValue(m_bed1B);
    main->Post();
    // Exchanges the only care provider, so version 2 must hold just the new one. This shows that a
    // save stores the list as sent and does not merge it with the rows of version 1.
    careProviders->First();
    careProviders->Delete();
    careProviders->Append();
    careProviders->FieldByName(kUserDataID).SetValue(m_boDataId);
    careProviders->Post();
    const int martasRow = AddDataRow(m_marta);
    attachments->Append();
    attachments->FieldByName(kJournalTypeID).SetValue(m_primary);
    attachments->FieldByName(kModuleID).SetValue(2);
    attachments->FieldByName(kDataRowID).SetValue(martasRow);
    attachments->Post();
    Save(Anna(), edited);

    auto [newest, newestAttachments, newestProviders] = FacadeProxy::Call(Anna(), GetStay, id);
    newest->First();
    EXPECT_EQ(newest->FieldByName(kVersion).AsInteger(), 2);
    EXPECT_EQ(newest->FieldByName(kEndDate).AsDateTime(), At(9, 14));
    EXPECT_EQ(newest->FieldByName(kBedID).AsInteger(), m_bed1B);
    EXPECT_EQ(Column(*newestProviders, kUserDataID), QStringList({QString::number(m_boDataId)}));
    EXPECT_EQ(Column(*newestAttachments, kDataRowID), QStringList({QString::number(martasRow)}));
    EXPECT_EQ(Column(*newestAttachments, kModuleID), QStringList({QString::number(kNoteModule)}))
        << "the module of the row's table, not the client's 2";

    // Version 1 must still have its first bed and no attachment, although version 2 changed the
    // one and added the other. Version 3 was not stored, so asking for it is an error and not an
    // empty result.
    auto [first, firstAttachments, firstProviders] = FacadeProxy::Call(Anna(), GetStayVersion, id, 1);
    first->First();
    EXPECT_EQ(first->FieldByName(kBedID).AsInteger(), m_bed1A);
    EXPECT_TRUE(firstAttachments->IsEmpty());
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetStayVersions, id), kVersion), QStringList({"1", "2"}));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetStayVersion, id, 3); }), kStayNotFoundCode);
}

TEST_P(InPatientFacadeTest, AStaysTextsAreStoredUpToTheLimit)
{
    // Gives the number of stay versions and the total length of their texts, for example "1/5" for
    // one version with a five-character comment, so both an extra row and a shortened text show.
    // The inner COALESCE is needed because NULL plus a length is NULL and would drop the row's
    // other text from the sum; the outer one turns the NULL sum of an empty table into 0, giving
    // "0/0".
    const auto stored = [this] {
        return SqlQuery(
                   Db(),
                   QStringLiteral(
                       "SELECT COUNT(*) || '/' || COALESCE(SUM(LENGTH(COALESCE(why_to_do, '')) + LENGTH(COALESCE(comment, ''))), 0) "
                       "FROM ip_stays"))
            .ExecScalar()
            .toString();
    };
    // Returns a function that saves a new stay with a text of the given size in the field. The
    // field is captured by value because the returned function outlives this call.
    const auto saveWith = [this](const QString& field) {
        return [this, field](qsizetype size) {
            StayRecordsets sets = NewStayRecordsets({});
            DataSet& main = *std::get<0>(sets);
            main.Edit();
            main.FieldByName(field).SetAsString(QString(size, QLatin1Char('c')));
            main.Post();
            Save(Anna(), sets);
        };
    };
    test::ExpectStoredUpToLimit(kStoredTextLimit,
                                {{"SaveStay, WhyToDo", saveWith(kWhyToDo)}, {"SaveStay, Comment", saveWith(kComment)}}, stored);
}

TEST_P(InPatientFacadeTest, TheServerGivesEachAttachmentTheModuleOfItsRowWhateverTheClientSent)
{
    const int martasNote = AddDataRow(m_marta);
    // A row of the same patient, so the link is accepted, but in a table that belongs to no
    // module. Only the module lookup differs from the note's.
    const int otherRow = AddDataRow(m_marta, QStringLiteral("unknown_rows"));
    // An empty QVariant leaves the column null: no module sent, or no data row linked.
    struct Case {
        const char* what;
        QVariant sentModule;
        QVariant dataRowId;
        int storedModule;
    };
    // The first two cases end in the same module, whether the client sent 2 or nothing. In the
    // last two the sent 2 and 7 must give way to 0, because the module comes from the row's table
    // and there is either no module for it or no row.
    const Case cases[] = {
        {"a note with a wrong module", 2, martasNote, kNoteModule},
        {"a note without a module", QVariant(), martasNote, kNoteModule},
        {"a row of a table of no module", 2, otherRow, 0},
        {"the casebook alone", 7, QVariant(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString id = AddStay(Anna(), {});
        StayRecordsets edited = FacadeProxy::Call(Anna(), GetStay, id);
        DataSet& attachments = *std::get<1>(edited);
        attachments.Append();
        attachments.FieldByName(kJournalTypeID).SetValue(m_primary);
        attachments.FieldByName(kModuleID).SetValue(c.sentModule);
        attachments.FieldByName(kDataRowID).SetValue(c.dataRowId);
        attachments.Post();
        Save(Anna(), edited);
        auto [main, stored, careProviders] = FacadeProxy::Call(Anna(), GetStay, id);
        EXPECT_EQ(Column(*stored, kModuleID), QStringList({QString::number(c.storedModule)}));
        FacadeProxy::Call(Anna(), DeleteStay, id);
    }
}

TEST_P(InPatientFacadeTest, ASaveOfAStaleVersionIsRefusedWithTheLatestVersionCodeAndStoresNothing)
{
    const QString id = AddStay(Anna(), {});
    StayRecordsets first = FacadeProxy::Call(Anna(), GetStay, id);
    // Both copies hold version 1. Saving the first makes version 2 the newest, so the second,
    // still carrying 1, is out of date although nobody edited it.
    StayRecordsets second = FacadeProxy::Call(Anna(), GetStay, id);
    Save(Anna(), first);
    // Counted after the first save, so that only a row from the refused one could change it.
    const int stored = StoredRows(QStringLiteral("ip_stays"));

    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Save(Anna(), second); }), kStaleStayVersionCode);
    EXPECT_EQ(StoredRows(QStringLiteral("ip_stays")), stored);
}

TEST_P(InPatientFacadeTest, ABedHoldsOneStayAtATime)
{
    // Bed 1A is taken from 2 to 6 March, both at 10:00, and bed 1B from 10 March with no end. The
    // cases below are placed around these two periods.
    AddStay(Anna(), {.start = At(2), .end = At(6), .wardId = m_wardA, .roomId = m_room1, .bedId = m_bed1A});
    const QString open = AddStay(Anna(),
                                 {.patientId = m_karl, .start = At(10), .wardId = m_wardA, .roomId = m_room1, .bedId = m_bed1B});
    // The end of a period is free again: a stay may start on 6 March at 10:00, the moment the
    // closed one ends. A missing end counts as endless, so 20 to 21 March collides with the stay
    // open since 10 March, while 8 to 9 March lies before it. An endless new stay from 5 March
    // meets the last day of the closed one.
    struct Case {
        const char* what;
        QDateTime start;
        QDateTime end;
        int bed;
        bool refused;
    } cases[] = {
        {"inside a closed stay", At(3), At(4), m_bed1A, true},
        {"open while a closed stay runs", At(5), {}, m_bed1A, true},
        {"starting when the closed stay ends", At(6), At(8), m_bed1A, false},
        {"ending before the closed stay", At(1, 8), At(2, 9), m_bed1A, false},
        {"after the start of an open stay", At(20), At(21), m_bed1B, true},
        {"before an open stay", At(8), At(9), m_bed1B, false},
        {"in another bed", At(3), At(4), m_bed2A, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The room has to follow the bed, or the save would be refused for its placement before
        // the period could decide the case.
        StayRecordsets sets = NewStayRecordsets(
            {.start = c.start, .end = c.end, .wardId = m_wardA, .roomId = c.bed == m_bed2A ? m_room2 : m_room1, .bedId = c.bed});
        const int stored = StoredRows(QStringLiteral("ip_stays"));
        if (c.refused) {
            EXPECT_EQ(test::FacadeErrorCodeOf([&] { Save(Anna(), sets); }), kBedOccupiedCode);
            EXPECT_EQ(StoredRows(QStringLiteral("ip_stays")), stored);
        } else {
            // The clean-up below picks the stay by its start, as the save returns no id here.
            // Accepted cases start on 6, 1, 8 and 3 March, so the closed stay of 2 March keeps its
            // bed, and the open stay is left out by its id.
            EXPECT_NO_THROW(Save(Anna(), sets));
            // Frees the bed for the next case.
            SqlQuery(Db(), QStringLiteral("UPDATE ip_stays SET deleted = TRUE WHERE stay_id IN (SELECT stay_id FROM "
                                          "ip_stay_heads WHERE stay_id <> :open) AND start_date = :start"))
                .Bind(QStringLiteral("open"), open)
                .Bind(QStringLiteral("start"), c.start)
                .Exec();
        }
    }

    // The stay's own earlier version holds the same bed for the same period and must not count as
    // another stay.
    StayRecordsets resaved = FacadeProxy::Call(Anna(), GetStay, open);
    std::get<0>(resaved)->First();
    std::get<0>(resaved)->Edit();
    std::get<0>(resaved)->FieldByName(kComment).SetAsString(QStringLiteral("Its own bed does not block it"));
    EXPECT_NO_THROW(Save(Anna(), resaved));
    // Deleting the stay frees its bed: a start on 20 March in bed 1B was refused above while this
    // stay was open.
    FacadeProxy::Call(Anna(), DeleteStay, open);
    EXPECT_NO_THROW(AddStay(Anna(), {.start = At(20), .wardId = m_wardA, .roomId = m_room1, .bedId = m_bed1B}));
}

TEST_P(InPatientFacadeTest, AStayWithInvalidContentIsRefusedWhole)
{
    // The placement cases each break one link of the chain: the ward must belong to the placing
    // unit, the room to the ward and the bed to the room. A linked row that does not exist gets
    // the same code as one of another patient. The discharge case is eleven hours short: admission
    // on 5 March at 10:00, discharge on 4 March at 23:00.
    struct Case {
        const char* what;
        PlannedStay stay;
        int code;
    } cases[] = {
        {"no patient", {.patientId = -1}, kStayPatientNotFoundCode},
        {"a patient that does not exist", {.patientId = 9999}, kStayPatientNotFoundCode},
        {"a placing unit that does not exist", {.locatedAtUnit = 9999}, kStayUnitNotFoundCode},
        {"a ward of another unit", {.wardId = m_wardS}, kPlacementCode},
        {"a room of another ward", {.wardId = m_wardA, .roomId = m_roomS1}, kPlacementCode},
        {"a room without a ward", {.roomId = m_room1}, kPlacementCode},
        {"a bed of another room", {.wardId = m_wardA, .roomId = m_room2, .bedId = m_bed1A}, kPlacementCode},
        {"a care provider that is no user", {.careProviderDataIds = {9999}}, kStayCareProviderNotFoundCode},
        {"a discharge before the admission", {.start = At(5), .end = At(4, 23)}, kStayEndsBeforeStartCode},
        {"a linked row of another patient", {.attachedDataRows = {AddDataRow(m_karl)}}, kStayLinkOfAnotherPatientCode},
        {"a linked row that does not exist", {.attachedDataRows = {9999}}, kStayLinkOfAnotherPatientCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StayRecordsets sets = NewStayRecordsets(c.stay);
        // A planned stay holds its patient as a plain number, so -1 marks the case without one,
        // and the field is set to null here before the save.
        if (c.stay.patientId < 0) {
            std::get<0>(sets)->First();
            std::get<0>(sets)->Edit();
            std::get<0>(sets)->FieldByName(kPatientID).SetValue(QVariant());
            std::get<0>(sets)->Post();
        }
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { Save(Anna(), sets); }), c.code);
        // No head row may remain from any case so far, so each case starts with no stay stored and
        // cannot be refused because of an earlier one.
        EXPECT_EQ(StoredRows(QStringLiteral("ip_stay_heads")), 0);
    }
    // One save carries one stay: a second row in the main set is refused, even though it names an
    // existing patient.
    StayRecordsets two = NewStayRecordsets({});
    std::get<0>(two)->Append();
    std::get<0>(two)->FieldByName(kPatientID).SetValue(m_marta);
    std::get<0>(two)->Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Save(Anna(), two); }), kOneStayAtATimeCode);
    // Text that is not a guid is answered like an unknown stay, not with an error of its own.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetStay, QStringLiteral("not a guid")); }),
              kStayNotFoundCode);
}

TEST_P(InPatientFacadeTest, ANextVersionKeepsThePatientAndTheAdmissionOrderAndCarriesTheServersSaveTime)
{
    // Starts the clock at 7 March 08:00. The test moves it by hand, so that a stored save time can
    // be compared exactly.
    test::ManualClock clock(At(7, 8));
    // The attachment belongs to the first patient, so changing the patient also makes this link
    // wrong. The case below expects the code for the changed patient, which therefore has to be
    // checked before the links.
    const QString id = AddStay(Anna(), {.start = At(2), .attachedDataRows = {AddDataRow(m_marta)}});
    // The cases build on one stay, in this order. The two refusals leave version 1 as it is; the
    // discharge at the admission, 2 March 10:00 for both, becomes version 2, and the save with the
    // client's own time version 3, still with that discharge.
    struct Case {
        const char* what;
        QString field;
        QVariant value;
        int code; // 0: stored
    } cases[] = {
        {"another patient", kPatientID, m_karl, kStayPatientChangedCode},
        {"a discharge before the admission", kEndDate, At(1), kStayEndsBeforeStartCode},
        {"a discharge at the admission", kEndDate, At(2), 0},
        {"a save time of the client's", kCreated, At(1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A minute passes before each case, so a time carried over from the version before cannot
        // match. The stored cases are stamped 08:03 and 08:04.
        clock.AdvanceMSecs(60000);
        StayRecordsets sets = FacadeProxy::Call(Anna(), GetStay, id);
        DataSet& main = *std::get<0>(sets);
        main.First();
        const int read = main.FieldByName(kVersion).AsInteger();
        main.Edit();
        main.FieldByName(c.field).SetValue(c.value);
        main.Post();
        if (c.code != 0) {
            EXPECT_EQ(test::FacadeErrorCodeOf([&] { Save(Anna(), sets); }), c.code);
        } else {
            EXPECT_NO_THROW(Save(Anna(), sets));
        }
        auto [newest, attachments, careProviders] = FacadeProxy::Call(Anna(), GetStay, id);
        newest->First();
        // A refused save must leave the version that was read as the newest; a stored one adds
        // exactly one.
        EXPECT_EQ(newest->FieldByName(kVersion).AsInteger(), c.code ? read : read + 1);
        EXPECT_EQ(newest->FieldByName(kPatientID).AsInteger(), m_marta);
        if (c.code == 0) {
            EXPECT_EQ(newest->FieldByName(kCreated).AsDateTime(), clock.Now());
        }
    }

    clock.AdvanceMSecs(60000);
    // A deletion is a version of its own: it gets the time 08:05, not the 08:04 of the version it
    // follows.
    FacadeProxy::Call(Anna(), DeleteStay, id);
    auto [deleted, attachments, careProviders] = FacadeProxy::Call(Anna(), GetStay, id);
    deleted->First();
    EXPECT_TRUE(deleted->FieldByName(kDeleted).AsBoolean());
    EXPECT_EQ(deleted->FieldByName(kCreated).AsDateTime(), clock.Now()) << "a deletion is stamped when it is made";
}

// Access follows either unit of a stay, the registering or the placing one. The first stay has
// Norrby as both; the second is registered at Norrby and placed at Söderby, in a ward of Söderby
// because the ward must belong to the placing unit.
TEST_P(InPatientFacadeTest, StaysAreReadAndWrittenByTheMembersOfTheirRegisteringOrPlacingUnit)
{
    const QString own = AddStay(Anna(), {});
    const QString placed = AddStay(
        Anna(), {.patientId = m_karl, .locatedAtUnit = m_soderby, .wardId = m_wardS, .roomId = m_roomS1, .bedId = m_bedS1A});

    // Two kinds of refusal: a single stay is judged by its own units, a list by membership of the
    // unit asked for.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetStay, own); }), kStayOfAnotherUnitCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), DeleteStay, own); }), kStayOfAnotherUnitCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetUnitStays, m_norrby, At(3)); }), kNotUnitMember);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetPatientStays, m_norrby, m_marta); }), kNotUnitMember);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetWardSummary, m_norrby, m_boUserId, At(3)); }),
              kNotUnitMember);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetCareProviders, m_norrby); }), kNotUnitMember);

    // The Söderby member may open this stay only through its placing unit. The save then makes
    // Söderby the registering unit too, so no link to Norrby is left and the user who created the
    // stay can no longer read it.
    StayRecordsets atSoderby = FacadeProxy::Call(Bo(), GetStay, placed);
    Save(Bo(), atSoderby);
    auto [main, attachments, careProviders] = FacadeProxy::Call(Bo(), GetStay, placed);
    main->First();
    EXPECT_EQ(main->FieldByName(kUnit).AsInteger(), m_soderby) << "a save writes the saving unit";
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetStay, placed); }), kStayOfAnotherUnitCode);
    EXPECT_EQ(Column(*FacadeProxy::Call(Bo(), GetUnitStays, m_soderby, At(3)), kIPItemID), QStringList({placed}));
}

// Three stays tell the dates apart: one open from 2 March, one from 1 to 4 March, and one from 5
// March that is registered at Norrby but placed at Söderby. The checks at 3 and 6 March each see a
// different pair.
TEST_P(InPatientFacadeTest, TheUnitListsHoldTheStaysCurrentAtTheDateWithTheirPlacesAndCareProviders)
{
    const QString current = AddStay(Anna(), {.start = At(2),
                                             .wardId = m_wardA,
                                             .roomId = m_room1,
                                             .bedId = m_bed1A,
                                             .careProviderDataIds = {m_annaDataId, m_boDataId}});
    const QString ended = AddStay(Anna(), {.patientId = m_karl, .start = At(1), .end = At(4), .outPatient = true});
    const QString elsewhere =
        AddStay(Anna(), {.patientId = m_karl, .start = At(5), .locatedAtUnit = m_soderby, .careProviderDataIds = {m_boDataId}});
    // Adds an attachment in a second version, so the count of 1 below also shows that the lists
    // read the newest version.
    StayRecordsets linked = FacadeProxy::Call(Anna(), GetStay, current);
    std::get<1>(linked)->Append();
    std::get<1>(linked)->FieldByName(kJournalTypeID).SetValue(m_primary);
    std::get<1>(linked)->FieldByName(kDataRowID).SetValue(AddDataRow(m_marta));
    std::get<1>(linked)->Post();
    Save(Anna(), linked);

    // On 3 March the stay from 5 March has not begun, so the two others are listed, the earlier
    // admission first.
    FacadeDataSet atThird = FacadeProxy::Call(Anna(), GetUnitStays, m_norrby, At(3));
    EXPECT_EQ(Column(*atThird, kIPItemID), QStringList({ended, current}));
    ASSERT_TRUE(atThird->Locate(kIPItemID, current));
    EXPECT_EQ(atThird->FieldByName(kWardName).AsString(), QStringLiteral("Ward A"));
    EXPECT_EQ(atThird->FieldByName(kRoomName).AsString(), QStringLiteral("1"));
    EXPECT_EQ(atThird->FieldByName(kBedName).AsString(), QStringLiteral("1A"));
    EXPECT_EQ(atThird->FieldByName(kUserStr).AsString(), QStringLiteral("Anna Berg,Bo Ek,"));
    EXPECT_EQ(atThird->FieldByName(kDataRowCount).AsInteger(), 1);
    EXPECT_EQ(atThird->FieldByName(kName).AsString(), QStringLiteral("Öberg, Märta"));
    EXPECT_EQ(atThird->FieldByName(kSex).AsString(), QStringLiteral("F"));

    // By 6 March the second stay has ended and the third has begun. It is listed for Norrby, its
    // registering unit, although its bed is to be found at Söderby.
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetUnitStays, m_norrby, At(6)), kIPItemID), QStringList({current, elsewhere}));
    // The filter takes a user id and finds the stays whose care providers include that user's data
    // id: both stays for one user, only the first for the other.
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetUnitUserStays, m_norrby, m_boUserId, At(6)), kIPItemID),
              QStringList({current, elsewhere}));
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetUnitUserStays, m_norrby, m_annaUserId, At(6)), kIPItemID),
              QStringList({current}));
    // This list takes no date, so the ended stay appears beside the open one.
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetPatientStays, m_norrby, m_karl), kIPItemID), QStringList({ended, elsewhere}));

    // The summary has a row per ward, and stays without a ward are counted under an empty name,
    // which comes first. On 3 March that is the outpatient stay, which has no care provider and so
    // counts 0 as the user's own; the stay in Ward A counts 1 in both columns.
    FacadeDataSet summary = FacadeProxy::Call(Anna(), GetWardSummary, m_norrby, m_annaUserId, At(3));
    EXPECT_EQ(Column(*summary, kWardName), QStringList({"", "Ward A"}));
    EXPECT_EQ(Column(*summary, kPatientCount), QStringList({"1", "1"}));
    EXPECT_EQ(Column(*summary, kMyPatientCount), QStringList({"0", "1"}));
}

TEST_P(InPatientFacadeTest, ADeletedStayLeavesTheListsAndKeepsItsVersions)
{
    const QString id = AddStay(Anna(), {.careProviderDataIds = {m_annaDataId}});
    FacadeProxy::Call(Anna(), DeleteStay, id);

    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetPatientStays, m_norrby, m_marta)->IsEmpty());
    // GetStay still answers for a deleted stay and returns the deletion itself, version 2. The
    // care provider of version 1 is carried into it, so the last state stays readable whole.
    auto [main, attachments, careProviders] = FacadeProxy::Call(Anna(), GetStay, id);
    main->First();
    EXPECT_TRUE(main->FieldByName(kDeleted).AsBoolean());
    EXPECT_EQ(main->FieldByName(kVersion).AsInteger(), 2);
    EXPECT_EQ(careProviders->RecordCount(), 1);
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetStayVersions, id), kDeleted), QStringList({"False", "True"}));
}

TEST_P(InPatientFacadeTest, ThePlacesAndCareProvidersOfAUnitAreListedByName)
{
    // Both units are offered, including the one whose stays this user may not read, because a stay
    // can be placed at another unit. Wards and care providers are limited to the unit asked for:
    // Söderby's ward and its member are absent from the Norrby lists.
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetUnits), kName), QStringList({"Norrby", "Söderby"}));
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetWards, m_norrby), kWardID), QStringList({QString::number(m_wardA)}));
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetRooms, m_wardA), kName), QStringList({"1", "2"}));
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetBeds, m_room1), kName), QStringList({"1A", "1B"}));
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetCareProviders, m_norrby), kName), QStringList({"Anna Berg"}));
}

// Runs every test above once for each backend, with the backend in the test's name. A TEST_P
// without such a line is never run.
INSTANTIATE_TEST_SUITE_P(Backends, InPatientFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
