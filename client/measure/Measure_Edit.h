#pragma once

#include "FacadeOp.h"
#include "ZVNoteEditFrame.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace qor {

class TZVMeasureData;
class TfrmNotatInfo;

// Edits the code, name and comment of a procedure's newest version (vsEdit); date, care provider
// and use of time in the note strip. The measure list a procedure was picked from stays. Save and
// Sign (as the session's user, on the version the save makes) close the frame.
class TfrmMeasureEdit : public TZVNoteEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 7002;

    explicit TfrmMeasureEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmMeasureEdit() override;

    // The newest version of the row the parameters name. Facade errors pass.
    void InitializeFrame() override;
    // Stores a new version; posts 1038. A name left empty is refused before anything is sent.
    bool Save() override;

protected:
    std::optional<NoteStripInput> NoteStrip() const override;

private:
    TZVMeasureData& Module() const;
    QWidget* BuildEntries();
    void LoadRow();
    void FillRow();
    void SignClicked();
    void Changed();

    QToolButton* m_btnAvbryt;
    QToolButton* m_btnSave;
    QToolButton* m_btnSign;
    TfrmNotatInfo* m_strip;
    QLineEdit* m_edtMeasureCode;
    QPlainTextEdit* m_memMeasureName;
    QPlainTextEdit* m_memMeasure;
    QLabel* m_lblMesaureListName;
    FacadeDataSet m_row;
    int m_dataRowId = 0;
    int m_version = 0;
    bool m_signRequested = false;
    bool m_filling = false;
};

} // namespace qor
