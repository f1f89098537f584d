#pragma once

#include "ZVSettingsFrame.h"

class QButtonGroup;
class QCheckBox;
class QRadioButton;

namespace qor {

class TZVYellowNoteSettings;

// "Yellow note" in the settings dialog: whether an opening casebook shows its notes
// (chkShowPopUp) and the scope a new note starts with (rdoDefaultNew: 0 unit, 1 casebook).
// Loaded at the first activation; OK writes what the user changed.
class TZVYellowNoteSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 106006;

    explicit TZVYellowNoteSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

    QCheckBox& ShowPopUp() const { return *m_chkShowPopUp; }
    QButtonGroup& DefaultNew() const { return *m_rdoDefaultNew; }

private:
    TZVYellowNoteSettings Settings() const;

    QCheckBox* m_chkShowPopUp;
    QButtonGroup* m_rdoDefaultNew;
};

} // namespace qor
