/*
 * Shows the cash events and the balance of a cash register session and takes the cash box changes
 * and the closing. LoadSession picks the session and RefreshTotals fetches the stored events,
 * payments, cancellations and receipt range into m_events and m_accounting, which ShowEvents and
 * ShowBalance put on screen. A registered change or a closing is sent to the server first and then
 * comes back through RefreshTotals. The amount labels are found again by group and caption in
 * m_amounts, so building and showing must use the same texts.
 */
#include "FrameAccounting.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "EcClientFacade.h"
#include "EconomyFunctions.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MessageDialogs.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

using namespace EcClientFacade::Fields;

namespace {

constexpr int kCashCountingHelp = 113015;
// The type code decides which sum an event reaches: 3 to 5 belong to DepositsAndCorrections, codes
// above 100 to ChangeAmount. A new cash box change has to take its code from the fitting range.
constexpr int kDepositEvent = 3;
constexpr int kDeficitEvent = 4;
constexpr int kSurplusEvent = 5;
constexpr int kIncreaseChangeEvent = 103;
constexpr int kDecreaseChangeEvent = 104;
// The first four columns start at 150 + 210 + 80 + 140 = 580 pixels, so at this width some 45 are
// left for the blank last column and the grid's frame. A wider description makes the grid scroll
// sideways.
constexpr int kGridMaxWidth = 625;
constexpr int kDescriptionWidth = 210;

// These serve as object names and as the first half of the m_amounts keys. They stay untranslated,
// unlike the group titles beside them.
const QString kCashBalance = QStringLiteral("Cash register balance");
const QString kNonCash = QStringLiteral("Non cash registration");
const QString kVat = QStringLiteral("VAT");
const QString kOther = QStringLiteral("Other");

// Digits with an optional sign, "." as decimal point and an optional exponent.
std::optional<double> PlainNumber(const QString& text)
{
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!plain.match(text.trimmed()).hasMatch())
        return std::nullopt;
    return text.trimmed().toDouble();
}

// Turns an entered amount into signed ten-thousandths: 12.5 with sign -1 gives -125000. Rounding
// is needed because a decimal fraction held as a double can land just below the whole number, and
// a plain cast would then lose one unit.
qint64 ChangeAmount(double value, int sign)
{
    return sign * qRound64(value * 10000.0);
}

// The group is part of the key because captions repeat: "- Others:" stands under both cash and
// card, and "Current change amount:" in both the short and the extended view.
QString Key(const QString& group, const QString& caption)
{
    return group + QLatin1Char('/') + caption;
}

// Enter in a cash box edit.
class EnterFilter final : public QObject {
public:
    EnterFilter(QObject* parent, std::function<void()> onEnter) : QObject(parent), m_onEnter(std::move(onEnter)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_onEnter();
                // True consumes the key press, so neither the edit nor a surrounding dialog, with
                // its default button, acts on the same Enter.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onEnter;
};

} // namespace

// Builds the frame without fetching anything; the labels stay empty until LoadSession or
// RefreshTotals runs. The open flag is read from m_setup, not from the moved-from parameter, which
// relies on m_setup being declared before m_sessionOpen.
TFrameAccounting::TFrameAccounting(TSetup setup, QWidget* parent)
    : QWidget(parent), m_setup(std::move(setup)), m_events(std::make_unique<DataSet>()), m_sessionOpen(m_setup.sessionOpen)
{
    setObjectName(QStringLiteral("FrameAccounting"));
    SetHelpContext(this, kCashCountingHelp);
    m_accounting.EcCashRegID = m_setup.ecCashRegId;
    m_accounting.EcCashRegName = m_setup.ecCashRegName;
    m_accounting.TrSessionID = m_setup.trSessionId;
    // The list needs its fields before the first FillEventList; the same data set is then refilled
    // on each refresh.
    AddEventListFields(*m_events);
    m_chooseOptions = [this](const QString& caption) -> std::optional<TSessionReportOptions> {
        TFormCloseSessionConfirm dialog(this);
        dialog.setWindowTitle(caption);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.Options();
    };
    BuildControls();
    // Has to follow BuildControls, since it shows or hides the changes group and the close button
    // created there.
    UpdateCashOperations();
}

// Defined here because the header only forward-declares DataSet, and the unique_ptr needs the
// complete type to delete it.
TFrameAccounting::~TFrameAccounting() = default;

