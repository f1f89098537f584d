/*
 * Tests the frames that show stored contacts: the mini panel, the view of one version and the
 * overview list. The tests store contacts through the server, open a frame by its module command,
 * drive its controls and compare cell texts, executed commands, bus messages and report contents.
 * Lists start with the newest contact, so rows run against the order of the ids from
 * ThreeContacts: row 0 is ids[2] and row 2 is ids[0]. Reports go to a runner that records them and
 * returns the user's answer.
 */
#include "ContactCasebookTest.h"

#include "BusMessages.h"
#include "ChildControls.h"
#include "DataRowLinks.h"
#include "Kontakt_OverView.h"
#include "OverviewRows.h"
#include "Kontakt_Mini.h"
#include "Kontakt_View.h"
#include "ZVMiniStringGrid.h"
#include "ZVSortOrderGroup.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "DataRowPreViewRich.h"
#include "frmNotatInfo.h"

#include <QRadioButton>
#include <QTextBrowser>
#include <QToolButton>

namespace qor {
namespace {

using namespace ContactFacade::Fields;
using test::Control;

class ContactFramesTest : public test::ContactCasebookTest {
protected:
    int Saved(int termId, const QString& name, const QDateTime& date, const QString& comment = {})
    {
        return AddContact(Anna(), {termId, name, date, comment})->FieldByName(QStringLiteral("DataRowID")).AsInteger();
    }
    // "Visit 1" on the 1st with two comment lines, "Visit 2" on the 2nd, "Letter" on the 3rd of
    // April; their ids in that order.
    QList<int> ThreeContacts()
    {
        // Elements of a braced list are evaluated from left to right, so the contacts are stored
        // in the order written, and ids[0] belongs to "Visit 1" and ids[2] to "Letter".
        return {Saved(m_visit, QStringLiteral("Visit 1"), Day(1), QStringLiteral("two\r\nlines")),
                Saved(m_visit, QStringLiteral("Visit 2"), Day(2)), Saved(m_letter, QStringLiteral("Letter"), Day(3))};
    }
    // Takes a day of April 2024, 1 to 30; a day outside that range gives an invalid date.
    static QDateTime Day(int day) { return QDateTime(QDate(2024, 4, day), QTime(8, 0)); }
    TfrmKontaktOverView* OpenOverview()
    {
        auto* overview = Open<TfrmKontaktOverView>(TModuleCommand::mcOverView);
        // Returns null when no frame was made and leaves the check to the test, because a fatal
        // assertion cannot be used in a function that returns a value.
        if (overview)
            overview->InitializeFrame();
        return overview;
    }
    static QStringList Column(const TZVTreeList& list, int column)
    {
        // Collects the texts from the top row down, so a comparison checks the order as well as
        // the content.
        QStringList texts;
        for (int i = 0; i < list.GetRowCount(); ++i)
            texts << CellText(list.GetRow(i), column);
        return texts;
    }
    // The report name, direct flag and Name of each record of the reports printed meanwhile.
    void RecordPrints(bool answer)
    {
        // The answer is captured by value and a later call replaces the runner, so a test can
        // change the answer between cases. An entry reads like "Contact_Card1:direct:Visit 1".
        m_module->SetReportRunner([this, answer](TZVReportManager& report, bool directPrint) {
            DataSet& data = *report.MainDataSet().data;
            QStringList names;
            // Walks the whole data set from the first record, so the entry shows which contacts
            // the report got and in which order.
            for (data.First(); !data.Eof(); data.Next())
                names << data.FieldByName(kName).AsString();
            m_prints << report.ReportName + (directPrint ? ":direct:" : ":dialog:") + names.join(u',');
            return answer;
        });
    }
    QStringList m_prints;
};

TEST_P(ContactFramesTest, TheMiniPanelShowsTheNewestContactsAndOneRowMore)
{
    // Stored oldest first, so a panel that merely kept the order of storing would show "Visit 1"
    // at the top and fail.
    for (int day = 1; day <= 4; ++day)
        Saved(m_visit, QStringLiteral("Visit %1").arg(day), QDateTime(QDate(2024, 4, day), QTime(8, 0)));
    auto* mini = Open<TfrmKontaktMini>(TModuleCommand::mcMini);
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(mini->Caption(), QStringLiteral("Contacts"));
    TZVMiniStringGrid& grid = mini->Grid();
    // Two rows of 16 pixels make two visible rows. The size must be set before LoadData, since the
    // number of rows loaded follows from it: 2 + 1 = 3 of the 4 stored contacts.
    grid.resize(380, 2 * 16);
    ASSERT_EQ(grid.CalcVisibleRows(), 2);
    mini->LoadData();
    ASSERT_EQ(grid.RowCount(), 3) << "one row more than fit";
    EXPECT_EQ(grid.Cells(1, 0), QStringLiteral("Visit 4"));
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("Visit 3"));
    EXPECT_EQ(grid.Cells(2, 0), QStringLiteral("Norrby"));
    EXPECT_EQ(grid.Cells(3, 0), m_session.GetUserByDataID(m_annaDataId).Initial());
    EXPECT_GE(grid.MoreRow(), 0);
    QStringList opened;
    mini->SetOnExecuteCommand([&](QObject*, const QString& text) { opened << text; });
    mini->OpenOverview();
    EXPECT_EQ(opened, QStringList{"miContact;mcOverView;-1:"});
}

TEST_P(ContactFramesTest, TheViewShowsAVersionSignsItAndPrintsItsCard)
{
    const int id = Saved(m_visit, QStringLiteral("Visit"), m_workingDate, QStringLiteral("first"));
    // Changing the stored row and saving it creates a second version, so version 1 reads "first"
    // and version 2 "second".
    FacadeDataSet row = m_module->Facade().GetDataRow(id);
    row->Edit();
    row->FieldByName(kComment).SetAsString(QStringLiteral("second"));
    row->Post();
    m_module->Facade().SaveDataRows(*row);

    auto* view = Open<TfrmKontaktView>(TModuleCommand::mcView, TViewState::vsView, id);
    ASSERT_NE(view, nullptr);
    view->InitializeFrame();
    EXPECT_EQ(view->Caption(), QStringLiteral("View contact"));
    EXPECT_TRUE(view->Preview().RichView()->toPlainText().contains(QStringLiteral("second")));
    QStringList printed;
    m_module->SetReportRunner([&](TZVReportManager& report, bool) {
        DataSet& data = *report.MainDataSet().data;
        printed << report.ReportName + u':' + data.FieldByName(kComment).AsString();
        return true;
    });
    QMenu* versions = Control<QToolButton>(*view, "btnVersions")->menu();
    // The menu never pops up here, so the signal that comes before it is raised by hand, and the
    // version entries are expected after it.
    emit versions->aboutToShow();
    ASSERT_EQ(versions->actions().size(), 2);
    // The newest version comes first in the menu, so the last entry is version 1.
    versions->actions().last()->trigger();
    EXPECT_TRUE(view->Preview().RichView()->toPlainText().contains(QStringLiteral("first")));
    view->Print();
    EXPECT_EQ(printed, QStringList{"Contact_Card1:first"}) << "the version shown";

    // Goes back to version 2, the latest, so that the signature read below through GetDataRow is
    // on the version that was signed.
    versions->actions().first()->trigger();
    Posted(WM_DATAROW_SIGNED);
    Control<QToolButton>(*view, "btnSign")->click();
    EXPECT_EQ(m_module->Facade().GetDataRow(id)->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(Posted(WM_DATAROW_SIGNED), QList<qintptr>({id}));
}

TEST_P(ContactFramesTest, AViewOpenedInAnotherViewStateLoadsNothing)
{
    const int id = Saved(m_visit, QStringLiteral("Visit"), m_workingDate, QStringLiteral("kept out"));
    // Only the view state differs from a normal opening, vsEdit in place of vsView, and that alone
    // must keep the row out of the frame.
    auto* view = Open<TfrmKontaktView>(TModuleCommand::mcView, TViewState::vsEdit, id);
    ASSERT_NE(view, nullptr);
    view->InitializeFrame();
    // Asks whether the panel would be visible if the view were, so the answer does not depend on
    // the view being on screen.
    EXPECT_FALSE(Control<TfrmNotatInfo>(*view, "frmNotatInfo1")->isVisibleTo(view));
    EXPECT_TRUE(view->Preview().RichView()->toPlainText().trimmed().isEmpty());
}

TEST_P(ContactFramesTest, TheOverviewListsTheContactsInTheChosenOrderAndKeepsTheSelection)
{
    const QList<int> ids = ThreeContacts();
    TfrmKontaktOverView* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->Caption(), QStringLiteral("Contacts"));
    TZVTreeList& list = overview->TreeList();
    // Without a choice by the user the order is newest first: the 3rd, the 2nd and the 1st of
    // April.
    EXPECT_EQ(Column(list, TfrmKontaktOverView::colName), (QStringList{"Letter", "Visit 2", "Visit 1"}));
    // Row 2 is "Visit 1", whose comment was stored as "two\r\nlines"; the cell shows the line
    // break as one space.
    EXPECT_EQ(CellText(list.GetRow(2), TfrmKontaktOverView::colComment), QStringLiteral("two lines"));
    EXPECT_EQ(CellText(list.GetRow(0), TfrmKontaktOverView::colUnit), QStringLiteral("Norrby"));
    EXPECT_EQ(CellText(list.GetRow(0), TfrmKontaktOverView::colInit), m_session.GetUserByDataID(m_annaDataId).Initial());
    EXPECT_EQ(CellText(list.GetRow(1), TfrmKontaktOverView::colDataRowID), QString::number(ids[1]));
    EXPECT_TRUE(list.GetRow(0)->GetEnabled()) << "a row of the party's casebook type";
    for (const int hidden : {TfrmKontaktOverView::colVersion, TfrmKontaktOverView::colDataRowID,
                             TfrmKontaktOverView::colJournalTypeID, TfrmKontaktOverView::colOwnedBy})
        EXPECT_FALSE(list.GetColumn(hidden)->GetVisible()) << hidden;

    // Selects "Letter" at the top. Ascending order moves it to the bottom, so the index must
    // change from 0 to 2 for the selection to stay on the same contact.
    list.SetSelectedIndex(0);
    overview->SortOrder()->AscendingButton().click();
    EXPECT_EQ(Column(list, TfrmKontaktOverView::colName), (QStringList{"Visit 1", "Visit 2", "Letter"}));
    EXPECT_EQ(list.GetSelectedIndex(), 2) << "the same contact stays selected";
    EXPECT_TRUE(Control<QToolButton>(*overview, "btnEdit")->isEnabled());

    Control<QToolButton>(*overview, "btnNew")->click();
    Control<QToolButton>(*overview, "btnEdit")->click();
    // The edit command carries ids[2], the id of "Letter", which proves that the selection
    // followed the contact and not the row number.
    EXPECT_EQ(m_executed, (QStringList{"miContact;mcEdit;vsNew:-1:", QStringLiteral("miContact;mcEdit;vsEdit:%1:").arg(ids[2])}));
    QStringList settings;
    overview->SetOnShowSettings([&](TZVFrame&, TModuleID module, const QString&) { settings << ModuleIDToStr(module); });
    Control<QToolButton>(*overview, "btnSettings")->click();
    EXPECT_EQ(settings, QStringList{"miContact"});
}

TEST_P(ContactFramesTest, AnEmptyOverviewOffersOnlyANewContact)
{
    TfrmKontaktOverView* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->TreeList().GetRowCount(), 0);
    EXPECT_TRUE(Control<QToolButton>(*overview, "btnNew")->isEnabled());
    for (const char* button : {"btnEdit", "btnView", "btnSign", "btnDelete"})
        EXPECT_FALSE(Control<QToolButton>(*overview, button)->isEnabled()) << button;
    EXPECT_FALSE(overview->CanCopyLink());
    TZVDataRowLinkList links;
    // With no rows there is nothing to link, and the call must cope with that and leave the list
    // empty.
    overview->GetDataRowLinks(links, 0);
    EXPECT_EQ(links.Count(), 0);
}

