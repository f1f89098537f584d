#pragma once

#include "ZVGridMiniFrame.h"

#include <QSize>

namespace qor {

// The casebook's newest ophthalmology examination on an overview page: "Right" and "Left" over
// its ten values, as many rows as fit; the heading row in bold.
class TfrmOftamologyMini : public TZVGridMiniFrame {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{300, 200};

    explicit TfrmOftamologyMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass out.
    void LoadData() override;
};

} // namespace qor
