#pragma once

#include "Migrations.h"

namespace qor {

class Database;
class Dispatcher;

inline constexpr auto kOccasionTemplateSchemaArea = QLatin1StringView("occasiontemplate");

// The tables occasion_templates, occasion_template_occasions and occasion_template_activities.
QList<Migration> OccasionTemplateMigrations();

// OccasionTemplateFacade.h. The casebook types of a user are asked for the session's own user
// only (740) at a unit the caller is a member of (244). Templates are read with read access to
// their casebook type and written by administrators (197) with that access.
void RegisterOccasionTemplateFacade(Dispatcher& dispatcher);

// Two templates of case plans in "Child health"; nothing is added twice.
void AddOccasionTemplateDemoData(Database& database);

} // namespace qor
