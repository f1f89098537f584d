/*
 * Keeps the patient's address rows in one data set and lets the user edit them through a filtered
 * list. Each list item carries the record number of its row, so a selection moves the data set to
 * that row and fills the edits from it. User changes go straight back into the row and mark the
 * page modified, but reach the server in SavePage only. Code that fills controls runs in a busy
 * scope, since the same change signals report both typing and filling. The active mark is kept in
 * the rows first; list icons and check box are then rebuilt from them.
 */
#include "frmOtherAddresses.h"

#include "Attrib_Patient.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetContent.h"
#include "DataSetHelpers.h"
#include "EditPatientFacade.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageList.h"
#include "ImageModules.h"
#include "PatTypes.h"
#include "PatientAddressFields.h"
#include "Patientattributes2_Data.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace qor {

namespace {

// The types offered for a new address run from 1 to 6. Zero means no type: IsListed skips such
// rows, and an empty choice in the combo box also reads as 0.
constexpr int kFirstAddressType = 1;
constexpr int kLastAddressType = 6;
constexpr int kTypeRole = Qt::UserRole;
// The row's record number at the time the list was filled. Adding or deleting rows can shift the
// numbers, so FillList has to follow such a change before the next selection.
constexpr int kRecordRole = Qt::UserRole + 1;

const QString kActive = PatientAddressFields::kActive;
const QString kDomiciled = PatientAddressFields::kDomiciled;
const QString kAddressType = PatientAddressFields::kAddressType;

// Qt reports the main key as Key_Return and the one of the numeric keypad as Key_Enter.
bool IsReturn(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// A listed address: typed and not the domicile address.
bool IsListed(const DataSet& rows)
{
    return !rows.FieldByName(kDomiciled).AsBoolean() && rows.FieldByName(kAddressType).AsInteger() > 0;
}

// Unlike IsListed this does not ask for a type, so an active row without a type counts too,
// although the list does not show it.
bool IsOtherActive(const DataSet& rows)
{
    return rows.FieldByName(kActive).AsBoolean() && !rows.FieldByName(kDomiciled).AsBoolean();
}

// Record numbers start at 1: record 3 is reached by First and a move of 2, record 1 by a move of
// 0.
void GotoRecord(DataSet& rows, int recordNumber)
{
    rows.First();
    rows.MoveBy(recordNumber - 1);
}

} // namespace

// The controls must exist before they are connected. UpdateControls comes last and disables the
// address group and Delete, as nothing is selected yet.
TAttrib_OtherAddresses::TAttrib_OtherAddresses(QWidget* owner) : TZVEditPropertyFrame(owner), m_rows(std::make_unique<DataSet>())
{
    setObjectName(QStringLiteral("frmOtherAddresses"));
    SetCaption(tr("Other addresses"));
    SetHelpContext(this, kHelpContext);
    BuildControls();
    ConnectHandlers();
    UpdateControls();
}

// Defined here because the header only declares DataSet, and the unique_ptr needs the complete
// type to delete it.
TAttrib_OtherAddresses::~TAttrib_OtherAddresses() = default;

// --- Construction ---

void TAttrib_OtherAddresses::BuildControls()
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(BuildTypeGroup(), 1);
    layout->addWidget(BuildAddressGroup(), 2);
}

