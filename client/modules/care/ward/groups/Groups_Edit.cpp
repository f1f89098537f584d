/*
 * Builds the form for one group, fills it from the group facade and writes it back through the
 * same recordsets. The recordsets for group, patients and users arrive together, from NewGroup or
 * GetGroup, and stay with the frame until Save fills them from the widgets and hands them to
 * SaveGroup. In between, the member tree and the casebook and contact ids hold the working state,
 * so the recordsets lag behind what the user sees. Loading runs under m_loading, which keeps the
 * widgets' signals from marking the frame modified.
 */
#include "Groups_Edit.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetHelpers.h"
#include "FacadeProxy.h"
#include "FrameContactList.h"
#include "GroupFacade.h"
#include "GroupTexts.h"
#include "Groups_Data.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
#include "PatientFinder.h"
#include "USelectUsers.h"
#include "UframeSelectUsers.h"
#include "ZVAutoCorrection.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVShadowPanel.h"
#include "ZvTerm.h"
#include "frmGroupContact.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace qor {

namespace {

using namespace GroupFacade;
using namespace GroupFacade::Fields;

constexpr int kSaveTag = 7;
// Stands for "no choice" in the combo boxes' item data and in the casebook and contact ids. It
// stays inside the frame: Save turns it into a null field through IdOrNull.
constexpr int kNone = -1;

QIcon Picture(int index)
{
    return ImageModule2().Common_Images16().Icons().value(index);
}

// Ids count from 1, so 0 and kNone both give an invalid QVariant: 12 stays 12, -1 becomes null.
QVariant IdOrNull(int id)
{
    return id > 0 ? QVariant(id) : QVariant();
}

// An invalid QVariant clears the field, so a value the user has removed also overwrites the one
// stored before.
void SetOrClear(Field& field, const QVariant& value)
{
    if (value.isValid())
        field.SetValue(value);
    else
        field.Clear();
}

} // namespace

// The input widgets are created without a parent here. CreateInputPanel puts them into layouts,
// and that gives them the Qt parents that delete them, so a widget added to this list must also be
// placed there.
TfrmGroupsEdit::TfrmGroupsEdit(QWidget* owner)
    : TZVButtonsToolFrame(owner), m_btnSave(nullptr), m_edtGroupName(Named(new QLineEdit, QStringLiteral("edtGroupName"))),
      m_dpStartDate(Named(new TZVDropDownMonthCalendar, QStringLiteral("dpStartDate"))),
      m_dpEndDate(Named(new TZVDropDownMonthCalendar, QStringLiteral("dpEndDate"))),
      m_cbCategory(Named(new QComboBox, QStringLiteral("cbCategory"))),
      m_memGroupComm(Named(new QPlainTextEdit, QStringLiteral("memGroupComm"))),
      m_pgcGroups(Named(new QTabWidget, QStringLiteral("pgcGroups"))),
      m_cxMembers(Named(new QTreeWidget, QStringLiteral("cxMembers"))),
      m_btnPatients(Named(new QPushButton(tr("Patients")), QStringLiteral("btnPatients"))),
      m_btnUsers(Named(new QPushButton(tr("Users")), QStringLiteral("btnUsers"))),
      m_btnRemove(Named(new QPushButton(tr("Remove")), QStringLiteral("btnRemove"))),
      m_cbxCaseBookNames(Named(new QComboBox, QStringLiteral("cbxCaseBookNames"))),
      m_lblContact(Named(new QLabel, QStringLiteral("lblContact"))),
      m_btnContact(Named(new QPushButton(tr("Contact")), QStringLiteral("btnContact"))),
      m_btnClearContact(Named(new QPushButton(tr("Clear contact")), QStringLiteral("btnClearContact")))
{
    SetCaption(tr("New group"));
    SetModuleId(TModuleID::miGroups);
    SetHelpContext(this, kHelpContext);
    // A click on the empty workspace focuses the frame.
    setFocusPolicy(Qt::ClickFocus);
    AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"));
    m_btnSave = AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"));
    SetToolButtonTag(*m_btnSave, kSaveTag);
    m_btnSave->setEnabled(false);
    connect(m_btnSave, &QToolButton::clicked, this, [this] {
        ReportingFailures([this] {
            // The frame closes only after Save returns true. With an empty name, or when Save
            // throws, it stays open and keeps the input.
            if (Save())
                CloseFrame();
        });
    });
    (new QVBoxLayout(BackPanel()))->addWidget(CreateInputPanel());
}

