#pragma once

#include "EditDiaFolder.h"
#include "ZVStoredPosForm.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qor {

class DataSet;

// "Properties Health issues-register": the register's name and whether it is active.
class TZVEditHealthIssuesList : public TZVEditDiaList {
    Q_OBJECT
public:
    explicit TZVEditHealthIssuesList(QWidget* owner = nullptr);
};

// A health issue of a register: name, description and whether it is active. The caller sets the
// caption.
class TZVEditHealthIssues : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TZVEditHealthIssues(QWidget* owner = nullptr);

    void LoadRow(const DataSet& issue);
    void StoreRow(DataSet& issue) const;
    // OK: refuses an empty name.
    void Button1Click();

    QLineEdit* DBEditName = nullptr;
    QPlainTextEdit* DBMemoDescription = nullptr;
    QCheckBox* DBActive = nullptr;
    QPushButton* Button1 = nullptr;
};

} // namespace qor
