#pragma once

#include "ZVSettingsFrame.h"

namespace qor {

// The SMS module's settings page "SMS": it holds no settings; saving and cancelling do nothing.
class TZVSMSSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    explicit TZVSMSSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void SavePage() override {}
    void CancelPage() override {}
};

} // namespace qor
