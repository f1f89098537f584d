/*
 * Builds the shared audiometry engine and seeds the demo examinations. The engine is made from the
 * audiometry module at first use, and its module also describes the table that the demo rows go
 * into. The seeding first looks up patient and casebook and checks that the table is empty, then
 * writes kDemoRows as first versions. The edition rows follow through AddEditionDemoRows; both
 * sets pass through OwnFields, so they share one field layout.
 */
#include "Audiometries.h"

#include "AudiometryFacade.h"
#include "DemoDataRows.h"
#include "DemoWriter.h"
#include "Clock.h"

namespace qor {

namespace {

using Thresholds = std::array<int, AudiometryFacade::kFrequencies.size()>;

// A demo examination: days before today, both ears' thresholds (0: not measured), the comment.
struct DemoAudiogram {
    int daysAgo;
    Thresholds right;
    Thresholds left;
    bool signedRow;
    const char* comment;
};

const DemoAudiogram kDemoRows[] = {
    {400,
     {10, 10, 15, 15, 20, 20, 25, 30, 40, 45, 50, 60, 65},
     {10, 15, 15, 20, 20, 25, 30, 35, 45, 55, 60, 65, 70},
     true,
     "Presbycusis, mild. Control in a year."},
    {20,
     {15, 15, 20, 20, 25, 30, 35, 40, 50, 55, 65, 70, 75},
     {15, 20, 20, 25, 25, 30, 35, 45, 55, 60, 70, 75, 80},
     false,
     "High-frequency loss progressing on both ears; referred for a hearing aid."},
};

constexpr auto kDemoPatient = "194803122383";

// Søren's and Līga's examinations in their own casebooks, the comments in their edition's language.
struct DemoEditionAudiogram {
    DemoEdition edition;
    DemoAudiogram row;
};

// Thresholds are matched to kFrequencies by position: the ninth Danish right-ear value, 50, is the
// one read back at 4000 Hz.
const DemoEditionAudiogram kEditionRows[] = {
    {DemoEdition::Danish,
     {150,
      {10, 10, 10, 10, 15, 15, 20, 35, 50, 40, 30, 30, 35},
      {10, 10, 10, 15, 15, 20, 25, 40, 55, 45, 35, 35, 40},
      true,
      "Støjbetinget høretab med dyk ved 4 kHz på begge ører. Høreværn anbefalet på havnen."}},
    {DemoEdition::Latvian,
     {200,
      {5, 5, 10, 10, 10, 10, 10, 15, 15, 15, 20, 20, 20},
      {5, 10, 10, 10, 10, 10, 15, 15, 15, 20, 20, 20, 25},
      true,
      "Dzirde abās ausīs normas robežās."}},
};

// A value of 15 is stored as 15, while 0 or less becomes null, so these tables cannot express a
// measured threshold of 0.
QVariant Threshold(int value)
{
    return value > 0 ? QVariant(value) : QVariant();
}

// The result carries no field names, so its order decides what lands where: thirteen right-ear
// values, thirteen left-ear values, two flags and the comment, 29 in all.
QList<QVariant> OwnFields(const DemoAudiogram& row)
{
    QList<QVariant> own;
    for (int value : row.right)
        own << Threshold(value);
    for (int value : row.left)
        own << Threshold(value);
    return own << false << false << QString::fromUtf8(row.comment);
}

} // namespace

const DataRowEngine& AudiometryEngine()
{
    // Constructed once, on the first call, and shared by later callers; the reference stays valid
    // until the program ends.
    static const DataRowEngine engine(AudiometryFacade::AudiometryModule());
    return engine;
}

void AddAudiometryDemoData(Database& database)
{
    DemoWriter writer(database);
    const DemoCasebook author = FindDemoCasebook(database);
    const QVariant patient = writer.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                         {{QStringLiteral("code"), QString::fromLatin1(kDemoPatient)}});
    const DataRowTable table(AudiometryEngine().Module());
    // Returning here leaves out the edition rows below as well, not just the two examinations of
    // kDemoPatient.
    if (!author.IsComplete() || patient.isNull() || HasRows(database, table))
        return;
    for (const DemoAudiogram& row : kDemoRows) {
        const QDateTime date(Now().date().addDays(-row.daysAgo), QTime(10, 30));
        table.InsertVersion(database,
                            WithOwnFields(DemoFirstVersion(database, table, author, patient.toInt(), date, row.signedRow),
                                          OwnFields(row)));
    }
    QList<DemoEditionRow> editionRows;
    for (const DemoEditionAudiogram& edition : kEditionRows)
        editionRows.append({edition.edition, edition.row.daysAgo, OwnFields(edition.row)});
    AddEditionDemoRows(database, table, editionRows);
}

} // namespace qor
