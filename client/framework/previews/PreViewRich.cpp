/*
 * Shows a preview as a header above a borderless text browser whose document is one table of
 * caption and value rows. The Add methods take a row from NextRow and the Set methods overwrite an
 * existing one; both write through ClearedCell. Linked captions carry an index into m_links, which
 * a click turns back into the OnJump signal. Embedded widgets float over transparent placeholder
 * pictures. Writing rows does not resize the frame: a caller brackets them with BeginLoad and
 * EndLoad, or calls UpdateHeight afterwards.
 */
#include "PreViewRich.h"

#include "PanelHead.h"
#include "PreviewColors.h"
#include "RichFormats.h"
#include "RichViewStyle.h"

#include <QImage>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QUrl>
#include <QVBoxLayout>
#include <QtMath>

namespace qor {

namespace {

const QString kLinkScheme = QStringLiteral("qorlink");

QTextCharFormat StyleFormat(int textStyle)
{
    return RichCharFormat(RichViewStyle().RVStyle(), textStyle);
}

QTextTableFormat LayoutTableFormat()
{
    QTextTableFormat format;
    format.setBorder(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setCellPadding(1);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // The two text columns share what the fixed gap after each of them leaves.
    format.setColumnWidthConstraints(
        {QTextLength(QTextLength::VariableLength, 0), QTextLength(QTextLength::FixedLength, TfrmPreViewRich::kGapWidth),
         QTextLength(QTextLength::VariableLength, 0), QTextLength(QTextLength::FixedLength, TfrmPreViewRich::kGapWidth)});
    return format;
}

} // namespace

QString TableCellText(const QTextTable& table, int row, int column)
{
    const QTextTableCell cell = table.cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    // Qt returns paragraph and line breaks as special Unicode separators; two paragraphs "a" and
    // "b" come out as "a\nb".
    return cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}

TfrmPreViewRich::TfrmPreViewRich(QWidget* owner) : QFrame(owner), m_head(new TZVPanelHead(this)), m_view(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("frmPreViewRich"));
    m_head->setObjectName(QStringLiteral("ZVPanelHead"));
    m_head->SetLabelIndent(kLabelIndent);
    m_head->ApplyColors(CurrentFramesetColor());
    m_view->setObjectName(QStringLiteral("RichView1"));
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setReadOnly(true);
    // The browser would otherwise try to load a clicked link itself and replace the rows;
    // anchorClicked is emitted all the same.
    m_view->setOpenLinks(false);
    m_view->setFocusPolicy(Qt::ClickFocus);
    // No scroll bars are needed, as UpdateHeight makes the view as tall as its document.
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->document()->setDefaultFont(StyleFormat(RichViewStyles::kNormalText).font());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_head);
    layout->addWidget(m_view);
    layout->addStretch();

    connect(m_view, &QTextBrowser::anchorClicked, this, &TfrmPreViewRich::OnAnchorClicked);
    connect(&RichViewStyle(), &TdmRichViewStyle::StyleChanged, this, &TfrmPreViewRich::Reformat);
    BuildTable();
}

void TfrmPreViewRich::Clear()
{
    ClearRows();
    // Hidden, the view no longer counts in UpdateHeight, so the frame shrinks to the header.
    // EndLoad shows it again.
    m_view->hide();
    m_head->ClearColumns();
    SetDeleted(false);
    UpdateHeight();
}

void TfrmPreViewRich::ClearRows()
{
    BuildTable();
}

void TfrmPreViewRich::BeginLoad()
{
    m_view->hide();
    // Holds back the height calculation in resizeEvent and Reformat until EndLoad, so a
    // half-filled table is not measured.
    m_loading = true;
    BuildTable();
}

void TfrmPreViewRich::EndLoad()
{
    m_loading = false;
    // The view must be shown before the update, which leaves out a hidden view's height.
    m_view->show();
    UpdateHeight();
}

void TfrmPreViewRich::BuildTable()
{
    // The controls are children of the viewport, not part of the document, so clearing the text
    // alone would leave them lying over the new rows.
    for (const PlacedControl& placed : std::as_const(m_controls))
        delete placed.control;
    m_controls.clear();
    // Link numbers restart at 0, which is sound only because the document with the old numbers is
    // cleared along with them.
    m_links.clear();
    QTextDocument* document = m_view->document();
    document->clear();
    QTextCursor cursor(document);
    cursor.setBlockFormat(RichBlockFormat(RichViewStyle().RVStyle(), RichViewStyles::kDefaultPara));
    // A Qt table needs at least one row, so it starts with a blank one; m_firstRowWritten tells
    // NextRow to hand that out before appending.
    m_table = cursor.insertTable(1, ColumnCount, LayoutTableFormat());
    m_firstRowWritten = false;
}

