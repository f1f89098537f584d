#pragma once

#include "FacadeSession.h"
#include "GroupFacade.h"
#include "ReportRunner.h"
#include "ZVdaModule.h"

#include <QString>
#include <functional>

class QAction;

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TZVModuleFrame;

inline const QString kGroupsParam = QStringLiteral("Groups");
inline const QString kAppointsParam = QStringLiteral("Appoints");
inline const QString kPresenceParam = QStringLiteral("Presence");
inline const QString kAppointmentCardReport = QStringLiteral("GroupApp_Card1");
// The printout of what a group view shows.
inline const QString kGroupCardReport = QStringLiteral("Groups_Card1");

// The group treatment module: groups of patients and care users, their appointments and the
// attendance of each. Commands carry one of the parameters "Groups", "Appoints" or "Presence";
// it chooses the frame, and the DataRowID is a group id or an appointment id. The planner asks
// it for an appointment's preview (mcPreView with "Appoints") and its cards (mcCustom1).
class TZVGroupsData : public TZVdaModuleOf<TZVGroupsData> {
    Q_OBJECT
public:
    static constexpr TModuleID kModuleID = TModuleID::miGroups;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextMyWork | kContextCasebook |
                                                           kContextPatientAdm;
    static constexpr int kImageIndex = 23;

    explicit TZVGroupsData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    // The party's session; qor::Exception without a party or session.
    FacadeSession Session() const;

    // Fill the preview the caller owns; the full forms also list the members or participants.
    GroupFacade::GroupRecordsets RenderGroupPreview(TfrmPreViewRich& target, int groupId, bool full) const;
    void RenderAppointmentPreview(TfrmPreViewRich& target, int appointmentId, bool full) const;
    // The appointment-card dialog for the appointment, restricted to the party's patient in a
    // casebook or patient administration; false when it was not shown or was cancelled.
    bool ShowAppointmentCards(int appointmentId);

    // Runs the module's command through the container; a parameter with the value "True".
    void RunGroupsCommand(TModuleCommand kind, TViewState viewState, int dataRowId, const QString& param);

    QAction* ViewGroupsAction() const { return m_viewGroups; }
    QAction* NewGroupAction() const { return m_newGroup; }
    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }
    const TReportRunner& ReportRunner() const { return m_reportRunner; }

    // The base's menu; in a casebook without the item muNewGroup.
    QMenu* GetMainMenu() override;
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;

private:
    void AddFrames();
    bool InPatientContainer() const;
    void BeginPreview(TfrmPreViewRich& target, const QString& title) const;

    QAction* m_viewGroups;
    QAction* m_newGroup;
    QAction* m_newMenuItem;
    TReportRunner m_reportRunner;
};

// The text of a module command; a parameter with the value "True". Without a view state the
// command carries neither view state nor row.
QString GroupsCommandText(TModuleCommand kind, TViewState viewState, int dataRowId, const QString& param);
// The groups module of a frame's owner chain; qor::Exception when it is another.
TZVGroupsData& GroupsModuleOf(const TZVModuleFrame& frame);
// Adds the module's class to the process's registry once; true when it was added.
bool RegisterGroupsModule();

} // namespace qor
