#pragma once

#include "ZVDataRowViewFrame.h"

namespace qor {

// One ophthalmology examination read-only by version with the note strip: every value of both
// eyes, the diagnosis and the comment; sign, edit, print the card ("Oftamology_Card1").
class TfrmOftamologyView : public TZVDataRowViewFrame {
    Q_OBJECT

public:
    explicit TfrmOftamologyView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

protected:
    void RowShown() override;
};

} // namespace qor
