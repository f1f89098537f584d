/*
 * Splits each text block into words and underlines those for which the check answers true, passing
 * it the word and its text style.
 */
#include "KeywordSpellingHighlighter.h"

#include "RichFormats.h"

#include <QTextBlock>

namespace qor {

namespace {

bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('\'') || c == QLatin1Char('-');
}

} // namespace

QList<std::pair<int, int>> SpellingWords(const QString& text)
{
    QList<std::pair<int, int>> words;
    for (int start = 0; start < text.size();) {
        // A word starts at a letter, so leading digits are skipped: "3rd" yields "rd" at offset 1.
        if (!text[start].isLetter()) {
            ++start;
            continue;
        }
        int end = start;
        while (end < text.size() && IsWordChar(text[end]))
            ++end;
        // Trims trailing apostrophes and hyphens, so "dogs'" is checked as "dogs". The first
        // letter stops the trimming, so a word is never empty.
        int wordEnd = end;
        while (wordEnd > start && !text[wordEnd - 1].isLetterOrNumber())
            --wordEnd;
        words.append({start, wordEnd - start});
        start = end;
    }
    return words;
}

TKeywordSpellingHighlighter::TKeywordSpellingHighlighter(QTextDocument& document, Check check)
    : QSyntaxHighlighter(&document), m_check(std::move(check))
{
}

void TKeywordSpellingHighlighter::SetColor(const QColor& color)
{
    m_color = color;
    // Runs the check again for every word in the document, as the colour is part of the stored
    // formats.
    rehighlight();
}

int TKeywordSpellingHighlighter::TextStyleAt(int offset) const
{
    const QTextBlock block = currentBlock();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // Fragments use document positions, so the block's position is added to the offset.
        if (fragment.contains(block.position() + offset))
            return TextStyleOf(fragment.charFormat());
    }
    return -1;
}

void TKeywordSpellingHighlighter::highlightBlock(const QString& text)
{
    QTextCharFormat mark;
    mark.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    mark.setUnderlineColor(m_color);
    for (const auto& [start, length] : SpellingWords(text)) {
        // The style at the word's first character stands for the whole word, even when its
        // formatting changes midway.
        if (m_check(text.mid(start, length), TextStyleAt(start)))
            setFormat(start, length, mark);
    }
}

} // namespace qor
