/*
 * Turns one patient's economy data into a short section of the patient card. The values are read
 * into local strings first, so whether to write at all is settled before the view's writer is
 * taken.
 */
#include "EconomyDk_PatientSummary.h"

#include "DataSet.h"
#include "EconomyDk.h"
#include "PatientCardView.h"

#include <QCoreApplication>

namespace qor::economydk {

using namespace PatientCardStyles;

void WriteEconomySummary(const TEconomyDk& economy, TPatientCardView& view, int patientId)
{
    const std::unique_ptr<TPatientData> data = economy.GetPatientData(patientId);
    // The cursor must stand on the first row before Get reads the fields below.
    data->Rows().First();
    const QString texts[] = {data->Get(TPatientData::PatientGroupDescription),
                             data->Get(TPatientData::HealthInsuranceGroupDescription), data->AgreementDisplayName()};
    const QString statistic = data->Get(TPatientData::BillStatisticValue);
    // Leaving here keeps a heading with nothing under it off the card.
    if (std::all_of(std::begin(texts), std::end(texts), [](const QString& text) { return text.isEmpty(); }) &&
        statistic.isEmpty())
        return;
    RichWriter writer = view.Writer();
    writer.AddParagraph(QCoreApplication::translate("EconomyDkPatientSummary", "Economy (Dk)"), kHeadingText, kHeadingPara);
    for (const QString& text : texts)
        if (!text.isEmpty())
            writer.AddParagraph(text, kNormalText, kNormalPara);
    // Handled apart from the texts because this value needs its label in front.
    if (!statistic.isEmpty())
        writer.AddParagraph(QCoreApplication::translate("EconomyDkPatientSummary", "Bill Statistic Value :") + statistic,
                            kNormalText, kNormalPara);
}

} // namespace qor::economydk
