#pragma once

#include "QorPrescriptionDk.h"

#include <QString>

#include <functional>
#include <memory>

namespace qor {

class DataSet;
class TRegItem;
class TZVFrameData;

// The characters of forbidden that occur in the text, in the table's order, each once; empty
// when none. A prescription text holding any is refused.
QString FindForbiddenCharsDk(const QString& text);

// The Danish module settings of the user (by user data id) and unit: a copy of the session's own
// for the logged-in user, else those the settings store keeps for that user and unit.
std::unique_ptr<TRegItem> LoadPrescriberSettingsDk(TZVFrameData& frameData, int userDataId, int unitId);

// What is missing before the user's forms may be sent, each message followed by CRLF; empty when
// nothing is. Facade errors pass.
QString CheckPrescriberDk(TZVFrameData& frameData, int userDataId, int unitId);

// The message body of a stored form: the head, drug records, package lines and prescriber records
// as the facade answers them, the prescriber type setting. DateMode 0 carries the prescription
// rows' start and end dates, 1 the end dates only, 2 neither; prescriptionOf reads a drug's
// prescription row (current record) by its PrescDataRowID.
QorMessage::PrescriptionDkMessage BuildPrescriptionDkMessage(DataSet& head, DataSet& drugs, DataSet& packages,
                                                             DataSet& prescribers, const QString& prescriberType, int dateMode,
                                                             const std::function<std::unique_ptr<DataSet>(int)>& prescriptionOf);

// Loads the stored form, checks its prescriber when asked and sends it as "QorPrescriptionDk"
// through the shared send routine; the problems found as text, empty when it was sent or had no
// drug to send. Facade errors pass.
QString SendPrescriptionFormDk(TZVFrameData& frameData, int dataRowId, bool check);

} // namespace qor
