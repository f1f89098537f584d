/*
 * Runs the address register's facade operations against each test backend and checks what is
 * stored, what is refused and with which code. A test normally fetches a data set through Call
 * with a session's ticket, edits it, sends its changes back as a FacadeDelta and reads the result
 * with a new call. The two suites share the sessions and units of the fixture, while the second
 * adds a saved address, a code term and a switched-off message type. Refusals are compared as
 * numbers through ErrorCodeOf, and a read afterwards shows that the refused call left nothing
 * behind.
 */
#include "AddressFacadeFixture.h"

#include "AddressRecords.h"
#include "AddressSchema.h"
#include "DataSetRows.h"
#include "DemoWriter.h"
#include "FacadeError.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <QCborArray>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AddressFacade;

class AddressRecordsTest : public test::AddressFacadeTest {};

// Collects the names in the order the server returned them, so a comparison also checks the
// sorting. The loop leaves the cursor past the last row; a caller that reads fields afterwards has
// to call First() again.
QStringList Names(DataSet& rows)
{
    QStringList names;
    for (rows.First(); !rows.Eof(); rows.Next())
        names << rows.FieldByName(QStringLiteral("Name")).AsString();
    return names;
}

TEST_P(AddressRecordsTest, ASavedAddressWithPersonsIsReadBackAndListedWithItsActivePersonCount)
{
    const auto address = NewRow(GetNewAddress, {{"Name", "Vårdcentralen Söderby"},
                                                {"Address1", "Storgatan 12"},
                                                {"ZipCode", "21119"},
                                                {"City", "Malmö"},
                                                {"Active", true}});
    const int addressId = Call(m_user, SaveAddress, FacadeDelta(*address));
    ASSERT_GT(addressId, 0);

    auto persons = Call(m_user, GetNewPerson);
    // Two persons, one with a null Active and one with false. The null shows the default the
    // server fills in, and the false one must later be left out of PersonCount.
    for (const auto& [name, active] : {std::pair{"Karin Lund", QVariant()}, {"Per Holm", QVariant(false)}}) {
        persons->Append();
        // The empty record does not know its address, so each person is tied to the id that
        // SaveAddress returned.
        persons->FieldByName(QStringLiteral("AddressID")).SetValue(addressId);
        persons->FieldByName(QStringLiteral("Name")).SetValue(QString::fromLatin1(name));
        persons->FieldByName(QStringLiteral("Active")).SetValue(active);
        persons->Post();
    }
    // SavePersons answers with the number of rows it handled, here the two appended ones.
    EXPECT_EQ(Call(m_user, AddressFacade::SavePersons, FacadeDelta(*persons)), 2);

    auto stored = Call(m_user, GetAddress, addressId);
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_EQ(stored->FieldByName(QStringLiteral("City")).AsString(), QStringLiteral("Malmö"));
    // No EID was given in the new row, and it must come back as null, not as an empty text.
    EXPECT_TRUE(stored->FieldByName(QStringLiteral("EID")).IsNull());
    auto storedPersons = Call(m_user, GetAddressPersons, addressId);
    EXPECT_EQ(Names(*storedPersons), QStringList({"Karin Lund", "Per Holm"}));
    // Names ran to the end of the set, so the cursor is moved back to Karin Lund, whose Active was
    // sent as null.
    storedPersons->First();
    EXPECT_TRUE(storedPersons->FieldByName(QStringLiteral("Active")).AsBoolean()) << "a null Active is stored as true";

    // An inactive address, added after the first one. The flag false lists just the active
    // address, while true lists both, sorted by name and not by the order they were saved in.
    AddAddress(QStringLiteral("Tandläkarna Berg"), {}, false);
    auto active = Call(m_user, GetAddresses, 0, false);
    EXPECT_EQ(Names(*active), QStringList({"Vårdcentralen Söderby"}));
    active->First();
    // Two persons are stored but the count is 1, as Per Holm was saved with Active false.
    EXPECT_EQ(active->FieldByName(QStringLiteral("PersonCount")).AsInteger(), 1);
    EXPECT_EQ(Names(*Call(m_user, GetAddresses, 0, true)), QStringList({"Tandläkarna Berg", "Vårdcentralen Söderby"}));
}

