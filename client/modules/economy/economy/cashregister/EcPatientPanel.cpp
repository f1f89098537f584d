/*
 * Shows the session's patient, the patient's status rows and the earlier registrations on two
 * tabs, and hands clicks to callbacks that the owner sets. ShowPatient repaints everything from
 * the session, while the registrations are fetched from the facade only when their tab is in
 * front. PreviousRegistrations merges transactions and article lines into one sorted list. That
 * list and the grid rows share the same order, and CurrentRegistration turns the current grid row
 * into a list entry by index, so both must always be refilled together. Viewing a payment and the
 * undo buttons depend on that match.
 */
#include "EcPatientPanel.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "EcClientFacade.h"
#include "EcMarkingColor.h"
#include "EcPrintPaymentList.h"
#include "EconomyFunctions.h"
#include "FacadeProxy.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "PartyServices.h"
#include "ShowTransaction.h"
#include "ThisEcSession.h"
#include "ZVFrameData.h"
#include "ZVReportManager.h"

#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QStyle>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <tuple>

namespace qor {

using namespace EcClientFacade::Fields;

namespace {

// The patient among the payer pictures.
constexpr int kCompanyPicture = 0;
constexpr int kPatientPicture = 1;

QString PaymentTypeShort(int paymentType)
{
    // A payment type not listed here shows as blank.
    switch (paymentType) {
    case kPaymentCash:
        return TEcPatientPanel::tr("Cash");
    case kPaymentInvoice:
        return TEcPatientPanel::tr("Inv");
    case kPaymentCard:
        return TEcPatientPanel::tr("Card");
    case kPaymentInvoiceBasis:
        return TEcPatientPanel::tr("InvB");
    default:
        return {};
    }
}

QString CountedName(const QString& firstName, int count)
{
    // The name of the first article stands for all of them: "Visit" with 3 lines reads "Visit
    // (3)", with one line just "Visit".
    return count > 1 ? QStringLiteral("%1 (%2)").arg(firstName.trimmed()).arg(count) : firstName.trimmed();
}

// The refund and cancellation links of a transaction, 0 or null when unset.
const QString kUndoLinks[] = {kRefundTypeIDRefunded, kRefundTypeIDRefundedBy, kCancellationTypeIDCanceled,
                              kCancellationTypeIDCanceledBy};

// The status of a transaction from its links and, for a cancelling or refunding one, its article text.
void SetStatus(const DataSet& transaction, TPreviousRegistration& row)
{
    // The first link that is set wins, so a cancellation is shown in preference to a refund. "C"
    // is a transaction cancelled by another and "CT" the one that cancels; "R" is refunded by
    // another and "RT" the one that refunds. Without a link the status is left as it is.
    if (transaction.FieldByName(kCancellationTypeIDCanceledBy).AsInteger() >= 1) {
        row.Status = QStringLiteral("C");
    } else if (transaction.FieldByName(kCancellationTypeIDCanceled).AsInteger() >= 1) {
        row.Status = QStringLiteral("CT");
        row.ArticleName = TEcPatientPanel::tr("Cancellation");
    } else if (transaction.FieldByName(kRefundTypeIDRefundedBy).AsInteger() >= 1) {
        row.Status = QStringLiteral("R");
    } else if (transaction.FieldByName(kRefundTypeIDRefunded).AsInteger() > 0) {
        row.Status = QStringLiteral("RT");
        row.ArticleName = TEcPatientPanel::tr("Refunding");
    }
}

// One article line of the patient's transactions.
struct ArticleRow {
    int trMainId;
    QString name;
    QDate date;
    int addressId;
    qint64 fee;
};

// The lines of each transaction, in the order read.
QHash<int, QList<ArticleRow>> LinesByTransaction(DataSet& articles)
{
    // Keyed by transaction id. Each list keeps the order in which the lines were read, which
    // decides the "first" line that AddLines and CompanyRow take name and date from.
    QHash<int, QList<ArticleRow>> lines;
    for (articles.First(); !articles.Eof(); articles.Next()) {
        const int trMainId = articles.FieldByName(kTrMainID).AsInteger();
        lines[trMainId] << ArticleRow{trMainId, articles.FieldByName(kArticleName).AsString(),
                                      articles.FieldByName(kArticleDate).AsDateTime().date(),
                                      articles.FieldByName(kAddressID).AsInteger(),
                                      articles.FieldByName(kSubFee).AsCurrencyRaw()};
    }
    return lines;
}

void AddLines(const QList<ArticleRow>& lines, const QDate& trDate, bool refunding, TPreviousRegistration& row)
{
    // Without lines the row keeps the transaction's date and the name set before, if any.
    if (lines.isEmpty())
        return;
    // One line on another day is enough to mark the date, even if the first line, whose date is
    // shown, falls on the transaction's own day.
    row.HighLiteDate = std::any_of(lines.begin(), lines.end(), [&](const ArticleRow& line) { return line.date != trDate; });
    // A refunding transaction keeps the name SetStatus gave it; for others the name of the lines
    // replaces it.
    if (!refunding)
        row.ArticleName = CountedName(lines.first().name, int(lines.size()));
    // The first line's date takes the place of the transaction's date, and the list is later
    // sorted by it.
    row.VisitDate = lines.first().date;
    row.HighLiteArticle = lines.size() > 1;
}

// The row of a company-paid transaction's company lines: their first date and name, their fee; none
// without company lines.
std::optional<TPreviousRegistration> CompanyRow(int trMainId, const QList<ArticleRow>& lines)
{
    // Lines with an address id are the ones a company pays. The copy keeps their order, so the
    // first one still supplies name, date and address.
    QList<ArticleRow> company;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(company),
                 [](const ArticleRow& line) { return line.addressId > 0; });
    if (company.isEmpty())
        return std::nullopt;
    TPreviousRegistration row;
    row.TrMainID = trMainId;
    row.AddressID = company.first().addressId;
    row.PayingParty = QStringLiteral("C");
    row.VisitDate = company.first().date;
    row.ArticleName = CountedName(company.first().name, int(company.size()));
    // Only the fee is summed: lines of 100 and 50 give a row of 150. Status, payment type and cash
    // register id are not set on a company row.
    for (const ArticleRow& line : company)
        row.SubFee += line.fee;
    return row;
}

} // namespace