TfrmGroupsEdit::~TfrmGroupsEdit() = default;

QWidget* TfrmGroupsEdit::CreateInputPanel()
{
    auto* panel = Named(new QWidget(BackPanel()), QStringLiteral("pnlBack"));
    // An empty date is a valid value for both calendars. They are cleared here because LoadGroup
    // sets a date only when the stored field is not null.
    for (TZVDropDownMonthCalendar* calendar : {m_dpStartDate, m_dpEndDate}) {
        calendar->SetAllowEmpty(true);
        calendar->Clear();
        connect(calendar, &TZVDropDownMonthCalendar::OnChange, this, &TfrmGroupsEdit::Changed);
    }
    AutoCorrection().Attach(m_memGroupComm);
    m_cxMembers->setHeaderHidden(true);
    m_cxMembers->setColumnCount(3);
    // The two hidden columns hold the member's id as text. Exactly one of them is filled in a row,
    // and which one it is tells a user from a patient; ChooseUsers, AddPatient and Save all rely
    // on this.
    m_cxMembers->setColumnHidden(MemberUserId, true);
    m_cxMembers->setColumnHidden(MemberPatientId, true);
    m_cxMembers->setRootIsDecorated(false);
    m_btnRemove->setEnabled(false);
    connect(m_edtGroupName, &QLineEdit::textChanged, this, &TfrmGroupsEdit::Changed);
    connect(m_memGroupComm, &QPlainTextEdit::textChanged, this, &TfrmGroupsEdit::Changed);
    connect(m_cbCategory, &QComboBox::currentIndexChanged, this, &TfrmGroupsEdit::Changed);
    // The activated signal comes only from a choice by the user, unlike currentIndexChanged above.
    // Selecting the stored casebook in LoadCasebooks therefore does not run CasebookChanged, which
    // could clear the contact type just loaded.
    connect(m_cbxCaseBookNames, &QComboBox::activated, this, [this] { CasebookChanged(); });
    connect(m_btnPatients, &QPushButton::clicked, this, [this] { ReportingFailures([this] { AddPatient(); }); });
    connect(m_btnUsers, &QPushButton::clicked, this, [this] { ReportingFailures([this] { ChooseUsers(); }); });
    connect(m_btnRemove, &QPushButton::clicked, this, [this] { RemoveMember(); });
    connect(m_btnContact, &QPushButton::clicked, this, [this] { ReportingFailures([this] { ChooseContactType(); }); });
    connect(m_btnClearContact, &QPushButton::clicked, this, [this] { ClearContactType(); });

    auto* members = Named(new QWidget, QStringLiteral("tbsMembers"));
    auto* memberLayout = new QGridLayout(members);
    memberLayout->addWidget(m_cxMembers, 0, 0, 4, 1);
    memberLayout->addWidget(m_btnPatients, 0, 1);
    memberLayout->addWidget(m_btnUsers, 1, 1);
    memberLayout->addWidget(m_btnRemove, 2, 1);
    auto* data = Named(new QWidget, QStringLiteral("tbsData"));
    auto* dataLayout = new QGridLayout(data);
    dataLayout->addWidget(new QLabel(tr("Casebook:")), 0, 0);
    dataLayout->addWidget(m_cbxCaseBookNames, 1, 0);
    dataLayout->addWidget(m_lblContact, 2, 0);
    dataLayout->addWidget(m_btnContact, 3, 0);
    dataLayout->addWidget(m_btnClearContact, 3, 1);
    dataLayout->setRowStretch(4, 1);
    m_pgcGroups->addTab(members, tr("Members"));
    m_pgcGroups->addTab(data, tr("Data"));

    auto* layout = new QGridLayout(panel);
    layout->addWidget(new QLabel(tr("Group name:")), 0, 0);
    layout->addWidget(m_edtGroupName, 0, 1, 1, 3);
    layout->addWidget(new QLabel(tr("Start date:")), 1, 0);
    layout->addWidget(m_dpStartDate, 1, 1);
    layout->addWidget(new QLabel(tr("End date:")), 1, 2);
    layout->addWidget(m_dpEndDate, 1, 3);
    layout->addWidget(new QLabel(tr("Category:")), 2, 0);
    layout->addWidget(m_cbCategory, 2, 1, 1, 3);
    layout->addWidget(new QLabel(tr("Comment:")), 3, 0);
    layout->addWidget(m_memGroupComm, 3, 1, 1, 3);
    layout->addWidget(m_pgcGroups, 4, 0, 1, 4);
    return panel;
}

