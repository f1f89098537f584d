#pragma once

#include "Diagnose_Data.h"
#include "ZVListMiniFrame.h"

namespace qor {

class DataSet;
class TZVDynamicMiniModuleGrid;

// The patient's newest diagnoses in a mini panel, each followed by its complements: the contact
// or the chronic diagnoses in the frame's grid, or both as the captioned groups "Chronic
// diagnoses" and "Contact diagnoses" sharing the frame's lines. Asks for one diagnosis more than
// fits, so a cut list ends with "more...".
class TfrmDiagnoseMini : public TZVListMiniFrame {
    Q_OBJECT

public:
    static constexpr int kColumnCount = 6;

    TfrmDiagnoseMini(QWidget* owner, TDiagnoseMiniVariant variant, TZVBusDispatcher& bus = ApplicationBus());

    TDiagnoseMiniVariant Variant() const { return m_variant; }
    // The groups of the combined variant; null before its first load.
    TZVDynamicMiniModuleGrid* GroupGrid() const { return m_groupGrid; }

    // Facade errors pass.
    void LoadData() override;
    QString GetNewCaption() const override;

private:
    struct TLatest;

    TLatest LoadLatest(bool chronic, int maxRows) const;
    void FillSingle(bool chronic, int maxRows);
    void BuildGroups(int maxRows);

    TDiagnoseMiniVariant m_variant;
    TZVDynamicMiniModuleGrid* m_groupGrid = nullptr;
};

} // namespace qor
