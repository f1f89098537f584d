/*
 * Stores, lists, closes and reports talons with plain SQL. RegisterTalonLvFacade ties the facade's
 * calls to the functions of the unnamed namespace, and TalonLvMigrations creates the talon tables
 * they use. A save runs from StoreTalon through InsertTalon or UpdateTalon and StoreRows to
 * KeepTalonVersion, which must come last because it copies what the database then holds. Calls on
 * a stored talon look up its unit and journal type first and check rights against those, not
 * against the caller's arguments. Closing and reporting change the talon row alone and add no
 * version.
 */
#include "TalonsLv.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataRowMsgOut.h"
#include "Diagnoses.h"
#include "Dispatcher.h"
#include "DocumentClinicalValues.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "RecordsetSnapshot.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"
#include "TalonLvFacade.h"
#include "TalonReportService.h"
#include "XmlDocument.h"
#include "XmlError.h"
#include "XmlNode.h"
#include "StoredLimits.h"

#include <QUuid>

#include <limits>

#include <optional>

namespace qor {

namespace {

using namespace TalonLvFacade;
using namespace TalonLvFacade::Fields;

// The talon's columns that the client writes, with their field names.
struct TalonColumn {
    // Also the name of the bound parameter, so it must differ from the other parameters of the
    // insert and update, such as id, unit, owner, created and number.
    const char* column;
    const QString& field;
};

// This one list feeds the select, the insert, the update and the binding, which keeps the four in
// step. A column added here also needs a migration and a field in the client's data set. Number,
// status and version are left out, so a save cannot set them from the client's values.
const TalonColumn kWrittenColumns[] = {
    {"serie", kSerie},
    {"start_date", kStartDate},
    {"end_date", kEndDate},
    {"payer_code", kPayerCode},
    {"insurer_code", kInsurerCode},
    {"territory_code", kTerritoryCode},
    {"speciality_code", kSpecialityCode},
    {"unit_type", kUnitType},
    {"assistance_type", kAssistanceType},
    {"episode_type", kEpisodeType},
    {"visit_all", kVisitAll},
    {"visit_primary", kVisitPrimary},
    {"visit_patient_all", kVisitPatientAll},
    {"visit_patient_primary", kVisitPatientPrimary},
    {"visit_doctor_all", kVisitDoctorAll},
    {"visit_doctor_primary", kVisitDoctorPrimary},
    {"forward_type", kForwardType},
    {"substitute_code", kSubstituteCode},
    {"substitute_speciality_code", kSubstituteSpecialityCode},
    {"substitute_unit_code", kSubstituteUnitCode},
    {"comment", kComment},
    {"diagnose_code", kDiagnoseCode},
    {"diagnose", kDiagnose},
    {"complication", kComplication},
};

// Aliases each column to its field name. The fixed part holds what the server sets or what stays
// put after the insert; the loop adds the written columns. A talon marked deleted is found too,
// since only the id is compared.
QString TalonSelect()
{
    QString select = QStringLiteral("SELECT talon_id AS TalonID, patient_id AS PatientId, journal_type_id AS "
                                    "JournalTypeId, unit_id AS UnitId, owned_by AS OwnedBy, created AS Created, "
                                    "created_by AS CreatedBy, version AS Version, deleted AS Deleted, status AS Status, "
                                    "number AS Number");
    for (const TalonColumn& column : kWrittenColumns)
        select += QStringLiteral(", %1 AS %2").arg(QLatin1StringView(column.column), column.field);
    return select + QStringLiteral(" FROM talons WHERE talon_id = :id");
}

struct StoredTalon {
    int patientId = 0;
    int journalTypeId = 0;
    int unitId = 0;
    int ownedBy = 0;
};

std::optional<StoredTalon> FindTalon(Database& database, const QString& talonId)
{
    SqlQuery query(database, QStringLiteral("SELECT patient_id, journal_type_id, unit_id, owned_by FROM talons "
                                            "WHERE talon_id = :id"));
    query.Bind(QStringLiteral("id"), talonId).Exec();
    if (!query.Next())
        return std::nullopt;
    // All four values are int, so the order of the SELECT must follow the order of the struct's
    // members; a mix-up would still compile.
    return StoredTalon{query.Value(0).toInt(), query.Value(1).toInt(), query.Value(2).toInt(), query.Value(3).toInt()};
}

// Nothing here looks at a result, so a refusal has to leave by exception. The owner is not
// considered; RemoveTalon checks that itself.
void RequireTalonAccess(const CallContext& context, const StoredTalon& talon, JournalAccess need)
{
    RequireUnitMember(context, talon.unitId);
    RequireJournalTypeAccess(context, talon.journalTypeId, need);
}

// Gives the columns without rows, so a client that gets no data still learns the field layout.
FacadeDataSet EmptyOf(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& def : fields)
        rows->AddFieldDef(def);
    return rows;
}

// Handler of NewTalon, and also the answer of ReadTalon for an unknown id. The four sets come in
// the same order as in StoredTalonRows: talon, manipulations, patient groups, diagnoses.
Talon EmptyTalon(CallContext&)
{
    return {EmptyOf(TalonFields()), EmptyOf(ManipulationFields()), EmptyOf(PatientGroupFields()), EmptyOf(DiagnosisFields())};
}

// The select must come without a WHERE clause, because the condition and the order are appended
// here. Sorting by position returns the rows in the order in which StoreRows added them.
FacadeDataSet TalonRows(Database& database, const QString& select, const QString& talonId, const QList<FieldDef>& fields)
{
    SqlQuery query(database, select + QStringLiteral(" WHERE talon_id = :id ORDER BY position"));
    query.Bind(QStringLiteral("id"), talonId);
    return ExecToDataSet(query, fields);
}

// The talon as stored now, with its rows.
Talon StoredTalonRows(Database& database, const QString& talonId)
{
    // Rights are not checked here, so a caller must have done that before it hands the rows out.
    SqlQuery talon(database, TalonSelect());
    talon.Bind(QStringLiteral("id"), talonId);
    return {ExecToDataSet(talon, TalonFields()),
            TalonRows(database, QStringLiteral("SELECT code AS Code, count AS Count FROM talon_manipulations"), talonId,
                      ManipulationFields()),
            TalonRows(database, QStringLiteral("SELECT code AS Code FROM talon_patient_groups"), talonId, PatientGroupFields()),
            TalonRows(database,
                      QStringLiteral("SELECT code AS Code, name AS Name, complication AS Complication "
                                     "FROM talon_diagnoses"),
                      talonId, DiagnosisFields())};
}

Talon ReadTalon(CallContext& context, const QString& talonId, int /*unitId: the talon's own unit decides*/)
{
    const std::optional<StoredTalon> stored = FindTalon(context.Db(), talonId);
    if (!stored) {
        // This path never reaches RequireTalonAccess, so it has to tell the context itself that
        // the question of rights is settled.
        context.NoteRightsChecked(); // nothing stored, nothing to show
        return EmptyTalon(context);
    }
    RequireTalonAccess(context, *stored, JournalAccess::Read);
    return StoredTalonRows(context.Db(), talonId);
}

// The talon's version as saved; kept when the talon is stored.
void KeepTalonVersion(CallContext& context, const QString& talonId)
{
    // Read back instead of taken from the client's delta: the version, number and creation values
    // are set on the server, and the delta carries changes rather than the whole talon.
    auto [talon, manipulations, patientGroups, diagnoses] = StoredTalonRows(context.Db(), talonId);
    talon->First();
    // The key of talon_versions is talon and version, so each save needs a version of its own:
    // InsertTalon starts at 1 and UpdateTalon adds 1. The order of the four sets in the snapshot
    // is the one ReadTalonVersion unpacks by index.
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO talon_versions (talon_id, version, content, saved_by, saved_at) "
                                          "VALUES (:id, :version, :content, :by, :at)"))
        .Bind(QStringLiteral("id"), talonId)
        .Bind(QStringLiteral("version"), talon->FieldByName(kVersion).AsInteger())
        .Bind(QStringLiteral("content"), SnapshotOf({talon.get(), manipulations.get(), patientGroups.get(), diagnoses.get()}))
        .Bind(QStringLiteral("by"), context.CurrentSession().userDataId)
        .Bind(QStringLiteral("at"), Now())
        .Exec();
}

