/*
 * Shows the claims of one claim basis in a grid under an HTML header, and turns a new basis into a
 * stored one. The constructor builds only widgets; InitializeFrame calls Open, which settles
 * module and contract, reads settings and loads claims, or closes the frame. State lives in
 * m_data, where TrClaimBasisID below 1 marks a new basis and a positive one switches the frame to
 * view mode. Actions on a claim first call LocateFocusedClaim, which moves the cursor of the
 * shared claims data set, then read fields from that record. LoadClaims is the common way to
 * refresh after a change.
 */
#include "EcClaimBasisView.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "DataSetValue.h"
#include "DateUtils.h"
#include "DefinedMacroCommands.h"
#include "DialogService.h"
#include "EcClaimBasisExportXML.h"
#include "EcClaimBasisPrintOut.h"
#include "EcClaimFacade.h"
#include "EcClaimRows.h"
#include "EcSelectDiagnose.h"
#include "EcModuleSettingsXML.h"
#include "EconomySettings.h"
#include "Economy_Data.h"
#include "EconomyFunctions.h"
#include "ClaimActions.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "ZVDateEdit.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVAddressFormList.h"
#include "ZVReportManager.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

namespace qor {

namespace {

// Pixel heights of the header. The constructor starts with the first, and SetViewMode switches to
// the second once the basis has an ID.
constexpr int kNewHeaderHeight = 178;
constexpr int kStoredHeaderHeight = 236;

using enum TClaimCell;
// The same list goes to SetupClaimColumns, FillClaimRow and FillClaimFooter, so column setup,
// claim rows and footers stay in step when an entry is added or moved.
const QList<TClaimColumn> kColumns = {
    {"Claim ID", ClaimID, 60},
    {"Canc", Cancelled, 35},
    {"Prel", Preliminary, 35},
    {"Resp. care provider", CareProvider, 120},
    {"Specialty", Specialty, 120},
    {"Art no", ArticleCode, 60},
    {"Article", Article, 150},
    {"Ver", Version, 30},
    {"Lvl", Level, 30},
    {"Ack", Ack, 70},
    {"No ack", NoAck, 70},
    {"Net reimbursement", Net, 60},
    {"Fee", Fee, 70},
    {"Claim", Claim, 70},
    {"U", Units, 40},
    {"Paym date", PaymentDate, 80},
    {"Payment", Payment, 60},
    {"Patient", Patient, 150},
    {"Code number", CodeNumber, 100},
    {"Created", Created, 80},
    {"EcUnitID", EcUnitID, 0, false},
    {"OwnedByID", OwnedByID, 0, false},
    {"EcArticleID", EcArticleID, 0, false},
    {"PatientID", PatientID, 0, false},
    {"TrArticleID", TrArticleID, 0, false},
    {"Dia", Diagnosis, 30, false},
    {"VisitDate", VisitDate, 0, false},
};

QString TextOf(const DataSet& row, const char* name)
{
    return row.FieldByName(QString::fromLatin1(name)).AsString();
}

int IntOf(const DataSet& row, const char* name)
{
    return row.FieldByName(QString::fromLatin1(name)).AsInteger();
}

// Currency travels as its raw 64-bit integer, so copying an amount from one data set to another
// involves no floating-point rounding.
qint64 RawOf(const DataSet& row, const char* name)
{
    return row.FieldByName(QString::fromLatin1(name)).AsCurrencyRaw();
}

QString ShortDate(const QDateTime& value)
{
    return DateToShortStr(false, value);
}

QString Escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// The name of the paying party in the address register.
QString AddressName(int addressId)
{
    TZVAddressFormList addresses;
    return addresses.GetAddressField(addressId, QStringLiteral("Name"));
}

// Empty or non-numeric text gives nullopt, so the caller picks the default. "0" and "-1" do parse
// and come back as values, which is why Open tests the sign of the IDs separately.
std::optional<int> NumberParam(const TZVParamList& params, const QString& name)
{
    bool ok = false;
    const int value = params.GetParam(name).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

// Nothing is loaded here. The command is kept as text until Open parses it, so selection dialogs
// and load errors occur in InitializeFrame and not during construction. The name lookup given to
// m_data answers IDs of 0 or less with an empty string without asking the session.
TfrmEcClaimBasisView::TfrmEcClaimBasisView(IFrameDataServices& frameData, const TZVOpenModuleCommand& command, QWidget* owner,
                                           TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_openCommand(command.ToString()), m_session(std::make_unique<TThisEcSession>(frameData)),
      m_data(std::make_unique<TClaimBasisData>(
          frameData.Facade(),
          [](int userDataId) { return userDataId > 0 ? SessionFrameData().GetUserByDataID(userDataId).Name() : QString(); })),
      m_header(Named(new QTextBrowser, QStringLiteral("RichViewHeader"))),
      m_grid(Named(new TZVTreeList, QStringLiteral("cxGrid1")))
{
    setObjectName(QStringLiteral("frmEcClaimBasisView"));
    SetCaption(tr("Claim basis"));
    SetCanPrint(true);
    SetCanRefresh(true);
    BuildToolBar();
    m_header->setFixedHeight(kNewHeaderHeight);
    SetupColumns();
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_header);
    back->addWidget(m_grid);
    WorkSpace()->setWidgetResizable(true);
    (new QVBoxLayout(SlidePanel()->Client()))->addWidget(BuildSettings());
    // Focus can move by mouse, by keyboard or by selection, and the enabled state of the buttons
    // depends on the focused row, so all three events recompute it.
    m_grid->SetOnClick([this] { UpdateButtons(); });
    m_grid->SetOnKeyUp([this](int&, Qt::KeyboardModifiers) { UpdateButtons(); });
    m_grid->SetOnSelectRow([this](int) { UpdateButtons(); });
    // A double click bypasses the Edit button and its enabled state, so EditFocusedClaim has to
    // check the claim itself.
    m_grid->SetOnDblClick([this] { ReportingFailures([this] { EditFocusedClaim(); }); });
}

TfrmEcClaimBasisView::~TfrmEcClaimBasisView() = default;

void TfrmEcClaimBasisView::BuildToolBar()
{
    QToolBar& bar = *ToolBar();
    // The callable is copied into the connected lambda because it must outlive this method.
    // Passing this as context ends the connection when the frame is destroyed. Handlers run
    // through ReportingFailures because Qt does not support exceptions leaving a slot.
    const auto button = [this, &bar](const char* name, const QString& text, auto run) {
        QToolButton* made = AddTextToolButton(bar, QString::fromLatin1(name), text);
        connect(made, &QToolButton::clicked, this, [run] { ReportingFailures(run); });
        return made;
    };
    button("btnClose", tr("Close"), [this] { CloseFrame(); });
    m_createFilesButton = button("btnCreateFiles", tr("Create file(s)"), [this] { RunPluginReports(); });
    m_edit = button("btnEdit", tr("&Edit"), [this] { EditFocusedClaim(); });
    m_view = button("btnView", tr("&View "), [this] { ViewFocusedClaim(); });
    m_create = button("btnCreateClaimBasis", tr("Create claim basis"), [this] { CreateClaimBasis(); });
    m_confirm = button("btnConfirmClaim", tr("Confirm claim"), [this] { ConfirmFocusedClaim(); });
    m_diagnosis = button("btnDiagnosis", tr("Edit/View diagnosis"), [this] { EditFocusedDiagnosis(); });
    // Qt toggles a checkable button before it emits clicked, so FillGrid already reads the new
    // state. Regrouping only rebuilds the rows from the loaded claims; nothing is fetched again.
    m_group = button("btnGroupByCareProv", tr("Group by care prov"), [this] { FillGrid(); });
    m_group->setCheckable(true);
    // The empty name makes ExportClaimBasis ask for a file.
    button("btnExportXML", tr("Export to XML"), [this] { ExportClaimBasis(QString()); });
    AddSettingsButton(tr("Se&ttings"));
}

QWidget* TfrmEcClaimBasisView::BuildSettings()
{
    auto* group = Named(new QGroupBox(tr("Claim basis settings")), QStringLiteral("GroupBoxSettings"));
    m_settings = group;
    m_createFiles = Named(new QCheckBox(tr("Create file(s)"), group), QStringLiteral("CheckBoxCreateFiles"));
    m_includeUpTo = Named(new TZVDateEdit(group), QStringLiteral("DateEditIncludeUpTo"));
    m_includeUpTo->setCalendarPopup(true);
    // InitializeFrame sets the date before Open has run, and that emits dateChanged too. m_opened
    // is still false then, which keeps the handler from loading claims before module and contract
    // are known. A stored basis does not reload on a date change.
    connect(m_includeUpTo, &QDateEdit::dateChanged, this, [this] {
        if (m_opened && m_data->TrClaimBasisID < 1)
            ReportingFailures([this] { LoadClaims(); });
    });
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_createFiles);
    auto* date = new QHBoxLayout;
    date->addWidget(new QLabel(tr("Include up to:"), group));
    date->addWidget(m_includeUpTo);
    layout->addLayout(date);
    layout->addStretch();
    return group;
}

void TfrmEcClaimBasisView::SetupColumns()
{
    SetupClaimColumns(*m_grid, kColumns, "TfrmEcClaimBasisView");
}

// The date has to be set before Open, since LoadClaims reads it from the editor. m_opened is set
// last, so that only later date changes trigger a reload.
void TfrmEcClaimBasisView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_includeUpTo->setDate(CurrentClock().Now().date());
    // Starts as false so that a failure inside Open, which never reaches the assignment, closes
    // the frame just as a cancelled selection does.
    bool opened = false;
    ReportingFailures([this, &opened] { opened = Open(); });
    m_opened = opened;
    if (!opened)
        CloseFrame();
}

// Returns false when the user cancels the module or contract selection, or when no claims are
// loaded. The module must be settled first, because the contract selection, the plugin reports and
// the settings are all looked up by its ID.
bool TfrmEcClaimBasisView::Open()
{
    TZVOpenModuleCommand command;
    command.Parse(m_openCommand);
    const TZVParamList& params = command.ParamCommand().ParamList();
    m_session->ReadCommandParams(command);
    // A missing or unreadable ID becomes 0, which for TrClaimBasisID means a new basis and for
    // EcContractID means that none is chosen yet.
    m_data->TrClaimBasisID = NumberParam(params, QStringLiteral("TrClaimBasisID")).value_or(0);
    m_data->EcContractID = NumberParam(params, QStringLiteral("EcContractID")).value_or(0);
    if (m_session->EcModuleID <= 0 && !SelectEconomyModule(*m_session))
        return false;
    m_data->EcModuleID = m_session->EcModuleID;
    m_data->EcModuleName = m_session->EcModuleName;
    const FacadeSession facade = m_session->Facade();
    // The contract is asked for only when a new basis comes without one. With TrClaimBasisID 42
    // and EcContractID 0 the dialog is skipped.
    if (m_data->EcContractID <= 0 && m_data->TrClaimBasisID <= 0 &&
        !SelectEcContract(facade, m_session->EcModuleID, m_data->EcContractID, 0))
        return false;
    const FacadeDataSet plugins = FacadeProxy::Call(facade, EcClaimFacade::GetPluginReports, int(m_session->EcModuleID));
    // IDs are appended without clearing the list, so this must run once per frame; a second run
    // would start each report twice.
    for (plugins->First(); !plugins->Eof(); plugins->Next())
        m_pluginReports << QUuid::fromString(TextOf(*plugins, "PluginReportID"));
    m_createFilesButton->setEnabled(!m_pluginReports.isEmpty());
    m_createFiles->setEnabled(!m_pluginReports.isEmpty());
    m_createFiles->setChecked(!m_pluginReports.isEmpty());
    const IXMLEcModuleCommonSettings settings = LoadEcModuleSettings(facade, m_session->EcModuleID);
    m_diagnosisRequiredLevel = settings->DiagnosisRequiredLevel();
    // Must come before LoadClaims: for a stored basis, SetViewMode hides this button again,
    // whatever the setting says. The same order lets the "New" caption below be replaced by the
    // one with the basis number.
    ShowOnToolBar(m_diagnosis, settings->AddDiagnosisToArticle() > 0);
    m_groupClaimBasisPrintOut = settings->GroupClaimBasisPrintOutByEcUnitID();
    m_exportToDefault = settings->ExportEcClaimBasisToDefaultXML();
    m_defaultExportPath = settings->EcClaimBasisDefaultXMLPath();
    SetCaption(tr("Claim basis") + QStringLiteral(" - ") + tr("New"));
    // The frame has nothing to show without claims, so after the message the false result makes
    // InitializeFrame close it.
    if (!LoadClaims()) {
        Dialogs().ShowMessage({tr("Confirm claim basis"), tr("No new claims found."), MsgDlgType::mtError, mbOK});
        return false;
    }
    UpdateButtons();
    return true;
}

// Matches only a ClaimBasisView command carrying this frame's basis ID. The test for an empty ID
// matters because empty text converts to 0, which would equal the ID of a new, unsaved basis. A
// match also has a side effect: the header is rendered again, with the agreement reloaded, which
// is why constness is cast away.
bool TfrmEcClaimBasisView::IsSameCommand(const QString& paramCommand) const
{
    TZVModuleParamCommand params(paramCommand);
    const QString basis = params.ParamList().GetParam(QStringLiteral("TrClaimBasisID"));
    if (params.ParamList().GetParam(QStringLiteral("Name")) != QStringLiteral("ClaimBasisView") || basis.isEmpty() ||
        basis.toInt() != m_data->TrClaimBasisID)
        return false;
    auto* self = const_cast<TfrmEcClaimBasisView*>(this);
    self->BeginBusy();
    const auto end = qScopeGuard([self] { self->EndBusy(); });
    ReportingFailures([self] { self->RenderHeader(); });
    return true;
}

// Reloads the claims and rebuilds everything drawn from them. Grid and header are refreshed even
// when the load returns false, so they do not keep showing earlier claims. Selection-dependent
// buttons are not updated here; Open and CreateClaimBasis call UpdateButtons afterwards.
bool TfrmEcClaimBasisView::LoadClaims()
{
    BeginBusy();
    // The guard pairs BeginBusy with EndBusy also when the load throws.
    const auto end = qScopeGuard([this] { EndBusy(); });
    if (m_data->TrClaimBasisID > 0)
        SetViewMode();
    const bool loaded = m_data->LoadClaims(m_includeUpTo->date(), CurrentClock().Now(),
                                           m_session->FrameData().LoginUser().Name());
    ShowOnToolBar(m_createFilesButton, !m_pluginReports.isEmpty());
    // The units and net columns appear only when the loaded claims have something to put in them,
    // so this is decided anew after each load.
    m_grid->GetColumn(colUnits)->SetVisible(m_data->UnitsTotal() > 0);
    m_grid->GetColumn(colNet)->SetVisible(m_data->HasNetClaim());
    FillGrid();
    RenderHeader();
    return loaded;
}

// Removes what only makes sense for a new basis: the settings with the date limit, the create
// button and the diagnosis button. Nothing here brings them back, so the switch is one-way.
// Repeated calls set the same state, which matters because LoadClaims calls this on each load of a
// stored basis.
void TfrmEcClaimBasisView::SetViewMode()
{
    m_settings->hide();
    SlidePanel()->hide();
    ShowOnToolBar(m_create, false);
    ShowOnToolBar(m_diagnosis, false);
    ShowCaption(tr("Claim basis") + QStringLiteral(" (") + QString::number(m_data->TrClaimBasisID) + QStringLiteral(")"));
    m_header->setFixedHeight(kStoredHeaderHeight);
}

// Fills the row from the record the claims cursor stands on, so the caller has to position it
// first.
void TfrmEcClaimBasisView::FillRow(TZVTreeListRow& row)
{
    FillClaimRow(row, m_data->Claims(), kColumns, [this](int id) { return m_data->UserName(id); });
}

// Makes one pass over the claims per group, with totals started afresh and written to a footer row
// after the group's claims. Grouped by 3 care providers, 100 claims are visited 300 times, and
// each pass keeps those whose OwnedBy matches. Ungrouped, there is a single pass and one footer.
void TfrmEcClaimBasisView::FillGrid()
{
    m_grid->BeginUpdate();
    const auto end = qScopeGuard([this] { m_grid->EndUpdate(); });
    m_grid->Clear();
    DataSet& claims = m_data->Claims();
    const bool grouped = m_group->isChecked();
    // The -1 only makes the loop run once when ungrouped; it is not compared with any owner,
    // because the test below checks grouped first.
    const QList<int> owners = grouped ? m_data->CareProviders() : QList<int>{-1};
    for (const int owner : owners) {
        TZVTreeListRow* group = nullptr;
        if (grouped) {
            group = m_grid->AddRow(0, true, QString());
            group->SetIsGroup(true);
            SetCellText(*group, colCareProvider, m_data->UserName(owner));
        }
        TClaimSummary totals;
        InitClaimSummary(totals);
        for (claims.First(); !claims.Eof(); claims.Next()) {
            if (grouped && IntOf(claims, "OwnedBy") != owner)
                continue;
            // Grouped claims become children of the group row, and ungrouped ones become top-level
            // rows. The footer below follows the same choice.
            FillRow(group ? *group->AddChildRow(QString()) : *m_grid->AddRow(0, false, QString()));
            AddClaimToSummary(claims, totals, false);
        }
        FillClaimFooter(group ? *group->AddChildRow(QString()) : *m_grid->AddRow(0, false, QString()), kColumns, totals, true);
    }
    // The loops leave the cursor past the last record, so it is put back on a real one for code
    // that reads the current claim.
    claims.First();
}

// Builds three lists of plain text lines and turns them into a table with one cell per list. The
// agreement is loaded again on each call, while the summary, specialties and care providers come
// from the last load of claims.
void TfrmEcClaimBasisView::RenderHeader()
{
    const DataSet& agreement = m_data->LoadAgreement();
    const bool isNew = m_data->TrClaimBasisID < 1;
    const TClaimSummary& summary = m_data->Summary();
    QStringList info = {isNew ? tr("New claim basis") : QStringLiteral("# ") + QString::number(m_data->TrClaimBasisID),
                        m_data->EcModuleName, ShortDate(m_data->Created), m_data->CreatedByName, tr("Occuring specialties:")};
    for (const TOccuringEcUnitRecord& unit : m_data->Specialties())
        info << unit.EcUnitName;
    info << tr("Occuring care providers:");
    for (const int owner : m_data->CareProviders())
        info << m_data->UserName(owner);
    QStringList contract = {tr("ID:") + QLatin1Char(' ') + TextOf(agreement, "AgreementID"),
                            tr("Name:") + QLatin1Char(' ') + TextOf(agreement, "Name")};
    if (IntOf(agreement, "AddressID") > 0)
        contract << tr("Responsible for funding:") + QLatin1Char(' ') + AddressName(IntOf(agreement, "AddressID"));
    // The current level and accumulated amount are shown only while the basis is new.
    // ReimbursementLevel returns the level and writes the amount through its second argument, so
    // it must run before the lines are composed.
    if (isNew) {
        DataSet& editable = m_data->Agreement();
        qint64 accumulated = 0;
        const int level = ReimbursementLevel(editable, accumulated);
        contract << tr("Current reimb level:") + QLatin1Char(' ') + QString::number(level)
                 << tr("Ack reimbursement:") + QLatin1Char(' ') + EcCurrencyText(accumulated);
    }
    QStringList totals = {tr("Count:") + QLatin1Char(' ') + QString::number(summary.Count),
                          tr("Reimb (Ackumulate):") + QLatin1Char(' ') + EcCurrencyText(summary.ReimbAccumulated),
                          tr("Reimb (No ack):") + QLatin1Char(' ') + EcCurrencyText(summary.ReimbNotAccumulated),
                          tr("Claim total:") + QLatin1Char(' ') + EcCurrencyText(summary.ClaimTotal)};
    // Units are shown with two decimals in the default locale, so 12.5 appears as 12.50 or 12,50.
    if (summary.Units > 0)
        totals << tr("Units:") + QLatin1Char(' ') + QLocale().toString(summary.Units, 'f', 2);
    if (!isNew)
        totals << tr("Period") + QLatin1Char(' ') + ShortDate(summary.FirstDate) + QStringLiteral(" - ") +
                      ShortDate(summary.LastDate);
    if (summary.CancelledCount > 0)
        totals << tr("Retroactive cancellations:") + QLatin1Char(' ') + QString::number(summary.CancelledCount);
    // Each line is escaped before joining, so a name such as "A & B" or one containing "<" shows
    // as text, while the <br> separators remain markup.
    const auto cell = [](const QStringList& lines) {
        QStringList escaped;
        for (const QString& line : lines)
            escaped << Escaped(line);
        return QStringLiteral("<td width=\"250\" valign=\"top\">%1</td>").arg(escaped.join(QStringLiteral("<br>")));
    };
    const auto heading = [](const QString& text) {
        return QStringLiteral("<th width=\"250\" bgcolor=\"#f0f0f0\" align=\"left\">%1</th>").arg(Escaped(text));
    };
    // All six texts go into one arg call, which replaces the markers in a single pass. With
    // chained calls, a "%2" inside a care provider's name would be taken for a marker.
    m_header->setHtml(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\"><tr>%1%2%3</tr><tr>%4%5%6</tr></table>")
                          .arg(heading(tr("Info")), heading(tr("Agreement")), heading(tr("Claim basis summary")), cell(info),
                               cell(contract), cell(totals)));
}