QList<TPreviousRegistration> PreviousRegistrations(DataSet& transactions, DataSet& articles)
{
    // Lines are grouped once up front, so each transaction finds its own by id without reading the
    // article data set again.
    const QHash<int, QList<ArticleRow>> lines = LinesByTransaction(articles);
    QList<TPreviousRegistration> rows;
    QList<int> listed;
    for (transactions.First(); !transactions.Eof(); transactions.Next()) {
        const bool cancelling = transactions.FieldByName(kCancellationTypeIDCanceled).AsInteger() > 0;
        const int addressId = transactions.FieldByName(kAddressID).AsInteger();
        // A cancelling transaction with a company address gets no row at all. Because it is not
        // put in the listed ids either, its company lines are left out as well.
        if (cancelling && addressId > 0)
            continue;
        listed << transactions.FieldByName(kTrMainID).AsInteger();
        TPreviousRegistration row;
        row.TrMainID = transactions.FieldByName(kTrMainID).AsInteger();
        const QDate trDate = transactions.FieldByName(kTrDate).AsDateTime().date();
        row.VisitDate = trDate;
        row.EcCashRegID = transactions.FieldByName(kEcCashRegID).AsInteger();
        // A cancelling row is given no amounts and no payment type.
        if (!cancelling) {
            row.SubFee = transactions.FieldByName(kSubFee).AsCurrencyRaw();
            row.SubComp = transactions.FieldByName(kSubComp).AsCurrencyRaw();
            row.SubTax = transactions.FieldByName(kSubTax).AsCurrencyRaw();
            // What the patient has coming: compensation 300 less fee 100 gives 200, and the claim
            // turns negative when the fee is the larger.
            row.Claim = row.SubComp - row.SubFee;
            row.EcPaymentType = transactions.FieldByName(kEcPaymentType).AsInteger();
            row.PaymentType = PaymentTypeShort(row.EcPaymentType);
        }
        // Must run before AddLines, which may replace the article name set here.
        SetStatus(transactions, row);
        // Any one of the four links is enough; UpdateUndoButtons then refuses both refund and
        // cancellation.
        row.HasUndoLink = std::any_of(std::begin(kUndoLinks), std::end(kUndoLinks),
                                      [&](const QString& link) { return transactions.FieldByName(link).AsInteger() > 0; });
        if (addressId > 0) {
            row.PayingParty = QStringLiteral("C");
            row.AddressID = addressId;
        }
        // A transaction without lines yields an empty list here, which AddLines leaves alone.
        AddLines(lines.value(row.TrMainID), trDate, transactions.FieldByName(kRefundTypeIDRefunded).AsInteger() != 0, row);
        rows << row;
    }
    // The company lines of the listed transactions, by transaction.
    std::sort(listed.begin(), listed.end());
    // Company rows are appended after all transaction rows, in ascending order of transaction id.
    for (const int trMainId : listed)
        if (const std::optional<TPreviousRegistration> company = CompanyRow(trMainId, lines.value(trMainId)))
            rows << *company;
    // Newest date first and, within a day, the higher transaction id first. A company row can tie
    // with its own transaction on both; the stable sort then keeps the transaction above it, since
    // it was added earlier.
    std::stable_sort(rows.begin(), rows.end(), [](const TPreviousRegistration& a, const TPreviousRegistration& b) {
        return a.VisitDate != b.VisitDate ? a.VisitDate > b.VisitDate : a.TrMainID > b.TrMainID;
    });
    return rows;
}

