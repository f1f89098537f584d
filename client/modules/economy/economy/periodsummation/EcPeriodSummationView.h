#pragma once

#include "EconomySelectionForms.h"
#include "FacadeOp.h"
#include "SummationHeader.h"
#include "ZVSlideFrame.h"

class QTextBrowser;
class QToolButton;

namespace qor {

class IFrameDataServices;
class TZVOpenModuleCommand;
class TZVTreeList;

// "Select file to view": the export files of a summation.
class TFormSelectEconomySelectTrFileExport final : public TEcRowSelectionForm {
    Q_OBJECT

public:
    explicit TFormSelectEconomySelectTrFileExport(QWidget* owner = nullptr);
};

// "Period summation": one summation's head with its cash and non-cash totals and export files,
// and its sessions grouped by cash register; a session opens in its session report, the
// module's export definitions make the summation's files and a file made opens in
// "ExportFileView".
class TfrmEcPeriodSummationView final : public TZVSlideFrame {
    Q_OBJECT

public:
    TfrmEcPeriodSummationView(IFrameDataServices& frameData, const TZVOpenModuleCommand& command, QWidget* owner = nullptr,
                              TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmEcPeriodSummationView() override;

    // TZVFrame
    void InitializeFrame() override;
    void Print() override {}
    void RefreshData() override;
    // A command for "PeriodSummationView" naming this summation.
    bool IsSameCommand(const QString& paramCommand) const override;
    // The same, rendering the head anew when it is.
    bool TakeSameCommand(const QString& paramCommand) override;
    void LoadLocalSettings(TRegItem&) override {}
    void SaveLocalSettings(TRegItem&) override {}

    TZVTreeList& List() const { return *m_list; }
    QTextBrowser& Header() const { return *m_header; }
    QToolButton& CreateFilesButton() const { return *m_createFiles; }
    const TSummationTotals& Totals() const { return m_totals; }

    void LoadSummationView();
    // One plug-in report run per export definition of the module, for this summation.
    void CreateFiles();
    // Opens the one export file, or the one the user chooses among several.
    void ViewFile();
    // Opens the session report of the focused session; false on a group row or without one.
    bool ViewSession();

protected:
    void DoDataRowChanged(TModuleID, int) override { RefreshData(); }
    void DoDataRowSigned(TModuleID, int) override { RefreshData(); }
    void DoDataRowAdded(TModuleID, int) override { RefreshData(); }
    void DoWorkForChanged(const TZVParty*) override {}

private:
    void Open();
    void RenderSummationHeader();

    IFrameDataServices& m_frameData;
    TSummationHead m_head;
    TSummationHeaderInfo m_info;
    TSummationTotals m_totals;
    FacadeDataSet m_exportDefinitions;
    QTextBrowser* m_header;
    TZVTreeList* m_list;
    QToolButton* m_createFiles = nullptr;
};

bool RegisterEcPeriodSummationView();

} // namespace qor
