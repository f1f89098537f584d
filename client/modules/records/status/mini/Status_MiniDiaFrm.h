#pragma once

#include "ZVStoredPosForm.h"

class QComboBox;
class QPushButton;

namespace qor {

class TZVParty;

// Where a status-check mini panel comes from: the casebook type and the template whose newest
// status check it shows. OK is enabled once both were chosen; choosing another casebook type
// drops the template chosen in the one before.
class TfrmStatusCheck_MiniDia : public TZVStoredPosForm {
    Q_OBJECT

public:
    // The casebook types come from the party's session: those its user may use at its unit.
    // Facade errors pass.
    explicit TfrmStatusCheck_MiniDia(TZVParty& party, QWidget* owner = nullptr);

    int JournalTypeID() const { return m_journalTypeID; }
    int TemplateID() const { return m_templateID; }
    QString TemplateName() const { return m_templateName; }

    void cmbCaseBookChange();
    void cmbTemplateChange();

private:
    void FillCasebooks();
    void UpdateOkState();

    TZVParty& m_party;
    QComboBox* m_cmbCaseBook;
    QComboBox* m_cmbTemplate;
    QPushButton* m_btnOk;
    int m_journalTypeID = 0;
    int m_templateID = 0;
    QString m_templateName;
};

} // namespace qor
