#pragma once

#include "ZVNoteEditFrame.h"

#include <memory>

class QPlainTextEdit;
class QToolButton;

namespace qor {

class DataSet;
class TZVKontaktData;
class TZvFrameContacts;
class TfrmNotatInfo;

// The contact editor: a new contact (vsNew, the user's default contact type preselected) or the
// newest version of one (vsEdit, its versions in the note strip; an older version shows read-
// only). The type is chosen in the contact type list, the comment typed below it.
class TfrmKontaktEdit : public TZVNoteEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 6002;

    explicit TfrmKontaktEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmKontaktEdit() override;

    // Then the contact types and the row (edit) or a new row (new); facade errors pass.
    void InitializeFrame() override;
    // "No contact type is selected" without a type. Stores the row (signed by the session's user
    // after Sign), then 1038 (edit) or the new contact's message (new).
    bool Save() override;

    TZvFrameContacts& ContactList() const { return *m_contactList; }

protected:
    std::optional<NoteStripInput> NoteStrip() const override;
    bool NoteButtonsAllowed() const override;

private:
    TZVKontaktData& Module() const;
    void CreateContactList();
    void LoadRow(int version);
    void NewRow();
    void FocusContactType(int termId, const QString& storedName);
    void UpdateControls();
    void WriteRow();
    void Sign();
    void Cancel();

    QToolButton* m_btnSave;
    QToolButton* m_btnSign;
    TfrmNotatInfo* m_strip;
    TZvFrameContacts* m_contactList;
    QPlainTextEdit* m_memComments;
    std::unique_ptr<DataSet> m_row;
    int m_dataRowID = -1;
    int m_rowVersion = 0;
    int m_defaultTermID = 0;
    bool m_signRequested = false;
};

} // namespace qor
