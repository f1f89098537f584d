#pragma once

#include "EcModuleSettingsXML.h"
#include "ZVStoredPosForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace qor {

class DataSet;
class TEcCodeValuePanel;

// The economy unit dialog, captioned with the application's word for a cash register unit: the
// unit's name, article list, reimbursement unit price, sort order, active flag and external
// filter value (up to 10 letters or digits).
class TZVEditEcUnit : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVEditEcUnit(QWidget* owner = nullptr);

    // The caption and the filter label from the application's words.
    void SetWords(const TXMLEcModuleCommonSettings& settings);
    void SetCategories(DataSet& categories);
    // Each price as its name, a blank and its unit price as currency with 2 decimals.
    void SetPriceLevels(DataSet& priceLevels);
    void LoadRow(DataSet& row);
    // Into the row being edited; an untouched choice without an entry keeps the row's value.
    void StoreRow(DataSet& row) const;

    QLineEdit* EditName = nullptr;
    QComboBox* ComboBoxCategory = nullptr;
    QComboBox* ComboBoxEcPriceLevel = nullptr;
    QSpinBox* SpinEditSortOrder = nullptr;
    QCheckBox* CheckBoxActive = nullptr;
    QLineEdit* MaskEditExtFilterValue = nullptr;
    QLabel* LabelExtFilterValue = nullptr;
    // The unit's code values; OK refuses a missing mandatory one.
    TEcCodeValuePanel* CodeValues = nullptr;

    void accept() override;
};

// The dialog on a new unit of the module (isNew; ecUnitId receives the new id) or on the stored
// one; true when OK saved it. Failures are shown and answer false.
bool EditEcUnit(int& ecUnitId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId,
                const IXMLEcModuleCommonSettings& settings);

} // namespace qor
