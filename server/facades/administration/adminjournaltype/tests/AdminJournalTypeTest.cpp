/*
 * Calls the casebook type and share link operations through FacadeProxy, as a client does, and
 * checks the returned data sets, the error codes and the admin events. The fixtures wrap the usual
 * round trip, which is to fetch a set, edit its rows, post them and send it back, and they turn
 * results into short strings that can be compared as lists. Some checks go to the tables through
 * Scalar where the operations do not show the rows. The tests are parameterized and run once for
 * each backend.
 */
#include "AdminAccessLevelFacade.h"
#include "AdminJournalTypeFacade.h"
#include "AdminShareFacade.h"
#include "AdminUnitFacade.h"
#include "AdminUserFacade.h"
#include "AdminWorld.h"
#include "DataSetField.h"
#include "FacadeProxy.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

using namespace AdminJournalTypeFacade;
using namespace AdminJournalTypeFacade::Fields;
using test::FacadeErrorCodeOf;

// Builds on the world of test::AdminWorld, whose units, users and types the tests name by its
// members, such as m_soderby and m_primary. The helpers act as Admin(), so that they work whatever
// caller a test is about.
class AdminJournalTypeTest : public test::AdminWorld {
protected:
    // A new casebook type from GetNewJournalType with the flags given set, saved; its id.
    int SaveNewType(const QString& name, const QStringList& flags = {})
    {
        // The empty set matters for its fields: the row appended to it leaves JournalTypeID unset,
        // and that makes the save an insert.
        const FacadeDataSet type = FacadeProxy::Call(Admin(), GetNewJournalType);
        EXPECT_TRUE(type->IsEmpty());
        type->Append();
        type->FieldByName(kName).SetAsString(name);
        // Flags that are not named stay unset in the row, and the save stores them as false.
        for (const QString& flag : flags)
            type->FieldByName(flag).SetAsBoolean(true);
        type->Post();
        // Gives back the id the database assigned, which the tests use from here on.
        return FacadeProxy::Call(Admin(), SaveJournalType, *type);
    }

    // The flags of the type that are set.
    QStringList FlagsOf(int journalTypeId)
    {
        const FacadeDataSet type = FacadeProxy::Call(Admin(), GetJournalType, journalTypeId);
        // An unknown id would give no row and no error, so the count is checked before the fields
        // are read.
        EXPECT_EQ(type->RecordCount(), 1);
        QStringList flags;
        // The result follows the order of this list and not the order in which flags were set, so
        // expected lists must be written in the same order.
        for (const QString& flag : {kKeywordMustExist, kForceContact, kCPSShared, kUseTime, kUnitPrivate})
            if (type->FieldByName(flag).AsBoolean())
                flags << flag;
        return flags;
    }

    // "ModuleID:Active:UnitPrivate:Sortorder" of the type's module rows in their order, "-" for null.
    QStringList Modules(int journalTypeId)
    {
        // Keeps null visible as "-", since a null flag and a false one mean different things in a
        // module row.
        const auto text = [](const Field& field) { return field.IsNull() ? QStringLiteral("-") : field.AsString(); };
        QStringList modules;
        const FacadeDataSet rows = FacadeProxy::Call(Admin(), GetJournalTypeModules, journalTypeId);
        // The rows are taken as they come, without sorting, because their order is part of what is
        // tested.
        for (rows->First(); !rows->Eof(); rows->Next()) {
            EXPECT_EQ(rows->FieldByName(kJournalTypeID).AsInteger(), journalTypeId);
            // The first arg fills %1 and the call with three strings fills %2 to %4 in one go, so
            // module 7, offered, not private, in place 0 reads "7:True:False:0".
            modules << QStringLiteral("%1:%2:%3:%4")
                           .arg(rows->FieldByName(kModuleID).AsInteger())
                           .arg(text(rows->FieldByName(kActive)), text(rows->FieldByName(kUnitPrivate)),
                                text(rows->FieldByName(kSortorder)));
        }
        return modules;
    }
};

