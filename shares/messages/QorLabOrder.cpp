/*
 * Turns a saved laboratory order into its message body. FillQorLabOrder walks the order once,
 * passing each medication, copy receiver and analysis to a small helper, and most members go
 * through SetWhenGiven so that unset ones leave no element. Analyses are sorted on a copy just
 * before they are written, and the risk flags come ready-made in the message, in the form
 * LabRiskCategoriesOf returns.
 */
#include "QorLabOrder.h"

#include "XmlValue.h"

#include <algorithm>

namespace qor::QorMessage {

namespace {

void FillMedication(TXMLLabMedicationType item, const LabMedication& drug)
{
    SetWhenGiven(item, &TXMLLabMedicationType::SetMedication, drug.medication);
    SetWhenGiven(item, &TXMLLabMedicationType::SetDosage, drug.dosage);
    SetWhenGiven(item, &TXMLLabMedicationType::SetStartDate, DateTimeToXml(drug.startDate));
    SetWhenGiven(item, &TXMLLabMedicationType::SetEndDate, DateTimeToXml(drug.endDate));
}

// Receiver is written last here, whereas FillQorLabResult writes it right after Name.
void FillCopyTo(TXMLLabCopyToType item, const LabCopyReceiver& copy)
{
    SetWhenGiven(item, &TXMLLabCopyToType::SetName, copy.name);
    SetWhenGiven(item, &TXMLLabCopyToType::SetAddress1, copy.address1);
    SetWhenGiven(item, &TXMLLabCopyToType::SetAddress2, copy.address2);
    SetWhenGiven(item, &TXMLLabCopyToType::SetZipcode, copy.zipCode);
    SetWhenGiven(item, &TXMLLabCopyToType::SetCity, copy.city);
    SetWhenGiven(item, &TXMLLabCopyToType::SetReceiver, copy.receiver);
}

// The analysis's externalCode goes out as AnalysisCode. Its sortOrder is not written; only the
// position in the body carries it.
void FillAnalysis(TXMLAnalysis item, const LabOrderedAnalysis& analysis)
{
    SetWhenGiven(item, &TXMLAnalysis::SetAnalysis, analysis.analysis);
    SetWhenGiven(item, &TXMLAnalysis::SetAnalysisCode, analysis.externalCode);
    SetWhenGiven(item, &TXMLAnalysis::SetSpecimen, analysis.specimen);
    SetWhenGiven(item, &TXMLAnalysis::SetSpecimenCode, analysis.specimenCode);
    SetWhenGiven(item, &TXMLAnalysis::SetLocation, analysis.location);
    SetWhenGiven(item, &TXMLAnalysis::SetLocationCode, analysis.locationCode);
}

} // namespace

// Matches whole strings with case: "B" and "X" give contagiousBlood true and pregnant false, and
// an empty list gives false for both. The two values are placed by position, so they must follow
// the member order of LabRiskCategories.
LabRiskCategories LabRiskCategoriesOf(const QStringList& categories)
{
    return {categories.contains(QStringLiteral("B")), categories.contains(QStringLiteral("P"))};
}

void FillQorLabOrder(TXMLQorLabOrder body, const LabOrderMessage& order)
{
    body.SetOurRef(QString::number(order.dataRowId));
    body.SetOurRefVer(QString::number(order.version));
    body.SetTag(order.tag);
    SetWhenGiven(body, &TXMLQorLabOrder::SetPriority, order.priority);
    SetWhenGiven(body, &TXMLQorLabOrder::SetAnamnesis, order.anamnesis);
    TXMLLabMedicationTypeList medication = body.Medication();
    for (const LabMedication& drug : order.medication)
        FillMedication(medication.Add(), drug);
    TXMLLabCopyToTypeList copyTo = body.CopyTo();
    for (const LabCopyReceiver& copy : order.copyTo)
        FillCopyTo(copyTo.Add(), copy);
    // Both flags are written even when false, unlike the optional texts around them.
    body.SetContagiousBlood(order.risks.contagiousBlood);
    body.SetPregnant(order.risks.pregnant);
    SetWhenGiven(body, &TXMLQorLabOrder::SetReferralComment, order.referralComment);
    SetWhenGiven(body, &TXMLQorLabOrder::SetRequestedSampleTime, DateTimeToXml(order.requestedSampleTime));
    TXMLAdditionalInfoList additional = body.AdditionalInfo();
    for (const LabAdditionalInfo& info : order.additionalInfo) {
        // Only a truly empty value is skipped; one of spaces still goes out. Name and Code may be
        // missing from an entry that is written.
        if (info.value.isEmpty())
            continue;
        TXMLAdditionalInfo item = additional.Add();
        SetWhenGiven(item, &TXMLAdditionalInfo::SetName, info.name);
        SetWhenGiven(item, &TXMLAdditionalInfo::SetCode, info.code);
        item.SetValue(info.value);
    }
    // The order is const, so the sort works on a copy.
    QList<LabOrderedAnalysis> analyses = order.analyses;
    // Stability keeps entry order among equals: A, B, C with sortOrder 2, 1, 2 are written as B,
    // A, C.
    std::stable_sort(analyses.begin(), analyses.end(),
                     [](const LabOrderedAnalysis& a, const LabOrderedAnalysis& b) { return a.sortOrder < b.sortOrder; });
    TXMLAnalysisList analysisList = body.Analysis();
    for (const LabOrderedAnalysis& analysis : analyses)
        FillAnalysis(analysisList.Add(), analysis);
}

} // namespace qor::QorMessage
