/*
 * Turns one stored version of a claim into an HTML page and keeps a version picker and an edit
 * button in step with it. The constructor wires the widgets and keeps the open command as text;
 * InitializeFrame parses it through Open, which loads the lists, the picker and the page in that
 * order. A pick in the version panel comes back through ShowVersion. The claim id and m_version
 * decide what Render fetches into m_current, and the three table builders and EditClaim then read
 * that row, so Render has to run before them.
 */
#include "EcClaimView.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "EcClaimFacade.h"
#include "EcClaimRows.h"
#include "EcClientFacade.h"
#include "Economy_Data.h"
#include "EconomyFunctions.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmVersionInfo.h"

#include <QLocale>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Both widths end up in HTML width attributes: the first on the table around the page, the second
// on the label column of the article table.
constexpr int kOuterWidth = 500;
constexpr int kLabelWidth = 150;

// Returns the field of the current row as plain text. It is not escaped, so callers escape it
// before it goes into a Cell.
QString TextOf(const DataSet& row, const char* name)
{
    return row.FieldByName(QString::fromLatin1(name)).AsString();
}

int IntOf(const DataSet& row, const char* name)
{
    return row.FieldByName(QString::fromLatin1(name)).AsInteger();
}

// Takes plain text and returns HTML. The result must not be escaped again, or the bold tags would
// show as text.
QString Heading(const QString& text)
{
    return QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped());
}

// The content must already be HTML, since nothing is escaped here; that is what lets a whole table
// be nested in a cell. A width of 0 leaves the attribute out. The content is filled in last, so a
// "%1" inside it is not taken for a placeholder.
QString Cell(const QString& html, int width = 0)
{
    return width > 0 ? QStringLiteral("<td width=\"%1\">%2</td>").arg(width).arg(html) : QStringLiteral("<td>%1</td>").arg(html);
}

QString Row(const QStringList& cells)
{
    return QStringLiteral("<tr>") + cells.join(QString()) + QStringLiteral("</tr>");
}

QString Table(const QStringList& rows)
{
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">") + rows.join(QString()) + QStringLiteral("</table>");
}

} // namespace

// The three data sets start out empty rather than null, so the callbacks wired here have something
// to read before Open has fetched anything. The command is kept as text because it is parsed
// later, in InitializeFrame. The browser and the version panel are created without a parent and
// get one when the layout takes them in.
TfrmEcClaimView::TfrmEcClaimView(IFrameDataServices& frameData, const TZVOpenModuleCommand& command, QWidget* owner,
                                 TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_openCommand(command.ToString()), m_session(std::make_unique<TThisEcSession>(frameData)),
      m_items(std::make_unique<DataSet>()), m_versions(std::make_unique<DataSet>()), m_current(std::make_unique<DataSet>()),
      m_rich(Named(new QTextBrowser, QStringLiteral("RichViewMain"))),
      m_versionInfo(Named(new TfrmVersionInfo, QStringLiteral("frmVersionInfo1")))
{
    setObjectName(QStringLiteral("frmEcClaimView"));
    SetCaption(tr("Claim"));
    QToolBar& bar = *ToolBar();
    connect(AddTextToolButton(bar, QStringLiteral("btnClose"), tr("Close")), &QToolButton::clicked, this,
            [this] { CloseFrame(); });
    m_edit = AddTextToolButton(bar, QStringLiteral("btnEditClaim"), tr("Edit claim"));
    // The facade calls behind this click run inside ReportingFailures, as do those of the two
    // version callbacks below.
    connect(m_edit, &QToolButton::clicked, this, [this] { ReportingFailures([this] { EditClaim(); }); });
    AddSettingsButton(tr("Se&ttings"));
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_rich);
    back->addWidget(m_versionInfo);
    WorkSpace()->setWidgetResizable(true);
    m_versionInfo->SetFieldNames(QStringLiteral("Version"), QStringLiteral("CreatedBy"), QStringLiteral("Created"));
    m_versionInfo->SetDropButtonVisible(true);
    // The picker asks for its rows through this callback, so the list is fetched again and then
    // put back on the shown version. The returned pointer belongs to m_versions and ends with the
    // next fetch. If the fetch throws, the assignment does not happen and the former list is what
    // is returned.
    m_versionInfo->SetOnNeedRecord([this]() -> const DataSet* {
        ReportingFailures([this] {
            m_versions = FacadeProxy::Call(m_session->Facade(), EcClaimFacade::GetClaimVersions, m_trArticleClaimId);
            LocateVersion();
        });
        return m_versions.get();
    });
    m_versionInfo->SetonVerChange([this](int version) { ReportingFailures([this, version] { ShowVersion(version); }); });
}

