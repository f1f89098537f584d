#pragma once

#include "FacadeOp.h"
#include "ZVSlideFrame.h"

class QLabel;
class QPlainTextEdit;

namespace qor {

class IFrameDataServices;
class TZVOpenModuleCommand;

// An export file a plug-in report wrote for a period summation, as logged: its description,
// author, time and text, which can be saved to a local file.
class TfrmEcExportFileView final : public TZVSlideFrame {
    Q_OBJECT

public:
    TfrmEcExportFileView(IFrameDataServices& frameData, const TZVOpenModuleCommand& command, QWidget* owner = nullptr,
                         TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmEcExportFileView() override;

    // TZVFrame
    void InitializeFrame() override;
    void Print() override {}
    void RefreshData() override;

    QLabel& DescriptionLabel() const { return *m_description; }
    QLabel& CreatedByLabel() const { return *m_createdBy; }
    QLabel& CreatedLabel() const { return *m_created; }
    QLabel& SummationLabel() const { return *m_summation; }
    QPlainTextEdit& FileText() const { return *m_text; }

    // Reloads the log entry.
    void LoadFile();
    // Writes the text's lines to a file the user chooses; nothing on Cancel.
    void SaveAsFile();

protected:
    void DoDataRowChanged(TModuleID, int) override { RefreshData(); }
    void DoDataRowSigned(TModuleID, int) override { RefreshData(); }
    void DoDataRowAdded(TModuleID, int) override { RefreshData(); }
    void DoWorkForChanged(const TZVParty*) override {}

private:
    QLabel* AddValue(class QFormLayout& layout, const QString& caption, const QString& name);

    IFrameDataServices& m_frameData;
    int m_trSummationId = 0;
    int m_trFileExportLogId = 0;
    QString m_summationTypeName;
    FacadeDataSet m_logFile;
    QLabel* m_description = nullptr;
    QLabel* m_createdBy = nullptr;
    QLabel* m_created = nullptr;
    QLabel* m_summation = nullptr;
    QPlainTextEdit* m_text;
};

bool RegisterEcExportFileView();

} // namespace qor
