#pragma once

#include "AdminFormX.h"
#include "LogDateRange.h"

class QTableView;

namespace qor {

class TLogPageModel;

// "Admin event log": the changes administrators made to rights and settings in a date range,
// each as a readable line.
class TZVAdminEventX : public TZVAdminFormX {
    Q_OBJECT
public:
    explicit TZVAdminEventX(QWidget* parent);

    // "Refresh": the events of the dates.
    void RefreshExecute();

protected:
    void StartOnServer() override;

private:
    TLogPageModel* m_events;
    QTableView* m_list;
    TLogDateRange m_dates;
};

} // namespace qor