TEST_P(AdminJournalTypeTest, ANewTypeIsSavedWithItsFlagsAndRenamed)
{
    // Saved without flags, it also shows that a save which leaves "Unit private" false records no
    // event: it is missing from the list at the end.
    const int plain = SaveNewType(QStringLiteral("Physiotherapy"));
    EXPECT_TRUE(FlagsOf(plain).isEmpty()) << "a new type starts with every flag false";
    const int flagged = SaveNewType(QStringLiteral("Psychiatry"), {kForceContact, kUnitPrivate});
    EXPECT_EQ(FlagsOf(flagged), (QStringList{kForceContact, kUnitPrivate}));

    FacadeDataSet type = FacadeProxy::Call(Admin(), GetJournalType, flagged);
    type->Edit();
    // The spaces around the name are there to be trimmed by the save; the name is read back
    // without them below.
    type->FieldByName(kName).SetAsString(QStringLiteral(" Child psychiatry "));
    type->FieldByName(kUnitPrivate).SetAsBoolean(false);
    type->FieldByName(kKeywordMustExist).SetAsBoolean(true);
    type->Post();
    // The same id comes back, so the save renamed the type and did not add a second one.
    EXPECT_EQ(FacadeProxy::Call(Admin(), SaveJournalType, *type), flagged);
    // One flag was cleared, one set and one left alone, which shows that the save takes over the
    // record as a whole.
    EXPECT_EQ(FlagsOf(flagged), (QStringList{kKeywordMustExist, kForceContact}));
    EXPECT_EQ(FacadeProxy::Call(Admin(), GetJournalType, flagged)->FieldByName(kName).AsString(), "Child psychiatry");

    QStringList names;
    const FacadeDataSet all = FacadeProxy::Call(Admin(), GetJournalTypes);
    for (all->First(); !all->Eof(); all->Next())
        names << all->FieldByName(kName).AsString();
    // Child health, Primary care and School health are in the world already; the two new types
    // must be sorted in among them by name.
    EXPECT_EQ(names, (QStringList{"Child health", "Child psychiatry", "Physiotherapy", "Primary care", "School health"}));
    // Two events for three saves. The flag went from false to true when Psychiatry was created and
    // from true to false in the save that renamed it, which already carries the new name.
    EXPECT_EQ(Events(), (QStringList{"JUPr M Psychiatry//", "JUPr M Child psychiatry//"}));
}

TEST_P(AdminJournalTypeTest, ModulesAreOfferedInTheirOrderWithTheirPrivacy)
{
    // Id 0 asks for the modules of a type not saved yet.
    const QStringList fresh = Modules(0);
    // The last id can serve as the count because the ids start at 1.
    ASSERT_EQ(fresh.size(), kLastModuleID);
    EXPECT_EQ(fresh.first(), "1:-:-:99") << "a new type's modules are neither set nor placed";
    EXPECT_EQ(fresh.last(), "31:-:-:99");

    const int typeId = SaveNewType(QStringLiteral("Physiotherapy"));
    // The dialog's save: every row unplaced and on, then the shown ones in their order.
    FacadeDataSet modules = FacadeProxy::Call(Admin(), GetJournalTypeModules, 0);
    // The rows were read for type 0, so each one needs the new type's id before it can be saved.
    for (modules->First(); !modules->Eof(); modules->Next()) {
        modules->Edit();
        modules->FieldByName(kJournalTypeID).SetAsInteger(typeId);
        const int moduleId = modules->FieldByName(kModuleID).AsInteger();
        // Module 4 is the only one not offered, and module 7 on the next line the only one not
        // private, so each setting can be told apart in the results.
        modules->FieldByName(kActive).SetAsBoolean(moduleId != 4);
        modules->FieldByName(kUnitPrivate).SetAsBoolean(moduleId != 7);
        // Gives module 7 place 0, module 2 place 1 and the rest their id plus 100, such as 101 for
        // module 1 and 103 for module 3.
        modules->FieldByName(kSortorder).SetAsInteger(moduleId == 7 ? 0 : moduleId == 2 ? 1 : moduleId + 100);
        modules->Post();
    }
    FacadeProxy::Call(Admin(), SaveJournalTypeModules, *modules);
    const QStringList saved = Modules(typeId);
    // Sorted by place, 7 and 2 come before 1 although their ids are higher.
    EXPECT_EQ(saved.mid(0, 4), (QStringList{"7:True:False:0", "2:True:True:1", "1:True:True:101", "3:True:True:103"}));
    // A module that is not offered keeps its place and privacy.
    EXPECT_EQ(saved.at(4), "4:False:True:104");
    // Counts the rows in the table itself: 31 modules less module 4 make 30.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM journal_type_modules WHERE journal_type_id = :type"),
                     {{QStringLiteral("type"), typeId}})
                  .toInt(),
              kLastModuleID - 1)
        << "the offered modules are the ones the casebooks read";

    // Module 4 switched on and 7 made not private... then private again: the events name them.
    modules = FacadeProxy::Call(Admin(), GetJournalTypeModules, typeId);
    // Moves to the row of module 4; the edit below applies to whichever row is current, so a
    // failed search must stop the test.
    ASSERT_TRUE(modules->Locate(kModuleID, 4));
    modules->Edit();
    // Cleared and not set to true, to show that a null flag is saved as true and so offers the
    // module.
    modules->FieldByName(kActive).Clear();
    modules->Post();
    ASSERT_TRUE(modules->Locate(kModuleID, 7));
    modules->Edit();
    // Module 7 was stored as not private; null counts as private, so this is a change and must
    // give a "MUPr" event.
    modules->FieldByName(kUnitPrivate).Clear();
    modules->Post();
    // The whole list goes back, though only two rows differ. The others must not be offered a
    // second time, which the count of "JMod" events below would show.
    FacadeProxy::Call(Admin(), SaveJournalTypeModules, *modules);
    EXPECT_EQ(Modules(typeId).mid(0, 1), (QStringList{"7:True:True:0"})) << "null privacy is stored as private";
    const QStringList events = Events();
    // 30 inserts from the first save and one from the second make 31, which equals kLastModuleID.
    EXPECT_EQ(events.filter(QStringLiteral("JMod I")).size(), kLastModuleID) << "30 offered, then module 4";
    EXPECT_TRUE(events.contains("JMod I Physiotherapy//4"));
    // The event comes from the second save. In the first one no privacy had been stored yet, and
    // setting it for the first time is not recorded.
    EXPECT_TRUE(events.contains("MUPr M Physiotherapy//7"));
}

