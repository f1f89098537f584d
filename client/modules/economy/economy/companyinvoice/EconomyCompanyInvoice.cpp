/*
 * Shows a company's invoices and its articles waiting to be invoiced in one tree, and runs the
 * commands on them: invoice, delete, print, view, cancel and refund. InitializeFrame calls Open,
 * which needs an economy module and a company before it sets up the columns and loads.
 * LoadCompanyInvoices fetches m_invoices, and FillInvoiceTree rebuilds the tree from it and from
 * freshly fetched pending articles. Hidden cells hold each row's type and ids, and the buttons and
 * commands decide by those cells. m_session carries the module, company and cash register from one
 * command to the next.
 */
#include "EconomyCompanyInvoice.h"

#include "ArticleArray.h"
#include "ControlHelpers.h"
#include "DialogService.h"
#include "EcPaymentType.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "EcCompanyFacade.h"
#include "Economy_Data.h"
#include "EconomyFunctions.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "Receipt.h"
#include "ShowTransaction.h"
#include "UndoPayment.h"
#include "ZVAddressFormList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QAction>
#include <cstdlib>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kCompanyInvoiceHelp = 113006;

constexpr int kGroupBand = 1;
// These marks are written to hidden cells and compared later. They are not translated, so
// recognising a row does not depend on the language of the user interface.
constexpr auto kPendingType = QLatin1StringView("P");
constexpr auto kPendingGroup = QLatin1StringView("GROUP_PENDING");
constexpr auto kInvoicesGroup = QLatin1StringView("GROUP_INVOICES");
// Bounds wide enough to ask for the company's invoices without a real limit in time, as the frame
// offers no choice of period.
const QDateTime kPeriodFrom(QDate(1980, 1, 1), QTime(0, 0));
const QDateTime kPeriodTo(QDate(2100, 1, 1), QTime(0, 0));

QString Text(const DataSet& row, const char* field)
{
    return row.FieldByName(QString::fromLatin1(field)).AsString();
}

QString Amount(const DataSet& row, const char* field)
{
    return EcAmountText(row.FieldByName(QString::fromLatin1(field)).AsCurrencyRaw());
}

QString CurrencyAmount(const DataSet& row, const char* field)
{
    return EcCurrencyText(row.FieldByName(QString::fromLatin1(field)).AsCurrencyRaw());
}

// The amount with two decimals and a point, rounded half away from zero.
QString FixedAmount(const DataSet& row, const char* field)
{
    const qint64 raw = row.FieldByName(QString::fromLatin1(field)).AsCurrencyRaw();
    // The raw amount has four decimals, and adding 50 before the division by 100 rounds to whole
    // cents: 12'350 becomes 124 and then 1.24, while 12'349 becomes 123 and then 1.23. Working on
    // the absolute value makes -12'350 come out as -1.24.
    const qint64 cents = (std::abs(raw) + 50) / 100;
    return QStringLiteral("%1%2.%3")
        .arg(raw < 0 ? QStringLiteral("-") : QString())
        .arg(cents / 100)
        .arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// A pending article that is not removed from the list: the rows that can be ticked and invoiced.
bool IsOpenPendingRow(const TZVTreeListRow* row)
{
    // The null check lets callers pass FocusedRow() directly. Deleted articles have the pending
    // type too, and only the filled colDeletedBy cell tells them apart.
    return row && CellText(row, TfrmEconomyCompanyInvoice::colType) == kPendingType &&
           CellText(row, TfrmEconomyCompanyInvoice::colDeletedBy).isEmpty();
}

bool IsInvoiceRow(const TZVTreeListRow* row)
{
    // Only the row of an invoice itself gets a TrMainID. Group rows and the article lines below an
    // invoice have none, so commands for invoices do not apply to them.
    return row && !CellText(row, TfrmEconomyCompanyInvoice::colTrMainID).isEmpty();
}

// An invoice line's patient: the trimmed code number, two blanks and the name; "" without a patient.
// Each patient is fetched once per filling.
class TLinePatients {
public:
    explicit TLinePatients(const FacadeSession& facade) : m_facade(facade) {}

    // Asks the server at the first use of an id and answers from m_texts after that. Ids below 1
    // stand for no patient and cost no call.
    QString Of(int patientId)
    {
        if (patientId < 1)
            return {};
        const auto known = m_texts.constFind(patientId);
        if (known != m_texts.cend())
            return *known;
        const FacadeDataSet patient = FacadeProxy::Call(m_facade, EcClientFacade::GetEcPatient, patientId);
        QString text;
        if (!patient->IsEmpty()) {
            patient->First();
            text = Text(*patient, "CodeNumber").trimmed() + QStringLiteral("  ") + Text(*patient, "Name");
        }
        // The empty text of a patient that was not found is stored as well, so that a missing
        // patient is not asked for again on each line.
        m_texts.insert(patientId, text);
        return text;
    }

private:
    FacadeSession m_facade;
    QHash<int, QString> m_texts;
};

} // namespace

