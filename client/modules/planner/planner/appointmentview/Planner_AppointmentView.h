#pragma once

#include "ZVToolFrame.h"

#include <memory>

class QToolButton;

namespace qor {

class DataSet;
class IPlannerAppointmentActions;
class TfrmPreViewRich;
class TfrmVersionInfo;

// "View appointment": one appointment, named by the command's "TmAppointmentID", read-only as
// the planner's previews render it, with its earlier versions, edit and the appointment card.
class TfrmPlannerAppointmentView : public TZVToolFrame {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 116013;

    TfrmPlannerAppointmentView(IPlannerAppointmentActions& actions, QWidget* owner = nullptr,
                               TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPlannerAppointmentView() override;

    const QString& AppointmentID() const { return m_appointmentId; }
    TfrmPreViewRich& Preview() const { return *m_preview; }
    TfrmVersionInfo& VersionBar() const { return *m_versionBar; }

    void InitializeFrame() override;
    // The appointment card of the version shown.
    void Print() override;
    void RefreshData() override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleId) override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;
    // A string of the bus: a change notice naming the appointment loads it again.
    void DoStringMessage(const QString& text);

private:
    void Load();
    void ShowVersion(int version);
    void UpdateButtons();
    void Edit();
    // The version list of the version bar, read when first asked.
    const DataSet* Versions();
    // -1 while the newest version is shown.
    int ShownVersion() const;

    IPlannerAppointmentActions& m_actions;
    TfrmPreViewRich* m_preview;
    TfrmVersionInfo* m_versionBar;
    QToolButton* m_btnEdit;
    QToolButton* m_btnCard;
    QString m_appointmentId;
    std::unique_ptr<DataSet> m_versions;
};

} // namespace qor
