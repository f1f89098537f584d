#pragma once

#include "ZVToolFrame.h"

class QToolButton;

namespace qor {

class TfrmDataRowPreViewRich;
class TfrmNotatInfo;
class TZVStatusData;

// One status check read-only (vsView; any other view state shows nothing): its newest version or
// the one picked in the note strip. "Si&gn" signs the version shown, "&Edit" replaces the frame by
// the editor of the check, printing gives the card of the version shown.
class TfrmStatusView : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 20004;

    explicit TfrmStatusView(QWidget* owner = nullptr);

    void InitializeFrame() override;
    void Print() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

    TfrmDataRowPreViewRich* Preview() const { return m_preview; }
    int ShownVersion() const { return m_shownVersion; }

protected:
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;

private:
    TZVStatusData& Module() const;
    void ShowRow(int version);
    void UpdateToolBar();
    void Sign();

    int m_dataRowID = -1;
    int m_shownVersion = -1;
    QToolButton* m_btnClose;
    QToolButton* m_btnSign;
    QToolButton* m_btnEdit;
    TfrmNotatInfo* m_strip;
    TfrmDataRowPreViewRich* m_preview;
};

// Installs the view as the status module's view frame; true once done.
bool RegisterStatusViewFrames();

} // namespace qor
