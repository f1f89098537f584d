#pragma once

#include "ZVSettingsFrame.h"

class QCheckBox;
class QComboBox;

namespace qor {

class TZVAidSettings;

// "Aid/Provisions (SV)" in the settings dialog: the editor's default output type and whether it
// shows the printer settings. Values load at the first activation; OK writes the changed ones.
class TZVAidSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 28003;
    explicit TZVAidSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

private:
    TZVAidSettings Settings() const;

    QComboBox* m_output;
    QCheckBox* m_showPrinterSettings;
};

} // namespace qor
