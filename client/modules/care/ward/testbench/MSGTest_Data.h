#pragma once

#include "ZVdaModule.h"

namespace qor {

// The developer's test bench of the module message bus: a module that exists only when the
// marker file "Debug.txt" lies in the user's application data folder at start-up. Its bench
// frames log, send and queue bus messages; while one is open every notification tick posts the
// private message 1. Private messages 12 to 15 make closing and leaving the container ask first
// or not.
class TZVMSGTestData : public TZVdaModuleOf<TZVMSGTestData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miTest;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextMyWork |
                                                           kContextCasebook | kContextPatientAdm;
    static constexpr int kTimerNotify = 1;
    static constexpr int kForbidClose = 12;
    static constexpr int kAllowClose = 13;
    static constexpr int kForbidChange = 14;
    static constexpr int kAllowChange = 15;

    explicit TZVMSGTestData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    QAction* ViewAction() const { return m_view; }
    QAction* SendToAction() const { return m_sendTo; }
    bool MayCloseContainer() const { return m_mayCloseContainer; }
    bool MayChangeContainer() const { return m_mayChangeContainer; }
    int OpenBenchCount() const { return m_openBenchCount; }
    // One more or one less open bench frame, never below 0.
    void AdjustBenchCount(bool open);
    // Opens a bench frame with the active frame's data as its exchange document.
    void SendToBench();

    // TZVdaModule
    QMenu* GetMainMenu() override;
    void DoModuleNotify(int value) override;
    bool CanChangeParty() override;
    bool CanCloseParty() override;
    void NotifyTimer() override;

private:
    QAction* m_view;
    QAction* m_sendTo;
    bool m_mayCloseContainer = true;
    bool m_mayChangeContainer = true;
    int m_openBenchCount = 0;
};

// The marker file whose presence at start-up registers the test bench.
QString TestBenchMarkerFile();

// Registers the module when the marker file exists; false otherwise.
bool RegisterMSGTestModule();

} // namespace qor
