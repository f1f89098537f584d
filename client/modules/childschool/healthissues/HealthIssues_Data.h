#pragma once

#include "IndicatedModule.h"
#include "ZVActionManager.h"
#include "ZVDataRowModule.h"

#include <QMenu>
#include <QSize>

#include <memory>

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;

inline const QString kHealthIssuesCardReport = QStringLiteral("HealthIssues_Card1");
inline const QString kHealthIssuesListReport = QStringLiteral("HealthIssues_List1");
inline const QString kTrackingListReport = QStringLiteral("HealthIssueTracking_List1");
inline const QString kTrackingCardReport = QStringLiteral("HealthIssueTracking_Card1");

struct TTrackingFilter;

// The health issues module: a child's health issues in the casebook, each picked from a register
// of the casebook type (the HealthIssue and AdminHealthIssues facades), and the school tracking
// list of the unit's issues in "My work". Actions, menus and navigator items of both containers,
// the frames by command (the overview is the tracking list in "My work"), the preview of a row
// (command kind 8, also for the modules that link to health issues), the journal lines, the
// printouts and the indicator button shown while the casebook has health issues (a changed row
// leaves it as it is).
class TZVHealthIssuesData : public TZVIndicatedModuleOf<TZVHealthIssuesData, TZVDataRowModule, kIndicatorSkipsChanges> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miHealthIssue;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextMyWork | kContextCasebook;
    static constexpr int kImageIndex = 25;
    static constexpr QSize kMiniDefaultSize{470, 100};

    // Caption "Health issue".
    explicit TZVHealthIssuesData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVHealthIssuesData() override;

    // The registers of the party's casebook type, active or not.
    std::unique_ptr<DataSet> Registers() const;
    std::unique_ptr<DataSet> RegisterItems(int healthIssuesListId) const;
    std::unique_ptr<DataSet> IssueTypes() const;
    // At most maxRows of the casebook's issues, newest first.
    std::unique_ptr<DataSet> MiniRows(int maxRows) const;
    // The login unit's tracked issues, all or the newest maxRows.
    std::unique_ptr<DataSet> TrackingRows() const;
    std::unique_ptr<DataSet> UnitMiniRows(int maxRows) const;
    std::unique_ptr<DataSet> Schools() const;
    std::unique_ptr<DataSet> SchoolYears() const;
    std::unique_ptr<DataSet> Classes(int schoolYearId, int schoolId) const;
    // Whether the party's casebook has health issues.
    bool HasRows() const;
    // Discontinues that version with the party's care provider and working date.
    void DiscontinueHealthIssue(int dataRowID, int version, const QString& comment, const QString& endDate) const;

    // The rows in one printout, those still current (no end date, not discontinued) first.
    // "HealthIssues_Card1" answers the print's result, any other name prints the list and answers
    // true whatever the dialog did.
    bool PrintHealthIssues(const QString& reportName, DataSet& rows, bool directPrint);
    bool PrintCard(DataSet& row, bool directPrint) override;
    // The tracking rows the filter passes: "HealthIssueTracking_List1" prints them in one list
    // (code number, patient, register, issue, debut, comment) and answers true whatever the dialog
    // did; any other name prints them as the card of the patient's issue and answers the print's
    // result.
    bool PrintTracking(int patientId, const TTrackingFilter& filter, bool directPrint, DataSet& rows, const QString& reportName);

    TZVActionManager* GetActionManager(ContainerType kind) override;
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    void AttachModuleList(TZVImageViewList* list) override;
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;
    // The head (name, debut, end), the issue type, the comment and the discontinuation.
    void RenderDataRowPreview(IDataRow& target) override;

protected:
    bool HasIndicatedRows() const override { return HasRows(); }
    QString PreviewCaption() const override;
    // "Register", "Name", "Debut", "Ended", "Tracking", "Comment", then "Discontinued" when it was.
    void WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row) override;

private:
    void AddFrames();

    QAction* m_trackingAction;
    TZVActionManager m_trackingActions;
    QMenu m_trackingMenu;
};

// The register's name in the registers (HealthIssuesListID compared as text; the last of several);
// empty when it is not among them.
QString RegisterName(DataSet& registers, const DataSet& row);

// The health issues module of the frame; qor::Exception for a frame of another module.
TZVHealthIssuesData& HealthIssuesModuleOf(const class TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterHealthIssuesModule();

} // namespace qor
