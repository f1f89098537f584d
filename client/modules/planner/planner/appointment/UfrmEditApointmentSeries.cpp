// The series grid and the SMS reminders of the appointment panel.
#include "UfrmEditApointment.h"

#include "Clock.h"
#include "AppointmentEditServices.h"
#include "AppointmentTimeRules.h"
#include "ColorMath.h"
#include "DateUtils.h"
#include "GrowingSplitter.h"
#include "ImageList.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "PlannerIds.h"
#include "PlannerTime.h"
#include "PlannerTextHelpers.h"
#include "Planner_SelectRepeatAppointments2.h"
#include "SPDay.h"
#include "ZVAppointments.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVPlanners.h"
#include "ZVUnitsCache.h"
#include "ufrmPatientCards.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSplitterHandle>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace qor {

namespace {

// Series grid columns.
enum SeriesColumn { colIcon, colChecked, colDate, colStart, colDuration, colType, colEvent, colItemID };
// SMS grid columns.
enum SMSColumn { colSend, colName, colNumber, colNotify, colPatientID, colReminderID };

// Index into Common_Images16 of the icon MarkRowConflict shows for a busy time.
constexpr int kConflictImage = 60;
// Least heights of the middle panel with the series grid and with the time panel.
constexpr int kSeriesMiddleHeight = 148;
constexpr int kSingleMiddleHeight = 102;
// Both row roles have the same number but sit on different columns, the date on colDate and the
// colour on colType, so they do not collide. Using both on one column would make them overwrite
// each other.
constexpr int kRowDateRole = Qt::UserRole;
constexpr int kRowColorRole = Qt::UserRole;

// A row records its type as a colour. The decoration role draws it, and the user role is what
// RowColor and the column's editor read back, so both must be written together. ApplySeriesRow
// later finds the type entry that has this colour.
void SetRowColor(QTreeWidgetItem* row, const QColor& color)
{
    row->setData(colType, Qt::DecorationRole, color);
    row->setData(colType, kRowColorRole, color);
}

QColor RowColor(const QTreeWidgetItem* row)
{
    return row->data(colType, kRowColorRole).value<QColor>();
}

// The type column edits a row's type as one of the panel's type entries, known by its colour.
class TypeColumnDelegate final : public QStyledItemDelegate {
public:
    // Keeps a reference to the panel's combo rather than a copy of its entries, so each editor
    // opened later offers types that OfferTypeOf has added meanwhile. The combo has to outlive the
    // delegate.
    TypeColumnDelegate(QComboBox& types, QObject* parent) : QStyledItemDelegate(parent), m_types(types) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = new QComboBox(parent);
        // Each entry's colour becomes the editor's user data, while the panel's combo keeps it
        // under kTypeColorRole. findData and currentData in the two methods below therefore work
        // on colours.
        for (int i = 0; i < m_types.count(); ++i)
            editor->addItem(m_types.itemIcon(i), m_types.itemText(i), m_types.itemData(i, kTypeColorRole));
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* combo = static_cast<QComboBox*>(editor);
        // findData gives -1 for a colour that no entry has; the editor then opens on entry 0.
        combo->setCurrentIndex(std::max(0, combo->findData(index.data(kRowColorRole))));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const QVariant color = static_cast<QComboBox*>(editor)->currentData();
        model->setData(index, color, Qt::DecorationRole);
        // Each write that changes the value raises itemChanged. The panel reads the type from this
        // role, so it is this second write that makes the new type visible to the handler.
        model->setData(index, color, kRowColorRole);
    }

private:
    QComboBox& m_types;
};

QString Tr(const char* text)
{
    return QCoreApplication::translate("Planner", text);
}

QString PatientNameOf(const TZVPatient& patient)
{
    return (patient.Title() + u' ' + patient.Name()).trimmed();
}

QString StartText(TDateTime start)
{
    return TimeToShortStr(OleDateToDateTime(start).time());
}

// Minutes of a time text ("hh:mm", also with AM or PM); -1 for another text.
int MinutesOf(const QString& text)
{
    // The pattern is anchored at the start only, so text after the time is ignored. A dot is
    // accepted as separator too, and the minutes need two digits.
    static const QRegularExpression kTime(QStringLiteral(R"(^\s*(\d{1,2})\s*[:.]\s*(\d{2})\s*([AaPp])?)"));
    const QRegularExpressionMatch match = kTime.match(text);
    if (!match.hasMatch())
        return -1;
    int hours = match.captured(1).toInt();
    const QString half = match.captured(3).toUpper();
    // Turns a 12-hour time into a 24-hour one: "2:30 PM" gives 14 * 60 + 30 = 870, "12:15 AM"
    // gives 15, and "12:15 PM" stays at 735.
    if (half == QLatin1String("P") && hours < 12)
        hours += 12;
    else if (half == QLatin1String("A") && hours == 12)
        hours = 0;
    return hours * 60 + match.captured(2).toInt();
}