TEST_P(AddressRecordsTest, SavesThatBreakTheRegistersRulesAreRefusedAndWriteNothing)
{
    // Holds the EID that the second case tries to reuse for another address.
    AddAddress(QStringLiteral("Apoteket Kronan"), QStringLiteral("7350000000015"));
    struct Case {
        const char* name;
        QString* ticket;
        QVariantHash values;
        int errorCode;
    };
    // The last case is meant to succeed. It follows the refused ones and shares the name Kronan 2
    // with four of them, so a row written by any of those would show as an extra name in the list
    // read after the loop.
    const Case cases[] = {
        {"NameOfBlanks", &m_systemAdmin, {{"Name", "   "}}, kAddressNameMissingCode},
        {"EidOfAnotherAddress", &m_systemAdmin, {{"Name", "Kronan 2"}, {"EID", "7350000000015"}}, kEidExistsCode},
        {"EidOfBlanks", &m_unitAdmin, {{"Name", "Kronan 2"}, {"EID", "  "}}, kInvalidEidCode},
        {"EidSetByAPlainUser", &m_user, {{"Name", "Kronan 2"}, {"EID", "7350000000022"}}, kAdminRightsRequiredCode},
        {"UnknownUserCodeSystem", &m_systemAdmin, {{"Name", "Kronan 2"}, {"UserCodeSysID", 4711}}, kNoReadAccessCode},
        {"NewEidByAUnitAdministrator", &m_unitAdmin, {{"Name", "Kronan 2"}, {"EID", "7350000000022"}}, kNoError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto row = NewRow(GetNewAddress, c.values);
        EXPECT_EQ(ErrorCodeOf([&] { Call(*c.ticket, SaveAddress, FacadeDelta(*row)); }), c.errorCode);
    }
    // Exactly one Kronan 2 may be listed, from the unit administrator's accepted save. A stored
    // name of blanks would also appear here, as inactive addresses are included.
    EXPECT_EQ(Names(*Call(m_user, GetAddresses, 0, true)), QStringList({"Apoteket Kronan", "Kronan 2"}));

    // The address for this person is added after the list above has been compared, otherwise
    // Söderby would be in it. The AddressID is valid, so the blank name is what gets the row
    // refused.
    auto persons = NewRow(GetNewPerson, {{"Name", " "}, {"AddressID", AddAddress(QStringLiteral("Söderby"))}});
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, AddressFacade::SavePersons, FacadeDelta(*persons)); }), kPersonNameMissingCode);
}

TEST_P(AddressRecordsTest, APlainUserEditsAnAddressButNotItsEid)
{
    const int addressId = AddAddress(QStringLiteral("Röntgen"), QStringLiteral("7350000000039"));
    // The address has an EID, yet a plain user may save another field of it: the right is needed
    // to change the EID, not to save a record that has one. The save returns the id of the
    // existing address.
    auto address = Call(m_user, GetAddress, addressId);
    address->Edit();
    address->FieldByName(QStringLiteral("PhoneNumber")).SetValue(QStringLiteral("046-17 20 00"));
    address->Post();
    EXPECT_EQ(Call(m_user, SaveAddress, FacadeDelta(*address)), addressId);

    // Read again so that the next delta starts from the stored record and has the EID as its one
    // change.
    address = Call(m_user, GetAddress, addressId);
    address->Edit();
    address->FieldByName(QStringLiteral("EID")).SetValue(QVariant());
    address->Post();
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, SaveAddress, FacadeDelta(*address)); }), kAdminRightsRequiredCode);
    // Still found by its EID, so the refused save did not clear it.
    EXPECT_EQ(Call(m_user, GetAddressesByEID, QStringLiteral("7350000000039"))->RecordCount(), 1);
}

