/*
 * Displays one prescription row read-only. InitializeFrame takes the row id from the frame's
 * parameters, ShowRow renders a version into the preview and loads the same data set into the note
 * strip, and UpdateToolBar works out the buttons from the strip, the party's rights and the
 * modified state. m_dataRowId and m_version hold what is on display, and Sign, Edit and the redraw
 * after a style change work from them. Failures leave ShowRow and Sign as exceptions, so the
 * button and strip handlers run them inside ReportingFailures.
 */
#include "Prescription_View.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "PartyToolBars.h"
#include "PrescSVFacade.h"
#include "Prescription_Data.h"
#include "PrescriptionViewRender.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kHelpContext = 1004;
constexpr int kEditTag = 2;
constexpr int kSignTag = 4;
constexpr int kApoDosImage = 0;
constexpr int kMinimumPanelHeight = 265;

} // namespace

TfrmPrescriptionView::TfrmPrescriptionView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus),
      m_preview(Named(new TfrmDataRowPreViewRich(BackPanel()), QStringLiteral("frmPreview"))),
      m_noteStrip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo"))),
      m_apoDos(Named(new QLabel(this), QStringLiteral("pnlApoDos")))
{
    SetCaption(tr("View Prescription"));
    CaptionLabel()->setText(Caption());
    SetModuleId(TModuleID::miPrescription);
    SetHelpContext(this, kHelpContext);
    SetCanPrint(false);
    QToolBar& toolBar = *ToolBar();
    QToolButton* btnClose = AddTextToolButton(toolBar, QStringLiteral("btnClose"), tr("Close"));
    m_btnSign = AddTextToolButton(toolBar, QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnEdit = AddTextToolButton(toolBar, QStringLiteral("btnEdit"), tr("&Edit"));
    m_apoDos->setToolTip(tr("Apodos"));
    m_apoDos->setPixmap(ImageModule2().Prescription_EditImages12().Icons().value(kApoDosImage).pixmap(12, 12));
    m_apoDos->hide();
    toolBar.addWidget(m_apoDos);
    QToolButton* btnPatientInfo = AddTextToolButton(toolBar, QStringLiteral("btnPatientInfo"), tr("Patient info..."));
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_preview);
    back->addStretch();
    BackPanel()->setMinimumHeight(kMinimumPanelHeight);
    WorkColumn().addWidget(m_noteStrip);
    // The strip stays hidden until ShowRow has loaded a row; DoStyleChanged reads its visibility
    // as the sign that there is something to redraw.
    m_noteStrip->hide();

    connect(btnClose, &QToolButton::clicked, this, [this] { CloseFrame(); });
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Sign(); }); });
    connect(m_btnEdit, &QToolButton::clicked, this, &TfrmPrescriptionView::Edit);
    connect(btnPatientInfo, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Module().EditPatientInfo(); }); });
    m_noteStrip->SetOnVersionSelected(
        [this](QObject*) { ReportingFailures([this] { ShowRow(m_noteStrip->GetVersion()); }); }, this);
    m_noteStrip->SetOnChange([this](QObject*) { MarkModified(); }, this);
}

TfrmPrescriptionView::~TfrmPrescriptionView() = default;

TZVPrescriptionData& TfrmPrescriptionView::Module() const
{
    // The cast gives null both for a missing module and for one of another type. Both cases throw,
    // so callers may use the reference without a check.
    auto* module = qobject_cast<TZVPrescriptionData*>(DataModule());
    if (!module)
        throw Exception(QStringLiteral("The prescription view belongs to no prescription module"));
    return *module;
}

void TfrmPrescriptionView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_noteStrip->SetParty(Party());
    TZVModuleParamCommand params;
    params.Parse(Params());
    m_dataRowId = params.DataRowID();
    Module().UpdateApoDosIndicator(*m_apoDos);
    if (params.ViewState() == TViewState::vsView)
        ShowRow(-1);
}

void TfrmPrescriptionView::ShowRow(int version)
{
    const TPrescriptionViewRender render(Module().Session(), TZVPrescriptionData::kPrescriptionImageIndex,
                                         Party() ? Party()->Patient().ID() : 0, Party() ? Party()->JournalTypeID() : 0);
    m_preview->BeginLoad();
    const std::unique_ptr<DataSet> row = render.Render(*m_preview, m_dataRowId, version);
    m_noteStrip->LoadFromRow(*row);
    // The version is read back from the strip after the load because the argument may be -1, which
    // names no concrete version. Sign sends this value to the facade, so it has to match what the
    // strip shows.
    m_version = m_noteStrip->GetVersion();
    m_preview->EndLoad();
    m_noteStrip->SetEditMode(false);
    m_noteStrip->show();
    UpdateToolBar();
}

void TfrmPrescriptionView::UpdateToolBar()
{
    // Without a party there are no rights to judge by, and the buttons keep their present state.
    if (!Party())
        return;
    NoteToolBarInput input;
    input.party = Party()->Rights();
    input.partyJournalTypeId = Party()->JournalTypeID();
    input.strip = m_noteStrip->ToolBarInput();
    input.modified = IsModified();
    input.viewState = ViewState();
    input.moduleId = TModuleID::miPrescription;
    const NoteToolBarState state = UpdateNoteToolBar(input);
    const auto apply = [&state](QToolButton* button, int tag) {
        // A tag for which the state holds no value leaves its button as it is.
        button->setEnabled(state.buttons.Enabled(tag).value_or(button->isEnabled()));
    };
    apply(m_btnSign, kSignTag);
    apply(m_btnEdit, kEditTag);
    m_noteStrip->ApplyMode(state.stripMode);
    SetCanCopyLink(m_noteStrip->IsLatestVersion());
}

void TfrmPrescriptionView::Sign()
{
    // The order matters: when the facade call throws, no signed message is posted and the frame
    // stays open on the same version.
    FacadeProxy::Call(Module().Session(), PrescSVFacade::SignDataRow, m_dataRowId, m_version);
    PostDataRowSigned(m_dataRowId);
    CloseFrame();
}

void TfrmPrescriptionView::Edit()
{
    ExecuteCommand(this, CloseAndEditCommand(TModuleID::miPrescription, m_dataRowId));
}

void TfrmPrescriptionView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVToolFrame::GetDataRowLinks(links, param);
    TZVDataRowLink& link = links.AddLink();
    link.DataRowID = m_noteStrip->DataRowID();
    link.JournalTypeID = m_noteStrip->JournalTypeID();
}

void TfrmPrescriptionView::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

void TfrmPrescriptionView::DoModuleNotify(int value)
{
    TZVToolFrame::DoModuleNotify(value);
    if (value != TZVPrescriptionData::kPatientSettingsSaved)
        return;
    ReportingFailures([this] {
        // Settings are loaded again before the indicator is updated, so that it reflects what was
        // just saved.
        Module().LoadPatientSettings(true);
        Module().UpdateApoDosIndicator(*m_apoDos);
    });
}

void TfrmPrescriptionView::DoStyleChanged(TModuleID moduleID)
{
    TZVToolFrame::DoStyleChanged(moduleID);
    // Passing -1 keeps the view on the newest version even if another was added since. An older
    // one is redrawn by its number: with m_version 2 and a newer version present, the call is
    // ShowRow(2).
    if (m_dataRowId > 0 && m_noteStrip->isVisible())
        ReportingFailures([this] { ShowRow(m_noteStrip->IsLatestVersion() ? -1 : m_version); });
}

} // namespace qor
