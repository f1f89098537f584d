/*
 * Compares the referral layouts with literal tables of the datasets and fields their printouts
 * supply. Each case lists only the module's own datasets; WithPatientAndUnit completes them before
 * ExpectBindsWhatIsHandedOver checks the layout.
 */
#include "DemoLayoutFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;
using test::DemoLayoutCase;
using test::PrintedFields;

// The module's datasets with the patient and unit the report adds to every referral printout.
PrintedFields WithPatientAndUnit(PrintedFields printed)
{
    // The map is taken by value, so the additions stay in the returned copy. An entry already
    // stored as Patient or Unit would be replaced.
    printed.insert(QStringLiteral("Patient"), {"Name", "DisplayCodeNumber"});
    printed.insert(QStringLiteral("Unit"), {"Name"});
    return printed;
}

// The referral printouts bind only the datasets and fields the referral editors and views hand over.
TEST_P(DemoLayoutTest, ReferralLayoutsBindWhatTheReferralPartsPrint)
{
    // The radiology order, for example, lists four datasets and is checked against six once the
    // patient and unit are added. A layout that prints anything more of the patient needs the name
    // added in WithPatientAndUnit, which widens all four cases.
    const DemoLayoutCase cases[] = {
        {"RadiologyOrder_Card1", true, "OrderInfo",
         WithPatientAndUnit(
             {{"OrderInfo",
               {"Anamnesis", "PrevExam", "Question", "PrelResult", "Urgent", "ImgWanted", "WantedDate", "ReferralComm",
                "PatLength", "PatWeight", "PatLastMenstr", "PatPregnant", "CreatValue", "CreatUnit", "CreatDate"}},
              {"Examinations", {"ExamName", "ExamCode", "ExamLoc", "ExamCost"}},
              {"Medication", {"MediName", "MediDosage", "MediStartDate", "MediEndDate"}},
              {"Diagnoses", {"DiaName", "DiaCode"}}})},
        {"RadiologyResult_Card1", true, "Findings",
         WithPatientAndUnit({{"Findings",
                              {"Examination", "ExaminationCode", "Method", "MethodCode", "Finding", "FindingCOde", "Location",
                               "Date", "Comment", "ExamRef"}},
                             {"Result", {"Status", "MedicalOpinion"}}})},
        {"GeneralReferral_Card1", true, "GeneralReferral",
         WithPatientAndUnit(
             {{"GeneralReferral", {"QuestionAtIssue", "PreviousExamination", "Anamnesis", "ReferralComment", "Urgent"}},
              {"Diagnosis", {"Name", "Code"}}})},
        {"GeneralReferralAnswer_Card1", true, "GeneralReferralAnswer",
         WithPatientAndUnit({{"GeneralReferralAnswer", {"QuestionAtIssue", "Answer", "Status"}}})},
    };
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

} // namespace
} // namespace qor
