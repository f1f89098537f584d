/*
 * Records who attended a group appointment and turns a list of contacts and procedures into
 * casebook rows, one for each pairing of a listed item with a patient ticked for data.
 * InitializeFrame fills the casebook box before the appointment, because the group's casebook is
 * looked up in that box and decides whether the data side is unlocked. PutItem shows an item in
 * the tree and stores its values in m_items under the row's pointer, so row and entry have to come
 * and go together. Save writes the attendance first, then builds the rows from the ticks and
 * m_items, dated by the first booking in m_bookings.
 */
#include "Groups_PresenceDataEdit.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FrameContactList.h"
#include "GroupFacade.h"
#include "GroupTexts.h"
#include "HelpService.h"
#include "Groups_Data.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
#include "OpenModuleCommand.h"
#include "PreViewSlide.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlideFrame.h"
#include "frZVMeasure.h"
#include "frmGroupContact.h"
#include "frmGroupMeasure.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace qor {

namespace {

using namespace GroupFacade;
using namespace GroupFacade::Fields;

constexpr int kSaveTag = 7;
constexpr int kUserPicture = 18;
constexpr int kPatientPicture = 0;
constexpr int kNone = -1;
// Used on the casebook box, where Qt::UserRole already holds the journal type id. kHeaderRole has
// the same number without a clash, since it is set on rows of m_cxData.
constexpr int kUseTimeRole = Qt::UserRole + 1;
// kModuleRole and kHeaderRole belong to the rows of m_cxData. A comment row gets the module but no
// header mark, so its kHeaderRole reads as false, like that of an item row.
constexpr int kModuleRole = Qt::UserRole;
constexpr int kHeaderRole = Qt::UserRole + 1;
// The next three roles are set in the MemberName column of the written rows below a patient.
// Top-level member rows leave them unset, so kChildRole reads false there and they get no preview.
constexpr int kChildRole = Qt::UserRole + 2;
constexpr int kDataRowRole = Qt::UserRole + 3;
constexpr int kDataModuleRole = Qt::UserRole + 4;

QIcon Picture(int index)
{
    return ImageModule2().Common_Images16().Icons().value(index);
}

} // namespace

// The controls are created without a parent and are owned only once the layouts in
// CreateInputPanel adopt them; a control added here has to be placed there too. The Save button is
// made in the body because it needs the tool bar.
TfrmGroupsPresDataEdit::TfrmGroupsPresDataEdit(QWidget* owner)
    : TZVButtonsToolFrame(owner), m_btnSave(nullptr), m_lblAppo(Named(new QLabel, QStringLiteral("lblAppo"))),
      m_cxMembers(Named(new QTreeWidget, QStringLiteral("cxMembers"))),
      m_preview(Named(new TZVPreViewSlide, QStringLiteral("PreViewSlide"))),
      m_cbxCaseBookNames(Named(new QComboBox, QStringLiteral("cbxCaseBookNames"))),
      m_lblCaseBookName(Named(new QLabel, QStringLiteral("lblCaseBookName"))),
      m_cbxDataMod(Named(new QComboBox, QStringLiteral("cbxDataMod"))),
      m_btnOpenData(Named(new QPushButton(tr("Open")), QStringLiteral("btnOpenData"))),
      m_cxData(Named(new QTreeWidget, QStringLiteral("cxData"))),
      m_btnEdit(Named(new QPushButton(tr("Edit")), QStringLiteral("btnEdit"))),
      m_btnDelete(Named(new QPushButton(tr("Delete")), QStringLiteral("btnDelete")))
{
    SetCaption(tr("Attendance"));
    SetModuleId(TModuleID::miGroups);
    SetHelpContext(this, kHelpContext);
    AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"));
    m_btnSave = AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"));
    SetToolButtonTag(*m_btnSave, kSaveTag);
    m_btnSave->setEnabled(false);
    connect(m_btnSave, &QToolButton::clicked, this, [this] {
        // The frame closes only when Save returns true. An exception leaves the lambda before
        // CloseFrame, so the ticks and the listed items stay on screen.
        ReportingFailures([this] {
            if (Save())
                CloseFrame();
        });
    });
    (new QVBoxLayout(BackPanel()))->addWidget(CreateInputPanel());
}