// Builds the widgets and connects them, but fetches nothing: the data waits for InitializeFrame.
// Handlers that call the server or open dialogs are wrapped in ReportingFailures, and a new
// command of that kind should be too.
TfrmEconomyCompanyInvoice::TfrmEconomyCompanyInvoice(IFrameDataServices& frameData, const TZVOpenModuleCommand& command,
                                                     QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_openCommand(command.ToString()), m_session(std::make_unique<TThisEcSession>(frameData)),
      m_list(Named(new TZVTreeList, QStringLiteral("ZVTreeList1"))), m_viewPopup(new QMenu(this)), m_deletePopup(new QMenu(this))
{
    setObjectName(QStringLiteral("frmEconomyCompanyInvoice"));
    SetHelpContext(this, kCompanyInvoiceHelp);
    SetModuleId(TModuleID::miEconomy);
    StartOverview(tr("Company invoice - "), QStringLiteral("btnClose"));
    SetCanPrint(false);
    SetCanRefresh(true);
    m_newInvoiceButton = AddTextToolButton(*ToolBar(), QStringLiteral("btnNewInvoice"), tr("New invoice"));
    connect(m_newInvoiceButton, &QToolButton::clicked, this, [this] { ReportingFailures([this] { NewInvoice(); }); });
    m_viewButton = AddTextToolButton(*ToolBar(), QStringLiteral("btnView"), tr("View"));
    connect(m_viewButton, &QToolButton::clicked, this, [this] { ReportingFailures([this] { ViewPayment(); }); });
    auto* selectAll = AddTextToolButton(*ToolBar(), QStringLiteral("btnSelectAllPending"), tr("Select all pending"));
    connect(selectAll, &QToolButton::clicked, this, [this] { SelectAllPending(); });
    m_deleteButton = AddTextToolButton(*ToolBar(), QStringLiteral("btnDeleteArticle"), tr("Delete article"));
    connect(m_deleteButton, &QToolButton::clicked, this, [this] { ReportingFailures([this] { DeleteArticles(); }); });
    m_printArticleButton = AddTextToolButton(*ToolBar(), QStringLiteral("btnPrintArticle"), tr("Print article"));
    connect(m_printArticleButton, &QToolButton::clicked, this, [this] { ReportingFailures([this] { PrintArticle(); }); });
    auto* company = AddTextToolButton(*ToolBar(), QStringLiteral("btnOpenCompany"), tr("Open &company"));
    connect(company, &QToolButton::clicked, this, [this] {
        ReportingFailures([this] {
            SelectCompany();
            RefreshData();
        });
    });
    m_reportButton = AddTextToolButton(*ToolBar(), QStringLiteral("btnViewInvoiceReport"), tr("View invoice report"));
    connect(m_reportButton, &QToolButton::clicked, this, [this] { ViewInvoiceReport(); });
    AddSettingsButton(tr("Settings"));
    connect(m_viewPopup->addAction(tr("View payment")), &QAction::triggered, this,
            [this] { ReportingFailures([this] { ViewPayment(); }); });
    connect(m_deletePopup->addAction(tr("Delete")), &QAction::triggered, this,
            [this] { ReportingFailures([this] { DeleteArticles(); }); });
    m_list->SetOptions(tgoChecked);
    PlaceOverviewList(*m_list, BuildOptions(), new QWidget);
    m_list->SetOnContextPopup([this] {
        if (QMenu* popup = GetModuleMenu(nullptr))
            popup->popup(QCursor::pos());
    });
    // The buttons depend on both the selected row and the ticks, so selecting, clicking, ticking
    // and releasing a key each recompute them.
    m_list->SetOnSelectRow([this](int) { UpdateInvoiceButtons(); });
    // Only pending articles that are not deleted can be ticked, which is why a tick can mean
    // "invoice or delete this one".
    m_list->SetOnCanCheck([this](TZVTreeListRow& row, bool& allow) { allow = FocusedRow() && IsOpenPendingRow(&row); });
    m_list->SetOnClick([this] { UpdateInvoiceButtons(); });
    m_list->SetOnChecked([this](TZVTreeListRow&) { UpdateInvoiceButtons(); });
    m_list->SetOnKeyUp([this](int&, Qt::KeyboardModifiers) { UpdateInvoiceButtons(); });
    m_list->SetOnDblClick([this] { ReportingFailures([this] { ViewPayment(); }); });
    // A callable member, so the way a company is picked can be replaced without touching
    // SelectCompany. A cancelled dialog or an address id of 0 or less gives no value, and the
    // present company is then kept. The name is read here because it comes from the dialog, which
    // is gone after the return.
    ChooseCompany = [this]() -> std::optional<std::pair<int, QString>> {
        TZVAddressFormList addresses(window());
        if (addresses.exec() != QDialog::Accepted || addresses.SelectedAddressID() <= 0)
            return std::nullopt;
        const int addressId = addresses.SelectedAddressID();
        return std::pair(addressId, addresses.GetAddressField(addressId, QStringLiteral("Name")));
    };
}

// m_session is a unique_ptr, and destroying it needs the complete type TThisEcSession at the place
// where the destructor is defined.
TfrmEconomyCompanyInvoice::~TfrmEconomyCompanyInvoice() = default;

QWidget* TfrmEconomyCompanyInvoice::BuildOptions()
{
    auto* group = Named(new QGroupBox, QStringLiteral("GroupBoxView"));
    auto* update = Named(new QPushButton(tr("Update"), group), QStringLiteral("ButtonUpdate"));
    connect(update, &QPushButton::clicked, this, [this] { ReportingFailures([this] { RefreshData(); }); });
    // Has no handler of its own: a change shows at the next fill, for example after Update or a
    // change of sort order.
    m_showDeleted = Named(new QCheckBox(tr("Show deleted articles"), group), QStringLiteral("CheckBoxShowDeleted"));
    auto* sort = Named(new QGroupBox(tr("Sort order "), group), QStringLiteral("GroupBoxSortOrder"));
    m_descending = Named(new QRadioButton(tr("Date descending"), sort), QStringLiteral("RadioButtonDescending"));
    m_ascending = Named(new QRadioButton(tr("Date ascending"), sort), QStringLiteral("RadioButtonAscending"));
    // Set before the toggled signals are connected, so that choosing the default does not start a
    // fill.
    m_ascending->setChecked(true);
    for (QRadioButton* button : {m_descending, m_ascending})
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            // A change of order toggles both buttons, one off and one on. Reacting only to the one
            // that goes on gives a single fill. m_invoices is null until the first load, and
            // FillInvoiceTree needs it.
            if (on && m_invoices)
                ReportingFailures([this] { FillInvoiceTree(); });
        });
    auto* sortLayout = new QVBoxLayout(sort);
    sortLayout->addWidget(m_descending);
    sortLayout->addWidget(m_ascending);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(update);
    layout->addWidget(m_showDeleted);
    layout->addWidget(sort);
    layout->addStretch();
    return group;
}

