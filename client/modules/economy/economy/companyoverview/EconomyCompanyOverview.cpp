/*
 * Shows a list of companies for one economy module and opens the invoice view for the selected
 * one. Construction only builds the widgets; InitializeFrame fills in the dates and runs Open,
 * which settles the module, defines the columns and loads the rows. The chosen module lives in the
 * shared session object, which both the list queries and the outgoing command read. The address ID
 * in the selected row drives the rest: it decides whether the view button and menu action are
 * enabled, and it travels in the command that opens the invoice.
 */
#include "EconomyCompanyOverview.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EcCompanyFacade.h"
#include "Economy_Data.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "ZVDateEdit.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QAction>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>

namespace qor {

namespace {

constexpr int kPeriodDays = 180;
constexpr int kGroupBand = 1;

// Pairs the chosen day with 00:00, so the facade receives a date whose time part is always
// midnight, for upper limits as well as lower ones.
QDateTime DayOf(const QDateEdit& edit)
{
    return QDateTime(edit.date(), QTime(0, 0));
}

} // namespace

// The command is kept as text because it is not parsed until Open runs. Nothing is fetched here,
// so the list has no columns or rows until InitializeFrame.
TfrmEconomyCompanyOverview::TfrmEconomyCompanyOverview(IFrameDataServices& frameData, const TZVOpenModuleCommand& command,
                                                       QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_openCommand(command.ToString()), m_session(std::make_unique<TThisEcSession>(frameData)),
      m_list(Named(new TZVTreeList, QStringLiteral("ZVTreeList1"))), m_popup(new QMenu(this))
{
    setObjectName(QStringLiteral("frmEconomyCompanyOverview"));
    SetModuleId(TModuleID::miEconomy);
    StartOverview(tr("Company list "), QStringLiteral("btnClose"));
    SetCanPrint(false);
    SetCanRefresh(false);
    m_viewButton = AddTextToolButton(*ToolBar(), QStringLiteral("btnViewCompanyInvoice"), tr("View &company invoice"));
    connect(m_viewButton, &QToolButton::clicked, this, [this] { ViewCompanyInvoice(); });
    AddSettingsButton(tr("Se&ttings..."));
    m_viewAction = new QAction(tr("View company invoice"), this);
    m_viewAction->setObjectName(QStringLiteral("ActionViewCompanyInvoice"));
    connect(m_viewAction, &QAction::triggered, this, [this] { ViewCompanyInvoice(); });
    m_popup->addAction(m_viewAction);
    PlaceOverviewList(*m_list, BuildOptions(), new QWidget);
    SlidePanel()->FitWidthToContent();
    KeepPreviewState();
    m_list->SetOnContextPopup([this] { m_popup->popup(QCursor::pos()); });
    m_list->SetOnSelectRow([this](int) { UpdateButton(); });
    // Opening a row takes the same path as the button and the menu action. The preview callback is
    // deliberately empty, as this list has nothing to show there.
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateButton(); },
                                  .open = [this] { return ViewCompanyInvoice(); },
                                  .showPreview = [] {}});
}

TfrmEconomyCompanyOverview::~TfrmEconomyCompanyOverview() = default;

QWidget* TfrmEconomyCompanyOverview::BuildOptions()
{
    auto* group = Named(new QGroupBox, QStringLiteral("GroupBoxView"));
    // Both radio buttons have the group box as parent, so Qt makes them mutually exclusive. That
    // is why LoadList can test m_period alone and treat unchecked as the not-invoiced mode.
    m_notInvoiced = Named(new QRadioButton(tr("Show articles not invoiced"), group), QStringLiteral("RadioButtonNotInvoiced"));
    m_period = Named(new QRadioButton(tr("Show all within period"), group), QStringLiteral("RadioButtonPeriod"));
    m_notInvoiced->setChecked(true);
    const auto dateEdit = [group](const char* name) {
        auto* edit = Named(new TZVDateEdit(group), QString::fromLatin1(name));
        edit->setCalendarPopup(true);
        return edit;
    };
    m_upTo = dateEdit("DateEditUpTo");
    m_from = dateEdit("DateEditFrom");
    m_to = dateEdit("DateEditTo");
    auto* update = Named(new QPushButton(tr("Update"), group), QStringLiteral("ButtonUpdate"));
    // Changing a date or radio button does not reload by itself; the new choice takes effect when
    // this button is clicked.
    connect(update, &QPushButton::clicked, this, [this] { ReportingFailures([this] { RefreshData(); }); });
    auto* layout = new QFormLayout(group);
    layout->addRow(m_notInvoiced);
    layout->addRow(tr("Up to and including:"), m_upTo);
    layout->addRow(m_period);
    layout->addRow(tr("From:"), m_from);
    layout->addRow(tr("To:"), m_to);
    layout->addRow(update);
    return group;
}

void TfrmEconomyCompanyOverview::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    // The clock is read once so that the three dates agree even around midnight. If today is day
    // 200 of the year, the period runs from day 20 to day 200.
    const QDate today = CurrentClock().Now().date();
    m_upTo->setDate(today);
    m_from->setDate(today.addDays(-kPeriodDays));
    m_to->setDate(today);
    // The flag is set only when Open returns, so an exception leaves it false and the frame
    // closes, just as when no module was selected.
    bool opened = false;
    ReportingFailures([this, &opened] { opened = Open(); });
    if (!opened)
        CloseFrame();
}

