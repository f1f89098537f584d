#pragma once

#include "PrescDrugLine.h"

#include <QList>
#include <QString>

namespace qor {

class DataSet;

// What the international prescription edit frame decides without widgets.

// The diagnosis list of the lines: the prompt, then "Chronic diagnoses" and "Contact diagnoses"
// (each only with rows), every row as "|date|code|name|" followed by its further codes as
// "||code|name|". Rows: DataRowID, DataDate, Code, Name; codes: DataRowID, Code, Name.
QList<TPrescDiagnosisEntry> DiagnosisEntries(DataSet& chronic, DataSet& chronicCodes, DataSet& contact, DataSet& contactCodes);

// Whether the ATC text of a line (codes separated by commas, blanks ignored) matches a signal in
// force (CancelDataRowID 0, ATCCode not blank), with allergiesOnly only those of Category "A".
bool AtcSignalsMatch(DataSet& signalRows, const QString& atcText, bool allergiesOnly);

// A receiver of the receiver list: "[None]" (0) first, then every receiver with an EID.
struct TPrescReceiver {
    QString name;
    int addressId = 0;
};
QList<TPrescReceiver> ReceiverEntries(DataSet& receivers);

// "Send" needs a receiver and a line that is not external; "Print" such a line.
bool CanSendLines(int addressId, const QList<bool>& externalLines);
bool CanPrintLines(const QList<bool>& externalLines);

} // namespace qor
