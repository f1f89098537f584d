#pragma once

#include "Migrations.h"

namespace qor {

class Dispatcher;

// AdminDocGroup (AdminDocGroupFacade.h), for administrators only (197): the document template
// groups of the casebook types and the templates each holds, on the document area's tables.
void RegisterAdminDocGroupFacade(Dispatcher& dispatcher);

// AdminDocType (AdminDocTypeFacade.h), for administrators only (197): the document templates with
// every field the template dialog edits.
void RegisterAdminDocTypeFacade(Dispatcher& dispatcher);
// The attestation wish of a template, which the document area's table lacks.
QList<Migration> AdminDocTypeMigrations();

} // namespace qor
