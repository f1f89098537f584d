/*
 * Reads the archive's path and names from the command parameters, checks the file and hands it to
 * the viewer that fills the frame's panel. The frame has to be bound to its module before
 * InitializeFrame, which reads Params(). The path is kept until the destructor, which deletes the
 * file if this session made it.
 */
#include "ReportPlugin_View.h"

#include "ControlHelpers.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "ReportArchiveFiles.h"
#include "ReportPluginFrames.h"
#include "ZVReport.h"
#include "ZVShadowPanel.h"
#include "frRpPlugInView.h"

#include <QFileInfo>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

TfrmReportPluginView::TfrmReportPluginView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_viewer(new TRpPlugInView(BackPanel()))
{
    SetCaption(tr("View report"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    AddCloseButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"));
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_viewer);
}

TfrmReportPluginView::~TfrmReportPluginView()
{
    DeleteSessionReportArchive(m_fileName);
}

void TfrmReportPluginView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    TZVModuleParamCommand command(Params());
    m_fileName = command.ParamList().GetParam(QStringLiteral("RepFile"));
    SetCaption(command.ParamList().GetParam(QStringLiteral("RepName")) + tr(" Report"));
    m_templateName = command.ParamList().GetParam(QStringLiteral("RepTemplName"));
    ShowArchiveFile();
}

// The first check that fails shows its message and the viewer gets no pages. Existence comes
// before ownership, because a missing file does not resolve and would otherwise be reported as
// another session's.
void TfrmReportPluginView::ShowArchiveFile()
{
    const QFileInfo file(m_fileName);
    if (m_fileName.isEmpty() || !file.exists()) {
        ShowMessageDlg(tr("Cant find report at: ") + m_fileName, MsgDlgType::mtInformation, mbOK);
    } else if (!IsSessionReportArchive(m_fileName)) {
        ShowMessageDlg(tr("The report at %1 was not made by this session and is not shown.").arg(m_fileName),
                       MsgDlgType::mtWarning, mbOK);
        // With the path cleared, ArchiveFileName() no longer names the refused file and the
        // destructor has nothing to delete.
        m_fileName.clear();
    } else if (file.size() == 0) {
        // NewReportArchiveFile makes the file empty, so size 0 means that no report was written
        // into it.
        ShowMessageDlg(tr("No report was generated!"), MsgDlgType::mtInformation, mbOK);
    } else {
        ReportingFailures([this] { m_viewer->ShowArchive(m_fileName); });
    }
}

void TfrmReportPluginView::Print()
{
    // A cancelled dialog gives false, so it leaves no log entry; without a party there is nothing
    // to log the printout on.
    if (m_viewer->Print() && Party())
        LogPrintout(*Party(), QStringLiteral("ReportPlugin"), m_templateName);
}

bool RegisterReportPluginView()
{
    ReportPluginFrameMakers::SetClass<TfrmReportPluginView>(TReportPluginFrame::View);
    return true;
}

} // namespace qor