// The date a date or date-and-time text starts with; invalid for another text.
QDate DateOfText(const QString& text)
{
    QString rest = text.trimmed();
    // Tries the whole text first and then drops its last word on each round. If the longer texts
    // do not parse, a date followed by "2:30 PM" loses "PM", then "2:30", and then reads as a
    // date. The loop ends when no blank is left.
    while (!rest.isEmpty()) {
        QDate date;
        if (TryStrToDateFlexible(rest, date))
            return date;
        for (QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat, QLocale::NarrowFormat})
            if (date = QLocale().toDate(rest, format); date.isValid())
                return date;
        const qsizetype blank = rest.lastIndexOf(QRegularExpression(QStringLiteral("\\s")));
        if (blank < 0)
            break;
        rest.truncate(blank);
        rest = rest.trimmed();
    }
    return {};
}

QDate RowDate(const QTreeWidgetItem* row)
{
    // What the user typed wins over the stored date. The stored one serves when the text cannot be
    // read, so a mistyped cell keeps the date the row was last filled with.
    const QDate date = DateOfText(row->text(colDate));
    return date.isValid() ? date : row->data(colDate, kRowDateRole).toDate();
}

} // namespace

// Builds the hidden grid with its buttons and connects its signals. The type column's editor is
// set separately by BindSeriesTypes, because it needs the type combo as well as this grid.
void TfrmEditApointment::BuildSeriesPanel()
{
    m_seriesPanel = new QFrame(this);
    m_seriesPanel->setObjectName(QStringLiteral("pnlRepeatsAppoint"));
    auto* layout = new QVBoxLayout(m_seriesPanel);
    layout->setContentsMargins(2, 2, 2, 2);
    m_series = new QTreeWidget(m_seriesPanel);
    m_series->setObjectName(QStringLiteral("cxTreeList2"));
    m_series->setRootIsDecorated(false);
    m_series->setHeaderLabels(
        {QString(), QString(), Tr("Date"), Tr("Start time"), Tr("Duration"), Tr("Type"), Tr("Event"), QString()});
    // The code addresses columns by the fixed numbers of SeriesColumn; the user cannot rearrange
    // the sections.
    m_series->header()->setSectionsMovable(false);
    // The columns fill the grid: the two marks keep their 20 pixels, the times and the type take
    // what they show, the date and the event text the rest.
    m_series->header()->setStretchLastSection(false);
    m_series->header()->setMinimumSectionSize(20);
    m_series->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_series->header()->setSectionResizeMode(colDate, QHeaderView::Stretch);
    m_series->header()->setSectionResizeMode(colEvent, QHeaderView::Stretch);
    for (const int mark : {colIcon, colChecked}) {
        m_series->header()->setSectionResizeMode(mark, QHeaderView::Fixed);
        m_series->setColumnWidth(mark, 20);
    }
    m_series->hideColumn(colItemID);
    m_series->hideColumn(colEvent);
    m_series->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    layout->addWidget(m_series, 1);
    auto* buttons = new QHBoxLayout;
    m_removeRow = new QPushButton(Tr("Remove"), m_seriesPanel);
    m_removeRow->setObjectName(QStringLiteral("Remove"));
    m_removeRow->setEnabled(false);
    m_addSequence = new QPushButton(Tr("Add Sequence..."), m_seriesPanel);
    m_addSequence->setObjectName(QStringLiteral("btnAddSequence"));
    buttons->addWidget(m_removeRow);
    buttons->addWidget(m_addSequence);
    buttons->addStretch();
    layout->addLayout(buttons);
    m_seriesPanel->hide();

    connect(m_removeRow, &QPushButton::clicked, this, &TfrmEditApointment::RemoveClick);
    connect(m_addSequence, &QPushButton::clicked, this, &TfrmEditApointment::btnAddSequenceClick);
    // A click on a check box checks or unchecks its row without moving the focus there.
    connect(m_series, &QTreeWidget::currentItemChanged, this, [this] {
        if (Idle())
            SeriesFocusChanged();
    });
    // Program updates either hold an Update or block the grid's signals, so what gets past the
    // Idle test is an edit by the user.
    connect(m_series, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* row, int column) {
        if (!Idle())
            return;
        if (column == colChecked) {
            // A check mark changes no time or type. It changes which appointments count as
            // checked, and with that which controls are enabled, so the controls are reread
            // instead of being written to the item.
            RefreshFromItem();
        } else if (column == colDate) {
            if (const QDate date = RowDate(row); date.isValid()) {
                // The date control follows the cell before AppointmentChanged runs. The Update
                // keeps its change from being handled as a second edit.
                const Update update(*this);
                m_date->SetDate(date);
            }
            AppointmentChanged();
        } else {
            AppointmentChanged();
        }
    });
}

