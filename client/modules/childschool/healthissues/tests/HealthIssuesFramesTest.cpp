/*
 * Works the module's frames as a user would: the overview, the frames for new, edited and viewed
 * issues, the discontinue dialog and the mini panels. A test writes issues to the server, opens a
 * frame, uses its widgets and mostly reads the rows back, so that both display and storage are
 * checked. The fixture holds a clock set to kProgramNow, which makes dates filled in by the
 * program predictable. A modal dialog blocks the click that opens it, so its answer is always
 * prepared before that click.
 */
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "ListWidgetCaptions.h"
#include "ManualClock.h"
#include "frmHealthIssues.h"
#include "HealthIssueCasebookTest.h"
#include "HealthIssueDetails.h"
#include "HealthIssueFacade.h"
#include "HealthIssues_Edit.h"
#include "HealthIssues_Mini.h"
#include "HealthIssues_New.h"
#include "HealthIssues_OverView.h"
#include "HealthIssues_View.h"
#include "HealthIssuesSettings.h"
#include "ModalDialogs.h"
#include "ModuleFrameTesting.h"
#include "PostedMessages.h"
#include "PreviewStateChecks.h"
#include "PreviewRecording.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "ZVMiniStringGrid.h"
#include "TreeListChecks.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVSortOrderGroup.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace HealthIssueFacade;
using namespace HealthIssueFacade::Fields;
using Overview = TfrmHealthIssuesOverView;
using test::PostedMessages;

// The program's day in these tests, which is not the machine's.
const QDateTime kProgramNow(QDate(2025, 2, 12), QTime(9, 30));

// The program's day as the frames write it, for comparing with dates they fill in themselves. It
// comes from kProgramNow and not from the machine, so the tests give the same result on another
// day.
QString Today()
{
    return DateToShortStr(false, kProgramNow);
}

// Adds registers and an issue type to the casebook world and offers short ways to open the
// overview, read its lines and fetch rows from the server.
class HealthIssuesFramesTest : public test::HealthIssueCasebookTest {
protected:
    void SetUp() override
    {
        HealthIssueCasebookTest::SetUp();
        // The base may have skipped the test, which does not stop this function by itself.
        if (IsSkipped())
            return;
        m_childIssues = AddRegister(m_primary, QStringLiteral("Child health issues"),
                                    {QStringLiteral("Asthma"), QStringLiteral("Eczema")});
        // The false makes this register inactive; it is there to be left out of the choices.
        AddRegister(m_primary, QStringLiteral("Old register"), {QStringLiteral("Rickets")}, false);
        m_school = AddRegister(m_primary, QStringLiteral("School health issues"), {QStringLiteral("Headache")});
        m_chronic = AddIssueType(QStringLiteral("Chronic"));
    }

    // The module's settings item, as the frames find it.
    TRegItem& ModuleItem()
    {
        // A missing item is added, so a test can put a value under it before a frame has stored
        // one.
        bool create = true;
        return *m_session.Settings()->FindOrAdd(QStringLiteral("dbUser\\Module\\miHealthIssue"), create);
    }

    // Deletes on the server only; an open overview is not told. Row has already put the set on its
    // record, which Delete needs.
    void Delete(int dataRowId)
    {
        const FacadeDataSet row = Row(dataRowId);
        row->Delete();
        FacadeProxy::Call(Anna(), kRows.SaveRecordset, *row);
    }

