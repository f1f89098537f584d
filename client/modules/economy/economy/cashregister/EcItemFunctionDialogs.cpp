/*
 * Asks the user for the values an item function needs, using small modal forms, and returns them
 * to the item function code. Each Ask method builds its form on the stack, fills it, runs it and
 * reads the result only after OK; a cancel gives an empty optional. EditFreePass goes further: it
 * looks up the patient's pass, updates the selected item and may save the pass through the facade
 * in StoreFreePass. Item lookups share the DataSets in m_context and move their cursors, so no
 * caller may count on the current row staying put.
 */
#include "EcItemFunctionDialogs.h"

#include "DataSet.h"
#include "EcAdminFacade.h"
#include "DataSetField.h"
#include "Clock.h"
#include "DialogButtons.h"
#include "DialogService.h"
#include "FacadeProxy.h"
#include "FacadeSession.h"
#include "MessageDialogs.h"
#include "PartyServices.h"
#include "ThisEcSession.h"
#include "ZVPerson.h"
#include "EcClientFacade.h"
#include "EcFreePassDialog.h"
#include "ZVDropDownMonthCalendar.h"
#include "EcAmountEdit.h"
#include "EcItemFunctions.h"
#include "EconomyFunctions.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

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
    // The check is moved into the connection, so it lives on after the constructor that passed it
    // returns. When it refuses, the click does nothing and the form stays open without a message.
    QObject::connect(buttons.ok, &QPushButton::clicked, &form, [&form, canClose = std::move(canClose)] {
        if (canClose())
            form.accept();
    });
    layout.addWidget(buttons.box);
    return buttons.ok;
}

} // namespace