TfrmEcClaimView::~TfrmEcClaimView() = default;

// The flag stays false both when Open refuses the command and when it throws before its end, so
// one check closes the frame in either case.
void TfrmEcClaimView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    bool opened = false;
    ReportingFailures([this, &opened] { opened = Open(); });
    if (!opened)
        CloseFrame();
}

// Returns false, before anything is fetched, when the command names no usable claim. The session
// parameters are read first because the facade calls further down depend on the session and its
// module.
bool TfrmEcClaimView::Open()
{
    TZVOpenModuleCommand command;
    command.Parse(m_openCommand);
    m_session->ReadCommandParams(command);
    const TZVParamList& params = command.ParamCommand().ParamList();
    m_agreementId = params.GetParam(QStringLiteral("AgreementID")).toInt();
    m_agreementName = params.GetParam(QStringLiteral("AgreementName"));
    m_agreementCode = params.GetParam(QStringLiteral("AgreementCode"));
    m_trArticleClaimId = params.GetParam(QStringLiteral("TrArticleClaimID")).toInt();
    m_version = params.GetParam(QStringLiteral("Version")).toInt();
    m_cancelled = params.GetParam(QStringLiteral("Cancelled")) == QStringLiteral("Y");
    // toInt gives 0 for text that is not a number, so an empty or malformed id ends here as well
    // as a negative one.
    if (m_trArticleClaimId <= 0)
        return false;
    SetCaption(tr("Claim") + QStringLiteral(" - ") + QString::number(m_trArticleClaimId));
    // Loaded once per frame: ItemsTable looks up the type names here at each rendering, so this
    // has to come before Render.
    m_items = FacadeProxy::Call(m_session->Facade(), EcClientFacade::GetEcItems, int(m_session->EcModuleID));
    m_versions = FacadeProxy::Call(m_session->Facade(), EcClaimFacade::GetClaimVersions, m_trArticleClaimId);
    // The cursor has to be on the shown version before the panel loads, because LoadFromRow gets
    // the data set and not a version number. UpdateButtons comes last, since it asks the loaded
    // panel whether editing is possible.
    LocateVersion();
    m_versionInfo->LoadFromRow(*m_versions);
    Render();
    UpdateButtons();
    return true;
}

// Moves the cursor of m_versions to the shown version. The values are matched to the field names
// by position, so both lists must keep the same order.
void TfrmEcClaimView::LocateVersion()
{
    m_versions->Locate(QStringList{QStringLiteral("TrArticleClaimID"), QStringLiteral("Version")},
                       QVariantList{m_trArticleClaimId, m_version});
}

// An id of 0 or less means no user and gives an empty text without a lookup.
QString TfrmEcClaimView::UserName(int userDataId) const
{
    return userDataId > 0 ? SessionFrameData().GetUserByDataID(userDataId).Name() : QString();
}

// m_version is set first because Render and LocateVersion both read it. The version list is not
// fetched again here; the cursor just moves within the one already held.
void TfrmEcClaimView::ShowVersion(int version)
{
    m_version = version;
    Render();
    LocateVersion();
    m_versionInfo->LoadFromRow(*m_versions);
    UpdateButtons();
}

void TfrmEcClaimView::Render()
{
    BeginBusy();
    // The guard ends the busy state on the early return for an empty result and also when one of
    // the facade calls throws.
    const auto end = qScopeGuard([this] { EndBusy(); });
    m_current = FacadeProxy::Call(m_session->Facade(), EcClaimFacade::GetClaimVersion, m_trArticleClaimId, m_version);
    m_current->First();
    // With no such version the page is cleared, so the text of the version shown before does not
    // stay on screen.
    if (m_current->IsEmpty()) {
        m_rich->clear();
        return;
    }
    // The width is filled in before the tables are appended, so a percent sign in a patient's or
    // article's name cannot be mistaken for a placeholder.
    m_rich->setHtml(QStringLiteral("<table width=\"%1\">").arg(kOuterWidth) + Row({Cell(GeneralTable())}) +
                    Row({Cell(ArticleTable())}) + Row({Cell(ItemsTable())}) + QStringLiteral("</table>"));
}

