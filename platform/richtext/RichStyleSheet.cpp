/*
 * Keeps the two lists of styles and the cache of formats made from them in step. Lookups by number
 * throw when out of range, lookups by name or look search from the front and give the first match.
 * Changing a style clears its cached format, so the next request makes it anew, but documents
 * already written keep the old look until they are restyled.
 */
#include "RichStyleSheet.h"

#include "RichTextError.h"

namespace qor {

namespace {

template <typename Style>
void CheckNumber(const QList<Style>& styles, int number, const char* kind)
{
    if (number < 0 || number >= styles.size())
        throw RichTextError(QStringLiteral("The style sheet has no %1 style %2").arg(QLatin1String(kind)).arg(number));
}

template <typename Style>
int IndexOfName(const QList<Style>& styles, const QString& name)
{
    for (int i = 0; i < styles.size(); ++i) {
        if (styles[i].name == name)
            return i;
    }
    return -1;
}

template <typename Style>
int FindOrAdd(QList<Style>& styles, const Style& style)
{
    for (int i = 0; i < styles.size(); ++i) {
        if (styles[i].SameLook(style))
            return i;
    }
    // The style is appended with its own name, whereas a match above is returned under the name it
    // already has, so callers can't count on finding their name afterwards.
    styles.append(style);
    return int(styles.size()) - 1;
}

} // namespace

const RichTextStyle& RichStyleSheet::TextStyle(int number) const
{
    CheckNumber(m_textStyles, number, "text");
    // The reference points into the list; adding a style may move the list's storage, so don't
    // hold it across an add.
    return m_textStyles[number];
}

void RichStyleSheet::SetTextStyle(int number, const RichTextStyle& style)
{
    CheckNumber(m_textStyles, number, "text");
    m_textStyles[number] = style;
    // The cache grows only when formats are requested, so it may be shorter than the list of
    // styles.
    if (number < m_formatCache.charFormats.size())
        m_formatCache.charFormats[number].reset();
}

int RichStyleSheet::AddTextStyle(const RichTextStyle& style)
{
    m_textStyles.append(style);
    return int(m_textStyles.size()) - 1;
}

int RichStyleSheet::FindTextStyle(const QString& name) const
{
    return IndexOfName(m_textStyles, name);
}

int RichStyleSheet::FindOrAddTextStyle(const RichTextStyle& style)
{
    return FindOrAdd(m_textStyles, style);
}

const RichParaStyle& RichStyleSheet::ParaStyle(int number) const
{
    CheckNumber(m_paraStyles, number, "paragraph");
    return m_paraStyles[number];
}

void RichStyleSheet::SetParaStyle(int number, const RichParaStyle& style)
{
    CheckNumber(m_paraStyles, number, "paragraph");
    m_paraStyles[number] = style;
    if (number < m_formatCache.blockFormats.size())
        m_formatCache.blockFormats[number].reset();
}

int RichStyleSheet::AddParaStyle(const RichParaStyle& style)
{
    m_paraStyles.append(style);
    return int(m_paraStyles.size()) - 1;
}

int RichStyleSheet::FindParaStyle(const QString& name) const
{
    return IndexOfName(m_paraStyles, name);
}

int RichStyleSheet::FindOrAddParaStyle(const RichParaStyle& style)
{
    return FindOrAdd(m_paraStyles, style);
}

} // namespace qor
