#pragma once

#include "PrescSVFacade.h"
#include "ServerSettings.h"

namespace qor {

class CallContext;
class DataSet;

// The prescription module's settings and look-ups (those every edition shares are
// PrescriptionLookups.h).
namespace PrescriptionSettings {

// The server settings that list the drug-database service addresses (one per line) and whether
// the client tries them in random order ("1"); the list is empty until configured.
inline constexpr auto kDrugDatabaseURLsSetting = qor::kDrugDatabaseURLsSetting;
inline constexpr auto kDrugDatabaseRandomizeSetting = QLatin1StringView("DrugDatabaseRandomize");
FacadeDataSet ServerList(CallContext& context);

// None or one row; the caller needs read access to a journal type offering prescriptions or aid
// provisions (RequireModuleAccess) and the patient must exist (kPatientNotFoundCode).
FacadeDataSet PatientSettings(CallContext& context, int patientId);
// One New or Modified row (388 otherwise) of an existing patient, by a caller with write access
// to a journal type offering prescriptions: the patient's settings,
// replacing those stored. A PharmacyID of 0 or less is stored as none; another must be an
// address of the register (FacadeProtocolError).
void SavePatientSettings(CallContext& context, const DataSet& settings);
// None or one row; the caller must be a member of the unit (244).
FacadeDataSet PrescriberSettings(CallContext& context, int userId, int unitId);
FacadeDataSet DosageCodes(CallContext& context);

} // namespace PrescriptionSettings

} // namespace qor