void RequireReadableTalon(CallContext& context, const QString& talonId)
{
    const std::optional<StoredTalon> stored = FindTalon(context.Db(), talonId);
    if (!stored)
        throw FacadeError(kTalonNotFoundCode);
    RequireTalonAccess(context, *stored, JournalAccess::Read);
}

int CurrentVersion(Database& database, const QString& talonId)
{
    return SqlQuery(database, QStringLiteral("SELECT version FROM talons WHERE talon_id = :id"))
        .Bind(QStringLiteral("id"), talonId)
        .ExecScalar()
        .toInt();
}

// The current version is the talon as it stands (a talon closed or reported since its save
// shows so); an earlier one as it was kept.
Talon ReadTalonVersion(CallContext& context, const QString& talonId, int version, int /*unitId*/)
{
    RequireReadableTalon(context, talonId);
    // For a talon at version 3, asking for 3 reads the live tables, which works even if no copy of
    // it was kept. Asking for 2 goes to talon_versions, and asking for 4 finds nothing there and
    // throws.
    if (version == CurrentVersion(context.Db(), talonId))
        return StoredTalonRows(context.Db(), talonId);
    const QVariant content = SqlQuery(context.Db(), QStringLiteral("SELECT content FROM talon_versions "
                                                                   "WHERE talon_id = :id AND version = :version"))
                                 .Bind(QStringLiteral("id"), talonId)
                                 .Bind(QStringLiteral("version"), version)
                                 .ExecScalar();
    if (content.isNull())
        throw FacadeError(kTalonVersionNotFoundCode);
    std::vector<std::unique_ptr<DataSet>> kept = DataSetsOfSnapshot(content.toByteArray());
    // The indexes below need the four sets that KeepTalonVersion put in; any other count is
    // answered like a missing version.
    if (kept.size() != 4)
        throw FacadeError(kTalonVersionNotFoundCode);
    return {std::move(kept[0]), std::move(kept[1]), std::move(kept[2]), std::move(kept[3])};
}

// The kept versions, and the current one with the talon's own creation when it was stored before
// versions were kept.
FacadeDataSet ReadTalonVersions(CallContext& context, const QString& talonId)
{
    RequireReadableTalon(context, talonId);
    // The second half adds the live version only when no copy has its number. A talon at version 2
    // with copies 1 and 2 gives 2 and 1; one at version 3 without copies gives just 3, with the
    // talon's own creator and creation time. Column 1 is the version, so the newest comes first.
    SqlQuery query(context.Db(), QStringLiteral("SELECT version AS Version, saved_by AS CreatedBy, saved_at AS Created FROM "
                                                "talon_versions WHERE talon_id = :id UNION ALL SELECT t.version, t.created_by, "
                                                "t.created FROM talons t WHERE t.talon_id = :id AND NOT EXISTS (SELECT 1 FROM "
                                                "talon_versions v WHERE v.talon_id = t.talon_id AND v.version = t.version) "
                                                "ORDER BY 1 DESC"));
    query.Bind(QStringLiteral("id"), talonId);
    return ExecToDataSet(query, TalonVersionFields());
}

FacadeDataSet ReadPatientTalons(CallContext& context, int unitId, int patientId)
{
    RequireUnitMember(context, unitId);
    // Two units take part: the talons are those of unitId, while access to a journal type is
    // looked up for the unit of the caller's session. The inner join drops talons whose type has
    // no access row for that unit, so the list gets shorter instead of the call being refused.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT talon_id AS TalonID, created AS Created, version AS Version, "
                                  "talons.journal_type_id AS JournalTypeID, owned_by AS Ownedby, start_date AS "
                                  "StartDate, end_date AS EndDate, diagnose_code AS DiagnoseCode, comment AS Comment, "
                                  "status AS Status FROM talons JOIN journal_type_access access "
                                  "ON access.journal_type_id = talons.journal_type_id AND access.unit_id = :caller "
                                  "WHERE talons.unit_id = :unit AND patient_id = :patient AND deleted = FALSE "
                                  "AND access.access_level >= 1 ORDER BY created DESC, talon_id DESC"));
    query.Bind(QStringLiteral("caller"), context.CurrentSession().unitId)
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("patient"), patientId);
    return ExecToDataSet(query, PatientTalonFields());
}