QWidget* TAttrib_OtherAddresses::BuildTypeGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Address types"));
    group->setObjectName(QStringLiteral("grpAddAddress"));
    m_cmbAddressType = new QComboBox;
    m_cmbAddressType->setObjectName(QStringLiteral("cmbAddressType"));
    m_btnDoAddNewAddress = new QPushButton(QStringLiteral("&Add"));
    m_btnDoAddNewAddress->setObjectName(QStringLiteral("btnDoAddNewAddress"));
    m_btnDoAddNewAddress->setEnabled(false);
    // An auto default button in a dialog is pressed by Enter. Both buttons opt out, so Enter in
    // the page cannot add or delete an address by accident.
    m_btnDoAddNewAddress->setAutoDefault(false);
    m_btnDelete = new QPushButton(QStringLiteral("&Delete"));
    m_btnDelete->setObjectName(QStringLiteral("btnDelete"));
    m_btnDelete->setAutoDefault(false);

    m_listView1 = new QTreeWidget;
    m_listView1->setObjectName(QStringLiteral("ListView1"));
    m_listView1->setColumnCount(1);
    m_listView1->setHeaderHidden(true);
    m_listView1->setRootIsDecorated(false);
    m_listView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listView1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listView1->setIconSize(QSize(16, 16));

    auto* adding = new QHBoxLayout;
    adding->addWidget(m_cmbAddressType, 1);
    adding->addWidget(m_btnDoAddNewAddress);
    auto* layout = new QVBoxLayout(group);
    layout->addLayout(adding);
    layout->addWidget(m_listView1, 1);
    layout->addWidget(m_btnDelete, 0, Qt::AlignRight);
    return group;
}

QWidget* TAttrib_OtherAddresses::BuildAddressGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Address"));
    group->setObjectName(QStringLiteral("grpDomicileAddr"));
    m_grpDomicileAddr = group;
    // The object names are part of the data binding: ShowAddress and WriteAddress drop the first
    // three characters and use the rest as field name, so "edtZipCode" gives "ZipCode". Renaming
    // an edit breaks its field access.
    m_edtCareOf = Named(new QLineEdit, QStringLiteral("edtCareOf"));
    m_edtAddress1 = Named(new QLineEdit, QStringLiteral("edtAddress1"));
    m_edtAddress2 = Named(new QLineEdit, QStringLiteral("edtAddress2"));
    m_edtZipCode = Named(new QLineEdit, QStringLiteral("edtZipCode"));
    m_edtCity = Named(new QLineEdit, QStringLiteral("edtCity"));
    m_edtDistrict = Named(new QLineEdit, QStringLiteral("edtDistrict"));
    m_edtState = Named(new QLineEdit, QStringLiteral("edtState"));
    m_edtCountry = Named(new QLineEdit, QStringLiteral("edtCountry"));
    m_edtPhoneNumber = Named(new QLineEdit, QStringLiteral("edtPhoneNumber"));
    m_edtCityCode = Named(new QLineEdit, QStringLiteral("edtCityCode"));
    m_edtDistrictCode = Named(new QLineEdit, QStringLiteral("edtDistrictCode"));
    m_edtStateCode = Named(new QLineEdit, QStringLiteral("edtStateCode"));
    m_chkActiveAddress = new QCheckBox(QStringLiteral("Ac&tive address"));
    m_chkActiveAddress->setObjectName(QStringLiteral("chkActiveAddress"));

    auto* form = new QFormLayout(group);
    AddLabelledRow(*form, QStringLiteral("&Care of:"), m_edtCareOf);
    AddLabelledRow(*form, QStringLiteral("Address &1:"), m_edtAddress1);
    AddLabelledRow(*form, QStringLiteral("Address &2:"), m_edtAddress2);
    AddLabelledRow(*form, QStringLiteral("&Zipcode:"), m_edtZipCode);
    AddLabelledRow(*form, QStringLiteral("City:"), m_edtCity);
    AddLabelledRow(*form, QStringLiteral("District:"), m_edtDistrict);
    AddLabelledRow(*form, QStringLiteral("S&tate:"), m_edtState);
    AddLabelledRow(*form, QStringLiteral("Country:"), m_edtCountry);
    AddLabelledRow(*form, QStringLiteral("Phone:"), m_edtPhoneNumber);
    auto* codes = new QWidget;
    auto* codesLayout = new QHBoxLayout(codes);
    codesLayout->setContentsMargins(0, 0, 0, 0);
    codesLayout->addWidget(m_edtCityCode);
    codesLayout->addWidget(m_edtDistrictCode);
    codesLayout->addWidget(m_edtStateCode);
    AddLabelledRow(*form, QStringLiteral("Codes:"), codes, m_edtCityCode);
    form->addRow(m_chkActiveAddress);
    return group;
}

