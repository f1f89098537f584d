/*
 * Runs the access-level facades through FacadeProxy against a test world and checks three things
 * after each group of calls: the rows read back, the error codes of refused calls and the events
 * recorded. The fixture creates levels through the same new, fill and save path a client takes,
 * and the tests then link them to users and casebook types. Refusals are kept in tables of
 * labelled calls, followed by reads showing that stored data stayed as it was. The event lists are
 * exact and ordered, so an extra, absent or reordered event fails a test.
 */
#include "AdminAccessLevelFacade.h"
#include "AdminAccessTypeFacade.h"
#include "AdminJournalTypeFacade.h"
#include "AdminUnitFacade.h"
#include "AdminUserFacade.h"
#include "AdminWorld.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ServerTestData.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

using namespace AdminAccessLevelFacade;
using namespace AdminAccessLevelFacade::Fields;
using test::FacadeErrorCodeOf;

class AdminAccessLevelTest : public test::AdminWorld {
protected:
    // Creates a level the way a client does and returns the key SaveAccessLevel gives it. The
    // blank record is fetched as Admin() whatever session is passed, so the given session matters
    // only for the save itself.
    int SaveNewLevel(const FacadeSession& session, const QString& name)
    {
        // The new-level call returns no row but does carry the fields, which is why Append and
        // FieldByName work on it.
        const FacadeDataSet level = FacadeProxy::Call(Admin(), GetNewAccessLevel);
        EXPECT_TRUE(level->IsEmpty());
        level->Append();
        level->FieldByName(kName).SetAsString(name);
        level->Post();
        return FacadeProxy::Call(session, SaveAccessLevel, *level);
    }
    // Setup shortcut for tests in which the level is a means and not the thing examined.
    int SaveNewLevel(const QString& name) { return SaveNewLevel(Admin(), name); }

    // "Name:AccessType" of the rows.
    static QStringList Rows(const FacadeDataSet& rows, const QString& nameField = kName)
    {
        // Flattens a row set into strings so that content and order are compared in one EXPECT_EQ;
        // a level Nurses with type 3 becomes "Nurses:3". The name field is a parameter because
        // rows of AdminJournalTypeFacade are read with that facade's own name constant.
        QStringList texts;
        for (rows->First(); !rows->Eof(); rows->Next())
            texts << rows->FieldByName(nameField).AsString() + u':' + rows->FieldByName(kAccessType).AsString();
        return texts;
    }

    // Reads the stored type of one level and casebook type pair as text. An absent link gives
    // "none", which no numeric type can be mistaken for.
    QString AccessTypeOf(int levelId, int journalTypeId)
    {
        const FacadeDataSet row = FacadeProxy::Call(Admin(), AdminAccessTypeFacade::GetAccessType, levelId, journalTypeId);
        return row->IsEmpty() ? QStringLiteral("none") : row->FieldByName(kAccessType).AsString();
    }
};