// Defined here, where DataSet.h is included: the header only forward-declares DataSet, and the
// unique_ptr m_bookings needs the complete type to destroy it.
TfrmGroupsPresDataEdit::~TfrmGroupsPresDataEdit() = default;

// Meant to run once, from the constructor. It connects signals and fills the kind box, so a second
// run would fire the handlers twice and list the kinds twice.
QWidget* TfrmGroupsPresDataEdit::CreateInputPanel()
{
    auto* panel = Named(new QWidget(BackPanel()), QStringLiteral("pnlBack"));
    // Five columns but three captions: the last two hold the patient id and the user id as text
    // and are hidden. The rest of the class reads the ids back from there, so these columns must
    // stay even though nobody sees them.
    m_cxMembers->setColumnCount(5);
    m_cxMembers->setHeaderLabels({tr("Attendance"), tr("Data"), tr("Name")});
    m_cxMembers->setColumnHidden(MemberPatientId, true);
    m_cxMembers->setColumnHidden(MemberUserId, true);
    // The check columns as wide as their captions; the names take the rest.
    QHeaderView& members = *m_cxMembers->header();
    members.setStretchLastSection(false);
    for (const int check : {MemberPresence, MemberData})
        members.setSectionResizeMode(check, QHeaderView::ResizeToContents);
    members.setSectionResizeMode(MemberName, QHeaderView::Stretch);
    m_cxData->setHeaderHidden(true);
    // The order matters: OpenItem takes index 0 as a contact and any other index as a procedure.
    m_cbxDataMod->addItems({tr("Contact"), tr("Procedure")});
    m_btnEdit->setEnabled(false);
    m_btnDelete->setEnabled(false);
    // itemChanged also fires when code sets a text, an icon or a check state, so without the
    // m_loading test filling the list would already count as an edit by the user.
    connect(m_cxMembers, &QTreeWidget::itemChanged, this, [this] {
        if (!m_loading)
            MarkModified();
    });
    connect(m_cxData, &QTreeWidget::currentItemChanged, this, [this] { UpdateDataButtons(); });
    // Set before OnChangeState is connected below, so this starting state does not run
    // ShowDataRowPreview.
    m_preview->Button()->SetMiniMized(true);
    connect(m_cxMembers, &QTreeWidget::currentItemChanged, this, [this] { ReportingFailures([this] { ShowDataRowPreview(); }); });
    connect(m_preview, &TZVPreViewSlide::OnChangeState, this, [this] { ReportingFailures([this] { ShowDataRowPreview(); }); });
    connect(m_btnOpenData, &QPushButton::clicked, this, [this] { ReportingFailures([this] { OpenItem(); }); });
    connect(m_btnEdit, &QPushButton::clicked, this, [this] { ReportingFailures([this] { EditItem(); }); });
    connect(m_btnDelete, &QPushButton::clicked, this, [this] { DeleteItem(); });
    auto* markAttendance = Named(new QPushButton(tr("Mark all, att.")), QStringLiteral("btnMarkAllAtt"));
    auto* unmark = Named(new QPushButton(tr("Unmark all")), QStringLiteral("btnUnMarkAll"));
    auto* markData = Named(new QPushButton(tr("Mark all, data")), QStringLiteral("btnMarkAllData"));
    connect(markAttendance, &QPushButton::clicked, this, [this] { MarkAll(MemberPresence, true); });
    connect(markData, &QPushButton::clicked, this, [this] { MarkAll(MemberData, true); });
    // Clears both check columns, whereas each of the two mark buttons sets just one.
    connect(unmark, &QPushButton::clicked, this, [this] {
        MarkAll(MemberPresence, false);
        MarkAll(MemberData, false);
    });

    auto* participants = new QGroupBox(tr("Participants:"));
    auto* participantLayout = new QGridLayout(participants);
    participantLayout->addWidget(markAttendance, 0, 0);
    participantLayout->addWidget(unmark, 0, 1);
    participantLayout->addWidget(markData, 0, 2);
    participantLayout->addWidget(m_cxMembers, 1, 0, 1, 3);
    participantLayout->addWidget(m_preview, 2, 0, 1, 3);

    auto* data = new QWidget;
    auto* dataLayout = new QGridLayout(data);
    dataLayout->addWidget(new QLabel(tr("Casebook:")), 0, 0, 1, 2);
    dataLayout->addWidget(m_cbxCaseBookNames, 1, 0, 1, 2);
    dataLayout->addWidget(m_lblCaseBookName, 2, 0, 1, 2);
    dataLayout->addWidget(new QLabel(tr("Data:")), 3, 0, 1, 2);
    dataLayout->addWidget(m_cbxDataMod, 4, 0);
    dataLayout->addWidget(m_btnOpenData, 4, 1);
    dataLayout->addWidget(m_cxData, 5, 0, 1, 2);
    dataLayout->addWidget(m_btnEdit, 6, 0);
    dataLayout->addWidget(m_btnDelete, 6, 1);

    auto* layout = new QGridLayout(panel);
    layout->addWidget(m_lblAppo, 0, 0, 1, 2);
    layout->addWidget(participants, 1, 0);
    layout->addWidget(data, 1, 1);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    return panel;
}