// The unit's talons of the journal types the caller's unit may read, with their patients; filter
// narrows them further.
FacadeDataSet UnitTalons(CallContext& context, int unitId, const QString& filter,
                         const QList<std::pair<QString, QVariant>>& values)
{
    RequireUnitMember(context, unitId);
    // The filter is joined into the SQL after a final AND, so it must be a non-empty condition
    // written in code, with its values bound as parameters. One that uses OR needs its own
    // parentheses: AND binds more tightly, and the unit and access conditions would otherwise
    // cover only its first half.
    SqlQuery query(context.Db(), QStringLiteral("SELECT t.talon_id AS TalonID, t.created AS Created, t.version AS Version, "
                                                "t.journal_type_id AS JournalTypeID, t.owned_by AS Ownedby, t.start_date AS "
                                                "StartDate, t.end_date AS EndDate, t.diagnose_code AS DiagnoseCode, t.comment AS "
                                                "Comment, t.status AS Status, t.patient_id AS PatientID, p.name AS PatientName, "
                                                "p.code_number AS CodeNumber, p.code_number_type AS CodeNumberType, "
                                                "p.birth_date AS BirthDate, t.created_by AS CreatedBy FROM talons t "
                                                "JOIN patients p ON p.patient_id = t.patient_id "
                                                "JOIN journal_type_access access ON access.journal_type_id = t.journal_type_id "
                                                "AND access.unit_id = :caller WHERE t.unit_id = :unit AND t.deleted = FALSE AND "
                                                "access.access_level >= 1 AND ") +
                                     filter + QStringLiteral(" ORDER BY t.start_date, t.talon_id"));
    query.Bind(QStringLiteral("caller"), context.CurrentSession().unitId).Bind(QStringLiteral("unit"), unitId);
    for (const auto& [name, value] : values)
        query.Bind(name, value);
    return ExecToDataSet(query, UnitTalonFields());
}

int CountOpenTalons(CallContext& context, int patientId, int unitId)
{
    RequireUnitMember(context, unitId);
    return SqlQuery(context.Db(), QStringLiteral("SELECT COUNT(*) FROM talons WHERE patient_id = :patient AND "
                                                 "unit_id = :unit AND end_date IS NULL AND deleted = FALSE"))
        .Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("unit"), unitId)
        .ExecScalar()
        .toInt();
}

// One row of a delta, its values by field name.
class RowChange {
public:
    // Keeps references only, so the data set and the delta row must outlive the object. The
    // callers hold the list from DeltaRows in a local; a row taken from a temporary list would
    // dangle.
    RowChange(const DataSet& delta, const DeltaRow& row) : m_delta(delta), m_row(row) {}

    QVariant Value(const QString& field) const { return m_row.values.value(Index(field)); }
    // The value before the change, which finds the stored row even if the client edited its key.
    QVariant Original(const QString& field) const { return m_row.originals.value(Index(field)); }
    RowStatus Status() const { return m_row.status; }

private:
    int Index(const QString& field) const { return m_delta.FieldByName(field).Index(); }

    const DataSet& m_delta;
    const DeltaRow& m_row;
};

// The next number of the owner's series; startNumber above 0 starts the series there.
int TakeNumber(Database& database, int ownedBy, const QString& serie, int startNumber)
{
    SqlQuery next(database, QStringLiteral("SELECT next_number FROM talon_numbers WHERE owned_by = :owner AND "
                                           "serie = :serie"));
    const QVariant stored = next.Bind(QStringLiteral("owner"), ownedBy).Bind(QStringLiteral("serie"), serie).ExecScalar();
    if (stored.isNull() && startNumber <= 0)
        throw FacadeError(kNumberNotStatedCode, QStringLiteral("Number not stated."));
    // With no counter and startNumber 100 the talon gets 100 and 101 is stored; the next call with
    // startNumber 0 gets 101 and stores 102. A positive startNumber takes precedence over a stored
    // counter too.
    const int number = startNumber > 0 ? startNumber : stored.toInt();
    const QString write = stored.isNull() ? QStringLiteral("INSERT INTO talon_numbers (owned_by, serie, next_number) "
                                                           "VALUES (:owner, :serie, :next)")
                                          : QStringLiteral("UPDATE talon_numbers SET next_number = :next WHERE owned_by = :owner "
                                                           "AND serie = :serie");
    SqlQuery(database, write)
        .Bind(QStringLiteral("owner"), ownedBy)
        .Bind(QStringLiteral("serie"), serie)
        .Bind(QStringLiteral("next"), number + 1)
        .Exec();
    return number;
}

SqlQuery& BindWritten(SqlQuery& query, const RowChange& change)
{
    // The comment is the one written column of type TEXT, without a length in the schema, so its
    // size is checked before the statement runs.
    RequireStoredWithinLimits({change.Value(kComment)});
    for (const TalonColumn& column : kWrittenColumns)
        query.Bind(QLatin1StringView(column.column), change.Value(column.field));
    return query;
}

// Repeats the pattern for each written column: "%1" gives "serie, start_date", ":%1" gives
// ":serie, :start_date", and "%1 = :%1" gives "serie = :serie", because arg replaces each
// occurrence of the marker. The insert's column and value lists stay aligned as both walk the same
// table.
QString WrittenColumnList(const QString& pattern)
{
    QStringList parts;
    for (const TalonColumn& column : kWrittenColumns)
        parts << pattern.arg(QLatin1StringView(column.column));
    return parts.join(QStringLiteral(", "));
}

// A null, empty or blank code counts as missing. Only the code is looked at, so a diagnosis text
// alone is not enough.
void RequireMainDiagnosis(const RowChange& change)
{
    if (change.Value(kDiagnoseCode).toString().trimmed().isEmpty())
        throw FacadeError(kDiagnoseRequiredCode, QStringLiteral("Diagnose required."));
}

