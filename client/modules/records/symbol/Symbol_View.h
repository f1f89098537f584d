#pragma once

#include "ZVDataRowViewFrame.h"

namespace qor {

// One symbol read-only by version: its picture, name and comment with the note strip; sign,
// edit, print the card ("Symbol_Card1").
class TfrmSymbolView : public TZVDataRowViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 11004;

    explicit TfrmSymbolView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
};

} // namespace qor
