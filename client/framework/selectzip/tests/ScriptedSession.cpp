/*
 * Builds datasets from literal rows and runs a frame data session against an in-process server.
 * The constructor installs the endpoint factory and scripts GetUnit before StartSession needs
 * them, then counts the requests made so far, which Operations leaves out. The destructor ends the
 * session before it removes the factory.
 */
#include "ScriptedSession.h"

#include "DataSet.h"
#include "FacadeConnections.h"
#include "FacadeWire.h"
#include "SessionFacade.h"

namespace qor::test {

namespace {

FieldType TypeOfField(const QString& name)
{
    if (name.endsWith(QLatin1String("ID")))
        return FieldType::Integer;
    if (name == QLatin1String("SearchOnly"))
        return FieldType::Boolean;
    return FieldType::String;
}

} // namespace

std::unique_ptr<DataSet> RowsOf(const QStringList& fields, const QList<QVariantList>& rows)
{
    auto dataSet = std::make_unique<DataSet>();
    for (const QString& field : fields)
        dataSet->AddFieldDef(FieldDef{field, TypeOfField(field)});
    for (const QVariantList& row : rows) {
        dataSet->Append();
        for (qsizetype index = 0; index < row.size(); ++index)
            dataSet->FieldByIndex(int(index)).SetValue(row[index]);
        dataSet->Post();
    }
    dataSet->AcceptChanges();
    dataSet->First();
    return dataSet;
}

QCborArray DataSetResult(const QStringList& fields, const QList<QVariantList>& rows)
{
    return {FacadeValue::FromDataSet(*RowsOf(fields, rows), MarshalOptions::AllRecords)};
}

ScriptedSession::ScriptedSession()
{
    std::shared_ptr<FacadeEndpoint> endpoint = m_server;
    // The factory holds its own share of the server rather than a pointer to this object, and it
    // hands out that same server whatever name it is asked for.
    SetEmbeddedEndpointFactory([endpoint](const QString&) { return endpoint; });
    m_server->On(QStringLiteral("GetUnit"), [](const QCborArray&) { return DataSetResult({QStringLiteral("UnitID")}, {}); });
    LoginResult login;
    login.Ticket = QString::fromLatin1(kTicket);
    login.UnitID = 1;
    m_frameData.StartSession(QStringLiteral("embedded"), login);
    // Taken after StartSession: with one start-up request the count is 1, and Operations begins at
    // the second.
    m_startUpCalls = qsizetype(m_server->Requests().size());
}

ScriptedSession::~ScriptedSession()
{
    m_frameData.EndSession();
    SetEmbeddedEndpointFactory(nullptr);
}

QStringList ScriptedSession::Operations() const
{
    QStringList operations;
    const std::vector<FacadeRequest> requests = m_server->Requests();
    for (auto request = requests.begin() + m_startUpCalls; request != requests.end(); ++request)
        operations.append(request->operation);
    return operations;
}

} // namespace qor::test
