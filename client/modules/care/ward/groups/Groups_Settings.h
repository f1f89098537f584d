#pragma once

#include "ZVSettingsFrame.h"

namespace qor {

// The module's page of the settings dialog: it has nothing to set.
class TZVGroupsSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    explicit TZVGroupsSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void SavePage() override {}
    void CancelPage() override {}
};

} // namespace qor
