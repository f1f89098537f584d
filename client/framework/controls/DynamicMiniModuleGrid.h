#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;

namespace qor {

class TZVMiniStringGrid;

// One group of a mini frame that shows several lists: a bold caption line above a mini grid that
// fills the rest. ShownRows, set before the item is added, decides its height.
class TZVGridItem final : public QWidget {
    Q_OBJECT

public:
    using DblClickHandler = std::function<void(TZVGridItem& item)>;

    // owner is the manager the item is added to; it frees the item when never added.
    explicit TZVGridItem(QWidget* owner);

    QLabel& CaptionLabel() const { return *m_captionLabel; }
    TZVMiniStringGrid& Grid() const { return *m_grid; }
    void SetCaption(const QString& text);

    int ShownRows() const { return m_shownRows; }
    void SetShownRows(int rows) { m_shownRows = rows; }

    // A double click on the caption or the grid; without a handler it goes on to the parent.
    void SetOnDblClick(DblClickHandler handler) { m_onDblClick = std::move(handler); }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QLabel* m_captionLabel;
    TZVMiniStringGrid* m_grid;
    int m_shownRows = 0;
    DblClickHandler m_onDblClick;
};

// Stacks group items from the top of ItemsParent in the order of adding. It is a hidden widget
// of the mini frame that is never shown itself; items still listed are freed with it.
class TZVDynamicMiniModuleGrid final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kLineHeight = 16;

    explicit TZVDynamicMiniModuleGrid(QWidget* owner);
    ~TZVDynamicMiniModuleGrid() override;

    QWidget* ItemsParent() const { return m_itemsParent; }
    void SetItemsParent(QWidget* parent);

    // Handed to the items added after it is set.
    void SetOnDblClick(TZVGridItem::DblClickHandler handler) { m_onDblClick = std::move(handler); }

    // Shows the item below the items listed, (ShownRows + 1) lines high; its index in Items.
    // qor::Exception without ItemsParent.
    int AddItem(TZVGridItem* item);
    // Frees every listed item.
    void Clear();
    int TotalHeight() const;
    QList<TZVGridItem*> Items() const;

    // The rows each group shows in a mini frame of the given height: one caption line per group
    // with rows, the remaining lines dealt out one per group and pass in display order.
    static QList<int> AllotRows(const QList<int>& counts, int frameHeight);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceItems();

    QPointer<QWidget> m_itemsParent;
    QList<QPointer<TZVGridItem>> m_items;
    TZVGridItem::DblClickHandler m_onDblClick;
};

} // namespace qor
