#pragma once

#include "PrescDkFacade.h"
#include "ServerSettings.h"

namespace qor {

class CallContext;
class DataSet;

// The Danish prescription module's records of patients and prescribers, and the drug-source
// addresses.
namespace PrescDkSettings {

// None or one row; the caller needs read access to a journal type offering the module
// (RequireModuleAccess) and the patient must exist (kPatientNotFoundCode).
FacadeDataSet PatientInfo(CallContext& context, int patientId);
// One New or Modified row (514 otherwise) of an existing patient, by a caller with write access
// to a journal type offering the module, replacing the stored one. An
// AddressID of 0 or less is stored as none; another must be an address of the register
// (FacadeProtocolError).
void SavePatientInfo(CallContext& context, const DataSet& info);
// The prescriber records of the user in the unit, or of every user of the unit for userId -1;
// the caller must be a member of the unit (244).
FacadeDataSet Prescribers(CallContext& context, int userId, int unitId);

// The server settings that list the drug-source addresses (one per line) and whether the client
// tries them in random order ("1"); the list is empty until configured.
inline constexpr auto kDrugSourceURLsSetting = qor::kDkDrugSourceURLsSetting;
inline constexpr auto kDrugSourceRandomizeSetting = QLatin1StringView("DkDrugSourceRandomize");
FacadeDataSet DrugSources(CallContext& context);

} // namespace PrescDkSettings

} // namespace qor