// The number is taken after the checks, so a talon refused by them does not use up a number of the
// series.
QString InsertTalon(CallContext& context, const RowChange& change, int startNumber)
{
    // The place comes from the client, as nothing is stored yet. Owner 0 is a filler that
    // RequireTalonAccess does not read; the real owner is worked out below.
    const StoredTalon place{change.Value(kPatientId).toInt(), change.Value(kJournalTypeId).toInt(), change.Value(kUnitId).toInt(),
                            0};
    RequireTalonAccess(context, place, JournalAccess::Write);
    if (SqlQuery(context.Db(), QStringLiteral("SELECT patient_id FROM patients WHERE patient_id = :id"))
            .Bind(QStringLiteral("id"), place.patientId)
            .ExecScalar()
            .isNull())
        throw FacadeError(kTalonPatientNotFoundCode);
    RequireMainDiagnosis(change);
    const QVariant owner = change.Value(kOwnedBy);
    // A talon without a stated owner goes to the logged-in user. The owner selects the number
    // series and is the user RemoveTalon lets delete the talon.
    const int ownedBy = owner.isNull() ? context.CurrentSession().userDataId : owner.toInt();
    // With braces and hyphens the text has 38 characters, the width of talon_id. toUpper fixes one
    // spelling, since ids are stored and looked up as text.
    const QString talonId = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    const int number = TakeNumber(context.Db(), ownedBy, change.Value(kSerie).toString(), startNumber);
    SqlQuery insert(context.Db(),
                    QStringLiteral("INSERT INTO talons (talon_id, patient_id, journal_type_id, unit_id, owned_by, "
                                   "created, created_by, version, deleted, status, number, ") +
                        WrittenColumnList(QStringLiteral("%1")) +
                        QStringLiteral(") VALUES (:id, :patient, :type, :unit, :owner, :created, :by, 1, FALSE, NULL, "
                                       ":number, ") +
                        WrittenColumnList(QStringLiteral(":%1")) + u')');
    BindWritten(insert, change)
        .Bind(QStringLiteral("id"), talonId)
        .Bind(QStringLiteral("patient"), place.patientId)
        .Bind(QStringLiteral("type"), place.journalTypeId)
        .Bind(QStringLiteral("unit"), place.unitId)
        .Bind(QStringLiteral("owner"), ownedBy)
        .Bind(QStringLiteral("created"), Now())
        .Bind(QStringLiteral("by"), context.CurrentSession().userDataId)
        .Bind(QStringLiteral("number"), number)
        .Exec();
    return talonId;
}

QString UpdateTalon(CallContext& context, const RowChange& change)
{
    // The original value names the row as it was loaded, even if the id field was changed in the
    // data set since.
    const QString talonId = change.Original(kTalonID).toString();
    const std::optional<StoredTalon> stored = FindTalon(context.Db(), talonId);
    if (!stored)
        throw FacadeError(kTalonNotFoundCode);
    RequireTalonAccess(context, *stored, JournalAccess::Write);
    // The update does not write patient, journal type or unit, so without this comparison a save
    // that tried to move the talon would seem to succeed while the talon stayed where it was.
    if (change.Value(kPatientId).toInt() != stored->patientId || change.Value(kJournalTypeId).toInt() != stored->journalTypeId ||
        change.Value(kUnitId).toInt() != stored->unitId)
        throw FacadeError(kTalonKeepsPlaceCode);
    RequireMainDiagnosis(change);
    // The higher version gives KeepTalonVersion a free key. Number, owner, status and creation are
    // not in the SET list and so survive each save.
    SqlQuery update(context.Db(), QStringLiteral("UPDATE talons SET version = version + 1, ") +
                                      WrittenColumnList(QStringLiteral("%1 = :%1")) + QStringLiteral(" WHERE talon_id = :id"));
    BindWritten(update, change).Bind(QStringLiteral("id"), talonId).Exec();
    return talonId;
}

// The columns of one kind of a talon's rows, with their field names.
struct RowTable {
    // Goes into the SQL text as it is, so it must be a name fixed in code, and the table needs a
    // code column to delete by.
    QString table;
    QList<std::pair<QString, QString>> columns; // column, field
};

// Removed and changed rows go by their original code, then new and changed rows are added.
void StoreRows(Database& database, const QString& talonId, const RowTable& rows, const DataSet& delta)
{
    // Say A, B and C are stored at positions 1 to 3, and the delta changes B to X and adds D. B is
    // deleted by its original code, the highest position left is 3, and X and D go in at 4 and 5.
    // A changed row thus moves to the end.
    const QList<DeltaRow> changes = delta.DeltaRows();
    // The deletes must finish before the first insert: a manipulation whose count alone changed
    // keeps its code, and a delete after the insert would remove the new row as well.
    for (const DeltaRow& row : changes) {
        const RowChange change(delta, row);
        if (change.Status() == RowStatus::New)
            continue;
        SqlQuery(database, QStringLiteral("DELETE FROM %1 WHERE talon_id = :id AND code = :code").arg(rows.table))
            .Bind(QStringLiteral("id"), talonId)
            .Bind(QStringLiteral("code"), change.Original(kCode))
            .Exec();
    }
    // Names and parameters grow together, which keeps the two lists aligned. Patient groups end up
    // with (talon_id, position, code) and (:id, :position, :code).
    QStringList columns{QStringLiteral("talon_id"), QStringLiteral("position")};
    QStringList parameters{QStringLiteral(":id"), QStringLiteral(":position")};
    for (const auto& [column, field] : rows.columns) {
        columns << column;
        parameters << u':' + column;
    }
    const QString insertText = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(rows.table, columns.join(QStringLiteral(", ")), parameters.join(QStringLiteral(", ")));
    // Read after the deletes. COALESCE turns the NULL of a talon without rows into 0, so its first
    // row gets position 1. Gaps do not matter, as the positions serve only as key and sort order.
    int position = SqlQuery(database,
                            QStringLiteral("SELECT COALESCE(MAX(position), 0) FROM %1 WHERE talon_id = :id").arg(rows.table))
                       .Bind(QStringLiteral("id"), talonId)
                       .ExecScalar()
                       .toInt();
    for (const DeltaRow& row : changes) {
        const RowChange change(delta, row);
        if (change.Status() == RowStatus::Deleted)
            continue;
        SqlQuery insert(database, insertText);
        insert.Bind(QStringLiteral("id"), talonId).Bind(QStringLiteral("position"), ++position);
        for (const auto& [column, field] : rows.columns)
            insert.Bind(column, change.Value(field));
        insert.Exec();
    }
}

QString StoreTalon(CallContext& context, const FacadeDataSet& talon, const FacadeDataSet& manipulations,
                   const FacadeDataSet& patientGroups, const FacadeDataSet& diagnoses, int startNumber)
{
    const QList<DeltaRow> talonRows = talon->DeltaRows();
    // A save needs one new or changed talon row, even when only the child rows differ. Deletion
    // has its own call, with the owner check in RemoveTalon.
    if (talonRows.size() != 1 || talonRows.first().status == RowStatus::Deleted)
        throw FacadeError(kTalonRowCountCode);
    const RowChange change(*talon, talonRows.first());
    const QString talonId = change.Status() == RowStatus::New ? InsertTalon(context, change, startNumber)
                                                              : UpdateTalon(context, change);
    // The child rows refer to talons, so the talon row has to be written before them. The column
    // names given here also serve as parameter names in StoreRows.
    StoreRows(context.Db(), talonId, {QStringLiteral("talon_manipulations"), {{"code", kCode}, {"count", kCount}}},
              *manipulations);
    StoreRows(context.Db(), talonId, {QStringLiteral("talon_patient_groups"), {{"code", kCode}}}, *patientGroups);
    StoreRows(context.Db(), talonId,
              {QStringLiteral("talon_diagnoses"), {{"code", kCode}, {"name", kName}, {"complication", kComplication}}},
              *diagnoses);
    KeepTalonVersion(context, talonId);
    return talonId;
}

