/*
 * Drives the edit, overview, mini and view frames of medical advice through their widgets, once
 * per backend. Tests first put rows in the backend, then open a frame on the casebook, act on it
 * as a user would, and check both the widgets and what was stored. Stored data is read back
 * through the facade or the module's record, not from the frame, so a frame that only looks right
 * still fails. The fixture also records dialogs, printed reports, executed commands and posted
 * messages. Answers to dialogs have to be queued before the call that shows the dialog.
 */
#include "BusMessages.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "MedicalAdviceCasebookTest.h"
#include "MedicalAdvice_Edit.h"
#include "MedicalAdvice_Mini.h"
#include "MedicalAdvice_OverView.h"
#include "MedicalAdvice_View.h"
#include "OverviewRows.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "ZVCustomSettings.h"
#include "ZVMiniStringGrid.h"
#include "TreeListChecks.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVShadowPanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListRow.h"
#include "HealthIssueFacade.h"
#include "IFramesetContainer.h"
#include "IModuleCatalog.h"
#include "TestDataModule.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "frmNotatInfo.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace MedicalAdviceFacade;
using namespace MedicalAdviceFacade::Fields;
using Col = TfrmMedicalAdviceOverView::Column;

// The main container holding the stand-in, and the catalog naming its module.
class MainContainerWith final : public IFramesetContainer, public IModuleCatalog {
public:
    // Keeps references only, so the module and the party must outlive this container. The test
    // that uses it declares the module first.
    MainContainerWith(TZVdaModule& module, const TZVParty& party) : m_module(module), m_party(party) {}
    ContainerType Kind() const override { return ContainerType::ctCasebook; }
    QList<TZVdaModule*> Modules() const override { return {&m_module}; }
    bool ConfirmWorkingDate(TZVParty&) override { return true; }
    const TZVParty& Party() const override { return m_party; }
    void ExecuteCommand(const QString&) override {}
    // Asks the module for its own id, so a module built as miHealthIssue is reported under that
    // id.
    TModuleID ModuleIdOf(const TZVdaModule& module) const override { return module.ModuleID(); }
    QString ModuleName(int) const override { return {}; }
    int ModuleContexts(int) const override { return 0; }

private:
    TZVdaModule& m_module;
    const TZVParty& m_party;
};

class MedicalAdviceFramesTest : public test::MedicalAdviceCasebookTest {
protected:
    // Finds the list by object name among all descendants of the frame, so renaming a widget in a
    // frame breaks the tests that pass its old name here.
    static QListWidget& List(QWidget& frame, const char* name)
    {
        auto* list = frame.findChild<QListWidget*>(QString::fromLatin1(name));
        EXPECT_NE(list, nullptr) << name;
        return *list;
    }
    // Returns the texts in list order, whatever order they were ticked in. With tickedOnly false
    // the check states are ignored.
    static QStringList Items(QListWidget& list, bool tickedOnly)
    {
        QStringList items;
        for (int i = 0; i < list.count(); ++i)
            if (!tickedOnly || list.item(i)->checkState() == Qt::Checked)
                items << list.item(i)->text();
        return items;
    }
    // Matches the whole text exactly. A text that is not in the list changes nothing, so a
    // misspelt term shows up only in a later check of the stored entries. Setting the state
    // through the item makes the list emit its change signal, as a click would.
    static void Tick(QListWidget& list, const QString& text, bool ticked = true)
    {
        for (int i = 0; i < list.count(); ++i)
            if (list.item(i)->text() == text)
                list.item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    // The texts of the entries of the row's newest version.
    QStringList Stored(int id, bool givenTo)
    {
        // The record stays in a local for the whole loop because entries refers to a dataset
        // reached through it.
        const TMedicalAdviceRecord record = m_module->Record(id);
        DataSet& entries = givenTo ? *record.givenTo : *record.givenBy;
        QStringList texts;
        for (entries.First(); !entries.Eof(); entries.Next())
            texts << entries.FieldByName(givenTo ? kGivenToText : kGivenByText).AsString();
        return texts;
    }
    // Asks the facade anew at each call, so the result reflects what the backend holds now,
    // limited to the patient's rows in m_primary.
    std::unique_ptr<DataSet> Rows() { return FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary); }
    // Different days at the same hour give the rows a known date order, which the overview and
    // mini tests rely on.
    QDateTime Day(int day) const { return {QDate(2020, 5, day), QTime(10, 0)}; }
};