// Follows a chain of ids: the claim gives the original article line, the line its payment, and the
// payment its module and cash register. Each result is moved to its first row before the next id
// is read from it, so the order of the calls cannot change.
QString TfrmEcClaimView::GeneralTable()
{
    const DataSet& claim = *m_current;
    const FacadeSession facade = m_session->Facade();
    const FacadeDataSet article = FacadeProxy::Call(facade, EcClientFacade::GetTrArticle, IntOf(claim, "OriginalTrArticleID"));
    article->First();
    const FacadeDataSet payment = FacadeProxy::Call(facade, EcClientFacade::GetTrMain, IntOf(*article, "TrMainID"));
    payment->First();
    const FacadeDataSet module = FacadeProxy::Call(facade, EcClientFacade::GetEcModuleCommonSettings,
                                                   IntOf(*payment, "EcModuleID"));
    module->First();
    const FacadeDataSet cashRegister = FacadeProxy::Call(facade, EcClaimFacade::GetCashRegister, IntOf(*payment, "EcCashRegID"));
    cashRegister->First();

    // These are the left-hand lines, kept as plain text and escaped when the rows are built.
    // Optional lines are appended where they apply, which shifts the ones after them.
    QList<std::pair<QString, QString>> lines = {{tr("Agreement:"), m_agreementName}};
    if (m_agreementId > 0)
        lines.append({tr("AgreementID:"), QString::number(m_agreementId)});
    if (!m_agreementCode.isEmpty())
        lines.append({tr("Agreement code:"), m_agreementCode});
    lines.append({tr("Created:"), DateTimeToStr(claim.FieldByName(QStringLiteral("Created")).AsDateTime())});
    lines.append({tr("Created by:"), UserName(IntOf(claim, "CreatedBy"))});
    lines.append({tr("Visit date:"), DateTimeToStr(claim.FieldByName(QStringLiteral("ArticleDate")).AsDateTime())});
    lines.append({tr("Resp. care provider:"), UserName(IntOf(claim, "OwnedBy"))});
    // A patient is fetched only for an id above 0. The code number identifies the patient when its
    // type is "C"; for another type the birth date takes its place.
    if (IntOf(claim, "PatientID") > 0) {
        const FacadeDataSet patient = FacadeProxy::Call(facade, EcClientFacade::GetEcPatient, IntOf(claim, "PatientID"));
        patient->First();
        const QString identity = TextOf(*patient, "CodeNumberType") == QStringLiteral("C")
                                     ? TextOf(*patient, "CodeNumber")
                                     : DateToShortStr(false, patient->FieldByName(QStringLiteral("BirthDate")).AsDateTime());
        lines.append({tr("Patient:"), identity + QLatin1Char(' ') + TextOf(*patient, "Name")});
    }
    // Three outcomes: "No", "Yes" with "not confirmed" when ConfirmedBy is below 1, or "Yes" with
    // the name of the confirming user and the time.
    QString preliminary = tr("No");
    if (claim.FieldByName(QStringLiteral("Preliminary")).AsBoolean())
        preliminary = IntOf(claim, "ConfirmedBy") < 1
                          ? tr("Yes") + QStringLiteral(", ") + tr("not confirmed")
                          : tr("Yes") + QStringLiteral(", ") + tr("confirmed by:") + QLatin1Char(' ') +
                                UserName(IntOf(claim, "ConfirmedBy")) + QLatin1Char(' ') +
                                DateTimeToStr(claim.FieldByName(QStringLiteral("confirmed")).AsDateTime());
    lines.append({tr("Preliminary:"), preliminary});
    // The flag comes from the open command and not from the claim row, so it is the same for
    // whichever version is picked.
    if (m_cancelled)
        lines.append({tr("Canceled"), QString()});

    // The right-hand column, already HTML. Entry 0 is the heading and entries 1 to 6 stand beside
    // the first six lines. Without the optional ones there are exactly six lines, so taking away a
    // fixed line would drop the payment date from the page.
    const QStringList original = {
        Heading(tr("Original payment")),
        TextOf(*module, "Name").toHtmlEscaped(),
        TextOf(*cashRegister, "Name").toHtmlEscaped(),
        (QStringLiteral("#") + QLatin1Char(' ') + TextOf(*payment, "Number")).toHtmlEscaped(),
        EcCurrencyText(payment->FieldByName(QStringLiteral("SubFee")).AsCurrencyRaw()).toHtmlEscaped(),
        (tr("Session: ") + QLatin1Char(' ') + TextOf(*payment, "TrSessionID")).toHtmlEscaped(),
        DateToShortStr(false, payment->FieldByName(QStringLiteral("TrDate")).AsDateTime()),
    };
    QStringList rows = {Row({Cell(Heading(tr("General"))), Cell(QString()), Cell(original.value(0))})};
    // The index is shifted by one because the heading row used entry 0. With all four optional
    // lines there are ten rows, and value() gives an empty text for the last four.
    for (int index = 0; index < lines.size(); ++index)
        rows << Row({Cell(lines[index].first.toHtmlEscaped()), Cell(lines[index].second.toHtmlEscaped()),
                     Cell(original.value(index + 1))});
    return Table(rows);
}