void TFrameAccounting::BuildControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto* page = new QWidget(scroll);
    scroll->setWidget(page);
    auto* layout = new QVBoxLayout(page);

    auto* title = new QLabel(tr("Current session - eventlist"), page);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    auto* head = new QFormLayout;
    m_sessionId = new QLabel(page);
    m_number = new QLabel(page);
    m_period = new QLabel(page);
    head->addRow(tr("Session ID:"), m_sessionId);
    head->addRow(tr("Number:"), m_number);
    head->addRow(tr("Period:"), m_period);
    layout->addLayout(head);

    m_grid = new QTreeWidget(page);
    m_grid->setObjectName(QStringLiteral("cxGridEventList"));
    m_grid->setRootIsDecorated(false);
    // The fifth column has no caption and gets no text; as the last section it stretches over the
    // width the others leave.
    m_grid->setHeaderLabels({tr("When"), tr("Event description"), tr("AmountX"), tr("User name"), QString()});
    m_grid->setMaximumWidth(kGridMaxWidth);
    m_grid->setColumnWidth(0, 150);
    m_grid->setColumnWidth(1, kDescriptionWidth);
    m_grid->setColumnWidth(2, 80);
    m_grid->setColumnWidth(3, 140);
    layout->addWidget(m_grid);

    auto* balance = new QHBoxLayout;
    m_short = BuildShortBalance();
    // Also creates m_nonCash, m_vat and m_other, so it must run before the side column below adds
    // them.
    m_extended = BuildExtendedBalance();
    balance->addWidget(m_short);
    balance->addWidget(m_extended);
    auto* side = new QVBoxLayout;
    side->addWidget(m_nonCash);
    side->addWidget(m_vat);
    side->addWidget(m_other);
    side->addStretch();
    balance->addLayout(side);
    balance->addStretch();
    layout->addLayout(balance);
    // The frame starts in the short view. ToggleBalanceView takes the visibility of m_extended as
    // the current state, so the four groups hidden here have to agree with it.
    m_extended->hide();
    m_nonCash->hide();
    m_vat->hide();
    m_other->hide();

    auto* bottom = new QHBoxLayout;
    m_changes = BuildCashChanges();
    bottom->addWidget(m_changes);
    m_close = new QPushButton(tr("&Close session"), page);
    m_close->setObjectName(QStringLiteral("ButtonCloseSession"));
    connect(m_close, &QPushButton::clicked, this, [this] { ReportingFailures([this] { ConfirmCloseSession(); }); });
    bottom->addWidget(m_close, 0, Qt::AlignBottom);
    bottom->addStretch();
    layout->addLayout(bottom);
    layout->addStretch();
}

// Adds a caption and an empty value label and files the label in m_amounts for ShowBalance. The
// group must come from NewGroup, which gives it the form layout cast to here and the object name
// used in the key. A caption used twice in one group would replace the first entry, and the first
// label would no longer be updated.
QLabel* TFrameAccounting::AddAmount(QGroupBox& group, const QString& caption, bool bold)
{
    auto* form = static_cast<QFormLayout*>(group.layout());
    auto* value = new QLabel(&group);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setMinimumWidth(90);
    auto* label = new QLabel(caption, &group);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        value->setFont(font);
    }
    form->addRow(label, value);
    m_amounts.insert(Key(group.objectName(), caption), value);
    return value;
}

namespace {

// A caption over the "- My registrations:" and "- Others:" lines; it carries no amount.
void AddHeading(QGroupBox& group, const QString& caption)
{
    static_cast<QFormLayout*>(group.layout())->addRow(new QLabel(caption, &group));
}

// The form layout set here is what AddAmount, AddHeading, AddReportButtons and BuildCashChanges
// cast the group's layout to; another layout type would make those casts invalid.
QGroupBox* NewGroup(QWidget* parent, const QString& title, const QString& key)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(key);
    new QFormLayout(group);
    return group;
}

} // namespace

