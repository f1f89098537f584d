/*
 * Serves the sickness certificates: reading, signing and versioning are left to the shared
 * data-row engine, while numbering, chains, the worklist and the patient's employers and relatives
 * are handled here. A new certificate passes the rights and chain checks, takes a number from its
 * user's sequence row, and is then stored by the engine. A first certificate gets its own id as
 * origin only after that, since the id does not exist earlier. Extensions carry the id of the
 * first certificate, and that shared value is what holds a chain together.
 */
#include "SickLeavesLv.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Dispatcher.h"
#include "DocumentClinicalValues.h"
#include "FacadeError.h"
#include "FieldDefBuilders.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SickLeaveLvFacade.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace SickLeaveLvFacade;
using namespace SickLeaveLvFacade::Fields;
using namespace FieldDefBuilders;

const QString kDataRowID = QStringLiteral("DataRowID");
const QString kPatientID = QStringLiteral("PatientID");
const QString kJournalTypeID = QStringLiteral("JournalTypeID");

// The number the user's next certificate takes.
const QStringList kSequenceTables = {
    QStringLiteral("CREATE TABLE sickleavelv_sequences (user_data_id INTEGER PRIMARY KEY, "
                   "next_number INTEGER NOT NULL)"),
};

// The column of OriginDataRowID in the versions' table (the engine's m_ + lower-case name).
const QString kOriginColumn = QStringLiteral("m_origindatarowid");

// The chain's certificates among the casebook's, in their order there.
FacadeDataSet Chain(CallContext& context, int patientId, int journalTypeId, int originDataRowId)
{
    // Reading through the engine applies its read rules before the rows are narrowed down to one
    // chain.
    FacadeDataSet rows = SickLeaveLvEngine().GetDataRows(context, patientId, journalTypeId);
    // Every kept row has been passed, so a delete at the end lands on a kept one.
    rows->First();
    while (!rows->Eof()) {
        // Delete already moves on to the following row, so only a kept row needs Next; stepping
        // after a delete would skip a row unchecked.
        if (rows->FieldByName(kOriginDataRowID).AsInteger() == originDataRowId)
            rows->Next();
        else
            rows->Delete();
    }
    // Settles the deletions, so the caller gets a plain list without pending changes.
    rows->AcceptChanges();
    rows->First();
    return rows;
}

FacadeDataSet Employers(CallContext& context, int patientId)
{
    // The aliases are the field names of the resulting data set. Descending order puts the main
    // employer (true) before the others, and employment_id keeps the rest in a stable order.
    SqlQuery query(context.Db(), QStringLiteral("SELECT main_employer AS MainEmployer, name AS Name, employer_id AS EmployerID, "
                                                "hired_from AS HiredFrom, hired_to AS HiredTo FROM patient_employers "
                                                "WHERE patient_id = :patient ORDER BY main_employer DESC, employment_id"));
    query.Bind(QStringLiteral("patient"), patientId);
    return ExecToDataSet(query, EmployerFields());
}

FacadeDataSet Relatives(CallContext& context, int patientId)
{
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT name AS Name, relative_type_id AS RelativeTypeID, code_number AS CodeNumber "
                                  "FROM patient_relatives WHERE patient_id = :patient ORDER BY relative_id"));
    query.Bind(QStringLiteral("patient"), patientId);
    return ExecToDataSet(query, RelativeFields());
}

// The next number of the user's sequence, which a number above 0 starts anew; 172 while the
// user has none.
int TakeSequenceNumber(Database& database, int userDataId, int sequenceNr)
{
    // Delete and insert work whether or not the user already has a row. With 12 given, the row is
    // set to 12, read back as 12 and then raised to 13, and 12 is returned. Zero or a negative
    // number leaves the stored sequence as it is.
    if (sequenceNr > 0) {
        SqlQuery(database, QStringLiteral("DELETE FROM sickleavelv_sequences WHERE user_data_id = :user"))
            .Bind(QStringLiteral("user"), userDataId)
            .Exec();
        SqlQuery(database, QStringLiteral("INSERT INTO sickleavelv_sequences (user_data_id, next_number) "
                                          "VALUES (:user, :next)"))
            .Bind(QStringLiteral("user"), userDataId)
            .Bind(QStringLiteral("next"), sequenceNr)
            .Exec();
    }
    const QVariant next = SqlQuery(database,
                                   QStringLiteral("SELECT next_number FROM sickleavelv_sequences WHERE user_data_id = :user"))
                              .Bind(QStringLiteral("user"), userDataId)
                              .ExecScalar();
    // Reached without a row only when no positive number was given, so the caller has to ask the
    // user for one.
    if (next.isNull())
        throw FacadeError(kSequenceNotStatedCode);
    // Raises the stored number after it was read; the value returned is the one from before.
    SqlQuery(database, QStringLiteral("UPDATE sickleavelv_sequences SET next_number = next_number + 1 "
                                      "WHERE user_data_id = :user"))
        .Bind(QStringLiteral("user"), userDataId)
        .Exec();
    return next.toInt();
}

