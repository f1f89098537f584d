/*
 * Limits the text of a plain-text edit to the lines its height can show. Each text change runs
 * CheckFit, which counts laid-out lines and then takes back one trailing break or lets KeepLines
 * cut the rest. The capacity is fixed at the first change, so size and font must be set before any
 * text.
 */
#include "ZVFixMemo.h"

#include "MessageDialogs.h"

#include <QTextBlock>
#include <QTextLayout>

namespace qor {

namespace {

int LinesOf(const QTextBlock& block)
{
    // A block without a layout, or not laid out yet, counts as one line.
    const QTextLayout* layout = block.layout();
    return layout && layout->lineCount() > 0 ? layout->lineCount() : 1;
}

} // namespace

TZVFixMemo::TZVFixMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(this, &QPlainTextEdit::textChanged, this, &TZVFixMemo::CheckFit);
}

int TZVFixMemo::ShownLineCount() const
{
    int count = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        count += LinesOf(block);
    return count;
}

void TZVFixMemo::CheckFit()
{
    // The deletions below emit textChanged again; the flag makes that nested call return at once.
    if (m_checking)
        return;
    m_checking = true;
    // With height 66 and line spacing 15 this gives (66 - 6) / 15 = 4.
    if (m_lineCapacity == 0)
        m_lineCapacity = std::max(1, (height() - 6) / fontMetrics().lineSpacing());
    const int count = ShownLineCount();
    if (count == m_lineCapacity + 1 && toPlainText().endsWith(QLatin1Char('\n'))) {
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        cursor.deletePreviousChar();
    } else if (count > m_lineCapacity) {
        ShowMessageDlg(QStringLiteral("All of the text does not fit into the memo"), MsgDlgType::mtInformation, mbOK);
        KeepLines(m_lineCapacity);
    }
    m_checking = false;
}

void TZVFixMemo::KeepLines(int count)
{
    int shown = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const int lines = LinesOf(block);
        // The block that reaches count stops the loop even when it fits exactly, so that what
        // follows it is cut. With count 4 and blocks of 2, 2 and 1 lines, the second block is cut
        // after its line index 4 - 2 - 1 = 1.
        if (shown + lines < count) {
            shown += lines;
            continue;
        }
        const QTextLayout* layout = block.layout();
        const int lineIndex = count - shown - 1;
        const int end = layout && layout->lineCount() > lineIndex
                            ? block.position() + layout->lineAt(lineIndex).textStart() + layout->lineAt(lineIndex).textLength()
                            : block.position() + block.length() - 1;
        QTextCursor cursor(document());
        cursor.setPosition(std::min(end, document()->characterCount() - 1));
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        // A wrapped line that ended in a blank keeps it; the cut leaves no trailing break.
        if (toPlainText().endsWith(QLatin1Char('\n')))
            cursor.deletePreviousChar();
        return;
    }
}

} // namespace qor
