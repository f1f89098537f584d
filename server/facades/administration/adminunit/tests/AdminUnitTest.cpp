/*
 * Tests the unit facade through FacadeProxy calls, so that registration, rights, checks and
 * storage are exercised together, once for each database backend. The fixture adds helpers that
 * save a new unit the way a client does and reduce datasets to lists that are easy to compare.
 * Cases of refused input run from tables of closures paired with the expected error code, and are
 * followed by a look at the stored data to show that nothing was left behind. Expected lists
 * include the units Norrby and Söderby, which the base fixture provides.
 */
#include "AdminJournalTypeFacade.h"
#include "AdminUnitFacade.h"
#include "AdminWorld.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "SqlQuery.h"
#include "StoredLimitCases.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

using namespace AdminUnitFacade;
using namespace AdminUnitFacade::Fields;
using test::FacadeErrorCodeOf;

// Sixteen bytes serve as a logo; the editing test stores the first eight as another one, so the
// two can be told apart.
const QByteArray kLogo = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");

// Tests take a parameter, the backend, and work on sessions, units, users and casebook types
// inherited from AdminWorld.
class AdminUnitTest : public test::AdminWorld {
protected:
    // A new unit from GetNewUnit with the fields given, saved; its id.
    int SaveNewUnit(const QVariantHash& values)
    {
        // The empty dataset supplies the field definitions, so a test names only the fields it
        // cares about and leaves the rest null.
        const FacadeDataSet unit = FacadeProxy::Call(Admin(), GetNewUnit);
        EXPECT_TRUE(unit->IsEmpty());
        unit->Append();
        for (auto value = values.begin(); value != values.end(); ++value)
            unit->FieldByName(value.key()).SetValue(value.value());
        unit->Post();
        // The key field is normally left out of the values, and a null key makes the save create a
        // unit; the returned id is the way to find it again.
        return FacadeProxy::Call(Admin(), SaveUnit, *unit);
    }

    FacadeDataSet Unit(int unitId) { return FacadeProxy::Call(Admin(), GetUnit, unitId); }

    // "TermID=Code" of the unit's codes.
    QStringList Codes(int unitId)
    {
        QStringList codes;
        const FacadeDataSet rows = FacadeProxy::Call(Admin(), GetUnitCodes, unitId);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            // Each row must carry the id that was asked for, so codes of another owner could not
            // slip into the list unnoticed.
            EXPECT_EQ(rows->FieldByName(kUnitID).AsInteger(), unitId);
            codes << QStringLiteral("%1=%2").arg(rows->FieldByName(kTermID).AsInteger()).arg(rows->FieldByName(kCode).AsString());
        }
        // The rows come ordered by term id, so expected lists start with the term created first.
        return codes;
    }

    // Keeps the order of the rows, so comparing the list also tests the sorting of the operation
    // that gave them.
    QStringList UnitNames(const FacadeDataSet& rows)
    {
        QStringList names;
        for (rows->First(); !rows->Eof(); rows->Next())
            names << rows->FieldByName(kName).AsString();
        return names;
    }
};

// Tries the size limit on both ways into storage, an insert and an update, using a different logo
// field for each so that the stored lengths can be told apart.
TEST_P(AdminUnitTest, AUnitsLogoIsStoredUpToTheLimitOfStoredFiles)
{
    const int unitId = SaveNewUnit({{kName, "Vårdcentral Ost"}});
    // Reads the unit afresh each time, so every attempt starts from what is stored.
    const auto changed = [&](qsizetype size) {
        FacadeDataSet unit = Unit(unitId);
        unit->Edit();
        unit->FieldByName(LogoField(2)).SetAsBytes(QByteArray(size, 'l'));
        unit->Post();
        FacadeProxy::Call(Admin(), SaveUnit, *unit);
    };
    // Gives each attempt its own name: Logo 1, Logo 2 and so on.
    int added = 0;
    const auto addedWithLogo = [&](qsizetype size) {
        SaveNewUnit({{kName, QStringLiteral("Logo %1").arg(++added)}, {LogoField(4), QByteArray(size, 'l')}});
    };
    // The text sums up the stored state as number of units, total length of logo 2 and total
    // length of logo 4, so a unit left behind by a refused save would show as well as a logo
    // would. SUM over nothing but nulls is null and would make the whole text null, hence
    // COALESCE.
    test::ExpectStoredUpToLimit(kStoredFileLimit, {{"a new unit", addedWithLogo}, {"a changed unit", changed}}, [this] {
        return SqlQuery(Db(), QStringLiteral("SELECT (SELECT COUNT(*) FROM units) || '/' || "
                                             "COALESCE(SUM(LENGTH(logo2)), 0) || '/' || COALESCE(SUM(LENGTH(logo4)), 0) "
                                             "FROM unit_contacts"))
            .ExecScalar()
            .toString();
    });
}

