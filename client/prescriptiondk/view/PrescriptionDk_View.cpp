/*
 * Shows one row of the Danish prescription module, a prescription or a prescription form, in a
 * rich preview with a note strip. InitializeFrame reads the row id from the frame's parameters and
 * ShowRow loads it; picking a version in the strip or a change of style leads back to ShowRow.
 * After a load the version number is taken from the strip, and Sign uses that stored number, so
 * signing depends on a finished load. UpdateToolBar runs after each load and after a party change,
 * because the buttons depend on party, strip and view state.
 */
#include "PrescriptionDk_View.h"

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
#include "PrescDkFacade.h"
#include "PrescriptionDkFrames.h"
#include "PrescriptionDkPreviews.h"
#include "PrescriptionDk_Data.h"
#include "PrescriptionPreviews.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace PrescDkFacade::Fields;

constexpr int kHelpContext = 27004;
constexpr int kEditTag = 2;
constexpr int kSignTag = 4;
constexpr int kMinimumPanelHeight = 265;

// Drops the row when the text is empty, so that no caption stands without content.
void AddFilledRow(TfrmDataRowPreViewRich& preview, const QString& caption, const QString& text)
{
    if (!text.isEmpty())
        preview.AddTextRow(caption, text);
}

} // namespace

// The strip stays hidden until ShowRow has loaded something, and DoStyleChanged relies on that to
// tell whether there is a row to reload. Sign and ShowRow can throw, so their handlers run inside
// ReportingFailures; an exception must not escape into Qt's event loop.
TfrmPrescriptionDkView::TfrmPrescriptionDkView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus),
      m_preview(Named(new TfrmDataRowPreViewRich(BackPanel()), QStringLiteral("frmPreview"))),
      m_noteStrip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1")))
{
    SetCaption(tr("View Prescription"));
    CaptionLabel()->setText(Caption());
    SetModuleId(TModuleID::miPrescriptionDk);
    SetHelpContext(this, kHelpContext);
    SetCanPrint(false);
    QToolBar& toolBar = *ToolBar();
    QToolButton* btnClose = AddTextToolButton(toolBar, QStringLiteral("btnClose"), tr("Close"));
    m_btnSign = AddTextToolButton(toolBar, QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnEdit = AddTextToolButton(toolBar, QStringLiteral("btnEdit"), tr("&Edit"));
    QToolButton* btnPatInfo = AddTextToolButton(toolBar, QStringLiteral("btnPatInfo"), tr("Patient info..."));
    btnPatInfo->setVisible(false);
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_preview);
    back->addStretch();
    BackPanel()->setMinimumHeight(kMinimumPanelHeight);
    WorkColumn().addWidget(m_noteStrip);
    m_noteStrip->hide();

    connect(btnClose, &QToolButton::clicked, this, [this] { CloseFrame(); });
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Sign(); }); });
    connect(m_btnEdit, &QToolButton::clicked, this, &TfrmPrescriptionDkView::Edit);
    connect(btnPatInfo, &QToolButton::clicked, this,
            [this, btnPatInfo] { ReportingFailures([this, btnPatInfo] { Module().ShowPatientInfoDialog(btnPatInfo); }); });
    m_noteStrip->SetOnVersionSelected(
        [this](QObject*) { ReportingFailures([this] { ShowRow(m_noteStrip->GetVersion()); }); }, this);
    m_noteStrip->SetOnChange([this](QObject*) { MarkModified(); }, this);
}

TfrmPrescriptionDkView::~TfrmPrescriptionDkView() = default;

// The cast gives null both without a data module and with one of another type. Throwing here lets
// the callers use the reference unchecked.
TZVPrescriptionDkData& TfrmPrescriptionDkView::Module() const
{
    auto* module = qobject_cast<TZVPrescriptionDkData*>(DataModule());
    if (!module)
        throw Exception(QStringLiteral("The Danish prescription view belongs to no Danish prescription module"));
    return *module;
}

// The strip gets the party before ShowRow fills it. The row id is kept in any view state, but only
// vsView loads the row, in its newest version.
void TfrmPrescriptionDkView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_noteStrip->SetParty(Party());
    TZVModuleParamCommand params;
    params.Parse(Params());
    m_dataRowId = params.DataRowID();
    if (params.ViewState() == TViewState::vsView)
        ShowRow(-1);
}

std::unique_ptr<DataSet> TfrmPrescriptionDkView::ShowPrescription(int version)
{
    const FacadeSession session = Module().Session();
    const TPrescriptionDkPreviews previews(session, Module().OrgImageIndex(), Module().FormImageIndex());
    int nextRow = 0;
    std::unique_ptr<DataSet> row = previews.PrescriptionPreview(*m_preview, m_dataRowId, version, TDkPreviewStyle::View, nextRow);
    // An empty result has no origin id to look up forms by, so history and forms are left out.
    // ShowRow still hands the empty data set to the strip.
    if (row->IsEmpty())
        return row;
    m_preview->AddTextRow(QString(), QString());
    // Without a party both ids go to the server as 0.
    const int patientId = Party() ? Party()->Patient().ID() : 0;
    const int journalTypeId = Party() ? Party()->JournalTypeID() : 0;
    const std::unique_ptr<DataSet> history =
        FacadeProxy::Call(session, PrescDkFacade::GetDoseChanges, patientId, journalTypeId, m_dataRowId);
    AddFilledRow(*m_preview, tr("Dosage history"), DoseHistoryText(*history, m_dataRowId));
    // The forms are looked up by the origin id of the loaded row, whereas the dosage history above
    // is asked for by the id of the row shown.
    const std::unique_ptr<DataSet> forms = FacadeProxy::Call(session, PrescDkFacade::GetFormsOfPrescription, patientId,
                                                             journalTypeId, row->FieldByName(kOriginDataRowID).AsInteger());
    AddFilledRow(*m_preview, tr("Prescription forms"), FormsOfMedicationText(*forms));
    return row;
}

