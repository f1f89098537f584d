/*
 * Folds patient names into a family key and a given key and stores them on the patients row;
 * stored names and search texts go through the same folding, so they meet in one form.
 */
#include "PatientNameKey.h"

#include "SqlQuery.h"

namespace qor {

namespace {

QString Folded(const QString& text)
{
    return text.normalized(QString::NormalizationForm_KC).toCaseFolded().simplified();
}

} // namespace

PatientNameKey NameKeyOf(const QString& name)
{
    // Only the first comma splits: "Meyer, Anna, Eva" gives "meyer" and "anna, eva", while "Meyer"
    // alone leaves the given key empty.
    const qsizetype comma = name.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {Folded(name), QString()};
    return {Folded(name.left(comma)), Folded(name.mid(comma + 1))};
}

void StorePatientNameKey(Database& database, qint64 patientId, const QString& name)
{
    const PatientNameKey key = NameKeyOf(name);
    SqlQuery(database, QStringLiteral("UPDATE patients SET family_key = :family, given_key = :given "
                                      "WHERE patient_id = :patient"))
        .Bind(QStringLiteral("family"), key.family)
        .Bind(QStringLiteral("given"), key.given)
        .Bind(QStringLiteral("patient"), patientId)
        .Exec();
}

void StoreMissingPatientNameKeys(Database& database)
{
    SqlQuery patients(database, QStringLiteral("SELECT patient_id, name FROM patients "
                                               "WHERE family_key = '' AND given_key = '' AND name <> ''"));
    patients.Exec();
    // The rows are read out in full before the first update, so no UPDATE changes patients while
    // the SELECT is still stepping through it.
    QList<std::pair<qint64, QString>> missing;
    while (patients.Next())
        missing.append({patients.Value(0).toLongLong(), patients.Value(1).toString()});
    for (const auto& [patientId, name] : missing)
        StorePatientNameKey(database, patientId, name);
}

} // namespace qor
