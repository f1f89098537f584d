/*
 * Runs the document list frame against each backend that AllBackends names. A test adds documents
 * through the casebook fixture, opens the frame on them and works its rows and buttons as a user
 * would. Commands from the frame end up as text in m_executed, and message boxes are answered from
 * m_dialogs. Answers and scripts for modal forms must be in place before the click that needs
 * them, because the click returns only after the dialog has closed. Results are read from the
 * list, the preview, the recorded commands or the database. The two printout tests check the
 * printed data sets and the text of the finished PDF.
 */
#include "ChildControls.h"
#include "DemoPrintoutsFixture.h"
#include "DocumentCasebookFixture.h"
#include "Document_Data.h"
#include "DocumentListPrint.h"
#include "DocumentSettings.h"
#include "RegItem.h"
#include "Document_OverView.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "DataRowPreViewRich.h"
#include "PreViewSlide.h"
#include "ModalDialogs.h"
#include "PdfText.h"
#include "RecordingPrinting.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "TreeListChecks.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"
#include "frmDocLinc.h"
#include "frmDocWatch.h"

#include <QCheckBox>
#include <QPushButton>
#include <algorithm>
#include <QRadioButton>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

// Adds a command recorder, scripted message boxes and a way to open the frame to the casebook
// fixture. The frame gets pointers to m_party and m_module, so a test keeps it in a local
// variable, which is gone before the fixture's members are.
class DocumentOverViewTest : public test::DocumentCasebookTest {
protected:
    void SetUp() override
    {
        // The base goes first, since the lines below build on what it sets up. The rights are
        // given before a frame is opened on the party.
        DocumentCasebookTest::SetUp();
        m_module.SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
        m_party.SetAllowNew(true);
        m_party.SetAllowEdit(true);
    }

    // With the user's settings when given, as the frame reads them before it loads.
    std::unique_ptr<TfrmDocumentOverView> Open(TRegItem* userSettings = nullptr)
    {
        auto overview = std::make_unique<TfrmDocumentOverView>();
        // Party, data module, module id and settings must all be in place when InitializeFrame
        // runs; the view is switched only after it.
        overview->SetParty(&m_party);
        overview->SetDataModule(&m_module);
        overview->SetModuleId(TModuleID::miDocument);
        if (userSettings)
            overview->LoadUserSettings(*userSettings);
        overview->InitializeFrame();
        // The fixture's documents have no headline, which "By headline" would leave out.
        Control<QRadioButton>(*overview, "rbNoHeadline")->setChecked(true);
        return overview;
    }

    // Looks the id up as text in a fixed column, so it works in whichever view is shown. The
    // result is -1 when the document is not listed, and it holds only until the list is reloaded.
    static int RowOf(TfrmDocumentOverView& overview, int dataRowId)
    {
        return overview.List()->FindRow(TfrmDocumentOverView::colDataRowID, QString::number(dataRowId));
    }

    // Selects the document's row; the reload keeps it selected and sets the tool bar.
    static void Select(TfrmDocumentOverView& overview, int dataRowId)
    {
        overview.List()->SetSelectedIndex(RowOf(overview, dataRowId));
        overview.RefreshData();
    }

    // Parses the newest command text back into its parts. With nothing recorded it returns an
    // empty command, so a failed click shows up as a failed comparison and not as a read from an
    // empty list.
    std::unique_ptr<TZVOpenModuleCommand> LastCommand() const
    {
        auto command = std::make_unique<TZVOpenModuleCommand>();
        if (!m_executed.isEmpty())
            command->Parse(m_executed.back());
        return command;
    }

    TZVDocumentData m_module{nullptr};
    // Oldest first, so back() is the command of the latest click.
    QStringList m_executed;
    test::ScriptedDialogs m_dialogs;
};

