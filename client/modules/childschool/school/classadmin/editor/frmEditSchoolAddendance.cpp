/*
 * Edits one pupil's attendance periods of a school year in memory and writes them back in a single
 * call once they pass the checks. Setup loads and sorts the periods and, in move mode, adds one
 * and tries to store at once. m_periods and the rows of m_list run in parallel, so one index
 * serves both. Input travels from the fields through TakeEdits into the selected period and on to
 * its row; ShowSelected carries it back, with m_showing stopping the loop between them.
 * SetNewPeriodDates must follow AddNewPeriod, because it works on the selected row.
 */
#include "frmEditSchoolAddendance.h"

#include "ClassAdminFacade.h"
#include "ClassAdmin_Data.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "DialogButtons.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ZVDropDownMonthCalendar.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

using namespace ClassAdminFacade;
using namespace ClassAdminFacade::Fields;

// Positions of the list's columns; the header labels and widths given in Setup follow this order
// and have to change with it.
enum Column { SchoolColumn, ClassColumn, StartColumn, EndColumn, GradeColumn };

QString DayText(const QDate& day)
{
    return DateToShortStr(false, day.startOfDay());
}

// Both ends count, so a period ending on 5 October overlaps one starting that same day, but not
// one starting on 6 October.
bool Within(const QDate& day, const QDate& starts, const QDate& ends)
{
    return day >= starts && day <= ends;
}

QPushButton* NamedButton(QWidget* parent, const QString& text, const char* name)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

// Builds and wires the controls but loads nothing: the class name, the school name and the periods
// are there only after Setup. The tests find controls by the object names set here.
TfrmEditAddendance::TfrmEditAddendance(QWidget* owner, const TClassAdminScope& scope)
    : TZVStoredPosForm(owner, QStringLiteral("frmEditAddendance")), m_scope(scope), m_patientName(new QLabel(this)),
      m_list(new QTreeWidget(this)), m_fromDate(new TZVDropDownMonthCalendar(this)), m_toDate(new TZVDropDownMonthCalendar(this)),
      m_grade(new QLineEdit(this))
{
    SetHelpContext(kHelpContext);
    m_patientName->setObjectName(QStringLiteral("lblPatientName"));
    m_list->setObjectName(QStringLiteral("lvwAddendance"));
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_fromDate->setObjectName(QStringLiteral("txtFromDate"));
    m_toDate->setObjectName(QStringLiteral("txtToDate"));
    m_grade->setObjectName(QStringLiteral("txtGrade"));
    m_grade->setMaxLength(kGradeSize);
    auto* attendance = new QLabel(tr("School attendance:"), this);
    attendance->setObjectName(QStringLiteral("lblAttendance"));
    auto* fields = new QFormLayout;
    fields->addRow(new QLabel(tr("Start date:"), this), m_fromDate);
    fields->addRow(new QLabel(tr("End date:"), this), m_toDate);
    fields->addRow(new QLabel(tr("Grade:"), this), m_grade);
    auto* newButton = NamedButton(this, tr("New"), "btnNew");
    auto* deleteButton = NamedButton(this, tr("Delete"), "btnDelete");
    m_setDate = NamedButton(this, tr("Set date"), "btnSet");
    m_setDate->hide();
    auto* periodButtons = new QHBoxLayout;
    periodButtons->addWidget(newButton);
    periodButtons->addWidget(deleteButton);
    periodButtons->addWidget(m_setDate);
    periodButtons->addStretch();
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(attendance);
    head->addWidget(m_patientName, 1);
    layout->addLayout(head);
    layout->addWidget(m_list);
    layout->addLayout(fields);
    layout->addLayout(periodButtons);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("btnOk"));
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TfrmEditAddendance::OkClicked);
    connect(newButton, &QPushButton::clicked, this, [this] {
        // The period has to be added and selected before it can be placed. The result of
        // SetNewPeriodDates is not needed here: a period that found no place stays in the list for
        // the user to date by hand.
        AddNewPeriod();
        SetNewPeriodDates();
        m_fromDate->setFocus();
        TakeEdits();
    });
    connect(deleteButton, &QPushButton::clicked, this, &TfrmEditAddendance::DeleteSelected);
    connect(m_setDate, &QPushButton::clicked, this, [this] { SetNewPeriodDates(); });
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this] { ShowSelected(); });
    for (TZVDropDownMonthCalendar* date : {m_fromDate, m_toDate})
        connect(date, &TZVDropDownMonthCalendar::OnChange, this, [this, date] {
            // An emptied field is not taken over; the period keeps its former day until another
            // one is chosen.
            if (!date->IsDateEmpty())
                TakeEdits();
        });
    // textEdited comes from typing, not from the setText in ShowSelected, so showing a period does
    // not count as an edit of its grade.
    connect(m_grade, &QLineEdit::textEdited, this, [this] { TakeEdits(); });
    AfterConstruction();
}

