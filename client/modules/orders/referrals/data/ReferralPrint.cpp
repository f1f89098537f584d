/*
 * Builds the datasets for a general referral and for its answer. Both main datasets have exactly
 * one row, in which a missing text stays null, and the referral's diagnoses go to a dataset of
 * their own with a row for each.
 */
#include "ReferralPrint.h"

#include "DataSet.h"
#include "PrintRecords.h"

#include <QCoreApplication>

namespace qor::Referrals {

namespace {

using namespace PrintRecords;

// Leaves the field untouched, and so null, when the text is empty.
void SetWhenNotEmpty(DataSet& data, const char* field, const QString& value)
{
    if (!value.isEmpty())
        SetText(data, field, value);
}

} // namespace

ReferralPrintSets BuildReferralPrintSets(const ReferralPrintValues& values)
{
    auto referral = NewDataSet({Typed("QuestionAtIssue", FieldType::Memo), Typed("PreviousExamination", FieldType::Memo),
                                Typed("Anamnesis", FieldType::Memo), Typed("ReferralComment", FieldType::Memo),
                                Text("Urgent", 30)});
    referral->Append();
    SetWhenNotEmpty(*referral, "QuestionAtIssue", values.questionAtIssue);
    SetWhenNotEmpty(*referral, "PreviousExamination", values.previousExamination);
    SetWhenNotEmpty(*referral, "Anamnesis", values.anamnesis);
    SetWhenNotEmpty(*referral, "ReferralComment", values.referralComment);
    // Urgency is printed as a word, not as a flag: the translated text when urgent, otherwise a
    // null field. A translation has to fit the field's 30 characters.
    if (values.urgent)
        SetText(*referral, "Urgent", QCoreApplication::translate("ReferralPrint", "Urgent"));
    referral->Post();
    auto diagnoses = NewDataSet({Text("Name", 500), Text("Code", 50)});
    // No diagnosis is filtered out, so an entry with an empty name or code still gets a row;
    // without diagnoses the dataset has columns but no rows.
    for (const Diagnosis& diagnosis : values.diagnoses) {
        diagnoses->Append();
        SetText(*diagnoses, "Name", diagnosis.name);
        SetText(*diagnoses, "Code", diagnosis.code);
        diagnoses->Post();
    }
    return {std::move(referral), std::move(diagnoses)};
}

std::unique_ptr<DataSet> BuildAnswerPrintSet(const AnswerPrintValues& values)
{
    // Status is the text to print, not a code, and holds at most 50 characters.
    auto answer = NewDataSet({Typed("QuestionAtIssue", FieldType::Memo), Typed("Answer", FieldType::Memo), Text("Status", 50)});
    answer->Append();
    SetWhenNotEmpty(*answer, "QuestionAtIssue", values.questionAtIssue);
    SetWhenNotEmpty(*answer, "Answer", values.answer);
    SetWhenNotEmpty(*answer, "Status", values.status);
    answer->Post();
    return answer;
}

} // namespace qor::Referrals
