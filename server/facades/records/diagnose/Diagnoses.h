#pragma once

#include "DiagnoseFacade.h"

#include <QDateTime>
#include <QString>

namespace qor {

class CallContext;
class DataSet;

// The diagnosis rows with their complements (DiagnoseFacade.h); reading, saving, signing and
// discontinuing as the data-row engine does, with its rights on every call.
namespace Diagnoses {

using DiagnoseFacade::DiagnoseRecordsets;

DiagnoseRecordsets NewDiagnose();
FacadeDataSet SaveDiagnose(CallContext& context, const DataSet& diagnose, const DataSet& complements);
DiagnoseRecordsets PatientDiagnoses(CallContext& context, int patientId, int journalTypeId);
DiagnoseRecordsets Diagnose(CallContext& context, int dataRowId);
DiagnoseRecordsets DiagnoseVersion(CallContext& context, int dataRowId, int version);
DiagnoseRecordsets LatestDiagnoses(CallContext& context, int patientId, int journalTypeId, int maxRows, bool chronic);
void SignDiagnose(CallContext& context, int dataRowId, int version);
void CancelDiagnose(CallContext& context, int dataRowId, int version, int userId, const QDateTime& cancelDate,
                    const QString& comment);

// Whether a chronic year is acceptable: empty, or four digits from 1800 to thisYear.
bool IsValidChronicYear(const QString& year, int thisYear);

} // namespace Diagnoses

} // namespace qor
