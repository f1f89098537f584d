/*
 * Shows one inventory unit's settings and document numbers in a two-page dialog and writes them
 * back after OK. Load fills the choice lists first, then reads two datasets that stay open as
 * members, and copies their values into the widgets. Save copies the widgets back into the same
 * datasets and sends their changes, so it depends on an earlier successful Load. Grid rows and
 * document number records are matched by position alone. EditUnitSetting drives the whole sequence
 * and shows any failure derived from std::exception.
 */
#include "EditInventoryUnitSettings.h"

#include "AddressFacade.h"
#include "AdminTermFacade.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "GridColumnFit.h"
#include "InventoryAdminFacade.h"
#include "InventoryFacades.h"
#include "QorAdminUtils.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

namespace facade = InventoryAdminFacade;

// The order has to match the header labels set in the constructor, which also creates the grid
// with exactly four columns.
enum DocNoColumn { kTypeColumn, kNumberColumn, kDescriptionColumn, kRunningColumn };

QComboBox* Combo(QWidget* owner, const QString& name)
{
    auto* combo = new QComboBox(owner);
    combo->setObjectName(name);
    return combo;
}

QCheckBox* Check(QWidget* owner, const QString& name, const QString& caption)
{
    auto* check = new QCheckBox(caption, owner);
    check->setObjectName(name);
    return check;
}

