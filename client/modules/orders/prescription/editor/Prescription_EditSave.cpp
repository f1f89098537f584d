// Saving, signing, printing and sending of the prescription edit frame.
#include "Prescription_Edit.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetHelpers.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "LanguageCodes.h"
#include "MessageDialogs.h"
#include "PrescFormReports.h"
#include "PrescFormSupport.h"
#include "PrescSVFacade.h"
#include "PrescriptionSettings.h"
#include "PrescriptionSvCommon.h"
#include "Prescription_Data.h"
#include "PrescriptionSending.h"
#include "PrinterCatalog.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVPerson.h"
#include "frmNotatInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace qor {

namespace {

using namespace PrescSVFacade::Fields;

// The report name PrintReminder passes on together with the same rows a form printout gets.
const QString kReminderReport = QStringLiteral("Prescription_Reminder");

// Tells which lines need a medication row of their own before the form is stored. In any other
// state SaveNewPrescription creates none and leaves the line's MedicationRowID as it is.
bool GetsNewMedicationRow(quint8 state)
{
    return state == lsNew || state == lsCopyOfFormLine || state == lsCopyOfEndedMedication;
}

// Builds the empty in-memory table that PrintData fills through each line's AddToPrintData. The
// field names are the contract between the lines and the reports, so a column renamed here must be
// renamed where it is written and read too.
std::unique_ptr<DataSet> DefinePrintFields()
{
    auto data = std::make_unique<DataSet>();
    const QList<FieldDef> fields{{kName, FieldType::String, 150},
                                 {kStrength, FieldType::String, 52},
                                 {kForm, FieldType::String, 200},
                                 {kFormCode, FieldType::String, 10},
                                 {kDosage, FieldType::Memo},
                                 {kShortDosage, FieldType::String, 20},
                                 {QStringLiteral("AmountTreatment"), FieldType::String, 200},
                                 {kIteration, FieldType::String, 10},
                                 {kIterationInterval, FieldType::String, 20},
                                 {kSubstitute, FieldType::Boolean},
                                 {kStartPackage, FieldType::Boolean},
                                 {kBenefit, FieldType::Boolean},
                                 {kStrengthText, FieldType::String, 50},
                                 {kQuantityText, FieldType::String, 50},
                                 {kValidPeriod, FieldType::DateTime},
                                 {kDispenseBefore, FieldType::DateTime},
                                 {QStringLiteral("PrintStatus"), FieldType::String, 1},
                                 {QStringLiteral("PrescriptionType"), FieldType::Integer}};
    for (const FieldDef& field : fields)
        data->AddFieldDef(field);
    return data;
}

} // namespace

// A line with InForm false is stored as a medication row at most; with no form line at all there
// is nothing to print or send.
bool TfrmPrescriptionEdit::HasFormLines() const
{
    for (int index = 0; index < LineCount(); ++index)
        if (LineFrame(index).InForm)
            return true;
    return false;
}

// An empty list counts as invalid, so Save stores nothing for it. Checking stops at the first line
// that fails, which gets the focus so that the prescriber sees what to correct.
bool TfrmPrescriptionEdit::ValidateLines()
{
    if (LineCount() == 0)
        return false;
    for (int index = 0; index < LineCount(); ++index) {
        if (!LineFrame(index).Validate()) {
            FocusLine(index);
            return false;
        }
    }
    return true;
}

// The order matters: validation and the output step can still stop the save while nothing is
// stored, whereas sending needs the id that storing gives. False means that nothing was stored and
// the frame stays modified.
bool TfrmPrescriptionEdit::Save()
{
    if (!ValidateLines())
        return false;
    bool sendConfirmed = false;
    if (!ConfirmOutputBeforeSave(sendConfirmed))
        return false;
    TZVToolFrame::Save();
    // Gives -1 when no form was stored, that is for an edited medication row or for new lines that
    // are all outside the form; the check below then skips sending.
    const int prescriptionId = m_editing ? SaveEditedRow() : SaveNewPrescription();
    if (sendConfirmed && SelectedOutputType() == otEPrescription && prescriptionId >= 0)
        SendSaved(prescriptionId);
    // SaveEditedRow may have replaced m_dataRowId with the id returned by the save, so the notice
    // goes out after it and carries the current id.
    if (m_editing)
        PostDataRowChanged(m_dataRowId);
    else
        PostDataRowAdded();
    ClearModified();
    return true;
}