void TfrmEditApointment::BindSeriesTypes()
{
    // The view does not take ownership of a delegate, so m_series is passed as its parent to have
    // it deleted with the grid.
    m_series->setItemDelegateForColumn(colType, new TypeColumnDelegate(*m_type, m_series));
}

void TfrmEditApointment::SetRepeats(bool on)
{
    // Checking the box and rereading the item would otherwise look like user edits;
    // CheckBox2Click, for one, returns while an Update is open. The panels are swapped before
    // ShowSplitter because it measures the height the visible controls need.
    const Update update(*this);
    m_repeats = on;
    m_repeatsBox->setChecked(on);
    m_timePanel->setVisible(!on);
    m_seriesPanel->setVisible(on);
    ShowSplitter(on);
    UpdateSeriesColumns();
    RefreshFromItem();
}

void TfrmEditApointment::ShowSplitter(bool on)
{
    // The middle panel is at least as high as its controls need (the time and series panels
    // were just swapped); only series mode lets the splitter give it more, and starts it at its
    // least height.
    m_middle->layout()->invalidate();
    const int least = std::max(m_middle->minimumSizeHint().height(), on ? kSeriesMiddleHeight : kSingleMiddleHeight);
    m_middle->setMinimumHeight(least);
    // Out of series mode the greatest height equals the least one, which fixes the panel's height.
    m_middle->setMaximumHeight(on ? QWIDGETSIZE_MAX : least);
    // Out of series mode the handle takes no room and lets the mouse through.
    m_splitter->setHandleWidth(on ? -1 : 0);
    // In a QSplitter, handle 1 is the one between the first and second widgets; handle 0 stays
    // hidden.
    QSplitterHandle* handle = m_splitter->handle(1);
    handle->setEnabled(on);
    handle->setAttribute(Qt::WA_TransparentForMouseEvents, !on);
    // The pages take the rest.
    m_splitter->SetFirstHeight(least);
}

void TfrmEditApointment::UpdateSeriesColumns()
{
    const bool allDay = m_allDay->isChecked();
    // An all-day event has a text in place of start, duration and type, so the event column and
    // those three columns show in turn.
    for (int column : {colStart, colDuration, colType})
        m_series->setColumnHidden(column, allDay);
    m_series->setColumnHidden(colEvent, !allDay);
}

// Turning the mode on makes sure the grid has the current appointment: a single row is refilled,
// an empty grid gets a row, and two or more rows stay as they are. Turning it off works only with
// fewer than two rows, since the single view can show just one appointment.
void TfrmEditApointment::CheckBox2Click()
{
    if (!Idle())
        return;
    // Updates are counted, so the one that SetRepeats opens inside this one can end without making
    // the panel idle too early.
    const Update update(*this);
    if (m_repeatsBox->isChecked()) {
        SetRepeats(true);
        TSPPlanItem* item = m_owner.CurrentPlanItem();
        if (m_series->topLevelItemCount() == 1 && item)
            FillSeriesRowFromItem(m_series->topLevelItem(0), *item);
        else if (m_series->topLevelItemCount() == 0)
            if (TzvAppointment* current = m_owner.Appointments().Current())
                AddSeriesRowForAppointment(*current);
    } else if (m_series->topLevelItemCount() < 2) {
        SetRepeats(false);
    } else {
        // Puts the check mark back while the Update is still open, so the box's change is not
        // handled again.
        m_repeatsBox->setChecked(true);
        ShowMessageDlg(Tr("You Can not revert from a repetive appointment sequence without first removing all but one "
                          "appointment in the sequence."),
                       MsgDlgType::mtWarning, mbOK);
    }
}

bool TfrmEditApointment::RowCheckedByDefault(const TzvAppointment& appointment, const QDate& date) const
{
    // Ids of unsaved appointments contain "New", as set by AddSeriesRow and AddSequenceDates;
    // these start checked whatever their date.
    if (m_isNew || appointment.ItemID.contains(QStringLiteral("New")))
        return true;
    // In series mode an appointment before the working date starts unchecked, while one on that
    // date or after it starts checked.
    return !m_repeats || date >= m_owner.WorkingDate();
}

QTreeWidgetItem* TfrmEditApointment::SeriesRowOf(const QString& itemId) const
{
    for (int i = 0; i < m_series->topLevelItemCount(); ++i)
        if (m_series->topLevelItem(i)->text(colItemID) == itemId)
            return m_series->topLevelItem(i);
    return nullptr;
}

