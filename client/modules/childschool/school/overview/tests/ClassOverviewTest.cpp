/*
 * Operates the class overview as a user would and checks the tree of classes, groups and pupils,
 * the filters, the tool bar, the preview and the commands and messages it sends. OpenOverview
 * gives a frame without any choice, and ChooseSchoolAndYear then fills the tree, so most tests
 * start with these two calls. Rows are looked up by a column and its text: a class by its id and
 * the notes group by a constant, both in colKind, and a pupil by name in colName. After moving the
 * selection, tests that look at the tool bar or the preview call the matching update method
 * themselves.
 */
#include "ChildControls.h"
#include "ClassAdmin_OverView.h"
#include "ClassTreeRows.h"
#include "SchoolFrameTest.h"

#include "ClassAdminSettings.h"
#include "ModalDialogs.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "PreViewSlide.h"
#include "PreViewRich.h"
#include "PanelHead.h"
#include "SchoolNote.h"
#include "TreeListChecks.h"
#include "ZVFrameData.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "frmFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

class ClassOverviewTest : public test::SchoolFrameTest {
protected:
    std::unique_ptr<TfrmClassAdminOverView> OpenOverview()
    {
        auto frame = OpenFrame<TfrmClassAdminOverView>(TViewState::vsNone);
        // A fixed size makes the column widths comparable; the width test passes the same 1000 by
        // 700.
        frame->resize(1000, 700);
        return frame;
    }

    template <typename Control>
    Control& Find(const QWidget& frame, const char* name)
    {
        // The control is dereferenced without a check, so a wrong name breaks the test at this
        // point.
        return *test::Control<Control>(frame, name);
    }

    // Chooses Ekskolan and 2025/26 as the user does.
    void ChooseSchoolAndYear(TfrmClassAdminOverView& frame)
    {
        // The school is chosen before the year, in the order a user would go.
        for (const auto& [name, text] : {std::pair{"cboSchool", "Ekskolan"}, {"cboSchoolYear", "2025/26"}}) {
            auto& list = Find<QComboBox>(frame, name);
            list.setCurrentIndex(list.findText(QString::fromLatin1(text)));
            // setCurrentIndex does not emit activated, which Qt keeps for user choices, so the
            // test emits it to set off what a real choice would.
            emit list.activated(list.currentIndex());
        }
    }

    // The texts of column 0 in display order, group rows in brackets.
    static QStringList Rows(const TZVTreeList& list)
    {
        QStringList rows;
        for (int index = 0; index < list.GetRowCount(); ++index) {
            const TZVTreeListRow* row = list.GetRow(index);
            const QString text = CellText(row, colClassText);
            // The brackets let one list of strings show both the order of the rows and which of
            // them are groups.
            rows << (row->GetIsGroup() ? QLatin1Char('[') + text + QLatin1Char(']') : text);
        }
        return rows;
    }

    int IndexOf(const TZVTreeList& list, int column, const QString& text) { return list.FindRow(column, text); }
};

TEST_P(ClassOverviewTest, TheNameColumnTakesTheFreeWidth)
{
    const auto frame = OpenOverview();
    TZVTreeList& list = frame->TreeList();
    // Nothing of the list's width may be left without a column; the name column takes up the rest
    // through its automatic width.
    EXPECT_EQ(test::UncoveredWidth(*frame, list, QSize(1000, 700)), 0);
    EXPECT_TRUE(list.GetColumn(colName)->GetAutoWidth());
}

