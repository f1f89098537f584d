/*
 * Holds what one cell shows and reports every change to the row's model through CellChanged, once
 * the new value is stored.
 */
#include "ZVTreeListCell.h"

#include "TreeListModel.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

namespace qor {

QString SingleLineText(const QString& text)
{
    QString line = text;
    // Dropping CR instead of blanking it turns a CR LF pair into one blank: "a\r\nb" becomes "a
    // b".
    line.remove(QLatin1Char('\r'));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

TZVTreeListCell::TZVTreeListCell(TZVTreeListRow& row, int column) : m_row(row), m_column(column) {}

void TZVTreeListCell::SetText(const QString& text)
{
    const TZVTreeListColumn* column = m_row.GetModel().GetColumn(m_column);
    // The single-line mark counts only at this moment; setting it later leaves stored text as it
    // is. Without a column the text stays unchanged.
    m_text = column && column->GetSingleLine() ? SingleLineText(text) : text;
    m_row.GetModel().CellChanged(m_row, m_column);
}

void TZVTreeListCell::SetImageIndex(int index)
{
    m_imageIndex = index < 0 ? -1 : index;
    m_row.GetModel().CellChanged(m_row, m_column);
}

QFont TZVTreeListCell::GetFont() const
{
    return m_font ? *m_font : m_row.GetFont();
}

void TZVTreeListCell::SetFont(const QFont& font)
{
    m_font = font;
    m_row.GetModel().CellChanged(m_row, m_column);
}

void TZVTreeListCell::SetColor(const QColor& color)
{
    m_color = color;
    m_row.GetModel().CellChanged(m_row, m_column);
}

void TZVTreeListCell::SetFontColor(const QColor& color)
{
    m_fontColor = color;
    m_row.GetModel().CellChanged(m_row, m_column);
}

} // namespace qor
