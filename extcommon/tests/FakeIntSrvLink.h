#pragma once

#include "DataSet.h"
#include "IntSrvLink.h"

#include <QStringList>
#include <memory>
#include <stdexcept>

namespace qor::test {

// An integration server that fills "<#PATIENT_NAME>" and "<#PATIENT_ID>" and records commands.
class FakeIntSrvLink final : public IIntSrvLink {
public:
    QString Parse(const QString& templateText) override
    {
        parsed.append(templateText);
        QString text = templateText;
        return text.replace(QLatin1String("<#PATIENT_NAME>"), patientName)
            .replace(QLatin1String("<#PATIENT_ID>"), QStringLiteral("42"));
    }
    int Execute(const QString& command) override
    {
        commands.append(command);
        return 0;
    }
    bool QorConnected() override
    {
        if (unreachable)
            throw std::runtime_error("the integration server is not on the bus");
        return connected;
    }
    // The rows the test gave; each query is recorded as "id|name|parameters".
    FacadeDataSet ExecuteQuery(const QUuid& queryId, const QString& queryName, const QString& paramList) override
    {
        queries.append(queryId.toString(QUuid::WithBraces).toUpper() + u'|' + queryName + u'|' + paramList);
        if (queryFails)
            throw std::runtime_error("the query failed");
        return queryRows ? queryRows->Clone() : nullptr;
    }
    QStringList AllowedPrograms() override { return allowedPrograms; }

    QString patientName = QStringLiteral("Smith, John");
    bool connected = true;
    bool unreachable = false; // every call fails, as when the server is not running
    QStringList parsed;
    QStringList commands;
    QStringList queries;
    std::unique_ptr<DataSet> queryRows;
    bool queryFails = false;
    QStringList allowedPrograms;
};

// A link of one run that forwards to the fake server the test keeps.
class ForwardingLink final : public IIntSrvLink {
public:
    explicit ForwardingLink(IIntSrvLink& server) : m_server(server) {}
    QString Parse(const QString& templateText) override { return m_server.Parse(templateText); }
    int Execute(const QString& command) override { return m_server.Execute(command); }
    bool QorConnected() override { return m_server.QorConnected(); }
    FacadeDataSet ExecuteQuery(const QUuid& queryId, const QString& queryName, const QString& paramList) override
    {
        return m_server.ExecuteQuery(queryId, queryName, paramList);
    }
    QStringList AllowedPrograms() override { return m_server.AllowedPrograms(); }

private:
    IIntSrvLink& m_server;
};

} // namespace qor::test
