#pragma once

#include "ZVGridMiniFrame.h"

#include <QSize>

namespace qor {

// The casebook's newest advice on an overview page, newest first: the date, then the health
// issue with the recipients and, when there are any, the means in parentheses; it asks for one
// row more than fit, that one showing "more...".
class TfrmMedicalAdviceMini : public TZVGridMiniFrame {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{300, 100};

    explicit TfrmMedicalAdviceMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass out.
    void LoadData() override;
};

} // namespace qor
