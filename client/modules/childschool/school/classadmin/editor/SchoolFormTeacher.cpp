/*
 * Lets the user make a person a contact of one class and check the pupils he is mentor for. Setup
 * fills the persons, and LoadMentorMarks shows the stored marks of the chosen one. m_currentPerson
 * names the person whose marks are on screen, which during a switch is not the one the combo box
 * shows. Both a switch of person and OK go through SaveContact, which compares the check boxes
 * with the stored marks and writes only the differences.
 */
#include "SchoolFormTeacher.h"

#include "AddressFacade.h"
#include "ClassAdminFacade.h"
#include "ClassAdmin_Data.h"
#include "Clock.h"
#include "CodeNumberHandler.h"
#include "DataSet.h"
#include "DialogButtons.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ZVAutoCorrection.h"

#include <QDialogButtonBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace ClassAdminFacade;
using namespace ClassAdminFacade::Fields;

// The ids of the pupils in the class who have this person as mentor. It is read anew for showing
// and for saving, so SaveContact compares with what is stored at that moment.
QSet<int> MentorMarks(const FacadeSession& session, int personId, int classId)
{
    QSet<int> marks;
    auto pupils = FacadeProxy::Call(session, GetContactPupils, personId, classId);
    for (pupils->First(); !pupils->Eof(); pupils->Next())
        marks << pupils->FieldByName(kPatientID).AsInteger();
    return marks;
}

} // namespace

// The scope is copied, but it holds a pointer to the data module, so the module has to outlive the
// dialog.
TSchoolFormTeacherNew::TSchoolFormTeacherNew(QWidget* owner, const TClassAdminScope& scope)
    : TZVStoredPosForm(owner, QStringLiteral("SchoolFormTeacherNew")), m_scope(scope), m_persons(new QComboBox(this)),
      m_pupils(new QTreeWidget(this)), m_description(new QLineEdit(this)), m_comment(new QPlainTextEdit(this))
{
    setWindowTitle(tr("Add contact/mentor"));
    SetHelpContext(kHelpContext);
    m_persons->setObjectName(QStringLiteral("cboTeacher"));
    m_pupils->setObjectName(QStringLiteral("lstViewStudents"));
    m_pupils->setRootIsDecorated(false);
    m_pupils->setHeaderLabels({tr("Name"), tr("Codenumber")});
    // Sorting is on while the list is filled, so a row number says nothing about the order in
    // which pupils were read. Pupils are therefore identified by the id kept in their item.
    m_pupils->setSortingEnabled(true);
    m_pupils->sortByColumn(0, Qt::AscendingOrder);
    m_description->setObjectName(QStringLiteral("txtDescription"));
    m_description->setMaxLength(kContactDescriptionSize);
    m_comment->setObjectName(QStringLiteral("memComment"));
    AutoCorrection().Attach(m_comment);
    auto* fields = new QFormLayout;
    fields->addRow(new QLabel(tr("Contact/mentor:"), this), m_persons);
    fields->addRow(new QLabel(tr("Mentor for:"), this), m_pupils);
    fields->addRow(new QLabel(tr("Description:"), this), m_description);
    fields->addRow(new QLabel(tr("Comment:"), this), m_comment);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("btnOk"));
    // Closing takes nothing back: the marks of persons switched away from are already stored by
    // then.
    if (QPushButton* cancel = findChild<QPushButton*>(QStringLiteral("btnCancel")))
        cancel->setText(tr("Close"));
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TSchoolFormTeacherNew::OkClicked);
    AfterConstruction();
}

// Meant for one call per dialog, since it appends to the combo box and connects its signal.
void TSchoolFormTeacherNew::Setup(int personId)
{
    auto persons = FacadeProxy::Call(m_scope.module->Session(), AddressFacade::GetAddressPersons, m_scope.schoolId);
    for (persons->First(); !persons->Eof(); persons->Next())
        m_persons->addItem(persons->FieldByName(kName).AsString(), persons->FieldByName(kPersonId).AsInteger());
    // With no person given, or one who is not at this address, findData or the -1 leaves the box
    // without a choice. That also undoes the choice of the first row, which QComboBox makes when
    // it gets its first item.
    m_persons->setCurrentIndex(personId < 1 ? -1 : m_persons->findData(personId));
    if (m_persons->currentIndex() >= 0)
        LoadMentorMarks();
    // Connected last, so that filling the box and choosing the first person do not run
    // PersonChanged.
    connect(m_persons, &QComboBox::currentIndexChanged, this, &TSchoolFormTeacherNew::PersonChanged);
}

// 0 stands for "no person", the value SaveContact treats as nothing to store.
int TSchoolFormTeacherNew::ChosenPerson() const
{
    return m_persons->currentIndex() < 0 ? 0 : m_persons->currentData().toInt();
}