// Returns false when no economy module could be settled. The columns must exist before LoadList
// writes cells into them, and the first row is selected only after loading.
bool TfrmEconomyCompanyOverview::Open()
{
    TZVOpenModuleCommand command;
    command.Parse(m_openCommand);
    const TZVParamList& params = command.ParamCommand().ParamList();
    bool numeric = false;
    const int ecModuleId = params.GetParam(QStringLiteral("EcModuleID")).toInt(&numeric);
    // A missing or non-numeric parameter makes toInt return 0 with numeric false. "7" is accepted,
    // while "abc", "0" and "-3" leave the session's module as it was.
    if (numeric && ecModuleId > 0) {
        m_session->EcModuleID = qint16(ecModuleId);
        m_session->EcModuleName = params.GetParam(QStringLiteral("EcModuleName"));
    }
    // The selection step is reached only if neither the command nor the session supplied a
    // positive ID.
    if (m_session->EcModuleID <= 0 && !SelectEconomyModule(*m_session))
        return false;
    SetCaption(tr("Company list") + QStringLiteral(" (") + m_session->EcModuleName + QStringLiteral(")"));
    m_list->SetColumns({{tr("Company/Organisation"), 1500},
                        {QStringLiteral("AddressID"), 250, false},
                        {tr("Cust. No"), 60, false},
                        {QString(), 1200, false}});
    m_list->GetColumn(colCompany)->SetAutoWidth(true);
    LoadList();
    m_list->SelectFirstRow();
    UpdateButton();
    m_list->FitColumns();
    return true;
}

void TfrmEconomyCompanyOverview::RefreshData()
{
    LoadList();
    UpdateButton();
}

void TfrmEconomyCompanyOverview::LoadList()
{
    BeginBusy();
    // Ends the busy state on every way out, including an exception from a facade call.
    const auto end = qScopeGuard([this] { EndBusy(); });
    const FacadeSession facade = m_session->Facade();
    // The data is fetched before the list is cleared, so a failed call leaves the previous rows in
    // place.
    const FacadeDataSet companies = m_period->isChecked()
                                        ? FacadeProxy::Call(facade, EcCompanyFacade::GetInvoicedCompanies,
                                                            int(m_session->EcModuleID), DayOf(*m_from), DayOf(*m_to))
                                        : FacadeProxy::Call(facade, EcCompanyFacade::GetCompaniesWithPendingArticles,
                                                            int(m_session->EcModuleID), DayOf(*m_upTo));
    TZVTreeListUpdate update(*m_list);
    m_list->Clear();
    // The group row is added even when the result is empty, so the list then holds just this
    // heading.
    TZVTreeListRow* group = AddGroupRow(*m_list, nullptr, tr("Companies with invoices/pending articles within period"),
                                        kGroupBand, true);
    for (companies->First(); !companies->Eof(); companies->Next()) {
        TZVTreeListRow& row = *group->AddChildRow(companies->FieldByName(QStringLiteral("Name")).AsString());
        SetCellText(row, colAddressID, companies->FieldByName(QStringLiteral("AddressID")).AsString());
    }
    m_list->ExpandMarkedRows();
}

// Yields an empty string for no selection (a negative index), a missing row or a group heading.
// Callers treat empty as "no company selected".
QString TfrmEconomyCompanyOverview::FocusedAddressID() const
{
    const int selected = m_list->GetSelectedIndex();
    const TZVTreeListRow* row = selected < 0 ? nullptr : m_list->GetRow(selected);
    return row && !row->GetIsGroup() ? CellText(row, colAddressID) : QString();
}

void TfrmEconomyCompanyOverview::UpdateButton()
{
    const bool company = !FocusedAddressID().isEmpty();
    m_viewButton->setEnabled(company);
    m_viewAction->setEnabled(company);
}

// Returns false without sending anything when no company is selected, so row activation on the
// heading has no effect here.
bool TfrmEconomyCompanyOverview::ViewCompanyInvoice()
{
    const QString addressId = FocusedAddressID();
    if (addressId.isEmpty())
        return false;
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miEconomy));
    command.SetCommand(TModuleCommand::mcOverView);
    command.ParamCommand().SetViewState(TViewState::vsView);
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("Name"), QStringLiteral("CompanyInvoice"));
    params.AddParam(QStringLiteral("EcModuleID"), QString::number(m_session->EcModuleID));
    params.AddParam(QStringLiteral("EcModuleName"), m_session->EcModuleName);
    params.AddParam(QStringLiteral("EcCashRegID"), QString::number(m_session->EcCashRegID));
    params.AddParam(QStringLiteral("EcCashRegName"), m_session->EcCashRegName);
    params.AddParam(QStringLiteral("AddressID"), addressId);
    // Reading the row without a null check relies on the non-empty address above, which proves
    // that a company row is selected.
    params.AddParam(QStringLiteral("AddressName"), CellText(m_list->GetRow(m_list->GetSelectedIndex()), colCompany));
    params.AddParam(QStringLiteral("SessionID"), QStringLiteral("0"));
    ExecuteCommand(this, command.ToString());
    return true;
}

// Ties the frame class to its economy frame kind. The result is always true and carries no
// information about success.
bool RegisterEconomyCompanyOverview()
{
    SetEconomyFrameClass<TfrmEconomyCompanyOverview>(TEconomyFrame::CompanyOverview);
    return true;
}

} // namespace qor
