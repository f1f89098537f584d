#pragma once

#include "ZVToolFrame.h"

class QToolButton;

namespace qor {
class TZVEconomyDkData;
class TfrmDataRowPreViewRich;
} // namespace qor

namespace qor::economydk {

// One referral read-only in its full preview; Edit replaces the view by the editor.
class TfrmEconomyDkViewReferral : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 125015;

    explicit TfrmEconomyDkViewReferral(TZVEconomyDkData& module, QWidget* owner = nullptr);

    void InitializeFrame() override;
    // The editor's command, closing this view first.
    QString EditCommandText() const;

    int ReferralID() const { return m_referralId; }
    TfrmDataRowPreViewRich& Preview() const { return *m_preview; }

protected:
    void DoStyleChanged(TModuleID moduleID) override;

private:
    TZVEconomyDkData& m_module;
    TfrmDataRowPreViewRich* m_preview;
    QToolButton* btnEdit;
    int m_referralId = 0;
};

} // namespace qor::economydk
