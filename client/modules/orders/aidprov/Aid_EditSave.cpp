/*
 * Moves an article set between its stored rows and the editor's frames: loading, copying, saving,
 * printing, sending and signing. LoadSet and CopyRow turn stored rows into articles through
 * ArticleOfRow and build one frame for each; on the way back the frames fill item rows for storage
 * and print rows for paper. m_registerId carries the register kind through all of it: below zero
 * for SIL, zero for free text, above zero for the id of a server register. Save prints or runs the
 * send dialog before it stores, because RunSendDialog leaves receiver, fee, delivery location and
 * comment in the editor, where FillHeader picks them up. Sending comes last, since it needs the id
 * of the stored row.
 */
#include "Aid_Edit.h"

#include "AidProvRules.h"
#include "AidProv_Data.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FrameAidBase.h"
#include "FrameAidSearch.h"
#include "MessageDialogs.h"
#include "PrescFormReports.h"
#include "PrescFormSupport.h"
#include "PrescriptionSendSettings.h"
#include "PrescriptionSvCommon.h"
#include "PrescriptionSvSending.h"
#include "PrinterCatalog.h"
#include "SilConnection.h"
#include "SilDB2.h"
#include "ZVAddressFormList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVPerson.h"
#include "frmNotatInfo.h"

#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace qor {

namespace {

using namespace AidProvFacade;
using namespace AidProvFacade::Fields;
using namespace PrescSVFacade::Fields;

const QString kReminderReport = QStringLiteral("AidProv_Reminder");
// Where a copied row's articles come from. CopyRow tests the SIL flag first, then a register id
// above zero; what is left is free text.
enum TSourceRegister { srSil, srServer, srFreeText };

// The article of a stored article row; the two dates only when asked for.
IZVArticle ArticleOfRow(const DataSet& items, bool withDates)
{
    // LoadSet asks for the dates, CopyRow does not, so a copied article does not take over the
    // dispense and validity dates of its source.
    IZVArticle article = CoArticle::Create();
    const auto text = [&items](const QString& field) { return items.FieldByName(field).AsString(); };
    article->Name = text(kName);
    article->ArticleNo = text(kArticleNo);
    article->Size = text(kSize);
    article->GroupCode = text(kGroupCode);
    article->DD = text(kDD);
    article->Quantity = items.FieldByName(kQuantity).AsInteger();
    article->Dispenses = items.FieldByName(kDispenses).AsInteger();
    article->Interval = items.FieldByName(kInterval).AsInteger();
    article->IntervalPeriod = text(kIntervalPeriod);
    article->Comment = text(kComment);
    article->Characteristic = text(kCharacteristic);
    article->Benefit = items.FieldByName(kBenefit).AsBoolean();
    article->StrengthText = text(kStrengthText);
    article->QuantityText = text(kQuantityText);
    article->Substitute = items.FieldByName(kSubstitute).AsBoolean();
    if (withDates) {
        // A null date is not assigned, so the article keeps the value it was created with instead
        // of a converted null.
        if (!items.FieldByName(kDispenseBefore).IsNull())
            article->DispenseBefore = items.FieldByName(kDispenseBefore).AsDateTime();
        if (!items.FieldByName(kValidPeriod).IsNull())
            article->ValidPeriod = items.FieldByName(kValidPeriod).AsDateTime();
    }
    return article;
}

// The print layout of the article rows.
std::unique_ptr<DataSet> DefineArticleFields()
{
    // Quantity, dispenses and interval are text columns here although the stored rows hold
    // integers. PrintRows passes this set to each frame's AddToPrintRow, so a column a frame fills
    // must be defined in this list.
    auto data = std::make_unique<DataSet>();
    const QList<FieldDef> fields = {{kName, FieldType::String, 100},
                                    {kArticleNo, FieldType::String, 10},
                                    {kSize, FieldType::String, 100},
                                    {kGroupCode, FieldType::String, 7},
                                    {kDD, FieldType::Memo},
                                    {kQuantity, FieldType::String, 10},
                                    {kDispenses, FieldType::String, 10},
                                    {kInterval, FieldType::String, 30},
                                    {kBenefit, FieldType::Boolean},
                                    {kComment, FieldType::Memo},
                                    {kCharacteristic, FieldType::String, 100},
                                    {kStrengthText, FieldType::String, 50},
                                    {kQuantityText, FieldType::String, 50},
                                    {kSubstitute, FieldType::Boolean},
                                    {kValidPeriod, FieldType::DateTime},
                                    {kDispenseBefore, FieldType::DateTime},
                                    {QStringLiteral("PrintStatus"), FieldType::String, 1},
                                    {QStringLiteral("PrescriptionType"), FieldType::Integer}};
    for (const FieldDef& field : fields)
        data->AddFieldDef(field);
    return data;
}

} // namespace

