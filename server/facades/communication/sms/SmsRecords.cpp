#include "SmsRecords.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SmsService.h"
#include "SqlQuery.h"
#include "Transaction.h"

#include <QRegularExpression>
#include <QUuid>

#include <memory>

namespace qor {

namespace {

constexpr int kLastReceiverType = 3; // 0 patient, 1 relative, 2 address person, 3 other
constexpr int kMinPhoneDigits = 3;
constexpr int kMaxPhoneDigits = 20;

// What the client writes; ID, Created and Sent are the server's and travel beside it.
const EditableTable kSmsTable = {QStringLiteral("sms_records"),
                                 {
                                     {QStringLiteral("sms_id"), IntegerField("SMSID")},
                                     {QStringLiteral("phone_number"), TextField("PhoneNumber", 40), QString()},
                                     {QStringLiteral("sms"), TextField("SMS", kSmsMaxLength), QString()},
                                     {QStringLiteral("patient_id"), IntegerField("PatientID")},
                                     {QStringLiteral("receiver_type"), IntegerField("ReceiverType"), kLastReceiverType},
                                     {QStringLiteral("description"), TextField("Description", 200), QString()},
                                     {QStringLiteral("comment"), MemoField("Comment"), QString()},
                                     {QStringLiteral("unit_id"), IntegerField("UnitID"), {}, true},
                                     {QStringLiteral("include_patient_info"), BooleanField("IncludePatientInfo"), false},
                                 }};

QList<FieldDef> SmsFields()
{
    return kSmsTable.Fields() +
           QList<FieldDef>{TextField("ID", 38),          DateTimeField("Created"),        BooleanField("Sent"),
                           TextField("CodeNumber", 40),  TextField("CodeNumberType", 10), DateTimeField("BirthDate"),
                           TextField("PatientName", 200)};
}

QString SmsSelect(const QString& condition, const QString& tail = QString())
{
    QString columns;
    for (const EditableColumn& column : kSmsTable.columns)
        columns += QStringLiteral("s.%1 AS %2, ").arg(column.column, column.field.name);
    return QStringLiteral("SELECT %1s.guid AS ID, s.created AS Created, s.sent AS Sent, p.code_number AS CodeNumber, "
                          "p.code_number_type AS CodeNumberType, p.birth_date AS BirthDate, p.name AS PatientName "
                          "FROM sms_records s LEFT JOIN patients p ON p.patient_id = s.patient_id "
                          "WHERE s.unit_id = :unit AND %2 ORDER BY s.created DESC, s.sms_id DESC %3")
        .arg(columns, condition, tail);
}

int RequireSessionUnit(const CallContext& context)
{
    const int unitId = context.CurrentSession().unitId;
    RequireUnitMember(context, unitId);
    return unitId;
}

QCborArray SmsRows(CallContext& context, const QString& condition, const QVariantHash& bindings, const QString& tail = QString())
{
    SqlQuery query(context.Db(), SmsSelect(condition, tail));
    query.Bind(QStringLiteral("unit"), RequireSessionUnit(context));
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
        query.Bind(binding.key(), binding.value());
    return RowsResult(query, SmsFields());
}

bool IsPhoneNumber(const QString& number)
{
    static const QRegularExpression shape(QStringLiteral("^\\+?[0-9 ()\\-]+$"));
    const qsizetype digits = std::count_if(number.begin(), number.end(), [](QChar c) { return c.isDigit(); });
    return shape.match(number).hasMatch() && digits >= kMinPhoneDigits && digits <= kMaxPhoneDigits;
}

// The values of one delta row by field name.
class SmsDeltaRow {
public:
    SmsDeltaRow(const DataSet& delta, const DeltaRow& row) : m_delta(delta), m_row(row) {}

    QVariant Value(const char* field) const { return m_row.values[Index(field)]; }
    QVariant Original(const char* field) const { return m_row.originals.isEmpty() ? QVariant() : m_row.originals[Index(field)]; }
    RowStatus Status() const { return m_row.status; }

private:
    int Index(const char* field) const { return m_delta.FieldByName(QString::fromLatin1(field)).Index(); }

