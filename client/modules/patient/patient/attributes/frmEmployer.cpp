/*
 * Lists a patient's employments and edits them in a local data set that is sent to the server as a
 * whole on saving. Each list item carries the record number of its row; selecting an item moves
 * the data set to that row and fills the controls from it. Edits go the other way, from the
 * controls into the selected row, as soon as MarkModified agrees. Adding, deleting or changing the
 * main employer rebuilds the list, because record numbers and icons are taken only while it is
 * filled. The cursor of the data set is shared by these steps, so the selected row is sought again
 * before it is written.
 */
#include "frmEmployer.h"

#include "DataSet.h"
#include "DataSetContent.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageList.h"
#include "ImageModules.h"
#include "PatientAddressFields.h"
#include "ZVAddressFormList.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

// Holds the row's RecNo, counted from 1, and not the item's position in the list; the two differ
// once a row is skipped in FillList.
constexpr int kRecordRole = Qt::UserRole;
constexpr int kEmployerColumnWidth = 120;
// Rows with this employer ID are not listed, but they stay in the data set and go along when it is
// saved.
constexpr int kNoEmployer = -1;

// The employer's fields copied from the address register, in the order they are read.
namespace fields = EditPatientFacade::Fields;
namespace address = PatientAddressFields;
namespace employer = PatientEmployerFields;
const QStringList kCopiedFields = {fields::kName,        address::kAddress1, address::kAddress2, address::kZipCode,
                                   address::kCity,       address::kCountry,  address::kState,    address::kPhoneNumber,
                                   employer::kFaxNumber, fields::kEmail,     employer::kHomePage};

// Pairs the object name of a label with the data set field whose text it shows.
struct InfoLabel {
    const char* name;
    const char* field;
};

// The position in this table is the grid row of the label: Address1 is 0, PhoneNumber 6 and
// HomePage 9. The captions in BuildControls are placed by those numbers, so a new or moved entry
// means changing them too.
constexpr InfoLabel kInfoLabels[] = {
    {"lblAddress1", "Address1"}, {"lblAddress2", "Address2"}, {"lblZipCode", "ZipCode"},         {"lblCity", "City"},
    {"lblCountry", "Country"},   {"lblState", "State"},       {"lblPhoneNumber", "PhoneNumber"}, {"lblFaxNumber", "FaxNumber"},
    {"lblEmailAddr", "Email"},   {"lblHomePAge", "HomePage"},
};

QString Text(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString();
}

} // namespace

TAttrib_Employer::TAttrib_Employer(QWidget* owner) : TZVEditPropertyFrame(owner), m_rows(std::make_unique<DataSet>())
{
    SetCaption(tr("Employer"));
    SetHelpContext(this, kHelpContext);
    BuildControls();
    UpdateControls();
}

// Placed here because deleting the data set needs the complete DataSet type, which the includes
// above supply.
TAttrib_Employer::~TAttrib_Employer() = default;

