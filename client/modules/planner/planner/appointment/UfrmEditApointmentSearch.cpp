// The free-slot search page of the appointment panel.
#include "UfrmEditApointment.h"

#include "AppointmentTimeRules.h"
#include "Clock.h"
#include "DateUtils.h"
#include "MessageDialogs.h"
#include "PlannerIds.h"
#include "SPDay.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVPlanners.h"
#include "ZVUnitsCache.h"
#include "uZVTimePicker.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTreeWidget>
#include <cmath>

namespace qor {

namespace {

// Upper bound on the rows a search shows. Search also limits them to what fits the list's height,
// and its paging buttons test for this same count of 15 found slots.
constexpr int kMaxShownSlots = 15;
// Role on column 2 holding a slot's start as a TDateTime number. Sorting, paging and selecting
// read this value, so the shown texts can follow the locale freely.
constexpr int kSlotStartRole = Qt::UserRole;

QString SlotStartText(const QDateTime& start)
{
    const QLocale locale;
    return locale.toString(start.date(), QStringLiteral("ddd ")) + locale.toString(start.date(), QLocale::LongFormat) +
           QStringLiteral(", ") + TimeToShortStr(start.time());
}

} // namespace

void TfrmEditApointment::UpdateSearchButtons()
{
    // Search and ListView1SelectItem raise m_searchBusy while they run. A call arriving in that
    // time must not clear the list, or the rows being filled or the row just picked would vanish.
    if (m_searchBusy > 0)
        return;
    m_results->clear();
    m_earlier->setEnabled(false);
    m_later->setEnabled(false);
    // Entry 0 of the type combo is "<No type>", so a search needs a real type as well as a
    // participant.
    m_search->setEnabled(ParticipantCount() > 0 && m_type->currentIndex() > 0);
}

void TfrmEditApointment::btnSearchClick()
{
    // The empty date stands for "no starting slot": Search replaces it with the start shown in the
    // pickers.
    Search(true, DateTimeToOleDate(EmptyDate()));
}

void TfrmEditApointment::btnFindAvalibleTimeSlotsClick()
{
    // Rows are kept in ascending order of start, so the last one is the latest shown and the next
    // search continues from there. btnBackInSearchListClick uses the first row in the same way.
    if (m_results->topLevelItemCount() > 0)
        Search(true, m_results->topLevelItem(m_results->topLevelItemCount() - 1)->data(2, kSlotStartRole).toDouble());
}

void TfrmEditApointment::btnBackInSearchListClick()
{
    if (m_results->topLevelItemCount() > 0)
        Search(false, m_results->topLevelItem(0)->data(2, kSlotStartRole).toDouble());
}

void TfrmEditApointment::Search(bool later, TDateTime from)
{
    if (m_pages->currentWidget() != m_searchPage || m_searchBusy > 0)
        return;
    ++m_searchBusy;
    // Lowers the counter on each way out, including the early returns below. A counter left raised
    // would block later searches and selections.
    const auto done = qScopeGuard([this] { --m_searchBusy; });
    const TDateTime start = IsEmptyDate(OleDateToDateTime(from)) ? PickerStart() : from;
    m_results->clear();
    const bool searchable = ParticipantCount() > 0 && m_type->currentIndex() > 0;
    for (QWidget* control : {static_cast<QWidget*>(m_searchPage), static_cast<QWidget*>(m_results),
                             static_cast<QWidget*>(m_earlier), static_cast<QWidget*>(m_later)})
        control->setEnabled(searchable);
    m_results->setStyleSheet(searchable ? QString() : QStringLiteral("background: palette(light);"));
    if (!searchable)
        return;
    TzvPlannerResource* searched = SelectedParticipant();
    if (!searched && ParticipantCount() == 1)
        searched = Participant(0);
    if (!searched) {
        ShowMessageDlg(QCoreApplication::translate("Planner", "You can't search for availible template-slots if no resource "
                                                              "is selected. Please select a resource and try again."),
                       MsgDlgType::mtInformation, mbOK);
        return;
    }
    QList<TSPPlannerResource> columns;
    auto addColumn = [&columns](const TzvPlannerResource* participant) {
        TSPPlannerResource column;
        column.UnitID = participant->GetUnitID();
        column.ResourceID = participant->GetID();
        column.ResourceType = IsPlannerResourceId(participant->GetID()) ? 1 : 0;
        columns << column;
    };
    // The searched participant goes in as the first column and the others follow. The lambda
    // passes ids only, with ResourceType 1 for a planner resource id and 0 otherwise.
    addColumn(searched);
    for (int i = 0; i < ParticipantCount(); ++i)
        if (Participant(i) != searched)
            addColumn(Participant(i));
    const TSPPlanItem* item = m_owner.CurrentPlanItem();
    const TDateTime duration = DurationOfText(m_duration->text());
    std::vector<TzvFreeSlot> found;
    // The duration goes in as whole minutes. DurationOfText gives -1 for invalid text, which is
    // raised to 0 here; a text of 45 minutes is 0.03125 of a day, and times 24 * 60 that is 45.
    m_owner.PrivateSource().FindFreeSlots(item ? item->ItemID : QString(), columns, later, found, m_type->currentData().toInt(),
                                          int(std::llround(std::max<TDateTime>(0, duration) * 24 * 60)), start);
    const int rowHeight = std::max(1, m_results->fontMetrics().height() + 4);
    const int visibleRows = std::max(1, (m_results->viewport()->height()) / rowHeight);
    // With 20 slots found and room for 9 rows, 9 are shown. The button tests below count the found
    // slots, so a low panel does not by itself end the paging.
    const int shown = std::min({int(found.size()), kMaxShownSlots, visibleRows});
    // One hour from now, as a day fraction. A shown slot that starts before it turns off the
    // search for earlier ones.
    const TDateTime soonest = DateTimeToOleDate(Now()) + 1.0 / 24;
    bool startsBeforeSoonest = false;
    for (int i = 0; i < shown; ++i) {
        const TSPPlanItem* slot = found[i].templateItem;
        // Slot numbers count from 0 within the template item: an item starting at 08:00 with
        // 20-minute slots has its slot 3 at 09:00.
        const TDateTime slotStart = slot->StartTime() + found[i].slotNumber * slot->SlotMinutes() * kOneMinute;
        startsBeforeSoonest = startsBeforeSoonest || slotStart < soonest;
        const QDateTime when = OleDateToDateTime(slotStart);
        auto* row = new QTreeWidgetItem(m_results);
        row->setText(0, HoursMinutesText(slot->SlotMinutes() * kOneMinute));
        row->setText(1, SlotStartText(when));
        row->setText(2, DateTimeToStr(when));
        row->setData(2, kSlotStartRole, slotStart);
        m_later->setProperty("tag", int(std::floor(slotStart)));
    }
    // After a search backwards, later slots can be asked for whatever was found, because that
    // search started from a later one.
    m_later->setEnabled(found.size() > 14 || !later);
    m_earlier->setEnabled(found.size() >= 15 && !startsBeforeSoonest);
    QList<QTreeWidgetItem*> rows;
    while (m_results->topLevelItemCount() > 0)
        rows << m_results->takeTopLevelItem(0);
    // Sorts by the numeric start so that the first and last rows are the earliest and latest,
    // which the two paging buttons rely on.
    std::sort(rows.begin(), rows.end(), [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return a->data(2, kSlotStartRole).toDouble() < b->data(2, kSlotStartRole).toDouble();
    });
    m_results->addTopLevelItems(rows);
}

void TfrmEditApointment::ListView1SelectItem(QTreeWidgetItem* row)
{
    if (!row || m_searchBusy > 0)
        return;
    ++m_searchBusy;
    const auto done = qScopeGuard([this] { --m_searchBusy; });
    const TDateTime start = row->data(2, kSlotStartRole).toDouble();
    m_start->SetTime(start);
    if (m_date->GetDate() != DateOf(start)) {
        // Setting the date must not count as a user edit of its own. The single AppointmentChanged
        // below then takes over date and start together.
        const Update update(*this);
        m_date->SetDate(DateOf(start));
    }
    AppointmentChanged();
}

} // namespace qor
