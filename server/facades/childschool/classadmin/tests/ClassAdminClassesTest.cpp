/*
 * Drives the school, school year, class and unit-school operations through the proxy, as a nurse,
 * a stranger from another unit and an administrator, on every backend. Changes travel the way a
 * client sends them: a data set is fetched, a row is appended, edited or deleted in it, and the
 * whole set goes to the save or delete operation. A refusal surfaces as a facade error code, and
 * kNoFacadeError stands for a call that went through. The tests count on schools, school years,
 * units and persons that the base fixture provides and look them up by name.
 */
#include "ClassAdminServerTest.h"

#include "FacadeError.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ClassAdminFacade;
using namespace ClassAdminFacade::Fields;
using test::FacadeErrorCodeOf;
using test::kNoFacadeError;

// Compared directly with the code a refused call raises, so it has to stay equal to the number the
// server sends to a caller without admin level.
constexpr int kAdminRightsRequiredCode = 197;

// The helpers take the session as an argument, so the same steps can run for a permitted and a
// refused caller. They catch nothing: a refusal leaves the helper as an exception, and the test
// wraps the call in FacadeErrorCodeOf.
class ClassAdminClassesTest : public test::ClassAdminServerTest {
protected:
    // A new school year saved by the session.
    int SaveYear(const FacadeSession& session, const QString& name, const QDate& starts, const QDate& ends)
    {
        auto year = FacadeProxy::Call(session, NewSchoolYear);
        year->Append();
        year->FieldByName(kName).SetAsString(name);
        // Both dates are sent as the first moment of the day in local time, so a year that starts
        // and ends on the same date has equal values.
        year->FieldByName(kStartDate).SetAsDateTime(starts.startOfDay());
        year->FieldByName(kEndDate).SetAsDateTime(ends.startOfDay());
        year->Post();
        return FacadeProxy::Call(session, SaveSchoolYear, *year);
    }

    // The row is deleted in the fetched data set first; the stored year goes only when that set is
    // handed to DeleteSchoolYear. A nurse may read a year, so for her the refusal comes from that
    // last call.
    void DeleteYear(const FacadeSession& session, int schoolYearId)
    {
        auto year = FacadeProxy::Call(session, GetSchoolYear, schoolYearId);
        year->First();
        year->Delete();
        FacadeProxy::Call(session, DeleteSchoolYear, *year);
    }

    // Fetches before it deletes, so a caller from another unit is already stopped by GetClass and
    // never reaches DeleteClass.
    void RemoveClass(const FacadeSession& session, int classId)
    {
        auto row = FacadeProxy::Call(session, GetClass, classId);
        row->First();
        row->Delete();
        FacadeProxy::Call(session, DeleteClass, *row);
    }

    // An id of 0 leaves out that condition: year 0 lists classes of all years, and school 0 those
    // of all schools, within what the session's unit may see.
    QStringList ClassNames(const FacadeSession& session, int schoolYearId, int schoolId = 0)
    {
        auto classes = FacadeProxy::Call(session, GetClasses, schoolYearId, schoolId, false);
        return Texts(*classes, kName);
    }
};

TEST_P(ClassAdminClassesTest, SchoolsAndSchoolYearsAreKeptOnlyWithAnAdminLevel)
{
    // The order matters: DeleteSchoolYear comes last because CopyClassStructure still reads from
    // 2024/25. Each entry is complete in itself, so it can run once per caller.
    const int office = Id(QStringLiteral("Kommunkontoret"));
    const std::pair<const char*, std::function<void(const FacadeSession&)>> calls[] = {
        {"SetSchoolActive", [&](const FacadeSession& s) { FacadeProxy::Call(s, SetSchoolActive, office, true); }},
        {"SaveSchoolYear",
         [&](const FacadeSession& s) {
             SaveYear(s, QStringLiteral("2026/27"), {2026, 8, 15}, {2027, 6, 11});
         }},
        {"CopyClassStructure",
         [&](const FacadeSession& s) {
             FacadeProxy::Call(s, CopyClassStructure, Id(QStringLiteral("2024/25")), Id(QStringLiteral("2025/26")), 0);
         }},
        {"DeleteSchoolYear", [&](const FacadeSession& s) { DeleteYear(s, Id(QStringLiteral("2024/25"))); }},
    };
    // The nurse goes first, so the administrator's success right after it also shows that the
    // refused attempt did not get in the way.
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FacadeErrorCodeOf([&] { call(Nurse()); }), kAdminRightsRequiredCode);
        EXPECT_EQ(FacadeErrorCodeOf([&] { call(Admin()); }), kNoFacadeError);
    }
    // What the administrator's calls left behind, read by the nurse: the office is now listed as a
    // school beside Ekskolan, 2024/25 is gone and 2026/27 has come. Reading needs no admin level.
    auto schools = FacadeProxy::Call(Nurse(), GetSchools);
    EXPECT_EQ(Texts(*schools, kName), (QStringList{"Ekskolan", "Kommunkontoret"}));
    EXPECT_EQ(Texts(*FacadeProxy::Call(Nurse(), GetSchoolYears), kName), (QStringList{"2025/26", "2026/27"}));
}

