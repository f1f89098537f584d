/*
 * Edits one payment item in a dialog and saves it, with its code values, through the economy
 * administration facade. EditEcPaymentType fetches the articles, builds the dialog, loads the code
 * values and hands over to EditAndSaveRecord, for which the dialog supplies LoadRow and StoreRow.
 * The list of print definitions depends on the payment type: a change of type refills it through
 * the m_definitionsOf callback, so the type has to be set before a definition can be selected. A
 * std::exception that reaches EditEcPaymentType is shown and answered with false.
 */
#include "EditEcPaymentType.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EcCodeValues.h"
#include "EcRecordCommands.h"
#include "EconomyFunctions.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "QorAdminUtils.h"
#include "ReportFacade.h"
#include "ValueChoices.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor {

using namespace EcAdminFacade::Fields;

// Cash and card share one report item. The empty string for other values makes
// FillPrintDefinitions skip its query, so a further payment type offers no print definitions until
// it gets a case here.
QString PrintReportItemOf(int paymentType)
{
    switch (paymentType) {
    case kPaymentCash:
    case kPaymentCard:
        return QStringLiteral("Economy_card");
    case kPaymentInvoice:
        return QStringLiteral("Economy_Invoice");
    case kPaymentInvoiceBasis:
        return QStringLiteral("Economy_InvoiceBasis");
    default:
        return {};
    }
}

TZVEditPaymenyType::TZVEditPaymenyType(std::function<std::unique_ptr<DataSet>(const QString&)> definitionsOf, DataSet& articles,
                                       QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditPaymenyType")), m_definitionsOf(std::move(definitionsOf))
{
    setWindowTitle(tr("Edit payment item"));
    DBEditEcUnitName = new QLineEdit(this);
    DBEditEcUnitName->setObjectName(QStringLiteral("DBEditEcUnitName"));
    DBEditEcUnitName->setMaxLength(100);
    ComboBoxPaymentType = NewValueChoice(this, QStringLiteral("ComboBoxPaymentType"));
    // The type constant is kept as item data and read back with currentData, so this order decides
    // the display and nothing else.
    for (const int type : {kPaymentCash, kPaymentInvoice, kPaymentCard, kPaymentInvoiceBasis})
        ComboBoxPaymentType->addItem(PaymentTypeCaption(type), type);
    // Adding the first item made it current; -1 undoes that, so that accept can tell when no type
    // has been chosen.
    ComboBoxPaymentType->setCurrentIndex(-1);
    ComboBoxPrintDef = NewValueChoice(this, QStringLiteral("ComboBoxPrintDef"));
    ComboBoxEcArticle = NewValueChoice(this, QStringLiteral("ComboBoxEcArticle"));
    QList<std::pair<QString, int>> byName;
    for (articles.First(); !articles.Eof(); articles.Next())
        byName.append({articles.FieldByName(kName).AsString(), articles.FieldByName(kEcArticleID).AsInteger()});
    // QString's operator< compares character codes, so "Zon" sorts before "avgift". Articles with
    // equal names keep the order of the data set.
    std::stable_sort(byName.begin(), byName.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Has to stay at index 0: LoadRow resets to that index and accepts only positions above it as
    // a real article.
    ComboBoxEcArticle->addItem(tr("None"), 0);
    for (const auto& [name, id] : byName)
        ComboBoxEcArticle->addItem(name, id);
    cxDBSpinEdit1 = new QSpinBox(this);
    cxDBSpinEdit1->setObjectName(QStringLiteral("cxDBSpinEdit1"));
    // QSpinBox clamps what LoadRow sets to this range: a stored 12000 would show, and be stored
    // again, as 9999.
    cxDBSpinEdit1->setRange(0, 9999);
    cxDBCheckBoxActive = new QCheckBox(tr("Active"), this);
    cxDBCheckBoxActive->setObjectName(QStringLiteral("cxDBCheckBoxActive"));
    auto* fields = new QFormLayout();
    fields->addRow(tr("Name/Description:"), DBEditEcUnitName);
    fields->addRow(tr("Payment type:"), ComboBoxPaymentType);
    fields->addRow(tr("Print definition"), ComboBoxPrintDef);
    fields->addRow(tr("Article for admin fee:"), ComboBoxEcArticle);
    fields->addRow(tr("Sort order:"), cxDBSpinEdit1);
    fields->addRow(QString(), cxDBCheckBoxActive);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("btnOK"));
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TZVEditPaymenyType::accept);
    // Connected after the types were added and reset, so building that list runs no queries; the
    // call below then fills the print definitions for the starting state.
    connect(ComboBoxPaymentType, &QComboBox::currentIndexChanged, this, &TZVEditPaymenyType::FillPrintDefinitions);
    FillPrintDefinitions();
}

