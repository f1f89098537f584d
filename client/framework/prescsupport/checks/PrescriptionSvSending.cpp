/*
 * Loads a stored prescription or aid form with its rows, fills an electronic message from them and
 * hands the envelope to the shared send routine. Both send paths run alike: read the rows, stop
 * with a dialog when there is nothing to send, build the head, unit data, label language and
 * articles, fill the body, then send. The checks are a separate path that gathers facts from the
 * facades and frame data for the check functions and returns their lines. Sending does not run the
 * checks itself, so a caller that wants them must call Check first. Users appear under two ids, a
 * user data id and a user id, which are converted through the frame data.
 */
#include "PrescriptionSvSending.h"

#include "AddressFacade.h"
#include "AidProvFacade.h"
#include "DataRowFacadeProxy.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "PrescSVFacade.h"
#include "PrescriptionSendChecks.h"
#include "PrescriptionSendSettings.h"
#include "QorMessage.h"
#include "RegItem.h"
#include "SendModuleMessage.h"
#include "ZVFrameData.h"
#include "UserModuleSettings.h"

namespace qor {

using namespace PrescSVFacade::Fields;
using namespace AidProvFacade::Fields;

namespace {

const QString kEid = QStringLiteral("EID");

// Reads a setting that holds one address id per line. Trimming removes the CR of a CR LF ending,
// and lines that are no integer are skipped: "12\r\n\r\nabc\r\n7" gives 12 and 7.
QList<int> AddressIdLines(const QString& text)
{
    QList<int> ids;
    for (const QString& line : text.split(u'\n')) {
        bool number = false;
        const int id = line.trimmed().toInt(&number);
        if (number)
            ids << id;
    }
    return ids;
}

// Reads the row the data set stands on, so the caller must have positioned it on a record.
TPrescriberCodes CodesOf(const DataSet& row)
{
    return {row.FieldByName(kPrescriberCode).AsString(), row.FieldByName(kWorkPlaceCode).AsString(),
            row.FieldByName(kBankGiroCode).AsString(), row.FieldByName(kPlusGiroCode).AsString()};
}

QDate DateOf(const DataSet& rows, const QString& field)
{
    // A null field becomes an invalid QDate, which stands for no date.
    return rows.FieldByName(field).IsNull() ? QDate() : rows.FieldByName(field).AsDateTime().date();
}

// The head of a stored prescription or aid form, its comment given by the caller.
QorMessage::PrescriptionSvMessage MessageHead(const DataSet& row, const QString& comment)
{
    QorMessage::PrescriptionSvMessage message;
    message.dataRowId = row.FieldByName(kDataRowID).AsInteger();
    message.version = row.FieldByName(kVersion).AsInteger();
    message.tag = row.FieldByName(kTag).AsString();
    // Prescriptions and aid forms keep their comment in different fields, kPrescribersComment and
    // kComment, so it cannot be read here with the rest.
    message.comment = comment;
    message.deliveryLocation = row.FieldByName(kDeliveryLocation).AsString();
    message.fee = row.FieldByName(kFee).AsInteger();
    message.receiverAddressId = row.FieldByName(kAddressID).AsInteger();
    return message;
}

QStringList LabelLanguage(DataSet& patientSettings)
{
    // A language is used only when exactly one settings row exists; with none or several, or with
    // an empty language, the list stays empty.
    if (patientSettings.RecordCount() != 1)
        return {};
    patientSettings.First();
    const QString language = patientSettings.FieldByName(kLanguage).AsString();
    return language.isEmpty() ? QStringList() : QStringList{language};
}

QList<QorMessage::PrescriptionSvDrug> DrugsOf(DataSet& drugs)
{
    QList<QorMessage::PrescriptionSvDrug> list;
    for (drugs.First(); !drugs.Eof(); drugs.Next()) {
        list.append({.sortOrder = drugs.FieldByName(kSortOrder).AsInteger(),
                     .dosageText = drugs.FieldByName(kDosage).AsString(),
                     .dispensingRepeat = drugs.FieldByName(kIteration).AsInteger(),
                     .interval = drugs.FieldByName(kIterationInterval).AsInteger(),
                     .intervalPeriod = drugs.FieldByName(kIterationIntervalPeriod).AsString(),
                     .substitute = drugs.FieldByName(kSubstitute).AsBoolean(),
                     .startPackage = drugs.FieldByName(kStartPackage).AsBoolean(),
                     .dispenseBefore = DateOf(drugs, kDispenseBefore),
                     .validPeriod = DateOf(drugs, kValidPeriod)});
    }
    return list;
}

// A prescription's packages; a quantity below 2 is one package.
QList<QorMessage::PrescriptionSvArticle> PackagesOf(DataSet& articles)
{
    QList<QorMessage::PrescriptionSvArticle> list;
    for (articles.First(); !articles.Eof(); articles.Next()) {
        // Unlike AidArticlesOf, which passes the stored quantity on unchanged, this raises it to
        // at least 1: 0 becomes 1 and 3 stays 3.
        QorMessage::PrescriptionSvArticle package;
        package.sortOrder = articles.FieldByName(kSortOrder).AsInteger();
        package.benefit = articles.FieldByName(kBenefit).AsBoolean();
        package.articleNumber = articles.FieldByName(kArticleNo).AsString();
        package.quantity = std::max(1, articles.FieldByName(kQuantity).AsInteger());
        list.append(package);
    }
    return list;
}

// Marks an article as classified when its number is in the given set; an empty set marks none. The
// numbers must be written as ArticleNumbers returned them, since the lookup is an exact,
// case-sensitive match.
QList<QorMessage::PrescriptionSvArticle> AidArticlesOf(DataSet& articles, const QSet<QString>& classified26)
{
    QList<QorMessage::PrescriptionSvArticle> list;
    for (articles.First(); !articles.Eof(); articles.Next()) {
        const QString number = articles.FieldByName(kArticleNo).AsString();
        list.append({.sortOrder = articles.FieldByName(kSortOrder).AsInteger(),
                     .benefit = articles.FieldByName(kBenefit).AsBoolean(),
                     .articleNumber = number,
                     .quantity = articles.FieldByName(kQuantity).AsInteger(),
                     .dosageText = articles.FieldByName(kDD).AsString(),
                     .classifiedAs26 = classified26.contains(number),
                     .dispenses = articles.FieldByName(kDispenses).AsInteger(),
                     .interval = articles.FieldByName(kInterval).AsInteger(),
                     .intervalPeriod = articles.FieldByName(kIntervalPeriod).AsString(),
                     .substitute = articles.FieldByName(kSubstitute).AsBoolean(),
                     .dispenseBefore = DateOf(articles, kDispenseBefore),
                     .validPeriod = DateOf(articles, kValidPeriod)});
    }
    return list;
}

QStringList ArticleNumbers(DataSet& articles)
{
    QStringList numbers;
    // Leaves the data set at its end. AidArticlesOf can still walk the same rows afterwards
    // because it starts with First().
    for (articles.First(); !articles.Eof(); articles.Next())
        numbers << articles.FieldByName(kArticleNo).AsString();
    return numbers;
}

} // namespace

std::unique_ptr<TRegItem> GetUserPrescriptionSettings(TZVFrameData& frameData, int userDataId, int unitId)
{
    return LoadUserModuleSettings(frameData, userDataId, unitId, PrescriptionSettingsFolder());
}

TPrescriptionSvSending::TPrescriptionSvSending(TZVFrameData& frameData, AidArticleClassifier classifier)
    : m_frameData(frameData), m_classifier(std::move(classifier))
{
}

QString TPrescriptionSvSending::CheckReceiverSv(int addressId)
{
    const FacadeSession session{m_frameData.ServerName(), m_frameData.Ticket()};
    const std::unique_ptr<DataSet> address = FacadeProxy::Call(session, AddressFacade::GetAddress, addressId);
    // An address id without a row adds no line, just as an empty EID passes the check.
    if (address->IsEmpty())
        return {};
    address->First();
    return CheckReceiverEid(address->FieldByName(kEid).AsString());
}

QString TPrescriptionSvSending::CheckPrescriberSv(int userDataId, int unitId, int fee)
{
    // The facade wants the user id while the settings below are looked up by the user data id, so
    // both are needed.
    const TZVPerson& user = m_frameData.GetUserByDataID(userDataId);
    TPrescriberFacts facts;
    facts.name = user.Name();
    facts.fee = fee;
    const std::unique_ptr<DataSet> rows = FacadeProxy::Call({m_frameData.ServerName(), m_frameData.Ticket()},
                                                            PrescSVFacade::GetPrescriberSettings, user.ID(), unitId);
    // Every row is collected, not just the first, because CheckPrescriber decides by their number
    // whether the codes are checked.
    for (rows->First(); !rows->Eof(); rows->Next())
        facts.settingsRows.append(CodesOf(*rows));
    // The settings object gets only a raw pointer, so the owning item is held in a local for as
    // long as the settings are read.
    const std::unique_ptr<TRegItem> settingsItem = GetUserPrescriptionSettings(m_frameData, userDataId, unitId);
    const TZVPrescriptionSendSettings settings(settingsItem.get());
    facts.accountType = settings.GetAccountType();
    facts.prescriberType = settings.GetPrescriberType();
    return CheckPrescriber(facts);
}

QString TPrescriptionSvSending::CheckPatientSv(int patientId, bool codeNumberRequired, bool addressRequired)
{
    return CheckPatient(m_frameData.GetPatient(patientId), codeNumberRequired, addressRequired);
}

QString TPrescriptionSvSending::CheckUnitSv(int unitId)
{
    return CheckUnit(m_frameData.GetUnit(unitId));
}

QString TPrescriptionSvSending::Check(const TPrescriptionSendFacts& facts)
{
    // The code number is required for a central pharmacy or a special form, the address only for a
    // special form. Each part is empty or ends in CR LF, so the texts can be joined without a
    // separator.
    return CheckPatientSv(facts.patientId, facts.centralPharmacy || facts.specialForm, facts.specialForm) +
           CheckUnitSv(facts.unitId) + CheckPrescriberSv(facts.ownedBy, facts.unitId, facts.fee) +
           CheckReceiverSv(facts.addressId);
}

std::function<QString(int)> TPrescriptionSvSending::SendDialogErrors(const TPrescriptionSendFacts& facts)
{
    // The facts are copied into the function but this object is captured by pointer, so it must
    // outlive the returned function.
    return [this, facts](int receiverId) {
        TPrescriptionSendFacts chosen = facts;
        chosen.addressId = receiverId;
        // Whether the receiver is a central pharmacy depends on the one chosen, so the value in
        // the given facts is replaced. With a list of 12 and 40, choosing 40 makes the code number
        // required, while 41 does so only for a special form. The list is read again on each call.
        chosen.centralPharmacy =
            AddressIdLines(PrescriberRow(facts.ownedBy, facts.unitId).centralPharmacies).contains(receiverId);
        return Check(chosen);
    };
}

TPrescriptionSvSending::TPrescriberRow TPrescriptionSvSending::PrescriberRow(int userDataId, int unitId)
{
    const std::unique_ptr<DataSet> rows = FacadeProxy::Call({m_frameData.ServerName(), m_frameData.Ticket()},
                                                            PrescSVFacade::GetPrescriberSettings,
                                                            m_frameData.GetUserByDataID(userDataId).ID(), unitId);
    // Without a row every text is empty, so the pharmacy lists read from it are empty too and the
    // message gets blank codes.
    if (rows->IsEmpty())
        return {};
    rows->First();
    return {.codes = CodesOf(*rows),
            .delegatePharmacies = rows->FieldByName(kDelegatePharmacyList).AsString(),
            .centralPharmacies = rows->FieldByName(kCentralPharmacyList).AsString()};
}

// Joins two sources for the message: the codes and delegate pharmacies come from the prescriber
// settings row, the account type and prescriber type from the user's module settings. The owner is
// given as a user data id.
QorMessage::PrescriptionSvUnitData TPrescriptionSvSending::UnitDataOf(int ownerDataId, int unitId)
{
    const TPrescriberRow row = PrescriberRow(ownerDataId, unitId);
    const std::unique_ptr<TRegItem> settingsItem = GetUserPrescriptionSettings(m_frameData, ownerDataId, unitId);
    const TZVPrescriptionSendSettings settings(settingsItem.get());
    return {.delegatePharmacies = AddressIdLines(row.delegatePharmacies),
            .bankGiro = row.codes.bankGiro,
            .plusGiro = row.codes.plusGiro,
            .workPlaceCode = row.codes.workPlaceCode,
            .prescriberCode = row.codes.prescriberCode,
            .accountType = settings.GetAccountType(),
            .prescriberType = settings.GetPrescriberType()};
}

// The row must stand on the form's record, as the ids, version, unit, patient and receiver are
// read from it here. The envelope must be filled already, since its XML is taken as it is.
void TPrescriptionSvSending::SendBuilt(const QorMessage::TXMLQorMessage& envelope, const DataSet& row,
                                       const DataRowModule& module, const QString& title)
{
    // The row stores the owner as a user data id, but the send routine is given the user id.
    const int ownerUserId = m_frameData.GetUserByDataID(row.FieldByName(kOwnedBy).AsInteger()).ID();
    const std::unique_ptr<IDRMsgOut> msgOut = CreateDRMsgOut(module, m_frameData.ServerName());
    SendModuleMessage(*msgOut, m_frameData.Ticket(), row.FieldByName(kDataRowID).AsInteger(),
                      row.FieldByName(kVersion).AsInteger(), envelope.XML(), row.FieldByName(kAddressID).AsInteger(),
                      row.FieldByName(kUnitID).AsInteger(), row.FieldByName(kPatientID).AsInteger(), ownerUserId, 0, title);
}

bool TPrescriptionSvSending::SendPrescriptionSv(int dataRowId)
{
    const FacadeSession session{m_frameData.ServerName(), m_frameData.Ticket()};
    auto [prescription, drugs, articles] = FacadeProxy::Call(session, PrescSVFacade::GetPrescription, dataRowId);
    // Tested before First() and any field access, so the code below can rely on a current record
    // and at least one article.
    if (prescription->IsEmpty() || articles->IsEmpty()) {
        ShowMessageDlg(QStringLiteral("No article found"), MsgDlgType::mtError, mbOK);
        return false;
    }
    prescription->First();
    QorMessage::PrescriptionSvMessage message = MessageHead(*prescription,
                                                            prescription->FieldByName(kPrescribersComment).AsString());
    message.unit = UnitDataOf(prescription->FieldByName(kOwnedBy).AsInteger(), prescription->FieldByName(kUnitID).AsInteger());
    const std::unique_ptr<DataSet> patientSettings = FacadeProxy::Call(session, PrescSVFacade::GetPatientSettings,
                                                                       prescription->FieldByName(kPatientID).AsInteger());
    message.patientLanguages = LabelLanguage(*patientSettings);
    message.drugs = DrugsOf(*drugs);
    message.articles = PackagesOf(*articles);
    QorMessage::TXMLQorMessage envelope = QorMessage::NewQorMessage();
    // A false result means the error dialog has been shown already, so the method just stops and
    // nothing has been sent.
    if (!Filled([&] { QorMessage::FillQorPrescriptionSv(envelope.Body().QorPrescriptionSv(), message); }))
        return false;
    // A failure in here leaves as an exception, so true is returned only after the send routine
    // came back normally.
    SendBuilt(envelope, *prescription, PrescSVFacade::PrescriptionModule(), QStringLiteral("Prescription form"));
    return true;
}

bool TPrescriptionSvSending::SendAidProvisionSv(int dataRowId)
{
    const FacadeSession session{m_frameData.ServerName(), m_frameData.Ticket()};
    auto [form, articles] = FacadeProxy::Call(session, AidProvFacade::GetAidProvision, dataRowId);
    if (form->IsEmpty() || articles->IsEmpty()) {
        ShowMessageDlg(QStringLiteral("No article found"), MsgDlgType::mtError, mbOK);
        return false;
    }
    form->First();
    QSet<QString> classified26;
    // Only these forms need the classification. For others the set stays empty, no article is
    // marked and the classifier is not required.
    if (form->FieldByName(kSIL).AsBoolean()) {
        // The classifier is optional in the constructor, and calling an empty std::function would
        // throw std::bad_function_call.
        if (!m_classifier) {
            ShowMessageDlg(QStringLiteral("The drug database is not available."), MsgDlgType::mtError, mbOK);
            return false;
        }
        // All article numbers are asked for in one call. No value stops the sending without a
        // further dialog, whereas an empty set is a valid answer, meaning that none is classified,
        // and the form goes on.
        const std::optional<QSet<QString>> classified = m_classifier(ArticleNumbers(*articles));
        if (!classified)
            return false;
        classified26 = *classified;
    }
    QorMessage::PrescriptionSvMessage message = MessageHead(*form, form->FieldByName(kComment).AsString());
    message.unit = UnitDataOf(form->FieldByName(kOwnedBy).AsInteger(), form->FieldByName(kUnitID).AsInteger());
    const std::unique_ptr<DataSet> patientSettings = FacadeProxy::Call(session, AidProvFacade::GetPatientSettings,
                                                                       form->FieldByName(kPatientID).AsInteger());
    message.patientLanguages = LabelLanguage(*patientSettings);
    message.articles = AidArticlesOf(*articles, classified26);
    QorMessage::TXMLQorMessage envelope = QorMessage::NewQorMessage();
    // Aid forms use their own fill function but the same QorPrescriptionSv body element as
    // prescriptions.
    if (!Filled([&] { QorMessage::FillQorPrescriptionSvAidForm(envelope.Body().QorPrescriptionSv(), message); }))
        return false;
    SendBuilt(envelope, *form, AidProvFacade::AidProvisionModule(), QStringLiteral("Aid / Provision form"));
    return true;
}

// Only MessageContentError is turned into a dialog; any other exception passes through to the
// caller of the send method. The fill writes into the envelope as it runs, so after false the
// envelope may be partly filled and must not be sent.
bool TPrescriptionSvSending::Filled(const std::function<void()>& fill)
{
    try {
        fill();
        return true;
    } catch (const QorMessage::MessageContentError& error) {
        ShowMessageDlg(error.Message(), MsgDlgType::mtError, mbOK);
        return false;
    }
}

namespace {

// The sending of whichever session the process's frame data holds at the time of the call.
class TSessionPrescriptionSending final : public IPrescriptionSending {
public:
    QString Check(const TPrescriptionSendFacts& facts) override
    {
        // A sending object is built for each call because it keeps a reference to the frame data;
        // one kept longer would stay bound to an earlier session. It gets no classifier, which
        // Check and Send do not use.
        return TPrescriptionSvSending(SessionFrameData()).Check(facts);
    }
    bool Send(int dataRowId) override { return TPrescriptionSvSending(SessionFrameData()).Send(dataRowId); }
};

} // namespace

bool RegisterPrescriptionSvSending()
{
    // SetPrescriptionSending is given the object's address, so it is static and stays valid after
    // this function returns. Calling the function again installs the same object.
    static TSessionPrescriptionSending sending;
    SetPrescriptionSending(&sending);
    return true;
}

} // namespace qor
