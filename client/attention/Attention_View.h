#pragma once

#include "ZVToolFrame.h"

class QToolButton;

namespace qor {

class TfrmDataRowPreViewRich;
class TfrmNotatInfo;

// One attention signal read-only, its newest version or the one picked in the strip; "Si&gn"
// signs the version shown and closes, "&Edit" replaces the frame by the editor of the row.
class TfrmAttentionView : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TfrmAttentionView(QWidget* owner = nullptr);

    void InitializeFrame() override;
    void Print() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

    TfrmDataRowPreViewRich* Preview() const { return m_preview; }

protected:
    void DoWorkForChanged(const TZVParty* party) override;

private:
    void ShowRow(int dataRowID, int version);
    void UpdateToolBar();

    int m_dataRowID = 0;
    int m_version = 0;
    TfrmDataRowPreViewRich* m_preview;
    TfrmNotatInfo* m_strip;
};

} // namespace qor
