#pragma once

#include "DataRowFacade.h"

#include <QString>
#include <memory>

namespace qor {

class DataSet;

// The versioned data rows of one clinical module, answered by the module's co-class
// (DataRowOperations in DataRowFacade.h).
class IDRFacade {
public:
    virtual ~IDRFacade() = default;

    // An empty recordset in the module's layout.
    virtual std::unique_ptr<DataSet> NewRecordset(const QString& ticket) = 0;
    // Sends the delta (new, modified and deleted rows); returns the versions the save made.
    virtual std::unique_ptr<DataSet> SaveRecordset(const QString& ticket, DataSet& rs) = 0;
    virtual std::unique_ptr<DataSet> GetDataRows(const QString& ticket, int patientId, int journalTypeId) = 0;
    virtual std::unique_ptr<DataSet> GetDataRow(const QString& ticket, int dataRowId) = 0;
    virtual void SignDataRow(const QString& ticket, int dataRowId, int version) = 0;
    virtual std::unique_ptr<DataSet> GetDataRowVersion(const QString& ticket, int dataRowId, int version) = 0;
    virtual std::unique_ptr<DataSet> GetMiniDataRows(const QString& ticket, int patientId, int journalTypeId, int maxRows) = 0;
};

// The data row facade of the module on the server with that name (FacadeConnections.h).
std::unique_ptr<IDRFacade> CreateDRFacade(const DataRowModule& module, const QString& serverName);

// The outgoing messages of one data-row module, on the module's co-class (DRMsgOutOperations).
class IDRMsgOut {
public:
    virtual ~IDRMsgOut() = default;

    // Stages the message text; returns its MessageID.
    virtual int CreateOutMessage(const QString& ticket, const QString& messageXml, int receiverAddressId, int unitId,
                                 int patientId, int ownerId, int receiverPersonId) = 0;
    // Sends the staged message for that version of the data row.
    virtual void SendOutMessage(const QString& ticket, int dataRowId, int version, int messageId) = 0;
    // Puts the data row on its owner's "To send" list.
    virtual void AddToSendList(const QString& ticket, int dataRowId, const QString& title) = 0;
};

std::unique_ptr<IDRMsgOut> CreateDRMsgOut(const DataRowModule& module, const QString& serverName);

} // namespace qor
