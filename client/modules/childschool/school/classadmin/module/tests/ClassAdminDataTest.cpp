/*
 * Tests the class administration module through its public calls, with the whole suite run on each
 * database backend. Frames are made through the module's command path and told apart by object
 * name, previews are read back as caption and value rows, and printouts are caught by the report
 * runner the fixture installs. The expected texts rest on the fixture's world: Alva is the
 * casebook's patient and attends 3A, Bo attends 3B, and the clock stands at 2025-10-06. Tests that
 * need other data add or delete rows before the call they check.
 */
#include "ClassAdminModuleTest.h"

#include "ClassAdminFacade.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "ModuleCommandList.h"
#include "NamedFrameMakers.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "PreviewRecording.h"
#include "SqlQuery.h"
#include "ZVActionManager.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ClassAdminFacade;
using namespace ClassAdminFacade::Fields;
using Frame = TClassAdminFrame;
using NamedFrames = test::TNamedFrameMakers<ClassAdminFrameMakers, Frame>;

// The preview's rows as caption|value.
QStringList Rows(const TfrmPreViewRich& preview)
{
    // Caption and value are joined so that a single string comparison checks both; a row that
    // continues the one above shows up with a blank caption, as in " |Lena Lind".
    QStringList rows;
    for (const auto& [caption, value] : test::PreviewTableRows(preview))
        rows << caption + u'|' + value;
    return rows;
}

// Adds two helpers to the module fixture: one turns a command into the name of the frame it opens,
// the other finds the key of a pupil's attendance.
class ClassAdminDataTest : public test::ClassAdminModuleTest {
protected:
    // The name of the frame the module makes for the command in the container; empty for none.
    QString FrameName(ContainerType container, TModuleCommand kind, const QString& parameter = {})
    {
        // Must be set before the frame is made, because the module asks for the container at that
        // moment.
        m_container.kind = container;
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TZVClassAdminData::kModuleID));
        command.SetCommand(kind);
        if (!parameter.isEmpty())
            command.ParamCommand().Parse(parameter);
        // Starts as null so that a command without a frame can be told from one that made a frame.
        QWidget* frame = nullptr;
        m_module->CreateFrameForCommand(&m_owner, frame, command);
        const QString name = frame ? frame->objectName() : QString();
        // The name is copied first, as the widget is gone after this. Deleting here keeps frames
        // from piling up under m_owner while a test loops over many commands; deleting null does
        // nothing.
        delete frame;
        return name;
    }

    int SaidOf(const QString& pupil)
    {
        // Meant for pupils with a single attendance: the query has no order, so with two rows
        // either key could come back.
        return SqlQuery(Db(), QStringLiteral("SELECT attendance_id FROM school_attendance WHERE patient_id = :patient"))
            .Bind(QStringLiteral("patient"), Id(pupil))
            .ExecScalar()
            .toInt();
    }
};

TEST_P(ClassAdminDataTest, TheFramesFollowTheCommandAndTheContainer)
{
    // Has to live until the loop is done, since the makers it sets up supply the named frames. The
    // next test does without it and gets no frame.
    const NamedFrames frames({Frame::Edit, Frame::OverView, Frame::PupilOverView, Frame::View, Frame::NoteEdit,
                              Frame::PatientSearch, Frame::MiniActivity, Frame::MiniCurrentAttendance, Frame::MiniAttendances});
    const auto name = [](Frame frame) { return NamedFrames::Name(frame); };
    const auto user = ContainerType::ctUser;
    const auto casebook = ContainerType::ctCasebook;
    const auto patientAdm = ContainerType::ctPatientAdm;
    // The overview and mini rows show where the container decides, including variants asked for in
    // the wrong container. The last two commands have no registered factory and must open nothing.
    const struct {
        ContainerType container;
        TModuleCommand kind;
        const char* parameter;
        QString frame; // empty: none
    } cases[] = {
        {user, TModuleCommand::mcOverView, "", name(Frame::OverView)},
        {casebook, TModuleCommand::mcOverView, "", name(Frame::PupilOverView)},
        {patientAdm, TModuleCommand::mcOverView, "", name(Frame::PupilOverView)},
        {casebook, TModuleCommand::mcNew, "", name(Frame::Edit)},
        {user, TModuleCommand::mcEdit, "", name(Frame::Edit)},
        {user, TModuleCommand::mcView, "", name(Frame::View)},
        {user, TModuleCommand::mcCustom1, "", name(Frame::NoteEdit)},
        {casebook, TModuleCommand::mcGetPatient, "", name(Frame::PatientSearch)},
        {user, TModuleCommand::mcMini, "MMActivity", name(Frame::MiniActivity)},
        {casebook, TModuleCommand::mcMini, "MMActivity", {}},
        {user, TModuleCommand::mcMini, "MMCurrent", {}},
        {casebook, TModuleCommand::mcMini, "MMCurrent", name(Frame::MiniCurrentAttendance)},
        {patientAdm, TModuleCommand::mcMini, "MMAll", name(Frame::MiniAttendances)},
        {casebook, TModuleCommand::mcMini, "Other", {}},
        {casebook, TModuleCommand::mcSettings, "", {}},
        {casebook, TModuleCommand::mcCustom2, "", {}},
    };
    for (const auto& c : cases) {
        // Names the container, command and parameter in a failure message, which would otherwise
        // point at the same line for each case.
        SCOPED_TRACE(testing::Message() << int(c.container) << " " << int(c.kind) << " " << c.parameter);
        EXPECT_EQ(FrameName(c.container, c.kind, QString::fromLatin1(c.parameter)), c.frame);
    }
}

