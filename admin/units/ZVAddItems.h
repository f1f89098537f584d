#pragma once

#include "ZVStoredPosForm.h"

#include <QList>
#include <QString>

#include <functional>

class QListWidget;

namespace qor {

class DataSet;
struct FacadeSession;

// One object of a console list: its name and key.
struct TNamedId {
    QString name;
    int id = 0;
    bool operator==(const TNamedId&) const = default;
};
using TNamedIds = QList<TNamedId>;

// The (name, key) of every row, in order.
TNamedIds NamedIdsOf(DataSet& rows, const QString& nameField, const QString& keyField);

// The console's pickers ("Select unit", "Select casebook type", "Select access level"): a list of
// names sorted by text, multi-select unless told otherwise, with OK, Cancel and Help.
class TZVAddItems : public TZVStoredPosForm {
    Q_OBJECT

public:
    TZVAddItems(const QString& name, const QString& caption, const QString& label, QWidget* owner = nullptr);

    QListWidget& SrcList() const { return *m_list; }
    // Offers the items, leaving out those whose key is in leftOut.
    void Offer(const TNamedIds& items, const TNamedIds& leftOut);
    void SetMultiSelect(bool multiSelect);
    // The selected items in list order.
    TNamedIds Selected() const;

private:
    QListWidget* m_list;
};

// What a picker shows: its dialog's name, caption and label, and how it reads every item.
struct TPickerKind {
    QString name;
    QString caption;
    QString label;
    std::function<TNamedIds(const FacadeSession&)> readAll;
};

// Shows the picker of the kind with the items that are not in list. On OK list becomes the
// chosen items (alphabetical) and the result is true; Cancel leaves it alone. An error shows
// its message and gives false.
bool SelectItems(const TPickerKind& kind, const FacadeSession& session, TNamedIds& list, bool multiSelect = true);

} // namespace qor
