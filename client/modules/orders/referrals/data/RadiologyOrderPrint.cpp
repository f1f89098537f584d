/*
 * Turns the values of one radiology order into four separate datasets for the report. Each has its
 * own helper that declares the columns, appends a row, fills it by column name and posts it. The
 * helpers share no state and only read the values passed in, and the returned sets own the
 * datasets. Column names are plain strings repeated in the declaration and in the setters, so a
 * rename has to touch both.
 */
#include "RadiologyOrderPrint.h"

#include "DataSet.h"
#include "PrintRecords.h"

#include <cmath>

namespace qor::Referrals {

namespace {

using namespace PrintRecords;

// The row is appended whatever the values hold, so an order with nothing filled in still gives one
// row.
std::unique_ptr<DataSet> OrderInfo(const OrderPrintValues& values)
{
    auto data = NewDataSet({Typed("Anamnesis", FieldType::Memo), Typed("PrevExam", FieldType::Memo),
                            Typed("Question", FieldType::Memo), Typed("PrelResult", FieldType::Boolean),
                            Typed("Urgent", FieldType::Boolean), Typed("ImgWanted", FieldType::Boolean),
                            Typed("WantedDate", FieldType::DateTime), Typed("ReferralComm", FieldType::Memo),
                            Typed("PatLength", FieldType::Integer), Typed("PatWeight", FieldType::Integer),
                            Typed("PatLastMenstr", FieldType::DateTime), Typed("PatPregnant", FieldType::Boolean),
                            Text("CreatValue", 30), Text("CreatUnit", 30), Typed("CreatDate", FieldType::DateTime)});
    data->Append();
    SetText(*data, "Anamnesis", values.anamnesis);
    SetText(*data, "PrevExam", values.previousExamination);
    SetText(*data, "Question", values.question);
    SetFlag(*data, "PrelResult", values.preliminaryResult);
    SetFlag(*data, "Urgent", values.urgent);
    SetFlag(*data, "ImgWanted", values.imagesWanted);
    SetMoment(*data, "WantedDate", values.wantedDate);
    SetText(*data, "ReferralComm", values.referralComment);
    // Length and weight are optional whole numbers: one that is absent leaves its field null,
    // which the report can tell from a measured 0.
    SetNumber(*data, "PatLength", values.length);
    SetNumber(*data, "PatWeight", values.weight);
    SetMoment(*data, "PatLastMenstr", values.lastMenstruation);
    SetFlag(*data, "PatPregnant", values.pregnant);
    SetText(*data, "CreatValue", values.creatininValue);
    SetText(*data, "CreatUnit", values.creatininUnit);
    SetMoment(*data, "CreatDate", values.creatininDate);
    data->Post();
    return data;
}

std::unique_ptr<DataSet> Examinations(const OrderPrintValues& values)
{
    auto data = NewDataSet({Text("ExamName", 100), Text("ExamCode", 20), Text("ExamLoc", 10), Text("ExamCost", 15)});
    for (const OrderPrintValues::Examination& examination : values.examinations) {
        data->Append();
        SetText(*data, "ExamName", examination.name);
        SetText(*data, "ExamCode", examination.code);
        SetText(*data, "ExamLoc", examination.locationCaption);
        // Skipping the setter keeps the field null instead of giving it an empty text.
        if (!examination.cost.isEmpty())
            SetText(*data, "ExamCost", examination.cost);
        data->Post();
    }
    return data;
}

std::unique_ptr<DataSet> Medication(const OrderPrintValues& values)
{
    auto data = NewDataSet({Text("MediName", 100), Text("MediDosage", 20), Typed("MediStartDate", FieldType::DateTime),
                            Typed("MediEndDate", FieldType::DateTime)});
    for (const OrderPrintValues::Medication& medication : values.medications) {
        data->Append();
        SetText(*data, "MediName", medication.name);
        SetText(*data, "MediDosage", medication.dosage);
        SetMoment(*data, "MediStartDate", medication.start);
        SetMoment(*data, "MediEndDate", medication.end);
        data->Post();
    }
    return data;
}

std::unique_ptr<DataSet> Diagnoses(const OrderPrintValues& values)
{
    // The sizes are limits: a longer text is cut, so the code "A-very-long-code-cut" is stored as
    // "A-very-lon".
    auto data = NewDataSet({Text("DiaName", 100), Text("DiaCode", 10)});
    for (const Diagnosis& diagnosis : values.diagnoses) {
        data->Append();
        SetText(*data, "DiaName", diagnosis.name);
        SetText(*data, "DiaCode", diagnosis.code);
        data->Post();
    }
    return data;
}

} // namespace

int RoundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which by default sends ties to the even
    // neighbour: 72.5 gives 72 and 73.5 gives 74. The result must fit an int, as the conversion is
    // undefined beyond its range.
    return int(std::nearbyint(value));
}

OrderPrintSets BuildOrderPrintSets(const OrderPrintValues& values)
{
    // The order must match the fields of OrderPrintSets: all four have the same type, so two
    // swapped calls would still compile and land under the wrong dataset.
    return {OrderInfo(values), Examinations(values), Medication(values), Diagnoses(values)};
}

} // namespace qor::Referrals
