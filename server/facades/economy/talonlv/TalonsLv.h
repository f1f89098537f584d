#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Dispatcher;

inline constexpr auto kTalonLvSchemaArea = QLatin1StringView("talonlv");

// The tables talons, talon_manipulations, talon_patient_groups, talon_diagnoses and
// talon_numbers; talon_patient_info; talon_report_code_systems.
QList<Migration> TalonLvMigrations();

// The co-class "TalonLv" (shares/facades/economy/TalonLvFacade.h). A talon is read by the members of its
// unit whose unit may read its casebook type, and written when the unit may write it. The server
// A patient's talon attributes are read and written by every signed-in user, as the patient card's
// other pages are. The server stamps Created, CreatedBy, the version and, for a new talon, the number of its owner's series.
void RegisterTalonLvFacade(Dispatcher& dispatcher);

} // namespace qor
