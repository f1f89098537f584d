/*
 * Fills, checks and stores one care period whose place comes either from the register or from
 * typed address fields. A null kAddressID in the row marks the typed form, and Save writes one
 * form and nulls the other. LoadControls must run before FillEntryList, because it sets the entry
 * ID and the saved place name which the list needs. AfterInitialize then brings the enabled state
 * of the controls into line with the check box. The signal handlers for the check box and the list
 * do nothing until the frame is initialized and idle.
 */
#include "ChildCareCare_Edit.h"

#include "ChildCareFacade.h"
#include "ChildCare_Data.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVParty.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qor {

namespace {

using namespace ChildCareFacade::Fields;
namespace facade = ChildCareFacade;

// Built on each call rather than kept as a constant, so the texts are translated when an editor is
// constructed.
TfrmChildCareEditBase::TEditTexts CareTexts()
{
    return {QObject::tr("New child care"),
            QObject::tr("Edit child care"),
            TfrmChildCareCareEdit::kHelpContext,
            QStringLiteral("Button1"),
            QStringLiteral("Button2"),
            QStringLiteral("cboSchool"),
            QObject::tr("Do you want to inactivate the selected child care?")};
}

const QString& AddressField(int edit)
{
    // The order must match TAddressEdit, since the enum value is the index: aeCity is 4 and yields
    // kCity.
    static const QString fields[] = {kName, kAddress1, kAddress2, kZipCode, kCity, kPhoneNumber};
    return fields[edit];
}

} // namespace

TfrmChildCareCareEdit::TfrmChildCareCareEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TfrmChildCareEditBase(TChildCareKind::ckCare, CareTexts(), owner, bus)
{
    AddFormRow(tr("From:"), &FromDate());
    AddFormRow(tr("To:"), &ToDate());
    AddEntryRow(tr("Cared at:"));
    m_chkDischarge = Named(new QCheckBox(tr("Other address"), this), QStringLiteral("chkDischarge"));
    AddFormRow(QString(), m_chkDischarge);
    // Same order as TAddressEdit too, because the loop stores each edit under its position here.
    const std::pair<const char*, QString> edits[] = {
        {"txtName", tr("Name:")},         {"txtAddress1", tr("Address1:")},
        {"txtAddress2", tr("Address2:")}, {"txtZipCodeOther", tr("Zip code:")},
        {"txtCity", tr("City:")},         {"txtPhoneNumber", tr("Phone number:")},
    };
    for (int edit = 0; edit < kAddressEditCount; ++edit) {
        m_edits[edit] = Named(new QLineEdit(this), QLatin1String(edits[edit].first));
        AddFormRow(edits[edit].second, m_edits[edit]);
        // textChanged also fires on setText, so a city filled in by ZipCodeLeft counts as a change
        // just like typing.
        connect(m_edits[edit], &QLineEdit::textChanged, this, [this] { ChangedData(); });
    }
    AddCommentRow(tr("Comment:"));
    // clicked is not emitted by setChecked, so ticking the box in LoadControls neither marks the
    // record modified nor switches the controls.
    connect(m_chkDischarge, &QCheckBox::clicked, this, [this] {
        if (!IsIdle() || !Initialized())
            return;
        ApplyOtherAddress();
        MarkModified();
    });
    connect(&EntryList(), &QComboBox::currentIndexChanged, this, [this] {
        if (IsIdle() && Initialized())
            EntryChosen(ChosenEntryID());
    });
    connect(m_edits[aeZipCode], &QLineEdit::editingFinished, this, &TfrmChildCareCareEdit::ZipCodeLeft);
}

void TfrmChildCareCareEdit::NewRecord()
{
    ReplaceRowData(FacadeProxy::Call(Module().Session(), facade::NewCare));
}

void TfrmChildCareCareEdit::LoadControls(const DataSet& row)
{
    const Field& place = row.FieldByName(kAddressID);
    if (place.IsNull()) {
        // FillEntryList takes 0 as "no register place" and leaves the list unselected.
        SetEntryID(0);
        for (int edit = 0; edit < kAddressEditCount; ++edit)
            m_edits[edit]->setText(row.FieldByName(AddressField(edit)).AsString());
        m_chkDischarge->setChecked(true);
    } else {
        SetEntryID(place.AsInteger());
    }
    // Kept for FillEntryList, which needs a caption when the register no longer offers the place.
    m_carePlaceName = row.FieldByName(kChildCareName).AsString();
}