TZVGroupsData& TfrmGroupsEdit::Module() const
{
    return GroupsModuleOf(*this);
}

// The order of the loads matters. LoadGroup looks up the group's category in the combo box, so the
// categories come first, and LoadCasebooks selects m_journalTypeId, which LoadGroup sets, so it
// comes last. The buttons are updated once everything is in place.
void TfrmGroupsEdit::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_loading = true;
    LoadCategories();
    ApplyCommand();
    LoadCasebooks();
    m_loading = false;
    m_pgcGroups->setCurrentIndex(0);
    UpdateContactButtons();
    UpdateButtons();
    m_edtGroupName->setFocus();
}

void TfrmGroupsEdit::LoadCategories()
{
    const FacadeDataSet categories = FacadeProxy::Call(Module().Session(), GetCategories);
    m_cbCategory->clear();
    // The blank entry at index 0 lets a group have no category. LoadGroup falls back to this
    // index, so it must stay first.
    m_cbCategory->addItem(QString(), kNone);
    for (categories->First(); !categories->Eof(); categories->Next())
        m_cbCategory->addItem(categories->FieldByName(kTermName).AsString(), categories->FieldByName(kTermId).AsInteger());
    m_cbCategory->setCurrentIndex(0);
}

// Both branches fill the same three recordsets. For a new group m_groupId keeps its initial -1,
// which is why Save writes it into member records only when editing.
void TfrmGroupsEdit::ApplyCommand()
{
    TZVModuleParamCommand params(Params());
    if (ViewState() == TViewState::vsEdit) {
        m_groupId = params.DataRowID();
        LoadGroup(m_groupId);
        SetCaption(tr("Edit group"));
    } else if (ViewState() == TViewState::vsNew) {
        std::tie(m_group, m_patients, m_users) = FacadeProxy::Call(Module().Session(), NewGroup);
    }
}

