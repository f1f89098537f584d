/*
 * Reads RTF into paragraphs of runs and writes a stretch of a document back as RTF. The parser
 * walks the bytes once: braces save and restore the current state, backslashes lead to control
 * words or symbols, and what remains goes through AddText, which drops text of skipped groups and
 * joins runs of equal look. RtfToHtml passes the parsed paragraphs through a temporary
 * QTextDocument. WriteRtf emits control words that the parser understands, so a property added on
 * one side needs its counterpart on the other.
 */
#include "RichRtf.h"

#include "RichTextError.h"

#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cctype>
#include <tuple>

namespace qor {

namespace {

constexpr QChar kLineBreak = QChar::LineSeparator;

// Groups whose text is no document text.
const QSet<QByteArray>& SkippedDestinations()
{
    // Words are matched exactly, and one of them silences the group it stands in up to its closing
    // brace. The instruction of a field (fldinst) is listed but its result is not, so the visible
    // words of a field are still read.
    static const QSet<QByteArray> words{
        "fonttbl",           "colortbl", "stylesheet", "info",      "pict",      "object",       "header",
        "headerl",           "headerr",  "footer",     "footerl",   "footerr",   "footnote",     "fldinst",
        "bkmkstart",         "bkmkend",  "annotation", "themedata", "datastore", "latentstyles", "listtable",
        "listoverridetable", "rsidtbl",  "generator",  "xmlnstbl",  "filetbl",   "revtbl",       "shppict",
        "nonshppict",        "atnid",    "atnauthor"};
    return words;
}

// What an opening brace saves and its closing brace restores. The text member of look stays empty;
// look serves as the template for new runs.
struct State {
    RichRtfRun look;
    bool skip = false;
    int unicodeSkip = 1;
};

// Good for one Parse call, since position, state and paragraphs are not reset. It keeps a
// reference to the bytes, which must outlive it.
class RtfParser {
public:
    explicit RtfParser(const QByteArray& rtf) : m_rtf(rtf) {}

    QList<RichRtfParagraph> Parse()
    {
        if (!m_rtf.trimmed().startsWith("{\\rtf"))
            throw RichTextError(QStringLiteral("The clipboard data is no RTF"));
        // AddText writes into the last paragraph, so one must exist before the first character.
        m_paragraphs.append(RichRtfParagraph());
        while (m_pos < m_rtf.size()) {
            const char c = m_rtf[m_pos++];
            if (c == '{') {
                m_stack.append(m_state);
            } else if (c == '}') {
                // A closing brace without an opening one is ignored and leaves the state as it is.
                if (!m_stack.isEmpty())
                    m_state = m_stack.takeLast();
            } else if (c == '\\') {
                ControlWord();
            } else if (c != '\r' && c != '\n') {
                AddText(QString(QLatin1Char(c)));
            }
        }
        // A \par ends its paragraph by starting another, so text ending in \par leaves an empty
        // one behind: "a\par" makes two, of which one is kept. Just one is dropped, so intended
        // blank paragraphs before it stay, and the result has at least one paragraph.
        if (m_paragraphs.size() > 1 && m_paragraphs.last().isEmpty())
            m_paragraphs.removeLast();
        return m_paragraphs;
    }

private:
    void AddText(const QString& text)
    {
        if (m_state.skip)
            return;
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        RichRtfParagraph& paragraph = m_paragraphs.last();
        if (!paragraph.isEmpty() && paragraph.last().SameLook(m_state.look)) {
            paragraph.last().text += text;
            return;
        }
        RichRtfRun run = m_state.look;
        run.text = text;
        paragraph.append(run);
    }

    void ControlWord()
    {
        if (m_pos >= m_rtf.size())
            return;
        const char c = m_rtf[m_pos];
        // A backslash before anything but a letter is a symbol of exactly one character, without
        // number or delimiting space.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++m_pos;
            ControlSymbol(c);
            return;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_rtf.size() && std::isalpha(static_cast<unsigned char>(m_rtf[m_pos])))
            ++m_pos;
        const QByteArray word = m_rtf.mid(start, m_pos - start);
        bool hasParam = false;
        int param = 0;
        const qsizetype paramStart = m_pos;
        if (m_pos < m_rtf.size() && m_rtf[m_pos] == '-')
            ++m_pos;
        while (m_pos < m_rtf.size() && std::isdigit(static_cast<unsigned char>(m_rtf[m_pos])))
            ++m_pos;
        if (m_pos > paramStart) {
            param = m_rtf.mid(paramStart, m_pos - paramStart).toInt(&hasParam);
        }
        // One space after a control word belongs to the word. In "\b0 x" the text starts at x; a
        // second space would be text.
        if (m_pos < m_rtf.size() && m_rtf[m_pos] == ' ')
            ++m_pos;
        // Without a readable number the parameter is 1, so \b switches bold on as \b1 does and \b0
        // switches it off. The hasParam flag lets u and uc ignore a word that came without its
        // number.
        Apply(word, hasParam ? param : 1, hasParam);
    }

