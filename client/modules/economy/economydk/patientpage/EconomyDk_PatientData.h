#pragma once

#include "ZVStoredPosForm.h"

namespace qor {
class TZVEconomyDkData;
}

namespace qor::economydk {

class TfrmEconomyDkPatientAttributes;

// The patient's economy page as a dialog: OK stores the input when it passes the check and
// keeps the dialog open otherwise.
class TfrmEconomyDkPatientData : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 125106;

    TfrmEconomyDkPatientData(TZVEconomyDkData& module, int patientId, QWidget* owner = nullptr);

    TfrmEconomyDkPatientAttributes& Page() const { return *m_page; }
    // Stores and closes with OK; leaves the dialog open when the check fails.
    void btnOKClick();

private:
    TfrmEconomyDkPatientAttributes* m_page;
};

} // namespace qor::economydk