void TAttrib_OtherAddresses::ConnectHandlers()
{
    // The zip code acts on leaving the edit and on Enter, the type combo box on Enter. Neither has
    // a fitting signal connected here, so both go through eventFilter.
    m_edtZipCode->installEventFilter(this);
    m_cmbAddressType->installEventFilter(this);
    connect(m_listView1, &QTreeWidget::currentItemChanged, this, &TAttrib_OtherAddresses::ItemSelected);
    for (QLineEdit* edit : {m_edtCareOf, m_edtAddress1, m_edtAddress2, m_edtCity, m_edtState, m_edtCountry, m_edtPhoneNumber})
        connect(edit, &QLineEdit::textChanged, this, &TAttrib_OtherAddresses::AddressChanged);
    // Connected to clicked, which setChecked does not emit: showing another row changes the box
    // without starting ActiveAddressClicked.
    connect(m_chkActiveAddress, &QCheckBox::clicked, this, &TAttrib_OtherAddresses::ActiveAddressClicked);
    connect(m_cmbAddressType, &QComboBox::currentIndexChanged, this, &TAttrib_OtherAddresses::AddressTypeChosen);
    connect(m_btnDoAddNewAddress, &QPushButton::clicked, this, &TAttrib_OtherAddresses::AddAddress);
    connect(m_btnDelete, &QPushButton::clicked, this, &TAttrib_OtherAddresses::DeleteAddress);
}

QList<QLineEdit*> TAttrib_OtherAddresses::AddressEdits() const
{
    return {m_edtCareOf, m_edtAddress1, m_edtAddress2, m_edtZipCode,      m_edtCity,      m_edtDistrict,
            m_edtState,  m_edtCountry,  m_edtCityCode, m_edtDistrictCode, m_edtStateCode, m_edtPhoneNumber};
}

// Throws when the page has no data module or one of another class, so callers can use the
// reference without a check.
TZVPatientattributes2Data& TAttrib_OtherAddresses::Module() const
{
    auto* module = qobject_cast<TZVPatientattributes2Data*>(DataModule());
    if (!module)
        throw Exception(QStringLiteral("The other addresses page needs the patient attributes module"));
    return *module;
}

// --- Loading and showing ---

void TAttrib_OtherAddresses::ActivatePage()
{
    if (!Loaded()) {
        LoadAddresses();
        // FillList only restores an earlier selection. On the first load there is none, so the
        // first address is selected here.
        if (m_listView1->topLevelItemCount() > 0)
            SelectItem(0);
        UpdateControls();
    }
    TZVEditPropertyFrame::ActivatePage();
}

// The exchange resets the remembered request while reading it, so a later load does not clear the
// marks again.
void TAttrib_OtherAddresses::LoadPage()
{
    TZVEditPropertyFrame::LoadPage();
    if (std::exchange(m_clearActiveOnLoad, false))
        ClearOtherActiveAddresses();
}

void TAttrib_OtherAddresses::RefreshPage()
{
    // Taken before the reload, because FillList selects an item again and thereby sets the box
    // from the fresh row. The owner is told only if the two states differ.
    const bool activeBefore = m_chkActiveAddress->isChecked();
    ClearEdits();
    LoadAddresses();
    if (m_chkActiveAddress->isChecked() != activeBefore)
        FireActiveAddressChanged();
}

// Drops the modified mark and all unsaved edits, then fills the type choice, the rows and the
// list. SavePage uses it too, to continue with the stored rows.
void TAttrib_OtherAddresses::LoadAddresses()
{
    ClearModified();
    const TZVFrameBusyScope busy(*this);
    FillTypeList();
    TZVFrameData& session = SessionFrameData();
    // Fills the existing data set instead of replacing it, so the reference given out by
    // AddressRows stays valid.
    CallInto(*m_rows, session.Facade(), EditPatientFacade::GetAddresses, PatientID());
    FillList();
}

