/*
 * Drives the class note, activity and school note operations of the class admin facade through
 * FacadeProxy, with the whole suite repeated per database backend. The fixture prepares one class
 * and one activity type. Its helpers take a blank or fetched data set through Append or Edit, the
 * field values and Post, and then hand it to a save operation. Nurse and Admin work on the same
 * unit's activities, while Stranger comes from another unit and has to be refused or left out.
 */
#include "ClassAdminServerTest.h"

#include "FacadeError.h"
#include "FrameSetFacade.h"
#include "SqlQuery.h"

#include <QUuid>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ClassAdminFacade;
using namespace ClassAdminFacade::Fields;
using test::FacadeErrorCodeOf;
using test::kNoFacadeError;

class ClassAdminNotesTest : public test::ClassAdminServerTest {
protected:
    void SetUp() override
    {
        ClassAdminServerTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this check
        // the inserts below would still run for a skipped test.
        if (IsSkipped())
            return;
        m_class = AddClass(Nurse(), QStringLiteral("3A"), QStringLiteral("2025/26"));
        m_talk = SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES ('Health talk') RETURNING term_id"))
                     .ExecScalar()
                     .toInt();
        // This row turns the term into an activity type. Its id can then serve as the heading type
        // of an activity, and GetActivityTypes lists it by its term name.
        SqlQuery(Db(), QStringLiteral("INSERT INTO school_activity_types (term_id, sort_order) VALUES (:term, 1)"))
            .Bind(QStringLiteral("term"), m_talk)
            .Exec();
    }

    // Saves the note (a new one without noteId) and answers the stored version.
    int SaveNote(const QString& noteId, const QString& title)
    {
        // An existing note is fetched in version 1, whatever its newest version is. An edit
        // therefore starts from the oldest text, and the number answered by the save comes from
        // the server, not from the fetched row.
        auto note = noteId.isEmpty() ? FacadeProxy::Call(Nurse(), NewClassNote)
                                     : FacadeProxy::Call(Nurse(), GetClassNote, noteId, 1);
        if (noteId.isEmpty()) {
            // The class is set on a new note only; an edited one keeps the class it was fetched
            // with.
            note->Append();
            note->FieldByName(kClassId).SetAsInteger(m_class);
        } else {
            note->Edit();
        }
        note->FieldByName(kTitle).SetAsString(title);
        note->FieldByName(kNote).SetAsString(title + QStringLiteral(" text"));
        note->Post();
        return FacadeProxy::Call(Nurse(), SaveClassNote, *note);
    }

    int SaveActivityRow(const FacadeSession& session, const QString& heading)
    {
        auto activity = FacadeProxy::Call(session, NewActivity);
        activity->Append();
        activity->FieldByName(kSchoolID).SetAsInteger(Id(QStringLiteral("Ekskolan")));
        activity->FieldByName(kSchoolYearID).SetAsInteger(Id(QStringLiteral("2025/26")));
        activity->FieldByName(kHeading).SetAsString(heading);
        activity->FieldByName(kHeadingType).SetAsInteger(m_talk);
        activity->Post();
        FacadeProxy::Call(session, SaveActivity, *activity);
        // The new id is read back as the highest one stored, which holds as long as ids grow and
        // no other activity is saved in between.
        return SqlQuery(Db(), QStringLiteral("SELECT MAX(school_note_heading_id) FROM school_activities")).ExecScalar().toInt();
    }

    // The session decides whose time this is, which the summary's by-me figures rest on. Hours and
    // minutes go to the save unchecked, so out-of-range values reach the server.
    void SaveTime(const FacadeSession& session, int activityId, int hours, int minutes)
    {
        auto note = FacadeProxy::Call(session, NewSchoolNote);
        note->Append();
        note->FieldByName(kSchoolNoteHeadingID).SetAsInteger(activityId);
        note->FieldByName(kNote).SetAsString(QStringLiteral("Talk"));
        note->FieldByName(kHours).SetAsInteger(hours);
        note->FieldByName(kMinutes).SetAsInteger(minutes);
        note->Post();
        FacadeProxy::Call(session, SaveSchoolNote, *note);
    }

