#pragma once

#include "NameValue.h"

namespace qor {

// The talon's code lists (name the display text, value the code sent to the agency) and its two
// rule tables; process-wide, read-only once made. Null before CreateTalonCodeTables and after
// ReleaseTalonCodeTables.
extern INameValuePtr TalonPayers;
extern INameValuePtr TalonInsurers;
extern INameValuePtr TalonPatientGroups;
// Here the name is the form's short code, which is stored, and the value its description.
extern INameValuePtr TalonEForms;
extern INameValuePtr TalonUnitTypes;
extern INameValuePtr TalonAssistanceTypes;
extern INameValuePtr TalonEpisodeTypes;
extern INameValuePtr TalonSpecialities;
// Made on first use by EnsureTalonManipulations.
extern INameValuePtr TalonManipulations;
// Manipulation code to the speciality codes allowed to perform it.
extern INameValuePtr TalonManipulationSpecialities;
// Manipulation code to the ICD-10 codes and ranges it belongs to.
extern INameValuePtr TalonManipulationDiagnoses;
extern INameValuePtr TalonTerritories;

// The combo index of the insurer payer (the blank item counted as 0).
inline constexpr int kTalonInsurerPayerIndex = 3;
// The combo index of the default speciality "A157".
inline constexpr int kTalonDefaultSpecialityIndex = 15;

// Each makes a new list and fills it; the lists with a blank choice start with the entry of an
// empty name and a single blank as value.
struct CoTalonCodes {
    static INameValuePtr CreatePayers();
    static INameValuePtr CreateInsurers();
    static INameValuePtr CreatePatientGroups();
    static INameValuePtr CreateEForms();
    static INameValuePtr CreateUnitTypes();
    static INameValuePtr CreateAssistanceTypes();
    static INameValuePtr CreateEpisodeTypes();
    static INameValuePtr CreateSpecialities();
    // The lines of the program's manipulation resource (TalonManipulationLines.h); a warning
    // "Failed to load mainpulations!" when they could not all be read.
    static INameValuePtr CreateManipulations(const QString& resourcePath);
    static INameValuePtr CreateManipulations();
    static INameValuePtr CreateManipulationSpecialities();
    static INameValuePtr CreateManipulationDiagnoses();
    static INameValuePtr CreateTerritories();
};

// Makes the eleven tables other than the manipulations; run once at start-up.
void CreateTalonCodeTables();
// Clears all twelve references.
void ReleaseTalonCodeTables();
// Makes TalonManipulations when no earlier call succeeded; a failure that throws leaves it to be
// tried again on the next call.
void EnsureTalonManipulations();

} // namespace qor
