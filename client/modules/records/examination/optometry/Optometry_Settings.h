#pragma once

#include "ZVSettingsFrame.h"

class QComboBox;
class QLineEdit;

namespace qor {

class TZVOptometrySettings;

// The "Optometry" page of the settings dialog: the default method, from the method list, and the
// default visual acuity. Only what the user changed is written.
class TZVOptometrySettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 23006;

    explicit TZVOptometrySettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // The first time: the method list and the values from the settings.
    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

private:
    TZVOptometrySettings Settings() const;
    void FillMethods();

    QComboBox* m_cbDefaultMethod;
    QLineEdit* m_txtDefaultValue;
};

} // namespace qor
