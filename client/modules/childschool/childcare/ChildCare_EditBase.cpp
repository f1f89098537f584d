/*
 * Provides the common course of the child care editors: building the controls, loading or creating
 * the row, tracking changes, maintaining the entry list and closing after a save.
 * InitializeFrame() fixes the order, and the derived class fills the gaps through its hooks. The
 * row data, the current entry id and the initialized flag are shared between these steps. A
 * derived constructor has to add the entry row before the frame is initialized, because the button
 * rules and address labels use its widgets without a check. Adding or removing an entry changes
 * the register at once, independently of saving the row.
 */
#include "ChildCare_EditBase.h"

#include "ChildCareFacade.h"
#include "ChildCare_Data.h"
#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FieldLabel.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "PartyToolBars.h"
#include "ZVAddressFormList.h"
#include "ZVAutoCorrection.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmVersionInfo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace ChildCareFacade::Fields;

// Set on the Save button and used again in UpdateButtons() to look up its state; both must use the
// same value.
constexpr int kSaveButtonTag = 7;
constexpr int kBorderWidth = 10;

} // namespace

TfrmChildCareEditBase::TfrmChildCareEditBase(TChildCareKind kind, const TEditTexts& texts, QWidget* owner, TZVBusDispatcher& bus)
    : TZVButtonsToolFrame(owner, bus), m_kind(kind), m_texts(texts)
{
    SetModuleId(TModuleID::miChildCare);
    // Stands until LoadFromCommand() replaces it for vsEdit.
    SetCaption(texts.newCaption);
    SetCanRefresh(true);
    SetCanCopyLink(true);
    SetHelpContext(this, texts.helpContext);
    BuildControls();
}

// Defined here, where DataSet is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete it.
TfrmChildCareEditBase::~TfrmChildCareEditBase() = default;

void TfrmChildCareEditBase::BuildControls()
{
    AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"));
    m_btnSave = AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"));
    m_btnSave->setProperty("tag", kSaveButtonTag);
    m_btnSave->setEnabled(false);
    connect(m_btnSave, &QToolButton::clicked, this, &TfrmChildCareEditBase::SaveClicked);

    TZVShadowPanel& back = *BackPanel();
    m_pnlEdit = Named(new QWidget(&back), QStringLiteral("pnlEdit"));
    m_form = new QGridLayout(m_pnlEdit);
    auto* backLayout = new QVBoxLayout(&back);
    backLayout->setContentsMargins(kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth);
    backLayout->addWidget(m_pnlEdit);
    backLayout->addStretch();

    // Created here but placed by the derived class with AddFormRow(), so that each editor decides
    // captions and row order.
    m_ddcalRegistered = Named(new TZVDropDownMonthCalendar(m_pnlEdit), QStringLiteral("ddcalRegistered"));
    m_ddcalDischarged = Named(new TZVDropDownMonthCalendar(m_pnlEdit), QStringLiteral("ddcalDischarged"));
    // A period may be open-ended: LoadRecord() passes an empty date when the end is null.
    m_ddcalDischarged->SetAllowEmpty(true);
    for (TZVDropDownMonthCalendar* date : {m_ddcalRegistered, m_ddcalDischarged})
        connect(date, &TZVDropDownMonthCalendar::OnChange, this, &TfrmChildCareEditBase::ChangedData);

    m_versionInfo = Named(new TfrmVersionInfo(this), QStringLiteral("VersionInfo"));
    WorkColumn().addWidget(m_versionInfo);
}

QLabel* TfrmChildCareEditBase::AddFormRow(const QString& caption, QWidget* control)
{
    // Read once before anything is added, since adding the label makes the row count grow and the
    // control would land one row lower.
    const int row = m_form->rowCount();
    QLabel* label = NewFieldLabel(caption, *control);
    m_form->addWidget(label, row, 0);
    m_form->addWidget(control, row, 1);
    return label;
}

