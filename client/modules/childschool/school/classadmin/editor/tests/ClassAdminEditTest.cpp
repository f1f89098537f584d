/*
 * Drives the class administration editor through its own widgets and checks the outcome in the
 * lists and combo boxes, in the recorded dialogs and posted messages, and in rows read back
 * through FacadeProxy. A test opens the editor with OpenEditor, makes choices with Choose and
 * reads a list with Column; the fixture's base supplies the ids, the pupils, the database and the
 * queue of dialog answers. Answers have to be queued before the call that asks for them. The suite
 * is parameterised, so its tests run once for each backend that test::AllBackends() lists.
 */
#include "BusMessages.h"
#include "ClassAdminFacade.h"
#include "ClassAdminFrame.h"
#include "ClassAdminModuleTest.h"
#include "ClassAdmin_Edit.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "ModuleParamCommand.h"
#include "PatientFinder.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "SqlQuery.h"
#include "ZVDropDownMonthCalendar.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ClassAdminFacade;
using namespace ClassAdminFacade::Fields;

// Chooses the listed patients.
class ChosenPatients final : public PatientFinder {
public:
    // m_ids is declared before m_previous, so the ids are already stored when this object is
    // installed as the finder. The pointer that InstallPatientFinder returns is kept, to be put
    // back later.
    explicit ChosenPatients(TDynIntegerArray ids) : m_ids(std::move(ids)), m_previous(InstallPatientFinder(this)) {}
    // Puts the earlier finder back, so the object has to stay in scope for the whole call that
    // asks for patients, and nested finders must end in reverse order, as locals do.
    ~ChosenPatients() override { InstallPatientFinder(m_previous); }
    // Ignores the argument and gives the same ids on each call; the optional is never empty, so a
    // cancelled choice can't be played with this class.
    std::optional<TDynIntegerArray> ChoosePatients(bool) override { return m_ids; }

private:
    TDynIntegerArray m_ids;
    // Not owned here; it is only handed back in the destructor.
    PatientFinder* m_previous;
};

// Opens editors in a known state and hides the widget look-ups, so that the tests read as user
// steps. The helpers find widgets by object name, which makes those names part of what the tests
// depend on.
class ClassAdminEditTest : public test::ClassAdminModuleTest {
protected:
    // The editor of "My work" opened with the school, school year and class (0: none given).
    std::unique_ptr<TfrmClassAdminEdit> OpenEditor(int schoolId, int schoolYearId, int classId = 0)
    {
        m_container.kind = ContainerType::ctUser;
        auto editor = std::make_unique<TfrmClassAdminEdit>();
        editor->SetParty(&m_party);
        // The fixture keeps ownership of the party and the module, so the editor must be gone
        // before the fixture is. The tests see to that by holding it in a local.
        editor->SetDataModule(m_module.get());
        editor->SetModuleId(TZVClassAdminData::kModuleID);
        TZVModuleParamCommand params;
        params.SetViewState(TViewState::vsNew);
        // One line per id, as the class overview's "&Admin" sends them.
        if (schoolId > 0) {
            // The lines carry no labels and count by position: school, school year, class. Ids 7,
            // 3 and 12 become the lines "7", "3" and "12". A class given without a school would
            // land on the first line, so classId needs the other two.
            params.ParamList().AddLine(QString::number(schoolId));
            params.ParamList().AddLine(QString::number(schoolYearId));
        }
        if (classId > 0)
            params.ParamList().AddLine(QString::number(classId));
        // The parameters travel as text, and they have to be set before InitializeFrame so that
        // they are in place when the frame sets itself up.
        editor->SetParams(params.ToString());
        editor->InitializeFrame();
        return editor;
    }

    // Reads the top-level rows from top to bottom, so a comparison with its result checks the
    // order as well as the content. In the pupil list "TreeList", column 2 holds the name.
    static QStringList Column(const QTreeWidget& list, int column)
    {
        QStringList texts;
        for (int row = 0; row < list.topLevelItemCount(); ++row)
            texts << list.topLevelItem(row)->text(column);
        return texts;
    }

