#pragma once

#include "ZVSlideFrame.h"

class QLabel;
class QTableWidget;

namespace qor {

class TEcReport;
class TZVOpenModuleCommand;

// A computed report's value as the report display writes it: empty for -1, a whole value without
// decimals, any other with two, in the client's locale.
QString ReportCellText(double value);

// "Report result": the economy module's frame "EcReportDisplay" showing the computed report its
// command names ("CurrReportIndex", "EcReportType") for the module of "EcModuleID". A report
// (type 1) shows as a grid of its row and column names and cell values. The report is freed when
// the frame goes; a report no longer kept is told on the frame.
class TfrmEcReportDisplay final : public TZVSlideFrame {
    Q_OBJECT

public:
    explicit TfrmEcReportDisplay(const TZVOpenModuleCommand& command, QWidget* owner = nullptr,
                                 TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmEcReportDisplay() override;

    void InitializeFrame() override;
    void RefreshData() override {}

    int EcModuleID() const { return m_ecModuleID; }
    // nullptr unless a report is shown.
    QTableWidget* Grid() const { return m_grid; }

private:
    void Open();
    void ShowMatrix(const TEcReport& report);
    void ShowUnavailable();

    QString m_openCommand;
    int m_ecModuleID = 0;
    QString m_ecModuleName;
    int m_reportIndex = -1;
    int m_reportType = 0;
    bool m_holdsReport = false;
    QTableWidget* m_grid = nullptr;
    QLabel* m_unavailable = nullptr;
};

// Installs the frame's maker in the economy module.
bool RegisterEcReportDisplay();

} // namespace qor
