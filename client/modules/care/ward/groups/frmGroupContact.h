#pragma once

#include "ZVStoredPosForm.h"

#include <memory>

class QPlainTextEdit;
class QPushButton;

namespace qor {

class DataSet;
class TZvFrameContacts;

// Picks a contact type of a casebook, with a comment: the group editor's default contact type
// (the comment unused) and the attendance editor's contact items.
class TZVGroupContact : public TZVStoredPosForm {
    Q_OBJECT
public:
    // Takes the casebook's contact types (TermId, TermName, Description, Favorite).
    TZVGroupContact(std::unique_ptr<DataSet> contactTypes, QWidget* owner = nullptr);
    ~TZVGroupContact() override;

    // Selected when the dialog opens; -1 none.
    void SetPreselected(int termId) { m_preselected = termId; }
    // The group keeps no comment: the memo greyed and disabled.
    void DisableComment();

    TZvFrameContacts& Contacts() const { return *m_contacts; }
    QPlainTextEdit& Comment() const { return *m_memComment; }
    QPushButton& OkButton() const { return *m_btnOk; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateOk();

    std::unique_ptr<DataSet> m_contactTypes;
    int m_preselected = -1;
    bool m_filled = false;
    TZvFrameContacts* m_contacts;
    QPlainTextEdit* m_memComment;
    QPushButton* m_btnOk;
};

} // namespace qor
