#pragma once

#include "FacadeOp.h"
#include "QorLabResult.h"
#include "QorMessage.h"

#include <QStringList>

#include <optional>

namespace qor {

// The six recordsets of a lab result as the lab module hands them out and takes them back: the
// result row, the specimen groups, the analyses, the sender's address, the medications and the
// copy-to receivers.
struct TLabResultRecordsets {
    FacadeDataSet result;
    FacadeDataSet groups;
    FacadeDataSet analyses;
    FacadeDataSet address;
    FacadeDataSet medications;
    FacadeDataSet copyTo;
};

// What the result filing needs of a lab order of this system.
struct TLabOrder {
    bool deleted = false;
    int patientId = 0;
    int journalTypeId = 0;
    int replyTo = 0;    // user data id
    int referredBy = 0; // user data id
};

// The lab module's store of results, which the lab module registers when it starts
// (SetLabResultStore); without one no lab result is filed.
class ILabResultStore {
public:
    virtual ~ILabResultStore() = default;
    virtual TLabResultRecordsets NewResult() = 0;
    // None for an order that does not exist or that the user may not read.
    virtual std::optional<TLabOrder> GetOrder(int dataRowId) = 0;
    // The new result's data row id.
    virtual int SaveResult(TLabResultRecordsets& recordsets) = 0;
};

// Kept, not owned; nullptr removes it.
void SetLabResultStore(ILabResultStore* store);
ILabResultStore* LabResultStore();

// The reasons the body cannot be filed, in order: no specimen; per specimen (named by its
// Specimen text in double quotes) no results, each result without an analysis name, no sample
// time. Empty for a body that can be filed.
QStringList LabResultErrors(QorMessage::TXMLQorLabResult body);

// What the user chose and found for the result.
struct TLabResultChoices {
    int patientId = 0;
    bool isPrivate = false;
    int journalTypeId = 0;
    int ownedBy = 0;
    int unitId = 0;
    QDateTime dataDate;
    // The order it answers: -1 for none.
    int orderDataRowId = -1;
    int orderJournalTypeId = -1;
    int orderReferredBy = -1;
};

// Appends the result row from the body's Priority, Anamnesis, Status and ObserversComment and the
// choices, then what the received result maps to (LabResultDocToDataSets): the specimen groups
// with their analyses, the envelope's sender when takeSenderAddress, the medications and the
// copy-to receivers. An order in the chosen casebook is linked and gives ReferredBy; otherwise
// ReferredBy is the responsible user.
void FillLabResult(TLabResultRecordsets& recordsets, QorMessage::TXMLQorMessage message, const TLabResultChoices& choices,
                   bool takeSenderAddress);

} // namespace qor