void TAttrib_OtherAddresses::FillTypeList()
{
    m_cmbAddressType->clear();
    for (int number = kFirstAddressType; number <= kLastAddressType; ++number)
        m_cmbAddressType->addItem(TZVPatientattributes2Data::AddressTypeText(number), number);
    // A combo box selects its first item by itself when it is filled. Resetting it to -1 leaves no
    // type chosen, which keeps Add disabled.
    m_cmbAddressType->setCurrentIndex(-1);
}

// Rebuilds the list from the rows and selects the same position again, or the last item if the
// list got shorter: position 3 with three items left becomes 2. With no earlier selection none is
// made. The loop moves the data set to its end; selecting an item brings it back to a row.
void TAttrib_OtherAddresses::FillList()
{
    const TZVFrameBusyScope busy(*this);
    // Must be read before clear(), which drops the current item.
    const int remembered = m_listView1->currentIndex().row();
    m_listView1->setUpdatesEnabled(false);
    m_listView1->clear();
    const QIcon activeIcon = ImageModule2().PatientAttributes_Actions16().GetIcon(kActiveImage);
    for (m_rows->First(); !m_rows->Eof(); m_rows->Next()) {
        if (!IsListed(*m_rows))
            continue;
        const int type = m_rows->FieldByName(kAddressType).AsInteger();
        auto* item = new QTreeWidgetItem(m_listView1, {TZVPatientattributes2Data::AddressTypeText(type)});
        item->setData(0, kTypeRole, type);
        item->setData(0, kRecordRole, m_rows->RecNo());
        if (m_rows->FieldByName(kActive).AsBoolean())
            item->setIcon(0, activeIcon);
    }
    m_listView1->setUpdatesEnabled(true);
    const int last = m_listView1->topLevelItemCount() - 1;
    if (last >= 0 && remembered >= 0)
        SelectItem(std::min(remembered, last));
}

// Shows the item's row also when the item was selected already.
void TAttrib_OtherAddresses::SelectItem(int index)
{
    // This step also reaches ItemSelected, which finds no row then and only updates the controls.
    m_listView1->setCurrentItem(nullptr);
    m_listView1->setCurrentItem(m_listView1->topLevelItem(index));
}

bool TAttrib_OtherAddresses::GotoSelectedRow()
{
    const QTreeWidgetItem* item = m_listView1->currentItem();
    if (!item)
        return false;
    GotoRecord(*m_rows, item->data(0, kRecordRole).toInt());
    return true;
}

// Without a selection the edits keep their text, but UpdateControls disables them.
void TAttrib_OtherAddresses::ItemSelected()
{
    if (GotoSelectedRow())
        ShowAddress();
    UpdateControls();
}

void TAttrib_OtherAddresses::ShowAddress()
{
    // Every setText emits textChanged. Without the busy scope the first one would lead to
    // WriteAddress, which would store the remaining edits, still holding the previous address, in
    // this row.
    const TZVFrameBusyScope busy(*this);
    SetControlMaxLengths(*m_rows, this);
    m_chkActiveAddress->setChecked(m_rows->FieldByName(kActive).AsBoolean());
    for (QLineEdit* edit : AddressEdits())
        edit->setText(m_rows->FieldByName(edit->objectName().mid(3)).AsString());
}

// Needs the busy scope as well: clear() emits textChanged, and AddressChanged would otherwise
// blank the selected row.
void TAttrib_OtherAddresses::ClearEdits()
{
    const TZVFrameBusyScope busy(*this);
    for (QLineEdit* edit : AddressEdits())
        edit->clear();
}

void TAttrib_OtherAddresses::UpdateControls()
{
    const bool selected = m_listView1->currentItem() != nullptr;
    m_btnDelete->setEnabled(selected);
    for (QWidget* control : m_grpDomicileAddr->findChildren<QWidget*>())
        control->setEnabled(selected);
    // Runs after the loop, which has just enabled the box. The box of the active address is
    // locked, so the mark cannot be clicked away, only moved by activating another address.
    if (selected)
        m_chkActiveAddress->setEnabled(!m_chkActiveAddress->isChecked());
    m_btnDoAddNewAddress->setEnabled(m_cmbAddressType->currentData().toInt() > 0);
}

