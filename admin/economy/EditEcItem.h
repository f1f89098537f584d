#pragma once

#include "EcModuleSettingsXML.h"
#include "ZVStoredPosForm.h"

#include "FacadeOp.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace qor {

class DataSet;
class TEcCodeValuePanel;
struct TEcCodeValueData;

// What the item dialog knows of the item's application.
struct TEcItemContext {
    int ecModuleId = 0;
    int mainEcItemTypeId = 0;
    bool swePrivate = false;
    QString extFilterCaption;
};

// "Edit item": an item's name, prices, VAT rate, item type and sub menu, its functions at the
// cash register and its order; for the main item type of a SWEPRIVATE application also its
// reimbursement details ("Contract and reimbursement info").
class TZVEditEcItem : public TZVStoredPosForm {
    Q_OBJECT

public:
    // itemTypes and paymentTypes: the application's, as the facade lists them.
    TZVEditEcItem(const TEcItemContext& context, DataSet& itemTypes, DataSet& paymentTypes, QWidget* owner = nullptr);

    // The stored item, or a new one (isNew) of the preselected item type (0: none).
    void LoadRow(DataSet& row, bool isNew, int ecItemTypeId);
    // Into the row being edited.
    void StoreRow(DataSet& row) const;
    // Whether the reimbursement group applies to the item type now chosen.
    bool ReimbursementApplies() const;

    void accept() override;
    // The items the free-pass details may be saved to: name and Tag.
    void SetFreePassItems(const QList<std::pair<QString, QString>>& items) { m_freePassItems = items; }
    // The code-value panel over the item's values; every chosen item type shows the code systems
    // that codeSystemsOf reads for it. Before LoadRow.
    void SetCodeValues(TEcCodeValueData& codeValues, std::function<FacadeDataSet(int ecItemTypeId)> codeSystemsOf);

    QLabel* LabelIDCaption = nullptr;
    QLabel* LabelID = nullptr;
    QLineEdit* DBEditItem = nullptr;
    QLineEdit* cxDBCurrencyEditFee = nullptr;
    QRadioButton* RadioButtonAdd = nullptr;
    QRadioButton* RadioButtonReplace = nullptr;
    QLineEdit* cxDBCurrencyEditCompensation = nullptr;
    QSpinBox* cxDBSpinEditCompUnits = nullptr;
    QLineEdit* MaskEditTaxPercentage = nullptr;
    QComboBox* ComboBoxItemType = nullptr;
    QComboBox* ComboBoxSubMenu = nullptr;
    QComboBox* ComboBoxFunction = nullptr;
    QPushButton* ButtonFunctionDetails = nullptr;
    QComboBox* ComboBoxSecFunction = nullptr;
    QComboBox* ComboBoxPaymentItem = nullptr;
    QSpinBox* cxDBSpinEditOrder = nullptr;
    QCheckBox* DBCheckBoxActive = nullptr;
    QGroupBox* GroupBoxReimbursement = nullptr;
    QComboBox* ComboBoxCompLevel = nullptr;
    QCheckBox* DBCheckBoxNetCompensation = nullptr;
    QLineEdit* MaskEditExtCode = nullptr;
    QLabel* LabelExtFilterValue = nullptr;
    QLineEdit* MaskEditExtFilterValue = nullptr;
    QLineEdit* MaskEditAccount = nullptr;
    QCheckBox* DBCBAckumulate = nullptr;
    TEcCodeValuePanel* CodeValues = nullptr;

private:
    void FunctionChanged();
    void SecondaryFunctionChanged();
    // The user's own choices: a free pass or a zero fee replaces the fee; a trigger opens the payment list.
    void FunctionChosen();
    void SecondaryFunctionChosen();
    void ItemTypeChanged();
    // The detail dialog of the primary function; its text replaces the parameter text.
    void EditFunctionDetails();

    TEcItemContext m_context;
    QString m_primFuncPara;
    // The items the free-pass details may be saved to (active, primary function 1): name, Tag.
    QList<std::pair<QString, QString>> m_freePassItems;
    DataSet& m_paymentTypes;
    TEcCodeValueData* m_codeValues = nullptr;
    std::function<FacadeDataSet(int)> m_codeSystemsOf;
};

// The item dialog on a new item of the application (isNew; ecItemId receives the new id) or on
// the stored one; true when OK saved it. activeChange: 1 when the saved item became active (or
// is new and active), -1 when it became inactive (or is new and inactive), else 0. Failures are
// shown and answer false.
bool EditEcItem(int& ecItemId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId, int& activeChange,
                const IXMLEcModuleCommonSettings& settings, int ecItemTypeId, const QString& extFilterValue);

// The change of the active list: see EditEcItem.
int ActiveChangeOf(bool isNew, bool wasActive, bool isActive);

} // namespace qor
