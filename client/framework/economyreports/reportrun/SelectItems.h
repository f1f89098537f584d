#pragma once

#include "FacadeSession.h"
#include "TransferForm.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace qor {

class DataSet;

// A picker of entries with ids: "Items:" and the selected ones; ">" and "<" (or a double click)
// move the focused entry, "&Delete all" gives every selected entry back. The caller sets the
// captions, fills both lists and reads the selected list after OK.
class TFormSelectItems final : public TTransferForm {
    Q_OBJECT

public:
    TFormSelectItems(const QString& caption, const QString& itemsLabel, const QString& selectedLabel, QWidget* owner = nullptr);

    void AddEntry();
    void RemoveEntry();
    void DeleteAll();

    QListWidget& ListBoxAll() const { return Available(); }
    QListWidget& ListBoxSelected() const { return Selected(); }
    QPushButton& OKButton() const;
};

// Replaces the entries of target by those of source, text and id, in order.
void CopyEntries(QListWidget& target, const QListWidget& source);

} // namespace qor

namespace qor {

// "Select cashier" or "Select care provider": the users of a unit chosen in "Unit:" are added to
// the selected persons; the caller reads the selected list after OK.
class TFormSelectUsers final : public TTransferForm {
    Q_OBJECT

public:
    TFormSelectUsers(const FacadeSession& facade, const QString& caption, QWidget* owner = nullptr);

    // The units of "Unit:" (UnitID, Name), the first chosen.
    void FillUnits(const DataSet& units);
    void AddUser();
    void RemoveUser();

    QComboBox& ComboBoxUnit() const { return *m_unit; }
    QListWidget& ListBoxAll() const { return Available(); }
    QListWidget& ListBoxSelected() const { return Selected(); }

private:
    void FillUsers();

    FacadeSession m_facade;
    QComboBox* m_unit;
};

} // namespace qor
