#pragma once

#include "LabWatchFrame.h"

class QSpinBox;

namespace qor {

// One order of the list while it is sorted: its dates and where it stands in the working
// dataset.
struct TZVLabOrderItem {
    QDateTime DataDate;
    QDateTime RequestedSampleTime; // null when none
    Bookmark RecNo;
};

// "Lab tracking - Orders": the unit's signed orders still waiting for results, under "Not
// answered", "Partly answered" and "Future orders", by the days since they were made or were to
// be sampled; the days above the threshold are marked. "Remove from tracking" ends the tracking
// of the checked orders (or the selected one).
class TfrmLabOrderWatch : public TLabWatchFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 4012;
    enum TColumn {
        colDate = 0,
        colDays,
        colPrio,
        colLab,
        colPatient,
        colInit,
        colSign,
        colDataRowID,
        colJournalTypeID,
        colPatientID,
        colVersion,
        kColumnCount
    };
    explicit TfrmLabOrderWatch(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // "OrderWatchSort" and "OrderDaysThreshold" of the lab module's settings.
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;

    QSpinBox* Threshold() const { return m_threshold; }

protected:
    std::unique_ptr<DataSet> Load(const FacadeSession& session) override;
    void AddRows(DataSet& rows) override;
    // Any changed or deleted lab row reloads the list; every change refreshes it.
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;

private:
    QList<TZVLabOrderItem> SortedItems(DataSet& rows) const;
    void AddOrderRow(TZVTreeListRow& group, DataSet& rows, const TZVLabOrderItem& item);
    void RemoveFromTracking();

    QSpinBox* m_threshold;
};

} // namespace qor