// Adds what the detail tests need: a term allowed as an address code, a message type that exists
// but is inactive, and an address without EID saved as m_addressId.
class AddressDetailsTest : public test::AddressFacadeTest {
protected:
    void SetUp() override
    {
        AddressFacadeTest::SetUp();
        // A skip in the base SetUp returns from that method alone, so this one has to stop by
        // itself before it uses the database.
        if (IsSkipped())
            return;
        DemoWriter writer(Db());
        m_codeTerm = writer.EnsureTerm(QStringLiteral("Organisation number")).toInt();
        // Registers the term under the scope 'address', which ties the term used by SaveCode to
        // address codes.
        writer.Ensure(QStringLiteral("SELECT term_id FROM report_code_terms WHERE scope = 'address'"),
                      QStringLiteral("INSERT INTO report_code_terms (scope, term_id) VALUES ('address', :term)"),
                      {{QStringLiteral("term"), m_codeTerm}});
        // QorWebPlanner stays in the table but is switched off, which lets the tests tell an
        // inactive type from one that does not exist.
        SqlQuery(Db(), QStringLiteral("UPDATE msg_types SET active = FALSE WHERE msg_type = 'QorWebPlanner'")).Exec();
        m_addressId = AddAddress(QStringLiteral("Klinisk kemi"));
    }

    // Saves one code the way a client would: it reads the stored codes, then edits the current row
    // if there is one and appends otherwise. A second call therefore changes the first code and
    // does not add another.
    void SaveCode(const QString& code)
    {
        auto codes = Call(m_user, GetAddressCodes, m_addressId);
        if (codes->IsEmpty())
            codes->Append();
        else
            codes->Edit();
        codes->FieldByName(QStringLiteral("AddressID")).SetValue(m_addressId);
        codes->FieldByName(QStringLiteral("TermID")).SetValue(m_codeTerm);
        codes->FieldByName(QStringLiteral("Code")).SetValue(code);
        codes->Post();
        Call(m_user, SaveAddressCodes, FacadeDelta(*codes));
    }

    int m_codeTerm = 0;
    int m_addressId = 0;
};

TEST_P(AddressDetailsTest, CodesAreStoredAsTypedAndACodeOfBlanksRemovesIt)
{
    // The blanks around the code are part of the value and must survive the round trip.
    SaveCode(QStringLiteral(" 232100-0016 "));
    auto codes = Call(m_user, GetAddressCodes, m_addressId);
    ASSERT_EQ(codes->RecordCount(), 1);
    EXPECT_EQ(codes->FieldByName(QStringLiteral("Code")).AsString(), QStringLiteral(" 232100-0016 "));
    // This call takes the Edit branch of SaveCode, so the server receives a changed row with three
    // blanks and has to turn that into a removal.
    SaveCode(QStringLiteral("   "));
    EXPECT_TRUE(Call(m_user, GetAddressCodes, m_addressId)->IsEmpty());
    // Id 0 stands for an address not saved yet. The answer still has its three field definitions,
    // so a client can append a code to it.
    EXPECT_EQ(Call(m_user, GetAddressCodes, 0)->FieldDefs().size(), 3) << "a new address gets the code fields";
}

TEST_P(AddressDetailsTest, MessageTypesAndUsagesAreChangedByAdministratorsOnly)
{
    auto types = Call(m_unitAdmin, GetAddressMessageTypes, m_addressId);
    // Captures types by reference, so after types is read again below, the next row is appended to
    // the new set.
    const auto addType = [&](const char* type) {
        types->Append();
        types->FieldByName(QStringLiteral("MsgType")).SetValue(QString::fromLatin1(type));
        types->FieldByName(QStringLiteral("AddressID")).SetValue(m_addressId);
        types->FieldByName(QStringLiteral("ReceiptWanted")).SetValue(true);
        types->Post();
    };
    addType("QorDocument");
    // The same delta is sent twice with different tickets. It is accepted the second time, so the
    // first refusal came from the user's level and not from the row.
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, SaveAddressMessageTypes, FacadeDelta(*types)); }), kAdminRightsRequiredCode);
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_unitAdmin, SaveAddressMessageTypes, FacadeDelta(*types)); }), kNoError);
    // The new set holds the stored row and no pending changes, so the next delta has the inactive
    // type alone.
    types = Call(m_unitAdmin, GetAddressMessageTypes, m_addressId);
    ASSERT_EQ(types->RecordCount(), 1);
    EXPECT_TRUE(types->FieldByName(QStringLiteral("ReceiptWanted")).AsBoolean());
    addType("QorWebPlanner");
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_unitAdmin, SaveAddressMessageTypes, FacadeDelta(*types)); }), kNoReadAccessCode)
        << "an inactive type is not offered";

    EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, AddAddressUsage, m_addressId, 0, true); }), kAdminRightsRequiredCode);
    // Usage ids start at 0, which makes the count itself the first id out of range.
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_unitAdmin, AddAddressUsage, m_addressId, kAddressUsageCount, true); }), kNoReadAccessCode);
    // Usage 0 is added and removed, and usage 5 is added twice. One row with 5 must remain, so a
    // repeated add neither fails nor doubles the row.
    Call(m_unitAdmin, AddAddressUsage, m_addressId, 0, true);
    Call(m_unitAdmin, AddAddressUsage, m_addressId, 5, true);
    Call(m_unitAdmin, AddAddressUsage, m_addressId, 5, true);
    Call(m_unitAdmin, RemoveAddressUsage, m_addressId, 0);
    auto usages = Call(m_user, GetAddressUsages, m_addressId);
    ASSERT_EQ(usages->RecordCount(), 1);
    EXPECT_EQ(usages->FieldByName(QStringLiteral("AddressUsageID")).AsInteger(), 5);
}

