/*
 * Calls the frameset facade through its proxy and checks field names and types, values and failure
 * codes, on each backend in turn. FrameSetFacadeTest sets up two units, three journal types and
 * two users, and keeps a ticket for anna at Norrby that most calls use. Its tests change rows by
 * direct SQL where they need a special state, then read the answer as a client would.
 * AutoCorrectionsTest builds on that fixture and sends edited datasets back to be saved, where
 * ownership and concurrent changes matter. Stored results are read by SQL, not through the facade,
 * so a fault in reading cannot hide one in saving.
 */
#include "DataSet.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FrameSetFacadeOperations.h"
#include "FoundationDemoData.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "HttpListener.h"
#include "LookupFacadeTest.h"
#include "ManualClock.h"
#include "QtPrinters.h"
#include "ServerEndpoint.h"
#include "SqlQuery.h"
#include "Zlib.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FailureOf;
using test::FieldShape;
using test::ServerCode;
using test::ShapeOf;

// Norrby: anna's unit, sign access to "Primary care", write to "Child health", none to
// "School health". Riga: a unit anna is not a member of.
class FrameSetFacadeTest : public test::LookupFacadeTest {
protected:
    void SetUp() override
    {
        LookupFacadeTest::SetUp();
        if (IsSkipped())
            return;
        test::CoreRows rows = Rows();
        m_norrby = rows.AddUnit("Vårdcentralen Norrby");
        m_riga = rows.AddUnit("Rīgas prakse");
        m_primaryCare = rows.AddJournalType("Primary care");
        m_childHealth = rows.AddJournalType("Child health");
        m_schoolHealth = rows.AddJournalType("School health");
        rows.SetAccess(m_norrby, m_primaryCare, 3);
        rows.SetAccess(m_norrby, m_childHealth, 2);
        // An entry of 0 is not the same as having no entry; the access level test covers both and
        // expects 0 for each.
        rows.SetAccess(m_norrby, m_schoolHealth, 0);
        rows.SetAccess(m_riga, m_primaryCare, 3);
        m_anna = rows.AddUser({"anna", "pw"});
        // Two versions of anna's data, added one straight after the other. The second id is kept
        // as the newest, and UsersByDataIdAndByUserIdTakeTheirVersion finds the older one as that
        // id minus 1, so no other user data may be added between them.
        rows.AddUserData(m_anna, "Anna Lindkvist");
        m_annaData = rows.AddUserData(m_anna, "Anna Lindqvist");
        m_mads = rows.AddUser({"mads", "pw"});
        m_madsData = rows.AddUserData(m_mads, "Mads Kjærgaard");
        // The extra argument makes anna an administrator of Norrby, which AdminRightsOfTheCaller
        // expects. Mads is added without it and is expected to have no such right.
        rows.AddMembership(m_anna, m_norrby, true);
        rows.AddMembership(m_mads, m_norrby);
        // Mads belongs to both units and anna to Norrby alone, so Riga can serve as the unit she
        // is refused.
        rows.AddMembership(m_mads, m_riga);
        m_ticket = OpenSession(m_anna, m_norrby, 1);
    }

    int m_norrby = 0, m_riga = 0;
    int m_primaryCare = 0, m_childHealth = 0, m_schoolHealth = 0;
    int m_anna = 0, m_annaData = 0, m_mads = 0, m_madsData = 0;
    QString m_ticket;
};

TEST_P(FrameSetFacadeTest, UnitScopedCallsRefuseNonMembers)
{
    // The operations differ in their parameters, so each is wrapped in a function with the same
    // signature, and those that need no journal type leave that argument unnamed. A new call that
    // takes a unit and requires membership belongs in this table.
    const struct {
        const char* operation;
        std::function<void(const FacadeSession&, int unit, int type)> call;
    } cases[] = {
        {"GetAccessLevel",
         [](const FacadeSession& s, int u, int j) { FacadeProxy::Call(s, FrameSetFacade::GetAccessLevel, u, j); }},
        {"GetJournalTypeAccess",
         [](const FacadeSession& s, int u, int) { FacadeProxy::Call(s, FrameSetFacade::GetJournalTypeAccess, u); }},
        {"GetJournalTypeUsers",
         [](const FacadeSession& s, int u, int j) { FacadeProxy::Call(s, FrameSetFacade::GetJournalTypeUsers, u, j); }},
        {"GetJournalTypes", [](const FacadeSession& s, int u, int) { FacadeProxy::Call(s, FrameSetFacade::GetJournalTypes, u); }},
        {"GetUnitUsers", [](const FacadeSession& s, int u, int) { FacadeProxy::Call(s, FrameSetFacade::GetUnitUsers, u); }},
        {"GetUnitCodes", [](const FacadeSession& s, int u, int) { FacadeProxy::Call(s, FrameSetFacade::GetUnitCodes, u); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        // Riga has level 3 for this journal type, so the refusal can come from the missing
        // membership and not from lacking access.
        EXPECT_EQ(FailureOf([&] { c.call({ServerName(), m_ticket}, m_riga, m_primaryCare); }), ServerCode(kNotUnitMemberCode));
        // The same call at anna's own unit must give 0, which is no failure. Without this check a
        // call that refuses everyone would pass.
        EXPECT_EQ(FailureOf([&] { c.call({ServerName(), m_ticket}, m_norrby, m_primaryCare); }), 0u);
    }
}

TEST_P(FrameSetFacadeTest, AccessLevelsAreTheUnitsAndZeroWithoutAnEntry)
{
    // A type added after SetUp, so Norrby has no access entry for it. The answer is level 0 and
    // not a failure.
    const int unlisted = Rows().AddJournalType("Dental care");
    const std::pair<int, int> cases[] = {{m_primaryCare, 3}, {m_childHealth, 2}, {m_schoolHealth, 0}, {unlisted, 0}};
    for (const auto& [type, level] : cases)
        EXPECT_EQ(FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetAccessLevel, m_norrby, type), level) << type;
}

TEST_P(FrameSetFacadeTest, JournalTypeAccessListsTheActiveTypesWithAccess)
{
    // Child health has level 2 and would be listed if it were active. School health is active but
    // has level 0. Each condition removes one type, which leaves Primary care as the single row.
    Exec("UPDATE journal_types SET active = FALSE WHERE journal_type_id = :id", {{"id", m_childHealth}});
    const auto access = FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetJournalTypeAccess, m_norrby);
    EXPECT_EQ(ShapeOf(*access), (FieldShape{{"JournalTypeID", FieldType::Integer}, {"AccessType", FieldType::Integer}}));
    ASSERT_EQ(access->RecordCount(), 1);
    EXPECT_EQ(access->FieldByName("JournalTypeID").AsInteger(), m_primaryCare);
    EXPECT_EQ(access->FieldByName("AccessType").AsInteger(), 3);
}