TZVGroupsData& TfrmGroupsPresDataEdit::Module() const
{
    return GroupsModuleOf(*this);
}

// The base class goes first. Then the casebooks must be in their box before LoadAppointment
// searches it for the casebook of the group. The appointment is loaded only for a new or an edit
// view, and its id arrives as the DataRowID.
void TfrmGroupsPresDataEdit::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    // Stays true until all rows and ticks are in place; UpdateButtons runs after it is reset.
    m_loading = true;
    LoadCasebooks();
    TZVModuleParamCommand params(Params());
    if (ViewState() == TViewState::vsNew || ViewState() == TViewState::vsEdit) {
        LoadAppointment(params.DataRowID());
        if (ViewState() == TViewState::vsEdit) {
            SetCaption(tr("Presence"));
        }
    }
    m_loading = false;
    UpdateButtons();
}

void TfrmGroupsPresDataEdit::LoadLocalSettings(TRegItem& item)
{
    TZVToolFrame::LoadLocalSettings(item);
    TZVSlideFrame::LoadPreviewState(*m_preview, item);
}

void TfrmGroupsPresDataEdit::SaveLocalSettings(TRegItem& item)
{
    TZVToolFrame::SaveLocalSettings(item);
    TZVSlideFrame::SavePreviewState(*m_preview, item);
}

void TfrmGroupsPresDataEdit::ShowDataRowPreview()
{
    const QTreeWidgetItem* row = m_cxMembers->currentItem();
    QWidget* preview = nullptr;
    // All conditions have to hold: the pane is open, the row is a written one and there is a party
    // whose modules can be searched. Otherwise preview stays null and the pane is emptied below.
    if (!m_preview->IsMiniMized() && row && row->data(MemberName, kChildRole).toBool() && Party()) {
        const int moduleId = row->data(MemberName, kDataModuleRole).toInt();
        const QList<TZVdaModule*> modules = Party()->GetModules();
        const auto rowsModule = std::find_if(modules.begin(), modules.end(), [moduleId](const TZVdaModule* module) {
            return ModuleIDToInt(module->ModuleID()) == moduleId;
        });
        TZVOpenModuleCommand command;
        command.SetModuleID(moduleId);
        command.SetCommand(TModuleCommand::mcPreView);
        command.ParamCommand().SetDataRowID(row->data(MemberName, kDataRowRole).toInt());
        // A module id that the party does not have also leaves preview null, so the pane shows
        // nothing instead of the previous row's content.
        if (rowsModule != modules.end())
            TZVdaModule::CreateFrameForCommand(*rowsModule, m_preview, preview, command);
    }
    // The slide deletes the preview it held before.
    m_preview->SetContent(preview);
    if (preview)
        PlaceBelowSlideTop(*preview);
}

