#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace qor {

enum class RichVerticalPosition : quint8 { Normal, Subscript, Superscript };

// One numbered text style of a style sheet. Two styles are alike when every property but the
// name is equal.
struct RichTextStyle {
    QString name;
    QString fontFamily;
    int pointSize = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor color = Qt::black;
    QColor backColor;  // invalid: no background
    QColor hoverColor; // invalid: no hover colour
    RichVerticalPosition position = RichVerticalPosition::Normal;
    bool isLink = false;

    bool SameLook(const RichTextStyle& other) const;
};

enum class RichAlignment : quint8 { Left, Center, Right, Justify };

// One numbered paragraph style; distances in pixels.
struct RichParaStyle {
    QString name;
    RichAlignment alignment = RichAlignment::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    // Line height in percent of the font's.
    int lineSpacing = 100;
    QColor backColor; // invalid: no background
    // Left tab stops, in pixels from the paragraph's left edge, ascending.
    QList<int> tabStops;

    bool SameLook(const RichParaStyle& other) const;
};

} // namespace qor
