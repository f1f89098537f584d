#pragma once

#include "ZVStoredPosForm.h"

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace qor {

// "Footer": one discount or other-cost line of a document kind, a name with either a
// percentage or an amount, and a sort order. A new-line dialog stores one line after another
// with "&Apply"; "Ok" stores the last one and closes.
class TfrmFooter : public TZVStoredPosForm {
    Q_OBJECT

public:
    // footerId 0 for a new line of the kind.
    TfrmFooter(const QString& ticket, const QString& serverName, const QString& regType, int footerId, QWidget* owner = nullptr);

    // Loads the line; facade errors pass on.
    void LoadFooter();
    // Stores the line and clears name, percent and amount; false when it was not stored (the
    // reason is shown).
    bool SaveFooter();

    QLineEdit* txtName = nullptr;
    QLineEdit* txtProcent = nullptr;
    QLineEdit* txtAmount = nullptr;
    QSpinBox* cxSpinEditSortOrder = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* cmdApply = nullptr;

private:
    void OnEditNameChange();
    void btnOKClick();
    void cmdApplyClick();
    void ClearEntry();

    QString m_ticket;
    QString m_serverName;
    QString m_regType;
    int m_footerId;
};

// Shows the footer dialog of the kind for the line (0: new lines); true once it was shown.
bool ShowFooterDialog(const QString& ticket, const QString& serverName, const QString& regType, int footerId);

} // namespace qor
