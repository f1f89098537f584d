/*
 * Edits the mentor periods of one pupil in memory and stores them on OK. LoadMentors fills
 * m_periods and the list side by side, and row i of the list always stands for m_periods[i].
 * ShowSelected copies the selected period into the inputs, and MoveData copies each edit back;
 * m_showing keeps the first from setting off the second. Removed periods that were already stored
 * wait in m_removed until SaveMentors deletes them and writes the rest.
 */
#include "SchoolPupilMentor.h"

#include "ClassAdminFacade.h"
#include "ClassAdmin_Data.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "DialogButtons.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ZVAutoCorrection.h"
#include "ZVDropDownMonthCalendar.h"

#include <QDialogButtonBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

using namespace ClassAdminFacade;
using namespace ClassAdminFacade::Fields;

// An invalid day, as an open end has, shows as an empty cell.
QString DayText(const QDate& day)
{
    return day.isValid() ? DateToShortStr(false, day.startOfDay()) : QString();
}

// An open end is handed over as an empty QVariant instead of a date.
QVariant DayValue(const QDate& day)
{
    return day.isValid() ? QVariant(day.startOfDay()) : QVariant();
}

// The caller has to put the row into Append or Edit first. Post completes it in the data set only;
// storing it takes the SavePupilMentor call that follows.
void WritePeriod(DataSet& row, int patientId, const TSchoolMentors& period)
{
    row.FieldByName(kPatientId).SetAsInteger(patientId);
    row.FieldByName(kPersonId).SetAsInteger(period.personId);
    row.FieldByName(kStartDate).SetAsDateTime(period.startDate.startOfDay());
    row.FieldByName(kEndDate).SetValue(DayValue(period.endDate));
    row.FieldByName(kComment).SetAsString(period.comment);
    row.Post();
}

} // namespace

// The module is kept as a reference and has to outlive the dialog.
TSchoolPupilMentorNew::TSchoolPupilMentorNew(QWidget* owner, TZVClassAdminData& module, const QDate& newStart,
                                             const QDate& newEnd)
    : TZVStoredPosForm(owner, QStringLiteral("SchoolPupilMentorNew")), m_module(module), m_newStart(newStart), m_newEnd(newEnd),
      m_mentor(new QComboBox(this)), m_fromDate(new TZVDropDownMonthCalendar(this)), m_toDate(new TZVDropDownMonthCalendar(this)),
      m_comment(new QPlainTextEdit(this)), m_list(new QTreeWidget(this))
{
    setWindowTitle(tr("Add mentor"));
    SetHelpContext(kHelpContext);
    m_mentor->setObjectName(QStringLiteral("cboMentor"));
    m_fromDate->setObjectName(QStringLiteral("txtFromDate"));
    m_toDate->setObjectName(QStringLiteral("txtToDate"));
    // Only the end may be empty, which means a period without an end.
    m_toDate->SetAllowEmpty(true);
    m_comment->setObjectName(QStringLiteral("memDescription"));
    m_list->setObjectName(QStringLiteral("lvwPupilMentors"));
    m_list->setRootIsDecorated(false);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* fields = new QFormLayout;
    fields->addRow(new QLabel(tr("Mentor:"), this), m_mentor);
    fields->addRow(new QLabel(tr("Start date:"), this), m_fromDate);
    fields->addRow(new QLabel(tr("End date:"), this), m_toDate);
    fields->addRow(new QLabel(tr("Comment:"), this), m_comment);
    fields->addRow(new QLabel(tr("Pupil mentors:"), this), m_list);
    auto* newButton = new QPushButton(tr("New"), this);
    newButton->setObjectName(QStringLiteral("btnNew"));
    auto* deleteButton = new QPushButton(tr("Delete"), this);
    deleteButton->setObjectName(QStringLiteral("btnDelete"));
    auto* periodButtons = new QHBoxLayout;
    periodButtons->addWidget(newButton);
    periodButtons->addWidget(deleteButton);
    periodButtons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(periodButtons);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("btnOk"));
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TSchoolPupilMentorNew::OkClicked);
    connect(newButton, &QPushButton::clicked, this, &TSchoolPupilMentorNew::NewPeriod);
    connect(deleteButton, &QPushButton::clicked, this, &TSchoolPupilMentorNew::DeleteSelected);
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this] { ShowSelected(); });
    // activated fires only when the user chooses, not on setCurrentIndex. The date and text
    // signals also fire on changes made by code, which is why m_showing is needed.
    connect(m_mentor, &QComboBox::activated, this, &TSchoolPupilMentorNew::MoveData);
    connect(m_fromDate, &TZVDropDownMonthCalendar::OnChange, this, &TSchoolPupilMentorNew::MoveData);
    connect(m_toDate, &TZVDropDownMonthCalendar::OnChange, this, &TSchoolPupilMentorNew::MoveData);
    connect(m_comment, &QPlainTextEdit::textChanged, this, &TSchoolPupilMentorNew::MoveData);
    AfterConstruction();
}