void TfrmEconomyCompanyInvoice::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    // Becomes true only when Open returns true, so the frame closes both after a cancelled choice
    // and after a failure that ReportingFailures has dealt with.
    bool opened = false;
    ReportingFailures([this, &opened] { opened = Open(); });
    if (!opened)
        CloseFrame();
}

// Returns false when the user gives up choosing a module or a company; nothing has been loaded by
// then. The module comes first, and both must be known before the caption is written and the
// invoices are fetched.
bool TfrmEconomyCompanyInvoice::Open()
{
    TZVOpenModuleCommand command;
    command.Parse(m_openCommand);
    m_session->ReadCommandParams(command);
    // toInt() gives 0 for a text that is not a number. Without a TrMainID above 0 the first row is
    // selected at the end, otherwise that invoice is looked up.
    m_focusTrMainId = command.ParamCommand().ParamList().GetParam(QStringLiteral("TrMainID")).toInt();
    // The dialogs appear only for what the command did not supply: with both ids above 0 the frame
    // opens without a question.
    if (m_session->EcModuleID <= 0 && !SelectEconomyModule(*m_session))
        return false;
    if (m_session->Company.AddressID <= 0 && !SelectCompany())
        return false;
    UpdateInvoiceCaption();
    // The position in this list is the column's index, so the order has to agree with the col
    // constants used to read and write cells. The columns of width 0 carry data for the commands;
    // adding or moving one here without its constant would make them read the wrong cell.
    m_list->SetColumns({{tr("No"), 60},
                        {tr("Status"), 100},
                        {tr("Date"), 100},
                        {tr("Init"), 60},
                        {tr("Amount"), 100},
                        {tr("Article no"), 50},
                        {tr("Article"), 300},
                        {tr("Patient"), 1000},
                        {tr("Tax"), 0, false},
                        {QStringLiteral("TrArticleID"), 0, false},
                        {tr("Type"), 0, false},
                        {QStringLiteral("TrMainID"), 0, false},
                        {QStringLiteral("PatientID"), 0, false},
                        {QStringLiteral("CodeNumber"), 0, false},
                        {tr("Reimbursement"), 0, false},
                        {QStringLiteral("FeeFloat"), 0, false},
                        {QStringLiteral("CompFloat"), 0, false},
                        {QStringLiteral("TaxFloat"), 0, false},
                        {QString(), 0, false},
                        {QString(), 0, false}});
    m_list->GetColumn(colAmount)->SetAlignment(Qt::AlignRight);
    m_list->GetColumn(colPatient)->SetAutoWidth(true);
    // ViewPayment and NewInvoice dereference m_settings, so the settings are loaded before there
    // are rows to act on.
    m_settings = LoadEcModuleSettings(m_session->Facade(), m_session->EcModuleID);
    LoadCompanyInvoices();
    if (m_focusTrMainId > 0)
        FocusInvoice(m_focusTrMainId);
    else
        m_list->SelectFirstRow();
    UpdateInvoiceButtons();
    m_list->FitColumns();
    return true;
}