// The entry "[None]" always takes index 0 with the id kNone, and LoadAppointment relies on this by
// accepting only an index above 0. Each entry carries its journal type id in the default role and
// its use-time flag in kUseTimeRole.
void TfrmGroupsPresDataEdit::LoadCasebooks()
{
    const FacadeSession session = Module().Session();
    const int careLiable = Party() ? Party()->CareLiable().ID() : -1;
    const FacadeDataSet casebooks = FacadeProxy::Call(session, GetUserCasebooks, careLiable, SessionFrameData().LoginUser().ID(),
                                                      session.unitId);
    m_cbxCaseBookNames->clear();
    m_cbxCaseBookNames->addItem(tr("[None]"), kNone);
    m_cbxCaseBookNames->setItemData(0, false, kUseTimeRole);
    for (casebooks->First(); !casebooks->Eof(); casebooks->Next()) {
        m_cbxCaseBookNames->addItem(casebooks->FieldByName(kName).AsString(), casebooks->FieldByName(kJournalTypeId).AsInteger());
        m_cbxCaseBookNames->setItemData(m_cbxCaseBookNames->count() - 1, casebooks->FieldByName(kUseTime).AsBoolean(),
                                        kUseTimeRole);
    }
    m_cbxCaseBookNames->setCurrentIndex(0);
}

// Edit and Delete go off whether locking or unlocking, because they depend on what is in the list.
// UpdateDataButtons switches them on again once there is something to act on.
void TfrmGroupsPresDataEdit::LockDataSide(bool locked)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_cbxCaseBookNames, m_cxData, m_btnOpenData, m_cbxDataMod})
        control->setEnabled(!locked);
    m_btnEdit->setEnabled(false);
    m_btnDelete->setEnabled(false);
}

bool TfrmGroupsPresDataEdit::DataUnlocked() const
{
    // The enabled state of the Open button serves as the lock flag, as LockDataSide switches it
    // with the other data controls. Disabling that button for another reason, or a parent of it,
    // would therefore read as locked.
    return m_btnOpenData->isEnabled();
}

