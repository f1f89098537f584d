#pragma once

#include "frDocBase.h"

class QScrollArea;

namespace qor {

class TZVParty;
class TfrmPreViewRich;

// The base of the read-only referral and radiology parts of the document view: a preview of
// captioned rows in a scroll box on the panel "pnlView", which fills the host's work area.
// A descendant reads its document in LoadFromStream between BeginPreview and FinishPreview and
// prints it itself through the report manager.
class TReferralView : public TDocFrame {
    Q_OBJECT

public:
    static constexpr int kLoadWidth = 430;
    static constexpr int kMinimumWidth = 350;

    explicit TReferralView(QWidget* owner);
    ~TReferralView() override;

    void SetParty(TZVParty* party) { m_party = party; }
    TfrmPreViewRich& Preview() const { return *m_preview; }

    bool FillsClientArea() override { return true; }
    bool HasOwnPrint() const override { return true; }
    QColor GetBackgroundColor() const override;

protected:
    TZVParty* Party() const { return m_party; }
    // Starts a new load: the preview at its load width, its header hidden, the row counter reset.
    void BeginPreview();
    // The next caption and text row.
    void AddRow(const QString& caption, const QString& text);
    // Lays the preview out, sizes the view to it and shows the view.
    void FinishPreview();

private:
    QWidget* m_panel;
    QScrollArea* m_scrollBox;
    TfrmPreViewRich* m_preview;
    TZVParty* m_party = nullptr;
    int m_row = -1;
};

} // namespace qor
