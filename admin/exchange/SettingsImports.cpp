/*
 * Imports registers that describe a single settings record on the server instead of a list of
 * rows. Both routines show their progress text, read the element and pass StoreSettingsRecord a
 * read operation, an update operation and a lambda that fills in the fields. The helper decides
 * between adding and editing, so the lambdas deal with values alone.
 */
#include "AddressServiceFacades.h"
#include "AdminFacades.h"
#include "CPSFacade.h"
#include "CatalogueImports.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImportHelpers.h"

#include <functional>

namespace qor {

namespace {

// The one settings record read, put into edit (or a new one when there is none), given the file's
// values by fill and stored.
void StoreSettingsRecord(TFormRegImport& form, const TRemoteFacade& remote, const FacadeOp<FacadeDataSet()>& read,
                         const FacadeOp<void(FacadeDelta)>& update, const std::function<void(DataSet&)>& fill)
{
    const FacadeDataSet record = remote.Call(form.Session(), read);
    if (record->IsEmpty()) {
        record->Append();
    } else {
        record->First();
        record->Edit();
    }
    // Runs between Append or Edit, which opens the record for changes, and Post, which closes it;
    // fields have to be set in this span.
    fill(*record);
    record->Post();
    remote.Call(form.Session(), update, FacadeDelta(*record));
}

} // namespace

void ImportRegCPSInfo(TFormRegImport& form, const TRegisterItem& item)
{
    form.ShowProgress(QStringLiteral("CPS Info:"));
    TXMLRegCPSInfo element = item.As<TXMLRegCPSInfo>();
    // The lambda captures element by reference, which holds because fill is called before
    // StoreSettingsRecord returns.
    StoreSettingsRecord(form, CoAdminCPS::CreateRemote(form.Server()), AdminCPSFacade::GetCPSInfo, AdminCPSFacade::UpdateCPSInfo,
                        [&](DataSet& settings) {
                            // Written as it stands, even when empty, whereas the fields below go
                            // through SetTextOrClear.
                            settings.FieldByName(QStringLiteral("HCOID")).SetAsString(element.HCOID());
                            const auto setOrClear = [&](const char* field, const QString& text) {
                                SetTextOrClear(settings.FieldByName(QLatin1String(field)), text);
                            };
                            setOrClear("CPSTicket", element.CPSTicket());
                            setOrClear("URL", element.URL());
                            setOrClear("CPSID", element.CPSID());
                            setOrClear("PatientAdmURL", element.PatientAdmURL());
                            setOrClear("HCOTicket", element.HCOTicket());
                        });
}

void ImportRegOrvexServer(TFormRegImport& form, const TRegisterItem& item)
{
    form.ShowProgress(QStringLiteral("Orvex server info"));
    TXMLRegOrvexServer element = item.As<TXMLRegOrvexServer>();
    QString rootServers;
    TXMLString_List list = element.RootServer();
    for (int i = 0; i < list.Count(); ++i)
        rootServers += list.Items(i) + QStringLiteral("\r\n");
    // Every root server ends with a line break, the last one too: "a" and "b" become "a\r\nb\r\n".
    // A file without root servers gives an empty text, which replaces the stored list.
    StoreSettingsRecord(form, CoAdminOrvex::CreateRemote(form.Server()), AdminOrvexFacade::GetServerInfo,
                        AdminOrvexFacade::UpdateServerInfo, [&](DataSet& server) {
                            server.FieldByName(QStringLiteral("ServerEAN")).SetAsString(element.EAN());
                            server.FieldByName(QStringLiteral("ServerPubKey")).SetAsString(NormalizeText(element.PubKey()));
                            server.FieldByName(QStringLiteral("RootServerList")).SetAsString(rootServers);
                        });
}

} // namespace qor
