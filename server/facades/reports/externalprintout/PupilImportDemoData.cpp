/*
 * Offers a demo import program as a school import format, reading the program and its signature
 * from the directory of the running executable. Both files have to be present and non-empty;
 * otherwise nothing is touched and the count is 0.
 */
#include "PupilImportDemoData.h"

#include "DemoWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QVariantHash>

namespace qor {

namespace {

const auto kProgramName = QStringLiteral("qor-pupil-import-demo");
const auto kFormat = QStringLiteral("Pupil list (CSV)");

QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    // A file that cannot be opened gives the same empty result as an empty file, so the caller
    // needs only one check.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int AddPupilImportDemoData(Database& database)
{
    const QString program = QCoreApplication::applicationDirPath() + QLatin1Char('/') + kProgramName;
    const QByteArray exe = FileBytes(program);
    const QByteArray signature = FileBytes(program + QStringLiteral(".sig"));
    if (exe.isEmpty() || signature.isEmpty())
        return 0;
    DemoWriter rows(database);
    // The format's description is the key, so a rebuilt program does not replace the one already
    // stored.
    rows.Ensure(
        QStringLiteral("SELECT program_id FROM school_import_programs WHERE description = :description"),
        QStringLiteral("INSERT INTO school_import_programs (description, exe, signature) "
                       "VALUES (:description, :exe, :signature)"),
        {{QStringLiteral("description"), kFormat}, {QStringLiteral("exe"), exe}, {QStringLiteral("signature"), signature}});
    return rows.Added();
}

} // namespace qor