// The access the lists give is the caller's: his access levels' in the unit's types, the unit's
// own in the others.
TEST_P(FrameSetFacadeTest, TheAccessListsGiveTheCallersAccessLevels)
{
    // Norrby's own levels are 3, 2 and 0 for the three types. Anna's levels are 1, 3 and 3, and
    // the expected results are 1, 3 and 0: her level replaces the unit's whether lower or higher,
    // except where the unit has 0, which stays 0.
    test::CoreRows rows = Rows();
    rows.AddAccessLevel("Readers", m_primaryCare, 1, m_anna);
    rows.AddAccessLevel("Child nurses", m_childHealth, 3, m_anna);
    rows.AddAccessLevel("School nurses", m_schoolHealth, 3, m_anna);
    // Belongs to mads. Child health must still give anna 3, so another user's level in the same
    // type has no effect on hers.
    rows.AddAccessLevel("Other readers", m_childHealth, 1, m_mads);
    const std::pair<int, int> cases[] = {{m_primaryCare, 1}, {m_childHealth, 3}, {m_schoolHealth, 0}};
    for (const auto& [type, level] : cases)
        EXPECT_EQ(FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetAccessLevel, m_norrby, type), level) << type;
    const auto access = FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetJournalTypeAccess, m_norrby);
    // Each row becomes type:level, so one comparison checks which types are listed, their levels
    // and their order. School health must be absent, not listed with 0.
    QStringList listed;
    for (access->First(); !access->Eof(); access->Next())
        listed << QStringLiteral("%1:%2")
                      .arg(access->FieldByName("JournalTypeID").AsInteger())
                      .arg(access->FieldByName("AccessType").AsInteger());
    EXPECT_EQ(listed, (QStringList{QStringLiteral("%1:1").arg(m_primaryCare), QStringLiteral("%1:3").arg(m_childHealth)}))
        << "the unit's entry 0 lists nothing, whatever the levels say";
}

TEST_P(FrameSetFacadeTest, JournalTypesOfAUnitByName)
{
    const auto types = FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetJournalTypes, m_norrby);
    EXPECT_EQ(ShapeOf(*types), (FieldShape{{"JournalTypeID", FieldType::Integer}, {"Name", FieldType::String}}));
    QStringList names;
    for (types->First(); !types->Eof(); types->Next())
        names.append(types->FieldByName("Name").AsString());
    // Child health was added after Primary care and still comes first, so the order is by name and
    // not by id. School health is left out because the unit's level for it is 0.
    EXPECT_EQ(names, (QStringList{"Child health", "Primary care"}));
}

TEST_P(FrameSetFacadeTest, JournalTypeUsersNeedReadAccessOfTheUnit)
{
    EXPECT_EQ(FailureOf([&] {
                  FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetJournalTypeUsers, m_norrby, m_schoolHealth);
              }),
              ServerCode(kNoReadAccessCode));
    // Mads is a member of Norrby too, so both users would be listed for Child health if he were
    // active. Deactivating him leaves anna alone, and her row must carry the id of her newest
    // data.
    Exec("UPDATE users SET active = FALSE WHERE user_id = :id", {{"id", m_mads}});
    const auto users = FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetJournalTypeUsers, m_norrby, m_childHealth);
    EXPECT_EQ(ShapeOf(*users), (FieldShape{{"UserID", FieldType::Integer}, {"UserDataID", FieldType::Integer}}));
    ASSERT_EQ(users->RecordCount(), 1);
    EXPECT_EQ(users->FieldByName("UserID").AsInteger(), m_anna);
    EXPECT_EQ(users->FieldByName("UserDataID").AsInteger(), m_annaData);
}

