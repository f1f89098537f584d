#pragma once

#include "CheckItemList.h"

#include <QToolButton>

class QListWidget;
class QListWidgetItem;

namespace qor {

class TZVfrmPopUp;

// A borderless button whose pop-up is a check list of (name, id) items (see TZVCheckItemList).
// Clicking it drops the list down: OnDropDown comes first, and no pop-up opens while the list is
// empty. Closing it (Escape, losing the focus, CloseUp) fires OnCloseUp. The pop-up's size is
// kept per button in the settings item "IniUser\Forms\DropDown_" + objectName as "w;h"
// (100 x 100 when missing), in the frame data's settings tree.
class TZVDropDownButton : public QToolButton {
    Q_OBJECT

public:
    explicit TZVDropDownButton(QWidget* parent = nullptr);

    void SetFixedItem(const QString& name, int id) { m_items.SetFixedItem(name, id); }
    bool AddItem(const QString& name, int id) { return m_items.Add(name, id); }
    void ClearItems() { m_items.Clear(); }
    void CheckItems(const QList<int>& ids) { m_items.CheckExactly(ids); }
    bool CheckedDiffer(const QList<int>& ids) const { return m_items.Differs(ids); }
    QList<int> CheckedIds() const { return m_items.CheckedIds(); }

    TZVfrmPopUp* PopUp() const { return m_popUp; }
    bool IsDroppedDown() const;
    void DropDown();
    void CloseUp();

signals:
    void OnDropDown();
    void OnCloseUp();

private:
    QString SizeItemPath() const;
    QSize StoredSize() const;
    void StoreSize(QSize size) const;
    void FillList();
    void ItemChanged(QListWidgetItem* item);
    void PopUpHidden();

    TZVCheckItemList m_items;
    TZVfrmPopUp* m_popUp;
    QListWidget* m_list;
};

} // namespace qor