// An extension names the chain (its first certificate's id) of a certificate of the same patient
// and casebook that the caller may read, and the chain has room for one more.
void RequireRoomInChain(CallContext& context, const DataSet& row)
{
    const Field& origin = row.FieldByName(kOriginDataRowID);
    // Zero counts as missing, just like null.
    if (origin.IsNull() || origin.AsInteger() == 0)
        throw FacadeError(kOriginMissingCode);
    const int patientId = row.FieldByName(kPatientID).AsInteger();
    const int journalTypeId = row.FieldByName(kJournalTypeID).AsInteger();
    // The engine refuses a certificate the caller may not read with its own error, before the
    // checks below are reached.
    const FacadeDataSet extended = SickLeaveLvEngine().GetDataRow(context, origin.AsInteger());
    // The last condition demands that the named certificate is the first of its chain, as only
    // that one has its own id as origin. Naming the second certificate of a chain fails here.
    if (extended->IsEmpty() || extended->FieldByName(kPatientID).AsInteger() != patientId ||
        extended->FieldByName(kJournalTypeID).AsInteger() != journalTypeId ||
        extended->FieldByName(kOriginDataRowID).AsInteger() != origin.AsInteger())
        throw FacadeError(kOriginNotInCasebookCode);
    // The count includes the first certificate. With a limit of three, a chain of two accepts one
    // more and a chain of three is full.
    if (Chain(context, patientId, journalTypeId, origin.AsInteger())->RecordCount() >= kMaxChainLength)
        throw FacadeError(kChainFullCode);
}

// A new certificate takes its number from the user's sequence, and its chain from the one it
// extends (a first certificate's chain is set once its id is known).
void NumberNewCertificate(CallContext& context, DataSet& row, int sequenceNr)
{
    // Rights first: a caller who may not write learns nothing of chains or sequences.
    RequireJournalTypeAccess(context, row.FieldByName(kJournalTypeID).AsInteger(), JournalAccess::Write);
    const bool extension = row.FieldByName(kExtension).AsBoolean();
    // Checked before a number is taken, so that a refused extension leaves no gap in the
    // numbering.
    if (extension)
        RequireRoomInChain(context, row);
    // The sequence belongs to the session's user data, not to anything named in the row.
    const int number = TakeSequenceNumber(context.Db(), context.CurrentSession().userDataId, sequenceNr);
    row.Edit();
    row.FieldByName(kSequence).SetAsInteger(number);
    // The year is that of the saving day by the server's clock, whatever period the certificate
    // covers.
    row.FieldByName(kSequenceYear).SetAsInteger(CurrentClock().Now().date().year());
    // Drops any origin the caller sent along; Save fills in the certificate's own id after storing
    // it.
    if (!extension)
        row.FieldByName(kOriginDataRowID).Clear();
    row.Post();
}

// A changed certificate keeps its number and its place in its chain.
void KeepNumberAndChain(DataSet& row, const DeltaRow& stored)
{
    row.Edit();
    // The four values are put back from the originals in the delta, looked up by field index, so
    // edits to them are undone while changes to other fields go through.
    for (const QString& name : {kExtension, kOriginDataRowID, kSequence, kSequenceYear}) {
        Field& field = row.FieldByName(name);
        field.SetValue(stored.originals.value(field.Index()));
    }
    row.Post();
}

// The ids of the newest versions the worklist may list, before the engine's read rules.
QList<int> WorklistCandidates(CallContext& context, const QDateTime& from, const QDateTime& to, bool allOfUnit)
{
    // Joining on newest_version leaves out superseded versions. The owner is compared by user_id,
    // so certificates written under different user_data rows of the same user are all found, and a
    // true :everyone switches that condition off.
    SqlQuery query(context.Db(), QStringLiteral("SELECT v.data_row_id FROM sickleavelv_rows v JOIN data_rows h ON "
                                                "h.data_row_id = v.data_row_id AND h.newest_version = v.version "
                                                "JOIN user_data d ON d.user_data_id = v.owned_by "
                                                "WHERE v.unit_id = :unit AND v.data_date >= :from AND v.data_date < :until "
                                                "AND (:everyone OR d.user_id = :user) ORDER BY v.data_row_id"));
    // Times of day are ignored and the last day counts in full: a range ending on 5 May at 14:00
    // becomes "before 6 May 00:00".
    query.Bind(QStringLiteral("unit"), context.CurrentSession().unitId)
        .Bind(QStringLiteral("from"), from.date().startOfDay())
        .Bind(QStringLiteral("until"), to.date().addDays(1).startOfDay())
        .Bind(QStringLiteral("everyone"), allOfUnit)
        .Bind(QStringLiteral("user"), context.CurrentSession().userId)
        .Exec();
    QList<int> ids;
    while (query.Next())
        ids << query.Value(0).toInt();
    return ids;
}

