/*
 * Shows the claim bases of one economy module from a chosen day on, and opens the claim basis view
 * for a new or a selected one. The constructor only builds the toolbar, menu and list;
 * InitializeFrame settles which module is meant and then loads the rows. The view is not called
 * directly: Command puts the module and the basis into an open-module command, which
 * ExecuteCommand carries out. The number in a row's first column is the only link back to its
 * basis.
 */
#include "EcClaimBasisOverView.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "EcClaimFacade.h"
#include "Economy_Data.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "ZVDateEdit.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QAction>
#include <QDateEdit>
#include <QLocale>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Used only for the day the period starts with; the user can choose another one.
constexpr int kDaysBack = 180;

struct ColumnLayout {
    const char* caption;
    int width;
};
// The entries are looked up by column index, so they must stand in the order of the col constants
// and number at least colCount.
constexpr ColumnLayout kColumns[] = {{"#", 60}, {"Date", 132}, {"Agreement", 200}, {"Created by", 150}, {"Comment", 1000}};

} // namespace

// The command is kept as text and parsed again in InitializeFrame, so the caller's object need not
// outlive the constructor.
TfrmEcClaimBasisOverView::TfrmEcClaimBasisOverView(IFrameDataServices& frameData, const TZVOpenModuleCommand& command,
                                                   QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_openCommand(command.ToString()), m_session(std::make_unique<TThisEcSession>(frameData)),
      m_list(Named(new TZVTreeList, QStringLiteral("TreeList"))), m_popup(new QMenu(this))
{
    setObjectName(QStringLiteral("frmEcClaimBasisOverView"));
    StartOverview(tr("Claim basis overview"), QStringLiteral("btnClose"));
    QToolBar& bar = *ToolBar();
    QToolButton* add = AddTextToolButton(bar, QStringLiteral("btnNew"), tr("New"));
    QToolButton* view = AddTextToolButton(bar, QStringLiteral("btnView"), tr("View claim basis"));
    connect(add, &QToolButton::clicked, this, [this] { NewClaimBasis(); });
    connect(view, &QToolButton::clicked, this, [this] { ViewClaimBasis(); });
    QAction* newAction = m_popup->addAction(tr("New claim basis"), this, [this] { NewClaimBasis(); });
    newAction->setObjectName(QStringLiteral("actNewClaimBasis"));
    QAction* viewAction = m_popup->addAction(tr("View claim basis"), this, [this] { ViewClaimBasis(); });
    viewAction->setObjectName(QStringLiteral("actViewClaimBasis"));

    m_list->SetColCount(colCount);
    for (int index = 0; index < colCount; ++index) {
        TZVTreeListColumn& column = *m_list->GetColumn(index);
        column.SetCaption(tr(kColumns[index].caption));
        column.SetWidth(kColumns[index].width);
    }
    // The comment takes the width that is left over, so its width in the table is only a starting
    // value.
    m_list->GetColumn(colComment)->SetAutoWidth(true);
    m_list->ApplyWorkspaceColors();
    PlaceOverviewList(*m_list, BuildOptions(), nullptr);
    // Opening a row is the same action as the view button. There is no preview here, and no button
    // depends on the selection, so those two handlers are empty.
    ConnectOverviewRows(*m_list, {.updateButtons = [] {}, .open = [this] { return ViewClaimBasis(); }, .showPreview = [] {}});
}

TfrmEcClaimBasisOverView::~TfrmEcClaimBasisOverView() = default;

// Builds the period box. Changing the date does not load anything by itself; the list follows when
// Update is pressed.
QWidget* TfrmEcClaimBasisOverView::BuildOptions()
{
    auto* period = Named(new QGroupBox(tr("Period")), QStringLiteral("GroupBoxPeriod"));
    m_from = Named(new TZVDateEdit(period), QStringLiteral("DateEditFrom"));
    m_from->setCalendarPopup(true);
    auto* update = Named(new QPushButton(tr("Update"), period), QStringLiteral("ButtonUpdate"));
    // Runs straight from a click, so a facade failure is handed to ReportingFailures and does not
    // pass out into Qt's event handling.
    connect(update, &QPushButton::clicked, this, [this] { ReportingFailures([this] { LoadList(); }); });
    auto* layout = new QVBoxLayout(period);
    auto* from = new QHBoxLayout;
    from->addWidget(new QLabel(tr("From:"), period));
    from->addWidget(m_from);
    layout->addLayout(from);
    layout->addWidget(update);
    layout->addStretch();
    return period;
}

void TfrmEcClaimBasisOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    // Must be set before LoadList, which reads the start day from this field. Opened on 30 June of
    // a common year, the period starts on 1 January.
    m_from->setDate(CurrentClock().Now().date().addDays(-kDaysBack));
    // Stays false when no module is settled, and the frame then closes itself at the end.
    bool opened = false;
    ReportingFailures([this, &opened] {
        TZVOpenModuleCommand command;
        command.Parse(m_openCommand);
        m_session->ReadCommandParams(command);
        // The user is asked only if the command named no module. Declining the choice leaves
        // through this return.
        if (m_session->EcModuleID <= 0 && !SelectEconomyModule(*m_session))
            return;
        // Set before the list is loaded, so a failure in loading leaves the frame open and the
        // user can try Update again.
        opened = true;
        SetCaption(tr("Claim basis overview") + QStringLiteral(" (") + m_session->EcModuleName + QStringLiteral(")"));
        LoadList();
        m_list->FitColumns();
    });
    if (!opened)
        CloseFrame();
}

