#pragma once

#include "ZVStoredPosForm.h"

#include <memory>

class QPlainTextEdit;
class QPushButton;

namespace qor {

class DataSet;
class TZvFrameContacts;

// "Contact, reminder": the modal dialog in which the user registers the contact another
// module's new row calls for. Save and Sign stay disabled until a contact type is selected; a
// double click on a type saves.
class TZVContactNew : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 6006;

    explicit TZVContactNew(QWidget* owner = nullptr);
    ~TZVContactNew() override;

    // The contact types to choose from; the dialog keeps them.
    void SetContactTypes(std::unique_ptr<DataSet> types);
    // The type focused when the dialog shows; 0 for none.
    void SetPreselectTermID(int termId) { m_preselectTermID = termId; }

    TZvFrameContacts& ContactList() const { return *m_contacts; }
    QString Comment() const;
    // Closed with "Si&gn".
    bool SignPressed() const { return m_signPressed; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateButtons();

    TZvFrameContacts* m_contacts;
    QPlainTextEdit* m_memComment;
    QPushButton* m_btnOK;
    QPushButton* m_btnSign;
    std::unique_ptr<DataSet> m_types;
    int m_preselectTermID = 0;
    bool m_signPressed = false;
    bool m_loaded = false;
};

} // namespace qor