int TfrmPreViewRich::NextRow()
{
    // The first call returns 0 without growing the table; the second appends a row and returns 1.
    if (!m_firstRowWritten) {
        m_firstRowWritten = true;
        return 0;
    }
    m_table->appendRows(1);
    return m_table->rows() - 1;
}

bool TfrmPreViewRich::HasRow(int row) const
{
    // The blank starting row does not count, so SetTextRow(0, ...) on an empty table takes the
    // adding path.
    return m_firstRowWritten && row >= 0 && row < m_table->rows();
}

QTextCursor TfrmPreViewRich::ClearedCell(int row, int column)
{
    const QTextTableCell cell = m_table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    // Inserted content may have left its own paragraph format in the cell, so the default is put
    // back before new text goes in.
    cursor.setBlockFormat(RichBlockFormat(RichViewStyle().RVStyle(), RichViewStyles::kDefaultPara));
    return cursor;
}

QString TfrmPreViewRich::LinkAnchor(const TPreviewLink& link)
{
    // The third link gets "qorlink:2". Entries are not removed one by one, since that would shift
    // the numbers already written into the document.
    m_links.append(link);
    return kLinkScheme + u':' + QString::number(m_links.size() - 1);
}

void TfrmPreViewRich::WriteCaption(int row, const QString& caption, const TPreviewLink& link)
{
    QTextCursor cursor = ClearedCell(row, CaptionColumn);
    if (link.id <= 0) {
        cursor.insertText(caption, StyleFormat(RichViewStyles::kCaptionText));
        return;
    }
    QTextCharFormat format = StyleFormat(RichViewStyles::kLinkText);
    format.setAnchor(true);
    format.setAnchorHref(LinkAnchor(link));
    SetItemTag(format, link.tag);
    cursor.insertText(caption, format);
}

void TfrmPreViewRich::WriteValue(int row, const QString& value)
{
    ClearedCell(row, ValueColumn).insertText(value, StyleFormat(RichViewStyles::kNormalText));
}

void TfrmPreViewRich::WritePicture(int row, const QImage& picture)
{
    // The counter runs on across rebuilds, so a new picture never takes the name of an earlier one
    // in this document.
    const QUrl name(QStringLiteral("qorpicture:%1").arg(++m_pictureCount));
    m_view->document()->addResource(QTextDocument::ImageResource, name, picture);
    QTextImageFormat format;
    format.setName(name.toString());
    format.setWidth(picture.width());
    format.setHeight(picture.height());
    ClearedCell(row, ValueColumn).insertImage(format);
}

int TfrmPreViewRich::AddTextRow(const QString& caption, const QString& value, const TPreviewLink& link)
{
    const int row = NextRow();
    WriteCaption(row, caption, link);
    WriteValue(row, value);
    return row;
}

int TfrmPreViewRich::SetTextRow(int row, const QString& caption, const QString& value)
{
    // A missing row is appended at the end, whatever number was asked for: row 5 of a table with
    // two written rows becomes row 2. Callers should go on with the returned number.
    if (!HasRow(row))
        return AddTextRow(caption, value);
    WriteCaption(row, caption, {});
    WriteValue(row, value);
    return row;
}

int TfrmPreViewRich::AddTableRow(const QString& caption, const QTextDocumentFragment& content, const TPreviewLink& link)
{
    const int row = NextRow();
    WriteCaption(row, caption, link);
    QTextCursor cell = ClearedCell(row, ValueColumn);
    // Taken before the insertion, which moves the cursor to the end of the content.
    const int start = cell.position();
    cell.insertFragment(content);
    // Qt gives the content's first paragraph the cell's format; a styled one keeps its own.
    QTextDocument probe;
    QTextCursor(&probe).insertFragment(content);
    if (const QTextBlockFormat first = probe.begin().blockFormat(); ParaStyleOf(first) >= 0) {
        QTextCursor firstBlock(m_view->document());
        firstBlock.setPosition(start);
        firstBlock.setBlockFormat(first);
    }
    return row;
}

