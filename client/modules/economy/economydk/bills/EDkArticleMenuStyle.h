#pragma once

#include <QList>
#include <QProxyStyle>

#include <functional>

namespace qor::economydk {

// The look of the article candidates' menu: each item is one line of TAB-separated fields, and
// field i lies under column i of the article grid (ending 6 pixels before the column's end),
// the number and the two amounts right-aligned. An item is as wide as those columns together,
// and the menu as wide as its items.
class TArticleMenuStyle final : public QProxyStyle {
public:
    // columnWidths: the widths of the grid's columns, read whenever an item is measured or drawn.
    explicit TArticleMenuStyle(std::function<QList<int>()> columnWidths);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                           const QWidget* widget = nullptr) const override;

    static constexpr int kFieldCount = 9;

private:
    int ItemWidth() const;

    std::function<QList<int>()> m_columnWidths;
};

} // namespace qor::economydk