TEST_P(ClassAdminClassesTest, AnEndedSchoolStaysForItsClassesButIsNoLongerActive)
{
    const int school = Id(QStringLiteral("Ekskolan"));
    AddClass(Nurse(), QStringLiteral("1A"), QStringLiteral("2025/26"));
    FacadeProxy::Call(Admin(), SetSchoolActive, school, false);
    // GetSchool still answers the deactivated school with its flag off, and its class is still
    // found by school id, here with year 0 for all years.
    auto schools = FacadeProxy::Call(Nurse(), GetSchool, school);
    ASSERT_EQ(schools->RecordCount(), 1);
    EXPECT_FALSE(schools->FieldByName(kSchoolActive).AsBoolean());
    EXPECT_EQ(ClassNames(Nurse(), 0, school), QStringList{"1A"});
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), SetSchoolActive, 999999, true); }), kNoSuchSchoolCode);
}

TEST_P(ClassAdminClassesTest, ASchoolYearStartsBeforeItEndsAndIsDeletedOnlyUnused)
{
    struct Case {
        const char* name;
        QDate starts;
        QDate ends;
        int errorCode;
    };
    // Each refused case breaks one rule only. "One day" shows that the end must be later than the
    // start, not merely no earlier, and the name of two spaces counts as missing although its
    // dates are valid.
    const Case cases[] = {
        {"2026/27", {2026, 8, 15}, {2027, 6, 11}, kNoFacadeError},
        {"Ends first", {2026, 8, 15}, {2026, 6, 11}, kPeriodEndsBeforeStartCode},
        {"One day", {2026, 8, 15}, {2026, 8, 15}, kPeriodEndsBeforeStartCode},
        {"  ", {2026, 8, 15}, {2027, 6, 11}, kNameMissingCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FacadeErrorCodeOf([&] { SaveYear(Admin(), QString::fromUtf8(c.name), c.starts, c.ends); }), c.errorCode);
    }
    // A single class is enough to hold 2025/26, while 2024/25 has none and can go. Reading the
    // deleted year then answers an empty set instead of an error.
    AddClass(Nurse(), QStringLiteral("1A"), QStringLiteral("2025/26"));
    EXPECT_EQ(FacadeErrorCodeOf([&] { DeleteYear(Admin(), Id(QStringLiteral("2025/26"))); }), kSchoolYearInUseCode);
    DeleteYear(Admin(), Id(QStringLiteral("2024/25")));
    EXPECT_TRUE(FacadeProxy::Call(Nurse(), GetSchoolYear, Id(QStringLiteral("2024/25")))->IsEmpty());
}

TEST_P(ClassAdminClassesTest, AClassNameIsUniqueInItsSchoolAndSchoolYear)
{
    const int first = AddClass(Nurse(), QStringLiteral("1A"), QStringLiteral("2025/26"));
    EXPECT_GT(first, 0);
    struct Case {
        const char* name;
        const char* className;
        const char* schoolYear;
        const char* school;
        int errorCode;
    };
    // The class 1A added above is what the first case collides with; the same name in 2024/25 is
    // accepted, so the year is part of the key. Kommunkontoret is an existing address that is not
    // a school, and it is refused like an unknown school.
    const Case cases[] = {
        {"SameNameSameYear", "1A", "2025/26", "Ekskolan", kClassExistsCode},
        {"SameNameOtherYear", "1A", "2024/25", "Ekskolan", kNoFacadeError},
        {"AddressIsNoSchool", "1B", "2025/26", "Kommunkontoret", kNoSuchSchoolCode},
        {"NoSchoolYear", "1B", "2099/00", "Ekskolan", kNoSuchSchoolYearCode},
        {"NoName", " ", "2025/26", "Ekskolan", kNameMissingCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FacadeErrorCodeOf([&] {
                      AddClass(Nurse(), QString::fromLatin1(c.className), QString::fromLatin1(c.schoolYear),
                               QString::fromLatin1(c.school));
                  }),
                  c.errorCode);
    }
    // Renaming another class to the taken name is refused too; its own name is no conflict.
    const int second = AddClass(Nurse(), QStringLiteral("1B"), QStringLiteral("2025/26"));
    // The edit and Post change only the local data set, so the name conflict is found when
    // SaveClass receives the row.
    auto row = FacadeProxy::Call(Nurse(), GetClass, second);
    row->First();
    row->Edit();
    row->FieldByName(kName).SetAsString(QStringLiteral("1A"));
    row->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Nurse(), SaveClass, *row); }), kClassExistsCode);
    // Fetched anew, because the old data set still carries the refused name 1A. Now only the
    // description changes, and the uniqueness check meets the class's own stored name 1B.
    row = FacadeProxy::Call(Nurse(), GetClass, second);
    row->First();
    row->Edit();
    row->FieldByName(kDescription).SetAsString(QStringLiteral("Music profile"));
    row->Post();
    // Saving an existing class answers its own id, which shows that the row was updated and not
    // added again.
    EXPECT_EQ(FacadeProxy::Call(Nurse(), SaveClass, *row), second);
    row = FacadeProxy::Call(Nurse(), GetClass, second);
    EXPECT_EQ(row->FieldByName(kDescription).AsString(), "Music profile");
    EXPECT_EQ(row->FieldByName(kSchoolName).AsString(), "Ekskolan");
    EXPECT_EQ(row->FieldByName(kSchoolYearName).AsString(), "2025/26");
}

