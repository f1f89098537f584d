#pragma once

#include "PlannerMiniFrame.h"

class QFrame;
class QLabel;

namespace qor {

class DataSet;
class IPlannerPatientOverViewHost;
class TZVMiniColorGrid;

// "Current appointments" in casebooks: the patient's coming appointments above the patient's
// places on the unit's waiting lists, read from the server on every load and planner message.
class TfrmPlannerMiniCaseBook : public TPlannerMiniFrame {
    Q_OBJECT
public:
    explicit TfrmPlannerMiniCaseBook(IPlannerPatientOverViewHost& host, QWidget* owner = nullptr,
                                     TZVBusDispatcher& bus = ApplicationBus());

    TZVMiniColorGrid* Appointments() const { return m_appointments; }
    TZVMiniColorGrid* Waitings() const { return m_waitings; }
    QFrame* AppointmentPanel() const { return m_appointmentPanel; }
    QFrame* WaitingPanel() const { return m_waitingPanel; }

    void CreateEvents() override;
    void RefreshData() override;
    void OpenOverview() override;
    void Fill() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ArrangePanels(int appointments, int waitings, int capacity);
    void AddAppointmentRow(int row, const DataSet& record);
    void AddWaitingRow(int row, const DataSet& record);

    IPlannerPatientOverViewHost& m_host;
    QFrame* m_appointmentPanel;
    QFrame* m_waitingPanel;
    QLabel* m_waitingCaption;
    TZVMiniColorGrid* m_appointments;
    TZVMiniColorGrid* m_waitings;
};

} // namespace qor
