/*
 * Asks for a number, a validity period and amounts, with the rows and mandatory fields chosen by a
 * parameter string. Prepare reads that string, shows or hides the rows and fixes the dialog's
 * height, so it belongs before the dialog is shown. While the user types an accumulated amount,
 * the remaining fee is recalculated from the limit. Confirm runs the checks behind the OK button
 * and accepts the dialog when they pass.
 */
#include "EcFreePassDialog.h"

#include "DialogButtons.h"
#include "DialogService.h"
#include "EcAmountEdit.h"
#include "EconomyFunctions.h"
#include "MessageDialogs.h"
#include "ZVDropDownMonthCalendar.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kFreePassHelp = 113021;
constexpr int kNumberLength = 25;

// The one-letter mode right after the key, the key found without regard to case.
QChar ModeAfter(const QString& parameters, const QString& key, QChar missing)
{
    // In "NumberMode|M" the key starts at 0 and is 11 characters long, so the mode is the
    // character at 11. A key that is absent, or that ends the text, gives the missing value. The
    // letter is returned in its own case, and later comparisons are exact.
    const qsizetype at = parameters.indexOf(key, 0, Qt::CaseInsensitive);
    const qsizetype mode = at + key.size();
    return at >= 0 && mode < parameters.size() ? parameters.at(mode) : missing;
}

QFrame* Rule(QWidget* owner)
{
    auto* rule = new QFrame(owner);
    rule->setFrameShape(QFrame::HLine);
    return rule;
}

} // namespace

TFormFreePass::TFormFreePass(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormFreePass")), m_numberLabel(new QLabel(tr("&Number/Text:"), this)),
      m_number(new QLineEdit(this)), m_limitLabel(new QLabel(tr("Limit:"), this)), m_limitEdit(new TEcAmountEdit(this)),
      m_accumulatedLabel(new QLabel(tr("&Ackumulated:"), this)), m_accumulated(new TEcAmountEdit(this)),
      m_feeLabel(new QLabel(tr("&Remaining fee:"), this)), m_fee(new TEcAmountEdit(this)),
      m_validFrom(new TZVDropDownMonthCalendar(this)), m_validTo(new TZVDropDownMonthCalendar(this)),
      m_issueNew(new QCheckBox(tr("&Issue new"), this))
{
    setWindowTitle(QStringLiteral("RebateName"));
    SetHelpContext(kFreePassHelp);
    m_number->setObjectName(QStringLiteral("EditNumber"));
    m_number->setMaxLength(kNumberLength);
    // Letters and digits of any script are accepted, but no spaces or punctuation. The pattern
    // also matches empty text, so a mandatory number is enforced in Confirm.
    m_number->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\p{L}\\p{N}]*")), m_number));
    m_numberLabel->setBuddy(m_number);
    m_limitEdit->setObjectName(QStringLiteral("CurrencyEditLimit"));
    m_limitEdit->setReadOnly(true);
    m_accumulated->setObjectName(QStringLiteral("CurrencyEditAckumulated"));
    m_accumulatedLabel->setBuddy(m_accumulated);
    m_fee->setObjectName(QStringLiteral("CurrencyEditFee"));
    m_feeLabel->setBuddy(m_fee);
    m_validFrom->setObjectName(QStringLiteral("DateEditValidFrom"));
    m_validTo->setObjectName(QStringLiteral("DateEditValidTo"));
    for (TZVDropDownMonthCalendar* date : {m_validFrom, m_validTo}) {
        // An empty date has to be possible, because Confirm uses it to tell that none was given.
        date->SetAllowEmpty(true);
        date->Clear();
    }
    m_issueNew->setObjectName(QStringLiteral("CheckBoxIssueNew"));
    for (int i = 0; i < 3; ++i)
        m_rules << Rule(this);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(m_numberLabel, m_number);
    form->addRow(m_rules[0]);
    form->addRow(m_limitLabel, m_limitEdit);
    form->addRow(m_rules[1]);
    form->addRow(m_accumulatedLabel, m_accumulated);
    form->addRow(m_rules[2]);
    form->addRow(m_feeLabel, m_fee);
    auto* validFrom = new QLabel(tr("Valid &from:"), this);
    validFrom->setBuddy(m_validFrom);
    form->addRow(validFrom, m_validFrom);
    auto* validTo = new QLabel(tr("Valid &to:"), this);
    validTo->setBuddy(m_validTo);
    form->addRow(validTo, m_validTo);
    form->addRow(m_issueNew);
    layout->addLayout(form);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    m_ok = buttons.ok;
    layout->addWidget(buttons.box);

    connect(m_ok, &QPushButton::clicked, this, &TFormFreePass::Confirm);
    // textEdited fires for the user's typing and not for text set by code. With a limit of 900,
    // typing 650 sets the fee to 250.
    connect(m_accumulated, &QLineEdit::textEdited, this, [this] {
        m_fee->SetRaw(m_limit - m_accumulated->Raw());
        // Gives back the default role that eventFilter took from the button when this field got
        // the focus.
        m_ok->setDefault(true);
    });
    m_accumulated->installEventFilter(this);
    connect(m_validFrom, &TZVDropDownMonthCalendar::OnCloseUp, this, [this] { m_ok->setFocus(); });
    // Enter in the number confirms: the dialog presses "OK" with its checks while it is the
    // default button; otherwise it closes at once.
    connect(m_number, &QLineEdit::returnPressed, this, [this] {
        if (!m_ok->isDefault())
            accept();
    });
}

