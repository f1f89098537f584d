#pragma once

#include "ZVSettingsFrame.h"

class QButtonGroup;
class QLineEdit;
class QSpinBox;

namespace qor {

// The patient attributes module's page of the settings dialog: the most patients a search lists
// (edtPatList with the up-down UpDown1, 0 to 9999 in steps of 50) and the search field focused
// first (rdoDefaultFocus: "Patient ID", "Date of birth", "Name"). Saving writes only the values
// the user changed since the page was loaded.
class TZVPatientattributesSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    // 410 x 297, help context 104006, caption "Patient".
    explicit TZVPatientattributesSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // False when the number of patients is neither blank nor a whole number.
    bool ValidatePage() override;
    // Writes "DefaultFocus" and "DefaultSearchNumber" (a blank edit as 0) where changed. Exception,
    // with nothing written, when the number of patients is not a whole number.
    void SavePage() override;
    void CancelPage() override {}
    // The first time: loads both values from the module's settings and clears every change mark.
    void ActivatePage() override;

private:
    void BindSettings();

    QLineEdit* m_edtPatList = nullptr;
    QSpinBox* m_upDown = nullptr;
    QButtonGroup* m_rdoDefaultFocus = nullptr;
};

} // namespace qor