TEST_P(AddressDetailsTest, ADeletedAddressTakesItsPersonsCodesTypesUsagesAndMembershipsAlong)
{
    // The address gets a person, a code, a usage and a group membership first, so the empty
    // answers after the delete mean something.
    Call(m_user, AddressFacade::SavePersons,
         FacadeDelta(*NewRow(GetNewPerson, {{"Name", "Anders"}, {"AddressID", m_addressId}})));
    SaveCode(QStringLiteral("232100-0040"));
    Call(m_unitAdmin, AddAddressUsage, m_addressId, 0, true);
    auto group = NewRow(GetNewGroup, {{"GroupName", "Labs"}});
    Call(m_systemAdmin, SaveGroup, FacadeDelta(*group));
    // SaveGroup's answer is not used for the id. This is the one system group the test makes, so
    // the first row of the list is the right one.
    const int groupId = Call(m_user, GetSystemGroups)->FieldByName(QStringLiteral("AddrGrpID")).AsInteger();
    Call(m_systemAdmin, AddToGroup, groupId, m_addressId);

    auto address = Call(m_user, GetAddress, m_addressId);
    // The deletion is a change in the data set and reaches the server with SaveAddress, which
    // answers with the id of the deleted address.
    address->Delete();
    EXPECT_EQ(Call(m_user, SaveAddress, FacadeDelta(*address)), m_addressId);
    EXPECT_TRUE(Call(m_user, GetAddress, m_addressId)->IsEmpty());
    EXPECT_TRUE(Call(m_user, GetAddressPersons, m_addressId)->IsEmpty());
    EXPECT_TRUE(Call(m_user, GetAddressCodes, m_addressId)->IsEmpty());
    EXPECT_TRUE(Call(m_user, GetAddressUsages, m_addressId)->IsEmpty());
    // The flag true includes inactive members, so an empty list means that the membership itself
    // is gone.
    EXPECT_TRUE(Call(m_user, GetGroupAddresses, groupId, true)->IsEmpty());
}

