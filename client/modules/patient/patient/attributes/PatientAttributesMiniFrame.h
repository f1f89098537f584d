#pragma once

#include "ZVMiniFrame.h"

namespace qor {

// The base of the patient attributes module's mini panels: activating a panel opens the patient
// attributes overview of the party's patient.
class TPatientAttributesMiniFrame : public TZVMiniFrame {
    Q_OBJECT

public:
    using TZVMiniFrame::TZVMiniFrame;

    // Inherited, then the overview command for the party's patient.
    void OpenOverview() override;

protected:
    // The party's patient; -1 without a party.
    int PatientID() const;
};

} // namespace qor
