/*
 * Lists login sessions page by page for a chosen range of days, user and application.
 * StartOnServer sets the dates and fills the two filter lists, then runs UpdateExecute, which also
 * serves the button. UpdateExecute hands the page model a function that fetches the rows from a
 * given first row on.
 */
#include "SessionLogReportX.h"

#include "AdminSessionLogFacade.h"
#include "AdminXFacades.h"
#include "DataSet.h"
#include "LogFilters.h"
#include "LogPageModel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QTableView>

namespace qor {

namespace sessions = AdminSessionLogFacade;

namespace {

const QList<TLogColumn> kSessionColumns = {
    {"Logged in", "LoginDateTime", 120},
    {"Logged out", "LogOutDateTime", 120},
    {"User", "UserName", 200},
    {"Application", "Application", 150},
};

} // namespace

TZVSessionLogReportX::TZVSessionLogReportX(QWidget* parent)
    : TZVAdminFormX(parent), m_sessions(new TLogPageModel(kSessionColumns, sessions::kSessionPageRows, this)),
      m_grid(new QTableView(this)), m_dates(this, QTime(16, 28, 47), QTime(16, 28, 55))
{
    setObjectName(QStringLiteral("ZVSessionLogReportX"));
    setWindowTitle(tr("Login sessions"));
    m_grid->setObjectName(QStringLiteral("grdSessions"));
    m_sessions->SetUpGrid(*m_grid);

    auto* filters = new QGridLayout;
    m_application = AddFilterList(*this, *filters, 0, 0, tr("&Application:"), "cmbApplication");
    m_user = AddFilterList(*this, *filters, 1, 0, tr("&User:"), "cmbUser");
    m_dates.AddTo(*filters, 0, 2, tr("&Date:"));
    AddCommandButton(*filters, 1, 4, tr("&Update"), "btnUpdate", [this] { UpdateExecute(); });
    filters->setColumnStretch(5, 1);
    PlaceAbovePanel(*m_grid, *filters);
}

void TZVSessionLogReportX::StartOnServer()
{
    m_sessions->Close();
    // Dates and lists are set before UpdateExecute, because it reads its filters from them.
    m_dates.SetDaysUpToToday(1);
    const TRemoteFacade log = CoAdminSessionLog::CreateRemote(FacadeServer());
    FillFilterList(*m_user, *log.Call(Ticket(), sessions::GetUsers), QStringLiteral("Name"), QStringLiteral("UserID"));
    // Applications have no key field, so this filter is passed on as text and the user's as an id.
    FillFilterList(*m_application, *log.Call(Ticket(), sessions::GetApplications), QStringLiteral("Application"));
    UpdateExecute();
}

bool TZVSessionLogReportX::UpdateExecute()
{
    const QString application = FilterText(*m_application);
    const int userId = FilterId(*m_user);
    // Refused dates return before Open, so the model keeps what it shows.
    if (!m_dates.CheckOrder())
        return false;
    // All filters are captured by value, so a page fetched later still asks with the filters of
    // this update, even if the boxes have changed since.
    m_sessions->Open([log = CoAdminSessionLog::CreateRemote(FacadeServer()), ticket = Ticket(), application,
                      from = m_dates.From(), to = m_dates.To(), userId](int firstRow) {
        return log.Call(ticket, sessions::FindSessions, application, from, to, userId, firstRow);
    });
    return true;
}

} // namespace qor