// Follows one unit through creation, editing and its codes, reading it back from the server after
// each save.
TEST_P(AdminUnitTest, AUnitIsCreatedAndEditedWithItsContactsLogosAndCodes)
{
    const int unitId = SaveNewUnit({{kName, "Vårdcentral Ost"},
                                    {kAddress1, "Storgatan 1"},
                                    {kAddress2, "Box 2"},
                                    {kZipCode, "11122"},
                                    {kCity, "Ostby"},
                                    {kPhoneNumber, "08-123"},
                                    {kFaxNumber, "08-124"},
                                    {kEmail, "ost@example.org"},
                                    {kHomePage, "ost.example.org"},
                                    {kEID, "SE123"},
                                    {LogoField(3), kLogo}});
    // The later steps all use this id, so the test stops here if none was given.
    ASSERT_GT(unitId, 0);
    FacadeDataSet unit = Unit(unitId);
    ASSERT_EQ(unit->RecordCount(), 1);
    EXPECT_EQ(unit->FieldByName(kName).AsString(), "Vårdcentral Ost");
    EXPECT_EQ(unit->FieldByName(kCity).AsString(), "Ostby");
    EXPECT_EQ(unit->FieldByName(kFaxNumber).AsString(), "08-124");
    EXPECT_EQ(unit->FieldByName(kHomePage).AsString(), "ost.example.org");
    EXPECT_EQ(unit->FieldByName(kEID).AsString(), "SE123");
    EXPECT_EQ(unit->FieldByName(LogoField(3)).AsBytes(), kLogo);
    // A logo that was not given comes back as null and not as empty bytes.
    EXPECT_TRUE(unit->FieldByName(LogoField(1)).IsNull());

    // Edited: renamed, one address line and the logo cleared, another logo added.
    unit->Edit();
    unit->FieldByName(kName).SetAsString(QStringLiteral("Vårdcentral Öst"));
    // A cleared address line is stored as an empty text and has to come back as null.
    unit->FieldByName(kAddress2).Clear();
    unit->FieldByName(LogoField(3)).Clear();
    unit->FieldByName(LogoField(1)).SetAsBytes(kLogo.left(8));
    unit->Post();
    // Saving a record that has a key updates that unit and returns the same id.
    EXPECT_EQ(FacadeProxy::Call(Admin(), SaveUnit, *unit), unitId);
    unit = Unit(unitId);
    EXPECT_EQ(unit->FieldByName(kName).AsString(), "Vårdcentral Öst");
    EXPECT_TRUE(unit->FieldByName(kAddress2).IsNull());
    // The address row is deleted and inserted anew by the save, so an untouched field must survive
    // that too.
    EXPECT_EQ(unit->FieldByName(kAddress1).AsString(), "Storgatan 1");
    EXPECT_TRUE(unit->FieldByName(LogoField(3)).IsNull());
    EXPECT_EQ(unit->FieldByName(LogoField(1)).AsBytes(), kLogo.left(8));
    // The list is sorted by name, and the renamed unit appears once, under its new name.
    EXPECT_EQ(UnitNames(FacadeProxy::Call(Admin(), GetUnits)), (QStringList{"Norrby", "Söderby", "Vårdcentral Öst"}));

    // Codes: added with their spaces, then one changed and one removed.
    const int hsa = AddCodeTerm(QStringLiteral("HSA"));
    const int ean = AddCodeTerm(QStringLiteral("EAN"));
    FacadeDataSet codes = FacadeProxy::Call(Admin(), GetUnitCodes, unitId);
    // The blanks around the first code are there to show that codes are stored untrimmed.
    for (const auto& [termId, code] : {std::pair{hsa, " H-1 "}, std::pair{ean, "E-1"}}) {
        codes->Append();
        codes->FieldByName(kUnitID).SetAsInteger(unitId);
        codes->FieldByName(kTermID).SetAsInteger(termId);
        codes->FieldByName(kCode).SetAsString(QString::fromUtf8(code));
        codes->Post();
    }
    // Both rows are new in the delta, so they are stored without a removal of earlier values.
    FacadeProxy::Call(Admin(), SaveUnitCodes, *codes);
    EXPECT_EQ(Codes(unitId), (QStringList{QStringLiteral("%1= H-1 ").arg(hsa), QStringLiteral("%1=E-1").arg(ean)}));

    // Read again so that the rows count as stored ones: the edit then arrives as a changed row and
    // the delete as a deleted row.
    codes = FacadeProxy::Call(Admin(), GetUnitCodes, unitId);
    ASSERT_TRUE(codes->Locate(kTermID, hsa));
    codes->Edit();
    codes->FieldByName(kCode).SetAsString(QStringLiteral("H-2"));
    codes->Post();
    ASSERT_TRUE(codes->Locate(kTermID, ean));
    codes->Delete();
    FacadeProxy::Call(Admin(), SaveUnitCodes, *codes);
    // One entry shows that the changed code replaced the old one instead of joining it, and that
    // the deleted one is gone.
    EXPECT_EQ(Codes(unitId), (QStringList{QStringLiteral("%1=H-2").arg(hsa)}));
    EXPECT_TRUE(Codes(m_norrby).isEmpty()) << "other units keep their codes";
}

