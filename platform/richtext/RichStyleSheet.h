#pragma once

#include "RichStyles.h"

#include <QList>
#include <QTextFormat>

#include <optional>

namespace qor {

// The numbered text and paragraph styles shared by the views that write with them. Numbers
// are positions: styles are only added or changed, never removed, so a number stays valid.
// Names are compared case-sensitively; the first style of a name wins.
// The formats made from a sheet's styles (RichCharFormat, RichBlockFormat), by style number.
struct RichFormatCache {
    QList<std::optional<QTextCharFormat>> charFormats;
    QList<std::optional<QTextBlockFormat>> blockFormats;
};

class RichStyleSheet {
public:
    int TextStyleCount() const { return int(m_textStyles.size()); }
    // RichTextError for a number outside 0..count-1.
    const RichTextStyle& TextStyle(int number) const;
    void SetTextStyle(int number, const RichTextStyle& style);
    // The new style's number.
    int AddTextStyle(const RichTextStyle& style);
    // -1 when no style has that name.
    int FindTextStyle(const QString& name) const;
    // The first style that looks like style, else style added.
    int FindOrAddTextStyle(const RichTextStyle& style);

    int ParaStyleCount() const { return int(m_paraStyles.size()); }
    const RichParaStyle& ParaStyle(int number) const;
    void SetParaStyle(int number, const RichParaStyle& style);
    int AddParaStyle(const RichParaStyle& style);
    int FindParaStyle(const QString& name) const;
    int FindOrAddParaStyle(const RichParaStyle& style);

    // Filled on use; a changed style drops its entry.
    RichFormatCache& FormatCache() const { return m_formatCache; }

private:
    QList<RichTextStyle> m_textStyles;
    QList<RichParaStyle> m_paraStyles;
    mutable RichFormatCache m_formatCache;
};

} // namespace qor
