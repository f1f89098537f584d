#pragma once

#include "QorAdminUtils.h"
#include "ZVStoredPosForm.h"

#include <QStringList>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QToolButton;

namespace qor {

// The ordered-list editor of a drug-database server list: the entries in Lines, edited through
// EditStr and the buttons; OK takes the list box's entries into Lines.
class TZVEditSilInfo : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TZVEditSilInfo(QWidget* owner = nullptr);

    void SetDialogCaption(const QString& text);
    void SetListLabel(const QString& text);
    // Shows Lines in the list box and the dialog modally.
    int ShowModal();

    QStringList Lines;

    QLabel* Label1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QLineEdit* EditStr = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnReplace = nullptr;
    QPushButton* btnDelete = nullptr;
    QToolButton* SpeedButtonUp = nullptr;
    QToolButton* SpeedButtonDown = nullptr;

private:
    void MoveSelected(int step);
    void Accept();
};

// "SIL" (type 1) or "VEX" (type 2): one row per server address of the type's list, numbered from
// 0; "Edit URL list" edits the list.
class TSILInfoRootItem : public TZVScopeItem {
public:
    TSILInfoRootItem(TScopeItems& collection, int typeId);
    ~TSILInfoRootItem() override;

    void Populate() override;
    // The editor on the stored list; OK stores it, an empty list removes it. Failures pass on.
    void EditUrlList();
    QAction* ActionEditUrlList() const { return m_editUrlList; }

private:
    int m_typeId;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_editUrlList = nullptr;
};

// "Prescription (SV)" below "Settings": the Swedish prescription settings' nodes.
class TPrescSVItem : public TZVScopeItem {
public:
    explicit TPrescSVItem(TScopeItems& collection);
    void Populate() override;
};

} // namespace qor