TEST_P(ClassAdminClassesTest, AClassBelongsToTheUnitThatAddedIt)
{
    // Both classes are in the same year, so only the unit that added them tells them apart in the
    // lists below.
    const int norrbys = AddClass(Nurse(), QStringLiteral("1A"), QStringLiteral("2025/26"));
    AddClass(Stranger(), QStringLiteral("1B"), QStringLiteral("2025/26"));
    EXPECT_EQ(ClassNames(Nurse(), Id(QStringLiteral("2025/26"))), QStringList{"1A"});
    EXPECT_EQ(ClassNames(Stranger(), 0), QStringList{"1B"});
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Stranger(), GetClass, norrbys); }), kNotUnitMemberCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { RemoveClass(Stranger(), norrbys); }), kNotUnitMemberCode);
    // An id that no class has gives an empty set, unlike the class of another unit, which is
    // refused with kNotUnitMemberCode.
    EXPECT_TRUE(FacadeProxy::Call(Nurse(), GetClass, 999999)->IsEmpty());
}

TEST_P(ClassAdminClassesTest, AClassWithPupilsContactsOrNotesIsNotDeleted)
{
    const QString year = QStringLiteral("2025/26");
    // Each of the first three classes gets exactly one kind of dependent row, so each refusal has
    // a single possible cause. The class 1D gets none and is the counterpart that may be deleted.
    const int withPupil = AddClass(Nurse(), QStringLiteral("1A"), year);
    AddAttendance(QStringLiteral("Alva"), withPupil, {2025, 8, 15}, {2025, 9, 1}); // not on today's date
    const int withContact = AddClass(Nurse(), QStringLiteral("1B"), year);
    // The contact is written straight to the table with a person id, while the note below goes
    // through the facade.
    SqlQuery(Db(), QStringLiteral("INSERT INTO class_contacts (class_id, person_id) VALUES (:class, :person)"))
        .Bind(QStringLiteral("class"), withContact)
        .Bind(QStringLiteral("person"), Id(QStringLiteral("Lena Lind")))
        .Exec();
    const int withNote = AddClass(Nurse(), QStringLiteral("1C"), year);
    auto note = FacadeProxy::Call(Nurse(), NewClassNote);
    note->Append();
    note->FieldByName(kClassId).SetAsInteger(withNote);
    note->FieldByName(kTitle).SetAsString(QStringLiteral("Note"));
    note->Post();
    FacadeProxy::Call(Nurse(), SaveClassNote, *note);
    const int empty = AddClass(Nurse(), QStringLiteral("1D"), year);
    // The class id is printed on failure, since the three checks share one line.
    for (const int classId : {withPupil, withContact, withNote})
        EXPECT_EQ(FacadeErrorCodeOf([&] { RemoveClass(Nurse(), classId); }), kClassInUseCode) << classId;
    RemoveClass(Nurse(), empty);
    EXPECT_EQ(ClassNames(Nurse(), Id(year)), (QStringList{"1A", "1B", "1C"}));
}

