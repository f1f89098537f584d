#pragma once

#include "ZVButtonsToolFrame.h"

#include <memory>
#include <optional>

class QButtonGroup;
class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QToolButton;

namespace qor {

class DataSet;
class TfrmNotatInfo;
class TzvDictationTape;
class TZVDictateData;

// "New dictation" / "Edit dictate": a clinician records a dictation through the plug-in on the
// frame's own tape and fills in its template (ComboBox1 with the template's terms in
// ListBox1), priority (radgrpPriority), comment (Memo1) and guidelines (Memo2). "&Save" stores
// it as completed ("F"), "Draft" as started ("D"), "Si&gn" saves and signs; a changed recording
// is uploaded with the row. The last template of a casebook type is remembered when the module's
// setting "RemeberTemplateType" is on.
class TfrmDictateEdit : public TZVButtonsToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 12002;

    explicit TfrmDictateEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmDictateEdit() override;

    void InitializeFrame() override;
    // Stores the row, with the recording when the tape changed; false when the base refuses.
    bool Save() override;
    // A view command waits until the frame is left; an edit or new command reloads the frame,
    // or waits while the frame is modified.
    bool IsSameCommand(const QString& paramCommand) const override;
    bool TakeSameCommand(const QString& paramCommand) override;
    // A waiting command runs once the changes are saved or dropped (the user is asked), closing
    // this frame.
    void FrameEntered() override;

    TzvDictationTape* Tape() const { return m_tape; }
    int DataRowID() const { return m_dataRowId; }
    TfrmNotatInfo* NoteStrip() const { return m_strip; }

private:
    TZVDictateData& Module() const;
    void TakeCommand(const QString& paramCommand);
    // Whether the changes are saved or dropped; false when the user stays in the frame.
    bool LeaveChanges();
    void RunPendingCommand();
    void LoadCommand(const QString& params);
    // The row in that version (-1 the newest) into the strip and the inputs.
    void LoadRow(int version);
    void FillTemplates();
    void TemplateChanged();
    void ShowTemplateTerms();
    void ShowRow();
    void EnableControls();
    void UpdateButtons() override;
    void ActivateTape();
    void RememberTemplate();
    void SaveAndClose(bool asDraft);
    void Sign();
    // The server signs only what it stores, so signing follows the save.
    void SignNewestVersion();
    QString TemplateSettingName() const;

    QToolButton* m_btnSave;
    QToolButton* m_btnSaveAsDraft;
    QToolButton* m_btnSign;
    QComboBox* m_comboBox1;
    QListWidget* m_listBox1;
    QButtonGroup* m_priority;
    QList<QWidget*> m_inputs;
    QPlainTextEdit* m_memo1;
    QPlainTextEdit* m_memo2;
    TfrmNotatInfo* m_strip;
    TzvDictationTape* m_tape = nullptr;
    std::unique_ptr<DataSet> m_row;
    int m_dataRowId = -1;
    bool m_signOnSave = false;
    bool m_saveAsDraft = false;
    bool m_inMyWorkFlow = false;
    QString m_lastTemplateName;
    std::optional<QString> m_pendingCommand;
};

} // namespace qor
