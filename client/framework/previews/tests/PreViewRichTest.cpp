/*
 * Fills a preview's layout table with text, nested, picture and control rows and checks the
 * document, the frame's height and the jumps from linked captions. A load runs from BeginLoad,
 * which hides the view and starts a new table, through the row calls to EndLoad, which shows the
 * view and sizes the frame. The tests read the table back through cell cursors and the style
 * numbers kept in the formats. The style sheet is shared by the whole process, so the test that
 * changes it puts it back.
 */
#include "PanelHead.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "RichFormats.h"
#include "RichViewStyle.h"

#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QVBoxLayout>
#include <QtMath>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Selects the cell from its first to its last cursor position, by moving the cursor while its
// anchor stays at the start.
QTextCursor CellContent(QTextTable& table, int row, int column)
{
    const QTextTableCell cell = table.cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor;
}

// Qt's selectedText separates paragraphs with U+2029 instead of a newline, so a direct comparison
// suits cells of one paragraph.
QString CellText(QTextTable& table, int row, int column)
{
    return CellContent(table, row, column).selectedText();
}

// The format of the cell's first character.
QTextCharFormat CellFormat(QTextTable& table, int row, int column)
{
    QTextCursor cursor = table.cellAt(row, column).firstCursorPosition();
    // A cursor's charFormat describes the character before it, so the cursor has to step over the
    // first one. In an empty cell this step would leave the cell; call it for cells with content.
    cursor.movePosition(QTextCursor::NextCharacter);
    return cursor.charFormat();
}

// A shown preview, 400 pixels wide, on top of a host.
class PreViewRichTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_host.resize(400, 600);
        m_preview = new TfrmPreViewRich(&m_host);
        // The height of 10 is a mere start value: the loads under test set the real one.
        m_preview->setGeometry(0, 0, 400, 10);
        // A child widget counts as visible only when its parents are shown, and several tests ask
        // isVisible.
        m_host.show();
    }

    // Asks for the table anew on each call, since BeginLoad starts the table over; a reference
    // kept from before a load must not be used after it.
    QTextTable& Table() const { return *m_preview->LayoutTable(); }

    // Runs one whole load, replacing earlier rows. "Weight" gives a row with the caption "Weight"
    // and the value "Weight value".
    void Fill(const QStringList& captions)
    {
        m_preview->BeginLoad();
        for (const QString& caption : captions)
            m_preview->AddTextRow(caption, caption + " value");
        m_preview->EndLoad();
    }

    // The document's height is fractional and is rounded up, so that the last line is not cut:
    // 50.4 counts as 51. Margins around the header are not included.
    int ExpectedHeight() const { return m_preview->Head()->height() + qCeil(m_preview->RichView()->document()->size().height()); }

    // Clicks the middle of the first characters of a row's caption.
    void ClickCaption(int row)
    {
        QTextCursor cursor = Table().cellAt(row, TfrmPreViewRich::CaptionColumn).firstCursorPosition();
        cursor.movePosition(QTextCursor::NextCharacter);
        // cursorRect answers in viewport coordinates, which is why the click goes to the viewport
        // and not to the browser itself. The row must be laid out and shown, so call this after
        // EndLoad.
        const QPoint point = m_preview->RichView()->cursorRect(cursor).center();
        QTest::mouseClick(m_preview->RichView()->viewport(), Qt::LeftButton, {}, point);
    }

    QWidget m_host;
    TfrmPreViewRich* m_preview = nullptr;
};

TEST_F(PreViewRichTest, RowsFillTheFourColumnTableInTheirStyles)
{
    Fill({"Weight", "Height"});

    ASSERT_EQ(Table().rows(), 2);
    EXPECT_EQ(Table().columns(), 4);
    EXPECT_EQ(CellText(Table(), 0, 0), "Weight");
    EXPECT_EQ(CellText(Table(), 0, 2), "Weight value");
    EXPECT_EQ(CellText(Table(), 1, 0), "Height");
    EXPECT_EQ(CellText(Table(), 1, 2), "Height value");
    EXPECT_EQ(CellText(Table(), 1, 1), "");
    EXPECT_EQ(CellText(Table(), 1, 3), "");
    EXPECT_EQ(TextStyleOf(CellFormat(Table(), 0, 0)), RichViewStyles::kCaptionText);
    EXPECT_EQ(TextStyleOf(CellFormat(Table(), 0, 2)), RichViewStyles::kNormalText);
    EXPECT_EQ(Table().format().border(), 0);
    EXPECT_TRUE(m_preview->RichView()->isReadOnly());
    EXPECT_EQ(m_preview->Head()->LabelIndent(), TfrmPreViewRich::kLabelIndent);
}

