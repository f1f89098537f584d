#pragma once

#include "ZVStoredPosForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace qor {

class DataSet;

// A code system the items of an item type carry, mandatory or not.
struct TItemTypeCodeSys {
    int termId = 0;
    QString name;
    bool mandatory = false;
    QString description;
    bool operator==(const TItemTypeCodeSys&) const = default;
};

// The item type dialog: the item type's name, type (normal or a submenu of single or multiple
// choice), order and active flag, and the code systems of its items.
class TZVEditItemType : public TZVStoredPosForm {
    Q_OBJECT

public:
    // submenuOnly: "Normal" is not offered.
    TZVEditItemType(bool submenuOnly, QWidget* owner = nullptr);

    // A type above 0 selects its entry, any other the first.
    void LoadRow(DataSet& row);
    // Into the row being edited; "Normal" stores a null type.
    void StoreRow(DataSet& row) const;

    QLineEdit* DBEditItemType = nullptr;
    QComboBox* ComboBoxType = nullptr;
    QSpinBox* cxDBSpinEditOrder = nullptr;
    QCheckBox* cxDBCheckBoxActive = nullptr;
    QTableWidget* GridCodeSys = nullptr;
    QPushButton* ButtonAddCodeSys = nullptr;
    QPushButton* ButtonDeleteCodeSys = nullptr;

    // The code systems shown; moduleCodeSystems (the application's, with their usage letters)
    // are what "&Add" offers.
    void SetCodeSystems(const QList<TItemTypeCodeSys>& codeSystems, DataSet& moduleCodeSystems);
    const QList<TItemTypeCodeSys>& CodeSystems() const { return m_codeSystems; }
    // "&Add": the application's code systems linked to items and not shown yet; a chosen one is
    // mandatory when the application marks it "M" for items.
    void AddCodeSystems();
    void DeleteCodeSystem();

private:
    void ShowCodeSystems();

    QList<TItemTypeCodeSys> m_codeSystems;
    DataSet* m_moduleCodeSystems = nullptr;
};

// The dialog on a new item type of the module (isNew; ecItemTypeId receives the new id) or on the
// stored one; true when OK saved it. Failures are shown and answer false.
bool EditEcItemType(int& ecItemTypeId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId,
                    bool submenuOnly);

} // namespace qor