TEST_P(FrameSetFacadeTest, PrivateOpeningIsLoggedWithCallerAndTime)
{
    // Fixes the server's time before the call, so that the stored time can be compared exactly.
    const test::ManualClock clock(QDateTime(QDate(2024, 5, 6), QTime(14, 30)));
    const int patient = AddPatient("Öberg, Märta", "19480312-2383");
    FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::LogPrivateOpening, patient, m_primaryCare, "E", "Akut läge");

    SqlQuery query(Db(), "SELECT patient_id, journal_type_id, unit_id, user_id, reason_code, comment, opened_at "
                         "FROM private_openings");
    query.Exec();
    ASSERT_TRUE(query.Next());
    EXPECT_EQ(query.Value(0).toInt(), patient);
    EXPECT_EQ(query.Value(1).toInt(), m_primaryCare);
    // The call names no unit or user; both come from the session.
    EXPECT_EQ(query.Value(2).toInt(), m_norrby);
    EXPECT_EQ(query.Value(3).toInt(), m_anna);
    EXPECT_EQ(query.Value(4).toString(), "E");
    EXPECT_EQ(query.Value(5).toString(), "Akut läge");
    // Times are stored as milliseconds counted from Julian day 0. Here the day number is 2460437
    // and 14:30 is 870 minutes, or 52200000 ms, which gives 212581809000000. The product needs 64
    // bits, and has them because toJulianDay returns a 64-bit value.
    EXPECT_EQ(query.Value(6).toLongLong(), QDate(2024, 5, 6).toJulianDay() * 86400000 + (14 * 60 + 30) * 60000);
    EXPECT_FALSE(query.Next());
}

TEST_P(FrameSetFacadeTest, PrivateOpeningRefusalsStoreNothing)
{
    const int patient = AddPatient("Öberg, Märta", "19480312-2383");
    EXPECT_EQ(
        FailureOf([&] {
            // School health has level 0 at Norrby, so logging an opening there is refused even
            // though the reason code is one that is accepted elsewhere.
            FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::LogPrivateOpening, patient, m_schoolHealth, "C", "");
        }),
        ServerCode(kNoReadAccessCode));
    EXPECT_EQ(FailureOf([&] {
                  FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::LogPrivateOpening, patient, m_primaryCare, "X", "");
              }),
              kFacadeProtocolViolation);
    // One character over the limit. The same text cut to the limit is accepted below, so the two
    // calls fix the boundary: a comment of exactly kMaxPrivateOpeningCommentLength characters is
    // allowed.
    const QString tooLong(kMaxPrivateOpeningCommentLength + 1, 'x');
    EXPECT_EQ(
        FailureOf([&] {
            FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::LogPrivateOpening, patient, m_primaryCare, "E", tooLong);
        }),
        kFacadeProtocolViolation);
    // Counted before the accepted call, which adds the one row expected afterwards.
    EXPECT_EQ(Rows().Count("private_openings"), 0);
    FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::LogPrivateOpening, patient, m_primaryCare, "E",
                      tooLong.left(kMaxPrivateOpeningCommentLength));
    EXPECT_EQ(Rows().Count("private_openings"), 1);
}

TEST_P(FrameSetFacadeTest, JournalTypePropertiesDefaultToOff)
{
    // Child health gets a row of properties and Primary care gets none. A type without such a row
    // must still be returned, with its name and both flags false, so the lookup may not depend on
    // the row being there.
    Exec("INSERT INTO journal_type_properties (journal_type_id, use_time, unit_private) VALUES (:id, TRUE, TRUE)",
         {{"id", m_childHealth}});
    const struct {
        int type;
        const char* name;
        bool flags;
    } cases[] = {{m_childHealth, "Child health", true}, {m_primaryCare, "Primary care", false}};
    for (const auto& c : cases) {
        const auto type = FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetJournalType, c.type);
        EXPECT_EQ(
            ShapeOf(*type),
            (FieldShape{{"Name", FieldType::String}, {"UseTime", FieldType::Boolean}, {"UnitPrivate", FieldType::Boolean}}));
        ASSERT_EQ(type->RecordCount(), 1);
        EXPECT_EQ(type->FieldByName("Name").AsString(), c.name);
        EXPECT_EQ(type->FieldByName("UseTime").AsBoolean(), c.flags);
        EXPECT_EQ(type->FieldByName("UnitPrivate").AsBoolean(), c.flags);
    }
    // An unknown type gives an empty dataset, unlike a type that merely lacks properties, which
    // gives one record.
    EXPECT_TRUE(FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetJournalType, 9999)->IsEmpty());
}