// A fresh table already has one empty row. The first row added fills it and returns 0; later ones
// append, so the number of table rows equals the number of rows written once there is at least
// one.
TEST_F(PreViewRichTest, TheFirstRowFillsRowZeroAndBeginLoadStartsOver)
{
    m_preview->BeginLoad();
    EXPECT_EQ(Table().rows(), 1);
    EXPECT_EQ(m_preview->AddTextRow("A", "1"), 0);
    EXPECT_EQ(m_preview->AddTextRow("B", "2"), 1);
    m_preview->EndLoad();

    m_preview->BeginLoad();
    EXPECT_EQ(Table().rows(), 1);
    EXPECT_EQ(CellText(Table(), 0, 0), "");
    EXPECT_EQ(m_preview->AddTextRow("C", "3"), 0);
    m_preview->EndLoad();
    EXPECT_EQ(Table().rows(), 1);
}

TEST_F(PreViewRichTest, SetTextRowReplacesAnExistingRowElseAdds)
{
    m_preview->BeginLoad();
    // The empty row 0 of a fresh table does not count as written, so an index of 3 leads to row 0
    // and not to a second row.
    EXPECT_EQ(m_preview->SetTextRow(3, "First", "a"), 0) << "nothing written yet: adds at row 0";
    m_preview->AddTextRow("Second", "b");
    const struct {
        int row;
        int written;
        int rowsAfter;
    } cases[] = {
        {1, 1, 2}, {0, 0, 2}, {2, 2, 3}, {7, 3, 4}, {-1, 4, 5},
    };
    // The cases share one table and must run in this order. Starting from two rows, 1 and 0
    // replace; 2 is just past the end and appends as row 2; 7 appends as row 3 and not at 7; -1
    // appends as row 4, making five rows.
    for (const auto& c : cases) {
        const QString caption = QStringLiteral("Caption %1").arg(c.row);
        EXPECT_EQ(m_preview->SetTextRow(c.row, caption, "new"), c.written) << c.row;
        EXPECT_EQ(Table().rows(), c.rowsAfter) << c.row;
        EXPECT_EQ(CellText(Table(), c.written, 0), caption) << c.row;
        EXPECT_EQ(CellText(Table(), c.written, 2), "new") << c.row;
    }
}

TEST_F(PreViewRichTest, ACaptionIsALinkOnlyForALinkIdAboveZero)
{
    m_preview->BeginLoad();
    // The link holds id, text and tag in that order. Zero and -3 leave a plain caption although a
    // text and a tag are given.
    m_preview->AddTextRow("No id", "v", {0, "cmd0", 1});
    m_preview->AddTextRow("Negative", "v", {-3, "cmd-3", 2});
    m_preview->AddTextRow("Linked", "v", {5, "cmd5", 3});
    m_preview->EndLoad();

    for (int row : {0, 1}) {
        EXPECT_FALSE(CellFormat(Table(), row, 0).isAnchor()) << row;
        EXPECT_EQ(TextStyleOf(CellFormat(Table(), row, 0)), RichViewStyles::kCaptionText) << row;
    }
    const QTextCharFormat linked = CellFormat(Table(), 2, 0);
    EXPECT_TRUE(linked.isAnchor());
    EXPECT_EQ(TextStyleOf(linked), RichViewStyles::kLinkText);
    EXPECT_EQ(ItemTagOf(linked), 3);
}

TEST_F(PreViewRichTest, ClickingALinkedCaptionFiresOnJumpWithIdTextAndTag)
{
    m_preview->BeginLoad();
    m_preview->AddTextRow("Plain caption", "v");
    // The texts contain semicolons, a colon, an ampersand and spaces, and one tag is negative:
    // what is stored with the link has to come back unchanged through the click.
    m_preview->AddTextRow("Open the lab result", "v", {42, "miLab;mcView;17:", 9});
    m_preview->AddTableRow("Other link", QTextDocumentFragment::fromPlainText("nested"), {7, "other & more", -2});
    m_preview->EndLoad();
    QSignalSpy jumps(m_preview, &TfrmPreViewRich::OnJump);

    ClickCaption(0);
    EXPECT_EQ(jumps.count(), 0) << "a plain caption is no link";

    ClickCaption(1);
    ClickCaption(2);
    ASSERT_EQ(jumps.count(), 2);
    // The signal carries the preview itself, then id, text and tag.
    EXPECT_EQ(jumps[0][0].value<TfrmPreViewRich*>(), m_preview);
    EXPECT_EQ(jumps[0][1].toInt(), 42);
    EXPECT_EQ(jumps[0][2].toString(), "miLab;mcView;17:");
    EXPECT_EQ(jumps[0][3].toInt(), 9);
    EXPECT_EQ(jumps[1][1].toInt(), 7);
    EXPECT_EQ(jumps[1][2].toString(), "other & more");
    EXPECT_EQ(jumps[1][3].toInt(), -2);
}