void TfrmGroupsEdit::LoadGroup(int groupId)
{
    TZVFrameBusyScope busy(*this);
    std::tie(m_group, m_patients, m_users) = FacadeProxy::Call(Module().Session(), GetGroup, groupId);
    m_group->First();
    m_edtGroupName->setText(m_group->FieldByName(kName).AsString());
    if (!m_group->FieldByName(kStartDate).IsNull())
        m_dpStartDate->SetDate(m_group->FieldByName(kStartDate).AsDateTime().date());
    if (!m_group->FieldByName(kEndDate).IsNull())
        m_dpEndDate->SetDate(m_group->FieldByName(kEndDate).AsDateTime().date());
    // A null field reads as kNone, which keeps it apart from an id the database returned.
    const auto idOf = [this](const QString& field) {
        return m_group->FieldByName(field).IsNull() ? kNone : m_group->FieldByName(field).AsInteger();
    };
    m_journalTypeId = idOf(kJournalTypeId);
    m_contactTypeId = idOf(kContactTypeId);
    // The label is filled only when the term is found. Otherwise it stays as it is, but
    // m_contactTypeId keeps the stored id and Save writes it back.
    if (m_contactTypeId > 0)
        if (TzvTerm* term = SessionFrameData().GetTerm(m_contactTypeId))
            m_lblContact->setText(term->termName);
    // findData returns -1 for an id that is not in the list, and max turns that into 0, the blank
    // entry. A null category also ends there, because kNone is that entry's data.
    const int category = m_cbCategory->findData(idOf(kCategoryId));
    m_cbCategory->setCurrentIndex(std::max(category, 0));
    m_memGroupComm->setPlainText(m_group->FieldByName(kComment).AsString());
    // Users are listed before patients. ChooseUsers keeps to this by inserting its rows at the
    // top.
    for (m_users->First(); !m_users->Eof(); m_users->Next())
        AddMemberRow(MemberUserId, m_users->FieldByName(kUserId).AsInteger(), m_users->FieldByName(kName).AsString(), -1);
    for (m_patients->First(); !m_patients->Eof(); m_patients->Next())
        AddMemberRow(MemberPatientId, m_patients->FieldByName(kPatientId).AsInteger(), PatientRowName(*m_patients), -1);
}

void TfrmGroupsEdit::LoadCasebooks()
{
    const FacadeSession session = Module().Session();
    const FacadeDataSet casebooks = FacadeProxy::Call(session, GetCasebooks, session.unitId);
    m_cbxCaseBookNames->clear();
    m_cbxCaseBookNames->addItem(tr("[None]"), kNone);
    for (casebooks->First(); !casebooks->Eof(); casebooks->Next())
        m_cbxCaseBookNames->addItem(casebooks->FieldByName(kName).AsString(), casebooks->FieldByName(kJournalTypeId).AsInteger());
    // Without a casebook, kNone finds the "[None]" entry. A stored casebook missing from the
    // unit's list leaves the box without a selection, while m_journalTypeId still holds its id and
    // Save keeps it.
    m_cbxCaseBookNames->setCurrentIndex(m_cbxCaseBookNames->findData(m_journalTypeId));
}

// The contact types offered depend on the casebook, so a contact type does not outlive a change of
// casebook. Going from casebook 5 to 7 or to "[None]" clears it; choosing 5 again keeps it.
void TfrmGroupsEdit::CasebookChanged()
{
    MarkModified();
    const int previous = m_journalTypeId;
    m_journalTypeId = m_cbxCaseBookNames->currentData().isValid() ? m_cbxCaseBookNames->currentData().toInt() : kNone;
    if (m_journalTypeId == kNone || m_journalTypeId != previous)
        ClearContactType();
    UpdateContactButtons();
}

void TfrmGroupsEdit::ClearContactType()
{
    // Only removing a real contact type counts as a change. CasebookChanged also calls this when
    // there is none to remove.
    if (m_contactTypeId > 0)
        MarkModified();
    m_contactTypeId = kNone;
    m_lblContact->clear();
    UpdateContactButtons();
}

void TfrmGroupsEdit::ChooseContactType()
{
    TZVGroupContact dialog(FacadeProxy::Call(Module().Session(), GetContactTypes, m_journalTypeId), this);
    // Only the contact type is taken from this dialog, so its remember box and comment are
    // switched off.
    dialog.Contacts().Remember().hide();
    dialog.DisableComment();
    dialog.SetPreselected(m_contactTypeId);
    // Accepting the dialog without a selected term leaves the previous contact type in place.
    if (dialog.exec() == QDialog::Accepted && dialog.Contacts().GetSelectedTermID() > 0) {
        m_contactTypeId = dialog.Contacts().GetSelectedTermID();
        m_lblContact->setText(dialog.Contacts().GetSelectedName());
        MarkModified();
    }
    UpdateContactButtons();
}