// Both balance views get the same three buttons. The toggle is returned so that the frame can move
// the focus to it when the view changes.
QPushButton* TFrameAccounting::AddReportButtons(QGroupBox& group, const QString& toggleCaption)
{
    auto* buttons = new QHBoxLayout;
    auto* defined = new QPushButton(tr("Defined report"), &group);
    auto* standard = new QPushButton(tr("Standard report"), &group);
    auto* toggle = new QPushButton(toggleCaption, &group);
    for (QPushButton* button : {defined, standard, toggle})
        buttons->addWidget(button);
    static_cast<QFormLayout*>(group.layout())->addRow(buttons);
    // m_accounting is read at the click, not when the button is built, so the signal carries the
    // session loaded last.
    connect(defined, &QPushButton::clicked, this, [this] {
        emit DefinedReport(m_accounting.EcCashRegID, m_accounting.EcCashRegName, m_accounting.TrSessionID, m_setup.ecModuleName,
                           m_setup.ecModuleId);
    });
    connect(standard, &QPushButton::clicked, this, [this] { ReportingFailures([this] { StandardReport(); }); });
    connect(toggle, &QPushButton::clicked, this, &TFrameAccounting::ToggleBalanceView);
    return toggle;
}

QGroupBox* TFrameAccounting::BuildShortBalance()
{
    QGroupBox* group = NewGroup(this, tr("Cash register balance"), QStringLiteral("short"));
    AddAmount(*group, tr("Ackumulated cash payments:"));
    AddAmount(*group, tr("Current change amount:"));
    AddAmount(*group, tr("Cash total:"), true);
    AddAmount(*group, tr("Card registrations:"));
    m_more = AddReportButtons(*group, tr("More >>"));
    return group;
}

// Builds four groups but returns only the cash one; the other three are left in their members for
// BuildControls to place. The captions must match those in ShowBalance letter for letter.
QGroupBox* TFrameAccounting::BuildExtendedBalance()
{
    QGroupBox* group = NewGroup(this, tr("Cash register balance"), kCashBalance);
    AddAmount(*group, tr("Incoming balance:"));
    AddHeading(*group, tr("New cash payments"));
    for (const QString& caption :
         {tr("- My registrations:"), tr("- Others:"), tr("Deposits and corrections:"), tr("Current change amount:")})
        AddAmount(*group, caption);
    AddAmount(*group, tr("Cash total:"), true);
    AddAmount(*group, tr("Refunded:"));
    AddAmount(*group, tr("No of cancellations:"));
    m_less = AddReportButtons(*group, tr("Less <<"));

    m_nonCash = NewGroup(this, tr("Non cash registration"), kNonCash);
    AddHeading(*m_nonCash, tr("Card registrations"));
    for (const QString& caption : {tr("- My registrations:"), tr("- Others:"), tr("Invoice total:"), tr("Invoice basis total:")})
        AddAmount(*m_nonCash, caption);
    m_vat = NewGroup(this, tr("VAT"), kVat);
    AddAmount(*m_vat, tr("Cash and card payments:"));
    AddAmount(*m_vat, tr("Invoices:"));
    AddAmount(*m_vat, tr("VAT total:"), true);
    AddAmount(*m_vat, tr("Reversed by refunds:"));
    m_other = NewGroup(this, tr("Other"), kOther);
    AddAmount(*m_other, tr("Cancelled in other session:"));
    AddAmount(*m_other, tr("Cancelled by other session:"));
    return group;
}

QGroupBox* TFrameAccounting::BuildCashChanges()
{
    QGroupBox* group = NewGroup(this, tr("Cash box changes"), QStringLiteral("GroupBoxCashChanges"));
    auto* form = static_cast<QFormLayout*>(group->layout());
    // The user types amounts without a sign and the table supplies it: a deposit takes cash out of
    // the register, so "100" is stored as -1000000, while a surplus of 100 becomes 1000000. The
    // row order is also the order in which RegisterFirstChange looks through the edits.
    const struct {
        QString caption;
        const char* name;
        int eventType;
        int sign;
    } edits[] = {{tr("Deposit:"), "EditDeposit", kDepositEvent, -1},
                 {tr("Deficit:"), "EditDeficit", kDeficitEvent, -1},
                 {tr("Surplus:"), "EditSurplus", kSurplusEvent, 1},
                 {tr("Increase change:"), "EditIncreaseChange", kIncreaseChangeEvent, 1},
                 {tr("Decrease change:"), "EditDecreaseChange", kDecreaseChangeEvent, -1}};
    for (const auto& edit : edits) {
        auto* line = new QLineEdit(group);
        line->setObjectName(QString::fromLatin1(edit.name));
        line->setAlignment(Qt::AlignRight);
        form->addRow(edit.caption, line);
        const TCashChange change{line, edit.eventType, edit.sign};
        m_cashChanges.append(change);
        // The edit owns its filter, so both go together. The change is captured by value because
        // the local one ends with this pass of the loop.
        line->installEventFilter(
            new EnterFilter(line, [this, change] { ReportingFailures([this, change] { RegisterEdit(change); }); }));
    }
    auto* registerButton = new QPushButton(tr("Register"), group);
    registerButton->setObjectName(QStringLiteral("ButtonRegister"));
    form->addRow(QString(), registerButton);
    connect(registerButton, &QPushButton::clicked, this, [this] { ReportingFailures([this] { RegisterFirstChange(); }); });
    return group;
}