void TfrmChildCareCareEdit::FillEntryList()
{
    // Refilling changes the current index; the handler connected in the constructor ignores such
    // changes while the frame is not idle.
    const TZVFrameBusyScope busy(*this);
    QComboBox& list = EntryList();
    list.clear();
    const std::unique_ptr<DataSet> places = Register();
    places->SetSort(QStringLiteral("Name ASC"));
    bool listed = false;
    for (places->First(); !places->Eof(); places->Next()) {
        if (!places->FieldByName(kActive).AsBoolean())
            continue;
        const int id = places->FieldByName(kAddressId).AsInteger();
        list.addItem(places->FieldByName(kName).AsString(), id);
        listed = listed || id == EntryID();
    }
    // An inactive place was skipped above, yet a record that uses it must still show it. With
    // entry ID 7 inactive, listed stays false and 7 is appended under its saved name, after the
    // sorted entries.
    if (EntryID() > 0 && !listed)
        list.addItem(m_carePlaceName, EntryID());
    // Adding the first item to an empty combo box selects it, so the selection is cleared to avoid
    // offering a place nobody chose.
    list.setCurrentIndex(-1);
    if (EntryID() <= 0)
        return;
    ChooseEntry(EntryID());
    ShowAddress();
}

void TfrmChildCareCareEdit::AfterInitialize()
{
    ApplyOtherAddress();
}

void TfrmChildCareCareEdit::ApplyOtherAddress()
{
    const bool other = m_chkDischarge->isChecked();
    // Only the enabled state changes; the contents of the disabled side stay and are left out by
    // Save.
    for (QLineEdit* edit : m_edits)
        edit->setEnabled(other);
    for (QWidget* control : std::initializer_list<QWidget*>{&EntryList(), &NewButton(), &RemoveButton()})
        control->setEnabled(!other);
    UpdateButtons();
}

// Looks up the city for the trimmed zip code; when there is no match the city is emptied.
void TfrmChildCareCareEdit::ZipCodeLeft()
{
    const std::unique_ptr<DataSet> zip = FacadeProxy::Call(Module().Session(), EditPatientFacade::GetZipCode,
                                                           m_edits[aeZipCode]->text().trimmed());
    zip->First();
    m_edits[aeCity]->setText(zip->IsEmpty() ? QString() : zip->FieldByName(QStringLiteral("City")).AsString());
}

bool TfrmChildCareCareEdit::Save()
{
    // Equal dates pass, and an empty end date skips the check because the period is then open.
    if (!ToDate().IsDateEmpty() && ToDate().GetDate() < FromDate().GetDate()) {
        MessageDlgDefault(tr("Start date can not be later then end date"), MsgDlgType::mtConfirmation, mbOK, mbOK, 0);
        return false;
    }
    const bool other = m_chkDischarge->isChecked();
    if (!other && EntryList().currentIndex() < 0) {
        MessageDlgDefault(tr("You have to enter address information or choose an address from the listbox."),
                          MsgDlgType::mtInformation, mbOK, mbOK, 0);
        return false;
    }
    TZVToolFrame::Save();
    DataSet& row = EditedRow();
    row.FieldByName(kPatientID).SetAsInteger(PartyPatientID());
    row.FieldByName(kStartDate).SetAsDateTime(FromDate().GetDate().startOfDay());
    // A null end date stores an open period, which IsCurrentRecord treats as still running.
    row.FieldByName(kEndDate).SetValue(ToDate().IsDateEmpty() ? QVariant() : QVariant(ToDate().GetDate().startOfDay()));
    row.FieldByName(kAddressID).SetValue(other ? QVariant() : QVariant(ChosenEntryID()));
    // With a register place, all six typed fields become null, so an address from an earlier state
    // of the record does not remain beside the ID.
    for (int edit = 0; edit < kAddressEditCount; ++edit)
        row.FieldByName(AddressField(edit)).SetValue(other ? QVariant(m_edits[edit]->text()) : QVariant());
    row.FieldByName(kComment).SetAsString(Comment().toPlainText());
    row.Post();
    FacadeProxy::Call(Module().Session(), facade::SaveCare, row);
    AnnounceSaved();
    ClearModified();
    return true;
}

} // namespace qor