TEST_P(ContactFramesTest, CheckedContactsAreSignedLinkedAndDeletedTogetherWhateverIsSelected)
{
    const QList<int> ids = ThreeContacts();
    TfrmKontaktOverView* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    TZVTreeList& list = overview->TreeList();
    // Rows 0 and 2 are checked while row 1 is selected, so a result that contains "Visit 2" would
    // show that the selection was used in place of the checks.
    list.GetRow(0)->SetChecked(true);
    list.GetRow(2)->SetChecked(true);
    list.SetSelectedIndex(1);

    TZVDataRowLinkList links;
    overview->GetDataRowLinks(links, 0);
    ASSERT_EQ(links.Count(), 2);
    // Links follow the order on screen, so "Letter" comes before "Visit 1".
    EXPECT_EQ(links.GetLink(0).DataRowID, ids[2]);
    EXPECT_EQ(links.GetLink(1).DataRowID, ids[0]);
    EXPECT_EQ(links.GetLink(1).JournalTypeID, m_primary);

    Posted(WM_DATAROW_SIGNED);
    overview->btnSignClick();
    EXPECT_EQ(Posted(WM_DATAROW_SIGNED), (QList<qintptr>{ids[2], ids[0]}));
    for (const int id : {ids[0], ids[2]})
        EXPECT_EQ(m_module->Facade().GetDataRow(id)->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);

    // Checked again, so the deletion does not depend on whether the marks survive the signing.
    list.GetRow(0)->SetChecked(true);
    list.GetRow(2)->SetChecked(true);
    // The question comes up inside btnDeleteClick, so its answer is queued first. One question
    // covers both rows and names their number.
    m_dialogs.AnswerMessage(mrOk);
    overview->btnDeleteClick();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Do you want to delete 2 registrations?"));
    // "Visit 2" remains although it is the row that was selected, because it was not checked.
    EXPECT_EQ(Column(list, TfrmKontaktOverView::colName), QStringList{"Visit 2"});
    EXPECT_EQ(Posted(WM_DATAROW_DELETED).size(), 2);
}