QLabel* Heading(QWidget* owner, const QString& text)
{
    auto* label = new QLabel(text, owner);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// The entries of the combo: each name with its key.
void FillCombo(QComboBox& combo, const TNamedIds& entries)
{
    // Adding the first entry to an empty combo makes Qt select it, so a list filled here shows its
    // first name until SelectKey sets the real choice.
    combo.clear();
    for (const TNamedId& entry : entries)
        combo.addItem(entry.name, entry.id);
}

void SelectKey(QComboBox& combo, const QVariant& key)
{
    // findData gives -1 for a key that is not in the list, and index -1 clears the selection. With
    // entries 3 and 5, for example, key 7 leaves the combo blank instead of showing a wrong name.
    combo.setCurrentIndex(combo.findData(key));
}

QTableWidgetItem* ReadOnly(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

TZVEditInventoryUnitSetting::TZVEditInventoryUnitSetting(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditInventoryUnitSetting"))
{
    setWindowTitle(tr("Edit inventory unit setting"));
    pcInventorySettings = new QTabWidget(this);
    pcInventorySettings->setObjectName(QStringLiteral("pcInventorySettings"));

    auto* general = new QWidget(pcInventorySettings);
    general->setObjectName(QStringLiteral("tabGeneralSettings"));
    cxDBICosting = Combo(general, QStringLiteral("cxDBICosting"));
    // The one-letter codes are what the settings row holds and what SelectKey looks for. The
    // captions are translated and can change without touching stored data.
    cxDBICosting->addItem(tr("Standard Costing"), QStringLiteral("S"));
    cxDBICosting->addItem(tr("First In First Out"), QStringLiteral("F"));
    cboGRNDefDept = Combo(general, QStringLiteral("cboGRNDefDept"));
    cboDefaultCurrency = Combo(general, QStringLiteral("cboDefaultCurrency"));
    cbExternalOrder = Check(general, QStringLiteral("cbExternalOrder"), tr("External order"));
    cbUseBatch = Check(general, QStringLiteral("cbUseBatch"), tr("Use batch"));
    cboDefaultBillingAddress = Combo(general, QStringLiteral("cboDefaultBillingAddress"));
    cboDefaultDeliveryAddress = Combo(general, QStringLiteral("cboDefaultDeliveryAddress"));
    cbDiscountAndCost = Check(general, QStringLiteral("cbDiscountAndCost"), tr("Discount and other cost"));
    auto* fields = new QFormLayout(general);
    fields->addRow(Heading(general, tr("Inventory setting")));
    fields->addRow(tr("Costing method:"), cxDBICosting);
    fields->addRow(tr("Default warehouse:"), cboGRNDefDept);
    fields->addRow(tr("Default currency:"), cboDefaultCurrency);
    fields->addRow(cbExternalOrder);
    fields->addRow(cbUseBatch);
    fields->addRow(Heading(general, tr("Purchase Order setting")));
    fields->addRow(tr("Default Billing address:"), cboDefaultBillingAddress);
    fields->addRow(tr("Default Delivery address:"), cboDefaultDeliveryAddress);
    fields->addRow(cbDiscountAndCost);
    pcInventorySettings->addTab(general, tr("General"));

    DocNoGrid = new QTableWidget(0, 4, pcInventorySettings);
    DocNoGrid->setObjectName(QStringLiteral("DocNoGrid"));
    DocNoGrid->setHorizontalHeaderLabels({tr("Type"), tr("Running no."), QStringLiteral("Description"), tr("Auto run")});
    DocNoGrid->verticalHeader()->hide();
    pcInventorySettings->addTab(DocNoGrid, tr("Document no."));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pcInventorySettings);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    // OK merely closes the dialog with Accepted; storing is left to the caller, which runs Save
    // afterwards.
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TZVEditInventoryUnitSetting::Load(const QString& ticket, const QString& serverName, int unitId)
{
    // Kept for Save, which makes its own connection with the same ticket and server.
    m_ticket = ticket;
    m_serverName = serverName;
    pcInventorySettings->setCurrentIndex(0);
    const TRemoteFacade inventory = CoInventoryAdmin::CreateRemote(serverName);
    FillCombo(*cboGRNDefDept, NamedIdsOf(*inventory.Call(ticket, facade::GetUnitDepartments, unitId),
                                         QStringLiteral("DepartmentName"), QStringLiteral("DepartmentID")));
    FillCombo(*cboDefaultCurrency, TermListNamedIds({serverName, ticket}, facade::kCurrencyTermList));
    // Read once and used for both address lists, which therefore offer the same entries.
    const TNamedIds addresses =
        NamedIdsOf(*CoAddress::CreateRemote(serverName).Call(ticket, AddressFacade::GetAddresses, 0, false),
                   QStringLiteral("Name"), QStringLiteral("AddressID"));
    FillCombo(*cboDefaultBillingAddress, addresses);
    FillCombo(*cboDefaultDeliveryAddress, addresses);
    adsTransDocNo = inventory.Call(ticket, facade::GetDocumentNumbers, unitId);
    // Defaults are added only when the unit has no document numbers at all; a unit with some of
    // them gets none added here. The new rows exist just in the open dataset until Save sends
    // them, so Cancel drops them.
    if (adsTransDocNo->IsEmpty())
        AddDefaultDocumentNumbers(*adsTransDocNo, unitId);
    adsUnitSettings = inventory.Call(ticket, facade::GetUnitSetting, unitId);
    // The combos must be filled by now, because selecting a key in an empty list would leave
    // nothing chosen.
    ShowSettings();
    ShowDocumentNumbers();
}

void TZVEditInventoryUnitSetting::ShowSettings()
{
    const auto field = [this](const char* name) -> Field& { return adsUnitSettings->FieldByName(QString::fromLatin1(name)); };
    // The costing key is text and the keys of the other combos are integers, each matching the
    // data its list was filled with.
    SelectKey(*cxDBICosting, field("CostingMethod").AsString());
    SelectKey(*cboGRNDefDept, field("GRNDefDepartmentID").AsInteger());
    SelectKey(*cboDefaultCurrency, field("DefCurrency").AsInteger());
    cbExternalOrder->setChecked(field("ExternalOrder").AsBoolean());
    cbUseBatch->setChecked(field("UseBatch").AsBoolean());
    SelectKey(*cboDefaultBillingAddress, field("BillingAddress").AsInteger());
    SelectKey(*cboDefaultDeliveryAddress, field("DeliveryAddress").AsInteger());
    cbDiscountAndCost->setChecked(field("DiscountAndCost").AsBoolean());
}

void TZVEditInventoryUnitSetting::ShowDocumentNumbers()
{
    // The rows have to exist before setItem is called, since QTableWidget does not create them on
    // demand. Row n then shows the nth record, and Save relies on this when it walks the dataset
    // again.
    DocNoGrid->setRowCount(adsTransDocNo->RecordCount());
    int row = 0;
    for (adsTransDocNo->First(); !adsTransDocNo->Eof(); adsTransDocNo->Next(), ++row) {
        DocNoGrid->setItem(row, kTypeColumn, ReadOnly(adsTransDocNo->FieldByName(QStringLiteral("DocType")).AsString()));
        DocNoGrid->setItem(row, kNumberColumn,
                           new QTableWidgetItem(adsTransDocNo->FieldByName(QStringLiteral("DocNo")).AsString()));
        DocNoGrid->setItem(row, kDescriptionColumn,
                           ReadOnly(adsTransDocNo->FieldByName(QStringLiteral("Description")).AsString()));
        auto* running = ReadOnly(QString());
        // ReadOnly has taken away text editing, and this flag still lets the user toggle the check
        // box. The cell has no text of its own.
        running->setFlags(running->flags() | Qt::ItemIsUserCheckable);
        running->setCheckState(adsTransDocNo->FieldByName(QStringLiteral("Running")).AsBoolean() ? Qt::Checked : Qt::Unchecked);
        DocNoGrid->setItem(row, kRunningColumn, running);
    }
    // Comes after the cells are in place, because their contents determine the widths.
    FitColumnsToContents(*DocNoGrid);
}

// A key the combo does not hold (none chosen) is stored as 0.
void TZVEditInventoryUnitSetting::Save()
{
    const auto key = [](const QComboBox& combo) { return combo.currentIndex() < 0 ? 0 : combo.currentData().toInt(); };
    const TRemoteFacade inventory = CoInventoryAdmin::CreateRemote(m_serverName);
    // Without a settings row there is nothing to put the values into, so the edit is skipped while
    // the save call below is still made.
    if (!adsUnitSettings->IsEmpty()) {
        adsUnitSettings->First();
        adsUnitSettings->Edit();
        adsUnitSettings->FieldByName(QStringLiteral("CostingMethod")).SetAsString(cxDBICosting->currentData().toString());
        adsUnitSettings->FieldByName(QStringLiteral("GRNDefDepartmentID")).SetAsInteger(key(*cboGRNDefDept));
        adsUnitSettings->FieldByName(QStringLiteral("DefCurrency")).SetAsInteger(key(*cboDefaultCurrency));
        adsUnitSettings->FieldByName(QStringLiteral("ExternalOrder")).SetAsBoolean(cbExternalOrder->isChecked());
        adsUnitSettings->FieldByName(QStringLiteral("UseBatch")).SetAsBoolean(cbUseBatch->isChecked());
        adsUnitSettings->FieldByName(QStringLiteral("BillingAddress")).SetAsInteger(key(*cboDefaultBillingAddress));
        adsUnitSettings->FieldByName(QStringLiteral("DeliveryAddress")).SetAsInteger(key(*cboDefaultDeliveryAddress));
        adsUnitSettings->FieldByName(QStringLiteral("DiscountAndCost")).SetAsBoolean(cbDiscountAndCost->isChecked());
        adsUnitSettings->Post();
    }
    // The two saves are separate calls. If this one throws, the document numbers are not sent; if
    // the later one throws, the settings have already been handed to the server.
    inventory.Call(m_ticket, facade::SaveUnitSetting, FacadeDelta(*adsUnitSettings));
    int row = 0;
    // Goes through the records in the order ShowDocumentNumbers used. Sorting the grid or the
    // dataset in between would write numbers to the wrong document kinds.
    for (adsTransDocNo->First(); !adsTransDocNo->Eof(); adsTransDocNo->Next(), ++row) {
        adsTransDocNo->Edit();
        // The cell pointers are used without a check because ShowDocumentNumbers put an item into
        // each cell of these rows. Type and description are read-only in the grid and are not
        // written back.
        adsTransDocNo->FieldByName(QStringLiteral("DocNo")).SetAsString(DocNoGrid->item(row, kNumberColumn)->text());
        adsTransDocNo->FieldByName(QStringLiteral("Running"))
            .SetAsBoolean(DocNoGrid->item(row, kRunningColumn)->checkState() == Qt::Checked);
        adsTransDocNo->Post();
    }
    inventory.Call(m_ticket, facade::SaveDocumentNumbers, FacadeDelta(*adsTransDocNo));
}

void AddDefaultDocumentNumbers(DataSet& docNumbers, int unitId)
{
    for (const auto& [moduleId, description] : facade::kDefaultDocumentNumbers) {
        // The default table may hold kinds that do not belong to inventory; they are passed over.
        if (!facade::IsInventoryDocKind(moduleId))
            continue;
        const QString code = facade::InventoryDocKindCode(moduleId);
        // The search values stand in the same order as the field names, unit first. A kind already
        // present for this unit is skipped, so calling this twice on the same dataset adds nothing
        // the second time.
        if (code.isEmpty() || docNumbers.Locate(QStringLiteral("UnitID;DocType"), QVariantList{unitId, code}))
            continue;
        docNumbers.Append();
        docNumbers.FieldByName(QStringLiteral("DocType")).SetAsString(code);
        docNumbers.FieldByName(QStringLiteral("UnitID")).SetAsInteger(unitId);
        // A free function has no tr(), so the dialog's translation context is named explicitly.
        // The translated text itself is stored, in the language in use when the row is created.
        docNumbers.FieldByName(QStringLiteral("Description"))
            .SetAsString(QCoreApplication::translate("TZVEditInventoryUnitSetting", description));
        // The first number is built from the kind's code: a code "AB" would give "AB/000001".
        // Together with Running set to true this is what the grid shows until the user changes it.
        docNumbers.FieldByName(QStringLiteral("DocNo")).SetAsString(code + QStringLiteral("/000001"));
        docNumbers.FieldByName(QStringLiteral("Running")).SetAsBoolean(true);
        docNumbers.Post();
    }
}

bool EditUnitSetting(const QString& ticket, const QString& serverName, int unitId)
{
    try {
        // The dialog lives inside the try block, so failures in Load and Save end in the same
        // handler, by which time the dialog has been destroyed along with its entries.
        TZVEditInventoryUnitSetting dialog;
        dialog.Load(ticket, serverName, unitId);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // exec has returned and the window is hidden, but the widgets still hold the entries
        // because the dialog is in scope.
        dialog.Save();
        return true;
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        // False covers both a cancelled dialog and a failure; only the failure shows a message.
        return false;
    }
}

} // namespace qor
