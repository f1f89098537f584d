#include "EditPresc.h"

#include "AdminRoutines.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "PrescFacade.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

QDoubleSpinBox* NewNumber(QWidget* parent, const char* name, int decimals)
{
    auto* number = new QDoubleSpinBox(parent);
    number->setObjectName(QLatin1String(name));
    number->setDecimals(decimals);
    number->setRange(0, 1e9);
    return number;
}

QString TextOf(const DataSet& row, const char* field)
{
    return row.FieldByName(QLatin1String(field)).AsString();
}

// A text field gets null for an empty edit.
void StoreText(DataSet& row, const char* field, const QString& text)
{
    Field& target = row.FieldByName(QLatin1String(field));
    if (text.isEmpty())
        target.Clear();
    else
        target.SetAsString(text);
}

} // namespace

QLineEdit* NewNamedEdit(QWidget* parent, const char* name, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(maxLength);
    return edit;
}

QPlainTextEdit* NewNamedMemo(QWidget* parent, const char* name)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    return memo;
}

QString InfoUrlHint()
{
    return QCoreApplication::translate("TZVInfoUrl", "<a href=\"address\">link text</a>, or the address alone");
}

TZVClearableLookup::TZVClearableLookup(QWidget* parent) : QComboBox(parent)
{
    setToolTip(tr("Press [Delete] to clear"));
}

void TZVClearableLookup::SetChoices(DataSet& rows, const QString& keyField, const std::function<QString(DataSet&)>& textOf)
{
    clear();
    for (rows.First(); !rows.Eof(); rows.Next())
        addItem(textOf(rows), rows.FieldByName(keyField).AsInteger());
    setCurrentIndex(-1);
}

QVariant TZVClearableLookup::Key() const
{
    return currentIndex() < 0 ? QVariant() : currentData();
}

void TZVClearableLookup::SetKey(const QVariant& key)
{
    setCurrentIndex(key.isNull() ? -1 : findData(key.toInt()));
}

void TZVClearableLookup::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        setCurrentIndex(-1);
        return;
    }
    QComboBox::keyPressEvent(event);
}