TEST_P(ClassOverviewTest, FirstUseChoosesNoSchoolAndShowsAnEmptyTreeUntilTheUserChoosesOne)
{
    auto frame = OpenOverview();
    EXPECT_EQ(Find<QComboBox>(*frame, "cboSchool").currentIndex(), -1);
    EXPECT_EQ(Find<QComboBox>(*frame, "cboSchoolYear").currentIndex(), -1);
    // The tree stays empty and the pupil count blank, not 0, as long as no school is chosen.
    EXPECT_EQ(frame->TreeList().GetRowCount(), 0);
    EXPECT_TRUE(Find<QLabel>(*frame, "lblNUmberOfPupils").text().isEmpty());

    ChooseSchoolAndYear(*frame);
    // Both classes with their groups; the first class's groups are loaded.
    QStringList rows = Rows(frame->TreeList());
    // Class 3A gives six rows: itself, three groups, one contact and one pupil. Class 3B gives
    // four: itself and its three groups, still without content. The check also protects the access
    // to rows[5] below.
    ASSERT_EQ(rows.size(), 10);
    // A pupil's name stands in colName and not in the column that Rows reads, so it is put in by
    // hand before the comparison.
    rows[5] = CellText(frame->TreeList().GetRow(5), colName);
    EXPECT_EQ(rows,
              (QStringList{QStringLiteral("[3A]"), QStringLiteral("[Contact persons]"), QStringLiteral("Form teacher"),
                           QStringLiteral("[Notes]"), QStringLiteral("[Pupils]"), QStringLiteral("Alva"), QStringLiteral("[3B]"),
                           QStringLiteral("[Contact persons]"), QStringLiteral("[Notes]"), QStringLiteral("[Pupils]")}));
    const TZVTreeListRow* alva = frame->TreeList().GetRow(5);
    EXPECT_EQ(CellText(alva, colName), QStringLiteral("Alva"));
    EXPECT_EQ(CellText(alva, colPatientId), QString::number(m_alva));
    EXPECT_TRUE(IsPupilRow(alva));
    EXPECT_EQ(CellText(alva, colClassId), QString::number(m_class3A));
    // The count covers both classes although only Alva has a row so far, so it cannot come from
    // counting the pupil rows in the tree.
    EXPECT_EQ(Find<QLabel>(*frame, "lblNUmberOfPupils").text(), QStringLiteral("2"));
    // The empty notes group lost its expand button.
    EXPECT_FALSE(frame->TreeList().GetRow(3)->GetHasChildren());
    // The pupils group of 3B keeps its button because its content has not been loaded yet; without
    // it the user could not open the group.
    EXPECT_TRUE(frame->TreeList().GetRow(9)->GetHasChildren());
}

// The tab holding the overview names the chosen school and year once they are chosen.
TEST_P(ClassOverviewTest, TheCaptionShownInTheTabNamesTheChosenSchoolAndYear)
{
    auto frame = OpenOverview();
    QStringList shownCaptions;
    frame->SetOnStateChange([&shownCaptions](TZVFrame& sender, TFrameStates state, bool) {
        // The handler is told of other state changes too, so just those of the caption are
        // recorded.
        if (state == kFrameCaption)
            shownCaptions << sender.Caption();
    });
    ChooseSchoolAndYear(*frame);
    ASSERT_FALSE(shownCaptions.isEmpty());
    // School and year are chosen one after the other, so captions with only part of the choice may
    // come first; only the last one counts.
    EXPECT_EQ(shownCaptions.last(), QStringLiteral("School classes  Ekskolan 2025/26"));
}

TEST_P(ClassOverviewTest, AClassChoiceShowsThatClassAndTheGenderFilterItsPupils)
{
    auto frame = OpenOverview();
    ChooseSchoolAndYear(*frame);
    auto& classes = Find<QComboBox>(*frame, "cboClass");
    classes.setCurrentIndex(classes.findText(QStringLiteral("3B")));
    // Emitting the signal by hand makes the new index count as a user's choice.
    emit classes.activated(classes.currentIndex());
    EXPECT_EQ(Rows(frame->TreeList()).first(), QStringLiteral("[3B]"));
    // The row of a class holds its id as text in colKind, so -1 means that 3A has left the tree.
    EXPECT_EQ(frame->TreeList().FindRow(colKind, QString::number(m_class3A)), -1);
    EXPECT_EQ(frame->TreeList().FindRow(colName, QStringLiteral("Bo")) >= 0, true);
    // The count follows the class filter: 2 for both classes, 1 for 3B alone.
    EXPECT_EQ(Find<QLabel>(*frame, "lblNUmberOfPupils").text(), QStringLiteral("1"));

    // Bo is the boy in 3B: he disappears under the girls' filter and returns under the boys',
    // which shows that the tree is refilled on each click.
    Find<QRadioButton>(*frame, "rdoKonGirls").click();
    EXPECT_EQ(frame->TreeList().FindRow(colName, QStringLiteral("Bo")), -1);
    Find<QRadioButton>(*frame, "rdoKonBoys").click();
    EXPECT_GE(frame->TreeList().FindRow(colName, QStringLiteral("Bo")), 0);
}