// Takes three types that are in use for different reasons and one that is not. The last gets rows
// in each of its own tables first, so that their removal can be seen.
TEST_P(AdminJournalTypeTest, DeletingATypeInUseIsRefusedAndAnUnusedOneGoesWithItsRows)
{
    const int linkedToUnit = SaveNewType(QStringLiteral("Unit type"));
    FacadeProxy::Call(Admin(), AddUnitJournalType, linkedToUnit, m_soderby);
    const int linkedToLevel = SaveNewType(QStringLiteral("Level type"));
    // A link to an access level needs a level, which is created here by the same fetch, append and
    // save as a type.
    const FacadeDataSet level = FacadeProxy::Call(Admin(), AdminAccessLevelFacade::GetNewAccessLevel);
    level->Append();
    level->FieldByName(AdminAccessLevelFacade::Fields::kName).SetAsString(QStringLiteral("Nurses"));
    level->Post();
    const int levelId = FacadeProxy::Call(Admin(), AdminAccessLevelFacade::SaveAccessLevel, *level);
    FacadeProxy::Call(Admin(), AddAccessLevelJournalType, levelId, linkedToLevel, 3);
    // The first is linked to a unit, the second to an access level, and the third is a type of the
    // world that units already use.
    for (int typeId : {linkedToUnit, linkedToLevel, m_primary}) {
        EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), DeleteJournalType, typeId); }), kJournalTypeInUseCode)
            << typeId;
        // A refused deletion must leave the type readable, not just report the code.
        EXPECT_EQ(FacadeProxy::Call(Admin(), GetJournalType, typeId)->RecordCount(), 1);
    }

    // The save itself writes the row in journal_type_properties; the modules saved below fill the
    // other two tables.
    const int unused = SaveNewType(QStringLiteral("Unused"), {kUseTime});
    FacadeDataSet modules = FacadeProxy::Call(Admin(), GetJournalTypeModules, unused);
    for (modules->First(); !modules->Eof(); modules->Next()) {
        modules->Edit();
        // Only the offer is set. Privacy stays null and is stored as true, so each module gets a
        // row in both module tables.
        modules->FieldByName(kActive).SetAsBoolean(true);
        modules->Post();
    }
    FacadeProxy::Call(Admin(), SaveJournalTypeModules, *modules);
    FacadeProxy::Call(Admin(), DeleteJournalType, unused);
    // Reading a deleted type gives an empty set and not an error.
    EXPECT_TRUE(FacadeProxy::Call(Admin(), GetJournalType, unused)->IsEmpty());
    // Looks into the tables directly, because rows left behind for a deleted type would not show
    // in the operations' results.
    for (const char* table : {"journal_type_modules", "journal_type_module_order", "journal_type_properties"})
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE journal_type_id = :type").arg(QLatin1StringView(table)),
                         {{QStringLiteral("type"), unused}})
                      .toInt(),
                  0)
            << table;
}