// The persons have to be in the combo box before LoadMentors runs, because showing the first
// period looks its mentor up there. Meant for one call, since it appends persons and periods.
void TSchoolPupilMentorNew::Setup(int patientId, int schoolId)
{
    m_list->setHeaderLabels({tr("Name"), tr("Start"), tr("End")});
    m_list->setColumnWidth(0, 140);
    m_list->setColumnWidth(1, 70);
    m_list->setColumnWidth(2, 70);
    m_patientId = patientId;
    auto persons = FacadeProxy::Call(m_module.Session(), GetSchoolPersons, schoolId);
    for (persons->First(); !persons->Eof(); persons->Next())
        m_mentor->addItem(persons->FieldByName(kName).AsString(), persons->FieldByName(kPersonId).AsInteger());
    AutoCorrection().Attach(m_comment);
    LoadMentors();
}

void TSchoolPupilMentorNew::LoadMentors()
{
    auto mentors = FacadeProxy::Call(m_module.Session(), GetPupilMentors, m_patientId);
    for (mentors->First(); !mentors->Eof(); mentors->Next()) {
        const int person = mentors->FieldByName(kPersonId).AsInteger();
        const QDate starts = mentors->FieldByName(kStartDate).AsDateTime().date();
        // Person and start day are entered twice: once as editable values and once as the stored
        // key, by which SaveMentors finds the row again.
        m_periods.push_back({mentors->FieldByName(kSchoolPupilMentorId).AsInteger(), person, starts, person, starts,
                             mentors->FieldByName(kEndDate).AsDateTime().date(), mentors->FieldByName(kComment).AsString(),
                             false});
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, mentors->FieldByName(kName).AsString());
        ShowItem(int(m_periods.size()) - 1);
    }
    // Comes before SelectPeriod, which locks mentor and start again for a stored period. With no
    // periods the inputs stay disabled, as there is nothing they could write to.
    SetInputsEnabled(!m_periods.empty());
    if (!m_periods.empty())
        SelectPeriod(0);
}

void TSchoolPupilMentorNew::SetInputsEnabled(bool enabled)
{
    for (QWidget* input : std::initializer_list<QWidget*>{m_mentor, m_fromDate, m_toDate, m_comment})
        input->setEnabled(enabled);
}

// The index serves for both the list and m_periods; -1 means nothing is selected.
int TSchoolPupilMentorNew::SelectedIndex() const
{
    return m_list->currentItem() ? m_list->indexOfTopLevelItem(m_list->currentItem()) : -1;
}

void TSchoolPupilMentorNew::SelectPeriod(int index)
{
    m_list->setCurrentItem(m_list->topLevelItem(index));
    // Called directly as well, because setCurrentItem sends no signal when the item is already the
    // current one. The inputs would then keep their old content and enabled state.
    ShowSelected();
}

// Needs both the period and its list item to exist, so callers add both first. The name column is
// set by the callers.
void TSchoolPupilMentorNew::ShowItem(int index)
{
    QTreeWidgetItem* item = m_list->topLevelItem(index);
    const TSchoolMentors& period = m_periods[size_t(index)];
    item->setText(1, DayText(period.startDate));
    item->setText(2, DayText(period.endDate));
}

void TSchoolPupilMentorNew::ShowSelected()
{
    const int index = SelectedIndex();
    if (index < 0)
        return;
    const TSchoolMentors& period = m_periods[size_t(index)];
    // Without this flag, setting the start day could run MoveData while the end and comment inputs
    // still hold the previous period's values, and these would be written into the period being
    // shown.
    m_showing = true;
    m_fromDate->SetDate(period.startDate);
    m_toDate->SetDate(period.endDate);
    m_comment->setPlainText(period.comment);
    m_mentor->setCurrentIndex(m_mentor->findData(period.personId));
    // Mentor and start day form the key of a stored period, so they can be changed only while it
    // is new. End and comment stay open for both.
    m_mentor->setEnabled(period.isNew);
    m_fromDate->setEnabled(period.isNew);
    m_showing = false;
}

