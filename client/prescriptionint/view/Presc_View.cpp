/*
 * Shows one international prescription row with its note strip and lets the user sign, edit or
 * print it. InitializeFrame takes the row id from the parameters and ShowRow loads the preview
 * through the data module; version picks and style changes come back to ShowRow. Row id and
 * version are both read back from the strip after a load, and Sign, Edit and Print work from these
 * members. The tool bar is worked out anew after each load and party change.
 */
#include "Presc_View.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "PartyToolBars.h"
#include "PrescFacade.h"
#include "PrescRowTexts.h"
#include "Presc_Data.h"
#include "ZVParty.h"
#include "frmNotatInfo.h"

#include "ZVShadowPanel.h"

#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kHelpContext = 16004;
constexpr int kEditTag = 2;
constexpr int kSignTag = 4;
constexpr int kMinimumPanelHeight = 250;

} // namespace

// The strip is hidden until the first ShowRow, which DoStyleChanged uses as the sign that a row is
// loaded. Failures in signing and version changes are caught by ReportingFailures inside the
// handlers; code calling Sign or ShowRow directly gets the exception.
TfrmPrescView::TfrmPrescView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus),
      m_preview(Named(new TfrmDataRowPreViewRich(BackPanel()), QStringLiteral("frmPreview"))),
      m_noteStrip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1")))
{
    SetCaption(tr("View prescription"));
    CaptionLabel()->setText(Caption());
    SetModuleId(TModuleID::miPresc);
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    QToolBar& toolBar = *ToolBar();
    QToolButton* btnClose = AddTextToolButton(toolBar, QStringLiteral("btnClose"), tr("Close"));
    m_btnSign = AddTextToolButton(toolBar, QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnEdit = AddTextToolButton(toolBar, QStringLiteral("btnEdit"), tr("&Edit"));
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_preview);
    back->addStretch();
    BackPanel()->setMinimumHeight(kMinimumPanelHeight);
    WorkColumn().addWidget(m_noteStrip);
    m_noteStrip->hide();

    connect(btnClose, &QToolButton::clicked, this, [this] { CloseFrame(); });
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Sign(); }); });
    connect(m_btnEdit, &QToolButton::clicked, this, &TfrmPrescView::Edit);
    m_noteStrip->SetOnVersionSelected(
        [this](QObject*) { ReportingFailures([this] { ShowRow(m_noteStrip->GetVersion()); }); }, this);
    m_noteStrip->SetOnChange([this](QObject*) { MarkModified(); }, this);
}

TfrmPrescView::~TfrmPrescView() = default;

// Throws for a missing module as well as for one of another type, as the cast yields null in both
// cases.
TZVPrescData& TfrmPrescView::Module() const
{
    auto* module = qobject_cast<TZVPrescData*>(DataModule());
    if (!module)
        throw Exception(QStringLiteral("The prescription view belongs to no international prescription module"));
    return *module;
}

void TfrmPrescView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_noteStrip->SetParty(Party());
    TZVModuleParamCommand params;
    params.Parse(Params());
    m_dataRowId = params.DataRowID();
    // Other view states keep the row id but load nothing, so the strip stays hidden.
    if (params.ViewState() == TViewState::vsView)
        ShowRow(-1);
}

void TfrmPrescView::ShowRow(int version)
{
    const std::unique_ptr<DataSet> row =
        Module().LoadPrescriptionPreview(*m_preview, m_dataRowId, TPrescPreviewMode::View, version);
    m_noteStrip->LoadFromRow(*row);
    // Id and version follow the row actually loaded, not the one asked for, so that a later Sign
    // names exactly what is on screen.
    m_dataRowId = m_noteStrip->DataRowID();
    m_version = m_noteStrip->GetVersion();
    // The panel grows with the preview but keeps a floor: a preview 400 high gives 400, one 180
    // high gives 250. It is set anew on each load, so it also shrinks again after a long row.
    BackPanel()->setMinimumHeight(std::max(kMinimumPanelHeight, m_preview->height()));
    m_noteStrip->SetEditMode(false);
    m_noteStrip->show();
    UpdateToolBar();
}

void TfrmPrescView::UpdateToolBar()
{
    if (!Party())
        return;
    // Without a party this point is not reached and the buttons keep their last state.
    UpdatePrescNoteToolBar(*Party(), *m_noteStrip, IsModified(), ViewState(), {{m_btnSign, kSignTag}, {m_btnEdit, kEditTag}});
    SetCanCopyLink(m_noteStrip->IsLatestVersion());
}

// Fetches the row afresh, because ShowRow does not keep its data set once the strip is loaded. The
// version on screen is not passed on.
void TfrmPrescView::Print()
{
    const std::unique_ptr<DataSet> row = FacadeProxy::Call(Module().Session(), PrescFacade::GetPrescription, m_dataRowId);
    Module().PrintPrescriptions(kPrescCardReport, *row, false);
}

// The message and the closing come after the server call, so a failed signing leaves the frame
// open and tells no one that the row was signed.
void TfrmPrescView::Sign()
{
    FacadeProxy::Call(Module().Session(), PrescFacade::SignPrescription, m_dataRowId, m_version);
    PostDataRowSigned(m_dataRowId);
    CloseFrame();
}

void TfrmPrescView::Edit()
{
    ExecuteCommand(this, CloseAndEditCommand(TModuleID::miPresc, m_dataRowId));
}

void TfrmPrescView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVToolFrame::GetDataRowLinks(links, param);
    TZVDataRowLink& link = links.AddLink();
    link.DataRowID = m_noteStrip->DataRowID();
    link.JournalTypeID = m_noteStrip->JournalTypeID();
}

void TfrmPrescView::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

void TfrmPrescView::DoStyleChanged(TModuleID moduleID)
{
    TZVToolFrame::DoStyleChanged(moduleID);
    // Reloading with -1 lets the newest version move on if another has been saved meanwhile; an
    // older version the user picked is reloaded by its own number.
    if (m_dataRowId > 0 && m_noteStrip->isVisible())
        ReportingFailures([this] { ShowRow(m_noteStrip->IsLatestVersion() ? -1 : m_version); });
}

bool RegisterPrescViewFrames()
{
    PrescFrameMakers::Set(TPrescFrame::View, [](TZVPrescData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
        return new TfrmPrescView(owner);
    });
    return true;
}

} // namespace qor
