/*
 * Holds the shared nutrition row engine and writes demo periods through its table.
 * AddNutritionDemoData first looks up the casebook and the child, then inserts the child's periods
 * one by one and hands the edition patients' periods over as a batch. Both ways turn a period into
 * column values with OwnFields.
 */
#include "Nutritions.h"

#include "DemoDataRows.h"
#include "NutritionFacade.h"
#include "SqlQuery.h"

#include <QDate>

namespace qor {

namespace {

using namespace NutritionFacade::Fields;

struct DemoPeriod {
    QDate from;
    QDate to;
    const char* occasion;
    QStringList kinds; // the flags set
    const char* otherText;
    const char* comment;
    QDate entered;
};

// Keep this in date order: the last element decides which period stays unsigned. Each period
// starts the day after the previous one ends, as 2016-02-29 is followed by 2016-03-01, and is
// entered after its own end; the demo data test checks both.
const DemoPeriod kPeriods[] = {
    {{2015, 9, 1}, {2015, 10, 31}, "2M", {kBreastMilk, kADVitamines}, "", "Fully breast-fed.", {2015, 11, 3}},
    {{2015, 11, 1},
     {2016, 2, 29},
     "6M",
     {kBreastMilk, kMothersMilkSubstitute, kADVitamines},
     "",
     "Formula in the evenings from ten weeks.",
     {2016, 3, 2}},
    {{2016, 3, 1},
     {2016, 8, 31},
     "12M",
     {kBreastMilk, kNormalDiet, kADVitamines},
     "",
     "Solids from six months: porridge and purées.",
     {2016, 9, 5}},
    {{2016, 9, 1}, {2017, 8, 31}, "", {kNormalDiet, kADVitamines, kOther}, "Cow's milk", "", {2017, 9, 4}},
    {{2017, 9, 1},
     {2018, 2, 28},
     "",
     {kSpecialDiet, kADVitamines},
     "",
     "Lactose-free for half a year, then tried again.",
     {2018, 3, 6}},
};

// Søren's and Līga's diets in their own casebooks, in their edition's language, entered daysAgo.
struct DemoEditionPeriod {
    DemoEdition edition;
    int daysAgo;
    // Its entered date is left null, because daysAgo is what gets passed on for these rows.
    DemoPeriod period;
};

const DemoEditionPeriod kEditionPeriods[] = {
    {DemoEdition::Danish,
     120,
     {{2025, 3, 1},
      {2026, 8, 31},
      "",
      {kNormalDiet, kSpecialDiet},
      "",
      "Saltfattig kost ved forhøjet blodtryk; tabt 4 kg på halvandet år.",
      {}}},
    {DemoEdition::Latvian,
     60,
     {{2026, 1, 1},
      {2026, 10, 31},
      "",
      {kNormalDiet, kOther},
      "Magnijs",
      "Regulāras ēdienreizes migrēnas profilaksei; izvairās no sarkanvīna un nogatavināta siera.",
      {}}},
};

// Gives a null value when no patient has the code number, which the caller takes as a reason to
// add nothing.
QVariant DemoPatient(Database& database)
{
    return SqlQuery(database, QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"))
        .Bind(QStringLiteral("code"), QStringLiteral("201509014419"))
        .ExecScalar();
}

// The values go by position: from, to, occasion, one boolean for each entry of kKinds in that
// order, other text, comment. A change to the order of the module's own fields has to be repeated
// here.
QList<QVariant> OwnFields(const DemoPeriod& period)
{
    // The occasion is read as Latin-1 and so has to stay plain ASCII, while the two texts below
    // are read as UTF-8 and may hold other letters.
    QList<QVariant> fields = {period.from.startOfDay(), period.to.startOfDay(), QString::fromLatin1(period.occasion)};
    for (const QString& kind : kKinds)
        fields << period.kinds.contains(kind);
    return fields << QString::fromUtf8(period.otherText) << QString::fromUtf8(period.comment);
}

} // namespace

const DataRowEngine& NutritionEngine()
{
    // Built on the first call and kept for the life of the process, so callers share one engine
    // and the reference stays valid.
    static const DataRowEngine engine(NutritionFacade::NutritionModule());
    return engine;
}

void AddNutritionDemoData(Database& database)
{
    const DemoCasebook child = FindDemoCasebook(database, QStringLiteral("Child health"),
                                                QString::fromUtf8("Vårdcentralen Norrby"));
    const DataRowTable table(NutritionEngine().Module());
    const QVariant patientId = DemoPatient(database);
    // This return also skips the edition patients' rows below, so a single existing nutrition row
    // is enough to make the whole run add nothing.
    if (!child.IsComplete() || patientId.isNull() || HasRows(database, table))
        return;
    const QDate newest = std::end(kPeriods)[-1].entered;
    for (const DemoPeriod& period : kPeriods) {
        const QDateTime entered(period.entered, QTime(10, 30));
        // Goes by the entered date, not the position: with 2018-03-06 as the newest, a second
        // period entered that day would be left unsigned too.
        const bool signedRow = period.entered != newest;
        table.InsertVersion(database,
                            WithOwnFields(DemoFirstVersion(database, table, child, patientId.toInt(), entered, signedRow),
                                          OwnFields(period)));
    }
    QList<DemoEditionRow> editionRows;
    for (const DemoEditionPeriod& edition : kEditionPeriods)
        editionRows.append({edition.edition, edition.daysAgo, OwnFields(edition.period)});
    AddEditionDemoRows(database, table, editionRows);
}

} // namespace qor