TEST_P(DocumentOverViewTest, TheCasebooksDocumentsAreListedUnderTheUnitWithTheirLinkedDocuments)
{
    // The attachment must not get a row between the two documents: it is loaded only when its
    // document is expanded.
    const int parent = AddDocument(QStringLiteral("Referral"), {{QStringLiteral("Text"), "Please see"}});
    const int answer = AddDocument(QStringLiteral("Answer"), {}, parent);
    auto overview = Open();
    TZVTreeList& list = *overview->List();
    // At least the unit's group row, the parent and the linked document.
    ASSERT_GE(list.GetRowCount(), 3);
    EXPECT_TRUE(list.GetRow(0)->GetIsGroup());
    const int parentRow = RowOf(*overview, parent);
    const int answerRow = RowOf(*overview, answer);
    // Row 0 is the unit's group, so a listed document has a higher number; this also catches the
    // -1 of a missing one.
    ASSERT_GT(parentRow, 0);
    EXPECT_EQ(answerRow, parentRow + 1) << "the linked document right after its parent";
    // The linked document has a row of its own after its parent, and three leading spaces in the
    // name make the indent.
    EXPECT_EQ(list.GetRow(answerRow)->GetCell(overview->NameColumn())->GetText(), QStringLiteral("   Answer"));
    EXPECT_EQ(list.GetRow(answerRow)->GetCell(TfrmDocumentOverView::colLinked)->GetText(), QStringLiteral("T"));
    EXPECT_TRUE(list.GetRow(parentRow)->GetCell(TfrmDocumentOverView::colLinked)->GetText().isEmpty());
}

TEST_P(DocumentOverViewTest, EditAndViewSendTheRowsCommands)
{
    const int parent = AddDocument(QStringLiteral("Referral"), {});
    const int answer = AddDocument(QStringLiteral("Answer"), {}, parent);
    auto overview = Open();
    Select(*overview, answer);
    ASSERT_TRUE(Control<QToolButton>(*overview, "btnEdit")->isEnabled());
    Control<QToolButton>(*overview, "btnEdit")->click();
    // The whole text is compared: module, command, view state, row id, then the parameters as
    // name|value. For document 12 linked to 11 it reads
    // "miDocument;mcEdit;vsEdit:12:AId|0:PId|11".
    EXPECT_EQ(m_executed.back(), QStringLiteral("miDocument;mcEdit;vsEdit:%1:AId|0:PId|%2").arg(answer).arg(parent));
    Control<QToolButton>(*overview, "btnView")->click();
    EXPECT_EQ(LastCommand()->GetCommand(), TModuleCommand::mcView);
    EXPECT_EQ(LastCommand()->ParamCommand().DataRowID(), answer);
    EXPECT_FALSE(Control<QToolButton>(*overview, "btnChHeading")->isEnabled()) << "not on a linked document";
}

TEST_P(DocumentOverViewTest, SigningAndDeletingWorkOnTheSelectedDocument)
{
    const int id = AddDocument(QStringLiteral("To sign"), {});
    auto overview = Open();
    Select(*overview, id);
    Control<QToolButton>(*overview, "btnSign")->click();
    // Reads the document again through the facade, so the signature is proved in the database and
    // not just in the list. Only the first of the five results is used.
    auto [signedDoc, a1, ad1, p1, w1] = FacadeProxy::Call(Session(), DocumentFacade::GetDocument, id);
    EXPECT_GT(signedDoc->FieldByName(QStringLiteral("SignedBy")).AsInteger(), 0);

    // Selecting again reloads the list, so the buttons are set for the document as it is after
    // signing.
    Select(*overview, id);
    // One answer serves one message box. Cancel must leave the row in place; the OK queued
    // afterwards is for the second click.
    m_dialogs.AnswerMessage(mrCancel);
    Control<QToolButton>(*overview, "btnDelete")->click();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete selected registration?"));
    EXPECT_GE(RowOf(*overview, id), 0);
    m_dialogs.AnswerMessage(mrOk);
    Control<QToolButton>(*overview, "btnDelete")->click();
    EXPECT_EQ(RowOf(*overview, id), -1);
}

