/*
 * Shows the claims of one agreement for a chosen period in a grid with a totals row, and opens,
 * views or prints them. The constructor builds the widgets and keeps the opening command as text;
 * InitializeFrame then presets the dates and runs Open, which must settle the module and the
 * agreement before the first LoadList. LoadList renews the claims, the grid and the totals
 * together, and editing, viewing and printing work from what it left behind. Claims are read
 * through a cursor on the shared data set, so an action first has to move that cursor to the row
 * it wants.
 */
#include "EcClaimList.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EcClaimFacade.h"
#include "Economy_Data.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "ZVDateEdit.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "OverviewRows.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace qor {

namespace {

// Length of the preset period: a list opened on 31 March starts at 1 March.
constexpr int kDaysBack = 30;

QString TextOf(const DataSet& row, const char* name)
{
    return row.FieldByName(QString::fromLatin1(name)).AsString();
}

int IntOf(const DataSet& row, const char* name)
{
    return row.FieldByName(QString::fromLatin1(name)).AsInteger();
}

// Text that is not a number gives 0, which Open takes to mean that no agreement was named.
int NumberParam(const TZVParamList& params, const QString& name)
{
    return params.GetParam(name).toInt();
}

} // namespace

// The order here is the order in the grid, and other code finds a column by its cell through
// ClaimColumnOf, so columns can be moved freely. Claim ID, Article, Ack, No ack, Net and Claim
// have to stay in the list, because the lookup, the footer and LoadList use their index without
// testing for -1. The entries marked false are filled like the others but hidden.
const QList<TClaimColumn>& TfrmEcClaimList::Columns()
{
    using enum TClaimCell;
    static const QList<TClaimColumn> columns = {
        {"Claim ID", ClaimID, 60},
        {"Prel.", Preliminary, 35},
        {"Article no", ArticleCode, 60},
        {"Article", Article, 150},
        {"Ver", Version, 30},
        {"Lvl", Level, 30},
        {"Ack", Ack, 70},
        {"No ack", NoAck, 70},
        {"Net", Net, 40},
        {"Fee", Fee, 70},
        {"Claim", Claim, 70},
        {"U", Units, 40},
        {"Payment", Payment, 60},
        {"Resp. care provider", CareProvider, 120},
        {"Specialty", Specialty, 120},
        {"Paym date", PaymentDate, 80},
        {"Patient", Patient, 150},
        {"Code number", CodeNumber, 100},
        {"Created", Created, 80},
        {"EcUnitID", EcUnitID, 0, false},
        {"OwnedByID", OwnedByID, 0, false},
        {"EcArticleID", EcArticleID, 0, false},
        {"PatientID", PatientID, 0, false},
        {"VisitDate", VisitDate, 0, false},
    };
    return columns;
}

// Both data sets start as empty objects, not null, so they can be dereferenced before the first
// load. Nothing is fetched here; that waits for InitializeFrame.
TfrmEcClaimList::TfrmEcClaimList(IFrameDataServices& frameData, const TZVOpenModuleCommand& command, QWidget* owner,
                                 TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_openCommand(command.ToString()), m_session(std::make_unique<TThisEcSession>(frameData)),
      m_agreement(std::make_unique<DataSet>()), m_claims(std::make_unique<DataSet>()),
      m_grid(Named(new TZVTreeList, QStringLiteral("cxGrid1")))
{
    setObjectName(QStringLiteral("frmEcClaimList"));
    SetCaption(tr("Claim list"));
    SetCanPrint(true);
    SetCanRefresh(true);
    QToolBar& bar = *ToolBar();
    connect(AddTextToolButton(bar, QStringLiteral("btnClose"), tr("Close")), &QToolButton::clicked, this,
            [this] { CloseFrame(); });
    // Editing asks the server for the newest version first, so it runs inside ReportingFailures;
    // viewing builds its command from the loaded row alone.
    connect(AddTextToolButton(bar, QStringLiteral("btnEdit"), tr("Edit")), &QToolButton::clicked, this,
            [this] { ReportingFailures([this] { EditFocusedClaim(); }); });
    connect(AddTextToolButton(bar, QStringLiteral("btnView"), tr("View")), &QToolButton::clicked, this,
            [this] { ViewFocusedClaim(); });
    AddSettingsButton(tr("Se&ttings"));
    // The last argument is the translation context of the captions and has to match the one their
    // translations are stored under.
    SetupClaimColumns(*m_grid, Columns(), "TfrmEcClaimList");
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_grid);
    WorkSpace()->setWidgetResizable(true);
    (new QVBoxLayout(SlidePanel()->Client()))->addWidget(BuildOptions());
    m_grid->SetOnDblClick([this] { ReportingFailures([this] { EditFocusedClaim(); }); });
}

