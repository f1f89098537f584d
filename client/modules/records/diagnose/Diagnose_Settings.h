#pragma once

#include "ZVSettingsFrame.h"

class QCheckBox;
class QRadioButton;

namespace qor {

class TZVDiagnoseSettings;

// The diagnosis page of the settings dialog: the new-diagnosis editor's comment focus after a
// pick, its freetext search default and the page it starts on. Only changed values are written.
class TZVDiagnoseSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 2006;

    explicit TZVDiagnoseSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // The first time the values are read from the settings.
    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

private:
    TZVDiagnoseSettings Settings() const;

    QCheckBox* m_cbToComment;
    QCheckBox* m_cbFullText;
    QRadioButton* m_rbSeekTab;
    QRadioButton* m_rbRegTab;
};

} // namespace qor
