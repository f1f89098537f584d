#pragma once

#include "ZVToolFrame.h"

namespace qor::economydk {

// A view of one record of the Danish economy: its links add one link of the module alone.
class TEDkViewFrame : public TZVToolFrame {
    Q_OBJECT

public:
    using TZVToolFrame::TZVToolFrame;

    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;
};

} // namespace qor::economydk
