/*
 * Builds the dialog for one economy unit, loads and stores its row, and saves it through the
 * economy admin facade. EditEcUnit is the way in: it turns exceptions into a message and false,
 * and leaves the work to EditAndSaveEcUnit. That function fills the choice lists before the record
 * is edited, so that LoadRow finds the entries it selects. The unit's code values are not part of
 * its row; they have a panel and a save of their own, which follows the unit's because it needs
 * the unit's id.
 */
#include "EditEcUnit.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EcCodeValues.h"
#include "EcRecordCommands.h"
#include "QorAdminUtils.h"
#include "ValueChoices.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor {

using namespace EcAdminFacade::Fields;

TZVEditEcUnit::TZVEditEcUnit(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditEcUnit"))
{
    // A general caption that stands until SetWords puts in the application's own word.
    setWindowTitle(GenericCashRegisterUnitCaption());
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    ComboBoxCategory = NewValueChoice(this, QStringLiteral("ComboBoxCategory"));
    ComboBoxEcPriceLevel = NewValueChoice(this, QStringLiteral("ComboBoxEcPriceLevel"));
    SpinEditSortOrder = new QSpinBox(this);
    SpinEditSortOrder->setObjectName(QStringLiteral("SpinEditSortOrder"));
    // QSpinBox clamps to this range, so a stored order of 12000 would show as 9999 and be stored
    // as 9999 by StoreRow.
    SpinEditSortOrder->setRange(0, 9999);
    CheckBoxActive = new QCheckBox(tr("Active"), this);
    CheckBoxActive->setObjectName(QStringLiteral("CheckBoxActive"));
    MaskEditExtFilterValue = new QLineEdit(this);
    MaskEditExtFilterValue->setObjectName(QStringLiteral("MaskEditExtFilterValue"));
    MaskEditExtFilterValue->setMaxLength(EcAdminFacade::kExtFilterValueSize);
    // Letters and digits of any script and blanks pass. Zero characters pass too, so the field may
    // stay empty. The line edit owns the validator and deletes it with itself.
    MaskEditExtFilterValue->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\p{L}\\p{N} ]{0,%1}").arg(EcAdminFacade::kExtFilterValueSize)),
        MaskEditExtFilterValue));
    LabelExtFilterValue = new QLabel(this);
    LabelExtFilterValue->setObjectName(QStringLiteral("LabelExtFilterValue"));

    auto* fields = new QFormLayout();
    fields->addRow(tr("Name/Description:"), EditName);
    fields->addRow(tr("Article list:"), ComboBoxCategory);
    fields->addRow(tr("Reimb unit price:"), ComboBoxEcPriceLevel);
    fields->addRow(tr("Sort order:"), SpinEditSortOrder);
    fields->addRow(QString(), CheckBoxActive);
    fields->addRow(LabelExtFilterValue, MaskEditExtFilterValue);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("btnOK"));
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TZVEditEcUnit::SetWords(const TXMLEcModuleCommonSettings& settings)
{
    setWindowTitle(CashRegisterUnitCaption(settings.EcUnitCaption(), true));
    LabelExtFilterValue->setText(settings.ExtFilterCaption() + QLatin1Char(':'));
}

void TZVEditEcUnit::SetCategories(DataSet& categories)
{
    // An entry shows the name and carries the id, which is what LoadRow selects by and StoreRow
    // writes.
    FillValueChoice(*ComboBoxCategory, categories, kName, kEcCategoryID);
}

void TZVEditEcUnit::SetPriceLevels(DataSet& priceLevels)
{
    const QLocale locale;
    // The empty symbol makes QLocale use the locale's own currency sign: under Swedish settings a
    // level "Normal" with a unit price of 12.5 reads "Normal 12,50 kr".
    FillValueChoice(*ComboBoxEcPriceLevel, priceLevels, kName, kEcPriceLevelID, [&locale](DataSet& row) {
        return row.FieldByName(kName).AsString() + QLatin1Char(' ') +
               locale.toCurrencyString(row.FieldByName(kCompUnitPrice).AsCurrency(), QString(), 2);
    });
}

