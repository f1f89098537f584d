/*
 * Handles a request to send a patient's casebook to an address and records it in
 * journal_export_log. SendCaseBook checks the caller's rights, then the module list, comment,
 * patient and receiver, and each failed check throws before the insert. ReceiverName both
 * validates the address and builds the text the log keeps.
 */
#include "JournalExportOperations.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "JournalExportFacade.h"
#include "Rights.h"
#include "SqlQuery.h"

#include <QRegularExpression>

namespace qor {

namespace {

// The message type an address must take to receive casebooks.
constexpr auto kCasebookMessageType = "QorCasebook";
// Counted in QString's UTF-16 units: 2000 pass, 2001 are refused.
constexpr int kMaxCommentLength = 2000;

// "<i>8</i><i>12</i><i></i>": module numbers each in a pair of markers, the last pair empty.
bool IsModuleList(const QString& modules)
{
    // The anchors make the whole text count. "<i></i>" alone is a valid list without modules,
    // while an empty text or "<i>8</i>" without the closing empty pair is not. Nine digits at most
    // keep each number within an int.
    static const QRegularExpression list(QStringLiteral("^(<i>\\d{1,9}</i>)*<i></i>$"));
    return list.match(modules).hasMatch();
}

// The receiver's name; FacadeError unless the address exists and takes casebooks.
QString ReceiverName(Database& database, int addressId, int personId)
{
    // An inactive address is treated like one that doesn't exist.
    SqlQuery address(database, QStringLiteral("SELECT name, eid FROM addresses WHERE address_id = :address AND active = TRUE"));
    address.Bind(QStringLiteral("address"), addressId).Exec();
    if (!address.Next())
        throw FacadeError(kExportAddressUnknownCode, QStringLiteral("Address %1 is not in the register").arg(addressId));
    const QString name = address.Value(0).toString();
    // Both sides are lowered, so the case in which the type was registered doesn't matter.
    const bool takesCasebooks =
        SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM address_message_types WHERE address_id = :address "
                                          "AND LOWER(msg_type) = LOWER(:type)"))
            .Bind(QStringLiteral("address"), addressId)
            .Bind(QStringLiteral("type"), QLatin1String(kCasebookMessageType))
            .ExecScalar()
            .toInt()
        > 0;
    // An address needs both a non-blank EID and the casebook type; either one missing gives the
    // same error.
    if (address.Value(1).toString().trimmed().isEmpty() || !takesCasebooks)
        throw FacadeError(kExportAddressRefusesCode, QStringLiteral("%1 does not receive casebooks").arg(name));
    // -1 means that no contact person was chosen, so the address name stands alone.
    if (personId == -1)
        return name;
    // Bound to the address as well, so a person id of some other address is not accepted.
    const QVariant person = SqlQuery(database, QStringLiteral("SELECT name FROM address_persons "
                                                              "WHERE person_id = :person AND address_id = :address"))
                                .Bind(QStringLiteral("person"), personId)
                                .Bind(QStringLiteral("address"), addressId)
                                .ExecScalar();
    if (person.isNull())
        throw FacadeError(kExportPersonNotAtAddressCode,
                          QStringLiteral("Contact person %1 is not at %2").arg(personId).arg(name));
    return name + QStringLiteral(", ") + person.toString();
}

int SendCaseBook(CallContext& context, int journalTypeId, int patientId, const QString& modules, int addressId,
                 int personId, int unitId, const QString& comment)
{
    // Rights come first, so a caller without them learns nothing about patients or addresses from
    // the later errors.
    RequireUnitMember(context, unitId);
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    if (!IsModuleList(modules))
        throw FacadeError(kExportModuleListInvalidCode, QStringLiteral("The module list does not read"));
    if (comment.size() > kMaxCommentLength)
        throw FacadeError(kExportCommentTooLongCode,
                          QStringLiteral("A comment takes at most %1 characters").arg(kMaxCommentLength));
    const bool patientKnown = SqlQuery(context.Db(), QStringLiteral("SELECT COUNT(*) FROM patients WHERE patient_id = :patient"))
                                  .Bind(QStringLiteral("patient"), patientId)
                                  .ExecScalar()
                                  .toInt()
                              > 0;
    if (!patientKnown)
        throw FacadeError(kExportPatientUnknownCode, QStringLiteral("Patient %1 is not in the register").arg(patientId));
    const QString receiver = ReceiverName(context.Db(), addressId, personId);
    // The receiver is stored as text, so later changes to the address don't alter the log. It is
    // cut to 200 characters, whereas an overlong comment has already been refused.
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO journal_export_log (patient_id, journal_type_id, user_id, unit_id, "
                                          "exported_to, comment, exported_at) VALUES (:patient, :type, :user, :unit, "
                                          ":receiver, :comment, :at)"))
        .Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("user"), context.CurrentSession().userId)
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("receiver"), receiver.left(200))
        .Bind(QStringLiteral("comment"), comment)
        .Bind(QStringLiteral("at"), WallClockMs(Now()))
        .Exec();
    // Success is always 1; failures leave as exceptions.
    return 1;
}

} // namespace

void RegisterJournalExportFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(JournalExportFacade::SendCaseBook, SendCaseBook);
}

} // namespace qor
