/*
 * Drives the image list dialog against a real casebook, once per backend, and looks at it through
 * its rows, buttons and opened windows. The fixture stores two documents before each test; a test
 * then builds the dialog with Dialog(), selects or checks rows by caption and reads the result.
 * Time moves only through the manual timers and message boxes are answered from a script, so a
 * thumbnail appears when the test advances the clock. Windows opened by the dialog are told apart
 * by the pixel size of their pictures.
 */
#include "DocumentCasebookFixture.h"
#include "FacadeProxy.h"
#include "ImageFile.h"
#include "ImageModules.h"
#include "ManualTimers.h"
#include "PreViewSlide.h"
#include "SignState.h"
#include "ScriptedDialogs.h"
#include "TreeListChecks.h"
#include "ZVCustomcxTreeList.h"
#include "frImgFrame.h"
#include "frmDocMulti.h"
#include "frmDocMultiView.h"
#include "DocMultiList.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

// Encodes a plain one-colour PNG in memory. The size is what matters: tests recognise an
// attachment by it, 200 x 300 being "Back" and 50 x 50 "Photo".
QByteArray Picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return WriteImageFile(image, iffPng, icNone, 0);
}

// Two documents of the casebook: "Scans" with two images and a text, "Letter" with an image.
class DocMultiTest : public DocumentCasebookTest {
protected:
    void SetUp() override
    {
        DocumentCasebookTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself before it touches the casebook.
        if (IsSkipped())
            return;
        // Added before "Letter", so the newest-first list shows "Letter" on top. The attachments
        // also come out in reverse: Back, Note, Front.
        m_scans = AddDocument(QStringLiteral("Scans"),
                              {{QStringLiteral("Front"), Picture(300, 200), QStringLiteral("png"), QStringLiteral("I")},
                               {QStringLiteral("Note"), "text", QStringLiteral("txt")},
                               {QStringLiteral("Back"), Picture(200, 300), QStringLiteral("png"), QStringLiteral("I")}});
        m_letter = AddDocument(QStringLiteral("Letter"),
                               {{QStringLiteral("Photo"), Picture(50, 50), QStringLiteral("png"), QStringLiteral("I")}});
    }

    void TearDown() override
    {
        // The dialog holds a reference to m_party, so it goes before the base class takes the
        // casebook down.
        m_dialog.reset();
        DocumentCasebookTest::TearDown();
    }

    // Replaces any earlier dialog, so a reference from a previous call dangles afterwards. The
    // preselection is set before LoadList because the check boxes get their state while the list
    // is filled.
    TZVDocMulti& Dialog(const QStringList& preselected = {})
    {
        m_dialog = std::make_unique<TZVDocMulti>(m_party);
        m_dialog->SetPreselected(preselected);
        m_dialog->LoadList();
        return *m_dialog;
    }

    // The list's rows as "caption|checked" from the top, depth first.
    QStringList Rows() const
    {
        QStringList rows;
        // Only rows with a check box get a suffix: a document gives "Scans", a checked attachment
        // "  Back|x" and an unchecked one "  Back|-".
        for (QTreeWidgetItemIterator it(m_dialog->List()); *it; ++it)
            rows << (*it)->text(colDocuments) + (((*it)->flags() & Qt::ItemIsUserCheckable)
                                                     ? ((*it)->checkState(colDocuments) == Qt::Checked ? "|x" : "|-")
                                                     : "");
        return rows;
    }

    // The first row with exactly this caption, or null. Attachment captions start with two spaces,
    // so "  Photo" finds the row and "Photo" does not.
    QTreeWidgetItem* Row(const QString& caption) const
    {
        for (QTreeWidgetItemIterator it(m_dialog->List()); *it; ++it)
            if ((*it)->text(colDocuments) == caption)
                return *it;
        return nullptr;
    }

    // Selects the row and lets the selection come to rest.
    void Select(const QString& caption)
    {
        m_dialog->List()->setCurrentItem(Row(caption));
        // The thumbnail hangs on a timer that ManualTimers holds still; without this step the
        // selection changes but no picture is loaded.
        m_timers.Advance(TZVCustomcxTreeList::kSelectRowDelayMs);
    }

    QPushButton* OpenButton() const { return m_dialog->findChild<QPushButton*>(QStringLiteral("btnOpen")); }

    // Declared before m_dialog, so that the scripted dialogs and timers outlive it when the
    // members are destroyed in reverse order.
    ScriptedDialogs m_dialogs;
    ManualTimers m_timers;
    int m_scans = 0;
    int m_letter = 0;
    std::unique_ptr<TZVDocMulti> m_dialog;
};

TEST_P(DocMultiTest, ListsTheDocumentsNewestFirstWithTheirAttachmentsAndChecksThePreselected)
{
    // The preselection names the document's DataRowID, yet the checks land on its attachments, the
    // text file included; the document row itself has no box.
    Dialog({QString::number(m_scans)});
    EXPECT_EQ(m_dialog->windowTitle(), QStringLiteral("View images"));
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("Norrby"), QStringLiteral("Letter"), QStringLiteral("  Photo|-"),
                                   QStringLiteral("Scans"), QStringLiteral("  Back|x"), QStringLiteral("  Note|x"),
                                   QStringLiteral("  Front|x")}));
    EXPECT_FALSE(Row(QStringLiteral("Scans"))->flags() & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(OpenButton()->isEnabled());
}

