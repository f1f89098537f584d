/*
 * Reads, inserts and deletes the attachment rows of document versions, and works out the rows of
 * the next version from what a save sends. Cells travel as LayoutValues in the order of
 * AttachmentFields; the Column enum, the select list and the insert list all depend on that one
 * order, so a new field must be placed alike in each. NextVersion queries the database only for a
 * free id and stores nothing itself, so a refused row leaves the table as it was.
 */
#include "DocumentAttachments.h"

#include "DataSet.h"
#include "DocumentFacade.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "SqlQuery.h"
#include "SqlValues.h"

#include <QSet>

namespace qor {

namespace {

using namespace DocumentFacade;

// The columns of AttachmentFields in their order; AttSize is computed.
enum Column { Id, Name, Kind, Content, Extension, Data, FormId, Position, Size };

// An "E" attachment carries its sub-kind in the Extension cell, compared exactly and with case.
const QStringList kElectronicKinds = {QStringLiteral("~R1"), QStringLiteral("~R2"), QStringLiteral("~G1"), QStringLiteral("~G2")};

QString SelectStatement(bool withContents)
{
    // NULL stands in for the content so that every later column keeps its position and Read needs
    // one loop for both forms. The size is computed by the database, 0 for a null content.
    return QStringLiteral("SELECT doc_attachment_id, attachment_name, attachment_type, %1, extension, attachment_data, "
                          "doc_form_id, sort_order, COALESCE(LENGTH(attachment), 0) FROM document_attachments "
                          "WHERE data_row_id = :id AND version = :version ORDER BY sort_order, doc_attachment_id")
        .arg(withContents ? QStringLiteral("attachment") : QStringLiteral("NULL"));
}

int NextFreeId(Database& database, int dataRowId)
{
    // The maximum runs over all versions of the document, so the id of an attachment dropped in an
    // earlier version is not given to another one. Ids up to 3 give 4; no rows give 1.
    return SqlQuery(database, QStringLiteral("SELECT COALESCE(MAX(doc_attachment_id), 0) + 1 FROM document_attachments "
                                             "WHERE data_row_id = :id"))
        .Bind(QStringLiteral("id"), dataRowId)
        .ExecScalar()
        .toInt();
}

void CheckContent(const LayoutValues& values)
{
    const QString kind = values[Kind].toString();
    const QByteArray content = values[Content].toByteArray();
    if (content.size() > kMaxAttachmentBytes)
        throw FacadeError(kAttachmentTooLargeCode,
                          QStringLiteral("The attachment is larger than %1 bytes").arg(kMaxAttachmentBytes));
    static const QSet<QString> kKinds = {QStringLiteral("T"), QStringLiteral("I"), QStringLiteral("F"), QStringLiteral("O"),
                                         QStringLiteral("E")};
    if (!kKinds.contains(kind))
        throw FacadeError(kAttachmentKindRefusedCode, QStringLiteral("Unknown attachment kind '%1'").arg(kind));
    if (kind == QLatin1String("E") && !kElectronicKinds.contains(values[Extension].toString()))
        throw FacadeError(kAttachmentKindRefusedCode, QStringLiteral("Unknown electronic document kind"));
    // Empty content is refused here too, as it cannot start with the marker.
    if (kind == QLatin1String("O") && !content.startsWith("%PDF-"))
        throw FacadeError(kAttachmentKindRefusedCode, QStringLiteral("The attachment is not a PDF file"));
}

// The sent recordset's rows in its order, each with its status.
struct SentRow {
    RowStatus status;
    LayoutValues values;
};

QList<SentRow> SentRows(DataSet& rows)
{
    const DeltaLayout layout(AttachmentFields(), rows);
    QList<SentRow> result;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        QList<QVariant> cells;
        for (int i = 0; i < rows.FieldCount(); ++i)
            cells << rows.FieldByIndex(i).Value();
        result.append({rows.UpdateStatus(), layout.Values(cells)});
    }
    return result;
}

} // namespace

namespace DocumentAttachments {

QList<LayoutValues> Read(Database& database, int dataRowId, int version, bool withContents)
{
    SqlQuery query(database, SelectStatement(withContents));
    query.Bind(QStringLiteral("id"), dataRowId).Bind(QStringLiteral("version"), version).Exec();
    const QList<FieldDef> fields = AttachmentFields();
    QList<LayoutValues> rows;
    while (query.Next()) {
        LayoutValues values;
        // Needs one selected column per field, in field order, as each cell is converted by the
        // definition at its own index.
        for (int i = 0; i < int(fields.size()); ++i)
            values << StoredFromSql(fields[i], query.Value(i));
        rows << std::move(values);
    }
    return rows;
}

void Insert(Database& database, int dataRowId, int version, const QList<LayoutValues>& rows)
{
    SqlQuery query(database, QStringLiteral("INSERT INTO document_attachments (data_row_id, version, doc_attachment_id, "
                                            "attachment_name, attachment_type, attachment, extension, attachment_data, "
                                            "doc_form_id, sort_order) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const LayoutValues& values : rows) {
        query.Bind(0, dataRowId).Bind(1, version);
        // Placeholders 0 and 1 are taken by the row id and version, so Id (0) goes to 2 and
        // Position (7) to 9. Size is left out, being computed on reading.
        for (int column = Id; column <= Position; ++column)
            query.Bind(column + 2, SqlParameter(values[column]));
        query.Exec();
    }
}

void RemoveAll(Database& database, int dataRowId)
{
    SqlQuery(database, QStringLiteral("DELETE FROM document_attachments WHERE data_row_id = :id"))
        .Bind(QStringLiteral("id"), dataRowId)
        .Exec();
}

QList<LayoutValues> NextVersion(Database& database, int dataRowId, const QList<LayoutValues>& previous, DataSet& sent)
{
    // With previous ids 1 and 2 and a highest id of 3, sent rows with ids 2, 2 and null get ids 2,
    // 4 and 5 and positions 0, 1 and 2. A previous attachment without a sent row is not carried
    // over.
    QHash<int, LayoutValues> stored;
    for (const LayoutValues& values : previous)
        stored.insert(values[Id].toInt(), values);
    int nextId = NextFreeId(database, dataRowId);
    QSet<int> taken;
    QList<LayoutValues> next;
    for (SentRow& row : SentRows(sent)) {
        const int id = row.values[Id].isNull() ? 0 : row.values[Id].toInt();
        const bool known = stored.contains(id) && !taken.contains(id);
        // An unchanged row takes its cells from `previous`, whatever content was sent back.
        // `previous` must therefore have been read with contents, or the new version would lose
        // them.
        LayoutValues values = known && row.status == RowStatus::Unchanged ? stored.value(id) : row.values;
        if (!known)
            values[Id] = nextId++;
        taken.insert(values[Id].toInt());
        values[Position] = int(next.size());
        CheckContent(values);
        next << std::move(values);
    }
    return next;
}

} // namespace DocumentAttachments

} // namespace qor
