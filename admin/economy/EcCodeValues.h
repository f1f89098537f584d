#pragma once

#include "DataSet.h"
#include "FacadeOp.h"

#include <QString>
#include <QWidget>

class QDialog;
class QLabel;
class QPlainTextEdit;
class QTableWidget;

namespace qor {

// The kinds of economy object that carry code values, as the application's code systems name them.
enum class EcCodeObjectKind {
    eokCashRegister = 1,
    eokPaymentType = 2,
    eokOwner = 3,
    eokEcUnit = 4,
    eokArticle = 5,
    eokQorUnit = 6,
    eokItem = 999,
};

// The usage field of the kind in the application's code systems ("EcCashRegCode" ...); empty for a
// kind that is none of the seven.
QString EcCodeUsageField(EcCodeObjectKind kind);

// What a dialog holds for the code values of its object: the application's code systems, the
// object's stored values and the list it shows (TermID, TermName, Mandatory, Description,
// CodeValue).
struct TEcCodeValueData {
    TEcCodeValueData();

    FacadeDataSet moduleCodeSystems;
    FacadeDataSet objectValues;
    DataSet shown;
    int ecModuleId = 0;
};

// Whether the application links the code system to the kind: its letter there is "O" or "M".
bool IsEcCodeSysLinked(int codeSysId, DataSet& moduleCodeSystems, EcCodeObjectKind kind);

// Reads the application's code systems and the object's values (of one of the six kinds with stored
// values) and builds the shown list: first the linked code systems that have a value, then the
// other linked ones. True when the list has rows. Facade failures pass.
bool LoadEcCodeValues(TEcCodeValueData& data, EcCodeObjectKind kind, const QString& serverName, const QString& ticket,
                      int objectId, int ecModuleId);

// The item's: the application's code systems, the item's stored values (none for id 0).
void LoadEcItemCodeValues(TEcCodeValueData& data, const QString& serverName, const QString& ticket, int ecItemId, int ecModuleId);
// The shown list of an item of the item type: its stored values in code systems linked to items,
// then the item type's other code systems linked to items; Mandatory from the item type. True when
// the list has rows.
bool ShowEcItemTypeCodeSystems(TEcCodeValueData& data, DataSet& itemTypeCodeSystems);

// Merges the shown list into the stored values (a cleared or blank value deletes a stored one, a
// code system no longer shown loses its value) and saves them for the object; keyFieldName is the
// kind's key field, objectId the saved object's id. Facade failures pass.
void SaveEcCodeValues(TEcCodeValueData& data, EcCodeObjectKind kind, const QString& serverName, const QString& ticket,
                      int objectId, const QString& keyFieldName);

// False, with "Mandatory code not entered!" and that row current, while a mandatory value is empty.
bool CheckMandatoryEcCodes(DataSet& shown);

// The code-value panel of the economy dialogs: "Codesystem:" over the shown list ("Name", "Mand."),
// the current code system's description and its value in the memo under valueCaption.
// A code-system grid's name column takes the width its flag column leaves, so both stay in view.
void FitCodeSystemColumns(QTableWidget& grid);

class TEcCodeValuePanel : public QWidget {
    Q_OBJECT

public:
    TEcCodeValuePanel(DataSet& shown, const QString& valueCaption, QWidget* parent);
    // Lists the shown rows again, the current one selected; the memo is enabled only when there are
    // rows.
    void Reload();
    // CheckMandatoryEcCodes, with the refused row shown.
    bool CheckMandatory();

    QTableWidget* GridCodeSys = nullptr;
    QLabel* LabelDescription = nullptr;
    QPlainTextEdit* DBMemoCode = nullptr;

private:
    void ShowRow(int row);
    void StoreValue();

    DataSet& m_shown;
    bool m_showing = false;
};

// A code-value panel over the shown list, placed in the dialog's layout above its last widget (the
// buttons).
TEcCodeValuePanel* AddCodeValuePanel(QDialog& dialog, DataSet& shown, const QString& valueCaption);

} // namespace qor
