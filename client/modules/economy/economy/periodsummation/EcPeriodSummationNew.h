#pragma once

#include "ThisEcSession.h"
#include "ZVSlideFrame.h"

#include <QList>
#include <QUuid>

#include <memory>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;

namespace qor {

class TZVOpenModuleCommand;
class TZVTreeList;

// "New period summation": the closed sessions a summation of the chosen type would take up to
// "Include up to:", grouped by cash register, and the summation made of them once confirmed.
class TfrmEcPeriodSummationNew final : public TZVSlideFrame {
    Q_OBJECT

public:
    TfrmEcPeriodSummationNew(IFrameDataServices& frameData, const TZVOpenModuleCommand& command, QWidget* owner = nullptr,
                             TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmEcPeriodSummationNew() override;

    // TZVFrame
    void InitializeFrame() override;
    void Print() override {}
    void RefreshData() override { LoadSessions(); }
    void LoadLocalSettings(TRegItem&) override {}
    void SaveLocalSettings(TRegItem&) override {}

    TZVTreeList& List() const { return *m_list; }
    QDateEdit& IncludeUpTo() const { return *m_includeUpTo; }
    QCheckBox& CreateFiles() const { return *m_createFiles; }
    QLabel& CreatedLabel() const { return *m_created; }
    const TThisEcSession& Session() const { return *m_session; }
    const TEcSummationType& SummationType() const { return m_type; }
    int TrSummationID() const { return m_trSummationId; }

    // The sessions the summation would take; whether there is one.
    bool LoadSessions();
    // Asks, then makes the summation and runs its files or offers its report.
    void ConfirmSummation();
    // Opens the session report of the focused session; false on a group row or without one.
    bool ViewSession();
    void UpdateButtons();

protected:
    void DoDataRowChanged(TModuleID, int) override;
    void DoWorkForChanged(const TZVParty*) override { UpdateButtons(); }

private:
    bool Open();
    QWidget* BuildSettings();
    // The summation of the listed sessions, under the busy indication; TrSummationID stays 0 when
    // the server made none.
    void MakeSummation(const QDateTime& toDate);
    void RunPluginReports();
    void ViewSummation();

    QString m_openCommand;
    std::unique_ptr<TThisEcSession> m_session;
    TEcSummationType m_type;
    int m_trSummationId = 0;
    bool m_opened = false;
    QList<QUuid> m_pluginReports;
    TZVTreeList* m_list;
    QGroupBox* m_settings = nullptr;
    QCheckBox* m_createFiles = nullptr;
    QDateEdit* m_includeUpTo = nullptr;
    QLabel* m_created = nullptr;
    QToolButton* m_confirm = nullptr;
};

bool RegisterEcPeriodSummationNew();

} // namespace qor