TEST_P(DocumentOverViewTest, MultiViewHandsTheCheckedDocumentsInListOrderToTheOpenerAndClearsTheirChecks)
{
    // The third document stays unchecked, to show that it is not handed over with the others.
    const int first = AddDocument(QStringLiteral("First"), {});
    const int second = AddDocument(QStringLiteral("Second"), {});
    const int unchecked = AddDocument(QStringLiteral("Unchecked"), {});
    auto overview = Open();
    auto* button = Control<QToolButton>(*overview, "btnMultiView");
    QToolBar& toolBar = *overview->ToolBar();
    // A QToolBar shows and hides a widget through the action it was added with, so the visibility
    // is read from that action and not from the button.
    const auto entryShown = [&] {
        for (QAction* entry : toolBar.actions()) {
            if (toolBar.widgetForAction(entry) == button)
                return entry->isVisible();
        }
        ADD_FAILURE() << "the button is not on the tool bar";
        return false;
    };
    EXPECT_FALSE(entryShown()) << "nothing to open it with yet";
    QList<QStringList> opened;
    overview->SetMultiViewOpener([&opened](TZVParty&, const QStringList& ids, QWidget*) { opened << ids; });
    EXPECT_TRUE(entryShown());
    TZVTreeList& list = *overview->List();
    // The checks are set in the reverse of the order in which the documents were added, while the
    // opener must get them in list order.
    for (int id : {second, first})
        list.GetRow(RowOf(*overview, id))->SetChecked(true);
    // Which of the two is listed first is read from the list, not assumed, and it is read before
    // the click.
    const bool firstListedFirst = RowOf(*overview, first) < RowOf(*overview, second);

    button->click();

    // One call with both ids, not one call for each document.
    ASSERT_EQ(opened.size(), 1);
    const QStringList inListOrder = firstListedFirst ? QStringList{QString::number(first), QString::number(second)}
                                                     : QStringList{QString::number(second), QString::number(first)};
    EXPECT_EQ(opened[0], inListOrder);
    for (int id : {first, second, unchecked})
        EXPECT_FALSE(list.GetRow(RowOf(*overview, id))->GetChecked()) << id;
}

TEST_P(DocumentOverViewTest, OnlyDocumentRowsCanBeChecked)
{
    const int id = AddDocument(QStringLiteral("With text"), {{QStringLiteral("Notes"), "abc"}});
    auto overview = Open();
    TZVTreeList& list = *overview->List();
    TZVTreeListRow& document = *list.GetRow(RowOf(*overview, id));
    // Attachment rows exist only after their document has been expanded, so this has to come
    // before the child is fetched.
    list.GetGrid().expand(list.GetModel().IndexOf(document));
    ASSERT_EQ(document.GetChildCount(), 1);
    const TZVTreeListRow& attachment = *document.GetChild(0);

    // Both the helper's result and the row's own state are checked, for an attachment, a group and
    // a document; only the document accepts the click.
    EXPECT_FALSE(test::ClickCheckBox(list, attachment));
    EXPECT_FALSE(attachment.GetChecked()) << "an attachment row";
    EXPECT_FALSE(test::ClickCheckBox(list, *list.GetRow(0)));
    EXPECT_FALSE(list.GetRow(0)->GetChecked()) << "the unit's group row";
    EXPECT_TRUE(test::ClickCheckBox(list, document));
    EXPECT_TRUE(document.GetChecked());
}

TEST_P(DocumentOverViewTest, TheLinksDialogShowsTheListsDocumentsAndTheListShowsTheNewLinkAfterwards)
{
    const int parent = AddDocument(QStringLiteral("Referral"), {{QStringLiteral("Text"), "Please see"}});
    const int answer = AddDocument(QStringLiteral("Answer"), {}, parent);
    const int loose = AddDocument(QStringLiteral("Loose"), {});
    auto overview = Open();
    Select(*overview, answer);
    EXPECT_FALSE(Control<QToolButton>(*overview, "btnLincDoc")->isEnabled()) << "not on a linked document";
    Select(*overview, parent);
    ASSERT_TRUE(Control<QToolButton>(*overview, "btnLincDoc")->isEnabled());
    QStringList shown;
    // The script must be registered before the button is clicked, because the click runs the
    // dialog and returns when the dialog closes.
    test::OnNextModal<TZVDocLinc>([&shown, loose](TZVDocLinc& dialog) {
        QTreeWidget& tree = dialog.AllDocuments();
        // The iterator walks all levels of the tree. Names are trimmed because linked documents
        // may be indented, and the id is added to make the entries unambiguous.
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            shown << (*it)->text(TZVDocLinc::colName).trimmed() + QLatin1Char(':') + (*it)->text(TZVDocLinc::colDataId);
        // Without MatchRecursive findItems would search only the top level, and the documents sit
        // under the unit's group. The exact match keeps id 1 from also finding 12.
        tree.setCurrentItem(
            tree.findItems(QString::number(loose), Qt::MatchExactly | Qt::MatchRecursive, TZVDocLinc::colDataId).first());
        // The link is stored by the Add button itself: the dialog is then closed with reject, and
        // the list still shows the document as linked.
        Control<QPushButton>(dialog, "btnAdd")->click();
        dialog.reject();
    });
    Control<QToolButton>(*overview, "btnLincDoc")->click();
    // The group has no name and the id 0, hence the ":0" in front.
    EXPECT_EQ(shown, QStringList({QStringLiteral(":0"), QStringLiteral("Referral:%1").arg(parent),
                                  QStringLiteral("Answer:%1").arg(answer), QStringLiteral("Loose:%1").arg(loose)}))
        << "the unit's group, then its documents without their attachments";
    // The row is looked up afresh, as the dialog was followed by a reload and the new link may
    // have moved the document.
    const int looseRow = RowOf(*overview, loose);
    ASSERT_GT(looseRow, 0);
    EXPECT_EQ(overview->List()->GetRow(looseRow)->GetCell(TfrmDocumentOverView::colLinked)->GetText(), QStringLiteral("T"))
        << "reloaded: now linked";
}

