#pragma once

#include "ZVSettingsFrame.h"

#include <QList>

class QCheckBox;
class QLineEdit;

namespace qor {

class TZVAudiometrySettings;

// The "Audiometry" page of the settings dialog: the no-remark value and the frequencies the
// editor opens disabled. Only what the user changed is written; a no-remark value that is no
// number is stored as 0.
class TZVAudiometricSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 19006;

    explicit TZVAudiometricSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // The first time the values are read from the settings.
    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

private:
    TZVAudiometrySettings Settings() const;

    QLineEdit* m_txtNoRemarkValue;
    QList<QCheckBox*> m_frequencies;
};

} // namespace qor