TEST_P(FrameSetFacadeTest, PatientAndPersonCarryTheirFields)
{
    const int patient = AddPatient("Öberg, Märta Åsa", "19480312-2383");
    // Sets deceased without a date and a unit without a user. The null checks further down then
    // show that the flag and the date are independent, and that an unset id reaches the client as
    // null and not as 0.
    Exec("UPDATE patients SET birth_date = :birth, sex = 'F', n_mark = '21', fd_unit_id = :unit, deceased = TRUE, "
         "private_patient = TRUE WHERE patient_id = :id",
         {{"birth", QDate(1948, 3, 12).startOfDay()}, {"unit", m_norrby}, {"id", patient}});

    const auto record = FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetPatient, patient);
    // The client finds these fields by name, so a renamed field or a changed type is a break in
    // the contract even when the values are right. Change this list together with the facade's
    // query.
    const FieldShape recordShape = {{"PatientID", FieldType::Integer},
                                    {"CodeNumber", FieldType::String},
                                    {"CodeNumberType", FieldType::String},
                                    {"BirthDate", FieldType::DateTime},
                                    {"Name", FieldType::String},
                                    {"NMark", FieldType::String},
                                    {"Sex", FieldType::String},
                                    {"Title", FieldType::String},
                                    {"Address1", FieldType::String},
                                    {"Address2", FieldType::String},
                                    {"ZipCode", FieldType::String},
                                    {"City", FieldType::String},
                                    {"Country", FieldType::String},
                                    {"HomePhone", FieldType::String},
                                    {"MobilePhone", FieldType::String},
                                    {"FDUserID", FieldType::Integer},
                                    {"FDUnitID", FieldType::Integer},
                                    {"FDStatus", FieldType::Integer},
                                    {"InterpreterNeeded", FieldType::Boolean},
                                    {"Deceased", FieldType::Boolean},
                                    {"DeceasedDate", FieldType::DateTime},
                                    {"Private", FieldType::Boolean},
                                    {"DoubleReg", FieldType::Boolean},
                                    {"Created", FieldType::DateTime}};
    EXPECT_EQ(ShapeOf(*record), recordShape);
    ASSERT_EQ(record->RecordCount(), 1);
    EXPECT_EQ(record->FieldByName("Name").AsString(), "Öberg, Märta Åsa");
    EXPECT_EQ(record->FieldByName("NMark").AsString(), "21");
    EXPECT_EQ(record->FieldByName("BirthDate").AsDateTime(), QDate(1948, 3, 12).startOfDay());
    EXPECT_EQ(record->FieldByName("FDUnitID").AsInteger(), m_norrby);
    // The unit was set and the user was not, and the two must not be tied together.
    EXPECT_TRUE(record->FieldByName("FDUserID").IsNull());
    EXPECT_TRUE(record->FieldByName("Private").AsBoolean());
    EXPECT_TRUE(record->FieldByName("DeceasedDate").IsNull());

    // A narrower view of the same patient: the name, code number, birth date, sex and death
    // fields, without address, phone numbers or the FD fields.
    const auto person = FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetPatientPerson, patient);
    EXPECT_EQ(ShapeOf(*person), (FieldShape{{"PatientID", FieldType::Integer},
                                            {"Name", FieldType::String},
                                            {"Title", FieldType::String},
                                            {"CodeNumber", FieldType::String},
                                            {"CodeNumberType", FieldType::String},
                                            {"BirthDate", FieldType::DateTime},
                                            {"Sex", FieldType::String},
                                            {"Deceased", FieldType::Boolean},
                                            {"DeceasedDate", FieldType::DateTime}}));
    ASSERT_EQ(person->RecordCount(), 1);
    EXPECT_EQ(person->FieldByName("CodeNumber").AsString(), "19480312-2383");
    EXPECT_TRUE(person->FieldByName("Deceased").AsBoolean());
}

TEST_P(FrameSetFacadeTest, LookupsOfMissingRowsAreEmpty)
{
    // Each lookup asks for a key that has no row: an id far above those the fixture hands out, or
    // a setting that nobody stored. The calls share a return type, so one function signature fits
    // them all.
    const struct {
        const char* operation;
        std::function<std::unique_ptr<DataSet>(const FacadeSession&)> call;
    } cases[] = {
        {"GetPatient", [](const FacadeSession& s) { return FacadeProxy::Call(s, FrameSetFacade::GetPatient, 4711); }},
        {"GetPatientPerson", [](const FacadeSession& s) { return FacadeProxy::Call(s, FrameSetFacade::GetPatientPerson, 4711); }},
        {"GetPhoto", [](const FacadeSession& s) { return FacadeProxy::Call(s, FrameSetFacade::GetPhoto, 4711); }},
        {"GetUnit", [](const FacadeSession& s) { return FacadeProxy::Call(s, FrameSetFacade::GetUnit, 4711); }},
        {"GetUserByDataID", [](const FacadeSession& s) { return FacadeProxy::Call(s, FrameSetFacade::GetUserByDataID, 4711); }},
        {"GetUserByUserID", [](const FacadeSession& s) { return FacadeProxy::Call(s, FrameSetFacade::GetUserByUserID, 4711); }},
        {"GetSystemSetting",
         [](const FacadeSession& s) { return FacadeProxy::Call(s, FrameSetFacade::GetSystemSetting, "Frameset"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        const auto rows = c.call({ServerName(), m_ticket});
        // An empty answer still has its fields, so a client can look up a field by name without
        // first checking for records. A missing row is not reported as a failure.
        EXPECT_GT(rows->FieldCount(), 0);
        EXPECT_TRUE(rows->IsEmpty());
    }
}

TEST_P(FrameSetFacadeTest, UnitWithAndWithoutAddress)
{
    // Address2 and state are left out of the insert, so the row holds values for some address
    // columns only.
    Exec("INSERT INTO unit_addresses (unit_id, address1, zip_code, city, phone_number, eid) "
         "VALUES (:id, 'Norrbyvägen 2', '172 31', 'Sundbyberg', '08-123', '7350000000017')",
         {{"id", m_norrby}});
    const auto norrby = FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetUnit, m_norrby);
    EXPECT_EQ(ShapeOf(*norrby), (FieldShape{{"UnitID", FieldType::Integer},
                                            {"Name", FieldType::String},
                                            {"Address1", FieldType::String},
                                            {"Address2", FieldType::String},
                                            {"ZipCode", FieldType::String},
                                            {"City", FieldType::String},
                                            {"State", FieldType::String},
                                            {"PhoneNumber", FieldType::String},
                                            {"Eid", FieldType::String}}));
    ASSERT_EQ(norrby->RecordCount(), 1);
    EXPECT_EQ(norrby->FieldByName("Name").AsString(), "Vårdcentralen Norrby");
    EXPECT_EQ(norrby->FieldByName("Address1").AsString(), "Norrbyvägen 2");
    EXPECT_EQ(norrby->FieldByName("Eid").AsString(), "7350000000017");

    // Riga has no address row. The unit is still returned as one record, and its city is an empty
    // string and not null, so both checks are needed: reading a null as a string could look the
    // same.
    const auto riga = FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetUnit, m_riga);
    ASSERT_EQ(riga->RecordCount(), 1);
    EXPECT_FALSE(riga->FieldByName("City").IsNull());
    EXPECT_EQ(riga->FieldByName("City").AsString(), "");
}

TEST_P(FrameSetFacadeTest, UsersByDataIdAndByUserIdTakeTheirVersion)
{
    // The older of anna's two versions, relying on the order of inserts in SetUp. A lookup by data
    // id must return this very version, while one by user id must return the newest.
    const int oldData = m_annaData - 1;
    const struct {
        std::unique_ptr<DataSet> rows;
        int dataId;
        const char* name;
    } cases[] = {
        {FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetUserByDataID, oldData), oldData, "Anna Lindkvist"},
        {FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetUserByUserID, m_anna), m_annaData, "Anna Lindqvist"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ShapeOf(*c.rows), (FieldShape{{"UserID", FieldType::Integer},
                                                {"DataID", FieldType::Integer},
                                                {"Name", FieldType::String},
                                                {"Title", FieldType::String},
                                                {"Initial", FieldType::String}}));
        ASSERT_EQ(c.rows->RecordCount(), 1);
        EXPECT_EQ(c.rows->FieldByName("UserID").AsInteger(), m_anna);
        EXPECT_EQ(c.rows->FieldByName("DataID").AsInteger(), c.dataId);
        EXPECT_EQ(c.rows->FieldByName("Name").AsString(), c.name);
    }
}

