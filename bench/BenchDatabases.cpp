#include "BenchDatabases.h"

#include "Database.h"
#include "PatientNameKey.h"
#include "SqlQuery.h"
#include "Transaction.h"

#include <QDateTime>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace qor::bench {

namespace {

constexpr int kRowsPerInsert = 500;
constexpr int kRowsPerTransaction = 100'000;
constexpr int kParametersPerRow = 6;

// The most common family names, drawn for about a third of the patients.
const std::array kCommonFamilyNames = {
    "Andersson", "Johansson", "Karlsson", "Nilsson",  "Eriksson", "Larsson",  "Olsson", "Persson",
    "Hansen",    "Jensen",    "Nielsen",  "Pedersen", "Andersen", "Johansen", "Olsen",  "Berg",
};
// The others are a stem and an ending.
const std::array kFamilyStems = {"Berg", "Lind", "Sand", "Holm", "Dahl", "Ek",    "Sjö",  "Ström", "Ny",
                                 "Fors", "Hag",  "Lund", "Al",   "Ås",   "Björk", "Gran", "Nord",  "Öst",
                                 "Väst", "Kjær", "Ød",   "Bø",   "Aa",   "Eng",   "Hed",  "Ljung", "Wik"};
const std::array kFamilyEndings = {"",    "berg",  "gren", "qvist", "ström", "lund", "man", "sson",
                                   "sen", "gaard", "ell",  "ander", "bäck",  "dal",  "vik", "egaard"};
const std::array kGivenNames = {"Anna",  "Erik",  "Lars", "Karin", "Søren", "Åsa",    "Björn", "Märta",    "Ingrid",
                                "Per",   "Ola",   "Kari", "Nils",  "Eva",   "Mette",  "Jens",  "Sven",     "Astrid",
                                "Bo",    "Ulla",  "Åke",  "Ida",   "Leif",  "Sigrid", "Knut",  "Birgitta", "Ib",
                                "Hanne", "Jonas", "Maja", "Emil",  "Freja", "Elsa",   "Oskar", "Linnea",   "Tove"};

struct GeneratedPatient {
    QString name;
    QString codeNumber;
    QDate birthDate;
};

// The same patients on every run: names, birth dates from 1925 to 2024 and code numbers made
// of the birth date and a serial of that day.
class PatientGenerator {
public:
    GeneratedPatient Next()
    {
        GeneratedPatient patient;
        patient.birthDate = QDate(1925, 1, 1).addDays(Pick(kBirthDays));
        const int serial = ++m_serialOfDay[patient.birthDate.toJulianDay()];
        patient.codeNumber = patient.birthDate.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') +
                             QStringLiteral("%1").arg(serial, 4, 10, QLatin1Char('0'));
        patient.name = FamilyName() + QStringLiteral(", ") + GivenNames();
        return patient;
    }

private:
    static constexpr int kBirthDays = 36524; // 1925 to 2024

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    template <size_t N>
    QString PickFrom(const std::array<const char*, N>& names)
    {
        return QString::fromUtf8(names[size_t(Pick(int(N)))]);
    }

    QString FamilyName()
    {
        if (Pick(3) == 0)
            return PickFrom(kCommonFamilyNames);
        return PickFrom(kFamilyStems) + PickFrom(kFamilyEndings);
    }

    QString GivenNames()
    {
        const QString first = PickFrom(kGivenNames);
        return Pick(4) == 0 ? first + QLatin1Char(' ') + PickFrom(kGivenNames) : first;
    }

    std::mt19937 m_random{20261221};
    QHash<qint64, int> m_serialOfDay;
};

QString InsertStatement()
{
    QStringList rows;
    for (int i = 0; i < kRowsPerInsert; ++i)
        rows.append(QStringLiteral("(?, ?, 'C', ?, ?, ?, ?)"));
    return QStringLiteral("INSERT INTO patients (name, code_number, code_number_type, birth_date, family_key, given_key, "
                          "created) VALUES ") +
           rows.join(QStringLiteral(", "));
}

} // namespace

