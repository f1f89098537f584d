#pragma once

#include "PatientAttributesMiniFrame.h"

namespace qor {

class TZVMiniStringGrid;

// The patient attributes module's grid panel on overview pages. Its variant, the mini
// parameter, chooses what it lists: "0", "-1:", "" or any other text the party's patient's
// address and contact data ("Patient attributes"), "2" the family doctor ("Family doctor"), "3"
// the patient codes ("Patient codes"). The grid, grdPatient, fills the panel.
class TfrmPatientAttributes2Mini final : public TPatientAttributesMiniFrame {
    Q_OBJECT

public:
    explicit TfrmPatientAttributes2Mini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPatientAttributes2Mini() override;

    // Takes the caption and column widths of the bound variant.
    void BindToModule(const TModuleFrameBinding& binding) override;

    // Each fills the grid from the server; facade errors pass out, with the grid shown.
    void LoadData() override;
    void RefreshData() override;
    // Fills the grid for value 6 in variant "0", and for the value that equals a numeric variant.
    void DoModuleNotify(int value) override;

private:
    enum class TContent { Address, FamilyDoctor, Codes };

    TContent Content() const;
    void ApplyVariant();
    void FillByVariant();
    void FillAddress();
    void FillFamilyDoctor();
    void FillCodes();

    TZVMiniStringGrid* m_grid;
};

} // namespace qor
