#pragma once

#include "FacadeOp.h"
#include "ZVStoredPosForm.h"

#include <QList>
#include <QString>

#include <functional>

class QLabel;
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

// The console's lists of names to choose from: each item lists its name and keeps its key.
// Lists the items after those listed, leaving out those whose key is in leftOut.
void AddNamedIds(QListWidget& list, const TNamedIds& items, const TNamedIds& leftOut = {});
// The selected items in list order.
TNamedIds SelectedNamedIds(const QListWidget& list);
// Several items to choose or one.
void SetMultiSelect(QListWidget& list, bool multiSelect);

// The console's pickers ("Select unit", "Select casebook type", "Select access level"): a list of
// names sorted by text, multi-select unless told otherwise, with OK, Cancel and Help.
class TZVAddItems : public TZVStoredPosForm {
    Q_OBJECT

public:
    TZVAddItems(const QString& name, const QString& caption, const QString& label, QWidget* owner = nullptr);

    QListWidget& SrcList() const { return *m_list; }
    void SetLabel(const QString& text);
    // Sorted by text (the default) or in the order offered.
    void SetSorted(bool sorted);
    // Offers the items, leaving out those whose key is in leftOut.
    void Offer(const TNamedIds& items, const TNamedIds& leftOut);
    void SetMultiSelect(bool multiSelect);
    // The selected items in list order.
    TNamedIds Selected() const;

private:
    QLabel* m_label;
    QListWidget* m_list;
};

// The console's general dialog for adding entries of a catalogue to an owner: the entries of the
// all-entries dataset whose key the owner's dataset lacks, in their order. OK with a selection
// gives the chosen entries; OK without one closes as Cancel.
class TZVAddItemList : public TZVAddItems {
    Q_OBJECT

public:
    explicit TZVAddItemList(QWidget* owner = nullptr);

    void SetCaption(const QString& text) { setWindowTitle(text); }
    void SetFields(const QString& displayField, const QString& keyField);
    void SetEntries(FacadeDataSet all, FacadeDataSet selected);
    // The chosen entries in list order, after OK.
    const TNamedIds& Result() const { return m_result; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_displayField;
    QString m_keyField;
    FacadeDataSet m_all;
    FacadeDataSet m_selected;
    TNamedIds m_result;
};

// The add-items list of the caption and label over the entries of all whose key linked lacks.
// On OK with a selection chosen becomes the picked entries and the result is true.
bool PickAddItems(QWidget* owner, const QString& caption, const QString& label, const QString& displayField,
                  const QString& keyField, FacadeDataSet all, FacadeDataSet linked, TNamedIds& chosen);

// What a picker shows: its dialog's name, caption and label, and how it reads every item.
struct TPickerKind {
    QString name;
    QString caption;
    QString label;
    std::function<TNamedIds(const FacadeSession&)> readAll;
};

// Shows the picker of the kind with the items that are not in list. On OK list becomes the
// chosen items (alphabetical) and the result is true; Cancel leaves it alone. An error shows
// its message in a plain message box and gives false.
bool SelectItems(const TPickerKind& kind, const FacadeSession& session, TNamedIds& list, bool multiSelect = true);

} // namespace qor
