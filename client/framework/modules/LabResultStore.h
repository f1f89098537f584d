#pragma once

#include "FacadeOp.h"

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

// The lab module's store of results, through which other modules file a lab result; the lab
// module registers it when it starts (SetLabResultStore).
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
// The registered store; nullptr while none is, and then no lab result is filed.
ILabResultStore* LabResultStore();

} // namespace qor