    // The rows of the casebook's patient, read from the server at each call, so a set fetched
    // before a save does not show it.
    std::unique_ptr<DataSet> Rows() { return FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary); }

    // Fetches one issue fresh from the server and stands on its record, ready for reading fields
    // or for Edit and Delete.
    FacadeDataSet Row(int id)
    {
        FacadeDataSet row = FacadeProxy::Call(Anna(), kRows.GetDataRow, id);
        row->First();
        return row;
    }

    // The entries of a box in order, including an empty one, so that comparing also shows what is
    // not offered.
    static QStringList Texts(const QComboBox& box)
    {
        QStringList texts;
        for (int i = 0; i < box.count(); ++i)
            texts << box.itemText(i);
        return texts;
    }

    // Opens the overview through the module and loads it. Null comes back when no such frame was
    // made, so the tests assert before using it. Issues should be added before the call, as
    // InitializeFrame loads the list.
    Overview* OpenOverview()
    {
        auto* overview = Open<Overview>(TModuleCommand::mcOverView);
        if (overview)
            overview->InitializeFrame();
        return overview;
    }

    // Group rows as "# caption", issues by their name, in list order.
    static QStringList Lines(Overview& overview)
    {
        QStringList lines;
        TZVTreeList& list = overview.TreeList();
        for (int i = 0; i < list.GetRowCount(); ++i) {
            const TZVTreeListRow* row = list.GetRow(i);
            // A group row has its caption in the date column, so that is where the text is taken
            // from.
            lines << (row->GetIsGroup() ? QStringLiteral("# ") + row->GetCell(Overview::colDate)->GetText()
                                        : row->GetCell(Overview::colName)->GetText());
        }
        return lines;
    }

    // Selects by name, so the tests do not depend on the row's place among the groups. With two
    // issues of one name it could not choose between them.
    static void Select(Overview& overview, const QString& name)
    {
        overview.TreeList().SetSelectedIndex(overview.TreeList().FindRow(Overview::colName, name));
    }

    // Tells whether the named button can be used. A button that is not found is a failure of its
    // own and reads as disabled, so a wrong name cannot pass as a disabled button.
    static bool Enabled(QWidget& frame, const char* button)
    {
        auto* found = frame.findChild<QAbstractButton*>(QString::fromLatin1(button));
        EXPECT_NE(found, nullptr) << button;
        return found && found->isEnabled();
    }

    // A date in May 2024 for an issue; a higher day is newer and, by default, stands higher in its
    // group.
    QDateTime Day(int day) const { return {QDate(2024, 5, day), QTime(10, 0)}; }

    // Ids of the two active registers and the active issue type, given by the server in SetUp.
    int m_childIssues = 0;
    int m_school = 0;
    int m_chronic = 0;
    // Holds the program's time for as long as the fixture lives, which covers SetUp and the test
    // body.
    const test::ManualClock m_clock{kProgramNow};
};

// The overview is made in a casebook but not in patient administration, and mcSettings gives no
// frame even in a casebook.
TEST_P(HealthIssuesFramesTest, TheModuleMakesItsFrameForEachCommandKindAndContainer)
{
    const struct {
        ContainerType container;
        TModuleCommand command;
        const char* frameClass; // empty: no frame
    } cases[] = {{ContainerType::ctCasebook, TModuleCommand::mcOverView, "qor::TfrmHealthIssuesOverView"},
                 {ContainerType::ctPatientAdm, TModuleCommand::mcOverView, ""},
                 {ContainerType::ctCasebook, TModuleCommand::mcNew, "qor::TfrmHealthIssuesNew"},
                 {ContainerType::ctCasebook, TModuleCommand::mcEdit, "qor::TfrmHealthIssuesEdit"},
                 {ContainerType::ctCasebook, TModuleCommand::mcView, "qor::TfrmHealthIssuesView"},
                 {ContainerType::ctCasebook, TModuleCommand::mcSettings, ""}};
    for (const auto& c : cases) {
        m_container.kind = c.container;
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miHealthIssue));
        command.SetCommand(c.command);
        // Starts as null, so a kind without a frame compares as the empty class name; deleting
        // null afterwards does nothing. A frame made is deleted at once and does not pile up under
        // m_owner.
        QWidget* frame = nullptr;
        m_module->CreateFrame(&m_owner, frame, command);
        EXPECT_EQ(frame ? QString::fromLatin1(frame->metaObject()->className()) : QString(), QString::fromLatin1(c.frameClass))
            << int(c.command) << " in " << int(c.container);
        delete frame;
    }
}