// Tells whether a command asks for what this frame was opened for. The three parameters are
// compared as text, and TrMainID is not among them, so a command that points at another invoice of
// the same company still matches.
bool TfrmEconomyCompanyInvoice::IsSameCommand(const QString& paramCommand) const
{
    TZVModuleParamCommand asked(paramCommand);
    TZVOpenModuleCommand own;
    own.Parse(m_openCommand);
    for (const char* name : {"EcModuleID", "Name", "AddressID"}) {
        const QString param = QString::fromLatin1(name);
        if (asked.ParamList().GetParam(param) != own.ParamCommand().ParamList().GetParam(param))
            return false;
    }
    // A match also allows refreshing again. The method is const while SetCanRefresh is not, hence
    // the cast.
    const_cast<TfrmEconomyCompanyInvoice*>(this)->SetCanRefresh(true);
    return true;
}

// The menus are children of the frame, so a caller must not delete them. Group rows and the lines
// below an invoice have neither a TrMainID nor a type and give nullptr, and then no menu opens.
QMenu* TfrmEconomyCompanyInvoice::GetModuleMenu(QMenu*)
{
    const TZVTreeListRow* row = FocusedRow();
    if (IsInvoiceRow(row))
        return m_viewPopup;
    return row && CellText(row, colType) == kPendingType ? m_deletePopup : nullptr;
}

// The tree is cleared and filled again, so row pointers taken before this call must not be used
// after it, and the buttons are recomputed for the new rows.
void TfrmEconomyCompanyInvoice::RefreshData()
{
    LoadCompanyInvoices();
    UpdateInvoiceButtons();
}

// Gives for example "Company invoice - Name - Module/ Register". The register is added only once
// one is chosen, which is why the methods that may ask for a register call this again.
void TfrmEconomyCompanyInvoice::UpdateInvoiceCaption()
{
    QString caption = tr("Company invoice - ") + m_session->Company.Name + QStringLiteral(" - ") +
                      m_session->EcModuleName.trimmed();
    if (m_session->EcCashRegID > 0)
        caption += QStringLiteral("/ ") + m_session->EcCashRegName.trimmed();
    ShowCaption(caption);
}

// The result tells whether there is a company at all, not whether one was picked now: cancelling
// the choice with a company already set gives true. Open depends on that result, while the toolbar
// button ignores it and reloads in either case.
bool TfrmEconomyCompanyInvoice::SelectCompany()
{
    if (const std::optional<std::pair<int, QString>> company = ChooseCompany()) {
        m_session->Company.AddressID = company->first;
        m_session->Company.Name = company->second;
        UpdateInvoiceCaption();
    }
    return m_session->Company.AddressID > 0;
}

void TfrmEconomyCompanyInvoice::LoadCompanyInvoices()
{
    BeginBusy();
    // The guard ends the busy state on each way out, also when the server call throws.
    // FillInvoiceTree has a pair of its own because a change of sort order calls it without this
    // method.
    const auto end = qScopeGuard([this] { EndBusy(); });
    m_invoices = FacadeProxy::Call(m_session->Facade(), EcCompanyFacade::GetCompanyInvoices, int(m_session->EcModuleID),
                                   m_session->Company.AddressID, kPeriodFrom, kPeriodTo);
    FillInvoiceTree();
}

// The first link with an id above 0 decides, so the order of the checks matters: an invoice with
// both a cancellation and a refund link shows the cancellation. Without a link the text is empty.
QString TfrmEconomyCompanyInvoice::InvoiceStatusText(const DataSet& invoice)
{
    const auto linked = [&](const char* field) { return invoice.FieldByName(QString::fromLatin1(field)).AsInteger() > 0; };
    if (linked("CancellationTypeID_Canceled"))
        return tr("Cancelling");
    if (linked("CancellationTypeID_CanceledBy"))
        return tr("Cancelled");
    if (linked("RefundTypeID_Refunded"))
        return tr("Refunding");
    if (linked("RefundTypeID_RefundedBy"))
        return tr("Refunded");
    return QString();
}

