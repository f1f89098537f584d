#pragma once

#include "FacadeOp.h"
#include "ThisEcSession.h"
#include "ZVSlideFrame.h"

#include <memory>

class QDateEdit;
class QMenu;
class QRadioButton;

namespace qor {

class TZVOpenModuleCommand;
class TZVTreeList;

// "Session overview": an economy module's closed cash register sessions, or its cash registers'
// event log, since a day, grouped by cash register; a session opens in its session report.
class TfrmEconomySessionHistoryView final : public TZVSlideFrame {
    Q_OBJECT

public:
    // Columns of the event list; the session list's are those of FillCashSessionList.
    enum TEventColumn { ecSessionID = 0, ecWhen, ecDescription, ecAmount, ecUser, ecCashRegID, ecCount };

    TfrmEconomySessionHistoryView(IFrameDataServices& frameData, const TZVOpenModuleCommand& command, QWidget* owner = nullptr,
                                  TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmEconomySessionHistoryView() override;

    // TZVFrame
    void InitializeFrame() override;
    void Print() override {}
    void RefreshData() override {}
    QMenu* GetModuleMenu(QMenu*) override { return m_popup; }

    TZVTreeList& List() const { return *m_list; }
    QDateEdit& FromDate() const { return *m_from; }
    QRadioButton& EventListButton() const { return *m_eventList; }
    bool ShowsEvents() const { return m_showsEvents; }

    // The list in the mode the radio buttons choose.
    void LoadList();
    // Opens the session report of the focused session; false on a group row or without one.
    bool ViewSession();

protected:
    void DoWorkForChanged(const TZVParty*) override {}

private:
    bool Open();
    QWidget* BuildOptions();
    // The event list with the command's cash register open and the moments shown whole.
    void LoadEvents();
    void FillEventRows();
    QString CashRegisterName(int ecCashRegId) const;

    QString m_openCommand;
    std::unique_ptr<TThisEcSession> m_session;
    int m_commandCashRegId = 0;
    FacadeDataSet m_cashRegisters;
    bool m_showsEvents = false;
    TZVTreeList* m_list;
    QDateEdit* m_from = nullptr;
    QRadioButton* m_sessionList = nullptr;
    QRadioButton* m_eventList = nullptr;
    QMenu* m_popup;
};

bool RegisterEconomySessionHistoryView();

} // namespace qor
