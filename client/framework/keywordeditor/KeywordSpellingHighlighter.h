#pragma once

#include <QColor>
#include <QList>
#include <QSyntaxHighlighter>

#include <functional>

namespace qor {

// The words of a text for spell checking: runs of letters, digits, apostrophes and hyphens that
// begin with a letter and end with a letter or digit, as (start, length).
QList<std::pair<int, int>> SpellingWords(const QString& text);

// Live spelling: marks each word its check calls misspelled with a wavy underline. Words are
// runs of letters, digits, apostrophes and hyphens; the check gets the word's text style.
class TKeywordSpellingHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    using Check = std::function<bool(const QString& word, int textStyle)>;

    TKeywordSpellingHighlighter(QTextDocument& document, Check check);
    void SetColor(const QColor& color);

protected:
    void highlightBlock(const QString& text) override;

private:
    int TextStyleAt(int offset) const;

    Check m_check;
    QColor m_color = Qt::red;
};

} // namespace qor
