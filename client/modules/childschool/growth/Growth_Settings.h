#pragma once

#include "ZVSettingsFrame.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QListWidgetItem;

namespace qor {

// The "Growth" page of the settings dialog: the default chart of each chart kind (school
// health care, children) and whether the overview hides its IsoBMI column. At most one chart of
// the list is checked; switching kinds remembers the check of the kind left while the page
// lives. Saving writes the default of the kind shown (its checked chart, 99 for none) and the
// IsoBMI choice when it was changed.
class TZVGrowthSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 15006;

    explicit TZVGrowthSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // The first time: the kinds, the school charts with the stored check, the IsoBMI choice.
    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

    QComboBox& GraphKinds() const { return *m_cmbGraph; }
    QListWidget& Charts() const { return *m_chkListGraph; }
    QCheckBox& HideIsoBmi() const { return *m_chkIso; }

private:
    bool ChildrenShown() const;
    const QString& ShownKey() const;
    int CheckedChart() const;
    void FillChartList();
    void RestoreCheck(int remembered);
    void cmbGraphChange();
    void chkListGraphClickCheck(QListWidgetItem* item);

    QComboBox* m_cmbGraph;
    QCheckBox* m_chkIso;
    QListWidget* m_chkListGraph;
    int m_schoolIndex = -1;
    int m_childIndex = -1;
    bool m_checkClicked = false;
    bool m_isoChanged = false;
    int m_shownKind = 0;
};

} // namespace qor
