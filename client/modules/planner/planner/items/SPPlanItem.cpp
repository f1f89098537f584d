/*
 * Keeps one planner entry's values and reports each edit to its source. Most setters go through
 * Update, which drops equal values and otherwise calls Changed; that repositions the item in the
 * source's sorted list and then announces it. Edits touch the current values, while SaveState,
 * RestoreState and Post move them to and from the saved copy. CompareItems defines the list order.
 */
#include "SPPlanItem.h"

#include "SPCustomSource.h"

#include "Error.h"

#include <QCoreApplication>
#include <cmath>

namespace qor {

// 23:59:59 with 1500 ms carries up to minute 60 and hour 24, which wraps to 0, so the answer is
// 00:00:00.500; the day carry is dropped.
TDateTime SafeEncodeTime(quint16 hour, quint16 minute, quint16 second, quint16 msec)
{
    qint64 seconds = second + msec / 1000;
    qint64 minutes = minute + seconds / 60;
    const qint64 hours = (hour + minutes / 60) % 24;
    seconds %= 60;
    minutes %= 60;
    const qint64 total = ((hours * 60 + minutes) * 60 + seconds) * 1000 + msec % 1000;
    return total * kOneMSec;
}

int TSPPlanIcons::Add(int imageIndex)
{
    if (m_count == Capacity())
        m_indexes.resize(Capacity() + kGrowBy, -1);
    const int position = m_count++;
    m_indexes[position] = imageIndex;
    if (OnChange)
        OnChange(*this);
    return position;
}

int TSPPlanIcons::GetIcon(int position) const
{
    return m_indexes.at(position);
}

int TSPPlanIcons::IndexOf(int imageIndex) const
{
    // Stops at the count, not the capacity: the unused tail is filled with -1 and would match a
    // search for -1.
    for (int i = 0; i < m_count; ++i)
        if (m_indexes[i] == imageIndex)
            return i;
    return -1;
}

TSPPlanItem::TSPPlanItem()
{
    // An added icon thus counts as a change of the item. Capturing this holds because items cannot
    // be copied.
    m_icons.OnChange = [this](TSPPlanIcons&) { Changed(); };
}

TSPPlanItem::TSPPlanItem(TSPCustomSource* source) : TSPPlanItem()
{
    m_source = source;
}

TSPPlanItem::~TSPPlanItem()
{
    if (m_source)
        m_source->ItemDestroyed(this);
}

void TSPPlanItem::Assign(const TSPPlanItem* other)
{
    if (!other)
        return;
    // Writes the fields directly, since the setters would announce each one.
    m_source = other->m_source;
    m_current = other->m_current;
    m_cancelled = other->m_cancelled;
    m_arrived = other->m_arrived;
    m_hidden = other->m_hidden;
    CodeID = other->CodeID;
    InfoText = other->InfoText;
    NoteText = other->NoteText;
    GroupAppointmentID = other->GroupAppointmentID;
    OnGetText = other->OnGetText;
    // Saves the values just copied, so unsaved edits of the other item count as saved here.
    SaveState();
}

template <typename T>
void TSPPlanItem::Update(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    Changed();
}

void TSPPlanItem::SetAllDay(bool value)
{
    Update(m_current.allDay, value);
}
void TSPPlanItem::SetCaption(const QString& value)
{
    Update(m_current.caption, value);
}
void TSPPlanItem::SetColor(const QColor& value)
{
    Update(m_current.color, value);
}
void TSPPlanItem::SetPrivate(bool value)
{
    Update(m_current.isPrivate, value);
}
void TSPPlanItem::SetNotified(bool value)
{
    Update(m_current.notified, value);
}
void TSPPlanItem::SetResourceName(const QString& value)
{
    Update(m_current.resourceName, value);
}
void TSPPlanItem::SetKind(quint8 value)
{
    Update(m_current.kind, value);
}
void TSPPlanItem::SetResourceID(int value)
{
    Update(m_current.resourceID, value);
}
void TSPPlanItem::SetCancelled(bool value)
{
    Update(m_cancelled, value);
}
void TSPPlanItem::SetArrived(bool value)
{
    Update(m_arrived, value);
}
void TSPPlanItem::SetHidden(bool value)
{
    Update(m_hidden, value);
}

void TSPPlanItem::SetUnitID(int value)
{
    if (m_current.unitID == value)
        return;
    m_current.unitID = value;
    m_displayText.clear();
    Changed();
}

// An item from 8 to 9 given start 10 becomes 10 to 10; its length is not kept. To move an item
// with both setters, set the start first: from 10 to 11, setting end 9 first would throw.
void TSPPlanItem::SetStartTime(TDateTime value)
{
    if (m_current.startTime == value)
        return;
    m_current.startTime = value;
    if (value > m_current.endTime)
        m_current.endTime = value;
    Changed();
}

void TSPPlanItem::SetEndTime(TDateTime value)
{
    if (value < m_current.startTime)
        throw Exception(QCoreApplication::translate("TSPPlanItem", "End time cannot be earlier than start time"));
    Update(m_current.endTime, value);
}

// While the other slot value is 0 this one is only stored, so the two can be filled in either
// order.
void TSPPlanItem::SetSlotMinutes(quint16 value)
{
    m_current.slotMinutes = value;
    if (m_current.slotCount != 0)
        FitEndToSlots();
}

void TSPPlanItem::SetSlotCount(int value)
{
    m_current.slotCount = value;
    if (m_current.slotMinutes != 0)
        FitEndToSlots();
}

// Four slots of 15 minutes from 9:00 put the end at 10:00.
void TSPPlanItem::FitEndToSlots()
{
    const TDateTime length = SafeEncodeTime(0, m_current.slotMinutes, 0, 0) * m_current.slotCount;
    // Day fractions of equal times may differ in the last bits; half a millisecond is equal.
    if (std::abs(Duration() - length) < kOneMSec / 2)
        return;
    m_current.endTime = m_current.startTime + length;
    Changed();
}

void TSPPlanItem::MoveBy(TDateTime delta)
{
    if (delta == 0)
        return;
    // Shifts both ends before the one Changed call, so the length stays and no listener sees a
    // half-moved item.
    m_current.startTime += delta;
    m_current.endTime += delta;
    Changed();
}

void TSPPlanItem::SaveState()
{
    m_saved = m_current;
}

// Notifies even if nothing differed. Cancelled, arrived and hidden lie outside the saved values
// and stay as they are.
void TSPPlanItem::RestoreState()
{
    m_current = m_saved;
    Changed();
}

void TSPPlanItem::Post()
{
    // The owner is called before saving, so it can still compare with the old saved values; if it
    // throws, they remain.
    if (m_source)
        m_source->DoPostItem(this);
    SaveState();
}

const QString& TSPPlanItem::GetDisplayText()
{
    // An empty answer is not remembered: the handler is asked again next time.
    if (m_displayText.isEmpty() && OnGetText)
        OnGetText(*this, m_displayText);
    return m_displayText;
}

void TSPPlanItem::Changed()
{
    if (!m_source)
        return;
    // Repositioning comes first so that listeners find the list in order.
    m_source->Reposition(this);
    m_source->DoItemChanged(this);
    m_source->ChangeOrMarkPending();
}

int CompareItems(const TSPPlanItem& item1, const TSPPlanItem& item2)
{
    if (item1.StartTime() != item2.StartTime())
        return item1.StartTime() < item2.StartTime() ? -1 : 1;
    if (item1.EndTime() != item2.EndTime())
        return item1.EndTime() < item2.EndTime() ? -1 : 1;
    if (item1.AllDay() != item2.AllDay())
        return item1.AllDay() ? -1 : 1;
    // The operands are swapped to sort captions descending: "B" comes before "A".
    return item2.Caption().compare(item1.Caption());
}

} // namespace qor