TEST_P(ClassAdminDataTest, AFrameWhoseLibraryInstalledNoMakerIsNotMade)
{
    // The overview factory is registered, but with no maker installed for its frame the result is
    // null and the name empty.
    EXPECT_EQ(FrameName(ContainerType::ctUser, TModuleCommand::mcOverView), QString());
    // The number is the combined value of the five context flags in kModuleContexts, so it changes
    // when a flag is added or removed.
    EXPECT_EQ(int(TZVClassAdminData::kModuleContexts), 122);
}

TEST_P(ClassAdminDataTest, EachContainerKindHasItsActionsMiniVariantsAndCommands)
{
    // "My work" expects its own action manager with three actions, the other two containers share
    // the attendance manager with one. The command counts follow GetModuleCommands: overview and
    // new make 2, overview alone makes 1.
    const struct {
        ContainerType container;
        const char* actionManager;
        QStringList actions;
        QStringList categories;
        const char* miniCaption;
        QStringList miniItems;
        int commands;
    } cases[] = {
        {ContainerType::ctUser,
         "ActionManager1",
         {"act0BNewClassAdmin", "act0BViewClassAdmin", "act0BNewClassNote"},
         {"catNew", "catOverView", "catNew"},
         "Class Admin: School activities",
         {"MMActivity"},
         2},
        {ContainerType::ctCasebook,
         "ActionManager2",
         {"act0BViewAttendance"},
         {"catOverView"},
         "Class Admin: School attendance",
         {"MMCurrent;Current attendance", "MMAll;All attendances"},
         1},
        {ContainerType::ctPatientAdm,
         "ActionManager2",
         {"act0BViewAttendance"},
         {"catOverView"},
         "Class Admin: School attendance",
         {"MMCurrent;Current attendance", "MMAll;All attendances"},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.container));
        TZVActionManager* actions = m_module->GetActionManager(c.container);
        // Stops the test here, as the lines below use the pointer.
        ASSERT_NE(actions, nullptr);
        EXPECT_EQ(actions->objectName(), QString::fromLatin1(c.actionManager));
        QStringList names;
        QStringList categories;
        for (const QAction* action : actions->Actions()) {
            names << action->objectName();
            categories << ActionCategory(*action);
        }
        // Compared as whole lists, so the order in which the actions were added counts too.
        EXPECT_EQ(names, c.actions);
        EXPECT_EQ(categories, c.categories);
        QString caption;
        bool visible = true;
        QStringList items;
        m_module->GetMiniVariants(c.container, caption, visible, items);
        EXPECT_EQ(caption, QString::fromLatin1(c.miniCaption));
        EXPECT_EQ(items, c.miniItems);
        TZVOpenModuleCommandList commands(ModuleIDToInt(TZVClassAdminData::kModuleID));
        m_module->GetModuleCommands(c.container, commands);
        EXPECT_EQ(commands.Count(), c.commands);
    }
    // A container the module doesn't serve gets no action manager at all, not an empty one.
    EXPECT_EQ(m_module->GetActionManager(ContainerType::ctNone), nullptr);
}