TEST_P(FrameSetFacadeTest, AdminRightsOfTheCaller)
{
    // Added without any membership. As a system administrator this user must nevertheless be
    // reported as unit administrator at Riga.
    const int admin = Rows().AddUser({"admin", "pw", true});
    const struct {
        int user;
        int unit;
        bool unitAdmin;
        bool systemAdmin;
    } cases[] = {{m_anna, m_norrby, true, false},
                 {m_anna, m_riga, false, false},
                 {m_mads, m_norrby, false, false},
                 {admin, m_riga, true, true}};
    for (const auto& c : cases) {
        // Every session is opened at Norrby while the unit asked about varies, so the answer
        // follows the argument and not the session's unit. Anna is administrator at Norrby but not
        // at Riga, and asking about a unit she does not belong to returns false instead of a
        // refusal.
        const auto [unitAdmin, systemAdmin] = FacadeProxy::Call({ServerName(), OpenSession(c.user, m_norrby)},
                                                                FrameSetFacade::GetAdminRights, c.unit);
        EXPECT_EQ(unitAdmin, c.unitAdmin) << c.user << " at " << c.unit;
        EXPECT_EQ(systemAdmin, c.systemAdmin) << c.user << " at " << c.unit;
    }
}

TEST_P(FrameSetFacadeTest, UnitUsersWithTheirNewestData)
{
    const auto users = FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetUnitUsers, m_norrby);
    EXPECT_EQ(ShapeOf(*users), (FieldShape{{"Name", FieldType::String},
                                           {"Initial", FieldType::String},
                                           {"UserDataID", FieldType::Integer},
                                           {"UserID", FieldType::Integer}}));
    QList<std::pair<int, int>> ids;
    for (users->First(); !users->Eof(); users->Next())
        ids.append({users->FieldByName("UserID").AsInteger(), users->FieldByName("UserDataID").AsInteger()});
    // Anna has two versions of her data but must appear once, with the newer id. A lookup that
    // joined every version would give three rows here.
    EXPECT_EQ(ids, (QList<std::pair<int, int>>{{m_anna, m_annaData}, {m_mads, m_madsData}}));
}

TEST_P(FrameSetFacadeTest, UnitAndUserCodes)
{
    // The ids come back from the insert, so the test does not depend on which terms the database
    // already holds.
    const int first = Exec("INSERT INTO terms (term_name) VALUES ('Diabetes') RETURNING term_id").toInt();
    const int second = Exec("INSERT INTO terms (term_name) VALUES ('Astma') RETURNING term_id").toInt();
    Exec("INSERT INTO unit_codes (unit_id, term_id) VALUES (:unit, :term)", {{"unit", m_norrby}, {"term", second}});
    // The other unit gets a different term. If the lookup ignored the unit, Norrby's answer would
    // hold two rows.
    Exec("INSERT INTO unit_codes (unit_id, term_id) VALUES (:unit, :term)", {{"unit", m_riga}, {"term", first}});
    Exec("INSERT INTO user_codes (user_id, term_id) VALUES (:user, :term)", {{"user", m_mads}, {"term", first}});

    const auto unitCodes = FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetUnitCodes, m_norrby);
    EXPECT_EQ(ShapeOf(*unitCodes), (FieldShape{{"TermID", FieldType::Integer}}));
    ASSERT_EQ(unitCodes->RecordCount(), 1);
    EXPECT_EQ(unitCodes->FieldByName("TermID").AsInteger(), second);

    // Asked with anna's ticket for the codes of mads: the user argument decides whose codes are
    // returned, not the session. Anna has none and gets an empty answer.
    const auto userCodes = FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetUserCodes, m_mads);
    ASSERT_EQ(userCodes->RecordCount(), 1);
    EXPECT_EQ(userCodes->FieldByName("TermID").AsInteger(), first);
    EXPECT_TRUE(FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetUserCodes, m_anna)->IsEmpty());
}