// The patient's name, code number, birth date and address as a worklist row shows them.
FacadeDataSet WorklistPatient(CallContext& context, int patientId)
{
    // The aliases must match the worklist's patient fields, because UserSickLeaves copies the
    // values over by name.
    SqlQuery query(context.Db(), QStringLiteral("SELECT name AS PatientName, code_number AS CodeNumber, code_number_type "
                                                "AS CodeNumberType, birth_date AS BirthDate, address1 AS Address1, "
                                                "address2 AS Address2, zip_code AS ZipCode, city AS City FROM patients "
                                                "WHERE patient_id = :patient"));
    query.Bind(QStringLiteral("patient"), patientId);
    return ExecToDataSet(query,
                         {Text(kPatientName, kTextSize), Text(kCodeNumber, 40), Text(kCodeNumberType, 10), Moment(kBirthDate),
                          Text(kAddress1, 50), Text(kAddress2, 50), Text(kZipCode, 10), Text(kCity, 50)});
}

int YearsOld(const QDate& birth, const QDate& today)
{
    // An unknown birth date gives age 0 instead of an error.
    if (!birth.isValid())
        return 0;
    // Someone born on 10 May 2000 is 25 on 4 May 2026: 26 years apart, less one for the birthday
    // still to come. A birthday on 29 February counts from 1 March in ordinary years.
    const bool hadBirthday = today.month() > birth.month() || (today.month() == birth.month() && today.day() >= birth.day());
    return today.year() - birth.year() - (hadBirthday ? 0 : 1);
}

// The worklist of the caller's unit and user; each certificate read by the engine, so a casebook
// the caller may not read or another unit's private certificate is left out.
FacadeDataSet UserSickLeaves(CallContext& context, int unitId, int userId, const QDateTime& from, const QDateTime& to,
                             bool allOfUnit)
{
    // Unit and user come from the caller and must agree with the session; they grant no view of
    // another unit's or user's list.
    if (unitId != context.ScopeUnitId() || userId != context.CurrentSession().userId)
        throw FacadeError(kWorklistNotOwnCode);
    auto worklist = std::make_unique<DataSet>();
    // The worklist's columns are the engine's own followed by the patient's, so both kinds of row
    // can be copied in by field name below.
    const std::unique_ptr<DataSet> layout = SickLeaveLvEngine().NewRecordset();
    for (const FieldDef& field : layout->FieldDefs())
        worklist->AddFieldDef(field);
    for (const FieldDef& field : WorklistPatientFields())
        worklist->AddFieldDef(field);
    const QDate today = CurrentClock().Now().date();
    for (const int dataRowId : WorklistCandidates(context, from, to, allOfUnit)) {
        FacadeDataSet certificate;
        // Each candidate is read on its own, so one unreadable certificate costs only its own row.
        // An error other than missing read access still ends the whole call.
        try {
            certificate = SickLeaveLvEngine().GetDataRow(context, dataRowId);
        } catch (const FacadeError& refused) {
            if (refused.Code() != kNoReadAccessCode)
                throw;
            continue;
        }
        certificate->First();
        const FacadeDataSet patient = WorklistPatient(context, certificate->FieldByName(kPatientID).AsInteger());
        patient->First();
        worklist->Append();
        for (const Field* field : certificate->Fields())
            worklist->FieldByName(field->FieldName()).SetValue(field->Value());
        for (const Field* field : patient->Fields())
            worklist->FieldByName(field->FieldName()).SetValue(field->Value());
        const Field& birth = patient->FieldByName(kBirthDate);
        // A missing birth date is passed on as an invalid date, which YearsOld turns into 0.
        worklist->FieldByName(kAgeInYears).SetAsInteger(YearsOld(birth.IsNull() ? QDate() : birth.AsDateTime().date(), today));
        const Field& start = certificate->FieldByName(kStartDate);
        const Field& end = certificate->FieldByName(kEndDate);
        // Both end days count: 4 May to 10 May are six days apart and give 7. The absolute value
        // keeps the number positive if the dates are reversed, and without either date the field
        // stays empty.
        if (!start.IsNull() && !end.IsNull())
            worklist->FieldByName(kNumberOfDays)
                .SetAsInteger(int(std::abs(start.AsDateTime().date().daysTo(end.AsDateTime().date()))) + 1);
        worklist->Post();
    }
    // Settles the appended rows, which would otherwise reach the caller as new, unsaved ones.
    worklist->AcceptChanges();
    worklist->First();
    return worklist;
}