// Meant to run once per dialog, since LoadAttendances appends to the vector and the list without
// emptying them.
bool TfrmEditAddendance::Setup(bool moveMode, int patientId, int focusedSAID)
{
    m_list->setHeaderLabels({tr("School"), tr("Class"), tr("Start"), tr("End"), tr("Grade:")});
    for (const auto& [column, width] :
         {std::pair{SchoolColumn, 140}, {ClassColumn, 40}, {StartColumn, 70}, {EndColumn, 70}, {GradeColumn, 50}})
        m_list->setColumnWidth(column, width);
    setWindowTitle(tr("School attendance:"));
    m_moveMode = moveMode;
    m_patientId = patientId;
    const FacadeSession session = m_scope.module->Session();
    auto target = FacadeProxy::Call(session, GetClass, m_scope.classId);
    // Kept for AddNewPeriod, which has no stored row to read the names of the class and school
    // from.
    m_className = target->FieldByName(kName).AsString();
    m_schoolName = target->FieldByName(kSchoolName).AsString();
    LoadAttendances();
    if (!moveMode) {
        const auto focused = std::find_if(m_periods.begin(), m_periods.end(),
                                          [focusedSAID](const TSchoolAddendance& p) { return p.said == focusedSAID; });
        // An id that no loaded period has selects the first row; with no periods at all the
        // selection stays empty.
        SelectPeriod(focused == m_periods.end() ? 0 : int(focused - m_periods.begin()));
        return false;
    }
    AddNewPeriod();
    // Placing comes first because the checks need the final days. If either step fails nothing is
    // stored, and the added period stays in the list so the user can finish the move in the
    // dialog.
    if (SetNewPeriodDates() && ValidatePeriods()) {
        SavePeriods();
        return true;
    }
    SelectPeriod(0);
    return false;
}

void TfrmEditAddendance::LoadAttendances()
{
    auto rows = FacadeProxy::Call(m_scope.module->Session(), GetPupilAttendances, m_patientId, m_scope.schoolYearId);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        m_patientName->setText(rows->FieldByName(kPatientName).AsString());
        m_periods.push_back({rows->FieldByName(kStartDate).AsDateTime().date(), rows->FieldByName(kEndDate).AsDateTime().date(),
                             rows->FieldByName(kGrade).AsString(), m_patientId, 0, rows->FieldByName(kName).AsString(),
                             rows->FieldByName(kAddressName).AsString(), rows->FieldByName(kSAID).AsInteger(), false});
    }
    // Sorting has to happen before the rows are appended, or list and vector would disagree. It
    // also makes the row above a period the earlier one, which SetNewPeriodDates relies on when it
    // shortens the previous period.
    std::stable_sort(m_periods.begin(), m_periods.end(), [](const TSchoolAddendance& a, const TSchoolAddendance& b) {
        return a.startDate != b.startDate ? a.startDate < b.startDate : a.endDate < b.endDate;
    });
    for (const TSchoolAddendance& period : m_periods)
        AppendItem(period);
}

void TfrmEditAddendance::AppendItem(const TSchoolAddendance& period)
{
    auto* item = new QTreeWidgetItem(m_list);
    item->setText(SchoolColumn, period.schoolName);
    ShowPeriod(m_list->indexOfTopLevelItem(item));
}