TEST_P(FrameSetFacadeTest, PhotoAndSystemSettingAreTheStoredBytes)
{
    const int patient = AddPatient("Bērziņa, Līga", "110890-12757");
    // The length is given because the data contains zero bytes. Built from the literal alone, the
    // array would end at the first of them, after four bytes, and the test would not show that the
    // whole value survives.
    const QByteArray jpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11);
    Exec("INSERT INTO patient_photos (PatientID, Photo) VALUES (:id, :photo)", {{"id", patient}, {"photo", jpeg}});
    // Stored compressed and returned as it is: the facade does not unpack the setting, so the
    // reader has to.
    const QByteArray setting = ZlibCompress("HelpURL=https://help.example.org\n");
    Exec("INSERT INTO system_settings (name, setting) VALUES ('Frameset', :setting)", {{"setting", setting}});

    const auto photo = FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetPhoto, patient);
    EXPECT_EQ(ShapeOf(*photo), (FieldShape{{"Photo", FieldType::Blob}}));
    ASSERT_EQ(photo->RecordCount(), 1);
    EXPECT_EQ(photo->FieldByName("Photo").AsBytes(), jpeg);

    const auto stored = FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetSystemSetting, "Frameset");
    EXPECT_EQ(ShapeOf(*stored), (FieldShape{{"Setting", FieldType::Blob}}));
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_EQ(ZlibDecompress(stored->FieldByName("Setting").AsBytes()), "HelpURL=https://help.example.org\n");
}

// Adds autocorrections for two users who share the key sequence mvh with different texts, so a
// read or save that forgets the user id mixes up rows that can be told apart. The rows are
// inserted by SQL after the base SetUp, which supplies the users. Tests usually read a dataset,
// edit it in memory and pass it to SaveAutoCorrections, which works from the changes the dataset
// has recorded.
class AutoCorrectionsTest : public FrameSetFacadeTest {
protected:
    void SetUp() override
    {
        FrameSetFacadeTest::SetUp();
        if (IsSkipped())
            return;
        AddCorrection(m_anna, "mvh", "Med vänliga hälsningar");
        AddCorrection(m_anna, "bt", "blodtryck");
        AddCorrection(m_mads, "mvh", "Med venlig hilsen");
    }

    void AddCorrection(int user, const QString& keys, const QString& substitute)
    {
        Exec("INSERT INTO auto_corrections (UserID, KeySequence, Substitute) VALUES (:user, :keys, :substitute)",
             {{"user", user}, {"keys", keys}, {"substitute", substitute}});
    }

    // KeySequence=Substitute of the user's rows, by key sequence.
    QStringList StoredOf(int user)
    {
        SqlQuery query(Db(), "SELECT KeySequence, Substitute FROM auto_corrections WHERE UserID = :user ORDER BY KeySequence");
        query.Bind("user", user).Exec();
        QStringList rows;
        while (query.Next())
            rows.append(query.Value(0).toString() + "=" + query.Value(1).toString());
        return rows;
    }

    static void SetSubstitute(DataSet& rows, const QString& keys, const QString& substitute)
    {
        // A failed ASSERT leaves this helper but not the test that called it, and it requires a
        // function returning void. On success the cursor stays on the row found, which a caller
        // may go on to edit.
        ASSERT_TRUE(rows.Locate("KeySequence", keys));
        rows.Edit();
        rows.FieldByName("Substitute").SetAsString(substitute);
        // Posting records the change in the dataset alone. The database is untouched until the
        // dataset is passed to SaveAutoCorrections.
        rows.Post();
    }
};

TEST_P(AutoCorrectionsTest, ReadsOnlyTheCallersRows)
{
    const auto rows = FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetAutoCorrections);
    EXPECT_EQ(ShapeOf(*rows),
              (FieldShape{{"UserID", FieldType::Integer}, {"KeySequence", FieldType::String}, {"Substitute", FieldType::Memo}}));
    QStringList keys;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        EXPECT_EQ(rows->FieldByName("UserID").AsInteger(), m_anna);
        keys.append(rows->FieldByName("KeySequence").AsString());
    }
    // SetUp inserts mvh before bt, so the rows come back by key sequence and not in the order they
    // were added.
    EXPECT_EQ(keys, (QStringList{"bt", "mvh"}));
}

