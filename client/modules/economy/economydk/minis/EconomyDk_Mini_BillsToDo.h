#pragma once

#include "EconomyDkMini.h"

namespace qor::economydk {

// "Bills : ToDo": per agreement of the logged-in user, the bills to complete, to invoice and to
// bill collectively; one row more than fits shows "more...".
class TfrmEconomyDkMiniBillsToDo : public TEconomyDkMini {
    Q_OBJECT

public:
    static inline const QList<int> kColumnWidths{75, 70, 70, 92};

    explicit TfrmEconomyDkMiniBillsToDo(TZVEconomyDkData& module, QWidget* owner = nullptr);

    void Fill() override;
};

} // namespace qor::economydk