// Despite being const, this moves the cursor of the shared claims data set to the focused claim.
// Callers rely on that and read its fields straight afterwards, so they must not go on when it
// returns false. No selection, a group row and an ID that is not found all give false.
bool TfrmEcClaimBasisView::LocateFocusedClaim() const
{
    const int selected = m_grid->GetSelectedIndex();
    const TZVTreeListRow* row = selected < 0 ? nullptr : m_grid->GetRow(selected);
    if (!row || row->GetIsGroup())
        return false;
    return m_data->Claims().Locate(QStringLiteral("TrArticleClaimID"), CellText(row, colClaimID).toInt());
}

// Judges by the text in the grid cell rather than by the data set: any text in the preliminary
// column counts as yes.
bool TfrmEcClaimBasisView::FocusedIsPreliminary() const
{
    const int selected = m_grid->GetSelectedIndex();
    return selected >= 0 && !CellText(m_grid->GetRow(selected), colPrel).isEmpty();
}

// The location step has to come first, since the Cancelled test reads the record it finds. A
// cancelled claim can still be viewed but not edited, and only a preliminary one can be confirmed.
void TfrmEcClaimBasisView::UpdateButtons()
{
    const bool focused = LocateFocusedClaim();
    m_confirm->setEnabled(focused && FocusedIsPreliminary());
    m_diagnosis->setEnabled(focused);
    m_edit->setEnabled(focused && IntOf(m_data->Claims(), "Cancelled") != 1);
    m_view->setEnabled(focused);
}

