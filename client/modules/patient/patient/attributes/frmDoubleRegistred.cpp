/*
 * Shows the master and the children of a patient's double registration and lets the user choose or
 * remove the master or open a child's casebook. A load fills two data sets from the server and
 * copies the master into the m_master members; edits change those members alone. The stored row
 * thus stays as the reference against which SavePage decides what to send. An ID of 0 in
 * m_masterPatientId stands for no master, and the labels, the Delete button and saving go by it.
 * The owner's handler hears of a change when it is made, before anything is saved.
 */
#include "frmDoubleRegistred.h"

#include "Attrib_Patient.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "PatTypes.h"
#include "PatientFinder.h"
#include "ZVFrameData.h"
#include "ZVPatient.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

// Contains a non-ASCII character, so it is turned into a QString with fromUtf8 where it is shown.
const char kDoubleRegisteredWithSelfMessage[] = "Can\u00B4t be doubleregisterd with it self";
const char kAlreadyDoubleRegisteredMessage[] = "Selected patient already dublegegisterd with ";

namespace {

// The fields of the master and children rows, spelt as the patient row spells them.
using EditPatientFacade::Fields::kBirthDate;
using EditPatientFacade::Fields::kCodeNumber;
using EditPatientFacade::Fields::kCodeNumberType;
using EditPatientFacade::Fields::kName;
using EditPatientFacade::Fields::kPatientID;
const QString kShownCodeNumberType = QStringLiteral("C");
// Column 0 of a child's item keeps the patient ID here as text; btnLoadClick turns it back into a
// number.
constexpr int kChildIdRole = Qt::UserRole;

QLabel* NewValueLabel(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    return label;
}

// Created without a parent: adding the button to a layout that belongs to a group box hands it to
// that box, which then owns it.
QPushButton* NewButton(const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    return button;
}

// Code numbers are shown for the type "C" only.
QString ShownCodeNumber(const QString& codeNumber, const QString& codeNumberType)
{
    // With type "C" the number "123" is shown as "123"; with another type the cell or label stays
    // blank, although the row still has a number.
    return codeNumberType == kShownCodeNumberType ? codeNumber : QString();
}

QString DateText(const Field& field)
{
    return field.IsNull() ? QString() : DateToShortStr(false, field.AsDateTime());
}

} // namespace

// Both data sets start as empty objects, not null, so StoredMaster(), ChildRows() and SavePage can
// dereference them before the first load. The controls must exist before UpdateControls, which
// uses them unchecked.
TAttrib_DoubleRegistred::TAttrib_DoubleRegistred(QWidget* owner)
    : TZVEditPropertyFrame(owner), m_storedMaster(std::make_unique<DataSet>()), m_childRows(std::make_unique<DataSet>())
{
    setObjectName(QStringLiteral("Attrib_DoubleRegistred"));
    SetCaption(tr("Double registred"));
    SetHelpContext(this, kHelpContext);
    BuildControls();
    UpdateControls();
}

// Defined here because the header only declares DataSet, and unique_ptr needs the complete type to
// delete it.
TAttrib_DoubleRegistred::~TAttrib_DoubleRegistred() = default;

// --- Construction ---

void TAttrib_DoubleRegistred::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildMasterGroup());
    layout->addWidget(BuildChildrenGroup(), 1);
}

