#pragma once

#include "ZVStoredPosForm.h"

class QListWidget;
class QPushButton;

namespace qor {

class TZVFrameData;

// Picks one casebook type of the frame data's unit. Set the id to preselect, exec, and on
// OK read the chosen id and name.
class TfrmSelectCasebook : public TZVStoredPosForm {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 25;

    explicit TfrmSelectCasebook(TZVFrameData& frameData, QWidget* owner = nullptr);

    // In: the casebook type to preselect; out: the chosen one, -1 when none.
    int CasebookID() const { return m_casebookId; }
    void SetCasebookID(int journalTypeId) { m_casebookId = journalTypeId; }
    // The chosen casebook type's name, empty when none.
    QString CasebookName() const { return m_casebookName; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadCasebooks();
    void UpdateOk();
    // Takes the selected item and closes with OK when it is a casebook type.
    void TakeSelection();

    TZVFrameData& m_frameData;
    QListWidget* m_casebooks;
    QPushButton* m_ok;
    int m_casebookId = -1;
    QString m_casebookName;
};

} // namespace qor