// Covers both outcomes of a delete: refusal because of records that refer to the unit, and removal
// together with the unit's own records.
TEST_P(AdminUnitTest, DeletingAUnitInUseIsRefusedAndAnUnusedOneGoesWithItsRecords)
{
    // This unit is held by a user's membership alone, and the next one by a casebook type alone,
    // so each reference is shown to be enough for a refusal.
    const int member = SaveNewUnit({{kName, "Member"}});
    FacadeProxy::Call(Admin(), AddUserUnit, m_boUserId, member);
    const int linked = SaveNewUnit({{kName, "Linked"}});
    FacadeProxy::Call(Admin(), AddJournalTypeUnit, m_primary, linked);
    // Norrby from the base fixture is in use already and joins the two units made here.
    for (int unitId : {member, linked, m_norrby}) {
        EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), DeleteUnit, unitId); }), kUnitInUseCode) << unitId;
        // The unit's address and contacts are deleted before the refusal comes, so the delete has
        // to fail as a whole.
        EXPECT_EQ(Unit(unitId)->RecordCount(), 1) << "the refused delete changed nothing";
    }

    // City and logo fill the address and contacts rows, and the code inserted below adds the third
    // kind of dependent record.
    const int unused = SaveNewUnit({{kName, "Unused"}, {kCity, "Ostby"}, {LogoField(2), kLogo}});
    const int term = AddCodeTerm(QStringLiteral("HSA"));
    Exec(QStringLiteral("INSERT INTO report_code_values (scope, owner_id, term_id, code) VALUES ('unit', :unit, :term, 'X')"),
         {{QStringLiteral("unit"), unused}, {QStringLiteral("term"), term}});
    FacadeProxy::Call(Admin(), DeleteUnit, unused);
    EXPECT_TRUE(Unit(unused)->IsEmpty());
    EXPECT_TRUE(Codes(unused).isEmpty());
    // The second delete fails at the look-up of the name, which shows that an unknown unit is
    // reported and not passed over.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), DeleteUnit, unused); }), kUnitUnknownCode);
}