// --- Storing ---

void TAttrib_OtherAddresses::WriteAddress()
{
    if (!GotoSelectedRow())
        return;
    // Writes all the edits and the active mark, whichever of them changed.
    m_rows->Edit();
    m_rows->FieldByName(kActive).SetAsBoolean(m_chkActiveAddress->isChecked());
    for (QLineEdit* edit : AddressEdits())
        SetFieldAsString(m_rows->FieldByName(edit->objectName().mid(3)), edit->text(), true);
    m_rows->Post();
}

// Takes the mark from each active row except the domicile address, the selected row included. The
// page becomes modified only if such a row is found. The bookmark returns the data set to the row
// it stood on.
void TAttrib_OtherAddresses::DeactivateOtherAddresses()
{
    const Bookmark current = m_rows->GetBookmark();
    for (m_rows->First(); !m_rows->Eof(); m_rows->Next()) {
        if (!IsOtherActive(*m_rows))
            continue;
        MarkModified();
        m_rows->Edit();
        m_rows->FieldByName(kActive).SetAsBoolean(false);
        m_rows->Post();
    }
    if (m_rows->BookmarkValid(current))
        m_rows->GotoBookmark(current);
}

// Searches a clone, so that asking does not move m_rows away from its current row. Before the
// first load the data set has no fields to look up, hence the early exit.
bool TAttrib_OtherAddresses::HasOtherActiveAddress() const
{
    if (m_rows->FieldCount() == 0)
        return false;
    const std::unique_ptr<DataSet> rows = m_rows->Clone();
    for (rows->First(); !rows->Eof(); rows->Next())
        if (IsOtherActive(*rows))
            return true;
    return false;
}

// Covers the unlisted rows and the domicile address too. The data set ends behind the last row;
// GotoSelectedRow finds the selected one again.
void TAttrib_OtherAddresses::SetRowsPatientID()
{
    for (m_rows->First(); !m_rows->Eof(); m_rows->Next()) {
        m_rows->Edit();
        m_rows->FieldByName(EditPatientFacade::Fields::kPatientID).SetAsInteger(PatientID());
        m_rows->Post();
    }
}

void TAttrib_OtherAddresses::SetPatientID(int patientId)
{
    // Decided before the base class takes the new id, as PatientID() is the old one only until
    // then. A loaded page going from 0 to 57 rewrites its rows; going from 57 to 0 it leaves them.
    const bool handOver = patientId != PatientID() && patientId != 0 && Loaded();
    TZVEditPropertyFrame::SetPatientID(patientId);
    if (handOver)
        SetRowsPatientID();
}

void TAttrib_OtherAddresses::SavePage()
{
    if (!Modified())
        return;
    TZVFrameData& session = SessionFrameData();
    // If this call throws, neither the notification nor the reload runs, and the page stays
    // modified for another attempt.
    FacadeProxy::Call(session.Facade(), EditPatientFacade::SaveAddresses, *m_rows);
    if (!NewPatient())
        Module().PostModuleNotify(PatientAttributesNotify::kOtherAddresses);
    // The rows as stored, so that saving the card once more sends nothing twice.
    LoadAddresses();
}

// Nothing to undo: edits live in m_rows only until SavePage.
void TAttrib_OtherAddresses::CancelPage() {}

// --- The active mark ---

void TAttrib_OtherAddresses::FireActiveAddressChanged()
{
    const TZVFrameBusyScope busy(*this);
    if (m_onActiveAddressChanged)
        m_onActiveAddressChanged(*this);
    UpdateControls();
}

// Without a data module the request is only remembered for LoadPage. A page not loaded yet is
// loaded first, since reading the rows later would bring the old marks back. FillList then renews
// icons and check box.
void TAttrib_OtherAddresses::ClearOtherActiveAddresses()
{
    // The personal data page loads first: this page has neither module nor patient yet.
    if (!DataModule()) {
        m_clearActiveOnLoad = true;
        return;
    }
    if (!Loaded())
        ActivatePage();
    DeactivateOtherAddresses();
    FillList();
}