// Picks Asthma twice and Eczema once, gives two of the three details of their own and saves them
// together. The rows must then differ only where something was entered.
TEST_P(HealthIssuesFramesTest, PickedIssuesAreSavedAsOneRowEachOfThePartyInOneCall)
{
    bool create = true;
    // The remembered register has to be in the settings before the frame opens, as it decides
    // which register is chosen at the start.
    ModuleItem().FindOrAdd(QStringLiteral("LastRegisterID"), create)->SetValue(QString::number(m_childIssues));
    // This date ends up as the rows' DataDate, while the debut follows the program's clock: 1 June
    // 2024 against 12 February 2025.
    m_party.SetDataDate(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
    auto frame = OpenFrame<TfrmHealthIssuesNew>(TViewState::vsNew);
    EXPECT_EQ(Texts(frame->Registers()), (QStringList{"Child health issues", "School health issues"}))
        << "inactive registers are not offered";
    EXPECT_EQ(frame->Registers().currentText(), QStringLiteral("Child health issues")) << "the one chosen last";
    ASSERT_EQ(test::ListCaptions(frame->Items()), (QStringList{"Asthma", "Eczema"}));
    for (const QTreeWidget* list : {&frame->Items(), &frame->PickedList()})
        EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Name")) << list->objectName().toStdString();
    // Nothing is picked yet, so there is nothing to save.
    EXPECT_FALSE(Enabled(*frame, "btnSave"));

    frame->Items().setCurrentItem(frame->Items().topLevelItem(0));
    frame->btnAddClick();
    frame->btnAddClick();
    frame->Items().setCurrentItem(frame->Items().topLevelItem(1));
    frame->btnAddClick();
    ASSERT_EQ(frame->Picked()->RecordCount(), 3) << "the same issue twice gives two rows";
    EXPECT_TRUE(frame->IsModified());
    // The details belong to the picked issue that is selected, here the one added last. Tracking,
    // type and comment therefore go to Eczema alone.
    THealthIssueDetails& details = frame->Details();
    EXPECT_EQ(details.Debut().text(), Today()) << "a picked issue starts today";
    details.Public().setChecked(true);
    details.IssueType().setCurrentIndex(details.IssueType().findData(m_chronic));
    details.Comment().setPlainText(QStringLiteral("Itches at night"));
    // Selecting another picked issue moves the details to it, so the next debut is written to the
    // first Asthma and the two before it stay as they are.
    frame->PickedList().setCurrentItem(frame->PickedList().topLevelItem(0));
    details.Debut().setText(QStringLiteral("spring 2018"));

    PostedMessages posted;
    ASSERT_TRUE(frame->Save());
    // Three rows are saved but only one message with this number is posted, as they go in a single
    // call.
    EXPECT_EQ(posted.Drain().filter(QStringLiteral("1042:")).size(), 1);
    const auto rows = Rows();
    ASSERT_EQ(rows->RecordCount(), 3);
    QStringList saved;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        EXPECT_EQ(rows->FieldByName(kHealthIssuesListID).AsInteger(), m_childIssues);
        EXPECT_EQ(rows->FieldByName(QStringLiteral("OwnedBy")).AsInteger(), m_annaDataId);
        EXPECT_EQ(rows->FieldByName(QStringLiteral("DataDate")).AsDateTime().date(), QDate(2024, 6, 1));
        EXPECT_TRUE(rows->FieldByName(QStringLiteral("SignedBy")).IsNull()) << "saved, not signed";
        // Joined as name|debut|tracking|type|comment. A null reads as an empty text here, so an
        // untouched Asthma ends in three bars.
        saved << QStringList{rows->FieldByName(kName).AsString(), rows->FieldByName(kStartDate).AsString(),
                             rows->FieldByName(kHPrivate).AsString(), rows->FieldByName(kIssueTypeText).AsString(),
                             rows->FieldByName(kComment).AsString()}
                     .join(u'|');
    }
    EXPECT_EQ(saved, (QStringList{"Asthma|spring 2018|||", "Asthma|" + Today() + "|||",
                                  "Eczema|" + Today() + "|True|Chronic|Itches at night"}))
        << "an untouched tracking mark stays null; the debut is stored as typed";
    EXPECT_FALSE(frame->IsModified());
}

// No register has the remembered id, so none is chosen, no issues are listed and nothing can be
// added until the user chooses.
TEST_P(HealthIssuesFramesTest, AForgottenRegisterOffersNoneAndTheChosenOneIsRemembered)
{
    bool create = true;
    ModuleItem().FindOrAdd(QStringLiteral("LastRegisterID"), create)->SetValue(QString::number(m_school + 100));
    auto frame = OpenFrame<TfrmHealthIssuesNew>(TViewState::vsNew);
    EXPECT_EQ(frame->Registers().currentIndex(), -1);
    EXPECT_EQ(frame->Items().topLevelItemCount(), 0);
    EXPECT_FALSE(Enabled(*frame, "btnAdd"));

    // Index 1 is the school register, after the child register. setCurrentIndex does not emit
    // activated, so the signal is sent by hand as for a user's choice.
    frame->Registers().setCurrentIndex(1);
    emit frame->Registers().activated(1);
    EXPECT_EQ(test::ListCaptions(frame->Items()), (QStringList{"Headache"}));
    EXPECT_TRUE(Enabled(*frame, "btnAdd"));
    frame->Items().setCurrentItem(frame->Items().topLevelItem(0));
    frame->btnAddClick();
    EXPECT_TRUE(Enabled(*frame, "btnDelete"));
    // With its only picked issue gone the frame counts as unmodified again, and there is nothing
    // left to remove.
    frame->btnDeleteClick();
    EXPECT_FALSE(frame->IsModified()) << "the last picked issue removed";
    EXPECT_FALSE(Enabled(*frame, "btnDelete"));
    // The choice is written to the settings here, replacing the id that no register had.
    frame->SaveUserSettings(ModuleItem());
    EXPECT_EQ(TZVHealthIssueSettings(&ModuleItem()).LastRegisterID(), m_school);
}