QStringList GeneratePatients(Database& database, int count)
{
    PatientGenerator generator;
    QStringList sampleCodeNumbers;
    const QDateTime created(QDate(2026, 12, 1), QTime(8, 0));
    for (int done = 0; done < count; done += kRowsPerTransaction) {
        Transaction transaction(database);
        {
            SqlQuery insert(database, InsertStatement());
            for (int statement = 0; statement < std::min(count - done, kRowsPerTransaction) / kRowsPerInsert; ++statement) {
                for (int row = 0; row < kRowsPerInsert; ++row) {
                    const GeneratedPatient patient = generator.Next();
                    const PatientNameKey key = NameKeyOf(patient.name);
                    const int first = row * kParametersPerRow;
                    insert.Bind(first, patient.name)
                        .Bind(first + 1, patient.codeNumber)
                        .Bind(first + 2, patient.birthDate)
                        .Bind(first + 3, key.family)
                        .Bind(first + 4, key.given)
                        .Bind(first + 5, created);
                    if (row % 10 == 0)
                        sampleCodeNumbers.append(patient.codeNumber);
                }
                insert.Exec();
            }
        }
        transaction.Commit();
    }
    return sampleCodeNumbers;
}

QString PostgresBenchUrl()
{
    const QString url = qEnvironmentVariable("QOR_BENCH_PG_URL");
    return url.isEmpty() ? qEnvironmentVariable("QOR_TEST_PG_URL") : url;
}

namespace {

class SqliteBenchDatabase final : public BenchDatabase {
public:
    explicit SqliteBenchDatabase(const QString& fileName)
        : m_url(QStringLiteral("sqlite:") + m_folder.filePath(fileName)), m_database(std::make_shared<Database>(m_url))
    {
    }
    const std::shared_ptr<Database>& Get() const override { return m_database; }
    QString Url() const override { return m_url; }

private:
    QTemporaryDir m_folder;
    QString m_url;
    std::shared_ptr<Database> m_database;
};

class PostgresBenchDatabase final : public BenchDatabase {
public:
    explicit PostgresBenchDatabase(const QString& schemaPrefix)
        : m_admin(PostgresBenchUrl()),
          m_schema(QStringLiteral("%1_%2").arg(schemaPrefix).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')))
    {
        SqlQuery(m_admin, QStringLiteral("CREATE SCHEMA %1").arg(m_schema)).Exec();
        const QLatin1Char separator(PostgresBenchUrl().contains(QLatin1Char('?')) ? '&' : '?');
        m_url = PostgresBenchUrl() + separator + QStringLiteral("options=-csearch_path%3D") + m_schema +
                QStringLiteral("%20-csynchronous_commit%3Don");
        m_database = std::make_shared<Database>(m_url);
    }

    ~PostgresBenchDatabase() override
    {
        m_database.reset();
        try {
            SqlQuery(m_admin, QStringLiteral("DROP SCHEMA %1 CASCADE").arg(m_schema)).Exec();
        } catch (const std::exception& error) {
            QTextStream(stderr) << "The bench schema " << m_schema << " was not dropped: " << error.what() << '\n';
        }
    }

    const std::shared_ptr<Database>& Get() const override { return m_database; }
    QString Url() const override { return m_url; }

private:
    Database m_admin;
    QString m_schema;
    QString m_url;
    std::shared_ptr<Database> m_database;
};

} // namespace

std::unique_ptr<BenchDatabase> MakeSqliteBenchDatabase(const QString& fileName)
{
    return std::make_unique<SqliteBenchDatabase>(fileName);
}

std::unique_ptr<BenchDatabase> MakePostgresBenchDatabase(const QString& schemaPrefix)
{
    return std::make_unique<PostgresBenchDatabase>(schemaPrefix);
}

double Percentile(std::vector<double>& samples, double fraction)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const size_t rank = size_t(std::ceil(fraction * double(samples.size())));
    return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
}

} // namespace qor::bench
