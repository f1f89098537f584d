#pragma once

#include "ZVSettingsFrame.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;

namespace qor {

class TZVDictateData;

// "Dictation" in the settings dialog: the dictation plug-in to use (radgrpDictServers, shown
// only when a plug-in is installed; "Don't use any dictation hardware" first) and whether the
// last template of each casebook type is suggested (cboxRemeberTemplateType). A new plug-in
// choice takes effect at the next start.
class TZVDictateSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 12006;
    static inline const QString kNoHardware = QStringLiteral("Don't use any dictation hardware");

    TZVDictateSettingsFrame(TZVDictateData& module, QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void ActivatePage() override;
    // Writes both settings when the page was changed.
    void SavePage() override;
    void CancelPage() override {}

private:
    void LoadPage();

    TZVDictateData& m_module;
    QCheckBox* m_cboxRemeberTemplateType;
    QGroupBox* m_radgrpDictServers;
    QButtonGroup* m_servers;
    bool m_serverChanged = false;
    bool m_loaded = false;
};

} // namespace qor