TEST_P(ClassAdminDataTest, ThePupilPreviewNamesTheMentorsOfTheAttendancesPeriod)
{
    // A second mentor of Alva for another period is not named.
    m_rows->AddMentor(QStringLiteral("Alva"), QStringLiteral("Olle Ek"), kYearStart, kYearEnd.addDays(-1));
    TfrmPreViewRich preview;
    // The added mentor's period lacks just the last day of the school year, yet he must stay out.
    // Overlapping is thus not enough for this preview, whereas the attendance preview further down
    // does list overlapping mentors.
    m_module->RenderPupilPreview(preview, SaidOf(QStringLiteral("Alva")));
    EXPECT_EQ(preview.Head()->GetColumn(0)->Text(), "Pupil");
    const QStringList rows = Rows(preview);
    // Asserted before rows are read by index, because an index past the end would abort the whole
    // test run. With nine rows, mid(6) below takes the last three.
    ASSERT_EQ(rows.size(), 9);
    EXPECT_EQ(rows[0], "Mentor|Lena Lind");
    EXPECT_EQ(rows[2], "Name:|Alva");
    EXPECT_EQ(rows.mid(6), (QStringList{"School:|Ekskolan", "School year:|2025/26", "Class:|3A"}));
}

TEST_P(ClassAdminDataTest, APreviewThatCannotBeReadIsNotMade)
{
    // The class belongs to another unit, m_soderby, so the session may not read Bo's attendance in
    // it and rendering has to throw.
    const int other = m_rows->AddClass(m_soderby, QStringLiteral("9X"), QStringLiteral("Ekskolan"), QStringLiteral("2025/26"));
    const int said = m_rows->AddAttendance(QStringLiteral("Bo"), other, kYearStart, kYearEnd);
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TZVClassAdminData::kModuleID));
    command.SetCommand(TModuleCommand::mcPreView);
    command.ParamCommand().SetDataRowID(said);
    QWidget* frame = nullptr;
    EXPECT_ANY_THROW(m_module->CreateFrameForCommand(&m_owner, frame, command));
    // The exception leaves before the frame is assigned, so the pointer keeps its null. The search
    // below the owner then shows that the half-made preview was deleted as well.
    EXPECT_EQ(frame, nullptr);
    EXPECT_TRUE(m_owner.findChildren<TfrmPreViewRich*>().isEmpty());
    // The same command with a readable attendance succeeds, which proves that the failure above
    // came from the record and not from how the command was built.
    command.ParamCommand().SetDataRowID(SaidOf(QStringLiteral("Alva")));
    m_module->CreateFrameForCommand(&m_owner, frame, command);
    ASSERT_NE(qobject_cast<TfrmPreViewRich*>(frame), nullptr);
    delete frame;
}

TEST_P(ClassAdminDataTest, TheAttendancePreviewListsContactsAndTheMentorsOverlappingIt)
{
    m_rows->AddMentor(QStringLiteral("Alva"), QStringLiteral("Olle Ek"), {2024, 8, 1}, {2026, 8, 1}); // spans it
    // Ends one day before the school year starts, the closest a period can come without
    // overlapping. If it were counted, the preview would have six rows instead of five.
    m_rows->AddMentor(QStringLiteral("Alva"), QStringLiteral("Olle Ek"), {2024, 8, 2},
                      kYearStart.addDays(-1)); // ends the day before
    TfrmPreViewRich preview;
    m_module->RenderAttendancePreview(preview, SaidOf(QStringLiteral("Alva")));
    // Without a district or an address of the pupil, the contacts follow the class.
    const QStringList rows = Rows(preview);
    ASSERT_EQ(rows.size(), 5) << rows.join(u'\n').toStdString();
    EXPECT_TRUE(rows[0].startsWith("Period:|"));
    EXPECT_EQ(rows[1], "Class/School:|3A Ekskolan");
    EXPECT_EQ(rows[2], "Contact persons:|Lena Lind (Form teacher)");
    EXPECT_TRUE(rows[3].startsWith("Mentors:|Olle Ek  (")) << rows[3].toStdString();
    // Further mentors get a row of their own with a blank caption, so "Mentors:" appears once.
    // Olle, whose period began in 2024, stands before Lena.
    EXPECT_TRUE(rows[4].startsWith(" |Lena Lind  (")) << rows[4].toStdString();

    TfrmPreViewRich imported;
    // Key 0 stands for an attendance without a record to read here; the preview shows one
    // explaining row and does not throw.
    m_module->RenderAttendancePreview(imported, 0);
    EXPECT_EQ(Rows(imported),
              QStringList{"|This schoolattendance is imported from another system and can not be displayed in the preview"});
}

