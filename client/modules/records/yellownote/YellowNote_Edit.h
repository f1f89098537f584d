#pragma once

#include "ZVButtonsToolFrame.h"

#include <memory>

class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;

namespace qor {

class DataSet;
class TfrmPreViewRich;

// Writes a new yellow note (vsNew), adds to one (vsEdit: a blank line, today's date and the
// user's initials below the old text) or shows one read-only (vsView), the view state and note
// id from the parameters "<state>:<NoteID>:". The scope is "This unit" or "This casebook"; a
// new note starts with the user's DefaultNewUnit, a patient-administration container allows
// unit notes only. Save stores the note and closes the frame; a failed store leaves it open.
class TfrmYellowNoteEdit : public TZVButtonsToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 106002;

    explicit TfrmYellowNoteEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmYellowNoteEdit() override;

    int NoteID() const { return m_noteId; }
    QPlainTextEdit& Memo() const { return *m_memText; }
    QRadioButton& UnitChoice() const { return *m_rdoUnit; }
    QRadioButton& CasebookChoice() const { return *m_rdoJournal; }
    QToolButton& SaveButton() const { return *m_btnSave; }
    TfrmPreViewRich* Preview() const { return m_preview; }

    // TZVFrame
    void InitializeFrame() override;
    void LoadUserSettings(TRegItem& item) override;
    // False without a loaded note; a facade failure raises and leaves the frame modified.
    bool Save() override;
    void Print() override;

private:
    void BuildControls();
    void ApplyParams();
    void LoadForEditing();
    void LoadNew();
    void LoadPreview();
    void UpdateButtons() override;
    void SaveClicked();
    // Today's date, two blanks, the user's initials and a line break.
    static QString SignatureLine();

    QToolButton* m_btnAvbryt;
    QToolButton* m_btnSave;
    QToolButton* m_btnEdit;
    QWidget* m_pnlEdit;
    QPlainTextEdit* m_memText;
    QLabel* m_imageHouse;
    QLabel* m_imageCaseBook;
    QRadioButton* m_rdoUnit;
    QRadioButton* m_rdoJournal;
    TfrmPreViewRich* m_preview = nullptr;
    int m_noteId = 0;
    std::unique_ptr<DataSet> m_note;
};

} // namespace qor
