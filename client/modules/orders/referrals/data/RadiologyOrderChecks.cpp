/*
 * Checks the examinations chosen for a radiology order against the patient's values and adds up
 * their cost. MandatoryProblems collects the messages in the order of the examinations, and an
 * empty result means that nothing is missing. All lines go through AddOnce, so a demand shared by
 * several examinations is told once.
 */
#include "RadiologyOrderChecks.h"

#include "RadiologyLocation.h"

namespace qor::Referrals {

namespace {

// Two examinations that both need a missing creatinine value give one line "Creatinin required".
void AddOnce(QStringList& lines, const QString& line)
{
    if (!lines.join(QLatin1Char('\n')).contains(line))
        lines << line;
}

// Reports at most one problem per examination: a missing value first, then a missing date, then
// one that is too old.
void CheckCreatinine(QStringList& lines, const SelectedExamination& examination, const OrderPatientValues& values,
                     const QDateTime& now)
{
    if (values.creatininValue.isEmpty()) {
        AddOnce(lines, QStringLiteral("Creatinin required"));
    } else if (!values.creatininDate.isValid()) {
        // The date counts from its midnight, while the limit keeps the time of day. With 30 days
        // and now at 31 March 10:00, the limit is 1 March 10:00: a sample dated 1 March is
        // reported, one dated 2 March passes.
        AddOnce(lines, QStringLiteral("Creatinin date missing"));
    } else if (QDateTime(values.creatininDate, QTime(0, 0)) < now.addDays(-examination.creatininDays)) {
        AddOnce(lines, QStringLiteral("Examination %1. Creatinin date older than %2 days")
                           .arg(examination.name)
                           .arg(examination.creatininDays));
    }
}

} // namespace

QStringList MandatoryProblems(const QList<SelectedExamination>& examinations, const OrderPatientValues& values,
                              const QDateTime& now)
{
    QStringList lines;
    for (const SelectedExamination& examination : examinations) {
        // The caption for an empty code is the translated "None", so leaving the side at "None"
        // counts as not chosen.
        if (examination.locationRequired &&
            (examination.locationCaption.isEmpty() || examination.locationCaption == LocationCaption(QString())))
            AddOnce(lines, kLocationRequired);
        if (examination.name.isEmpty())
            AddOnce(lines, kExaminationNameRequired);
        if (examination.creatininRequired)
            CheckCreatinine(lines, examination, values, now);
        // Either value below 1 is enough: length 170 with weight 0 still gives the line.
        if (examination.measureRequired && (values.length < 1 || values.weight < 1))
            AddOnce(lines, QStringLiteral("Length and Weight required"));
    }
    return lines;
}

// An examination without a cost counts as 0: costs of 200, none and 50 give 250. An empty list
// gives 0.
qint64 TotalCost(const QList<SelectedExamination>& examinations)
{
    qint64 total = 0;
    for (const SelectedExamination& examination : examinations)
        total += examination.cost.value_or(0);
    return total;
}

} // namespace qor::Referrals