// Rewrites the row from the vector, so the period must already be in m_periods at this index.
void TfrmEditAddendance::ShowPeriod(int index)
{
    QTreeWidgetItem* item = m_list->topLevelItem(index);
    const TSchoolAddendance& period = m_periods[size_t(index)];
    item->setText(ClassColumn, period.className);
    item->setText(StartColumn, DayText(period.startDate));
    item->setText(EndColumn, DayText(period.endDate));
    item->setText(GradeColumn, period.grade);
}

int TfrmEditAddendance::SelectedIndex() const
{
    return m_list->currentItem() ? m_list->indexOfTopLevelItem(m_list->currentItem()) : -1;
}

void TfrmEditAddendance::SelectPeriod(int index)
{
    m_list->setCurrentItem(m_list->topLevelItem(index));
    // Called directly as well as through the signal, because currentItemChanged is not emitted
    // when the item is already the current one.
    ShowSelected();
}

void TfrmEditAddendance::ShowSelected()
{
    const int index = SelectedIndex();
    // Setting the first date would otherwise trigger TakeEdits while the end date and grade still
    // show the period selected before, and these would be written into the new selection.
    m_showing = true;
    m_setDate->setEnabled(index >= 0 && m_periods[size_t(index)].isNew);
    if (index < 0) {
        m_fromDate->Clear();
        m_toDate->Clear();
        m_grade->clear();
    } else {
        const TSchoolAddendance& period = m_periods[size_t(index)];
        m_fromDate->SetDate(period.startDate);
        m_toDate->SetDate(period.endDate);
        m_grade->setText(period.grade);
    }
    m_showing = false;
}

void TfrmEditAddendance::TakeEdits()
{
    const int index = SelectedIndex();
    if (m_showing || index < 0)
        return;
    TSchoolAddendance& period = m_periods[size_t(index)];
    // Each empty field leaves the day in the period untouched, so a period never gets a null day
    // from here.
    if (!m_fromDate->IsDateEmpty())
        period.startDate = m_fromDate->GetDate();
    if (!m_toDate->IsDateEmpty())
        period.endDate = m_toDate->GetDate();
    period.grade = m_grade->text().trimmed();
    ShowPeriod(index);
}

// The vector grows before the row is appended, since AppendItem reads the period back by its
// index. The whole year is just a starting value and overlaps any other placed period until the
// days are changed.
void TfrmEditAddendance::AddNewPeriod()
{
    m_periods.push_back(
        {m_scope.yearStart, m_scope.yearEnd, QString(), m_patientId, m_scope.classId, m_className, m_schoolName, 0, true});
    AppendItem(m_periods.back());
    SelectPeriod(int(m_periods.size()) - 1);
}

bool TfrmEditAddendance::InYear(const QDate& day) const
{
    return Within(day, m_scope.yearStart, m_scope.yearEnd);
}

bool TfrmEditAddendance::SetNewPeriodDates()
{
    const int index = SelectedIndex();
    if (index < 0)
        return false;
    TSchoolAddendance& added = m_periods[size_t(index)];
    const QDate view = m_scope.viewDate;
    // With no period before it there is nothing to shorten: the period runs from the view date, or
    // from the year's first day if the view date is earlier, to the year's end.
    if (index == 0) {
        added.startDate = view >= m_scope.yearStart ? view : m_scope.yearStart;
        added.endDate = m_scope.yearEnd;
        ShowPeriod(index);
        ShowSelected();
        return true;
    }
    TSchoolAddendance& previous = m_periods[size_t(index - 1)];
    // The period above was itself added in this dialog and is not stored yet, so it is not
    // shortened and nothing changes.
    if (previous.said == 0)
        return false;
    const QDate dayBefore = view.addDays(-1);
    // The previous period must keep at least its first day. With a view date of 2025-08-15, the
    // year's first day, the day before is 2025-08-14 and outside the year, so the new period
    // merely takes over the previous start.
    if (!InYear(previous.startDate) || !InYear(dayBefore) || previous.startDate > dayBefore) {
        added.startDate = previous.startDate;
        ShowPeriod(index);
        ShowSelected();
        return false;
    }
    // Taking the earlier day shortens but never lengthens. For a view date of 2025-10-06, an end
    // of 2026-06-12 becomes 2025-10-05, while an end of 2025-09-30 stays and leaves a gap.
    previous.endDate = std::min(dayBefore, previous.endDate);
    ShowPeriod(index - 1);
    added.startDate = view;
    added.endDate = m_scope.yearEnd;
    ShowPeriod(index);
    ShowSelected();
    return true;
}

