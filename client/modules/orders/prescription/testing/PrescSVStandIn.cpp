/*
 * Answers the prescription facade's operations, and the address lookup, from DataSets held in
 * memory. The constructor gives each set its layout, a test fills in rows, and Register binds
 * handlers that filter those rows when a call arrives. Readers get new sets built by RowsWhere or
 * cloned, so a client can change an answer without touching the held rows. Writes don't change the
 * held rows either: signings and discontinuations are recorded with their arguments, and saves
 * leave just the ids of deleted rows.
 */
#include "PrescSVStandIn.h"

#include "AddressFacade.h"
#include "CallContext.h"
#include "Clock.h"
#include "DataRowLayout.h"
#include "DataSetHelpers.h"
#include "Dispatcher.h"
#include "PrescSVFacade.h"

#include <functional>

namespace qor::test {

namespace {

using namespace PrescSVFacade;
using namespace PrescSVFacade::Fields;

// Gives a set with the fields and no rows, both for the held sets and as the start of each
// filtered answer.
std::unique_ptr<DataSet> EmptyOf(const QList<FieldDef>& defs)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& def : defs)
        rows->AddFieldDef(def);
    return rows;
}

QStringList FieldNames(const DataSet& rows)
{
    QStringList names;
    for (const FieldDef& def : rows.FieldDefs())
        names << def.name;
    return names;
}

// The rows of source for which keep holds, in its order, with its fields.
std::unique_ptr<DataSet> RowsWhere(const DataSet& source, const std::function<bool(const DataSet&)>& keep)
{
    auto result = EmptyOf(source.FieldDefs());
    // Walking the rows moves the cursor, so the walk is done on a clone. The source stays const,
    // and a test's own position in it isn't disturbed.
    const std::unique_ptr<DataSet> rows = source.Clone();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        if (!keep(*rows))
            continue;
        result->Append();
        CopyFieldValues(*result, *rows, FieldNames(source));
        result->Post();
    }
    // Appended rows count as pending inserts until they are accepted. The answer has to look like
    // loaded rows, so that a delta made from it later holds just the client's own changes.
    result->AcceptChanges();
    return result;
}

// The id is captured by value, so the predicate can outlive this call. Drug and article rows carry
// the DataRowID of their prescription, so several rows may match there.
std::function<bool(const DataSet&)> WithId(int dataRowId)
{
    return [dataRowId](const DataSet& row) { return row.FieldByName(kDataRowID).AsInteger() == dataRowId; };
}

std::function<bool(const DataSet&)> OfCasebook(int patientId, int journalTypeId)
{
    return [=](const DataSet& row) {
        return row.FieldByName(kPatientID).AsInteger() == patientId &&
               row.FieldByName(kJournalTypeID).AsInteger() == journalTypeId;
    };
}

// A cancelled or dose-changed date ends a medication whatever the date is. An end date counts
// through its whole day: if today is 10 May, a row ending 10 May is current and one ending 9 May
// is not. No end date means that it goes on.
bool IsCurrent(const DataSet& row)
{
    const QDate today = Today();
    return row.FieldByName(kCanceledDate).IsNull() && row.FieldByName(kDoseChangedDate).IsNull() &&
           (row.FieldByName(kEndDate).IsNull() || row.FieldByName(kEndDate).AsDateTime().date() >= today);
}

bool Contains(const DataSet& rows, int dataRowId)
{
    return !RowsWhere(rows, WithId(dataRowId))->IsEmpty();
}

// The DataRowIDs of the rows the delta deletes.
QList<int> DeletedIds(const DataSet& delta)
{
    // Original values are found by position and not by name, so the place of DataRowID is looked
    // up first. If the delta has no such field, idField ends at the field count.
    qsizetype idField = 0;
    while (idField < delta.FieldDefs().size() && delta.FieldDefs().at(idField).name != kDataRowID)
        ++idField;
    QList<int> ids;
    for (const DeltaRow& row : delta.DeltaRows())
        if (row.status == RowStatus::Deleted && idField < row.originals.size())
            ids << row.originals.at(idField).toInt();
    return ids;
}

} // namespace

// Medications and prescriptions have the common data row fields plus those of their module, while
// the other sets have layouts of their own. The address layout is spelled out here, and GetAddress
// below depends on its AddressID name.
PrescSVStandIn::PrescSVStandIn()
    : m_medications(EmptyOf(CommonDataRowFields() + ModuleFields(MedicationModule()))),
      m_prescriptions(EmptyOf(CommonDataRowFields() + ModuleFields(PrescriptionModule()))), m_drugs(EmptyOf(DrugRowFields())),
      m_articles(EmptyOf(ArticleRowFields())), m_patientSettings(EmptyOf(PatientSettingsFields())),
      m_prescriberSettings(EmptyOf(PrescriberSettingsFields())),
      m_addresses(EmptyOf({{QStringLiteral("AddressID"), FieldType::Integer},
                           {QStringLiteral("Name"), FieldType::String},
                           {QStringLiteral("Address1"), FieldType::String},
                           {QStringLiteral("Address2"), FieldType::String},
                           {QStringLiteral("ZipCode"), FieldType::String},
                           {QStringLiteral("City"), FieldType::String}}))
{
}