// Runs a table of calls that must fail, each with its code, and checks afterwards that none of
// them left a trace.
TEST_P(AdminJournalTypeTest, BadRecordsAndCallersAreRefused)
{
    const int typeId = SaveNewType(QStringLiteral("Physiotherapy"));
    // Returns a call to be made later, which lets the table below list saves as data; a null id
    // saves a new type.
    const auto save = [&](const FacadeSession& session, const QVariant& id, const QString& name) {
        // Captures by copy, because the closure runs in the loop below, long after the arguments
        // of this lambda are gone.
        return [=, this] {
            FacadeProxy::Call(session, SaveJournalType, *Unbounded(JournalTypeFields(), {{kJournalTypeID, id}, {kName, name}}));
        };
    };
    // Builds a save in which one module row is bad or the caller has no right to it.
    const auto saveModule = [&](const FacadeSession& session, int journalTypeId, int moduleId) {
        return [=, this] {
            // The rows are read as Admin() even when another session saves them, so that the
            // refusal can come only from the save.
            FacadeDataSet modules = FacadeProxy::Call(Admin(), GetJournalTypeModules, 0);
            modules->First();
            // Only the first row is changed. The others still carry type 0, but the save goes
            // through the rows in order and stops at the first.
            modules->Edit();
            modules->FieldByName(kJournalTypeID).SetAsInteger(journalTypeId);
            modules->FieldByName(kModuleID).SetAsInteger(moduleId);
            modules->Post();
            FacadeProxy::Call(session, SaveJournalTypeModules, *modules);
        };
    };
    // Boundary values are chosen to sit just outside: 51 characters for a name, and 0 and 32 for
    // modules that run from 1 to 31. typeId + 100 stands for a type that does not exist. Calls by
    // Bo() use valid arguments where they can, so that his missing right is what is refused.
    const struct {
        const char* what;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"blank name", save(Admin(), {}, QStringLiteral("  ")), kNameInvalidCode},
        {"long name", save(Admin(), {}, QString(51, u'n')), kNameInvalidCode},
        {"another type's name", save(Admin(), {}, QStringLiteral("Primary care")), kNameInvalidCode},
        {"unknown type", save(Admin(), typeId + 100, QStringLiteral("X")), kJournalTypeUnknownCode},
        {"module 0", saveModule(Admin(), typeId, 0), kModuleUnknownCode},
        {"module 32", saveModule(Admin(), typeId, 32), kModuleUnknownCode},
        {"modules of an unknown type", saveModule(Admin(), typeId + 100, 1), kJournalTypeUnknownCode},
        {"modules of an unknown type read", [&] { FacadeProxy::Call(Admin(), GetJournalTypeModules, typeId + 100); },
         kJournalTypeUnknownCode},
        {"unit link of an unknown unit", [&] { FacadeProxy::Call(Admin(), AddUnitJournalType, typeId, 9999); },
         AdminUnitFacade::kUnitUnknownCode},
        {"no administrator: list", [&] { FacadeProxy::Call(Bo(), GetJournalTypes); }, 197},
        {"no administrator: save", save(Bo(), {}, QStringLiteral("X")), 197},
        {"no administrator: delete", [&] { FacadeProxy::Call(Bo(), DeleteJournalType, typeId); }, 197},
        {"no administrator: modules", saveModule(Bo(), typeId, 1), 197},
        {"no administrator: unit link", [&] { FacadeProxy::Call(Bo(), AddUnitJournalType, typeId, m_soderby); }, 197},
        {"no administrator: unlink", [&] { FacadeProxy::Call(Bo(), RemoveUnitJournalType, m_primary, m_soderby); }, 197},
        {"no administrator: level link", [&] { FacadeProxy::Call(Bo(), AddAccessLevelJournalType, 1, typeId, 3); }, 197},
    };
    // The text of the case is printed on failure, as the loop gives each check the same place in
    // the source.
    for (const auto& c : cases)
        EXPECT_EQ(FacadeErrorCodeOf(c.call), c.code) << c.what;
    // The type still has its first name after the refused saves.
    EXPECT_EQ(FacadeProxy::Call(Admin(), GetJournalType, typeId)->FieldByName(kName).AsString(), "Physiotherapy");
    EXPECT_EQ(FacadeProxy::Call(Admin(), GetUnitJournalTypes, m_soderby)->RecordCount(), 1) << "Söderby keeps Primary care only";
}