    int m_class = 0;
    int m_talk = 0;
};

TEST_P(ClassAdminNotesTest, EverySaveOfAClassNoteStoresItsNextVersion)
{
    EXPECT_EQ(SaveNote({}, QStringLiteral("Parents' meeting")), 1);
    auto notes = FacadeProxy::Call(Nurse(), GetClassNotes, m_class);
    ASSERT_EQ(notes->RecordCount(), 1);
    const QString noteId = notes->FieldByName(kNoteId).AsString();
    EXPECT_FALSE(QUuid(noteId).isNull());
    // The author as the version strip takes it: the user data of the saving user.
    EXPECT_EQ(FacadeProxy::Call(Nurse(), FrameSetFacade::GetUserByDataID, notes->FieldByName(kCreatedBy).AsInteger())
                  ->FieldByName(QStringLiteral("Name"))
                  .AsString(),
              "Nina Nurse");
    // Whatever case the list answers the id in, its lower-case form must reach the same note and
    // give version 2, not start a new note at 1.
    EXPECT_EQ(SaveNote(noteId.toLower(), QStringLiteral("Parents' meeting moved")), 2);
    notes = FacadeProxy::Call(Nurse(), GetClassNotes, m_class);
    EXPECT_EQ(Texts(*notes, kTitle), QStringList{"Parents' meeting moved"});
    EXPECT_EQ(Texts(*FacadeProxy::Call(Nurse(), GetClassNoteVersions, noteId), kVersion), (QStringList{"1", "2"}));
    // The second save adds a version instead of overwriting, so version 1 still has its first
    // title.
    EXPECT_EQ(FacadeProxy::Call(Nurse(), GetClassNote, noteId, 1)->FieldByName(kTitle).AsString(), "Parents' meeting");
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Stranger(), GetClassNotes, m_class); }), kNotUnitMemberCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Stranger(), DeleteClassNote, noteId); }), kNotUnitMemberCode);
    FacadeProxy::Call(Nurse(), DeleteClassNote, noteId);
    EXPECT_TRUE(FacadeProxy::Call(Nurse(), GetClassNotes, m_class)->IsEmpty());
    // Deleting is not repeatable: the id is unknown after the first time and the second call gets
    // an error code.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Nurse(), DeleteClassNote, noteId); }), kNoSuchNoteCode);
    test::CallError([&] { FacadeProxy::Call(Nurse(), GetClassNote, QStringLiteral("1; DROP"), 1); });
}