TEST_P(DocMultiTest, OpensWideEnoughForTheListsColumnsAndTheThumbnail)
{
    TZVDocMulti& dialog = Dialog();
    dialog.show();
    QCoreApplication::processEvents();
    const QTreeWidget& list = *dialog.List();
    EXPECT_GE(list.columnWidth(colDocuments), 160) << "the names show";
    const QWidget& info = *dialog.findChild<QWidget*>(QStringLiteral("pnlInfo"));
    EXPECT_GE(info.width(), 20 + 430) << "the thumbnail fits";
}

TEST_P(DocMultiTest, TheSignColumnShowsTheSignStateOfSignedDocumentsOnly)
{
    FacadeProxy::Call(Session(), DocumentFacade::SignDocument, m_scans, 1);
    Dialog();
    const QIcon sign = Row(QStringLiteral("Scans"))->icon(colSign);
    ASSERT_FALSE(sign.isNull()) << "a signed document";
    const QIcon expected = ImageModule2().Common_Sign14().Icons().value(GetSignStateImageIndex(1, 1, m_userDataId, false));
    // QIcon has no comparison of its own, so both icons are rendered at 14 pixels and their images
    // compared.
    EXPECT_EQ(sign.pixmap(14).toImage(), expected.pixmap(14).toImage());
    EXPECT_TRUE(Row(QStringLiteral("Letter"))->icon(colSign).isNull()) << "never signed and no draft";
    EXPECT_TRUE(Row(QStringLiteral("  Photo"))->icon(colSign).isNull()) << "an attachment row";
}

TEST_P(DocMultiTest, OpensTheCheckedImageAttachmentsTiledAndSkipsTheOthers)
{
    Dialog({QString::number(m_scans)});
    OpenButton()->click();
    // Three rows are checked but only two windows open, since "Note" is text and not an image.
    ASSERT_EQ(m_dialog->ViewWindows().size(), 2);
    const TZVDocMultiView& first = *m_dialog->ViewWindows().at(0);
    const TZVDocMultiView& second = *m_dialog->ViewWindows().at(1);
    EXPECT_TRUE(first.windowTitle().startsWith(QStringLiteral("Back - ")));
    EXPECT_TRUE(second.windowTitle().startsWith(QStringLiteral("Front - ")));
    EXPECT_TRUE(first.objectName().startsWith(QStringLiteral("DocMulti")));
    EXPECT_NE(first.objectName(), second.objectName());
    EXPECT_EQ(second.pos().x(), first.pos().x() + first.width() + 5);
    EXPECT_EQ(second.pos().y(), first.pos().y());
    EXPECT_EQ(first.ImageFrame().Image().size(), QSize(200, 300));
    EXPECT_EQ(first.ImageFrame().findChild<QToolButton*>(QStringLiteral("btnScan"))->text(), QStringLiteral("Close"));
    // The skipped text row loses its check as well, so a second click does not try it again.
    for (const char* row : {"  Back", "  Note", "  Front"})
        EXPECT_EQ(Row(QString::fromUtf8(row))->checkState(colDocuments), Qt::Unchecked) << row;
    // Opening windows uses up the tile option; the flag and the visible box have to change
    // together.
    EXPECT_FALSE(m_dialog->TileFirstOpened());
    EXPECT_FALSE(m_dialog->findChild<QCheckBox*>(QStringLiteral("cbxTile"))->isChecked());
}

TEST_P(DocMultiTest, ADocumentRowOpensNothingAndAnAttachmentRowOpensItself)
{
    Dialog();
    m_dialog->List()->setCurrentItem(Row(QStringLiteral("Letter")));
    EXPECT_FALSE(OpenButton()->isEnabled());
    // Called directly because click() on a disabled button does nothing; this shows that the
    // handler itself also ignores a document row.
    m_dialog->btnOpenClick();
    EXPECT_TRUE(m_dialog->ViewWindows().isEmpty());
    // No box is checked here, so opening falls back to the selected row.
    m_dialog->List()->setCurrentItem(Row(QStringLiteral("  Photo")));
    EXPECT_TRUE(OpenButton()->isEnabled());
    OpenButton()->click();
    ASSERT_EQ(m_dialog->ViewWindows().size(), 1);
    EXPECT_EQ(m_dialog->ViewWindows().front()->ImageFrame().Image().size(), QSize(50, 50));
}

