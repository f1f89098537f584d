#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QList>
#include <QString>

namespace qor {

// A clinical module that keeps versioned journal entries, described once for both sides: the
// server builds its table and its seven operations from it (DataRowEngine), the client calls
// them through it (TZVDRFacade).
struct DataRowModule {
    FacadeCoClass coClass;  // the co-class its facade answers on the wire
    QString table;          // the table of its versions, a plain identifier
    QList<FieldDef> fields; // its own columns, after the common ones: version 1 of its table
    // The columns added later, one migration each (version 2, 3, ...), after the earlier ones.
    // Adding a column is appending an entry here; an entry never changes once released.
    QList<QList<FieldDef>> addedFields = {};
    // The client module whose rows these are in the casebook journal (ModuleIds.h); 0 for none.
    int moduleId = 0;
};

// Every field of the module's own, in layout order: the first version's, then the added ones.
QList<FieldDef> ModuleFields(const DataRowModule& module);

// The seven operations every data-row module answers on its own co-class (docs/protocol.md,
// Data row facades). Every recordset has the common data row fields (DataRowID, Version,
// PatientID, JournalTypeID, UnitID, OwnedBy, DataDate, UseTime, Private, Draft, Deleted,
// Created, CreatedBy, SignedBy, SignedDate, FirstSignedVersion) and then the module's own.
struct DataRowOperations {
    explicit constexpr DataRowOperations(FacadeCoClass coClass)
        : NewRecordset{coClass, "NewRecordset", FacadeAccess::Read}, SaveRecordset{coClass, "SaveRecordset", FacadeAccess::Write},
          GetDataRows{coClass, "GetDataRows", FacadeAccess::Read}, GetDataRow{coClass, "GetDataRow", FacadeAccess::Read},
          SignDataRow{coClass, "SignDataRow", FacadeAccess::Write},
          GetDataRowVersion{coClass, "GetDataRowVersion", FacadeAccess::Read}, GetMiniDataRows{coClass, "GetMiniDataRows",
                                                                                               FacadeAccess::Read}
    {
    }

    // An empty recordset in the module's layout.
    FacadeOp<FacadeDataSet()> NewRecordset;
    // Sends the delta (new, modified and deleted rows); answers the versions the save made.
    FacadeOp<FacadeDataSet(FacadeDelta rs)> SaveRecordset;
    FacadeOp<FacadeDataSet(int patientId, int journalTypeId)> GetDataRows;
    FacadeOp<FacadeDataSet(int dataRowId)> GetDataRow;
    FacadeOp<void(int dataRowId, int version)> SignDataRow;
    FacadeOp<FacadeDataSet(int dataRowId, int version)> GetDataRowVersion;
    // maxRows >= 0.
    FacadeOp<FacadeDataSet(int patientId, int journalTypeId, int maxRows)> GetMiniDataRows;

    QList<FacadeOperationInfo> All() const
    {
        return {NewRecordset, SaveRecordset, GetDataRows, GetDataRow, SignDataRow, GetDataRowVersion, GetMiniDataRows};
    }
};

// The outgoing-message operations every data-row module answers on its own co-class as well
// (docs/protocol.md, Outgoing messages): a data row of the module sent as an electronic message.
// CreateOutMessage only stages the message text; SendOutMessage checks it against the data row
// and the session and puts it in the outbox, or refuses it and drops the staged text, so the
// outbox never holds a message that was not sent. OwnerID, UnitID and PatientID are what the
// client believes of the row; the server takes them from the row.
// The server's answer that only the data row's owner may send the message.
inline constexpr int kMessageMustBeSentByOwnerCode = 136;

struct DRMsgOutOperations {
    explicit constexpr DRMsgOutOperations(FacadeCoClass coClass)
        : CreateOutMessage{coClass, "CreateOutMessage", FacadeAccess::Write},
          SendOutMessage{coClass, "SendOutMessage", FacadeAccess::Write}, AddToSendList{coClass, "AddToSendList",
                                                                                        FacadeAccess::Write}
    {
    }

    // The markup of a QorMessage root carrying only its Body; answers the MessageID.
    FacadeOp<int(QString messageXml, int receiverAddressId, int unitId, int patientId, int ownerId, int receiverPersonId)>
        CreateOutMessage;
    FacadeOp<void(int dataRowId, int version, int messageId)> SendOutMessage;
    FacadeOp<void(int dataRowId, QString title)> AddToSendList;

    QList<FacadeOperationInfo> All() const { return {CreateOutMessage, SendOutMessage, AddToSendList}; }
};

} // namespace qor
