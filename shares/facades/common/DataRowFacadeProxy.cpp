/*
 * Implements the client side of a data-row module's two interfaces by forwarding each method to
 * the remote operation of the same name. A factory builds the proxy from the module's co-class and
 * a server name. Each call then pairs that name with the caller's ticket in a FacadeSession and
 * hands it, the operation and the arguments to FacadeProxy::Call. The proxies hold no ticket,
 * cache or row data between calls.
 */
#include "DataRowFacadeProxy.h"

#include "DataSet.h"
#include "FacadeConnections.h"
#include "FacadeProxy.h"

namespace qor {

namespace {

class DataRowFacadeProxy final : public IDRFacade {
public:
    // An unknown server name fails here, before any call.
    DataRowFacadeProxy(const DataRowModule& module, const QString& serverName)
        : m_operations(module.coClass), m_serverName(serverName)
    {
        // The result isn't kept: the call stands here only so that a bad name shows at
        // construction.
        CreateFacadeChannel(serverName);
    }

    std::unique_ptr<DataSet> NewRecordset(const QString& ticket) override
    {
        return FacadeProxy::Call(Session(ticket), m_operations.NewRecordset);
    }
    std::unique_ptr<DataSet> SaveRecordset(const QString& ticket, DataSet& rs) override
    {
        // rs fills the operation's FacadeDelta parameter; the answer is a separate dataset that
        // the caller owns.
        return FacadeProxy::Call(Session(ticket), m_operations.SaveRecordset, rs);
    }
    std::unique_ptr<DataSet> GetDataRows(const QString& ticket, int patientId, int journalTypeId) override
    {
        // Both ids are int, so swapping them would still compile; keep the order of the signature
        // in DataRowFacade.h.
        return FacadeProxy::Call(Session(ticket), m_operations.GetDataRows, patientId, journalTypeId);
    }
    std::unique_ptr<DataSet> GetDataRow(const QString& ticket, int dataRowId) override
    {
        return FacadeProxy::Call(Session(ticket), m_operations.GetDataRow, dataRowId);
    }
    void SignDataRow(const QString& ticket, int dataRowId, int version) override
    {
        FacadeProxy::Call(Session(ticket), m_operations.SignDataRow, dataRowId, version);
    }
    std::unique_ptr<DataSet> GetDataRowVersion(const QString& ticket, int dataRowId, int version) override
    {
        return FacadeProxy::Call(Session(ticket), m_operations.GetDataRowVersion, dataRowId, version);
    }
    std::unique_ptr<DataSet> GetMiniDataRows(const QString& ticket, int patientId, int journalTypeId, int maxRows) override
    {
        return FacadeProxy::Call(Session(ticket), m_operations.GetMiniDataRows, patientId, journalTypeId, maxRows);
    }

private:
    // Built anew for each call, so one proxy can serve calls with different tickets.
    FacadeSession Session(const QString& ticket) const { return {m_serverName, ticket}; }

    // Built from the module's coClass alone; no reference to the module is stored.
    DataRowOperations m_operations;
    QString m_serverName;
};

class DRMsgOutProxy final : public IDRMsgOut {
public:
    DRMsgOutProxy(const DataRowModule& module, const QString& serverName) : m_operations(module.coClass), m_serverName(serverName)
    {
        // Run for its failure on an unknown name, as in DataRowFacadeProxy.
        CreateFacadeChannel(serverName);
    }

    int CreateOutMessage(const QString& ticket, const QString& messageXml, int receiverAddressId, int unitId, int patientId,
                         int ownerId, int receiverPersonId) override
    {
        // Five ints follow the text, and the compiler can't tell them apart: address, unit,
        // patient, owner, person.
        return FacadeProxy::Call(Session(ticket), m_operations.CreateOutMessage, messageXml, receiverAddressId, unitId, patientId,
                                 ownerId, receiverPersonId);
    }
    void SendOutMessage(const QString& ticket, int dataRowId, int version, int messageId) override
    {
        FacadeProxy::Call(Session(ticket), m_operations.SendOutMessage, dataRowId, version, messageId);
    }
    void AddToSendList(const QString& ticket, int dataRowId, const QString& title) override
    {
        FacadeProxy::Call(Session(ticket), m_operations.AddToSendList, dataRowId, title);
    }

private:
    FacadeSession Session(const QString& ticket) const { return {m_serverName, ticket}; }

    DRMsgOutOperations m_operations;
    QString m_serverName;
};

} // namespace

// The proxy classes are local to this source, so callers get one only through these factories and
// destroy it through the interface's virtual destructor.
std::unique_ptr<IDRMsgOut> CreateDRMsgOut(const DataRowModule& module, const QString& serverName)
{
    return std::make_unique<DRMsgOutProxy>(module, serverName);
}

std::unique_ptr<IDRFacade> CreateDRFacade(const DataRowModule& module, const QString& serverName)
{
    return std::make_unique<DataRowFacadeProxy>(module, serverName);
}

} // namespace qor