    // The name must be the object name of an existing button below the frame, since the found
    // pointer is dereferenced at once.
    static QPushButton& Button(QWidget& frame, const char* name)
    {
        return *frame.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    static void Choose(QComboBox& combo, const QString& text)
    {
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand to reach the slots behind it. The text must be in the list
        // already: findText gives -1 for an unknown one, which clears the choice.
        combo.setCurrentIndex(combo.findText(text));
        emit combo.activated(combo.currentIndex());
    }
};

TEST_P(ClassAdminEditTest, TheCommandsSchoolYearAndClassAreChosenOnce)
{
    const auto editor = OpenEditor(Id(QStringLiteral("Ekskolan")), Id(QStringLiteral("2025/26")), m_class3A);
    TfrmClassAdmin& work = *editor->WorkArea();
    EXPECT_EQ(work.SchoolYears()->currentText(), "2025/26");
    EXPECT_EQ(work.Schools()->currentText(), "Ekskolan");
    EXPECT_EQ(work.Classes()->currentText(), "3A");
    const auto* pupils = work.findChild<QTreeWidget*>(QStringLiteral("TreeList"));
    EXPECT_EQ(Column(*pupils, 2), QStringList{"Alva"});
    EXPECT_TRUE(work.findChild<QLabel*>(QStringLiteral("lblSchoolYear"))->text().startsWith("School year: ("));
    // The first load has used up the preset class, so loading the list once more leaves nothing
    // chosen.
    work.LoadClasses();
    EXPECT_EQ(work.Classes()->currentIndex(), -1) << "the preset class is not chosen again";

    // With only two parameter lines both classes of the school are listed, but none is picked.
    const auto withoutClass = OpenEditor(Id(QStringLiteral("Ekskolan")), Id(QStringLiteral("2025/26")));
    EXPECT_EQ(withoutClass->WorkArea()->Classes()->count(), 2);
    EXPECT_EQ(withoutClass->WorkArea()->Classes()->currentIndex(), -1);
}

TEST_P(ClassAdminEditTest, TheWorkPanelFillsTheScrollBoxLessFortyButKeepsFiveHundred)
{
    const auto editor = OpenEditor(Id(QStringLiteral("Ekskolan")), Id(QStringLiteral("2025/26")));
    auto* box = editor->findChild<QScrollArea*>(QStringLiteral("scrWorkSpace"));
    auto* panel = editor->findChild<QWidget*>(QStringLiteral("Panel1"));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(panel, nullptr);
    // The sizes are checked on a shown editor, because Qt puts off layout work for hidden widgets
    // and isVisible is false for a child of a hidden window.
    editor->show();
    // The low height comes last on purpose: the check after the loop relies on the frame still
    // being 400 high.
    for (const int height : {1000, 400}) {
        editor->resize(900, height);
        QCoreApplication::processEvents();
        // A scroll box 900 high gives a panel of 860; one 400 high would give 360, so the lower
        // bound of 500 applies.
        EXPECT_EQ(panel->height(), std::max(500, box->height() - 40)) << height;
        EXPECT_TRUE(panel->isVisible());
    }
    EXPECT_EQ(panel->height(), 500) << "a low frame scrolls";
}

TEST_P(ClassAdminEditTest, OnlyTheContactPageCarriesAnIcon)
{
    const auto editor = OpenEditor(Id(QStringLiteral("Ekskolan")), Id(QStringLiteral("2025/26")));
    auto* pages = editor->WorkArea()->findChild<QTabWidget*>();
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->count(), 2);
    EXPECT_TRUE(pages->tabIcon(0).isNull());
    EXPECT_FALSE(pages->tabIcon(1).isNull());
}

