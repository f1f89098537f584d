/*
 * Lets the user choose named entries from a list, leaving out those the owner already has. Entries
 * travel as name and key pairs: they are read from a dataset or a callback, shown as list items
 * that carry the key as user data, and read back from the selected items. Two dialogs share this
 * path. SelectItems runs the sorted one and fills it before it opens, while PickAddItems runs the
 * one in catalogue order, which fills itself when shown.
 */
#include "ZVAddItems.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "Error.h"
#include "FacadeSession.h"
#include "MessageDialogs.h"
#include "QorAdminUtils.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TNamedIds NamedIdsOf(DataSet& rows, const QString& nameField, const QString& keyField)
{
    TNamedIds items;
    for (rows.First(); !rows.Eof(); rows.Next())
        items.append({rows.FieldByName(nameField).AsString(), rows.FieldByName(keyField).AsInteger()});
    return items;
}

void AddNamedIds(QListWidget& list, const TNamedIds& items, const TNamedIds& leftOut)
{
    for (const TNamedId& item : items) {
        // Only keys are compared, so an entry is left out even if its name differs from the
        // owner's.
        const bool left = std::any_of(leftOut.begin(), leftOut.end(), [&](const TNamedId& out) { return out.id == item.id; });
        if (left)
            continue;
        // Constructing the item with the list as parent inserts it, and the list owns it from then
        // on.
        auto* row = new QListWidgetItem(item.name, &list);
        row->setData(Qt::UserRole, item.id);
    }
}

TNamedIds SelectedNamedIds(const QListWidget& list)
{
    TNamedIds selected;
    // Walking the rows gives list order, whatever order the user clicked in.
    for (int row = 0; row < list.count(); ++row)
        if (const QListWidgetItem* item = list.item(row); item->isSelected())
            selected.append({item->text(), item->data(Qt::UserRole).toInt()});
    return selected;
}

void SetMultiSelect(QListWidget& list, bool multiSelect)
{
    list.setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

TZVAddItems::TZVAddItems(const QString& name, const QString& caption, const QString& label, QWidget* owner)
    : TZVStoredPosForm(owner, name), m_label(new QLabel(label, this)), m_list(new QListWidget(this))
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    m_label->setBuddy(m_list);
    m_list->setObjectName(QStringLiteral("SrcList"));
    m_list->setSortingEnabled(true);
    SetMultiSelect(true);
    layout->addWidget(m_label);
    layout->addWidget(m_list);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    // accept is virtual, so OK also reaches the override in TZVAddItemList.
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TZVAddItems::Offer(const TNamedIds& items, const TNamedIds& leftOut)
{
    m_list->clear();
    AddNamedIds(*m_list, items, leftOut);
}

void TZVAddItems::SetLabel(const QString& text)
{
    m_label->setText(text);
}

void TZVAddItems::SetSorted(bool sorted)
{
    m_list->setSortingEnabled(sorted);
}

void TZVAddItems::SetMultiSelect(bool multiSelect)
{
    // The qualification is needed: the member hides the free function of the same name.
    qor::SetMultiSelect(*m_list, multiSelect);
}

TNamedIds TZVAddItems::Selected() const
{
    return SelectedNamedIds(*m_list);
}

bool SelectItems(const TPickerKind& kind, const FacadeSession& session, TNamedIds& list, bool multiSelect)
{
    try {
        TZVAddItems dialog(kind.name, kind.caption, kind.label);
        // On entry list holds what to leave out; it is replaced only after OK, so Cancel or an
        // error leaves it unchanged.
        dialog.Offer(kind.readAll(session), list);
        dialog.SetMultiSelect(multiSelect);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        list = dialog.Selected();
        return true;
    } catch (const Exception& error) {
        ShowMessageDlg(error.Message(), MsgDlgType::mtCustom, mbOK);
        return false;
    }
}

TZVAddItemList::TZVAddItemList(QWidget* owner) : TZVAddItems(QStringLiteral("ZVAddItemList"), QString(), QString(), owner)
{
    SetSorted(false);
    setFixedSize(274, 283);
}

void TZVAddItemList::SetFields(const QString& displayField, const QString& keyField)
{
    m_displayField = displayField;
    m_keyField = keyField;
}

// Takes over both datasets. They and the field names must be set before the dialog is shown,
// because showEvent reads them.
void TZVAddItemList::SetEntries(FacadeDataSet all, FacadeDataSet selected)
{
    m_all = std::move(all);
    m_selected = std::move(selected);
}

namespace {

// The owner's entries by their keys alone: their texts need not be there, nor match.
TNamedIds KeysOf(DataSet& rows, const QString& keyField)
{
    TNamedIds keys;
    // Only the key field is read, so the owner's dataset may lack the display field; the empty
    // names are never shown.
    for (rows.First(); !rows.Eof(); rows.Next())
        keys.append({QString(), rows.FieldByName(keyField).AsInteger()});
    return keys;
}

} // namespace

void TZVAddItemList::showEvent(QShowEvent* event)
{
    TZVAddItems::showEvent(event);
    try {
        // Both lists are read before Offer clears the old rows, so a missing field leaves the list
        // as it was. The exception is caught here because it must not pass through Qt's event
        // handling.
        Offer(NamedIdsOf(*m_all, m_displayField, m_keyField), KeysOf(*m_selected, m_keyField));
    } catch (const Exception& error) {
        ShowFailure(error);
    }
}

void TZVAddItemList::accept()
{
    // Stored before the check, so Result() is empty after an OK without a selection, and exec()
    // then returns Rejected.
    m_result = Selected();
    if (m_result.isEmpty())
        reject();
    else
        TZVAddItems::accept();
}

bool PickAddItems(QWidget* owner, const QString& caption, const QString& label, const QString& displayField,
                  const QString& keyField, FacadeDataSet all, FacadeDataSet linked, TNamedIds& chosen)
{
    TZVAddItemList dialog(owner);
    dialog.SetCaption(caption);
    dialog.SetLabel(label);
    dialog.SetFields(displayField, keyField);
    dialog.SetEntries(std::move(all), std::move(linked));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    chosen = dialog.Result();
    return true;
}

} // namespace qor
