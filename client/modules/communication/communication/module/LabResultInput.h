#pragma once

#include "LabResultStore.h"
#include "QorLabResult.h"
#include "QorMessage.h"

#include <QStringList>

namespace qor {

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
