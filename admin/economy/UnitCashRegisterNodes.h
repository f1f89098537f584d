#pragma once

#include "AdminLinkNodes.h"
#include "ZVDialogForms.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace qor {

// "Add cash register": an economy application chosen, then one of its cash registers that is
// not yet at the care unit.
class TFormAddCashRegisterToUnit : public TZVResizeForm {
    Q_OBJECT

public:
    explicit TFormAddCashRegisterToUnit(QWidget* owner = nullptr);

    // Lists the economy applications, the first chosen; false after an information box when
    // there is none. Failures pass.
    bool Initialize(const QString& serverName, const QString& ticket, int unitId);
    // The chosen cash register's EcCashRegID; 0 for none.
    int CashRegisterID() const;

    QComboBox* ComboBoxEcModuleList = nullptr;
    QListWidget* GridCashRegisters = nullptr;
    QPushButton* ButtonOK = nullptr;

private:
    // The chosen application's cash registers that are not at the unit; OK only with one.
    void ListCashRegisters();

    QString m_serverName;
    QString m_ticket;
    int m_unitId = 0;
};

// "Cashregister" below a care unit: the cash registers at the unit with their economy
// applications; "Add cash register" brings one of an application to the unit.
class TEcCashRegisterRootInUnitItem : public TZVLinkRootItem {
public:
    TEcCashRegisterRootInUnitItem(TScopeItems& collection, int unitId);
    int UnitID() const { return OwnerID(); }
};

} // namespace qor