// Covers the path of a new advice from its untouched state to the stored row, its two entry lists
// and the message posted.
TEST_P(MedicalAdviceFramesTest, ANewAdviceStartsOnTheFirstHealthIssueAndStoresTheTickedItems)
{
    auto frame = Open<TfrmMedicalAdviceEdit>(TViewState::vsNew);
    QListWidget& issues = List(*frame, "chkHealthIssues");
    EXPECT_EQ(Items(issues, false), (QStringList{"Asthma", "Atopic eczema"}));
    ASSERT_NE(issues.currentItem(), nullptr);
    EXPECT_EQ(issues.currentItem()->text(), QStringLiteral("Asthma"));
    EXPECT_EQ(Items(List(*frame, "chkGivenTo"), false), (QStringList{"Mother", "Father", "Child"}));
    // Filling the lists and selecting the first issue while loading must not count as a change by
    // the user.
    EXPECT_FALSE(frame->IsModified());

    // Moves from Asthma to Atopic eczema. The selection alone marks the frame modified, and the
    // stored row must later carry m_eczema and not the preselected issue.
    issues.setCurrentRow(1);
    EXPECT_TRUE(frame->IsModified());
    // Father is ticked before Mother on purpose: the entries are expected back as Mother, Father,
    // which shows that the list decides the order and not the ticking.
    Tick(List(*frame, "chkGivenTo"), QStringLiteral("Father"));
    Tick(List(*frame, "chkGivenTo"), QStringLiteral("Mother"));
    Tick(List(*frame, "chkGivenBy"), QStringLiteral("Leaflet"));
    frame->findChild<QPlainTextEdit*>(QStringLiteral("memComment"))->setPlainText(QStringLiteral("  Emollients  "));
    ASSERT_TRUE(frame->Save());

    const std::unique_ptr<DataSet> rows = Rows();
    ASSERT_EQ(rows->RecordCount(), 1);
    rows->First();
    const int id = rows->FieldByName(QStringLiteral("DataRowID")).AsInteger();
    EXPECT_EQ(rows->FieldByName(kHealthIssuesDataRowId).AsInteger(), m_eczema);
    EXPECT_EQ(rows->FieldByName(kComment).AsString(), QStringLiteral("Emollients")) << "trimmed";
    EXPECT_EQ(Stored(id, true), (QStringList{"Mother", "Father"})) << "in list order";
    EXPECT_EQ(Stored(id, false), QStringList{"Leaflet"});
    // Comparing the whole list also proves that one save posts a single message.
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_ADDED});
}

