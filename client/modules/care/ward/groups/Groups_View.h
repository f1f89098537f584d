#pragma once

#include "ZVToolFrame.h"

namespace qor {

class TfrmPreViewRich;

// The read-only view of a group ("Groups") or a group appointment ("Appoints"): its full preview,
// "Close" and "&Edit"; its printout holds the preview's rows.
class TfrmGroupsView : public TZVToolFrame {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 133004;
    static constexpr int kBackHeight = 249;
    // A group's preview takes at least this height.
    static constexpr int kGroupBackHeight = 360;

    explicit TfrmGroupsView(QWidget* owner = nullptr);

    void InitializeFrame() override;
    // Prints the preview's rows with "Groups_Card1", one record per row with a caption or value.
    void Print() override;
    // Closes the view and opens the editor of what it shows.
    void Edit();

    TfrmPreViewRich* Preview() const { return m_preview; }

protected:
    void DoStyleChanged(TModuleID moduleId) override;

private:
    int m_groupId = -1;
    int m_appointmentId = -1;
    TfrmPreViewRich* m_preview;
};

} // namespace qor
