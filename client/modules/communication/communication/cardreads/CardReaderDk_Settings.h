#pragma once

#include "CardReadRules.h"
#include "ZVSettingsFrame.h"

#include <array>

class QCheckBox;

namespace qor {

// The card-reader settings page "CardReader": which inbox groups are expanded at opening.
class TZVCardReaderSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    explicit TZVCardReaderSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // The first activation loads the five boxes.
    void ActivatePage() override;
    // Writes the five boxes when the page was changed.
    void SavePage() override;
    void CancelPage() override {}

private:
    std::array<QCheckBox*, kCardReadGroupCount> m_boxes;
};

} // namespace qor
