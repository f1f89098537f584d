/*
 * Implements the text functions of the formula language, with positions counted from 1 and 0
 * meaning not found. Small helpers carry the shared rules: what counts as blank, case mapping
 * limited to ASCII, searching for the n-th hit and padding. Most functions only read their
 * arguments, clamp negative counts and hand over to a helper or to QString. Lengths and positions
 * count UTF-16 units.
 */
#include "FoxFunctionLibrary.h"
#include "StrUtils.h"

#include <QChar>

namespace qor {

namespace {

// Control characters such as tab, line breaks and NUL count as blank along with the space; a
// no-break space (U+00A0) does not.
bool IsBlank(QChar c)
{
    return c.unicode() <= u' ';
}

QString TrimRight(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && IsBlank(text[end - 1]))
        --end;
    return text.left(end);
}

// Other letters, such as those with accents, pass through unchanged. Each character maps to
// exactly one, so positions in converted text also hold for the original.
QChar AsciiLower(QChar c)
{
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c;
}

QChar AsciiUpper(QChar c)
{
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c;
}

QString AsciiLowered(QString text)
{
    for (QChar& c : text)
        c = AsciiLower(c);
    return text;
}

QString AsciiUppered(QString text)
{
    for (QChar& c : text)
        c = AsciiUpper(c);
    return text;
}

// The 1-based position of the n-th occurrence of search, each search starting one character after
// the previous hit; 0 when there is none.
int NthOccurrence(const QString& search, const QString& text, int n)
{
    if (search.isEmpty() || n <= 0)
        return 0;
    qsizetype from = 0;
    for (int found = 1;; ++found) {
        const qsizetype hit = text.indexOf(search, from);
        if (hit < 0)
            return 0;
        if (found == n)
            return int(hit + 1);
        // Moving on by one character lets hits overlap: the second "aa" in "aaa" is at 2.
        from = hit + 1;
    }
}

// As NthOccurrence, counted from the right end.
int NthOccurrenceFromRight(const QString& search, const QString& text, int n)
{
    if (search.isEmpty() || n <= 0 || search.size() > text.size())
        return 0;
    qsizetype from = text.size() - search.size();
    // The loop must stop below 0, because lastIndexOf takes a negative start as counted from the
    // end and would find hits again. For "aa" in "aaa" the first hit is at 2, the second at 1, and
    // then from is -1.
    for (int found = 1; from >= 0; ++found) {
        const qsizetype hit = text.lastIndexOf(search, from);
        if (hit < 0)
            return 0;
        if (found == n)
            return int(hit + 1);
        from = hit - 1;
    }
    return 0;
}

enum class PadSide { Left, Right };

// text padded with fill repeated (length - text length) times, or its first length characters.
QString Padded(const TFoxArguments& arguments, PadSide side)
{
    const QString text = arguments.Text(1);
    const int length = arguments.Integer(2);
    // Also ensures that the repeat count below is positive. A negative length gives empty text,
    // where a bare left() would return everything.
    if (text.size() >= length)
        return text.left(qMax(length, 0));
    const QString fill = arguments.Has(3) ? arguments.Text(3) : QStringLiteral(" ");
    // With "0" as fill, "7" padded to 3 on the left becomes "007". An empty fill leaves the text
    // as it is.
    const QString padding = fill.repeated(length - text.size());
    return side == PadSide::Left ? padding + text : text + padding;
}

// The rest of the word is lowered, so "heLLO" becomes "Hello"; a first character that is not an
// ASCII letter stays as it is.
QString FirstLetterUpper(const QString& word)
{
    return word.isEmpty() ? word : AsciiUpper(word[0]) + AsciiLowered(word.mid(1));
}

// Soundex digit of an ASCII letter; '0' for vowels and Y, and 0 for H and W, which do not
// separate equal digits.
char SoundexDigit(QChar letter)
{
    switch (AsciiUpper(letter).unicode()) {
    case u'B':
    case u'F':
    case u'P':
    case u'V':
        return '1';
    case u'C':
    case u'G':
    case u'J':
    case u'K':
    case u'Q':
    case u'S':
    case u'X':
    case u'Z':
        return '2';
    case u'D':
    case u'T':
        return '3';
    case u'L':
        return '4';
    case u'M':
    case u'N':
        return '5';
    case u'R':
        return '6';
    case u'H':
    case u'W':
        return 0;
    default:
        return '0';
    }
}

bool IsAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

// Also decides in FuncEmpt whether a text is empty.
QString FoxTrimmed(const QString& text)
{
    return TrimRight(TrimLeft(text));
}

namespace fox {

QVariant FuncAllt(const TFoxArguments& arguments)
{
    return FoxTrimmed(arguments.Text(1));
}

QVariant FuncAsc(const TFoxArguments& arguments)
{
    const QString text = arguments.Text(1);
    // Gives the first UTF-16 unit as ushort; empty text gives 0.
    return QVariant::fromValue<ushort>(text.isEmpty() ? 0 : text[0].unicode());
}

QVariant FuncAt(const TFoxArguments& arguments)
{
    return NthOccurrence(arguments.Text(1), arguments.Text(2), arguments.IntegerOr(3, 1));
}

// Ignores case for ASCII letters only, by lowering both texts before the search.
QVariant FuncAtc(const TFoxArguments& arguments)
{
    return NthOccurrence(AsciiLowered(arguments.Text(1)), AsciiLowered(arguments.Text(2)), arguments.IntegerOr(3, 1));
}

QVariant FuncChr(const TFoxArguments& arguments)
{
    // The cast keeps the low 16 bits, so 65601 gives "A" just as 65 does.
    return QString(QChar(char16_t(arguments.Integer(1))));
}

QVariant FuncChrt(const TFoxArguments& arguments)
{
    QString text = arguments.Text(1);
    QString from = arguments.Text(2);
    QString to = arguments.Text(3);
    // Characters of the second argument with no counterpart in the third are cut off here and so
    // stay unchanged in the text.
    const qsizetype length = qMin(from.size(), to.size());
    from.truncate(length);
    to.truncate(length);
    for (QChar& c : text) {
        // Each character is looked up once, so a replacement is not translated again: "abc" with
        // "ab" to "ba" gives "bac". If from holds a character twice, its first place counts.
        const qsizetype k = from.indexOf(c);
        if (k >= 0)
            c = to[k];
    }
    return text;
}

QVariant FuncIsAl(const TFoxArguments& arguments)
{
    const QString text = arguments.Text(1);
    return !text.isEmpty() && text[0].isLetter();
}

QVariant FuncIsDi(const TFoxArguments& arguments)
{
    const QString text = arguments.Text(1);
    return !text.isEmpty() && text[0] >= u'0' && text[0] <= u'9';
}

QVariant FuncIsLo(const TFoxArguments& arguments)
{
    const QString text = arguments.Text(1);
    return !text.isEmpty() && text[0].isLetter() && AsciiLower(text[0]) == text[0];
}

QVariant FuncIsUp(const TFoxArguments& arguments)
{
    const QString text = arguments.Text(1);
    return !text.isEmpty() && text[0].isLetter() && AsciiUpper(text[0]) == text[0];
}

QVariant FuncLeft(const TFoxArguments& arguments)
{
    // left() returns the whole text for a negative count, so the count is raised to 0.
    return arguments.Text(1).left(qMax(arguments.Integer(2), 0));
}

QVariant FuncLen(const TFoxArguments& arguments)
{
    return int(arguments.Text(1).size());
}

QVariant FuncLowe(const TFoxArguments& arguments)
{
    return AsciiLowered(arguments.Text(1));
}

QVariant FuncLtri(const TFoxArguments& arguments)
{
    return TrimLeft(arguments.Text(1));
}

QVariant FuncOccu(const TFoxArguments& arguments)
{
    const QString search = arguments.Text(1);
    const QString text = arguments.Text(2);
    if (search.isEmpty())
        return 0;
    int count = 0;
    // Continues after the whole hit, so hits do not overlap: "aa" occurs once in "aaa", whereas
    // FuncAt finds a second one.
    for (qsizetype hit = text.indexOf(search); hit >= 0; hit = text.indexOf(search, hit + search.size()))
        ++count;
    return count;
}

QVariant FuncPadc(const TFoxArguments& arguments)
{
    QString text = arguments.Text(1);
    const int length = arguments.Integer(2);
    if (text.size() >= length)
        return text.left(qMax(length, 0));
    const QString fill = arguments.Has(3) ? arguments.Text(3) : QStringLiteral(" ");
    // An empty fill would never lengthen the text and the loop below would not end.
    if (fill.isEmpty())
        return text;
    // Fills alternate, starting on the left, so an odd one ends up there: "ab" to length 5 becomes
    // two spaces, "ab", one space.
    for (bool left = true; text.size() < length; left = !left)
        text = left ? fill + text : text + fill;
    return text;
}

QVariant FuncPadl(const TFoxArguments& arguments)
{
    return Padded(arguments, PadSide::Left);
}

QVariant FuncPadr(const TFoxArguments& arguments)
{
    return Padded(arguments, PadSide::Right);
}

// Splits at blanks and rejoins with single spaces, so leading, trailing and repeated blanks
// vanish: "  heLLO   wORLD " gives "Hello World".
QVariant FuncProp(const TFoxArguments& arguments)
{
    const QString text = arguments.Text(1);
    QStringList words;
    qsizetype i = 0;
    while (i < text.size()) {
        if (IsBlank(text[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        bool quoted = false;
        // Blanks between double quotes do not end a word; without a closing quote the word runs to
        // the end of the text.
        while (i < text.size() && (quoted || !IsBlank(text[i]))) {
            if (text[i] == u'"')
                quoted = !quoted;
            ++i;
        }
        words << FirstLetterUpper(text.mid(start, i - start));
    }
    return words.join(u' ');
}

QVariant FuncRat(const TFoxArguments& arguments)
{
    return NthOccurrenceFromRight(arguments.Text(1), arguments.Text(2), arguments.IntegerOr(3, 1));
}

QVariant FuncRepl(const TFoxArguments& arguments)
{
    return arguments.Text(1).repeated(qMax(arguments.Integer(2), 0));
}

QVariant FuncRigh(const TFoxArguments& arguments)
{
    return arguments.Text(1).right(qMax(arguments.Integer(2), 0));
}

QVariant FuncRtri(const TFoxArguments& arguments)
{
    return TrimRight(arguments.Text(1));
}

// Builds one letter and three digits, padded with zeros: "dashcam" gives D250. The s adds 2, the h
// is passed over, so the c with its equal 2 is skipped, and the m adds 5. Text without ASCII
// letters gives "0000".
QVariant FuncSoun(const TFoxArguments& arguments)
{
    const QString text = arguments.Text(1);
    QString code;
    char previous = 0;
    for (const QChar c : text) {
        if (!IsAsciiLetter(c))
            continue;
        const char digit = SoundexDigit(c);
        if (code.isEmpty())
            code += AsciiUpper(c);
        else if (digit != 0 && digit != '0' && digit != previous)
            code += QLatin1Char(digit);
        // The first letter's digit is remembered too, so an equal one right after it is dropped. A
        // vowel stores '0', which lets the same digit be added again after it.
        if (digit != 0)
            previous = digit;
        if (code.size() == 4)
            break;
    }
    return code.leftJustified(4, u'0');
}

QVariant FuncSpac(const TFoxArguments& arguments)
{
    return QString(qMax(arguments.Integer(1), 0), u' ');
}

QVariant FuncStrt(const TFoxArguments& arguments)
{
    const QString text = arguments.Text(1);
    const QString search = arguments.Text(2);
    const QString replacement = arguments.Text(3);
    const int first = arguments.IntegerOr(4, 1);
    // Tells an omitted count, which replaces every hit from first on, from a count of 0, which
    // replaces none.
    const bool limited = arguments.Has(5);
    const int count = arguments.IntegerOr(5, 0);
    if (search.isEmpty())
        return text;
    QString result;
    qsizetype from = 0;
    int occurrence = 0;
    for (qsizetype hit = text.indexOf(search); hit >= 0; hit = text.indexOf(search, from)) {
        ++occurrence;
        // Hits before first are counted but copied unchanged: in "a-a-a", replacing "a" by "b"
        // with first 2 and count 1 gives "a-b-a".
        const bool replaced = occurrence >= first && (!limited || occurrence < first + count);
        // The result is built apart from the text, so inserted replacements are not searched
        // again.
        result += text.mid(from, hit - from) + (replaced ? replacement : search);
        from = hit + search.size();
    }
    return result + text.mid(from);
}

QVariant FuncStuf(const TFoxArguments& arguments)
{
    const QString text = arguments.Text(1);
    const int start = qMax(arguments.Integer(2), 1);
    const int count = qMax(arguments.Integer(3), 0);
    // "abcdef" with start 2, count 3 and "X" gives "a" + "X" + "ef". A count of 0 only inserts.
    // The qsizetype cast keeps a large start and count from overflowing int.
    return text.left(start - 1) + arguments.Text(4) + text.mid(qsizetype(start) - 1 + count);
}

QVariant FuncSubs(const TFoxArguments& arguments)
{
    const QString text = arguments.Text(1);
    const int start = qMax(arguments.Integer(2), 1);
    if (!arguments.Has(3))
        return text.mid(start - 1);
    // A negative length would make mid() run to the end, so it is raised to 0.
    return text.mid(start - 1, qMax(arguments.Integer(3), 0));
}

QVariant FuncUppe(const TFoxArguments& arguments)
{
    return AsciiUppered(arguments.Text(1));
}

} // namespace fox

} // namespace qor