// Fills the editor from the stored set m_dataRowId. The version must come from the note strip
// before the sent state is looked up, and m_registerId is set before the first frame is added.
void TfrmAidEdit::LoadSet()
{
    auto [header, items] = FacadeProxy::Call(Module().Session(), GetAidProv, m_dataRowId);
    // A set without articles cannot be edited: the user is told, and the exception stops the load
    // before any member or control has been changed.
    if (items->IsEmpty()) {
        ShowMessageDlg(tr("Edit, No articles found."), MsgDlgType::mtError, mbOK);
        throw Exception(tr("Edit, No articles found."));
    }
    header->First();
    m_noteStrip->LoadFromRow(*header);
    m_version = m_noteStrip->GetVersion();
    // Save reads this state again: 2 means this version has been sent, 1 that an earlier one has.
    // Either makes it ask before sending again.
    m_sentState = SentVersionState(*FacadeProxy::Call(Module().Session(), GetSentVersions, m_dataRowId), m_version);
    if (m_sentState == 2)
        ShowMessageDlg(tr("This prescriptionset has been sent."), MsgDlgType::mtWarning, mbOK);
    const int output = OutputTypeFromLetter(header->FieldByName(kDeliveryType).AsString());
    // findData gives -1 when the stored type is not in the list; qMax turns that into 0, so the
    // first item is selected rather than none.
    m_cmbOutput->setCurrentIndex(qMax(0, m_cmbOutput->findData(output)));
    m_editInfo->setPlainText(header->FieldByName(kComment).AsString());
    // One address column serves two purposes: the pharmacy for a telephone set, the receiver for
    // an e-prescription. FillHeader makes the same split when it writes the column back.
    const int addressId = header->FieldByName(kAddressID).AsInteger();
    if (output == otTelephone) {
        m_pharmacyAddressId = addressId;
        ShowPharmacy(addressId > 0 ? TZVAddressFormList(this).GetAddressField(addressId, QStringLiteral("Name")) : QString());
    } else if (output == otEPrescription) {
        m_receiverAddressId = addressId;
        const QString location = header->FieldByName(kDeliveryLocation).AsString();
        if (!location.isEmpty())
            m_deliveryLocation = location;
    }
    const bool sil = header->FieldByName(kSIL).AsBoolean();
    const int registerId = header->FieldByName(kAidProvRegID).AsInteger();
    // Folds two columns into one number. SIL gives -1 whatever the register id says; without SIL,
    // an id of 12 stays 12, and 0 or a negative id becomes 0 for free text.
    m_registerId = sil ? -1 : qMax(0, registerId);
    for (items->First(); !items->Eof(); items->Next()) {
        IZVArticle article = ArticleOfRow(*items, true);
        if (sil) {
            article->AssortmentCode = GetArticleAssortmentCode(m_silService.get(), article->ArticleNo);
            AddRegisterFrame(article, almLoaded);
        } else if (registerId <= 0) {
            AddFreeFrame(article, almLoaded);
        } else {
            AddRegisterFrame(article, almLoaded);
        }
    }
}