// Write access alone is not enough; the user must also own the talon. The row is only marked, so
// the child rows and kept versions that refer to it stay valid, while the lists and counts leave
// marked talons out.
void RemoveTalon(CallContext& context, const QString& talonId)
{
    const std::optional<StoredTalon> stored = FindTalon(context.Db(), talonId);
    if (!stored)
        throw FacadeError(kTalonNotFoundCode);
    RequireTalonAccess(context, *stored, JournalAccess::Write);
    if (stored->ownedBy != context.CurrentSession().userDataId)
        throw FacadeError(kDeleteByOwnerOnlyCode, QStringLiteral("Talon can only be deleted by owner."));
    SqlQuery(context.Db(), QStringLiteral("UPDATE talons SET deleted = TRUE WHERE talon_id = :id"))
        .Bind(QStringLiteral("id"), talonId)
        .Exec();
}

FacadeDataSet ReadContactDiagnoses(CallContext& context, int patientId, int journalTypeId, const QDateTime& dataDate)
{
    auto [rows, complements] = Diagnoses::LatestDiagnoses(context, patientId, journalTypeId, std::numeric_limits<int>::max(),
                                                          false);
    FacadeDataSet contact = EmptyOf(ContactDiagnosisFields());
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // Compares calendar days: for a contact on 5 March at 14:00, a diagnosis dated 5 March at
        // 09:00 is kept and one of 4 March at 23:00 is skipped.
        if (rows->FieldByName(QStringLiteral("DataDate")).AsDateTime().date() != dataDate.date())
            continue;
        contact->Append();
        for (const QString& field : {kCode, kName, kMainDia, kCreated})
            contact->FieldByName(field).SetValue(rows->FieldByName(field).Value());
        contact->Post();
    }
    // The rows were just appended; accepting them hands them out as plain data, not as pending
    // additions.
    contact->AcceptChanges();
    contact->First();
    return contact;
}

FacadeDataSet CountUnitTalons(CallContext& context, int unitId)
{
    RequireUnitMember(context, unitId);
    // Without an end date a talon counts as Open or Passed30Days, split at the cutoff, and a
    // missing start date counts as passed. With an end date it counts as Closed, unless its status
    // is 'R', which puts it in no counter. COALESCE is needed because SUM over no rows gives NULL.
    SqlQuery query(context.Db(), QStringLiteral("SELECT COALESCE(SUM(CASE WHEN end_date IS NULL AND start_date >= :cutoff THEN 1 "
                                                "ELSE 0 END), 0) AS Open, COALESCE(SUM(CASE WHEN end_date IS NULL AND "
                                                "(start_date IS NULL OR start_date < :cutoff) THEN 1 ELSE 0 END), 0) AS "
                                                "Passed30Days, COALESCE(SUM(CASE WHEN end_date IS NOT NULL AND "
                                                "(status IS NULL OR status <> 'R') THEN 1 ELSE 0 END), 0) AS Closed "
                                                "FROM talons WHERE unit_id = :unit AND deleted = FALSE"));
    // Midnight at the start of the day kOpenTalonDays ago, so a talon started at any time on that
    // day still counts as open. If the constant were 30 and today 31 March, the cutoff would be 1
    // March at 00:00.
    query.Bind(QStringLiteral("cutoff"), Now().date().addDays(-kOpenTalonDays).startOfDay()).Bind(QStringLiteral("unit"), unitId);
    return ExecToDataSet(query, TalonCountFields());
}

// Takes a QVariant so that a patient left null in a client's row is refused like an unknown one,
// instead of being read as id 0.
void RequireTalonPatient(Database& database, const QVariant& patientId)
{
    if (patientId.isNull() || SqlQuery(database, QStringLiteral("SELECT patient_id FROM patients WHERE patient_id = :id"))
                                  .Bind(QStringLiteral("id"), patientId)
                                  .ExecScalar()
                                  .isNull())
        throw FacadeError(kTalonPatientNotFoundCode);
}

// These attributes belong to a patient and have no unit or journal type, so the right is checked
// on the talon module. A known patient without stored attributes gives an empty data set.
FacadeDataSet ReadPatientTalonInfo(CallContext& context, int patientId)
{
    RequireTalonPatient(context.Db(), patientId);
    RequireModuleAccess(context, {kTalonModuleID}, JournalAccess::Read);
    SqlQuery query(context.Db(), QStringLiteral("SELECT patient_id AS PatientID, atvk_code AS AtvkCode, payer_code AS PayerCode, "
                                                "insurer_code AS InsurerCode, district_code AS DistrictCode, patient_group AS "
                                                "PatientGroup FROM talon_patient_info WHERE patient_id = :patient"));
    query.Bind(QStringLiteral("patient"), patientId);
    return ExecToDataSet(query, PatientTalonInfoFields());
}

void StorePatientTalonInfo(CallContext& context, const FacadeDataSet& info)
{
    const QList<DeltaRow> rows = info->DeltaRows();
    if (rows.size() != 1 || rows.first().status == RowStatus::Deleted)
        throw FacadeError(kPatientInfoRowCountCode);
    const RowChange change(*info, rows.first());
    const QVariant patientId = change.Value(kPatientID);
    RequireTalonPatient(context.Db(), patientId);
    RequireModuleAccess(context, {kTalonModuleID}, JournalAccess::Write);
    // Replaces the whole row. patient_id is the primary key, so the old row must go before the
    // insert; if there was none, the delete does nothing. An attribute sent as null ends up null
    // even if it had a value before.
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM talon_patient_info WHERE patient_id = :patient"))
        .Bind(QStringLiteral("patient"), patientId)
        .Exec();
    SqlQuery insert(context.Db(),
                    QStringLiteral("INSERT INTO talon_patient_info (patient_id, atvk_code, payer_code, insurer_code, "
                                   "district_code, patient_group) VALUES (:patient, :atvk, :payer, :insurer, :district, "
                                   ":groups)"));
    insert.Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("atvk"), change.Value(kAtvkCode))
        .Bind(QStringLiteral("payer"), change.Value(kPayerCode))
        .Bind(QStringLiteral("insurer"), change.Value(kInsurerCode))
        .Bind(QStringLiteral("district"), change.Value(kDistrictCode))
        .Bind(QStringLiteral("groups"), change.Value(kPatientGroup))
        .Exec();
}

