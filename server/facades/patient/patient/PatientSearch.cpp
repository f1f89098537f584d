#include "PatientSearch.h"

#include "DataSet.h"
#include "FacadeWire.h"
#include "GetPatientFacade.h"
#include "LookupRows.h"
#include "PatientNameKey.h"
#include "PatientSchema.h"
#include "SqlQuery.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace qor {

namespace {

namespace fields = GetPatientFacade::Fields;

// The order of the name key index, so a limited search reads no more rows than it sends.
const QString kSearchOrder = QStringLiteral(" ORDER BY family_key, given_key, birth_date NULLS FIRST, patient_id LIMIT ?");

QList<FieldDef> SearchFields()
{
    return {IntegerField(fields::kPatientID),
            TextField(fields::kName, 200),
            TextField(fields::kCodeNumberType, 10),
            TextField(fields::kCodeNumber, 40),
            DateTimeField(fields::kBirthDate),
            BooleanField(fields::kDoubleReg),
            IntegerField(fields::kTotalNumberOfPatients)};
}

// The conditions of a search on patients, joined by AND, and the values of their placeholders
// ("?") in order. The texts are constants of this file; values only ever go in as bound
// parameters.
class PatientCondition {
public:
    void Add(const QString& clause, const QVariant& value)
    {
        m_clauses.append(clause);
        m_values.append(value);
    }

    // Texts that start with the prefix: one range of a byte-ordered index.
    void AddPrefix(const QString& column, const QString& prefix);

    bool IsEmpty() const { return m_clauses.isEmpty(); }
    QString Text() const { return m_clauses.join(QStringLiteral(" AND ")); }
    const QVariantList& Values() const { return m_values; }

private:
    QStringList m_clauses;
    QVariantList m_values;
};

// The least text above every text that starts with the prefix, in code point order; nullopt
// when there is none (an empty prefix, or one of only the last code point).
std::optional<QString> PrefixUpperBound(const QString& prefix)
{
    constexpr char32_t kLastCodePoint = 0x10FFFF;
    constexpr char32_t kFirstSurrogate = 0xD800;
    constexpr char32_t kPastSurrogates = 0xE000;
    QList<uint> codePoints = prefix.toUcs4();
    while (!codePoints.isEmpty() && codePoints.constLast() >= kLastCodePoint)
        codePoints.removeLast();
    if (codePoints.isEmpty())
        return std::nullopt;
    char32_t next = codePoints.takeLast() + 1;
    if (next == kFirstSurrogate)
        next = kPastSurrogates;
    codePoints.append(next);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()), codePoints.size());
}

void PatientCondition::AddPrefix(const QString& column, const QString& prefix)
{
    Add(column + QStringLiteral(" >= ?"), prefix);
    if (const std::optional<QString> bound = PrefixUpperBound(prefix))
        Add(column + QStringLiteral(" < ?"), *bound);
}

// At most `limit` of the matching patients, each with the number of all of them, counted with
// the same condition in the same statement.
QCborArray SearchResult(Database& database, const PatientCondition& condition, int limit)
{
    const QString where = condition.Text();
    SqlQuery rows(database, QStringLiteral("SELECT patient_id AS PatientID, name AS Name, code_number_type AS CodeNumberType, "
                                           "%2, birth_date AS BirthDate, double_registered AS DoubleReg, "
                                           "CAST((SELECT COUNT(*) FROM patients WHERE %1) AS INTEGER) AS TotalNumberOfPatients "
                                           "FROM patients WHERE %1")
                                    .arg(where, QString(kListedCodeNumberSql).arg(QString())) +
                                kSearchOrder);
    int position = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (const QVariant& value : condition.Values())
            rows.Bind(position++, value);
    }
    rows.Bind(position, limit);
    return RowsResult(rows, SearchFields());
}

// The code number a search asks for: blanks around it ignored, nullopt for an empty one.
std::optional<QString> AskedCodeNumber(const QString& codeNumber)
{
    const QString trimmed = codeNumber.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

} // namespace

int SearchHitLimit(int maxHits)
{
    return maxHits <= 0 ? kDefaultSearchHits : qMin(maxHits, kMostSearchHits);
}

QCborArray NoPatientsResult()
{
    DataSet rows;
    for (const FieldDef& def : SearchFields())
        rows.AddFieldDef(def);
    return {FacadeValue::FromDataSet(rows, MarshalOptions::AllRecords)};
}

QCborArray PatientsByCodeNumber(Database& database, const QString& codeNumber)
{
    const std::optional<QString> code = AskedCodeNumber(codeNumber);
    if (!code)
        return NoPatientsResult();
    PatientCondition condition;
    condition.Add(QStringLiteral("code_number = ?"), *code);
    condition.Add(QStringLiteral("code_number_type <> ?"), QString(kBirthDateOnlyType));
    return SearchResult(database, condition, kMostSearchHits);
}

QCborArray PatientsByName(Database& database, const QString& name, const QDate& birthDate, int maxHits)
{
    const PatientNameKey key = NameKeyOf(name);
    PatientCondition condition;
    if (!key.family.isEmpty())
        condition.AddPrefix(QStringLiteral("family_key"), key.family);
    if (birthDate.isValid())
        condition.Add(QStringLiteral("birth_date = ?"), birthDate);
    if (condition.IsEmpty())
        return NoPatientsResult();
    if (!key.given.isEmpty())
        condition.AddPrefix(QStringLiteral("given_key"), key.given);
    return SearchResult(database, condition, SearchHitLimit(maxHits));
}

QCborArray PatientsByBirthDate(Database& database, const QDate& birthDate)
{
    if (!birthDate.isValid())
        return NoPatientsResult();
    PatientCondition condition;
    condition.Add(QStringLiteral("birth_date = ?"), birthDate);
    return SearchResult(database, condition, kMostSearchHits);
}

QCborArray PatientsByFormerCodeNumber(Database& database, const QString& codeNumber)
{
    const std::optional<QString> code = AskedCodeNumber(codeNumber);
    if (!code)
        return NoPatientsResult();
    PatientCondition condition;
    condition.Add(QStringLiteral("patient_id IN (SELECT patient_id FROM patient_code_numbers WHERE code_number = ?)"), *code);
    condition.Add(QStringLiteral("code_number <> ?"), *code);
    return SearchResult(database, condition, kMostSearchHits);
}

} // namespace qor
