#pragma once

#include "ZVDataRowViewFrame.h"

namespace qor {

// One examination read-only by version: its preview (type, comment, the table) with the note
// strip; sign, edit, print the card ("ChildDevelop_Card1").
class TfrmChildDevelopView : public TZVDataRowViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 25004;

    explicit TfrmChildDevelopView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
};

} // namespace qor