TEST_P(DocumentOverViewTest, TheListPrintoutHoldsEveryDocumentNewestFirstWithItsNamedAttachments)
{
    const int older = AddDocument(QStringLiteral("Older"), {{QStringLiteral("Scan"), "%PDF-1.4", "pdf", "O"}});
    const int newer = AddDocument(QStringLiteral("Newer"), {{QStringLiteral("Note"), "text"}});
    // The date is changed directly in the table, and before the lists are fetched, so that the
    // order by date is certain.
    SqlQuery(Db(), QStringLiteral("UPDATE document_rows SET data_date = data_date - 100000000 WHERE data_row_id = :id"))
        .Bind(QStringLiteral("id"), older)
        .Exec(); // dated before the newer one
    const auto list = FacadeProxy::Call(Session(), DocumentFacade::GetDocumentList, kPatientId, m_journalType);
    const auto attachmentList = FacadeProxy::Call(Session(), DocumentFacade::GetAttachmentList, kPatientId, m_journalType);
    DataSet documents;
    DataSet attachments;
    // Turns the two fetched lists into one data set of documents and one of attachments; DataRowId
    // in both tells which attachment belongs to which document.
    BuildDocumentListPrint(*list, *attachmentList, documents, attachments);
    QStringList names;
    for (documents.First(); !documents.Eof(); documents.Next())
        names << documents.FieldByName(QStringLiteral("DocName")).AsString() + QLatin1Char(':') +
                     documents.FieldByName(QStringLiteral("DataRowId")).AsString();
    EXPECT_EQ(names, QStringList({QStringLiteral("Newer:%1").arg(newer), QStringLiteral("Older:%1").arg(older)}));
    // These two reads come after the loop has run to Eof, without moving back to a record, so they
    // rely on the fields still being readable there.
    EXPECT_EQ(documents.FieldByName(QStringLiteral("Direction")).AsString(), QStringLiteral("O"));
    EXPECT_FALSE(documents.FieldByName(QStringLiteral("UnitName")).AsString().isEmpty()) << "journal-row names filled";
    QStringList kinds;
    for (attachments.First(); !attachments.Eof(); attachments.Next())
        kinds << attachments.FieldByName(QStringLiteral("AttachmentName")).AsString() + QLatin1Char(':') +
                     attachments.FieldByName(QStringLiteral("AttachmentTypeName")).AsString() + QLatin1Char(':') +
                     attachments.FieldByName(QStringLiteral("DataRowId")).AsString();
    // Sorting leaves the order of the attachments out of the check; the id at the end of each text
    // still ties it to its document.
    kinds.sort();
    EXPECT_EQ(kinds, QStringList({QStringLiteral("Note:Text:%1").arg(newer), QStringLiteral("Scan:PDF-file:%1").arg(older)}));
}

class DocumentOverViewPrintTest : public test::WithDemoPrintouts<DocumentOverViewTest> {};

