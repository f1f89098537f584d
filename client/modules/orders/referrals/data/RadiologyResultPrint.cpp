/*
 * Flattens a result's tree of examinations, methods and findings into one flat table, and puts the
 * status and opinion in a second table of one row. BuildResultPrintSets walks the tree and decides
 * how many rows each branch gets; AppendRow writes one such row.
 */
#include "RadiologyResultPrint.h"

#include "DataSet.h"
#include "PrintRecords.h"

namespace qor::Referrals {

namespace {

using namespace PrintRecords;

// A null method or finding leaves its columns unset. A finding is passed only together with its
// method.
void AppendRow(DataSet& findings, const ResultPrintValues::Examination& examination, const RadiologyMethod* method,
               const RadiologyFinding* finding)
{
    findings.Append();
    SetText(findings, "Examination", examination.name);
    SetText(findings, "ExaminationCode", examination.code);
    SetText(findings, "Location", examination.location);
    // The time of day is dropped: 4 March 10:30 is stored as 4 March 00:00. Without a valid date
    // the field stays null.
    if (examination.date.isValid())
        SetMoment(findings, "Date", QDateTime(examination.date.date(), QTime(0, 0)));
    SetText(findings, "Comment", examination.comment);
    SetText(findings, "ExamRef", examination.reference);
    if (method) {
        SetText(findings, "Method", method->name);
        SetText(findings, "MethodCode", method->code);
    }
    if (finding) {
        SetText(findings, "Finding", finding->name);
        SetText(findings, "FindingCOde", finding->code);
    }
    findings.Post();
}

} // namespace

ResultPrintSets BuildResultPrintSets(const ResultPrintValues& values)
{
    auto findings = NewDataSet({Text("Examination", 50), Text("ExaminationCode", 25), Text("Method", 50), Text("MethodCode", 25),
                                Text("Finding", 50), Text("FindingCOde", 25), Text("Location", 50),
                                Typed("Date", FieldType::DateTime), Typed("Comment", FieldType::Memo), Text("ExamRef", 100)});
    for (const ResultPrintValues::Examination& examination : values.examinations) {
        // A branch that ends early still gets its row, or it would vanish from the printout. An
        // examination with one method without findings and one with two findings gives 1 + 2 = 3
        // rows.
        if (examination.methods.isEmpty())
            AppendRow(*findings, examination, nullptr, nullptr);
        for (const RadiologyMethod& method : examination.methods) {
            if (method.findings.isEmpty())
                AppendRow(*findings, examination, &method, nullptr);
            for (const RadiologyFinding& finding : method.findings)
                AppendRow(*findings, examination, &method, &finding);
        }
    }
    auto result = NewDataSet({Text("Status", 50), Typed("MedicalOpinion", FieldType::Memo)});
    result->Append();
    SetText(*result, "Status", values.status);
    SetText(*result, "MedicalOpinion", values.medicalOpinion);
    result->Post();
    return {std::move(findings), std::move(result)};
}

} // namespace qor::Referrals
