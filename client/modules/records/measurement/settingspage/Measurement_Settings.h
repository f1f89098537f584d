#pragma once

#include "ZVSettingsFrame.h"

class QButtonGroup;
class QCheckBox;
class QSpinBox;

namespace qor {

class TZVMeasurementSettings;

// The "Measurement" page of the settings dialog: the nodes the overview expands, the years back
// of the graph, and the editor's empty items, first catalogue page and expanded templates. Only
// what the user changed is written.
class TZVMeasurementSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 13006;

    explicit TZVMeasurementSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // The first time the values are read from the settings.
    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

private:
    TZVMeasurementSettings Settings() const;

    QSpinBox* m_spExpand;
    QSpinBox* m_spStart;
    QCheckBox* m_cbxRemoveItems;
    QButtonGroup* m_catalogStarts;
    QCheckBox* m_cbxTemplExp;
};

// Installs the page as the module's mcSettings frame; called at start.
bool RegisterMeasurementSettingsPage();

} // namespace qor