// Follows the preview through four states: no module, open, minimised and opened again. The advice
// is on eczema, the second issue, so a preview that merely took the first list row would fail.
TEST_P(MedicalAdviceFramesTest, TheSelectedHealthIssueIsPreviewedByTheHealthIssueModule)
{
    const int id = AddAdvice({.healthIssue = m_eczema, .givenTo = {m_mother}});
    auto withoutModule = Open<TfrmMedicalAdviceEdit>(TViewState::vsEdit, id);
    EXPECT_EQ(withoutModule->HealthIssuePreview(), nullptr) << "no health issue module: no preview";

    // The health issue module as the editor finds it through the frame data.
    test::TTestDataModule healthIssues(nullptr, TModuleID::miHealthIssue, kContextCasebook);
    healthIssues.PreviewRowsAsLabels(QStringLiteral("issue %1"));
    // Declared after the module it refers to and before the frame that uses it, so the frame is
    // destroyed first and the module last.
    MainContainerWith main(healthIssues, m_party);
    m_session.SetModuleCatalog(&main);
    m_session.SetOnGetContainers([&main] { return QList<IFramesetContainer*>{&main}; });
    auto frame = Open<TfrmMedicalAdviceEdit>(TViewState::vsEdit, id);
    // The label is fetched again after each change of selection, so the test does not depend on
    // the same widget being kept.
    auto* preview = qobject_cast<QLabel*>(frame->HealthIssuePreview());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->text(), QStringLiteral("issue %1").arg(m_eczema)) << "the advice's own health issue";
    List(*frame, "chkHealthIssues").setCurrentRow(0);
    preview = qobject_cast<QLabel*>(frame->HealthIssuePreview());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->text(), QStringLiteral("issue %1").arg(m_asthma)) << "follows the selection";

    TRegItem item(QStringLiteral("frame"));
    frame->SaveLocalSettings(item);
    // The setting holds "0" while the preview is open. Writing "-1" into the same item and loading
    // it is what minimises the slide below.
    EXPECT_EQ(TZVCustomSettings(&item).ReadString(QStringLiteral("PreViewMedicalAdviceHealthIssue"), {}), QStringLiteral("0"));
    TZVCustomSettings(&item).WriteString(QStringLiteral("PreViewMedicalAdviceHealthIssue"), QStringLiteral("-1"));
    frame->LoadLocalSettings(item);
    EXPECT_TRUE(frame->PreviewSlide().IsMiniMized());
    // Row 1 is eczema, but the label still names asthma from the previous selection: a minimised
    // slide leaves the old preview in place. Opening it must then catch up with the current row.
    List(*frame, "chkHealthIssues").setCurrentRow(1);
    EXPECT_EQ(qobject_cast<QLabel*>(frame->HealthIssuePreview())->text(), QStringLiteral("issue %1").arg(m_asthma))
        << "no preview is made while minimised";
    frame->PreviewSlide().Button()->SetMiniMized(false);
    EXPECT_EQ(qobject_cast<QLabel*>(frame->HealthIssuePreview())->text(), QStringLiteral("issue %1").arg(m_eczema))
        << "opening shows the selected issue";
    // The session still holds a lambda that captures main by reference and a pointer to main as
    // catalog. Both are cleared before main goes out of scope at the end of this test.
    m_session.SetOnGetContainers({});
    m_session.SetModuleCatalog(nullptr);
}

// A refused save must store nothing and lose nothing: the row count stays 0 and the frame stays
// modified.
TEST_P(MedicalAdviceFramesTest, SavingWithoutAHealthIssueAsksForOne)
{
    // Ends the casebook that the fixture opened and opens the one for m_child, where the issue
    // list is empty and nothing can be selected.
    m_casebook.End();
    OpenCasebook(kPatient, m_child);
    auto frame = Open<TfrmMedicalAdviceEdit>(TViewState::vsNew);
    EXPECT_EQ(List(*frame, "chkHealthIssues").count(), 0) << "no health issues in child health";
    Tick(List(*frame, "chkGivenTo"), QStringLiteral("Mother"));
    // The answer is queued first because Save shows its message before it returns.
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(frame->Save());
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Please choose a health issue."));
    EXPECT_EQ(FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_child)->RecordCount(), 0);
    EXPECT_TRUE(frame->IsModified()) << "the frame keeps its content";
}