TEST_P(AddressDetailsTest, AnImportWritesEveryAddressWithTheTypesItAddsOrNothingAtAll)
{
    // The receipt flag and the comment are values the import does not carry. They are written
    // directly so that a later comparison shows whether the import overwrote them.
    SqlQuery(Db(), QStringLiteral("INSERT INTO address_message_types (address_id, msg_type, receipt_wanted) "
                                  "VALUES (:id, 'QorDocument', TRUE)"))
        .Bind(QStringLiteral("id"), m_addressId)
        .Exec();
    SqlQuery(Db(), QStringLiteral("UPDATE addresses SET comment = 'Kept' WHERE address_id = :id"))
        .Bind(QStringLiteral("id"), m_addressId)
        .Exec();
    AddAddress(QStringLiteral("Röntgen"), QStringLiteral("7350000000039"));
    // One text per address and message type, with the columns joined by '|' and null shown as
    // nothing. The left join keeps addresses without types in the list, such as Röntgen, which
    // ends in "|||".
    const auto stored = [this] {
        return test::QueryRows(Db(), QStringLiteral("SELECT a.name, a.city, a.eid, a.comment, t.msg_type, "
                                                    "CASE WHEN t.receipt_wanted THEN 'receipt' END "
                                                    "FROM addresses a LEFT JOIN address_message_types t "
                                                    "ON t.address_id = a.address_id ORDER BY a.name, t.msg_type"));
    };
    const QStringList before = stored();
    // The import's rows carry AddressID and the fields the message gives, no more.
    const auto entries = [this](const QList<QVariantHash>& rows) {
        auto carried = std::make_unique<DataSet>();
        // The field definitions are taken from the server's own empty record, so the four copied
        // fields have the types the facade uses.
        const FacadeDataSet address = Call(m_systemAdmin, GetNewAddress);
        for (const FieldDef& def : address->FieldDefs())
            if (QStringList{"AddressID", "Name", "City", "EID"}.contains(def.name))
                carried->AddFieldDef(def);
        return test::WithRows(std::move(carried), rows);
    };
    const QVariantHash renamed = {
        {"AddressID", m_addressId}, {"Name", "Klinisk kemi Lund"}, {"City", "Lund"}, {"EID", "7350000000015"}};
    // Without an AddressID the row counts as a new address.
    const QVariantHash added = {{"Name", "Nytt labb"}, {"EID", "7350000000400"}};
    const QCborArray document = {QCborArray{QStringLiteral("QorDocument")}};
    // The inner arrays follow the rows by position: the first belongs to the renamed address, the
    // second to the added one. They hold an unknown type and a repeated one, and neither may stop
    // the import.
    const QCborArray types = {QCborArray{QStringLiteral("QorDocument"), QStringLiteral("QorNoSuchType")},
                              QCborArray{QStringLiteral("QorDocument"), QStringLiteral("QorDocument")}};
    const struct {
        const char* what;
        QString session;
        QList<QVariantHash> rows;
        QCborArray types;
        int code;
    } refused[] = {
        {"by a plain user", m_user, {renamed, added}, types, kAdminRightsRequiredCode},
        {"with an inactive type last",
         m_unitAdmin,
         {renamed, added},
         {document.first(), QCborArray{QStringLiteral("QorWebPlanner")}},
         kNoReadAccessCode},
        {"with another address's EID last",
         m_unitAdmin,
         {renamed, test::Changed(added, "EID", "7350000000039")},
         types,
         kEidExistsCode},
        {"with no name last", m_unitAdmin, {renamed, test::Changed(added, "Name", " ")}, types, kAddressNameMissingCode},
        {"for an address that is not stored",
         m_unitAdmin,
         {renamed, test::Changed(added, "AddressID", 99999)},
         types,
         kNoReadAccessCode},
    };
    for (const auto& import : refused) {
        SCOPED_TRACE(import.what);
        EXPECT_EQ(ErrorCodeOf([&] { Call(import.session, ImportAddresses, FacadeRows(*entries(import.rows)), import.types); }),
                  import.code);
        EXPECT_EQ(stored(), before);
    }

    EXPECT_EQ(ErrorCodeOf([&] { Call(m_unitAdmin, ImportAddresses, FacadeRows(*entries({renamed, added})), types); }), kNoError);
    // The unknown type is dropped and the repeated QorDocument is stored once. The renamed address
    // had QorDocument already, so its row stays with the receipt, while the new one gets the type
    // without a receipt.
    EXPECT_EQ(stored(), (QStringList{"Klinisk kemi Lund|Lund|7350000000015|Kept|QorDocument|receipt",
                                     "Nytt labb||7350000000400||QorDocument|", "Röntgen||7350000000039|||"}))
        << "the stored address keeps its other fields and its receipt, the new one takes each known type once";
    const QStringList imported = stored();
    // Sends just the renamed row again. The addresses it leaves out must not be removed, and no
    // second QorDocument row may appear.
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_unitAdmin, ImportAddresses, FacadeRows(*entries({renamed})), document); }), kNoError);
    EXPECT_EQ(stored(), imported) << "an address imported again as it is stays";
}

// A parameterized test has no runs until its suite is instantiated; these lines give one run per
// backend, so a new suite needs its own.
INSTANTIATE_TEST_SUITE_P(Backends, AddressRecordsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);
INSTANTIATE_TEST_SUITE_P(Backends, AddressDetailsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