TEcPatientPanel::TEcPatientPanel(TThisEcSession& session, QWidget* parent) : QTabWidget(parent), m_session(session)
{
    setObjectName(QStringLiteral("PageControlPatientStuff"));
    addTab(BuildPatientPage(), tr("Patient"));
    addTab(BuildRegistrationsPage(), tr("Previ&ous registrations"));
    // Connected only after both tabs are added, so building them does not trigger a load. The slot
    // runs on every tab change and returns at once unless the registrations tab is in front.
    connect(this, &QTabWidget::currentChanged, this, [this] { FillPreviousRegistrations(); });
    ClearPatientLabels();
}

QLabel* TEcPatientPanel::AddLabel(QFormLayout& rows, const QString& prompt, const QString& name)
{
    auto* label = new QLabel(rows.parentWidget());
    label->setObjectName(name);
    // The test is for a null prompt, not an empty one: QString() makes the label span the whole
    // row, while any other text, even "", gives a prompt column.
    if (prompt.isNull())
        rows.addRow(label);
    else
        rows.addRow(prompt, label);
    return label;
}

QWidget* TEcPatientPanel::BuildPatientPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* info = new QGroupBox(tr("Patient information"), page);
    info->setObjectName(QStringLiteral("GroupBoxPatientInformation"));
    auto* infoLayout = new QVBoxLayout(info);
    auto* rows = new QFormLayout;
    // The form layout has to be placed before AddLabel is used, because AddLabel takes the new
    // label's parent from it.
    infoLayout->addLayout(rows);
    layout->addWidget(info);
    m_picture = new QLabel(info);
    m_picture->setObjectName(QStringLiteral("ImagePatient"));
    m_picture->setPixmap(ImageModule().Economy_16().GetPixmap(kPatientPicture));
    // Pictures and names are plain labels without a clicked signal, so their mouse events go
    // through eventFilter.
    m_picture->installEventFilter(this);
    m_name = new QLabel(info);
    m_name->setObjectName(QStringLiteral("LabelPatientName"));
    rows->addRow(m_picture, m_name);
    QFont large = m_name->font();
    large.setPixelSize(13);
    m_name->setFont(large);
    m_name->setStyleSheet(QStringLiteral("color: palette(highlight)"));
    m_name->installEventFilter(this);
    m_personalId = AddLabel(*rows, QString(), QStringLiteral("LabelPersonalId"));
    m_careOfPrompt = new QLabel(tr("C/O:"), info);
    m_careOfPrompt->setObjectName(QStringLiteral("LabelPrCareOf"));
    m_careOf = new QLabel(info);
    m_careOf->setObjectName(QStringLiteral("LabelCareOf"));
    rows->addRow(m_careOfPrompt, m_careOf);
    m_address = AddLabel(*rows, QString(), QStringLiteral("Patientaddress"));
    m_zip = AddLabel(*rows, QString(), QStringLiteral("PatientZip"));
    m_city = AddLabel(*rows, QString(), QStringLiteral("PatientCity"));
    m_phone = AddLabel(*rows, QString(), QStringLiteral("PatientTel"));
    m_company = AddLabel(*rows, tr("Company"), QStringLiteral("LabelCompanyName"));
    m_company->setToolTip(tr("The company"));
    m_company->setStyleSheet(QStringLiteral("color: palette(link); text-decoration: underline"));
    m_company->setCursor(Qt::PointingHandCursor);
    m_company->installEventFilter(this);
    auto* companyButtons = new QHBoxLayout;
    // The loop takes the addresses of the callback members rather than copies. The owner sets the
    // callbacks after construction, and a copy taken here would stay empty.
    for (const auto& [name, text, handler] : {std::tuple{"ButtonOpenCompany", tr("Company"), &OnChooseCompany},
                                              std::tuple{"ButtonCloseCompany", tr("Clear"), &OnClearCompany}}) {
        auto* button = new QPushButton(text, info);
        button->setObjectName(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this, [handler] {
            if (*handler)
                (*handler)();
        });
        companyButtons->addWidget(button);
    }
    companyButtons->addStretch();
    m_companyPicture = new QLabel(info);
    m_companyPicture->setObjectName(QStringLiteral("ImageCompany"));
    m_companyPicture->setPixmap(ImageModule().Economy_16().GetPixmap(kCompanyPicture));
    m_companyPicture->installEventFilter(this);
    rows->addRow(m_companyPicture, companyButtons);
    auto* pick = new QPushButton(tr("&Patient"), info);
    pick->setObjectName(QStringLiteral("ButtonOpenPatient"));
    connect(pick, &QPushButton::clicked, this, [this] {
        // The callback is checked at the moment of the click, so a panel without an owner's
        // handler simply does nothing.
        if (OnPickPatient)
            OnPickPatient();
    });
    auto* clear = new QPushButton(tr("Clear"), info);
    clear->setObjectName(QStringLiteral("ButtonClosePatient"));
    connect(clear, &QPushButton::clicked, this, [this] {
        if (OnClearPatient)
            OnClearPatient();
    });
    m_group = new QPushButton(tr("Group"), info);
    m_group->setObjectName(QStringLiteral("ButtonGroupRegistration"));
    m_group->setEnabled(false);
    connect(m_group, &QPushButton::clicked, this, [this] {
        if (OnGroupRegistration)
            OnGroupRegistration();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pick);
    buttons->addWidget(clear);
    buttons->addWidget(m_group);
    buttons->addStretch();
    infoLayout->addLayout(buttons);
    m_statusBox = new QGroupBox(tr("Patient status"), page);
    auto* statusLayout = new QVBoxLayout(m_statusBox);
    statusLayout->setContentsMargins(2, 0, 2, 2);
    statusLayout->setSpacing(2);
    m_statusGrid = new QTreeWidget(m_statusBox);
    m_statusGrid->setObjectName(QStringLiteral("cxGridPatientRebate"));
    m_statusGrid->setRootIsDecorated(false);
    m_statusGrid->setHeaderHidden(true);
    m_statusGrid->setColumnCount(3);
    // No scroll bars are needed, as ShowStatusRows sets the grid's height from the number of rows.
    m_statusGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_statusGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_statusGrid->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(m_statusGrid, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (OnStatusDoubleClick)
            OnStatusDoubleClick();
    });
    statusLayout->addWidget(m_statusGrid);
    m_editRebates = new QPushButton(tr("Edit"), m_statusBox);
    m_editRebates->setObjectName(QStringLiteral("ButtonEditRebate"));
    m_editRebates->setEnabled(false);
    connect(m_editRebates, &QPushButton::clicked, this, [this] {
        if (OnEditRebates)
            OnEditRebates();
    });
    statusLayout->addWidget(m_editRebates, 0, Qt::AlignLeft);
    // Stays hidden until ShowStatusRows is given at least one row.
    m_statusBox->hide();
    layout->addWidget(m_statusBox);
    layout->addStretch();
    return page;
}