TEST_P(ClassOverviewTest, AFocusedGroupRowClearsThePreviewWithItsHeadImage)
{
    auto frame = OpenOverview();
    ChooseSchoolAndYear(*frame);
    // The preview slide is opened first, before the preview form is looked up and filled.
    frame->PreViewSlide()->Button()->SetMiniMized(false);
    auto* preview = frame->findChild<TfrmPreViewRich*>();
    ASSERT_NE(preview, nullptr);
    TZVTreeList& list = frame->TreeList();
    list.SetSelectedIndex(list.FindRow(colName, QStringLiteral("Alva")));
    frame->UpdatePreview();
    const auto alva = qMakePair(QStringLiteral("Name:"), QStringLiteral("Alva"));
    // The pupil's row and image must be there first; otherwise the checks after the change of
    // focus would pass on a preview that was never filled.
    ASSERT_TRUE(preview->TextRows().contains(alva));
    ASSERT_GE(preview->Head()->ImageIndex(), 0) << "a pupil's preview shows the module image";
    // The first row of this kind is the notes group of 3A, which has no record of its own to
    // preview.
    list.SetSelectedIndex(list.FindRow(colKind, kNotesNode));
    frame->UpdatePreview();
    EXPECT_FALSE(preview->TextRows().contains(alva));
    // An image index of -1 stands for no image, so the head is cleared together with the text.
    EXPECT_EQ(preview->Head()->ImageIndex(), -1);
}

TEST_P(ClassOverviewTest, TheToolBarFollowsTheKindOfTheFocusedRow)
{
    auto frame = OpenOverview();
    ChooseSchoolAndYear(*frame);
    struct Case {
        const char* row;
        int column;
        QString text;
        bool note;
        bool pupil;
    };
    // Each case names a row by a column and its text and says whether a note can be added there
    // and whether the pupil commands apply. A class and a contact allow neither.
    const Case cases[] = {
        {"a class", colKind, QString::number(m_class3A), false, false},
        {"the notes group", colKind, kNotesNode, true, false},
        {"a contact", colClassText, QStringLiteral("Form teacher"), false, false},
        {"a pupil", colName, QStringLiteral("Alva"), false, true},
    };
    for (const Case& test : cases) {
        frame->TreeList().SetSelectedIndex(frame->TreeList().FindRow(test.column, test.text));
        // The buttons are brought up to date by a direct call, so the test does not depend on when
        // the frame would do so itself.
        frame->UpdateToolButtons();
        EXPECT_EQ(Find<QToolButton>(*frame, "btnAddNotes").isEnabled(), test.note) << test.row;
        // None of the four rows is a note, so there is nothing to edit in any case.
        EXPECT_FALSE(Find<QToolButton>(*frame, "btnEditNote").isEnabled()) << test.row;
        for (const char* name : {"btnOpenJournal", "btnPrintCasebook", "btnSendCaseBook"})
            EXPECT_EQ(Find<QToolButton>(*frame, name).isEnabled(), test.pupil) << test.row << " " << name;
    }
    frame->show();
    // isVisibleTo asks about the button relative to the frame, so the answer does not depend on
    // whether the window is really on the screen.
    EXPECT_FALSE(Find<QToolButton>(*frame, "btnResetChanges").isVisibleTo(frame.get()));
    EXPECT_FALSE(Find<QToolButton>(*frame, "btnSettings").isVisibleTo(frame.get()));
    Find<QCheckBox>(*frame, "chkNew").click();
    // The button for resetting changes appears only once the filter for new entries is ticked.
    EXPECT_TRUE(Find<QToolButton>(*frame, "btnResetChanges").isVisibleTo(frame.get()));
}

