/*
 * Shows one measurement read-only, in any of its versions, and starts the actions on it.
 * InitializeFrame reads the command text, and a vsView command leads to ShowVersion, which renders
 * the row through the module, loads the strip for the newest version and refreshes the buttons.
 * m_dataRowId and m_version are set on that path, so the actions rely on it having run. Signing
 * uses the version last rendered, while printing asks the strip for its version.
 */
#include "Measurement_View.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "HelpService.h"
#include "MacroCommand.h"
#include "MeasurementFacade.h"
#include "MeasurementItemTexts.h"
#include "Measurement_Data.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QEvent>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace MeasurementFacade::Fields;

constexpr int kEditTag = 2;
constexpr int kSignTag = 4;

} // namespace

TfrmMeasurementView::TfrmMeasurementView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_btnClose(AddCloseButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"))),
      m_btnSign(AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"))),
      m_btnEdit(AddTextToolButton(*ToolBar(), QStringLiteral("btnEdit"), tr("&Edit"))),
      m_btnTimeserie(AddTextToolButton(*ToolBar(), QStringLiteral("btnTimeserie"), tr("T&imeserie"))),
      m_strip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1"))), m_preview(new TfrmDataRowPreViewRich(BackPanel()))
{
    SetModuleId(TModuleID::miMeasurement);
    SetCaption(tr("View measurement"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    SetToolButtonTag(*m_btnSign, kSignTag);
    SetToolButtonTag(*m_btnEdit, kEditTag);
    m_strip->hide();
    WorkColumn().addWidget(m_strip);
    auto* back = new QVBoxLayout(BackPanel());
    back->addWidget(m_preview);
    back->addStretch();
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Sign(); }); });
    connect(m_btnEdit, &QToolButton::clicked, this,
            [this] { ExecuteCommand(this, CloseAndEditCommand(TModuleID::miMeasurement, m_dataRowId, QString())); });
    connect(m_btnTimeserie, &QToolButton::clicked, this, [this] { ReportingFailures([this] { OpenTimeSerie(); }); });
    m_strip->SetOnVersionSelected([this](QObject*) { ReportingFailures([this] { ShowVersion(m_strip->GetVersion()); }); }, this);
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);
    // The list type is spelled out because the three pointers differ in static type. The scroll
    // area's viewport is watched, not the area itself, since the viewport is what receives the
    // mouse events.
    for (QWidget* area : std::initializer_list<QWidget*>{m_strip, BackPanel(), WorkSpace()->viewport()})
        area->installEventFilter(this);
    setFocusPolicy(Qt::ClickFocus);
}

bool TfrmMeasurementView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        setFocus();
    return TZVToolFrame::eventFilter(watched, event);
}

TZVMeasurementData& TfrmMeasurementView::Module() const
{
    return MeasurementModuleOf(*this);
}

void TfrmMeasurementView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    // The strip gets its party first, because loading the parameters already fills the strip and
    // asks it for the toolbar input.
    m_strip->SetParty(Party());
    LoadFromParams(Params());
}

void TfrmMeasurementView::LoadFromParams(const QString& paramText)
{
    TZVModuleParamCommand params(paramText);
    m_viewState = params.ViewState();
    m_dataRowId = params.DataRowID();
    if (m_viewState != TViewState::vsView)
        return;
    // Rendering comes before show(): an unknown row throws here and leaves the strip hidden as the
    // constructor set it.
    ShowVersion(-1);
    m_strip->show();
    m_strip->SetEditMode(false);
    // ShowVersion refreshed the buttons before edit mode was switched off, so they are worked out
    // again.
    UpdateToolBar();
}

void TfrmMeasurementView::ShowVersion(int version)
{
    const TZVFrameBusyScope busy(*this);
    const std::unique_ptr<DataSet> row = Module().RenderMeasurement(*m_preview, m_dataRowId, version);
    if (row->IsEmpty())
        throw Exception(tr("The measurement does not exist"));
    row->First();
    // A version of 0 or more was picked in the strip itself, so the strip is loaded only when the
    // newest one is asked for with -1.
    if (version < 0)
        m_strip->LoadFromRow(*row);
    // The number comes from the row because the request may have been -1; Sign needs the real one.
    m_version = row->FieldByName(kVersion).AsInteger();
    UpdateToolBar();
}

void TfrmMeasurementView::UpdateToolBar()
{
    if (!Party())
        return;
    const NoteToolBarState state = UpdateNoteToolBar(
        NoteToolBarInputOf(*Party(), m_strip->ToolBarInput(), IsModified(), m_viewState, TModuleID::miMeasurement));
    ApplyToolButtonStates(*ToolBar(), state.buttons);
    SetCanCopyLink(m_strip->IsLatestVersion());
}

void TfrmMeasurementView::Print()
{
    TMeasurementRows rows = Module().LoadMeasurement(m_dataRowId, m_strip->GetVersion());
    if (rows.measurement->IsEmpty())
        return;
    // Fills the choice texts into the item rows, so that an item answered by a choice prints its
    // text.
    FillChoiceTermValues(*rows.items, *rows.values);
    Module().PrintMeasurements(kMeasurementCardReport, *rows.measurement, false, rows.items.get());
}

void TfrmMeasurementView::Sign()
{
    // The message and the closing follow only when the server call returns; an exception skips
    // both and keeps the frame open.
    Module().SignMeasurement(m_dataRowId, m_version);
    PostDataRowSigned(m_dataRowId);
    CloseFrame();
}

void TfrmMeasurementView::OpenTimeSerie()
{
    const TMeasurementRows rows = Module().LoadMeasurement(m_dataRowId);
    QStringList terms;
    for (rows.items->First(); !rows.items->Eof(); rows.items->Next())
        terms << rows.items->FieldByName(kTermID).AsString();
    if (const QString command = MeasurementItemTexts::TimeSerieCommand(terms); !command.isEmpty())
        ExecuteCommand(this, command);
}

void TfrmMeasurementView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVToolFrame::GetDataRowLinks(links, param);
    links.AddLink(m_strip->DataRowID(), m_strip->JournalTypeID(), PartyPatientID());
}

void TfrmMeasurementView::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

void TfrmMeasurementView::DoStyleChanged(TModuleID moduleID)
{
    TZVToolFrame::DoStyleChanged(moduleID);
    // The newest version is asked for with -1, which also reloads the strip. An older one, such as
    // 1 of 2, is asked for by number, so the user stays on it.
    if (m_viewState == TViewState::vsView)
        ReportingFailures([this] { ShowVersion(m_strip->IsLatestVersion() ? -1 : m_version); });
}

bool RegisterMeasurementView()
{
    MeasurementFrameMakers::SetClass<TfrmMeasurementView>(TMeasurementFrame::View);
    return true;
}

} // namespace qor
