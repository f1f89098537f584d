#pragma once

namespace qor {
class TPatientCardView;
}

namespace qor::economydk {

class TEconomyDk;

// The patient's economy data as the module's section of the patient preview: a heading and one
// line per value the patient has; nothing without any.
void WriteEconomySummary(const TEconomyDk& economy, TPatientCardView& view, int patientId);

} // namespace qor::economydk