// Each case breaks a single rule and expects the code that belongs to it.
TEST_P(AdminUnitTest, BadRecordsCodesAndLinksAreRefused)
{
    // Supplies the EID that another case tries to reuse, and a valid unit for the cases about
    // codes, users and links.
    const int other = SaveNewUnit({{kName, "Other"}, {kEID, "SE9"}});
    const int unitCodeTerm = AddCodeTerm(QStringLiteral("HSA"));
    // A term that is not registered for units: it exists, but must be refused for a unit's code.
    const int patientTerm = AddCodeTerm(QStringLiteral("Patient code"), false);
    // Returns a closure instead of calling at once, so the table can hold the call and the loop
    // can run it. The values are copied, since the closure outlives the argument.
    const auto saveUnit = [&](const QVariantHash& values) {
        return [this, values] { FacadeProxy::Call(Admin(), SaveUnit, *Unbounded(UnitFields(), values)); };
    };
    const auto saveCode = [&](int unitId, int termId, const QString& code) {
        return [=, this] {
            FacadeProxy::Call(Admin(), SaveUnitCodes,
                              *Unbounded(UnitCodeFields(), {{kUnitID, unitId}, {kTermID, termId}, {kCode, code}}));
        };
    };
    // Lengths lie one above the limit: 51 characters for name, city and code, 101 for the e-mail.
    // Ids that must not exist are made by adding 100 to the newest unit's id or by using 9999.
    const struct {
        const char* what;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"empty name", saveUnit({{kCity, "Ostby"}}), kUnitNameInvalidCode},
        {"blank name", saveUnit({{kName, "   "}}), kUnitNameInvalidCode},
        {"long name", saveUnit({{kName, QString(51, u'n')}}), kUnitNameInvalidCode},
        {"long city", saveUnit({{kName, "A"}, {kCity, QString(51, u'c')}}), kTextTooLongCode},
        {"long e-mail", saveUnit({{kName, "A"}, {kEmail, QString(101, u'e')}}), kTextTooLongCode},
        {"EID of blanks", saveUnit({{kName, "A"}, {kEID, "  "}}), kInvalidEidCode},
        {"EID of another unit", saveUnit({{kName, "A"}, {kEID, "SE9"}}), kInvalidEidCode},
        {"unknown unit", saveUnit({{kUnitID, other + 100}, {kName, "A"}}), kUnitUnknownCode},
        {"code of a term not for units", saveCode(other, patientTerm, "X"), kCodeTermUnknownCode},
        {"code of an unknown unit", saveCode(other + 100, unitCodeTerm, "X"), kUnitUnknownCode},
        {"long code", saveCode(other, unitCodeTerm, QString(51, u'x')), kTextTooLongCode},
        {"unknown user", [&] { FacadeProxy::Call(Admin(), AddUserUnit, 9999, other); }, kUserUnknownCode},
        {"user to an unknown unit", [&] { FacadeProxy::Call(Admin(), AddUserUnit, m_boUserId, other + 100); }, kUnitUnknownCode},
        {"unknown casebook type", [&] { FacadeProxy::Call(Admin(), AddJournalTypeUnit, 9999, other); },
         AdminJournalTypeFacade::kJournalTypeUnknownCode},
    };
    // The description goes into the failure message, since all cases share this one check.
    for (const auto& c : cases)
        EXPECT_EQ(FacadeErrorCodeOf(c.call), c.code) << c.what;
    // Several refused saves use the name A, which would show up in this list.
    EXPECT_EQ(UnitNames(FacadeProxy::Call(Admin(), GetUnits)), (QStringList{"Norrby", "Other", "Söderby"}))
        << "the refusals stored nothing";
    EXPECT_TRUE(Codes(other).isEmpty());
}