void TfrmChildCareEditBase::AddEntryRow(const QString& caption)
{
    auto* entry = new QWidget(m_pnlEdit);
    m_entryList = Named(new QComboBox(entry), m_texts.listName);
    m_entryList->setMinimumWidth(220);
    m_btnNew = Named(new QPushButton(tr("&New..."), entry), m_texts.newButtonName);
    m_btnRemove = Named(new QPushButton(tr("&Remove..."), entry), m_texts.removeButtonName);
    auto* line = new QHBoxLayout(entry);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(m_entryList, 1);
    line->addWidget(m_btnNew);
    line->addWidget(m_btnRemove);
    AddFormRow(caption, entry);
    m_lblAddress = Named(new QLabel(m_pnlEdit), QStringLiteral("lblAddress"));
    m_lblZipCode = Named(new QLabel(m_pnlEdit), QStringLiteral("lblZipCode"));
    // The address lines take the two rows below the list, in the control column and without
    // captions. The second holds both zip code and city.
    const int row = m_form->rowCount();
    m_form->addWidget(m_lblAddress, row, 1);
    m_form->addWidget(m_lblZipCode, row + 1, 1);
    connect(m_btnNew, &QPushButton::clicked, this, &TfrmChildCareEditBase::NewEntry);
    connect(m_btnRemove, &QPushButton::clicked, this, &TfrmChildCareEditBase::RemoveEntry);
}

void TfrmChildCareEditBase::AddCommentRow(const QString& caption)
{
    m_memInfoComment = Named(new QPlainTextEdit(m_pnlEdit), QStringLiteral("memInfoComment"));
    m_memInfoComment->setFixedHeight(80);
    AddFormRow(caption, m_memInfoComment);
    connect(m_memInfoComment, &QPlainTextEdit::textChanged, this, &TfrmChildCareEditBase::ChangedData);
    AutoCorrection().Attach(m_memInfoComment);
}

TZVChildCareData& TfrmChildCareEditBase::Module() const
{
    return ChildCareModuleOf(*this);
}

// The order matters. Loading sets the entry id that FillEntryList() selects, and AfterInitialize()
// can rely on a filled list. The flag is raised only then, so that the values set while loading do
// not count as changes, and the buttons are worked out last from the final state.
void TfrmChildCareEditBase::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    SetupVersionInfo();
    LoadFromCommand();
    FillEntryList();
    AfterInitialize();
    m_initialized = true;
    UpdateButtons();
}

// The field names must be known before LoadRecord() hands the strip a row.
void TfrmChildCareEditBase::SetupVersionInfo()
{
    m_versionInfo->SetParty(Party());
    m_versionInfo->SetFieldNames(kVersion, kCreatedBy, kCreated);
    m_versionInfo->SetDropButtonVisible(false);
}

// View states other than vsEdit and vsNew load nothing and leave the row data null.
void TfrmChildCareEditBase::LoadFromCommand()
{
    TZVModuleParamCommand params(Params());
    m_itemGuid = params.ParamList().GetParam(kCCGUIDParam).trimmed();
    if (ViewState() == TViewState::vsEdit) {
        LoadRecord();
        SetCaption(m_texts.editCaption);
        m_versionInfo->setVisible(true);
    } else if (ViewState() == TViewState::vsNew) {
        NewRecord();
        const TZVFrameBusyScope busy(*this);
        m_ddcalRegistered->SetDate(Today());
        m_versionInfo->setVisible(false);
    }
}

// Asks for the newest version, as no version number is passed. When no row comes back, the
// controls keep their initial values and LoadControls() is not called.
void TfrmChildCareEditBase::LoadRecord()
{
    ReplaceRowData(Module().LoadRecord(m_kind, m_itemGuid));
    m_rowData->First();
    if (m_rowData->IsEmpty())
        return;
    m_versionInfo->LoadFromRow(*m_rowData);
    // Held to the end of the method, so it also covers what LoadControls() sets.
    const TZVFrameBusyScope busy(*this);
    const DataSet& row = *m_rowData;
    // The comment row is optional for a derived editor, and admissions keep their comment in a
    // different field from the other kinds.
    if (m_memInfoComment)
        m_memInfoComment->setPlainText(
            row.FieldByName(m_kind == TChildCareKind::ckAdmission ? kAdmitComment : kComment).AsString());
    m_ddcalRegistered->SetDate(row.FieldByName(kStartDate).AsDateTime().date());
    const Field& end = row.FieldByName(kEndDate);
    m_ddcalDischarged->SetDate(end.IsNull() ? QDate() : end.AsDateTime().date());
    LoadControls(row);
    m_rowVersion = row.FieldByName(kVersion).AsInteger();
}