// Adds a row for the appointment, fills it from the plan item with the same id, and sorts the
// grid. The grid's signals are not blocked here: CheckBox2Click and AddSequenceDates hold an
// Update around the call, so the fills are not taken for edits.
QTreeWidgetItem* TfrmEditApointment::AddSeriesRow(TzvAppointment& appointment)
{
    // Rows, appointments and plan items are matched by this id, so an appointment without a usable
    // one gets it before the lookup and before the row stores it.
    if (!IsPlannerIdentifier(appointment.ItemID))
        appointment.ItemID = QStringLiteral("New") + NewGUIDText();
    const TSPPlanItem* item = m_owner.PrivateSource().FindItemByID(appointment.ItemID);
    auto* row = new QTreeWidgetItem(m_series);
    row->setFlags(row->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
    row->setText(colItemID, appointment.ItemID);
    if (item) {
        const QDate date = DateOf(item->StartTime());
        row->setCheckState(colChecked, RowCheckedByDefault(appointment, date) ? Qt::Checked : Qt::Unchecked);
        row->setText(colDate, DateToShortStr(date));
        row->setData(colDate, kRowDateRole, date);
        row->setText(colStart, StartText(item->StartTime()));
        row->setText(colDuration, HoursMinutesText(item->Duration()));
        row->setText(colEvent, item->AllDay() ? item->Caption() : QString());
        // The type has to be in the combo before SelectType can choose it, and the colour for a
        // new appointment is then read from the chosen entry. An existing appointment keeps its
        // plan item's own colour.
        OfferTypeOf(*item);
        SelectType(*item);
        const QColor color = m_isNew ? m_type->currentData(kTypeColorRole).value<QColor>() : item->Color();
        SetRowColor(row, color);
    } else {
        row->setCheckState(colChecked, Qt::Checked);
    }
    MarkRowConflict(row);
    SortSeriesRows();
    return row;
}

void TfrmEditApointment::OfferTypeOf(const TSPPlanItem& item)
{
    // Without planner data, or with a code the data does not know, nothing is added. The search by
    // TmCodeID keeps a type from being listed twice.
    const TzvSlotCode* code = m_plannerData ? m_plannerData->FindCode(item.CodeID) : nullptr;
    if (code && m_type->findData(code->TmCodeID) < 0) {
        const Update update(*this);
        AddTypeEntry(*m_type, *code, ColorFromTColor(code->Color));
    }
}

void TfrmEditApointment::AddSeriesRowForAppointment(TzvAppointment& appointment)
{
    // One row per id: a second call for the same appointment changes nothing.
    if (SeriesRowOf(appointment.ItemID))
        return;
    QTreeWidgetItem* row = AddSeriesRow(appointment);
    // Replaces the duration taken from the item with the text now in the duration field. The
    // colour below is the item's own, also for a new appointment, where AddSeriesRow used the
    // combo's.
    row->setText(colDuration, m_duration->text());
    if (const TSPPlanItem* item = m_owner.PrivateSource().FindItemByID(appointment.ItemID))
        SetRowColor(row, item->Color());
}

// Refills an existing row, including its id, without raising itemChanged. The type colour comes
// from the combo's current entry rather than from the item, so the combo has to show the item's
// type by the time this runs.
void TfrmEditApointment::FillSeriesRowFromItem(QTreeWidgetItem* row, const TSPPlanItem& item)
{
    const QSignalBlocker blocker(m_series);
    const QDate date = DateOf(item.StartTime());
    row->setCheckState(colChecked, Qt::Unchecked);
    row->setText(colDate, DateToShortStr(date));
    row->setData(colDate, kRowDateRole, date);
    row->setText(colItemID, item.ItemID);
    row->setText(colEvent, item.AllDay() ? item.Caption() : QString());
    const TzvAppointment* appointment = m_owner.Appointments().FindByItemID(item.ItemID);
    // An item without an appointment counts as checked.
    row->setCheckState(colChecked, !appointment || RowCheckedByDefault(*appointment, date) ? Qt::Checked : Qt::Unchecked);
    row->setText(colStart, StartText(item.StartTime()));
    row->setText(colDuration, m_repeats ? HoursMinutesText(item.Duration()) : m_duration->text());
    SetRowColor(row, m_type->currentData(kTypeColorRole).value<QColor>());
}

// Puts the latest date on top; rows of the same date keep their order. Taking rows out can move
// the current row and raise currentItemChanged, which the handler ignores only while an Update is
// open.
void TfrmEditApointment::SortSeriesRows()
{
    QList<QTreeWidgetItem*> rows;
    while (m_series->topLevelItemCount() > 0)
        rows << m_series->takeTopLevelItem(0);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) { return RowDate(a) > RowDate(b); });
    m_series->addTopLevelItems(rows);
}