TEST_P(ContactFramesTest, CheckedContactsPrintAsCardsThroughOneDialogAndOtherwiseTheListInItsOrder)
{
    ThreeContacts();
    TfrmKontaktOverView* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    TZVTreeList& list = overview->TreeList();
    RecordPrints(true);
    // The first card goes through the print dialog and the next one prints directly, so the user
    // is asked once. Cancelling that dialog ends the run, and "Visit 1" is not printed.
    const struct {
        const char* name;
        bool answer;
        QStringList prints;
    } cases[] = {
        {"printed", true, {"Contact_Card1:dialog:Letter", "Contact_Card1:direct:Visit 1"}},
        {"cancelled", false, {"Contact_Card1:dialog:Letter"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded prints and the check marks are set afresh for each case, so neither depends
        // on what the case before left behind.
        m_prints.clear();
        list.GetRow(0)->SetChecked(true);
        list.GetRow(2)->SetChecked(true);
        RecordPrints(c.answer);
        overview->Print();
        EXPECT_EQ(m_prints, c.prints);
    }

    // With no row checked, Print turns to the list report with all contacts in one printout. The
    // ascending order chosen next must carry over to the report.
    for (int i = 0; i < list.GetRowCount(); ++i)
        list.GetRow(i)->SetChecked(false);
    overview->SortOrder()->AscendingButton().click();
    m_prints.clear();
    overview->Print();
    EXPECT_EQ(m_prints, QStringList{"Contact_List1:dialog:Visit 1,Visit 2,Letter"});
}

INSTANTIATE_TEST_SUITE_P(Backends, ContactFramesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