// The handlers capture this object, so it must live as long as the dispatcher may call them. They
// read the sets at call time, so rows added after registration are answered too.
void PrescSVStandIn::Register(Dispatcher& dispatcher)
{
    // Shared by the two prescription reads. An unknown id gives three empty sets and no error.
    const auto prescription = [this](int dataRowId) {
        return PrescriptionRecordsets{RowsWhere(*m_prescriptions, WithId(dataRowId)), RowsWhere(*m_drugs, WithId(dataRowId)),
                                      RowsWhere(*m_articles, WithId(dataRowId))};
    };
    dispatcher.Register(IsMedication, FacadeCaller::AnyUser,
                        [this](CallContext&, int dataRowId) { return Contains(*m_medications, dataRowId); });
    dispatcher.Register(GetMedication, FacadeCaller::AnyUser,
                        [this](CallContext&, int dataRowId) { return RowsWhere(*m_medications, WithId(dataRowId)); });
    // The version is ignored, as each row stands for its only version; GetPrescriptionVersion does
    // the same.
    dispatcher.Register(GetMedicationVersion, FacadeCaller::AnyUser,
                        [this](CallContext&, int dataRowId, int) { return RowsWhere(*m_medications, WithId(dataRowId)); });
    dispatcher.Register(GetMedications, FacadeCaller::AnyUser, [this](CallContext&, int patientId, int journalTypeId) {
        return RowsWhere(*m_medications, OfCasebook(patientId, journalTypeId));
    });
    dispatcher.Register(GetCurrentDrugs, FacadeCaller::AnyUser, [this](CallContext&, int patientId, int journalTypeId) {
        const auto casebook = OfCasebook(patientId, journalTypeId);
        // Capturing by reference is enough here, as RowsWhere has finished with the predicate
        // before the handler returns.
        return RowsWhere(*m_medications, [&](const DataSet& row) { return casebook(row) && IsCurrent(row); });
    });
    dispatcher.Register(GetPrescription, FacadeCaller::AnyUser,
                        [prescription](CallContext&, int dataRowId) { return prescription(dataRowId); });
    dispatcher.Register(GetPrescriptionVersion, FacadeCaller::AnyUser,
                        [prescription](CallContext&, int dataRowId, int) { return prescription(dataRowId); });
    dispatcher.Register(
        GetPrescriptionLines, FacadeCaller::AnyUser, [this](CallContext&, int patientId, int journalTypeId, int maxRows) {
            // The casebook filter works on the forms, and the drug rows are then reached through
            // each form's DataRowID. Lines come out in the order the forms and drugs were added.
            const std::unique_ptr<DataSet> forms = RowsWhere(*m_prescriptions, OfCasebook(patientId, journalTypeId));
            auto lines = EmptyOf(PrescriptionLineFields());
            const QStringList drugFields = FieldNames(*m_drugs);
            const QStringList formFields{kDataDate, kOwnedBy, kJournalTypeID, kSignedBy, kFirstSignedVersion, kDraft};
            for (forms->First(); !forms->Eof(); forms->Next()) {
                const std::unique_ptr<DataSet> drugs = RowsWhere(*m_drugs, WithId(forms->FieldByName(kDataRowID).AsInteger()));
                // A maxRows of 0 means no limit. The count runs across forms: with maxRows 3 and
                // two forms of two drugs each, the first gives two lines and the second gives one.
                for (drugs->First(); !drugs->Eof() && (maxRows == 0 || lines->RecordCount() < maxRows); drugs->Next()) {
                    lines->Append();
                    CopyFieldValues(*lines, *drugs, drugFields);
                    CopyFieldValues(*lines, *forms, formFields);
                    lines->Post();
                }
            }
            // The articles go out whole, including those of other casebooks and of lines cut off
            // by maxRows.
            return PrescriptionLines{std::move(lines), m_articles->Clone()};
        });
    dispatcher.Register(GetPatientSettings, FacadeCaller::AnyUser, [this](CallContext&, int patientId) {
        return RowsWhere(*m_patientSettings,
                         [patientId](const DataSet& row) { return row.FieldByName(kPatientID).AsInteger() == patientId; });
    });
    dispatcher.Register(GetPrescriberSettings, FacadeCaller::AnyUser, [this](CallContext&, int userId, int unitId) {
        return RowsWhere(*m_prescriberSettings, [=](const DataSet& row) {
            return row.FieldByName(kUserID).AsInteger() == userId && row.FieldByName(kUnitID).AsInteger() == unitId;
        });
    });
    // Only the call is recorded; the row itself keeps its fields, so a later read doesn't show the
    // signing.
    dispatcher.Register(SignDataRow, FacadeCaller::AnyUser, [this](CallContext&, int dataRowId, int version) {
        m_signed.append({dataRowId, version});
    });
    dispatcher.Register(DiscontinueMedication, FacadeCaller::AnyUser,
                        [this](CallContext&, int dataRowId, int version, int userId, const QDateTime& date,
                               const QString& comment) {
                            m_discontinued.append({dataRowId, version, userId, date, comment});
                        });
    // Just the deleted rows of the delta are noted. Inserted and changed rows leave no trace, and
    // the answer is 0 in every case.
    dispatcher.Register(SaveMedication, FacadeCaller::AnyUser, [this](CallContext&, const FacadeDataSet& medication) {
        m_deleted << DeletedIds(*medication);
        return 0;
    });
    dispatcher.Register(SavePrescription, FacadeCaller::AnyUser,
                        [this](CallContext&, const FacadeDataSet& form, const FacadeDataSet&, const FacadeDataSet&) {
                            // Deletions are taken from the form's delta alone; the drug and
                            // article deltas are not looked at.
                            m_deleted << DeletedIds(*form);
                            return 0;
                        });
    dispatcher.Register(AddressFacade::GetAddress, FacadeCaller::AnyUser, [this](CallContext&, int addressId) {
        return RowsWhere(*m_addresses, [addressId](const DataSet& row) {
            return row.FieldByName(QStringLiteral("AddressID")).AsInteger() == addressId;
        });
    });
}

} // namespace qor::test