TEST_P(DocumentOverViewPrintTest, TheDemoListPrintoutPrintsEachDocumentWithItsOwnAttachments)
{
    // Alpha is made the older one, so the expected order, Beta before Alpha, is the opposite of
    // the alphabetical one and can only come from the dates.
    const int older = AddDocument(QStringLiteral("Alpha"), {{QStringLiteral("Xray"), "%PDF-1.4", "pdf", "O"}});
    AddDocument(QStringLiteral("Beta"), {{QStringLiteral("Memo"), "text"}});
    SqlQuery(Db(), QStringLiteral("UPDATE document_rows SET data_date = data_date - 100000000 WHERE data_row_id = :id"))
        .Bind(QStringLiteral("id"), older)
        .Exec();
    auto overview = Open();
    // Must exist before Print is called, as it takes the job in place of a printer and keeps the
    // PDF.
    test::RecordingPrinting printing;
    overview->Print();
    ASSERT_EQ(printing.printer.printed.size(), 1u);
    const QString pdf = test::PdfText(printing.printer.printed.front());
    QList<qsizetype> places;
    // The texts are listed in the order they should be read on the page, and for each the place of
    // its first occurrence is noted.
    for (const char* text : {"Documents", "Beta", "Text", "Memo", "Alpha", "PDF-file", "Xray"})
        places << pdf.indexOf(QLatin1String(text));
    // Checked apart from the order, because a missing first text gives -1, which would still count
    // as sorted.
    EXPECT_FALSE(places.contains(-1)) << pdf.toStdString();
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end())) << "newest first, each with its attachments: " << pdf.toStdString();
}

