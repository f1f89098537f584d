#pragma once

#include "ZVStoredPosForm.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qor {

// "Save link": the address, name and description of a link. OK only while name and address are
// given and neither begins with a blank.
class TfrmAddURL : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TfrmAddURL(QWidget* owner = nullptr);

    void SetLink(const QString& url, const QString& name, const QString& description = QString());
    QString URL() const;
    QString Name() const;
    QString Description() const;

private:
    void UpdateOK();

    QLineEdit* m_edtURL;
    QLineEdit* m_edtName;
    QPlainTextEdit* m_memDescription;
    QPushButton* m_btnOK;
};

} // namespace qor
