/*
 * Checks the document view from outside, against each database backend. The tests store documents
 * through the fixture, open a view on one of them with Open, then select tree nodes or click
 * buttons and compare what the widgets, the recorded printouts or the stored rows say. Selecting a
 * node is enough to switch the shown part, because the view reacts to the tree's signal at once.
 */
#include "AttachmentParts.h"
#include "ChildControls.h"
#include "DataRowPreViewRich.h"
#include "DocumentCasebookFixture.h"
#include "Document_Data.h"
#include "Document_View.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "frDocFile.h"
#include "ZVReportManager.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "frDocText.h"
#include "frViewheader.h"
#include "frmNotatInfo.h"

#include <QLabel>
#include <QScrollArea>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

// Supplies a party that may create and edit, and a data module that hands the view's commands to a
// list. Both belong to the fixture and the view gets pointers to them, so a view must not outlive
// its test.
class DocumentViewTest : public test::DocumentCasebookTest {
protected:
    void SetUp() override
    {
        DocumentCasebookTest::SetUp();
        m_party.SetAllowNew(true);
        m_party.SetAllowEdit(true);
        m_module.SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    }

    // Opens the view the way a command does. Party, module and parameters have to be set before
    // InitializeFrame, which loads the document at once. With attachmentId 0 no "AId" is passed
    // and the view focuses the document itself.
    std::unique_ptr<TfrmDocumentView> Open(int dataRowId, int attachmentId = 0)
    {
        TZVModuleParamCommand params;
        params.SetViewState(TViewState::vsView);
        params.SetDataRowID(dataRowId);
        if (attachmentId > 0)
            params.ParamList().AddParam(QStringLiteral("AId"), QString::number(attachmentId));
        auto view = std::make_unique<TfrmDocumentView>();
        view->SetParty(&m_party);
        view->SetDataModule(&m_module);
        view->SetModuleId(TModuleID::miDocument);
        view->SetParams(params.ToString());
        view->InitializeFrame();
        return view;
    }

    // Reads the row the attachment set stands on when delivered, so it is meant for documents
    // stored with at least one attachment.
    int FirstAttachmentOf(int dataRowId) const
    {
        auto [document, attachments, address, person, watch] = FacadeProxy::Call(Session(), DocumentFacade::GetDocument,
                                                                                 dataRowId);
        return attachments->FieldByName(DocumentFacade::Fields::kDocAttachmentId).AsInteger();
    }

    TZVDocumentData m_module{nullptr};
    QStringList m_executed;
};

// Opens the answer, not the parent, so the view has to find the parent by itself and still put it
// first.
TEST_P(DocumentViewTest, ALinkedDocumentIsShownAfterItsParentAndFocused)
{
    const int parent = AddDocument(QStringLiteral("Referral"), {{QStringLiteral("Question"), "Why?"}});
    const int answer = AddDocument(QStringLiteral("Answer"), {{QStringLiteral("Reply"), "Because."}}, parent);
    auto view = Open(answer);
    QTreeWidget& tree = *view->Tree();
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(tree.topLevelItem(0)->text(TfrmDocumentView::colName), QStringLiteral("Referral"));
    EXPECT_EQ(tree.topLevelItem(1)->text(TfrmDocumentView::colName), QStringLiteral("Answer"));
    EXPECT_EQ(tree.currentItem(), tree.topLevelItem(1));
    auto* header = qobject_cast<TfrViewheader*>(view->ShownPart());
    // Checked by type first: a document node shows a preview header, an attachment would show
    // another widget.
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->Preview().RichView()->toPlainText().contains(QStringLiteral("Answer")));
}

