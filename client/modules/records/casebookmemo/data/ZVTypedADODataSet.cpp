/*
 * Wraps one owned recordset and reads and writes its columns by name on the current record, so
 * callers position it first. Key lookup and key filter go through the virtual KeyFieldName, which
 * lets a descendant reuse both by naming its column. Filters are closures kept by the recordset,
 * and they change which records are visible to the other methods.
 */
#include "ZVTypedADODataSet.h"

#include "DataSet.h"

#include <QSet>

namespace qor {

namespace {

const auto kTermID = QStringLiteral("TermID");
const auto kTermName = QStringLiteral("TermName");

bool SameName(const FieldValue& value, const QString& name)
{
    return value.AsString().compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

TTypedADODataSet::TTypedADODataSet(std::unique_ptr<DataSet> recordset) : m_rows(std::move(recordset))
{
    // Rows() dereferences this pointer without a check, so a recordset must be given.
    Q_ASSERT(m_rows);
}

TTypedADODataSet::~TTypedADODataSet() = default;

void TTypedADODataSet::Attach(std::unique_ptr<DataSet> recordset)
{
    Q_ASSERT(recordset);
    m_rows = std::move(recordset);
    // The filter belonged to the recordset just replaced, so its field name no longer describes
    // what is shown.
    m_filterFieldName.clear();
}

QString TTypedADODataSet::KeyFieldName() const
{
    return QStringLiteral("Non_Existing_FieldName");
}

void TTypedADODataSet::SetValueFilter(const QString& fieldName, const QString& values, QChar delimiter)
{
    m_filterFieldName = fieldName;
    QSet<QString> folded;
    for (const QString& value : values.split(delimiter))
        folded.insert(value.toCaseFolded());
    // The predicate is used after this call returns, so it holds copies of the field name and the
    // set. The values are folded once, the record's text at each test; both sides need the same
    // folding to meet in the set.
    m_rows->SetFilter(
        [fieldName, folded](const Record& record) { return folded.contains(record[fieldName].AsString().toCaseFolded()); });
    m_rows->SetFiltered(true);
}

void TTypedADODataSet::FilterByKeys(const QString& values)
{
    SetValueFilter(KeyFieldName(), values, QLatin1Char(','));
}

bool TTypedADODataSet::LocateKey(int id)
{
    // The column is looked for first, so a class without a key gets false instead of a search on a
    // column the recordset lacks.
    return m_rows->FindField(KeyFieldName()) && m_rows->Locate(KeyFieldName(), id);
}

void TTypedADODataSet::DeleteAll()
{
    // There is no Next: the loop relies on Delete leaving the cursor on a remaining record, and
    // ends when the view is empty.
    for (m_rows->First(); !m_rows->IsEmpty();)
        m_rows->Delete();
}

bool TdsDataRow::Draft() const
{
    return Rows().FieldByName(QStringLiteral("Draft")).AsBoolean();
}

bool TdsDataRow::Deleted() const
{
    return Rows().FieldByName(QStringLiteral("Deleted")).AsBoolean();
}

void TdsDataRow::SetJournalTypeID(int journalTypeId)
{
    Rows().FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(journalTypeId);
}

void TdsDataRow::SetPatientID(int patientId)
{
    Rows().FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
}

void TdsDataRow::SetPrivate(bool isPrivate)
{
    Rows().FieldByName(QStringLiteral("Private")).SetAsBoolean(isPrivate);
}

void TdsDataRow::SetUnitID(int unitId)
{
    Rows().FieldByName(QStringLiteral("UnitID")).SetAsInteger(unitId);
}

QString TdsDataRowVersion::KeyFieldName() const
{
    return QStringLiteral("DataRowID");
}

int TdsDataRowVersion::DataRowID() const
{
    return Rows().FieldByName(QStringLiteral("DataRowID")).AsInteger();
}

int TdsDataRowVersion::Version() const
{
    return Rows().FieldByName(QStringLiteral("Version")).AsInteger();
}

void TdsDataRowVersion::SetDataDate(const QDateTime& dataDate)
{
    Rows().FieldByName(QStringLiteral("DataDate")).SetAsDateTime(dataDate);
}

void TdsDataRowVersion::SetDraft(bool draft)
{
    Rows().FieldByName(QStringLiteral("Draft")).SetAsBoolean(draft);
}

void TdsDataRowVersion::SetOwnedBy(int userDataId)
{
    Rows().FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(userDataId);
}

void TdsDataRowVersion::SetSignedBy(int userDataId)
{
    Field& signedBy = Rows().FieldByName(QStringLiteral("SignedBy"));
    if (userDataId > 0)
        signedBy.SetAsInteger(userDataId);
    else
        signedBy.Clear();
}

void TdsDataRowVersion::SetUseTime(bool useTime)
{
    Rows().FieldByName(QStringLiteral("UseTime")).SetAsBoolean(useTime);
}

QString TdsTerm::KeyFieldName() const
{
    return kTermID;
}

int TdsTerm::TermID() const
{
    return Rows().FieldByName(kTermID).AsInteger();
}

QString TdsTerm::TermName() const
{
    return Rows().FieldByName(kTermName).AsString();
}

void TdsTerm::FilterByName(const QString& termName)
{
    // Set directly on the recordset, so FilterFieldName() does not change with it.
    Rows().SetFilter([termName](const Record& record) { return SameName(record[kTermName], termName); });
    Rows().SetFiltered(true);
}

void TdsTerm::FilterByIdAndName(int termId, const QString& termName)
{
    Rows().SetFilter([termId, termName](const Record& record) {
        // Null is ruled out before the comparison, so that a record without an id cannot pass for
        // one with id 0.
        return !record[kTermID].IsNull() && record[kTermID].AsInteger() == termId && SameName(record[kTermName], termName);
    });
    Rows().SetFiltered(true);
}

} // namespace qor