TEST_P(AutoCorrectionsTest, SavesNewChangedAndDeletedRows)
{
    const auto rows = FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetAutoCorrections);
    // One change of each kind goes into a single save: mvh is edited, bt deleted and us added. The
    // expected count of 3 is therefore the number of changed rows, deletions included.
    SetSubstitute(*rows, "mvh", "Vänliga hälsningar");
    ASSERT_TRUE(rows->Locate("KeySequence", "bt"));
    rows->Delete();
    rows->Append();
    // A new row must name its user itself; the server does not fill it in from the session.
    rows->FieldByName("UserID").SetAsInteger(m_anna);
    rows->FieldByName("KeySequence").SetAsString("us");
    rows->FieldByName("Substitute").SetAsString("undersökning");
    rows->Post();

    EXPECT_EQ(FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::SaveAutoCorrections, *rows), 3);
    EXPECT_EQ(StoredOf(m_anna), (QStringList{"mvh=Vänliga hälsningar", "us=undersökning"}));
    // Mads has a row with the same key sequence as the one edited, and it must keep its text.
    EXPECT_EQ(StoredOf(m_mads), (QStringList{"mvh=Med venlig hilsen"}));
}

TEST_P(AutoCorrectionsTest, AnEmptyDeltaStoresNothingAndRowsWithoutTheirUserAreBadInput)
{
    // A dataset with no fields and no rows is accepted and counts 0 saved rows, so a client may
    // save without checking whether anything was edited.
    DataSet empty;
    EXPECT_EQ(FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::SaveAutoCorrections, empty), 0);
    // Built by hand without a UserID field. Ownership cannot be checked for such a row, and it is
    // refused as malformed input, not taken to be the caller's.
    DataSet keysOnly;
    keysOnly.AddFieldDef({"KeySequence", FieldType::String, 100, true});
    keysOnly.AddFieldDef({"Substitute", FieldType::Memo, 0, false});
    keysOnly.Append();
    keysOnly.FieldByName("KeySequence").SetAsString("us");
    keysOnly.FieldByName("Substitute").SetAsString("undersökning");
    keysOnly.Post();
    EXPECT_EQ(FailureOf([&] {
                  FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::SaveAutoCorrections, keysOnly);
              }),
              kFacadeProtocolViolation);
    EXPECT_EQ(StoredOf(m_anna), (QStringList{"bt=blodtryck", "mvh=Med vänliga hälsningar"}));
}

TEST_P(AutoCorrectionsTest, RowsOfAnotherUserAreRefusedAndNothingIsStored)
{
    const auto rows = FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetAutoCorrections);
    // A valid edit of anna's own row goes into the same save as the foreign one. The final check
    // expects bt to be unchanged, so one refused row cancels the entire save.
    SetSubstitute(*rows, "bt", "blodtrycket");
    rows->Append();
    rows->FieldByName("UserID").SetAsInteger(m_mads);
    rows->FieldByName("KeySequence").SetAsString("hej");
    rows->FieldByName("Substitute").SetAsString("Hej hej");
    rows->Post();
    EXPECT_EQ(FailureOf([&] {
                  FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::SaveAutoCorrections, *rows);
              }),
              ServerCode(kNoWriteAccessCode));

    // The reverse attempt: a row read as belonging to mads is changed to carry anna's id and then
    // sent with her ticket. Its new user is the caller, so checking the new value alone would let
    // her take over his row; the original user has to be checked as well.
    const auto madsRows = FacadeProxy::Call({ServerName(), OpenSession(m_mads, m_norrby)}, FrameSetFacade::GetAutoCorrections);
    SetSubstitute(*madsRows, "mvh", "Hilsen");
    madsRows->Edit();
    madsRows->FieldByName("UserID").SetAsInteger(m_anna);
    madsRows->Post();
    EXPECT_EQ(FailureOf([&] {
                  FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::SaveAutoCorrections, *madsRows);
              }),
              ServerCode(kNoWriteAccessCode));

    EXPECT_EQ(StoredOf(m_anna), (QStringList{"bt=blodtryck", "mvh=Med vänliga hälsningar"}));
    EXPECT_EQ(StoredOf(m_mads), (QStringList{"mvh=Med venlig hilsen"}));
}

TEST_P(AutoCorrectionsTest, ARowChangedSinceItWasReadIsAConcurrencyViolation)
{
    // Two copies read before either is saved, as two open clients would hold them. The first save
    // changes the text of mvh, after which the original values in the second copy no longer match
    // the database.
    const auto first = FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetAutoCorrections);
    const auto second = FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetAutoCorrections);
    SetSubstitute(*first, "mvh", "Hälsningar");
    FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::SaveAutoCorrections, *first);

    SetSubstitute(*second, "mvh", "Hälsningar från Anna");
    // An edit that has no conflict of its own. The second save must drop it along with the
    // conflicting one, which is why bt still reads blodtryck at the end.
    SetSubstitute(*second, "bt", "blodtrycket");
    EXPECT_EQ(FailureOf([&] {
                  FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::SaveAutoCorrections, *second);
              }),
              kConcurrencyViolation);
    EXPECT_EQ(StoredOf(m_anna), (QStringList{"bt=blodtryck", "mvh=Hälsningar"}));
}

// ModuleID of each row of the dataset, in order.
QList<int> ModuleIdsOf(DataSet& modules)
{
    QList<int> ids;
    // Starts by moving to the first row, so the function can be used more than once on the same
    // dataset, as the demo data test does.
    for (modules.First(); !modules.Eof(); modules.Next())
        ids.append(modules.FieldByName("ModuleID").AsInteger());
    return ids;
}