// Rebuilds the tree with pending articles first, then invoices, then deleted articles if they are
// to be shown. m_invoices must have been loaded. The counts are members that are added to below,
// so they start again from 0 at each fill.
void TfrmEconomyCompanyInvoice::FillInvoiceTree()
{
    BeginBusy();
    const auto end = qScopeGuard([this] { EndBusy(); });
    TZVTreeListUpdate update(*m_list);
    m_list->Clear();
    m_pendingCount = 0;
    m_deletedCount = 0;
    // The chosen order applies to the invoices only; the pending articles stay in the order in
    // which they were delivered.
    m_invoices->SetSort(m_descending->isChecked() ? QStringLiteral("TrDate DESC") : QStringLiteral("TrDate ASC"));
    // Fetched anew at each fill, so a mere change of sort order also goes to the server.
    const FacadeDataSet articles = FacadeProxy::Call(m_session->Facade(), EcCompanyFacade::GetPendingInvoiceArticles,
                                                     int(m_session->EcModuleID), m_session->Company.AddressID);
    // Counting before adding means that a group is created only when it will have rows. The
    // conditional picks one of the two counters itself, and ++ raises that one.
    for (articles->First(); !articles->Eof(); articles->Next())
        ++(articles->FieldByName(QStringLiteral("DeletedBy")).IsNull() ? m_pendingCount : m_deletedCount);
    if (m_pendingCount > 0)
        AddPendingRows(*articles, false);
    if (!m_invoices->IsEmpty())
        AddInvoiceRows(*m_invoices);
    if (m_deletedCount > 0 && m_showDeleted->isChecked())
        AddPendingRows(*articles, true);
    if (m_list->GetRowCount() > 0)
        m_list->GetRow(0)->SetExpanded(true);
    m_list->ExpandMarkedRows();
}

// Adds one group and the articles that belong in it, so a fill that shows both groups walks the
// same articles twice. The caller makes sure that there is at least one matching article.
void TfrmEconomyCompanyInvoice::AddPendingRows(DataSet& articles, bool removed)
{
    TZVTreeListRow* group = AddGroupRow(*m_list, nullptr,
                                        removed ? tr("Deleted invoice articles") : tr("Pending invoice articles"), kGroupBand,
                                        false);
    // The group of deleted articles gets no mark, so FocusInvoice leaves it as it is.
    if (!removed)
        SetCellText(*group, colGroup, kPendingGroup);
    for (articles.First(); !articles.Eof(); articles.Next()) {
        const Field& deletedBy = articles.FieldByName(QStringLiteral("DeletedBy"));
        // Skips the articles of the other group: those without DeletedBy when filling the deleted
        // ones, and those with it when filling the pending ones.
        if (deletedBy.IsNull() == removed)
            continue;
        TZVTreeListRow& row = *group->AddChildRow(QString());
        // The id in colDeletedBy is what keeps a deleted article from being ticked, invoiced or
        // deleted again, since its type cell is the same as that of an open one.
        if (removed) {
            SetCellText(row, colStatus, tr("Deleted by") + QStringLiteral(" ") + InitialsOfUser(deletedBy.AsInteger()).trimmed());
            SetCellText(row, colDeletedBy, deletedBy.AsString());
        }
        SetCellText(row, colDate, ShortDateOf(articles, QStringLiteral("ArticleDate")));
        SetCellText(row, colInit, InitialsOfUser(articles.FieldByName(QStringLiteral("CreatedBy")).AsInteger()));
        SetCellText(row, colAmount, CurrencyAmount(articles, "SubFee"));
        SetCellText(row, colArticleNo, Text(articles, "EcArticleCode"));
        SetCellText(row, colArticle, Text(articles, "ArticleName"));
        SetCellText(row, colPatient, Text(articles, "CodeNumber").trimmed() + QStringLiteral(" ") + Text(articles, "Name"));
        // The link back to the stored article: deleting, invoicing and printing read this cell.
        SetCellText(row, colTrArticleID, Text(articles, "TrArticleID"));
        SetCellText(row, colType, kPendingType);
    }
}

void TfrmEconomyCompanyInvoice::AddInvoiceRows(DataSet& invoices)
{
    TZVTreeListRow* group = AddGroupRow(*m_list, nullptr, tr("Invoices"), kGroupBand, false);
    SetCellText(*group, colGroup, kInvoicesGroup);
    TLinePatients patients(m_session->Facade());
    for (invoices.First(); !invoices.Eof(); invoices.Next()) {
        TZVTreeListRow& row = *group->AddChildRow(Text(invoices, "Number"));
        SetCellText(row, colStatus, InvoiceStatusText(invoices));
        SetCellText(row, colDate, ShortDateOf(invoices, QStringLiteral("TrDate")));
        SetCellText(row, colInit, InitialsOfUser(invoices.FieldByName(QStringLiteral("CreatedBy")).AsInteger()));
        SetCellText(row, colAmount, CurrencyAmount(invoices, "SubFee"));
        SetCellText(row, colTax, Amount(invoices, "SubTax"));
        // This cell makes the row count as an invoice for the buttons, the menu and FocusInvoice.
        SetCellText(row, colTrMainID, Text(invoices, "TrMainID"));
        SetCellText(row, colReimbursement, Amount(invoices, "SubComp"));
        SetCellText(row, colFeeFloat, FixedAmount(invoices, "SubFee"));
        SetCellText(row, colCompFloat, FixedAmount(invoices, "SubComp"));
        SetCellText(row, colTaxFloat, FixedAmount(invoices, "SubTax"));
        // One server call per invoice, so the time a fill takes grows with the number of invoices.
        const FacadeDataSet lines = FacadeProxy::Call(m_session->Facade(), EcClientFacade::GetTrMainArticles,
                                                      invoices.FieldByName(QStringLiteral("TrMainID")).AsInteger());
        for (lines->First(); !lines->Eof(); lines->Next()) {
            // Lines get no type, TrArticleID or TrMainID, so they cannot be ticked, viewed or
            // printed from the list.
            TZVTreeListRow& line = *row.AddChildRow(QString());
            SetCellText(line, colDate, ShortDateOf(*lines, QStringLiteral("ArticleDate")));
            SetCellText(line, colInit, InitialsOfUser(lines->FieldByName(QStringLiteral("CreatedBy")).AsInteger()));
            SetCellText(line, colArticleNo, Text(*lines, "EcArticleCode"));
            SetCellText(line, colArticle, Text(*lines, "ArticleName").trimmed() + QStringLiteral(" ") + Amount(*lines, "SubFee"));
            SetCellText(line, colPatient, patients.Of(lines->FieldByName(EcClientFacade::Fields::kPatientID).AsInteger()));
        }
    }
}