// Copies until the first row that fails. The list is emptied even then, so a later call does not
// repeat rows already taken in, and the frames added before the failure stay in the editor.
bool TfrmAidEdit::TakeCopies()
{
    TCopyAidList& copies = Module().CopyList();
    bool copied = true;
    {
        const TZVFrameBusyScope busy(*this);
        for (int index = 0; index < copies.Count() && copied; ++index)
            copied = CopyRow(copies.Items(index).DataRowID, copies.Items(index).SortOrder);
        copies.Clear();
    }
    // Runs after the busy scope has ended. It tests the article count and not the result, so a
    // partly copied list still marks the set as modified.
    if (ArticleCount() > 0) {
        FocusLast();
        MarkModified();
    }
    return copied;
}

// Adds the articles of one stored set to this one. A sortOrder above zero picks the single article
// with that number; zero or less takes them all. False stops TakeCopies, after a message or
// because SIL could not confirm the article.
bool TfrmAidEdit::CopyRow(int dataRowId, int sortOrder)
{
    auto [header, items] = FacadeProxy::Call(Module().Session(), GetAidProv, dataRowId);
    // A source without articles is skipped and does not count as a failure, so the remaining
    // copies still go through.
    if (items->IsEmpty())
        return true;
    header->First();
    const bool sil = header->FieldByName(kSIL).AsBoolean();
    const int sourceRegisterId = header->FieldByName(kAidProvRegID).AsInteger();
    const TSourceRegister source = sil ? srSil : sourceRegisterId > 0 ? srServer : srFreeText;
    // In an empty editor the first copy decides the register kind, and the controls that could
    // choose another kind are locked. Later copies must match that choice.
    if (ArticleCount() == 0) {
        if (source == srFreeText) {
            LockSearchButtons(true);
            m_registerId = 0;
        } else {
            // The register of an old set may no longer be selectable, in which case nothing can be
            // copied from it.
            if (!m_search->SelectRegister(source == srSil, sourceRegisterId)) {
                ShowMessageDlg(tr("Article-register not present anymore."), MsgDlgType::mtError, mbOK);
                return false;
            }
            m_search->SetRegisterEnabled(false);
            m_registerId = m_search->SelectedRegisterID();
            m_btnFree->setEnabled(false);
        }
    } else {
        // A set holds articles of one register only. With server register 5 selected, a row from
        // register 7 is refused, and so is a SIL row, because SIL shows as a negative selected id.
        // Free text is accepted only while m_registerId is 0.
        const bool wrong = (source == srSil && m_search->SelectedRegisterID() >= 0) ||
                           (source == srServer && m_search->SelectedRegisterID() != sourceRegisterId) ||
                           (source == srFreeText && m_registerId != 0);
        if (wrong) {
            ShowMessageDlg(tr("Wrong type of article-register selected."), MsgDlgType::mtWarning, mbOK);
            return false;
        }
    }
    QList<IZVArticle> articles;
    for (items->First(); !items->Eof(); items->Next())
        if (sortOrder <= 0 || items->FieldByName(kSortOrder).AsInteger() == sortOrder)
            articles << ArticleOfRow(*items, false);
    // Only the first selected article is looked up in SIL, and that happens before any frame of
    // this row is created, so a refusal leaves no half-copied row.
    if (source == srSil && !articles.isEmpty() && !CheckSilArticle(articles.first()->ArticleNo)) {
        ShowMessageDlg(tr("Can not find article %1 in SIL database").arg(articles.first()->Name), MsgDlgType::mtError, mbOK);
        return false;
    }
    for (const IZVArticle& article : articles) {
        if (source == srSil) {
            article->AssortmentCode = GetArticleAssortmentCode(m_silService.get(), article->ArticleNo);
            AddRegisterFrame(article, almCopied);
        } else if (source == srServer) {
            AddRegisterFrame(article, almCopied);
        } else {
            AddFreeFrame(article, almCopied);
        }
    }
    // The e-prescription output is offered only for SIL articles, so the list is rebuilt once the
    // source is known.
    RefillOutputTypes(source == srSil);
    return true;
}

