#pragma once

#include "ZVMiniFrame.h"

namespace qor {

class TZVMiniColorGrid;

// The mini view of the user's open to-do items (in a casebook: its patient's): priority
// picture, subject and the days left, marked once passed. Variant "1" sorts by priority, then
// the latest due first; "2" by priority, then the earliest due first. As many rows as fit, then
// "more...". Activating it opens the overview.
class TfrmToDoMini : public TZVMiniFrame {
    Q_OBJECT

public:
    static constexpr auto kPriorityVariant = QLatin1StringView("1");
    static constexpr auto kDaysLeftVariant = QLatin1StringView("2");
    static constexpr QSize kDefaultSize{380, 90};

    explicit TfrmToDoMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TZVMiniColorGrid& Grid() const { return *m_grid; }

    void LoadData() override;
    void RefreshData() override;
    void OpenOverview() override;
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;

private:
    void Fill();

    TZVMiniColorGrid* m_grid;
};

} // namespace qor