// Folds the pending group, unfolds the invoices and selects the invoice with the given id, if it
// is in the list. The groups are recognised by their marks, since they carry no TrMainID to
// compare.
void TfrmEconomyCompanyInvoice::FocusInvoice(int trMainId)
{
    const QString wanted = QString::number(trMainId);
    for (int index = 0; index < m_list->GetRowCount(); ++index) {
        TZVTreeListRow* row = m_list->GetRow(index);
        const QString group = CellText(row, colGroup);
        if (group == kPendingGroup)
            row->SetExpanded(false);
        else if (group == kInvoicesGroup)
            row->SetExpanded(true);
        else if (CellText(row, colTrMainID) == wanted) {
            row->SetExpanded(true);
            m_list->ExpandMarkedRows();
            m_list->SetSelectedIndex(index);
            return;
        }
    }
    // Reached when no row has the id: the groups are folded and unfolded all the same, but the
    // selection is left alone.
    m_list->ExpandMarkedRows();
}

// Gives nullptr when nothing is selected; the row predicates accept that, but CellText calls need
// a check first.
TZVTreeListRow* TfrmEconomyCompanyInvoice::FocusedRow() const
{
    const int selected = m_list->GetSelectedIndex();
    return selected < 0 ? nullptr : m_list->GetRow(selected);
}

// The rows that may be invoiced or deleted, ticked or not, in list order. The pointers hold only
// until the next fill.
QList<TZVTreeListRow*> TfrmEconomyCompanyInvoice::PendingRows() const
{
    QList<TZVTreeListRow*> rows;
    for (int index = 0; index < m_list->GetRowCount(); ++index)
        if (IsOpenPendingRow(m_list->GetRow(index)))
            rows << m_list->GetRow(index);
    return rows;
}

// Ticks take precedence over the selected row. If an invoice is selected while one pending article
// is ticked, Delete and New invoice are enabled and work on the ticked article, while View, the
// report and Print article are off. Without ticks the selected row alone decides.
void TfrmEconomyCompanyInvoice::UpdateInvoiceButtons()
{
    const TZVTreeListRow* focused = FocusedRow();
    const QList<TZVTreeListRow*> pending = PendingRows();
    const bool anyTicked = m_list->GetCheckedCount() > 0;
    const bool tickedPending = std::any_of(pending.cbegin(), pending.cend(),
                                           [](const TZVTreeListRow* row) { return row->GetChecked(); });
    const bool deletable = anyTicked ? tickedPending : IsOpenPendingRow(focused);
    const bool invoice = !anyTicked && IsInvoiceRow(focused);
    m_deleteButton->setEnabled(focused && deletable);
    m_newInvoiceButton->setEnabled(focused && deletable);
    m_viewButton->setEnabled(invoice);
    m_reportButton->setEnabled(invoice);
    m_printArticleButton->setEnabled(!anyTicked && focused && !CellText(focused, colTrArticleID).isEmpty());
}

// Works as a switch: one unticked article is enough to tick them all, and only when all are ticked
// are they cleared. With two of three ticked, the first click ticks the third and the next click
// clears all three.
void TfrmEconomyCompanyInvoice::SelectAllPending()
{
    const QList<TZVTreeListRow*> pending = PendingRows();
    const bool tick = std::any_of(pending.cbegin(), pending.cend(), [](const TZVTreeListRow* row) { return !row->GetChecked(); });
    for (TZVTreeListRow* row : pending)
        row->SetChecked(tick);
    m_list->update();
    UpdateInvoiceButtons();
}

