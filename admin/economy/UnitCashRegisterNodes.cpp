/*
 * Lists the cash registers linked to a unit and lets a user add or remove such links, with the
 * lists and the changes going through the remote economy facade. A table of texts and callbacks,
 * handed to the base class of the root node, does the node's work; its callbacks take the server
 * name and session ticket from the node they are given. Its select callback runs the dialog, where
 * Initialize has to succeed before exec and CashRegisterID is read after acceptance. Inside the
 * dialog the list is rebuilt whenever another economy application is chosen.
 */
#include "UnitCashRegisterNodes.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EcMainItemFacade.h"
#include "MessageDialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace EcMainItemFacade;
using namespace EcMainItemFacade::Fields;

// A free function has no tr() of its own, so the node's class name is given as the context;
// translations of these texts are looked up under it.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TEcCashRegisterRootInUnitItem", text);
}

TRemoteFacade EcAdmin(const QString& serverName)
{
    return CoEcAdmin::CreateRemote(serverName);
}

// Built on the first call and shared from then on, so the texts keep the translation in force at
// that moment. Being static, the table also outlives the nodes that refer to it.
const TAdminLinkKind& CashRegistersOfUnit()
{
    static const TAdminLinkKind kind{
        .text = Translated("Cashregister"),
        .columns = {{Translated("Name"), 250}, {Translated("Economy application"), 250}},
        .image = kImageCashRegister,
        .addCommand = Translated("New"),
        .removeQuestion = Translated("Do you want to remove cash register %1 ?"),
        .keyField = kEcCashRegID,
        .linked =
            [](const TZVScopeItem& node, int unitId) {
                return EcAdmin(node.GetServerName()).Call(node.GetSessionTicket(), GetUnitCashRegisters, unitId);
            },
        .select =
            [](const TZVScopeItem& node, int unitId, TNamedIds& chosen) {
                TFormAddCashRegisterToUnit dialog;
                // The order matters: a failed Initialize means the dialog is not shown, and the id
                // is read only after OK. In the three refused cases chosen stays as it was.
                if (!dialog.Initialize(node.GetServerName(), node.GetSessionTicket(), unitId) ||
                    dialog.exec() != QDialog::Accepted || dialog.CashRegisterID() <= 0)
                    return false;
                // Replaces the contents with one pair of an empty name and the id, so a run of the
                // dialog links one register at most.
                chosen = {{QString(), dialog.CashRegisterID()}};
                return true;
            },
        .add =
            [](const TZVScopeItem& node, int unitId, int ecCashRegId) {
                // The facade takes the register id before the unit id, the reverse of the
                // callback's parameters. Both are int, so the compiler would not notice a swap.
                EcAdmin(node.GetServerName()).Call(node.GetSessionTicket(), AddCashRegisterToUnit, ecCashRegId, unitId);
            },
        .remove =
            [](const TZVScopeItem& node, int unitId, int ecCashRegId) {
                EcAdmin(node.GetServerName()).Call(node.GetSessionTicket(), RemoveCashRegisterFromUnit, ecCashRegId, unitId);
            },
        .describe =
            [](TResultItem& row, DataSet& registers) {
                row.SetText(registers.FieldByName(kName).AsString());
                row.SetSubItems({registers.FieldByName(kModuleName).AsString()});
                row.SetImageIndex(kImageEcRow);
            },
    };
    return kind;
}

} // namespace

TFormAddCashRegisterToUnit::TFormAddCashRegisterToUnit(QWidget* owner) : TZVResizeForm(owner)
{
    setObjectName(QStringLiteral("FormAddCashRegisterToUnit"));
    setWindowTitle(tr("Add cash register"));
    ComboBoxEcModuleList = new QComboBox(this);
    ComboBoxEcModuleList->setObjectName(QStringLiteral("ComboBoxEcModuleList"));
    GridCashRegisters = new QListWidget(this);
    GridCashRegisters->setObjectName(QStringLiteral("GridCashRegisters"));
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("ButtonOK"), QStringLiteral("ButtonHelp"),
                                                   QStringLiteral("ButtonCancel"));
    ButtonOK = buttons.ok;
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Select economy application:"), this));
    layout->addWidget(ComboBoxEcModuleList);
    layout->addWidget(new QLabel(tr("Select cash register:"), this));
    // The stretch factor gives the list the extra height when the form is enlarged.
    layout->addWidget(GridCashRegisters, 1);
    layout->addWidget(buttons.box);
}

// Call once per dialog, before exec: entries are appended and the signal is connected on each
// call.
bool TFormAddCashRegisterToUnit::Initialize(const QString& serverName, const QString& ticket, int unitId)
{
    // Stored first, because ListCashRegisters below reads all three.
    m_serverName = serverName;
    m_ticket = ticket;
    m_unitId = unitId;
    const FacadeDataSet modules = EcAdmin(serverName).Call(ticket, EcAdminFacade::GetEcModules);
    if (modules->IsEmpty()) {
        ShowMessageDlg(tr("There are no economy applications defined!"), MsgDlgType::mtInformation, mbOK);
        return false;
    }
    for (modules->First(); !modules->Eof(); modules->Next())
        ComboBoxEcModuleList->addItem(modules->FieldByName(EcAdminFacade::Fields::kName).AsString(),
                                      modules->FieldByName(EcAdminFacade::Fields::kEcModuleID).AsInteger());
    ComboBoxEcModuleList->setCurrentIndex(0);
    ListCashRegisters();
    // Connected after the filling: the first entry added to an empty combo box becomes current and
    // emits this signal, which would query the server one extra time.
    connect(ComboBoxEcModuleList, &QComboBox::currentIndexChanged, this, [this] { ListCashRegisters(); });
    return true;
}

// Asks the server for both sets on each call and shows their difference. If the application has
// registers 3, 5 and 8 and the unit has 5, the list holds 3 and 8.
void TFormAddCashRegisterToUnit::ListCashRegisters()
{
    const TRemoteFacade facade = EcAdmin(m_serverName);
    const FacadeDataSet registers = facade.Call(m_ticket, EcAdminFacade::GetCashRegisters,
                                                ComboBoxEcModuleList->currentData().toInt());
    const FacadeDataSet atUnit = facade.Call(m_ticket, GetUnitCashRegisters, m_unitId);
    GridCashRegisters->clear();
    for (registers->First(); !registers->Eof(); registers->Next()) {
        const int id = registers->FieldByName(kEcCashRegID).AsInteger();
        // Locate moves the cursor of atUnit only, so the walk through registers goes on
        // undisturbed.
        if (atUnit->Locate(kEcCashRegID, id))
            continue;
        auto* entry = new QListWidgetItem(registers->FieldByName(kName).AsString(), GridCashRegisters);
        entry->setData(Qt::UserRole, id);
    }
    GridCashRegisters->setCurrentRow(GridCashRegisters->count() > 0 ? 0 : -1);
    ButtonOK->setEnabled(GridCashRegisters->count() > 0);
}

int TFormAddCashRegisterToUnit::CashRegisterID() const
{
    const QListWidgetItem* current = GridCashRegisters->currentItem();
    return current ? current->data(Qt::UserRole).toInt() : 0;
}

TEcCashRegisterRootInUnitItem::TEcCashRegisterRootInUnitItem(TScopeItems& collection, int unitId)
    : TZVLinkRootItem(collection, CashRegistersOfUnit(), unitId)
{
}

} // namespace qor
