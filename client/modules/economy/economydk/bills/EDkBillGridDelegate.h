#pragma once

#include "uZVAdvStringGrid.h"

class QTableView;

namespace qor::economydk {

class TfrmEconomyDkEditBill;

// The cell editors of the bill's article grid, validated by the bill editor; the benefit check box
// is toggled through the editor.
class TBillGridDelegate final : public TZVValidatingDelegate {
    Q_OBJECT

public:
    TBillGridDelegate(QTableView& grid, TfrmEconomyDkEditBill& editor);

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    TfrmEconomyDkEditBill& m_editor;
};

// The responsible of a line: a drop-down of initials, the line's own user first.
class TSignEditLink final : public qor::TZVEditLink {
public:
    struct User {
        QString initial;
        int userDataId;
    };
    void SetUsers(QList<User> users) { m_users = std::move(users); }
    // The user data id of the picked initials; 0 for none.
    int PickedUserDataID() const;

    QWidget* CreateEditor(QWidget* grid) override;
    void SetEditorValue(const QString& value) override;
    QString GetEditorValue() override;

private:
    QList<User> m_users;
};

} // namespace qor::economydk