// Every paragraph of a styled content keeps its own paragraph style in the cell, the first one too.
TEST_F(PreViewRichTest, ATableRowsContentKeepsItsParagraphStyles)
{
    const RichStyleSheet& sheet = RichViewStyle().RVStyle();
    QTextDocument content;
    QTextCursor writer(&content);
    writer.setBlockFormat(RichBlockFormat(sheet, RichViewStyles::kSubKeywordPara));
    writer.insertText(QStringLiteral("Title"));
    writer.insertBlock(RichBlockFormat(sheet, RichViewStyles::kJournalTextPara));
    writer.insertText(QStringLiteral("Text"));
    m_preview->BeginLoad();
    m_preview->AddTableRow(QString(), QTextDocumentFragment(&content));
    m_preview->EndLoad();

    QList<int> styles;
    const QTextTableCell cell = Table().cellAt(0, TfrmPreViewRich::ValueColumn);
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        // The iterator also stops at nested frames, where currentBlock is invalid. Those and empty
        // paragraphs are skipped, so just the two written paragraphs are compared.
        if (const QTextBlock block = it.currentBlock(); block.isValid() && !block.text().isEmpty())
            styles << ParaStyleOf(block.blockFormat());
    }
    EXPECT_EQ(styles, (QList<int>{RichViewStyles::kSubKeywordPara, RichViewStyles::kJournalTextPara}));
}

TEST_F(PreViewRichTest, EndLoadSizesTheFrameToHeaderAndDocument)
{
    Fill({"One"});
    const int oneRow = m_preview->height();
    EXPECT_EQ(oneRow, ExpectedHeight());
    // Taller than the header alone, so the document really contributes to the frame.
    EXPECT_GT(oneRow, m_preview->Head()->height());

    Fill({"One", "Two", "Three", "Four"});
    EXPECT_EQ(m_preview->height(), ExpectedHeight());
    EXPECT_GT(m_preview->height(), oneRow);
    // The view gets what the header leaves of the frame.
    EXPECT_EQ(m_preview->RichView()->height(), ExpectedHeight() - m_preview->Head()->height());
}

// The space a slide keeps above its preview adds to the frame's height: every row still shows.
TEST_F(PreViewRichTest, AMarginAboveTheHeaderAddsToTheFrameAndCutsNoRow)
{
    // The margin is set before the load, so that EndLoad can count it in.
    PlaceBelowSlideTop(*m_preview);
    Fill({"One", "Two", "Three", "Four"});
    EXPECT_EQ(m_preview->height(), ExpectedHeight() + TZVPreViewSlide::kPreviewTop);
    m_preview->show();
    // Lets the pending layout place the view before its geometry is read.
    QCoreApplication::processEvents();
    const QRect view = m_preview->RichView()->geometry();
    // QRect's bottom is the last row of pixels inside, while top plus height is the first one
    // below: with top 0 and height 100 these are 99 and 100, hence the plus 1.
    EXPECT_LE(view.top() + qCeil(m_preview->RichView()->document()->size().height()), m_preview->contentsRect().bottom() + 1)
        << "the last row lies inside the frame";
}

TEST_F(PreViewRichTest, LoadingHidesTheViewAndClearLeavesTheHeaderAlone)
{
    m_preview->Head()->SetCols(2);
    m_preview->Head()->GetColumn(1)->SetText("Head text");
    Fill({"One", "Two"});
    EXPECT_TRUE(m_preview->RichView()->isVisible());

    m_preview->BeginLoad();
    EXPECT_TRUE(m_preview->IsLoading());
    EXPECT_FALSE(m_preview->RichView()->isVisible());
    m_preview->EndLoad();

    m_preview->Clear();
    EXPECT_FALSE(m_preview->RichView()->isVisible());
    EXPECT_EQ(m_preview->height(), m_preview->Head()->height());
    // Clear empties the texts of the header's columns, but the header keeps its height and becomes
    // the whole frame.
    EXPECT_EQ(m_preview->Head()->GetColumn(1)->Text(), "");
    EXPECT_EQ(Table().rows(), 1);
}

