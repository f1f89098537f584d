#pragma once

#include "ZVToolFrame.h"

namespace qor {
class TfrmDataRowPreViewRich;
} // namespace qor

namespace qor::economydk {

// A view of one record of the Danish economy in the rich preview "PreViewRich" on its back panel
// (the view lays it out), formatted again on a style change; its links add one link of the
// module alone.
class TEDkViewFrame : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TEDkViewFrame(QWidget* owner = nullptr);

    TfrmDataRowPreViewRich& Preview() const { return *m_preview; }
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

protected:
    void DoStyleChanged(TModuleID moduleID) override;

private:
    TfrmDataRowPreViewRich* m_preview;
};

} // namespace qor::economydk