FacadeDataSet ReadReportCodeSystems(CallContext& context)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT report_unit_code_sys AS ReportUnitCodeSys, "
                                                "report_user_code_sys AS ReportUserCodeSys FROM talon_report_code_systems"));
    FacadeDataSet row = ExecToDataSet(query, ReportCodeSystemFields());
    // With nothing stored yet the client still gets one row, with blank values, to edit. Accepting
    // it makes it look stored instead of new; StoreReportCodeSystems takes either.
    if (row->IsEmpty()) {
        row->Append();
        row->Post();
        row->AcceptChanges();
        row->First();
    }
    return row;
}

void StoreReportCodeSystems(CallContext& context, const FacadeDataSet& codeSystems)
{
    RequireSystemAdmin(context);
    const QList<DeltaRow> rows = codeSystems->DeltaRows();
    if (rows.size() != 1 || rows.first().status == RowStatus::Deleted)
        throw FacadeError(kReportCodeSystemRowCountCode);
    const RowChange change(*codeSystems, rows.first());
    // The table has no key and its values apply to all units, so clearing it without a condition
    // is what keeps it at a single row.
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM talon_report_code_systems")).Exec();
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO talon_report_code_systems (report_unit_code_sys, "
                                          "report_user_code_sys) VALUES (:unit, :user)"))
        .Bind(QStringLiteral("unit"), change.Value(kReportUnitCodeSys))
        .Bind(QStringLiteral("user"), change.Value(kReportUserCodeSys))
        .Exec();
}

// One talon of a talon list.
struct ListedTalon {
    QString id;
    QString date;
    QString status;
};

// Expects a Talons root with Talon children and drops spaces around their values. Dates and
// statuses are not judged here: ChangeListedTalons does that, and TalonListIds needs only the ids.
QList<ListedTalon> ReadTalonList(const QString& talonListXml)
{
    try {
        const XmlDocument list = XmlDocument::ParseText(talonListXml);
        if (list.Root().LocalName() != u"Talons")
            throw FacadeError(kTalonListRefusedCode);
        QList<ListedTalon> talons;
        for (const XmlNode& talon : list.Root().ChildElements(QStringLiteral("Talon")))
            talons << ListedTalon{talon.FirstChildElement(QStringLiteral("ID")).Text().trimmed(),
                                  talon.FirstChildElement(QStringLiteral("Date")).Text().trimmed(),
                                  talon.FirstChildElement(QStringLiteral("Status")).Text().trimmed()};
        return talons;
    } catch (const XmlError&) {
        // Text that cannot be parsed is answered with the same refusal as a wrong root element, so
        // the client sees one error for a bad list.
        throw FacadeError(kTalonListRefusedCode);
    }
}

// The talon ids of a talon list.
QStringList TalonListIds(const QString& talonListXml)
{
    QStringList ids;
    for (const ListedTalon& talon : ReadTalonList(talonListXml))
        ids << talon.id;
    return ids;
}

// Checks the whole list first, then writes each talon's change.
void ChangeListedTalons(CallContext& context, const QString& talonListXml, const QString& status, bool close)
{
    const QList<ListedTalon> talons = ReadTalonList(talonListXml);
    // A wrong status, an unknown id or a missing right in one entry stops the call before a talon
    // is changed. The date counts for closing only: 30 February is refused there, while a list of
    // reported talons may leave it blank.
    for (const ListedTalon& talon : talons) {
        if (talon.status != status || (close && !QDate::fromString(talon.date, Qt::ISODate).isValid()))
            throw FacadeError(kTalonListRefusedCode);
        const std::optional<StoredTalon> stored = FindTalon(context.Db(), talon.id);
        if (!stored)
            throw FacadeError(kTalonNotFoundCode);
        RequireTalonAccess(context, *stored, JournalAccess::Write);
    }
    for (const ListedTalon& talon : talons) {
        // Closing writes the end date and leaves the status column alone; the status a closing
        // list must state is a check on the list, not a stored value. Reporting sets the status
        // and keeps the end date.
        SqlQuery query(context.Db(), close ? QStringLiteral("UPDATE talons SET end_date = :end WHERE talon_id = :id")
                                           : QStringLiteral("UPDATE talons SET status = 'R' WHERE talon_id = :id"));
        if (close)
            query.Bind(QStringLiteral("end"), QDate::fromString(talon.date, Qt::ISODate).startOfDay());
        query.Bind(QStringLiteral("id"), talon.id).Exec();
    }
}

// The rows of every talon, in the list's order, appended to rows.
// The rows the select gives for each id (bound as :id), in the ids' order.
FacadeDataSet RowsOfEach(Database& database, const QString& select, const QList<FieldDef>& fields, const QList<QVariant>& ids)
{
    FacadeDataSet rows = EmptyOf(fields);
    // One query for each id keeps the order of the ids, which a single query over all of them
    // would not promise. An id without rows adds nothing, and an id listed twice adds its rows
    // twice.
    for (const QVariant& id : ids) {
        SqlQuery query(database, select);
        query.Bind(QStringLiteral("id"), id);
        const FacadeDataSet found = ExecToDataSet(query, fields);
        for (found->First(); !found->Eof(); found->Next()) {
            rows->Append();
            // Copying by index works because both data sets are built from the same field list.
            for (int index = 0; index < rows->FieldCount(); ++index)
                rows->FieldByIndex(index).SetValue(found->FieldByIndex(index).Value());
            rows->Post();
        }
    }
    rows->AcceptChanges();
    rows->First();
    return rows;
}