// Shows the conflict icon when at least one participant is not free between the row's start and
// end. Start and end come from the row's texts, so an edit is tested before it reaches the item.
// With no current item, or an all-day one, no time is tested and the icon is cleared.
void TfrmEditApointment::MarkRowConflict(QTreeWidgetItem* row)
{
    const TSPPlanItem* item = m_owner.CurrentPlanItem();
    // Setting an icon raises itemChanged, and the handler would call AppointmentChanged for
    // something the user did not edit.
    const QSignalBlocker blocker(m_series);
    if (!item || item->AllDay()) {
        row->setIcon(colIcon, QIcon());
        return;
    }
    const int startMinutes = MinutesOf(row->text(colStart));
    // A start that cannot be read falls back to the time of day of the current item, and an
    // unreadable duration to the item's own. A row with "09:00" and "0:45" is tested from 540 to
    // 585 minutes after midnight.
    const TDateTime start = DayNumber(RowDate(row)) +
                            (startMinutes >= 0 ? startMinutes * kOneMinute : item->StartTime() - std::floor(item->StartTime()));
    const int duration = MinutesOf(row->text(colDuration));
    const TDateTime end = start + (duration >= 0 ? duration * kOneMinute : item->Duration());
    bool busy = false;
    for (int i = 0; i < ParticipantCount(); ++i)
        busy = busy || !m_owner.PrivateSource().IsTimeFree(item->ItemID, Participant(i)->GetID(), start, end);
    const QIcon conflict = busy ? ImageModule2().Common_Images16().GetIcon(kConflictImage) : QIcon();
    row->setIcon(colIcon, conflict);
    if (busy)
        row->setIcon(colChecked, conflict);
}

void TfrmEditApointment::SeriesFocusChanged()
{
    QTreeWidgetItem* row = m_series->currentItem();
    // Removing needs at least two rows, so the button cannot empty the series.
    m_removeRow->setEnabled(m_series->topLevelItemCount() >= 2 && row);
    if (!row)
        return;
    {
        // Checking the row raises itemChanged with the check column, which would reread the old
        // item before the new appointment is selected.
        const Update update(*this);
        row->setCheckState(colChecked, Qt::Checked);
    }
    const QString itemId = row->text(colItemID);
    const TSPPlanItem* current = m_owner.CurrentPlanItem();
    // Nothing is reloaded when the row already belongs to the current item, so repeated calls,
    // such as the one at the end of RemoveClick, do no extra work.
    if (IsPlannerIdentifier(itemId) && (!current || current->ItemID != itemId)) {
        SelectAppointment(itemId);
        RefreshFromItem();
    }
}

void TfrmEditApointment::RefreshSeriesFromItem(const TSPPlanItem& item)
{
    m_removeRow->setEnabled(m_series->topLevelItemCount() >= 2 && m_series->currentItem());
    SelectType(item);
    m_allDay->setChecked(item.AllDay());
    if (QTreeWidgetItem* row = SeriesRowOf(item.ItemID))
        ShowItemTimesInRow(row, item);
    // With no appointment checked, participants cannot be added or removed and the patient list is
    // not editable. Removing a participant also needs one to be there.
    const bool anyChecked = !CheckedAppointments().isEmpty();
    m_addResource->setEnabled(anyChecked);
    m_removeResource->setEnabled(ParticipantCount() > 0 && anyChecked);
    m_patients->SetEditable(anyChecked);
}

void TfrmEditApointment::ShowItemTimesInRow(QTreeWidgetItem* row, const TSPPlanItem& item)
{
    const QSignalBlocker blocker(m_series);
    const QDate date = DateOf(item.StartTime());
    row->setText(colDate, DateToShortStr(date));
    row->setData(colDate, kRowDateRole, date);
    row->setText(colStart, StartText(item.StartTime()));
    row->setText(colDuration, HoursMinutesText(item.Duration()));
    // Comes last because it reads the start and duration texts written above. Its own signal
    // blocker restores the blocked state it found, so the nesting does no harm.
    MarkRowConflict(row);
}

// Moves the row's date, start and duration into the item. MinutesOf gives -1 for unreadable text,
// which counts here as midnight for the start and as no length for the duration. With "13:30" and
// "0:45" the item runs from 810 to 855 minutes after the start of the day.
void TfrmEditApointment::TakeRowTimes(QTreeWidgetItem* row, TSPPlanItem& item) const
{
    const TDateTime day = DayNumber(RowDate(row));
    const int startMinutes = MinutesOf(row->text(colStart));
    const int duration = std::max(0, MinutesOf(row->text(colDuration)));
    const TDateTime start = day + std::max(0, startMinutes) * kOneMinute;
    item.SetStartTime(start);
    item.SetEndTime(start + duration * kOneMinute);
}

