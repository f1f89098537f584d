#pragma once

#include "FacadeOp.h"

#include <QString>
#include <QUuid>
#include <optional>

namespace qor {

class TMainForm;

// What report plug-ins, external modules' report queries and outside programs reach of the
// application server through the integration server: templates filled from the client's state
// (INTSRVVER gives "No version"), report queries, messages and plug-in settings. The ticket and
// server come from the client's state at the object's first need and stay for its life, also
// when the client later sends another state.
class TQorReportPlugin {
public:
    explicit TQorReportPlugin(TMainForm& form) : m_form(form) {}

    const QString& Ticket() const { return m_ticket; }
    const QString& Server() const { return m_server; }

    QString Parse(const QString& templateText);
    // The query's rows; none when the state names no server.
    FacadeDataSet ExecuteQuery(const QUuid& guid, const QString& name, const QString& paramList);
    // The message's id; none when the state names no server, or no whole user or unit id.
    std::optional<int> SendMessage(const QString& body, int addressId);
    // EIntSrvError when the state names no server.
    void SaveCustomSetting(const QUuid& pluginReportId, const QString& customSetting);

private:
    // EIntSrvError when the state cannot be had or is refused; the next call tries again.
    void TakeTicketAndServer();
    std::optional<int> ParsedId(const char* tag);

    TMainForm& m_form;
    QString m_ticket;
    QString m_server;
};

} // namespace qor
