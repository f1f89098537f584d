#pragma once

#include "ZVSettingsFrame.h"

class QCheckBox;
class QListWidget;

namespace qor {

// The module's page of the settings dialog ("Inpatient"): the ward board's optional columns and
// whether the user is its preset care provider. A page left modified tells the module (1039 with
// value 1) so that open ward boards read their settings again.
class TZVInPatientSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 119006;

    explicit TZVInPatientSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVInPatientSettingsFrame() override;

    QListWidget& ColumnsToShow() const { return *m_cxlbColumnsToShow; }
    QCheckBox& PreSelectMyself() const { return *m_chkPreSelectMyself; }

    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

private:
    QListWidget* m_cxlbColumnsToShow;
    QCheckBox* m_chkPreSelectMyself;
};

} // namespace qor
