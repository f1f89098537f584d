#pragma once

#include "CasePlanFacade.h"
#include "FacadeSession.h"
#include "ModuleCommands.h"
#include "ReportRunner.h"
#include "ViewStates.h"
#include "ZVActionManager.h"
#include "ZVdaModule.h"

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TZVFrame;
class TZVModuleFrame;

// The named parameters of a case module command, in order.
using TCaseCommandParams = QList<std::pair<QString, QString>>;

// What a case preview shows: the case, one of its occasions or one of its activities.
enum class TCasePart { Case = 0, Occasion = 1, Activity = 2 };

// The data module of the case module: a patient's cases with their care plans of occasions and
// activities, in casebooks (the patient's cases) and in "My work" (the unit's cases). Reads and
// writes through the "CasePlan" and "OccasionTemplate" facades; keeps no cases between calls.
class TZVCaseData : public TZVdaModuleOf<TZVCaseData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::micaseplan;
    static constexpr qor::ModuleContexts kModuleContexts = kContextCasebook | kContextMyWork | kContextSettings |
                                                           kContextMiniPanels;
    static constexpr int kActionImageIndex = 8;
    static constexpr auto kPasteLink = QLatin1StringView("PasteLink");
    static constexpr auto kListReport = QLatin1StringView("Case_List1");
    static constexpr auto kPatientListReport = QLatin1StringView("Case_List2");
    static constexpr auto kCardReport = QLatin1StringView("Case_Card1");
    static constexpr int kEditorHelp = 124002;
    static constexpr int kOccasionHelp = 124011;
    static constexpr int kActivityHelp = 124009;

    explicit TZVCaseData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    QAction* NewAction() const { return m_new; }
    QAction* ViewAction() const { return m_view; }
    QAction* SendToAction() const { return m_sendTo; }
    QAction* MyWorkViewAction() const { return m_myWorkView; }

    // The party's session; qor::Exception without one.
    FacadeSession Session() const;

    // A new case in the editor; params (such as "PasteLink") become its parameter text.
    void OpenCaseEditor(const QString& params = QString());
    // Runs the module's command with its view state and parameters from the frame.
    void RunCaseCommand(TZVFrame& sender, TModuleCommand command, TViewState viewState, const TCaseCommandParams& params = {});
    // Opens the case ("IPGUID") in the view, with the extra parameters; nothing without a case.
    void ViewCase(TZVFrame& sender, const QString& caseGuid, const TCaseCommandParams& extra = {});
    // Fills the preview with the case (version -1: the newest), the occasion of sortOrder or the
    // activity of (sortOrderOcc, sortOrder), and hands back the case row shown. The wait state
    // ends also when a call fails.
    std::unique_ptr<DataSet> ShowCasePreview(TfrmPreViewRich& preview, const QString& caseGuid, int version, int sortOrderOcc,
                                             int sortOrder, TCasePart kind);
    // Prints the cases with "Case_List1", "Case_List2" (both true) or "Case_Card1" (the print
    // dialog's result; directPrint skips the dialog).
    bool PrintCases(const QString& reportName, bool directPrint, DataSet& cases);

    // Stores each case (one entry per checked row, repeats allowed) as a deleted next version.
    void DeleteCases(const QList<QString>& caseGuids);
    // Without cases the list "Case_List1" of every case of the user's unit; else one card per case,
    // the first with the print dialog, until one is not printed.
    void PrintOverviewCases(const QList<QString>& caseGuids);

    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }

    // TZVdaModule
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;

private:
    QWidget* CreateCasePreview(QWidget* owner, const TZVOpenModuleCommand& command);
    std::unique_ptr<DataSet> PrintSet(const QString& reportName, DataSet& cases) const;

    // The "My work" overview's own actions (ActionManager2).
    TZVActionManager m_myWorkActions;
    QAction* m_new;
    QAction* m_view;
    QAction* m_sendTo;
    QAction* m_myWorkView;
    TReportRunner m_reportRunner;
};

// "Active", "Pending", "Ended" or "Deviation" for 0, 1, 2 and 4; empty for other values.
QString CaseStatusText(int status);

// The cases an overview deletes: the checked rows' after asking "Do you want to delete %1
// registrations?", else the focused row's after asking for the selected one; none on Cancel.
QList<QString> ConfirmedCaseDeletion(const QList<QString>& checkedCases, const QString& focusedCase);

// The case module of the frame; qor::Exception for a frame of another module.
TZVCaseData& CaseModule(const TZVModuleFrame& frame);

bool RegisterCasePlanModule();

} // namespace qor
