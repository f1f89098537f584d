/*
 * Serves report plug-ins by passing their requests on to the application server's facades. Each
 * server call first makes sure that the ticket and server have been read from the client's state,
 * then checks that a server is named, and only then calls the proxy. Template parsing goes
 * straight to the form instead.
 */
#include "QorReportPlugin.h"

#include "DataPars.h"
#include "FacadeProxy.h"
#include "IntSrvOperations.h"
#include "MainForm.h"
#include "ReportPluginFacade.h"

namespace qor {

namespace {

QString GuidText(const QUuid& guid)
{
    return guid.toString(QUuid::WithBraces).toUpper();
}

} // namespace

void TQorReportPlugin::TakeTicketAndServer()
{
    // The ticket alone marks the state as taken. A state with an empty ticket is therefore read
    // again at the next call.
    if (!m_ticket.isEmpty())
        return;
    TdaDataPars resolver;
    if (!resolver.LoadState(m_form.GetStateText()))
        throw EIntSrvError("The client's state was refused: report plug-ins cannot reach the server.");
    m_ticket = resolver.Ticket();
    m_server = resolver.Facade();
}

QString TQorReportPlugin::Parse(const QString& templateText)
{
    return m_form.Parse(templateText, false);
}

FacadeDataSet TQorReportPlugin::ExecuteQuery(const QUuid& guid, const QString& name, const QString& paramList)
{
    TakeTicketAndServer();
    if (m_server.isEmpty())
        return nullptr;
    return FacadeProxy::Call({m_server, m_ticket}, ReportPluginFacade::RunPluginQuery, GuidText(guid), name, paramList);
}

std::optional<int> TQorReportPlugin::ParsedId(const char* tag)
{
    bool whole = false;
    // A tag that resolves to empty text or to an "Err:" text fails toInt and gives no id, rather
    // than an id of 0.
    const int id = Parse(QString::fromLatin1(tag)).toInt(&whole);
    return whole ? std::optional<int>(id) : std::nullopt;
}

std::optional<int> TQorReportPlugin::SendMessage(const QString& body, int addressId)
{
    TakeTicketAndServer();
    if (m_server.isEmpty())
        return std::nullopt;
    // The ids are parsed from the form at each call, unlike the ticket and server, which are kept
    // from the first.
    const std::optional<int> userId = ParsedId("<#USER_ID>");
    const std::optional<int> unitId = ParsedId("<#UNIT_ID>");
    if (!userId || !unitId)
        return std::nullopt;
    return FacadeProxy::Call({m_server, m_ticket}, IntSrvFacade::SendMessage, body, addressId, *unitId, *userId);
}

void TQorReportPlugin::SaveCustomSetting(const QUuid& pluginReportId, const QString& customSetting)
{
    TakeTicketAndServer();
    if (m_server.isEmpty())
        throw EIntSrvError("The client's state names no server: the plug-in setting was not saved.");
    FacadeProxy::Call({m_server, m_ticket}, ReportPluginFacade::SaveCustomSetting, GuidText(pluginReportId), customSetting);
}

} // namespace qor