void TfrmEditApointment::ApplySeriesRow(TSPPlanItem& item)
{
    // SeriesFocusChanged selects the appointment of the row that takes the focus, so the current
    // row comes first. The lookup by id serves when no row is current.
    QTreeWidgetItem* row = m_series->currentItem() ? m_series->currentItem() : SeriesRowOf(item.ItemID);
    if (!row)
        return;
    // An all-day item takes only its day and event text from the row. Its start, duration and type
    // columns are hidden then and are not read.
    if (item.AllDay()) {
        const TDateTime day = DayNumber(RowDate(row));
        item.SetStartTime(AllDayStart(day));
        item.SetEndTime(AllDayEnd(day));
        item.SetCaption(row->text(colEvent));
    } else {
        TakeRowTimes(row, item);
        // The entries' colours are unique; a colour of no entry leaves the type as it is.
        const QColor color = RowColor(row);
        for (int i = 0; i < m_type->count(); ++i)
            if (m_type->itemData(i, kTypeColorRole).value<QColor>() == color) {
                ApplyTypeEntry(item, i);
                break;
            }
    }
    MarkRowConflict(row);
}

void TfrmEditApointment::btnAddSequenceClick()
{
    TRepeatDialog dialog(this);
    // The dialog starts at the panel's date, or at the current item's when that control holds no
    // valid date.
    dialog.SetStartDate(m_date->GetDate().isValid()
                            ? m_date->GetDate()
                            : DateOf(m_owner.CurrentPlanItem() ? m_owner.CurrentPlanItem()->StartTime() : 0));
    if (dialog.exec() == QDialog::Accepted)
        AddSequenceDates(dialog.Dates());
}

// Adds one appointment with its plan item for each valid date, modelled on the current item and on
// the patients, participants and texts now in the panel. Without a current item it adds nothing.
// The new rows appear while an Update is open; the controls are refreshed once at the end.
void TfrmEditApointment::AddSequenceDates(const QList<QDate>& dates)
{
    TSPPlanItem* model = m_owner.CurrentPlanItem();
    if (!model)
        return;
    // Times are kept as offsets from the model's start day. A model from 09:00 to 09:45 gives
    // 0.375 and 0.40625, which are added to each new day. An end after midnight has an offset
    // above 1 and so falls on the following day again.
    const TDateTime modelDay = std::floor(model->StartTime());
    const TDateTime startOffset = model->StartTime() - modelDay;
    const TDateTime endOffset = model->EndTime() - modelDay;
    const bool copyReminders = m_pages->isTabVisible(m_pages->indexOf(m_smsPage));
    TzvAppointments& appointments = m_owner.Appointments();
    TZVPlannerSource& source = m_owner.PrivateSource();
    {
        const Update update(*this);
        for (const QDate& date : dates) {
            // Skipped before BeginUpdate, so that each BeginUpdate has its EndUpdate.
            if (!date.isValid())
                continue;
            source.BeginUpdate();
            TSPPlanItem* item = source.NewItem();
            TzvAppointment* appointment = appointments.Add();
            for (int p = 0; p < m_patients->PatientCount(); ++p) {
                const TZVPatient* patient = m_owner.CachedPatient(m_patients->PatientIDAt(p));
                if (!patient)
                    continue;
                appointment->AddPatient(*patient);
                if (!copyReminders || appointments.Count() <= 1)
                    continue;
                // The appointment just added is at Count() - 1, so the search starts one before it
                // and goes back to the first. The nearest earlier appointment with a reminder for
                // this patient supplies the copy; the second date thus copies from the first one
                // added.
                for (int earlier = appointments.Count() - 2; earlier >= 0; --earlier) {
                    const TzvAppointmentSMSReminder* reminder = appointments.GetAppointment(earlier)->FindSMSReminder(
                        patient->ID());
                    if (!reminder)
                        continue;
                    TzvAppointmentSMSReminder* copy = appointment->GetSMSReminder(patient->ID(), reminder->Active);
                    *copy = *reminder;
                    // The assignment above has copied the id too. The copy needs its own, or two
                    // appointments would share one reminder id.
                    copy->ReminderID = NewGUIDText();
                    break;
                }
            }
            for (int r = 0; r < ParticipantCount(); ++r)
                appointment->AddResource(Participant(r));
            appointment->Why = m_why->toPlainText();
            appointment->Todo = m_todo->toPlainText();
            // Assign comes first. The series id, caption, item id and times set after it are the
            // ones that must differ from the model, and a later Assign could overwrite them.
            item->Assign(model);
            item->SerialID = appointments.SerialID();
            item->SetCaption(m_allDay->isChecked() ? m_eventCaption->text() : model->Caption());
            item->CodeID = model->CodeID;
            item->ItemID = QStringLiteral("New") + NewGUIDText();
            // The shared id links appointment and plan item. It has to be set before the row is
            // added, because the row finds its item through it.
            appointment->ItemID = item->ItemID;
            const TDateTime day = DayNumber(date);
            item->SetStartTime(day + startOffset);
            item->SetEndTime(day + endOffset);
            item->Post();
            source.EndUpdate(true);
            AddSeriesRowForAppointment(*appointment);
        }
    }
    RefreshFromItem();
    DetailsChanged();
}