TEST_P(FrameSetFacadeTest, JournalTypeModulesAreThatTypesByModuleId)
{
    const auto permit = [&](int type, int module) {
        Exec("INSERT INTO journal_type_modules (journal_type_id, module_id) VALUES (:type, :module)",
             {{"type", type}, {"module", module}});
    };
    // Inserted out of order, so the expected 2, 18, 25 shows sorting by number; sorted as text, 18
    // would come first. Module 4 belongs to another type and must not appear.
    permit(m_childHealth, 18);
    permit(m_childHealth, 2);
    permit(m_childHealth, 25);
    permit(m_primaryCare, 4);

    const auto modules = FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetJournalTypeModules, m_childHealth);
    EXPECT_EQ(ShapeOf(*modules), (FieldShape{{"ModuleID", FieldType::Integer}}));
    EXPECT_EQ(ModuleIdsOf(*modules), (QList<int>{2, 18, 25}));
    // A type with no permitted modules and a type that does not exist give the same empty answer,
    // so a client cannot tell them apart by this call.
    EXPECT_TRUE(FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetJournalTypeModules, m_schoolHealth)->IsEmpty());
    EXPECT_TRUE(FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetJournalTypeModules, 9999)->IsEmpty());
}

TEST_P(FrameSetFacadeTest, JournalTypeModulesNeedASession)
{
    // The call takes a journal type and no unit, so there is no membership to check, but a valid
    // session is still required.
    EXPECT_EQ(FailureOf([&] {
                  FacadeProxy::Call({ServerName(), "0123456789abcdef0123456789abcdef"}, FrameSetFacade::GetJournalTypeModules,
                                    m_primaryCare);
              }),
              ServerCode(kSessionNotFoundCode));
}

TEST_P(FrameSetFacadeTest, DemoDataIsAddedOnceAndAnswersLookups)
{
    // Has to exist before the demo data is added: it is the unit whose city is looked up below. It
    // is a different unit from the fixture's Riga, which has another name.
    const int riga = Rows().AddUnit("Rīgas ģimenes ārstu prakse");
    EXPECT_GT(AddFoundationDemoData(Db()), 0);
    const int patients = Rows().Count("patients");
    // The second run must report 0 and leave the number of patients as it was, so adding the demo
    // data again to a filled database makes no duplicates.
    EXPECT_EQ(AddFoundationDemoData(Db()), 0);
    EXPECT_EQ(Rows().Count("patients"), patients);

    // Found by name because the demo data assigns the id.
    const int latvian = Exec("SELECT patient_id FROM patients WHERE name = :name", {{"name", "Bērziņa, Līga"}}).toInt();
    const auto person = FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetPatientPerson, latvian);
    ASSERT_EQ(person->RecordCount(), 1);
    EXPECT_EQ(person->FieldByName("BirthDate").AsDateTime(), QDate(1990, 8, 11).startOfDay());
    EXPECT_EQ(FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetUnit, riga)->FieldByName("City").AsString(), "Rīga");
    const auto setting = FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetSystemSetting, "Frameset");
    ASSERT_EQ(setting->RecordCount(), 1);
    EXPECT_EQ(ZlibDecompress(setting->FieldByName("Setting").AsBytes()), "ShowPhoto=1\n");
    const auto childHealthModules = FacadeProxy::Call({ServerName(), m_ticket}, FrameSetFacade::GetJournalTypeModules,
                                                      m_childHealth);
    // The fixture permits no modules for Child health, so whatever is listed comes from the demo
    // data. One module expected and one not expected show that it permits a selection and not
    // every module.
    EXPECT_TRUE(ModuleIdsOf(*childHealthModules).contains(25));
    EXPECT_FALSE(ModuleIdsOf(*childHealthModules).contains(1));
}

TEST_P(FrameSetFacadeTest, AnswersAlikeOverLoopbackHttp)
{
    HttpListenerOptions options;
    // Port 0 lets the system pick a free port, so parallel test runs do not collide. The session
    // therefore takes its server name from the listener once it exists.
    options.address = "127.0.0.1:0";
    HttpListener listener(Endpoint(), options);
    // The ticket was issued before the listener was created and is used unchanged: the listener
    // serves the same endpoint, so the session is known there too.
    const FacadeSession overHttp{listener.Name(), m_ticket};
    EXPECT_EQ(FacadeProxy::Call(overHttp, FrameSetFacade::GetAccessLevel, m_norrby, m_childHealth), 2);
    const auto unit = FacadeProxy::Call(overHttp, FrameSetFacade::GetUnit, m_norrby);
    ASSERT_EQ(unit->RecordCount(), 1);
    EXPECT_EQ(unit->FieldByName("Name").AsString(), "Vårdcentralen Norrby");
    // A refusal has to cross HTTP with the same failure code as a direct call gives, not turn into
    // a general transport error.
    EXPECT_EQ(FailureOf([&] { FacadeProxy::Call(overHttp, FrameSetFacade::GetUnitUsers, m_riga); }),
              ServerCode(kNotUnitMemberCode));
    listener.Stop();
}

// Parameterized tests run for the suite they name and are not inherited, so the derived fixture
// needs an instantiation of its own. The tests of FrameSetFacadeTest are not repeated with the
// autocorrection rows.
INSTANTIATE_TEST_SUITE_P(Backends, FrameSetFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);
INSTANTIATE_TEST_SUITE_P(Backends, AutoCorrectionsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
