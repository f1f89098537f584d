#pragma once

#include "AttachmentData.h"
#include "ReportLayout.h"

#include <QVariant>
#include <vector>

namespace qor {

class DataContext;

// The pages of a form: the main report, then each subreport placed directly in its bands, in
// band and component order. Subreports inside subreports belong to their page.
std::vector<Report*> FormPageReports(Report& main);
std::vector<const Report*> FormPageReports(const Report& main);

// Whether a component keeps a value the user fills in: the fill-in fields, the plain memos and
// the plain check boxes.
bool IsFormValueComponent(const Component& component);

// Gives the edits, dates, memos and plain check boxes of the main report whose tag is 0 the
// next number from 15000, in band and component order.
void NumberUntaggedInputs(Report& main);

// The AttachmentData of the form's components: a check box always ("True"/"False"); another
// only when its text is not blank after trimming: memo lines separated by CR LF, a date typed in
// the short date format as XML date-time text (a text that is no date counts as blank), other
// texts as they stand.
TXMLAttachmentDataType CollectAttachmentData(const Report& main);

// A memo value with CR LF line breaks, and the memo text of a stored value (LF breaks).
QString MemoValueText(const QString& memoText);
QString MemoTextOfValue(const QString& value);

// The current record's value of a data component's field, outside printing; null when the
// pipeline or field is unknown.
QVariant CurrentFieldValue(const DataContext& context, const DataSource& source);

// A variable's text on a form's single page: fields of the current records, page 1 of 1, the
// clock's date and time; empty when its formula cannot be evaluated.
QString FormVariableText(const Variable& variable, const DataContext& context);

} // namespace qor