// An issue already discontinued can still be edited, but only in its details: register and pick
// list are shown and locked. Saving also has to announce the row that holds the discontinuation.
TEST_P(HealthIssuesFramesTest, EditingChangesTheDetailsAndAnnouncesTheDiscontinuationToo)
{
    const int id = AddIssueId({.name = QStringLiteral("Asthma"),
                               .startDate = QStringLiteral("2018-10-15"),
                               .onTracking = true,
                               .comment = QStringLiteral("Inhaler"),
                               .registerId = m_childIssues});
    Discontinue(id, QStringLiteral("Gone"), QStringLiteral("2024-06-01"));
    // The discontinuation is a row of its own, whose id the issue keeps; it is read now to be
    // looked for among the messages later.
    const int cancelId = Row(id)->FieldByName(kCancelDataRowID).AsInteger();
    auto frame = OpenFrame<TfrmHealthIssuesEdit>(TViewState::vsEdit, id);
    EXPECT_EQ(frame->Registers().currentText(), QStringLiteral("Child health issues"));
    EXPECT_FALSE(frame->Registers().isEnabled());
    const THealthIssueForm& form = frame->Form();
    for (QWidget* picker : std::initializer_list<QWidget*>{form.items, form.add, form.remove})
        EXPECT_FALSE(picker->isEnabled()) << picker->objectName().toStdString();
    ASSERT_EQ(form.picked->topLevelItemCount(), 1);
    EXPECT_EQ(form.picked->currentItem()->text(0), QStringLiteral("Asthma")) << "the issue is the one selected entry";
    QStringList captions;
    // Counts only labels tied to an input by a buddy, so a caption without its field would be
    // missed here.
    for (const QLabel* label : frame->findChildren<QLabel*>())
        if (label->buddy())
            captions << label->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("Health Issues:")));
    EXPECT_TRUE(captions.contains(QStringLiteral("Selected health issues:")));
    EXPECT_EQ(frame->findChild<QLabel*>(QStringLiteral("lblName")), nullptr);
    THealthIssueDetails& details = frame->Details();
    EXPECT_EQ(details.Debut().text(), QStringLiteral("2018-10-15"));
    EXPECT_EQ(details.Ended().text(), QStringLiteral("2024-06-01"));
    EXPECT_TRUE(details.Public().isChecked());
    EXPECT_FALSE(frame->IsModified());

    // Only the end date is changed; everything else checked below must come through the save as it
    // was.
    details.Ended().setText(QString());
    EXPECT_TRUE(frame->IsModified());
    PostedMessages posted;
    ASSERT_TRUE(frame->Save());
    const QStringList messages = posted.Drain();
    // One message names the issue and another its discontinuation, so lists showing either can
    // follow.
    EXPECT_TRUE(messages.contains(QStringLiteral("1038:%1").arg(id)));
    EXPECT_TRUE(messages.contains(QStringLiteral("1038:%1").arg(cancelId)));
    const FacadeDataSet row = Row(id);
    // The issue was added, discontinued and now saved, which brings it to version 3.
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 3);
    EXPECT_EQ(row->FieldByName(kEndDate).AsString(), QString());
    EXPECT_TRUE(row->FieldByName(kHPrivate).AsBoolean()) << "untouched details stay";
    // The discontinuation had already put its own comment in place of Inhaler, and that one is
    // kept.
    EXPECT_EQ(row->FieldByName(kComment).AsString(), QStringLiteral("Gone"));
}

// An inactive type is offered only to the issue that already has it. Without that entry an edit of
// something else could lose the type.
TEST_P(HealthIssuesFramesTest, AnIssueTypeNoLongerOfferedIsShownAndKeptUntilChanged)
{
    const int retired = AddIssueType(QStringLiteral("Retired type"), false);
    const int id = AddIssueId({.name = QStringLiteral("Asthma"), .registerId = m_childIssues});
    const FacadeDataSet row = Row(id);
    // The type is put on the row directly, id and text together, since the boxes would not offer
    // an inactive one.
    row->Edit();
    row->FieldByName(kIssueType).SetAsInteger(retired);
    row->FieldByName(kIssueTypeText).SetAsString(QStringLiteral("Retired type"));
    row->Post();
    FacadeProxy::Call(Anna(), kRows.SaveRecordset, *row);

    auto frame = OpenFrame<TfrmHealthIssuesEdit>(TViewState::vsEdit, id);
    QComboBox& types = frame->Details().IssueType();
    EXPECT_EQ(Texts(types), (QStringList{"", "Chronic", "Retired type"})) << "only active types and the stored one";
    EXPECT_EQ(types.currentText(), QStringLiteral("Retired type"));
    // Changes the comment so that there is something to save while the type box is left alone.
    frame->Details().Comment().setPlainText(QStringLiteral("still there"));
    ASSERT_TRUE(frame->Save());
    EXPECT_EQ(Row(id)->FieldByName(kIssueType).AsInteger(), retired) << "an untouched box keeps the type";

    auto again = OpenFrame<TfrmHealthIssuesEdit>(TViewState::vsEdit, id);
    // Index 0 is the empty entry. Choosing it clears both the type's id and the text stored beside
    // it to null.
    again->Details().IssueType().setCurrentIndex(0);
    ASSERT_TRUE(again->Save());
    EXPECT_TRUE(Row(id)->FieldByName(kIssueType).IsNull()) << "the empty entry clears the type";
    EXPECT_TRUE(Row(id)->FieldByName(kIssueTypeText).IsNull());
}

