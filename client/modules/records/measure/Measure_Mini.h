#pragma once

#include "ZVGridMiniFrame.h"

#include <QSize>

namespace qor {

// The casebook's latest procedures on an overview page, newest first: date, code, name, the
// owner's initials and the comment on one line; one row more than fit showing "more...".
class TfrmMeasureMini : public TZVGridMiniFrame {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{300, 100};

    explicit TfrmMeasureMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass.
    void LoadData() override;
    QString GetNewCaption() const override;
};

} // namespace qor
