/*
 * Provides two dialogs for choosing entries by moving them between an available and a selected
 * list. The first moves the entries themselves, so each is in one list at a time. The second
 * offers the users of one unit at a time and copies the chosen ones, so the selection survives a
 * change of unit. Both plug their actions into the shared transfer form, which has to build its
 * widgets before the constructors here look them up by name.
 */
#include "SelectItems.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcReportFacade.h"
#include "FacadeProxy.h"
#include "IdListBox.h"
#include "MessageDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace qor {

TFormSelectItems::TFormSelectItems(const QString& caption, const QString& itemsLabel, const QString& selectedLabel,
                                   QWidget* owner)
    : TTransferForm(owner, {QStringLiteral("FormSelectItems"), caption, itemsLabel, selectedLabel, tr("&Delete all")})
{
    Available().setObjectName(QStringLiteral("ListBoxAll"));
    Selected().setObjectName(QStringLiteral("ListBoxSelected"));
    SetActions({[this] { AddEntry(); }, [this] { RemoveEntry(); }, [this] { DeleteAll(); }});
    // "OK" is the default while the focus is in a list or on "&Delete all".
    QWidget* deleteAll = findChild<QWidget*>(QStringLiteral("ButtonDeleteAll"));
    // The form is the context object, so the connection to the application ends with it.
    connect(qApp, &QApplication::focusChanged, this, [this, deleteAll](QWidget*, QWidget* now) {
        OKButton().setDefault(now == &Available() || now == &Selected() || now == deleteAll);
    });
}

QPushButton& TFormSelectItems::OKButton() const
{
    // Needs the button box with its OK button to exist already; neither pointer is checked.
    return *findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

void TFormSelectItems::AddEntry()
{
    MoveFocusedEntry(Available(), Selected());
}

void TFormSelectItems::RemoveEntry()
{
    MoveFocusedEntry(Selected(), Available());
}

void TFormSelectItems::DeleteAll()
{
    // takeItem gives up ownership and addItem takes it over, so the same items, with their ids,
    // return in their order at the end of the available list.
    while (Selected().count() > 0)
        Available().addItem(Selected().takeItem(0));
}

void CopyEntries(QListWidget& target, const QListWidget& source)
{
    // Target and source must be different lists, since clearing the target first would leave
    // nothing to copy.
    target.clear();
    for (int i = 0; i < source.count(); ++i)
        AddIdEntry(target, source.item(i)->text(), EntryId(*source.item(i)));
}

namespace {

// "Unit:" with its box, above the users.
QWidget* UnitHead()
{
    // Created without a parent; the transfer form receives it and places it among its children,
    // where the constructor finds the box by its object name.
    auto* head = new QWidget;
    auto* unit = new QComboBox(head);
    unit->setObjectName(QStringLiteral("ComboBoxUnit"));
    auto* layout = new QVBoxLayout(head);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QCoreApplication::translate("TFormSelectUsers", "Unit:"), head));
    layout->addWidget(unit);
    return head;
}

} // namespace

TFormSelectUsers::TFormSelectUsers(const FacadeSession& facade, const QString& caption, QWidget* owner)
    : TTransferForm(owner, {QStringLiteral("FormSelectUsers"), caption, tr("User:"), tr("Selected persons"), tr("Delete all")},
                    UnitHead()),
      m_facade(facade), m_unit(findChild<QComboBox*>(QStringLiteral("ComboBoxUnit")))
{
    Available().setObjectName(QStringLiteral("ListBoxAll"));
    Selected().setObjectName(QStringLiteral("ListBoxSelected"));
    // Deleting all only clears the selection, because the entries are copies and need not go back.
    SetActions({[this] { AddUser(); }, [this] { RemoveUser(); }, [this] { Selected().clear(); }});
    // A change made in the box goes through ReportingFailures, whereas FillUnits calls FillUsers
    // directly and leaves a failure to its own caller.
    connect(m_unit, &QComboBox::currentIndexChanged, this, [this] { ReportingFailures([this] { FillUsers(); }); });
}

void TFormSelectUsers::FillUnits(const DataSet& units)
{
    {
        // Clearing the box, adding the first unit and setting the index would each signal a change
        // and fetch users. Signals stay blocked until the box is complete, then one explicit call
        // fetches them once.
        const QSignalBlocker quiet(m_unit);
        m_unit->clear();
        std::unique_ptr<DataSet> rows = units.Clone();
        for (rows->First(); !rows->Eof(); rows->Next())
            m_unit->addItem(rows->FieldByName(EcReportFacade::Fields::kName).AsString().trimmed(),
                            rows->FieldByName(EcReportFacade::Fields::kUnitID).AsInteger());
        m_unit->setCurrentIndex(m_unit->count() > 0 ? 0 : -1);
    }
    FillUsers();
}

void TFormSelectUsers::FillUsers()
{
    // Cleared before the call, so without a unit, or when the fetch fails, no users of the
    // previous unit remain on offer.
    Available().clear();
    if (m_unit->currentIndex() < 0)
        return;
    const FacadeDataSet users = FacadeProxy::Call(m_facade, EcReportFacade::GetUnitUsers, m_unit->currentData().toInt());
    for (users->First(); !users->Eof(); users->Next())
        AddIdEntry(Available(), users->FieldByName(EcReportFacade::Fields::kName).AsString().trimmed(),
                   users->FieldByName(EcReportFacade::Fields::kUserID).AsInteger());
}

void TFormSelectUsers::AddUser()
{
    const QListWidgetItem* focused = Available().currentItem();
    // The same user can be offered again, after a return to the unit or through another one, so
    // the id is checked to keep the selection free of duplicates.
    if (focused && !HoldsId(Selected(), EntryId(*focused)))
        AddIdEntry(Selected(), focused->text(), EntryId(*focused));
}

void TFormSelectUsers::RemoveUser()
{
    // The entry is moved to a temporary list that deletes it on leaving the function; the
    // available list may be showing another unit and is left alone.
    QListWidget gone;
    MoveFocusedEntry(Selected(), gone);
}

} // namespace qor