// Fills the member list and settles the casebook for the given appointment. It appends rows
// without clearing m_cxMembers, so it expects an empty list.
void TfrmGroupsPresDataEdit::LoadAppointment(int appointmentId)
{
    TZVFrameBusyScope busy(*this);
    const FacadeSession session = Module().Session();
    auto [links, bookings, patients] = FacadeProxy::Call(session, GetAppointment, appointmentId);
    auto [attendingPatients, attendingUsers] = FacadeProxy::Call(session, GetAttendance, appointmentId);
    links->First();
    // An appointment without links has no creator group, and kNone is then passed on to GetGroup.
    m_creatorGroupId = links->IsEmpty() ? kNone : links->FieldByName(kCreatorGrGroupId).AsInteger();
    auto [group, members, leaders] = FacadeProxy::Call(session, GetGroup, m_creatorGroupId);
    group->First();

    m_cbxCaseBookNames->setCurrentIndex(0);
    // Locked is the starting point, and only a casebook found in the box lifts it. A group without
    // a casebook, or with one that is not among the listed casebooks, leaves attendance as the
    // only thing to enter.
    LockDataSide(true);
    const int casebook = group->FieldByName(kJournalTypeId).IsNull() ? kNone : group->FieldByName(kJournalTypeId).AsInteger();
    if (const int index = m_cbxCaseBookNames->findData(casebook); casebook != kNone && index > 0) {
        m_cbxCaseBookNames->setCurrentIndex(index);
        LockDataSide(false);
        // Comes after LockDataSide(false), which enables the box as well. The group dictates the
        // casebook, so the label shows its name, while the hidden box keeps the current index from
        // which the dialogs and AppendDataRows read the journal type.
        m_cbxCaseBookNames->setEnabled(false);
        m_cbxCaseBookNames->hide();
        m_lblCaseBookName->setText(m_cbxCaseBookNames->currentText());
        m_cxData->clear();
        if (!group->FieldByName(kContactTypeId).IsNull())
            m_defaultContactTypeId = group->FieldByName(kContactTypeId).AsInteger();
    }

    bookings->First();
    // The id from the first booking takes precedence over the one passed in, which is used only
    // when there are no bookings. Written rows are read, and later saved, under this id.
    m_appointmentId = bookings->IsEmpty() ? appointmentId : bookings->FieldByName(kGrAppointmentId).AsInteger();
    const FacadeDataSet written = FacadeProxy::Call(session, GetAppointmentDataRows, m_appointmentId);
    m_lblAppo->setText(tr("Appointment: ") + AppointmentLine(*bookings) + tr("min"));

    // Bookings without a user id add no row here; patients come from their own data set below.
    for (bookings->First(); !bookings->Eof(); bookings->Next())
        if (!bookings->FieldByName(kUserId).IsNull()) {
            const int userId = bookings->FieldByName(kUserId).AsInteger();
            auto* row = new QTreeWidgetItem(m_cxMembers);
            row->setText(MemberName, SessionFrameData().GetUserByUserID(userId).Name());
            row->setText(MemberUserId, QString::number(userId));
            row->setIcon(MemberName, Picture(kUserPicture));
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            // Only the attendance column gets a check state, so a user's row shows no box under
            // "Data". Its patient id stays empty, and that is how the other methods tell users
            // from patients.
            row->setCheckState(MemberPresence, Qt::Unchecked);
        }
    for (patients->First(); !patients->Eof(); patients->Next()) {
        const int patientId = patients->FieldByName(kPatientId).AsInteger();
        auto* row = new QTreeWidgetItem(m_cxMembers);
        row->setText(MemberName, PatientRowName(*patients));
        row->setText(MemberPatientId, QString::number(patientId));
        row->setIcon(MemberName, Picture(kPatientPicture));
        row->setCheckState(MemberPresence, Qt::Unchecked);
        row->setCheckState(MemberData, Qt::Unchecked);
        // The written rows are scanned from the start for each patient, and those with the same
        // patient id become children of the patient's row.
        for (written->First(); !written->Eof(); written->Next()) {
            if (written->FieldByName(kPatientId).AsInteger() != patientId)
                continue;
            const int moduleId = written->FieldByName(kModuleId).AsInteger();
            auto* child = new QTreeWidgetItem(row);
            child->setText(MemberName, moduleId == kContactModuleId   ? tr("Contact")
                                       : moduleId == kMeasureModuleId ? tr("Procedure")
                                                                      : QString());
            child->setText(MemberPatientId, QString::number(patientId));
            child->setData(MemberName, kChildRole, true);
            child->setData(MemberName, kDataRowRole, written->FieldByName(kDataRowId).AsInteger());
            child->setData(MemberName, kDataModuleRole, moduleId);
            child->setFlags(child->flags() & ~Qt::ItemIsUserCheckable);
        }
    }
    // Ticks the first top-level row whose id matches and ignores attendees without a row. Each
    // call compares one id column only: with a patient 12 and a user 12 in the list, attendance of
    // patient 12 ticks the patient's row, as the user's row has an empty patient id.
    const auto tick = [this](DataSet& attending, MemberColumn idColumn, const QString& field) {
        for (attending.First(); !attending.Eof(); attending.Next())
            for (int i = 0; i < m_cxMembers->topLevelItemCount(); ++i)
                if (QTreeWidgetItem* row = m_cxMembers->topLevelItem(i);
                    row->text(idColumn) == QString::number(attending.FieldByName(field).AsInteger())) {
                    row->setCheckState(MemberPresence, Qt::Checked);
                    break;
                }
    };
    tick(*attendingPatients, MemberPatientId, kPatientId);
    tick(*attendingUsers, MemberUserId, kUserId);
    // Moved only now, since the loops above still use it. Save needs the bookings for the
    // appointment's start time and moves the cursor back to the first one itself.
    m_bookings = std::move(bookings);
    if (m_cxMembers->topLevelItemCount() > 0)
        m_cxMembers->setCurrentItem(m_cxMembers->topLevelItem(0));
}

// Works on top-level rows only, so the written rows below a patient get no check box. It marks the
// frame as modified even if no tick changed.
void TfrmGroupsPresDataEdit::MarkAll(int column, bool checked)
{
    for (int i = 0; i < m_cxMembers->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_cxMembers->topLevelItem(i);
        // Setting a check state on a user's row would make a box appear in the data column, where
        // that row has none.
        if (column == MemberData && row->text(MemberPatientId).isEmpty())
            continue;
        row->setCheckState(column, checked ? Qt::Checked : Qt::Unchecked);
    }
    MarkModified();
}

