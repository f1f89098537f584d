#pragma once

#include "InPatientFacade.h"
#include "Migrations.h"

#include <functional>

namespace qor {

class CallContext;
class Database;
class DataSet;
class Dispatcher;

inline constexpr auto kInPatientSchemaArea = QLatin1StringView("inpatient");

// The wards, rooms and beds of the units and the stay versions (ip_stays, one row per version,
// and ip_stay_heads with each stay's newest version) with their attachments and care providers.
QList<Migration> InPatientMigrations();

// The co-class "InPatient" (shares/facades/care/InPatientFacade.h). A stay is read and written by the
// members of its registering or its placing unit; the lists of a unit by its members. A save
// stores the three parts as the next version in the call's transaction, refusing a Version that
// is not the newest (207), a bed that holds another stay in the same period (1043), another
// patient than the stored stay's (1049), a discharge before the admission (1050) and a linked
// row that is not the patient's (1051). Unit, CreatedBy and Created of a stored version are the
// server's, and so is the ModuleID of an attachment: the module of its data row's table by
// moduleOfTable (0 without a row), whatever the client sent.
using InPatientModuleOfTable = std::function<int(const QString& table)>;
void RegisterInPatientFacade(Dispatcher& dispatcher, InPatientModuleOfTable moduleOfTable);

// Reading and writing whole stay versions.
namespace StayVersions {
InPatientFacade::StayRecordsets Empty();
InPatientFacade::StayRecordsets Get(CallContext& context, const QString& stayGuid, int version);
InPatientFacade::StayRecordsets Newest(CallContext& context, const QString& stayGuid);
FacadeDataSet Versions(CallContext& context, const QString& stayGuid);
int Save(CallContext& context, DataSet& main, DataSet& attachments, DataSet& careProviders,
         const InPatientModuleOfTable& moduleOfTable);
void Delete(CallContext& context, const QString& stayGuid);
} // namespace StayVersions

// The stay lists of a unit and of a patient, and the ward summary.
namespace StayLists {
// careProviderUserId 0: every stay.
FacadeDataSet OfUnit(CallContext& context, int unitId, int careProviderUserId, const QDateTime& date);
FacadeDataSet OfPatient(CallContext& context, int unitId, int patientId);
FacadeDataSet WardSummary(CallContext& context, int unitId, int userId, const QDateTime& date);
} // namespace StayLists

// The units offered, their wards, rooms and beds, and their care providers.
namespace StayPlaces {
FacadeDataSet Units(CallContext& context);
FacadeDataSet Wards(CallContext& context, int unitId);
FacadeDataSet Rooms(CallContext& context, int wardId);
FacadeDataSet Beds(CallContext& context, int roomId);
FacadeDataSet CareProviders(CallContext& context, int unitId);
} // namespace StayPlaces

// A ward with rooms and beds at Vårdcentralen Norrby, two current stays and a discharged one of
// the demo patients; nothing is added twice.
void AddInPatientDemoData(Database& database);

} // namespace qor
