#pragma once

#include "ZVSlideFrame.h"

#include <QDateTime>
#include <QList>

#include <memory>
#include <utility>

namespace qor {

class IFrameDataServices;
class TEcReport;
class TFrameReport;
class TThisEcSession;
class TZVOpenModuleCommand;
struct TReportPrintData;

// "Reports": the economy module's frame for its stored reports and lists ("CustReports"),
// opened for a module, and for a cash register and its session when the command names them;
// "Instant report" for the command's ReportType "InstantReport".
// A computed report opens in the module's report display; a report prints through its print
// definition, or the one the user chooses.
class TfrmEcCustReport final : public TZVSlideFrame {
    Q_OBJECT

public:
    TfrmEcCustReport(IFrameDataServices& frameData, const TZVOpenModuleCommand& command, QWidget* owner = nullptr,
                     TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmEcCustReport() override;

    void InitializeFrame() override;
    TFrameReport* ReportFrame() const { return m_report; }

private:
    bool Open();
    // The module's report display with these parameters after its name and module.
    void ShowDisplay(const QList<std::pair<QString, QString>>& params);
    void ShowComputedReport(int kind, int index);
    void ShowAutoReport(const QDateTime& from, const QDateTime& to);
    void PrintComputedReport(TReportPrintData& data, int printDefinitionID);
    // The address book's company: its id and name, else 0 and empty.
    void SelectCompany(int& id, QString& name);

    QString m_openCommand;
    std::unique_ptr<TThisEcSession> m_session;
    TFrameReport* m_report = nullptr;
};

// Installs the frame's maker in the economy module.
bool RegisterEcCustReport();

} // namespace qor
