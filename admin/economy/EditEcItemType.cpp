/*
 * Lets the user edit an item type together with the code systems linked to it, and saves both.
 * EditEcItemType reads the stored links and the module's code systems, hands them to the dialog
 * and runs the edit through EditAndSaveRecord. The dialog keeps its own list of code systems; Add
 * and Delete change that list and redraw the grid from it, without a call to the facade.
 * SetCodeSystems has to come before the dialog is shown, since the Add button does nothing without
 * the module's data set. The links are written by a callback that compares the list read at the
 * start with the dialog's list.
 */
#include "EditEcItemType.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "DialogButtons.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EcCodeValues.h"
#include "EcCodeSystemFacade.h"
#include "EcRecordCommands.h"
#include "QorAdminUtils.h"
#include "ValueChoices.h"
#include "ZVAddItems.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

using namespace EcAdminFacade::Fields;

namespace {

// These values are both the data of the ComboBoxType entries and the content of the kType field,
// so changing one changes the meaning of stored rows.
constexpr int kNormalType = 0;
constexpr int kSubmenuSingleChoice = 1;
constexpr int kSubmenuMultiSelect = 2;

} // namespace

// With submenuOnly the Normal entry is left out, which makes the single choice submenu the entry
// at index 0 that LoadRow falls back to.
TZVEditItemType::TZVEditItemType(bool submenuOnly, QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditItemType"))
{
    setWindowTitle(tr("Edit item type"));
    DBEditItemType = new QLineEdit(this);
    DBEditItemType->setObjectName(QStringLiteral("DBEditItemType"));
    DBEditItemType->setMaxLength(100);
    ComboBoxType = NewValueChoice(this, QStringLiteral("ComboBoxType"));
    if (!submenuOnly)
        ComboBoxType->addItem(tr("Normal"), kNormalType);
    ComboBoxType->addItem(tr("Submenu single choice"), kSubmenuSingleChoice);
    ComboBoxType->addItem(tr("Submenu multi select"), kSubmenuMultiSelect);
    cxDBSpinEditOrder = new QSpinBox(this);
    cxDBSpinEditOrder->setObjectName(QStringLiteral("cxDBSpinEditOrder"));
    // QSpinBox clamps what it is given to this range: a stored order of 12000 would show as 9999.
    cxDBSpinEditOrder->setRange(0, 9999);
    cxDBCheckBoxActive = new QCheckBox(tr("Active"), this);
    cxDBCheckBoxActive->setObjectName(QStringLiteral("cxDBCheckBoxActive"));

    auto* fields = new QFormLayout();
    fields->addRow(tr("Name/Description:"), DBEditItemType);
    fields->addRow(tr("Type:"), ComboBoxType);
    fields->addRow(tr("Order:"), cxDBSpinEditOrder);
    fields->addRow(QString(), cxDBCheckBoxActive);
    GridCodeSys = new QTableWidget(0, 2, this);
    GridCodeSys->setObjectName(QStringLiteral("GridCodeSys"));
    GridCodeSys->setHorizontalHeaderLabels({tr("Name/Description"), tr("MandatoryX")});
    GridCodeSys->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridCodeSys->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridCodeSys->setSelectionMode(QAbstractItemView::SingleSelection);
    GridCodeSys->verticalHeader()->hide();
    FitCodeSystemColumns(*GridCodeSys);
    ButtonAddCodeSys = new QPushButton(tr("&Add"), this);
    ButtonAddCodeSys->setObjectName(QStringLiteral("ButtonAddCodeSys"));
    ButtonDeleteCodeSys = new QPushButton(tr("&Delete"), this);
    ButtonDeleteCodeSys->setObjectName(QStringLiteral("ButtonDeleteCodeSys"));
    auto* codeSysButtons = new QHBoxLayout();
    codeSysButtons->addWidget(ButtonAddCodeSys);
    codeSysButtons->addWidget(ButtonDeleteCodeSys);
    codeSysButtons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(GridCodeSys);
    layout->addLayout(codeSysButtons);
    connect(ButtonAddCodeSys, &QPushButton::clicked, this, &TZVEditItemType::AddCodeSystems);
    connect(ButtonDeleteCodeSys, &QPushButton::clicked, this, &TZVEditItemType::DeleteCodeSystem);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("btnOK"));
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TZVEditItemType::LoadRow(DataSet& row)
{
    DBEditItemType->setText(row.FieldByName(kName).AsString());
    cxDBSpinEditOrder->setValue(row.FieldByName(kSortOrder).AsInteger());
    cxDBCheckBoxActive->setChecked(row.FieldByName(kActive).AsBoolean());
    const int type = row.FieldByName(kType).AsInteger();
    // The first entry is the fallback for a type of 0 or below. A row with type 2 moves on to the
    // multi select entry; a row with type 0 stays on Normal, or on the single choice submenu when
    // Normal isn't offered.
    ComboBoxType->setCurrentIndex(0);
    if (type > kNormalType)
        SelectValue(*ComboBoxType, type);
}

// Writes the record's own fields only. The code systems aren't part of the row; the caller fetches
// them from the dialog and saves them as separate links.
void TZVEditItemType::StoreRow(DataSet& row) const
{
    row.FieldByName(kName).SetAsString(DBEditItemType->text());
    row.FieldByName(kSortOrder).SetAsInteger(cxDBSpinEditOrder->value());
    row.FieldByName(kActive).SetAsBoolean(cxDBCheckBoxActive->isChecked());
    StoreChoice(row.FieldByName(kType), *ComboBoxType, false);
}

// The list is copied, but the data set is kept as a pointer, so the caller must keep it alive for
// as long as the user can press Add.
void TZVEditItemType::SetCodeSystems(const QList<TItemTypeCodeSys>& codeSystems, DataSet& moduleCodeSystems)
{
    m_codeSystems = codeSystems;
    m_moduleCodeSystems = &moduleCodeSystems;
    ShowCodeSystems();
}

void TZVEditItemType::ShowCodeSystems()
{
    // The grid is rebuilt from empty each time so that grid row n always shows entry n of
    // m_codeSystems; DeleteCodeSystem relies on that match.
    GridCodeSys->setRowCount(0);
    for (const TItemTypeCodeSys& codeSystem : m_codeSystems) {
        const int row = GridCodeSys->rowCount();
        GridCodeSys->insertRow(row);
        GridCodeSys->setItem(row, 0, new QTableWidgetItem(codeSystem.name));
        auto* mandatory = new QTableWidgetItem();
        // Without the user-checkable flag the box only displays the state. The flag comes from the
        // stored link or from the module's code, not from a click here.
        mandatory->setFlags(Qt::ItemIsEnabled);
        mandatory->setCheckState(codeSystem.mandatory ? Qt::Checked : Qt::Unchecked);
        GridCodeSys->setItem(row, 1, mandatory);
    }
}

void TZVEditItemType::AddCodeSystems()
{
    using namespace EcCodeSystemFacade::Fields;
    if (!m_moduleCodeSystems)
        return;
    try {
        // The filter is set on a clone, so that m_moduleCodeSystems itself gets no filter before
        // the lookup by id further down.
        std::unique_ptr<DataSet> offered = m_moduleCodeSystems->Clone();
        // Rows coded N are not offered. Of the others, M is later added as mandatory and every
        // other code as optional.
        offered->SetFilter([](const Record& row) { return row[kEcItemCode].AsString() != QLatin1String("N"); });
        offered->SetFiltered(true);
        // The dialog's present entries are put in a data set of their own, with the same two
        // fields the picker is told to use for name and id.
        auto shown = std::make_unique<DataSet>();
        shown->AddFieldDef({kTermName, FieldType::String});
        shown->AddFieldDef({kTermID, FieldType::Integer});
        for (const TItemTypeCodeSys& codeSystem : m_codeSystems) {
            shown->Append();
            shown->FieldByName(kTermName).SetAsString(codeSystem.name);
            shown->FieldByName(kTermID).SetAsInteger(codeSystem.termId);
            shown->Post();
        }
        TZVAddItemList picker(this);
        picker.SetCaption(tr("Add codesystem"));
        picker.SetLabel(tr("Codesystem"));
        picker.SetFields(kTermName, kTermID);
        picker.SetEntries(std::move(offered), std::move(shown));
        if (picker.exec() != QDialog::Accepted)
            return;
        for (const TNamedId& chosen : picker.Result()) {
            // Locate also moves the cursor to the found row, and the fields read below come from
            // that row. An id that isn't found is skipped.
            if (!m_moduleCodeSystems->Locate(kTermID, chosen.id))
                continue;
            m_codeSystems.append({chosen.id, m_moduleCodeSystems->FieldByName(kTermName).AsString(),
                                  m_moduleCodeSystems->FieldByName(kEcItemCode).AsString() == QLatin1String("M"),
                                  m_moduleCodeSystems->FieldByName(kDescription).AsString()});
        }
        ShowCodeSystems();
    } catch (const std::exception& failure) {
        // Caught here because Qt does not support exceptions leaving a slot.
        ShowFailure(failure);
    }
}

void TZVEditItemType::DeleteCodeSystem()
{
    const int row = GridCodeSys->currentRow();
    // currentRow is -1 when no cell is current, for example in an empty grid.
    if (row < 0 || row >= m_codeSystems.size())
        return;
    m_codeSystems.removeAt(row);
    ShowCodeSystems();
}

namespace {

QList<TItemTypeCodeSys> StoredCodeSystems(const TRemoteFacade& facade, const QString& ticket, int ecItemTypeId)
{
    using namespace EcCodeSystemFacade::Fields;
    const FacadeDataSet rows = facade.Call(ticket, EcCodeSystemFacade::GetEcItemTypeCodeSystems, ecItemTypeId);
    QList<TItemTypeCodeSys> codeSystems;
    for (rows->First(); !rows->Eof(); rows->Next())
        codeSystems.append({rows->FieldByName(kTermID).AsInteger(), rows->FieldByName(kTermName).AsString(),
                            rows->FieldByName(kMandatory).AsBoolean(), rows->FieldByName(kDescription).AsString()});
    return codeSystems;
}

// The links become the shown code systems: a changed flag is linked again, a new one linked, one
// no longer shown removed.
void SaveCodeSystems(const TRemoteFacade& facade, const QString& ticket, int ecItemTypeId, const QList<TItemTypeCodeSys>& stored,
                     const QList<TItemTypeCodeSys>& shown)
{
    // The result must be compared with the end of the same list that was passed in.
    const auto find = [](const QList<TItemTypeCodeSys>& list, int termId) {
        return std::find_if(list.begin(), list.end(), [termId](const TItemTypeCodeSys& c) { return c.termId == termId; });
    };
    // Example: stored has 5 optional and 7 mandatory, shown has 5 mandatory and 9 optional. This
    // loop removes 5 and adds it again as mandatory, then adds 9; the second loop removes 7.
    for (const TItemTypeCodeSys& codeSystem : shown) {
        const auto before = find(stored, codeSystem.termId);
        // The flag can differ when a code system was deleted and added again in the dialog,
        // because it is then taken from the module's code instead of the stored link.
        if (before != stored.end() && before->mandatory == codeSystem.mandatory)
            continue;
        if (before != stored.end())
            facade.Call(ticket, EcCodeSystemFacade::RemoveEcItemTypeCodeSystem, ecItemTypeId, codeSystem.termId);
        facade.Call(ticket, EcCodeSystemFacade::AddEcItemTypeCodeSystem, ecItemTypeId, codeSystem.termId, codeSystem.mandatory);
    }
    for (const TItemTypeCodeSys& codeSystem : stored) {
        if (find(shown, codeSystem.termId) == shown.end())
            facade.Call(ticket, EcCodeSystemFacade::RemoveEcItemTypeCodeSystem, ecItemTypeId, codeSystem.termId);
    }
}

} // namespace

bool EditEcItemType(int& ecItemTypeId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId,
                    bool submenuOnly)
{
    try {
        const TRemoteFacade facade = CoEcAdmin::CreateRemote(serverName);
        TZVEditItemType dialog(submenuOnly, QApplication::activeWindow());
        // A new item type has no links to read, so everything shown at the end counts as added.
        const QList<TItemTypeCodeSys> stored = isNew ? QList<TItemTypeCodeSys>()
                                                     : StoredCodeSystems(facade, ticket, ecItemTypeId);
        const FacadeDataSet moduleCodeSystems = facade.Call(ticket, EcCodeSystemFacade::GetEcModuleCodeSystems, ecModuleId);
        dialog.SetCodeSystems(stored, *moduleCodeSystems);
        // The callback uses the id it is given, not ecItemTypeId. It asks for the dialog's list
        // only when it runs, so it sees the user's changes, while stored still holds the state
        // before editing.
        return EditAndSaveRecord(dialog, facade, ticket,
                                 {EcAdminFacade::GetNewEcItemType, EcAdminFacade::GetEcItemType, EcAdminFacade::SaveEcItemType},
                                 ecItemTypeId, isNew, ecModuleId, QObject::tr("Item type not found!"),
                                 [&](int id) { SaveCodeSystems(facade, ticket, id, stored, dialog.CodeSystems()); });
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

} // namespace qor