void TfrmPrescriptionDkView::ShowRow(int version)
{
    m_preview->BeginLoad();
    std::unique_ptr<DataSet> row;
    // The id alone does not tell a prescription from a form, so the server is asked on each load.
    if (FacadeProxy::Call(Module().Session(), PrescDkFacade::IsPrescription, m_dataRowId)) {
        row = ShowPrescription(version);
    } else {
        int nextRow = 0;
        row = TPrescriptionDkPreviews(Module().Session(), Module().OrgImageIndex(), Module().FormImageIndex())
                  .FormPreview(*m_preview, m_dataRowId, version, TDkPreviewStyle::View, nextRow);
    }
    // The strip must be loaded before its version is read. A request for -1 thus ends as a real
    // number: with version 3 the newest, m_version becomes 3.
    m_noteStrip->LoadFromRow(*row);
    m_version = m_noteStrip->GetVersion();
    m_preview->EndLoad();
    m_noteStrip->SetEditMode(false);
    m_noteStrip->show();
    UpdateToolBar();
}

void TfrmPrescriptionDkView::UpdateToolBar()
{
    if (!Party())
        return;
    NoteToolBarInput input;
    input.party = Party()->Rights();
    input.partyJournalTypeId = Party()->JournalTypeID();
    input.strip = m_noteStrip->ToolBarInput();
    input.modified = IsModified();
    input.viewState = ViewState();
    input.moduleId = TModuleID::miPrescriptionDk;
    const NoteToolBarState state = UpdateNoteToolBar(input);
    // A tag for which the state holds no answer leaves its button as it was, enabled or disabled.
    const auto apply = [&state](QToolButton* button, int tag) {
        button->setEnabled(state.buttons.Enabled(tag).value_or(button->isEnabled()));
    };
    apply(m_btnSign, kSignTag);
    apply(m_btnEdit, kEditTag);
    m_noteStrip->ApplyMode(state.stripMode);
    // Copying a link is open only on the newest version; the link built in GetDataRowLinks carries
    // row and journal type but no version.
    SetCanCopyLink(m_noteStrip->IsLatestVersion());
}

// Passes the version on screen along with the id, so the signature applies to what the user has
// read. If the server call throws, neither the signed message nor the closing happens and the
// frame stays open.
void TfrmPrescriptionDkView::Sign()
{
    FacadeProxy::Call(Module().Session(), PrescDkFacade::SignDataRow, m_dataRowId, m_version);
    PostDataRowSigned(m_dataRowId);
    CloseFrame();
}

// Sends the request as a macro command in text form, so this frame never creates the editor
// itself. The row id travels with it, the version shown does not.
void TfrmPrescriptionDkView::Edit()
{
    TZVMacroCommand command;
    command.SetClose(true);
    command.Module().SetModuleID(ModuleIDToInt(TModuleID::miPrescriptionDk));
    command.Module().SetCommand(TModuleCommand::mcEdit);
    TZVModuleParamCommand& params = command.Module().ParamCommand();
    params.SetViewState(TViewState::vsEdit);
    params.SetDataRowID(m_dataRowId);
    params.SetParamsText(QStringLiteral("Edit"));
    ExecuteCommand(this, command.ToString());
}

void TfrmPrescriptionDkView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVToolFrame::GetDataRowLinks(links, param);
    TZVDataRowLink& link = links.AddLink();
    link.DataRowID = m_noteStrip->DataRowID();
    link.JournalTypeID = m_noteStrip->JournalTypeID();
}

void TfrmPrescriptionDkView::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

void TfrmPrescriptionDkView::DoStyleChanged(TModuleID moduleID)
{
    TZVToolFrame::DoStyleChanged(moduleID);
    // A user on the newest version gets -1 again and so picks up a later one, while an older
    // version stays pinned: with three versions, viewing 2 reloads 2 and viewing 3 reloads the
    // newest.
    if (m_dataRowId > 0 && m_noteStrip->isVisible())
        ReportingFailures([this] { ShowRow(m_noteStrip->IsLatestVersion() ? -1 : m_version); });
}

bool RegisterPrescriptionDkViewFrames()
{
    SetPrescriptionDkFrameMaker(TPrescriptionDkFrame::View,
                                [](TZVPrescriptionDkData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                    return new TfrmPrescriptionDkView(owner);
                                });
    return true;
}

} // namespace qor