TZVEditPrescForm::TZVEditPrescForm(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditPrescForm"))
{
    setWindowTitle(tr("Edit form"));
    DBEditForm = NewNamedEdit(this, "DBEditForm", PrescFacade::kShortFormSize);
    DBEditSingular = NewNamedEdit(this, "DBEditSingular", PrescFacade::kFormSize);
    DBEditPlural = NewNamedEdit(this, "DBEditPlural", PrescFacade::kFormSize);
    auto* fields = new QFormLayout();
    fields->addRow(tr("Form abbrivation:"), DBEditForm);
    fields->addRow(tr("Form singular:"), DBEditSingular);
    fields->addRow(tr("Form plural:"), DBEditPlural);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TZVEditPrescForm::LoadRow(const DataSet& row)
{
    DBEditForm->setText(TextOf(row, "Form"));
    DBEditSingular->setText(TextOf(row, "FormSingular"));
    DBEditPlural->setText(TextOf(row, "FormPlural"));
}

void TZVEditPrescForm::StoreRow(DataSet& row) const
{
    row.FieldByName(QStringLiteral("Form")).SetAsString(DBEditForm->text());
    row.FieldByName(QStringLiteral("FormSingular")).SetAsString(DBEditSingular->text());
    row.FieldByName(QStringLiteral("FormPlural")).SetAsString(DBEditPlural->text());
}

TZVEditPrescRegItem::TZVEditPrescRegItem(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditPrescRegItem"))
{
    using namespace PrescFacade;
    setWindowTitle(tr("Edit drug"));
    DBEditName = NewNamedEdit(this, "DBEditName", kNameSize);
    DBEditStrength = NewNamedEdit(this, "DBEditStrength", kStrengthSize);
    DBEditATC = NewNamedEdit(this, "DBEditATC", kATCSize);
    DBEditManufacturer = NewNamedEdit(this, "DBEditManufacturer", 100);
    DBEditDDD = NewNumber(this, "DBEditDDD", 4);
    DBEditCost = NewNumber(this, "DBEditCost", 2);
    DBEditPackage = NewNamedEdit(this, "DBEditPackage", kPackageSize);
    DBEditPackageID = NewNamedEdit(this, "DBEditPackageID", kIdentifierSize);
    DBEditDrugID = NewNamedEdit(this, "DBEditDrugID", kIdentifierSize);
    DBMemoDescription = NewNamedMemo(this, "DBMemoDescription");
    DBMemoInfoURL = NewNamedMemo(this, "DBMemoInfoURL");
    DBLookupForm = new TZVClearableLookup(this);
    DBLookupForm->setObjectName(QStringLiteral("DBLookupForm"));
    auto* fields = new QFormLayout();
    fields->addRow(tr("Name:"), DBEditName);
    fields->addRow(tr("Strength:"), DBEditStrength);
    fields->addRow(tr("Form:"), DBLookupForm);
    fields->addRow(tr("ATC:"), DBEditATC);
    fields->addRow(tr("Manufacturer:"), DBEditManufacturer);
    fields->addRow(tr("DDD:"), DBEditDDD);
    fields->addRow(tr("Price:"), DBEditCost);
    fields->addRow(tr("Package:"), DBEditPackage);
    fields->addRow(tr("Package ID:"), DBEditPackageID);
    fields->addRow(tr("Drug ID:"), DBEditDrugID);
    fields->addRow(tr("Description:"), DBMemoDescription);
    fields->addRow(tr("Info URL:"), DBMemoInfoURL);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TZVEditPrescRegItem::btnOKClick);
}

void TZVEditPrescRegItem::SetForms(DataSet& forms)
{
    DBLookupForm->SetChoices(forms, QStringLiteral("PrescFormID"), [](DataSet& form) {
        return TextOf(form, "FormSingular") + QStringLiteral("  ") + TextOf(form, "Form");
    });
}

void TZVEditPrescRegItem::LoadRow(const DataSet& row)
{
    DBEditName->setText(TextOf(row, "Name"));
    DBEditStrength->setText(TextOf(row, "Strength"));
    DBEditATC->setText(TextOf(row, "ATC"));
    DBEditManufacturer->setText(TextOf(row, "Manufacturer"));
    DBEditDDD->setValue(row.FieldByName(QStringLiteral("DDD")).AsFloat());
    DBEditCost->setValue(row.FieldByName(QStringLiteral("Cost")).AsFloat());
    DBEditPackage->setText(TextOf(row, "Package"));
    DBEditPackageID->setText(TextOf(row, "PackageID"));
    DBEditDrugID->setText(TextOf(row, "DrugID"));
    DBMemoDescription->setPlainText(TextOf(row, "Description"));
    DBMemoInfoURL->setPlainText(TextOf(row, "InfoURL"));
    const Field& form = row.FieldByName(QStringLiteral("PrescFormID"));
    DBLookupForm->SetKey(form.IsNull() ? QVariant() : QVariant(form.AsInteger()));
}

void TZVEditPrescRegItem::StoreRow(DataSet& row) const
{
    row.FieldByName(QStringLiteral("Name")).SetAsString(DBEditName->text());
    row.FieldByName(QStringLiteral("Strength")).SetAsString(DBEditStrength->text());
    StoreText(row, "ATC", DBEditATC->text());
    StoreText(row, "Manufacturer", DBEditManufacturer->text());
    row.FieldByName(QStringLiteral("DDD")).SetAsFloat(DBEditDDD->value());
    row.FieldByName(QStringLiteral("Cost")).SetAsFloat(DBEditCost->value());
    StoreText(row, "Package", DBEditPackage->text());
    StoreText(row, "PackageID", DBEditPackageID->text());
    StoreText(row, "DrugID", DBEditDrugID->text());
    StoreText(row, "Description", DBMemoDescription->toPlainText());
    StoreText(row, "InfoURL", DBMemoInfoURL->toPlainText());
    Field& form = row.FieldByName(QStringLiteral("PrescFormID"));
    const QVariant key = DBLookupForm->Key();
    if (key.isNull())
        form.Clear();
    else
        form.SetAsInteger(key.toInt());
}

void TZVEditPrescRegItem::btnOKClick()
{
    if (DBEditName->text().isEmpty() || !CheckInfoUrlSyntax(DBMemoInfoURL->toPlainText()))
        return;
    accept();
}

void TZVEditPrescRegItem::showEvent(QShowEvent* event)
{
    DBMemoInfoURL->setToolTip(InfoUrlHint());
    TZVStoredPosForm::showEvent(event);
}

} // namespace qor