void TfrmEcClaimBasisView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    UpdateButtons();
}

// Leaves the basis new if the user declines a question, if required diagnoses are missing, or if
// creation gives no positive ID. The questions come before anything is written, and preliminary
// claims are confirmed before the basis is created.
void TfrmEcClaimBasisView::CreateClaimBasis()
{
    // Read once, so that the question, both counts and the creation use the same date limit.
    const QDate upTo = m_includeUpTo->date();
    if (Dialogs().ShowMessage(
            {tr("Confirm claim basis"),
             tr("Creating claim basis including claims up to %1. Do you want to proceed?").arg(DateToShortStr(upTo)),
             MsgDlgType::mtConfirmation, mbYesNo, mbYes}) != mrYes)
        return;
    BeginBusy();
    const auto end = qScopeGuard([this] { EndBusy(); });
    // Level 0 skips the count. With 4 claims lacking a diagnosis, level 1 asks whether to
    // continue, while level 2 reports the number and stops. With none missing, both levels go on
    // silently.
    if (m_diagnosisRequiredLevel > 0) {
        const int missing = m_data->CountClaimsWithoutDiagnosis(upTo);
        if (missing > 0 && m_diagnosisRequiredLevel == 1 &&
            Dialogs().ShowMessage({tr("New claim basis"),
                                   tr("There are %1 claims without diagnoses. Do you want to continue anyway?").arg(missing),
                                   MsgDlgType::mtConfirmation, mbYesNo}) != mrYes)
            return;
        if (missing > 0 && m_diagnosisRequiredLevel == 2) {
            Dialogs().ShowMessage({tr("New claim basis"),
                                   tr("There are %1 claims without diagnoses. You have to add diagnoses to \r\nthese "
                                      "claims before you can create this claim basis")
                                       .arg(missing),
                                   MsgDlgType::mtInformation, mbOK});
            return;
        }
    }
    const int unconfirmed = m_data->UnconfirmedClaims(upTo);
    if (unconfirmed > 0) {
        if (Dialogs().ShowMessage(
                {tr("New claim basis"),
                 tr("%1 claims has not been confirmed. Do you want to confirm them all and continue?").arg(unconfirmed),
                 MsgDlgType::mtConfirmation, mbYesNo}) != mrYes)
            return;
        m_data->ConfirmUnconfirmedClaims(m_session->FrameData().LoginUser().DataID(), CurrentClock().Now());
    }
    if (m_data->CreateClaimBasis(upTo) <= 0)
        return;
    // The view is switched and reloaded before the export, printout and plugin reports, because
    // these read the basis ID, claims and totals from m_data.
    SetViewMode();
    LoadClaims();
    UpdateButtons();
    if (m_exportToDefault)
        ExportClaimBasis(m_defaultExportPath);
    // Cancelling the choice of printouts only skips printing; the plugin reports below still run
    // if their box is checked.
    Print();
    if (m_createFiles->isChecked())
        RunPluginReports();
}

