#pragma once

#include "ModuleDataExchange.h"
#include "UfrmEditApointment.h"
#include "ZVAppointments.h"
#include "ZVButtonsToolFrame.h"

#include <QPointer>
#include <map>
#include <memory>

class QMenu;
class QPushButton;
class QScrollArea;
class QSplitter;

namespace qor {

class IAppointmentPlannerData;
class TPlannerPatientOverViewFrame;
class TSPDayPlanner;
class TfrmVersionInfo;
class TZVPlannerSource;

// The parameter texts of the commands that open the appointment edit frame ("EditType"
// "ePlannerItem", the exchange document as "ExcXMLStr"): a new booking described by the document
// (a document without "Appointment" books from its party), a stored appointment (with its link id
// the whole linked booking) and a stored series with the appointment to show first.
QString NewAppointmentParams(const ModuleDataExchange::TXMLQorModuleDataExchange& wanted);
QString StoredAppointmentParams(const QString& itemId, const QString& linkId = {});
QString SeriesAppointmentParams(const QString& serialId, const QString& primaryItemId);

// The module frame in which one appointment, a linked booking or a series is booked or
// changed: the details panel on the left, the selected participant's week or the selected
// patient's appointments on the right. It holds its own appointments and a private planner
// source in edit mode with one plan item per appointment; a new booking's time is reserved on
// the server while the frame is open.
class TfrmplannerEdit : public TZVButtonsToolFrame, public IAppointmentPanelOwner {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 116012;

    TfrmplannerEdit(IAppointmentPlannerData& plannerData, QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmplannerEdit() override;

    // Opens what the parameters name (SetParams first).
    void InitializeFrame() override;
    // False only when the user cancelled a double-booking question.
    bool Save() override;
    bool IsSameCommand(const QString& paramCommand) const override;
    // The same answer; a "PasteLink" command for a new appointment pastes the links.
    bool TakeSameCommand(const QString& paramCommand) override;
    QMenu* GetModuleMenu(QMenu* popup) override;
    void TogglePreview() override;
    // A new link clipboard refreshes the attachments' buttons.
    void DoLinkClipboardChanged() override;
    void Print() override {}
    void RefreshData() override {}

    // IAppointmentPanelOwner.
    TzvAppointments& Appointments() override { return m_appointments; }
    TZVPlannerSource& PrivateSource() override { return *m_source; }
    TSPPlanItem* CurrentPlanItem() override;
    const TZVPatient* CachedPatient(int patientId) override;
    QDate WorkingDate() const override;

    TfrmEditApointment& Details() const { return *m_details; }
    TSPDayPlanner& WeekPlanner() const { return *m_weekPlanner; }
    TPlannerPatientOverViewFrame* PatientOverview() const { return m_patientOverview; }
    TfrmVersionInfo& VersionInfo() const { return *m_versionInfo; }
    const QString& ReservationID() const { return m_reservationId; }
    int ShownUnitID() const { return m_shownUnitId; }

    void btnSaveClick();
    void btnAvbrytClick();
    // Sets the week planner's time scale (0 to 5; -2 one coarser, -3 one finer).
    void SetTimeScale(int tag);
    // The planner's selected cells pick the appointment shown.
    void PlannerClick();
    QString ItemHint(TSPPlanItem& item) const;

private:
    enum class TSameCommand { No, Yes, PasteLinks };
    TSameCommand SameCommandAnswer(const QString& paramCommand) const;
    void BuildControls();
    void BuildActions();
    void Open(ModuleDataExchange::TXMLQorModuleDataExchange& document, QString& warning);
    void OpenDocumentAppointment(ModuleDataExchange::TXMLQorModuleDataExchange& document, bool& preferred);
    QString AvailabilityWarning(ModuleDataExchange::TXMLQorModuleDataExchange& document);
    QString OverlapWarning();
    void ShowTitle(const QString& title);
    void Reserve();
    void Synchronise();
    void UpdateButtons() override;
    void ShowParticipantWeek(TzvPlannerResource* participant);
    void ShowPatientOverview(const TZVPatient& patient);
    void ShowWeekOf(TDateTime time);
    void SuppressShortcuts(bool suppressed);
    // The left pane widens at once to what the details need (a patient's card among them), taken
    // from the planner beside it, not only when the splitter next lays out.
    void FollowDetailsWidth();
    void PasteLinks() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // "PreViewPatFrameEdit": whether the patient overview's preview is minimized ("-1") or not ("0").
    void LoadLocalSettings(TRegItem& item) override;
    void SaveLocalSettings(TRegItem& item) override;

    IAppointmentPlannerData& m_plannerData;
    TzvAppointments m_appointments;
    std::unique_ptr<TZVPlannerSource> m_source;
    int m_shownUnitId = -1;
    TSPDayPlanner* m_weekPlanner = nullptr;
    TPlannerPatientOverViewFrame* m_patientOverview = nullptr;
    TfrmEditApointment* m_details = nullptr;
    QScrollArea* m_detailsScroll = nullptr;
    TfrmVersionInfo* m_versionInfo = nullptr;
    QString m_reservationId;
    QString m_requestIdent;
    int m_requestModuleId = -1;
    std::map<int, std::unique_ptr<TZVPatient>> m_patientCache;
    QPushButton* m_btnSave = nullptr;
    QSplitter* m_paneSplitter = nullptr;
    QFrame* m_leftPane = nullptr;
    QFrame* m_rightPane = nullptr;
    QMenu* m_plannerPopup = nullptr;
    QList<QAction*> m_scaleActions;
    QList<std::pair<QAction*, QKeySequence>> m_shortCuts;
};

} // namespace qor
