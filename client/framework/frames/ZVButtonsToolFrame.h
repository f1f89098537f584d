#pragma once

#include "ZVToolFrame.h"

namespace qor {

// A tool frame whose buttons follow its state: UpdateButtons runs when the frame becomes
// modified, when it is no longer modified and when the party's data changes.
class TZVButtonsToolFrame : public TZVToolFrame {
public:
    using TZVToolFrame::TZVToolFrame;

    bool MarkModified() override
    {
        const bool changed = TZVToolFrame::MarkModified();
        if (IsModified())
            UpdateButtons();
        return changed;
    }
    void ClearModified() override
    {
        TZVToolFrame::ClearModified();
        if (!IsModified())
            UpdateButtons();
    }

protected:
    void DoWorkForChanged(const TZVParty* party) override
    {
        TZVToolFrame::DoWorkForChanged(party);
        UpdateButtons();
    }
    virtual void UpdateButtons() = 0;
};

} // namespace qor