// Returns whether the save may go on, which is not the same as whether something was printed or
// sent. sendConfirmed becomes true only when the send dialog was accepted; Save reads it after
// storing.
bool TfrmPrescriptionEdit::ConfirmOutputBeforeSave(bool& sendConfirmed)
{
    const int output = SelectedOutputType();
    if (!m_editing) {
        if (!HasFormLines())
            return true;
        if (output == otPrinter)
            return PrintPrescription();
        // The result serves twice: a cancelled dialog both leaves sendConfirmed false and stops
        // the save.
        if (output == otEPrescription)
            return sendConfirmed = SendDialog();
        return true;
    }
    // A stored medication row has no form, so it is saved without any question about output.
    if (FacadeProxy::Call(Module().Session(), PrescSVFacade::IsMedication, m_dataRowId))
        return true;
    // Answering no still saves the changes, only without a printout; answering yes makes the save
    // depend on the print.
    if (output == otPrinter) {
        if (ShowMessageDlg(tr("Would you like to print modified prescriptions ?"), MsgDlgType::mtConfirmation, mbYesNo) == mrYes)
            return PrintPrescription();
        return true;
    }
    if (output != otEPrescription)
        return true;
    // Only sent states 1 and 2 ask first. With any other value the question stays empty and the
    // send dialog opens directly. Declining the question saves without sending, while cancelling
    // the dialog stops the save.
    QString question;
    if (m_sentState == 1)
        question = tr("Previous version has been sent.") + QLatin1Char('\n') + tr("Do you wish to resend this version ?");
    else if (m_sentState == 2)
        question = tr("Would you like to send modified prescriptions ?");
    if (!question.isEmpty() && ShowMessageDlg(question, MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return true;
    return sendConfirmed = SendDialog();
}

// Stores the medication rows one by one, then the form with all its lines in one call. For
// example, with a new line outside the form followed by a new line in it, two medication rows are
// saved, the form is begun at the second line, and it ends up with one line.
int TfrmPrescriptionEdit::SaveNewPrescription()
{
    const FacadeSession session = Module().Session();
    struct TNewForm {
        FacadeDataSet prescription, drugs, articles;
    };
    // Created at the first line that belongs to the form, so that a save of medication rows alone
    // leaves no empty prescription behind.
    std::optional<TNewForm> form;
    for (int index = 0; index < LineCount(); ++index) {
        TZVPrescriptionBase& line = LineFrame(index);
        int medicationId = 0;
        if (GetsNewMedicationRow(line.LineState)) {
            const FacadeDataSet medication = FacadeProxy::Call(session, PrescSVFacade::NewMedication);
            medication->Append();
            FillNewRowCommon(*medication, *Party(), m_signOnSave);
            line.WriteMedication(*medication);
            medicationId = FacadeProxy::Call(session, PrescSVFacade::SaveMedication, *medication);
        }
        if (!line.InForm)
            continue;
        if (!form) {
            auto [prescription, drugs, articles] = FacadeProxy::Call(session, PrescSVFacade::NewPrescription);
            form = TNewForm{std::move(prescription), std::move(drugs), std::move(articles)};
            form->prescription->Append();
            FillNewRowCommon(*form->prescription, *Party(), m_signOnSave);
            FillPrescriptionRow(*form->prescription, true);
            form->prescription->Post();
        }
        // The id must be set before WriteFormLine, so that the line knows its new medication row
        // when it is written. A medicationId of 0 means none was created, and the line keeps the
        // id it had.
        if (medicationId > 0)
            line.MedicationRowID = medicationId;
        form->drugs->Append();
        line.WriteFormLine(*form->drugs, *form->articles);
    }
    int prescriptionId = -1;
    if (form)
        prescriptionId = FacadeProxy::Call(session, PrescSVFacade::SavePrescription, *form->prescription, *form->drugs,
                                           *form->articles);
    SaveLastPatient();
    return prescriptionId;
}

// Both branches fetch the row again from the service and write the frame's values over it. Returns
// the form's id, or -1 for a medication row.
int TfrmPrescriptionEdit::SaveEditedRow()
{
    const FacadeSession session = Module().Session();
    if (FacadeProxy::Call(session, PrescSVFacade::IsMedication, m_dataRowId)) {
        m_medicationData = FacadeProxy::Call(session, PrescSVFacade::GetMedication, m_dataRowId);
        m_medicationData->First();
        m_medicationData->Edit();
        SetSignAndOwner(*m_medicationData);
        m_medicationData->Post();
        for (int index = 0; index < LineCount(); ++index) {
            LineFrame(index).WriteMedication(*m_medicationData);
            FacadeProxy::Call(session, PrescSVFacade::SaveMedication, *m_medicationData);
        }
        return -1;
    }
    auto [prescription, drugs, articles] = FacadeProxy::Call(session, PrescSVFacade::GetPrescription, m_dataRowId);
    prescription->First();
    prescription->Edit();
    SetSignAndOwner(*prescription);
    FillPrescriptionRow(*prescription, false);
    prescription->Post();
    // The stored lines are not matched with the line frames: all are removed and written anew, so
    // a line deleted in the frame is gone from the form as well. Articles go too, because
    // WriteFormLine fills both sets.
    DeleteAllRecords(*drugs);
    DeleteAllRecords(*articles);
    for (int index = 0; index < LineCount(); ++index) {
        drugs->Append();
        LineFrame(index).WriteFormLine(*drugs, *articles);
    }
    // The returned id is kept, since later calls and the change notice refer to the row by
    // m_dataRowId.
    m_dataRowId = FacadeProxy::Call(session, PrescSVFacade::SavePrescription, *prescription, *drugs, *articles);
    return m_dataRowId;
}

// An empty QVariant stands for unsigned. SetSignAndOwner assigns it on every edited save, not just
// when signing.
QVariant TfrmPrescriptionEdit::SignedByValue() const
{
    return m_signOnSave ? QVariant(Party()->CareLiable().DataID()) : QVariant();
}

// Shared by new and edited forms. The done flag, delivery type and fee are written only for a new
// row; an edited row keeps what it has in them.
void TfrmPrescriptionEdit::FillPrescriptionRow(DataSet& row, bool newRow) const
{
    const int output = SelectedOutputType();
    const QString information = m_editInfo->text();
    if (newRow) {
        row.FieldByName(kDone).SetAsBoolean(false);
        row.FieldByName(kDeliveryType).SetAsString(OutputTypeLetter(output));
        if (m_fee > 0)
            row.FieldByName(kFee).SetAsInteger(m_fee);
        if (!information.isEmpty())
            row.FieldByName(kPrescribersComment).SetAsString(information);
    } else if (information.isEmpty()) {
        row.FieldByName(kPrescribersComment).Clear();
    } else {
        row.FieldByName(kPrescribersComment).SetAsString(information);
    }
    // The address field holds the pharmacy for telephone output but the chosen receiver for
    // e-prescription. An id of 0 means none is chosen, and the field is then left alone.
    if (output == otTelephone && m_pharmacyAddressId > 0)
        row.FieldByName(kAddressID).SetAsInteger(m_pharmacyAddressId);
    else if (output == otEPrescription && m_receiverAddressId > 0)
        row.FieldByName(kAddressID).SetAsInteger(m_receiverAddressId);
    if (m_deliveryLocation)
        row.FieldByName(kDeliveryLocation).SetAsString(*m_deliveryLocation);
}

void TfrmPrescriptionEdit::SetSignAndOwner(DataSet& row) const
{
    row.FieldByName(kSignedBy).SetValue(SignedByValue());
    // Without a change in the note strip, the owner and date already in the row stand.
    if (!m_noteStrip->IsChanged())
        return;
    row.FieldByName(kOwnedBy).SetAsInteger(m_noteStrip->GetCareLiableID());
    row.FieldByName(kDataDate).SetAsDateTime(m_noteStrip->GetDataDate());
    row.FieldByName(QStringLiteral("UseTime")).SetAsBoolean(m_noteStrip->UseTime());
}

// Runs when the form is already stored, so a failure is only shown and not passed on: Save still
// posts its notice and clears the modified state. An exception and a plain false result get
// different messages.
void TfrmPrescriptionEdit::SendSaved(int prescriptionId)
{
    bool sent = false;
    try {
        sent = Module().SendDataRow(prescriptionId);
    } catch (const std::exception& error) {
        ShowMessageDlg(tr("The prescription form was saved but could not be sent:") + QLatin1Char('\n') +
                           QString::fromUtf8(error.what()),
                       MsgDlgType::mtError, mbOK);
        return;
    }
    if (!sent)
        ShowMessageDlg(tr("The prescription form was saved but not sent."), MsgDlgType::mtWarning, mbOK);
}

void TfrmPrescriptionEdit::SaveLastPatient()
{
    if (m_settingsRoot)
        TZVPrescriptionSettings(m_settingsRoot).SetLastPrescriptionPatID(PartyPatientID());
}

void TfrmPrescriptionEdit::SaveAndClose()
{
    if (Save())
        CloseFrame();
}

// With unsaved changes the signature travels with the save through m_signOnSave. An unchanged
// stored row is signed directly, with the shown version passed along, and a new prescription
// without changes has nothing to sign.
void TfrmPrescriptionEdit::Sign()
{
    m_signOnSave = true;
    if (IsModified()) {
        SaveAndClose();
        return;
    }
    if (!m_editing)
        return;
    FacadeProxy::Call(Module().Session(), PrescSVFacade::SignDataRow, m_dataRowId, m_shownVersion);
    PostDataRowSigned(m_dataRowId);
    CloseFrame();
}

// Printing goes through saving: SaveAndClose reaches PrintPrescription by way of
// ConfirmOutputBeforeSave. With another output type selected, nothing happens.
void TfrmPrescriptionEdit::Print()
{
    if (SelectedOutputType() == otPrinter)
        ReportingFailures([this] { SaveAndClose(); });
}

std::unique_ptr<DataSet> TfrmPrescriptionEdit::PrintData() const
{
    std::unique_ptr<DataSet> data = DefinePrintFields();
    for (int index = 0; index < LineCount(); ++index)
        if (LineFrame(index).InForm)
            LineFrame(index).AddToPrintData(*data);
    return data;
}

std::unique_ptr<DataSet> TfrmPrescriptionEdit::PrintInfo() const
{
    auto info = std::make_unique<DataSet>();
    info->AddFieldDef({kPrescribersComment, FieldType::Memo});
    info->AddFieldDef({QStringLiteral("LanguageOfLabel"), FieldType::String, 50});
    info->Append();
    info->FieldByName(kPrescribersComment).SetAsString(m_editInfo->text());
    if (!m_labelLanguage.isEmpty())
        info->FieldByName(QStringLiteral("LanguageOfLabel")).SetAsString(CoLanguageCodes::Create()->FindName(m_labelLanguage));
    info->Post();
    return info;
}

// True lets the save continue, also when there was nothing to print.
bool TfrmPrescriptionEdit::PrintPrescription()
{
    if (!HasFormLines())
        return true;
    const std::unique_ptr<DataSet> info = PrintInfo();
    const std::unique_ptr<DataSet> items = PrintData();
    // The system's printers are looked up only when SetPrinting gave none. m_systemPrinters owns
    // the catalog and m_printers just points to it, so the two must live equally long.
    if (!m_printers) {
        m_systemPrinters = std::make_unique<SystemPrinterCatalog>();
        m_printers = m_systemPrinters.get();
    }
    if (PrintPrescForms(this, {*m_printers, m_localSettings, m_printForm ? m_printForm : ReportManagerFormPrinter(Party()),
                               PrescSVFacade::kPrescriptionModuleID, *items, *info, m_cbShowPSettings->isChecked()}))
        return true;
    // A failed or cancelled print keeps the prescription open to try again; without any printer
    // to try, it is saved all the same.
    if (!m_printers->Printers().isEmpty())
        return false;
    ShowMessageDlg(tr("No printer is installed: the prescription is saved without a printout."), MsgDlgType::mtWarning, mbOK);
    return true;
}

bool TfrmPrescriptionEdit::PrintReminder()
{
    const std::unique_ptr<DataSet> items = PrintData();
    return PrintPrescReminder(Party(), kReminderReport, *items);
}

// Returns true only when the dialog was prepared and accepted; nothing is sent here. The callbacks
// capture this frame and are used while the local dialog exists.
bool TfrmPrescriptionEdit::SendDialog()
{
    const TZVParty& party = *Party();
    TZVFrameData* frameData = FrameData();
    TZVPrescSvSend dialog(this, SendContextOf(party, frameData ? frameData->GetUserRec().loginName : QString()),
                          PrescSendDefaults(m_settingsRoot));
    dialog.edtComment->setText(m_editInfo->text());
    dialog.OnGetErrors = [this](int receiverId) { return CheckBeforeSend(receiverId); };
    if (m_deliveryLocation)
        dialog.edtDeliveryLocation->setText(*m_deliveryLocation);
    dialog.SetOnPrintReminder([this] { return PrintReminder(); });
    // Keeps m_fee in step while the dialog is open, because CheckBeforeSend reads it from the
    // frame.
    dialog.SetOnFeeChanged([this](int fee) { m_fee = fee; });
    for (int index = 0; index < LineCount(); ++index)
        if (LineFrame(index).InForm)
            dialog.lstPrescriptions->addItem(LineFrame(index).DisplayName);
    const bool sent = dialog.PrepareSend() && dialog.exec() == QDialog::Accepted;
    // Drops the running fee. It is set again only if the dialog was accepted with its fee checked,
    // so a cancelled attempt leaves no fee for FillPrescriptionRow.
    m_fee = 0;
    if (sent)
        TakeSendChoices(dialog);
    return sent;
}

// Moves the choices into the members that FillPrescriptionRow reads, which is why the dialog has
// to run before the form is stored. An empty delivery location becomes nullopt, and no location is
// then written.
void TfrmPrescriptionEdit::TakeSendChoices(const TZVPrescSvSend& dialog)
{
    if (dialog.FeeChecked())
        m_fee = dialog.Fee();
    const QString location = dialog.DeliveryLocation();
    m_deliveryLocation = location.isEmpty() ? std::nullopt : std::optional<QString>(location);
    m_receiverAddressId = dialog.ReceiverID;
    m_editInfo->setText(dialog.Comment());
}

// Returns the text of the errors found for this receiver, for the dialog to use. A missing sending
// component is reported the same way, as an error text instead of an exception.
QString TfrmPrescriptionEdit::CheckBeforeSend(int receiverId)
{
    IPrescriptionSending* sending = PrescriptionSending();
    if (!sending)
        return tr("Electronic prescriptions cannot be sent from this workstation.") + QStringLiteral("\r\n");
    const TZVParty& party = *Party();
    TPrescriptionSendFacts facts;
    facts.patientId = party.Patient().ID();
    facts.unitId = party.FrameData() ? party.FrameData()->UnitID() : 0;
    facts.ownedBy = party.CareLiable().DataID();
    facts.fee = m_fee;
    facts.addressId = receiverId;
    for (int index = 0; index < LineCount(); ++index)
        facts.specialForm |= LineFrame(index).InForm && LineFrame(index).LineKind == lkSpecialFormDrug;
    const FacadeDataSet settings = FacadeProxy::Call(Module().Session(), PrescSVFacade::GetPrescriberSettings,
                                                     party.CareLiable().ID(), facts.unitId);
    if (!settings->IsEmpty()) {
        settings->First();
        // The setting holds one id per row, and whole entries are compared: with the list "112"
        // and "45", receiver 45 matches but receiver 12 does not. Without a settings row the flag
        // keeps its default.
        const QStringList central = settings->FieldByName(kCentralPharmacyList).AsString().split(QStringLiteral("\r\n"));
        facts.centralPharmacy = central.contains(QString::number(receiverId));
    }
    return sending->Check(facts);
}

} // namespace qor
