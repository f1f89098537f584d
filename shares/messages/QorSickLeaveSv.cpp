/*
 * Turns a SickLeaveCertificate into the elements of a sick-leave message body. FillQorSickLeaveSv
 * walks the certificate from top to bottom and hands the measures and the work reduction to
 * helpers, while ChoiceWord translates numbered choices into the words of the message. The TXML
 * objects are passed by value but refer to elements of the message, so what a helper sets on its
 * copy lands in the caller's document. Calling an element getter adds that element, which is why
 * some getters are called only after a check that there is something to write.
 */
#include "QorSickLeaveSv.h"

#include <QStringList>

namespace qor::QorMessage {

namespace {

// The word of a numbered choice (1 is words[0]); empty for a choice without one.
QString ChoiceWord(int choice, const QStringList& words)
{
    // Choices count from 1 and the list from 0: with Yes, Partially, No, choice 2 gives Partially,
    // while 0 or 4 gives an empty string. The range test must come first, as at() requires a valid
    // index.
    return choice >= 1 && choice <= words.size() ? words.at(choice - 1) : QString();
}

// For measures without a description element; a description in the source is ignored.
void FillMeasure(TXMLCheckedMeasure measure, const SickLeaveMeasure& source)
{
    // Checked is written either way: choice 1 gives true, any other number false.
    measure.SetChecked(source.choice == 1);
}

// Overload resolution picks this one for TXMLDescribedMeasure. Without it the call would still
// compile through the base class, and the description would be lost silently.
void FillMeasure(TXMLDescribedMeasure measure, const SickLeaveMeasure& source)
{
    measure.SetChecked(source.choice == 1);
    // Not tied to the choice: a description entered for an unchecked measure is written too.
    SetWhenGiven(measure, &TXMLDescribedMeasure::SetDescription, source.description);
}

// The index is the only link between a measure and its element, so this order must match the one
// documented at SickLeaveCertificate::measures. The seven elements are written even when nothing
// is checked.
void FillRegulation(TXMLRegulation regulation, const std::array<SickLeaveMeasure, 7>& measures)
{
    FillMeasure(regulation.Prescription(), measures[0]);
    FillMeasure(regulation.PolyclinicContact(), measures[1]);
    FillMeasure(regulation.AvoidWeight(), measures[2]);
    FillMeasure(regulation.VisitWorkplace(), measures[3]);
    FillMeasure(regulation.MeasureHealthCare(), measures[4]);
    FillMeasure(regulation.MeasureOther(), measures[5]);
    FillMeasure(regulation.Other(), measures[6]);
}

void FillWorkReduction(TXMLEstimatedWorkReduction reduction, const SickLeaveCertificate& certificate)
{
    using Period = TXMLPercentPeriod (TXMLWorkCapacity::*)();
    // Getters in the order of certificate.workCapacity, so index 1 is the 50 per cent period. One
    // array type can hold them because the four percent types are aliases of TXMLPercentPeriod.
    // Both arrays must keep the same length.
    const Period periods[] = {&TXMLWorkCapacity::Percent25, &TXMLWorkCapacity::Percent50, &TXMLWorkCapacity::Percent75,
                              &TXMLWorkCapacity::Percent100};
    for (std::size_t i = 0; i < certificate.workCapacity.size(); ++i) {
        const SickLeavePeriod& source = certificate.workCapacity[i];
        // One date is enough to write a period; without either, the element is left out.
        if (source.dateFrom.isEmpty() && source.dateTo.isEmpty())
            continue;
        // Fetched inside the loop, after the check, so that a certificate without periods gets no
        // WorkCapacity element.
        TXMLWorkCapacity capacity = reduction.WorkCapacity();
        TXMLPercentPeriod period = (capacity.*periods[i])();
        SetWhenGiven(period, &TXMLPercentPeriod::SetDateFrom, source.dateFrom);
        SetWhenGiven(period, &TXMLPercentPeriod::SetDateTo, source.dateTo);
    }
    TXMLUsualWork usualWork = reduction.UsualWork();
    usualWork.SetChecked(certificate.occupation == 1);
    // The type of work counts only for occupation 1; text left over from another choice is not
    // sent.
    if (certificate.occupation == 1)
        SetWhenGiven(usualWork, &TXMLUsualWork::SetTypeOfWork, certificate.typeOfWork);
    // With UsualWork above, at most one of the three flags is true; occupation 0 writes them as
    // false.
    reduction.SetUnemployed(certificate.occupation == 2);
    reduction.SetHomeWithChildren(certificate.occupation == 3);
}

} // namespace

void FillQorSickLeaveSv(TXMLQorSickLeaveSv body, const SickLeaveCertificate& certificate)
{
    const QStringList yesNo = {QStringLiteral("Yes"), QStringLiteral("No")};
    // Numbers are written unconditionally, so an id of 0 appears as the text 0.
    body.SetOurRef(QString::number(certificate.dataRowId));
    body.SetOurRefVer(QString::number(certificate.version));
    body.DoctorCertificate().SetSuspendedBySml(certificate.suspendedBySml == 1);

    TXMLMedicalEstimation estimation = body.MedicalEstimation();
    // Checked before the getter is called, so that no empty DiagnosisOrSymptom element appears.
    if (!certificate.diagnosisDescription.isEmpty() || !certificate.diagnoseCode.isEmpty()) {
        TXMLDiagnosisOrSymptom diagnosis = estimation.DiagnosisOrSymptom();
        SetWhenGiven(diagnosis, &TXMLDiagnosisOrSymptom::SetDescription, certificate.diagnosisDescription);
        SetWhenGiven(diagnosis, &TXMLDiagnosisOrSymptom::SetDiagnoseCode, certificate.diagnoseCode);
    }
    SetWhenGiven(estimation, &TXMLMedicalEstimation::SetAnamnesis, certificate.anamnesis);
    // Status and InformationBasedOn are added without a check and stay in the message even when
    // their texts are empty.
    TXMLStatus status = estimation.Status();
    SetWhenGiven(status, &TXMLStatus::SetObjectiveExaminationFindings, certificate.objectiveExaminationFindings);
    TXMLInformationBasedOn basedOn = status.InformationBasedOn();
    SetWhenGiven(basedOn, &TXMLInformationBasedOn::SetPersonalContact, certificate.personalContact);
    SetWhenGiven(basedOn, &TXMLInformationBasedOn::SetPhoneContact, certificate.phoneContact);
    SetWhenGiven(basedOn, &TXMLInformationBasedOn::SetJournalInformation, certificate.journalInformation);
    SetWhenGiven(basedOn, &TXMLInformationBasedOn::SetOther, certificate.otherInformationBasedOn);
    SetWhenGiven(estimation, &TXMLMedicalEstimation::SetLimitationOfCapacity, certificate.limitationOfCapacity);
    FillRegulation(estimation.Regulation(), certificate.measures);
    // The position in each word list is the number of the choice, so reordering or inserting words
    // changes what is sent. Here 3 is NotEstimated and 4 is Referral.
    SetWhenGiven(estimation, &TXMLMedicalEstimation::SetRehabilitation,
                 ChoiceWord(certificate.rehabilitation, {QStringLiteral("Yes"), QStringLiteral("No"),
                                                         QStringLiteral("NotEstimated"), QStringLiteral("Referral")}));
    FillWorkReduction(estimation.EstimatedWorkReduction(), certificate);
    SetWhenGiven(estimation, &TXMLMedicalEstimation::SetWorkReductionExtend, certificate.workReductionExtend);
    SetWhenGiven(estimation, &TXMLMedicalEstimation::SetPrognosis,
                 ChoiceWord(certificate.prognosis, {QStringLiteral("Yes"), QStringLiteral("Partially"), QStringLiteral("No")}));
    SetWhenGiven(estimation, &TXMLMedicalEstimation::SetOtherTransportMode, ChoiceWord(certificate.otherTransportMode, yesNo));
    SetWhenGiven(estimation, &TXMLMedicalEstimation::SetWishContactWithFK, ChoiceWord(certificate.wishContactWithFK, yesNo));
    // A plain flag instead of a numbered choice: false writes no element, never the word No.
    if (certificate.wishContactWithOHC)
        estimation.SetWishContactWithOHC(QStringLiteral("Yes"));
    SetWhenGiven(estimation, &TXMLMedicalEstimation::SetOtherInformation, certificate.otherInformation);
}

} // namespace qor::QorMessage
