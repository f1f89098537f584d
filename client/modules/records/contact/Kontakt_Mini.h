#pragma once

#include "ZVListMiniFrame.h"

#include <QSize>

namespace qor {

// The casebook's newest contacts in a mini panel: date (with the time when the row uses one),
// contact type, unit and the owner's initials; "more..." in the last row while more exist.
class TfrmKontaktMini : public TZVListMiniFrame {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{380, 90};

    explicit TfrmKontaktMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void LoadData() override;
};

} // namespace qor