void TSchoolPupilMentorNew::MoveData()
{
    const int index = SelectedIndex();
    // A new period has no mentor at first, so changes to its days wait in the inputs. Choosing a
    // mentor runs this again and takes all inputs over together.
    if (m_showing || index < 0 || m_mentor->currentIndex() < 0)
        return;
    TSchoolMentors& period = m_periods[size_t(index)];
    // An emptied start keeps the last valid day, as a period needs a start; an emptied end is
    // taken as an open end.
    if (!m_fromDate->IsDateEmpty())
        period.startDate = m_fromDate->GetDate();
    period.endDate = m_toDate->IsDateEmpty() ? QDate() : m_toDate->GetDate();
    period.comment = m_comment->toPlainText().trimmed();
    period.personId = m_mentor->currentData().toInt();
    m_list->topLevelItem(index)->setText(0, m_mentor->currentText());
    ShowItem(index);
}

// The period begins without an id, person or stored key, and with the days given to the
// constructor.
void TSchoolPupilMentorNew::NewPeriod()
{
    m_periods.push_back({0, 0, m_newStart, 0, QDate(), m_newEnd, QString(), true});
    auto* item = new QTreeWidgetItem(m_list);
    item->setText(0, tr("New"));
    ShowItem(int(m_periods.size()) - 1);
    SetInputsEnabled(true);
    SelectPeriod(int(m_periods.size()) - 1);
    // Leaves the mentor blank, so the user has to choose one; until then the person id stays 0 and
    // SaveMentors passes the period over.
    m_mentor->setCurrentIndex(-1);
    m_mentor->setFocus();
}

// Every removed stored period is kept for SaveMentors.
void TSchoolPupilMentorNew::DeleteSelected()
{
    const int index = SelectedIndex();
    if (index < 0)
        return;
    // A new period was never stored, so it is simply dropped.
    if (!m_periods[size_t(index)].isNew)
        m_removed.push_back(m_periods[size_t(index)]);
    m_periods.erase(m_periods.begin() + index);
    delete m_list->takeTopLevelItem(index);
    // The emptied inputs must not be written into a period that is still in the list.
    m_showing = true;
    m_fromDate->Clear();
    m_toDate->Clear();
    m_comment->clear();
    m_showing = false;
    SetInputsEnabled(!m_periods.empty());
    if (!m_periods.empty())
        SelectPeriod(0);
}

// Removals go first, because they free their mentor and start day. If the period of person 4 from
// 1 September is deleted and a new one with the same person and day is added, the lookup below
// finds the key free; in the other order the new one would be skipped.
void TSchoolPupilMentorNew::SaveMentors()
{
    const FacadeSession session = m_module.Session();
    for (const TSchoolMentors& removed : m_removed)
        m_module.DeletePupilMentor(m_patientId, removed.storedPersonId, removed.storedStartDate);
    for (const TSchoolMentors& period : m_periods) {
        if (period.personId < 1)
            continue;
        // Looks for a stored row that already has the mentor and start this period wants.
        auto same = FacadeProxy::Call(session, GetPupilMentor, m_patientId, period.personId, period.startDate.startOfDay());
        if (period.isNew) {
            // The key is taken, so the new period is left out without a message. This also covers
            // two new periods with the same mentor and start: the second finds the first.
            if (!same->IsEmpty())
                continue;
            auto row = FacadeProxy::Call(session, NewPupilMentor);
            row->Append();
            WritePeriod(*row, m_patientId, period);
            FacadeProxy::Call(session, SavePupilMentor, *row);
            continue;
        }
        // Finding the period's own row is no collision, hence the comparison of ids.
        if (!same->IsEmpty() && same->FieldByName(kSchoolPupilMentorId).AsInteger() != period.schoolPupilMentorId)
            continue;
        // Read by the key it was loaded with, which still fits the stored row whatever the edited
        // values are.
        auto stored = FacadeProxy::Call(session, GetPupilMentor, m_patientId, period.storedPersonId,
                                        period.storedStartDate.startOfDay());
        // The row is gone since it was loaded, so there is nothing to change.
        if (stored->IsEmpty())
            continue;
        stored->Edit();
        WritePeriod(*stored, m_patientId, period);
        FacadeProxy::Call(session, SavePupilMentor, *stored);
    }
}

void TSchoolPupilMentorNew::OkClicked()
{
    // Takes over what the inputs hold before anything is checked or stored.
    MoveData();
    // An end on the start day passes: 10 May to 10 May is accepted, 10 May to 9 May is not. With
    // either field empty there is nothing to compare. After the message the dialog stays open and
    // nothing has been stored.
    if (!m_toDate->IsDateEmpty() && !m_fromDate->IsDateEmpty() && m_toDate->GetDate() < m_fromDate->GetDate()) {
        ShowMessageDlg(tr("Wrong end date. Please enter a date later then start date."), MsgDlgType::mtInformation, mbOK);
        return;
    }
    SaveMentors();
    accept();
}

} // namespace qor