// Checks that saving replaces the entry lists instead of adding to them: Father and Grandmother
// become Father and Child, and the sole Visit entry leaves an empty list.
TEST_P(MedicalAdviceFramesTest, EditingShowsTheAdviceAndReplacesItsListsWithTheTickedItems)
{
    // The term must exist while the advice is added, since the advice refers to its id. It is
    // removed from the term list afterwards, so the editor meets an entry that its list no longer
    // offers.
    const int stale = AddListTerm(kGivenToTermList, QStringLiteral("Grandmother"));
    const int id = AddAdvice(
        {.healthIssue = m_eczema, .givenTo = {m_father, stale}, .givenBy = {m_visit}, .comment = QStringLiteral("Baths")});
    SqlQuery(Db(), QStringLiteral("DELETE FROM term_list_entries WHERE term_id = :term"))
        .Bind(QStringLiteral("term"), stale)
        .Exec();

    auto frame = Open<TfrmMedicalAdviceEdit>(TViewState::vsEdit, id);
    EXPECT_EQ(frame->Caption(), QStringLiteral("Edit medical advice"));
    EXPECT_FALSE(frame->Strip()->isHidden());
    EXPECT_EQ(List(*frame, "chkHealthIssues").currentItem()->text(), QStringLiteral("Atopic eczema"));
    EXPECT_EQ(Items(List(*frame, "chkGivenTo"), true), (QStringList{"Father", "Grandmother"}))
        << "a term no longer listed is added, ticked";
    EXPECT_EQ(Items(List(*frame, "chkGivenBy"), true), QStringList{"Visit"});
    // Adding the missing term as a ticked item happens while loading, so it must not mark the
    // frame modified.
    EXPECT_FALSE(frame->IsModified());
    frame->findChild<QPlainTextEdit*>(QStringLiteral("memComment"))->setPlainText(QStringLiteral("Baths daily"));
    EXPECT_TRUE(frame->IsModified()) << "typing a comment marks the frame, so closing asks";

    Tick(List(*frame, "chkGivenTo"), QStringLiteral("Grandmother"), false);
    Tick(List(*frame, "chkGivenTo"), QStringLiteral("Child"));
    Tick(List(*frame, "chkGivenBy"), QStringLiteral("Visit"), false);
    // Replaces the comment typed above with blanks only. Trimming leaves nothing, and the field is
    // then stored as null, not as an empty text.
    frame->findChild<QPlainTextEdit*>(QStringLiteral("memComment"))->setPlainText(QStringLiteral("   "));
    ASSERT_TRUE(frame->Save());
    EXPECT_EQ(Stored(id, true), (QStringList{"Father", "Child"}));
    EXPECT_TRUE(Stored(id, false).isEmpty());
    const TMedicalAdviceRecord record = m_module->Record(id);
    record.row->First();
    EXPECT_TRUE(record.row->FieldByName(kComment).IsNull()) << "a comment of blanks is stored empty";
    // The advice put in by AddAdvice leaves no message here, so the one change message comes from
    // the save.
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_CHANGED});
}

// The compact layout applies at exactly 768. The 767 case shows that it is no upper limit: a lower
// screen keeps the normal heights.
TEST_P(MedicalAdviceFramesTest, AScreen768PixelsHighGetsTheCompactHeights)
{
    for (const auto& [screenHeight, compact] : {std::pair{768, true}, std::pair{1080, false}, std::pair{767, false}}) {
        SCOPED_TRACE(screenHeight);
        // A new frame for each height, so the limits set for one case cannot carry over to the
        // next.
        auto frame = Open<TfrmMedicalAdviceEdit>(TViewState::vsNew);
        auto* comment = frame->findChild<QPlainTextEdit*>(QStringLiteral("memComment"));
        frame->FitScreenHeight(screenHeight);
        // The whole condition is compared with compact. At 768 both bounds must be 90; at the
        // other heights it is enough that one of them differs.
        EXPECT_EQ(comment->maximumHeight() == 90 && comment->minimumHeight() == 90, compact);
        EXPECT_EQ(frame->BackPanel()->maximumHeight() == 500, compact);
    }
}