// A contact type can be chosen only once a casebook is set, and cleared only when there is one.
void TfrmGroupsEdit::UpdateContactButtons()
{
    m_btnContact->setEnabled(m_journalTypeId != kNone);
    // Read before the button is disabled, because Qt takes the focus away from a widget that
    // becomes disabled. The focus then moves to the contact button, or to the tabs when that is
    // disabled too.
    const bool hadFocus = m_btnClearContact->hasFocus();
    m_btnClearContact->setEnabled(m_contactTypeId != kNone);
    if (hadFocus && !m_btnClearContact->isEnabled())
        (m_btnContact->isEnabled() ? static_cast<QWidget*>(m_btnContact) : m_pgcGroups)->setFocus();
}

// Writes the id into the column given by idColumn and leaves the other one empty. A negative
// position appends the row; 0 puts it at the top.
void TfrmGroupsEdit::AddMemberRow(MemberColumn idColumn, int id, const QString& name, int position)
{
    auto* row = new QTreeWidgetItem;
    row->setText(MemberName, name);
    row->setText(idColumn, QString::number(id));
    row->setIcon(MemberName, Picture(idColumn == MemberUserId ? kUserPicture : kPatientPicture));
    if (position < 0)
        m_cxMembers->addTopLevelItem(row);
    else
        m_cxMembers->insertTopLevelItem(position, row);
    UpdateButtons();
}

void TfrmGroupsEdit::AddPatient()
{
    const int patientId = ChooseOnePatientID(true);
    if (!patientId)
        return;
    bool member = false;
    // User rows have an empty patient column, so a user with the same number as the patient does
    // not count as a match.
    for (int i = 0; i < m_cxMembers->topLevelItemCount() && !member; ++i)
        member = m_cxMembers->topLevelItem(i)->text(MemberPatientId) == QString::number(patientId);
    if (!member) {
        const TZVPatient patient = SessionFrameData().GetPatient(patientId);
        AddMemberRow(MemberPatientId, patientId, PatientRowName(patient), -1);
    }
    MarkModified();
}

// The picker starts with the present users and its result replaces all of them, so a user taken
// out in the picker also leaves the group. Patient rows are not touched, and cancelling changes
// nothing.
void TfrmGroupsEdit::ChooseUsers()
{
    TfrmSelectUsers picker(SessionFrameData(), this);
    picker.SetMultiSelect(true);
    picker.SetShowUnits(false);
    picker.SetCanSelect(true);
    picker.SetOwnUnitsOnly(false);
    picker.SetDuplicateMessage(tr("That user is already selected"));
    picker.SetSelectedCaption(tr("&Selected users:"));
    picker.setWindowTitle(tr("Add user"));
    QList<std::pair<QString, int>> current;
    for (int i = 0; i < m_cxMembers->topLevelItemCount(); ++i)
        if (const QTreeWidgetItem* row = m_cxMembers->topLevelItem(i); !row->text(MemberUserId).isEmpty())
            current << std::pair{row->text(MemberName), row->text(MemberUserId).toInt()};
    if (!current.isEmpty())
        picker.AddSelectedUsers(current);
    if (picker.exec() != QDialog::Accepted)
        return;
    // Runs backwards because taking out a row moves the later ones up by one. takeTopLevelItem
    // hands the row to the caller, hence the delete.
    for (int i = m_cxMembers->topLevelItemCount() - 1; i >= 0; --i)
        if (!m_cxMembers->topLevelItem(i)->text(MemberUserId).isEmpty())
            delete m_cxMembers->takeTopLevelItem(i);
    // Each row goes in at the top, so the users end up above the patients and in reverse: A, B
    // from the picker are listed as B, A.
    for (const TZVSelectItem* user : picker.GetSelectedUsers())
        AddMemberRow(MemberUserId, user->ID, user->Name, 0);
    MarkModified();
}

