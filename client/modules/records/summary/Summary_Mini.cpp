/*
 * Turns summary rows into a flat list of lines and writes as many as fit into the document of a
 * small text panel. SummaryLines sets the order, with AddLines doing one pass per group.
 * WriteSummaryLines appends paragraphs until the height is passed and then takes words off the
 * end, and LoadData supplies the rows, the styles and the panel's size.
 */
#include "Summary_Mini.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "RichFormats.h"
#include "RichViewStyle.h"
#include "SummaryFacade.h"
#include "Summary_Data.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QEvent>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace qor {

namespace {

// Rewinds the rows itself, so the same dataset can be walked again with another filter. A row that
// `takes` refuses leaves neither heading nor text.
void AddLines(QList<TSummaryLine>& lines, DataSet& rows, const std::function<bool(int)>& takes,
              const std::function<QString(int)>& caseBookName)
{
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int journalTypeId = rows.FieldByName(QStringLiteral("JournalTypeID")).AsInteger();
        if (!takes(journalTypeId))
            continue;
        lines << TSummaryLine{caseBookName(journalTypeId), true};
        const QString text = rows.FieldByName(SummaryFacade::Fields::kText).AsString();
        // "\r\n" stands first among the alternatives so that it counts as one break: "a\r\n\nb"
        // gives "a", "" and "b". An empty text still gives one empty line under its heading.
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
            lines << TSummaryLine{line, false};
    }
}

// Headings in the title style, the rest in the keyword text style, every paragraph a journal text.
QTextCharFormat FormatOf(const RichStyleSheet& sheet, const TSummaryLine& line)
{
    return RichCharFormat(sheet, line.heading ? RichViewStyles::kTitleText : RichViewStyles::kNormalText);
}

// The first paragraph goes into the document's empty first block.
void AppendParagraph(QTextDocument& document, const RichStyleSheet& sheet, const TSummaryLine& line, bool first)
{
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    const QTextBlockFormat paragraph = RichBlockFormat(sheet, RichViewStyles::kJournalTextPara);
    // A QTextDocument has one block even when empty; inserting a block for the first line would
    // leave a blank paragraph on top.
    if (first)
        cursor.setBlockFormat(paragraph);
    else
        cursor.insertBlock(paragraph);
    cursor.insertText(line.text, FormatOf(sheet, line));
}

// Selects the last block's text and types over it, so the block and its paragraph format stay.
void ReplaceLastParagraph(QTextDocument& document, const RichStyleSheet& sheet, const TSummaryLine& line)
{
    QTextCursor cursor(document.lastBlock());
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(line.text, FormatOf(sheet, line));
}

void RemoveLastParagraph(QTextDocument& document)
{
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    // The character before the block's start is the paragraph separator. Selecting it too removes
    // the block itself; a sole block has none before it and is just emptied.
    if (document.blockCount() > 1)
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

// The line without its last word.
QString WithoutLastWord(QString text)
{
    // "c d" becomes "c" and then an empty string, which ends the caller's loop. The trim takes off
    // the space the loop stopped at; with it left, the next call would shorten nothing.
    while (!text.isEmpty() && !text.endsWith(u' '))
        text.chop(1);
    return text.trimmed();
}

} // namespace

QList<TSummaryLine> SummaryLines(DataSet& rows, int journalTypeId, const std::function<QString(int)>& caseBookName)
{
    QList<TSummaryLine> lines;
    AddLines(
        lines, rows, [journalTypeId](int type) { return type == journalTypeId; }, caseBookName);
    // The second filter is the exact opposite of the first, so no row is listed twice or lost.
    AddLines(
        lines, rows, [journalTypeId](int type) { return type != journalTypeId; }, caseBookName);
    return lines;
}

bool WriteSummaryLines(QTextDocument& document, const RichStyleSheet& sheet, const QList<TSummaryLine>& lines, qreal maxHeight,
                       const QString& more)
{
    document.clear();
    const auto tooHigh = [&document, maxHeight] { return document.size().height() > maxHeight; };
    bool overflow = false;
    int written = 0;
    // Mirrors the document's last paragraph, so that it can be shortened without reading the text
    // back.
    TSummaryLine last;
    for (const TSummaryLine& line : lines) {
        last = {line.text.trimmed(), line.heading};
        AppendParagraph(document, sheet, last, written++ == 0);
        // The line that passes the limit is already in the document at this point; the loop below
        // cuts it.
        if (tooHigh()) {
            overflow = true;
            break;
        }
    }
    while (tooHigh() && !last.text.isEmpty()) {
        last.text = WithoutLastWord(last.text);
        ReplaceLastParagraph(document, sheet, last);
    }
    // This also drops a blank last line when there was no overflow. Without the check on `lines`,
    // an empty list would take `written` below zero.
    if (last.text.isEmpty() && !lines.isEmpty()) {
        RemoveLastParagraph(document);
        --written;
    }
    // The height is not measured again after this line. LoadData passes a limit lowered by
    // kHeightReserve, which leaves space below the text.
    if (overflow)
        AppendParagraph(document, sheet, {more, false}, written == 0);
    return overflow;
}

TfrmSummaryMini::TfrmSummaryMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowMiniFrame(owner, bus), m_view(Named(new QTextBrowser(this), QStringLiteral("RichView1")))
{
    SetCaption(tr("Summary"));
    SetModuleId(TModuleID::miSummary);
    SetEnabledMark(true);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Mouse events of a scroll area arrive at its viewport, so the filter sits there and not on
    // the browser. Mouse tracking makes moves arrive without a pressed button as well.
    m_view->viewport()->installEventFilter(this);
    m_view->viewport()->setMouseTracking(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    resize(401, 96);
}

void TfrmSummaryMini::LoadData()
{
    m_view->clear();
    if (!Party())
        return;
    const std::unique_ptr<DataSet> rows = SummaryModuleOf(*this).PatientSummaries();
    TZVFrameData* frameData = FrameData();
    // Without frame data the headings come out empty, but the texts are still shown.
    const QList<TSummaryLine> lines = SummaryLines(*rows, Party()->JournalTypeID(), [frameData](int journalTypeId) {
        return frameData ? frameData->GetCaseBookName(journalTypeId) : QString();
    });
    QTextDocument& document = *m_view->document();
    // The wrapping, and with it the measured height, depends on this width, so it is set before
    // the lines are written.
    document.setTextWidth(m_view->viewport()->width());
    WriteSummaryLines(document, RichViewStyle().RVStyle(), lines, m_view->viewport()->height() - kHeightReserve, tr("more..."));
}

// Collapses the selection on a mouse move before the browser handles that move, then hands the
// event on to the base class.
bool TfrmSummaryMini::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view->viewport() && event->type() == QEvent::MouseMove) {
        QTextCursor cursor = m_view->textCursor();
        cursor.clearSelection();
        m_view->setTextCursor(cursor);
    }
    return TZVDataRowMiniFrame::eventFilter(watched, event);
}

} // namespace qor