QList<QPair<QString, QString>> TfrmPreViewRich::TextRows() const
{
    QList<QPair<QString, QString>> rows;
    if (!m_table)
        return rows;
    // A new table's blank row is listed too, as a pair of empty strings.
    for (int row = 0; row < m_table->rows(); ++row)
        rows.append({TableCellText(*m_table, row, CaptionColumn), TableCellText(*m_table, row, ValueColumn)});
    return rows;
}

int TfrmPreViewRich::AddPictureRow(const QString& caption, const QImage& picture, const TPreviewLink& link)
{
    const int row = NextRow();
    WriteCaption(row, caption, link);
    WritePicture(row, picture);
    return row;
}

int TfrmPreViewRich::SetPictureRow(int row, const QString& caption, const QImage& picture)
{
    if (!HasRow(row))
        return AddPictureRow(caption, picture);
    WriteCaption(row, caption, {});
    WritePicture(row, picture);
    return row;
}

int TfrmPreViewRich::AddControlRow(const QString& caption, QWidget* control, const TPreviewLink& link)
{
    // The transparent picture reserves the control's space in the text. A size hint of 80x20 with
    // a minimum of 100x10 gives 100x20.
    QImage space(control->sizeHint().expandedTo(control->minimumSize()), QImage::Format_ARGB32);
    space.fill(Qt::transparent);
    const int row = AddPictureRow(caption, space, link);
    // The cursor moves along with edits before it, so PlaceControls finds the spot again after
    // rows above have changed. Until the next UpdateHeight the control is not moved there.
    QTextCursor placeholder = m_table->cellAt(row, ValueColumn).firstCursorPosition();
    control->setParent(m_view->viewport());
    control->resize(space.size());
    control->show();
    m_controls.append({control, placeholder});
    return row;
}

void TfrmPreViewRich::SetDeleted(bool deleted)
{
    m_deleted = deleted;
    for (int i = 0; i < m_head->ColCount(); ++i)
        m_head->GetColumn(i)->SetStrikeOut(deleted);
}

void TfrmPreViewRich::UpdateHeight()
{
    int height = m_head->height();
    // isHidden() looks at the view alone, so the height is also right before the preview is on
    // screen.
    if (!m_view->isHidden()) {
        QTextDocument* document = m_view->document();
        // The width has to be set first, because line wrapping decides the document's height.
        document->setTextWidth(contentsRect().width());
        const int documentHeight = qCeil(document->size().height());
        m_view->setFixedHeight(documentHeight);
        height += documentHeight;
        PlaceControls();
    }
    // A margin (the space a slide keeps above its preview) adds to the frame, else it cuts the rows.
    const QMargins margins = contentsMargins();
    // A 22-pixel header, 100 pixels of rows and a top margin of 8 make 130 without a frame.
    setFixedHeight(height + margins.top() + margins.bottom() + 2 * frameWidth());
}

void TfrmPreViewRich::PlaceControls()
{
    for (const PlacedControl& placed : std::as_const(m_controls)) {
        // cursorRect() is in viewport coordinates, which suit the controls because the viewport is
        // their parent.
        if (placed.control)
            placed.control->move(m_view->cursorRect(placed.placeholder).topLeft());
    }
}

void TfrmPreViewRich::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The new fixed height can cause another resize event; with the width unchanged it computes
    // the same height and the cycle ends.
    if (!m_loading)
        UpdateHeight();
}

void TfrmPreViewRich::OnAnchorClicked(const QUrl& url)
{
    if (url.scheme() != kLinkScheme)
        return;
    bool ok = false;
    // For "qorlink:2" the path is "2".
    const int index = url.path().toInt(&ok);
    if (!ok || index < 0 || index >= m_links.size())
        return;
    // A copy, because a receiver of OnJump may reload the preview and so empty m_links while the
    // signal is still being delivered.
    const TPreviewLink link = m_links[index];
    emit OnJump(this, link.id, link.text, link.tag);
}

void TfrmPreViewRich::Reformat()
{
    RestyleDocument(*m_view->document(), RichViewStyle().RVStyle());
    // New fonts can change the line heights; during a load EndLoad does the measuring.
    if (!m_loading)
        UpdateHeight();
}

} // namespace qor