void TfrmChildCareEditBase::ReplaceRowData(std::unique_ptr<DataSet> rows)
{
    m_rowData = std::move(rows);
}

// Requires row data and a party. An empty set gets a new row, otherwise the first row is edited,
// so repeated saves work on the same one. The caller fills in its fields and must post the row.
DataSet& TfrmChildCareEditBase::EditedRow()
{
    DataSet& row = *m_rowData;
    if (row.IsEmpty()) {
        row.Append();
    } else {
        row.First();
        row.Edit();
    }
    row.FieldByName(kCreatedBy).SetAsInteger(SessionFrameData().LoginUser().DataID());
    row.FieldByName(kCreated).SetAsDateTime(Party()->GetDataDate());
    return row;
}

void TfrmChildCareEditBase::AnnounceSaved()
{
    if (ViewState() == TViewState::vsEdit)
        PostDataRowChanged(-1);
    else
        PostDataRowAdded();
}

// Connected to the date and comment signals, which also fire when code sets the values; the two
// conditions filter those out.
void TfrmChildCareEditBase::ChangedData()
{
    if (IsIdle() && m_initialized)
        MarkModified();
}

int TfrmChildCareEditBase::ChosenEntryID() const
{
    return m_entryList && m_entryList->currentIndex() >= 0 ? m_entryList->currentData().toInt() : 0;
}

// With entries 4, 9 and 12, id 9 selects position 1 and returns true, while id 5 selects position
// 0 and returns false. An empty list ends with no selection.
bool TfrmChildCareEditBase::ChooseEntry(int id)
{
    const int index = m_entryList->findData(id);
    m_entryList->setCurrentIndex(index >= 0 ? index : (m_entryList->count() > 0 ? 0 : -1));
    return index >= 0;
}

void TfrmChildCareEditBase::ClearAddress()
{
    m_lblAddress->clear();
    m_lblZipCode->clear();
}

// Looks in the full register, so the address is found even if the list shows only a part of it.
void TfrmChildCareEditBase::ShowAddress()
{
    ClearAddress();
    const int id = ChosenEntryID();
    if (id <= 0)
        return;
    const std::unique_ptr<DataSet> entries = Register();
    int found = 0;
    for (entries->First(); !entries->Eof(); entries->Next()) {
        if (entries->FieldByName(kAddressId).AsInteger() != id)
            continue;
        ++found;
        m_lblAddress->setText(entries->FieldByName(kAddress1).AsString());
        m_lblZipCode->setText(entries->FieldByName(kZipCode).AsString() + QLatin1Char(' ') +
                              entries->FieldByName(kCity).AsString());
    }
    // Shows an address only for a unique match: two rows with the same id give a count of 2, and
    // the labels are emptied instead of showing the last one.
    if (found != 1)
        ClearAddress();
}

// Missing frame data counts as not being an administrator.
bool TfrmChildCareEditBase::IsAdministrator() const
{
    const TZVFrameData* frameData = FrameData();
    return frameData && frameData->AdminLevel() != 0;
}

// Save needs both an editable version and a change. A version that may not be edited also loses
// its changed mark. The entry buttons are only ever disabled here, and the derived class has the
// last word through UpdateOwnToolBar().
void TfrmChildCareEditBase::UpdateButtons()
{
    const bool canEdit = m_versionInfo->CanEdit();
    const FrameToolBarState states = EditFrameToolBarButtons(Party(), canEdit && IsModified(), ViewState(), ModuleId());
    if (const std::optional<bool> enabled = states.Enabled(kSaveButtonTag))
        m_btnSave->setEnabled(*enabled);
    if (!canEdit && IsModified())
        ClearModified();
    if (!IsAdministrator()) {
        m_btnNew->setEnabled(false);
        m_btnRemove->setEnabled(false);
    }
    UpdateOwnToolBar();
}