// Follows one link through its life: made from either side, read from either side, changed, then
// removed. Each write that changes something must leave exactly one event.
TEST_P(AdminAccessLevelTest, ALevelGrantsAccessTypesToCasebookTypes)
{
    const int nurses = SaveNewLevel(QStringLiteral("Nurses"));
    const int doctors = SaveNewLevel(QStringLiteral("Doctors"));
    // Linked from the casebook type's side and from the level's: a new link writes.
    FacadeProxy::Call(Admin(), AdminJournalTypeFacade::AddAccessLevelJournalType, nurses, m_primary, 3);
    FacadeProxy::Call(Admin(), AddJournalTypeAccessLevel, doctors, m_primary, 3);
    FacadeProxy::Call(Admin(), AddJournalTypeAccessLevel, nurses, m_school, 2);
    // Nurses was linked before Doctors, yet Doctors is expected first, so the rows do not come in
    // the order of linking.
    EXPECT_EQ(Rows(FacadeProxy::Call(Admin(), GetJournalTypeAccessLevels, m_primary)), (QStringList{"Doctors:3", "Nurses:3"}));

    // The dialog "Access type": the two names and the type, then a new type saved.
    EXPECT_EQ(FacadeProxy::Call(Admin(), AdminAccessTypeFacade::GetAccessLevel, nurses)->FieldByName(kName).AsString(), "Nurses");
    EXPECT_EQ(FacadeProxy::Call(Admin(), AdminAccessTypeFacade::GetJournalType, m_school)->FieldByName(kName).AsString(),
              "School health");
    // The type saved through AddJournalTypeAccessLevel is read here through the other facade, so
    // both have to work on the same link.
    EXPECT_EQ(AccessTypeOf(nurses, m_school), "2");
    // The pair already exists with type 3, so this changes the link instead of adding one; the
    // event list below expects an M entry with the new type 1, not a second I.
    FacadeProxy::Call(Admin(), AdminAccessTypeFacade::SaveAccessType, nurses, m_primary, 1);
    EXPECT_EQ(AccessTypeOf(nurses, m_primary), "1");
    EXPECT_EQ(Rows(FacadeProxy::Call(Admin(), AdminJournalTypeFacade::GetAccessLevelJournalTypes, nurses),
                   AdminJournalTypeFacade::Fields::kName),
              (QStringList{"Primary care:1", "School health:2"}));

    // The same link is removed from both sides in turn. The first call deletes it; the second
    // finds nothing, must not raise an error and must not record an event, hence the single D
    // entry below.
    FacadeProxy::Call(Admin(), AdminJournalTypeFacade::RemoveAccessLevelJournalType, nurses, m_school);
    FacadeProxy::Call(Admin(), RemoveJournalTypeAccessLevel, nurses, m_school);
    EXPECT_EQ(AccessTypeOf(nurses, m_school), "none");
    // Five events for seven writing calls on links would be wrong here only if a call that changed
    // nothing were recorded: three links, one change and one removal make the five, and the
    // repeated removal adds none.
    EXPECT_EQ(Events(),
              (QStringList{"JAcc I Primary care/Nurses/3", "JAcc I Primary care/Doctors/3", "JAcc I School health/Nurses/2",
                           "JAcc M Primary care/Nurses/1", "JAcc D School health/Nurses/0"}));
}

// Covers the level record itself and its user links: trimming, renaming under the same key,
// listing, and adding a link that already exists.
TEST_P(AdminAccessLevelTest, LevelsAreRenamedListedAndLinkedToUsers)
{
    // The surrounding spaces are deliberate input: the name read back below is expected without
    // them.
    const int nurses = SaveNewLevel(QStringLiteral(" Nurses "));
    const int doctors = SaveNewLevel(QStringLiteral("Doctors"));
    FacadeDataSet level = FacadeProxy::Call(Admin(), GetAccessLevel, nurses);
    // An ASSERT, because the field reads and the Edit that follow need a current row.
    ASSERT_EQ(level->RecordCount(), 1);
    EXPECT_EQ(level->FieldByName(kName).AsString(), "Nurses");
    // Editing the fetched row keeps its kAccessLevelID, and that key makes the save a rename.
    // Getting the same id back shows that no second level was created.
    level->Edit();
    level->FieldByName(kName).SetAsString(QStringLiteral("Assistant nurses"));
    level->Post();
    EXPECT_EQ(FacadeProxy::Call(Admin(), SaveAccessLevel, *level), nurses);
    QStringList names;
    const FacadeDataSet all = FacadeProxy::Call(Admin(), GetAccessLevels);
    for (all->First(); !all->Eof(); all->Next())
        names << all->FieldByName(kName).AsString();
    EXPECT_EQ(names, (QStringList{"Assistant nurses", "Doctors"}));

    // The link to Doctors is added twice on purpose. The repeat must pass without an error, and
    // the event list at the end holds one Doctors entry, not two.
    FacadeProxy::Call(Admin(), AddAccessLevelUser, doctors, m_boUserId);
    FacadeProxy::Call(Admin(), AddAccessLevelUser, doctors, m_boUserId);
    FacadeProxy::Call(Admin(), AddAccessLevelUser, nurses, m_boUserId);
    QList<int> ids;
    const FacadeDataSet userLevels = FacadeProxy::Call(Admin(), GetUserAccessLevels, m_boUserId);
    for (userLevels->First(); !userLevels->Eof(); userLevels->Next())
        ids << userLevels->FieldByName(kAccessLevelID).AsInteger();
    // Doctors was linked first but is expected second, so the order of linking does not decide the
    // order of the rows.
    EXPECT_EQ(ids, (QList<int>{nurses, doctors}));
    // The second event carries the name Assistant nurses, so an event shows the level's name as it
    // stood when the link was made, after the rename.
    EXPECT_EQ(Events(), (QStringList{"AccU I Bo Ek/Doctors/", "AccU I Bo Ek/Assistant nurses/"}));
}