// Uses nothing but the row in m_current, without further facade calls. Units are added to the
// total only when above 0: 2.5 units put " (2.5 Units)" after the amount, with the decimal sign of
// the current locale.
QString TfrmEcClaimView::ArticleTable() const
{
    const DataSet& claim = *m_current;
    QString total = EcAmountText(claim.FieldByName(QStringLiteral("SubComp")).AsCurrencyRaw());
    const double units = claim.FieldByName(QStringLiteral("SubUnits")).AsFloat();
    if (units > 0)
        total += QStringLiteral(" (") + QLocale().toString(units) + QLatin1Char(' ') + tr("Units") + QStringLiteral(")");
    const QList<std::pair<QString, QString>> lines = {
        {tr("Article:"), TextOf(claim, "ArticleName")},
        {tr("Article code:"), TextOf(claim, "EcArticleCode")},
        {tr("Total reimb amount:"), total},
        {tr("Claimed amount:"), EcAmountText(claim.FieldByName(QStringLiteral("ClaimedComp")).AsCurrencyRaw())},
        {tr("Reimb. level:"), TextOf(claim, "ReimbursementLevel")},
    };
    QStringList rows = {Row({Cell(Heading(tr("Claim article")), kLabelWidth), Cell(QString()), Cell(QString())})};
    for (const auto& [label, value] : lines)
        rows << Row({Cell(label.toHtmlEscaped(), kLabelWidth), Cell(value.toHtmlEscaped()), Cell(QString())});
    return Table(rows);
}

// Reads the items of this version's own article line, TrArticleID, whereas GeneralTable starts
// from OriginalTrArticleID. Type names and codes are joined by EcItemID, and an item without a
// match gets an empty cell.
QString TfrmEcClaimView::ItemsTable()
{
    const FacadeSession facade = m_session->Facade();
    const int line = IntOf(*m_current, "TrArticleID");
    const FacadeDataSet items = FacadeProxy::Call(facade, EcClientFacade::GetTrArticleItems, line);
    const FacadeDataSet codes = FacadeProxy::Call(facade, EcClientFacade::GetTrArticleItemCodes, line);
    QStringList rows;
    bool anyCode = false;
    for (items->First(); !items->Eof(); items->Next()) {
        const int item = IntOf(*items, "EcItemID");
        const QString type = m_items->Locate(QStringLiteral("EcItemID"), item) ? TextOf(*m_items, "EcItemTypeName") : QString();
        const QString code = codes->Locate(QStringLiteral("EcItemID"), item) ? TextOf(*codes, "CodeValue") : QString();
        anyCode = anyCode || !code.isEmpty();
        rows << Row({Cell(type.toHtmlEscaped()), Cell(TextOf(*items, "Name").toHtmlEscaped()), Cell(code.toHtmlEscaped())});
    }
    // The heading row is put in front after the loop because the "Item code" heading is shown only
    // if at least one item had a code. Without items the table is just this row.
    rows.prepend(Row({Cell(Heading(tr("Items"))), Cell(QString()), Cell(anyCode ? Heading(tr("Item code")) : QString())}));
    return Table(rows);
}

// Depends on what the version panel has loaded, so it must run after LoadFromRow.
void TfrmEcClaimView::UpdateButtons()
{
    m_edit->setEnabled(m_versionInfo->CanEdit() && !m_cancelled);
}

// Whether editing is possible is asked again after the base class has dealt with the new party.
void TfrmEcClaimView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    UpdateButtons();
}

// The contract id comes from the claim's head and the other values from the version on screen. The
// check uses the version of the loaded row, and an older version stops here before a command is
// built.
void TfrmEcClaimView::EditClaim()
{
    const FacadeDataSet head = FacadeProxy::Call(m_session->Facade(), EcClaimFacade::GetClaim, m_trArticleClaimId);
    head->First();
    if (!IsNewestClaimVersion(m_session->Facade(), m_trArticleClaimId, IntOf(*m_current, "Version")))
        return;
    ExecuteCommand(this, BuildClaimEditCommand(m_trArticleClaimId, *m_current,
                                               {m_session->EcModuleID, m_session->EcModuleName, IntOf(*head, "EcContractID"),
                                                nullptr}));
}

bool RegisterEcClaimView()
{
    TZVEconomyData::TFrameMakers::Set(
        TEconomyFrame::ClaimView, [](TZVEconomyData& module, QWidget* owner, const TZVOpenModuleCommand& command) -> QWidget* {
            // A module without a party, or a party without frame data, falls back to the data of
            // the session.
            IFrameDataServices* frameData = module.Party() ? module.Party()->FrameData() : nullptr;
            return new TfrmEcClaimView(frameData ? *frameData : SessionFrameData(), command, owner);
        });
    return true;
}

} // namespace qor
