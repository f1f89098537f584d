#pragma once

namespace qor {

class TPatientCardView;
struct FacadeSession;

// The economy part of the patient card: the patient's statuses in every economy module
// ("Discount/status") and the company and relative who pay for the patient ("Optional payer").
// Nothing is written for a user of no economy module nor for a patient with neither a status nor
// a default payer. Facade errors pass.
void WriteEconomyPatientPreview(const FacadeSession& session, TPatientCardView& view, int patientId);

} // namespace qor