TEST_P(ClassOverviewTest, CommandsCarryTheirParameterLines)
{
    auto frame = OpenOverview();
    // This call comes before any choice on purpose: it becomes the first command, the one without
    // ids.
    frame->OpenAdmin();
    ChooseSchoolAndYear(*frame);
    const QString school = QString::number(Find<QComboBox>(*frame, "cboSchool").currentData().toInt());
    const QString year = QString::number(Find<QComboBox>(*frame, "cboSchoolYear").currentData().toInt());
    frame->TreeList().SetSelectedIndex(frame->TreeList().FindRow(colKind, kNotesNode));
    frame->AddNote();
    frame->TreeList().SetSelectedIndex(frame->TreeList().FindRow(colName, QStringLiteral("Alva")));
    frame->OpenJournal();
    frame->OpenAdmin();
    // The commands are expected in the order of the calls: administration, new note, journal,
    // administration again. The indexes used below rely on it.
    ASSERT_EQ(m_executed.size(), 4);
    // "&Admin" before any choice carries no ids.
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("miClassAdmin;mcNew;"))) << m_executed[0].toStdString();
    TZVOpenModuleCommand admin;
    admin.Parse(m_executed[0]);
    // Without a choice there must be no lines at all, rather than lines with 0 or -1.
    EXPECT_EQ(admin.ParamCommand().ParamList().Count(), 0) << m_executed[0].toStdString();
    // "&New" on the notes group: school, year and the group's class.
    EXPECT_TRUE(m_executed[1].startsWith(QStringLiteral("miClassAdmin;mcCustom1;"))) << m_executed[1].toStdString();
    // This only checks that the ids occur somewhere in the command; their order is checked for the
    // last command, which is parsed into lines.
    for (const QString& id : {school, year, QString::number(m_class3A)})
        EXPECT_TRUE(m_executed[1].contains(id)) << m_executed[1].toStdString();
    EXPECT_TRUE(m_executed[2].contains(QString::number(m_alva))) << m_executed[2].toStdString();
    // "&Admin" after the choice: one line each for the school, the year and the focused row's class.
    TZVOpenModuleCommand chosen;
    chosen.Parse(m_executed[3]);
    const TZVParamList& lines = chosen.ParamCommand().ParamList();
    ASSERT_EQ(lines.Count(), 3) << m_executed[3].toStdString();
    EXPECT_EQ(lines.GetDecodedLine(0), school);
    EXPECT_EQ(lines.GetDecodedLine(1), year);
    // The focused row is Alva's, so the class comes from the class id that a pupil row carries and
    // not from the class filter, which was left alone.
    EXPECT_EQ(lines.GetDecodedLine(2), QString::number(m_class3A));
}

TEST_P(ClassOverviewTest, FilterChoicesAreStoredAndRestored)
{
    {
        auto frame = OpenOverview();
        // Saving before any choice covers the empty case: no school and no year are stored as -1,
        // the index of an empty selection.
        frame->SaveFilterSettings();
        const TZVClassAdminSettings settings(*SessionFrameData().Settings());
        EXPECT_EQ(settings.School(), -1);
        EXPECT_EQ(settings.SchoolYear(), -1);
        ChooseSchoolAndYear(*frame);
        // The grade button is included so that a radio button is covered as well as the lists.
        Find<QRadioButton>(*frame, "btnGrade").click();
        frame->SaveFilterSettings();
    }
    // The first frame is gone by now, so the new one can have the choices only from the stored
    // settings.
    auto frame = OpenOverview();
    EXPECT_EQ(Find<QComboBox>(*frame, "cboSchool").currentText(), QStringLiteral("Ekskolan"));
    EXPECT_EQ(Find<QComboBox>(*frame, "cboSchoolYear").currentText(), QStringLiteral("2025/26"));
    // No class was chosen, so the class list returns to its first entry.
    EXPECT_EQ(Find<QComboBox>(*frame, "cboClass").currentIndex(), 0);
    EXPECT_TRUE(Find<QRadioButton>(*frame, "btnGrade").isChecked());
    // Restoring the choices must also fill the tree, without a signal from the lists.
    EXPECT_GT(frame->TreeList().GetRowCount(), 0);
}

