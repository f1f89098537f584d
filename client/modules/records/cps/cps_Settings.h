#pragma once

#include "ZVSettingsFrame.h"

namespace qor {

// The portal's settings page "CPS": nothing to set; the page counts as loaded once shown.
class TZVcpsSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    explicit TZVcpsSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void SavePage() override {}
    void CancelPage() override {}
};

} // namespace qor
