#pragma once

#include "ZVMiniFrame.h"

namespace qor {

// A mini frame of a module's data rows: LoadData fills it; the data-row messages 1038, 1042 and
// 1043 and RefreshData load it again, and activating the panel opens the module's overview.
class TZVDataRowMiniFrame : public TZVMiniFrame {
    Q_OBJECT

public:
    using TZVMiniFrame::TZVMiniFrame;

    void RefreshData() override;
    void OpenOverview() override;
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;
};

} // namespace qor
