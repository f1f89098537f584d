#pragma once

#include "ModuleDataExchange.h"
#include "ZvStoredPlannerView.h"

#include <QList>
#include <QString>

#include <optional>

class QComboBox;

namespace qor {

class TfrmPreViewRich;
class TRegItem;
class TSPBasePlanner;
class TSPPlanItem;
class TZVDataRowLinkList;
class TZVFrame;
class TZVPlannerSource;
class TzvDragObject;
class TzvUnitsCache;
struct TzvSlotCode;

// What the planner overview asks of the planner module: the shared source, caches and settings,
// the named views, the appointment codes and the commands on appointments. Opening the
// appointment edit frame (new or changed appointment) is the module's: it builds the module
// command and the container opens the edit frame for it.
class IPlannerOverviewHost {
public:
    virtual ~IPlannerOverviewHost() = default;

    virtual TZVPlannerSource& Source() = 0;
    virtual TzvUnitsCache& UnitsCache() = 0;
    // The planner's settings item of the user ("dbUser\Module\miPlanner").
    virtual TRegItem& SettingsRoot() = 0;
    // The unit of the session and the logged-in user.
    virtual int SessionUnitID() const = 0;
    // The session's name of a unit; none for a unit the session does not know.
    virtual std::optional<QString> UnitName(int unitId) = 0;

    // Named views, in the module's list order; a new one is appended with its Index its place.
    virtual QList<TzvStoredPlannerView>& StoredViews() = 0;
    virtual TzvStoredPlannerView& AddStoredView() = 0;
    // Rebuilds the module's menu of named views and tells the container.
    virtual void RebuildViewMenu() = 0;
    // "My planner": the logged-in user in the session's unit, one day, grouped by resource.
    virtual TzvStoredPlannerView OwnPlannerView() = 0;
    virtual QString OwnPlannerCaption() const = 0;
    // The view "Show in new view" opens.
    virtual TzvStoredPlannerView& TemporaryView() = 0;
    // Writes the view's keys below the path of the planner's settings item.
    virtual void WriteStoredView(const TzvStoredPlannerView& view, const QString& path) = 0;

    // Nullptr for an unknown code.
    virtual const TzvSlotCode* FindCode(int codeId) = 0;
    virtual const TzvSlotCode* FindCodeByName(const QString& name) = 0;
    // "<No type>", then every active code with its colour and description, its id as item data.
    virtual void FillCodeColorBox(QComboBox& combo) = 0;

    // The appointment edit frame for a new appointment in the grid's selected cells (or at the
    // drop position of the drag object), and for the grid's first selected item.
    virtual void NewAppointment(TZVFrame& frame, TSPBasePlanner* grid, TzvDragObject* dragObject) = 0;
    virtual void EditAppointment(TZVFrame& frame, TSPBasePlanner& grid) = 0;
    virtual void ViewAppointment(TZVFrame& frame, TSPPlanItem& item) = 0;
    // On the grid's first selected item; each reloads the days concerned.
    virtual void ToggleArrived(TZVFrame& frame, TSPBasePlanner& grid) = 0;
    virtual void ToggleCancelled(TZVFrame& frame, TSPBasePlanner& grid) = 0;
    virtual void DeleteAppointmentItem(const QString& itemId) = 0;
    virtual void PrintAppointmentCard(const QString& itemId, int version) = 0;
    virtual void OpenCasebook(const QString& itemId) = 0;
    virtual void RunMacro(const QString& itemId) = 0;
    // The item's appointment as an exchange document of the type; none when it cannot be read.
    virtual std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> MakeExchangeDocument(TSPPlanItem& item,
                                                                                              const QString& type) = 0;
    virtual void SavePastedAppointments(ModuleDataExchange::TXMLQorModuleDataExchange& document) = 0;

    // The appointment's patients and its linked data rows.
    virtual void AddAppointmentLinks(TZVDataRowLinkList& links, const QString& itemId) = 0;
    virtual void RenderAppointmentPreview(TfrmPreViewRich& preview, const QString& itemId) = 0;
    virtual void UnregisterPreview(TfrmPreViewRich& preview) = 0;
};

} // namespace qor