TEST_P(DocumentViewTest, TheAttachmentsStandIndentedBelowTheirDocument)
{
    const int id = AddDocument(QStringLiteral("Notes"), {{QStringLiteral("Visit"), "Blood pressure fine."}});
    auto view = Open(id);
    QTreeWidget& tree = *view->Tree();
    tree.resize(300, 200);
    // Item rectangles are measured below, and the tree has to be laid out for that.
    tree.show();
    ASSERT_EQ(tree.topLevelItem(0)->childCount(), 1);
    // Measures the name column, as the columns before it are hidden and have no width.
    const QModelIndex document = tree.model()->index(0, TfrmDocumentView::colName);
    const QRect documentName = tree.visualRect(document);
    const QRect attachmentName = tree.visualRect(tree.model()->index(0, TfrmDocumentView::colName, document));
    // An item that is not visible has an empty rectangle, which would make the comparison of the
    // left edges meaningless.
    ASSERT_FALSE(attachmentName.isEmpty());
    EXPECT_GE(attachmentName.left() - documentName.left(), tree.indentation());
}

TEST_P(DocumentViewTest, TheTreeCaptionShowsWholeOnTheSidePanel)
{
    auto view = Open(AddDocument(QStringLiteral("Notes"), {}));
    auto* slide = view->findChild<TZVSlidePanel*>(QStringLiteral("ZVSlidePanel1"));
    ASSERT_NE(slide, nullptr);
    // Pins the panel open, so that the result does not depend on the default or on a saved
    // setting.
    slide->SetPanelState(TPanelState::spFixed);
    view->resize(1000, 700);
    view->show();
    // Lets the pending layout and paint events run before the label is measured.
    QCoreApplication::processEvents();
    int shown = 0;
    for (const QLabel* label : slide->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        ++shown;
        const QRect room = label->contentsRect();
        // The space the text takes when wrapped to the label's width. If the caption did not wrap
        // or got too few lines, this rectangle would stick out of the label's own.
        const QRect needed = label->fontMetrics().boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text());
        EXPECT_TRUE(room.contains(needed)) << label->text().toStdString();
    }
    // Makes sure the loop has measured the caption and did not pass by skipping every label.
    EXPECT_EQ(shown, 1);
}

// The header names its colour: it sits on it without shadow; a text page lies with its shadow on
// the work area's own background.
TEST_P(DocumentViewTest, TheHeaderSitsOnItsColourAndAPageCastsItsShadowOnTheWorkArea)
{
    auto view = Open(AddDocument(QStringLiteral("Notes"), {{QStringLiteral("Visit"), "Blood pressure fine."}}));
    const QWidget& workArea = *view->WorkSpace()->viewport();
    const TZVShadowPanel& back = *view->BackPanel();
    // Read anew at each call, because the view replaces the palette whenever the shown part
    // changes.
    const auto workAreaBrush = [&workArea] { return workArea.palette().brush(QPalette::Window); };
    auto* header = qobject_cast<TfrViewheader*>(view->ShownPart());
    ASSERT_NE(header, nullptr);
    const QColor headerColour = header->GetBackgroundColor();
    // An invalid colour would mean the header has none of its own, and the checks that follow
    // would prove nothing.
    ASSERT_TRUE(headerColour.isValid());
    EXPECT_EQ(workAreaBrush(), QBrush(headerColour));
    EXPECT_FALSE(back.Shadow());

    view->Tree()->setCurrentItem(view->Tree()->topLevelItem(0)->child(0));
    const QWidget& page = *view->ShownPart();
    ASSERT_TRUE(qobject_cast<const TZVDocText*>(&page));
    EXPECT_NE(workAreaBrush(), QBrush(headerColour)) << "the work area's own background again";
    EXPECT_TRUE(back.Shadow());
    const int shadow = TZVShadowPanel::kDefaultShadowWidth;
    // The panel has to leave room for the shadow to the right and below, so it is larger than the
    // page by one shadow width each way.
    EXPECT_EQ(back.size(), page.size() + QSize(shadow, shadow));

    // Going back covers the other direction: the header's colour has to return after a page has
    // reset it.
    view->Tree()->setCurrentItem(view->Tree()->topLevelItem(0));
    EXPECT_EQ(workAreaBrush(), QBrush(headerColour));
}

