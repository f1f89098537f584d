#pragma once

#include "GraphSettingsPage.h"
#include "SubPagedSettingsFrame.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace qor {

class TRegItem;
class TZVSilService;

// A region of the drug-database service.
struct TPrescriptionRegion {
    int id = -1;
    QString name;
};
// The valid regions of the drug-database service; none when no service answered.
using TPrescriptionRegionSource = std::function<std::optional<QList<TPrescriptionRegion>>()>;
// The valid regions of the service that the connection reaches; none when no service answers or
// it gives no regions.
std::optional<QList<TPrescriptionRegion>> ValidRegionsOf(TZVSilService& service);
// Installs where the settings page reads the regions from; an empty source means the session's
// drug-database service (ValidRegionsOf the common service connection).
void SetPrescriptionRegionSource(TPrescriptionRegionSource source);

// "Prescription (SV)" in the settings dialog: "Prescribe" (interactions, default output, articles,
// checks and region), "Graph" (the six bar colours and the zoom) and "e-Prescription" (prescriber
// type, the codes the server keeps for the user and unit, fee, account and print reminder). Values
// load at the first activation; OK writes them all when anything changed and tells the module.
class TZVPrescriptionSettingsFrame : public TSubPagedSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kMaxFee = 999;
    static constexpr int kSettingsSaved = 77;

    explicit TZVPrescriptionSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVPrescriptionSettingsFrame() override;

    QString GetPageCaption(int index) const override;
    void SavePage() override;
    void CancelPage() override {}

    QComboBox& PrescriberType() const { return *m_prescriberType; }
    QComboBox& Region() const { return *m_region; }
    QComboBox& BarColor(int index) const { return *m_graph->BarColor(index); }
    QRadioButton& ZoomButton(int index) const { return *m_graph->ZoomButton(index); }
    QRadioButton& AccountButton(int index) const { return *m_account[size_t(index)]; }
    QSpinBox& Fee() const { return *m_fee; }
    QCheckBox& TemplateTab() const { return *m_templateTab; }
    QLabel& CodeLabel(int index) const { return *m_codes[size_t(index)]; }

private:
    QWidget* BuildPrescribePage();
    QWidget* BuildGraphPage();
    QWidget* BuildPrescriptionPage();
    TRegItem& SettingsItem() const;
    void Load() override;
    void LoadPrescriberCodes();
    void MarkChanged() { SetModified(true); }

    QRadioButton* m_sortByName = nullptr;
    QRadioButton* m_sortByClass = nullptr;
    QCheckBox* m_showAB = nullptr;
    QComboBox* m_output = nullptr;
    QCheckBox* m_showPrinter = nullptr;
    QCheckBox* m_showArticles = nullptr;
    QCheckBox* m_calculateDDD = nullptr;
    QCheckBox* m_checkCurrent = nullptr;
    QCheckBox* m_templateTab = nullptr;
    QComboBox* m_region = nullptr;
    TGraphSettingsPage* m_graph = nullptr;
    QComboBox* m_prescriberType = nullptr;
    std::array<QLabel*, 4> m_codes{};
    QSpinBox* m_fee = nullptr;
    std::array<QRadioButton*, 3> m_account{};
    QCheckBox* m_reminder = nullptr;
    bool m_serviceAnswered = false;
};

} // namespace qor
