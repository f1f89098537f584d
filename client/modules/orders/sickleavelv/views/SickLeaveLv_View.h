#pragma once

#include "ZVDataRowViewFrame.h"

namespace qor {

// One certificate read-only (mcView), any of its versions; sign, edit, and print the version
// shown on its form.
class TfrmSickLeaveLvView : public TZVDataRowViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 29004;

    explicit TfrmSickLeaveLvView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

protected:
    // The full preview: the child, the forwarding and the chain's earlier periods too.
    void AddViewRows(TfrmDataRowPreViewRich& preview, const DataSet& row) override;
};

// Installs the view as the module's mcView frame; true once done.
bool RegisterSickLeaveLvView();

} // namespace qor
