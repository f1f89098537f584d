/*
 * Draws and measures menu items as table rows that line up with the article grid. Both paths fetch
 * the column widths anew through the same callback, so a resized grid column takes effect at the
 * next measuring or painting. Other controls, and separators, are left to the base style.
 */
#include "EDkArticleMenuStyle.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

namespace qor::economydk {

namespace {

constexpr int kFieldGap = 6;

// Field numbers equal the grid's column numbers, so moving a grid column means changing these too.
bool RightAligned(int field)
{
    return field == 0 || field == 7 || field == 8;
}

} // namespace

// The callback must not be empty, since calling an empty std::function throws.
TArticleMenuStyle::TArticleMenuStyle(std::function<QList<int>()> columnWidths) : m_columnWidths(std::move(columnWidths)) {}

// Nine widths of 40, 52, 130, 40, 80, 55, 48, 64 and 64 give 573; with fewer columns only those
// present count.
int TArticleMenuStyle::ItemWidth() const
{
    const QList<int> widths = m_columnWidths();
    int width = 0;
    for (int column = 0; column < kFieldCount && column < widths.size(); ++column)
        width += widths.at(column);
    return width;
}

void TArticleMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || !item || item->menuItemType != QStyleOptionMenuItem::Normal) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const bool enabled = item->state & State_Enabled;
    // A disabled item is never highlighted, even under the mouse.
    const bool selected = enabled && (item->state & State_Selected);
    const QPalette& palette = item->palette;
    painter->save();
    painter->fillRect(item->rect, selected ? palette.highlight() : enabled ? palette.base() : palette.button());
    painter->setPen(selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::WindowText));
    painter->setFont(item->font);
    const QStringList fields = item->text.split(QLatin1Char('\t'));
    const QList<int> widths = m_columnWidths();
    int left = item->rect.left();
    for (int field = 0; field < kFieldCount && field < widths.size(); ++field) {
        // Keeps a column narrower than the gap from giving a negative width. A missing field still
        // moves left on, so later fields stay under their columns.
        const QRect cell(left, item->rect.top(), std::max(0, widths.at(field) - kFieldGap), item->rect.height());
        if (field < fields.size())
            painter->drawText(cell,
                              Qt::TextSingleLine | Qt::AlignVCenter | (RightAligned(field) ? Qt::AlignRight : Qt::AlignLeft),
                              fields.at(field));
        left += widths.at(field);
    }
    painter->restore();
}

QSize TArticleMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                          const QWidget* widget) const
{
    // The base supplies the height; only the width is replaced.
    QSize size = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type == CT_MenuItem && item && item->menuItemType == QStyleOptionMenuItem::Normal)
        size.setWidth(ItemWidth());
    // The menu would add room for the text after the first TAB as if it were a short cut.
    if (type == CT_Menu)
        size.setWidth(ItemWidth() +
                      2 * (pixelMetric(PM_MenuHMargin, option, widget) + pixelMetric(PM_MenuPanelWidth, option, widget)));
    return size;
}

} // namespace qor::economydk
