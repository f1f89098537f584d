#pragma once

#include "ZVGridMiniFrame.h"

namespace qor {

// The portal's mini panel "CPS": an empty grid "grdData" (column 0 70 wide); a click or Enter
// opens the portal view. It loads nothing, so the data-row messages only empty its queue.
class TfrmcpsMini : public TZVGridMiniFrame {
    Q_OBJECT

public:
    explicit TfrmcpsMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
};

} // namespace qor
