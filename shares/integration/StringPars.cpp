/*
 * Reads and removes numbered fields in separated text, and fills tags in a template through a
 * handler. The field functions first wrap the text in separators, so that field n lies between
 * separators n and n + 1 and the outer fields need no special case. The tag parser uses the same
 * field lookup to split a tag into name and parameter. It rewrites its own text as it goes, so
 * text put in by one replacement is scanned by the next round.
 */
#include "StringPars.h"

namespace qor {

QString AddSeparators(const QString& text, QChar separator, SeparatorFlags& flags)
{
    flags = {};
    QString wrapped = text;
    if (!wrapped.startsWith(separator)) {
        wrapped.prepend(separator);
        flags.added_front = true;
    }
    if (text.isEmpty())
        return wrapped;
    if (!wrapped.endsWith(separator)) {
        wrapped.append(separator);
        flags.added_back = true;
    }
    return wrapped;
}

QString RemoveSeparators(const QString& text, SeparatorFlags flags)
{
    QString result = text;
    if (flags.added_front && !result.isEmpty())
        result.remove(0, 1);
    // Deleting the only field of "a" leaves a single separator, which the front removal has
    // already taken.
    if (flags.added_back && !result.isEmpty())
        result.chop(1);
    return result;
}

namespace {

// Positions (0-based) of field number's first character and of the separator after it; -1 when
// not found.
struct FieldBounds {
    qsizetype start = -1;
    qsizetype end = -1;
};

FieldBounds FindFieldBounds(const QString& wrapped, int number, QChar separator)
{
    FieldBounds bounds;
    int count = 0;
    for (qsizetype index = 0; index < wrapped.size(); ++index) {
        if (wrapped[index] != separator)
            continue;
        ++count;
        if (count == number)
            bounds.start = index + 1;
        else if (count == number + 1) {
            bounds.end = index;
            break;
        }
    }
    return bounds;
}

} // namespace

QString GetField(const QString& text, int number, QChar separator, const QString& defaultText)
{
    if (number < 1)
        return defaultText;
    SeparatorFlags flags;
    const QString wrapped = AddSeparators(text, separator, flags);
    const FieldBounds bounds = FindFieldBounds(wrapped, number, separator);
    // An empty field has both bounds equal: in ".a..b." field 2 starts and ends at 3.
    if (bounds.start < 0 || bounds.end < 0 || bounds.end <= bounds.start)
        return defaultText;
    return wrapped.mid(bounds.start, bounds.end - bounds.start);
}

QString DeleteField(const QString& text, int number, QChar separator)
{
    if (number < 1)
        return text;
    SeparatorFlags flags;
    QString wrapped = AddSeparators(text, separator, flags);
    const FieldBounds bounds = FindFieldBounds(wrapped, number, separator);
    if (bounds.start < 0 || bounds.end < 0)
        return text;
    // Takes the separator before the field along with it. For field 2 of "a.b.c" the wrapped text
    // is ".a.b.c.", the bounds are 3 and 4, and two characters go from position 2, leaving
    // ".a.c.".
    wrapped.remove(bounds.start - 1, bounds.end - bounds.start + 1);
    return RemoveSeparators(wrapped, flags);
}

bool TZVStringPars::Parse()
{
    m_stopped = false;
    qsizetype position = 0;
    qsizetype lastStart = -1;
    int replacements = 0;
    while (true) {
        const qsizetype start = m_text.indexOf(StartMark, position);
        // A start mark found again where the last one stood ends the scan; otherwise a tag that
        // could not be replaced would come round for ever.
        if (start < 0 || start == lastStart)
            return true;
        lastStart = start;
        if (!OnTag)
            return true;
        const qsizetype contentStart = start + StartMark.size();
        const qsizetype endPos = m_text.indexOf(EndMark, start);
        // With no end mark endPos is -1, so the length is negative and the handler is asked with
        // an empty name.
        const QString content = endPos - contentStart >= 1 ? m_text.mid(contentStart, endPos - contentStart) : QString();

        const bool split = !Separator.isNull() && content.contains(Separator);
        const QString tagParam = split ? GetField(content, 2, Separator) : QString();
        const QString tagName = split ? GetField(content, 1, Separator) : content;

        bool stop = false;
        QString replaceText = NotHandledText;
        OnTag(tagName, tagParam, replaceText, stop);
        if (stop) {
            m_stopped = true;
            return false;
        }
        // Rebuilt from the parsed parts, not cut from the text: "<#A.B.C>" gives "<#A.B>", which
        // does not match it, so the tag stays.
        const QString pattern = split && !tagParam.isEmpty() ? StartMark + tagName + Separator + tagParam + EndMark
                                                             : StartMark + tagName + EndMark;
        // Counts rounds, not occurrences: the first round past the bound throws before it changes
        // the text.
        if (++replacements > kMaxReplacements)
            throw EStringParsError("A template tag keeps bringing itself back; the text was not filled.");
        m_text.replace(pattern, replaceText);
        // Resumes at the start of the inserted text, not behind it, so tags inside a value are
        // found too.
        position = start;
    }
}

QString ParseTags(const QString& text, const QString& startMark, const QString& endMark, QChar separator,
                  const TZVStringPars::TagHandler& handler, const QString& notHandledText, bool* stopped)
{
    TZVStringPars parser;
    parser.StartMark = startMark;
    parser.EndMark = endMark;
    parser.Separator = separator;
    parser.NotHandledText = notHandledText;
    parser.OnTag = handler;
    parser.SetText(text);
    const bool finished = parser.Parse();
    // The text is returned after a stop as well, with the replacements made before it; this flag
    // tells the two outcomes apart.
    if (stopped)
        *stopped = !finished;
    return parser.Text();
}

} // namespace qor