// Removes the current row and its plan item, while the appointment stays in the list, marked as
// Removed. Nothing happens without a current row or with more than one selected.
void TfrmEditApointment::RemoveClick()
{
    QTreeWidgetItem* row = m_series->currentItem();
    if (!row || m_series->selectedItems().size() > 1)
        return;
    const int position = m_series->indexOfTopLevelItem(row);
    // Copied now because the row is deleted before the plan item is looked up.
    const QString itemId = row->text(colItemID);
    {
        const Update update(*this);
        TzvAppointments& appointments = m_owner.Appointments();
        for (int i = 0; i < appointments.Count(); ++i)
            if (appointments.GetAppointment(i)->ItemID == itemId)
                appointments.GetAppointment(i)->Removed = true;
        delete row;
        if (TSPPlanItem* item = m_owner.PrivateSource().FindItemByID(itemId))
            m_owner.PrivateSource().DeleteItem(item);
    }
    DetailsChanged();
    const int count = m_series->topLevelItemCount();
    // The row that moved into the gap becomes current, or the new last one. With three rows and
    // the last removed, position is 2 and count is 2, so row 1 is chosen.
    if (count > 0)
        m_series->setCurrentItem(m_series->topLevelItem(std::min(position, count - 1)));
    m_removeRow->setEnabled(count >= 2 && m_series->currentItem());
    // Called directly because deleting the row may already have moved the focus while the Update
    // kept the handler quiet. setCurrentItem then raises no signal for a row that is current
    // already, and the panel would stay on the removed appointment.
    SeriesFocusChanged();
}

void TfrmEditApointment::AppointmentRenamed(const QString& oldId, const QString& newId)
{
    if (QTreeWidgetItem* row = SeriesRowOf(oldId)) {
        // The id is the key by which SeriesRowOf, SeriesFocusChanged and RemoveClick find the
        // appointment. Its change is no user edit, so the handler must not see it.
        const QSignalBlocker blocker(m_series);
        row->setText(colItemID, newId);
    }
}

// Adds the patient to the patient list and a reminder row to the SMS grid, and returns the
// patient's index in that list. The reminder must not be null, since both branches read it. The
// cached patient is preferred, with the one passed in as the fallback.
int TfrmEditApointment::AddPatientWithReminder(const TZVPatient& patient, TzvAppointmentSMSReminder* reminder)
{
    m_patients->BeginLoad();
    const int index = m_patients->AddPatient(patient.ID(), patient.Name());
    const TZVPatient* cached = m_owner.CachedPatient(patient.ID());
    const TZVPatient& shown = cached ? *cached : patient;
    if (const TSPPlanItem* item = m_owner.CurrentPlanItem()) {
        QString warning;
        const QDateTime notify = CalcSMSNotifyTime(PatientNameOf(shown), warning, double(qint64(reminder->DaysBefore)),
                                                   OleDateToDateTime(item->StartTime()));
        AddSMSRow(shown, *reminder, notify, reminder->Active, reminder->PhoneNumber);
    } else {
        QString warning;
        const QDateTime now = Now();
        // Without a plan item there is no start to count from, so the row shows a time reckoned
        // from now, is unchecked and takes the patient's mobile number.
        AddSMSRow(shown, *reminder, CalcSMSNotifyTime(PatientNameOf(shown), warning, 1, now), false, shown.mobilePhone);
    }
    m_patients->EndLoad();
    return index;
}