TEST_P(ClassAdminClassesTest, CopyingAClassStructureBringsTheCallersClassesIntoTheOtherYear)
{
    const QString from = QStringLiteral("2024/25");
    const QString to = QStringLiteral("2025/26");
    const int copied = AddClass(Nurse(), QStringLiteral("1A"), from);
    auto described = FacadeProxy::Call(Nurse(), GetClass, copied);
    // The set from GetClass already stands on its first row, so Edit needs no First here.
    described->Edit();
    described->FieldByName(kDescription).SetAsString(QStringLiteral("Music profile"));
    described->Post();
    FacadeProxy::Call(Nurse(), SaveClass, *described);
    AddClass(Nurse(), QStringLiteral("1B"), from);
    AddClass(Nurse(), QStringLiteral("1B"), to);      // there already
    AddClass(Stranger(), QStringLiteral("9X"), from); // another unit's

    // Of the three classes in 2024/25 only 1A is copied: 1B already exists in the target year and
    // 9X belongs to another unit. Hence the count of 1.
    EXPECT_EQ(FacadeProxy::Call(Admin(), CopyClassStructure, Id(from), Id(to), 0), 1);
    auto classes = FacadeProxy::Call(Nurse(), GetClasses, Id(to), 0, false);
    EXPECT_EQ(Texts(*classes, kName), (QStringList{"1A", "1B"}));
    // The description is copied with the class, while the 1B that was there already keeps its
    // empty one.
    EXPECT_EQ(Texts(*classes, kDescription), (QStringList{"Music profile", ""}));
    EXPECT_EQ(ClassNames(Stranger(), Id(to)), QStringList{});
    // A second copy finds both names in the target year and adds nothing, so repeating the call is
    // harmless to the lists above.
    EXPECT_EQ(FacadeProxy::Call(Admin(), CopyClassStructure, Id(from), Id(to), 0), 0);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), CopyClassStructure, Id(from), 999999, 0); }),
              kNoSuchSchoolYearCode);
}

TEST_P(ClassAdminClassesTest, TheUnitsSchoolsAreThoseOfItsClasses)
{
    // A unit without classes or links has no schools. Adding one class makes its school appear
    // without any call to AddUnitSchool.
    EXPECT_TRUE(FacadeProxy::Call(Nurse(), GetUnitSchools, Unit(QStringLiteral("Norrby")))->IsEmpty());
    AddClass(Nurse(), QStringLiteral("1A"), QStringLiteral("2025/26"));
    auto schools = FacadeProxy::Call(Nurse(), GetUnitSchools, Unit(QStringLiteral("Norrby")));
    EXPECT_EQ(Texts(*schools, kName), QStringList{"Ekskolan"});
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Nurse(), GetUnitSchools, Unit(QStringLiteral("Elsewhere"))); }),
              kNotUnitMemberCode);
    auto persons = FacadeProxy::Call(Nurse(), GetSchoolPersons, Id(QStringLiteral("Ekskolan")));
    EXPECT_EQ(Texts(*persons, kName), (QStringList{"Lena Lind", "Olle Ek"}));
}

// An administrator links schools to a unit; one where the unit keeps classes stays linked.
TEST_P(ClassAdminClassesTest, AdministratorsLinkSchoolsToAUnit)
{
    // Ekskolan will belong to the unit through a class and Kommunkontoret through an explicit
    // link, which is why the two behave differently on removal.
    const int norrby = Unit(QStringLiteral("Norrby"));
    const int office = Id(QStringLiteral("Kommunkontoret"));
    const int school = Id(QStringLiteral("Ekskolan"));
    // The office is only an address in the fixture's data, so it is made a school before anything
    // links to it.
    FacadeProxy::Call(Admin(), SetSchoolActive, office, true);
    // Each refusal changes one argument of the call that succeeds below: the caller, the unit or
    // the school.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Nurse(), AddUnitSchool, norrby, office); }), kAdminRightsRequiredCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), AddUnitSchool, 999999, office); }), kNoSuchUnitCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), AddUnitSchool, norrby, 999999); }), kNoSuchSchoolCode);

    FacadeProxy::Call(Admin(), AddUnitSchool, norrby, office);
    // Linking twice raises no error and leaves one entry, as the list below shows.
    FacadeProxy::Call(Admin(), AddUnitSchool, norrby, office); // linked already
    AddClass(Nurse(), QStringLiteral("1A"), QStringLiteral("2025/26"));
    // The answer joins both sources: Ekskolan from the class 1A and Kommunkontoret from the link.
    auto schools = FacadeProxy::Call(Nurse(), GetUnitSchools, norrby);
    EXPECT_EQ(Texts(*schools, kName), (QStringList{"Ekskolan", "Kommunkontoret"}));
    EXPECT_EQ(Texts(*FacadeProxy::Call(Admin(), GetUnitSchools, Unit(QStringLiteral("Elsewhere"))), kName), QStringList{})
        << "an administrator reads any unit's schools";

    // Class 1A keeps Ekskolan in place, so its removal is refused; the office has no classes of
    // this unit and can be unlinked.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), RemoveUnitSchool, norrby, school); }), kUnitKeepsClassesCode);
    FacadeProxy::Call(Admin(), RemoveUnitSchool, norrby, office);
    EXPECT_EQ(Texts(*FacadeProxy::Call(Nurse(), GetUnitSchools, norrby), kName), QStringList{"Ekskolan"});
}

// Each test above runs once per backend, and the generator adds the backend's name to the test
// name.
INSTANTIATE_TEST_SUITE_P(Backends, ClassAdminClassesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
