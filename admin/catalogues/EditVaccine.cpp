#include "EditVaccine.h"

#include "AdminRoutines.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "EditPresc.h"
#include "MessageDialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

QString TermName(DataSet& term)
{
    return term.FieldByName(QStringLiteral("TermName")).AsString();
}

QVariant KeyOf(const DataSet& row, const char* field)
{
    const Field& key = row.FieldByName(QLatin1String(field));
    return key.IsNull() ? QVariant() : QVariant(key.AsInteger());
}

void StoreKey(DataSet& row, const char* field, const QVariant& key)
{
    Field& target = row.FieldByName(QLatin1String(field));
    if (key.isNull())
        target.Clear();
    else
        target.SetAsInteger(key.toInt());
}

} // namespace

TfrmVaccine::TfrmVaccine(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("frmVaccine"))
{
    setWindowTitle(tr("Vaccine"));
    setSizeGripEnabled(true);
    DBEditName = NewNamedEdit(this, "DBEditName", 100);
    DBEditManufacturer = NewNamedEdit(this, "DBEditManufacturer", 50);
    DBLookupAdministration = new TZVClearableLookup(this);
    DBLookupAdministration->setObjectName(QStringLiteral("DBLookupAdministration"));
    DBLookupLocation = new TZVClearableLookup(this);
    DBLookupLocation->setObjectName(QStringLiteral("DBLookupLocation"));
    DBEditQuantity = NewNamedEdit(this, "DBEditQuantity", 50);
    DBMemoDisease = NewNamedMemo(this, "DBMemoDisease");
    DBEditATC = NewNamedEdit(this, "DBEditATC", 23);
    DBMemoInfoURL = NewNamedMemo(this, "DBMemoInfoURL");
    DBMemoDescription = NewNamedMemo(this, "DBMemoDescription");
    DBCheckActive = new QCheckBox(tr("Active"), this);
    DBCheckActive->setObjectName(QStringLiteral("DBCheckActive"));
    auto* fields = new QFormLayout();
    fields->addRow(tr("Name:"), DBEditName);
    fields->addRow(tr("Manufacturer:"), DBEditManufacturer);
    fields->addRow(tr("Administration:"), DBLookupAdministration);
    fields->addRow(tr("Location:"), DBLookupLocation);
    fields->addRow(tr("Quantity:"), DBEditQuantity);
    fields->addRow(tr("Disease:"), DBMemoDisease);
    fields->addRow(tr("ATC:"), DBEditATC);
    fields->addRow(tr("Info URL:"), DBMemoInfoURL);
    fields->addRow(tr("Description:"), DBMemoDescription);
    fields->addRow(QString(), DBCheckActive);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TfrmVaccine::btnOKClick);
}

void TfrmVaccine::SetTerms(DataSet& administrations, DataSet& locations)
{
    DBLookupAdministration->SetChoices(administrations, QStringLiteral("TermID"), TermName);
    DBLookupLocation->SetChoices(locations, QStringLiteral("TermID"), TermName);
}

void TfrmVaccine::LoadRow(const DataSet& row)
{
    const auto text = [&](const char* field) { return row.FieldByName(QLatin1String(field)).AsString(); };
    DBEditName->setText(text("Name"));
    DBEditManufacturer->setText(text("Manufacturer"));
    DBLookupAdministration->SetKey(KeyOf(row, "AdministrationID"));
    DBLookupLocation->SetKey(KeyOf(row, "LocationID"));
    DBEditQuantity->setText(text("Quantity"));
    DBMemoDisease->setPlainText(text("Disease"));
    DBEditATC->setText(text("ATC"));
    DBMemoInfoURL->setPlainText(text("InfoURL"));
    DBMemoDescription->setPlainText(text("Description"));
    DBCheckActive->setChecked(row.FieldByName(QStringLiteral("Active")).AsBoolean());
}

void TfrmVaccine::StoreRow(DataSet& row) const
{
    const auto store = [&](const char* field, const QString& value) { row.FieldByName(QLatin1String(field)).SetAsString(value); };
    store("Name", DBEditName->text());
    store("Manufacturer", DBEditManufacturer->text());
    StoreKey(row, "AdministrationID", DBLookupAdministration->Key());
    StoreKey(row, "LocationID", DBLookupLocation->Key());
    store("Quantity", DBEditQuantity->text());
    store("Disease", DBMemoDisease->toPlainText());
    store("ATC", DBEditATC->text());
    store("InfoURL", DBMemoInfoURL->toPlainText());
    store("Description", DBMemoDescription->toPlainText());
    row.FieldByName(QStringLiteral("Active")).SetAsBoolean(DBCheckActive->isChecked());
}

void TfrmVaccine::btnOKClick()
{
    bool complete = true;
    if (DBEditName->text().isEmpty()) {
        ShowMessageDlg(tr("Name is required"), MsgDlgType::mtCustom, mbOK);
        complete = false;
    }
    if (!CheckInfoUrlSyntax(DBMemoInfoURL->toPlainText()))
        complete = false;
    if (complete)
        accept();
}

void TfrmVaccine::showEvent(QShowEvent* event)
{
    DBMemoInfoURL->setToolTip(InfoUrlHint());
    TZVStoredPosForm::showEvent(event);
}

} // namespace qor
