/*
 * Marks a contiguous run of words in a line edit and underlines it. The run is held as a first
 * word number and a count, not as character positions, and the words are split from the current
 * text again for each hit test and each painting. A double click goes from the character position
 * to a word number, then through ToggleWord and SetRun to a repaint. The setters change the same
 * state without emitting Change.
 */
#include "ZVCanvasEdit.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace qor {
namespace {

bool IsWordChar(QChar c)
{
    return c != u' ' && c != u',' && c != u'.';
}

constexpr int kUnderlineThickness = 2;

} // namespace

TzvCanvasEdit::TzvCanvasEdit(QWidget* parent) : QLineEdit(parent) {}

void TzvCanvasEdit::SetMarking(bool marking)
{
    // Turns the underline on or off and leaves the run's start and count alone; painting needs all
    // three to be set.
    m_marking = marking;
    update();
}

void TzvCanvasEdit::SetMarkWordStart(int start)
{
    m_markWordStart = std::max(0, start);
    update();
}

void TzvCanvasEdit::SetMarkWordCount(int count)
{
    m_markWordCount = std::clamp(count, 0, kMaxMarkedWords);
    update();
}

QList<TzvCanvasEdit::Word> TzvCanvasEdit::Words() const
{
    // For "ab, cd" this gives {0, 2} and {4, 2}: separators in a row yield no empty words.
    QList<Word> words;
    const QString content = text();
    int i = 0;
    while (i < content.size()) {
        if (!IsWordChar(content.at(i))) {
            ++i;
            continue;
        }
        const int start = i;
        while (i < content.size() && IsWordChar(content.at(i)))
            ++i;
        words.append({start, i - start});
    }
    return words;
}

int TzvCanvasEdit::WordAt(int pos) const
{
    const QList<Word> words = Words();
    for (int i = 0; i < words.size(); ++i) {
        // The end is exclusive: in "ab, cd" position 1 is word 1, position 2 (the comma) is 0 and
        // position 4 is word 2.
        if (pos >= words[i].start && pos < words[i].start + words[i].length)
            return i + 1;
    }
    return 0;
}

void TzvCanvasEdit::SetRun(int start, int count)
{
    // A count of 0 clears the whole run, start included, so removing the only marked word ends the
    // marking.
    m_marking = count > 0;
    m_markWordStart = count > 0 ? start : 0;
    m_markWordCount = count;
    update();
}

bool TzvCanvasEdit::ToggleWord(int word)
{
    // With marking off or nothing marked, the clicked word starts a new run, whatever start or
    // count is left over.
    const bool hasRun = m_marking && m_markWordStart > 0 && m_markWordCount > 0;
    if (!hasRun) {
        SetRun(word, 1);
        return true;
    }
    const int first = m_markWordStart;
    const int last = first + m_markWordCount - 1;
    // With words 3 to 5 marked, word 3 leaves 4 to 5, word 5 leaves 3 to 4, and word 4 leaves just
    // 3.
    if (word >= first && word <= last) {
        // Taking a word out keeps the run contiguous: an end word shrinks it, an inner word
        // cuts it off before that word.
        if (word == first)
            SetRun(first + 1, m_markWordCount - 1);
        else
            SetRun(first, word - first);
        return true;
    }
    // A word outside extends the run over the gap: 3 to 5 and word 8 give 3 to 8. Word 22 is the
    // furthest that 3 to 5 can reach, at 20 words; word 23 is refused and the run stays.
    const int newFirst = std::min(first, word);
    const int newLast = std::max(last, word);
    if (newLast - newFirst + 1 > kMaxMarkedWords)
        return false;
    SetRun(newFirst, newLast - newFirst + 1);
    return true;
}

void TzvCanvasEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int word = WordAt(cursorPositionAt(event->position().toPoint()));
    // Off a word the line edit does its usual double click; on a word that is skipped, so the word
    // isn't selected.
    if (word == 0) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    if (ToggleWord(word))
        emit Change();
}

void TzvCanvasEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!m_marking || m_markWordStart <= 0 || m_markWordCount <= 0)
        return;
    const QList<Word> words = Words();
    // The run isn't adjusted when the text changes, so it may start or end beyond the last word.
    // Here nothing is drawn; below, the end is cut to the last word.
    if (m_markWordStart > words.size())
        return;
    const Word& first = words.at(m_markWordStart - 1);
    const Word& last = words.at(std::min<int>(m_markWordStart + m_markWordCount - 1, words.size()) - 1);

    // The text origin follows from the caret: its rectangle sits at the advance of the text
    // before it, scrolling included.
    const QFontMetrics metrics(font());
    const QString content = text();
    const QRect caret = cursorRect();
    const int origin = caret.center().x() - metrics.horizontalAdvance(content.left(cursorPosition()));
    const int left = origin + metrics.horizontalAdvance(content.left(first.start));
    const int right = origin + metrics.horizontalAdvance(content.left(last.start + last.length));
    const int y = caret.center().y() + metrics.ascent() / 2 + 1;

    QPainter painter(this);
    painter.setPen(QPen(Qt::red, kUnderlineThickness));
    painter.drawLine(left, y, right, y);
}

} // namespace qor
