#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class DataSet;
struct EditableTable;

inline constexpr auto kReportSchemaArea = QLatin1StringView("report");

// Report items and their definitions, document forms, templates stored under a GUID, the
// printout log, the code tables printouts show and the patient data only printouts read
// (warnings, attentions, school attendance).
QList<Migration> ReportMigrations();

// The tables the administrators edit: ReportDefId, ReportName, Name, Active, Modified,
// Template; DocFormId, FormName, Active, Modified, Form; TemplateId, TemplateGuid, TemplateName,
// Modified, Template.
const EditableTable& ReportDefinitionsTable();
const EditableTable& DocFormsTable();
const EditableTable& ReportTemplatesTable();
// 1852 (kReportDefinitionLimit) when a row the delta stores in one of these tables holds a file
// (its Template or Form) larger than the limit.
void RequireReportFilesWithinLimit(const EditableTable& table, const DataSet& delta);

} // namespace qor