// Reloads only when ConfirmClaim returns true, so a refused confirmation leaves grid and selection
// as they are.
void TfrmEcClaimBasisView::ConfirmFocusedClaim()
{
    if (LocateFocusedClaim() && ConfirmClaim(m_session->Facade(), IntOf(m_data->Claims(), "TrArticleClaimID")))
        LoadClaims();
}

// The context holds a pointer to the agreement owned by m_data. Use it at once to build a command,
// and do not keep it beyond the life of the view.
TClaimCommandContext TfrmEcClaimBasisView::CommandContext() const
{
    return {m_session->EcModuleID, m_session->EcModuleName, m_data->EcContractID, &m_data->Agreement()};
}

// Repeats the cancelled check because a double click also leads here. The version is checked
// through the facade, since another version may have been made after these claims were loaded.
void TfrmEcClaimBasisView::EditFocusedClaim()
{
    if (!LocateFocusedClaim() || IntOf(m_data->Claims(), "Cancelled") == 1 ||
        !IsNewestClaimVersion(m_session->Facade(), IntOf(m_data->Claims(), "TrArticleClaimID"),
                              IntOf(m_data->Claims(), "Version")))
        return;
    ExecuteCommand(this, BuildClaimEditCommand(IntOf(m_data->Claims(), "TrArticleClaimID"), m_data->Claims(), CommandContext()));
}

