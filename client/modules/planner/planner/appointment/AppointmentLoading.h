#pragma once

#include "ModuleDataExchange.h"
#include "SPPlanItem.h"

#include <functional>

namespace qor {

class DataSet;
class IAppointmentPlannerData;
class TZVPatient;
class TZVPlannerSource;
class TzvAppointment;
class TzvAppointments;
class TzvPlannerResource;

// Fills the edit frame's appointments and its private source, one plan item per appointment:
// built from a wanted appointment of an exchange document or from the party, or loaded from the
// server as one appointment, a linked booking or a series.
class TAppointmentLoader {
public:
    using PatientLookup = std::function<const TZVPatient*(int patientId)>;

    TAppointmentLoader(IAppointmentPlannerData& plannerData, TZVPlannerSource& source, TzvAppointments& appointments,
                       PatientLookup patients);

    // One appointment per AppointmentDetail; true when a detail's PreferredDuration set the end.
    bool BuildFromDetails(ModuleDataExchange::TXMLQorModuleDataExchange& document);
    // A detail for the party's care provider (else the logged-in user) and patient or data rows,
    // then one appointment from it.
    void BuildFromParty(ModuleDataExchange::TXMLQorModuleDataExchange& document);
    // Links and SMS reminders from the document's data rows, for appointments with fewer than two
    // patients.
    void ReadDataRows(ModuleDataExchange::TXMLQorModuleDataExchange& document);

    // The stored appointment; nothing for an id of 20 characters or fewer or one the server
    // does not give.
    void LoadOne(const QString& itemId);
    void LoadLinked(const QString& linkId);
    void LoadSeries(const QString& serialId);

    // The plan item of the current appointment; nullptr when none.
    TSPPlanItem* CurrentPlanItem() const;

    // Hears the Items recordset of each stored appointment read, on its first row.
    std::function<void(const DataSet& items)> OnStoredItems;

private:
    void ReadDetailTimes(ModuleDataExchange::TXMLQorAppointmentDetailType& detail, TSPPlanItem& item, bool& preferred);
    TzvPlannerResource* ParticipantOfRow(const DataSet& items) const;
    void ReadParticipants(ModuleDataExchange::TXMLQorAppointmentDetailType& detail, int unitId, TzvAppointment& appointment,
                          TSPPlanItem& item);

    IAppointmentPlannerData& m_plannerData;
    TZVPlannerSource& m_source;
    TzvAppointments& m_appointments;
    PatientLookup m_patients;
};

} // namespace qor