// To GoogleTest the derived fixture is a suite of its own, so it needs its own instantiation
// besides that of DocumentOverViewTest.
INSTANTIATE_TEST_SUITE_P(Backends, DocumentOverViewPrintTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

TEST_P(DocumentOverViewTest, ADocumentWithLinkedDocumentsIsNotDeletedAndSaysSo)
{
    const int parent = AddDocument(QStringLiteral("Parent"), {});
    AddDocument(QStringLiteral("Child"), {}, parent);
    auto overview = Open();
    Select(*overview, parent);
    // Two boxes are expected: the question whether to delete, then the message that refuses it.
    // The text checked below is that of the second.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    Control<QToolButton>(*overview, "btnDelete")->click();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Cannot delete documentet ,\r\nthere are linked documents."));
    EXPECT_GT(RowOf(*overview, parent), 0);
}

TEST_P(DocumentOverViewTest, ExpandingADocumentAddsItsAttachments)
{
    const int id = AddDocument(QStringLiteral("With text"), {{QStringLiteral("Notes"), "abc"}});
    const int bare = AddDocument(QStringLiteral("Without"), {});
    auto overview = Open();
    TZVTreeList& list = *overview->List();
    TZVTreeListRow* row = list.GetRow(RowOf(*overview, id));
    ASSERT_EQ(row->GetChildCount(), 0) << "attachments load on demand";
    // Expanding goes through the grid, as a user's click would, and that is what makes the frame
    // fetch the attachments.
    list.GetGrid().expand(list.GetModel().IndexOf(*row));
    ASSERT_EQ(row->GetChildCount(), 1);
    const TZVTreeListRow* attachment = row->GetChild(0);
    // An attachment row uses the document's columns in its own way: its name stands in the name
    // column, its type in the date column.
    EXPECT_EQ(attachment->GetCell(overview->NameColumn())->GetText(), QStringLiteral("Notes"));
    EXPECT_EQ(attachment->GetCell(overview->DateColumn())->GetText(), QStringLiteral("Text"));
    EXPECT_NE(attachment->GetCell(TfrmDocumentOverView::colAttachmentID)->GetText(), QStringLiteral("0"));

    TZVTreeListRow* bareRow = list.GetRow(RowOf(*overview, bare));
    list.GetGrid().expand(list.GetModel().IndexOf(*bareRow));
    // Trying to expand a document without attachments adds no row, and afterwards the row reports
    // no children.
    EXPECT_FALSE(bareRow->GetHasChildren());
}

// The setting opens that many rows after a load, showing their attachments; 0 opens none.
TEST_P(DocumentOverViewTest, TheNumberOfRowsToExpandOpensTheFirstDocumentsWithTheirAttachments)
{
    const int first = AddDocument(QStringLiteral("First"), {{QStringLiteral("Notes"), "abc"}});
    const int second = AddDocument(QStringLiteral("Second"), {{QStringLiteral("More"), "def"}});
    for (const int nodesToExpand : {0, 1}) {
        // Each round starts from empty settings, so nothing carries over from the one before. The
        // two temporary objects below write into this same item.
        TRegItem settings;
        TZVDocumentSettings(&settings).SetNodesToExp(nodesToExpand);
        TZVDocumentSettings(&settings).SetViewMode(2);
        auto overview = Open(&settings);
        TZVTreeList& list = *overview->List();
        // Both conditions are needed: the attachments must have been loaded and the row must stand
        // open in the grid.
        const auto shownOpen = [&](int dataRowId) {
            TZVTreeListRow& row = *list.GetRow(RowOf(*overview, dataRowId));
            return row.GetChildCount() > 0 && list.GetGrid().isExpanded(list.GetModel().IndexOf(row));
        };
        // With 0 neither document is open; with 1 the first is and the second stays closed, so the
        // setting is a count and not an on/off switch.
        EXPECT_EQ(shownOpen(first), nodesToExpand == 1) << nodesToExpand;
        EXPECT_FALSE(shownOpen(second)) << nodesToExpand;
    }
}

TEST_P(DocumentOverViewTest, ADocumentsDateIsShownWholeInEveryView)
{
    const int id = AddDocument(QStringLiteral("Knee X-ray order"), {});
    auto overview = Open();
    for (const char* view : {"rbNoHeadline", "rbByDate"}) {
        // Switching the view can move the name and date columns and rebuild the rows, so row and
        // column are looked up again in each round.
        Control<QRadioButton>(*overview, view)->setChecked(true);
        const TZVTreeList& list = *overview->List();
        const QModelIndex date =
            list.GetModel().IndexOf(*list.GetRow(RowOf(*overview, id))).siblingAtColumn(overview->DateColumn());
        // An empty rectangle means that the cell is not visible at all, and its width would then
        // say nothing.
        const QRect cell = list.GetGrid().visualRect(date);
        ASSERT_FALSE(cell.isEmpty()) << view;
        // The size hint is the width the cell needs for its text; a narrower column would cut the
        // date short.
        EXPECT_GE(cell.width(), list.GetGrid().sizeHintForIndex(date).width())
            << view << " " << date.data().toString().toStdString();
    }
}

TEST_P(DocumentOverViewTest, ByDateThePreviewNamesTheLinkedDocuments)
{
    const int parent = AddDocument(QStringLiteral("Referral"), {});
    AddDocument(QStringLiteral("Answer"), {}, parent);
    auto overview = Open();
    Control<QRadioButton>(*overview, "rbByDate")->setChecked(true);
    // The preview is opened before the selection, so that the reload in Select has an open preview
    // to fill. By date a linked document can stand far from its parent, and the preview names it
    // instead.
    overview->PreViewSlide()->Button()->SetMiniMized(false);
    Select(*overview, parent);
    const QString shown = overview->Preview()->RichView()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Linked documents:"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Answer")));
}

TEST_P(DocumentOverViewTest, AFollowUpSavedFromTheListShowsInThePreviewAtOnce)
{
    const int letter = AddDocument(QStringLiteral("Letter"), {});
    // Set before the frame opens; the person responsible for care is the fixture's user, whose
    // name is expected in the follow-up text below.
    m_party.CareLiable().SetDataID(m_userDataId);
    auto overview = Open();
    overview->PreViewSlide()->Button()->SetMiniMized(false);
    Select(*overview, letter);
    // Makes sure that the text is not there beforehand, so that finding it later proves the form's
    // effect.
    ASSERT_FALSE(overview->Preview()->RichView()->toPlainText().contains(QStringLiteral("Tracking:")));
    test::OnNextModal<TDocWatchForm>([](TDocWatchForm& form) {
        Control<QCheckBox>(form, "cbxWatch")->click();
        Control<QPushButton>(form, "btnOK")->click();
    });
    // Nothing is selected or refreshed by the test after this click; the frame itself has to bring
    // the preview up to date.
    Control<QToolButton>(*overview, "btnWatch")->click();
    const QString shown = overview->Preview()->RichView()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Tracking:"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("by Anna Berg from"))) << shown.toStdString();
}

// Runs the tests of this suite once for each backend, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, DocumentOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
