#pragma once

#include "ModuleDataExchange.h"

#include <QString>

#include <memory>

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TSPPlanItem;
class TZVDataRowLinkList;
class TZVFrame;
class TZVPlannerSource;
class TzvUnitsCache;

// What planner frames ask of the planner module to act on appointments and waiting-list
// entries. Commands run from the frame given; every change reads the days it touched again into
// the shared planner source. An appointment that cannot be read shows "Appointment is not
// avalible" and changes nothing.
class IPlannerAppointmentActions {
public:
    virtual ~IPlannerAppointmentActions() = default;

    // The shared planner source and units cache of the planner frames.
    virtual TZVPlannerSource& PlannerSource() = 0;
    virtual TzvUnitsCache& PlannerUnitsCache() = 0;

    // The appointment edit frame for the stored appointment (its plan item read when the source
    // does not hold it; a beep when there is none).
    virtual void EditAppointment(TZVFrame& frame, const QString& appointmentId) = 0;
    // The edit frame for the plan item's appointment at the day grid's time scale plannerRes; an
    // appointment view as the frame is closed for it.
    virtual void OpenPlanItem(TZVFrame& frame, TSPPlanItem& item, int plannerRes) = 0;
    // The appointment view; nothing for an id of 20 characters or fewer.
    virtual void ViewAppointment(TZVFrame& frame, const QString& appointmentId) = 0;

    // The casebook of the appointment's first patient, or of the patient; nothing below 0.
    virtual void OpenAppointmentCasebook(const QString& appointmentId) = 0;
    virtual void OpenPatientCasebook(int patientId) = 0;
    // The overview command of the module the planner setting "MacroModuleID" names, with the
    // appointment's or entry's patient, user, time and type, or texts.
    virtual void SendAppointmentToModule(const QString& appointmentId) = 0;
    virtual void SendWaitingEntryToModule(const QString& entryId) = 0;

    // Marks the appointment (its whole linked booking) deleted.
    virtual void DeleteAppointment(const QString& appointmentId) = 0;
    virtual void SetArrived(const QString& appointmentId, bool arrived) = 0;
    virtual void SetLinkArrived(const QString& linkId, bool arrived) = 0;
    // The reason's TermID, or -1 to clear the cancellation; for a link id every appointment of
    // the booking.
    virtual void SetCancelType(const QString& appointmentId, int cancelType) = 0;
    virtual void SetLinkCancelType(const QString& linkId, int cancelType) = 0;

    // The links of the appointment's or entry's linked rows (a single patient's only) and a
    // casebook link per patient.
    virtual void AddAppointmentLinks(const QString& id, TZVDataRowLinkList& links, bool isWaitingEntry) = 0;

    // Prints "Planner_BookCard1" once per living patient after the questions on deleted,
    // cancelled and past appointments; marks the appointment notified when every card printed.
    // Version -1: the current version.
    virtual void PrintAppointmentCard(const QString& appointmentId, int version) = 0;
    // Prints "Waiting_Call1" or "Waiting_Card1" (one printout per patient row) or
    // "Waiting_List1" (one of every entry row); true when the last printout was made, false for
    // another report name.
    virtual bool PrintWaitingEntries(const QString& reportName, DataSet& patients, DataSet& entries) = 0;

    // The appointment or waiting-list entry into the document; false when it cannot be read.
    virtual bool FillExchangeFromAppointment(const QString& appointmentId,
                                             ModuleDataExchange::TXMLQorModuleDataExchange& document) = 0;
    virtual bool FillExchangeFromWaitingEntry(const QString& entryId,
                                              ModuleDataExchange::TXMLQorModuleDataExchange& document) = 0;

    // The appointment or entry (version -1: the current one) in the preview, with its jump
    // links; its Items or Entry rows, nullptr when it cannot be read (the preview is untouched).
    // Mode 1 in the planner overview (focus links in a series), 5 in the editor and reception.
    virtual std::unique_ptr<DataSet> RenderAppointment(TfrmPreViewRich& preview, const QString& appointmentId, int version,
                                                       int mode) = 0;
    virtual std::unique_ptr<DataSet> RenderWaitingEntry(TfrmPreViewRich& preview, const QString& entryId, int version,
                                                        bool patientLinks) = 0;
    // A frame whose preview goes lets the module forget its links.
    virtual void ReleasePreviewLinks(TfrmPreViewRich& preview) = 0;
    // The title and text a plan item is drawn with, from its item-list row.
    virtual void FillPlanItemText(TSPPlanItem& item, const DataSet& row) = 0;
};

} // namespace qor
