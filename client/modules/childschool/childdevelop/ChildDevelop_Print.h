#pragma once

#include "ReportRunner.h"

#include <memory>

namespace qor {

class DataSet;

// The printouts of examinations: one record per item of each examination.
inline const TJournalRowPrintouts kChildDevelopPrintouts{
    QStringLiteral("ChildDevelop_Card1"),
    QStringLiteral("ChildDevelop_List1"),
    QStringLiteral("ChildDevelop"),
    {QStringLiteral("Date"), QStringLiteral("ExamCategory"), QStringLiteral("ItemName"), QStringLiteral("ItemValue"),
     QStringLiteral("ItemComment"), QStringLiteral("RemarkItem"), QStringLiteral("ExamType"), QStringLiteral("Comment")}};

// The items of the examinations, from the first examination on and each in document order: the
// examination's journal-row fields, Date (the client's text of DataDate, at most 10 characters),
// ExamCategory (the group caption), ItemName, ItemValue, ItemComment, RemarkItem, ExamType (the
// type name) and the examination's Comment. XmlError for an examination whose document cannot be
// read.
std::unique_ptr<DataSet> ExaminationItemRows(DataSet& examinations);

} // namespace qor