TEST_P(DocumentViewTest, TheAttachmentOfTheCommandIsShownReadOnlyAndTrackingIsOffOnIt)
{
    const int id = AddDocument(QStringLiteral("Notes"), {{QStringLiteral("Visit"), "Blood pressure fine."}});
    // The ID travels as the "AId" parameter, so the view starts on the attachment instead of the
    // header.
    auto view = Open(id, FirstAttachmentOf(id));
    auto* text = qobject_cast<TZVDocText*>(view->ShownPart());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Memo().toPlainText(), QStringLiteral("Blood pressure fine."));
    EXPECT_TRUE(text->Memo().isReadOnly());
    // The party may edit, so it is the focused attachment, with data row ID 0, that turns tracking
    // off.
    EXPECT_FALSE(Control<QToolButton>(*view, "btnWatch")->isEnabled());
    view->Tree()->setCurrentItem(view->Tree()->topLevelItem(0));
    EXPECT_TRUE(qobject_cast<TfrViewheader*>(view->ShownPart()));
}

// Prints both documents of one family in turn, which shows that the record follows the focused
// node and not the one the view was opened with.
TEST_P(DocumentViewTest, PrintingTheFocusedDocumentPrintsItsHeaderWithItsDocumentInfo)
{
    const int parent = AddDocument(QStringLiteral("Referral"), {{QStringLiteral("Question"), "Why?"}});
    const int answer = AddDocument(QStringLiteral("Answer"), {{QStringLiteral("Reply"), "Because."}}, parent);
    auto view = Open(answer);
    QStringList printed;
    // Stands in for the printing and notes report name and document name as one text, such as
    // "Document_Head:Answer".
    view->SetReportRunner([&printed](TZVReportManager& report, bool directPrint) {
        EXPECT_FALSE(directPrint);
        EXPECT_EQ(report.MainDataSet().data, nullptr) << "the header has no print record of its own";
        for (const TZVReportManager::NamedDataSet& extra : report.XDatasets())
            if (extra.name == QStringLiteral("DocumentInfo"))
                printed << report.ReportName + u':' + extra.data->FieldByName(QStringLiteral("DocName")).AsString();
        return true;
    });
    view->Print();
    view->Tree()->setCurrentItem(view->Tree()->topLevelItem(0));
    view->Print();
    // The answer was focused on opening and so comes first; the parent follows after its node is
    // selected.
    EXPECT_EQ(printed, (QStringList{QStringLiteral("Document_Head:Answer"), QStringLiteral("Document_Head:Referral")}));
}

