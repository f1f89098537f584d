#pragma once

#include <QColor>
#include <QString>
#include <QVector>

#include <functional>

namespace qor {

class TSPCustomSource;

// Planner times are day counts with the time of day as the fraction (the numeric date form of
// DateUtils.h); the grids compute with wall-clock days, which this form keeps free of zone shifts.
using TDateTime = double;

// One minute and one millisecond as day fractions.
inline constexpr TDateTime kOneMinute = 1.0 / (24 * 60);
inline constexpr TDateTime kOneMSec = 1.0 / (24 * 60 * 60 * 1000);

// A time of day from parts that may overflow: milliseconds carry into seconds, seconds into
// minutes, minutes into hours; hours wrap at 24.
TDateTime SafeEncodeTime(quint16 hour, quint16 minute, quint16 second, quint16 msec);

// The image indexes drawn in an item, grown in steps of eight.
class TSPPlanIcons {
public:
    static constexpr int kGrowBy = 8;

    int Count() const { return m_count; }
    int Capacity() const { return static_cast<int>(m_indexes.size()); }
    // Stores the index after the last one, fires OnChange and answers its position.
    int Add(int imageIndex);
    int GetIcon(int position) const;
    // The first position among the stored entries holding the index, or -1.
    int IndexOf(int imageIndex) const;

    std::function<void(TSPPlanIcons&)> OnChange;

private:
    int m_count = 0;
    QVector<int> m_indexes = QVector<int>(kGrowBy, -1);
};

// What the planner data source keeps of one appointment or template slot. Every setter assigns
// and calls Changed only for a new value; Changed re-sorts the source and notifies its planners.
class TSPPlanItem {
public:
    // Kinds the data source sets.
    static constexpr quint8 kKindTentative = 1;
    static constexpr quint8 kKindAppointment = 2;
    static constexpr quint8 kKindTemplateSlot = 4;
    static constexpr quint8 kKindTemplateSlotAlt = 5;
    static constexpr quint8 kKindGroupMeeting = 6;
    // A CodeID that marks an item which cannot be moved or resized.
    static constexpr int kLockedCodeID = -3;

    TSPPlanItem();
    // Sets the source without adding the item to the source's list (kept by whoever made it).
    explicit TSPPlanItem(TSPCustomSource* source);
    virtual ~TSPPlanItem();
    TSPPlanItem(const TSPPlanItem&) = delete;
    TSPPlanItem& operator=(const TSPPlanItem&) = delete;

    // Copies the appointment values (not the display text, period, icons or identifiers), then
    // makes them the saved copy; notifies nobody. Null does nothing.
    virtual void Assign(const TSPPlanItem* other);

    TSPCustomSource* Source() const { return m_source; }
    void SetSource(TSPCustomSource* source) { m_source = source; }

    bool AllDay() const { return m_current.allDay; }
    void SetAllDay(bool value);
    const QString& Caption() const { return m_current.caption; }
    void SetCaption(const QString& value);
    TDateTime StartTime() const { return m_current.startTime; }
    // A start after the end moves the end along.
    void SetStartTime(TDateTime value);
    TDateTime EndTime() const { return m_current.endTime; }
    // Throws qor::Exception "End time cannot be earlier than start time" for an end before the start.
    void SetEndTime(TDateTime value);
    // Invalid = no own colour.
    const QColor& Color() const { return m_current.color; }
    void SetColor(const QColor& value);
    bool Private() const { return m_current.isPrivate; }
    void SetPrivate(bool value);
    bool Notified() const { return m_current.notified; }
    void SetNotified(bool value);
    const QString& ResourceName() const { return m_current.resourceName; }
    void SetResourceName(const QString& value);
    quint8 Kind() const { return m_current.kind; }
    void SetKind(quint8 value);
    int ResourceID() const { return m_current.resourceID; }
    void SetResourceID(int value);
    int UnitID() const { return m_current.unitID; }
    // Also forgets the cached display text.
    void SetUnitID(int value);
    quint16 SlotMinutes() const { return m_current.slotMinutes; }
    // With a slot count, an end that does not match the slots is set to start + count × minutes.
    void SetSlotMinutes(quint16 value);
    int SlotCount() const { return m_current.slotCount; }
    void SetSlotCount(int value);
    bool Cancelled() const { return m_cancelled; }
    void SetCancelled(bool value);
    bool Arrived() const { return m_arrived; }
    void SetArrived(bool value);
    bool Hidden() const { return m_hidden; }
    void SetHidden(bool value);

    // Plain fields the data source fills; no notification.
    void* Period = nullptr; // the template period that made the item; none for ordinary items
    int GroupAppointmentID = 0;
    int CodeID = -1;
    QString ItemID;
    QString LinkID;
    QString SerialID;
    QString InfoText;
    QString NoteText;
    std::function<void(TSPPlanItem&, QString&)> OnGetText;

    TSPPlanIcons& Icons() { return m_icons; }
    const TSPPlanIcons& Icons() const { return m_icons; }

    TDateTime Duration() const { return EndTime() - StartTime(); }
    // Moves start and end by delta (a day count); 0 does nothing.
    void MoveBy(TDateTime delta);

    // The saved copy: values as last saved.
    void SaveState();
    void RestoreState();
    bool SavedAllDay() const { return m_saved.allDay; }
    const QString& SavedCaption() const { return m_saved.caption; }
    TDateTime SavedStartTime() const { return m_saved.startTime; }
    TDateTime SavedEndTime() const { return m_saved.endTime; }
    const QColor& SavedColor() const { return m_saved.color; }
    bool SavedPrivate() const { return m_saved.isPrivate; }
    bool SavedNotified() const { return m_saved.notified; }
    const QString& SavedResourceName() const { return m_saved.resourceName; }
    quint8 SavedKind() const { return m_saved.kind; }
    int SavedResourceID() const { return m_saved.resourceID; }
    int SavedUnitID() const { return m_saved.unitID; }
    quint16 SavedSlotMinutes() const { return m_saved.slotMinutes; }
    int SavedSlotCount() const { return m_saved.slotCount; }

    // Hands the item to the source's owner for storing, then saves its state.
    void Post();
    // Asks OnGetText once and keeps the answer.
    const QString& GetDisplayText();

    // Moves the item to its place in the source and announces the change (later, while the
    // source is locked).
    virtual void Changed();

private:
    // The values that have a saved copy.
    struct State {
        bool allDay = false;
        QString caption;
        TDateTime endTime = 0;
        TDateTime startTime = 0;
        QColor color;
        bool isPrivate = false;
        bool notified = false;
        QString resourceName;
        quint8 kind = kKindAppointment;
        int resourceID = 0;
        int unitID = 0;
        quint16 slotMinutes = 0;
        int slotCount = 0;
    };

    template <typename T>
    void Update(T& field, const T& value);
    void FitEndToSlots();

    QString m_displayText;
    TSPCustomSource* m_source = nullptr;
    State m_current;
    State m_saved;
    TSPPlanIcons m_icons;
    bool m_cancelled = false;
    bool m_arrived = false;
    bool m_hidden = false;
};

// The order of a source's items: start, end, all-day before timed, then caption descending.
int CompareItems(const TSPPlanItem& item1, const TSPPlanItem& item2);

} // namespace qor
