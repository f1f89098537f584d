#pragma once

#include "ZVToolFrame.h"
#include "frmATC.h"

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QPushButton;
class QWidget;

namespace qor {

class DataSet;
class TfrmNotatInfo;
class TZVTreeList;

// Lets the user pick an ATC code; none when the user cancelled.
using TAtcChooser = std::function<std::optional<TAtcChoice>(QWidget* owner)>;

// The editor of warnings: in vsNew several new warnings at once (each a data row, listed under
// "New &warnings:"), in vsEdit one warning's newest version. Saving drops records whose text and
// ATC fields are all empty; "Si&gn" saves and signs, or signs the loaded version unchanged.
class TfrmWarningEdit : public TZVToolFrame {
    Q_OBJECT

public:
    enum ListColumn { colText = 0, colAtcCode, colAtcDesc, colRecNo };

    explicit TfrmWarningEdit(QWidget* owner = nullptr);
    ~TfrmWarningEdit() override;

    void InitializeFrame() override;
    bool Save() override;
    bool MarkModified() override;
    void ClearModified() override;

    // The ATC code dialog of the session by default.
    void SetAtcChooser(TAtcChooser chooser) { m_chooseAtc = std::move(chooser); }

protected:
    void DoWorkForChanged(const TZVParty* party) override;
    // Escape in the comment closes the frame.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreateInputPanel();
    QWidget* CreateListPanel();
    QWidget* CreateCancelPanel();
    void PrepareNew();
    void LoadRow(int dataRowID, int version);
    void ShowRecord();
    // Edit state for the current record; a new record of the party when every one was deleted.
    void EditCurrentRecord();
    // In vsNew: the party's patient and casebook and the session's unit.
    void StampParty();
    void StoreInputs();
    void RefreshListRow();
    void FillList();
    void SelectRecord(int recNo);
    void btnNewWarningClick();
    void btnDeleteWarningClick();
    void btnNewATCClick();
    void btnRemoveATCClick();
    void btnSaveClick();
    void btnSignClick();
    void btnAvbrytClick();
    void SetAtc(const QString& code, const QString& description);
    bool IsEmptyRecord() const;
    void UpdateButtons();
    // Signs each saved version when signing was asked for.
    void SignSaved(DataSet& saved);

    std::unique_ptr<DataSet> m_rows;
    int m_dataRowID = -1;
    int m_version = -1;
    bool m_editMode = false;
    bool m_signWhenSaving = false;
    bool m_busy = false;
    TAtcChooser m_chooseAtc;
    QToolButton* m_btnAvbryt;
    QToolButton* m_btnSave;
    QToolButton* m_btnSign;
    TfrmNotatInfo* m_strip;
    QWidget* m_cancelInfo;
    QLabel* m_canceledBy;
    QLabel* m_canceledDate;
    QWidget* m_warnings;
    QPushButton* m_btnDeleteWarning;
    TZVTreeList* m_list;
    QLineEdit* m_edtText;
    QPlainTextEdit* m_memComment;
    QLabel* m_lblAtc;
    QLabel* m_lblAtcDesc;
    QPushButton* m_btnRemoveAtc;
};

} // namespace qor
