/*
 * Asks the user for the values that an item function needs: a deduction, a free fee with text, a
 * mileage, a travel expense or a free pass. TEcItemFunctionDialogs makes a modal dialog on the
 * stack for each question, fills it, runs it and reads the answer from it before it goes out of
 * scope. A dialog that isn't accepted gives nullopt, or false for the free pass. The two
 * reimbursement forms recalculate their labels on every text change, and their results are
 * computed from the input, not read back from the labels. Amounts are raw values with four
 * decimals.
 */
#include "EcItemFunctionDialogs.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "EcClientFacade.h"
#include "EcFreePassDialog.h"
#include "ZVDropDownMonthCalendar.h"
#include "EcAmountEdit.h"
#include "EcItemFunctions.h"
#include "EconomyFunctions.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Goes together with the validator's upper bound of 9999; change both at once.
constexpr int kKilometreDigits = 4;
constexpr int kFreeTextLength = 50;
constexpr int kDeductionHelp = 113018;
constexpr int kFreeFeeAndTextHelp = 113020;

QLabel* AmountLabel(QWidget* owner, const QString& name)
{
    auto* label = new QLabel(owner);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

TEcAmountEdit* NamedAmountEdit(QWidget* owner, const QString& name)
{
    auto* edit = new TEcAmountEdit(owner);
    edit->setObjectName(name);
    return edit;
}

// OK, Cancel and Help below the form; OK accepts only while canClose allows.
QPushButton* AddButtons(TZVStoredPosForm& form, QVBoxLayout& layout, std::function<bool()> canClose)
{
    const TDialogButtons buttons = AddOkCancelHelp(form);
    // The check is moved into the lambda because it runs at a later click, when the parameter no
    // longer exists.
    QObject::connect(buttons.ok, &QPushButton::clicked, &form, [&form, canClose = std::move(canClose)] {
        if (canClose())
            form.accept();
    });
    layout.addWidget(buttons.box);
    return buttons.ok;
}

} // namespace

