/*
 * Offers the patient summaries as a data-row type and fills them with demo data. The shared
 * engine, built from the module's description, does the reading, and the one operation registered
 * here hands its call on to it. The demo part writes first versions directly through the data-row
 * table: three patients in Primary care, one more text in School health, and the rows of the
 * Danish and Latvian editions.
 */
#include "Summaries.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "DemoDataRows.h"
#include "Dispatcher.h"
#include "SummaryFacade.h"

namespace qor {

namespace {

// The texts go to the living demo patients by position, so the number of texts also sets how many
// patients get a summary.
const char* const kDemoTexts[] = {
    "Hypertension since 2015, well controlled on ACE inhibitor.\nPenicillin allergy (rash).\n"
    "Appendectomy 1998.\nNon-smoker.",
    "Type 2 diabetes, diet and metformin.\nHbA1c checked twice a year.\nMild retinopathy, followed by the eye clinic.",
    "Asthma since childhood, inhaled steroids in winter.\n\nLives alone, daughter nearby.",
};

// Søren's and Līga's summaries in their own casebooks, in their edition's language.
QList<DemoEditionRow> EditionSummaries()
{
    return {{DemoEdition::Danish,
             90,
             {QStringLiteral("Forhøjet blodtryk siden 2018, velreguleret på ACE-hæmmer.\nType 2-diabetes siden 2024, "
                             "metformin.\nForhøjet kolesterol, simvastatin.\nPenicillinallergi (udslæt).\n"
                             "Tidligere ryger, røgfri siden 2020.\nGift, arbejder som havnefoged.")}},
            {DemoEdition::Latvian,
             120,
             {QStringLiteral("Migrēna kopš pusaudža gadiem, lēkmes 2–3 reizes mēnesī.\nAlerģija pret lateksu.\n"
                             "Nesmēķē.\nStrādā par grāmatvedi, meita dzimusi 2019. gadā.")}}};
}

const char* const kSchoolText = "Hearing checked yearly: slight loss on the left.\nVaccinations up to date.";

void AddSummary(Database& database, const DataRowTable& table, const DemoCasebook& author, int patientId, const char* text,
                int daysAgo)
{
    // Dated back from today at a fixed 11:00, so the demo data looks recent whenever it is
    // installed.
    const QDateTime date(Now().date().addDays(-daysAgo), QTime(11, 0));
    table.InsertVersion(database,
                        WithOwnFields(DemoFirstVersion(database, table, author, patientId, date), {QString::fromUtf8(text)}));
}

} // namespace

const DataRowEngine& SummaryEngine()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const DataRowEngine engine(SummaryFacade::SummaryModule());
    return engine;
}

void RegisterSummaryFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(SummaryFacade::GetPatientSummaries, FacadeCaller::UnitData, [](CallContext& context, int patientId) {
        return SummaryEngine().GetPatientDataRows(context, patientId);
    });
}

void AddSummaryDemoData(Database& database)
{
    const QString norrby = QString::fromUtf8("Vårdcentralen Norrby");
    const DemoCasebook primary = FindDemoCasebook(database, QStringLiteral("Primary care"), norrby, QStringLiteral("anna"));
    const DemoCasebook school = FindDemoCasebook(database, QStringLiteral("School health"), norrby, QStringLiteral("anna"));
    const DataRowTable table(SummaryEngine().Module());
    // Any existing summary ends the whole step, the edition rows included, so a second run adds
    // nothing.
    if (!primary.IsComplete() || HasRows(database, table))
        return;
    // The limit keeps the index into kDemoTexts in range. With fewer living patients the last
    // texts go unused.
    const QList<int> patients = LivingDemoPatients(database, 0, int(std::size(kDemoTexts)));
    // The summaries are 60, 120 and 180 days old.
    for (int i = 0; i < patients.size(); ++i)
        AddSummary(database, table, primary, patients[i], kDemoTexts[i], 60 * (i + 1));
    // first() must not be called on an empty list. The first patient thus has two summaries, the
    // school one 400 days old and the Primary care one 60.
    if (school.IsComplete() && !patients.isEmpty())
        AddSummary(database, table, school, patients.first(), kSchoolText, 400);
    AddEditionDemoRows(database, table, EditionSummaries());
}

} // namespace qor
