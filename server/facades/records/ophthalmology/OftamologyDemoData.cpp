/*
 * Writes the demo's ophthalmology terms and examinations straight to the database. The terms come
 * first, since an examination stores both the id and the text of each term it names, and the
 * hashes from that step turn names into ids. One examination is then written for the main demo
 * patient and one for each entry of the edition table. The terms are ensured on each run, the
 * examinations only while the table has no rows.
 */
#include "Oftamologies.h"

#include "Clock.h"
#include "DemoDataRows.h"
#include "DemoWriter.h"
#include "OftamologyFacade.h"

#include <QHash>

namespace qor {

namespace {

using namespace OftamologyFacade;

// The array order becomes the list order: "0.05" gets position 1 and "2.0" position 14.
const char* const kVisualAcuityTerms[] = {"0.05", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6",
                                          "0.7",  "0.8", "0.9", "1.0", "1.2", "1.5", "2.0"};
const char* const kAdditionTerms[] = {"+0.75", "+1.00", "+1.25", "+1.50", "+1.75", "+2.00", "+2.25", "+2.50", "+3.00"};

constexpr auto kDemoPatient = "194803122383";

// One eye of the demo examination: acuities and addition by term name, the measures.
struct DemoEye {
    // Terms are given by name because their ids are known only once the lists are written. The
    // spelling must match the arrays above: "1.0" is found, "1" is not.
    const char* withoutGlasses;
    const char* withGlasses;
    double sph;
    double cyl;
    double axe;
    const char* addition;
    double k1;
    double k2;
    double pachymetry;
    int iop;
};

const DemoEye kRightEye{"0.5", "1.0", 1.75, -0.5, 90, "+2.00", 7.8, 7.7, 545, 17};
const DemoEye kLeftEye{"0.4", "0.9", 2.25, -0.75, 85, "+2.00", 7.9, 7.75, 550, 19};

// Søren's and Līga's examinations in their own casebooks, the comments in their edition's language.
struct DemoEditionExamination {
    DemoEdition edition;
    // Days before the day the demo is written, so the examinations keep their age whenever it is
    // run.
    int daysAgo;
    DemoEye right;
    DemoEye left;
    const char* comment;
};

const DemoEditionExamination kEditionExaminations[] = {
    {DemoEdition::Danish,
     100,
     {"0.6", "1.0", 0.5, -0.25, 180, "+1.50", 7.7, 7.6, 540, 15},
     {"0.5", "1.0", 0.75, -0.5, 175, "+1.50", 7.8, 7.7, 535, 16},
     "Begyndende presbyopi; læsebriller +1,50. Normalt øjentryk, ingen tegn på glaukom."},
    {DemoEdition::Latvian,
     180,
     {"1.0", "1.2", -0.25, 0, 0, "", 7.6, 7.6, 560, 14},
     {"1.0", "1.2", -0.25, -0.25, 10, "", 7.7, 7.6, 555, 14},
     "Redze laba, acs dibens bez patoloģijas. Migrēnas aura nav saistīta ar acu slimību."},
};

// Makes sure that each name is a term and stands in the list, and returns the ids by name. The
// array is taken by reference so that it keeps its length for the loop.
QHash<QString, QVariant> EnsureList(DemoWriter& writer, int list, const auto& names)
{
    QHash<QString, QVariant> ids;
    int position = 0;
    for (const char* name : names) {
        const QVariant termId = writer.EnsureTerm(QString::fromUtf8(name));
        ids.insert(QString::fromUtf8(name), termId);
        // The position is counted up for each name, also for one already listed, so a missing term
        // gets the place it has in the array.
        writer.Ensure(
            QStringLiteral("SELECT term_id FROM term_list_entries WHERE list_id = :list AND term_id = :term"),
            QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) "
                           "VALUES (:list, :term, :position)"),
            {{QStringLiteral("list"), list}, {QStringLiteral("term"), termId}, {QStringLiteral("position"), ++position}});
    }
    return ids;
}

// Gives the 13 values of one eye. They carry no field names, so their order is all that ties them
// to the columns; a new measure has to be put at its own place here.
QList<QVariant> EyeFields(const DemoEye& eye, const QHash<QString, QVariant>& acuities, const QHash<QString, QVariant>& additions)
{
    const QString without = QString::fromUtf8(eye.withoutGlasses);
    const QString with = QString::fromUtf8(eye.withGlasses);
    const QString addition = QString::fromUtf8(eye.addition);
    // A name that is not in the hash gives a null id, while the text beside it is stored as
    // written.
    return {acuities.value(without),
            without,
            acuities.value(with),
            with,
            eye.sph,
            eye.cyl,
            eye.axe,
            additions.value(addition),
            addition,
            eye.k1,
            eye.k2,
            eye.pachymetry,
            eye.iop};
}

} // namespace

void AddOftamologyDemoData(Database& database)
{
    DemoWriter writer(database);
    const QHash<QString, QVariant> acuities = EnsureList(writer, kVisualAcuityTermList, kVisualAcuityTerms);
    const QHash<QString, QVariant> additions = EnsureList(writer, kAdditionSphTermList, kAdditionTerms);
    const DemoCasebook author = FindDemoCasebook(database);
    const QVariant patient = writer.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                         {{QStringLiteral("code"), QString::fromLatin1(kDemoPatient)}});
    const DataRowTable table(OftamologyEngine().Module());
    // Checked after the lists are ensured, so a run that stops here has still completed the terms.
    // It also holds back the edition examinations below, even when only the main patient or the
    // author is missing.
    if (!author.IsComplete() || patient.isNull() || HasRows(database, table))
        return;
    // Her chronic hypertension, when the diagnosis demo wrote it.
    const QVariant diagnose = writer.Find(QStringLiteral("SELECT data_row_id FROM diagnose_rows WHERE patient_id = :patient "
                                                         "AND m_code = 'I10' ORDER BY data_row_id"),
                                          {{QStringLiteral("patient"), patient}});
    // Counted from today: a run on 1 March 2024 dates the examination 16 January at 14:00.
    const QDateTime date(Now().date().addDays(-45), QTime(14, 0));
    // Right eye, left eye, then diagnosis and comment: 13 + 13 + 2 = 28 values. Swapping the two
    // eyes would still fit in number and type, so nothing would report it.
    const QList<QVariant> own = EyeFields(kRightEye, acuities, additions) + EyeFields(kLeftEye, acuities, additions) +
                                QList<QVariant>{diagnose, QStringLiteral("Early cataract on both eyes; reading glasses "
                                                                         "renewed.\nControl of the pressure in a year.")};
    table.InsertVersion(database, WithOwnFields(DemoFirstVersion(database, table, author, patient.toInt(), date), own));
    // Same order as above, with a null in the diagnosis place so that the comment keeps its
    // position.
    QList<DemoEditionRow> editionRows;
    for (const DemoEditionExamination& examination : kEditionExaminations)
        editionRows.append({examination.edition, examination.daysAgo,
                            EyeFields(examination.right, acuities, additions) + EyeFields(examination.left, acuities, additions) +
                                QList<QVariant>{QVariant(), QString::fromUtf8(examination.comment)}});
    AddEditionDemoRows(database, table, editionRows);
}

} // namespace qor