void TZVEditEcUnit::LoadRow(DataSet& row)
{
    EditName->setText(row.FieldByName(kName).AsString());
    SpinEditSortOrder->setValue(row.FieldByName(kSortOrder).AsInteger());
    CheckBoxActive->setChecked(row.FieldByName(kActive).AsBoolean());
    // The first pair spells out its type, from which the element type of the list is deduced; the
    // second can then be a plain brace.
    for (const auto& [field, choice] : {std::pair{kEcCategoryID, ComboBoxCategory}, {kEcPriceLevelID, ComboBoxEcPriceLevel}}) {
        const int value = row.FieldByName(field).AsInteger();
        // An id of 0, which is also what a null field reads as, selects nothing here.
        if (value > 0)
            SelectValue(*choice, value);
    }
    // Blanks around the stored value are dropped on loading as well, so that they do not use up
    // the field's maximum length.
    MaskEditExtFilterValue->setText(row.FieldByName(kExtFilterValue).AsString().trimmed());
}

void TZVEditEcUnit::StoreRow(DataSet& row) const
{
    row.FieldByName(kName).SetAsString(EditName->text());
    row.FieldByName(kSortOrder).SetAsInteger(SpinEditSortOrder->value());
    row.FieldByName(kActive).SetAsBoolean(CheckBoxActive->isChecked());
    const QString filter = MaskEditExtFilterValue->text().trimmed();
    // A filter of nothing but blanks becomes null, not an empty string; " A1 " is stored as "A1".
    if (filter.isEmpty())
        row.FieldByName(kExtFilterValue).Clear();
    else
        row.FieldByName(kExtFilterValue).SetAsString(filter);
    StoreChoice(row.FieldByName(kEcCategoryID), *ComboBoxCategory, true);
    StoreChoice(row.FieldByName(kEcPriceLevelID), *ComboBoxEcPriceLevel, true);
}

void TZVEditEcUnit::accept()
{
    // Returning without the inherited accept keeps the dialog open for correction. CodeValues is
    // null until EditAndSaveEcUnit adds the panel, and without a panel there is nothing to check.
    if (CodeValues && !CodeValues->CheckMandatory())
        return;
    TZVStoredPosForm::accept();
}

namespace {

bool EditAndSaveEcUnit(int& ecUnitId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId,
                       const TXMLEcModuleCommonSettings& settings)
{
    TZVEditEcUnit dialog(QApplication::activeWindow());
    const TRemoteFacade facade = CoEcAdmin::CreateRemote(serverName);
    dialog.SetCategories(*facade.Call(ticket, EcAdminFacade::GetEcCategories, ecModuleId));
    dialog.SetWords(settings);
    dialog.SetPriceLevels(*facade.Call(ticket, EcAdminFacade::GetEcPriceLevels, ecModuleId));
    TEcCodeValueData codeValues;
    // A new unit has no id yet, so 0 is passed whatever the caller's ecUnitId holds.
    LoadEcCodeValues(codeValues, EcCodeObjectKind::eokEcUnit, serverName, ticket, isNew ? 0 : ecUnitId, ecModuleId);
    dialog.CodeValues = AddCodeValuePanel(dialog, codeValues.shown, TZVEditEcUnit::tr("Code/Contents:"));
    if (!EditAndSaveRecord(dialog, facade, ticket,
                           {EcAdminFacade::GetNewEcUnit, EcAdminFacade::GetEcUnit, EcAdminFacade::SaveEcUnit}, ecUnitId, isNew,
                           ecModuleId, QObject::tr("Cash register unit not found!")))
        return false;
    // Has to come after the unit is saved: for a new unit, ecUnitId receives its id in that step.
    // A false from it returns above, so no code values are written for a unit that was not saved.
    SaveEcCodeValues(codeValues, EcCodeObjectKind::eokEcUnit, serverName, ticket, ecUnitId, kEcUnitID);
    return true;
}

} // namespace

bool EditEcUnit(int& ecUnitId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId,
                const IXMLEcModuleCommonSettings& settings)
{
    // The try also covers the facade calls made before the dialog opens, so a failing server shows
    // a message and no dialog.
    try {
        return EditAndSaveEcUnit(ecUnitId, ticket, serverName, isNew, ecModuleId, *settings);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

} // namespace qor