void TAttrib_OtherAddresses::ActiveAddressClicked()
{
    if (!MarkModified())
        return;
    // The order matters. This clears every mark on the page, the selected row's too, and
    // WriteAddress then sets the selected one from the box. With row 2 active and row 4 clicked, 2
    // loses the mark and 4 gets it; the other way round 4 would lose it again.
    DeactivateOtherAddresses();
    WriteAddress();
    FillList();
    FireActiveAddressChanged();
    m_listView1->setFocus();
}

// --- Editing ---

void TAttrib_OtherAddresses::AddressChanged()
{
    // Texts set by the page itself must not be written back; MarkModified decides that.
    if (MarkModified())
        WriteAddress();
    UpdateControls();
}

void TAttrib_OtherAddresses::AddressTypeChosen()
{
    UpdateControls();
}

// Posts an inactive row with the chosen type at once, which is enough for IsListed to show it. The
// appended row is the last item, so that one is selected. The same type can be added more than
// once.
void TAttrib_OtherAddresses::AddAddress()
{
    const int type = m_cmbAddressType->currentData().toInt();
    if (type <= 0 || !MarkModified())
        return;
    m_rows->Append();
    m_rows->FieldByName(kActive).SetAsBoolean(false);
    m_rows->FieldByName(kDomiciled).SetAsBoolean(false);
    m_rows->FieldByName(EditPatientFacade::Fields::kPatientID).SetAsInteger(PatientID());
    m_rows->FieldByName(kAddressType).SetAsInteger(type);
    m_rows->Post();
    FillList();
    SelectItem(m_listView1->topLevelItemCount() - 1);
    m_edtCareOf->setFocus();
}

void TAttrib_OtherAddresses::DeleteAddress()
{
    if (!m_listView1->currentItem() || !MarkModified())
        return;
    GotoSelectedRow();
    // Deleting shifts the record numbers behind the row, so the list is rebuilt before anything is
    // selected. The edits are cleared for the case that no address is left.
    m_rows->Delete();
    m_rows->First();
    FillList();
    ClearEdits();
    if (m_listView1->topLevelItemCount() > 0)
        SelectItem(0);
    m_listView1->setFocus();
}

// The lookup is asked on leaving the zip code only when it differs from the row's.
void TAttrib_OtherAddresses::LookupZip(bool onlyWhenChanged)
{
    if (!IsIdle() || !GotoSelectedRow())
        return;
    const QString zip = m_edtZipCode->text().trimmed();
    if (onlyWhenChanged && zip == m_rows->FieldByName(PatientAddressFields::kZipCode).AsString())
        return;
    // Comes after the comparison, so just passing through the zip code does not mark the page
    // modified.
    if (!MarkModified())
        return;
    {
        const TZVFrameBusyScope busy(*this);
        if (Module().LookupZipCode(*m_rows, zip, onlyWhenChanged)) {
            ShowAddress();
            // Still inside the busy scope: moving the focus sends FocusOut to the zip code edit
            // and so enters LookupZip again, which has to stop at IsIdle.
            m_edtCity->setFocus();
        }
    }
    UpdateControls();
}

// Leaving the zip code looks it up but lets the event pass on, as the edit needs it. Enter is
// consumed; in the combo box only when a type is chosen.
bool TAttrib_OtherAddresses::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edtZipCode && event->type() == QEvent::FocusOut)
        LookupZip(true);
    if (event->type() == QEvent::KeyPress && IsReturn(*static_cast<QKeyEvent*>(event))) {
        // Enter acts here; it does not reach the dialog's buttons.
        if (watched == m_edtZipCode) {
            LookupZip(false);
            return true;
        }
        if (watched == m_cmbAddressType && m_cmbAddressType->currentData().toInt() > 0) {
            AddAddress();
            return true;
        }
    }
    return TZVEditPropertyFrame::eventFilter(watched, event);
}

} // namespace qor