TalonReportRows ReadTalonReportData(CallContext& context, const QString& talonListXml)
{
    const QStringList talonIds = TalonListIds(talonListXml);
    QList<QVariant> patientIds;
    for (const QString& talonId : talonIds) {
        const std::optional<StoredTalon> stored = FindTalon(context.Db(), talonId);
        if (!stored)
            throw FacadeError(kTalonNotFoundCode);
        RequireTalonAccess(context, *stored, JournalAccess::Read);
        // Two talons of one patient put the patient in the list once, at the first appearance, so
        // the patient rows of the report do not repeat.
        if (!patientIds.contains(stored->patientId))
            patientIds << stored->patientId;
    }
    QString talonSelect = TalonSelect();
    // The alias changes from PatientId to PatientID for the report's fields. The replacement looks
    // for this exact text, so a change to its wording in TalonSelect would leave the old alias in
    // place without an error.
    talonSelect.replace(QStringLiteral("patient_id AS PatientId"), QStringLiteral("patient_id AS PatientID"));
    const QList<QVariant> ids(talonIds.cbegin(), talonIds.cend());
    Database& database = context.Db();
    // Talons, manipulations, patient groups, diagnoses and patients, in this order. The rows of
    // several talons share a set here, so the child rows carry their TalonID, which TalonRows does
    // not need. Patients are fetched by patient id, the rest by talon id.
    return {RowsOfEach(database, talonSelect, ReportTalonFields(), ids),
            RowsOfEach(database,
                       QStringLiteral("SELECT talon_id AS TalonID, code AS Code, count AS Count FROM talon_manipulations "
                                      "WHERE talon_id = :id ORDER BY position"),
                       ReportManipulationFields(), ids),
            RowsOfEach(database,
                       QStringLiteral("SELECT talon_id AS TalonID, code AS Code FROM talon_patient_groups "
                                      "WHERE talon_id = :id ORDER BY position"),
                       ReportPatientGroupFields(), ids),
            RowsOfEach(database,
                       QStringLiteral("SELECT talon_id AS TalonID, code AS Code, name AS Name, complication AS "
                                      "Complication FROM talon_diagnoses WHERE talon_id = :id ORDER BY position"),
                       ReportDiagnosisFields(), ids),
            RowsOfEach(database,
                       QStringLiteral("SELECT patient_id AS PatientID, name AS Name, sex AS Sex, code_number AS "
                                      "CodeNumber FROM patients WHERE patient_id = :id"),
                       ReportPatientFields(), patientIds)};
}

// The child tables differ only in the columns passed in. Their key is talon and position, not the
// code, so StoreRows must give each row of a talon a position of its own.
QString RowTableText(const QString& table, const QString& columns)
{
    return QStringLiteral("CREATE TABLE %1 (talon_id VARCHAR(38) NOT NULL REFERENCES talons (talon_id), "
                          "position INTEGER NOT NULL, %2, PRIMARY KEY (talon_id, position))")
        .arg(table, columns);
}

FacadeDataSet ReportAddresses(CallContext& context, const QString& msgType)
{
    // An address is listed only if address_message_types names it for this message type. One
    // without an eid gets an empty string, and the id settles the order of equal names.
    SqlQuery query(context.Db(), QStringLiteral("SELECT COALESCE(a.eid, '') AS EID, a.address_id AS AddressID, a.name AS "
                                                "Name FROM addresses a JOIN address_message_types m ON m.address_id = "
                                                "a.address_id WHERE m.msg_type = :type ORDER BY a.name, a.address_id"));
    query.Bind(QStringLiteral("type"), msgType);
    return ExecToDataSet(query, TalonLvFacade::ReportAddressFields());
}

int SendReport(CallContext& context, const QString& /*messageXml: prepared*/, int addressId, int unitId, int /*careLiableId*/)
{
    if (unitId != context.ScopeUnitId())
        throw FacadeError(kNotUnitMemberCode);
    // The message comes from the preparation that RegisterTalonLvFacade sets for this call, not
    // from the messageXml argument. It is moved into the send below, so report must not be used
    // after that.
    OutMessageDocument report = TakePreparedOutMessage(context);
    if (report.Type() != QLatin1StringView("QorTalonLvReport"))
        throw FacadeProtocolError(QStringLiteral("A talon report is a QorTalonLvReport message"));
    const int message = SendUnboundOutMessage(context, QString::fromLatin1(TalonLvFacade::kCoClass.name), std::move(report),
                                              addressId);
    const QString service = TalonReportServiceUrl(context.Db());
    if (service.isEmpty())
        return message;
    // After the commit; a refusal takes the report out of the outbox again.
    const std::chrono::milliseconds deadline = TalonReportServiceDeadline(context.Db());
    // The URL and deadline are read now and captured by value, because the function runs later,
    // when these locals are gone. The bool it returns says whether the service took the message.
    HandOverAfterCommit(
        context, message,
        [service, deadline](const QString& stored) { return SendToTalonReportService(service, stored, deadline); },
        TalonLvFacade::kReportServiceRefusedCode);
    return message;
}

} // namespace

// The entries are numbered 1 to 4 within one schema area. As usual with numbered migrations, a
// schema change belongs in a new entry, since a database that has run an old one would not run it
// again. Within the first entry talons must come before the child tables that refer to it.
// talon_numbers is keyed by owner and series, so two owners can use the same series with separate
// counters.
QList<Migration> TalonLvMigrations()
{
    return {{QString(kTalonLvSchemaArea),
             1,
             QStringLiteral("talons"),
             {QStringLiteral("CREATE TABLE talons (talon_id VARCHAR(38) PRIMARY KEY, "
                             "patient_id INTEGER NOT NULL REFERENCES patients (patient_id), "
                             "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                             "unit_id INTEGER NOT NULL REFERENCES units (unit_id), owned_by INTEGER NOT NULL, "
                             "created BIGINT NOT NULL, created_by INTEGER NOT NULL, version INTEGER NOT NULL, "
                             "deleted BOOLEAN NOT NULL DEFAULT FALSE, status VARCHAR(1), serie VARCHAR(2), "
                             "number INTEGER NOT NULL, start_date BIGINT, end_date BIGINT, "
                             "payer_code VARCHAR(20), insurer_code VARCHAR(20), territory_code VARCHAR(20), "
                             "speciality_code VARCHAR(20), unit_type VARCHAR(20), assistance_type VARCHAR(20), "
                             "episode_type VARCHAR(20), visit_all INTEGER, visit_primary INTEGER, "
                             "visit_patient_all INTEGER, visit_patient_primary INTEGER, visit_doctor_all INTEGER, "
                             "visit_doctor_primary INTEGER, forward_type VARCHAR(1), substitute_code VARCHAR(11), "
                             "substitute_speciality_code VARCHAR(20), substitute_unit_code VARCHAR(9), comment TEXT, "
                             "diagnose_code VARCHAR(20), diagnose VARCHAR(500), complication BOOLEAN)"),
              QStringLiteral("CREATE INDEX talons_by_patient ON talons (patient_id, unit_id)"),
              RowTableText(QStringLiteral("talon_manipulations"),
                           QStringLiteral("code VARCHAR(20) NOT NULL, count INTEGER NOT NULL")),
              RowTableText(QStringLiteral("talon_patient_groups"), QStringLiteral("code VARCHAR(20) NOT NULL")),
              RowTableText(QStringLiteral("talon_diagnoses"),
                           QStringLiteral("code VARCHAR(20) NOT NULL, name VARCHAR(500), complication BOOLEAN")),
              QStringLiteral("CREATE TABLE talon_numbers (owned_by INTEGER NOT NULL, serie VARCHAR(2) NOT NULL, "
                             "next_number INTEGER NOT NULL, PRIMARY KEY (owned_by, serie))")},
             {}},
            {QString(kTalonLvSchemaArea),
             2,
             QStringLiteral("patient talon attributes"),
             {QStringLiteral("CREATE TABLE talon_patient_info (patient_id INTEGER PRIMARY KEY REFERENCES patients "
                             "(patient_id), atvk_code VARCHAR(20), payer_code VARCHAR(20), insurer_code VARCHAR(20), "
                             "district_code VARCHAR(20), patient_group VARCHAR(500))")},
             {}},
            {QString(kTalonLvSchemaArea),
             3,
             QStringLiteral("talon report code systems"),
             {QStringLiteral("CREATE TABLE talon_report_code_systems (report_unit_code_sys INTEGER, "
                             "report_user_code_sys INTEGER)")},
             {}},
            {QString(kTalonLvSchemaArea),
             4,
             QStringLiteral("talon versions"),
             {QStringLiteral("CREATE TABLE talon_versions (talon_id VARCHAR(38) NOT NULL REFERENCES talons (talon_id), "
                             "version INTEGER NOT NULL, content {blob} NOT NULL, saved_by INTEGER NOT NULL, "
                             "saved_at BIGINT NOT NULL, PRIMARY KEY (talon_id, version))")},
             {}}};
}