int Save(CallContext& context, const FacadeDataSet& rs, int sequenceNr)
{
    // Taken before the row is edited below, and it must hold exactly one change; an unchanged set
    // is refused just like one with several changes.
    const QList<DeltaRow> delta = rs->DeltaRows();
    if (delta.size() != 1)
        throw FacadeError(kMultipleRecordsCode);
    const RowStatus status = delta.first().status;
    rs->First();
    // A row that is neither new nor modified goes on to the engine untouched.
    if (status == RowStatus::New)
        NumberNewCertificate(context, *rs, sequenceNr);
    else if (status == RowStatus::Modified)
        KeepNumberAndChain(*rs, delta.first());
    const FacadeDataSet saved = SickLeaveLvEngine().SaveRecordset(context, *rs);
    saved->First();
    const int dataRowId = saved->FieldByName(kDataRowID).AsInteger();
    // A first certificate was stored without an origin, as its id comes from the save above.
    // Without this update Chain would not find it, and no extension could name it.
    if (status == RowStatus::New && !rs->FieldByName(kExtension).AsBoolean())
        SqlQuery(context.Db(), QStringLiteral("UPDATE sickleavelv_rows SET %1 = :id WHERE data_row_id = :id").arg(kOriginColumn))
            .Bind(QStringLiteral("id"), dataRowId)
            .Exec();
    return dataRowId;
}

} // namespace

const DataRowEngine& SickLeaveLvEngine()
{
    // Built at the first call and kept until the program ends, which is why the registered
    // handlers may hold a reference to it.
    static const DataRowEngine engine(SickLeaveLvModule());
    return engine;
}

QList<Migration> SickLeaveLvMigrations()
{
    return {{QStringLiteral("sickleavelv"), 1, QStringLiteral("certificate sequences of the users"), kSequenceTables, {}}};
}

void RegisterSickLeaveLvFacade(Dispatcher& dispatcher)
{
    const DataRowEngine& engine = SickLeaveLvEngine();
    // The plain reads and the signing go directly to the engine. Saving, the chain and the
    // worklist go through the functions above, which add their own rules.
    dispatcher.Register(GetSickLeave, FacadeCaller::UnitData,
                        [&engine](CallContext& context, int dataRowId) { return engine.GetDataRow(context, dataRowId); });
    dispatcher.Register(GetSickLeaveVersion, FacadeCaller::UnitData, [&engine](CallContext& context, int dataRowId, int version) {
        return engine.GetDataRowVersion(context, dataRowId, version);
    });
    dispatcher.Register(GetPatientSickLeaves, FacadeCaller::UnitData,
                        [&engine](CallContext& context, int patientId, int journalTypeId) {
                            return engine.GetDataRows(context, patientId, journalTypeId);
                        });
    dispatcher.Register(GetLatestSickLeaves, FacadeCaller::UnitData,
                        [&engine](CallContext& context, int patientId, int journalTypeId, int maxCount) {
                            return engine.GetMiniDataRows(context, patientId, journalTypeId, maxCount);
                        });
    dispatcher.Register(NewSickLeave, FacadeCaller::AnyUser, [&engine](CallContext&) { return engine.NewRecordset(); });
    dispatcher.Register(SaveSickLeave, FacadeCaller::UnitData, Save);
    dispatcher.Register(SignSickLeave, FacadeCaller::UnitData, [&engine](CallContext& context, int dataRowId, int version) {
        engine.SignDataRow(context, dataRowId, version);
    });
    dispatcher.Register(GetDiagnoses, FacadeCaller::UnitData, DocumentClinicalValues::PatientDiagnoses);
    // The same function also counts the certificates when an extension is saved, so a change to
    // what it returns changes the length limit too.
    dispatcher.Register(GetSickLeaveChain, FacadeCaller::UnitData, Chain);
    dispatcher.Register(GetEmployers, FacadeCaller::AnyUser, Employers);
    dispatcher.Register(GetRelatives, FacadeCaller::AnyUser, Relatives);
    dispatcher.Register(GetUserSickLeaves, FacadeCaller::UnitData, UserSickLeaves);
}

} // namespace qor