TfrmEcClaimList::~TfrmEcClaimList() = default;

QWidget* TfrmEcClaimList::BuildOptions()
{
    auto* options = Named(new QWidget, QStringLiteral("PanelPeriod"));
    m_from = Named(new TZVDateEdit(options), QStringLiteral("DateEditFrom"));
    m_to = Named(new TZVDateEdit(options), QStringLiteral("DateEditTo"));
    for (QDateEdit* date : {m_from, m_to})
        date->setCalendarPopup(true);
    auto* update = Named(new QPushButton(tr("Update"), options), QStringLiteral("ButtonUpdate"));
    // Changing a date does not reload anything by itself: the new period is read the next time
    // LoadList runs, from this button or from a refresh.
    connect(update, &QPushButton::clicked, this, [this] { ReportingFailures([this] { LoadList(); }); });
    auto* layout = new QFormLayout(options);
    layout->addRow(tr("From:"), m_from);
    layout->addRow(tr("To:"), m_to);
    layout->addRow(update);
    return options;
}

void TfrmEcClaimList::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    const QDate today = CurrentClock().Now().date();
    // The dates must be set before Open, because the LoadList it ends with reads its period from
    // these two editors.
    m_from->setDate(today.addDays(-kDaysBack));
    m_to->setDate(today);
    // Set only when Open runs to its end, so a cancelled selection and a failure both leave it
    // false and close the frame.
    bool opened = false;
    ReportingFailures([this, &opened] { opened = Open(); });
    if (!opened)
        CloseFrame();
}

// Takes the module and agreement from the opening command and asks the user for whichever is
// missing. The module comes first because the agreement is chosen among those of that module.
// Returns false as soon as a selection is declined, before anything is loaded.
bool TfrmEcClaimList::Open()
{
    TZVOpenModuleCommand command;
    command.Parse(m_openCommand);
    m_session->ReadCommandParams(command);
    m_ecContractId = NumberParam(command.ParamCommand().ParamList(), QStringLiteral("EcContractID"));
    if (m_session->EcModuleID <= 0 && !SelectEconomyModule(*m_session))
        return false;
    if (m_ecContractId <= 0 && !SelectEcContract(m_session->Facade(), m_session->EcModuleID, m_ecContractId, 0))
        return false;
    // This row is kept for as long as the frame is open: the caption, the claim commands and the
    // printed header all read the agreement from it.
    m_agreement = FacadeProxy::Call(m_session->Facade(), EcClaimFacade::GetEcContract, m_ecContractId);
    m_agreement->First();
    SetCaption(tr("Claim list") + QStringLiteral(" - ") + TextOf(*m_agreement, "Name"));
    LoadList();
    return true;
}

QString TfrmEcClaimList::UserName(int userDataId) const
{
    return SessionFrameData().GetUserByDataID(userDataId).Name();
}

