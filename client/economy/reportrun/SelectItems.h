#pragma once

#include "ZVStoredPosForm.h"

class QListWidget;
class QPushButton;

namespace qor {

// A picker of entries with ids: "Items:" and the selected ones; ">" and "<" (or a double click)
// move the focused entry, "&Delete all" gives every selected entry back. The caller sets the
// captions, fills both lists and reads the selected list after OK.
class TFormSelectItems final : public TZVStoredPosForm {
    Q_OBJECT

public:
    TFormSelectItems(const QString& caption, const QString& itemsLabel, const QString& selectedLabel,
                     QWidget* owner = nullptr);

    void AddEntry();
    void RemoveEntry();
    void DeleteAll();

    QListWidget& ListBoxAll() const { return *m_all; }
    QListWidget& ListBoxSelected() const { return *m_selected; }

private:
    QListWidget* m_all;
    QListWidget* m_selected;
};

// Replaces the entries of target by those of source, text and id, in order.
void CopyEntries(QListWidget& target, const QListWidget& source);

} // namespace qor
