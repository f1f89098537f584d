#pragma once

#include "FacadeSession.h"
#include "SilDB2.h"

#include <QStringList>
#include <functional>
#include <memory>

// The drug-database part of the prescription module's shared routines (PrescriptionSvCommon).
namespace qor {

// What the application server hands out: the service URLs, one per line, and whether the
// start of the list is to be chosen at random.
struct SilServerListAnswer {
    QString urlList;
    bool randomize = false;
};
using SilServerListSource = std::function<SilServerListAnswer()>;
// A number from 0 to bound - 1.
using SilRandom = std::function<int(int bound)>;

// The client's way to the drug-database service: the list of service addresses (loaded once
// per run), the address tried last, and connecting to the first server with a usable API
// version.
class TZVSilService {
public:
    // defaultEndpoint stands for an empty entry of the list; empty when none is configured.
    TZVSilService(SilServerListSource source, QString defaultEndpoint, SilRandom random = {});

    // Fills the list on its first call; true when it holds an entry. Warns "SIL server-settings
    // not found." with showErrors. A failure of the source leaves the list empty for the run.
    bool LoadSilServerList(bool showErrors);
    // A proxy on the first server of the list that answers a version of 2.5 or later (or no
    // version), or nullptr after the messages of a failed connection.
    std::shared_ptr<SilDB2> ConnectSilService(bool showErrors);
    // With an empty address the default endpoint; with useWsdl the address is a WSDL location
    // whose service endpoint is the address without its query. SoapTransportError when there
    // is no address to use.
    std::shared_ptr<SilDB2> CreateSilProxy(bool useWsdl, const QString& address) const;

    bool ListLoaded() const { return m_listLoaded; }
    const QStringList& SilServerList() const { return m_serverList; }
    const QString& CurrentSilUrl() const { return m_currentUrl; }

private:
    SilServerListSource m_source;
    QString m_defaultEndpoint;
    SilRandom m_random;
    bool m_listLoaded = false;
    QStringList m_serverList;
    QString m_currentUrl;
};

// The list the application server hands out to the session (IPrescSV.GetServerList).
SilServerListAnswer SilServerListFromServer(const FacadeSession& session);

// The process's: the list from the application server (IPrescSV.GetServerList), the default
// endpoint from the machine setting "\software\Kavlen\Qor\Prescription" SilDefaultUrl (none
// unless configured).
TZVSilService& PrescriptionSvCommon();

// The API version of 2.5 or later the client needs.
bool IsUsableSilApiVersion(const std::optional<sil::ApiVersion>& version);

// The information box of the connected server: URL, API version and data versions.
QString SilVersionInfoText(SilDB2& proxy, const QString& currentUrl);
void ShowSilVersionInfo(SilDB2& proxy);

// The assortment code of an aid or provision article; empty without a proxy or a record.
QString GetArticleAssortmentCode(SilDB2* proxy, const QString& articleNo);

} // namespace qor