// A period both of whose days are the school year's first is not placed yet.
bool TfrmEditAddendance::IsUnplaced(const TSchoolAddendance& period) const
{
    return period.startDate == m_scope.yearStart && period.endDate == m_scope.yearStart;
}

// Stops at the first problem and shows one message. An empty list passes, which lets the user
// delete the last period and press OK.
bool TfrmEditAddendance::ValidatePeriods()
{
    const auto refuse = [](const QString& message) {
        ShowMessageDlg(message, MsgDlgType::mtInformation, mbOK);
        return false;
    };
    for (const TSchoolAddendance& period : m_periods) {
        // A period must span at least two days, as equal days are refused too; an unplaced one is
        // exempt, because its two days are the same by definition.
        if (!IsUnplaced(period) && period.startDate >= period.endDate)
            return refuse(tr("Start date can not be equal or later then end date."));
        if (!InYear(period.startDate))
            return refuse(tr("Start date must be within schoolyear"));
        if (!InYear(period.endDate))
            return refuse(tr("End date must be within schoolyear"));
    }
    // Runs over ordered pairs, so each pair is tested both ways. That catches a period lying
    // wholly inside another: the outer one's ends are not within the inner, but the inner one's
    // are within the outer.
    for (size_t e = 0; e < m_periods.size(); ++e)
        for (size_t f = 0; f < m_periods.size(); ++f) {
            const TSchoolAddendance& one = m_periods[e];
            const TSchoolAddendance& other = m_periods[f];
            if (e == f || IsUnplaced(one) || IsUnplaced(other))
                continue;
            if (Within(one.startDate, other.startDate, other.endDate) || Within(one.endDate, other.startDate, other.endDate))
                return refuse(tr("You have entered overlapping dates"));
        }
    return true;
}

void TfrmEditAddendance::SavePeriods()
{
    const FacadeSession session = m_scope.module->Session();
    // Works on freshly read rows instead of those from LoadAttendances, and finds each period
    // again by its SAID.
    auto rows = FacadeProxy::Call(session, GetPupilAttendances, m_patientId, m_scope.schoolYearId);
    // Leaves the cursor on the row it found, which is the row that Delete or Edit then acts on.
    const auto locate = [&rows](int said) {
        for (rows->First(); !rows->Eof(); rows->Next())
            if (rows->FieldByName(kSAID).AsInteger() == said)
                return true;
        return false;
    };
    for (const int said : m_deleted)
        if (locate(said))
            rows->Delete();
    for (const TSchoolAddendance& period : m_periods) {
        if (period.isNew) {
            rows->Append();
            rows->FieldByName(kPatientId).SetAsInteger(period.patientId);
            rows->FieldByName(kClassId).SetAsInteger(period.classId);
        } else if (locate(period.said)) {
            rows->Edit();
        } else {
            // The stored row is gone since it was loaded, so there is nothing left to change.
            continue;
        }
        rows->FieldByName(kStartDate).SetAsDateTime(period.startDate.startOfDay());
        rows->FieldByName(kEndDate).SetAsDateTime(period.endDate.startOfDay());
        rows->FieldByName(kGrade).SetAsString(period.grade);
        rows->Post();
    }
    FacadeProxy::Call(session, SavePupilAttendances, *rows);
}

void TfrmEditAddendance::DeleteSelected()
{
    const int index = SelectedIndex();
    if (index < 0)
        return;
    // Just stored periods need their id remembered for SavePeriods; one added here has no row to
    // delete.
    if (!m_periods[size_t(index)].isNew)
        m_deleted << m_periods[size_t(index)].said;
    m_periods.erase(m_periods.begin() + index);
    delete m_list->takeTopLevelItem(index);
    SelectPeriod(0);
}

void TfrmEditAddendance::OkClicked()
{
    if (ValidatePeriods()) {
        SavePeriods();
        accept();
    }
}

} // namespace qor
