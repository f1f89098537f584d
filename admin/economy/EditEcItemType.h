#pragma once

#include "ZVStoredPosForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace qor {

class DataSet;

// The item type dialog: the item type's name, type (normal or a submenu of single or multiple
// choice), order and active flag.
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
};

// The dialog on a new item type of the module (isNew; ecItemTypeId receives the new id) or on the
// stored one; true when OK saved it. Failures are shown and answer false.
bool EditEcItemType(int& ecItemTypeId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId,
                    bool submenuOnly);

} // namespace qor