bool TfrmAidEdit::CheckSilArticle(const QString& articleNo)
{
    // Without the SIL service the article cannot be confirmed, so the copy is refused.
    if (!m_silService)
        return false;
    if (m_silService->getNoneDrugArticlesByArticleNoList({articleNo}, true).isEmpty()) {
        ShowMessageDlg(tr("Article %1 not found.").arg(articleNo), MsgDlgType::mtError, mbOK);
        return false;
    }
    return true;
}

// Joins the texts of the patient, unit, prescriber and receiver checks for the address chosen in
// the send dialog. The patient check also depends on whether that address is in the central
// pharmacy list for this prescriber and unit, so the list is fetched first.
QString TfrmAidEdit::ValidateForReceiver(int addressId)
{
    const TZVParty& party = *Party();
    TZVFrameData& frameData = SessionFrameData();
    const int unitId = frameData.UnitID();
    const std::unique_ptr<DataSet> central = FacadeProxy::Call(Module().Session(), GetCentralPharmacyList,
                                                               party.CareLiable().ID(), unitId);
    central->First();
    TPrescriptionSvSending checks(frameData);
    const bool isCentral = IsInPharmacyList(central->FieldByName(kCentralPharmacyList).AsString(), addressId);
    return checks.CheckPatientSv(party.Patient().ID(), isCentral, false) + checks.CheckUnitSv(unitId) +
           checks.CheckPrescriberSv(party.CareLiable().DataID(), unitId, m_fee) + checks.CheckReceiverSv(addressId);
}

// Collects what an e-prescription needs before it is stored; nothing is sent here. On acceptance
// receiver, comment, fee and delivery location are taken over; on cancel the receiver, comment and
// delivery location keep their earlier values.
bool TfrmAidEdit::RunSendDialog()
{
    const TZVParty& party = *Party();
    // Frame data may be absent; the dialog then opens with an empty login name and no stored
    // defaults.
    TZVFrameData* frameData = FrameData();
    // The prescription module's last choices, and the receiver chosen here becomes its default.
    TRegItem* prescriptionSettings = frameData && frameData->Settings() ? PrescriptionSettingsRoot(*frameData->Settings())
                                                                        : nullptr;
    TZVPrescSvSend dialog(this, SendContextOf(party, frameData ? frameData->GetUserRec().loginName : QString()),
                          PrescSendDefaults(prescriptionSettings));
    dialog.edtComment->setText(m_editInfo->toPlainText());
    if (m_deliveryLocation)
        dialog.edtDeliveryLocation->setText(*m_deliveryLocation);
    dialog.OnGetErrors = [this](int receiverId) { return ValidateForReceiver(receiverId); };
    dialog.SetOnPrintReminder([this] { return PrintReminder(); });
    // The fee is tracked while the dialog is open because ValidateForReceiver passes m_fee to the
    // prescriber check.
    dialog.SetOnFeeChanged([this](int fee) { m_fee = fee; });
    for (int index = 0; index < ArticleCount(); ++index)
        dialog.lstPrescriptions->addItem(ArticleFrame(index).Name);
    const bool sent = dialog.PrepareSend() && dialog.exec() == QDialog::Accepted;
    // Drops the running value from the callback, so a cancelled dialog leaves no fee behind. Only
    // a fee that is still checked on acceptance is set again below.
    m_fee = 0;
    if (!sent)
        return false;
    if (dialog.FeeChecked())
        m_fee = dialog.Fee();
    const QString location = dialog.DeliveryLocation();
    // An emptied field does not clear an earlier delivery location; the old one stays and is
    // written with the header.
    if (!location.isEmpty())
        m_deliveryLocation = location;
    m_receiverAddressId = dialog.ReceiverID;
    m_editInfo->setPlainText(dialog.Comment());
    return true;
}

std::unique_ptr<DataSet> TfrmAidEdit::PrintRows() const
{
    std::unique_ptr<DataSet> rows = DefineArticleFields();
    for (int index = 0; index < ArticleCount(); ++index)
        ArticleFrame(index).AddToPrintRow(*rows);
    return rows;
}

