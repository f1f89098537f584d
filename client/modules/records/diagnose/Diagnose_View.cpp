/*
 * Fills in the hooks of the base row view for diagnoses: preview, signature and edit command are
 * answered through the diagnosis module, its facade or a command text. InitializeFrame hands the
 * frame's parameters to ApplyParams, which opens the row, and Print fetches the version chosen in
 * the strip from the server again instead of using the preview.
 */
#include "Diagnose_View.h"

#include "DataSet.h"
#include "DiagnoseFacade.h"
#include "Diagnose_Data.h"
#include "FacadeProxy.h"
#include "MacroCommand.h"
#include "ModuleParamCommand.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QEvent>
#include <QScrollArea>

namespace qor {

namespace {

constexpr int kPaperMinimumHeight = 249;

} // namespace

TfrmDiagnoseView::TfrmDiagnoseView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVRowViewFrame(owner, bus, TModuleID::miDiagnose, tr("View diagnosis"), kHelpContext)
{
    Strip().setMinimumHeight(40);
    Strip().setMaximumHeight(50);
    BackPanel()->setMinimumHeight(kPaperMinimumHeight);
    setFocusPolicy(Qt::ClickFocus);
    // Mouse presses go to these child widgets and not to the frame, so its own focus policy would
    // miss them. A scroll area gets its presses on the viewport.
    for (QWidget* area : {static_cast<QWidget*>(&Strip()), static_cast<QWidget*>(BackPanel()), WorkSpace()->viewport()})
        area->installEventFilter(this);
}

bool TfrmDiagnoseView::eventFilter(QObject* watched, QEvent* event)
{
    // The press is only observed; the base's answer decides whether it goes on to the widget.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType())
        setFocus(Qt::MouseFocusReason);
    return TZVRowViewFrame::eventFilter(watched, event);
}

TZVDiagnoseData& TfrmDiagnoseView::Module() const
{
    return DiagnoseModuleOf(*this);
}

void TfrmDiagnoseView::InitializeFrame()
{
    TZVRowViewFrame::InitializeFrame();
    ApplyParams(Params());
}

void TfrmDiagnoseView::ApplyParams(const QString& paramText)
{
    TZVModuleParamCommand params(paramText);
    // "vsView:12:" opens row 12, while a negative ID such as -1 is passed on as 0.
    if (params.ViewState() == TViewState::vsView)
        ShowRow(std::max(params.DataRowID(), 0));
}

std::unique_ptr<DataSet> TfrmDiagnoseView::FillPreview(int dataRowID, int version)
{
    return Module().FillPreview(Preview(), dataRowID, version);
}

void TfrmDiagnoseView::SignVersion(int dataRowID, int version)
{
    FacadeProxy::Call(Module().Session(), DiagnoseFacade::SignDiagnose, dataRowID, version);
}

// The editor takes the row without parameters of its own.
QString TfrmDiagnoseView::EditCommand() const
{
    return CloseAndEditCommand(TModuleID::miDiagnose, DataRowID(), QString());
}

void TfrmDiagnoseView::Print()
{
    // Both datasets are owned here and only lent to the printing below, so they must live until it
    // returns.
    auto [diagnose, complements] = FacadeProxy::Call(Module().Session(), DiagnoseFacade::GetDiagnoseVersion, DataRowID(),
                                                     Strip().GetVersion());
    Module().PrintDiagnoses(kDiagnoseCard1Report, TDiagnosePrintKind::Card, false, complements.get(), *diagnose);
}

} // namespace qor