QWidget* TAttrib_DoubleRegistred::BuildMasterGroup()
{
    auto* group = new QGroupBox(tr("Double registered"));
    group->setObjectName(QStringLiteral("grpRegMaster"));
    m_lblMasterCodeNumber = NewValueLabel(QStringLiteral("lblMasterCodeNumber"));
    m_lblBirthDate = NewValueLabel(QStringLiteral("lblBirthDate"));
    m_lblName = NewValueLabel(QStringLiteral("lblName"));
    auto* grid = new QGridLayout(group);
    const std::pair<QString, QLabel*> rows[] = {{tr("Patient ID:"), m_lblMasterCodeNumber},
                                                {tr("Birthdate:"), m_lblBirthDate},
                                                {tr("Name:"), m_lblName}};
    int row = 0;
    for (const auto& [caption, value] : rows) {
        auto* label = new QLabel(caption);
        grid->addWidget(label, row, 0);
        grid->addWidget(value, row, 1);
        // Captions and values both go into the list, so UpdateControls can grey out the whole
        // block when the patient has children.
        m_masterLabels << label << value;
        ++row;
    }
    grid->setColumnStretch(1, 1);

    m_btnSelectDoubleReg = NewButton(QStringLiteral("btnSelectDoubleReg"), tr("&Select..."));
    m_btnDelete = NewButton(QStringLiteral("btnDelete"), tr("Delete"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnSelectDoubleReg);
    buttons->addWidget(m_btnDelete);
    // The loop leaves row at 3, the first free grid row, and the buttons span both columns there.
    grid->addLayout(buttons, row, 0, 1, 2);
    connect(m_btnSelectDoubleReg, &QPushButton::clicked, this, &TAttrib_DoubleRegistred::btnSelectDoubleRegClick);
    connect(m_btnDelete, &QPushButton::clicked, this, &TAttrib_DoubleRegistred::btnDeleteClick);
    return group;
}

QWidget* TAttrib_DoubleRegistred::BuildChildrenGroup()
{
    auto* group = new QGroupBox(tr("Double registered with"));
    group->setObjectName(QStringLiteral("gboxRegChilden"));
    group->setToolTip(group->title());
    m_listView1 = new QTreeWidget;
    m_listView1->setObjectName(QStringLiteral("ListView1"));
    m_listView1->setColumnCount(2);
    m_listView1->setHeaderLabels({tr("Patient ID"), tr("Name")});
    m_listView1->setRootIsDecorated(false);
    m_listView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listView1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listView1->header()->setStretchLastSection(true);
    m_listView1->header()->resizeSection(0, kCodeNumberColumnWidth);
    m_btnLoad = NewButton(QStringLiteral("btnLoad"), tr("&Open"));
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_listView1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnLoad);
    layout->addLayout(buttons);
    // Without this connection the Open button would not follow the selection, as it is enabled
    // only in UpdateControls.
    connect(m_listView1, &QTreeWidget::itemSelectionChanged, this, &TAttrib_DoubleRegistred::UpdateControls);
    connect(m_btnLoad, &QPushButton::clicked, this, &TAttrib_DoubleRegistred::btnLoadClick);
    return group;
}

// --- Loading and showing ---

void TAttrib_DoubleRegistred::ActivatePage()
{
    if (!Loaded())
        LoadDoubleReg();
    TZVEditPropertyFrame::ActivatePage();
}

void TAttrib_DoubleRegistred::RefreshPage()
{
    LoadDoubleReg();
}

// The calls replace the data set objects themselves, so references obtained earlier from
// StoredMaster() or ChildRows() must not be kept across a load.
void TAttrib_DoubleRegistred::LoadDoubleReg()
{
    ClearModified();
    TZVFrameData& session = SessionFrameData();
    m_storedMaster = FacadeProxy::Call(session.Facade(), EditPatientFacade::GetDoubleRegMaster, PatientID());
    m_childRows = FacadeProxy::Call(session.Facade(), EditPatientFacade::GetDoubleRegChildren, PatientID());
    if (m_storedMaster->IsEmpty())
        ClearMaster();
    else
        TakeStoredMaster();
    ShowMaster();
    FillChildren();
    // ShowMaster has already updated the controls, but with m_hasChildren from before this load.
    // FillChildren sets the new value, so the Select button and the labels need this second pass.
    UpdateControls();
}

void TAttrib_DoubleRegistred::ClearMaster()
{
    m_masterName.clear();
    m_masterBirthDate.clear();
    m_masterCodeNumber.clear();
    m_masterCodeNumberType.clear();
    m_masterPatientId = 0;
}