TEST_P(ClassAdminNotesTest, TheActivitySummaryCountsTheOpenActivitiesTimeAndTheCallersShare)
{
    const int open = SaveActivityRow(Nurse(), QStringLiteral("Health talks"));
    const int finished = SaveActivityRow(Nurse(), QStringLiteral("Vaccinations"));
    // Saved for the same school and year as the other two, so it is the caller's unit that keeps
    // it out of the nurse's summary and list.
    SaveActivityRow(Stranger(), QStringLiteral("Elsewhere's talks"));
    SaveTime(Nurse(), open, 1, 45);
    SaveTime(Admin(), open, 0, 30);
    SaveTime(Nurse(), finished, 2, 0);
    // The activity is finished by a date in its row, set through the same fetch, edit and save as
    // any other change.
    auto activity = FacadeProxy::Call(Nurse(), GetActivity, finished);
    activity->Edit();
    activity->FieldByName(kFinished).SetAsDateTime(QDate(2025, 10, 1).startOfDay());
    activity->Post();
    FacadeProxy::Call(Nurse(), SaveActivity, *activity);

    auto summary = FacadeProxy::Call(Nurse(), GetActivitySummary, Unit(QStringLiteral("Norrby")));
    ASSERT_EQ(summary->RecordCount(), 1);
    // The open activity has 1:45 and 0:30, in all 75 minutes and 1 hour, which carries over to 2
    // hours and 15 minutes. The 2:00 on the finished activity is left out, and the nurse's own
    // share is her 1:45.
    const std::pair<const char*, int> expected[] = {{"NrOfNotes", 2}, {"NrOfHours", 2},     {"NrOfMinutes", 15},
                                                    {"Red", 1},       {"NrOfHoursByMe", 1}, {"NrOfMinutesByMe", 45}};
    for (const auto& [field, value] : expected)
        EXPECT_EQ(summary->FieldByName(QString::fromLatin1(field)).AsInteger(), value) << field;
    EXPECT_EQ(summary->FieldByName(kSchool).AsString(), "Ekskolan");
    // The same rows seen by the admin: the by-me share follows the caller and is now the 0:30.
    auto ofTheAdmin = FacadeProxy::Call(Admin(), GetActivitySummary, Unit(QStringLiteral("Norrby")));
    EXPECT_EQ(ofTheAdmin->FieldByName(QStringLiteral("NrOfMinutesByMe")).AsInteger(), 30);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Nurse(), GetActivitySummary, Unit(QStringLiteral("Elsewhere"))); }),
              kNotUnitMemberCode);
    // Unlike the summary, the list keeps finished activities.
    auto listed = FacadeProxy::Call(Nurse(), GetActivities, Id(QStringLiteral("Ekskolan")), Id(QStringLiteral("2025/26")));
    EXPECT_EQ(Texts(*listed, kHeading), (QStringList{"Health talks", "Vaccinations"}));
}

TEST_P(ClassAdminNotesTest, SchoolNotesTakeHoursAndMinutesWithinAnHour)
{
    const int activity = SaveActivityRow(Nurse(), QStringLiteral("Health talks"));
    struct Case {
        const char* name;
        FacadeSession session;
        int hours;
        int minutes;
        int errorCode;
    };
    // 59 is the highest minute value taken; 60 is refused rather than carried over into an hour.
    // The last case has a valid time and fails on the caller's unit alone.
    const Case cases[] = {
        {"FiftyNineMinutes", Nurse(), 3, 59, kNoFacadeError},
        {"SixtyMinutes", Nurse(), 0, 60, kTimeOutOfRangeCode},
        {"NegativeHours", Nurse(), -1, 0, kTimeOutOfRangeCode},
        {"AnotherUnitsActivity", Stranger(), 1, 0, kNotUnitMemberCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FacadeErrorCodeOf([&] { SaveTime(c.session, activity, c.hours, c.minutes); }), c.errorCode);
    }
    auto notes = FacadeProxy::Call(Nurse(), GetSchoolNotes, activity);
    // Of the four attempts just the 3:59 was accepted, so a second row would mean that a refused
    // save had stored something.
    ASSERT_EQ(notes->RecordCount(), 1);
    EXPECT_EQ(FacadeProxy::Call(Nurse(), FrameSetFacade::GetUserByDataID, notes->FieldByName(kCreatedBy).AsInteger())
                  ->FieldByName(QStringLiteral("Name"))
                  .AsString(),
              "Nina Nurse")
        << "the author's user data";
    EXPECT_EQ(notes->FieldByName(kCreatedDate).AsDateTime().date(), kToday);
    // Deleting the activity takes its notes along.
    auto row = FacadeProxy::Call(Nurse(), GetActivity, activity);
    // Delete marks the row in the data set, and the activity goes when SaveActivity receives that
    // set.
    row->Delete();
    FacadeProxy::Call(Nurse(), SaveActivity, *row);
    EXPECT_TRUE(FacadeProxy::Call(Nurse(), GetSchoolNotes, activity)->IsEmpty());
    // The activity type is not part of the activity and outlives it.
    EXPECT_EQ(Texts(*FacadeProxy::Call(Nurse(), GetActivityTypes), kTermName), QStringList{"Health talk"});
}

INSTANTIATE_TEST_SUITE_P(Backends, ClassAdminNotesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
