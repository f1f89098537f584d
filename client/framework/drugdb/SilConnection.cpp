/*
 * Finds a drug-database server with a usable API version and hands out a proxy for it.
 * ConnectSilService first has LoadSilServerList fetch the address list, then walks it, building a
 * proxy for one address after another with CreateSilProxy until IsUsableSilApiVersion accepts the
 * version answered. The list stays in the service object after the first load, so a randomly
 * chosen start holds for the whole run. PrescriptionSvCommon holds the process-wide service, whose
 * list comes from the application server and whose default endpoint comes from the registry.
 */
#include "SilConnection.h"

#include "DialogService.h"
#include "FacadeProxy.h"
#include "PrescSVFacade.h"
#include "Registry.h"
#include "SilWire.h"
#include "StrUtils.h"
#include "ZVFrameData.h"

#include <QRandomGenerator>

namespace qor {

namespace {

void ShowBox(MsgDlgType type, const QString& text)
{
    Dialogs().ShowMessage({QString(), text, type, mbOK});
}

QString ConfiguredDefaultEndpoint()
{
    const Registry machine(RegistryRoot::LocalMachine);
    return machine.ReadString(QStringLiteral("\\software\\Kavlen\\Qor\\Prescription"), QStringLiteral("SilDefaultUrl"))
        .value_or(QString());
}

} // namespace

SilServerListAnswer SilServerListFromServer(const FacadeSession& session)
{
    const FacadeDataSet rows = FacadeProxy::Call(session, PrescSVFacade::GetServerList);
    // No rows give a default answer, with empty text and no random start; with several rows only
    // the first is read.
    if (rows->IsEmpty())
        return {};
    rows->First();
    return {rows->FieldByName(PrescSVFacade::Fields::kURLList).AsString(),
            rows->FieldByName(PrescSVFacade::Fields::kRandomize).AsBoolean()};
}

TZVSilService::TZVSilService(SilServerListSource source, QString defaultEndpoint, SilRandom random)
    : m_source(std::move(source)), m_defaultEndpoint(std::move(defaultEndpoint)), m_random(std::move(random))
{
    if (!m_random)
        m_random = [](int bound) { return int(QRandomGenerator::global()->bounded(bound)); };
}

bool TZVSilService::LoadSilServerList(bool showErrors)
{
    if (!m_listLoaded) {
        // Set before the source is asked: if it throws, the exception reaches this caller, and
        // later calls find an empty list instead of asking again.
        m_listLoaded = true;
        const SilServerListAnswer answer = m_source();
        m_serverList = TextLines(answer.urlList);
        for (QString& url : m_serverList)
            url = url.trimmed();
        // The list is rotated, not shuffled: A, B, C with a draw of 2 becomes B, C, A and then C,
        // A, B. A draw of 0 leaves it as it is.
        if (answer.randomize && m_serverList.size() > 1)
            for (int moves = m_random(int(m_serverList.size())); moves > 0; --moves)
                m_serverList.move(0, m_serverList.size() - 1);
    }
    if (!m_serverList.isEmpty())
        return true;
    if (showErrors)
        ShowBox(MsgDlgType::mtWarning, QStringLiteral("SIL server-settings not found."));
    return false;
}

std::shared_ptr<SilDB2> TZVSilService::ConnectSilService(bool showErrors)
{
    if (!LoadSilServerList(showErrors))
        return nullptr;
    bool oldVersion = false;
    for (const QString& url : std::as_const(m_serverList)) {
        // Set before the attempt, so after a failed connection it names the last address tried.
        // For an empty entry it stays empty, although the default endpoint is called.
        m_currentUrl = url;
        try {
            std::shared_ptr<SilDB2> proxy = CreateSilProxy(false, url);
            if (IsUsableSilApiVersion(proxy->getApiVersion()))
                return proxy;
            oldVersion = true;
        } catch (const SoapError&) {
            // A server that cannot be used; the next one is tried.
        }
    }
    // One server that answered with too old a version is enough for this message, even when the
    // others failed to answer.
    if (oldVersion)
        ShowBox(MsgDlgType::mtError, QStringLiteral("Wrong SIL api-server version (< 2.5)."));
    if (showErrors)
        ShowBox(MsgDlgType::mtError, QStringLiteral("SIL server connection failed."));
    return nullptr;
}

std::shared_ptr<SilDB2> TZVSilService::CreateSilProxy(bool useWsdl, const QString& address) const
{
    QString endpoint = address.isEmpty() ? m_defaultEndpoint : address;
    // Keeps the part before the first question mark; an address without one stays whole.
    if (useWsdl)
        endpoint = endpoint.section(QLatin1Char('?'), 0, 0);
    if (endpoint.isEmpty())
        throw SoapTransportError(QStringLiteral("No address of the drug database is configured."));
    // The default endpoint goes along even when another address is called, because SilDB2 uses it
    // as the namespace of its array types.
    return std::make_shared<SilDB2>(std::make_unique<SoapClient>(endpoint, sil::kSilNamespace), m_defaultEndpoint);
}

TZVSilService& PrescriptionSvCommon()
{
    // Built on the first call, which reads the registry once; the session is looked up only when
    // the list is loaded.
    static TZVSilService service([] { return SilServerListFromServer(SessionFrameData().Facade()); },
                                 ConfiguredDefaultEndpoint());
    return service;
}

bool IsUsableSilApiVersion(const std::optional<sil::ApiVersion>& version)
{
    // 3.0 passes on its major number alone, 2.5 passes on the minor check and 2.4 fails.
    return !version || version->major > 2 || (version->major == 2 && version->minor >= 5);
}

QString SilVersionInfoText(SilDB2& proxy, const QString& currentUrl)
{
    // A failure of either service call passes to the caller, so ShowSilVersionInfo then shows no
    // box.
    const QList<sil::DataVersion> dataVersions = proxy.getDataVersions();
    const sil::ApiVersion api = proxy.getApiVersion().value_or(sil::ApiVersion{});
    QStringList lines{QStringLiteral("SIL Url:"),
                      QStringLiteral("  ") + currentUrl,
                      QString(),
                      QStringLiteral("SIL API version: "),
                      QStringLiteral("  %1.%2.%3").arg(api.major).arg(api.minor).arg(api.build),
                      QString(),
                      QStringLiteral("SIL DATA version: ")};
    for (const sil::DataVersion& version : dataVersions)
        lines.append(QStringLiteral("  %1, %2").arg(version.dataVersionType, version.version));
    // Every line ends with CR LF, the last one too.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void ShowSilVersionInfo(SilDB2& proxy)
{
    ShowBox(MsgDlgType::mtInformation, SilVersionInfoText(proxy, PrescriptionSvCommon().CurrentSilUrl()));
}

QString GetArticleAssortmentCode(SilDB2* proxy, const QString& articleNo)
{
    if (!proxy)
        return {};
    const QList<sil::NoneDrugArticle> articles = proxy->getNoneDrugArticlesByArticleNoList({articleNo}, false);
    return articles.isEmpty() ? QString() : articles.first().assortmentCode;
}

} // namespace qor
