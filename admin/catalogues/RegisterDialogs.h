#pragma once

#include "FacadeOp.h"
#include "ZVStoredPosForm.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;

namespace qor {

class DataSet;

// "Address list": one address of the address register, found by a part of its name.
class TZVAddAddress : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TZVAddAddress(QWidget* owner = nullptr);

    // Reads the register from the server; facade errors pass on.
    void Load(const QString& serverName, const QString& ticket);
    // The addresses whose name holds the text, case ignored; all for an empty text.
    void ApplyFilter(const QString& text);
    // OK: the focused address, or a cancelled dialog when none has the focus.
    void btnOKClick();
    int AddressID() const { return m_addressId; }

    QLineEdit* EditFilter = nullptr;
    QTreeWidget* cxTreeAddress = nullptr;

private:
    FacadeDataSet m_addresses;
    int m_addressId = 0;
};

// The name, description and active flag of one register row; the caller gives the caption.
class TZVEditRegName : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TZVEditRegName(QWidget* owner = nullptr);

    void LoadRow(const DataSet& row);
    void StoreRow(DataSet& row) const;
    // OK: stays open without a name.
    void btnOKClick();

    QLineEdit* DBEditName = nullptr;
    QPlainTextEdit* DBMemoDesc = nullptr;
    QCheckBox* DBCheckBoxActive = nullptr;
};

} // namespace qor
