#include "Vaccination_View.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "HelpService.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
#include "PartyToolBars.h"
#include "Vaccination_Data.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kHelpContext = 18004;
constexpr int kEditTag = 2;
constexpr int kSignTag = 4;

} // namespace

TfrmVaccinationView::TfrmVaccinationView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus),
      m_btnClose(AddTextToolButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"))),
      m_btnSign(AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"))),
      m_btnEdit(AddTextToolButton(*ToolBar(), QStringLiteral("btnEdit"), tr("&Edit"))),
      m_strip(new TfrmNotatInfo(this)),
      m_preview(new TfrmDataRowPreViewRich(BackPanel()))
{
    SetModuleId(TModuleID::miVaccination);
    SetCaption(tr("View Vaccination"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    m_strip->setObjectName(QStringLiteral("frmNotatInfo1"));
    m_strip->hide();
    WorkColumn().addWidget(m_strip);
    auto* back = new QVBoxLayout(BackPanel());
    back->addWidget(m_preview);
    back->addStretch();
    connect(m_btnClose, &QToolButton::clicked, this, [this] { CloseFrame(); });
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Sign(); }); });
    connect(m_btnEdit, &QToolButton::clicked, this,
            [this] { ExecuteCommand(this, CloseAndEditCommand(TModuleID::miVaccination, m_dataRowId)); });
    m_strip->SetOnVersionSelected(
        [this](QObject*) { ReportingFailures([this] { ShowVersion(m_strip->GetVersion()); }); }, this);
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);
}

TZVVaccinationData& TfrmVaccinationView::Module() const
{
    return VaccinationModuleOf(*this);
}

void TfrmVaccinationView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_strip->SetParty(Party());
    TZVModuleParamCommand params;
    params.Parse(Params());
    m_dataRowId = params.DataRowID();
    ShowVersion(-1);
    m_strip->SetEditMode(false);
    m_strip->show();
}

void TfrmVaccinationView::ShowVersion(int version)
{
    const TZVFrameBusyScope busy(*this);
    const std::unique_ptr<DataSet> row = Module().RenderPreview(*m_preview, m_dataRowId, version);
    if (row->IsEmpty())
        throw Exception(tr("The vaccination does not exist"));
    row->First();
    if (version < 0)
        m_strip->LoadFromRow(*row);
    m_version = row->FieldByName(QStringLiteral("Version")).AsInteger();
    UpdateToolBar();
}

void TfrmVaccinationView::UpdateToolBar()
{
    if (!Party())
        return;
    const NoteToolBarState state = UpdateNoteToolBar(
        NoteToolBarInputOf(Party(), m_strip->ToolBarInput(), false, TViewState::vsView, TModuleID::miVaccination));
    ApplyToolButtonStates({{m_btnEdit, kEditTag}, {m_btnSign, kSignTag}}, state.buttons);
    SetCanCopyLink(m_strip->IsLatestVersion());
}

void TfrmVaccinationView::Print()
{
    const std::unique_ptr<DataSet> row = Module().Facade().GetDataRowVersion(m_dataRowId, m_version);
    Module().PrintVaccinations(kVaccinationCardReport, *row, false);
}

void TfrmVaccinationView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVToolFrame::GetDataRowLinks(links, param);
    TZVDataRowLink& link = links.AddLink();
    link.DataRowID = m_strip->DataRowID();
    link.JournalTypeID = m_strip->JournalTypeID();
    link.PatientID = Party() ? Party()->Patient().ID() : 0;
}

void TfrmVaccinationView::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

void TfrmVaccinationView::DoStyleChanged(TModuleID moduleID)
{
    TZVToolFrame::DoStyleChanged(moduleID);
    if (m_dataRowId > 0)
        ReportingFailures([this] { ShowVersion(m_strip->IsLatestVersion() ? -1 : m_version); });
}

void TfrmVaccinationView::Sign()
{
    Module().Facade().SignDataRow(m_dataRowId, m_version);
    PostDataRowSigned(m_dataRowId);
    CloseFrame();
}

} // namespace qor
