/*
 * Shows one absence read-only and passes it on to the editor or the printer. InitializeFrame has
 * to run first, because it takes the id and start date from the command parameters that Edit and
 * Print then work with. Edit and the links in the preview both go out as commands through
 * ExecuteCommand, while the preview text and the printed card come from the module.
 */
#include "Absence_View.h"

#include "AbsenceFacade.h"
#include "AbsenceRows.h"
#include "Absence_Data.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MacroCommand.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
#include "PreViewRich.h"
#include "ZVShadowPanel.h"

#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kEditTag = 2;

} // namespace

TfrmAbsenceView::TfrmAbsenceView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_preview(Named(new TfrmPreViewRich, QStringLiteral("frmPreViewRich1")))
{
    SetCaption(tr("View absence"));
    SetModuleId(TModuleID::miAbsence);
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    AddCloseButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"));
    QToolButton* edit = AddTextToolButton(*ToolBar(), QStringLiteral("btnEdit"), tr("&Edit"));
    SetToolButtonTag(*edit, kEditTag);
    connect(edit, &QToolButton::clicked, this, &TfrmAbsenceView::btnEditClick);
    BackPanel()->setMinimumHeight(249);
    auto* layout = new QVBoxLayout(BackPanel());
    layout->addWidget(m_preview);
    layout->addStretch();
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& linkText, int) { ExecuteCommand(this, linkText); });
}

TZVAbsenceData& TfrmAbsenceView::Module() const
{
    return AbsenceModuleOf(*this);
}

void TfrmAbsenceView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    TZVModuleParamCommand params(Params());
    m_absenceId = params.DataRowID();
    // The date is parsed whatever the view state is, because btnEditClick has to pass it on to the
    // editor.
    m_startDate = ParamDate(params.ParamList().GetDecodedLine(0));
    if (params.ViewState() == TViewState::vsView)
        Module().BuildPreview(*m_preview, m_absenceId);
}

void TfrmAbsenceView::Print()
{
    // The row is read again by id, so the card shows the stored state and not the preview's. If
    // the absence is gone by then, the set is empty and nothing is printed.
    const std::unique_ptr<DataSet> absence = FacadeProxy::Call(Module().Session(), AbsenceFacade::GetAbsence, m_absenceId);
    absence->First();
    if (!absence->IsEmpty())
        Module().PrintAbsenceCard(*absence, false);
}

void TfrmAbsenceView::btnEditClick()
{
    // startOfDay turns the stored date into the date-time that is passed to DateToShortStr.
    ExecuteCommand(this, CloseAndEditCommand(TModuleID::miAbsence, m_absenceId, DateToShortStr(false, m_startDate.startOfDay())));
}

void TfrmAbsenceView::DoStyleChanged(TModuleID moduleID)
{
    TZVToolFrame::DoStyleChanged(moduleID);
    m_preview->Reformat();
}

} // namespace qor
