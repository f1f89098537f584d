#pragma once

#include "ZVDataRowMiniFrame.h"

namespace qor {

class TZVDynamicMiniModuleGrid;

// The casebook's current attention signals on its overview page: one captioned group per kind
// offered for the patient's sex, newest first (date, ATC code, text), the panel's lines shared
// fairly among the kinds.
class TfrmAttentionMini : public TZVDataRowMiniFrame {
    Q_OBJECT

public:
    explicit TfrmAttentionMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TZVDynamicMiniModuleGrid& Groups() const { return *m_groups; }

    // Facade errors pass out.
    void LoadData() override;

private:
    TZVDynamicMiniModuleGrid* m_groups;
};

} // namespace qor
