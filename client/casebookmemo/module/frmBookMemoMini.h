#pragma once

#include "ZVMiniFrame.h"

#include <QSize>

namespace qor {

class TZVMiniStringGrid;

// The newest casebook notes of the casebook on its overview page: date, title, casebook and the
// owner's initials, one row more than fit showing "more...". Reloads on the data-row messages.
class TfrmBookMemoMini : public TZVMiniFrame {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{380, 90};

    explicit TfrmBookMemoMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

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
