/*
 * Shows the server's plug-in reports in a list and opens the chosen one in its report frame.
 * InitializeFrame and RefreshData both fill the list through FillList, which asks the facade and
 * keeps each report's id in a column of its row. The button, a double click and the Enter keys all
 * end in OpenSelected, which reads that id and sends the command for the report frame.
 */
#include "ReportPlugin_OverView.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "IntegrationLinkState.h"
#include "MessageDialogs.h"
#include "ReportPluginCommands.h"
#include "ReportPluginFacade.h"
#include "ReportPluginFrames.h"
#include "ReportPlugin_Data.h"
#include "ZVFrameData.h"
#include "ZVShadowPanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace Fields = ReportPluginFacade::Fields;

TfrmReportPluginOverView::TfrmReportPluginOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_list(new TZVTreeList(BackPanel()))
{
    m_list->setObjectName(QStringLiteral("TreeList"));
    SetCaption(tr("Report"));
    SetHelpContext(this, TZVReportPluginData::kOverviewHelpContext);
    SetCanPrint(true);
    SetCanRefresh(true);
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnAvbryt"), tr("Close"));
    m_btnView = AddTextToolButton(toolBar, QStringLiteral("btnView"), tr("&Open/Run"));
    AddSettingsButton(toolBar, QStringLiteral("btnSettings"), tr("Se&ttings..."));
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_list);
    // The order must agree with the column constants by which cells are read and written below.
    m_list->SetColumns({{tr("Name"), 200}, {tr("Description"), 300}, {tr("PluginReportID"), 100, false}});
    m_list->GetColumn(colDescription)->SetAutoWidth(true);

    connect(m_btnView, &QToolButton::clicked, this, [this] { OpenSelected(); });
    m_list->SetOnRowDblClick([this](TZVTreeListRow&) { OpenSelected(); });
    m_list->SetOnKeyDown([this](int& key, Qt::KeyboardModifiers) {
        // Qt has two codes here: Key_Return for the main key and Key_Enter for the one on the
        // keypad.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            OpenSelected();
    });
}

// Keeps a description of several lines on one list row: "a\r\nb" becomes "a b", the carriage
// return giving the space and the line feed going away.
QString TfrmReportPluginOverView::OneLine(const QString& description)
{
    QString line = description;
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.remove(QLatin1Char('\n'));
    return line;
}

void TfrmReportPluginOverView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    // Stays false when FillList throws, since the line after it is then skipped. The flag carries
    // that out of ReportingFailures.
    bool filled = false;
    ReportingFailures([this, &filled] {
        FillList();
        filled = true;
    });
    if (!filled) {
        // Without its first list the frame is of no use and closes. A failed refresh, by contrast,
        // leaves the frame open.
        CloseFrame();
        return;
    }
    m_list->SelectFirstRow();
    m_list->FitColumns();
}

void TfrmReportPluginOverView::RefreshData()
{
    ReportingFailures([this] { FillList(); });
}

void TfrmReportPluginOverView::FillList()
{
    const TZVFrameBusyScope busy(*this);
    m_list->BeginUpdate();
    // Ends the update on every way out, also when the facade call throws; otherwise the list would
    // stay in its updating state.
    const auto release = qScopeGuard([this] { m_list->EndUpdate(); });
    m_list->Clear();
    const FacadeDataSet plugins = FacadeProxy::Call(SessionFrameData().Facade(), ReportPluginFacade::GetPluginReports);
    // Set at each filling, so a refresh also picks up a changed connection state.
    m_btnView->setEnabled(!plugins->IsEmpty() && IntegrationLinkConnected());
    const auto addRow = [this](const QString& id, const QString& name, const QString& description) {
        TZVTreeListRow* row = m_list->AddRow(0, false, name);
        row->GetCell(colDescription)->SetText(description);
        row->GetCell(colPluginReportID)->SetText(id);
    };
    for (plugins->First(); !plugins->Eof(); plugins->Next())
        addRow(plugins->FieldByName(Fields::kPluginReportId).AsString(), plugins->FieldByName(Fields::kName).AsString(),
               OneLine(plugins->FieldByName(Fields::kDescription).AsString()));
    // Only in a debug start: an extra last row whose id is "-1" and opens the report frame empty,
    // to load a library from a file.
    if (SessionFrameData().DebugStart())
        addRow(QString::fromLatin1(kLoadFromFileDllId), QStringLiteral("---LOAD FROM FILE---"),
               QStringLiteral("---DEBUG STATE---"));
}

void TfrmReportPluginOverView::OpenSelected()
{
    const int selected = m_list->GetSelectedIndex();
    // Checked again here because double click and Enter do not pass through the button, and the
    // link may have gone since the list was filled. An index below 0 means that no row is
    // selected.
    if (!IntegrationLinkConnected() || selected < 0)
        return;
    ExecuteCommand(this, ReportFrameCommand(m_list->GetCell(colPluginReportID, selected)->GetText()));
}

bool RegisterReportPluginOverView()
{
    ReportPluginFrameMakers::SetClass<TfrmReportPluginOverView>(TReportPluginFrame::OverView);
    return true;
}

} // namespace qor
