#include "AddressServiceFacades.h"
#include "AdminFacades.h"
#include "CPSFacade.h"
#include "CatalogueImports.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImportHelpers.h"

namespace qor {

namespace {

// The one settings row, put into edit, or a new one when there is none.
void EditOrAppend(DataSet& rows)
{
    if (rows.IsEmpty()) {
        rows.Append();
    } else {
        rows.First();
        rows.Edit();
    }
}

} // namespace

void ImportRegCPSInfo(TFormRegImport& form, const TRegisterItem& item)
{
    namespace facade = AdminCPSFacade;
    form.ShowProgress(QStringLiteral("CPS Info:"));
    TXMLRegCPSInfo element = item.As<TXMLRegCPSInfo>();
    const TRemoteFacade remote = CoAdminCPS::CreateRemote(form.Server());
    const FacadeDataSet settings = remote.Call(form.Session(), facade::GetCPSInfo);
    EditOrAppend(*settings);
    settings->FieldByName(QStringLiteral("HCOID")).SetAsString(element.HCOID());
    const auto setOrClear = [&](const char* field, const QString& text) {
        SetTextOrClear(settings->FieldByName(QLatin1String(field)), text);
    };
    setOrClear("CPSTicket", element.CPSTicket());
    setOrClear("URL", element.URL());
    setOrClear("CPSID", element.CPSID());
    setOrClear("PatientAdmURL", element.PatientAdmURL());
    setOrClear("HCOTicket", element.HCOTicket());
    settings->Post();
    remote.Call(form.Session(), facade::UpdateCPSInfo, FacadeDelta(*settings));
}

void ImportRegOrvexServer(TFormRegImport& form, const TRegisterItem& item)
{
    namespace facade = AdminOrvexFacade;
    form.ShowProgress(QStringLiteral("Orvex server info"));
    TXMLRegOrvexServer element = item.As<TXMLRegOrvexServer>();
    const TRemoteFacade remote = CoAdminOrvex::CreateRemote(form.Server());
    const FacadeDataSet server = remote.Call(form.Session(), facade::GetServerInfo);
    EditOrAppend(*server);
    server->FieldByName(QStringLiteral("ServerEAN")).SetAsString(element.EAN());
    server->FieldByName(QStringLiteral("ServerPubKey")).SetAsString(NormalizeText(element.PubKey()));
    QString rootServers;
    TXMLString_List list = element.RootServer();
    for (int i = 0; i < list.Count(); ++i)
        rootServers += list.Items(i) + QStringLiteral("\r\n");
    server->FieldByName(QStringLiteral("RootServerList")).SetAsString(rootServers);
    server->Post();
    remote.Call(form.Session(), facade::UpdateServerInfo, FacadeDelta(*server));
}

} // namespace qor