// The sign button is clicked without a save before it, so signing has to store the pending tick
// itself.
TEST_P(MedicalAdviceFramesTest, SigningAChangedAdviceStoresItSigned)
{
    const int id = AddAdvice({.healthIssue = m_asthma, .givenTo = {m_mother}});
    auto frame = Open<TfrmMedicalAdviceEdit>(TViewState::vsEdit, id);
    Tick(List(*frame, "chkGivenTo"), QStringLiteral("Father"));
    frame->findChild<QToolButton*>(QStringLiteral("btnSign"))->click();
    const TMedicalAdviceRecord record = m_module->Record(id);
    record.row->First();
    // The added advice is version 1. Version 2 shows that the change and the signature go into one
    // new version, where a save followed by a separate signing would have given 3.
    EXPECT_EQ(record.row->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_EQ(record.row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(Stored(id, true), (QStringList{"Mother", "Father"}));
    EXPECT_EQ(m_closed, 1);
}

// Crosses ownership with the modified state. Ownership decides: ticking Father neither enables
// signing for another's advice nor disables it for the user's own.
TEST_P(MedicalAdviceFramesTest, SignIsOfferedOnlyForAdviceOwnedByTheCareProvider)
{
    // Anna's user data under another row id than the party's: the owner is the same person.
    const int annaOtherData = test::CoreRows(Db()).AddUserData(m_annaUserId, QStringLiteral("Anna Berg"));
    const struct {
        const char* name;
        // The data row id written to owned_by, which is not the user id. Two such ids may belong
        // to one person, as the third case shows.
        int ownedBy;
        bool changed;
        bool signable;
    } cases[] = {
        {"own, unchanged", m_annaDataId, false, true},
        {"own, changed", m_annaDataId, true, true},
        {"own under other user data, unchanged", annaOtherData, false, true},
        {"another's, unchanged", m_boDataId, false, false},
        {"another's, changed", m_boDataId, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = AddAdvice({.healthIssue = m_asthma, .givenTo = {m_mother}});
        // Sets the owner directly in the table before the frame opens, so the frame reads it as
        // stored data.
        SqlQuery(Db(), QStringLiteral("UPDATE medical_advice_rows SET owned_by = :owner WHERE data_row_id = :id"))
            .Bind(QStringLiteral("owner"), c.ownedBy)
            .Bind(QStringLiteral("id"), id)
            .Exec();
        auto frame = Open<TfrmMedicalAdviceEdit>(TViewState::vsEdit, id);
        if (c.changed)
            Tick(List(*frame, "chkGivenTo"), QStringLiteral("Father"));
        EXPECT_EQ(frame->findChild<QToolButton*>(QStringLiteral("btnSign"))->isEnabled(), c.signable);
    }
    // No stored row exists here, so there is no stored owner to compare with, and signing must
    // still be offered.
    auto fresh = Open<TfrmMedicalAdviceEdit>(TViewState::vsNew);
    Tick(List(*fresh, "chkGivenTo"), QStringLiteral("Father"));
    EXPECT_TRUE(fresh->findChild<QToolButton*>(QStringLiteral("btnSign"))->isEnabled()) << "a new advice";
}

// Covers the overview's texts, its sorting and its list report, with two advices a day apart.
TEST_P(MedicalAdviceFramesTest, TheOverviewListsEachAdviceWithItsEntriesAndNewestHealthIssueName)
{
    AddAdvice({.healthIssue = m_asthma,
               .givenTo = {m_mother, m_father},
               .givenBy = {m_visit, m_leaflet},
               .comment = QStringLiteral("two\nlines"),
               .dataDate = Day(1)});
    AddAdvice({.healthIssue = m_eczema, .givenTo = {m_childTerm}, .dataDate = Day(2)});
    // Renames the issue after the advice on it was stored. The overview must show the new name,
    // which proves that it is looked up and not taken from the time the advice was written. Post
    // ends the edit in the dataset, and SaveRecordset then hands the dataset to the facade.
    const FacadeDataSet issue = FacadeProxy::Call(Anna(), HealthIssueFacade::kRows.GetDataRow, m_asthma);
    issue->First();
    issue->Edit();
    issue->FieldByName(HealthIssueFacade::Fields::kName).SetAsString(QStringLiteral("Allergic asthma"));
    issue->Post();
    FacadeProxy::Call(Anna(), HealthIssueFacade::kRows.SaveRecordset, *issue);

    auto overview = Open<TfrmMedicalAdviceOverView>(TViewState::vsNone);
    EXPECT_TRUE(overview->PreViewSlide()->IsMiniMized()) << "the preview starts minimised";
    TZVTreeList& list = overview->TreeList();
    ASSERT_EQ(list.GetRowCount(), 2);
    // The eczema advice is from day 2 and the asthma advice from day 1, so eczema comes first
    // until btnDateAsc is clicked.
    EXPECT_EQ(CellText(list.GetRow(0), Col::colHealthIssue), QStringLiteral("Atopic eczema")) << "newest first";
    const TZVTreeListRow* older = list.GetRow(1);
    EXPECT_EQ(CellText(older, Col::colGivenTo), QStringLiteral("Mother, Father"));
    EXPECT_EQ(CellText(older, Col::colGivenBy), QStringLiteral("Visit, Leaflet"));
    EXPECT_EQ(CellText(older, Col::colHealthIssue), QStringLiteral("Allergic asthma")) << "the issue's newest name";
    // The comment was stored with a line break; the cell shows a blank in its place so that it
    // fits on one line.
    EXPECT_EQ(CellText(older, Col::colComment), QStringLiteral("two lines"));

    overview->findChild<QRadioButton*>(QStringLiteral("btnDateAsc"))->click();
    EXPECT_EQ(CellText(list.GetRow(0), Col::colHealthIssue), QStringLiteral("Allergic asthma"));

    // No row is checked, so printing gives one list report with both rows. With checked rows the
    // overview prints a card for each instead.
    overview->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kMedicalAdviceListReport);
    EXPECT_EQ(m_printed[0].rows.size(), 2);
}

// Guards the column width: a cell narrower than its size hint would cut off the date.
TEST_P(MedicalAdviceFramesTest, AnAdvicesDateIsShownWholeBesideItsCheckBox)
{
    AddAdvice({.healthIssue = m_asthma, .givenTo = {m_mother}, .givenBy = {m_visit}, .dataDate = Day(1)});
    auto overview = Open<TfrmMedicalAdviceOverView>(TViewState::vsNone);
    TZVTreeList& list = overview->TreeList();
    ASSERT_EQ(list.GetRowCount(), 1);
    const QModelIndex date = list.GetModel().IndexOf(*list.GetRow(0));

    const QRect cell = list.GetGrid().visualRect(date);
    // visualRect gives an empty rectangle for an item that is not laid out, and the width check
    // below would then say nothing about the column.
    ASSERT_FALSE(cell.isEmpty());
    EXPECT_GE(cell.width(), list.GetGrid().sizeHintForIndex(date).width()) << "the date and its check box";
}

// Takes the same checked rows through printing, links and deletion, so all three must work on the
// checked rows and not on the current one.
TEST_P(MedicalAdviceFramesTest, CheckedRowsArePrintedAsCardsAndDeletedAfterOneQuestion)
{
    QList<int> ids;
    for (int day = 1; day <= 3; ++day)
        ids << AddAdvice({.healthIssue = m_asthma, .givenTo = {m_mother}, .givenBy = {m_visit}, .dataDate = Day(day)});
    auto overview = Open<TfrmMedicalAdviceOverView>(TViewState::vsNone);
    TZVTreeList& list = overview->TreeList();
    // The newest advice is on top, so rows 0 and 2 are ids[2] and ids[0]. The advice of day 2 in
    // row 1 stays unchecked and must survive the deletion.
    for (const int row : {0, 2})
        ASSERT_TRUE(test::ClickCheckBox(list, *list.GetRow(row)));

    m_printAnswer = false;
    overview->Print();
    ASSERT_EQ(m_printed.size(), 2) << "every checked row is printed";
    EXPECT_EQ(m_printed[0].name, kMedicalAdviceCardReport);
    // The first card goes out with directPrint false and the second with true.
    EXPECT_FALSE(m_printed[0].directPrint);
    EXPECT_TRUE(m_printed[1].directPrint);
    EXPECT_EQ(m_printed[1].rows.value(0).value(kGivenTo), QStringLiteral("Mother"));

    TZVDataRowLinkList links;
    overview->GetDataRowLinks(links, 0);
    EXPECT_EQ(links.Count(), 2);

    // One queued answer serves both rows. The call count below confirms that the question was
    // asked once, with the number of rows in its text.
    m_dialogs.AnswerMessage(mrOk);
    overview->btnDeleteClick();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Do you want to delete 2 registrations?"));
    EXPECT_EQ(list.GetRowCount(), 1);
    EXPECT_EQ(Rows()->RecordCount(), 1);
    // Deleting writes a new version marked Deleted instead of removing the row. The row list
    // leaves it out, but the module can still read the record, including both entry lists.
    for (int id : {ids[0], ids[2]}) {
        const TMedicalAdviceRecord deleted = m_module->Record(id);
        deleted.row->First();
        EXPECT_TRUE(deleted.row->FieldByName(QStringLiteral("Deleted")).AsBoolean());
        EXPECT_EQ(deleted.row->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
        EXPECT_EQ(Stored(id, true), QStringList{"Mother"}) << "the deleted version keeps the entries";
        EXPECT_EQ(Stored(id, false), QStringList{"Visit"});
    }
}

// The first advice has no givenBy entries and must end without parentheses; the second has two and
// shows them after the recipients.
TEST_P(MedicalAdviceFramesTest, TheMiniShowsTheIssueTheRecipientsAndTheMeansInParentheses)
{
    AddAdvice({.healthIssue = m_asthma, .givenTo = {m_mother, m_father}, .dataDate = Day(1)});
    AddAdvice({.healthIssue = m_eczema, .givenTo = {m_childTerm}, .givenBy = {m_visit, m_leaflet}, .dataDate = Day(2)});
    TfrmMedicalAdviceMini mini;
    // The mini is created directly and not through Open, so the party and the module have to be
    // set by hand before LoadData.
    mini.SetParty(&m_party);
    mini.SetDataModule(m_module.get());
    mini.LoadData();
    const TZVMiniStringGrid& grid = mini.Grid();
    // Column 1 holds the text and column 0 the date, with the newest advice in row 0. Entries are
    // joined by a comma alone, unlike the comma and blank in the overview's cells.
    EXPECT_EQ(grid.Cells(1, 0), QStringLiteral("Atopic eczema: Child (Visit,Leaflet)"));
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("Asthma: Mother,Father"));
    EXPECT_FALSE(grid.Cells(0, 1).isEmpty()) << "the date";
}

// Checks that the view's preview and its printed card show the stored advice, and that editing
// leaves the view through a command.
TEST_P(MedicalAdviceFramesTest, TheViewPrintsTheCardWithItsEntriesAndHandsTheRowToTheEditor)
{
    const int id = AddAdvice({.healthIssue = m_asthma, .givenTo = {m_mother}, .givenBy = {m_visit}});
    auto view = Open<TfrmMedicalAdviceView>(TViewState::vsView, id);
    EXPECT_EQ(view->Caption(), QStringLiteral("View Medical advice"));
    EXPECT_TRUE(view->Preview()->RichView()->toPlainText().contains(QStringLiteral("Asthma")));
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kMedicalAdviceCardReport);
    EXPECT_FALSE(m_printed[0].directPrint);
    EXPECT_EQ(m_printed[0].rows.value(0).value(kGivenBy), QStringLiteral("Visit"));

    view->findChild<QToolButton*>(QStringLiteral("btnEdit"))->click();
    ASSERT_EQ(m_executed.size(), 1);
    // The click opens no editor in this test; the command is caught in m_executed. Only its
    // beginning is compared, so the rest may change without breaking the test.
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("Close#miMedicalAdvice;"))) << m_executed[0].toStdString();
}

// Runs each test above once for every backend. GoogleTest reports a parameterised suite without an
// instantiation as a failure.
INSTANTIATE_TEST_SUITE_P(Backends, MedicalAdviceFramesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
