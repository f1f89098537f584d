/*
 * Registers the calls for organization code systems, message receivers and sending, and sends
 * invoices and collective bills to the billing service. A send first takes the message prepared
 * for the call, then checks its type, the patient, the receiver and the service setting, and only
 * then puts it in the outbox. The post to the service is left to a callback that runs after the
 * commit and reports whether the message was taken.
 */
#include "EDkMessageSending.h"

#include "CallContext.h"
#include "DataRowMsgOut.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "EDkStore.h"
#include "FacadeError.h"
#include "PrescriptionLookups.h"
#include "QueryToDataSet.h"
#include "ServerSettings.h"
#include "ServicePost.h"
#include "Session.h"
#include "SqlQuery.h"

#include <QLoggingCategory>

// Messages the service does not take are logged under this name, so logging rules can select them
// separately.
Q_LOGGING_CATEGORY(lcEDkBillingService, "qor.server.economydk.billing")

namespace qor {

namespace {

using namespace EDkClientFacade;

FacadeDataSet Query(CallContext& context, const QString& text, const QVariantHash& bindings, const QList<FieldDef>& fields)
{
    SqlQuery query(context.Db(), text);
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
        query.Bind(binding.key(), binding.value());
    return ExecToDataSet(query, fields);
}

// Always one row: without settings both codes are null.
FacadeDataSet OrganizationCodeSystems(CallContext& context, int addressId)
{
    // The %1 left in the text is filled twice below, once per setting column. Both copies share
    // the one :address value.
    const QString codeOf = QStringLiteral("(SELECT v.code FROM report_code_values v WHERE v.scope = 'address' AND "
                                          "v.owner_id = :address AND v.term_id = s.%1)");
    // The one-row subselect x is what guarantees the row: the LEFT JOIN keeps it when the settings
    // table is empty, and a null term then matches no code. With several settings rows the lowest
    // id wins.
    return Query(context,
                 QStringLiteral("SELECT %1 AS OrganizationTypeCodeSys, %2 AS OrganizationNrCodeSys FROM (SELECT 1 AS "
                                "one) x LEFT JOIN edk_address_codesys_settings s ON 1 = 1 ORDER BY "
                                "s.addresscodesyssettingsid LIMIT 1")
                     .arg(codeOf.arg(QStringLiteral("organizationtypeaddresscodesys")),
                          codeOf.arg(QStringLiteral("organizationnraddresscodesys"))),
                 {{QStringLiteral("address"), addressId}}, OrganizationCodeSystemFields());
}

// The address takes the message type and has an EID.
void RequireReceiver(CallContext& context, const QString& messageType, int addressId, int receiverPersonId)
{
    const FacadeDataSet receivers = PrescriptionLookups::MessageReceivers(context, messageType);
    // Locate must come first, as it moves to the row whose EID is read next. An EID of blanks only
    // counts as missing.
    if (!receivers->Locate(QStringLiteral("AddressID"), addressId) ||
        receivers->FieldByName(QStringLiteral("EID")).AsString().trimmed().isEmpty())
        throw FacadeError(kMessageReceiverCode);
    // 0 means that no person is named and the address alone receives the message.
    if (receiverPersonId == 0)
        return;
    const QVariant person = SqlQuery(context.Db(), QStringLiteral("SELECT person_id FROM address_persons WHERE "
                                                                  "person_id = :person AND address_id = :address"))
                                .Bind(QStringLiteral("person"), receiverPersonId)
                                .Bind(QStringLiteral("address"), addressId)
                                .ExecScalar();
    // A person who exists but belongs to another address is refused just like an unknown one.
    if (person.isNull())
        throw FacadeError(kMessageReceiverCode);
}

int Send(CallContext& context, const QString& /*messageXml: prepared*/, int addressId, int unitId, int patientId,
         int receiverPersonId)
{
    // The unit in the arguments must be the one the call is scoped to.
    if (unitId != context.ScopeUnitId())
        throw FacadeError(kNotUnitMemberCode);
    OutMessageDocument document = TakePreparedOutMessage(context);
    const QString type = document.Type();
    // The type is read from the prepared document itself, so other kinds of messages cannot go out
    // this way.
    if (type != kInvoiceMessageType && type != kCollectiveBillMessageType)
        throw FacadeProtocolError(QStringLiteral("Only invoices and collective bills are sent here"));
    // Patient 0 is accepted without a lookup, for a message that is not tied to one patient.
    if (patientId != 0 && SqlQuery(context.Db(), QStringLiteral("SELECT patient_id FROM patients WHERE patient_id = :patient"))
                              .Bind(QStringLiteral("patient"), patientId)
                              .ExecScalar()
                              .isNull())
        throw FacadeProtocolError(QStringLiteral("No such patient"));
    RequireReceiver(context, type, addressId, receiverPersonId);
    const QString service = EDkBillingServiceUrl(context.Db());
    // Checked before the message is stored, so nothing enters the outbox while the service is off.
    if (service.isEmpty())
        throw FacadeError(kBillingServiceOffCode);
    const UnboundMessageParties parties{.patientId = patientId,
                                        .receiver = ReceiverPersonLeaves(context.Db(), addressId, receiverPersonId)};
    // The document is moved away here and must not be used afterwards.
    const int message = SendUnboundOutMessage(context, QString::fromLatin1(kCoClass.name), std::move(document), addressId,
                                              parties);
    // After the commit: the service takes the message as the outbox keeps it; a refusal takes it
    // out of the outbox again.
    const std::chrono::milliseconds deadline = ServiceDeadlineSetting(context.Db(), QString(kEDkBillingServiceDeadlineSetting),
                                                                      kEDkBillingServiceDeadline);
    // The address and deadline are read beforehand and captured by value, so the callback needs
    // neither the call's database nor Send's local variables.
    HandOverAfterCommit(
        context, message,
        [service, deadline](const QString& stored) {
            // Posts the stored text, encoded as UTF-8 to match the charset in the content type.
            const ServicePostAnswer answer = PostToService(service, QByteArrayLiteral("/messages"), stored.toUtf8(),
                                                           "application/xml; charset=utf-8", deadline);
            if (!answer.taken)
                qCWarning(lcEDkBillingService).noquote() << QStringLiteral("The billing service at %1").arg(answer.failure);
            return answer.taken;
        },
        kBillingServiceRefusedCode);
    return message;
}

} // namespace

QString EDkBillingServiceUrl(Database& database)
{
    return ServiceUrlSetting(database, QString(kEDkBillingServiceUrlSetting), QString(kEDkBillingServicePlainHttpSetting));
}

void RegisterEDkMessageSending(Dispatcher& dispatcher)
{
    dispatcher.Register(GetOrganizationCodeSystems, FacadeCaller::AnyUser, OrganizationCodeSystems);
    dispatcher.Register(GetMessageReceivers, FacadeCaller::AnyUser, PrescriptionLookups::MessageReceivers);
    dispatcher.Register(SendMessage, FacadeCaller::UnitData, Send);
    // Send ignores its XML argument and takes the prepared message instead, so this preparation
    // has to stay registered with it.
    dispatcher.SetPreparation(SendMessage, PrepareOutMessage(0));
}

} // namespace qor
