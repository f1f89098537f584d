#pragma once

#include "StatusMiniParams.h"
#include "ZVDataRowMiniFrame.h"

namespace qor {

class TZVMiniColorGrid;

// The newest status check of one template for the party's casebook on an overview page: its
// date, then its items' names and values (variant "1") or only its remarked ones (variant "2"),
// as many as fit and one more showing "more...". Remarked items show "*" and the marking colour.
// The parameter text names template and variant (StatusMiniParams.h); one that is none leaves the
// panel empty and without a caption.
class TfrmStatusMini1 : public TZVDataRowMiniFrame {
    Q_OBJECT

public:
    enum TColumn { colDate, colItemName, colValue };

    explicit TfrmStatusMini1(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TZVMiniColorGrid& Grid() const { return *m_grid; }

    // The caption of the parameters, then the rows. Facade errors pass.
    void LoadData() override;

private:
    void UpdateCaption(const TStatusMiniParams& params);
    void Refill(const TStatusMiniParams& params);

    TZVMiniColorGrid* m_grid;
};

} // namespace qor
