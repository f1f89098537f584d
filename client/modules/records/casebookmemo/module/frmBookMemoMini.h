#pragma once

#include "ZVListMiniFrame.h"

#include <QSize>

namespace qor {

// The newest casebook notes of the casebook on its overview page: date, title, casebook and the
// owner's initials, one row more than fit showing "more...". Reloads on the data-row messages.
class TfrmBookMemoMini : public TZVListMiniFrame {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{380, 90};

    explicit TfrmBookMemoMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass out.
    void LoadData() override;
};

} // namespace qor