TEST_P(ClassAdminEditTest, ThePupilPreviewStartsMinimisedAndShowsTheFocusedPupilOnceOpened)
{
    const auto editor = OpenEditor(Id(QStringLiteral("Ekskolan")), Id(QStringLiteral("2025/26")), m_class3A);
    TfrmClassAdmin& work = *editor->WorkArea();
    auto* slide = work.findChild<TZVPreViewSlide*>(QStringLiteral("ZVPreViewSlide1"));
    // A missing slide and a missing preview both end as a null pointer here, so the one assertion
    // below covers the two.
    auto* preview = slide ? slide->findChild<TfrmPreViewRich*>() : nullptr;
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(slide->IsMiniMized());
    EXPECT_EQ(slide->AutoConstraints(), 30);
    EXPECT_EQ(slide->MaxAutoConstraints(), 80);

    auto* pupils = work.findChild<QTreeWidget*>(QStringLiteral("TreeList"));
    ASSERT_EQ(pupils->topLevelItemCount(), 1);
    const auto alva = qMakePair(QStringLiteral("Name:"), QStringLiteral("Alva"));
    // The pupil gets the focus while the slide is still minimised. The preview must therefore
    // catch up when it opens, as no further change of the current row follows.
    pupils->setCurrentItem(pupils->topLevelItem(0));
    EXPECT_FALSE(preview->TextRows().contains(alva)) << "nothing is rendered while minimised";
    slide->Button()->SetMiniMized(false);
    EXPECT_TRUE(preview->TextRows().contains(alva)) << "opening shows the focused pupil";
}

TEST_P(ClassAdminEditTest, ThePupilsNameTakesTheFreeWidthAndTheGradeStandsCentred)
{
    const auto editor = OpenEditor(Id(QStringLiteral("Ekskolan")), Id(QStringLiteral("2025/26")), m_class3A);
    auto* pupils = editor->WorkArea()->findChild<QTreeWidget*>(QStringLiteral("TreeList"));
    ASSERT_EQ(pupils->topLevelItemCount(), 1);
    editor->resize(1200, 700);
    editor->show();
    QCoreApplication::processEvents();
    int width = 0;
    // Hidden columns take no room in the view, so only the visible ones are summed; together they
    // must fill the viewport exactly, with neither a gap nor a horizontal scroll range.
    for (int column = 0; column < pupils->columnCount(); ++column)
        if (!pupils->isColumnHidden(column))
            width += pupils->columnWidth(column);
    EXPECT_EQ(width, pupils->viewport()->width());
    EXPECT_GT(pupils->columnWidth(2), 215);
    EXPECT_EQ(pupils->topLevelItem(0)->textAlignment(3), int(Qt::AlignCenter));
}

TEST_P(ClassAdminEditTest, TheFormFitsAFrameOfTheDefaultWindowAndCodeNumbersAreReadWhole)
{
    const auto editor = OpenEditor(Id(QStringLiteral("Ekskolan")), Id(QStringLiteral("2025/26")), m_class3A);
    auto* box = editor->findChild<QScrollArea*>(QStringLiteral("scrWorkSpace"));
    auto* pupils = editor->WorkArea()->findChild<QTreeWidget*>(QStringLiteral("TreeList"));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(pupils->topLevelItemCount(), 1);
    // What a 1024 pixels wide main window leaves the frame beside its navigator.
    editor->resize(640, 700);
    editor->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
    QFont large = pupils->font();
    large.setPointSizeF(large.pointSizeF() * 2);
    pupils->setFont(large);
    // The font was doubled after the first load, so the pupils are loaded again to have the code
    // column sized for the larger text. The row is fetched only after this, since a reload may
    // replace the items.
    editor->WorkArea()->ReloadPupils();
    const QString code = pupils->topLevelItem(0)->text(0);
    EXPECT_GE(pupils->columnWidth(0), pupils->fontMetrics().horizontalAdvance(code)) << code.toStdString();
}

