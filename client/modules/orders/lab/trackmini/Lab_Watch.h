#pragma once

#include "ZVMiniFrame.h"

namespace qor {

class DataSet;
class TZVMiniColorGrid;

// "Lab tracking", the lab panel of the user's "My work" page: today's results of the unit and
// the unsigned ones, the unit's open orders and those partly answered, each with the share of
// the logged-in user in brackets. Activating it opens the result watch list.
class TfrmLabWatch : public TZVMiniFrame {
    Q_OBJECT

public:
    enum TRow { rowResultsToday = 0, rowUnattested, rowOrdersUnanswered, rowPartlyAnswered };
    static constexpr int kRowHeight = 16;

    explicit TfrmLabWatch(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void LoadData() override;
    void RefreshData() override;
    void OpenOverview() override;

    TZVMiniColorGrid* Grid() const { return m_grid; }

protected:
    // The lab module's changed, signed, added and deleted rows fill the panel again.
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;

private:
    void Fill();
    void FillResults(DataSet& results, int me);
    void FillOrders(DataSet& orders, int me);
    // A new row with its caption.
    int AddRow(const QString& caption);
    void SetCount(int row, int column, const QString& text, bool highlighted);

    TZVMiniColorGrid* m_grid;
};

// Installs the panel as the lab module's panel of the user's container; true once done.
bool RegisterLabWatchMini();

} // namespace qor
