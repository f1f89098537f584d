#pragma once

#include "SickLeaveLvSettings.h"
#include "ZVSettingsFrame.h"

class QCheckBox;

namespace qor {

// "SickLeave (LV)" in the settings dialog: whether a new certificate prints on save and whether
// the editor warns without a final diagnosis or an employer. Values load at the first activation;
// OK writes the changed ones.
class TZVSickLeaveLvSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 29006;

    explicit TZVSickLeaveLvSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

private:
    using TGetter = bool (TZVSickLeaveLvSettings::*)() const;
    using TSetter = void (TZVSickLeaveLvSettings::*)(bool);

    TZVSickLeaveLvSettings Settings() const;
    QCheckBox* BoundCheckBox(const char* name, const QString& caption, TGetter get, TSetter set);
};

// Installs the page as the module's settings frame; true once done.
bool RegisterSickLeaveLvSettingsPage();

} // namespace qor
