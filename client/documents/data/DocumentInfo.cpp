/*
 * Lays out the record used for printing and leaves it with one blank row. The journal-row fields
 * come first and the fields of the table below follow in the order written there; the row is
 * appended last, once the layout is complete.
 */
#include "DocumentInfo.h"

#include "DataSet.h"
#include "JournalRowFields.h"

namespace qor {

void DefineDocumentInfoFields(DataSet& dataSet)
{
    AddJournalRowFields(dataSet);
    struct Def {
        const char* name;
        FieldType type;
        int size;
    };
    // The size counts for the strings; the memo, boolean and integer fields carry 0.
    static constexpr Def kFields[] = {
        {"DocName", FieldType::String, 50},   {"DocRub", FieldType::String, 50},      {"comm", FieldType::Memo, 0},
        {"Dir", FieldType::String, 10},       {"DocWatch", FieldType::String, 80},    {"PName", FieldType::String, 50},
        {"PTitle", FieldType::String, 50},    {"AddrName", FieldType::String, 50},    {"Address1", FieldType::String, 50},
        {"Address2", FieldType::String, 50},  {"ZipCode", FieldType::String, 10},     {"City", FieldType::String, 50},
        {"Printing", FieldType::Boolean, 0},  {"AddressId", FieldType::Integer, 0},   {"Evaluated", FieldType::String, 20},
        {"EvalPrio", FieldType::String, 20},  {"EvalComment", FieldType::Memo, 0},    {"Confirmed", FieldType::Boolean, 0},
        {"Answered", FieldType::Boolean, 0},  {"ToBeEvaluated", FieldType::Boolean, 0},
        {"ToBeAnswered", FieldType::Boolean, 0}, {"ToBeConfirmed", FieldType::Boolean, 0},
    };
    for (const Def& field : kFields)
        dataSet.AddFieldDef({QString::fromLatin1(field.name), field.type, field.size});
    // Posting at once leaves the row stored and out of edit mode, so whoever fills it has to start
    // an edit first.
    dataSet.Append();
    dataSet.Post();
}

} // namespace qor
