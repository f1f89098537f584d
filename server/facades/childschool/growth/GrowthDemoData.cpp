/*
 * Writes a boy's check-ups from birth onwards, his parents' measures and one row for each of two
 * adult patients. The tables below hold plain integers with 0 for not measured; small converters
 * turn them into currency values in ten-thousandths or into nulls. OwnFields and EditionChecks lay
 * the values out by position, so both must keep the order of the growth module's own fields.
 * AddGrowthDemoData ties it together and writes nothing if its casebook or patient is missing or
 * growth rows exist.
 */
#include "GrowthDemoData.h"

#include "DemoDataRows.h"
#include "GrowthRows.h"
#include "SqlQuery.h"

namespace qor {

namespace {

constexpr auto kCodeNumber = "201509014419";
// Currency values are stored as whole ten-thousandths, so 1.0 is 10000.
constexpr qlonglong kCurrencyScale = 10000;

// A check-up: lengths in millimetres, weights in grams; 0 for not measured, puberty only at school.
struct DemoGrowth {
    QDate date;
    int heightMm;
    int weightG;
    int headMm;
    const char* comment;
    // The three puberty values default to 0, so the earlier checks can leave them out and get
    // nulls.
    int pubicHair = 0;
    int genital = 0;
    int testisMl = 0;
};

// Kept oldest first, and the heights never fall; the demo data test compares each row with the one
// before.
const DemoGrowth kChecks[] = {
    {{2015, 9, 1}, 510, 3560, 350, "Birth, full term."},
    {{2015, 9, 8}, 515, 3480, 353, "Home visit, breastfed."},
    {{2015, 9, 29}, 540, 4250, 370, ""},
    {{2015, 11, 2}, 580, 5420, 390, ""},
    {{2015, 12, 1}, 610, 6250, 405, ""},
    {{2016, 1, 4}, 635, 6950, 415, ""},
    {{2016, 3, 1}, 675, 7900, 435, "Started on solids."},
    {{2016, 5, 2}, 705, 8650, 445, ""},
    {{2016, 7, 1}, 730, 9250, 455, ""},
    {{2016, 9, 5}, 755, 9800, 463, "Walks with support."},
    {{2017, 3, 1}, 820, 11100, 478, ""},
    {{2018, 3, 5}, 920, 13600, 492, ""},
    {{2018, 9, 3}, 965, 14700, 0, ""},
    {{2019, 9, 2}, 1040, 16800, 0, ""},
    {{2020, 10, 5}, 1110, 19200, 0, "Five-year check, follows his curve."},
    {{2021, 9, 6}, 1175, 21900, 0, "School start check."},
    {{2023, 9, 4}, 1290, 27100, 0, "School check, year 2."},
    {{2025, 9, 8}, 1405, 34200, 0, "School check, year 4."},
    {{2026, 9, 7}, 1460, 39800, 0, "Early puberty, normal for his age.", 2, 2, 4},
};

// A measure given in thousandths (grams of kg) or tenths (millimetres of cm, a parent's 100 g).
QVariant Measure(int thousandths)
{
    // 3560 g gives 3560 * 10000 / 1000 = 35600, which is 3.56 kg. A 0 becomes null, not a measured
    // zero.
    return thousandths ? QVariant(qlonglong(thousandths) * kCurrencyScale / 1000) : QVariant();
}

QVariant Tenths(int tenths)
{
    // 510 mm gives 510 * 10000 / 10 = 510000, which is 51.0 cm.
    return tenths ? QVariant(qlonglong(tenths) * kCurrencyScale / 10) : QVariant();
}

QVariant Present(int value)
{
    return value ? QVariant(value) : QVariant();
}

// Height, Weight, HeadCirc, PH, PHStatus, BG, BGStatus, Back, Menarche, MenarcheDate, TestisLeft,
// TestisRight, Comment; the back is looked at in the school checks.
QList<QVariant> OwnFields(const DemoGrowth& check)
{
    // The check of September 2021 is the first at school; from then on the back is recorded as
    // false, before that as null.
    const bool schoolCheck = check.date.year() >= 2021;
    // Thirteen values, matched by position only: adding, dropping or moving one shifts every value
    // after it into another field. The one testis volume of a check fills both the left and the
    // right field.
    return {Tenths(check.heightMm),
            Measure(check.weightG),
            Tenths(check.headMm),
            Present(check.pubicHair),
            QVariant(),
            Present(check.genital),
            QVariant(),
            schoolCheck ? QVariant(false) : QVariant(),
            QVariant(),
            QVariant(),
            Present(check.testisMl),
            Present(check.testisMl),
            *check.comment ? QVariant(QString::fromUtf8(check.comment)) : QVariant()};
}

// Søren's and Līga's height and weight in their own casebooks, the comments in their edition's
// language; nothing of a child's check-up.
struct DemoEditionGrowth {
    DemoEdition edition;
    int daysAgo;
    int heightMm;
    int weightG;
    const char* comment;
};

// Keep the numbers in step with the comments: 91.2 kg at 1.83 m is 91.2 / (1.83 * 1.83) = 27.2,
// the BMI of 27 in the text.
const DemoEditionGrowth kEditionChecks[] = {
    {DemoEdition::Danish, 30, 1830, 91200, "Vejet ved årskontrollen; BMI 27."},
    {DemoEdition::Latvian, 40, 1680, 63500, "Svars un augums profilaktiskajā pārbaudē."},
};

QList<DemoEditionRow> EditionChecks()
{
    QList<DemoEditionRow> rows;
    for (const DemoEditionGrowth& check : kEditionChecks) {
        // Height and Weight, the head, puberty and back fields empty, then the Comment.
        QList<QVariant> own(12);
        // Positions 0 and 1 are Height and Weight, as in OwnFields.
        own[0] = Tenths(check.heightMm);
        own[1] = Measure(check.weightG);
        // Appended after the twelve prepared values, the comment becomes the thirteenth, its place
        // in OwnFields.
        own << QString::fromUtf8(check.comment);
        rows.append({check.edition, check.daysAgo, own});
    }
    return rows;
}

void AddParentData(Database& database, int patientId)
{
    SqlQuery(database, QStringLiteral("INSERT INTO growth_parents (patient_id, ga_weeks, ga_days, father_height, "
                                      "father_weight, father_hc, mother_height, mother_weight, mother_hc) "
                                      "VALUES (:patient, 39, 4, :fh, :fw, :fhc, :mh, :mw, :mhc)"))
        .Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("fh"), Tenths(1820))
        .Bind(QStringLiteral("fw"), Tenths(840))
        .Bind(QStringLiteral("fhc"), Tenths(580))
        .Bind(QStringLiteral("mh"), Tenths(1660))
        .Bind(QStringLiteral("mw"), Tenths(625))
        .Bind(QStringLiteral("mhc"), Tenths(555))
        .Exec();
}

} // namespace

void AddGrowthDemoData(Database& database)
{
    const DemoCasebook author = FindDemoCasebook(database, QStringLiteral("Child health"));
    const QVariant patientId = SqlQuery(database, QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"))
                                   .Bind(QStringLiteral("code"), QString::fromLatin1(kCodeNumber))
                                   .ExecScalar();
    // The rows are looked for before anything is written, so one check covers the growth rows, the
    // parents' record and the edition rows alike.
    const DataRowTable table(GrowthEngine().Module());
    if (!author.IsComplete() || patientId.isNull() || HasRows(database, table))
        return;
    // Each check becomes a first version of its own, dated ten in the morning of its day.
    for (const DemoGrowth& check : kChecks)
        table.InsertVersion(database, WithOwnFields(DemoFirstVersion(database, table, author, patientId.toInt(),
                                                                     QDateTime(check.date, QTime(10, 0))),
                                                    OwnFields(check)));
    // A plain insert: a second one for the same patient would break the primary key of
    // growth_parents. The check for existing rows above keeps a repeated run from getting here.
    AddParentData(database, patientId.toInt());
    AddEditionDemoRows(database, table, EditionChecks());
}

} // namespace qor