TEST_F(PreViewRichTest, PictureRowsKeepTheirPicture)
{
    QImage red(20, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(10, 10, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    m_preview->BeginLoad();
    EXPECT_EQ(m_preview->AddPictureRow("Photo", red), 0);
    EXPECT_EQ(m_preview->SetPictureRow(0, "Replaced", blue), 0);
    // Just row 0 exists here, so 4 is past the end and the picture is appended as row 1.
    EXPECT_EQ(m_preview->SetPictureRow(4, "Added", red), 1);
    m_preview->EndLoad();

    // A picture is a single character whose format names an image resource of the document. An
    // unknown name gives a null QImage, which fails the colour and size checks.
    const auto imageOf = [this](int row) {
        const QTextImageFormat format = CellFormat(Table(), row, 2).toImageFormat();
        return m_preview->RichView()->document()->resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
    };
    EXPECT_EQ(CellText(Table(), 0, 0), "Replaced");
    EXPECT_EQ(imageOf(0).pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(imageOf(1).size(), QSize(20, 30));
}

TEST_F(PreViewRichTest, AControlRowKeepsTheControlOverItsValueCell)
{
    m_preview->BeginLoad();
    m_preview->AddTextRow("A rather long caption", "v");
    auto* control = new QLabel("control");
    control->setFixedSize(60, 40);
    EXPECT_EQ(m_preview->AddControlRow("Control", control), 1);
    m_preview->EndLoad();

    // As a child of the viewport the control shares the coordinates cursorRect uses, so the
    // positions below compare directly.
    EXPECT_EQ(control->parentWidget(), m_preview->RichView()->viewport());
    EXPECT_TRUE(control->isVisible());
    // The value cell of row 0 marks where the value column starts, since the rows share their
    // columns; the long caption in that row takes part in the column's width.
    QTextCursor value = Table().cellAt(0, 2).firstCursorPosition();
    EXPECT_EQ(control->x(), m_preview->RichView()->cursorRect(value).x()) << "in the value column";
    EXPECT_GE(control->y(), m_preview->RichView()->cursorRect(value).bottom()) << "below row 0";
    EXPECT_GE(m_preview->RichView()->height(), control->geometry().bottom());

    // QPointer turns null when its object is destroyed. No events are processed between BeginLoad
    // and the check, so a deferred deletion would not pass.
    QPointer<QLabel> watched(control);
    m_preview->BeginLoad();
    EXPECT_TRUE(watched.isNull()) << "rebuilding drops the control";
}

TEST_F(PreViewRichTest, TheDeletedMarkCrossesOutTheHeader)
{
    m_preview->Head()->SetCols(3);
    m_preview->SetDeleted(true);
    EXPECT_TRUE(m_preview->IsDeleted());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(m_preview->Head()->GetColumn(i)->IsStrikeOut()) << i;
    m_preview->SetDeleted(false);
    EXPECT_FALSE(m_preview->Head()->GetColumn(0)->IsStrikeOut());

    // Marked again so that the checks after Clear start from a crossed-out header.
    m_preview->SetDeleted(true);
    m_preview->Clear();
    EXPECT_FALSE(m_preview->IsDeleted()) << "a cleared preview shows no row";
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(m_preview->Head()->GetColumn(i)->IsStrikeOut()) << i;
}

TEST_F(PreViewRichTest, AStyleChangeRendersTheRowsAgain)
{
    Fill({"One"});
    RichStyleSheet& sheet = RichViewStyle().RVStyle();
    const RichTextStyle original = sheet.TextStyle(RichViewStyles::kNormalText);
    RichTextStyle larger = original;
    larger.pointSize = 20;
    larger.color = Qt::darkGreen;
    const int before = m_preview->height();

    sheet.SetTextStyle(RichViewStyles::kNormalText, larger);
    // Changing the sheet informs nobody; this signal makes the preview render its rows again.
    RichViewStyle().NotifyChanged();
    // Format and height are copied while the larger style is in force, because restoring it
    // renders the rows again. The expectations follow the restoring, so a failed one cannot leave
    // the changed style to other tests.
    const QTextCharFormat value = CellFormat(Table(), 0, 2);
    const int after = m_preview->height();
    sheet.SetTextStyle(RichViewStyles::kNormalText, original);
    RichViewStyle().NotifyChanged();

    EXPECT_EQ(value.foreground().color(), QColor(Qt::darkGreen));
    EXPECT_EQ(value.fontPointSize(), 20);
    EXPECT_GT(after, before);
    // The height is read after the restoring, so the second notification must have shrunk the
    // frame back.
    EXPECT_EQ(m_preview->height(), before);
}

} // namespace
} // namespace qor
