#pragma once

#include "ZVVersionViewFrame.h"

namespace qor {

// One stay read-only by version: the preview of the version chosen in the version panel (the
// patient row in "My work"), Edit (closes the view, opens the editor) while the newest version of
// a stay that is not deleted is shown, and the stay's card.
class TfrmInPatientView : public TZVVersionViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 119004;

    explicit TfrmInPatientView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // TZVFrame
    void InitializeFrame() override;
    void Print() override;
    void DoStyleChanged(TModuleID moduleID) override;

protected:
    std::unique_ptr<DataSet> FillPreview(int version) override;
    std::unique_ptr<DataSet> FetchVersions() override;
};

} // namespace qor