// Finds the top-level row by its stored module, not by its caption, which is translated. With
// create false a missing heading gives null, which AppendDataRows takes as nothing to write.
QTreeWidgetItem* TfrmGroupsPresDataEdit::Heading(const QString& module, bool create)
{
    for (int i = 0; i < m_cxData->topLevelItemCount(); ++i)
        if (m_cxData->topLevelItem(i)->data(0, kModuleRole).toString() == module)
            return m_cxData->topLevelItem(i);
    if (!create)
        return nullptr;
    auto* heading = new QTreeWidgetItem(m_cxData);
    heading->setText(0, module == kContactModule ? tr("Contact") : tr("Procedure"));
    heading->setData(0, kModuleRole, module);
    heading->setData(0, kHeaderRole, true);
    return heading;
}

// With replaced set, the same tree row is kept and its entry in m_items overwritten; otherwise a
// new row goes to the end of its heading. The replaced row has to be of the same module, since it
// is not moved to another heading.
void TfrmGroupsPresDataEdit::PutItem(const QString& module, const TZVDataRec& item, QTreeWidgetItem* replaced)
{
    QTreeWidgetItem* heading = Heading(module, true);
    QTreeWidgetItem* row = replaced ? replaced : new QTreeWidgetItem(heading);
    row->setText(0, item.Name);
    row->setData(0, kModuleRole, module);
    row->setData(0, kHeaderRole, false);
    m_items[row] = item;
    if (!item.Comment.isEmpty()) {
        // An item has at most one child, its comment. It is reused when the comment changes and
        // removed when the comment becomes empty, and it has no entry of its own in m_items.
        QTreeWidgetItem* comment = row->childCount() > 0 ? row->child(0) : new QTreeWidgetItem(row);
        comment->setText(0, item.Comment);
        comment->setData(0, kModuleRole, module);
    } else if (row->childCount() > 0) {
        delete row->takeChild(0);
    }
    heading->setExpanded(true);
    row->setExpanded(true);
    m_cxData->setCurrentItem(row);
    // Set after setCurrentItem, whose signal runs UpdateDataButtons and may enable Edit. Edit ends
    // up off here until UpdateDataButtons runs again.
    m_btnDelete->setEnabled(true);
    m_btnEdit->setEnabled(false);
    MarkModified();
}

void TfrmGroupsPresDataEdit::OpenItem()
{
    if (m_cbxDataMod->currentIndex() == 0)
        EditContact(nullptr);
    else
        EditMeasure(nullptr);
}

// Opens the contact dialog for the current casebook. A null replaced adds an item and starts from
// the group's default contact type; otherwise the dialog starts from the stored values.
void TfrmGroupsPresDataEdit::EditContact(QTreeWidgetItem* replaced)
{
    const int journalTypeId = m_cbxCaseBookNames->currentData().toInt();
    TZVGroupContact dialog(FacadeProxy::Call(Module().Session(), GetContactTypes, journalTypeId), this);
    dialog.Contacts().Remember().hide();
    if (replaced) {
        const TZVDataRec& item = m_items.at(replaced);
        // The term id is kept as text, so a selected id 42 is stored as "42" and turned back into
        // 42 here. An empty key means that nothing is preselected.
        dialog.SetPreselected(item.Key.isEmpty() ? kNone : item.Key.toInt());
        dialog.Comment().setPlainText(item.Comment);
    } else {
        dialog.SetPreselected(m_defaultContactTypeId);
    }
    // Accepting without a selected contact type counts as cancelling, so no item without a valid
    // term id comes from this dialog.
    if (dialog.exec() != QDialog::Accepted || dialog.Contacts().GetSelectedTermID() <= 0)
        return;
    PutItem(kContactModule,
            {QString::number(dialog.Contacts().GetSelectedTermID()), dialog.Contacts().GetSelectedName(),
             dialog.Comment().toPlainText(), 0},
            replaced);
}

void TfrmGroupsPresDataEdit::EditMeasure(QTreeWidgetItem* replaced)
{
    TZVGroupMeasure dialog(Module().Session(), m_cbxCaseBookNames->currentData().toInt(), this);
    if (replaced) {
        const TZVDataRec& item = m_items.at(replaced);
        dialog.Measure().Comment().setPlainText(item.Comment);
        dialog.Measure().SetPreset(item.MeasureListID, item.Key, item.Name);
    }
    // Runs after SetPreset, so that an edited item's list, code and name are in place when the
    // dialog initialises.
    dialog.Measure().Initialise();
    // The name decides whether something was chosen. The code may be empty, and AppendDataRows
    // then leaves the Code field unset.
    if (dialog.exec() != QDialog::Accepted || dialog.Measure().PresetName().isEmpty())
        return;
    PutItem(kMeasureModule,
            {dialog.Measure().PresetCode(), dialog.Measure().PresetName(), dialog.Measure().Comment().toPlainText(),
             dialog.Measure().CurrentListID()},
            replaced);
}

