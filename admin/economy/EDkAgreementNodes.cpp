#include "EDkAgreementNodes.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EDkCatalogueDialogs.h"
#include "EDkCatalogueNodes.h"
#include "EDkRegisters.h"
#include "MessageDialogs.h"
#include "SnapinData.h"

namespace qor {

namespace facade = EDkAdminFacade;
namespace fields = EDkAdminFacade::Fields;

namespace {

// The agreement row put into edit state takes the dialog's values; the insurer only when one
// is chosen, so a stored one stays otherwise.
void StoreAgreement(DataSet& agreement, const TAgreementValues& values)
{
    const auto set = [&agreement](const char* field, const QVariant& value) {
        agreement.FieldByName(QLatin1String(field)).SetValue(value);
    };
    set("Name", values.name);
    set("ShortName", values.shortName);
    set("AgreementNr", values.agreementNr);
    set("AccountNr", values.accountNr);
    set("PaymentNr", values.paymentNr);
    if (values.addressId > 0)
        set("AddressID", values.addressId);
    set("UnitID", values.unitId);
    set("OrganizationNumber", values.organizationNumber);
    agreement.FieldByName(QStringLiteral("CreditorNumber")).SetAsString(values.creditorNr);
    set("InvoiceType", values.invoiceType);
    set("OrganizationType", values.organizationType);
    set("CollectiveBillMonthly", values.collectiveBillMonthly);
    set("Respite", values.respite);
    set("Vat", values.vat);
    set("ShowBenefit", values.showBenefit);
    set("ShowDate", values.showDate);
    set("ShowBillStatistics", values.showBillStatistics);
    set("ShowReferral", values.showReferral);
    agreement.Post();
}

// The agreement (posted) saved with the dialog's whole selection of users and its speciality.
void SaveWithLinks(const TRemoteFacade& remote, const QString& ticket, DataSet& agreement, const TAgreementValues& values)
{
    const FacadeDataSet users = remote.Call(ticket, facade::NewAgreementUsers);
    WriteRows(*users, values.users.size(),
              [&](qsizetype index) { users->FieldByName(fields::kUserID).SetAsInteger(values.users.at(index)); });
    const FacadeDataSet speciality = remote.Call(ticket, facade::NewAgreementSpeciality);
    WriteRows(*speciality, 1, [&](qsizetype) {
        const auto [type, nr] = SpecialityOfKey(values.speciality);
        speciality->FieldByName(fields::kSpecialityNr).SetAsString(nr);
        speciality->FieldByName(fields::kSpecialityType).SetAsString(type);
    });
    remote.Call(ticket, facade::SaveAgreement, FacadeDelta(agreement), FacadeDelta(*users), FacadeDelta(*speciality));
}

} // namespace

TEDkAgreementRoot::TEDkAgreementRoot(TScopeItems& collection) : TZVScopeItem(collection)
{
    ShowEDkFolder(*this, EDkText("Agreements"));
    SetHasChildren(true);
    Columns = {{EDkText("Agreements"), 400}};
    pmAgreement.Add("miAddAgreement", EDkText("Add agreement"), *this, [this](TZVScopeItem&) { AddAgreement(); });
    ContextMenu = pmAgreement.Menu();
}

void TEDkAgreementRoot::Populate()
{
    const FacadeDataSet rows = CoEDkAdmin::CreateRemote(GetServerName()).Call(GetSessionTicket(), facade::GetAgreements);
    for (rows->First(); !rows->Eof(); rows->Next())
        ScopeItems().Add<TEDkAgreementItem>(rows->FieldByName(fields::kAgreementID).AsInteger(),
                                            rows->FieldByName(fields::kName).AsString());
}

void TEDkAgreementRoot::AddAgreement()
{
    TfrmAgreement dialog(Snapin().MainWindow());
    dialog.LoadAgreement(GetSessionTicket(), GetServerName(), 0);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TRemoteFacade remote = CoEDkAdmin::CreateRemote(GetServerName());
    const FacadeDataSet agreement = remote.Call(GetSessionTicket(), facade::NewAgreement);
    EditOrAppend(*agreement);
    StoreAgreement(*agreement, dialog.Values());
    SaveWithLinks(remote, GetSessionTicket(), *agreement, dialog.Values());
    Refresh();
}

TEDkAgreementItem::TEDkAgreementItem(TScopeItems& collection, int agreementId, const QString& name)
    : TZVScopeItem(collection), m_agreementId(agreementId)
{
    ShowEDkFolder(*this, name);
    OnScopeProperties = [this] { EditAgreement(); };
    OnScopeDelete = [this] { return RemoveAgreement(); };
}

void TEDkAgreementItem::EditAgreement()
{
    TfrmAgreement dialog(Snapin().MainWindow());
    dialog.LoadAgreement(GetSessionTicket(), GetServerName(), m_agreementId);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TRemoteFacade remote = CoEDkAdmin::CreateRemote(GetServerName());
    const FacadeDataSet agreement = remote.Call(GetSessionTicket(), facade::GetAgreement, m_agreementId);
    agreement->First();
    agreement->Edit();
    StoreAgreement(*agreement, dialog.Values());
    // The row goes along unchanged too, for the server to link the selection to it.
    agreement->MarkModified();
    SaveWithLinks(remote, GetSessionTicket(), *agreement, dialog.Values());
    if (auto* root = dynamic_cast<TZVScopeItem*>(Parent()))
        root->Refresh();
}

bool TEDkAgreementItem::RemoveAgreement()
{
    if (ShowMessageDlg(EDkText("Remove agreement %s?").replace(QStringLiteral("%s"), Text()), MsgDlgType::mtConfirmation,
                       mbYesNo) != mrYes)
        return false;
    const TRemoteFacade remote = CoEDkAdmin::CreateRemote(GetServerName());
    const FacadeDataSet agreement = remote.Call(GetSessionTicket(), facade::GetAgreement, m_agreementId);
    DeleteFirstRow(*agreement);
    remote.Call(GetSessionTicket(), facade::SaveAgreement, FacadeDelta(*agreement), std::nullopt, std::nullopt);
    return true;
}

} // namespace qor