// Bo, administrator of Söderby, changes Söderby's record, members and codes, and no other
// unit's; units come and go with the system administrator.
TEST_P(AdminUnitTest, AUnitAdministratorChangesOnlyHisOwnUnit)
{
    // Bo is not a unit administrator in his usual session, so this one is opened with that level
    // for Söderby.
    const FacadeSession soderbyAdmin{kEmbeddedServerName, OpenSession(m_boUserId, m_soderby, kUnitAdminLevel, m_boDataId),
                                     m_soderby};
    const int hsa = AddCodeTerm(QStringLiteral("HSA"));
    const auto saveUnit = [&](const QVariantHash& values) {
        // The closure passes on the id that SaveUnit returns, which the successful save at the end
        // compares; in the table of refusals it is dropped.
        return [=, this] { return FacadeProxy::Call(soderbyAdmin, SaveUnit, *Unbounded(UnitFields(), values)); };
    };
    const auto saveCode = [&](int unitId) {
        return [=, this] {
            FacadeProxy::Call(soderbyAdmin, SaveUnitCodes,
                              *Unbounded(UnitCodeFields(), {{kUnitID, unitId}, {kTermID, hsa}, {kCode, "X"}}));
        };
    };
    // Two codes appear because there are two barriers. Saves and new members are let in by level
    // and then refused for the unit, whereas deleting a unit needs a higher level and is refused
    // even for his own unit.
    const struct {
        const char* what;
        std::function<void()> call;
        int code;
    } refused[] = {
        {"another unit's record", saveUnit({{kUnitID, m_norrby}, {kName, "Taken"}}), kOutsideAdminUnitsCode},
        {"a new unit", saveUnit({{kName, "New"}}), kOutsideAdminUnitsCode},
        {"a user to another unit", [&] { FacadeProxy::Call(soderbyAdmin, AddUserUnit, m_boUserId, m_norrby); },
         kOutsideAdminUnitsCode},
        {"another unit's codes", saveCode(m_norrby), kOutsideAdminUnitsCode},
        {"a unit deleted", [&] { FacadeProxy::Call(soderbyAdmin, DeleteUnit, m_soderby); }, kAdminRightsRequiredCode},
    };
    for (const auto& c : refused)
        EXPECT_EQ(FacadeErrorCodeOf(c.call), c.code) << c.what;
    EXPECT_EQ(UnitNames(FacadeProxy::Call(Admin(), GetUnits)), (QStringList{"Norrby", "Söderby"}));
    EXPECT_TRUE(Codes(m_norrby).isEmpty());
    // A refused membership must not leave an event either.
    EXPECT_TRUE(Events().isEmpty());

    // The same closures now aim at his own unit and are called at once, which shows that the
    // refusals above came from the unit and not from the form of the request.
    EXPECT_EQ(saveUnit({{kUnitID, m_soderby}, {kName, "Söderby VC"}})(), m_soderby);
    saveCode(m_soderby)();
    EXPECT_EQ(UnitNames(FacadeProxy::Call(Admin(), GetUnits)), (QStringList{"Norrby", "Söderby VC"}));
    EXPECT_EQ(Codes(m_soderby), QStringList{QStringLiteral("%1=X").arg(hsa)});
}