TEST_P(ClassAdminEditTest, OnlyAnAdministratorKeepsSchoolsAndSchoolYears)
{
    // The plain user comes first because nothing in the loop takes the administrator's rights away
    // again. Each pass opens a new editor, after the rights are settled.
    for (const bool administrator : {false, true}) {
        SCOPED_TRACE(administrator);
        if (administrator)
            BecomeAdministrator();
        const auto editor = OpenEditor(Id(QStringLiteral("Ekskolan")), Id(QStringLiteral("2025/26")));
        for (const char* name : {"btnNewSchoolYear", "btnDeleteSchoolYear", "btnNewSchool", "btnDeleteSchool"})
            EXPECT_EQ(Button(*editor->WorkArea(), name).isEnabled(), administrator) << name;
        // Adding a class doesn't depend on the administrator's rights, while deleting one stays
        // disabled in both passes because no class was given to OpenEditor.
        EXPECT_TRUE(Button(*editor->WorkArea(), "btnNewClass").isEnabled());
        EXPECT_FALSE(Button(*editor->WorkArea(), "btnDeleteClass").isEnabled()) << "no class chosen";
    }
}

TEST_P(ClassAdminEditTest, AnAddedPupilStartsOnTheViewDateInsideTheSchoolYear)
{
    const int cid = m_rows->AddPatient(QStringLiteral("Cid"), QStringLiteral("M"));
    const auto editor = OpenEditor(Id(QStringLiteral("Ekskolan")), Id(QStringLiteral("2025/26")), m_class3B);
    // Stands in for the patient choice that AddPupil asks for, and must therefore be alive when
    // that call is made.
    const ChosenPatients finder({cid});
    // The view date becomes the first day of the attendance: 6 October 2025 is expected as the
    // start, while the end is the last day of the school year.
    editor->WorkingDate()->SetDate({2025, 10, 6});
    editor->WorkArea()->AddPupil();
    auto rows = FacadeProxy::Call(Anna(), GetPupilAttendances, cid, 0);
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName(kName).AsString(), "3B");
    EXPECT_EQ(rows->FieldByName(kStartDate).AsDateTime().date(), QDate(2025, 10, 6));
    EXPECT_EQ(rows->FieldByName(kEndDate).AsDateTime().date(), kYearEnd);
    EXPECT_EQ(Column(*editor->WorkArea()->findChild<QTreeWidget*>(QStringLiteral("TreeList")), 2), (QStringList{"Bo", "Cid"}));
    EXPECT_EQ(Posted(WM_DATAROW_CHANGED), QList<qintptr>{0});
}

TEST_P(ClassAdminEditTest, APupilWithAnAttendanceInTheYearIsMovedNotAddedTwice)
{
    const auto editor = OpenEditor(Id(QStringLiteral("Ekskolan")), Id(QStringLiteral("2025/26")), m_class3B);
    // The move takes effect on the view date. With 3 November the attendance in 3A ends on 2
    // November and the one in 3B follows it, so the two periods don't overlap.
    editor->WorkingDate()->SetDate({2025, 11, 3});
    EXPECT_TRUE(editor->WorkArea()->AddPupilToClassChecked(m_alva, m_class3B));
    auto rows = FacadeProxy::Call(Anna(), GetPupilAttendances, m_alva, 0);
    // Two rows are one closed and one new attendance; the older one is read first.
    ASSERT_EQ(rows->RecordCount(), 2);
    rows->First();
    EXPECT_EQ(rows->FieldByName(kEndDate).AsDateTime().date(), QDate(2025, 11, 2));
    rows->Next();
    EXPECT_EQ(rows->FieldByName(kName).AsString(), "3B");
}

TEST_P(ClassAdminEditTest, MovingNeedsATargetClassAndPupils)
{
    const auto editor = OpenEditor(Id(QStringLiteral("Ekskolan")), Id(QStringLiteral("2025/26")));
    // One answer for each of the two calls below, queued up front.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    editor->MovePupils(false);
    // Now the work area has a class, so the next call gets past the check of the target and stops
    // at the lack of pupils to move.
    Choose(*editor->WorkArea()->Classes(), QStringLiteral("3B"));
    editor->MovePupils(true);
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Choose class to move pupils to.");
    EXPECT_EQ(m_dialogs.Calls()[1].text, "No pupils to move.");
}

