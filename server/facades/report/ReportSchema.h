#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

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

} // namespace qor