void TSchoolFormTeacherNew::FillPupils()
{
    // The pupils depend on the class and not on the person, so they are read once and kept; later
    // switches change only the check marks.
    if (m_pupils->topLevelItemCount() > 0)
        return;
    auto pupils = FacadeProxy::Call(m_scope.module->Session(), GetClassPupils, m_scope.classId, Today().startOfDay(), false);
    for (pupils->First(); !pupils->Eof(); pupils->Next()) {
        auto* item = new QTreeWidgetItem(m_pupils);
        item->setText(0, pupils->FieldByName(kName).AsString());
        item->setText(1, FormatCodeNumber(pupils->FieldByName(kCodeNumber).AsString(),
                                          pupils->FieldByName(kCodeNumberType).AsString(),
                                          pupils->FieldByName(kBirthDate).AsDateTime())
                             .trimmed());
        // LoadMentorMarks and SaveContact both read the pupil's id from here.
        item->setData(0, Qt::UserRole, pupils->FieldByName(kPatientId).AsInteger());
        // An item shows a check box only once it has a check state.
        item->setCheckState(0, Qt::Unchecked);
    }
}

void TSchoolFormTeacherNew::LoadMentorMarks()
{
    FillPupils();
    m_currentPerson = ChosenPerson();
    const QSet<int> marks = MentorMarks(m_scope.module->Session(), m_currentPerson, m_scope.classId);
    // Every row is set, checked or not, so no mark of the person shown before remains.
    for (int row = 0; row < m_pupils->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_pupils->topLevelItem(row);
        item->setCheckState(0, marks.contains(item->data(0, Qt::UserRole).toInt()) ? Qt::Checked : Qt::Unchecked);
    }
}

// The combo box already shows the new person here, while m_currentPerson is still the old one. On
// a switch from 7 to 9 the marks are stored for 7 and then replaced by those of 9; loading first
// would lose the changes made for 7.
void TSchoolFormTeacherNew::PersonChanged()
{
    if (m_currentPerson > 0)
        SaveContact();
    LoadMentorMarks();
}

bool TSchoolFormTeacherNew::SaveContact()
{
    const int person = m_currentPerson;
    if (person < 1)
        return true;
    const FacadeSession session = m_scope.module->Session();
    // An existing contact row is left as it is, so saving again adds no second one. The contact is
    // stored even if no pupil is checked.
    if (FacadeProxy::Call(session, GetClassContact, m_scope.classId, person)->IsEmpty()) {
        auto contact = FacadeProxy::Call(session, NewClassContact);
        contact->Append();
        contact->FieldByName(kClassId).SetAsInteger(m_scope.classId);
        contact->FieldByName(kPersonId).SetAsInteger(person);
        contact->Post();
        FacadeProxy::Call(session, SaveClassContact, *contact);
    }
    // Only differences are written. With pupils 3 and 5 stored and 5 and 8 checked, 8 gets a
    // mentor period, 3 loses his and 5 is not touched.
    const QSet<int> stored = MentorMarks(session, person, m_scope.classId);
    for (int row = 0; row < m_pupils->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = m_pupils->topLevelItem(row);
        const int pupil = item->data(0, Qt::UserRole).toInt();
        const bool checked = item->checkState(0) == Qt::Checked;
        if (checked && !stored.contains(pupil)) {
            auto mentor = FacadeProxy::Call(session, NewPupilMentor);
            mentor->Append();
            mentor->FieldByName(kPatientId).SetAsInteger(pupil);
            mentor->FieldByName(kPersonId).SetAsInteger(person);
            mentor->FieldByName(kStartDate).SetAsDateTime(m_scope.yearStart.startOfDay());
            mentor->FieldByName(kEndDate).SetAsDateTime(m_scope.yearEnd.startOfDay());
            mentor->Post();
            FacadeProxy::Call(session, SavePupilMentor, *mentor);
        } else if (!checked && stored.contains(pupil)) {
            // A period is named by pupil, person and start day; the start given here is the one
            // the branch above writes.
            m_scope.module->DeletePupilMentor(pupil, person, m_scope.yearStart);
        }
    }
    return true;
}

void TSchoolFormTeacherNew::OkClicked()
{
    if (m_persons->currentIndex() < 0) {
        ShowMessageDlg(tr("Please choose contact person."), MsgDlgType::mtInformation, mbOK);
        m_persons->setFocus();
        return;
    }
    // SaveContact stores for m_currentPerson and does not look at the combo box, so the two are
    // brought in line first.
    m_currentPerson = ChosenPerson();
    SaveContact();
    accept();
}

} // namespace qor