void TfrmGroupsPresDataEdit::EditItem()
{
    QTreeWidgetItem* row = m_cxData->currentItem();
    if (!row) {
        m_cbxDataMod->setFocus();
        return;
    }
    // The current row may be the comment below an item. It has no entry in m_items, so the edit
    // goes to its parent; a heading has neither an entry nor a parent and falls through without a
    // dialog.
    if (!m_items.contains(row) && row->parent() && m_items.contains(row->parent()))
        row = row->parent();
    if (m_items.contains(row)) {
        if (row->data(0, kModuleRole).toString() == kContactModule)
            EditContact(row);
        else
            EditMeasure(row);
    }
    // PutItem leaves Edit disabled, and this brings the buttons back in line with the current row.
    UpdateDataButtons();
}

// Deletes the current item, or a whole heading with its items. A comment row stands for the item
// above it, as in EditItem.
void TfrmGroupsPresDataEdit::DeleteItem()
{
    QTreeWidgetItem* row = m_cxData->currentItem();
    if (!row)
        return;
    if (!m_items.contains(row) && row->parent() && m_items.contains(row->parent()))
        row = row->parent();
    QTreeWidgetItem* heading = row->data(0, kHeaderRole).toBool() ? row : row->parent();
    if (row == heading) {
        // A heading with a single item goes without a question; with two or more the user has to
        // confirm, and any answer but OK leaves everything as it was.
        if (heading->childCount() > 1 && ShowMessageDlg(tr("All") + u' ' + heading->text(0) + tr("-data will be deleted."),
                                                        MsgDlgType::mtConfirmation, mbOKCancel) != mrOk)
            return;
        // Deleting the heading frees its child rows too, so their entries go first. A pointer left
        // behind in m_items could later match a new row created at the same address.
        for (int i = 0; i < heading->childCount(); ++i)
            m_items.erase(heading->child(i));
        delete heading;
    } else {
        m_items.erase(row);
        delete row;
        // An empty heading is removed with its last item, because UpdateDataButtons takes any
        // top-level row as a sign that there is something to delete.
        if (heading && heading->childCount() == 0)
            delete heading;
    }
    if (m_cxData->topLevelItemCount() == 0)
        m_cbxDataMod->setFocus();
    else
        m_cxData->setCurrentItem(m_cxData->topLevelItem(0));
    UpdateDataButtons();
    MarkModified();
}

void TfrmGroupsPresDataEdit::UpdateDataButtons()
{
    // A change of the current row also ends up here, and without this test it could enable the
    // buttons of a locked data side.
    if (!DataUnlocked())
        return;
    const QTreeWidgetItem* row = m_cxData->currentItem();
    m_btnDelete->setEnabled(m_cxData->topLevelItemCount() > 0);
    m_btnEdit->setEnabled(m_cxData->topLevelItemCount() > 0 && row && !row->data(0, kHeaderRole).toBool());
}