void TfrmEcClaimBasisView::ViewFocusedClaim()
{
    if (LocateFocusedClaim())
        ExecuteCommand(this, BuildClaimViewCommand(m_data->Claims(), CommandContext()));
}

// A claim without a diagnosis can be given one by any user who gets here. An existing diagnosis is
// shown only to the claim's owner: with owner 17 and user 23 the method stops before fetching it.
// Owner 0 means no such restriction applies.
void TfrmEcClaimBasisView::EditFocusedDiagnosis()
{
    if (!LocateFocusedClaim())
        return;
    const DataSet& claims = m_data->Claims();
    // Copied before the dialog opens, so the diagnosis is saved to the article chosen at the start
    // even if the claims cursor moves meanwhile.
    const int trArticleId = IntOf(claims, "TrArticleID");
    const FacadeSession facade = m_session->Facade();
    TZVEconomySettings settings(*SessionFrameData().Settings(), m_session->EcModuleID);
    const QString shortList = settings.DiagnoseList();
    TFormEcSelectDiagnose dialog(this);
    dialog.SetShortList(shortList);
    if (!claims.FieldByName(QStringLiteral("DiagnoseCode")).IsNull()) {
        const int owner = IntOf(claims, "OwnedBy");
        if (owner != 0 && owner != m_session->FrameData().LoginUser().DataID()) {
            Dialogs().ShowMessage({tr("View claim diagnosis"),
                                   tr("Only the responsible care provider can view the claim diagnosis."),
                                   MsgDlgType::mtInformation, mbOK});
            return;
        }
        const FacadeDataSet article = FacadeProxy::Call(facade, EcClaimFacade::GetClaimArticle, trArticleId);
        dialog.CodeEdit().setText(TextOf(*article, "DiagnoseCode"));
        dialog.TextEdit().setText(TextOf(*article, "DiagnoseName"));
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The short list is a user setting apart from the claim. It is written only when changed, and
    // it is kept even if saving the diagnosis below returns false.
    if (dialog.ShortListText() != shortList)
        settings.SetDiagnoseList(dialog.ShortListText());
    if (SetArticleDiagnosis(facade, trArticleId, dialog.CodeEdit().text(), dialog.TextEdit().text()))
        LoadClaims();
}

// With a name given, as after creation, the file is written without asking. An empty name opens
// the save dialog, and cancelling that writes nothing.
void TfrmEcClaimBasisView::ExportClaimBasis(const QString& fileName)
{
    QString target = fileName;
    if (target.isEmpty()) {
        const QStringList chosen = Dialogs().ChooseFiles({FileRequest::Kind::Save, tr("Export to XML"), QString(),
                                                          QStringLiteral("XML files (*.xml);;All files (*)"),
                                                          QStringLiteral("xml")});
        if (chosen.isEmpty())
            return;
        target = chosen.first();
    }
    TClaimBasisExport document = NewClaimBasisExport();
    m_data->WriteExport(document.Root(), AddressName);
    SaveClaimBasisExport(document.Document(), target);
}

// Prints all claims as one part, or one part per specialty when the module setting asks for it.
// The choice is made once and applies to all parts, so the user is not asked again for each
// specialty.
void TfrmEcClaimBasisView::Print()
{
    TFormSelectClaimBasisPrintOut choice(this);
    if (choice.exec() != QDialog::Accepted)
        return;
    const bool summary = choice.CheckBoxSummary->isChecked();
    const bool list = choice.CheckBoxList->isChecked();
    DataSet& claims = m_data->Claims();
    if (!m_groupClaimBasisPrintOut) {
        PrintClaimBasisPart(claims, false, summary, list);
        return;
    }
    for (const TOccuringEcUnitRecord& unit : m_data->Specialties()) {
        // The ID is copied into the filter, so the filter does not depend on the loop variable.
        claims.SetFilter(
            [id = unit.EcUnitID](const Record& record) { return record[QStringLiteral("EcUnitID")].AsInteger() == id; });
        claims.SetFiltered(true);
        // The claims data set is shared with the grid and the buttons. Declared inside the loop,
        // the guard lifts the filter after each specialty, and also if printing throws; otherwise
        // later lookups would miss claims of other specialties.
        const auto unfilter = qScopeGuard([&claims] { claims.SetFiltered(false); });
        PrintClaimBasisPart(claims, true, summary, list);
    }
}

// Expects claims to be filtered already when grouped is true; the flag itself only picks the
// report and its sort order. BuildClaimList returns the rows to print and also fills the two name
// lists, the cancelled claims and the version count, so it must run before the header record is
// written.
void TfrmEcClaimBasisView::PrintClaimBasisPart(DataSet& claims, bool grouped, bool summary, bool list)
{
    BeginBusy();
    const auto end = qScopeGuard([this] { EndBusy(); });
    QString specialties, careProviders;
    int newVersions = 0;
    DataSet cancelled;
    const std::unique_ptr<DataSet> claimList = BuildClaimList(
        claims, [this](int id) { return m_data->UserName(id); }, specialties, careProviders, true, cancelled, newVersions);
    const DataSet& agreement = m_data->Agreement();
    const TClaimSummary& totals = m_data->Summary();
    DataSet header;
    // The string sizes here and the left() calls below belong together: widening a field without
    // its cut, or the reverse, loses text or exceeds the field. The two name lists also drop their
    // first two characters, so ", A, B" becomes "A, B" before the cut at 200.
    const QList<FieldDef> fields = {{QStringLiteral("TrClaimBasisID"), FieldType::Integer},
                                    {QStringLiteral("EcModuleName"), FieldType::String, 50},
                                    {QStringLiteral("CreatedDate"), FieldType::DateTime},
                                    {QStringLiteral("CreatedByName"), FieldType::String, 50},
                                    {QStringLiteral("OccuringSpecialties"), FieldType::String, 200},
                                    {QStringLiteral("OccuringCareProviders"), FieldType::String, 200},
                                    {QStringLiteral("AgreementID"), FieldType::Integer},
                                    {QStringLiteral("AgreementName"), FieldType::String, 50},
                                    {QStringLiteral("AgreementCode"), FieldType::String, 10},
                                    {QStringLiteral("CurrentReimbursementLevel"), FieldType::Integer},
                                    {QStringLiteral("TotalAckumulatedReimbursement"), FieldType::Currency},
                                    {QStringLiteral("NewAckumulatedReimb"), FieldType::Currency},
                                    {QStringLiteral("Units"), FieldType::Float},
                                    {QStringLiteral("NewNOTAckumulatedReimb"), FieldType::Currency},
                                    {QStringLiteral("Count"), FieldType::Integer},
                                    {QStringLiteral("FirstDate"), FieldType::DateTime},
                                    {QStringLiteral("LastDate"), FieldType::DateTime},
                                    {QStringLiteral("NewVersionsSent"), FieldType::Integer}};
    for (const FieldDef& def : fields)
        header.AddFieldDef(def);
    header.Append();
    const auto set = [&header](const char* name, const QVariant& value) {
        header.FieldByName(QString::fromLatin1(name)).SetValue(value);
    };
    set("TrClaimBasisID", m_data->TrClaimBasisID);
    set("EcModuleName", m_data->EcModuleName.left(50));
    set("CreatedDate", m_data->Created);
    set("CreatedByName", m_data->CreatedByName.left(50));
    set("OccuringSpecialties", specialties.mid(2).left(200));
    set("OccuringCareProviders", careProviders.mid(2).left(200));
    set("AgreementID", IntOf(agreement, "AgreementID"));
    set("AgreementName", TextOf(agreement, "Name").left(50));
    set("AgreementCode", TextOf(agreement, "AgreementCode").left(10));
    set("CurrentReimbursementLevel", IntOf(agreement, "CurrentReimbLevel"));
    // The three amounts bypass the QVariant setter and are stored as raw currency, keeping them
    // exact.
    header.FieldByName(QStringLiteral("TotalAckumulatedReimbursement")).SetAsCurrencyRaw(RawOf(agreement, "AckReimbursement"));
    header.FieldByName(QStringLiteral("NewAckumulatedReimb")).SetAsCurrencyRaw(totals.ReimbAccumulated);
    header.FieldByName(QStringLiteral("NewNOTAckumulatedReimb")).SetAsCurrencyRaw(totals.ReimbNotAccumulated);
    set("Units", totals.Units);
    set("Count", totals.Count);
    set("FirstDate", totals.FirstDate);
    set("LastDate", totals.LastDate);
    set("NewVersionsSent", newVersions);
    header.Post();
    // Captures by reference, which works because it is called only within this method, while
    // header, cancelled and claimList still exist. Each call sorts the shared list anew, so the
    // summary and the list can be printed from the same rows in different orders.
    const auto print = [&](const QString& item, const QString& sort) {
        claimList->SetSort(sort);
        TZVReportManager manager;
        manager.ReportName = item;
        manager.Party = Party();
        manager.AddXDataset(header, QStringLiteral("HeaderInformation"));
        manager.AddXDataset(cancelled, QStringLiteral("CancelledClaimsInPrevClaimBasis"));
        manager.AddMainDataSet(*claimList, QStringLiteral("ClaimList"));
        manager.SelectAndPrint();
    };
    // The two choices are independent: both may print, one after the other, or neither.
    if (summary)
        print(grouped ? QStringLiteral("Economy_ClaimBasis_GroupEcUnit") : QStringLiteral("Economy_ClaimBasis"),
              grouped ? QStringLiteral("EcUnitID ASC, ArticleCode ASC") : QStringLiteral("ArticleCode ASC"));
    if (list)
        print(QStringLiteral("Economy_ClaimBasisList"), QString());
}

// Runs one command per plugin report, in the order Open read them, each with the basis ID as
// parameter. An empty list does nothing.
void TfrmEcClaimBasisView::RunPluginReports()
{
    for (const QUuid& plugin : m_pluginReports) {
        TZVRunReportMacroCommand run;
        run.SetDllID(plugin);
        run.SetRunParam(m_data->TrClaimBasisID);
        run.SetButtonState(QStringLiteral("hideall"));
        ExecuteCommand(this, run.GetCommandText());
    }
}

// Both frame kinds share one maker, because the difference lies in the command: Open treats a
// positive TrClaimBasisID as a stored basis and anything else as a new one.
bool RegisterEcClaimBasisView()
{
    const auto make = [](TZVEconomyData& module, QWidget* owner, const TZVOpenModuleCommand& command) -> QWidget* {
        // A module without a party, or a party without frame data, falls back to the session's
        // frame data, so the constructor gets a valid reference.
        IFrameDataServices* frameData = module.Party() ? module.Party()->FrameData() : nullptr;
        return new TfrmEcClaimBasisView(frameData ? *frameData : SessionFrameData(), command, owner);
    };
    TZVEconomyData::TFrameMakers::Set(TEconomyFrame::ClaimBasisView, make);
    TZVEconomyData::TFrameMakers::Set(TEconomyFrame::NewClaimBasis, make);
    return true;
}

} // namespace qor