void TEcPatientPanel::ShowStatusRows(const QList<TPatientStatusRow>& rows)
{
    constexpr int kRowHeight = 18;
    constexpr int kBoxMargin = 45;
    m_statusGrid->clear();
    // Editing needs at least one row that refers to an item; rows without an item id are for
    // information only.
    m_editRebates->setEnabled(
        std::any_of(rows.begin(), rows.end(), [](const TPatientStatusRow& row) { return row.EcItemID > 0; }));
    const QIcon alert = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const TPatientStatusRow& row : rows) {
        auto* item = new QTreeWidgetItem(m_statusGrid, {QString(), row.Name, row.Info});
        if (row.Alert)
            item->setIcon(0, alert);
    }
    m_statusBox->setVisible(!rows.isEmpty());
    // The heights are left alone here, as the box is hidden anyway.
    if (rows.isEmpty())
        return;
    // Grid and box grow together: 3 rows give a grid of 54 pixels and a box of 99, where the
    // margin leaves room for the title and the Edit button.
    m_statusGrid->setFixedHeight(kRowHeight * int(rows.size()));
    m_statusBox->setFixedHeight(kRowHeight * int(rows.size()) + kBoxMargin);
}

QWidget* TEcPatientPanel::BuildRegistrationsPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    m_registrationGrid = new QTreeWidget(page);
    m_registrationGrid->setObjectName(QStringLiteral("cxGridPrevRegistrations"));
    m_registrationGrid->setRootIsDecorated(false);
    m_registrationGrid->setHeaderLabels(
        {QString(), tr("Date"), tr("Fee"), tr("Reimb."), tr("Type"), tr("Company"), tr("Article")});
    // The widths are indexed by column number, so this array, the header labels and the cells
    // filled in FillPreviousRegistrations must all keep the same order.
    const int widths[] = {20, 66, 58, 58, 34, 12, 166};
    for (int column = rcStatus; column <= rcArticle; ++column)
        m_registrationGrid->setColumnWidth(column, widths[column]);
    // The column is hidden but still filled, which keeps the numbers of the columns after it
    // unchanged.
    m_registrationGrid->setColumnHidden(rcReimb, true);
    connect(m_registrationGrid, &QTreeWidget::currentItemChanged, this, [this] { UpdateUndoButtons(); });
    // Shared by the double click and the button. A handler set by the owner takes the place of the
    // panel's own transaction view.
    const auto open = [this] {
        if (OnOpenRegistration)
            OnOpenRegistration();
        else
            ViewPayment();
    };
    connect(m_registrationGrid, &QTreeWidget::itemDoubleClicked, this, open);
    layout->addWidget(m_registrationGrid);
    m_viewPayment = new QPushButton(tr("View payment"), page);
    m_viewPayment->setObjectName(QStringLiteral("ButtonViewPayment"));
    m_viewPayment->setEnabled(false);
    connect(m_viewPayment, &QPushButton::clicked, this, open);
    m_printList = new QPushButton(tr("Print list"), page);
    m_printList->setObjectName(QStringLiteral("ButtonPrintList"));
    m_printList->setEnabled(false);
    connect(m_printList, &QPushButton::clicked, this, [this] { ReportingFailures([this] { PrintPayments(); }); });
    m_refund = new QPushButton(tr("Refund"), page);
    m_refund->setObjectName(QStringLiteral("ButtonRefundRegistration"));
    m_cancellation = new QPushButton(tr("Cancellation"), page);
    m_cancellation->setObjectName(QStringLiteral("ButtonCancelRegistration"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_viewPayment);
    buttons->addWidget(m_printList);
    // Both buttons start hidden as well as disabled. UpdateUndoButtons only switches whether they
    // are enabled and never makes them visible.
    for (QPushButton* hidden : {m_refund, m_cancellation}) {
        hidden->setEnabled(false);
        hidden->hide();
        buttons->addWidget(hidden);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    return page;
}

void TEcPatientPanel::ClearPatientLabels()
{
    // The company name is not among these labels: it belongs to the session's company and is
    // refreshed by ShowCompanyName.
    for (QLabel* label : {m_address, m_zip, m_city, m_phone, m_careOf, m_personalId})
        label->clear();
    m_name->setText(tr("Patient not selected"));
    m_careOfPrompt->hide();
    // Without a patient the name loses its link look. Only the look changes, as eventFilter
    // reports a click on the name either way.
    QFont font = m_name->font();
    font.setUnderline(false);
    m_name->setFont(font);
    m_name->setCursor(Qt::ArrowCursor);
}

void TEcPatientPanel::ShowPatient()
{
    const TPatientRecord& patient = m_session.Patient;
    // An id of 0 or less means that no patient is loaded.
    if (patient.PatientID <= 0) {
        ClearPatientLabels();
    } else {
        m_name->setText(patient.Name);
        QFont font = m_name->font();
        font.setUnderline(true);
        m_name->setFont(font);
        m_name->setCursor(Qt::PointingHandCursor);
        m_personalId->setText(patient.Identity);
        m_address->setText(patient.Address1);
        m_zip->setText(patient.ZipCode);
        m_city->setText(patient.City);
        m_phone->setText(patient.PhoneNumber);
        m_careOf->setText(patient.CareOf);
        // A C/O text of blanks only counts as none, so the prompt does not stand alone.
        m_careOfPrompt->setVisible(!patient.CareOf.trimmed().isEmpty());
    }
    // Done with or without a patient, so that the company name and an open registrations tab do
    // not keep showing the previous patient's data.
    ShowCompanyName();
    FillPreviousRegistrations();
}

bool TEcPatientPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The two names react to a single click, on release of the button; the two pictures react to a
    // double click and do the same as the Patient and Company buttons.
    if (watched == m_company && event->type() == QEvent::MouseButtonRelease && OnCompanyNameClicked)
        OnCompanyNameClicked();
    if (watched == m_name && event->type() == QEvent::MouseButtonRelease && OnPatientNameClicked)
        OnPatientNameClicked();
    if (watched == m_picture && event->type() == QEvent::MouseButtonDblClick && OnPickPatient)
        OnPickPatient();
    if (watched == m_companyPicture && event->type() == QEvent::MouseButtonDblClick && OnChooseCompany)
        OnChooseCompany();
    // The events are not swallowed, so the labels go on handling them normally.
    return QTabWidget::eventFilter(watched, event);
}

