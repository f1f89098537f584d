/*
 * Lets the user build a list of appointment dates, either from a repeat rule or by picking single
 * days. A change to a rule control leads to GenerateDates, which computes m_generated and has
 * UpdateSummary write the result back into the start, end and count controls. AddAppointments then
 * moves those dates into the list on the right, which is what GetDates and Dates return. Because
 * the write-back touches controls whose signals start a new generation, it has to run between
 * BeginUpdate and EndUpdate, where GenerateDates returns at once.
 */
#include "Planner_SelectRepeatAppointments2.h"

#include "Clock.h"
#include "DateUtils.h"
#include "MessageDialogs.h"
#include "PlannerControls.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVMonthCalendar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace qor {

namespace {

constexpr int kStepCount = 6;
// Tags sort the controls of the first group into those for rules and those for the Custom kind, so
// KindChanged can hide either set in one call.
constexpr int kTagRule = 2;
constexpr int kTagCustom = 1;
constexpr int kManyDates = 20;

QString Tr(const char* text)
{
    return QCoreApplication::translate("TRepeatDialog", text);
}

QStringList StepWords()
{
    return {Tr("Every"), Tr("Every other"), Tr("Every 3rd"), Tr("Every 4th"), Tr("Every 5th"), Tr("Every 6th")};
}

// The order is significant: together with the day names it fixes the row numbers that CurrentRule
// passes on.
QStringList Ordinals()
{
    return {Tr("1st"), Tr("2nd"), Tr("3rd"), Tr("4th"), Tr("Last")};
}

// The locale's long day names from Monday to Sunday.
QStringList DayNames()
{
    QStringList names;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        names << QLocale().dayName(day, QLocale::LongFormat);
    return names;
}

// AddDate also uses this text as the key for spotting duplicates, so two dates with the same text
// count as one.
QString DateText(const QDate& date)
{
    return DateToShortStr(false, date.startOfDay());
}

QDate DateOfItem(const QListWidgetItem* item)
{
    return item->data(Qt::UserRole).toDate();
}

// Sets the object name and returns the widget, so that creation and naming fit in one expression.
// Tag 0 means that no Tag property is set.
template <typename Widget>
Widget* Named(Widget* widget, const char* name, int tag = 0)
{
    widget->setObjectName(QString::fromLatin1(name));
    if (tag != 0)
        widget->setProperty("Tag", tag);
    return widget;
}

} // namespace

TRepeatDialog::TRepeatDialog(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("RepeatDialog"))
{
    setWindowTitle(Tr("Add appointment dates"));
    BuildControls();
    // BuildControls must have run, as it creates m_endDate.
    m_endDate->SetDate(Now().date().addMonths(1));
    AfterConstruction();
}

TRepeatDialog::~TRepeatDialog() = default;

