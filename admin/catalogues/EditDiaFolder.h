#pragma once

#include "ZVStoredPosForm.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace qor {

class DataSet;

// A name memo of the diagnosis dialogs: at most 500 characters, line breaks dropped as typed.
QPlainTextEdit* NewDiaNameMemo(QWidget* parent);

// "Properties diagnoses-register": the register's name and whether it is active.
class TZVEditDiaList : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TZVEditDiaList(QWidget* owner = nullptr);

    // Shows the register row's trimmed name and active mark; on OK the row takes them and is
    // posted. True on OK.
    bool EditRow(DataSet& list);

    QLineEdit* edtName = nullptr;
    QCheckBox* cbActive = nullptr;
};

// "Edit folder": code, name and description of a folder of a diagnosis register.
class TZVEditDiaFolder : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TZVEditDiaFolder(QWidget* owner = nullptr);

    void LoadRow(const DataSet& folder);
    void StoreRow(DataSet& folder) const;
    // OK: refuses an empty name.
    void btnOKClick();

    QLineEdit* DBEditCode = nullptr;
    QPlainTextEdit* DBMemoName = nullptr;
    QPlainTextEdit* DBMemoDesc = nullptr;
};

// The folder dialog on a new folder of the register (folderId the parent folder, 0 for one at the
// top) or on the folder folderId, saved on OK; true when saved. Facade errors pass on.
bool EditDiaFolder(const QString& serverName, const QString& ticket, int diaListId, int folderId, bool isNew);

} // namespace qor
