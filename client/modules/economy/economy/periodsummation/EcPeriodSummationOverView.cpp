/*
 * Lists the period summations of one economy module and one summation type, starting from a chosen
 * date. The constructor only builds widgets; InitializeFrame sets the date and columns, then Open
 * settles the module and type, which the caption, the list query and the outgoing commands read
 * afterwards. Filling runs from LoadSummationList to FillSummationRows and is repeated by the
 * Update button, a refresh or a data row notification. Creating and viewing a summation happen in
 * other frames, reached through command strings that carry the ids as text.
 */
#include "EcPeriodSummationOverView.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "EcClientFacade.h"
#include "EcSessionHistoryFacade.h"
#include "EcSummationFacade.h"
#include "Economy_Data.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "SummationCommands.h"
#include "ZVDateEdit.h"
#include "ZVFrameData.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>

namespace qor {

namespace {

constexpr int kSummationOverviewHelp = 113013;
// Opened on 30 June of a non-leap year, the list starts from 1 January.
constexpr int kDaysBack = 180;

struct ColumnLayout {
    const char* caption;
    int width;
};
// The order must follow TColumn, because SetUpColumns indexes this table with the enum's values up
// to pscCount. A column added to the enum needs an entry here too, or that loop reads past the
// end.
constexpr ColumnLayout kColumns[] = {
    {"#", 60}, {"Date", 132}, {"Created by", 150}, {"Included cashregisters", 150}, {"Comment", 1000}};

} // namespace

// The command is kept as text and parsed again in Open, so the reference need not outlive this
// call. Both register data sets start as empty objects, not null pointers.
TfrmEcPeriodSummationOverView::TfrmEcPeriodSummationOverView(IFrameDataServices& frameData, const TZVOpenModuleCommand& command,
                                                             QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_openCommand(command.ToString()), m_session(std::make_unique<TThisEcSession>(frameData)),
      m_cashRegisters(std::make_unique<DataSet>()), m_unitCashRegisters(std::make_unique<DataSet>()),
      m_list(Named(new TZVTreeList, QStringLiteral("ZVTreeList1"))), m_popup(new QMenu(this))
{
    setObjectName(QStringLiteral("frmEcPeriodSummationOverView"));
    SetHelpContext(this, kSummationOverviewHelp);
    StartOverview(tr("Period summation overview"), QStringLiteral("btnClose"));
    SetCanPrint(false);
    SetCanRefresh(true);
    QToolButton* add = AddTextToolButton(*ToolBar(), QStringLiteral("btnNew"), tr("New"));
    connect(add, &QToolButton::clicked, this, [this] { NewSummation(); });
    QToolButton* view = AddTextToolButton(*ToolBar(), QStringLiteral("btnViewSummation"), tr("View summation"));
    connect(view, &QToolButton::clicked, this, [this] { ViewSummation(); });
    AddSettingsButton(tr("Se&ttings"));
    m_popup->addAction(tr("New summation"), this, [this] { NewSummation(); })->setObjectName(QStringLiteral("actNewSummation"));
    m_popup->addAction(tr("View summation"), this, [this] { ViewSummation(); })
        ->setObjectName(QStringLiteral("actViewSummation"));
    m_list->ApplyWorkspaceColors();
    PlaceOverviewList(*m_list, BuildPeriod(), nullptr);
    // Two hooks are empty because no button here follows the focused row and there is no preview;
    // ViewSummation itself copes with having no row.
    ConnectOverviewRows(*m_list, {.updateButtons = [] {}, .open = [this] { return ViewSummation(); }, .showPreview = [] {}});
}

TfrmEcPeriodSummationOverView::~TfrmEcPeriodSummationOverView() = default;

QWidget* TfrmEcPeriodSummationOverView::BuildPeriod()
{
    auto* group = Named(new QGroupBox(tr("Period")), QStringLiteral("GroupBoxPeriod"));
    m_from = Named(new TZVDateEdit(group), QStringLiteral("ZVDropDownMonthCalendarFrom"));
    m_from->setCalendarPopup(true);
    auto* update = Named(new QPushButton(tr("Update"), group), QStringLiteral("ButtonUpdate"));
    // Changing the date does not reload the list by itself; this button does, through RefreshData
    // so that a failing call is reported.
    connect(update, &QPushButton::clicked, this, [this] { RefreshData(); });
    auto* layout = new QFormLayout(group);
    layout->addRow(tr("From:"), m_from);
    layout->addRow(update);
    return group;
}

void TfrmEcPeriodSummationOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    // Must come before Open, whose first load reads this date as its lower bound.
    m_from->setDate(CurrentClock().Now().date().addDays(-kDaysBack));
    SetUpColumns();
    // Stays false when Open returns false and also when it fails part-way, so a selection not made
    // and a failed server call both close the frame.
    bool opened = false;
    ReportingFailures([this, &opened] { opened = Open(); });
    if (!opened)
        CloseFrame();
}

bool TfrmEcPeriodSummationOverView::Open()
{
    TZVOpenModuleCommand command;
    command.Parse(m_openCommand);
    m_session->ReadCommandParams(command);
    // A module id from the command wins; the user is asked only when it is zero or negative.
    if (m_session->EcModuleID <= 0 && !SelectEconomyModule(*m_session))
        return false;
    const FacadeSession facade = m_session->Facade();
    if (!SelectSummationType(facade, m_session->EcModuleID, m_type))
        return false;
    // Both register sets must be in place before LoadSummationList: the module's registers supply
    // the names shown, the unit's registers decide which rows are kept.
    m_cashRegisters = FacadeProxy::Call(facade, EcSessionHistoryFacade::GetCashRegisters, int(m_session->EcModuleID));
    m_unitCashRegisters = FacadeProxy::Call(facade, EcClientFacade::GetUnitCashRegisters, m_session->FrameData().UnitID());
    SetCaption(tr("Period summation overview").trimmed() + QStringLiteral("/") + m_type.Name + QStringLiteral(" (") +
               m_session->EcModuleName.trimmed() + QStringLiteral(")"));
    LoadSummationList();
    m_list->FitColumns();
    return true;
}

void TfrmEcPeriodSummationOverView::SetUpColumns()
{
    m_list->SetColCount(pscCount);
    for (int index = 0; index < pscCount; ++index) {
        TZVTreeListColumn& column = *m_list->GetColumn(index);
        column.SetCaption(tr(kColumns[index].caption));
        column.SetWidth(kColumns[index].width);
    }
    m_list->GetColumn(pscComment)->SetAutoWidth(true);
}

void TfrmEcPeriodSummationOverView::RefreshData()
{
    ReportingFailures([this] { LoadSummationList(); });
}

// Zero or less stands for a summation not tied to one register. An id missing from the module's
// registers gives an empty text. Locate moves the data set's cursor although the method is const.
QString TfrmEcPeriodSummationOverView::CashRegisterText(int ecCashRegId) const
{
    if (ecCashRegId <= 0)
        return tr("All");
    return m_cashRegisters->Locate(QStringLiteral("EcCashRegID"), ecCashRegId)
               ? m_cashRegisters->FieldByName(QStringLiteral("Name")).AsString()
               : QString();
}

void TfrmEcPeriodSummationOverView::LoadSummationList()
{
    // Without a chosen type there is nothing to query, so a refresh arriving before Open has
    // settled it leaves the list as it is.
    if (m_type.EcSummationTypeID <= 0)
        return;
    BeginBusy();
    const auto end = qScopeGuard([this] { EndBusy(); });
    {
        // The inner block ends the update before the columns are widened, and the guards end both
        // the update and the busy state if filling throws.
        m_list->BeginUpdate();
        const auto endUpdate = qScopeGuard([this] { m_list->EndUpdate(); });
        FillSummationRows();
    }
    m_list->WidenColumnsToContent({pscDate});
}

void TfrmEcPeriodSummationOverView::FillSummationRows()
{
    m_list->Clear();
    // The time is fixed at midnight, so the whole From day counts. The list is already cleared at
    // this point; if the call throws, it stays empty.
    const FacadeDataSet summations = FacadeProxy::Call(m_session->Facade(), EcSummationFacade::GetPeriodSummations,
                                                       int(m_session->EcModuleID), QDateTime(m_from->date(), QTime(0, 0)),
                                                       m_type.EcSummationTypeID);
    for (summations->First(); !summations->Eof(); summations->Next()) {
        const int cashRegister = summations->FieldByName(QStringLiteral("EcCashRegID")).AsInteger();
        // Register 0 passes unconditionally. A summation of register 7, say, is listed only if the
        // user's unit has register 7.
        if (cashRegister != 0 && !m_unitCashRegisters->Locate(QStringLiteral("EcCashRegID"), cashRegister))
            continue;
        // The summation id becomes the text of the first cell, from which ViewSummation later
        // reads it back through pscID.
        TZVTreeListRow& row = *m_list->AddRow(0, false, summations->FieldByName(QStringLiteral("TrSummationID")).AsString());
        SetCellText(row, pscDate, DateTimeToShortStr(summations->FieldByName(QStringLiteral("Created")).AsDateTime()));
        SetCellText(row, pscCreatedBy, UserNameOfDataId(summations->FieldByName(QStringLiteral("CreatedBy")).AsInteger()));
        SetCellText(row, pscCashRegisters, CashRegisterText(cashRegister));
    }
}

void TfrmEcPeriodSummationOverView::NewSummation()
{
    TZVOpenModuleCommand command;
    SetEconomyFrameCommand(command, TModuleCommand::mcNew, TViewState::vsNew, QStringLiteral("PeriodSummationNew"));
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("EcModuleID"), QString::number(m_session->EcModuleID));
    params.AddParam(QStringLiteral("EcModuleName"), m_session->EcModuleName);
    // The type is left out of the command until one has been chosen.
    if (m_type.EcSummationTypeID > 0)
        params.AddParam(QStringLiteral("EcSummationTypeID"), QString::number(m_type.EcSummationTypeID));
    ExecuteCommand(this, command.ToString());
}

// The result tells the row handler whether something was opened; the toolbar and menu ignore it.
bool TfrmEcPeriodSummationOverView::ViewSummation()
{
    const int selected = m_list->GetSelectedIndex();
    const TZVTreeListRow* row = selected < 0 ? nullptr : m_list->GetRow(selected);
    if (!row)
        return false;
    TZVOpenModuleCommand command;
    SetEconomyFrameCommand(command, TModuleCommand::mcOverView, TViewState::vsView, QStringLiteral("PeriodSummationView"));
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("EcModuleID"), QString::number(m_session->EcModuleID));
    params.AddParam(QStringLiteral("EcModuleName"), m_session->EcModuleName);
    params.AddParam(QStringLiteral("TrSummationID"), CellText(row, pscID));
    // The view frame takes the type name for its header from this parameter, not from the
    // summation it loads.
    params.AddParam(QStringLiteral("EcSummationTypeName"), m_type.Name);
    ExecuteCommand(this, command.ToString());
    return true;
}

bool RegisterEcPeriodSummationOverView()
{
    SetEconomyFrameClass<TfrmEcPeriodSummationOverView>(TEconomyFrame::PeriodSummationOverView);
    return true;
}

} // namespace qor
