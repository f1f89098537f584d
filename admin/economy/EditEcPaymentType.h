#pragma once

#include "ZVStoredPosForm.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace qor {

class DataSet;
class TEcCodeValuePanel;

// "Edit payment item": a payment item's name and payment type (fixed once stored), its print
// definition, its article for the administration fee, its order and active flag.
class TZVEditPaymenyType : public TZVStoredPosForm {
    Q_OBJECT

public:
    // definitionsOf: the print definitions (ReportDefID, Name) of a report item name;
    // articles: the application's articles.
    TZVEditPaymenyType(std::function<std::unique_ptr<DataSet>(const QString& reportItem)> definitionsOf, DataSet& articles,
                       QWidget* owner = nullptr);
    // A new row (no id yet) selects no payment type; a stored one's type and name are fixed.
    void LoadRow(DataSet& row);
    void StoreRow(DataSet& row) const;
    void accept() override;

    QLineEdit* DBEditEcUnitName = nullptr;
    QComboBox* ComboBoxPaymentType = nullptr;
    QComboBox* ComboBoxPrintDef = nullptr;
    QComboBox* ComboBoxEcArticle = nullptr;
    QSpinBox* cxDBSpinEdit1 = nullptr;
    QCheckBox* cxDBCheckBoxActive = nullptr;
    // The payment item's code values; OK refuses a missing mandatory one.
    TEcCodeValuePanel* CodeValues = nullptr;

private:
    void FillPrintDefinitions();

    std::function<std::unique_ptr<DataSet>(const QString&)> m_definitionsOf;
};

// The report item whose print definitions a payment type offers: "Economy_card" for cash and
// card, "Economy_Invoice", "Economy_InvoiceBasis"; empty for another type.
QString PrintReportItemOf(int paymentType);

// The dialog on a new payment item of the application (isNew; ecPaymentTypeId receives the new
// id) or on the stored one; true when OK saved it. Failures are shown and answer false.
bool EditEcPaymentType(int& ecPaymentTypeId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId);

} // namespace qor