// Failures are not reported here but pass to the caller, unlike those of the Update button.
void TfrmEcClaimBasisOverView::RefreshData()
{
    LoadList();
}

// The menu passed in is ignored; the frame offers its own, which the constructor filled.
QMenu* TfrmEcClaimBasisOverView::GetModuleMenu(QMenu*)
{
    return m_popup;
}

void TfrmEcClaimBasisOverView::LoadList()
{
    BeginBusy();
    // The guard ends the busy state even if the facade call throws.
    const auto end = qScopeGuard([this] { EndBusy(); });
    {
        m_list->BeginUpdate();
        const auto endUpdate = qScopeGuard([this] { m_list->EndUpdate(); });
        // Cleared before the call, so after a failure the list is empty and does not show rows of
        // another period.
        m_list->Clear();
        // The chosen day counts from midnight, so the whole of it belongs to the period.
        const FacadeDataSet bases = FacadeProxy::Call(m_session->Facade(), EcClaimFacade::GetClaimBases,
                                                      int(m_session->EcModuleID), QDateTime(m_from->date(), QTime(0, 0)));
        for (bases->First(); !bases->Eof(); bases->Next()) {
            // The id is stored as the text of the number column, where ViewClaimBasis reads it
            // back.
            TZVTreeListRow& row = *m_list->AddRow(0, false, bases->FieldByName(QStringLiteral("TrClaimBasisID")).AsString());
            SetCellText(row, colDate, DateTimeToShortStr(bases->FieldByName(QStringLiteral("Created")).AsDateTime()));
            SetCellText(row, colAgreement, bases->FieldByName(QStringLiteral("Name")).AsString());
            // The row holds only a user data id; the name comes from the session's frame data.
            SetCellText(row, colCreatedBy,
                        SessionFrameData().GetUserByDataID(bases->FieldByName(QStringLiteral("CreatedBy")).AsInteger()).Name());
            SetCellText(row, colComment, bases->FieldByName(QStringLiteral("Comment")).AsString());
        }
    }
    // Stands outside the inner block on purpose: the list's update has ended by then, so the
    // widths are worked out on the finished rows.
    m_list->WidenColumnsToContent({colDate});
}

// Builds the text of the command that opens the claim basis view for this module. The basis id is
// added only when it is above 0, so a command for a new basis carries none.
QString TfrmEcClaimBasisOverView::Command(TModuleCommand kind, TViewState viewState, int trClaimBasisId) const
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miEconomy));
    command.SetCommand(kind);
    command.ParamCommand().SetViewState(viewState);
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("Name"), QStringLiteral("ClaimBasisView"));
    params.AddParam(QStringLiteral("EcModuleID"), QString::number(m_session->EcModuleID));
    params.AddParam(QStringLiteral("EcModuleName"), m_session->EcModuleName);
    if (trClaimBasisId > 0)
        params.AddParam(QStringLiteral("TrClaimBasisID"), QString::number(trClaimBasisId));
    return command.ToString();
}

void TfrmEcClaimBasisOverView::NewClaimBasis()
{
    ExecuteCommand(this, Command(TModuleCommand::mcNew, TViewState::vsNew, 0));
}

// Returns whether a basis was opened. No selection gives 0, and so does a number cell that cannot
// be read as an integer, and nothing happens then. A cell with 42 opens basis 42.
bool TfrmEcClaimBasisOverView::ViewClaimBasis()
{
    const int selected = m_list->GetSelectedIndex();
    const int basis = selected < 0 ? 0 : CellText(m_list->GetRow(selected), colNumber).toInt();
    if (basis <= 0)
        return false;
    ExecuteCommand(this, Command(TModuleCommand::mcOverView, TViewState::vsView, basis));
    return true;
}

// Makes the frame known to the economy module, which can then create it from a command. It has to
// be called before the overview is asked for.
bool RegisterEcClaimBasisOverView()
{
    TZVEconomyData::TFrameMakers::Set(
        TEconomyFrame::ClaimBasisOverView,
        [](TZVEconomyData& module, QWidget* owner, const TZVOpenModuleCommand& command) -> QWidget* {
            // Without a party, or with one that has no frame data, the session's own frame data is
            // used, so the constructor gets a valid reference either way.
            IFrameDataServices* frameData = module.Party() ? module.Party()->FrameData() : nullptr;
            return new TfrmEcClaimBasisOverView(frameData ? *frameData : SessionFrameData(), command, owner);
        });
    return true;
}

} // namespace qor
