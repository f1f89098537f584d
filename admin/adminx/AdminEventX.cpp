/*
 * Shows the log of admin events in a table, limited to a range of dates. The page model fetches
 * rows through a callback that asks the server for events from a given row on, and the column list
 * says how an event becomes text.
 */
#include "AdminEventX.h"

#include "AdminEventFacade.h"
#include "AdminEventTexts.h"
#include "AdminXFacades.h"
#include "DataSet.h"
#include "LogPageModel.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QTableView>

namespace qor {

namespace {

QString ActionText(const DataSet& event)
{
    return AdminEventActionText(event.FieldByName(QStringLiteral("EventAction")).AsString());
}

QString DescriptionText(const DataSet& event)
{
    const auto text = [&](const char* field) { return event.FieldByName(QLatin1String(field)).AsString(); };
    // A null Extra1 reads as 0.
    return AdminEventDescription(text("EventCode"), text("Name1"), text("Name2"),
                                 event.FieldByName(QStringLiteral("Extra1")).AsInteger());
}

// A column with a function shows that function's text instead of the plain field. Description
// names no field because its text is put together from four of them.
const QList<TLogColumn> kEventColumns = {
    {"Created", "Created", 130},
    {"User", "CreatedByName", 130},
    {"Event type", "EventCode", 80},
    {"Action", "EventAction", 70, ActionText},
    {"Description", nullptr, 300, DescriptionText},
};

} // namespace

TZVAdminEventX::TZVAdminEventX(QWidget* parent)
    : TZVAdminFormX(parent), m_events(new TLogPageModel(kEventColumns, AdminEventFacade::kEventPageRows, this)),
      m_list(new QTableView(this)), m_dates(this, QTime(9, 23, 28), QTime(9, 23, 28))
{
    setObjectName(QStringLiteral("ZVAdminEventX"));
    m_list->setObjectName(QStringLiteral("lstEvents"));
    m_events->SetUpGrid(*m_list);
    m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_list->setTextElideMode(Qt::ElideRight);

    auto* filters = new QGridLayout;
    m_dates.AddTo(*filters, 0, 0, tr("Date:"));
    AddCommandButton(*filters, 1, 2, tr("Refresh"), "btnRefresh", [this] { RefreshExecute(); });
    filters->setColumnStretch(3, 1);
    PlaceAbovePanel(*m_list, *filters);
}

void TZVAdminEventX::StartOnServer()
{
    // The dates must be set before the refresh, which reads them for its query.
    m_dates.SetDaysUpToToday(7);
    RefreshExecute();
}

void TZVAdminEventX::RefreshExecute()
{
    // The range and the ticket are captured by value, so later pages belong to the same query even
    // if the user has changed the dates since. A new range takes effect at the next refresh.
    m_events->Open(
        [events = CoAdminEvent::CreateRemote(FacadeServer()), ticket = Ticket(), from = m_dates.From(),
         to = m_dates.To()](int firstRow) { return events.Call(ticket, AdminEventFacade::FindEvents, from, to, firstRow); });
}

} // namespace qor
