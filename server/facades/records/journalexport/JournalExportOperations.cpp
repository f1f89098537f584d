/*
 * Carries out the two calls of the JournalExport co-class: sending a patient's casebook to an
 * address of the register, and filing a received one. A sending passes the rights checks, then the
 * checks of its arguments, then reads the rows through CasebookTransfer, packs them into a
 * message, puts that out and logs it. A filing goes the other way: rights, reading the text,
 * finding the patient, then handing the document to CasebookTransfer. The checks made here throw
 * before this code writes anything. Both registered handlers work over the same set of engines.
 */
#include "JournalExportOperations.h"

#include "CallContext.h"
#include "CasebookTransfer.h"
#include "Clock.h"
#include "DataRowMsgOut.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "JournalExportFacade.h"
#include "QorMessage.h"
#include "QorMessageBody.h"
#include "Rights.h"
#include "SqlQuery.h"

#include <QRegularExpression>
#include <memory>

namespace qor {

namespace {

// The message type an address must take to receive casebooks.
constexpr auto kCasebookMessageType = "QorCasebook";
// Measured with QString::size(), so in UTF-16 units: a comment of 2000 passes, one of 2001 is
// refused.
constexpr int kMaxCommentLength = 2000;

// "<i>8</i><i>12</i><i></i>": module numbers each in a pair of markers, the last pair empty.
bool IsModuleList(const QString& modules)
{
    // The empty last pair is required: "<i></i>" alone passes as a list of no numbers, "<i>8</i>"
    // without it does not. At most nine digits keep a number at 999999999 or below, which fits an
    // int, so toInt() in ModuleNumbers cannot overflow.
    static const QRegularExpression list(QStringLiteral("^(<i>\\d{1,9}</i>)*<i></i>$"));
    return list.match(modules).hasMatch();
}

// The numbers of "<i>8</i><i>12</i><i></i>"; IsModuleList holds.
QList<int> ModuleNumbers(const QString& modules)
{
    // At least one digit is needed here, so the empty last pair yields nothing: the example gives
    // 8 and 12, and "<i></i>" gives an empty list, which CasebookTransfer::Export takes as every
    // casebook module.
    static const QRegularExpression number(QStringLiteral("<i>(\\d+)</i>"));
    QList<int> numbers;
    for (const QRegularExpressionMatch& match : number.globalMatch(modules))
        numbers << match.captured(1).toInt();
    return numbers;
}

// Who gets the casebook: the name the export log keeps and the Receiver leaves of the header.
struct Receiver {
    // The address's name alone, or "address, person" when a contact person is given.
    QString logName;
    XmlLeaves leaves;
};

// FacadeError unless the address exists and takes casebooks and the person is of that address.
Receiver ReceiverOf(Database& database, int addressId, int personId)
{
    // An inactive address gives no row and is refused just like an unknown number.
    SqlQuery address(database, QStringLiteral("SELECT name, eid, phone_number FROM addresses "
                                              "WHERE address_id = :address AND active = TRUE"));
    address.Bind(QStringLiteral("address"), addressId).Exec();
    if (!address.Next())
        throw FacadeError(kExportAddressUnknownCode, QStringLiteral("Address %1 is not in the register").arg(addressId));
    const QString name = address.Value(0).toString();
    // Both sides are lowered, so an address registered for "qorcasebook" counts as well.
    const bool takesCasebooks = SqlQuery(database,
                                         QStringLiteral("SELECT COUNT(*) FROM address_message_types WHERE address_id = :address "
                                                        "AND LOWER(msg_type) = LOWER(:type)"))
                                    .Bind(QStringLiteral("address"), addressId)
                                    .Bind(QStringLiteral("type"), QLatin1String(kCasebookMessageType))
                                    .ExecScalar()
                                    .toInt() > 0;
    // A null EID turns into an empty text through toString(), so null, empty and blank are refused
    // alike, with the same code as a missing message type.
    if (address.Value(1).toString().trimmed().isEmpty() || !takesCasebooks)
        throw FacadeError(kExportAddressRefusesCode, QStringLiteral("%1 does not receive casebooks").arg(name));
    // -1 means no contact person: the leaves then carry the address's own name and phone number,
    // without ID and Title.
    if (personId == -1)
        return {name, {{QStringLiteral("Name"), name}, {QStringLiteral("PhoneNumber"), address.Value(2).toString()}}};
    // Asking for both numbers at once means that a person who exists, but at another address,
    // gives no row and is refused.
    SqlQuery person(database, QStringLiteral("SELECT name, title, phone_number FROM address_persons "
                                             "WHERE person_id = :person AND address_id = :address"));
    person.Bind(QStringLiteral("person"), personId).Bind(QStringLiteral("address"), addressId).Exec();
    if (!person.Next())
        throw FacadeError(kExportPersonNotAtAddressCode,
                          QStringLiteral("Contact person %1 is not at %2").arg(personId).arg(name));
    return {name + QStringLiteral(", ") + person.Value(0).toString(),
            {{QStringLiteral("ID"), QString::number(personId)},
             {QStringLiteral("Name"), person.Value(0).toString()},
             {QStringLiteral("Title"), person.Value(1).toString()},
             {QStringLiteral("PhoneNumber"), person.Value(2).toString()}}};
}

// The "QorCasebook" message text: the document, zlib-compressed and Base64-coded.
QString CasebookMessage(const CasebookDocument& document)
{
    QorMessage::TXMLQorMessage message = QorMessage::NewQorMessage();
    QorMessage::PackCasebookExport(message.Body().QorCasebook(), WriteCasebookDocument(document).toUtf8());
    return message.XML();
}

// Shared by sending and by filing for a given patient, so an import too can answer with
// kExportPatientUnknownCode.
void RequirePatient(Database& database, int patientId)
{
    const bool known = SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM patients WHERE patient_id = :patient"))
                           .Bind(QStringLiteral("patient"), patientId)
                           .ExecScalar()
                           .toInt() > 0;
    if (!known)
        throw FacadeError(kExportPatientUnknownCode, QStringLiteral("Patient %1 is not in the register").arg(patientId));
}

// The patient given, or for -1 the one patient of the code number.
int PatientForImport(Database& database, int patientId, const QString& codeNumber)
{
    // A patient given by number is checked for existence only; the document's code number is not
    // looked at then.
    if (patientId != -1) {
        RequirePatient(database, patientId);
        return patientId;
    }
    SqlQuery query(database, QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code AND code_number <> ''"));
    query.Bind(QStringLiteral("code"), codeNumber).Exec();
    QList<int> found;
    while (query.Next())
        found << query.Value(0).toInt();
    // No match and several matches are refused alike: with two patients of the same code number
    // found.size() is 2, and choosing either could file the rows in the wrong person's casebook.
    if (found.size() != 1)
        throw FacadeError(kCasebookPatientUnmatchedCode,
                          QStringLiteral("No single patient has the casebook's code number %1").arg(codeNumber));
    return found.first();
}

// Copies of this class share one CasebookTransfer, so the handlers can each hold a copy by value
// without copying the engines.
class JournalExportOperations {
public:
    explicit JournalExportOperations(QList<DataRowEngine> engines)
        : m_transfer(std::make_shared<CasebookTransfer>(std::move(engines)))
    {
    }

    // Rights come before the other checks, so a caller without them gets that refusal whatever
    // else is wrong with the arguments. Failures are thrown; the return value tells nothing more
    // than that the call came through.
    int SendCaseBook(CallContext& context, int journalTypeId, int patientId, const QString& modules, int addressId, int personId,
                     int unitId, const QString& comment) const
    {
        RequireUnitMember(context, unitId);
        RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
        if (!IsModuleList(modules))
            throw FacadeError(kExportModuleListInvalidCode, QStringLiteral("The module list does not read"));
        if (comment.size() > kMaxCommentLength)
            throw FacadeError(kExportCommentTooLongCode,
                              QStringLiteral("A comment takes at most %1 characters").arg(kMaxCommentLength));
        RequirePatient(context.Db(), patientId);
        const Receiver receiver = ReceiverOf(context.Db(), addressId, personId);
        // The rows are read under the caller's own rights, so two users may send different
        // documents for the same patient and journal type.
        const CasebookDocument document = m_transfer->Export(context, patientId, journalTypeId, ModuleNumbers(modules));
        SendUnboundOutMessage(context, QString::fromLatin1(JournalExportFacade::kCoClass.name), CasebookMessage(document),
                              addressId, {.patientId = patientId, .receiver = receiver.leaves});
        // Comes after the message, so a sending that was refused or failed on the way leaves no
        // log row. The receiver's name is cut to 200 characters here, while the message keeps it
        // whole.
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO journal_export_log (patient_id, journal_type_id, user_id, "
                                              "unit_id, exported_to, comment, exported_at) VALUES (:patient, :type, "
                                              ":user, :unit, :receiver, :comment, :at)"))
            .Bind(QStringLiteral("patient"), patientId)
            .Bind(QStringLiteral("type"), journalTypeId)
            .Bind(QStringLiteral("user"), context.CurrentSession().userId)
            .Bind(QStringLiteral("unit"), unitId)
            .Bind(QStringLiteral("receiver"), receiver.logName.left(200))
            .Bind(QStringLiteral("comment"), comment)
            .Bind(QStringLiteral("at"), WallClockMs(Now()))
            .Exec();
        return 1;
    }

    // The text must be read before the patient is looked up, because the code number comes out of
    // the document.
    void ImportCasebook(CallContext& context, const QString& casebook, int unitId, int journalTypeId, int patientId,
                        const QString& sendingSystem) const
    {
        RequireUnitMember(context, unitId);
        // Membership alone is not enough, since rows are filed in the session's unit: a member of
        // units 3 and 5 whose session is in 3 is refused when naming 5, with the code a non-member
        // gets.
        if (unitId != context.CurrentSession().unitId)
            throw FacadeError(kNotUnitMemberCode, QStringLiteral("A casebook is filed at the unit of the session"));
        RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Write);
        const CasebookDocument document = ReadCasebookDocument(casebook);
        const int patient = PatientForImport(context.Db(), patientId, document.codeNumber);
        m_transfer->Import(context, document, patient, journalTypeId, sendingSystem);
    }

private:
    std::shared_ptr<const CasebookTransfer> m_transfer;
};

} // namespace

void RegisterJournalExportFacade(Dispatcher& dispatcher, QList<DataRowEngine> engines)
{
    // The handlers capture this object by value, as it ends with this function while they stay in
    // the dispatcher.
    const JournalExportOperations operations(std::move(engines));
    dispatcher.Register(JournalExportFacade::SendCaseBook, FacadeCaller::UnitData,
                        [operations](CallContext& context, int journalTypeId, int patientId, const QString& modules,
                                     int addressId, int personId, int unitId, const QString& comment) {
                            return operations.SendCaseBook(context, journalTypeId, patientId, modules, addressId, personId,
                                                           unitId, comment);
                        });
    dispatcher.Register(JournalExportFacade::ImportCasebook, FacadeCaller::UnitData,
                        [operations](CallContext& context, const QString& casebook, int unitId, int journalTypeId, int patientId,
                                     const QString& sendingSystem) {
                            operations.ImportCasebook(context, casebook, unitId, journalTypeId, patientId, sendingSystem);
                        });
}

} // namespace qor
