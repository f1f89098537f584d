#pragma once

#include "ReportPluginFrames.h"
#include "ZVdaModule.h"

namespace qor {

// The report plug-in module: the overview of the server's plug-in reports under "Visa" and in
// the navigator's administration group, the report and view frames of one report, and the
// settings page of the test patients the reports leave out.
class TZVReportPluginData : public TZVdaModuleOf<TZVReportPluginData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miReport;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMyWork | kContextSettings;
    static constexpr int kImageIndex = 62;
    static constexpr int kOverviewHelpContext = 117001;
    static constexpr int kSettingsHelpContext = 17006;

    explicit TZVReportPluginData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    QMenu* GetMainMenu() override;
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;

    QAction* OverviewAction() const { return m_overview; }

private:
    void AddFrame(TModuleCommand kind, TReportPluginFrame frame);

    QAction* m_overview;
};

bool RegisterReportPluginModule();

} // namespace qor
