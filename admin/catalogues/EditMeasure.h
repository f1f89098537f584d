#pragma once

#include "EditDiaFolder.h"
#include "ZVStoredPosForm.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qor {

class DataSet;

// "Properties procedures-register": the register's name and whether it is active.
class TZVEditMeasureList : public TZVEditDiaList {
    Q_OBJECT
public:
    explicit TZVEditMeasureList(QWidget* owner = nullptr);
};

// A folder or a procedure of a procedure register: name, code and description. The caller sets
// the caption.
class TZVEditMeasure : public TZVStoredPosForm {
    Q_OBJECT
public:
    // The register whose codes a new code is checked against, and the entry edited (0: a new one).
    TZVEditMeasure(const QString& serverName, const QString& ticket, int measureListId, int measureItemId,
                   QWidget* owner = nullptr);

    void LoadRow(const DataSet& entry);
    void StoreRow(DataSet& entry) const;
    // OK: refuses an empty name; a code another entry of the register carries is saved only when
    // the user agrees.
    void Button1Click();

    QLineEdit* DBEditName = nullptr;
    QLineEdit* DBEditCode = nullptr;
    QPlainTextEdit* DBMemoDescription = nullptr;
    QPushButton* Button1 = nullptr;

private:
    // The question when another entry of the register carries the code; empty when none does.
    QString DuplicateQuestion(const QString& code) const;

    QString m_serverName;
    QString m_ticket;
    int m_measureListId;
    int m_measureItemId;
};

} // namespace qor