// Separates two cases of removal: a link that is already gone is accepted quietly, while a level
// that does not exist is an error.
TEST_P(AdminAccessLevelTest, AUserIsUnlinkedFromALevelWithItsEvent)
{
    const int nurses = SaveNewLevel(QStringLiteral("Nurses"));
    const int doctors = SaveNewLevel(QStringLiteral("Doctors"));
    FacadeProxy::Call(Admin(), AddAccessLevelUser, nurses, m_boUserId);
    FacadeProxy::Call(Admin(), AddAccessLevelUser, doctors, m_boUserId);
    // Called twice with the same pair; only the first call has a link to remove, so only one D
    // event may follow.
    FacadeProxy::Call(Admin(), RemoveAccessLevelUser, nurses, m_boUserId);
    FacadeProxy::Call(Admin(), RemoveAccessLevelUser, nurses, m_boUserId);
    const FacadeDataSet userLevels = FacadeProxy::Call(Admin(), GetUserAccessLevels, m_boUserId);
    QStringList names;
    for (userLevels->First(); !userLevels->Eof(); userLevels->Next())
        names << userLevels->FieldByName(kName).AsString();
    EXPECT_EQ(names, QStringList{"Doctors"});
    EXPECT_EQ(Events(), (QStringList{"AccU I Bo Ek/Nurses/", "AccU I Bo Ek/Doctors/", "AccU D Bo Ek/Nurses/"}))
        << "a second removal records nothing";
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), RemoveAccessLevelUser, 99999, m_boUserId); }),
              kAccessLevelUnknownCode);
}

// A level counts as in use through a user or through a casebook type, and either one alone must
// block deletion.
TEST_P(AdminAccessLevelTest, DeletingALevelInUseIsRefused)
{
    // Each level gets just one kind of link, so a check that looked at only users or only types
    // would fail for the other level.
    const int withUser = SaveNewLevel(QStringLiteral("With user"));
    FacadeProxy::Call(Admin(), AddAccessLevelUser, withUser, m_boUserId);
    const int withType = SaveNewLevel(QStringLiteral("With type"));
    FacadeProxy::Call(Admin(), AddJournalTypeAccessLevel, withType, m_child, 1);
    for (int levelId : {withUser, withType}) {
        EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), DeleteAccessLevel, levelId); }), kAccessLevelInUseCode);
        // The refusal must also leave the level in place, so the code alone is not enough.
        EXPECT_EQ(FacadeProxy::Call(Admin(), GetAccessLevel, levelId)->RecordCount(), 1);
    }
    const int unused = SaveNewLevel(QStringLiteral("Unused"));
    FacadeProxy::Call(Admin(), DeleteAccessLevel, unused);
    EXPECT_TRUE(FacadeProxy::Call(Admin(), GetAccessLevel, unused)->IsEmpty());
    // Deleting the same level again raises the unknown-level code, unlike a repeated unlinking,
    // which passes quietly.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), DeleteAccessLevel, unused); }), kAccessLevelUnknownCode);
}