void TfrmEconomyCompanyInvoice::DeleteArticles()
{
    if (MessageDlgWithCaption(tr("Delete article"), tr("Do you want to delete selected article(s)?"), MsgDlgType::mtConfirmation,
                              mbYesNo, mbYes, 0) != mrYes)
        return;
    QList<TZVTreeListRow*> rows;
    // Without ticks the selected row is meant, provided it is an open pending article; otherwise
    // just the ticked ones, whatever is selected.
    if (m_list->GetCheckedCount() == 0) {
        if (IsOpenPendingRow(FocusedRow()))
            rows << FocusedRow();
    } else {
        for (TZVTreeListRow* row : PendingRows())
            if (row->GetChecked())
                rows << row;
    }
    if (rows.isEmpty())
        return;
    const FacadeSession facade = m_session->Facade();
    const FacadeDataSet marks = FacadeProxy::Call(facade, EcCompanyFacade::NewDeletedPendingArticle);
    marks->First();
    for (const TZVTreeListRow* row : rows) {
        // The new set comes with a record that is edited for the first article, and further ones
        // are appended. Appending for the first one too would leave that record in the set without
        // an article id.
        if (row == rows.first())
            marks->Edit();
        else
            marks->Append();
        marks->FieldByName(QStringLiteral("TrArticleID")).SetAsInteger(CellText(row, colTrArticleID).toInt());
        marks->Post();
    }
    // The marks are saved in a single call, and the tree is then reloaded because the articles
    // have changed group.
    FacadeProxy::Call(facade, EcCompanyFacade::SaveDeletedPendingArticle, *marks);
    RefreshData();
}

bool TfrmEconomyCompanyInvoice::ViewInvoiceReport()
{
    const TZVTreeListRow* row = FocusedRow();
    if (!IsInvoiceRow(row))
        return false;
    OpenInvoiceReport(CellText(row, colTrMainID).toInt(), CellText(row, colNo));
    return true;
}

// Asks for the report through a module command with ids and texts as parameters. It takes the id
// and number as arguments because NewInvoice calls it for an invoice that need not be the selected
// row.
void TfrmEconomyCompanyInvoice::OpenInvoiceReport(int trMainId, const QString& number)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miEconomy));
    command.SetCommand(TModuleCommand::mcOverView);
    command.ParamCommand().SetViewState(TViewState::vsView);
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("Name"), QStringLiteral("EcReportDisplay"));
    params.AddParam(QStringLiteral("EcModuleID"), QString::number(m_session->EcModuleID));
    params.AddParam(QStringLiteral("AddressID"), QString::number(m_session->Company.AddressID));
    params.AddParam(QStringLiteral("TrMainID"), QString::number(trMainId));
    params.AddParam(QStringLiteral("EcModuleName"), m_session->EcModuleName);
    params.AddParam(QStringLiteral("AddressName"), m_session->Company.Name);
    params.AddParam(QStringLiteral("Number"), number);
    ExecuteCommand(this, command.ToString());
}

bool TfrmEconomyCompanyInvoice::ViewPayment()
{
    const TZVTreeListRow* row = FocusedRow();
    if (!IsInvoiceRow(row))
        return false;
    // The transaction window calls back for cancelling and refunding, so that both run with this
    // frame's session and paying party. The lambdas hold this and read m_settings when they are
    // called, so the frame has to be alive then.
    TReceiptHooks hooks;
    hooks.onCancel = [this](const TTrMain& receipt) {
        return CancelPayment(*m_session, receipt, Party(), m_settings->AllowCancelationInClosedSession());
    };
    hooks.onRefund = [this](const TTrMain& receipt) { return RefundInvoicePayment(receipt); };
    ShowTransaction(m_session->FrameData(), CellText(row, colTrMainID).toInt(), Party(), QString(), nullptr, hooks);
    return true;
}

// A refund is registered in a cash register, so one is asked for if none is set, and declining
// ends the refund with false. The session is opened only after that, as it needs the register to
// be known.
bool TfrmEconomyCompanyInvoice::RefundInvoicePayment(const TTrMain& receipt)
{
    if (m_session->EcCashRegID <= 0 && !SelectCashRegister(*m_session, 0))
        return false;
    UpdateInvoiceCaption();
    m_session->OpenSession(m_session->FrameData().LoginUser().ID());
    const bool done = RefundPayment(*m_session, receipt, Party());
    // The tree is not reloaded here; a refund that went through only allows refreshing.
    if (done)
        SetCanRefresh(true);
    return done;
}

// The ticked articles, or else the selected one if it is open. The result can be empty, and
// NewInvoice then tells the user to mark articles.
QList<TZVTreeListRow*> TfrmEconomyCompanyInvoice::RowsToInvoice() const
{
    QList<TZVTreeListRow*> rows;
    for (TZVTreeListRow* row : PendingRows())
        if (row->GetChecked())
            rows << row;
    if (rows.isEmpty() && IsOpenPendingRow(FocusedRow()))
        rows << FocusedRow();
    return rows;
}

