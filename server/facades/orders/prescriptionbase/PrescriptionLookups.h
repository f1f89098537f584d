#pragma once

#include "FacadeOp.h"

#include <QString>
#include <QVariant>

namespace qor {

class CallContext;

// The look-ups every prescription edition answers alike.
namespace PrescriptionLookups {

// The active addresses that take the message type, when the type is active, by name.
FacadeDataSet MessageReceivers(CallContext& context, const QString& messageType);
// The casebook's warnings and attention signals; read access to the journal type (15).
FacadeDataSet PatientWarnings(CallContext& context, int patientId, int journalTypeId);
FacadeDataSet PatientAttentions(CallContext& context, int patientId, int journalTypeId);

// The addresses of a drug service (the server setting `urlsSetting`, one per line) and whether
// the client tries them in random order (`randomizeSetting` "1").
FacadeDataSet DrugServerList(CallContext& context, const QString& urlsSetting, const QString& randomizeSetting);

} // namespace PrescriptionLookups

} // namespace qor