// Rebuilds the list for the current payment type and selects its first entry, so an earlier choice
// is dropped, even between cash and card with their common report item. With kPaymentInvoice
// chosen, the list holds "No print definition" at index 0, followed by the definitions of
// "Economy_Invoice".
void TZVEditPaymenyType::FillPrintDefinitions()
{
    ComboBoxPrintDef->clear();
    ComboBoxPrintDef->addItem(tr("No print definition"), 0);
    const QString reportItem = PrintReportItemOf(ComboBoxPaymentType->currentData().toInt());
    if (!reportItem.isEmpty()) {
        const std::unique_ptr<DataSet> definitions = m_definitionsOf(reportItem);
        for (definitions->First(); !definitions->Eof(); definitions->Next())
            ComboBoxPrintDef->addItem(definitions->FieldByName(QString(ReportFacade::Fields::kName)).AsString(),
                                      definitions->FieldByName(QString(ReportFacade::Fields::kReportDefId)).AsInteger());
    }
    ComboBoxPrintDef->setCurrentIndex(0);
}

void TZVEditPaymenyType::LoadRow(DataSet& row)
{
    const bool isNew = row.FieldByName(kEcPaymentTypeID).IsNull();
    DBEditEcUnitName->setText(row.FieldByName(kName).AsString());
    cxDBSpinEdit1->setValue(row.FieldByName(kSortOrder).AsInteger());
    cxDBCheckBoxActive->setChecked(row.FieldByName(kActive).AsBoolean());
    ComboBoxEcArticle->setCurrentIndex(0);
    if (isNew)
        return;
    // Comes before the print definition: the change of type runs FillPrintDefinitions, which would
    // otherwise wipe a definition already selected.
    SelectValue(*ComboBoxPaymentType, row.FieldByName(kPaymentKind).AsInteger());
    // findData gives -1 for a definition this type doesn't offer and 0 for the entry "No print
    // definition"; in both cases index 0 stays selected.
    if (const int definition = row.FieldByName(kReportDefID).AsInteger(); ComboBoxPrintDef->findData(definition) > 0)
        SelectValue(*ComboBoxPrintDef, definition);
    if (const int article = row.FieldByName(kEcArticleID).AsInteger(); ComboBoxEcArticle->findData(article) > 0)
        SelectValue(*ComboBoxEcArticle, article);
    ComboBoxPaymentType->setEnabled(false);
    DBEditEcUnitName->setEnabled(false);
}

// Type and name are written for a stored item too: their controls are disabled but still hold the
// loaded values. The name is stored as typed, since accept trims it for its check alone.
void TZVEditPaymenyType::StoreRow(DataSet& row) const
{
    row.FieldByName(kName).SetAsString(DBEditEcUnitName->text());
    row.FieldByName(kPaymentKind).SetAsInteger(ComboBoxPaymentType->currentData().toInt());
    StoreChoice(row.FieldByName(kReportDefID), *ComboBoxPrintDef, false);
    StoreChoice(row.FieldByName(kEcArticleID), *ComboBoxEcArticle, false);
    row.FieldByName(kSortOrder).SetAsInteger(cxDBSpinEdit1->value());
    row.FieldByName(kActive).SetAsBoolean(cxDBCheckBoxActive->isChecked());
}

// Returning without the base accept keeps the dialog open for correction. CodeValues is null until
// the caller sets it, and the mandatory check is skipped as long as it is.
void TZVEditPaymenyType::accept()
{
    if (ComboBoxPaymentType->currentIndex() < 0 || DBEditEcUnitName->text().trimmed().isEmpty()) {
        ShowMessageDlg(tr("Payment type or name not selected!"), MsgDlgType::mtError, mbOK);
        return;
    }
    if (CodeValues && !CodeValues->CheckMandatory())
        return;
    TZVStoredPosForm::accept();
}

bool EditEcPaymentType(int& ecPaymentTypeId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId)
{
    try {
        const TRemoteFacade facade = CoEcAdmin::CreateRemote(serverName);
        const FacadeDataSet articles = facade.Call(ticket, EcAdminFacade::GetEcArticles, ecModuleId);
        // The callback holds references to serverName and ticket, which outlive the dialog, and is
        // run again on changes of the payment type. The articles are copied into the dialog's list
        // during construction.
        TZVEditPaymenyType dialog(
            [&](const QString& reportItem) {
                return FacadeProxy::Call(FacadeSession{serverName, ticket}, ReportFacade::GetReportDefinitions, reportItem);
            },
            *articles, QApplication::activeWindow());
        TEcCodeValueData codeValues;
        // A new item has no id yet, so 0 is passed whatever ecPaymentTypeId holds.
        LoadEcCodeValues(codeValues, EcCodeObjectKind::eokPaymentType, serverName, ticket, isNew ? 0 : ecPaymentTypeId,
                         ecModuleId);
        dialog.CodeValues = AddCodeValuePanel(dialog, codeValues.shown, TZVEditPaymenyType::tr("Code/Contents:"));
        // The operations are given by position: new, stored, save. The last lambda stores the code
        // values under the id it receives, because the id of a new item isn't known while the
        // dialog is being set up.
        return EditAndSaveRecord(dialog, facade, ticket,
                                 {EcAdminFacade::GetNewPaymentType, EcAdminFacade::GetPaymentType,
                                  EcAdminFacade::SavePaymentType},
                                 ecPaymentTypeId, isNew, ecModuleId, QObject::tr("Payment item not found!"), [&](int id) {
                                     SaveEcCodeValues(codeValues, EcCodeObjectKind::eokPaymentType, serverName, ticket, id,
                                                      EcAdminFacade::Fields::kEcPaymentTypeID);
                                 });
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

} // namespace qor
