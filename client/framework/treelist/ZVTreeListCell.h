#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

namespace qor {

class TZVTreeListRow;

// The text a single-line column shows: CR removed, LF turned into a blank.
QString SingleLineText(const QString& text);

// One cell of a tree-list row: text, image index (negative: none), its own font and colour.
class TZVTreeListCell {
public:
    TZVTreeListCell(TZVTreeListRow& row, int column);

    int GetColumn() const { return m_column; }
    TZVTreeListRow& GetRow() const { return m_row; }

    const QString& GetText() const { return m_text; }
    // Single-line columns keep the text as SingleLineText gives it.
    void SetText(const QString& text);

    int GetImageIndex() const { return m_imageIndex; }
    // Any negative index means no image.
    void SetImageIndex(int index);

    // The cell's font: its own once set, else the row's.
    QFont GetFont() const;
    bool HasOwnFont() const { return m_font.has_value(); }
    void SetFont(const QFont& font);

    // Background of the cell; an invalid colour inherits the row's.
    const QColor& GetColor() const { return m_color; }
    void SetColor(const QColor& color);

    // Text colour of the cell; an invalid colour follows the row's.
    const QColor& GetFontColor() const { return m_fontColor; }
    void SetFontColor(const QColor& color);

private:
    TZVTreeListRow& m_row;
    int m_column;
    QString m_text;
    int m_imageIndex = -1;
    std::optional<QFont> m_font;
    QColor m_color;
    QColor m_fontColor;
};

} // namespace qor