// Calls each operation with an ordinary user's session and expects the refusal for missing
// administrator rights.
TEST_P(AdminUnitTest, EveryOperationNeedsAnAdministrator)
{
    // Built by hand from the field definitions, because this user cannot fetch an empty unit from
    // GetNewUnit.
    DataSet unit;
    for (const FieldDef& def : UnitFields())
        unit.AddFieldDef(def);
    // The record is valid, so a refusal cannot come from its contents.
    unit.Append();
    unit.FieldByName(kName).SetAsString(QStringLiteral("A"));
    unit.Post();
    // Has no rows: even a save that would change nothing must be refused.
    DataSet codes;
    for (const FieldDef& def : UnitCodeFields())
        codes.AddFieldDef(def);
    // The calls stand in the order of kOperations, since the loop below takes the operation's name
    // from the same index.
    const std::function<void()> calls[] = {
        [&] { FacadeProxy::Call(Bo(), GetUnits); },
        [&] { FacadeProxy::Call(Bo(), GetUserUnits, m_boUserId); },
        [&] { FacadeProxy::Call(Bo(), GetNewUnit); },
        [&] { FacadeProxy::Call(Bo(), SaveUnit, unit); },
        [&] { FacadeProxy::Call(Bo(), DeleteUnit, m_soderby); },
        [&] { FacadeProxy::Call(Bo(), AddUserUnit, m_boUserId, m_norrby); },
        [&] { FacadeProxy::Call(Bo(), GetUnit, m_soderby); },
        [&] { FacadeProxy::Call(Bo(), GetJournalTypeUnits, m_primary); },
        [&] { FacadeProxy::Call(Bo(), AddJournalTypeUnit, m_school, m_soderby); },
        [&] { FacadeProxy::Call(Bo(), GetZipCode, QStringLiteral("11122")); },
        [&] { FacadeProxy::Call(Bo(), GetUnitCodes, m_soderby); },
        [&] { FacadeProxy::Call(Bo(), GetUnitCodeTerms); },
        [&] { FacadeProxy::Call(Bo(), SaveUnitCodes, codes); },
        [&] { FacadeProxy::Call(Bo(), GetTermValue, 1); },
        [&] { FacadeProxy::Call(Bo(), GetTermValues, 1); },
        [&] { FacadeProxy::Call(Bo(), GetTermKey, 1); },
    };
    // An operation added to the facade without a call here fails at this point, so none escapes
    // the test. It also keeps the loop's index within both arrays.
    ASSERT_EQ(std::size(calls), std::size(kOperations));
    for (std::size_t i = 0; i < std::size(calls); ++i)
        EXPECT_EQ(FacadeErrorCodeOf(calls[i]), 197) << kOperations[i].name;
    EXPECT_TRUE(Events().isEmpty());
}

// Makes each link and each removal twice; the second time must succeed, change nothing and record
// nothing.
TEST_P(AdminUnitTest, LinksOfUnitsToCasebookTypesAndUsersAreRecordedOnce)
{
    const int unitId = SaveNewUnit({{kName, "Ost"}});
    FacadeProxy::Call(Admin(), AddJournalTypeUnit, m_school, unitId);
    FacadeProxy::Call(Admin(), AddJournalTypeUnit, m_school, unitId);
    FacadeProxy::Call(Admin(), AddUserUnit, m_boUserId, unitId);
    FacadeProxy::Call(Admin(), AddUserUnit, m_boUserId, unitId);
    EXPECT_EQ(UnitNames(FacadeProxy::Call(Admin(), GetJournalTypeUnits, m_school)), (QStringList{"Norrby", "Ost"}));
    // Read from the table itself, because the list of linked units does not show the access level.
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT access_level FROM journal_type_access WHERE unit_id = :unit AND journal_type_id = :type"),
               {{QStringLiteral("unit"), unitId}, {QStringLiteral("type"), m_school}})
            .toInt(),
        3)
        << "a linked unit reads, writes and signs in the casebook type";
    const FacadeDataSet userUnits = FacadeProxy::Call(Admin(), GetUserUnits, m_boUserId);
    QList<int> ids;
    for (userUnits->First(); !userUnits->Eof(); userUnits->Next())
        ids << userUnits->FieldByName(kUnitID).AsInteger();
    // The units come by id, so Söderby, which existed before, precedes the new unit although its
    // name sorts after Ost.
    EXPECT_EQ(ids, (QList<int>{m_soderby, unitId}));
    EXPECT_EQ(UnitNames(userUnits), (QStringList{"Söderby", "Ost"})) << "with their names";

    FacadeProxy::Call(Admin(), AdminJournalTypeFacade::RemoveUnitJournalType, m_school, unitId);
    FacadeProxy::Call(Admin(), AdminJournalTypeFacade::RemoveUnitJournalType, m_school, unitId);
    EXPECT_EQ(UnitNames(FacadeProxy::Call(Admin(), GetJournalTypeUnits, m_school)), (QStringList{"Norrby"}));
    // Seven changing calls were made but three events remain: the new unit leaves none in this
    // list, and neither does a repetition. A membership's event ends in the 0 that AddUserToUnit
    // passes, while the events of links end empty.
    EXPECT_EQ(Events(), (QStringList{"JUni I School health/Ost/", "UUni I Ost/Bo Ek/0", "JUni D School health/Ost/"}));
}