// The caller kind given with each call does not replace the handlers' own checks: those that work
// on a stored talon still test its unit and journal type.
void RegisterTalonLvFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(TalonLvFacade::GetReportAddresses, FacadeCaller::AnyUser, ReportAddresses);
    dispatcher.Register(TalonLvFacade::SendTalonReport, FacadeCaller::UnitData, SendReport);
    // SendReport takes its message from this preparation, so the call needs both lines. Position 0
    // is that of messageXml among its arguments.
    dispatcher.SetPreparation(TalonLvFacade::SendTalonReport, PrepareOutMessage(0));
    dispatcher.Register(TalonLvFacade::NewTalon, FacadeCaller::AnyUser, EmptyTalon);
    dispatcher.Register(TalonLvFacade::GetPatientTalons, FacadeCaller::UnitData, ReadPatientTalons);
    dispatcher.Register(TalonLvFacade::SaveTalon, FacadeCaller::UnitData, StoreTalon);
    dispatcher.Register(TalonLvFacade::DeleteTalon, FacadeCaller::UnitData, RemoveTalon);
    dispatcher.Register(TalonLvFacade::GetTalon, FacadeCaller::UnitData, ReadTalon);
    dispatcher.Register(TalonLvFacade::GetTalonVersion, FacadeCaller::UnitData, ReadTalonVersion);
    dispatcher.Register(TalonLvFacade::GetTalonVersions, FacadeCaller::UnitData, ReadTalonVersions);
    dispatcher.Register(TalonLvFacade::GetOpenTalonCount, FacadeCaller::UnitData, CountOpenTalons);
    dispatcher.Register(TalonLvFacade::GetContactDiagnoses, FacadeCaller::UnitData, ReadContactDiagnoses);
    dispatcher.Register(TalonLvFacade::GetPatientDiagnoses, FacadeCaller::UnitData, DocumentClinicalValues::PatientDiagnoses);
    dispatcher.Register(TalonLvFacade::GetUserTalonCounts, FacadeCaller::UnitData, CountUnitTalons);
    dispatcher.Register(TalonLvFacade::GetPatientTalonInfo, FacadeCaller::AnyUser, ReadPatientTalonInfo);
    dispatcher.Register(TalonLvFacade::SavePatientTalonInfo, FacadeCaller::AnyUser, StorePatientTalonInfo);
    dispatcher.Register(TalonLvFacade::GetReportCodeSystems, FacadeCaller::AnyUser, ReadReportCodeSystems);
    dispatcher.Register(TalonLvFacade::SaveReportCodeSystems, FacadeCaller::UnitData, StoreReportCodeSystems);
    dispatcher.Register(TalonLvFacade::GetTalonReportData, FacadeCaller::UnitData, ReadTalonReportData);
    dispatcher.Register(TalonLvFacade::GetCurrentTalons, FacadeCaller::UnitData, [](CallContext& context, int unitId) {
        // A new talon has status NULL, and in SQL a comparison of NULL with 'R' is not true, so
        // without the NULL test unreported talons would drop out of the list. Closed talons stay
        // in it until they are reported.
        return UnitTalons(context, unitId, QStringLiteral("(t.status IS NULL OR t.status <> 'R')"), {});
    });
    dispatcher.Register(TalonLvFacade::GetSentTalons, FacadeCaller::UnitData,
                        [](CallContext& context, int unitId, const QDateTime& dateFrom, const QDateTime& dateTo) {
                            // Whole days with both ends included: 1 March to 31 March covers end
                            // dates from 1 March 00:00 up to, but not including, 1 April 00:00.
                            // Times of day in the arguments are dropped.
                            return UnitTalons(context, unitId,
                                              QStringLiteral("t.status = 'R' AND t.end_date >= :from AND t.end_date < :to"),
                                              {{QStringLiteral("from"), dateFrom.date().startOfDay()},
                                               {QStringLiteral("to"), dateTo.date().addDays(1).startOfDay()}});
                        });
    dispatcher.Register(TalonLvFacade::CloseTalons, FacadeCaller::UnitData,
                        [](CallContext& context, const QString& talonListXml) {
                            ChangeListedTalons(context, talonListXml, QStringLiteral("C"), true);
                        });
    dispatcher.Register(TalonLvFacade::SetTalonsReported, FacadeCaller::UnitData,
                        [](CallContext& context, const QString& talonListXml) {
                            // The dates in the list are not read. A talon marked here leaves
                            // GetCurrentTalons and can appear in GetSentTalons, which goes by its
                            // end date.
                            ChangeListedTalons(context, talonListXml, QStringLiteral("R"), false);
                        });
}

} // namespace qor