// Covers the four kinds of issue. An end date or a discontinuation moves one to the previous
// group; inside a group the newest comes first, so plain from 4 May stands above tracked from 1
// May.
TEST_P(HealthIssuesFramesTest, TheOverviewGroupsCurrentAndPreviousIssuesAndMarksTrackedOnes)
{
    AddIssueId({.name = QStringLiteral("tracked"), .onTracking = true, .dataDate = Day(1), .registerId = m_childIssues});
    AddIssueId(
        {.name = QStringLiteral("ended"), .endDate = QStringLiteral("2024-05-20"), .onTracking = true, .dataDate = Day(2)});
    Discontinue(AddIssueId({.name = QStringLiteral("discontinued"), .dataDate = Day(3)}));
    AddIssueId({.name = QStringLiteral("plain"), .dataDate = Day(4)});
    Overview* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(Lines(*overview),
              (QStringList{"# Current health issues", "plain", "tracked", "# Previous health issues", "discontinued", "ended"}));
    TZVTreeList& list = overview->TreeList();
    const TZVTreeListRow* tracked = list.GetRow(list.FindRow(Overview::colName, QStringLiteral("tracked")));
    EXPECT_EQ(tracked->GetCell(Overview::colTracking)->GetImageIndex(), 22);
    EXPECT_EQ(tracked->GetCell(Overview::colRegister)->GetText(), QStringLiteral("Child health issues"));
    // This issue is on tracking too, so it is its end date that takes the mark away.
    const TZVTreeListRow* ended = list.GetRow(list.FindRow(Overview::colName, QStringLiteral("ended")));
    EXPECT_LT(ended->GetCell(Overview::colTracking)->GetImageIndex(), 0) << "previous issues carry no mark";

    const QStringList buttons = test::ToolButtonNames(*overview->ToolBar());
    EXPECT_EQ(buttons.indexOf("btnDiscontinue") + 1, buttons.indexOf("btnDelete")) << "Discontinue stands before Delete";
    EXPECT_EQ(buttons.indexOf("btnSign") + 1, buttons.indexOf("btnDiscontinue"));
    // The buttons are read after RefreshData, once the new selection is in place. An end date
    // alone does not rule out discontinuing, but a discontinuation does.
    Select(*overview, QStringLiteral("ended"));
    overview->RefreshData();
    EXPECT_TRUE(Enabled(*overview, "btnDiscontinue")) << "an ended issue can still be discontinued";
    Select(*overview, QStringLiteral("discontinued"));
    overview->RefreshData();
    EXPECT_FALSE(Enabled(*overview, "btnDiscontinue"));

    // Turns the order round inside each group; the groups themselves keep their places.
    overview->Ascending().setChecked(true);
    EXPECT_EQ(Lines(*overview),
              (QStringList{"# Current health issues", "tracked", "plain", "# Previous health issues", "ended", "discontinued"}));
}

// The date shares its cell with the check box and loses room to the indentation under the group,
// so it needs more than the text's own width.
TEST_P(HealthIssuesFramesTest, AnIssuesDateIsShownWholeUnderItsGroup)
{
    AddIssueId({.name = QStringLiteral("plain"), .dataDate = Day(4)});
    Overview* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    TZVTreeList& list = overview->TreeList();
    const TZVTreeListRow* plain = list.GetRow(list.FindRow(Overview::colName, QStringLiteral("plain")));
    ASSERT_NE(plain, nullptr);
    const QModelIndex date = list.GetModel().IndexOf(*plain);

    const QRect cell = list.GetGrid().visualRect(date);
    // An empty rectangle would mean that the row is not laid out, for instance in a closed group,
    // and the width would say nothing.
    ASSERT_FALSE(cell.isEmpty());
    EXPECT_GE(cell.width(), list.GetGrid().sizeHintForIndex(date).width())
        << "the date, its check box and the group's indentation";
}

// The list's "Sort order" is the list overviews' group: newest first, oldest first once "Date
// ascending" is clicked.
TEST_P(HealthIssuesFramesTest, TheOverviewShowsACommentOfSeveralLinesOnOneLine)
{
    // The two comments break their line differently, with a newline alone and with a carriage
    // return before it. Both must give a single space, not two.
    AddIssueId({.name = QStringLiteral("typed"), .comment = QStringLiteral("first\nsecond")});
    AddIssueId({.name = QStringLiteral("imported"), .comment = QStringLiteral("one\r\ntwo")});
    Overview* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    TZVTreeList& list = overview->TreeList();
    const auto comment = [&list](const char* name) {
        return list.GetRow(list.FindRow(Overview::colName, QString::fromLatin1(name)))->GetCell(Overview::colComment)->GetText();
    };
    EXPECT_EQ(comment("typed"), QStringLiteral("first second"));
    EXPECT_EQ(comment("imported"), QStringLiteral("one two"));
}