    const DataSet& m_delta;
    const DeltaRow& m_row;
};

void RequireStoredRowOfUnit(Database& database, const QVariant& smsId, int unitId)
{
    const QVariant storedUnit = SqlQuery(database, QStringLiteral("SELECT unit_id FROM sms_records WHERE sms_id = :id"))
                                    .Bind(QStringLiteral("id"), smsId.toLongLong())
                                    .ExecScalar();
    if (storedUnit.isNull() || storedUnit.toInt() != unitId)
        throw FacadeError(kNoReadAccessCode, QStringLiteral("SMS record %1 is not a record of the unit").arg(smsId.toLongLong()));
}

void RequirePatient(Database& database, const QVariant& patientId)
{
    if (patientId.isNull())
        return;
    const QVariant found = SqlQuery(database, QStringLiteral("SELECT patient_id FROM patients WHERE patient_id = :id"))
                               .Bind(QStringLiteral("id"), patientId.toLongLong())
                               .ExecScalar();
    if (found.isNull())
        throw FacadeError(kSmsPatientMissingCode);
}

void RequireValidRow(Database& database, const SmsDeltaRow& row, int unitId, bool send)
{
    if (row.Status() != RowStatus::New)
        RequireStoredRowOfUnit(database, row.Original("SMSID"), unitId);
    if (row.Status() == RowStatus::Deleted)
        return;
    if (row.Value("UnitID").isNull() || row.Value("UnitID").toInt() != unitId)
        throw FacadeError(kNoReadAccessCode, QStringLiteral("SMS records are written for the session's unit"));
    const QString text = row.Value("SMS").toString();
    const QString number = row.Value("PhoneNumber").toString().trimmed();
    if (text.size() > kSmsMaxLength)
        throw FacadeError(kSmsTooLongCode);
    const QVariant receiverType = row.Value("ReceiverType");
    if (!receiverType.isNull() && (receiverType.toInt() < 0 || receiverType.toInt() > kLastReceiverType))
        throw FacadeError(kSmsReceiverTypeCode);
    if (!number.isEmpty() && !IsPhoneNumber(number))
        throw FacadeError(kSmsPhoneNumberCode);
    if (send && (number.isEmpty() || text.trimmed().isEmpty()))
        throw FacadeError(kSmsNothingToSendCode);
    RequirePatient(database, row.Value("PatientID"));
}

void RequireValidDelta(Database& database, const DataSet& delta, int unitId, bool send)
{
    for (const DeltaRow& row : delta.DeltaRows())
        RequireValidRow(database, SmsDeltaRow(delta, row), unitId, send);
}

// Writes the delta; the ids of the inserted and edited records, which wait for the service
// when send is set.
QList<qint64> StoreSms(Database& database, const DataSet& delta, bool send)
{
    const QList<qint64> newIds = ApplyEditedRows(database, kSmsTable, delta);
    for (const qint64 id : newIds)
        SqlQuery(database, QStringLiteral("UPDATE sms_records SET guid = :guid, created = :created WHERE sms_id = :id"))
            .Bind(QStringLiteral("guid"), QUuid::createUuid().toString(QUuid::WithBraces).toUpper())
            .Bind(QStringLiteral("created"), Now())
            .Bind(QStringLiteral("id"), id)
            .Exec();
    QList<qint64> written = newIds;
    for (const DeltaRow& row : delta.DeltaRows())
        if (row.status == RowStatus::Modified)
            written << SmsDeltaRow(delta, row).Value("SMSID").toLongLong();
    if (send)
        for (const qint64 id : written)
            SqlQuery(database, QStringLiteral("UPDATE sms_records SET send_requested = :yes WHERE sms_id = :id"))
                .Bind(QStringLiteral("yes"), true)
                .Bind(QStringLiteral("id"), id)
                .Exec();
    return written;
}

std::optional<OutgoingSms> WaitingSms(Database& database, qint64 smsId)
{
    SqlQuery query(database, QStringLiteral("SELECT phone_number, sms FROM sms_records WHERE sms_id = :id "
                                            "AND send_requested = :yes AND sent = :no"));
    query.Bind(QStringLiteral("id"), smsId).Bind(QStringLiteral("yes"), true).Bind(QStringLiteral("no"), false).Exec();
    if (!query.Next())
        return std::nullopt;
    return OutgoingSms{query.Value(0).toString().trimmed(), query.Value(1).toString()};
}

} // namespace

QCborArray NewSmsResult(CallContext& context)
{
    return SmsRows(context, QStringLiteral("1 = 0"), {});
}

QCborArray SmsResult(CallContext& context, const QString& guid)
{
    return SmsRows(context, QStringLiteral("s.guid = :guid"), {{QStringLiteral("guid"), guid.toUpper()}});
}

QCborArray UnitSmsResult(CallContext& context)
{
    return SmsRows(context, QStringLiteral("1 = 1"), {});
}

QCborArray PatientSmsResult(CallContext& context, int patientId)
{
    return SmsRows(context, QStringLiteral("s.patient_id = :patient"), {{QStringLiteral("patient"), patientId}});
}

QCborArray SmsByDateResult(CallContext& context, const QDateTime& from, const QDateTime& to)
{
    return SmsRows(context, QStringLiteral("s.created >= :from AND s.created <= :to"),
                   {{QStringLiteral("from"), from}, {QStringLiteral("to"), to}});
}

QCborArray LatestSmsResult(CallContext& context, int patientId, int count)
{
    const QVariantHash limit = {{QStringLiteral("count"), std::clamp(count, 1, kSmsMaxLatest)}};
    if (patientId <= 0)
        return SmsRows(context, QStringLiteral("1 = 1"), limit, QStringLiteral("LIMIT :count"));
    QVariantHash bindings = limit;
    bindings.insert(QStringLiteral("patient"), patientId);
    return SmsRows(context, QStringLiteral("s.patient_id = :patient"), bindings, QStringLiteral("LIMIT :count"));
}

void SaveSms(CallContext& context, const DataSet& delta, bool send)
{
    const int unitId = RequireSessionUnit(context);
    RequireValidDelta(context.Db(), delta, unitId, send);
    const std::optional<SmsServiceConfig> service = send ? ConfiguredSmsService(context.Db()) : std::nullopt;
    if (send && !service) {
        // The records stay, unsent, after the refusal rolled the call back.
        std::shared_ptr<DataSet> stored(delta.Clone());
        context.SetWorkAfterRollback([stored](Database& database) { StoreSms(database, *stored, false); });
        throw FacadeError(kSmsServiceMissingCode);
    }
    const QList<qint64> written = StoreSms(context.Db(), delta, send);
    if (send) {
        Database& database = context.Db();
        context.SetReplyAfterCommit([&database, written] {
            SendWaitingSms(database, written);
            return QCborArray{};
        });
    }
}

int SendWaitingSms(Database& database, const QList<qint64>& smsIds)
{
    std::optional<SmsServiceConfig> service;
    {
        Transaction reading(database, TransactionMode::Read);
        service = ConfiguredSmsService(database);
    }
    if (!service)
        return 0;
    int sent = 0;
    for (const qint64 smsId : smsIds) {
        std::optional<OutgoingSms> message;
        {
            Transaction reading(database, TransactionMode::Read);
            message = WaitingSms(database, smsId);
        }
        if (!message || !SendToSmsService(*service, *message))
            continue;
        Transaction marking(database);
        SqlQuery(database, QStringLiteral("UPDATE sms_records SET sent = :yes, send_requested = :no WHERE sms_id = :id"))
            .Bind(QStringLiteral("yes"), true)
            .Bind(QStringLiteral("no"), false)
            .Bind(QStringLiteral("id"), smsId)
            .Exec();
        marking.Commit();
        ++sent;
    }
    return sent;
}

QCborArray RelativesResult(CallContext& context, int patientId)
{
    RequireSessionUnit(context);
    SqlQuery query(context.Db(), QStringLiteral("SELECT name AS Name, mobile_phone AS MobilePhone, "
                                                "relative_type_id AS RelativeTypeID FROM patient_relatives "
                                                "WHERE patient_id = :patient ORDER BY relative_id"));
    query.Bind(QStringLiteral("patient"), patientId);
    return RowsResult(query, {TextField("Name", 200), TextField("MobilePhone", 40), IntegerField("RelativeTypeID")});
}

QCborArray AddressPersonResult(CallContext& context, int personId)
{
    RequireSessionUnit(context);
    SqlQuery query(context.Db(), QStringLiteral("SELECT name AS Name, mobile_phone AS MobilePhone FROM address_persons "
                                                "WHERE person_id = :person"));
    query.Bind(QStringLiteral("person"), personId);
    return RowsResult(query, {TextField("Name", 200), TextField("MobilePhone", 40)});
}

} // namespace qor