// Rebuilds everything from the server: totals, grid rows, footer and the visibility of the Net
// column. The guards are released in reverse order, also when a call throws, so the grid's update
// ends before the busy state does.
void TfrmEcClaimList::LoadList()
{
    BeginBusy();
    const auto end = qScopeGuard([this] { EndBusy(); });
    // The totals are added up claim by claim below, so without this reset a second load would
    // count on top of the first.
    InitClaimSummary(m_summary);
    m_grid->BeginUpdate();
    const auto endUpdate = qScopeGuard([this] { m_grid->EndUpdate(); });
    m_grid->Clear();
    // Both limits are sent as midnight at the start of their day, so the time of day never affects
    // the period.
    m_claims = FacadeProxy::Call(m_session->Facade(), EcClaimFacade::GetClaims, m_ecContractId,
                                 QDateTime(m_from->date(), QTime(0, 0)), QDateTime(m_to->date(), QTime(0, 0)));
    bool mixed = false;
    // Empty until the first claim has been read, so that claim has nothing to differ from.
    std::optional<bool> previousNet;
    for (m_claims->First(); !m_claims->Eof(); m_claims->Next()) {
        FillClaimRow(*m_grid->AddRow(0, false, QString()), *m_claims, Columns(), [this](int id) { return UserName(id); });
        AddClaimToSummary(*m_claims, m_summary, false);
        const bool net = m_claims->FieldByName(QStringLiteral("NetCompensation")).AsBoolean();
        // Comparing neighbours is enough, since a list holding both values must change somewhere.
        // Flags yes, yes, no set mixed at the third claim, and it then stays set.
        mixed = mixed || (previousNet && *previousNet != net);
        previousNet = net;
    }
    // An empty result gets no footer, so the grid stays blank instead of showing a row of zeros.
    if (m_summary.Count > 0)
        FillClaimFooter(*m_grid->AddRow(0, false, QString()), Columns(), m_summary, false);
    // The Net marks tell the user something only when claims differ; if all are net or none is,
    // the column is hidden.
    m_grid->GetColumn(ClaimColumnOf(Columns(), TClaimCell::Net))->SetVisible(mixed);
    // The loop leaves the cursor past the last claim, so it is put back on the first.
    m_claims->First();
}

// Moves the cursor of m_claims to the claim of the selected grid row, which callers rely on when
// they read fields afterwards. The match goes by the ID text in the grid, not by row position. The
// totals row is given no claim ID, so it is looked up as 0.
bool TfrmEcClaimList::LocateFocusedClaim() const
{
    const int selected = m_grid->GetSelectedIndex();
    if (selected < 0)
        return false;
    const QString id = CellText(m_grid->GetRow(selected), ClaimColumnOf(Columns(), TClaimCell::ClaimID));
    return m_claims->Locate(QStringLiteral("TrArticleClaimID"), id.toInt());
}

// The agreement is passed as a plain pointer into m_agreement, so the context should be used at
// once and not stored.
TClaimCommandContext TfrmEcClaimList::CommandContext() const
{
    return {m_session->EcModuleID, m_session->EcModuleName, m_ecContractId, m_agreement.get()};
}

void TfrmEcClaimList::EditFocusedClaim()
{
    // The order of the conditions matters: LocateFocusedClaim must succeed before the ID and
    // version are read from the current row. IsNewestClaimVersion tells the user itself when it
    // refuses, so nothing more is shown here.
    if (LocateFocusedClaim() &&
        IsNewestClaimVersion(m_session->Facade(), IntOf(*m_claims, "TrArticleClaimID"), IntOf(*m_claims, "Version")))
        ExecuteCommand(this, BuildClaimEditCommand(IntOf(*m_claims, "TrArticleClaimID"), *m_claims, CommandContext()));
}

void TfrmEcClaimList::ViewFocusedClaim()
{
    // There is no test for the newest version here, because the view command names the version of
    // the row and can show an older one.
    if (LocateFocusedClaim())
        ExecuteCommand(this, BuildClaimViewCommand(*m_claims, CommandContext()));
}