TFormKMRiembursement::TFormKMRiembursement(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormKMRiembursement")), m_kilometres(new QLineEdit(this)),
      m_perKilometreLabel(AmountLabel(this, QStringLiteral("LabelAmountPerKm"))),
      m_gross(AmountLabel(this, QStringLiteral("LabelGross"))), m_threshold(AmountLabel(this, QStringLiteral("LabelThreshold"))),
      m_reimbursement(AmountLabel(this, QStringLiteral("LabelReimbursement")))
{
    setWindowTitle(tr("Riembursement per kilometer"));
    m_kilometres->setObjectName(QStringLiteral("EditKilometers"));
    m_kilometres->setMaxLength(kKilometreDigits);
    // Admits whole numbers from 0 to 9999, the same range the four-digit length allows. Empty text
    // can still be left in the field, which is why OK tests for it separately.
    m_kilometres->setValidator(new QIntValidator(0, 9999, m_kilometres));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* product = new QHBoxLayout;
    for (QWidget* part : std::initializer_list<QWidget*>{m_kilometres, new QLabel(QStringLiteral("*"), this), m_perKilometreLabel,
                                                         new QLabel(QStringLiteral("="), this), m_gross})
        product->addWidget(part);
    form->addRow(tr("Kilometers * amount:"), product);
    form->addRow(tr("Threshhold amount:"), m_threshold);
    form->addRow(tr("Reimbursement:"), m_reimbursement);
    layout->addLayout(form);
    m_ok = AddButtons(*this, *layout, [this] { return !m_kilometres->text().isEmpty(); });
    connect(m_kilometres, &QLineEdit::textChanged, this, [this] { Recalculate(); });
    // Focus moves on only when the entry is done, so a number of several digits can be typed.
    connect(m_kilometres, &QLineEdit::editingFinished, m_ok, qOverload<>(&QWidget::setFocus));
}

// Must be called before the form is shown, because rate and threshold come from here. It
// recalculates at the end since textChanged fires only once the user types, and the result labels
// would otherwise stay blank.
void TFormKMRiembursement::Prepare(const QString& caption, qint64 perKilometre, qint64 threshold)
{
    setWindowTitle(caption);
    m_perKilometre = perKilometre;
    m_thresholdAmount = threshold;
    m_perKilometreLabel->setText(EcAmountText(perKilometre));
    // Shown with the sign reversed so that it reads as a deduction, while m_thresholdAmount keeps
    // the value as passed for the calculation.
    m_threshold->setText(EcAmountText(-threshold));
    Recalculate();
}

int TFormKMRiembursement::Kilometres() const
{
    // Empty text converts to 0, so the labels can be calculated before anything is typed.
    return m_kilometres->text().toInt();
}

qint64 TFormKMRiembursement::Gross() const
{
    // The product is formed in 64 bits because the rate is qint64. With 120 kilometres and a raw
    // rate of 500 the gross is 60000 raw.
    return Kilometres() * m_perKilometre;
}

qint64 TFormKMRiembursement::ReimbursementAmount() const
{
    // Calculated afresh from the entry on each call, so the amount AskMileage returns agrees with
    // the label the user saw.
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
    // Only blank text is refused, spaces included. An entered zero is accepted.
    m_ok = AddButtons(*this, *layout, [this] { return !m_amount->text().trimmed().isEmpty(); });
    connect(m_amount, &QLineEdit::textChanged, this, [this] { Recalculate(); });
    connect(m_amount, &QLineEdit::editingFinished, m_ok, qOverload<>(&QWidget::setFocus));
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
    // Takes the raw amount from the edit rather than its displayed text, and goes through the same
    // Reimbursement function as the kilometre form.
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
    // Nothing is checked here, so OK closes the form whatever the amount field holds.
    AddButtons(*this, *layout, [] { return true; });
}

TFormFreeFeeAndText::TFormFreeFeeAndText(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormFreeFeeAndText")),
      m_amount(NamedAmountEdit(this, QStringLiteral("CurrencyEditAmount"))), m_text(new QLineEdit(this))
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

// An empty result means the user cancelled. An accepted deduction of 0 comes back as a value, so
// callers must test the optional and not the amount.
std::optional<qint64> TEcItemFunctionDialogs::AskDeduction(const QString& caption)
{
    TFormDeduction dialog(m_owner);
    dialog.setWindowTitle(caption);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.AmountEdit().Raw();
}

std::optional<TItemFunctionRunner::TFreeFeeAndText> TEcItemFunctionDialogs::AskFreeFeeAndText(const QString& caption,
                                                                                              qint64 amount, const QString& text)
{
    TFormFreeFeeAndText dialog(m_owner);
    dialog.setWindowTitle(caption);
    dialog.AmountEdit().SetRaw(amount);
    // The edit's maximum length also applies to text set by code. A longer preset is cut to 50
    // characters, and the shortened text is returned even if the user changes nothing.
    dialog.TextEdit().setText(text);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return TFreeFeeAndText{dialog.AmountEdit().Raw(), dialog.TextEdit().text()};
}

std::optional<TItemFunctionRunner::TMileage> TEcItemFunctionDialogs::AskMileage(const QString& caption, qint64 perKilometre,
                                                                                qint64 threshold)
{
    TFormKMRiembursement dialog(m_owner);
    dialog.Prepare(caption, perKilometre, threshold);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Returns the distance together with the amount left by the threshold calculation, not the
    // gross.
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

// Finds the item under which a pass is registered. The "<I>" parameter can name another item by
// its tag; without that parameter, without an item list or with an unknown tag, the selected
// item's own ID is used.
int TEcItemFunctionDialogs::CardItem(const TSelectedItem& item) const
{
    using namespace EcClientFacade::Fields;
    const QString cardTag = ItemFuncParam(item.PrimFuncPara, QStringLiteral("<I>"));
    if (!cardTag.isEmpty() && m_context.Items && m_context.Items->Locate(kEcItemTag, cardTag))
        return m_context.Items->FieldByName(kEcItemID).AsInteger();
    return item.ItemID;
}

// Gives an empty name when the list is missing or the ID is not in it. A successful lookup leaves
// the shared list on that item.
QString TEcItemFunctionDialogs::ItemName(int ecItemId) const
{
    using namespace EcClientFacade::Fields;
    if (!m_context.Items || !m_context.Items->Locate(kEcItemID, ecItemId))
        return QString();
    return m_context.Items->FieldByName(kEcItemName).AsString();
}

// Returns false if the dialog is cancelled, and the item is then unchanged. After OK the item
// takes the pass data and fee first, and the pass is stored only when a patient is loaded and
// something differs from the stored row.
bool TEcItemFunctionDialogs::EditFreePass(TSelectedItem& item, qint64 accFee)
{
    using namespace EcClientFacade::Fields;
    TFormFreePass dialog(m_owner);
    dialog.Prepare(item.PrimFuncPara);
    dialog.setWindowTitle(item.Name.trimmed());
    dialog.SetFee(item.Fee);
    const int cardItem = CardItem(item);
    TThisEcSession* session = m_context.Session;
    const bool patientLoaded = session && session->Patient.PatientID > 0;
    // A null pointer here stands for "no patient loaded". The dialog still works then, but there
    // is no search beforehand and no storing afterwards.
    DataSet* rebates = patientLoaded ? &session->PatientRebates() : nullptr;
    int foundRebateId = 0;
    QString foundNumber;
    if (rebates) {
        const QDate workDate = session->GetWorkDate();
        for (rebates->First(); !rebates->Eof(); rebates->Next()) {
            const Field& validTo = rebates->FieldByName(kValidTo);
            const QDate from = rebates->FieldByName(kValidFrom).AsDateTime().date();
            // Both ends of the validity count as valid, and a null end date means no end. A pass
            // from 1 March to 31 March matches on 31 March but not on 1 April.
            if (rebates->FieldByName(kEcItemID).AsInteger() != cardItem || from > workDate ||
                (!validTo.IsNull() && workDate > validTo.AsDateTime().date()))
                continue;
            foundRebateId = rebates->FieldByName(kTrRebateStatusID).AsInteger();
            foundNumber = rebates->FieldByName(kData).AsString();
            dialog.NumberEdit().setText(foundNumber);
            dialog.ValidFromEdit().SetDate(from);
            if (!validTo.IsNull())
                dialog.ValidToEdit().SetDate(validTo.AsDateTime().date());
            // Leaving the loop here keeps the cursor on the matching row, which the comparison
            // after the dialog reads. If several passes are valid, the first in list order is
            // used.
            break;
        }
        // Without a match the loop runs off the end. The cursor goes back to the last row so that
        // the comparison after the dialog has a record to read; foundRebateId stays 0.
        if (rebates->Eof() && !rebates->IsEmpty())
            rebates->Last();
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    item.FuncData = FreePassData(dialog.Number(), dialog.ValidToEdit().GetDate());
    AccumulateFreePassFee(item, accFee, dialog.Fee(), dialog.Limit());
    if (!rebates)
        return true;
    // The row the search stopped at, unchanged by the dialog: nothing to store.
    if (!rebates->IsEmpty()) {
        const Field& validTo = rebates->FieldByName(kValidTo);
        const QDate storedTo = validTo.IsNull() ? QDate() : validTo.AsDateTime().date();
        // The title was set from the item's name. Comparing it with the row's item name matters
        // when no pass matched, since the last row may then belong to a different item with the
        // same number and dates.
        if (rebates->FieldByName(kData).AsString() == dialog.Number() &&
            rebates->FieldByName(kValidFrom).AsDateTime().date() == dialog.ValidFromEdit().GetDate() &&
            storedTo == dialog.ValidToEdit().GetDate() &&
            dialog.windowTitle().trimmed() == ItemName(rebates->FieldByName(kEcItemID).AsInteger()).trimmed())
            return true;
    }
    return StoreFreePass(dialog, item.Name, cardItem, foundRebateId, foundNumber);
}

// Needs a session with a loaded patient, which EditFreePass ensures. It decides between a new row
// and a change to the found one, reloads the rebates, fills the row and sends it to the server.
// False means the user cancelled the question.
bool TEcItemFunctionDialogs::StoreFreePass(const TFormFreePass& dialog, const QString& itemName, int cardItem, int foundRebateId,
                                           const QString& foundNumber)
{
    using namespace EcClientFacade;
    using namespace EcClientFacade::Fields;
    TThisEcSession& session = *m_context.Session;
    bool issueNew = foundRebateId == 0;
    // The question comes up only when an existing pass gets a different number, ignoring outer
    // spaces. With the same number, changed dates go straight to the existing row.
    if (!issueNew && foundNumber.trimmed() != dialog.Number().trimmed()) {
        const ModalResult answer = Dialogs().ShowMessage(
            {itemName,
             QCoreApplication::translate("TEcItemFunctionDialogs",
                                         "Do you want to issue a new %1?\r\nChoose Yes for new, No to alter existing %2.")
                 .arg(itemName, foundNumber),
             MsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel, mbYes});
        if (answer != mrYes && answer != mrNo)
            return false;
        issueNew = answer == mrYes;
    }
    const FacadeSession facade = session.Facade();
    // The reply becomes the session's rebate set, so the rows must be fetched from the session
    // after this call. A new pass asks with patient 0 and is appended to that reply; a change
    // loads the patient's own rows to find the one to edit.
    session.SetPatientRebates(
        FacadeProxy::Call(facade, GetPatientRebates, int(session.EcModuleID), issueNew ? 0 : session.Patient.PatientID));
    DataSet& rows = session.PatientRebates();
    if (issueNew) {
        rows.Append();
        rows.FieldByName(kEcModuleID).SetValue(int(session.EcModuleID));
        rows.FieldByName(kEcCashRegID).SetValue(session.EcCashRegID);
        // The creation date is stored at midnight, as are the validity dates below, so the time of
        // day is dropped.
        rows.FieldByName(kCreated).SetValue(QDateTime(CurrentClock().Now().date(), QTime(0, 0)));
        rows.FieldByName(kCreatedBy).SetValue(session.FrameData().LoginUser().DataID());
        rows.FieldByName(kPatientID).SetValue(session.Patient.PatientID);
        rows.FieldByName(kFuncID).SetValue(int(ifFreePass));
        rows.FieldByName(kEcItemID).SetValue(cardItem);
        rows.FieldByName(kNew).SetValue(dialog.IssueNewCheck().isChecked());
    } else {
        rows.AcceptChanges();
        if (!rows.Locate(kTrRebateStatusID, foundRebateId))
            return true;
        rows.Edit();
    }
    // From here on both cases are treated alike. An altered pass gets a new number and new dates
    // but keeps its creation data, patient and item.
    rows.FieldByName(kData).SetAsString(dialog.Number());
    rows.FieldByName(kValidFrom).SetValue(QDateTime(dialog.ValidFromEdit().GetDate(), QTime(0, 0)));
    // An empty end date is written as null, which the search in EditFreePass reads as a pass
    // without an end.
    if (dialog.ValidToEdit().IsDateEmpty())
        rows.FieldByName(kValidTo).Clear();
    else
        rows.FieldByName(kValidTo).SetValue(QDateTime(dialog.ValidToEdit().GetDate(), QTime(0, 0)));
    rows.Post();
    FacadeProxy::Call(facade, SavePatientEcItems, rows);
    return true;
}

TFormSubSelectItem::TFormSubSelectItem(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormSubSelectItem")), m_grid(new QTreeWidget(this)),
      m_spaceLabel(new QLabel(tr("Select with space"), this))
{
    constexpr int kSubItemHelp = 113032;
    SetHelpContext(kSubItemHelp);
    m_grid->setObjectName(QStringLiteral("cxGridSubItems"));
    m_grid->setRootIsDecorated(false);
    m_grid->setHeaderLabels({QString(), tr("Item"), tr("Fee")});
    m_spaceLabel->setObjectName(QStringLiteral("LabelSelectWithSpace"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addWidget(m_spaceLabel);
    AddButtons(*this, *layout, [] { return true; });
    // A double click closes the form like OK. The result still comes from ChosenItemIds, so ticked
    // rows take precedence over the row that was clicked.
    connect(m_grid, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
}

// Lists the active items of one type. Mode 2 adds check boxes for choosing several; otherwise the
// first column is hidden and the current row is the choice. The loop leaves the caller's list at
// its end.
void TFormSubSelectItem::Fill(DataSet& items, int subItemTypeId, int mode, const QString& caption)
{
    using namespace EcClientFacade::Fields;
    m_mode = mode;
    setWindowTitle(caption);
    m_grid->headerItem()->setText(1, caption);
    m_grid->clear();
    for (items.First(); !items.Eof(); items.Next()) {
        if (items.FieldByName(kEcItemTypeID).AsInteger() != subItemTypeId || !items.FieldByName(kActive).AsBoolean())
            continue;
        auto* row = new QTreeWidgetItem(m_grid, {QString(), items.FieldByName(kEcItemName).AsString(),
                                                 EcAmountText(items.FieldByName(kFee).AsCurrencyRaw())});
        // The item's ID travels with the row in the first column's user data, which stays readable
        // while that column is hidden.
        row->setData(0, Qt::UserRole, items.FieldByName(kEcItemID).AsInteger());
        if (mode == 2)
            row->setCheckState(0, Qt::Unchecked);
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_grid->setColumnHidden(0, mode != 2);
    m_spaceLabel->setVisible(mode == 2);
    // Making the first row current means OK gives a result even if the user selects nothing.
    if (m_grid->topLevelItemCount() > 0)
        m_grid->setCurrentItem(m_grid->topLevelItem(0));
}

// Ticked rows win, in grid order; without any tick the current row is taken. With IDs 11 and 14
// ticked and 12 current the result is 11 and 14, and with no ticks it is 12. The list is empty
// only if there is no current row either.
QList<int> TFormSubSelectItem::ChosenItemIds() const
{
    QList<int> ids;
    if (m_mode == 2)
        for (int i = 0; i < m_grid->topLevelItemCount(); ++i)
            if (m_grid->topLevelItem(i)->checkState(0) == Qt::Checked)
                ids << m_grid->topLevelItem(i)->data(0, Qt::UserRole).toInt();
    if (ids.isEmpty() && m_grid->currentItem())
        ids << m_grid->currentItem()->data(0, Qt::UserRole).toInt();
    return ids;
}

QVariant TEcItemFunctionDialogs::ItemTypeValue(int ecItemTypeId, const QString& field) const
{
    DataSet* types = m_context.ItemTypes;
    // A missing type list and an unknown type both give an invalid QVariant, which AskSubItems
    // sees as null.
    if (!types || !types->Locate(EcAdminFacade::Fields::kEcItemTypeID, ecItemTypeId))
        return {};
    return types->FieldByName(field).Value();
}

std::optional<TArrSelectedItem> TEcItemFunctionDialogs::AskSubItems(const TSelectedItem& item)
{
    using namespace EcClientFacade::Fields;
    const QVariant type = ItemTypeValue(item.SubItemTypeID, EcAdminFacade::Fields::kType);
    const int mode = type.isNull() ? 0 : type.toInt();
    // A null or unknown type counts as mode 0. Modes other than 1 and 2 show no dialog and give
    // the same empty optional as a cancel.
    if (!m_context.Items || (mode != 1 && mode != 2))
        return std::nullopt;
    TFormSubSelectItem dialog(m_owner);
    dialog.Fill(*m_context.Items, item.SubItemTypeID, mode, item.Name);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    TArrSelectedItem chosen;
    DataSet& items = *m_context.Items;
    for (const int id : dialog.ChosenItemIds()) {
        // Filling the dialog moved the shared list's cursor, so each chosen ID is located again
        // before its row is read. An ID that is not found is left out.
        if (!items.Locate(kEcItemID, id))
            continue;
        TSelectedItem sub = SelectedItemOfRow(items);
        // Links the sub-item to the item it was chosen for.
        sub.ParentItemID = item.ItemID;
        chosen << sub;
    }
    return chosen;
}

} // namespace qor