// The print record carries the follow-up as the "Tracking:" row shows it, cut to its field.
TEST_P(DocumentViewTest, PrintingADocumentWithAFollowUpCarriesItsTrackingText)
{
    using namespace DocumentFacade::Fields;
    const int id = AddDocument(QStringLiteral("Follow me"), {});
    // Longer by itself than the 80 characters checked below, so the text is cut whatever the date
    // in front of it looks like.
    const QString longComment(100, u'c');
    auto watch = FacadeProxy::Call(Session(), DocumentFacade::GetDocWatch, id);
    watch->Append();
    watch->FieldByName(kDataRowId).SetAsInteger(id);
    watch->FieldByName(kWatchFrom).SetAsDateTime(QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
    watch->FieldByName(kComment).SetAsString(longComment);
    // The row has to be posted to the data set before the set is handed to the facade for saving.
    watch->Post();
    FacadeProxy::Call(Session(), DocumentFacade::SaveDocWatch, *watch);
    const int plain = AddDocument(QStringLiteral("Plain"), {});

    QString printed;
    const auto print = [&printed](TfrmDocumentView& view) {
        // Tells a printout that did not happen from one with an empty text; the last check expects
        // an empty text and would otherwise pass without printing.
        printed = QStringLiteral("<not printed>");
        view.SetReportRunner([&printed](TZVReportManager& report, bool) {
            for (const TZVReportManager::NamedDataSet& extra : report.XDatasets())
                if (extra.name == QStringLiteral("DocumentInfo"))
                    printed = extra.data->FieldByName(QStringLiteral("DocWatch")).AsString();
            return true;
        });
        view.Print();
    };
    auto followed = Open(id);
    print(*followed);
    EXPECT_TRUE(printed.startsWith(QStringLiteral("from "))) << printed.toStdString();
    EXPECT_EQ(printed.size(), 80) << "cut to the field's size";
    // The end is still part of the comment, so the cut took its tail and left the beginning of the
    // text whole.
    EXPECT_TRUE(printed.endsWith(u'c'));
    auto unfollowed = Open(plain);
    print(*unfollowed);
    // A document without follow-up still has the field, but with nothing in it.
    EXPECT_EQ(printed, QString());
}

TEST_P(DocumentViewTest, EveryRegisteredKindIsShownAndOnlyKindsWithoutAPartAreLeftOut)
{
    // Three attachments: a plain text, a PDF file and one of a kind that is registered next
    // without anything to show it.
    const int id = AddDocument(QStringLiteral("Scans"), {{"Note", "text"},
                                                         {"Scan", "%PDF-1.4 not a full file", "pdf", "O"},
                                                         {"Order", "<QorRadiologyOrder/>", "~R1", "E"}});
    AttachmentParts().Register({QLatin1Char('E'), {QStringLiteral("~R1")}, {}, {}, {}, {}}); // a kind without part
    auto view = Open(id);
    QTreeWidgetItem* document = view->Tree()->topLevelItem(0);
    // Three rows but two nodes: the one without a part gets no node.
    ASSERT_EQ(document->childCount(), 2);
    EXPECT_EQ(document->child(1)->text(TfrmDocumentView::colName), QStringLiteral("Scan"));
    // PDF files and images share one node kind in the view.
    EXPECT_EQ(document->child(1)->text(TfrmDocumentView::colType).toInt(), int(TfrmDocumentView::nkImageOrFile));
    view->Tree()->setCurrentItem(document->child(1));
    auto* file = qobject_cast<TZVDocFile*>(view->ShownPart());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Content(), QByteArray("%PDF-1.4 not a full file")) << "kept as stored";
    EXPECT_TRUE(Control<QWidget>(*file, "Panel1")->isHidden()) << "no file choice in the view";
}

// Opens the parent but signs the answer, so a view that signed the requested document instead of
// the focused one would fail.
TEST_P(DocumentViewTest, SigningSignsTheFocusedLinkedDocument)
{
    const int parent = AddDocument(QStringLiteral("Referral"), {});
    const int answer = AddDocument(QStringLiteral("Answer"), {}, parent);
    auto view = Open(parent);
    view->Tree()->setCurrentItem(view->Tree()->topLevelItem(1));
    ASSERT_TRUE(Control<QToolButton>(*view, "btnSign")->isEnabled());
    Control<QToolButton>(*view, "btnSign")->click();
    // Read again from the database, since signing closes the view and its own data would not show
    // the result.
    auto [signedAnswer, a1, ad1, p1, w1] = FacadeProxy::Call(Session(), DocumentFacade::GetDocument, answer);
    EXPECT_GT(signedAnswer->FieldByName(QStringLiteral("SignedBy")).AsInteger(), 0);
    auto [parentDoc, a2, ad2, p2, w2] = FacadeProxy::Call(Session(), DocumentFacade::GetDocument, parent);
    // The parent has to stay unsigned: 0 means nobody has signed it.
    EXPECT_EQ(parentDoc->FieldByName(QStringLiteral("SignedBy")).AsInteger(), 0);
}

// Runs each test above once for every backend, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, DocumentViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