// Bo administers Söderby, which shares Primary care with Norrby; School health is Norrby's only.
TEST_P(AdminJournalTypeTest, AUnitAdministratorChangesOnlyHisOwnUnitsLinksAndTypesNoOtherUnitHas)
{
    // The same user Bo, now in a session with the unit administrator's level for Söderby; through
    // Bo() he has no administrator's rights.
    const FacadeSession soderbyAdmin{kEmbeddedServerName, OpenSession(m_boUserId, m_soderby, kUnitAdminLevel, m_boDataId),
                                     m_soderby};
    // No unit is linked to this type yet, so it is nobody else's, and Bo may take it for his unit
    // further down.
    const int ownType = SaveNewType(QStringLiteral("Physiotherapy"));
    // Read and edited as Admin(); only the save in the table below is made by the unit
    // administrator.
    const FacadeDataSet renamed = FacadeProxy::Call(Admin(), GetJournalType, m_school);
    renamed->Edit();
    renamed->FieldByName(kName).SetAsString(QStringLiteral("School"));
    renamed->Post();
    // There is no code column because each of these calls must fail with the same one, the code
    // for something outside the caller's units.
    const struct {
        const char* what;
        std::function<void()> call;
    } refused[] = {
        {"his unit to another unit's type", [&] { FacadeProxy::Call(soderbyAdmin, AddUnitJournalType, m_school, m_soderby); }},
        {"the same through the units",
         [&] { FacadeProxy::Call(soderbyAdmin, AdminUnitFacade::AddJournalTypeUnit, m_school, m_soderby); }},
        {"another unit to a type", [&] { FacadeProxy::Call(soderbyAdmin, AddUnitJournalType, ownType, m_norrby); }},
        {"another unit's link removed", [&] { FacadeProxy::Call(soderbyAdmin, RemoveUnitJournalType, m_primary, m_norrby); }},
        {"another unit's type renamed", [&] { FacadeProxy::Call(soderbyAdmin, SaveJournalType, *renamed); }},
        {"another unit's type's modules",
         [&] {
             FacadeProxy::Call(soderbyAdmin, SaveJournalTypeModules,
                               *FacadeProxy::Call(Admin(), GetJournalTypeModules, m_school));
         }},
        {"a shared type deleted", [&] { FacadeProxy::Call(soderbyAdmin, DeleteJournalType, m_primary); }},
    };
    // These calls pass the level asked for by the registration and are refused by the check on
    // units and types behind it, hence a code other than 197.
    for (const auto& c : refused)
        EXPECT_EQ(FacadeErrorCodeOf(c.call), AdminUserFacade::kUserOutsideAdminUnitsCode) << c.what;
    // Reads as Admin(), so the lists show the links as they are, whatever the session under test
    // may see.
    const auto typeNames = [&](int unitId) {
        QStringList names;
        const FacadeDataSet types = FacadeProxy::Call(Admin(), GetUnitJournalTypes, unitId);
        for (types->First(); !types->Eof(); types->Next())
            names << types->FieldByName(kName).AsString();
        return names;
    };
    EXPECT_EQ(typeNames(m_norrby), (QStringList{"Primary care", "School health"}));
    EXPECT_EQ(typeNames(m_soderby), QStringList{"Primary care"});
    // Two links for Primary care and one for School health: the refused calls neither added nor
    // removed a row.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM journal_type_access")).toInt(), 3);

    // The allowed counterparts of the refused calls: his own unit, linked to a type no other unit
    // has.
    FacadeProxy::Call(soderbyAdmin, AddUnitJournalType, ownType, m_soderby);
    // Primary care is shared with Norrby, but the link removed is his own unit's, so this is
    // allowed although deleting the type was not.
    FacadeProxy::Call(soderbyAdmin, RemoveUnitJournalType, m_primary, m_soderby);
    EXPECT_EQ(typeNames(m_soderby), QStringList{"Physiotherapy"}) << "his own unit's links, to a type no other unit has";
    const FacadeDataSet own = FacadeProxy::Call(Admin(), GetJournalType, ownType);
    own->Edit();
    own->FieldByName(kName).SetAsString(QStringLiteral("Physiotherapy Söderby"));
    own->Post();
    // Works since the type is now linked to Söderby alone; the same save for School health was
    // refused above.
    EXPECT_EQ(FacadeProxy::Call(soderbyAdmin, SaveJournalType, *own), ownType) << "a type his unit alone has";
    FacadeProxy::Call(Admin(), AddUnitJournalType, m_school, m_soderby);
    // The first name shows that the rename by the unit administrator was stored.
    EXPECT_EQ(typeNames(m_soderby), (QStringList{"Physiotherapy Söderby", "School health"}))
        << "a system administrator links any";
}