bool TfrmChildCareEditBase::IsSameCommand(const QString& paramCommand) const
{
    return IsSameNewOrPasteCommand(paramCommand, TZVChildCareData::kPasteLink);
}

// Empty, so printing does nothing in an editor that does not override it.
void TfrmChildCareEditBase::Print() {}

std::unique_ptr<DataSet> TfrmChildCareEditBase::Register() const
{
    const FacadeSession session = Module().Session();
    switch (m_kind) {
    case TChildCareKind::ckCentreRegistration:
        return FacadeProxy::Call(session, ChildCareFacade::GetCentres);
    case TChildCareKind::ckAdmission:
        return FacadeProxy::Call(session, ChildCareFacade::GetSchools);
    case TChildCareKind::ckCare:
        // Care places are fetched after the switch, which gives the function a return value on
        // every path.
        break;
    }
    return FacadeProxy::Call(session, ChildCareFacade::GetCarePlaces);
}

// The cases must pair with those of Register(), so that an entry is switched in the same register
// it is read from.
void TfrmChildCareEditBase::SetEntryActive(int addressId, bool active)
{
    const FacadeSession session = Module().Session();
    switch (m_kind) {
    case TChildCareKind::ckCentreRegistration:
        FacadeProxy::Call(session, ChildCareFacade::SetCentreActive, addressId, active);
        return;
    case TChildCareKind::ckAdmission:
        FacadeProxy::Call(session, ChildCareFacade::SetSchoolActive, addressId, active);
        return;
    case TChildCareKind::ckCare:
        FacadeProxy::Call(session, ChildCareFacade::SetCarePlaceActive, addressId, active);
        return;
    }
}

// Marks the frame modified without checking for idle or initialized, so a caller reacting to a
// list signal has to do that itself.
void TfrmChildCareEditBase::EntryChosen(int id)
{
    SetEntryID(id);
    if (id == 0) {
        m_btnRemove->setEnabled(false);
        ClearAddress();
    } else {
        m_btnRemove->setEnabled(IsAdministrator());
        ShowAddress();
    }
    MarkModified();
}

void TfrmChildCareEditBase::NewEntry()
{
    TZVAddressFormList addressBook(this);
    if (addressBook.exec() != QDialog::Accepted || addressBook.SelectedAddressID() <= 0)
        return;
    const int addressId = addressBook.SelectedAddressID();
    // Takes effect on the server immediately; cancelling the editor afterwards does not undo it.
    SetEntryActive(addressId, true);
    // Stored before the hook runs, because refilling the list selects the entry by this id.
    m_entryId = addressId;
    EntryAdded(addressId, addressBook.GetAddressField(addressId, kName));
}

void TfrmChildCareEditBase::EntryAdded(int, const QString&)
{
    FillEntryList();
    UpdateButtons();
}

void TfrmChildCareEditBase::RemoveEntry()
{
    const int id = ChosenEntryID();
    if (id <= 0)
        return;
    if (MessageDlgDefault(m_texts.removeQuestion, MsgDlgType::mtConfirmation, mbYesNo, mbYes, 0) == mrNo)
        return;
    // The entry is made inactive, not deleted, and like the activation this does not wait for
    // Save.
    SetEntryActive(id, false);
    EntryRemoved();
    // Comes after the hook because a refill that ends without a selection, as in
    // TfrmChildCareEdit, leaves the old address standing.
    ClearAddress();
}

// Leaves m_entryId unchanged; an editor that must forget the removed entry resets it in its
// override, as TfrmChildCareEdit does.
void TfrmChildCareEditBase::EntryRemoved()
{
    FillEntryList();
    UpdateButtons();
}

// A refused save returns false and leaves the editor open with its input.
void TfrmChildCareEditBase::SaveClicked()
{
    if (Save())
        CloseFrame();
}

} // namespace qor
