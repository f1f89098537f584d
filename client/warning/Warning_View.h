#pragma once

#include "ZVToolFrame.h"

class QToolButton;

namespace qor {

class TfrmDataRowPreViewRich;
class TfrmNotatInfo;

// One warning read-only, its newest version or the one picked in the strip; "Si&gn" signs the
// version shown, "&Edit" replaces the frame by the editor of the row.
class TfrmWarningView : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 3004;

    explicit TfrmWarningView(QWidget* owner = nullptr);

    void InitializeFrame() override;
    void Print() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

    TfrmDataRowPreViewRich* Preview() const { return m_preview; }

protected:
    void DoWorkForChanged(const TZVParty* party) override;

private:
    void ShowVersion(int dataRowID, int version);
    void UpdateButtons();
    void btnSignClick();
    void btnEditClick();

    int m_dataRowID = -1;
    int m_version = -1;
    TfrmDataRowPreViewRich* m_preview;
    TfrmNotatInfo* m_strip;
    QToolButton* m_btnSign;
    QToolButton* m_btnEdit;
};

} // namespace qor
