#pragma once

#include <QString>

#include <array>

namespace qor {

// The kinds of tags in tagged note text, in the order they are recognised.
enum TKeywordTag : int {
    ktTab,
    ktLineBreak,
    ktParaStart,
    ktParaEnd,
    ktKeywordStart,
    ktKeywordEnd,
    ktValueStart,
    ktValueEnd,
    ktTextStart,
    ktTextEnd,
    ktEmphasizedStart,
    ktEmphasizedEnd,
    ktRaisedStart,
    ktRaisedEnd,
    ktLoweredStart,
    ktLoweredEnd,
    ktStrikeStart,
    ktStrikeEnd,
    ktIdStart,
    ktIdEnd,
    ktValueTypeStart,
    ktValueTypeEnd,
    ktTagCount
};

// One string per tag kind; an empty string is never written nor recognised.
using TKeywordTagStrings = std::array<QString, ktTagCount>;

// Clipboard, moves and keyword replacement.
const TKeywordTagStrings& InternalTagSet();
// The plain text of a paragraph.
const TKeywordTagStrings& PlainTagSet();
// The editor's initial set.
const TKeywordTagStrings& HtmlTagSet();
// The note module's storage of free text.
const TKeywordTagStrings& NoteTagSet();

// A set with tags in markup ("<...>" or "&...;") writes "<" and "&" of the text as "&lt;" and
// "&amp;", so typed text never turns into a tag; its reader turns them back and takes any other
// "<" or "&" as it stands.
bool IsMarkupTagSet(const TKeywordTagStrings& tags);
QString EscapeTagText(const TKeywordTagStrings& tags, const QString& text);
QString UnescapeTagText(const TKeywordTagStrings& tags, const QString& text);

// Reads tagged text token by token: a tag, or the text up to the next tag (unescaped).
class TKeywordTagReader {
public:
    TKeywordTagReader(const TKeywordTagStrings& tags, const QString& input);

    bool AtEnd() const { return m_pos >= m_input.size(); }
    // ktTagCount for text, which Text() then holds; call only when !AtEnd().
    int Next();
    const QString& Text() const { return m_text; }

private:
    int TagAt(qsizetype pos) const;
    // Where the tag of the kind next stands at or after the read position; -1 when nowhere.
    qsizetype NextOccurrence(int kind);

    const TKeywordTagStrings& m_tags;
    QString m_input;
    qsizetype m_pos = 0;
    QString m_text;
    std::array<qsizetype, ktTagCount> m_nextAt; // -2 before the first search
};

} // namespace qor