TEST_P(DocMultiTest, ClosingTheLastWindowTakesTheTileBoxAgain)
{
    Dialog();
    m_dialog->List()->setCurrentItem(Row(QStringLiteral("  Photo")));
    OpenButton()->click();
    auto* tile = m_dialog->findChild<QCheckBox*>(QStringLiteral("cbxTile"));
    tile->click();
    EXPECT_FALSE(tile->isChecked()) << "not while a window is open";
    // The QPointer turns null when the window is destroyed, which lets the test observe the
    // deletion without holding a dangling pointer.
    QPointer<TZVDocMultiView> view = m_dialog->ViewWindows().front();
    view->ImageFrame().btnScanClick();
    // Closing only schedules the deletion, and no event loop runs here to carry it out, so the
    // deferred deletes are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull());
    EXPECT_TRUE(m_dialog->ViewWindows().isEmpty());
    tile->click();
    EXPECT_TRUE(tile->isChecked());
    EXPECT_TRUE(m_dialog->TileFirstOpened());
}

TEST_P(DocMultiTest, TheThumbnailShowsTheSelectedImageOrTheReadError)
{
    Dialog();
    auto* thumb = m_dialog->findChild<QLabel*>(QStringLiteral("imgThumb"));
    Select(QStringLiteral("  Photo"));
    EXPECT_FALSE(thumb->pixmap().isNull());
    // Moving from an image to a text attachment has to clear the earlier picture, not leave it
    // standing.
    Select(QStringLiteral("  Note"));
    EXPECT_TRUE(thumb->pixmap().isNull());

    // Marked as an image but holding bytes no decoder accepts, so the row counts as an image and
    // fails only when it is read.
    const int broken = AddDocument(QStringLiteral("Broken"),
                                   {{QStringLiteral("Bad"), "no picture", QStringLiteral("png"), QStringLiteral("I")}});
    Q_UNUSED(broken);
    m_dialog->LoadList();
    // Scripted before the selection, because the error message comes up while Select advances the
    // timers.
    m_dialogs.AnswerMessage(mrOk);
    Select(QStringLiteral("  Bad"));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_TRUE(m_dialogs.Calls().front().text.startsWith(QStringLiteral("Error reading image: ")));
    EXPECT_TRUE(thumb->pixmap().isNull());
}

TEST_P(DocMultiTest, TheThumbnailWaitsForTheSelectionToRestAndShowsOnlyWhileThePreviewSlideIsOpen)
{
    Dialog();
    auto* thumb = m_dialog->findChild<QLabel*>(QStringLiteral("imgThumb"));
    TZVPreViewSlide& slide = *m_dialog->PreviewSlide();
    EXPECT_FALSE(slide.IsMiniMized()) << "the list opens the preview";
    EXPECT_TRUE(slide.isAncestorOf(m_dialog->findChild<QWidget*>(QStringLiteral("pnlInfo"))));

    m_dialog->List()->setCurrentItem(Row(QStringLiteral("  Photo")));
    // One millisecond short of the delay nothing may show; the single millisecond after it brings
    // the picture, which pins the delay exactly.
    m_timers.Advance(TZVCustomcxTreeList::kSelectRowDelayMs - 1);
    EXPECT_TRUE(thumb->pixmap().isNull()) << "the selection still moves";
    m_timers.Advance(1);
    EXPECT_FALSE(thumb->pixmap().isNull());

    // "Photo" is still on display at this point, so an empty label after the next selection shows
    // that the old picture was removed and no new one loaded.
    slide.Button()->SetMiniMized(true);
    Select(QStringLiteral("  Front"));
    EXPECT_TRUE(thumb->pixmap().isNull()) << "no thumbnail while the slide is minimised";
    slide.Button()->SetMiniMized(false);
    Select(QStringLiteral("  Back"));
    EXPECT_FALSE(thumb->pixmap().isNull());
}

TEST_P(DocMultiTest, ACellTheColumnCutsShowsItsWholeTextAsItsHint)
{
    const QString longName = QStringLiteral("Scan of the left knee, lateral and frontal");
    AddDocument(QStringLiteral("Knee"), {{longName, Picture(20, 20), QStringLiteral("png"), QStringLiteral("I")}});
    TZVDocMulti& dialog = Dialog();
    dialog.show();
    QTreeWidget& list = *dialog.List();
    // In a stretching or content-sized mode the header would set the width itself and override the
    // 160 pixels below.
    list.header()->setSectionResizeMode(colDocuments, QHeaderView::Interactive);
    list.setColumnWidth(colDocuments, 160);
    // Lets the pending layout run, since the cell rectangles read below depend on the new column
    // width.
    QCoreApplication::processEvents();
    struct Case {
        QString caption;
        bool cut;
    };
    for (const Case& cell : {Case{QStringLiteral("  ") + longName, true}, Case{QStringLiteral("  Photo"), false}}) {
        const QRect area = list.visualItemRect(Row(cell.caption));
        // Probes a point 40 pixels inside the cell. The cut cell answers with its whole caption,
        // leading spaces included; the one that fits gives an empty hint.
        EXPECT_EQ(ToolTipAt(*list.viewport(), QPoint(area.left() + 40, area.center().y())), cell.cut ? cell.caption : QString())
            << cell.caption.toStdString();
    }
    // A tooltip is shared by the whole application and would otherwise stay up into the next test.
    QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(Backends, DocMultiTest, ::testing::ValuesIn(AllBackends()), BackendParamName);

} // namespace
} // namespace qor::test