// Table of single faults in input or caller, each with the code it must raise. Access types 0 and
// 4 are refused here while 1, 2 and 3 are accepted elsewhere in these tests, which marks both ends
// of the range.
TEST_P(AdminAccessLevelTest, BadValuesAndCallersAreRefused)
{
    const int levelId = SaveNewLevel(QStringLiteral("Nurses"));
    // Returns a call to be run later. The inner lambda copies session, id and name because the
    // arguments, such as the result of Admin(), may be temporaries that are gone by the time the
    // table is walked. An empty id means a new level.
    const auto saveLevel = [&](const FacadeSession& session, const QVariant& id, const QString& name) {
        return [=, this] {
            FacadeProxy::Call(session, SaveAccessLevel, *Unbounded(AccessLevelFields(), {{kAccessLevelID, id}, {kName, name}}));
        };
    };
    const struct {
        const char* what;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"blank name", saveLevel(Admin(), {}, QStringLiteral(" ")), kNameInvalidCode},
        {"long name", saveLevel(Admin(), {}, QString(51, u'n')), kNameInvalidCode},
        {"unknown level", saveLevel(Admin(), levelId + 100, QStringLiteral("X")), kAccessLevelUnknownCode},
        {"access type 0", [&] { FacadeProxy::Call(Admin(), AddJournalTypeAccessLevel, levelId, m_primary, 0); },
         kAccessTypeInvalidCode},
        {"access type 4", [&] { FacadeProxy::Call(Admin(), AdminAccessTypeFacade::SaveAccessType, levelId, m_primary, 4); },
         kAccessTypeInvalidCode},
        {"link of an unknown level", [&] { FacadeProxy::Call(Admin(), AddJournalTypeAccessLevel, levelId + 100, m_primary, 3); },
         kAccessLevelUnknownCode},
        {"link to an unknown type", [&] { FacadeProxy::Call(Admin(), AddJournalTypeAccessLevel, levelId, 9999, 3); },
         AdminJournalTypeFacade::kJournalTypeUnknownCode},
        {"unknown user", [&] { FacadeProxy::Call(Admin(), AddAccessLevelUser, levelId, 9999); },
         AdminUnitFacade::kUserUnknownCode},
        {"no administrator: list", [&] { FacadeProxy::Call(Bo(), GetAccessLevels); }, 197},
        {"no administrator: save", saveLevel(Bo(), {}, QStringLiteral("X")), 197},
        {"no administrator: delete", [&] { FacadeProxy::Call(Bo(), DeleteAccessLevel, levelId); }, 197},
        {"no administrator: user", [&] { FacadeProxy::Call(Bo(), AddAccessLevelUser, levelId, m_boUserId); }, 197},
        {"no administrator: link", [&] { FacadeProxy::Call(Bo(), AddJournalTypeAccessLevel, levelId, m_primary, 3); }, 197},
        {"no administrator: unlink", [&] { FacadeProxy::Call(Bo(), RemoveJournalTypeAccessLevel, levelId, m_primary); }, 197},
        {"no administrator: access type read",
         [&] { FacadeProxy::Call(Bo(), AdminAccessTypeFacade::GetAccessType, levelId, m_primary); }, 197},
        {"no administrator: access type",
         [&] { FacadeProxy::Call(Bo(), AdminAccessTypeFacade::SaveAccessType, levelId, m_primary, 3); }, 197},
    };
    // The calls run only here, after the table is built. EXPECT lets the remaining cases run after
    // a failure, and c.what names the one that failed.
    for (const auto& c : cases)
        EXPECT_EQ(FacadeErrorCodeOf(c.call), c.code) << c.what;
    // The refused calls must have changed nothing: the level keeps its name, no casebook type was
    // linked and no event was recorded. The empty list also shows that creating the level in the
    // setup adds nothing to Events().
    EXPECT_EQ(FacadeProxy::Call(Admin(), GetAccessLevel, levelId)->FieldByName(kName).AsString(), "Nurses");
    EXPECT_TRUE(FacadeProxy::Call(Admin(), GetJournalTypeAccessLevels, m_primary)->IsEmpty());
    EXPECT_TRUE(Events().isEmpty());
}