    void ControlSymbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            AddText(QString(QLatin1Char(c)));
            break;
        case '~':
            AddText(QString(QChar::Nbsp));
            break;
        case '_':
            AddText(QStringLiteral("-"));
            break;
        case '*':
            m_state.skip = true;
            break;
        case '\'':
            // Two hex digits give a character code: \'e9 becomes U+00E9. The pair is consumed even
            // when it is not hex, so it doesn't turn up as text.
            if (m_pos + 2 <= m_rtf.size()) {
                bool ok = false;
                const int byte = m_rtf.mid(m_pos, 2).toInt(&ok, 16);
                m_pos += 2;
                if (ok)
                    AddText(QString(QChar(byte)));
            }
            break;
        // A backslash right before a line end means the same as \par, whereas a bare line end in
        // the source is ignored by Parse.
        case '\r':
        case '\n':
            NewParagraph();
            break;
        default:
            break;
        }
    }

    void NewParagraph()
    {
        if (!m_state.skip)
            m_paragraphs.append(RichRtfParagraph());
    }

    void Apply(const QByteArray& word, int param, bool hasParam)
    {
        RichRtfRun& look = m_state.look;
        if (SkippedDestinations().contains(word)) {
            m_state.skip = true;
        } else if (word == "par") {
            NewParagraph();
        } else if (word == "line") {
            AddText(QString(kLineBreak));
        } else if (word == "tab") {
            AddText(QStringLiteral("\t"));
        } else if (word == "b") {
            look.bold = param != 0;
        } else if (word == "i") {
            look.italic = param != 0;
        } else if (word == "ul") {
            look.underline = param != 0;
        } else if (word == "ulnone") {
            look.underline = false;
        } else if (word == "strike") {
            look.strikeOut = param != 0;
        } else if (word == "super") {
            look.position = RichVerticalPosition::Superscript;
        } else if (word == "sub") {
            look.position = RichVerticalPosition::Subscript;
        } else if (word == "nosupersub") {
            look.position = RichVerticalPosition::Normal;
        } else if (word == "plain") {
            look = RichRtfRun{};
        } else if (word == "uc" && hasParam) {
            m_state.unicodeSkip = param;
        } else if (word == "u" && hasParam) {
            AddText(QString(QChar(char16_t(param < 0 ? param + 65536 : param))));
            // Set after AddText, which would otherwise swallow the character itself instead of its
            // fallback.
            m_pendingSkip = m_state.unicodeSkip;
        }
    }

    const QByteArray& m_rtf;
    qsizetype m_pos = 0;
    State m_state;
    QList<State> m_stack;
    int m_pendingSkip = 0;
    QList<RichRtfParagraph> m_paragraphs;
};

QByteArray EscapedRtf(const QString& text)
{
    QByteArray out;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (c == QLatin1Char('\t'))
            out += "\\tab ";
        else if (c == kLineBreak)
            out += "\\line ";
        else if (u == '\\' || u == '{' || u == '}')
            out += '\\' + QByteArray(1, char(u));
        else if (u < 0x80)
            out += char(u);
        else
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
    }
    return out;
}

QByteArray LookControls(const QTextCharFormat& format)
{
    // Starting from \plain makes each run state its look in full. The closing space keeps the last
    // control word from running into the text.
    QByteArray out = "\\plain";
    if (format.fontWeight() >= QFont::Bold)
        out += "\\b";
    if (format.fontItalic())
        out += "\\i";
    if (format.fontUnderline())
        out += "\\ul";
    if (format.fontStrikeOut())
        out += "\\strike";
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        out += "\\super";
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        out += "\\sub";
    return out + ' ';
}

} // namespace

bool RichRtfRun::SameLook(const RichRtfRun& other) const
{
    // Compares the properties without the text. A new property has to be added to both sides, else
    // AddText joins runs that differ in it.
    return std::tie(bold, italic, underline, strikeOut, position) ==
           std::tie(other.bold, other.italic, other.underline, other.strikeOut, other.position);
}

QList<RichRtfParagraph> ReadRtf(const QByteArray& rtf)
{
    return RtfParser(rtf).Parse();
}

bool IsRtf(const QByteArray& data)
{
    return data.startsWith("{\\rtf");
}

QString RtfToHtml(const QByteArray& rtf)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    bool first = true;
    for (const RichRtfParagraph& paragraph : ReadRtf(rtf)) {
        // A new document already has one empty block, which takes the first paragraph; inserting a
        // block there would put a blank line on top.
        if (!first)
            cursor.insertBlock();
        first = false;
        for (const RichRtfRun& run : paragraph) {
            QTextCharFormat format;
            format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            format.setFontItalic(run.italic);
            format.setFontUnderline(run.underline);
            format.setFontStrikeOut(run.strikeOut);
            if (run.position == RichVerticalPosition::Subscript)
                format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
            else if (run.position == RichVerticalPosition::Superscript)
                format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
            cursor.insertText(run.text, format);
        }
    }
    return document.toHtml();
}

QByteArray WriteRtf(const QTextDocument& document, int from, int to)
{
    QByteArray out = "{\\rtf1\\ansi\\uc1\\deff0{\\fonttbl{\\f0 " + document.defaultFont().family().toUtf8() + ";}}\n";
    // The end is exclusive for text, but a block starting exactly at it still gets its \par, since
    // the paragraph break before it lies in the range. With "ab" at 0 and "cd" at 3, the range 1
    // to 4 writes b, \par, c.
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to; block = block.next()) {
        if (block.position() > from)
            out += "\\par\n";
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Cuts the fragment to the range; one lying wholly outside ends up with start >= end
            // and is passed over.
            const int start = std::max(fragment.position(), from);
            const int end = std::min(fragment.position() + fragment.length(), to);
            if (start >= end)
                continue;
            out += '{' + LookControls(fragment.charFormat()) +
                   EscapedRtf(fragment.text().mid(start - fragment.position(), end - start)) + '}';
        }
    }
    return out + "}";
}

} // namespace qor
