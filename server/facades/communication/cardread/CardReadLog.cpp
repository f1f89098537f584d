#include "CardReadLog.h"

#include "CallContext.h"
#include "DataSet.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SqlQuery.h"

#include <QXmlStreamReader>

namespace qor {

namespace {

const auto kDocumentRoot = QLatin1StringView("CardReaderDk");

QList<FieldDef> ListFields()
{
    return CardReadTable().Fields() +
           QList<FieldDef>{BooleanField("Arrived"), TextField("CodeNumber", 40), TextField("Name", 200)};
}

QString ReadSelect(const QString& condition)
{
    QString columns;
    for (const EditableColumn& column : CardReadTable().columns)
        columns += QStringLiteral("r.%1 AS %2, ").arg(column.column, column.field.name);
    return QStringLiteral("SELECT %1r.arrived AS Arrived, p.code_number AS CodeNumber, p.name AS Name FROM card_reads r "
                          "LEFT JOIN patients p ON p.patient_id = r.patient_id WHERE %2 ORDER BY r.created DESC, r.cr_id DESC")
        .arg(columns, condition);
}

bool IsCardReaderDocument(const QString& xml)
{
    if (xml.size() > kCardReadMaxXml)
        return false;
    QXmlStreamReader reader(xml);
    bool rootSeen = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return false;
        if (token == QXmlStreamReader::StartElement && !rootSeen) {
            if (reader.name() != kDocumentRoot)
                return false;
            rootSeen = true;
        }
    }
    return rootSeen && !reader.hasError();
}

class ReadRow {
public:
    ReadRow(const DataSet& delta, const DeltaRow& row) : m_delta(delta), m_row(row) {}
    QVariant Value(const char* field) const { return m_row.values[Index(field)]; }
    QVariant Original(const char* field) const { return m_row.originals.isEmpty() ? QVariant() : m_row.originals[Index(field)]; }
    bool Changes(const char* field) const
    {
        const QVariant value = Value(field);
        return m_row.status == RowStatus::New ? !value.isNull()
                                              : value.isNull() != Original(field).isNull() || value != Original(field);
    }
    RowStatus Status() const { return m_row.status; }

private:
    int Index(const char* field) const { return m_delta.FieldByName(QString::fromLatin1(field)).Index(); }
    const DataSet& m_delta;
    const DeltaRow& m_row;
};

void RequireStoredReadOfMember(const CallContext& context, const QVariant& crid)
{
    const QVariant unit = SqlQuery(context.Db(), QStringLiteral("SELECT unit_id FROM card_reads WHERE cr_id = :id"))
                              .Bind(QStringLiteral("id"), crid.toLongLong())
                              .ExecScalar();
    if (unit.isNull() || !IsUnitMember(context.Db(), context.CurrentSession().userId, unit.toInt()))
        throw FacadeError(kNoReadAccessCode, QStringLiteral("Card read %1 is not a read of your units").arg(crid.toLongLong()));
    context.NoteRightsChecked();
}

void RequireValidRead(const CallContext& context, const ReadRow& row)
{
    if (row.Status() != RowStatus::New)
        RequireStoredReadOfMember(context, row.Original("CRID"));
    if (row.Status() == RowStatus::Deleted)
        return;
    RequireUnitMember(context, row.Value("UnitID").toInt());
    if (row.Value("Created").isNull())
        throw FacadeError(kCardReadCreatedCode);
    if (!IsCardReaderDocument(row.Value("XmlData").toString()))
        throw FacadeError(kCardReadDocumentCode);
    const QVariant patientId = row.Value("PatientID");
    if (!patientId.isNull() && patientId.toInt() > 0 &&
        SqlQuery(context.Db(), QStringLiteral("SELECT patient_id FROM patients WHERE patient_id = :id"))
            .Bind(QStringLiteral("id"), patientId.toLongLong())
            .ExecScalar()
            .isNull())
        throw FacadeError(kCardReadPatientCode);
    const QVariant handledBy = row.Value("HandledBy");
    if (row.Changes("HandledBy") && !handledBy.isNull() && handledBy.toInt() > 0 &&
        handledBy.toInt() != context.CurrentSession().userDataId)
        throw FacadeError(kCardReadHandlerCode);
}

} // namespace

const EditableTable& CardReadTable()
{
    static const EditableTable table = {QStringLiteral("card_reads"),
                                        {
                                            {QStringLiteral("cr_id"), IntegerField("CRID")},
                                            {QStringLiteral("created"), DateTimeField("Created"), {}, true},
                                            {QStringLiteral("unit_id"), IntegerField("UnitID"), {}, true},
                                            {QStringLiteral("patient_id"), IntegerField("PatientID")},
                                            {QStringLiteral("patient_name"), TextField("PatientName", 200), QString()},
                                            {QStringLiteral("xml_data"), MemoField("XmlData"), QString()},
                                            {QStringLiteral("handled_by"), IntegerField("HandledBy")},
                                            {QStringLiteral("booked"), BooleanField("Booked"), false},
                                        }};
    return table;
}

QCborArray NewCardReadResult(CallContext& context)
{
    RequireUnitMember(context, context.CurrentSession().unitId);
    SqlQuery query(context.Db(), ReadSelect(QStringLiteral("1 = 0")));
    return RowsResult(query, ListFields());
}

QCborArray CardReadResult(CallContext& context, int crid)
{
    SqlQuery query(context.Db(), ReadSelect(QStringLiteral("r.cr_id = :id AND r.unit_id IN "
                                                           "(SELECT unit_id FROM user_units WHERE user_id = :user)")));
    query.Bind(QStringLiteral("id"), crid).Bind(QStringLiteral("user"), context.CurrentSession().userId);
    // The select answers only a read of the caller's units.
    context.NoteRightsChecked();
    return RowsResult(query, ListFields());
}

QCborArray UnitCardReadsResult(CallContext& context, int unitId, const QDate& day)
{
    RequireUnitMember(context, unitId);
    SqlQuery query(context.Db(), ReadSelect(QStringLiteral("r.unit_id = :unit AND r.created >= :from AND r.created < :to")));
    query.Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("from"), QDateTime(day, QTime(0, 0)))
        .Bind(QStringLiteral("to"), QDateTime(day.addDays(1), QTime(0, 0)));
    return RowsResult(query, ListFields());
}

int SaveCardReads(CallContext& context, const DataSet& delta)
{
    const QList<DeltaRow> rows = delta.DeltaRows();
    if (rows.isEmpty())
        context.NoteRightsChecked(); // an empty delta writes no read
    for (const DeltaRow& row : rows)
        RequireValidRead(context, ReadRow(delta, row));
    ApplyEditedRows(context.Db(), CardReadTable(), delta);
    return int(rows.size());
}

} // namespace qor