void TAttrib_DoubleRegistred::TakeStoredMaster()
{
    m_storedMaster->First();
    m_masterName = m_storedMaster->FieldByName(kName).AsString();
    m_masterBirthDate = DateText(m_storedMaster->FieldByName(kBirthDate));
    m_masterCodeNumber = m_storedMaster->FieldByName(kCodeNumber).AsString();
    m_masterCodeNumberType = m_storedMaster->FieldByName(kCodeNumberType).AsString();
    m_masterPatientId = m_storedMaster->FieldByName(kPatientID).AsInteger();
}

// Leaves m_storedMaster alone. Overwriting it here would make the new master look like the stored
// one, and SavePage would send nothing.
void TAttrib_DoubleRegistred::TakeMaster(const TZVPatient& patient)
{
    m_masterName = patient.Name();
    m_masterBirthDate = patient.BirthDateText();
    m_masterCodeNumber = patient.CodeNumber();
    m_masterCodeNumberType = patient.CodeNumberType();
    m_masterPatientId = patient.ID();
}

void TAttrib_DoubleRegistred::ShowMaster()
{
    // Without a master the three labels are blanked, so no text of a removed master stays behind.
    const bool shown = m_masterPatientId > 0;
    m_lblMasterCodeNumber->setText(shown ? ShownCodeNumber(m_masterCodeNumber, m_masterCodeNumberType) : QString());
    m_lblName->setText(shown ? m_masterName : QString());
    m_lblBirthDate->setText(shown ? m_masterBirthDate : QString());
    UpdateControls();
}

void TAttrib_DoubleRegistred::FillChildren()
{
    // Taken from the rows and not from the list; it blocks choosing a master until the next load.
    m_hasChildren = !m_childRows->IsEmpty();
    m_listView1->clear();
    for (m_childRows->First(); !m_childRows->Eof(); m_childRows->Next()) {
        auto* item = new QTreeWidgetItem(m_listView1);
        item->setText(0, ShownCodeNumber(m_childRows->FieldByName(kCodeNumber).AsString(),
                                         m_childRows->FieldByName(kCodeNumberType).AsString()));
        item->setText(1, m_childRows->FieldByName(kName).AsString());
        item->setData(0, kChildIdRole, m_childRows->FieldByName(kPatientID).AsString());
    }
}

void TAttrib_DoubleRegistred::UpdateControls()
{
    m_btnDelete->setEnabled(m_masterPatientId > 0);
    // The current item of a tree can be unselected, so both conditions are tested, here and again
    // in btnLoadClick.
    m_btnLoad->setEnabled(m_listView1->currentItem() && m_listView1->currentItem()->isSelected());
    // Only choosing is blocked by children. Delete depends on the master alone, so a master that
    // is present can still be removed.
    m_btnSelectDoubleReg->setEnabled(!m_hasChildren);
    for (QLabel* label : std::as_const(m_masterLabels))
        label->setEnabled(!m_hasChildren);
}

void TAttrib_DoubleRegistred::FireDoubleRegChanged(bool value)
{
    if (m_onDoubleRegChanged)
        m_onDoubleRegChanged(this, value);
}

// --- Choosing, removing and opening ---

void TAttrib_DoubleRegistred::btnSelectDoubleRegClick()
{
    // No value ends the method with the page untouched. An empty list still marks the page as
    // modified but leaves the master as it is.
    const std::optional<TDynIntegerArray> chosen = RequirePatientFinder().ChoosePatients(false);
    if (!chosen)
        return;
    MarkModified();
    if (chosen->isEmpty())
        return;
    const TZVPatient patient = SessionFrameData().GetPatient(chosen->first());
    // Compared before HasMaster because this test needs only the two IDs, while HasMaster makes a
    // server call.
    if (IsSelf(patient)) {
        MessageDlgDefault(QString::fromUtf8(kDoubleRegisteredWithSelfMessage), MsgDlgType::mtError, mbOK, mbOK, 0);
        return;
    }
    if (HasMaster(patient))
        return;
    {
        const TZVFrameBusyScope busy(*this);
        TakeMaster(patient);
        // Comes after TakeMaster, so a handler that asks for MasterPatientID() already gets the
        // new master.
        FireDoubleRegChanged(true);
        ShowMaster();
    }
    UpdateControls();
}

