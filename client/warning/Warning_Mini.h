#pragma once

#include "ZVMiniFrame.h"

#include <QSize>

namespace qor {

class TZVMiniStringGrid;

// The current warnings of the casebook on its overview page, newest first: date, ATC code and
// text, one row more than fit showing "more...". Reloads on the data-row messages.
class TfrmWarningMini : public TZVMiniFrame {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{340, 90};

    explicit TfrmWarningMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TZVMiniStringGrid& Grid() const { return *m_grid; }

    // Facade errors pass out.
    void LoadData() override;
    void RefreshData() override;
    void OpenOverview() override;
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;

private:
    TZVMiniStringGrid* m_grid;
};

} // namespace qor
