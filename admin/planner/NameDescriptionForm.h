#pragma once

#include "ZVStoredPosForm.h"

class QFormLayout;
class QLineEdit;
class QPlainTextEdit;

namespace qor {

// A fixed-size planner dialog on a record with a name and a description: "Name:" and
// "Description:" first among its fields, then those the derived dialog adds, above OK, Cancel and
// Help.
class TZVNameDescriptionForm : public TZVStoredPosForm {
    Q_OBJECT

public:
    TZVNameDescriptionForm(QWidget* owner, const QString& name, const QString& caption);

    QString Name() const;
    void SetName(const QString& name);
    QString Description() const;
    void SetDescription(const QString& description);

    QLineEdit* EditName = nullptr;
    QPlainTextEdit* MemoDesc = nullptr;

protected:
    QFormLayout& Fields() const { return *m_fields; }

private:
    QFormLayout* m_fields;
};

} // namespace qor
