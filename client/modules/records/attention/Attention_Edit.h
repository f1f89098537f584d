#pragma once

#include "ZVButtonsToolFrame.h"
#include "frmATC.h"

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace qor {

class DataSet;
class TfrmNotatInfo;

// Lets the user pick an ATC code; none when the user cancelled.
using TAttentionAtcChooser = std::function<std::optional<TAtcChoice>(QWidget* owner)>;

// The editor of one attention signal: a new one (vsNew) or a version of an existing one (vsEdit).
// The kind comes from the kinds offered for the patient's sex; only a hypersensitivity takes an
// ATC code. "Si&gn" saves and signs, or signs the loaded version unchanged; the server signs as
// the session's user.
class TfrmAttentionEdit : public TZVButtonsToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 9002;

    explicit TfrmAttentionEdit(QWidget* owner = nullptr);
    ~TfrmAttentionEdit() override;

    void InitializeFrame() override;
    bool Save() override;

    // The ATC code dialog of the session by default.
    void SetAtcChooser(TAttentionAtcChooser chooser) { m_chooseAtc = std::move(chooser); }

protected:
    // Escape in the comment closes the frame; typing in the kind list is ignored.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreateInputPanel();
    void NewRow();
    void LoadRow(int dataRowID, int version);
    void SelectKind(const QString& code);
    void EnableATC(const QString& code);
    QString SelectedKind() const;
    void SetAtc(const QString& code, const QString& description);
    void StoreInputs();
    void UpdateButtons() override;
    void btnNewATCClick();
    void btnSaveClick();
    void btnSignClick();

    std::unique_ptr<DataSet> m_row;
    int m_dataRowID = 0;
    int m_version = 0;
    bool m_signRequested = false;
    bool m_loading = false;
    TAttentionAtcChooser m_chooseAtc;
    QToolButton* m_btnSave;
    QToolButton* m_btnSign;
    TfrmNotatInfo* m_strip;
    QComboBox* m_cmbType;
    QLineEdit* m_edtText;
    QPushButton* m_btnNewAtc;
    QPushButton* m_btnRemoveAtc;
    QLabel* m_lblAtc;
    QLabel* m_lblAtcDesc;
    QPlainTextEdit* m_memText;
};

} // namespace qor