// Leaves the shown session untouched when the register is a different one. Otherwise the server is
// asked for the register's open session, and the shown session counts as open only if it is that
// one; an older session is shown without cash changes or closing.
void TFrameAccounting::LoadSession(int trSessionId, int ecCashRegId)
{
    if (ecCashRegId != m_accounting.EcCashRegID) {
        ShowMessageDlg(tr("Wrong cashregid!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    const auto [openId, start] = FacadeProxy::Call(m_setup.session, EcClientFacade::GetOpenCashSession, ecCashRegId);
    Q_UNUSED(start);
    m_sessionOpen = openId == trSessionId;
    // RefreshTotals loads by this id, so it must be set first.
    m_accounting.TrSessionID = trSessionId;
    RefreshTotals();
    UpdateCashOperations();
}

// Reloads everything from the server instead of adjusting the old sums. The event list has to be
// filled before ApplyBalance, which sums it, and both displays come last because they read the
// finished m_events and m_accounting.
void TFrameAccounting::RefreshTotals()
{
    const FacadeDataSet stored = FacadeProxy::Call(m_setup.session, EcClientFacade::GetSessionEvents, m_accounting.TrSessionID);
    FillEventList(*stored, m_setup.userName, *m_events);
    ApplyBalance(*m_events, LoadSessionPayments(m_setup.session, m_accounting.TrSessionID, m_setup.loginUserId), m_accounting);
    LoadCancelRefundTotals(m_setup.session, m_accounting);
    LoadTransactionRange(m_setup.session, m_accounting);
    ShowEvents();
    ShowBalance();
}

// Clearing the grid also deletes its old items; new ones belong to the grid through their parent.
// The loop moves the cursor of m_events and leaves it at the end, so another reader has to start
// with First.
void TFrameAccounting::ShowEvents()
{
    m_grid->clear();
    for (m_events->First(); !m_events->Eof(); m_events->Next()) {
        auto* item = new QTreeWidgetItem(m_grid);
        item->setText(0, DateTimeToShortStr(m_events->FieldByName(kEventDate).AsDateTime()));
        item->setText(1, m_events->FieldByName(QStringLiteral("EventDescr")).AsString());
        const Field& amount = m_events->FieldByName(kAmount);
        // A null amount gives an empty cell, which keeps an event without an amount apart from one
        // of 0.
        item->setText(2, amount.IsNull() ? QString() : EcAmountText(amount.AsCurrencyRaw()));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(3, m_events->FieldByName(QStringLiteral("UserName")).AsString());
    }
    WidenDescriptionColumn();
}

void TFrameAccounting::WidenDescriptionColumn()
{
    constexpr int kDescription = 1;
    m_grid->resizeColumnToContents(kDescription);
    // Fitting to the contents can also shrink the column, so the minimum is put back: texts
    // needing 150 pixels get 210, texts needing 300 keep 300.
    m_grid->setColumnWidth(kDescription, std::max(kDescriptionWidth, m_grid->columnWidth(kDescription)));
}

void TFrameAccounting::ShowBalance()
{
    const TCurrentAccounting& a = m_accounting;
    const auto show = [this](const QString& group, const QString& caption, const QString& text) {
        // A key that AddAmount has not filed yields a null label here, so a caption changed in one
        // place must be changed in the other as well.
        m_amounts.value(Key(group, caption))->setText(text);
    };
    // Deposits and deficits are stored as negative amounts, so a plain sum is enough: cash 500, a
    // deposit of 200, change 100 and an incoming balance of 50 give 500 - 200 + 100 + 50 = 450.
    const QString cashTotal = EcCurrencyText(a.CashTotal + a.DepositsAndCorrections + a.ChangeAmount + a.IncomingBalance);
    show(kCashBalance, tr("Cash total:"), cashTotal);
    show(kCashBalance, tr("- My registrations:"), EcCurrencyText(a.MyCash));
    // The others' share is what remains after the logged-in user's own: of 500 in cash with 200
    // registered by this user, 300 is shown. The card line below works the same way.
    show(kCashBalance, tr("- Others:"), EcCurrencyText(a.CashTotal - a.MyCash));
    show(kCashBalance, tr("Deposits and corrections:"), EcCurrencyText(a.DepositsAndCorrections));
    show(kCashBalance, tr("Incoming balance:"), EcCurrencyText(a.IncomingBalance));
    show(kCashBalance, tr("Current change amount:"), EcCurrencyText(a.ChangeAmount));
    show(kCashBalance, tr("Refunded:"), EcCurrencyText(a.RefundedAmount));
    show(kCashBalance, tr("No of cancellations:"), QString::number(a.CancelledInSession));
    show(kNonCash, tr("- My registrations:"), EcCurrencyText(a.MyCard));
    show(kNonCash, tr("- Others:"), EcCurrencyText(a.CardTotal - a.MyCard));
    show(kNonCash, tr("Invoice total:"), EcCurrencyText(a.InvoiceTotal));
    show(kNonCash, tr("Invoice basis total:"), EcCurrencyText(a.InvoiceBasisTotal));
    show(kOther, tr("Cancelled in other session:"), QString::number(a.CancelledInOtherSession));
    show(kOther, tr("Cancelled by other session:"), QString::number(a.CancelledByOtherSession));
    show(kVat, tr("Cash and card payments:"), EcCurrencyText(a.CardVAT + a.CashVAT));
    show(kVat, tr("Invoices:"), EcCurrencyText(a.InvoiceVAT));
    show(kVat, tr("VAT total:"), EcCurrencyText(a.CardVAT + a.CashVAT + a.InvoiceVAT));
    show(kVat, tr("Reversed by refunds:"), EcCurrencyText(a.RefundedVAT));
    const QString shortKey = QStringLiteral("short");
    show(shortKey, tr("Ackumulated cash payments:"), EcCurrencyText(a.AccumulatedCash));
    show(shortKey, tr("Current change amount:"), EcCurrencyText(a.ChangeAmount));
    show(shortKey, tr("Cash total:"), EcCurrencyText(a.CashRegTotal));
    show(shortKey, tr("Card registrations:"), EcCurrencyText(a.CardTotal));
    // Receipt number 0 stands for a session without receipts, whose dates are not set either, so
    // the period is cleared.
    if (a.FirstNumber < 1) {
        m_number->setText(tr("No payments registered"));
        m_period->clear();
    } else {
        m_number->setText(QStringLiteral("%1 - %2").arg(a.FirstNumber).arg(a.LastNumber));
        m_period->setText(QStringLiteral("%1 - %2").arg(DateToShortStr(a.FirstPaymentDate), DateToShortStr(a.LastPaymentDate)));
    }
    m_sessionId->setText(QString::number(a.TrSessionID));
}

// Needs both the permission and an open session. It reads m_sessionOpen when called, so
// ConfirmCloseSession calls it after closing to remove the controls.
void TFrameAccounting::UpdateCashOperations()
{
    const bool changes = m_setup.allowCashChanges && m_sessionOpen;
    m_changes->setVisible(changes);
    m_close->setVisible(changes);
}

void TFrameAccounting::ToggleBalanceView()
{
    if (m_extended->isVisible()) {
        for (QGroupBox* group : {m_extended, m_nonCash, m_other, m_vat})
            group->hide();
        m_short->show();
        // The toggle just clicked is hidden with its group, so the focus goes to its counterpart
        // in the view now shown.
        m_more->setFocus();
        return;
    }
    m_short->hide();
    for (QGroupBox* group : {m_extended, m_nonCash, m_vat})
        group->show();
    // The group of other sessions' cancellations appears only when it has a count to show.
    m_other->setVisible(m_accounting.CancelledInOtherSession > 0 || m_accounting.CancelledByOtherSession > 0);
    m_less->setFocus();
}

// Expects the amount already signed, in ten-thousandths: a deposit of 100 arrives as type 3 and
// -1000000. Nothing happens when the shown session is not open. The row is built in a fresh data
// set and posted before saving, and the refresh then shows the event as the server stored it.
void TFrameAccounting::RegisterCashEvent(int eventType, qint64 amount)
{
    if (!m_sessionOpen)
        return;
    const FacadeDataSet events = FacadeProxy::Call(m_setup.session, EcClientFacade::NewSessionEvents);
    events->Append();
    events->FieldByName(kTrSessionID).SetAsInteger(m_accounting.TrSessionID);
    events->FieldByName(kEcCashRegID).SetAsInteger(m_accounting.EcCashRegID);
    // EventDate is left null: the server stores its now.
    events->FieldByName(kEventType).SetAsInteger(eventType);
    events->FieldByName(kUserID).SetAsInteger(m_setup.loginUserId);
    events->FieldByName(kAmount).SetAsCurrencyRaw(amount);
    events->Post();
    FacadeProxy::Call(m_setup.session, EcClientFacade::SaveSessionEvents, *events);
    RefreshTotals();
    m_grid->setFocus();
}

// Goes through the edits in the order of BuildCashChanges and stops at the first amount above 0.
// An empty or unreadable edit counts as 0 and is passed over. With a deficit of 50 and a surplus
// of 20 entered, one event of type 4 with -500000 is registered and the surplus stays in its edit
// for the next click.
void TFrameAccounting::RegisterFirstChange()
{
    // The edits' amounts as the user's locale writes them; Enter alone takes a plain number.
    for (const TCashChange& change : m_cashChanges) {
        const qint64 amount = ParseEcAmount(change.edit->text()).value_or(0);
        if (amount > 0) {
            change.edit->clear();
            RegisterCashEvent(change.eventType, change.sign * amount);
            return;
        }
    }
}

void TFrameAccounting::RegisterEdit(const TCashChange& change)
{
    const std::optional<double> value = PlainNumber(change.edit->text());
    // The text is read before the edit is cleared. The edit is emptied even when the text is no
    // plain number, and then no event is registered.
    change.edit->clear();
    if (value)
        RegisterCashEvent(change.eventType, ChangeAmount(*value, change.sign));
}

// Both questions come before anything is changed, so cancelling either one leaves the session
// open. The report follows the closing because CloseSession refreshes the totals and events it is
// made from.
void TFrameAccounting::ConfirmCloseSession()
{
    if (MessageDlgWithCaption(tr("Close session"), tr("Do you want to close current session?"), MsgDlgType::mtConfirmation,
                              mbYesNo, 0, 0) != mrYes)
        return;
    const std::optional<TSessionReportOptions> options = m_chooseOptions(tr("Closing session"));
    if (!options)
        return;
    CloseSession();
    ProduceReport(*options);
    UpdateCashOperations();
}

// Asks the server which session of the register is open now and closes that one; an id of 0 or
// less means there is none, and nothing changes.
void TFrameAccounting::CloseSession()
{
    const auto [openId, start] = FacadeProxy::Call(m_setup.session, EcClientFacade::GetOpenCashSession, m_accounting.EcCashRegID);
    Q_UNUSED(start);
    if (openId <= 0)
        return;
    FacadeProxy::Call(m_setup.session, EcClientFacade::CloseCashSession, openId);
    // Set before the signal, so that a directly connected receiver asking SessionOpen already gets
    // false. The totals are refreshed after it and still hold the earlier values at that moment.
    m_sessionOpen = false;
    emit SessionClosed();
    RefreshTotals();
}

// Reports the session as last loaded, without closing or refreshing it; cancelling the options
// produces nothing.
void TFrameAccounting::StandardReport()
{
    if (const std::optional<TSessionReportOptions> options = m_chooseOptions(tr("Detail report")))
        ProduceReport(*options);
}

// The report callback is optional, and ShowReport is emitted with or without it. The callback runs
// first, so its work is done when a receiver of the signal reacts.
void TFrameAccounting::ProduceReport(const TSessionReportOptions& options)
{
    if (m_sessionReport)
        m_sessionReport(m_accounting, *m_events, options);
    emit ShowReport();
}

} // namespace qor