bool TAttrib_DoubleRegistred::IsSelf(const TZVPatient& patient) const
{
    return patient.ID() == PatientID();
}

// Tells the user when the patient is already a double of some master.
bool TAttrib_DoubleRegistred::HasMaster(const TZVPatient& patient) const
{
    TZVFrameData& session = SessionFrameData();
    const std::unique_ptr<DataSet> master = FacadeProxy::Call(session.Facade(), EditPatientFacade::GetDoubleRegMaster,
                                                              patient.ID());
    if (master->IsEmpty())
        return false;
    master->First();
    // A row whose master ID is 0 counts as no master, just like an empty result.
    if (master->FieldByName(kPatientID).AsInteger() == 0)
        return false;
    MessageDlgDefault(QString::fromUtf8(kAlreadyDoubleRegisteredMessage) + master->FieldByName(kName).AsString(),
                      MsgDlgType::mtInformation, mbOK, mbOK, 0);
    return true;
}

void TAttrib_DoubleRegistred::btnDeleteClick()
{
    // Only the members are emptied here; the registration on the server stays until SavePage finds
    // a stored master and no edited one.
    MarkModified();
    ClearMaster();
    ShowMaster();
    FireDoubleRegChanged(false);
    UpdateControls();
    // ShowMaster has just disabled the Delete button, so the focus is moved to the page.
    setFocus();
}

void TAttrib_DoubleRegistred::btnLoadClick()
{
    const QTreeWidgetItem* child = m_listView1->currentItem();
    if (!child || !child->isSelected())
        return;
    // Text that is not a number would give ID 0, so the flag is checked and no casebook is opened
    // for it.
    bool isNumber = false;
    const int childPatientId = child->data(0, kChildIdRole).toString().toInt(&isNumber);
    if (!isNumber)
        return;
    // The command is built as an object and passed on as its text form.
    SessionFrameData().ExecuteCommand(OpenCasebookCommand(childPatientId));
}

// The child's casebook of the active casebook's type, with pop-ups and without the default macro.
QString TAttrib_DoubleRegistred::OpenCasebookCommand(int childPatientId) const
{
    TZVMacroCommand command;
    TZVOpenJournalCommand& journal = command.Journal();
    journal.SetJournalTypeID(SessionFrameData().GetActiveJournalTypeID());
    journal.SetPatientID(childPatientId);
    journal.SetShowPopUps(true);
    journal.SetRunDefaultMacro(false);
    journal.WorkFor().SetUserID(-1);
    journal.WorkFor().SetShow(false);
    return command.ToString();
}

// --- Saving ---

void TAttrib_DoubleRegistred::SavePage()
{
    if (!Modified())
        return;
    // Stays 0 when no master was loaded, which makes it comparable with m_masterPatientId.
    int stored = 0;
    if (!m_storedMaster->IsEmpty()) {
        m_storedMaster->First();
        stored = m_storedMaster->FieldByName(kPatientID).AsInteger();
    }
    TZVFrameData& session = SessionFrameData();
    // With 5 stored and 0 edited the registration is removed. With 0 or 5 stored and 7 edited,
    // SetDoubleReg is called with 7, without a removal first. With 5 stored and 5 edited neither
    // branch runs, even though the page is marked as modified. The master's ID is the first
    // argument and this patient's the second.
    if (stored > 0 && m_masterPatientId <= 0)
        FacadeProxy::Call(session.Facade(), EditPatientFacade::RemoveDoubleReg, PatientID());
    else if (m_masterPatientId > 0 && m_masterPatientId != stored)
        FacadeProxy::Call(session.Facade(), EditPatientFacade::SetDoubleReg, m_masterPatientId, PatientID());
}

// Edits reach the server only through SavePage, so cancelling has nothing to send.
void TAttrib_DoubleRegistred::CancelPage() {}

} // namespace qor
