/*
 * Checks and serves the examinations on top of one shared data-row engine. A save, whichever
 * operation name it arrives under, goes through SaveExaminations, which checks the whole delta
 * before the engine is asked to write it. Reads and signing go straight to the engine. The same
 * engine supplies the migrations of its table, so the table and the operations rest on one module
 * description.
 */
#include "ChildDevelopments.h"

#include "CallContext.h"
#include "ChildDevelopmentFacade.h"
#include "ChildDevelopmentXSD.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "SqlQuery.h"
#include "XmlError.h"

#include <QSet>

namespace qor {

namespace {

using namespace ChildDevelopmentFacade;

// What the save rules read of a delta row.
struct ExamRow {
    // Kept as a QVariant because it can be null, which toInt would turn into 0.
    QVariant dataRowId;
    int patientId = 0;
    int journalTypeId = 0;
    int examType = 0;
};

// Looks the field up by name, ignoring case, and reads the value at the same position, so
// row.values has to follow the order of FieldDefs. A name that no definition carries is a protocol
// error, not an empty value.
QVariant ValueOf(const DataSet& delta, const DeltaRow& row, const QString& field)
{
    const QList<FieldDef>& defs = delta.FieldDefs();
    for (int index = 0; index < defs.size(); ++index)
        if (defs[index].name.compare(field, Qt::CaseInsensitive) == 0)
            return row.values.value(index);
    throw FacadeProtocolError(QStringLiteral("The examination has no field %1").arg(field));
}

// Both ends belong to the range: 1 and 9 pass, 0 and 10 are refused. A null type arrives here as 0
// through toInt and is refused as well.
void CheckExamType(int examType)
{
    if (examType < kFirstExamType || examType > kLastExamType)
        throw FacadeError(kExamTypeInvalidCode, QStringLiteral("ExamType %1 is not 1 to 9").arg(examType));
}

void CheckDocument(const QVariant& development)
{
    // The document is parsed only to find out whether it can be read; the result is dropped and
    // the text itself is what gets saved.
    try {
        GetChildDevelopmentXSD(development.toString().toUtf8());
    } catch (const XmlError& error) {
        // Turns the parser's error into a facade error, so the client gets a code it can act on
        // together with the parser's message.
        throw FacadeError(kDocumentInvalidCode, error.Message());
    }
}

// Whether another current row of the patient in the journal type has the examination type.
bool ExamTypeTaken(Database& database, const ExamRow& row)
{
    // The join on newest_version leaves one version per examination, so a type that only an older
    // version had does not count. Leaving out the row's own id lets an examination be saved again
    // with its type unchanged.
    SqlQuery query(database, QStringLiteral("SELECT COUNT(*) FROM data_rows d JOIN childdevelop_rows v "
                                            "ON v.data_row_id = d.data_row_id AND v.version = d.newest_version "
                                            "WHERE v.patient_id = :patient AND v.journal_type_id = :type "
                                            "AND v.m_examtype = :exam AND NOT v.deleted AND v.data_row_id <> :row"));
    // A null id would make the <> comparison null for each row and the count 0, so a new
    // examination is given -1 instead, which excludes no stored row.
    query.Bind(QStringLiteral("patient"), row.patientId)
        .Bind(QStringLiteral("type"), row.journalTypeId)
        .Bind(QStringLiteral("exam"), row.examType)
        .Bind(QStringLiteral("row"), row.dataRowId.isNull() ? -1 : row.dataRowId.toInt());
    return query.ExecScalar().toInt() > 0;
}

// The rules of every new or changed examination of the delta; a deleted one passes as it is.
void CheckExaminations(CallContext& context, const DataSet& delta)
{
    // ExamTypeTaken sees only what is stored, so two new rows of one type in the same delta are
    // caught by this set.
    QSet<QString> typesInDelta;
    for (const DeltaRow& deltaRow : delta.DeltaRows()) {
        if (deltaRow.status == RowStatus::Deleted)
            continue;
        const ExamRow row{ValueOf(delta, deltaRow, QStringLiteral("DataRowID")),
                          ValueOf(delta, deltaRow, QStringLiteral("PatientID")).toInt(),
                          ValueOf(delta, deltaRow, QStringLiteral("JournalTypeID")).toInt(),
                          ValueOf(delta, deltaRow, Fields::kExamType).toInt()};
        CheckExamType(row.examType);
        CheckDocument(ValueOf(delta, deltaRow, Fields::kDevelopment));
        // For example patient 4711, journal type 2 and examination type 3 give "4711/2/3"; the
        // slashes keep 1 and 12 apart from 11 and 2.
        const QString key = QStringLiteral("%1/%2/%3").arg(row.patientId).arg(row.journalTypeId).arg(row.examType);
        if (typesInDelta.contains(key) || ExamTypeTaken(context.Db(), row))
            throw FacadeError(kExamTypeTakenCode,
                              QStringLiteral("The patient has an examination of type %1 already").arg(row.examType));
        typesInDelta.insert(key);
    }
}

FacadeDataSet SaveExaminations(CallContext& context, const std::unique_ptr<DataSet>& delta)
{
    // The checks go through all rows first, so a rule broken by the last row stops the save before
    // the engine is called.
    CheckExaminations(context, *delta);
    return ChildDevelopmentEngine().SaveRecordset(context, *delta);
}

} // namespace

const DataRowEngine& ChildDevelopmentEngine()
{
    // Built at the first call and kept until the program ends, which is why callers may hold on to
    // the reference.
    static const DataRowEngine engine(ChildDevelopmentModule());
    return engine;
}

void RegisterChildDevelopmentFacade(Dispatcher& dispatcher)
{
    const DataRowEngine& engine = ChildDevelopmentEngine();
    // The handlers run long after this function has returned; their captured reference still holds
    // because the engine is a static object.
    const auto row = [&engine](CallContext& context, int dataRowId) { return engine.GetDataRow(context, dataRowId); };
    const auto fresh = [&engine](CallContext&) { return engine.NewRecordset(); };
    const auto rows = [&engine](CallContext& context, int patientId, int journalTypeId) {
        return engine.GetDataRows(context, patientId, journalTypeId);
    };
    const auto version = [&engine](CallContext& context, int dataRowId, int version) {
        return engine.GetDataRowVersion(context, dataRowId, version);
    };
    const auto sign = [&engine](CallContext& context, int dataRowId, int version) {
        engine.SignDataRow(context, dataRowId, version);
    };
    dispatcher.Register(GetExamination, FacadeCaller::UnitData, row);
    dispatcher.Register(NewExamination, FacadeCaller::AnyUser, fresh);
    dispatcher.Register(GetExaminations, FacadeCaller::UnitData, rows);
    dispatcher.Register(GetExaminationVersion, FacadeCaller::UnitData, version);
    dispatcher.Register(SaveExamination, FacadeCaller::UnitData, SaveExaminations);
    dispatcher.Register(SignExamination, FacadeCaller::UnitData, sign);

    // The general data-row names share the handlers above. SaveRecordset must stay bound to
    // SaveExaminations: the engine's own save would let an examination in without the type and
    // document checks.
    dispatcher.Register(kRows.GetDataRow, FacadeCaller::UnitData, row);
    dispatcher.Register(kRows.NewRecordset, FacadeCaller::AnyUser, fresh);
    dispatcher.Register(kRows.GetDataRows, FacadeCaller::UnitData, rows);
    dispatcher.Register(kRows.GetDataRowVersion, FacadeCaller::UnitData, version);
    dispatcher.Register(kRows.SaveRecordset, FacadeCaller::UnitData, SaveExaminations);
    dispatcher.Register(kRows.SignDataRow, FacadeCaller::UnitData, sign);
    dispatcher.Register(kRows.GetMiniDataRows, FacadeCaller::UnitData,
                        [&engine](CallContext& context, int patientId, int journalTypeId, int maxRows) {
                            return engine.GetMiniDataRows(context, patientId, journalTypeId, maxRows);
                        });
}

QList<Migration> ChildDevelopmentMigrations()
{
    return ChildDevelopmentEngine().TableMigrations();
}

} // namespace qor