// Adds shares to the world of the type tests and reuses their helpers. The tests of the base class
// are not run again under this name, as they belong to the base class's suite.
class AdminShareJournalTypeTest : public AdminJournalTypeTest {
protected:
    // Inserts straight into the table, so these tests depend on no share operation besides the
    // links they are about.
    int AddShare(const QString& name)
    {
        return Scalar(QStringLiteral("INSERT INTO shares (share_name, module_id) VALUES (:name, 3) RETURNING share_id"),
                      {{QStringLiteral("name"), name}})
            .toInt();
    }

    // Keeps the order of the rows, which lets a test check the sorting by name too.
    QStringList ShareTypeNames(int shareId)
    {
        QStringList names;
        const FacadeDataSet types = FacadeProxy::Call(Admin(), GetShareJournalTypes, shareId);
        for (types->First(); !types->Eof(); types->Next())
            names << types->FieldByName(kName).AsString();
        return names;
    }
};

TEST_P(AdminShareJournalTypeTest, TypesAreLinkedToTheirShareOnceWithTheirEvents)
{
    const int notes = AddShare(QStringLiteral("Shared notes"));
    const int other = AddShare(QStringLiteral("Shared lab"));
    // The flag is set so that the test can find it again in the rows listed for the share.
    const int physio = SaveNewType(QStringLiteral("Physiotherapy"), {kUnitPrivate});

    FacadeProxy::Call(Admin(), AddShareJournalType, notes, physio);
    FacadeProxy::Call(Admin(), AddShareJournalType, notes, m_primary);
    // Repeats the first link; it must neither fail nor add a row nor record an event.
    FacadeProxy::Call(Admin(), AddShareJournalType, notes, physio);
    // The same type in a second share, to show later that a removal touches just the pair named.
    FacadeProxy::Call(Admin(), AddShareJournalType, other, m_primary);
    EXPECT_EQ(ShareTypeNames(notes), (QStringList{"Physiotherapy", "Primary care"})) << "by name, linked once";
    EXPECT_EQ(ShareTypeNames(other), (QStringList{"Primary care"}));
    const FacadeDataSet record = FacadeProxy::Call(Admin(), GetShareJournalTypes, notes);
    // Moves to the type's row before its flag is read; without it the check would read whichever
    // row is current.
    ASSERT_TRUE(record->Locate(kJournalTypeID, physio));
    EXPECT_TRUE(record->FieldByName(kUnitPrivate).AsBoolean()) << "the rows are the types' records";

    FacadeProxy::Call(Admin(), RemoveShareJournalType, notes, m_primary);
    // The second removal finds no link and must pass silently.
    FacadeProxy::Call(Admin(), RemoveShareJournalType, notes, m_primary);
    EXPECT_EQ(ShareTypeNames(notes), (QStringList{"Physiotherapy"}));
    EXPECT_EQ(ShareTypeNames(other), (QStringList{"Primary care"})) << "the other share keeps its link";
    // Four additions and two removals give four events, since one of each changed nothing. The
    // type's name comes first and the share's second.
    EXPECT_EQ(Events().filter(QStringLiteral("JSha")),
              (QStringList{"JSha I Physiotherapy/Shared notes/", "JSha I Primary care/Shared notes/",
                           "JSha I Primary care/Shared lab/", "JSha D Primary care/Shared notes/"}))
        << "no event for a link made twice or a removal of none";
    // Physiotherapy is still linked to the first share, and that link alone is enough to keep it
    // from being deleted.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), DeleteJournalType, physio); }), kJournalTypeInUseCode)
        << "a type linked to a share stays";
}

