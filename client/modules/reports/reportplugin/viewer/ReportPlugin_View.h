#pragma once

#include "ZVToolFrame.h"

namespace qor {

class TRpPlugInView;

// The view of an archived plug-in report: the command's "RepFile" shown in the viewer, printed
// and logged, and deleted when the frame goes. Only an archive this session wrote is shown.
class TfrmReportPluginView : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 117004;

    explicit TfrmReportPluginView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmReportPluginView() override;

    void InitializeFrame() override;
    void Print() override;

    TRpPlugInView& Viewer() const { return *m_viewer; }
    const QString& ArchiveFileName() const { return m_fileName; }

private:
    void ShowArchiveFile();

    TRpPlugInView* m_viewer;
    QString m_fileName;
    QString m_templateName;
};

// Installs the frame's maker for the module; true.
bool RegisterReportPluginView();

} // namespace qor
