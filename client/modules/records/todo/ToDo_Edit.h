#pragma once

#include "ToDoSettings.h"
#include "ZVButtonsToolFrame.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace qor {

class DataSet;
class TfrmAttatchments;
class TZVPatientAddressCard;

// Creates (vsNew), changes (vsEdit) or shows (vsView) a to-do item of the logged-in user, the
// view state and item id from the parameters "<state>:<ToDoID>:": subject, description,
// completion, the patient in an address card, category, start and due date, priority and the
// links to casebooks and rows. A new item in a casebook takes its patient and a link to it; in
// "My work" the user adds a patient. Saving an item checked completed deletes it instead when
// the settings ask for that (always, or after asking).
class TfrmToDoEdit : public TZVButtonsToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 103002;

    explicit TfrmToDoEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmToDoEdit() override;

    int ToDoID() const { return m_toDoId; }
    int PatientID() const { return m_patientId; }
    TToDoAutoDelete DeleteMode() const { return m_deleteMode; }
    QLineEdit& Subject() const { return *m_edtSubject; }
    QPlainTextEdit& Description() const { return *m_memDescription; }
    QCheckBox& Done() const { return *m_chkDon; }
    QDateEdit& StartDate() const { return *m_edtStartDate; }
    QDateEdit& DueDate() const { return *m_edtDueDate; }
    QComboBox& Category() const { return *m_cmbCategory; }
    QRadioButton& PriorityButton(const QString& priority) const;
    TfrmAttatchments& Links() const { return *m_links; }
    QToolButton& SaveButton() const { return *m_btnSave; }
    QPushButton& AddPatientButton() const { return *m_btnAddPatient; }
    QPushButton& RemovePatientButton() const { return *m_btnRemove; }

    void AddPatient();
    void RemovePatient();
    // The save button: deletes a completed item when the settings say so, else saves; closes
    // the frame when done.
    void SaveClicked();

    // TZVFrame
    void InitializeFrame() override;
    void LoadUserSettings(TRegItem& item) override;
    // False in view state; a facade failure raises and leaves the frame modified.
    bool Save() override;
    void Print() override;
    void DoModuleNotify(int value) override;
    void PasteLinks() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;
    bool IsSameCommand(const QString& paramCommand) const override;
    bool TakeSameCommand(const QString& paramCommand) override;

protected:
    // The paper takes the frame's height less the tool bar and margins, at least 520 pixels.
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildSettingsPanel(QWidget* owner);
    void ApplyParams();
    void FillCategories();
    bool LoadItem();
    bool PrepareNew();
    void SetPatient(int patientId);
    void TakeCopiedLinks();
    void UpdateButtons() override;
    void SetInputsEnabled(bool enabled);
    QString CheckedPriority() const;
    bool DeleteCompleted();

    QToolButton* m_btnAvbryt;
    QToolButton* m_btnSave;
    QLineEdit* m_edtSubject;
    QPlainTextEdit* m_memDescription;
    QCheckBox* m_chkDon;
    QDateEdit* m_edtDoneDate;
    TZVPatientAddressCard* m_patientCard;
    QPushButton* m_btnAddPatient;
    QPushButton* m_btnRemove;
    QComboBox* m_cmbCategory;
    QDateEdit* m_edtStartDate;
    QDateEdit* m_edtDueDate;
    QRadioButton* m_rdoPrioHigh;
    QRadioButton* m_rdoPrioNormal;
    QRadioButton* m_rdoPrioLow;
    TfrmAttatchments* m_links;
    std::unique_ptr<DataSet> m_item;
    std::unique_ptr<DataSet> m_itemLinks;
    int m_toDoId = 0;
    int m_patientId = -1;
    TToDoAutoDelete m_deleteMode = TToDoAutoDelete::Never;
};

} // namespace qor