void TFormFreePass::Prepare(const QString& parameters)
{
    // Without a key the number row stays hidden and the end date is optional. For the end date, M
    // is the one letter that changes anything.
    m_numberMode = ModeAfter(parameters, QStringLiteral("NumberMode|"), u'N');
    m_toDateMode = ModeAfter(parameters, QStringLiteral("ToDateMode|"), u'V');
    const QChar feeMode = ModeAfter(parameters, QStringLiteral("ShowFee|"), u'N');
    SetNumberRowShown(m_numberMode != u'N');
    SetFeeRowShown(feeMode != u'N');
    QString limit;
    ExtractBetween(parameters, QStringLiteral("<F>"), QStringLiteral("</F>"), limit);
    const bool hasLimit = !limit.isEmpty();
    // A limit that is present but can't be parsed counts as 0, and its rows are still shown.
    m_limit = hasLimit ? ParseEcAmount(limit).value_or(0) : 0;
    m_limitEdit->SetRaw(m_limit);
    m_limitEdit->setEnabled(!hasLimit);
    SetLimitRowsShown(hasLimit);
    // The fee is worked out from the limit, so a limit shows the fee row even when ShowFee says N.
    // This has to come after the row was set from feeMode.
    if (hasLimit)
        SetFeeRowShown(true);
    // Must follow the row settings above, since it reads them back. With both the number and the
    // fee shown, the height is kBaseHeight plus two times kRowHeight.
    setFixedHeight(kBaseHeight + (NumberShown() ? kRowHeight : 0) + (FeeShown() ? kRowHeight : 0));
}

qint64 TFormFreePass::Limit() const
{
    return LimitShown() ? m_limit : 0;
}

qint64 TFormFreePass::Fee() const
{
    return m_fee->Raw();
}

void TFormFreePass::SetFee(qint64 fee)
{
    // Replaces the fee without touching the accumulated amount; the next edit of that amount
    // calculates the fee anew.
    m_fee->SetRaw(fee);
}

QString TFormFreePass::Number() const
{
    return m_number->text();
}

bool TFormFreePass::NumberShown() const
{
    // isHidden tells whether the row itself was hidden, even before the dialog is on screen.
    // isVisible would be false until then, and Prepare would count no rows.
    return !m_number->isHidden();
}

bool TFormFreePass::LimitShown() const
{
    return !m_limitEdit->isHidden();
}

bool TFormFreePass::FeeShown() const
{
    return !m_fee->isHidden();
}

void TFormFreePass::SetNumberRowShown(bool shown)
{
    m_numberLabel->setVisible(shown);
    m_number->setVisible(shown);
}

void TFormFreePass::SetLimitRowsShown(bool shown)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{m_limitLabel, m_limitEdit, m_accumulatedLabel, m_accumulated})
        widget->setVisible(shown);
    // The separator lines surround the limit and accumulated rows, so they come and go with them.
    for (QFrame* rule : m_rules)
        rule->setVisible(shown);
}

void TFormFreePass::SetFeeRowShown(bool shown)
{
    m_feeLabel->setVisible(shown);
    m_fee->setVisible(shown);
}

bool TFormFreePass::eventFilter(QObject* watched, QEvent* event)
{
    // On entering the accumulated amount OK stops being the default button, so Enter doesn't
    // trigger it before the amount has been edited.
    if (watched == m_accumulated && event->type() == QEvent::FocusIn)
        m_ok->setDefault(false);
    return TZVStoredPosForm::eventFilter(watched, event);
}

void TFormFreePass::Confirm()
{
    // A missing start date keeps the dialog open without a message, and it is tested before the
    // other fields.
    if (m_validFrom->IsDateEmpty())
        return;
    // The number is required in mode M alone; in other modes an empty one passes. A failed check
    // moves the focus to its field and ends here, so one message is shown at a time.
    if (m_numberMode == u'M' && m_number->text().trimmed().isEmpty()) {
        Dialogs().ShowMessage({tr("Number/Code"), tr("Number/code is mandatory!"), MsgDlgType::mtInformation, mbOK});
        m_number->setFocus();
        return;
    }
    if (m_toDateMode == u'M' && m_validTo->IsDateEmpty()) {
        Dialogs().ShowMessage({tr("Valid to"), tr("Must select valid to date."), MsgDlgType::mtInformation, mbOK});
        m_validTo->setFocus();
        return;
    }
    accept();
}

} // namespace qor
