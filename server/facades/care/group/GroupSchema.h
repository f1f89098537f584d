#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

// Groups with their members, group appointments with their group links, booked patients,
// attendance and the data rows written for them. The participants' bookings are planner items
// (tm_items, gr_appointment_id the appointment id as text): after the planner area.
QList<Migration> GroupMigrations();

} // namespace qor