void TAttrib_Employer::BuildControls()
{
    m_listView1 = new QTreeWidget(this);
    m_listView1->setObjectName(QStringLiteral("ListView1"));
    m_listView1->setHeaderLabels({tr("Employer"), tr("Address"), tr("ID")});
    m_listView1->setRootIsDecorated(false);
    m_listView1->setColumnWidth(0, kEmployerColumnWidth);
    m_listView1->setColumnHidden(2, true);
    m_listView1->header()->setStretchLastSection(true);

    m_grpEmployerInfo = new QGroupBox(this);
    m_grpEmployerInfo->setObjectName(QStringLiteral("grpEmployerInfo"));
    auto* info = new QGridLayout(m_grpEmployerInfo);
    int row = 0;
    for (const InfoLabel& label : kInfoLabels) {
        auto* value = new QLabel(m_grpEmployerInfo);
        value->setObjectName(QString::fromLatin1(label.name));
        // Keyed by field name, so ShowEmployment can fill the labels in one loop without knowing
        // them one by one.
        m_infoLabels.insert(QString::fromLatin1(label.field), value);
        info->addWidget(value, row++, 1);
    }
    // One caption serves the six address lines in rows 0 to 5; the other captions stand beside
    // their own value.
    info->addWidget(new QLabel(tr("Address:"), m_grpEmployerInfo), 0, 0);
    info->addWidget(new QLabel(tr("Phone:"), m_grpEmployerInfo), 6, 0);
    info->addWidget(new QLabel(tr("Fax:"), m_grpEmployerInfo), 7, 0);
    info->addWidget(new QLabel(tr("eMail:"), m_grpEmployerInfo), 8, 0);
    info->addWidget(new QLabel(tr("HomePage:"), m_grpEmployerInfo), 9, 0);
    info->setColumnStretch(1, 1);

    m_grpEmployerEdit = new QGroupBox(this);
    m_grpEmployerEdit->setObjectName(QStringLiteral("grpEmployerEdit"));
    m_picHiredFrom = new TZVCustomDropDownMonthCalendar(m_grpEmployerEdit);
    m_picHiredFrom->setObjectName(QStringLiteral("picHiredFrom"));
    m_picHiredFrom->SetAllowEmpty(true);
    m_picHiredTo = new TZVCustomDropDownMonthCalendar(m_grpEmployerEdit);
    m_picHiredTo->setObjectName(QStringLiteral("picHiredTo"));
    m_picHiredTo->SetAllowEmpty(true);
    m_edtProfession = new QLineEdit(m_grpEmployerEdit);
    m_edtProfession->setObjectName(QStringLiteral("edtProfession"));
    m_edtHiredNr = new QLineEdit(m_grpEmployerEdit);
    m_edtHiredNr->setObjectName(QStringLiteral("edtHiredNr"));
    m_edtWorkphone = new QLineEdit(m_grpEmployerEdit);
    m_edtWorkphone->setObjectName(QStringLiteral("edtWorkphone"));
    m_chkMainEmpl = new QCheckBox(tr("Main employer"), m_grpEmployerEdit);
    m_chkMainEmpl->setObjectName(QStringLiteral("chkMainEmpl"));
    auto* edit = new QFormLayout(m_grpEmployerEdit);
    edit->addRow(tr("Employed from:"), m_picHiredFrom);
    edit->addRow(tr("Employed to:"), m_picHiredTo);
    edit->addRow(tr("Profession:"), m_edtProfession);
    edit->addRow(tr("Employment No:"), m_edtHiredNr);
    edit->addRow(tr("Direct phone:"), m_edtWorkphone);
    edit->addRow(QString(), m_chkMainEmpl);

    auto* btnAdd = new QPushButton(tr("&New..."), this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    m_btnDelete = new QPushButton(tr("&Delete"), this);
    m_btnDelete->setObjectName(QStringLiteral("btnDelete"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAdd);
    buttons->addWidget(m_btnDelete);
    buttons->addStretch();
    auto* details = new QVBoxLayout;
    details->addWidget(m_grpEmployerInfo);
    details->addWidget(m_grpEmployerEdit);
    details->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(m_listView1, 1);
    body->addLayout(details, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    // textEdited is emitted for typing but not for setText, so filling the controls in
    // ShowEmployment does not write back into the row or mark the page. The check box uses clicked
    // for the same reason, as setChecked does not emit it.
    for (QLineEdit* line : {m_edtProfession, m_edtHiredNr, m_edtWorkphone})
        connect(line, &QLineEdit::textEdited, this, [this] { EmploymentChanged(); });
    for (TZVCustomDropDownMonthCalendar* calendar : {m_picHiredFrom, m_picHiredTo})
        connect(calendar, &TZVCustomDropDownMonthCalendar::OnPopUpClose, this, [this](QObject*, bool selected) {
            // Closing the calendar without a selection leaves the row and the modified state
            // alone.
            if (selected)
                EmploymentChanged();
        });
    connect(m_chkMainEmpl, &QCheckBox::clicked, this, [this] { MainEmployerClicked(); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { AddEmployment(); });
    connect(m_btnDelete, &QPushButton::clicked, this, [this] { DeleteEmployment(); });
    // Clearing the list leaves no current item; GotoSelectedRow then returns false and the
    // controls are only disabled. UpdateControls must come after ShowEmployment, because it reads
    // the check box that ShowEmployment sets.
    connect(m_listView1, &QTreeWidget::currentItemChanged, this, [this] {
        if (GotoSelectedRow())
            ShowEmployment();
        UpdateControls();
    });
}

void TAttrib_Employer::ActivatePage()
{
    if (!Loaded())
        LoadEmployers();
    TZVEditPropertyFrame::ActivatePage();
}

void TAttrib_Employer::RefreshPage()
{
    TZVEditPropertyFrame::RefreshPage();
    LoadEmployers();
}

void TAttrib_Employer::LoadEmployers()
{
    ClearModified();
    const TZVFrameBusyScope busy(*this);
    // Fills the existing data set in place, so m_rows remains the same object across loads.
    CallInto(*m_rows, SessionFrameData().Facade(), EditPatientFacade::GetEmployers, PatientID());
    FillList();
    SelectFirst();
}

// Walks the cursor to the end and leaves the list without a selection. The callers therefore
// select an item afterwards, which brings the cursor back and fills the controls.
void TAttrib_Employer::FillList()
{
    const TZVFrameBusyScope busy(*this);
    m_listView1->clear();
    const QIcon mainIcon = ImageModule2().PatientAttributes_Actions16().GetIcon(kMainEmployerImage);
    for (m_rows->First(); !m_rows->Eof(); m_rows->Next()) {
        // With employer IDs 7, -1 and 9 the list gets two items, which carry the record numbers 1
        // and 3.
        if (m_rows->FieldByName(PatientEmployerFields::kEmployerID).AsInteger() == kNoEmployer)
            continue;
        auto* item = new QTreeWidgetItem(m_listView1, {Text(*m_rows, fields::kName),
                                                       Text(*m_rows, PatientAddressFields::kAddress1) + u' ' +
                                                           Text(*m_rows, PatientAddressFields::kCity),
                                                       QString::number(m_rows->RecNo())});
        item->setData(0, kRecordRole, m_rows->RecNo());
        if (m_rows->FieldByName(PatientEmployerFields::kMainEmployer).AsBoolean())
            item->setIcon(0, mainIcon);
    }
}

void TAttrib_Employer::SelectFirst()
{
    if (m_listView1->topLevelItemCount() > 0)
        m_listView1->setCurrentItem(m_listView1->topLevelItem(0));
    else
        setFocus();
    // Needed for the empty list, where no item is made current and the signal may not come.
    UpdateControls();
}

bool TAttrib_Employer::GotoSelectedRow()
{
    const QTreeWidgetItem* item = m_listView1->currentItem();
    if (!item)
        return false;
    // MoveBy counts from the current row, so the cursor first goes to the start. An item with
    // record number 3 then moves on by 2 and lands on the third row.
    m_rows->First();
    m_rows->MoveBy(item->data(0, kRecordRole).toInt() - 1);
    return true;
}

// Reads whatever row the cursor is on, so GotoSelectedRow has to succeed first.
void TAttrib_Employer::ShowEmployment()
{
    const TZVFrameBusyScope busy(*this);
    m_grpEmployerInfo->setTitle(Text(*m_rows, fields::kName));
    for (auto label = m_infoLabels.begin(); label != m_infoLabels.end(); ++label)
        label.value()->setText(Text(*m_rows, label.key()));
    m_edtProfession->setText(Text(*m_rows, PatientRelativeFields::kProfession));
    m_edtHiredNr->setText(Text(*m_rows, PatientEmployerFields::kHiredNr));
    m_edtWorkphone->setText(Text(*m_rows, fields::kWorkPhone));
    m_chkMainEmpl->setChecked(m_rows->FieldByName(PatientEmployerFields::kMainEmployer).AsBoolean());
    for (const auto& [calendar, field] : {std::pair{m_picHiredFrom, "HiredFrom"}, {m_picHiredTo, "HiredTo"}}) {
        const auto& date = m_rows->FieldByName(QString::fromLatin1(field));
        // A null date must empty the calendar, or it would go on showing the date of the
        // employment selected before.
        if (date.IsNull())
            calendar->Clear();
        else
            calendar->SetDate(date.AsDateTime().date());
    }
}

void TAttrib_Employer::UpdateControls()
{
    const bool selected = m_listView1->currentItem() != nullptr;
    m_btnDelete->setEnabled(selected);
    for (QGroupBox* group : {m_grpEmployerInfo, m_grpEmployerEdit}) {
        group->setEnabled(selected);
        for (QWidget* control : group->findChildren<QWidget*>())
            control->setEnabled(selected);
    }
    // The loop above has enabled the box with the others, so this has to follow it. The box of the
    // main employer is locked: the user moves the mark by ticking it on another employment, not by
    // clearing it here.
    if (selected)
        m_chkMainEmpl->setEnabled(!m_chkMainEmpl->isChecked());
}

void TAttrib_Employer::EmploymentChanged()
{
    // When MarkModified returns false the row keeps its old values.
    if (MarkModified())
        WriteEmployment();
}

// Writes the whole edit group and not just the control that changed, so the controls must be
// showing the selected row when this runs.
void TAttrib_Employer::WriteEmployment()
{
    if (!GotoSelectedRow())
        return;
    m_rows->Edit();
    m_rows->FieldByName(PatientRelativeFields::kProfession).SetValue(m_edtProfession->text());
    m_rows->FieldByName(fields::kWorkPhone).SetValue(m_edtWorkphone->text());
    m_rows->FieldByName(PatientEmployerFields::kHiredNr).SetValue(m_edtHiredNr->text());
    m_rows->FieldByName(PatientEmployerFields::kMainEmployer).SetValue(m_chkMainEmpl->isChecked());
    // An emptied calendar keeps the stored date.
    for (const auto& [calendar, field] : {std::pair{m_picHiredFrom, "HiredFrom"}, {m_picHiredTo, "HiredTo"}})
        if (!calendar->IsDateEmpty())
            m_rows->FieldByName(QString::fromLatin1(field)).SetValue(calendar->GetDate().startOfDay());
    m_rows->Post();
}

void TAttrib_Employer::MainEmployerClicked()
{
    if (!MarkModified())
        return;
    // Remembered now because FillList destroys the items. The index stays valid, since no row is
    // added or removed in between.
    const int index = m_listView1->indexOfTopLevelItem(m_listView1->currentItem());
    // Clears the old mark before WriteEmployment sets the new one; in the reverse order the loop
    // would wipe the new mark as well. If A is the main employer and B is ticked, A is cleared
    // here, B is then set from the check box, and FillList moves the icon to B.
    for (m_rows->First(); !m_rows->Eof(); m_rows->Next()) {
        if (!m_rows->FieldByName(PatientEmployerFields::kMainEmployer).AsBoolean())
            continue;
        m_rows->Edit();
        m_rows->FieldByName(PatientEmployerFields::kMainEmployer).SetValue(false);
        m_rows->Post();
    }
    WriteEmployment();
    FillList();
    m_listView1->setCurrentItem(m_listView1->topLevelItem(index));
    // Selecting the item again has disabled the ticked check box, so the focus goes to the page.
    setFocus();
}

void TAttrib_Employer::AddEmployment()
{
    TZVAddressFormList addressBook(this);
    if (addressBook.exec() == QDialog::Accepted && addressBook.SelectedAddressID() > 0) {
        const int addressId = addressBook.SelectedAddressID();
        // Asked before Append, after which the set is no longer empty. The first row of an empty
        // set becomes the main employer, later ones do not.
        const bool first = m_rows->IsEmpty();
        m_rows->Append();
        m_rows->FieldByName(fields::kPatientID).SetValue(PatientID());
        m_rows->FieldByName(PatientEmployerFields::kEmployerID).SetValue(addressId);
        m_rows->FieldByName(PatientEmployerFields::kMainEmployer).SetValue(first);
        // The same field name is used for reading the address and for writing the row, so an entry
        // in kCopiedFields has to exist under one name on both sides.
        for (const QString& field : kCopiedFields)
            m_rows->FieldByName(field).SetValue(addressBook.GetAddressField(addressId, field));
        m_rows->Post();
        FillList();
        // The new row was appended last, so its item is the last one in the list.
        m_listView1->setCurrentItem(m_listView1->topLevelItem(m_listView1->topLevelItemCount() - 1));
    }
    MarkModified();
}

void TAttrib_Employer::DeleteEmployment()
{
    if (!GotoSelectedRow())
        return;
    m_rows->Delete();
    // Deleting shifts the later rows: without row 1, the former row 2 has record number 1. The
    // numbers kept in the items would then point to the wrong rows, so the list is built anew.
    FillList();
    SelectFirst();
    MarkModified();
}

void TAttrib_Employer::SetPatientID(int patientId)
{
    // Worked out before the base class is given the new ID, while PatientID() still returns the
    // old one. An ID of 0, the same ID or a page not yet loaded leaves the rows unchanged.
    const bool changed = patientId != PatientID() && patientId != 0 && Loaded();
    TZVEditPropertyFrame::SetPatientID(patientId);
    if (!changed)
        return;
    // Each row carries its own patient ID, so rows loaded or added under the earlier ID are moved
    // to the new one; otherwise SavePage would send them with the old ID.
    for (m_rows->First(); !m_rows->Eof(); m_rows->Next()) {
        m_rows->Edit();
        m_rows->FieldByName(fields::kPatientID).SetValue(patientId);
        m_rows->Post();
    }
}

void TAttrib_Employer::SavePage()
{
    if (!Modified())
        return;
    // Sends the complete set and not a list of changes, including the rows that FillList leaves
    // out.
    FacadeProxy::Call(SessionFrameData().Facade(), EditPatientFacade::SaveEmployers, *m_rows);
}

} // namespace qor