// Adds one row per listed item of the module and patient ticked for data: two contacts and three
// ticked patients give six rows. The attendance tick plays no part. The appointment's cursor must
// already stand on the booking whose start is wanted.
void TfrmGroupsPresDataEdit::AppendDataRows(DataSet& rows, const QString& module, const DataSet& appointment)
{
    QTreeWidgetItem* heading = Heading(module, false);
    if (!heading)
        return;
    const int journalTypeId = m_cbxCaseBookNames->currentData().toInt();
    const bool useTime = m_cbxCaseBookNames->currentData(kUseTimeRole).toBool();
    // User bookings start a millisecond late; the rows keep the appointment's whole seconds.
    QDateTime start = appointment.FieldByName(kAppStart).AsDateTime();
    // A start of 10:00:00.001 becomes 10:00:00.000.
    start = start.addMSecs(-start.time().msec());
    const FacadeSession session = Module().Session();
    for (int i = 0; i < heading->childCount(); ++i) {
        const TZVDataRec& item = m_items.at(heading->child(i));
        for (int p = 0; p < m_cxMembers->topLevelItemCount(); ++p) {
            const QTreeWidgetItem* member = m_cxMembers->topLevelItem(p);
            // Users are skipped by their empty patient id, and written child rows are not visited,
            // as only top-level rows are counted.
            if (member->text(MemberPatientId).isEmpty() || member->checkState(MemberData) != Qt::Checked)
                continue;
            const int patientId = member->text(MemberPatientId).toInt();
            rows.Append();
            rows.FieldByName(QStringLiteral("UnitID")).SetAsInteger(session.unitId);
            rows.FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(journalTypeId);
            rows.FieldByName(QStringLiteral("UseTime")).SetAsBoolean(useTime);
            // A casebook that uses time gets the start itself, say 10:00; otherwise the row is
            // dated at the start of that day.
            rows.FieldByName(QStringLiteral("DataDate")).SetAsDateTime(useTime ? start : start.date().startOfDay());
            rows.FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(SessionFrameData().LoginUser().DataID());
            if (Party())
                rows.FieldByName(QStringLiteral("CreatedBy")).SetAsInteger(Party()->CareLiable().DataID());
            rows.FieldByName(QStringLiteral("Private")).SetAsBoolean(SessionFrameData().GetPatient(patientId).isPrivate);
            rows.FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
            rows.FieldByName(kName).SetAsString(item.Name);
            rows.FieldByName(kComment).SetAsString(item.Comment);
            // The key means different things by module: a term id, stored as a number, for a
            // contact, and a code, stored as text, for a procedure. An empty key leaves the field
            // unset.
            if (module == kContactModule) {
                if (!item.Key.isEmpty())
                    rows.FieldByName(QStringLiteral("TermID")).SetAsInteger(item.Key.toInt());
            } else {
                if (!item.Key.isEmpty())
                    rows.FieldByName(QStringLiteral("Code")).SetAsString(item.Key);
                rows.FieldByName(QStringLiteral("MeasureListId")).SetAsInteger(item.MeasureListID);
            }
            rows.Post();
        }
    }
}

// Needs a loaded appointment, since m_bookings is read below. Attendance is written before the
// data rows, and an exception from one of the calls skips the notifications and ClearModified, so
// the frame still counts as modified.
bool TfrmGroupsPresDataEdit::Save()
{
    TZVToolFrame::Save();
    QList<int> patientIds;
    QList<int> userIds;
    for (int i = 0; i < m_cxMembers->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = m_cxMembers->topLevelItem(i);
        if (row->checkState(MemberPresence) != Qt::Checked)
            continue;
        // A row goes into one list only, with the patient id tested first. Unticked members are in
        // neither list, so the call receives just those present.
        if (!row->text(MemberPatientId).isEmpty())
            patientIds << row->text(MemberPatientId).toInt();
        else if (!row->text(MemberUserId).isEmpty())
            userIds << row->text(MemberUserId).toInt();
    }
    const FacadeSession session = Module().Session();
    FacadeProxy::Call(session, SaveAttendance, m_appointmentId, patientIds, userIds);
    const FacadeDataSet contacts = FacadeProxy::Call(session, NewContactRows);
    const FacadeDataSet measures = FacadeProxy::Call(session, NewMeasureRows);
    m_bookings->First();
    AppendDataRows(*contacts, kContactModule, *m_bookings);
    AppendDataRows(*measures, kMeasureModule, *m_bookings);
    // The two kinds are sent separately, and a kind without rows causes no call.
    if (contacts->RecordCount() > 0)
        FacadeProxy::Call(session, SaveContactRows, *contacts, m_appointmentId);
    if (measures->RecordCount() > 0)
        FacadeProxy::Call(session, SaveMeasureRows, *measures, m_appointmentId);
    // Other frames are told only after all writes have gone through.
    if (ViewState() == TViewState::vsNew)
        PostDataRowAdded();
    else
        PostDataRowChanged(0);
    PostModuleNotifyAll(-1);
    ClearModified();
    return true;
}

void TfrmGroupsPresDataEdit::UpdateButtons()
{
    // Save is offered only while there is something unsaved.
    m_btnSave->setEnabled(IsModified());
}

} // namespace qor