void TRepeatDialog::BuildControls()
{
    m_repeatsType = Named(new QGroupBox(Tr(" When the Appointment repeats"), this), "grpBoxRepeatsType");
    m_kind = Named(new QComboBox(m_repeatsType), "cxComboBox1", -2);
    // Kind() casts the row to TRepeatKind, so the entries must keep the order of that enum.
    // Filling the combo selects Daily, and since its signal is connected further down, KindChanged
    // does not run yet.
    m_kind->addItems({Tr("Daily"), Tr("Weekly"), Tr("Monthly by Day"), Tr("Yearly"), Tr("Custom")});
    m_step = Named(new QComboBox(m_repeatsType), "cxComboBox2", kTagRule);
    m_days = Named(new QListWidget(m_repeatsType), "cxCheckListBox1", kTagRule);
    m_calendar = Named(new TZVMonthCalendar(m_repeatsType), "ZVMonthCalendar1", kTagCustom);
    m_calendar->SetWeekNumbers(true);
    m_calendar->hide();
    m_addSelectedDate = Named(new QPushButton(Tr("Add &Date"), m_repeatsType), "btnAddSelectedDate", kTagCustom);
    auto* ruleLayout = new QVBoxLayout(m_repeatsType);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_kind, m_step, m_days, m_calendar, m_addSelectedDate})
        ruleLayout->addWidget(widget);

    m_howLong = Named(new QGroupBox(Tr("How long the Appointment repeats "), this), "grpBoxHowLong");
    auto* howLongLayout = new QGridLayout(m_howLong);
    howLongLayout->addWidget(Named(new QLabel(Tr("Starting"), m_howLong), "lblStartingDate"), 0, 0);
    m_startDate = Named(new TZVDropDownMonthCalendar(m_howLong), "ZVDropDownMonthCalendar1");
    howLongLayout->addWidget(m_startDate, 0, 1);
    m_byCount = Named(new QRadioButton(Tr("Fixed number of Appointments"), m_howLong), "cxRadButToNumAppo");
    m_byCount->setChecked(true);
    m_count = Named(new QSpinBox(m_howLong), "cxSpinEdit1");
    m_count->setRange(1, 52);
    howLongLayout->addWidget(m_byCount, 1, 0);
    howLongLayout->addWidget(m_count, 1, 1);
    m_byDate = Named(new QRadioButton(Tr("Repeat until date"), m_howLong), "cxRadButToDate");
    m_endDate = Named(new TZVDropDownMonthCalendar(m_howLong), "ZVDropDownMonthCalendar2");
    // Matches the initially checked count button. EndConditionChanged swaps the two inputs later.
    m_endDate->setEnabled(false);
    howLongLayout->addWidget(m_byDate, 2, 0);
    howLongLayout->addWidget(m_endDate, 2, 1);
    m_summary = Named(new QPlainTextEdit(m_howLong), "Memo1");
    m_summary->setReadOnly(true);
    m_summary->setFrameShape(QFrame::NoFrame);
    // The summary reads as part of the dialog: no border, the dialog's button face behind it.
    QPalette summaryColours = m_summary->palette();
    summaryColours.setColor(QPalette::Base, summaryColours.color(QPalette::Button));
    m_summary->setPalette(summaryColours);
    howLongLayout->addWidget(m_summary, 3, 0, 1, 2);
    m_addAppointments = Named(new QPushButton(Tr("Add Appointments"), m_howLong), "btnAddAppointments");
    howLongLayout->addWidget(m_addAppointments, 4, 1);

    auto* datesGroup = Named(new QGroupBox(Tr("Dates to add"), this), "GroupBox3");
    m_datesToAdd = Named(new QListWidget(datesGroup), "cxListView1");
    m_datesToAdd->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_deleteSelected = Named(new QPushButton(Tr("Delete"), datesGroup), "btnDeleteSelected");
    m_deleteSelected->setEnabled(false);
    auto* datesLayout = new QVBoxLayout(datesGroup);
    datesLayout->addWidget(m_datesToAdd);
    datesLayout->addWidget(m_deleteSelected);

    m_ok = Named(new QPushButton(Tr("&OK"), this), "btnOK");
    m_ok->setDefault(true);
    m_ok->setEnabled(false);
    auto* cancel = Named(new QPushButton(Tr("&Cancel"), this), "btnCancel");
    auto* help = Named(new QPushButton(Tr("&Help"), this), "btnHelp");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {m_ok, cancel, help})
        buttons->addWidget(button);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(m_repeatsType);
    left->addWidget(m_howLong);
    columns->addLayout(left);
    columns->addWidget(datesGroup);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_kind, &QComboBox::currentIndexChanged, this, [this] { KindChanged(); });
    connect(m_step, &QComboBox::currentIndexChanged, this, [this] { GenerateDates(); });
    connect(m_days, &QListWidget::itemChanged, this, [this] { GenerateDates(); });
    connect(m_startDate, &TZVCustomDropDownMonthCalendar::OnChange, this, [this] { GenerateDates(); });
    connect(m_endDate, &TZVCustomDropDownMonthCalendar::OnEditValueChanged, this, [this] { GenerateDates(); });
    connect(m_count, &QSpinBox::valueChanged, this, [this] { GenerateDates(); });
    // The clicked signal fires once, for the button the user pressed. The toggled signal would
    // fire for both buttons of the pair and generate twice.
    connect(m_byCount, &QRadioButton::clicked, this, [this] { EndConditionChanged(); });
    connect(m_byDate, &QRadioButton::clicked, this, [this] { EndConditionChanged(); });
    connect(m_addAppointments, &QPushButton::clicked, this, [this] { AddAppointments(); });
    connect(m_addSelectedDate, &QPushButton::clicked, this, [this] { AddDate(m_calendar->Date()); });
    // Double-clicking a day or pressing Enter on it goes through the button, so both ways add the
    // calendar's current date by the same path.
    connect(m_calendar, &QCalendarWidget::activated, m_addSelectedDate, &QPushButton::click);
    connect(m_deleteSelected, &QPushButton::clicked, this, [this] { DeleteSelected(); });
    connect(m_datesToAdd, &QListWidget::itemSelectionChanged, this, [this] {
        // There may be no current item, for example in an empty list. Delete is enabled only while
        // the current row is itself selected.
        const QListWidgetItem* current = m_datesToAdd->currentItem();
        m_deleteSelected->setEnabled(current && current->isSelected());
    });
}