// A level's users may be of any unit: Bo, administrator of Söderby, changes no level's access
// types and links only the users in his reach to a level.
TEST_P(AdminAccessLevelTest, AUnitAdministratorGrantsNoAccessAndLinksOnlyHisUnitsUsers)
{
    // The same user as in Bo(), but with a session opened at kUnitAdminLevel for Söderby, so what
    // differs is the level of the session and not the person.
    const FacadeSession soderbyAdmin{kEmbeddedServerName, OpenSession(m_boUserId, m_soderby, kUnitAdminLevel, m_boDataId),
                                     m_soderby};
    test::CoreRows rows(Db());
    // This user gets a membership in Norrby alone, which puts her outside the reach of an
    // administrator of Söderby.
    const int norrbyNurse = rows.AddUser({"cilla", "pw"});
    rows.AddUserData(norrbyNurse, "Cilla Nord");
    rows.AddMembership(norrbyNurse, m_norrby);
    const int nurses = SaveNewLevel(QStringLiteral("Nurses"));
    // Type 1 is the starting value; the refused calls try to turn it into 3 or remove it, so
    // either one slipping through shows in the final check.
    FacadeProxy::Call(Admin(), AddJournalTypeAccessLevel, nurses, m_primary, 1);
    FacadeProxy::Call(Admin(), AddAccessLevelUser, nurses, m_annaUserId);
    // Two kinds of refusal are kept apart. Calls that change a level or its access types fail with
    // 197 for this caller, while the user links are open to him and fail with a code about the
    // user concerned.
    const struct {
        const char* what;
        std::function<void()> call;
        int code;
    } refused[] = {
        {"access type changed",
         [&] { FacadeProxy::Call(soderbyAdmin, AdminAccessTypeFacade::SaveAccessType, nurses, m_primary, 3); }, 197},
        {"type linked", [&] { FacadeProxy::Call(soderbyAdmin, AddJournalTypeAccessLevel, nurses, m_school, 3); }, 197},
        {"type linked from the type's side",
         [&] { FacadeProxy::Call(soderbyAdmin, AdminJournalTypeFacade::AddAccessLevelJournalType, nurses, m_school, 3); }, 197},
        {"type unlinked", [&] { FacadeProxy::Call(soderbyAdmin, RemoveJournalTypeAccessLevel, nurses, m_primary); }, 197},
        {"level renamed",
         [&] {
             FacadeProxy::Call(soderbyAdmin, SaveAccessLevel,
                               *Unbounded(AccessLevelFields(), {{kAccessLevelID, nurses}, {kName, "Carers"}}));
         },
         197},
        {"level deleted", [&] { FacadeProxy::Call(soderbyAdmin, DeleteAccessLevel, nurses); }, 197},
        {"another unit's user linked", [&] { FacadeProxy::Call(soderbyAdmin, AddAccessLevelUser, nurses, norrbyNurse); },
         AdminUserFacade::kUserOutsideAdminUnitsCode},
        {"the system administrator unlinked",
         [&] { FacadeProxy::Call(soderbyAdmin, RemoveAccessLevelUser, nurses, m_annaUserId); },
         AdminUserFacade::kSystemAdminOnlyCode},
    };
    for (const auto& c : refused)
        EXPECT_EQ(FacadeErrorCodeOf(c.call), c.code) << c.what;
    // One string checks several refusals at once: it would differ had the type been changed, the
    // link removed, the level renamed to Carers or the level deleted.
    EXPECT_EQ(Rows(FacadeProxy::Call(Admin(), GetJournalTypeAccessLevels, m_primary)), QStringList{"Nurses:1"});
    EXPECT_EQ(FacadeProxy::Call(Admin(), GetUserAccessLevels, m_annaUserId)->RecordCount(), 1);
    EXPECT_TRUE(FacadeProxy::Call(Admin(), GetUserAccessLevels, norrbyNurse)->IsEmpty());

    // The counterpart to the refusals: with the same session and level, linking a user of his own
    // unit works, so the earlier errors came from the user chosen and not from a general ban.
    FacadeProxy::Call(soderbyAdmin, AddAccessLevelUser, nurses, m_boUserId);
    EXPECT_EQ(FacadeProxy::Call(Admin(), GetUserAccessLevels, m_boUserId)->RecordCount(), 1) << "his own unit's user";
}

// Parameterised tests have no instances until this line supplies them; each test above then runs
// once for each entry of AllBackends(), named by BackendParamName.
INSTANTIATE_TEST_SUITE_P(Backends, AdminAccessLevelTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
