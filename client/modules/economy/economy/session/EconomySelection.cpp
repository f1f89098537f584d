/*
 * Settles which economy module, cash register, agreement or summation type the user works with.
 * Each selection function fetches its candidates through FacadeProxy, tells the user when there
 * are none, settles on one row and copies that row's fields to the session or output argument. The
 * chosen row is passed on as the current position of the dataset, so the fields must be read from
 * that same dataset after the choice. Outputs are written only once a row is settled, so a false
 * return leaves them as they were.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "EcClientFacade.h"
#include "EcSummationFacade.h"
#include "EconomySelectionForms.h"
#include "FacadeProxy.h"
#include "FacadeSession.h"
#include "MessageDialogs.h"
#include "PartyServices.h"
#include "ThisEcSession.h"

#include <QCoreApplication>
#include <QSet>

namespace qor {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

namespace {

QString Text(const char* text)
{
    // The literal is the lookup key within the context "Economy"; without a translation it is
    // shown as it stands.
    return QCoreApplication::translate("Economy", text);
}

// The first cash register of every economy module of the answer, in answer order.
std::unique_ptr<DataSet> ModulesOf(DataSet& registers)
{
    auto modules = std::make_unique<DataSet>();
    // The copy gets the same fields as the source, so the value loop below can address both by one
    // name.
    for (const FieldDef& def : registers.FieldDefs())
        modules->AddFieldDef(def);
    QSet<int> seen;
    for (registers.First(); !registers.Eof(); registers.Next()) {
        const int moduleId = registers.FieldByName(kEcModuleID).AsInteger();
        // Registers of modules 3, 3 and 5 give two rows: the first register of 3 and the one of 5.
        if (seen.contains(moduleId))
            continue;
        seen.insert(moduleId);
        modules->Append();
        for (const FieldDef& def : registers.FieldDefs())
            modules->FieldByName(def.name).SetValue(registers.FieldByName(def.name).Value());
        modules->Post();
    }
    return modules;
}

} // namespace

bool SelectEconomyModule(TThisEcSession& session)
{
    const FacadeSession facade = session.Facade();
    const FacadeDataSet registers = FacadeProxy::Call(facade, GetUnitCashRegisters, session.FrameData().UnitID());
    const std::unique_ptr<DataSet> modules = ModulesOf(*registers);
    if (modules->IsEmpty()) {
        MessageDlgWithCaption(Text("Open economy application"),
                              Text("No economy application available on current unit or to current user"), MsgDlgType::mtError,
                              mbOK, mbOK, 0);
        return false;
    }
    // ChooseRow positions the copy made by ModulesOf, so the fields below are read from modules,
    // not from registers.
    if (!ChooseRow<TFormSelectEcModule>(*modules))
        return false;
    session.EcModuleName = modules->FieldByName(kEcModuleName).AsString();
    session.EcModuleID = qint16(modules->FieldByName(kEcModuleID).AsInteger());
    session.UserID = session.FrameData().LoginUser().ID();
    // The rules belong to the module, so they are fetched after EcModuleID is set and replace
    // those of an earlier module.
    session.SetModuleCodeRules(FacadeProxy::Call(facade, GetEcModuleCodeRules, int(session.EcModuleID)));
    return true;
}

bool SelectCashRegister(TThisEcSession& session, int ecCashRegId)
{
    const FacadeDataSet registers = FacadeProxy::Call(session.Facade(), GetUnitCashRegisters, session.FrameData().UnitID());
    // With no module chosen yet the registers of all modules stay on offer.
    if (session.EcModuleID > 0) {
        const int moduleId = session.EcModuleID;
        registers->SetFilter([moduleId](const Record& row) { return row[kEcModuleID].AsInteger() == moduleId; });
        registers->SetFiltered(true);
    }
    if (registers->IsEmpty()) {
        MessageDlgWithCaption(Text("Open cash register"), Text("No cash registers available on current unit or to current user"),
                              MsgDlgType::mtError, mbOK, mbOK, 0);
        return false;
    }
    // The requested id matters only among several registers. If 7 is asked for and register 4 is
    // the sole row, ChooseRow takes 4 without a dialog.
    if (ecCashRegId > 0 && registers->RecordCount() > 1) {
        if (!registers->Locate(kEcCashRegID, ecCashRegId))
            return false;
    } else if (!ChooseRow<TFormOpenCashRegister>(*registers)) {
        return false;
    }
    // The module is taken from the register's own row, so module and register agree even when no
    // module was set before.
    session.EcModuleName = registers->FieldByName(kEcModuleName).AsString();
    session.EcModuleID = qint16(registers->FieldByName(kEcModuleID).AsInteger());
    session.EcCashRegName = registers->FieldByName(kEcCashRegName).AsString();
    session.EcCashRegID = registers->FieldByName(kEcCashRegID).AsInteger();
    session.UserID = session.FrameData().LoginUser().ID();
    return true;
}

bool SelectEcContract(const FacadeSession& session, int ecModuleId, int& ecContractId, int addressId)
{
    const FacadeDataSet contracts = addressId > 0 ? FacadeProxy::Call(session, GetEcContractsByAddress, ecModuleId, addressId)
                                                  : FacadeProxy::Call(session, GetActiveEcContracts, ecModuleId);
    if (contracts->IsEmpty()) {
        MessageDlgWithCaption(Text("Select agreement"), Text("No active agreements found."), MsgDlgType::mtError, mbOK, mbOK, 0);
        return false;
    }
    // The form is run directly because ChooseRow would take a sole agreement without showing it.
    TFormSelectEcContract form;
    form.ShowRows(*contracts);
    if (form.exec() != QDialog::Accepted || form.SelectedRow() < 0)
        return false;
    // ShowRows leaves the dataset at its end, so the position counted from 0 is applied from the
    // first row.
    contracts->First();
    contracts->MoveBy(form.SelectedRow());
    ecContractId = contracts->FieldByName(kEcContractID).AsInteger();
    return true;
}

bool SelectSummationType(const FacadeSession& session, int ecModuleId, TEcSummationType& type)
{
    const FacadeDataSet types = FacadeProxy::Call(session, EcSummationFacade::GetSummationTypes, ecModuleId);
    // The filter comes before the emptiness check, so a module with only inactive types counts as
    // having none, and a single active type is taken without a dialog.
    types->SetFilter([](const Record& row) { return row[QStringLiteral("Active")].AsBoolean(); });
    types->SetFiltered(true);
    if (types->IsEmpty()) {
        MessageDlgWithCaption(Text("New summation"), Text("No summation types found"), MsgDlgType::mtError, mbOK, mbOK, 0);
        return false;
    }
    if (!ChooseRow<TFormSelectSummationType>(*types))
        return false;
    type.EcSummationTypeID = types->FieldByName(QStringLiteral("EcSummationTypeID")).AsInteger();
    type.Name = types->FieldByName(kName).AsString();
    type.Mode = types->FieldByName(QStringLiteral("Mode")).AsInteger();
    return true;
}

} // namespace qor
