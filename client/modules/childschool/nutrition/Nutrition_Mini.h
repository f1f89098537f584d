#pragma once

#include "ZVDataRowMiniFrame.h"

namespace qor {

class TNutritionGraph;

// The patient's nutrition intervals as the interval graph on the casebook's overview page, none
// of them editable; the graph takes the user's colours at the start and on 1039. The intervals
// are loaded again on 1038, 1042, 1043 and Refresh; a failed load keeps the previous ones.
class TfrmNutritionMini : public TZVDataRowMiniFrame {
    Q_OBJECT

public:
    explicit TfrmNutritionMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TNutritionGraph* Graph() const { return m_graph; }

    // The graph on the patient's birth date the first time, then the intervals. Facade errors
    // pass out.
    void LoadData() override;
    void DoModuleNotify(int value) override;

private:
    void LoadIntervals();

    TNutritionGraph* m_graph = nullptr;
};

} // namespace qor