TFormKMRiembursement::TFormKMRiembursement(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormKMRiembursement")),
      m_kilometres(new QLineEdit(this)),
      m_perKilometreLabel(AmountLabel(this, QStringLiteral("LabelAmountPerKm"))),
      m_gross(AmountLabel(this, QStringLiteral("LabelGross"))),
      m_threshold(AmountLabel(this, QStringLiteral("LabelThreshold"))),
      m_reimbursement(AmountLabel(this, QStringLiteral("LabelReimbursement")))
{
    setWindowTitle(tr("Riembursement per kilometer"));
    m_kilometres->setObjectName(QStringLiteral("EditKilometers"));
    m_kilometres->setMaxLength(kKilometreDigits);
    m_kilometres->setValidator(new QIntValidator(0, 9999, m_kilometres));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* product = new QHBoxLayout;
    for (QWidget* part : std::initializer_list<QWidget*>{m_kilometres, new QLabel(QStringLiteral("*"), this),
                                                        m_perKilometreLabel, new QLabel(QStringLiteral("="), this),
                                                        m_gross})
        product->addWidget(part);
    form->addRow(tr("Kilometers * amount:"), product);
    form->addRow(tr("Threshhold amount:"), m_threshold);
    form->addRow(tr("Reimbursement:"), m_reimbursement);
    layout->addLayout(form);
    // The validator does not stop a click on OK while the box is empty, so emptiness is tested
    // here; a typed 0 is accepted.
    m_ok = AddButtons(*this, *layout, [this] { return !m_kilometres->text().isEmpty(); });
    connect(m_kilometres, &QLineEdit::textChanged, this, [this] { Recalculate(); });
}

// Sets the rate and threshold for the calculation; call it before the dialog is shown, as the
// labels have no amounts until then.
void TFormKMRiembursement::Prepare(const QString& caption, qint64 perKilometre, qint64 threshold)
{
    setWindowTitle(caption);
    m_perKilometre = perKilometre;
    m_thresholdAmount = threshold;
    m_perKilometreLabel->setText(EcAmountText(perKilometre));
    // Shown with its sign turned, as something taken off, while m_thresholdAmount keeps the value
    // as given.
    m_threshold->setText(EcAmountText(-threshold));
    // Needed because a new rate or threshold doesn't change the text box, so textChanged doesn't
    // fire.
    Recalculate();
}

int TFormKMRiembursement::Kilometres() const
{
    // An empty box converts to 0, so the labels can be worked out before anything is typed.
    return m_kilometres->text().toInt();
}

qint64 TFormKMRiembursement::Gross() const
{
    // The raw rate makes the product 64-bit and already raw: 120 kilometres at 1.85, raw 18500,
    // give 2220000, which is 222.
    return Kilometres() * m_perKilometre;
}

qint64 TFormKMRiembursement::ReimbursementAmount() const
{
    return Reimbursement(Gross(), m_thresholdAmount);
}

void TFormKMRiembursement::Recalculate()
{
    m_gross->setText(EcAmountText(Gross()));
    m_reimbursement->setText(EcAmountText(ReimbursementAmount()));
}

TFormTravelReimbursement::TFormTravelReimbursement(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormTravelReimbursement")),
      m_amount(NamedAmountEdit(this, QStringLiteral("CurrencyEditAmount"))),
      m_threshold(AmountLabel(this, QStringLiteral("LabelThreshold"))),
      m_reimbursement(AmountLabel(this, QStringLiteral("LabelReimbursement")))
{
    setWindowTitle(tr("Travel expense riembursement"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(tr("Amount:"), m_amount);
    form->addRow(tr("Threshhold amount:"), m_threshold);
    form->addRow(tr("Reimbursement:"), m_reimbursement);
    layout->addLayout(form);
    // Blanks alone don't count as an amount, so OK does nothing until something else is typed.
    m_ok = AddButtons(*this, *layout, [this] { return !m_amount->text().trimmed().isEmpty(); });
    connect(m_amount, &QLineEdit::textChanged, this, [this] { Recalculate(); });
}

void TFormTravelReimbursement::Prepare(const QString& caption, qint64 threshold)
{
    setWindowTitle(caption);
    m_thresholdAmount = threshold;
    m_threshold->setText(EcAmountText(-threshold));
    Recalculate();
}

qint64 TFormTravelReimbursement::ReimbursementAmount() const
{
    // Raw gives 0 for text it can't parse, such as a lone minus sign while typing, so the label
    // follows the input without an error.
    return Reimbursement(m_amount->Raw(), m_thresholdAmount);
}

void TFormTravelReimbursement::Recalculate()
{
    m_reimbursement->setText(EcAmountText(ReimbursementAmount()));
}

TFormDeduction::TFormDeduction(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormDeduction")),
      m_amount(NamedAmountEdit(this, QStringLiteral("CurrencyEditDeduction")))
{
    setWindowTitle(tr("Deduction"));
    SetHelpContext(kDeductionHelp);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(tr("Deduction:"), m_amount);
    layout->addLayout(form);
    // Any input closes the dialog with OK; an empty field is then answered as 0.
    AddButtons(*this, *layout, [] { return true; });
}

TFormFreeFeeAndText::TFormFreeFeeAndText(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormFreeFeeAndText")),
      m_amount(NamedAmountEdit(this, QStringLiteral("CurrencyEditAmount"))),
      m_text(new QLineEdit(this))
{
    setWindowTitle(tr("Free fee and text"));
    SetHelpContext(kFreeFeeAndTextHelp);
    m_text->setObjectName(QStringLiteral("EditText"));
    m_text->setMaxLength(kFreeTextLength);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(tr("Amount:"), m_amount);
    form->addRow(tr("Description / Text:"), m_text);
    layout->addLayout(form);
    AddButtons(*this, *layout, [] { return true; });
}

// A cancelled dialog gives nullopt, which callers can tell from a deduction of 0.
std::optional<qint64> TEcItemFunctionDialogs::AskDeduction(const QString& caption)
{
    TFormDeduction dialog(m_owner);
    dialog.setWindowTitle(caption);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.AmountEdit().Raw();
}

std::optional<TItemFunctionRunner::TFreeFeeAndText> TEcItemFunctionDialogs::AskFreeFeeAndText(const QString& caption,
                                                                                             qint64 amount,
                                                                                             const QString& text)
{
    TFormFreeFeeAndText dialog(m_owner);
    dialog.setWindowTitle(caption);
    // The caller's amount and text are starting values that the user may overwrite; the answer is
    // read from the fields after OK.
    dialog.AmountEdit().SetRaw(amount);
    dialog.TextEdit().setText(text);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return TFreeFeeAndText{dialog.AmountEdit().Raw(), dialog.TextEdit().text()};
}

std::optional<TItemFunctionRunner::TMileage> TEcItemFunctionDialogs::AskMileage(const QString& caption,
                                                                              qint64 perKilometre, qint64 threshold)
{
    TFormKMRiembursement dialog(m_owner);
    dialog.Prepare(caption, perKilometre, threshold);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Carries the kilometres and the amount after the threshold, not the gross product.
    return TMileage{dialog.Kilometres(), dialog.ReimbursementAmount()};
}

std::optional<qint64> TEcItemFunctionDialogs::AskTravelExpense(const QString& caption, qint64 threshold)
{
    TFormTravelReimbursement dialog(m_owner);
    dialog.Prepare(caption, threshold);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.ReimbursementAmount();
}

// Lets the user fill in a free pass for the item, proposing the card number and dates from a
// rebate that is valid on the work date. The item is written to after OK and not before, so a
// cancelled dialog leaves it as it was.
bool TEcItemFunctionDialogs::EditFreePass(TSelectedItem& item, qint64 accFee)
{
    using namespace EcClientFacade::Fields;
    TFormFreePass dialog(m_owner);
    dialog.Prepare(item.PrimFuncPara);
    dialog.setWindowTitle(item.Name.trimmed());
    dialog.SetFee(item.Fee);
    // The rebate is looked up under the item itself, unless its parameters name another item by
    // tag and that tag is found in the item list.
    int cardItem = item.ItemID;
    const QString cardTag = ItemFuncParam(item.PrimFuncPara, QStringLiteral("<I>"));
    if (!cardTag.isEmpty() && m_freePass.Items && m_freePass.Items->Locate(kEcItemTag, cardTag))
        cardItem = m_freePass.Items->FieldByName(kEcItemID).AsInteger();
    // Without a rebate list the fields get no proposal, and the dialog still opens.
    if (DataSet* rebates = m_freePass.Rebates) {
        for (rebates->First(); !rebates->Eof(); rebates->Next()) {
            const Field& validTo = rebates->FieldByName(kValidTo);
            const QDate from = rebates->FieldByName(kValidFrom).AsDateTime().date();
            // Both ends of the period count, and a null end date leaves it open. For the work date
            // 10 March, a rebate from 10 March without an end fits, while one that ended on 9
            // March is passed over.
            if (rebates->FieldByName(kEcItemID).AsInteger() != cardItem || from > m_freePass.WorkDate ||
                (!validTo.IsNull() && m_freePass.WorkDate > validTo.AsDateTime().date()))
                continue;
            dialog.NumberEdit().setText(rebates->FieldByName(kData).AsString());
            dialog.ValidFromEdit().SetDate(from);
            if (!validTo.IsNull())
                dialog.ValidToEdit().SetDate(validTo.AsDateTime().date());
            // The first fitting rebate in the list's order wins; going on would let a later one
            // overwrite the fields.
            break;
        }
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    item.FuncData = FreePassData(dialog.Number(), dialog.ValidToEdit().GetDate());
    AccumulateFreePassFee(item, accFee, dialog.Fee(), dialog.Limit());
    return true;
}

} // namespace qor