// Uses the check shared by overviews with a preview, so this overview has to keep to the same
// behaviour.
TEST_P(HealthIssuesFramesTest, TheOverviewsPreviewStartsMinimisedUntilTheKeptStateOpensIt)
{
    Overview* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    test::ExpectPreviewStartsMinimisedUntilKeptOpen(*overview);
}

// The frame's own Ascending must be the very button of the sort group, not a second one beside it;
// otherwise the two could disagree about the order.
TEST_P(HealthIssuesFramesTest, TheSortOrderIsTheListOverviewsGroup)
{
    AddIssueId({.name = QStringLiteral("older"), .dataDate = Day(1)});
    AddIssueId({.name = QStringLiteral("newer"), .dataDate = Day(2)});
    Overview* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    ASSERT_NE(overview->SortOrder(), nullptr);
    EXPECT_EQ(&overview->Ascending(), overview->findChild<QRadioButton*>(QStringLiteral("rdoAscending")));
    EXPECT_EQ(Lines(*overview), (QStringList{"# Current health issues", "newer", "older", "# Previous health issues"}));

    // A click and not setChecked, so the list is sorted again as it would be for a user.
    overview->SortOrder()->AscendingButton().click();

    EXPECT_TRUE(overview->SortOrder()->Ascending());
    EXPECT_EQ(Lines(*overview), (QStringList{"# Current health issues", "older", "newer", "# Previous health issues"}));
}

// Ticks one current and one previous issue, signs them and then deletes them. The third issue is
// never ticked and must come through both steps untouched.
TEST_P(HealthIssuesFramesTest, CheckedIssuesOfBothGroupsAreSignedAndDeletedTogether)
{
    AddIssueId({.name = QStringLiteral("current"), .dataDate = Day(1)});
    AddIssueId({.name = QStringLiteral("ended"), .endDate = QStringLiteral("2024-05-20"), .dataDate = Day(2)});
    AddIssueId({.name = QStringLiteral("kept"), .dataDate = Day(3)});
    Overview* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    TZVTreeList& list = overview->TreeList();
    // Puts the boxes of both issues in the wanted state. The ASSERT inside ends the lambda only,
    // so the test itself goes on after a failure.
    const auto check = [&list](bool checked) {
        for (const char* name : {"current", "ended"})
            ASSERT_TRUE(
                test::ClickCheckBox(list, *list.GetRow(list.FindRow(Overview::colName, QString::fromLatin1(name))), checked));
    };
    check(true);
    overview->btnSignClick();
    const auto rows = Rows();
    for (rows->First(); !rows->Eof(); rows->Next())
        EXPECT_EQ(rows->FieldByName(QStringLiteral("SignedBy")).IsNull(), rows->FieldByName(kName).AsString() == "kept")
            << rows->FieldByName(kName).AsString().toStdString();

    // Asked for again before deleting, so both boxes are ticked whatever signing did to them.
    check(true);
    // The answer is queued first, because the delete click opens the question and waits for it.
    m_dialogs.AnswerMessage(ModalResult::mrOk);
    overview->btnDeleteClick();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Do you want to delete 2 registrations?"));
    // The previous group has lost its only issue but keeps its heading.
    EXPECT_EQ(Lines(*overview), (QStringList{"# Current health issues", "kept", "# Previous health issues"}));
    EXPECT_EQ(Rows()->RecordCount(), 1);
}

