#pragma once

#include "ZVStoredPosForm.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qor {

class DataSet;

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

// Writes the dialog's name, address and description into the current link, which is in edit or
// insert state, and posts it.
void WriteLink(DataSet& links, const TfrmAddURL& dialog);
// Puts the dialog's link into the links: over the link with the same address once the user agreed
// to overwrite it, else as a new link of the user. False, and nothing changed, when the user
// declined.
bool PutLink(DataSet& links, const TfrmAddURL& dialog, int userId);

} // namespace qor
