/*
 * Supplies four fixed tag sets and the scanner that splits tagged text by any such set. A set is
 * indexed by tag kind, and an empty string means the kind is not marked in it. Writers pass their
 * text through EscapeTagText, and TKeywordTagReader undoes that for each text run, so both sides
 * must use the same set. The reader moves forward only, returning either a tag's kind or
 * ktTagCount for the text between tags.
 */
#include "KeywordTags.h"

namespace qor {

namespace {

using TagEntries = std::initializer_list<std::pair<int, const char*>>;

const TagEntries kAttributeTags = {
    {ktEmphasizedStart, "<em>"}, {ktEmphasizedEnd, "</em>"}, {ktRaisedStart, "<sup>"},
    {ktRaisedEnd, "</sup>"},     {ktLoweredStart, "<sub>"},  {ktLoweredEnd, "</sub>"},
};

// Kinds not listed keep what the given set holds, and a listed kind overrides it. This lets sets
// build on one another, as the internal one does on the plain one.
TKeywordTagStrings WithTags(TKeywordTagStrings tags, TagEntries entries)
{
    for (const auto& [kind, text] : entries)
        tags[kind] = QString::fromUtf8(text);
    return tags;
}

TKeywordTagStrings MakePlain()
{
    return WithTags({}, {{ktTab, "\t"}, {ktLineBreak, "\n"}, {ktParaEnd, "\r\n"}});
}

TKeywordTagStrings MakeInternal()
{
    return WithTags(WithTags(MakePlain(), kAttributeTags), {{ktKeywordStart, "<Keyword>"},
                                                            {ktKeywordEnd, "</Keyword>"},
                                                            {ktStrikeStart, "<strike>"},
                                                            {ktStrikeEnd, "</strike>"},
                                                            {ktIdStart, "<ID>"},
                                                            {ktIdEnd, "</ID>"},
                                                            {ktValueTypeStart, "<ValueType>"},
                                                            {ktValueTypeEnd, "</ValueType>"}});
}

TKeywordTagStrings MakeHtml()
{
    return WithTags(WithTags({}, kAttributeTags), {{ktTab, "&nbsp;&nbsp;"},
                                                   {ktLineBreak, "<br>"},
                                                   {ktParaStart, "<p>"},
                                                   {ktParaEnd, "</p>"},
                                                   {ktKeywordStart, "<strong>"},
                                                   {ktKeywordEnd, "</strong>"},
                                                   {ktStrikeStart, "<del>"},
                                                   {ktStrikeEnd, "</del>"}});
}

TKeywordTagStrings MakeNote()
{
    return WithTags(WithTags({}, kAttributeTags),
                    {{ktTab, "\t"}, {ktLineBreak, "\r\n"}, {ktStrikeStart, "<strike>"}, {ktStrikeEnd, "</strike>"}});
}

// The ampersand counts as well, since a tag can be an entity, like the tab of the HTML set.
bool IsMarkup(const QString& tag)
{
    return tag.startsWith(QLatin1Char('<')) || tag.startsWith(QLatin1Char('&'));
}

} // namespace

const TKeywordTagStrings& InternalTagSet()
{
    static const TKeywordTagStrings tags = MakeInternal();
    return tags;
}

const TKeywordTagStrings& PlainTagSet()
{
    static const TKeywordTagStrings tags = MakePlain();
    return tags;
}

const TKeywordTagStrings& HtmlTagSet()
{
    static const TKeywordTagStrings tags = MakeHtml();
    return tags;
}

const TKeywordTagStrings& NoteTagSet()
{
    static const TKeywordTagStrings tags = MakeNote();
    return tags;
}

bool IsMarkupTagSet(const TKeywordTagStrings& tags)
{
    for (const QString& tag : tags) {
        if (IsMarkup(tag))
            return true;
    }
    return false;
}

// Escapes only when the set has markup, so plain output keeps < and & as they are. One pass over
// the characters turns a<b into a&lt;b without escaping the new ampersand again.
QString EscapeTagText(const TKeywordTagStrings& tags, const QString& text)
{
    if (!IsMarkupTagSet(tags) || (!text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('&'))))
        return text;
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (QChar c : text) {
        if (c == QLatin1Char('<'))
            escaped += QLatin1String("&lt;");
        else if (c == QLatin1Char('&'))
            escaped += QLatin1String("&amp;");
        else
            escaped += c;
    }
    return escaped;
}

QString UnescapeTagText(const TKeywordTagStrings& tags, const QString& text)
{
    if (!IsMarkupTagSet(tags) || !text.contains(QLatin1Char('&')))
        return text;
    QString plain = text;
    // The ampersand must come last: &amp;lt; stands for the text &lt; and would become < in the
    // other order.
    plain.replace(QLatin1String("&lt;"), QLatin1String("<"));
    plain.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return plain;
}

TKeywordTagReader::TKeywordTagReader(const TKeywordTagStrings& tags, const QString& input) : m_tags(tags), m_input(input)
{
    // -2 marks a kind not searched yet, as opposed to -1 for one that does not occur again.
    m_nextAt.fill(-2);
}

// Empty tags are skipped because they would match at every position. If several tags fit, the
// lowest kind wins.
int TKeywordTagReader::TagAt(qsizetype pos) const
{
    for (int kind = 0; kind < ktTagCount; ++kind) {
        const QString& tag = m_tags[kind];
        if (!tag.isEmpty() && QStringView(m_input).mid(pos).startsWith(tag))
            return kind;
    }
    return ktTagCount;
}

qsizetype TKeywordTagReader::NextOccurrence(int kind)
{
    qsizetype& at = m_nextAt[kind];
    // A found position stays valid until the reader has passed it, and -1 stays final because
    // m_pos only grows. This saves searching the rest of the input for each kind at each token.
    // The tag must not be empty.
    if (at == -2 || (at != -1 && at < m_pos))
        at = m_input.indexOf(m_tags[kind], m_pos);
    return at;
}

// With the plain set, a, tab, b gives ktTagCount with text a, then ktTab, then ktTagCount with
// text b. Callers check AtEnd first, since at the end this would return an empty text run.
int TKeywordTagReader::Next()
{
    const int tag = TagAt(m_pos);
    if (tag != ktTagCount) {
        m_pos += m_tags[tag].size();
        return tag;
    }
    // No tag starts at m_pos here, so the text runs to the nearest later tag of any kind, or to
    // the end of the input, and is not empty while input remains.
    qsizetype end = m_input.size();
    for (int kind = 0; kind < ktTagCount; ++kind) {
        if (m_tags[kind].isEmpty())
            continue;
        const qsizetype at = NextOccurrence(kind);
        if (at >= 0 && at < end)
            end = at;
    }
    m_text = UnescapeTagText(m_tags, m_input.mid(m_pos, end - m_pos));
    m_pos = end;
    return ktTagCount;
}

} // namespace qor