TEST_P(ClassAdminEditTest, ThePickersPupilsMoveIntoTheWorkAreasClass)
{
    const auto editor = OpenEditor(Id(QStringLiteral("Ekskolan")), Id(QStringLiteral("2025/26")));
    editor->WorkingDate()->SetDate({2025, 11, 3});
    editor->SlideButtonClicked(); // the picker takes over the choice and is enabled
    TfrmClassAdmin& picker = *editor->Picker();
    EXPECT_TRUE(picker.isEnabled());
    // The class is picked last on each side, because Choose can only find a text that the list
    // already holds.
    Choose(*picker.SchoolYears(), QStringLiteral("2025/26"));
    Choose(*picker.Schools(), QStringLiteral("Ekskolan"));
    Choose(*picker.Classes(), QStringLiteral("3A"));
    Choose(*editor->WorkArea()->SchoolYears(), QStringLiteral("2025/26"));
    Choose(*editor->WorkArea()->Schools(), QStringLiteral("Ekskolan"));
    Choose(*editor->WorkArea()->Classes(), QStringLiteral("3B"));
    // With true the pupils go from the picker to the work area. No pupil is selected by the test,
    // and Alva still joins Bo in 3B.
    editor->MovePupils(true);
    EXPECT_EQ(Column(*editor->WorkArea()->findChild<QTreeWidget*>(QStringLiteral("TreeList")), 2), (QStringList{"Alva", "Bo"}));
}

TEST_P(ClassAdminEditTest, RemovingPupilsAsksFirst)
{
    const auto editor = OpenEditor(Id(QStringLiteral("Ekskolan")), Id(QStringLiteral("2025/26")), m_class3A);
    auto* pupils = editor->WorkArea()->findChild<QTreeWidget*>(QStringLiteral("TreeList"));
    pupils->topLevelItem(0)->setSelected(true);
    // The answers are used in this order: the first removal is declined and must leave Alva in the
    // list, the second is confirmed.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    editor->WorkArea()->RemovePupils();
    EXPECT_EQ(Column(*pupils, 2), QStringList{"Alva"});
    // The row is looked up and selected anew, so the second call has a pupil to remove whatever
    // the declined one did to the selection.
    pupils->topLevelItem(0)->setSelected(true);
    editor->WorkArea()->RemovePupils();
    EXPECT_EQ(pupils->topLevelItemCount(), 0);
    // The list alone would not prove the removal, so the attendance is also looked for through the
    // facade.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetPupilAttendances, m_alva, 0)->IsEmpty());
}

TEST_P(ClassAdminEditTest, AClassWithPupilsOrContactsIsKept)
{
    const auto editor = OpenEditor(Id(QStringLiteral("Ekskolan")), Id(QStringLiteral("2025/26")), m_class3A);
    // Yes confirms the deletion, and OK closes the message that then reports why it was not done.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    editor->WorkArea()->DeleteClass();
    EXPECT_EQ(m_dialogs.Calls().back().text, "School class contains pupils, delete operation will be aborted.");
    // Pupils only on another day than the view date: the server refuses, reported the same way.
    editor->WorkingDate()->SetDate({2026, 8, 1});
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    // Without the contacts, only the pupils' attendances are left as a reason to keep the class,
    // so the message about pupils is the right one to expect.
    SqlQuery(Db(), QStringLiteral("DELETE FROM class_contacts")).Exec();
    editor->WorkArea()->DeleteClass();
    EXPECT_EQ(m_dialogs.Calls().back().text, "School class contains pupils, delete operation will be aborted.");
    EXPECT_EQ(editor->WorkArea()->Classes()->count(), 2);
}

// BackendParamName builds the readable suffix of each test's name from its backend.
INSTANTIATE_TEST_SUITE_P(Backends, ClassAdminEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