TEST_P(ClassOverviewTest, AChangedClassIsRebuiltWithItsGroupsLoaded)
{
    auto frame = OpenOverview();
    ChooseSchoolAndYear(*frame);
    // Only the first class has its groups loaded after the choice, so Bo in 3B can appear only
    // through this notification.
    frame->DoDataRowChanged(TModuleID::miClassAdmin, m_class3B);
    const int classRow = frame->TreeList().FindRow(colKind, QString::number(m_class3B));
    ASSERT_GE(classRow, 0);
    EXPECT_GE(frame->TreeList().FindRow(colName, QStringLiteral("Bo")), 0);
    // A class that is not listed: rebuilt, no group loaded.
    frame->DoDataRowChanged(TModuleID::miClassAdmin, 999999);
    // Alva was listed before as well, so her absence shows that the tree was built anew and not
    // merely left unchanged.
    EXPECT_EQ(frame->TreeList().FindRow(colName, QStringLiteral("Bo")), -1);
    EXPECT_EQ(frame->TreeList().FindRow(colName, QStringLiteral("Alva")), -1);
}

TEST_P(ClassOverviewTest, SchoolActivitiesOpenForTheChosenSchoolAndAnnounceTheChange)
{
    auto frame = OpenOverview();
    frame->OpenSchoolActivities(); // no school chosen: nothing opens
    ChooseSchoolAndYear(*frame);
    QString caption;
    // The handler has to be in place before the dialog opens, because the call that opens it
    // returns only when the dialog is closed; accept closes it from inside.
    test::OnNextModal<TSchoolNotes>([&caption](TSchoolNotes& dialog) {
        caption = dialog.windowTitle();
        dialog.accept();
    });
    // Posted is called once before the dialog and once after it, and the second call must report a
    // single message.
    Posted(1042);
    frame->OpenSchoolActivities();
    // The title is built from the names of the chosen school and year, so it also shows that the
    // dialog got the right ones.
    EXPECT_EQ(caption, QStringLiteral("Activities on Ekskolan during school year 2025/26"));
    // The message is sent although nothing was changed in the dialog: closing it with OK is
    // enough.
    EXPECT_EQ(Posted(1042).size(), 1);
}

TEST_P(ClassOverviewTest, TheOptionSlideShowsItsLabelsAndListsWhole)
{
    auto frame = OpenOverview();
    ChooseSchoolAndYear(*frame);
    // The slide is fixed open and the frame shown, since widths mean something only after a real
    // layout.
    frame->SlidePanel()->SetPanelState(TPanelState::spFixed);
    frame->show();
    QCoreApplication::processEvents();
    const auto& filters = Find<QWidget>(*frame, "pnlFilters");
    const QList<QComboBox*> lists = filters.findChildren<QComboBox*>();
    // School, year and class make three lists; the check keeps the loop below from passing on an
    // empty list.
    ASSERT_GE(lists.size(), 3);
    for (const QComboBox* list : lists)
        EXPECT_GE(list->width(), list->sizeHint().width()) << list->objectName().toStdString();
    // A label narrower than its size hint would show its text cut off.
    for (const QLabel* label : filters.findChildren<QLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    ASSERT_TRUE(frame->grab().save(QStringLiteral("class-overview-options.png")));
}

TEST_P(ClassOverviewTest, Screenshot)
{
    auto frame = OpenOverview();
    ChooseSchoolAndYear(*frame);
    frame->TreeList().SetSelectedIndex(frame->TreeList().FindRow(colName, QStringLiteral("Alva")));
    frame->UpdateToolButtons();
    frame->show();
    QCoreApplication::processEvents();
    const QString file = QStringLiteral("class-overview.png");
    // The picture is written to the working directory and not compared with another; the test
    // fails only if it cannot be saved.
    ASSERT_TRUE(frame->grab().save(file));
}

// Tests written with TEST_P run only through such an instantiation; here each runs once, on
// SQLite.
INSTANTIATE_TEST_SUITE_P(Backends, ClassOverviewTest, ::testing::Values(test::TestBackend::SQLite), test::BackendParamName);

} // namespace
} // namespace qor