// Makes sure of a cash register, the item types and an open session, in that order. On false the
// frame has already been told to close, so the caller must stop at once.
bool TfrmEconomyCompanyInvoice::PrepareRegistration()
{
    if (m_session->EcCashRegID <= 0 && !SelectCashRegister(*m_session, 0)) {
        CloseFrame();
        return false;
    }
    // The item types are loaded for the first invoice and kept, so later invoices from the same
    // frame skip this call.
    if (!m_itemTypeRows && !LoadItemTypeMatrix(m_session->Facade(), m_session->EcModuleID, m_itemTypeRows, m_itemTypes)) {
        CloseFrame();
        return false;
    }
    m_session->OpenSession(m_session->FrameData().LoginUser().ID());
    UpdateInvoiceCaption();
    return true;
}

bool TfrmEconomyCompanyInvoice::NewInvoice()
{
    if (!PrepareRegistration())
        return false;
    const FacadeSession facade = m_session->Facade();
    // Dereferencing m_itemTypeRows relies on PrepareRegistration having returned true.
    TArticleArray lines(m_itemTypes, *m_itemTypeRows);
    for (const TZVTreeListRow* row : RowsToInvoice())
        lines.AddStoredLine(facade, CellText(row, colTrArticleID).toInt(), m_settings, 1, CellText(row, colPatient));
    if (lines.Count() == 0) {
        MessageDlgWithCaption(tr("Company invoice"), tr("Mark articles to include in registration."), MsgDlgType::mtInformation,
                              mbOK, mbOK, 0);
        return false;
    }
    const FacadeDataSet paymentTypes = FacadeProxy::Call(facade, EcClientFacade::GetEcPaymentTypes, int(m_session->EcModuleID),
                                                         -1);
    TFormPaymentType payment;
    // The dialog is held to invoicing the company: company is chosen as the payer and the group
    // for changing it is hidden. These choices are made before Prepare, which sets the dialog up
    // for the lines.
    payment.SaveOnlyButton().setEnabled(false);
    payment.InvoiceOnly = true;
    payment.CompanyButton().setChecked(true);
    payment.PayingPartyGroup().hide();
    payment.Prepare(lines, 1, *m_session, *paymentTypes, *m_settings, QString(), true, false);
    if (payment.exec() != mrOk)
        return false;
    // A reference to data held by the dialog, so payment has to stay alive until the receipt
    // values have been read.
    DataSet& chosen = payment.Payment();
    const bool print = payment.Action != TFormPaymentType::actRegisterWithoutPrinting;
    // Designated initialisers must follow the order in which the members are declared. A
    // printOption of -1 stands for registering without printing; otherwise it is the report of the
    // chosen payment type.
    const TTrMain::NewReceipt paid{.createdBy = m_session->FrameData().LoginUser().DataID(),
                                   .addressId = m_session->Company.AddressID,
                                   .relativeId = 0,
                                   .ecPaymentTypeId = chosen.FieldByName(EcClientFacade::Fields::kEcPaymentTypeID).AsInteger(),
                                   .ecPaymentType = chosen.FieldByName(EcClientFacade::Fields::kType).AsInteger(),
                                   .printOption = print ? chosen.FieldByName(EcClientFacade::Fields::kReportDefID).AsInteger()
                                                        : -1,
                                   .printerName = {},
                                   .paymentItemText = chosen.FieldByName(EcClientFacade::Fields::kName).AsString()};
    // The invoice gets a pointer to lines, which therefore has to outlive the call to Save.
    TTrMain invoice(*m_session, paid, &lines, Party());
    // A negative result means that nothing was saved; the tree is then left as it is and no report
    // is offered.
    if (invoice.Save(1) < 0)
        return false;
    // Reloaded before the question, so the new invoice is in the list whatever the answer.
    RefreshData();
    if (MessageDlgWithCaption(tr("Company invoice report"), tr("Do you want to view/print invoice report"),
                              MsgDlgType::mtConfirmation, mbYesNo, mbYes, 0) == mrYes)
        OpenInvoiceReport(invoice.TrMainID, QString::number(invoice.Number));
    return true;
}

bool TfrmEconomyCompanyInvoice::PrintArticle()
{
    // A missing row and an empty id cell both end up as 0 and stop here. Since only article rows
    // at the top level of a group have an id, invoices and their lines cannot be printed this way.
    const TZVTreeListRow* row = FocusedRow();
    const int trArticleId = row ? CellText(row, colTrArticleID).toInt() : 0;
    if (trArticleId <= 0)
        return false;
    // This array serves only to print one stored line and needs no item types, cash register or
    // session, unlike the one in NewInvoice. line refers into it, so it has to live until Print is
    // done.
    TArticleArray lines;
    TTrArticle& line = lines.AddStoredLine(m_session->Facade(), trArticleId, m_settings, 1, QString());
    line.Party = Party();
    line.Print();
    return true;
}

// Ties TEconomyFrame::CompanyInvoice to this frame class. The result is true in any case, so it
// says nothing about success.
bool RegisterEconomyCompanyInvoice()
{
    SetEconomyFrameClass<TfrmEconomyCompanyInvoice>(TEconomyFrame::CompanyInvoice);
    return true;
}

} // namespace qor