// The three cases settle the end date: a typed one is used, else the issue's own, else the
// program's day. Thus an issue ended on 20 May 2024 keeps that date although the program's day is
// in 2025.
TEST_P(HealthIssuesFramesTest, DiscontinuingSendsTheEndDateOrTodayAndTheComment)
{
    const struct {
        QString endDate;
        QString typedEnd; // empty: untouched
        QString sentEnd;
    } cases[] = {{QString(), QString(), Today()},
                 {QStringLiteral("2024-05-20"), QString(), QStringLiteral("2024-05-20")},
                 {QString(), QStringLiteral("2024-06-02"), QStringLiteral("2024-06-02")}};
    for (const auto& c : cases) {
        const int id = AddIssueId({.name = QStringLiteral("Asthma"),
                                   .startDate = QStringLiteral("2018-10-15"),
                                   .endDate = c.endDate,
                                   .comment = QStringLiteral("keep me"),
                                   .registerId = m_childIssues});
        Overview* overview = OpenOverview();
        ASSERT_NE(overview, nullptr);
        Select(*overview, QStringLiteral("Asthma"));
        QString shownRegister;
        // Registered before the click below, which returns only after the dialog has closed. The
        // texts are read in the handler while the dialog still exists.
        test::OnNextModal<TfrmDiscontinue>([&](TfrmDiscontinue& dialog) {
            shownRegister = dialog.findChild<QLabel*>("lblDataRegister")->text();
            if (!c.typedEnd.isEmpty()) {
                auto* edit = dialog.findChild<QLineEdit*>("edtTo");
                edit->setText(c.typedEnd);
                // QLineEdit emits textEdited only for typing and not for setText, so it is sent by
                // hand; the dialog has to see the end date as changed.
                emit edit->textEdited(c.typedEnd);
            }
            dialog.findChild<QPushButton*>("btnOK")->click();
        });
        PostedMessages posted;
        overview->btnDiscontinueClick();
        EXPECT_TRUE(posted.Drain().contains(QStringLiteral("1038:%1").arg(id)));
        EXPECT_EQ(shownRegister, QStringLiteral("Child health issues"));
        const FacadeDataSet row = Row(id);
        EXPECT_FALSE(row->FieldByName(kCancelDataRowID).IsNull());
        EXPECT_EQ(row->FieldByName(kEndDate).AsString(), c.sentEnd);
        EXPECT_EQ(row->FieldByName(kComment).AsString(), QStringLiteral("keep me")) << "an untouched memo keeps it";
        // The next case adds another issue of the same name, and Select could find the wrong one
        // if this stayed.
        Delete(id);
        delete overview;
    }
}

// The old comment stands in the dialog from the start and is stored as the memo holds it on OK, so
// an untouched one survives and an empty one stays empty.
TEST_P(HealthIssuesFramesTest, TheDiscontinueDialogShowsTheCommentAsItStandsAndStoresWhatIsTyped)
{
    const struct {
        const char* comment;
        const char* typed; // null: untouched
        const char* stored;
    } cases[] = {{"keep me", nullptr, "keep me"}, {"", nullptr, ""}, {"old", "old, outgrown", "old, outgrown"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comment);
        const int id = AddIssueId({.name = QStringLiteral("Asthma"), .comment = QString::fromUtf8(c.comment)});
        Overview* overview = OpenOverview();
        ASSERT_NE(overview, nullptr);
        Select(*overview, QStringLiteral("Asthma"));
        QString shown;
        QString caption;
        test::OnNextModal<TfrmDiscontinue>([&](TfrmDiscontinue& dialog) {
            auto* memo = dialog.findChild<QPlainTextEdit*>("memComment");
            shown = memo->toPlainText();
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                if (label->buddy() == memo)
                    caption = label->text();
            if (c.typed)
                memo->setPlainText(QString::fromUtf8(c.typed));
            dialog.findChild<QPushButton*>("btnOK")->click();
        });
        overview->btnDiscontinueClick();
        EXPECT_EQ(shown, QString::fromUtf8(c.comment));
        EXPECT_EQ(caption, QStringLiteral("Comment:"));
        EXPECT_EQ(Row(id)->FieldByName(kComment).AsString(), QString::fromUtf8(c.stored));
        // Issue and overview both go, so the next case starts with a list that holds just its own
        // Asthma.
        Delete(id);
        delete overview;
    }
}

// With no box ticked the whole list is printed in one report; ticked issues are printed as cards,
// one after another.
TEST_P(HealthIssuesFramesTest, PrintingChecksCardsOrTheWholeList)
{
    AddIssueId({.name = QStringLiteral("one"), .dataDate = Day(1)});
    AddIssueId({.name = QStringLiteral("two"), .dataDate = Day(2)});
    Overview* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    overview->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kHealthIssuesListReport);
    EXPECT_EQ(m_printed[0].rows.size(), 2);

    TZVTreeList& list = overview->TreeList();
    for (const char* name : {"one", "two"})
        ASSERT_TRUE(test::ClickCheckBox(list, *list.GetRow(list.FindRow(Overview::colName, QString::fromLatin1(name)))));
    // The runner answers false to the first card, as for a cancelled print. Both issues are
    // ticked, yet only one card is added to the list printed before.
    m_printAnswer = false;
    overview->Print();
    ASSERT_EQ(m_printed.size(), 2) << "the cancelled first card stops the printing";
    EXPECT_EQ(m_printed[1].name, kHealthIssuesCardReport);
    EXPECT_FALSE(m_printed[1].directPrint);
}