TEST_P(ClassAdminDataTest, TheClassListPrintsTodaysPupilsOfTheChosenClasses)
{
    const int year = Id(QStringLiteral("2025/26"));
    const int school = Id(QStringLiteral("Ekskolan"));
    // Class 0 means all classes of the school year and school, which gives both pupils; naming 3B
    // must leave Alva out.
    const struct {
        const char* name;
        int classId;
        QStringList pupils;
    } cases[] = {
        {"AllClasses", 0, {"Alva|3A", "Bo|3B"}},
        {"OneClass", m_class3B, {"Bo|3B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's runner appends each report to this list, so it is emptied for the count of
        // 1 below to hold in each round.
        m_printed.clear();
        EXPECT_TRUE(m_module->PrintClassList(kClassListReport, c.classId, year, school));
        ASSERT_EQ(m_printed.size(), 1);
        EXPECT_EQ(m_printed[0].name, kClassListReport);
        EXPECT_EQ(m_printed[0].mainName, "ClassAdmin");
        QStringList pupils;
        for (const auto& row : m_printed[0].rows)
            pupils << row.value(QStringLiteral("PatientName")) + u'|' + row.value(QStringLiteral("ClassName"));
        EXPECT_EQ(pupils, c.pupils);
    }
    m_printed.clear();
    // This report reads the attendances of the party's patient, Alva, and ignores the three ids,
    // so zeros do. One row is expected because she has one attendance.
    m_module->PrintClassList(kPupilListReport, 0, 0, 0);
    ASSERT_EQ(m_printed.size(), 1);
    ASSERT_EQ(m_printed[0].rows.size(), 1);
    EXPECT_EQ(m_printed[0].rows[0].value(QStringLiteral("SchoolName")), "Ekskolan");
    EXPECT_EQ(m_printed[0].rows[0].value(QStringLiteral("SchoolYearName")), "2025/26");
    EXPECT_TRUE(m_printed[0].rows[0].contains(QStringLiteral("DataRowId"))) << "the journal-row fields come first";
}

TEST_P(ClassAdminDataTest, SchoolPickersFallBackToEverySchoolWhenTheUnitHasNone)
{
    // A school with no class in it. It must not appear among the unit's schools, but does once the
    // list falls back to all schools.
    m_rows->AddAddress(QStringLiteral("Björkskolan"), {});
    const auto names = [](DataSet& rows) {
        QStringList texts;
        for (rows.First(); !rows.Eof(); rows.Next())
            texts << rows.FieldByName(kName).AsString();
        return texts;
    };
    EXPECT_EQ(names(*m_module->UnitOrAllSchools()), QStringList{"Ekskolan"});
    // Contacts and attendances belong to classes, so they go first and the classes last. With no
    // class left the unit has no school either, which triggers the fallback.
    SqlQuery(Db(), QStringLiteral("DELETE FROM class_contacts")).Exec();
    SqlQuery(Db(), QStringLiteral("DELETE FROM school_attendance")).Exec();
    SqlQuery(Db(), QStringLiteral("DELETE FROM school_classes")).Exec();
    EXPECT_EQ(names(*m_module->UnitOrAllSchools()), (QStringList{"Björkskolan", "Ekskolan"}));
}

TEST_P(ClassAdminDataTest, DeletingByKeyRemovesThatRecordOnly)
{
    // Shares the pupil and the start date with Lena's record, so only the person tells the two
    // apart. A deletion that ignored that part of the key would remove both.
    m_rows->AddMentor(QStringLiteral("Alva"), QStringLiteral("Olle Ek"), kYearStart, {});
    m_module->DeletePupilMentor(m_alva, Id(QStringLiteral("Lena Lind")), kYearStart);
    auto mentors = FacadeProxy::Call(Anna(), GetPupilMentors, m_alva);
    ASSERT_EQ(mentors->RecordCount(), 1);
    EXPECT_EQ(mentors->FieldByName(kName).AsString(), "Olle Ek");
    m_module->DeleteClassContact(m_class3A, Id(QStringLiteral("Lena Lind")));
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetClassContacts, m_class3A)->IsEmpty());
    // Bo's attendance goes before his class, so 3B has no pupil left when it is deleted below.
    m_module->DeletePupilAttendance(SaidOf(QStringLiteral("Bo")));
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetClassPupils, m_class3B, QDateTime(), false)->IsEmpty());
    m_module->DeleteClass(m_class3B);
    // Reading a deleted class gives an empty dataset, not an exception.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetClass, m_class3B)->IsEmpty());
}

// Runs each test above once per backend, with the backend's name in the test name, so a failure
// tells which database it came from.
INSTANTIATE_TEST_SUITE_P(Backends, ClassAdminDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
