#pragma once

#include "DataSet.h"
#include "FacadeOp.h"
#include "ZVStoredPosForm.h"

class QCheckBox;
class QComboBox;
class QTabWidget;
class QTableWidget;

namespace qor {

// "Edit inventory unit setting": an inventory unit's settings row on "General" and its document
// numbers per document kind on "Document no.".
class TZVEditInventoryUnitSetting : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVEditInventoryUnitSetting(QWidget* owner = nullptr);

    // Reads the unit's departments, the currencies, the addresses, its document numbers (the
    // default ones when it has none) and its settings row; facade errors pass on.
    void Load(const QString& ticket, const QString& serverName, int unitId);
    // Stores the settings row, then the document numbers; facade errors pass on.
    void Save();

    QTabWidget* pcInventorySettings = nullptr;
    QComboBox* cxDBICosting = nullptr;
    QComboBox* cboGRNDefDept = nullptr;
    QComboBox* cboDefaultCurrency = nullptr;
    QCheckBox* cbExternalOrder = nullptr;
    QCheckBox* cbUseBatch = nullptr;
    QComboBox* cboDefaultBillingAddress = nullptr;
    QComboBox* cboDefaultDeliveryAddress = nullptr;
    QCheckBox* cbDiscountAndCost = nullptr;
    QTableWidget* DocNoGrid = nullptr;

private:
    void ShowSettings();
    void ShowDocumentNumbers();

    QString m_ticket;
    QString m_serverName;
    FacadeDataSet adsUnitSettings;
    FacadeDataSet adsTransDocNo;
};

// Appends to the unit's open document numbers the default ones it lacks (not saved).
void AddDefaultDocumentNumbers(DataSet& docNumbers, int unitId);

// Shows the settings of the unit; true when it was closed with OK and both saves succeeded.
bool EditUnitSetting(const QString& ticket, const QString& serverName, int unitId);

} // namespace qor
