#pragma once

#include "ZVFrame.h"

#include <memory>

class QPlainTextEdit;
class QSpinBox;

namespace qor {

class DataSet;

// The demo note editor: the note's text (edtNote) and number (edtValue) of the row the command
// names, or of a new row in the view state vsNew. Saving stores the next version and loads the row
// again: a new note's editor then starts the next new note.
class TfrmDemoNoteEdit : public TZVFrame {
    Q_OBJECT

public:
    explicit TfrmDemoNoteEdit(QWidget* owner = nullptr);
    ~TfrmDemoNoteEdit() override;

    // Then loads the row. Facade errors pass out.
    void BindToModule(const TModuleFrameBinding& binding) override;
    // Stores the note; false when the base refuses (the working date) or nothing is loaded.
    bool Save() override;

private:
    void LoadRow();

    QPlainTextEdit* m_edtNote;
    QSpinBox* m_edtValue;
    std::unique_ptr<DataSet> m_row;
};

} // namespace qor