void TfrmGroupsEdit::RemoveMember()
{
    if (QTreeWidgetItem* row = m_cxMembers->currentItem()) {
        // Deleting a QTreeWidgetItem also removes it from its tree.
        delete row;
        UpdateButtons();
        MarkModified();
    }
}

// Copies the form into the recordsets, sends them to the facade and then tells the other frames.
// If the facade call throws, no notice is posted and the frame stays modified.
bool TfrmGroupsEdit::Save()
{
    TZVToolFrame::Save();
    if (m_edtGroupName->text().isEmpty()) {
        ShowMessageDlg(tr("Group name can not be empty"), MsgDlgType::mtError, mbOK);
        return false;
    }
    const bool isNew = ViewState() == TViewState::vsNew;
    // A recordset without a record gets one here, with the session's unit, so that the code below
    // can edit the first record in either case. Another try after a failed call finds this record
    // and adds no second one.
    if (m_group->IsEmpty()) {
        m_group->Append();
        m_group->FieldByName(kUnitId).SetAsInteger(Module().Session().unitId);
        m_group->Post();
    }
    m_group->First();
    m_group->Edit();
    m_group->FieldByName(kName).SetAsString(m_edtGroupName->text());
    SetOrClear(m_group->FieldByName(kCategoryId), IdOrNull(m_cbCategory->currentData().toInt()));
    // A chosen day is stored as the start of that day, an empty or invalid one as null.
    for (const auto& [field, calendar] : {std::pair{kStartDate, m_dpStartDate}, std::pair{kEndDate, m_dpEndDate}})
        SetOrClear(m_group->FieldByName(field), calendar->IsDateEmpty() || !calendar->GetDate().isValid()
                                                    ? QVariant()
                                                    : QVariant(calendar->GetDate().startOfDay()));
    SetOrClear(m_group->FieldByName(kJournalTypeId), IdOrNull(m_journalTypeId));
    SetOrClear(m_group->FieldByName(kContactTypeId), IdOrNull(m_contactTypeId));
    const QString comment = m_memGroupComm->toPlainText();
    SetOrClear(m_group->FieldByName(kComment), comment.isEmpty() ? QVariant() : QVariant(comment));
    m_group->Post();

    // The member recordsets are rebuilt from the tree instead of being compared with it, so added
    // and removed rows need no tracking.
    DeleteAllRecords(*m_users);
    DeleteAllRecords(*m_patients);
    for (int i = 0; i < m_cxMembers->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = m_cxMembers->topLevelItem(i);
        const bool isPatient = !row->text(MemberPatientId).isEmpty();
        DataSet& members = isPatient ? *m_patients : *m_users;
        members.Append();
        members.FieldByName(isPatient ? kPatientId : kUserId)
            .SetAsInteger(row->text(isPatient ? MemberPatientId : MemberUserId).toInt());
        // A new group has no id yet, so its member records go out without one.
        if (!isNew)
            members.FieldByName(kGrGroupId).SetAsInteger(m_groupId);
        members.Post();
    }
    FacadeProxy::Call(Module().Session(), SaveGroup, *m_group, *m_patients, *m_users);
    if (isNew)
        PostDataRowAdded();
    else
        PostDataRowChanged(m_groupId);
    PostModuleNotifyAll(-1);
    ClearModified();
    return true;
}

// Setting widgets while loading fires the same signals as typing does; without the check a group
// just opened would count as modified.
void TfrmGroupsEdit::Changed()
{
    if (!m_loading)
        MarkModified();
}

void TfrmGroupsEdit::UpdateButtons()
{
    m_btnSave->setEnabled(IsModified());
    // Depends on there being rows, not on a current one, so RemoveMember checks currentItem
    // itself.
    m_btnRemove->setEnabled(m_cxMembers->topLevelItemCount() > 0);
}

} // namespace qor
