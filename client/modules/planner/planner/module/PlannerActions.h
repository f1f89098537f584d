#pragma once

#include "PlannerAppointmentActions.h"
#include "PlannerPrintouts.h"

#include <optional>

namespace qor {

class TSPBasePlanner;
class TzvDragObject;
class TZVplannerData;
struct PlannerTriple;

// The planner module's actions on appointments and waiting-list entries, for its frames and the
// frames of the planner's lists: opening, sending, deleting, arrival, cancellation, links, exchange
// documents and the appointment card and waiting-list printouts.
class TPlannerAppointmentActions : public IPlannerAppointmentActions {
public:
    explicit TPlannerAppointmentActions(TZVplannerData& module);

    // The report manager of the module's party until set.
    void SetPrinter(TPlannerPrinter printer) { m_printer = std::move(printer); }

    TZVPlannerSource& PlannerSource() override;
    TzvUnitsCache& PlannerUnitsCache() override;

    void EditAppointment(TZVFrame& frame, const QString& appointmentId) override;
    void OpenPlanItem(TZVFrame& frame, TSPPlanItem& item, int plannerRes) override;
    void ViewAppointment(TZVFrame& frame, const QString& appointmentId) override;
    void OpenAppointmentCasebook(const QString& appointmentId) override;
    void OpenPatientCasebook(int patientId) override;
    void SendAppointmentToModule(const QString& appointmentId) override;
    void SendWaitingEntryToModule(const QString& entryId) override;
    void DeleteAppointment(const QString& appointmentId) override;
    void SetArrived(const QString& appointmentId, bool arrived) override;
    void SetLinkArrived(const QString& linkId, bool arrived) override;
    void SetCancelType(const QString& appointmentId, int cancelType) override;
    void SetLinkCancelType(const QString& linkId, int cancelType) override;
    void AddAppointmentLinks(const QString& id, TZVDataRowLinkList& links, bool isWaitingEntry) override;
    void PrintAppointmentCard(const QString& appointmentId, int version) override;
    bool PrintWaitingEntries(const QString& reportName, DataSet& patients, DataSet& entries) override;
    bool FillExchangeFromAppointment(const QString& appointmentId,
                                     ModuleDataExchange::TXMLQorModuleDataExchange& document) override;
    bool FillExchangeFromWaitingEntry(const QString& entryId, ModuleDataExchange::TXMLQorModuleDataExchange& document) override;
    std::unique_ptr<DataSet> RenderAppointment(TfrmPreViewRich& preview, const QString& appointmentId, int version,
                                               int mode) override;
    std::unique_ptr<DataSet> RenderWaitingEntry(TfrmPreViewRich& preview, const QString& entryId, int version,
                                                bool patientLinks) override;
    void ReleasePreviewLinks(TfrmPreViewRich& preview) override;
    void FillPlanItemText(TSPPlanItem& item, const DataSet& row) override;

    // On the grid's selected plan items: the first one's appointment in the edit frame (at the day
    // grid's time scale, else 2), its arrival turned over, its cancellation asked and turned over.
    void OpenSelectedPlanItem(TZVFrame& frame, TSPBasePlanner& planner);
    // The edit frame for a new appointment at the first selected cell of the planner, or, with a
    // dragged document, at the cell it was dropped on; without either, the module's new
    // appointment from the planner.
    void NewAppointmentAt(TZVFrame& frame, TSPBasePlanner* planner, TzvDragObject* dropped);
    // A new exchange document of the party (a bare one without a party).
    ModuleDataExchange::TXMLQorModuleDataExchange NewDocument() const;
    // The editor's command for a new appointment on the document; with pasteLinks it takes the
    // link clipboard, with plannerRes that time scale.
    static QString NewAppointmentCommand(ModuleDataExchange::TXMLQorModuleDataExchange document, bool pasteLinks,
                                         std::optional<int> plannerRes = std::nullopt);
    void ToggleSelectedArrived(TSPBasePlanner& planner);
    void CancelSelectedAppointment(TSPBasePlanner& planner);
    // The item's arrival turned over; its cancellation confirmed (or its reason asked) and turned
    // over, for a linked booking after the notice that every planner of it changes.
    void ToggleArrived(const TSPPlanItem& item);
    void ToggleCancelled(const TSPPlanItem& item);
    // The plan item's appointment as a document of the type; none when it cannot be read.
    std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> BuildAppointmentRequest(TSPPlanItem& item, const QString& type);

private:
    // The column of every Items row, read again from the date of its start to that of its stop
    // (only the start's day with sameDay).
    void RefreshRowColumns(DataSet& items, bool startDayOnly = false);
    // The card's questions on a deleted, cancelled or past appointment; false on any but Yes.
    bool ConfirmCardPrinting(const DataSet& items) const;
    // The participants into the card's datasets, and those of a linked booking into the detail.
    void AddCardParticipants(DataSet& items, DataSet& persons, DataSet& resources,
                             ModuleDataExchange::TXMLQorAppointmentDetailType& detail);
    // Notified set and stored where it was not; whether any was stored.
    bool MarkNotified(const QString& appointmentId, const QString& linkId);

    TZVplannerData& m_module;
    TPlannerPrinter m_printer;
};

// The module command of the appointment view of the appointment.
QString AppointmentViewCommand(const QString& appointmentId);
// The planner column of the current Items row: its user, or its resource's column id.
int ColumnOfRow(const DataSet& items);
// The day-grid time scale a command opens the edit frame at: the day grid's, else 2.
int PlannerResOf(const TSPBasePlanner& planner);

} // namespace qor