bool TfrmAidEdit::PrintPrescriptions()
{
    // With nothing to print this counts as success, so it does not stop a caller that waits for
    // the printout.
    if (ArticleCount() == 0)
        return true;
    auto info = std::make_unique<DataSet>();
    info->AddFieldDef({kPrescribersComment, FieldType::Memo});
    info->Append();
    info->FieldByName(kPrescribersComment).SetAsString(m_editInfo->toPlainText());
    info->Post();
    const std::unique_ptr<DataSet> items = PrintRows();
    // The system printers are looked up on first use and kept for later prints. m_systemPrinters
    // owns them, while m_printers only points to them or to the catalog given to SetPrinting.
    if (!m_printers) {
        m_systemPrinters = std::make_unique<SystemPrinterCatalog>();
        m_printers = m_systemPrinters.get();
    }
    return PrintPrescForms(this, {*m_printers, m_localSettings, m_printForm ? m_printForm : ReportManagerFormPrinter(Party()),
                                  kAidProvisionModuleID, *items, *info, m_cbShowPSettings->isChecked()});
}

bool TfrmAidEdit::PrintReminder()
{
    const std::unique_ptr<DataSet> items = PrintRows();
    return PrintPrescReminder(Party(), kReminderReport, *items);
}

// Writes the editor's state into the header row. Patient, unit, register, fee and output type are
// set for a new set only; signer, comment, address and delivery location on every save.
void TfrmAidEdit::FillHeader(DataSet& header, bool newSet)
{
    const TZVParty& party = *Party();
    const auto set = [&header](const QString& field, const QVariant& value) { header.FieldByName(field).SetValue(value); };
    // Saving without signing writes an empty signer, so a changed set loses its earlier signature
    // until it is signed again.
    const QVariant signer = m_signOnSave ? QVariant(party.CareLiable().DataID()) : QVariant();
    if (newSet) {
        set(kPatientID, party.Patient().ID());
        set(kJournalTypeID, party.JournalTypeID());
        set(kUnitID, party.FrameData() ? QVariant(party.FrameData()->UnitID()) : QVariant());
        set(kOwnedBy, party.CareLiable().DataID());
        set(kDataDate, party.GetDataDate());
        set(QStringLiteral("UseTime"), party.UseTime());
        set(QStringLiteral("Private"), party.NewRowsPrivate());
        set(kRegType, m_kind == kAidKind ? kAidRegType : kProvisionRegType);
        if (m_fee > 0)
            set(kFee, m_fee);
        set(kDone, false);
        // Turns m_registerId back into two columns: 12 stores register 12 with SIL false, -1
        // stores no register id with SIL true, and 0 stores no register id with SIL false, which
        // LoadSet reads as free text.
        if (m_registerId > 0)
            set(kAidProvRegID, m_registerId);
        set(kSIL, m_registerId < 0);
        set(kDeliveryType, OutputTypeLetter(OutputType()));
    } else if (m_noteStrip->IsChanged()) {
        set(kOwnedBy, m_noteStrip->GetCareLiableID());
        set(kDataDate, m_noteStrip->GetDataDate());
        set(QStringLiteral("UseTime"), m_noteStrip->UseTime());
    }
    set(kSignedBy, signer);
    // An empty comment is stored as null, not as empty text.
    const QString comment = m_editInfo->toPlainText();
    set(kComment, comment.isEmpty() ? QVariant() : QVariant(comment));
    // The address follows the output type. For a printed set, or when no address has been chosen,
    // the column is left as it is.
    if (OutputType() == otTelephone && m_pharmacyAddressId > 0)
        set(kAddressID, m_pharmacyAddressId);
    else if (OutputType() == otEPrescription && m_receiverAddressId > 0)
        set(kAddressID, m_receiverAddressId);
    if (m_deliveryLocation)
        set(kDeliveryLocation, *m_deliveryLocation);
}

void TfrmAidEdit::WriteItems(DataSet& items)
{
    for (int index = 0; index < ArticleCount(); ++index) {
        items.Append();
        // Numbering starts at 1 and follows the frame order. CopyRow relies on this, since it
        // takes 0 or less to mean every article.
        items.FieldByName(kSortOrder).SetAsInteger(index + 1);
        ArticleFrame(index).SaveToDataSet(items);
    }
}