void TEcPatientPanel::ShowCompanyName()
{
    m_company->setText(m_session.Company.Name);
}

void TEcPatientPanel::FillPreviousRegistrations()
{
    // Saves two facade calls while the list is out of sight. Nothing goes stale by it, because
    // bringing the tab to the front calls this method again.
    if (currentIndex() != pgPreviousRegistrations)
        return;
    const FacadeSession facade = m_session.FrameData().Facade();
    const int patientId = m_session.Patient.PatientID;
    const FacadeDataSet transactions = FacadeProxy::Call(facade, EcClientFacade::GetPatientTransactions,
                                                         int(m_session.EcModuleID), patientId);
    const FacadeDataSet articles = FacadeProxy::Call(facade, EcClientFacade::GetPatientTransactionArticles,
                                                     int(m_session.EcModuleID), patientId);
    // The list is replaced as a whole, so pointers got earlier from CurrentRegistration are no
    // longer valid after this.
    m_registrations = PreviousRegistrations(*transactions, *articles);
    m_registrationGrid->clear();
    const QColor marking = MarkingColor();
    // Grid rows are added in list order and the grid is not sorted by itself; CurrentRegistration
    // depends on this.
    for (const TPreviousRegistration& registration : m_registrations) {
        auto* row = new QTreeWidgetItem(m_registrationGrid,
                                        {registration.Status, DateToShortStr(registration.VisitDate),
                                         EcAmountText(registration.SubFee), EcAmountText(registration.SubComp),
                                         registration.PaymentType, registration.PayingParty, registration.ArticleName});
        row->setTextAlignment(rcFee, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(rcReimb, Qt::AlignRight | Qt::AlignVCenter);
        QFont bold = row->font(rcStatus);
        bold.setBold(true);
        row->setFont(rcStatus, bold);
        row->setFont(rcCompany, bold);
        // The marking colour tells that one shown value stands for more: a line dated on another
        // day than the transaction, or several articles behind the one name.
        if (registration.HighLiteDate)
            row->setForeground(rcDate, marking);
        if (registration.HighLiteArticle)
            row->setForeground(rcArticle, marking);
    }
    // The set widths are the least; a date or payment type never reads cut.
    for (const int column : {rcDate, rcType})
        m_registrationGrid->setColumnWidth(
            column, std::max(m_registrationGrid->columnWidth(column),
                             static_cast<QAbstractItemView*>(m_registrationGrid)->sizeHintForColumn(column)));
    // With an empty list topLevelItem(0) is null, which leaves no current row.
    m_registrationGrid->setCurrentItem(m_registrationGrid->topLevelItem(0));
    // Called directly as well, because the grid sends no change signal when the current item does
    // not change, as with an empty list that stays empty.
    UpdateUndoButtons();
    m_viewPayment->setEnabled(!m_registrations.isEmpty());
    m_printList->setEnabled(!m_registrations.isEmpty());
}

void TEcPatientPanel::UpdateUndoButtons()
{
    const TPreviousRegistration* registration = CurrentRegistration();
    // Undoing is offered only at the cash register that made the registration, and only while no
    // refund or cancellation link is set. A registration from register 2 cannot be undone in a
    // session at register 3. The leading test also covers the case of no current row.
    const bool undoable = registration && registration->EcCashRegID == m_session.EcCashRegID && !registration->HasUndoLink;
    m_refund->setEnabled(undoable);
    m_cancellation->setEnabled(undoable);
}

namespace {

// The registrations as the payments to print: their links set from their status.
std::unique_ptr<DataSet> PaymentRows(const QList<TPreviousRegistration>& registrations)
{
    // Builds an in-memory data set with the columns the print dialog is filled from; the fields
    // have to be defined before the first row is appended.
    auto rows = std::make_unique<DataSet>();
    rows->AddFieldDef({QStringLiteral("Visitdate"), FieldType::DateTime});
    rows->AddFieldDef({kArticleName, FieldType::String});
    rows->AddFieldDef({kSubFee, FieldType::Currency});
    rows->AddFieldDef({kEcPaymentType, FieldType::Integer});
    // The reverse of SetStatus: each status code is turned back into the link it came from.
    const std::pair<QString, QString> links[] = {{kCancellationTypeIDCanceledBy, QStringLiteral("C")},
                                                 {kCancellationTypeIDCanceled, QStringLiteral("CT")},
                                                 {kRefundTypeIDRefundedBy, QStringLiteral("R")},
                                                 {kRefundTypeIDRefunded, QStringLiteral("RT")}};
    for (const auto& link : links)
        rows->AddFieldDef({link.first, FieldType::Integer});
    for (const TPreviousRegistration& registration : registrations) {
        rows->Append();
        // The field holds a date with time, so the visit date is stored as the start of that day.
        rows->FieldByName(QStringLiteral("Visitdate")).SetAsDateTime(registration.VisitDate.startOfDay());
        rows->FieldByName(kArticleName).SetAsString(registration.ArticleName);
        rows->FieldByName(kSubFee).SetAsCurrencyRaw(registration.SubFee);
        rows->FieldByName(kEcPaymentType).SetAsInteger(registration.EcPaymentType);
        // The links are written as flags, not as ids of other transactions: status "RT" sets the
        // refunding link to 1 and the other three to 0.
        for (const auto& [field, status] : links)
            rows->FieldByName(field).SetAsInteger(registration.Status == status ? 1 : 0);
        rows->Post();
    }
    return rows;
}

} // namespace

void TEcPatientPanel::PrintPayments()
{
    // Takes the registrations as last loaded into the grid, company rows included, without asking
    // the facade again.
    const std::unique_ptr<DataSet> payments = PaymentRows(m_registrations);
    TFormEcPrintPayments dialog(this);
    dialog.Fill(*payments);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::unique_ptr<DataSet> list = dialog.CheckedPayments();
    // OK with no payment checked prints nothing.
    if (list->IsEmpty())
        return;
    TZVReportManager manager;
    manager.ReportName = QStringLiteral("Economy_PatientPaymentList");
    manager.Party = Party;
    manager.SetPatientID(m_session.Patient.PatientID);
    manager.AddMainDataSet(*list, QStringLiteral("PaymentList"));
    manager.SetDirectPrint(false);
    manager.SelectAndPrint();
}

const TPreviousRegistration* TEcPatientPanel::CurrentRegistration() const
{
    // Gives -1 when no row is current.
    const int row = m_registrationGrid->indexOfTopLevelItem(m_registrationGrid->currentItem());
    // The pointer leads into m_registrations and holds only until the list is next filled, so
    // callers should use it at once and not keep it.
    return row >= 0 && row < m_registrations.size() ? &m_registrations.at(row) : nullptr;
}

void TEcPatientPanel::ViewPayment()
{
    // Does nothing without a current row. A company row carries the id of its transaction, so it
    // opens the same payment as the transaction's own row.
    if (const TPreviousRegistration* registration = CurrentRegistration())
        ShowTransaction(m_session.FrameData(), registration->TrMainID, Party, m_session.EcCashRegName, Settings, Hooks);
}

} // namespace qor