// The same panel shows other rows and columns by container: in the casebook the patient's issues
// that are not discontinued, in the user's container tracked issues with the patient's code number
// and name.
TEST_P(HealthIssuesFramesTest, TheMiniPanelsShowTheCasebooksOpenIssuesOrTheUnitsTrackedOnes)
{
    // The tracked issue belongs to this other patient, so it is absent from the casebook panel and
    // is the only one in the other.
    const int child = AddPatient(QStringLiteral("Lindqvist, Björn"), QStringLiteral("201509014419"));
    AddIssueId({.name = QStringLiteral("ended"),
                .endDate = QStringLiteral("2024-05-20"),
                .dataDate = Day(1),
                .registerId = m_childIssues});
    Discontinue(AddIssueId({.name = QStringLiteral("discontinued"), .dataDate = Day(2)}));
    AddIssueId({.name = QStringLiteral("tracked"),
                .patientId = child,
                .onTracking = true,
                .dataDate = Day(3),
                .registerId = m_childIssues});

    TfrmHealthIssuesMini casebook;
    casebook.SetParty(&m_party);
    casebook.SetDataModule(m_module.get());
    casebook.LoadData();
    // Cells takes the column first and then the row. The discontinued issue is the newer of the
    // two and would stand in row 0 if it were shown.
    EXPECT_EQ(casebook.Grid().Cells(2, 0), QStringLiteral("ended")) << "an ended issue still shows";
    EXPECT_EQ(casebook.Grid().Cells(1, 0), QStringLiteral("Child health issues"));
    EXPECT_NE(casebook.Grid().Cells(2, 1), QStringLiteral("discontinued"));

    // Switched before the second panel is made and loaded, since the container decides what it
    // shows.
    m_container.kind = ContainerType::ctUser;
    TfrmHealthIssuesMini unit;
    unit.SetParty(&m_party);
    unit.SetDataModule(m_module.get());
    unit.LoadData();
    EXPECT_EQ(unit.Grid().Cells(1, 0), QStringLiteral("201509014419")) << "the code number as stored";
    EXPECT_EQ(unit.Grid().Cells(2, 0), QString::fromUtf8("Lindqvist, Björn"));
    EXPECT_EQ(unit.Grid().Cells(3, 0), QStringLiteral("Child health issues"));
    EXPECT_EQ(unit.Grid().Cells(4, 0), QStringLiteral("tracked"));
    EXPECT_TRUE(unit.Grid().Cells(4, 1).isEmpty()) << "only the tracked issue";
}

// Discontinued issues among the newest leave no line empty: the older open ones fill the panel.
TEST_P(HealthIssuesFramesTest, TheCasebookMiniPanelFillsItsLinesWithOpenIssuesPastDiscontinuedOnes)
{
    for (int day = 1; day <= 4; ++day)
        AddIssueId({.name = QStringLiteral("open %1").arg(day), .dataDate = Day(day)});
    // These three are newer than the open issues. Taking the newest rows first and dropping the
    // discontinued ones after would leave the panel with empty lines.
    for (int day = 5; day <= 7; ++day)
        Discontinue(AddIssueId({.name = QStringLiteral("discontinued %1").arg(day), .dataDate = Day(day)}));

    TfrmHealthIssuesMini mini;
    mini.SetParty(&m_party);
    mini.SetDataModule(m_module.get());
    // The height has to be set before LoadData, because the panel fills as many lines as fit into
    // it.
    mini.Grid().resize(400, 3 * TZVCustomMiniColorGrid::kMiniRowHeight);
    const int fit = mini.Grid().CalcVisibleRows();
    ASSERT_GE(fit, 2);
    mini.LoadData();

    QStringList shown;
    for (int row = 0; row < fit; ++row)
        shown << mini.Grid().Cells(2, row);
    QStringList expected;
    // Counts down from the newest open issue: with room for 3 lines this gives open 4, open 3 and
    // open 2.
    for (int day = 4; day > 4 - fit; --day)
        expected << QStringLiteral("open %1").arg(day);
    EXPECT_EQ(shown, expected);
}

// The view holds one issue, so it prints that issue's card without any ticking, unlike the
// overview.
TEST_P(HealthIssuesFramesTest, TheViewShowsTheRowAndPrintsItsCard)
{
    const int id = AddIssueId({.name = QStringLiteral("Asthma"), .registerId = m_childIssues});
    auto view = OpenFrame<TfrmHealthIssuesView>(TViewState::vsView, id);
    // Row 0 is the register and row 1 the name; value gives an empty pair when the table is too
    // short, so the test fails without crashing.
    EXPECT_EQ(test::PreviewTableRows(*view->Preview()).value(1).second, QStringLiteral("Asthma"));
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kHealthIssuesCardReport);
    EXPECT_EQ(m_printed[0].rows.value(0).value(Fields::kName), QStringLiteral("Asthma"));
}

// Runs the tests of this fixture once per backend, named after it, so a failure tells which
// backend it came from.
INSTANTIATE_TEST_SUITE_P(Backends, HealthIssuesFramesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