TEST_P(AdminShareJournalTypeTest, ShareLinksRefuseUnknownRecordsAndNonAdministrators)
{
    // A real share, so that each case below is wrong in one respect only.
    const int share = AddShare(QStringLiteral("Shared notes"));
    const struct {
        const char* what;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"unknown share", [&] { FacadeProxy::Call(Admin(), AddShareJournalType, share + 100, m_primary); }, kShareNotFoundCode},
        {"unknown type", [&] { FacadeProxy::Call(Admin(), AddShareJournalType, share, 9999); }, kJournalTypeUnknownCode},
        {"removal from an unknown share", [&] { FacadeProxy::Call(Admin(), RemoveShareJournalType, share + 100, m_primary); },
         kShareNotFoundCode},
        {"no administrator: list", [&] { FacadeProxy::Call(Bo(), GetShareJournalTypes, share); }, 197},
        {"no administrator: link", [&] { FacadeProxy::Call(Bo(), AddShareJournalType, share, m_primary); }, 197},
        {"no administrator: unlink", [&] { FacadeProxy::Call(Bo(), RemoveShareJournalType, share, m_primary); }, 197},
    };
    // Unknown records and missing rights go through the same loop; the code tells which check
    // refused the call.
    for (const auto& c : cases)
        EXPECT_EQ(FacadeErrorCodeOf(c.call), c.code) << c.what;
    // No refused call may leave a link, nor, on the next line, an event.
    EXPECT_TRUE(ShareTypeNames(share).isEmpty());
    EXPECT_TRUE(Events().filter(QStringLiteral("JSha")).isEmpty());
}

// A share is every unit's: even a type his unit alone holds a unit administrator neither links
// to a share nor unlinks from it; he reads the links.
TEST_P(AdminShareJournalTypeTest, OnlyTheSystemAdministratorLinksTypesToAShare)
{
    // Bo with the unit administrator's level for Söderby: enough to read the links, not to change
    // them.
    const FacadeSession soderbyAdmin{kEmbeddedServerName, OpenSession(m_boUserId, m_soderby, kUnitAdminLevel, m_boDataId),
                                     m_soderby};
    const int share = AddShare(QStringLiteral("Shared notes"));
    const int ownType = SaveNewType(QStringLiteral("Physiotherapy"));
    // Makes the type his unit's alone. He could rename it, so the refusal below comes from the
    // rule on shares and not from his reach.
    FacadeProxy::Call(soderbyAdmin, AddUnitJournalType, ownType, m_soderby);
    // Sets up a link that he can try to remove.
    FacadeProxy::Call(Admin(), AddShareJournalType, share, m_primary);

    // 197 is the refusal for a missing level, not the code for a type outside his units.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(soderbyAdmin, AddShareJournalType, share, ownType); }), 197);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(soderbyAdmin, RemoveShareJournalType, share, m_primary); }), 197);
    // The read is allowed, and the one row shows that neither refused call changed the links.
    EXPECT_EQ(FacadeProxy::Call(soderbyAdmin, GetShareJournalTypes, share)->RecordCount(), 1);

    // The same two changes succeed for the system administrator, so nothing but the caller's level
    // stood in the way.
    FacadeProxy::Call(Admin(), AddShareJournalType, share, ownType);
    FacadeProxy::Call(Admin(), RemoveShareJournalType, share, m_primary);
    EXPECT_EQ(ShareTypeNames(share), QStringList{"Physiotherapy"});
}

// A parameterized suite runs only when instantiated under its own name, so the derived fixture
// needs this line besides the one for its base.
INSTANTIATE_TEST_SUITE_P(Backends, AdminShareJournalTypeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// The backend's name becomes part of each test's name, which shows where a failure happened.
INSTANTIATE_TEST_SUITE_P(Backends, AdminJournalTypeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