void TRepeatDialog::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    // A window can receive several show events, and running KindChanged again would discard the
    // checked days and the step. Waiting for the first one lets the caller set the start date
    // beforehand.
    if (!std::exchange(m_shownOnce, true))
        KindChanged();
}

void TRepeatDialog::SetStartDate(const QDate& date)
{
    // The update bracket keeps the new date from starting a generation. The date is read when the
    // dates are next computed.
    BeginUpdate();
    m_startDate->SetDate(date);
    EndUpdate();
}

TRepeatKind TRepeatDialog::Kind() const
{
    // An empty combo has index -1, which is treated as the first kind.
    return TRepeatKind(std::max(0, m_kind->currentIndex()));
}

// Rebuilds the rule controls for the selected kind. The old items go first, then the rule layout
// is restored as a common starting point, and each case hides what it does not need. Refilling
// happens inside an update bracket, and one generation follows at the end.
void TRepeatDialog::KindChanged()
{
    BeginUpdate();
    m_days->clear();
    m_step->clear();
    EndUpdate();
    m_howLong->show();
    ShowAllControls(m_repeatsType);
    HideControlsByTag(m_repeatsType, kTagCustom);
    m_generated.clear();
    const QStringList steps = StepWords();
    const auto stepItems = [&](const QString& suffix) {
        QStringList items;
        for (const QString& step : steps)
            items << (step + u' ' + suffix).trimmed();
        return items;
    };
    // Passing m_days as parent inserts the item at once, so setting its flags and check state
    // already emits itemChanged. That is why this helper is called only inside the update bracket.
    const auto checkItems = [this](const QStringList& texts) {
        for (const QString& text : texts) {
            auto* item = new QListWidgetItem(text, m_days);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    };
    BeginUpdate();
    switch (Kind()) {
    case TRepeatKind::Daily:
        m_days->hide();
        m_step->addItems(stepItems(Tr("Day")));
        break;
    case TRepeatKind::Weekly:
        m_step->addItems(steps);
        checkItems(DayNames());
        break;
    case TRepeatKind::MonthlyByDay: {
        m_step->addItems(stepItems(Tr("month on the")));
        // The rows run through all seven days for each ordinal, so row = ordinal * 7 + day, both
        // counted from 0. "3rd Wednesday" is 2 * 7 + 2 = 16, and "Last Sunday" is 4 * 7 + 6 = 34.
        QStringList items;
        for (const QString& ordinal : Ordinals())
            for (const QString& day : DayNames())
                items << ordinal + u' ' + day;
        checkItems(items);
        break;
    }
    case TRepeatKind::Yearly:
        m_days->hide();
        m_step->addItems(stepItems(Tr("Year")));
        break;
    case TRepeatKind::Custom:
        // The reverse of the layout set above: the calendar and its button stay, while the step,
        // the days and the whole duration group disappear.
        ShowAllControls(m_repeatsType);
        HideControlsByTag(m_repeatsType, kTagRule);
        m_howLong->hide();
        m_calendar->SetDate(Now().date());
        break;
    }
    // Adding items to an empty combo selects row 0 by itself. Going back to -1 here makes the
    // later switch to 0 a real change, which emits the signal after EndUpdate and so generates the
    // dates.
    m_step->setCurrentIndex(-1);
    EndUpdate();
    // Under Custom the step combo is hidden and stays at -1, so nothing is generated. Testing
    // isHidden rather than isVisible gives the right answer even while the dialog itself is not
    // yet on screen.
    if (!m_step->isHidden())
        m_step->setCurrentIndex(0);
}

// Takes a snapshot of the controls. Checked days travel as row numbers in ascending order, and
// both the count and the end date are filled in, with byCount telling which one the user chose.
TRepeatRule TRepeatDialog::CurrentRule() const
{
    TRepeatRule rule;
    rule.kind = Kind();
    // Row 2, "Every 3rd", gives step 3. With no row selected the step would be 0, which
    // GenerateDates rules out before calling.
    rule.step = m_step->currentIndex() + 1;
    for (int k = 0; k < m_days->count(); ++k)
        if (m_days->item(k)->checkState() == Qt::Checked)
            rule.checked << k;
    rule.start = m_startDate->GetDate();
    rule.byCount = m_byCount->isChecked();
    rule.count = m_count->value();
    rule.end = m_endDate->GetDate();
    return rule;
}

void TRepeatDialog::GenerateDates()
{
    // Also stops recursion: UpdateSummary sets the start, end and count controls, and their
    // signals lead back here.
    if (IsUpdating())
        return;
    BeginUpdate();
    m_generated.clear();
    // Without a selected step the list stays empty, and UpdateSummary then resets the controls.
    if (m_step->currentIndex() >= 0)
        m_generated = GenerateRepeatDates(CurrentRule());
    UpdateSummary();
    EndUpdate();
}

// Shows m_generated and aligns the controls with it. It does not guard itself, so callers must
// hold the update bracket. Sorting comes first because the first and last elements are taken as
// the limits of the sequence.
void TRepeatDialog::UpdateSummary()
{
    m_summary->clear();
    std::stable_sort(m_generated.begin(), m_generated.end());
    // With no dates the controls return to their defaults, today, one month ahead and a count of
    // 1, and the add button is disabled.
    if (m_generated.isEmpty()) {
        m_startDate->SetDate(Now().date());
        m_endDate->SetDate(Now().date().addMonths(1));
        m_count->setValue(1);
        m_addAppointments->setEnabled(false);
        return;
    }
    // The start moves to the first date actually generated, which can differ from the day the user
    // entered.
    m_startDate->SetDate(m_generated.first());
    m_endDate->SetDate(m_generated.last());
    m_count->setValue(int(m_generated.size()));
    m_addAppointments->setEnabled(true);
    m_summary->setPlainText(
        Tr("The Sequence will include a total of %1 appointments.").arg(m_generated.size()) + u'\n' +
        Tr("The first appointment is at %1, and the last %2").arg(DateText(m_generated.first()), DateText(m_generated.last())));
}

void TRepeatDialog::AddAppointments()
{
    // Exactly 20 dates are added without asking; 21 bring up the question. Any answer other than
    // Yes leaves m_generated intact, so the user can still change the rule.
    if (m_generated.size() > kManyDates &&
        ShowMessageDlg(
            Tr("Warning you are about to add %1 appointments to this sequence, Are you sure about this?").arg(m_generated.size()),
            MsgDlgType::mtWarning, mbYesNo) != ModalResult::mrYes)
        return;
    std::stable_sort(m_generated.begin(), m_generated.end());
    for (const QDate& date : std::as_const(m_generated))
        AddDate(date);
    // Emptying the list before UpdateSummary resets the controls and disables the button, so the
    // same sequence is not added twice by a second click. The bracket prevents those resets from
    // generating new dates.
    m_generated.clear();
    BeginUpdate();
    UpdateSummary();
    EndUpdate();
}

// Appends the date unless its text is already listed. Items keep the order of insertion, so adding
// a May date and then an April one leaves May first. The QDate is stored in the item, which saves
// parsing the text later.
void TRepeatDialog::AddDate(const QDate& date)
{
    const QString caption = DateText(date);
    if (!m_datesToAdd->findItems(caption, Qt::MatchExactly).isEmpty())
        return;
    auto* item = new QListWidgetItem(caption, m_datesToAdd);
    item->setData(Qt::UserRole, date);
    UpdateOKButton();
}

void TRepeatDialog::DeleteSelected()
{
    // Runs from the bottom so that removals do not shift rows still to be visited.
    for (int i = m_datesToAdd->count() - 1; i >= 0; --i) {
        QListWidgetItem* item = m_datesToAdd->item(i);
        if (!item || !item->isSelected())
            continue;
        // The date is copied because the inner loop deletes the item it came from. takeItem hands
        // over ownership, hence the explicit delete.
        const QDate day = DateOfItem(item);
        for (int j = m_datesToAdd->count() - 1; j >= 0; --j)
            if (DateOfItem(m_datesToAdd->item(j)) == day)
                delete m_datesToAdd->takeItem(j);
        // Keeps the index within the shortened list. Deleting row 4 of 5 leaves 4 rows, i stays 4,
        // and the loop's decrement continues at row 3, now the last.
        i = std::min(i, m_datesToAdd->count());
    }
    UpdateOKButton();
}

void TRepeatDialog::EndConditionChanged()
{
    m_endDate->setEnabled(m_byDate->isChecked());
    m_count->setEnabled(m_byCount->isChecked());
    GenerateDates();
}

void TRepeatDialog::UpdateOKButton()
{
    // OK depends on the list on the right alone. Dates that are generated but not yet added do not
    // enable it.
    m_ok->setEnabled(m_datesToAdd->count() > 0);
}

QStringList TRepeatDialog::GetDates() const
{
    QStringList captions;
    for (int i = 0; i < m_datesToAdd->count(); ++i)
        captions << m_datesToAdd->item(i)->text();
    return captions;
}

// Follows the same row order as GetDates, so entry i of both results describes the same item.
QList<QDate> TRepeatDialog::Dates() const
{
    QList<QDate> dates;
    for (int i = 0; i < m_datesToAdd->count(); ++i)
        dates << DateOfItem(m_datesToAdd->item(i));
    return dates;
}

} // namespace qor
