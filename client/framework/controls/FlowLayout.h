#pragma once

#include <QLayout>
#include <QList>

namespace qor {

// Lays its items out in rows from the left, each at its size hint, starting a new row where the
// next item would cross the right edge; its height follows the width.
class TFlowLayout final : public QLayout {
public:
    explicit TFlowLayout(QWidget* parent, int spacing);
    ~TFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    // The widget placed before the item at index (at the end for an index out of range).
    void InsertWidget(int index, QWidget* widget);
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in rect when place is set; the height they take.
    int Arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> m_items;
};

} // namespace qor