void TfrmEditApointment::AddSMSRow(const TZVPatient& patient, const TzvAppointmentSMSReminder& reminder, const QDateTime& notify,
                                   bool send, const QString& number)
{
    // Filling the row would otherwise raise itemChanged for cells the user has not touched.
    const QSignalBlocker blocker(m_sms);
    auto* row = new QTreeWidgetItem(m_sms);
    row->setFlags(row->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
    row->setCheckState(colSend, send ? Qt::Checked : Qt::Unchecked);
    row->setText(colName, patient.Name());
    row->setText(colNumber, number);
    row->setText(colNotify, DateTimeToStr(notify));
    // cxTreeList1Edited and RecomputeNotifyTimes find the patient through this text, so it has to
    // stay a plain number.
    row->setText(colPatientID, QString::number(patient.ID()));
    row->setText(colReminderID, reminder.ReminderID);
}

void TfrmEditApointment::LayoutSMSColumns()
{
    // With a viewport of 400 pixels and 30 and 130 for the send and date columns, 240 are left:
    // 120 for the name and 118 for the number.
    const int left = m_sms->viewport()->width() - m_sms->columnWidth(0) - m_sms->columnWidth(3);
    const int name = left / 2;
    m_sms->setColumnWidth(1, name);
    m_sms->setColumnWidth(2, std::max(0, left - name - 2));
}

void TfrmEditApointment::RebuildSMSGrid(TzvAppointment& appointment)
{
    m_sms->clear();
    // The current appointment uses the panel's current plan item, and another one is looked up by
    // its id. Without an item the notify times are reckoned from now.
    const TSPPlanItem* item = m_owner.Appointments().Current() == &appointment
                                  ? m_owner.CurrentPlanItem()
                                  : m_owner.PrivateSource().FindItemByID(appointment.ItemID);
    const QDateTime start = item ? OleDateToDateTime(item->StartTime()) : Now();
    for (int i = 0; i < appointment.PatientCount(); ++i) {
        const TZVPatient& patient = *appointment.GetPatient(i);
        QString warning;
        const QDateTime notify = CalcSMSNotifyTime(PatientNameOf(patient), warning, 1, start);
        TzvAppointmentSMSReminder* reminder = appointment.FindSMSReminder(patient.ID());
        // A patient without a reminder gets one here, active only if the notify time could be
        // worked out without a warning. Rebuilding the grid thus also changes the appointment's
        // data.
        if (!reminder)
            reminder = appointment.GetSMSReminder(patient.ID(), warning.isEmpty());
        if (!IsPlannerIdentifier(reminder->ReminderID)) {
            reminder->ReminderID = NewGUIDText();
            reminder->PhoneNumber = patient.mobilePhone;
            reminder->DaysBefore = 1;
        }
        reminder->DaysBefore = ReminderDaysBefore(notify.date(), start.date());
        // The patient's mobile number stands in for an empty one in the row, while the reminder
        // itself keeps its empty number.
        const QString number = reminder->PhoneNumber.isEmpty() ? patient.mobilePhone : reminder->PhoneNumber;
        // Has to precede AddSMSRow, which takes the check mark from Active: a reminder without a
        // number to send to shows as off.
        if (number.isEmpty())
            reminder->Active = false;
        AddSMSRow(patient, *reminder, notify, reminder->Active, number);
    }
}

void TfrmEditApointment::RecomputeNotifyTimes()
{
    const TSPPlanItem* item = m_owner.CurrentPlanItem();
    TzvAppointment* appointment = m_owner.Appointments().Current();
    // Does nothing until the panel is loaded and has both an item and an appointment.
    if (!m_loaded || !item || !appointment)
        return;
    const QSignalBlocker blocker(m_sms);
    for (int i = 0; i < appointment->PatientCount(); ++i) {
        const TZVPatient& patient = *appointment->GetPatient(i);
        TzvAppointmentSMSReminder* reminder = appointment->GetSMSReminderForPatient(patient);
        QString warning;
        // Works with each reminder's own number of days, so a moved appointment keeps its lead
        // time. The row is updated in place, which leaves the name and the number shown there
        // alone.
        const QDateTime notify = CalcSMSNotifyTime(PatientNameOf(patient), warning, double(qint64(reminder->DaysBefore)),
                                                   OleDateToDateTime(item->StartTime()));
        if (reminder->PhoneNumber.isEmpty())
            reminder->Active = false;
        // Active can only be turned off here. Once a warning has cleared it, moving the
        // appointment back does not turn it on again; the user has to check the row.
        reminder->Active = reminder->Active && warning.isEmpty();
        for (int r = 0; r < m_sms->topLevelItemCount(); ++r) {
            QTreeWidgetItem* row = m_sms->topLevelItem(r);
            if (row->text(colPatientID).toInt() != patient.ID())
                continue;
            row->setText(colNotify, DateTimeToStr(notify));
            row->setCheckState(colSend, reminder->Active ? Qt::Checked : Qt::Unchecked);
        }
    }
}

// Carries an edited reminder row over to each checked appointment that has this patient; the
// others are passed over. Rows filled by the program are ignored through the Idle test.
void TfrmEditApointment::cxTreeList1Edited(QTreeWidgetItem* row)
{
    const TSPPlanItem* item = m_owner.CurrentPlanItem();
    if (!Idle() || !row || !item)
        return;
    const int patientId = row->text(colPatientID).toInt();
    const QDate reminderDate = DateOfText(row->text(colNotify));
    const bool dated = reminderDate.isValid();
    for (TzvAppointment* appointment : CheckedAppointments()) {
        const int index = appointment->IndexOfPatientID(patientId);
        if (index < 0)
            continue;
        TzvAppointmentSMSReminder* reminder = appointment->GetSMSReminderForPatient(*appointment->GetPatient(index));
        reminder->Active = row->checkState(colSend) == Qt::Checked;
        reminder->PhoneNumber = row->text(colNumber).trimmed();
        // The date is turned into days before the current item's date, so the checked appointments
        // share a lead time rather than one calendar date. A text without a readable date leaves
        // DaysBefore unchanged, while the check mark and number are still taken.
        if (dated)
            reminder->DaysBefore = ReminderDaysBefore(reminderDate, DateOf(item->StartTime()));
    }
    DetailsChanged();
}

} // namespace qor
