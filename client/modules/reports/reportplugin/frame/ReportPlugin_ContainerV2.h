#pragma once

#include "ZVToolFrame.h"

#include <QUuid>
#include <memory>
#include <vector>

class QToolButton;

namespace qor {

class DataSet;
class ReportPluginLibrary;

// The report frame of one plug-in: fetches the server's signed library, shows its form on the
// paper panel and turns what it produces into a printout, a layout session or an archive shown
// in the view frame. With "DllID" -1 (debug use) a library is loaded from a file instead.
class TfrmReportPluginContainerV2 : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 117002;
    enum class TRunMode { Print = 0, Layout = 1, Run = 2 };

    explicit TfrmReportPluginContainerV2(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmReportPluginContainerV2() override;

    void InitializeFrame() override;
    // The main window's Print: RunReport(Print).
    void Print() override;
    void RunReport(TRunMode mode);

    ReportPluginLibrary& Library() const { return *m_library; }
    const QString& ReportName() const { return m_reportName; }
    bool IsReady() const { return m_ready; }

private:
    struct NamedRecords {
        QString name;
        std::unique_ptr<DataSet> rows;
    };

    void FetchAndShow(const QString& dllId, const QString& runParam);
    void LoadFromFile();
    void ShowDllInfo();
    std::unique_ptr<DataSet> GetMainRecord();
    std::vector<NamedRecords> GetXRecords();
    std::unique_ptr<DataSet> RunQuery(const QString& queryName, const QString& params) const;
    void RunWithData(TRunMode mode, DataSet& main);
    void UpdateButtons();
    void SetReady(bool ready);
    void FocusFrame(bool focus);
    void Trace(const QString& text) const;

    QUuid m_guid;
    QString m_reportName;
    QString m_libraryFile;
    std::unique_ptr<ReportPluginLibrary> m_library;
    bool m_loadFromFile = false;
    bool m_ready = false;
    bool m_libraryLoaded = false;
    int m_hiddenButtons = 0;
    int m_formNumber = 0;
    QToolButton* m_btnClose;
    QToolButton* m_btnRun;
    QToolButton* m_btnEdit;
    QToolButton* m_btnLoad;
    QToolButton* m_btnDllInfo;
};

// Installs the frame's maker for the report plug-in module, its libraries reached through the
// plug-in loader; true.
bool RegisterReportPluginFrame();

} // namespace qor
