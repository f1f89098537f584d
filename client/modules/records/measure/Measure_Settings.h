#pragma once

#include "ZVSettingsFrame.h"

class QCheckBox;
class QRadioButton;

namespace qor {

// The procedure settings page: how the new-procedure frame starts (focus to the comment after a
// pick, free-text search, the page shown first). Stored when the dialog saves a changed page.
class TZVMeasureSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    explicit TZVMeasureSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // The first time the page is read from the settings.
    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

private:
    void Load();
    void Store();

    QCheckBox* m_cbToComment;
    QCheckBox* m_cbFullText;
    QRadioButton* m_rbRegTab;
    QRadioButton* m_rbSeekTab;
};

} // namespace qor
