/*
 * Turns a stored Danish prescription form into a "QorPrescriptionDk" message and hands it to the
 * shared send routine. SendPrescriptionFormDk drives the whole path: it fetches head, drugs and
 * packages through the facade, optionally lets CheckPrescriberDk stop the sending, has
 * BuildPrescriptionDkMessage copy the records into a plain message structure, and writes that into
 * the envelope. The data sets are cursors, and the small field helpers read whatever record is
 * current, so a set must be positioned before they are called. Building a message moves the drug
 * and package cursors to their ends.
 */
#include "PrescriptionDkSending.h"

#include "DataRowFacadeProxy.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "PrescDkFacade.h"
#include "PrescriptionDkSettings.h"
#include "QorMessage.h"
#include "RegItem.h"
#include "SendModuleMessage.h"
#include "ZVFrameData.h"
#include "UserModuleSettings.h"

#include <QCoreApplication>
#include <QLocale>

namespace qor {

namespace {

using namespace PrescDkFacade::Fields;

// The characters a prescription text may not hold, in the order they are reported.
const QString kForbiddenChars = QStringLiteral("$@[\\]{}|£½¼¤");
// The modes are ordered: ItemOf compares with <= kDatesEndOnly, so a new mode that reads the
// prescription row must stay at or below 1, and one that reads no dates must lie above it.
constexpr int kDatesStartAndEnd = 0;
constexpr int kDatesEndOnly = 1;

QString Tr(const char* text)
{
    return QCoreApplication::translate("PrescriptionDkSending", text);
}

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

// Keeps a null code apart from a stored 0: null gives an empty optional, 0 gives an optional
// holding 0.
std::optional<int> OptionalInteger(const DataSet& row, const QString& field)
{
    const Field& value = row.FieldByName(field);
    return value.IsNull() ? std::nullopt : std::optional<int>(value.AsInteger());
}

// A null date gives an empty string, so that no date is formatted from a field without a value.
QString DateText(const DataSet& row, const QString& field)
{
    const Field& value = row.FieldByName(field);
    return value.IsNull() ? QString() : DateToShortStr(false, value.AsDateTime());
}

FacadeSession SessionOf(const TZVFrameData& frameData)
{
    return {frameData.ServerName(), frameData.Ticket()};
}

// Callers know the user by data id, while the facade asks for the user's own ID, so the id is
// translated through GetUserByDataID first. Passing the data id straight on would look up the
// wrong key.
std::unique_ptr<DataSet> Prescribers(TZVFrameData& frameData, int userDataId, int unitId)
{
    return FacadeProxy::Call(SessionOf(frameData), PrescDkFacade::GetPrescriptionSettings,
                             frameData.GetUserByDataID(userDataId).ID(), unitId);
}

// The package set holds the lines of all the form's drugs together, tied to a drug by an equal
// SortOrder. The whole set is scanned again for each drug, so a drug with SortOrder 2 gets just
// the lines that carry 2, in stored order, and a drug without lines gets an empty list. The cursor
// is left at the end.
QList<QorMessage::PrescriptionDkPackage> PackagesOf(DataSet& packages, int sortOrder)
{
    QList<QorMessage::PrescriptionDkPackage> result;
    for (packages.First(); !packages.Eof(); packages.Next())
        if (packages.FieldByName(kSortOrder).AsInteger() == sortOrder)
            result.append({Text(packages, kArticleNo), packages.FieldByName(kQuantity).AsInteger(), Text(packages, kPackage)});
    return result;
}

// Reads the drug set's current record and does not move it, because the caller's loop stands on
// it. The package cursor is moved by PackagesOf.
QorMessage::PrescriptionDkItem ItemOf(DataSet& drug, DataSet& packages, int dateMode,
                                      const std::function<std::unique_ptr<DataSet>(int)>& prescriptionOf)
{
    QorMessage::PrescriptionDkItem item;
    item.dosage = Text(drug, kDosage);
    item.dosageCode = OptionalInteger(drug, kDosageCode);
    item.indication = Text(drug, kIndication);
    item.indicationCode = OptionalInteger(drug, kIndicationCode);
    item.name = Text(drug, kName);
    item.form = Text(drug, kForm);
    item.strength = Text(drug, kStrength);
    item.substitutionCode = drug.FieldByName(kSubstitute).AsInteger();
    item.importCompany = Text(drug, kDistributor);
    item.benefit = drug.FieldByName(kBenefit).AsBoolean();
    item.doseDispensing = drug.FieldByName(kDosdispense).AsBoolean();
    // Modes 0 and 1 need the prescription row; mode 2 skips the block, so prescriptionOf is not
    // called and no facade call is spent per drug.
    if (dateMode <= kDatesEndOnly) {
        const std::unique_ptr<DataSet> prescription = prescriptionOf(drug.FieldByName(kPrescDataRowID).AsInteger());
        // A drug whose prescription row is not found keeps the dates a new item starts with; the
        // rest of the item is still filled.
        if (!prescription->IsEmpty()) {
            prescription->First();
            if (dateMode == kDatesStartAndEnd)
                item.startDate = DateText(*prescription, kStartDate);
            item.endDate = DateText(*prescription, kEndDate);
        }
    }
    item.packages = PackagesOf(packages, drug.FieldByName(kSortOrder).AsInteger());
    item.iterations = drug.FieldByName(kIteration).AsInteger();
    item.iterationInterval = drug.FieldByName(kIterationInterval).AsInteger();
    item.iterationUnit = Text(drug, kIterationIntervalPeriod);
    return item;
}

} // namespace

// Walks the table and not the text, which is what gives the table's order and drops repeats:
// "{a$b{" yields "${", although the brace comes first and twice in the text.
QString FindForbiddenCharsDk(const QString& text)
{
    QString found;
    for (const QChar character : kForbiddenChars)
        if (text.contains(character))
            found += character;
    return found;
}

std::unique_ptr<TRegItem> LoadPrescriberSettingsDk(TZVFrameData& frameData, int userDataId, int unitId)
{
    return LoadUserModuleSettings(frameData, userDataId, unitId, PrescriptionDkSettingsFolder());
}

QString CheckPrescriberDk(TZVFrameData& frameData, int userDataId, int unitId)
{
    const std::unique_ptr<TRegItem> item = LoadPrescriberSettingsDk(frameData, userDataId, unitId);
    // The settings object gets a raw pointer into item, so item is declared first and is destroyed
    // after it.
    const TZVPrescriptionDkSettings settings(item.get());
    const std::unique_ptr<DataSet> prescribers = Prescribers(frameData, userDataId, unitId);
    const QString lineEnd = QStringLiteral("\r\n");
    QString text;
    if (prescribers->IsEmpty())
        text += Tr("Settings for prescriber code / workplace code missing.") + lineEnd;
    // The two codes are looked at only when there is exactly one record. With none, the message
    // above already covers them; with several, no code is examined here.
    if (prescribers->RecordCount() == 1) {
        prescribers->First();
        if (Text(*prescribers, kAuthorizationID).isEmpty())
            text += Tr("AuthorizationId missing.") + lineEnd;
        if (Text(*prescribers, kWorkplaceCode).isEmpty())
            text += Tr("Workplace code missing.") + lineEnd;
    }
    // The type comes from the module settings and not from the prescriber records, so this message
    // can follow either group above.
    if (settings.GetPrescriberType().isEmpty())
        text += Tr("Setting for prescriber type missing.") + lineEnd;
    return text;
}

QorMessage::PrescriptionDkMessage BuildPrescriptionDkMessage(DataSet& head, DataSet& drugs, DataSet& packages,
                                                             DataSet& prescribers, const QString& prescriberType, int dateMode,
                                                             const std::function<std::unique_ptr<DataSet>(int)>& prescriptionOf)
{
    head.First();
    QorMessage::PrescriptionDkMessage message;
    // Without a record the prescriber stays unset, which is different from one with two empty
    // codes. Of several records the first is used.
    if (!prescribers.IsEmpty()) {
        prescribers.First();
        message.prescriber = QorMessage::PrescriptionDkPrescriber{Text(prescribers, kWorkplaceCode),
                                                                  Text(prescribers, kAuthorizationID)};
    }
    message.dataRowId = head.FieldByName(kDataRowID).AsInteger();
    message.version = head.FieldByName(kVersion).AsInteger();
    message.comment = Text(head, kPrescribersComment);
    message.doseSchemeCopy = head.FieldByName(kDoseSchemeCopy).AsBoolean();
    message.lmsDbVersion = Text(head, kLmsDbVersion);
    message.deliveryType = Text(head, kDeliveryType);
    message.deliveryLocationType = Text(head, kDeliveryLocationType);
    message.deliveryAddress = Text(head, kDeliveryLocation);
    message.prescriberType = prescriberType;
    // The drug cursor is the loop's position, so ItemOf must leave it alone; items come out in the
    // drug set's order.
    for (drugs.First(); !drugs.Eof(); drugs.Next())
        message.items.append(ItemOf(drugs, packages, dateMode, prescriptionOf));
    return message;
}

QString SendPrescriptionFormDk(TZVFrameData& frameData, int dataRowId, bool check)
{
    const FacadeSession session = SessionOf(frameData);
    auto [head, drugs, packages] = FacadeProxy::Call(session, PrescDkFacade::GetPrescriptionForm, dataRowId);
    // A form without a head record ends here with empty text, just as a sent one does, so an empty
    // answer alone does not prove that a message went out.
    if (head->IsEmpty())
        return QString();
    head->First();
    const int ownedBy = head->FieldByName(kOwnedBy).AsInteger();
    const int unitId = head->FieldByName(kUnitID).AsInteger();
    // The check comes before the test for drugs, so a form without drugs still reports its owner's
    // problems. Both the check and the message use the form's owner and unit, not the logged-in
    // user's.
    if (check) {
        const QString problems = CheckPrescriberDk(frameData, ownedBy, unitId);
        if (!problems.isEmpty())
            return problems;
    }
    if (drugs->IsEmpty())
        return QString();
    // Read here even when the check has just read the same records, because CheckPrescriberDk
    // returns nothing but text.
    const std::unique_ptr<DataSet> prescribers = Prescribers(frameData, ownedBy, unitId);
    const std::unique_ptr<TRegItem> item = LoadPrescriberSettingsDk(frameData, ownedBy, unitId);
    // Date mode 2 carries no dates, so the prescription reader passed here is not called; it would
    // be used as soon as the mode were 0 or 1.
    const QorMessage::PrescriptionDkMessage message = BuildPrescriptionDkMessage(
        *head, *drugs, *packages, *prescribers, TZVPrescriptionDkSettings(item.get()).GetPrescriberType(), 2,
        [&session](int prescriptionId) { return FacadeProxy::Call(session, PrescDkFacade::GetPrescription, prescriptionId); });
    QorMessage::TXMLQorMessage envelope = QorMessage::NewQorMessage();
    QorMessage::FillQorPrescriptionDk(envelope.Body().QorPrescriptionDk(), message);
    const std::unique_ptr<IDRMsgOut> msgOut = CreateDRMsgOut(PrescDkFacade::PrescriptionDkFormModule(), frameData.ServerName());
    // The head still stands on its first record, since building the message only repositions it
    // there. The receiver is therefore the AddressID stored with the form, and the sender is the
    // owner's user ID, translated from the data id.
    SendModuleMessage(*msgOut, frameData.Ticket(), message.dataRowId, message.version, envelope.XML(),
                      head->FieldByName(kAddressID).AsInteger(), unitId, head->FieldByName(kPatientID).AsInteger(),
                      frameData.GetUserByDataID(ownedBy).ID(), 0, Tr("Prescription form (DK)"));
    return QString();
}

} // namespace qor