// Prints what the last LoadList fetched, without asking the server for the claims again. The
// claims become the main data set of the report, and a single header row carries the agreement,
// the user and the totals.
void TfrmEcClaimList::Print()
{
    BeginBusy();
    const auto end = qScopeGuard([this] { EndBusy(); });
    QString specialties, careProviders;
    int newVersions = 0;
    DataSet cancelled;
    const std::unique_ptr<DataSet> claimList = BuildClaimList(
        *m_claims, [this](int id) { return UserName(id); }, specialties, careProviders, false, cancelled, newVersions);
    DataSet header;
    // The string sizes go with the left() calls below, which cut each text to its field: 50
    // characters for names and 10 for the agreement code.
    const QList<FieldDef> fields = {{QStringLiteral("EcModuleName"), FieldType::String, 50},
                                    {QStringLiteral("CreatedDate"), FieldType::DateTime},
                                    {QStringLiteral("CreatedByName"), FieldType::String, 50},
                                    {QStringLiteral("AgreementID"), FieldType::Integer},
                                    {QStringLiteral("AgreementName"), FieldType::String, 50},
                                    {QStringLiteral("AgreementCode"), FieldType::String, 10},
                                    {QStringLiteral("NewAckumulatedReimb"), FieldType::Currency},
                                    {QStringLiteral("NewNOTAckumulatedReimb"), FieldType::Currency},
                                    {QStringLiteral("Count"), FieldType::Integer},
                                    {QStringLiteral("Units"), FieldType::Float},
                                    {QStringLiteral("FirstDate"), FieldType::DateTime},
                                    {QStringLiteral("LastDate"), FieldType::DateTime}};
    for (const FieldDef& def : fields)
        header.AddFieldDef(def);
    header.Append();
    header.FieldByName(QStringLiteral("EcModuleName")).SetAsString(m_session->EcModuleName.left(50));
    header.FieldByName(QStringLiteral("CreatedDate")).SetAsDateTime(QDateTime(CurrentClock().Now().date(), QTime(0, 0)));
    header.FieldByName(QStringLiteral("CreatedByName")).SetAsString(m_session->FrameData().LoginUser().Name().left(50));
    header.FieldByName(QStringLiteral("AgreementID")).SetValue(m_agreement->FieldByName(QStringLiteral("AgreementID")).Value());
    header.FieldByName(QStringLiteral("AgreementName")).SetAsString(TextOf(*m_agreement, "Name").left(50));
    header.FieldByName(QStringLiteral("AgreementCode")).SetAsString(TextOf(*m_agreement, "AgreementCode").left(10));
    // The totals come from m_summary, so they agree with the claims in the grid even if the dates
    // have been edited since without an update.
    header.FieldByName(QStringLiteral("NewAckumulatedReimb")).SetAsCurrencyRaw(m_summary.ReimbAccumulated);
    header.FieldByName(QStringLiteral("NewNOTAckumulatedReimb")).SetAsCurrencyRaw(m_summary.ReimbNotAccumulated);
    header.FieldByName(QStringLiteral("Count")).SetAsInteger(m_summary.Count);
    header.FieldByName(QStringLiteral("Units")).SetAsFloat(m_summary.Units);
    header.FieldByName(QStringLiteral("FirstDate")).SetAsDateTime(m_summary.FirstDate);
    header.FieldByName(QStringLiteral("LastDate")).SetAsDateTime(m_summary.LastDate);
    header.Post();
    TZVReportManager manager;
    manager.ReportName = QStringLiteral("Economy_ClaimList");
    manager.Party = Party();
    // header and claimList are local to this function, so the report has to be run before it
    // returns.
    manager.AddXDataset(header, QStringLiteral("HeaderInformation"));
    manager.AddMainDataSet(*claimList, QStringLiteral("ClaimList"));
    manager.SelectAndPrint();
}

bool RegisterEcClaimList()
{
    // Stores the function that creates this frame when the economy module is asked for a claim
    // list. It prefers the frame data of the module's party and falls back on the session's when
    // there is no party or the party has none.
    TZVEconomyData::TFrameMakers::Set(
        TEconomyFrame::ClaimList, [](TZVEconomyData& module, QWidget* owner, const TZVOpenModuleCommand& command) -> QWidget* {
            IFrameDataServices* frameData = module.Party() ? module.Party()->FrameData() : nullptr;
            return new TfrmEcClaimList(frameData ? *frameData : SessionFrameData(), command, owner);
        });
    return true;
}

} // namespace qor
