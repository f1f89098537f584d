#pragma once

#include "ZVdaModule.h"

class QAction;

namespace qor {

// The time series module: a patient's lab, measurement, growth and keyword values over time in
// a grid (mcOverView) and one row of it as a chart (mcCustom1), read through the time series
// facade; its settings page (mcSettings). The action act07ViewTimeSerie opens the grid; the
// casebook navigator item links the lab, note, measurement and growth modules of the main
// container.
class TZVTimeSerieData : public TZVdaModuleOf<TZVTimeSerieData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miTimeSerie;
    static constexpr qor::ModuleContexts kModuleContexts = kContextSettings | kContextCasebook;
    static constexpr int kViewImageIndex = 61;

    explicit TZVTimeSerieData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    QAction& ViewAction() const { return *m_viewTimeSerie; }

    QMenu* GetMainMenu() override;
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    // "Overview" (mcOverView) only: the module makes no rows.
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;

private:
    void AddFrames();

    QAction* m_viewTimeSerie;
};

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterTimeSerieModule();

} // namespace qor