// Checks the read-only look-ups against rows put directly into the tables.
TEST_P(AdminUnitTest, TheDialogsLookUpsAnswerZipCodesAndTerms)
{
    // The first zip code has one city in two districts, the second has two cities, so folding
    // duplicates and keeping real alternatives are both tested.
    Exec(QStringLiteral("INSERT INTO zip_codes (zip_code, city, district) VALUES ('11122', 'Ostby', 'Norr'), "
                        "('11122', 'Ostby', 'Syd'), ('22233', 'Alby', ''), ('22233', 'Blby', '')"));
    const auto cities = [&](const QString& zip) {
        QStringList names;
        const FacadeDataSet rows = FacadeProxy::Call(Admin(), GetZipCode, zip);
        for (rows->First(); !rows->Eof(); rows->Next())
            names << rows->FieldByName(kCity).AsString();
        return names;
    };
    EXPECT_EQ(cities(QStringLiteral("11122")), (QStringList{"Ostby"})) << "one city for its districts";
    EXPECT_EQ(cities(QStringLiteral("22233")), (QStringList{"Alby", "Blby"}));
    // An unknown zip code gives an empty result, not an error.
    EXPECT_TRUE(cities(QStringLiteral("99999")).isEmpty());

    const int hsa = AddCodeTerm(QStringLiteral("HSA"));
    // This term is not registered for units and must be missing from the list of unit code terms
    // below.
    AddCodeTerm(QStringLiteral("Patient code"), false);
    Exec(QStringLiteral("UPDATE terms SET reg_exp = '[0-9]+', unit = 'st', input_type = 'S' WHERE term_id = :term"),
         {{QStringLiteral("term"), hsa}});
    // Second is created before First but sorted after it, so ids and sort_order disagree and the
    // expected order can only come from sort_order.
    const int second = AddCodeTerm(QStringLiteral("Second"), false);
    const int first = AddCodeTerm(QStringLiteral("First"), false);
    Exec(QStringLiteral("INSERT INTO term_values (term_id, value_term_id, sort_order) VALUES (:term, :second, 2), "
                        "(:term, :first, 1)"),
         {{QStringLiteral("term"), hsa}, {QStringLiteral("second"), second}, {QStringLiteral("first"), first}});

    const FacadeDataSet terms = FacadeProxy::Call(Admin(), GetUnitCodeTerms);
    ASSERT_EQ(terms->RecordCount(), 1) << "only the code systems of units";
    EXPECT_EQ(terms->FieldByName(kTermName).AsString(), "HSA");
    EXPECT_EQ(terms->FieldByName(kDescription).AsString(), "HSA code");
    const FacadeDataSet key = FacadeProxy::Call(Admin(), GetTermKey, hsa);
    // Joined into one text so that a single comparison covers the three fields and shows if two
    // were swapped.
    EXPECT_EQ(key->FieldByName(kRegExp).AsString() + '|' + key->FieldByName(kUnit).AsString() + '|' +
                  key->FieldByName(kInputType).AsString(),
              "[0-9]+|st|S");
    const FacadeDataSet values = FacadeProxy::Call(Admin(), GetTermValues, hsa);
    QList<int> valueIds;
    for (values->First(); !values->Eof(); values->Next())
        valueIds << values->FieldByName(kValueID).AsInteger();
    EXPECT_EQ(valueIds, (QList<int>{first, second}));
    // The value is looked up as a term of its own, by the id that the list of values gave.
    EXPECT_EQ(FacadeProxy::Call(Admin(), GetTermValue, second)->FieldByName(kTermName).AsString(), "Second");
}

// Runs the whole suite once for each backend and names the runs after it.
INSTANTIATE_TEST_SUITE_P(Backends, AdminUnitTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
