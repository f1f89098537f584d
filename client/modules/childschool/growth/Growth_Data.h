#pragma once

#include "ZVDataRowModule.h"

#include <QDateTime>

#include <memory>
#include <optional>

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;

inline const QString kGrowthCardReport = QStringLiteral("Growth_Card1");
inline const QString kGrowthListReport = QStringLiteral("Growth_List1");

// The module's settings below ModuleSettingsPath(miGrowth): 1 hides the IsoBMI column, 0 shows
// it; the default school and children's charts, indexes into GetSchoolCharts and GetChildCharts.
inline const QString kIsoBmiSetting = QStringLiteral("IsoBmi");
inline const QString kDefaultSchoolGraphSetting = QStringLiteral("DefaultSchoolGraph");
inline const QString kDefaultBVCGraphSetting = QStringLiteral("DefaultBVCGraph");
// The default chart setting's value when no chart is the default.
inline constexpr int kNoDefaultChart = 99;
// The full settings path of one of the keys above.
QString GrowthSettingPath(const QString& key);

// The growth charts the workstation offers; with the US chart the editor records no puberty
// findings.
struct TGrowthCharts {
    bool swedish = true;
    bool us = false;
};

// The growth module: a child's growth measurements, puberty findings and comments as journal
// rows of the Growth facade, the parents' data of the patient, their frames by command, the row
// preview, the journal table and the printouts. The overview (mcOverView), the chart
// (mcCustom1), the settings page, the view and the mini panel are added by their own units.
class TZVGrowthData : public TZVdaModuleOf<TZVGrowthData, TZVDataRowModule> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miGrowth;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextCasebook;
    static constexpr int kImageIndex = 60;
    static constexpr int kGraphImageIndex = 24;

    // Caption "Growth".
    explicit TZVGrowthData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVGrowthData() override;

    // The party's patient: birth date (the empty date when unknown), sex and whole years today
    // (none without an age text).
    QDateTime PatientBirthDate() const;
    QString PatientSex() const;
    std::optional<int> PatientAgeYears() const;

    // The patient's parents' data: one record, none when none was saved.
    std::unique_ptr<DataSet> ParentData() const;
    // Stores the one record of record as the patient's parents' data.
    void SaveParentData(DataSet& record) const;
    // The day's bookings of the patient with the login user and the patient's contacts in the
    // casebook (DataDate, Name), for the editor's times.
    std::unique_ptr<DataSet> DayBookings(const QDateTime& date) const;
    std::unique_ptr<DataSet> DayContacts(const QDateTime& date) const;

    const TGrowthCharts& InstalledCharts() const { return m_charts; }
    void SetInstalledCharts(const TGrowthCharts& charts) { m_charts = charts; }

    // Prints growth rows, newest first, under the report item: "Growth_Card1" answers the print's
    // result, "Growth_List1" prints them as one list and answers true whatever the dialog did.
    bool PrintRows(const QString& reportName, DataSet& rows, bool directPrint);
    bool PrintCard(DataSet& row, bool directPrint) override;

    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    // The row's values as a two-column table, crossed out when the row is deleted.
    void RenderDataRowPreview(IDataRow& target) override;
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;
    QMenu* GetNavigatorPopup(TZVNavigatorItem* node, bool& useDefault) override;

protected:
    QString PreviewCaption() const override;
    void WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row) override;

private:
    void AddGraphAction();
    void AddFrames();

    TGrowthCharts m_charts;
    QAction* m_graph = nullptr;
    std::unique_ptr<QMenu> m_navigatorPopup;
};

// The growth module of the frame; qor::Exception for a frame of another module.
TZVGrowthData& GrowthModuleOf(const class TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterGrowthModule();

} // namespace qor
