#pragma once

#include "AdminFormX.h"
#include "LogDateRange.h"

class QComboBox;
class QTableView;

namespace qor {

class TLogPageModel;

// "Login sessions": who logged in with which client program, when, and when the session
// ended, by days, user and program.
class TZVSessionLogReportX : public TZVAdminFormX {
    Q_OBJECT
public:
    explicit TZVSessionLogReportX(QWidget* parent);

    // "&Update": the sessions of the filters; false when the dates were refused.
    bool UpdateExecute();

protected:
    void StartOnServer() override;

private:
    TLogPageModel* m_sessions;
    QTableView* m_grid;
    QComboBox* m_application;
    QComboBox* m_user;
    TLogDateRange m_dates;
};

} // namespace qor