// Every question, printout and dialog comes before the first write, so returning false leaves the
// stored set untouched. A failure in the facade calls further down is not turned into false.
bool TfrmAidEdit::Save()
{
    if (ArticleCount() == 0 || !ValidateArticles())
        return false;
    // Stays true for a new set and for an edited one that was never sent, so these are sent
    // without a question.
    bool send = true;
    const int output = OutputType();
    if (!m_editing && output == otPrinter && !PrintPrescriptions())
        return false;
    if (!m_editing && output == otEPrescription && !RunSendDialog())
        return false;
    // Answering no skips the printout and still saves; answering yes and then failing to print
    // stops the save.
    if (m_editing && output == otPrinter &&
        ShowMessageDlg(tr("Would you like to print modified prescriptions ?"), MsgDlgType::mtConfirmation, mbYesNo) == mrYes &&
        !PrintPrescriptions())
        return false;
    if (m_editing && output == otEPrescription) {
        if (m_sentState == 1)
            send = ShowMessageDlg(tr("Previous version has been sent.") + QStringLiteral("\r\n") +
                                      tr("Do you wish to resend this version ?"),
                                  MsgDlgType::mtConfirmation, mbYesNo) == mrYes;
        else if (m_sentState == 2)
            send = ShowMessageDlg(tr("Would you like to send modified prescriptions ?"), MsgDlgType::mtConfirmation, mbYesNo) ==
                   mrYes;
        // Declining to resend skips the dialog but still stores the new version. Cancelling the
        // dialog stops the save.
        if (send && !RunSendDialog())
            return false;
    }
    TZVToolFrame::Save();
    const FacadeSession session = Module().Session();
    if (!m_editing) {
        auto [header, items] = FacadeProxy::Call(session, GetNewAidProv);
        header->Append();
        FillHeader(*header, true);
        header->Post();
        WriteItems(*items);
        // Keeps the id of the new row, which the sending step below needs.
        m_dataRowId = FacadeProxy::Call(session, SaveAidProv, *header, *items);
    } else {
        auto [header, items] = FacadeProxy::Call(session, GetAidProv, m_dataRowId);
        header->First();
        // Every save of a stored set makes its next version, changed header or not.
        header->MarkModified();
        header->Edit();
        FillHeader(*header, false);
        header->Post();
        // The stored articles are replaced as a whole instead of being matched to frames. If three
        // were stored and one frame was deleted, three rows go and two come back with sort orders
        // 1 and 2.
        while (!items->IsEmpty()) {
            items->First();
            items->Delete();
        }
        WriteItems(*items);
        FacadeProxy::Call(session, SaveAidProv, *header, *items);
    }
    // Sending works from the stored row, so it must follow the facade call; a negative id means
    // there is no row to send.
    if (output == otEPrescription && send && m_dataRowId >= 0)
        TPrescriptionSvSending(SessionFrameData(), AssortmentClassifier(m_silService)).SendAidProvisionSv(m_dataRowId);
    if (m_editing)
        PostDataRowChanged(m_dataRowId);
    else
        PostDataRowAdded();
    ClearModified();
    return true;
}

// Printing goes through a full save, which prints and stores the set and then closes the editor.
// For other output types it does nothing.
void TfrmAidEdit::Print()
{
    if (OutputType() == otPrinter)
        ReportingFailures([this] { SaveAndClose(); });
}

void TfrmAidEdit::SaveAndClose()
{
    if (Save())
        CloseFrame();
}

// A modified set is signed by saving it, an unchanged stored one directly by id and version. An
// unchanged new set has no row to sign, so nothing happens.
void TfrmAidEdit::Sign()
{
    // Must be set before Save runs, because FillHeader reads it to decide whether to write the
    // signer.
    m_signOnSave = true;
    if (IsModified()) {
        SaveAndClose();
        return;
    }
    if (!m_editing)
        return;
    FacadeProxy::Call(Module().Session(), SignAidProv, m_dataRowId, m_version);
    PostDataRowSigned(m_dataRowId);
    CloseFrame();
}

} // namespace qor
