#pragma once

#include "ZVStoredPosForm.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace qor {

// "Select diagnose": a diagnosis taken from the user's short list or typed as code and text,
// saved to the short list on OK while "Save to short list" is ticked. The caller may put a code
// and a text into the edits before showing and, after OK, reads them and ShortListText.
class TFormEcSelectDiagnose final : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 113041;

    explicit TFormEcSelectDiagnose(QWidget* owner = nullptr);

    // The entries ("code.text") become the lines of text.
    void SetShortList(const QString& text);
    // The entries, each followed by a line break.
    QString ShortListText() const;

    QComboBox& ShortListCombo() const { return *m_shortList; }
    QLineEdit& CodeEdit() const { return *m_code; }
    QLineEdit& TextEdit() const { return *m_text; }
    QCheckBox& SaveToShortListCheck() const { return *m_saveToShortList; }
    QPushButton& RemoveButton() const { return *m_remove; }
    QPushButton& OkButton() const { return *m_ok; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillShortList();
    void ChooseEntry(int index);
    void RemoveEntry();
    void Confirm();

    QStringList m_entries;
    QComboBox* m_shortList;
    QPushButton* m_remove;
    QLineEdit* m_code;
    QLineEdit* m_text;
    QCheckBox* m_saveToShortList;
    QPushButton* m_ok;
};

} // namespace qor
