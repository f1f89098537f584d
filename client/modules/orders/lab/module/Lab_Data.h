#pragma once

#include "FacadeSession.h"
#include "LabFacade.h"
#include "LabFrames.h"
#include "LabRowTexts.h"
#include "ZVActionManager.h"
#include "ZVdaModule.h"

#include <QDateTime>
#include <QMenu>

#include <functional>

class QAction;

namespace qor {

class DataSet;
class TZVReportManager;
class TfrmDataRowPreViewRich;

inline const QString kLabOrderCardReport = QStringLiteral("Lab_OrderCard1");
inline const QString kLabOrderListReport = QStringLiteral("LabOrder_List1");

// Runs a filled report: directly on the last chosen printout, or letting the user choose one.
using TLabReportRunner = std::function<bool(TZVReportManager& report, bool directPrint)>;

// The lab module: a patient's lab orders and results (the Lab facade) in a casebook, and the
// unit's lab tracking in the user's container. Actions for new orders and results and their
// overviews, menus and navigator items of both containers, the mini panels, the frames by
// command (made by the makers their libraries install, LabFrames.h), the preview of a lab row,
// the sent state of an order and sending an order as a "QorLabOrder" message.
class TZVLabData : public TZVdaModuleOf<TZVLabData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miLab;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextMyWork |
                                                           kContextCasebook | kContextSending;
    static constexpr int kOrderImageIndex = 30;
    static constexpr int kResultImageIndex = 31;

    explicit TZVLabData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVLabData() override;

    // The party's session; qor::Exception without a party or session.
    FacadeSession Session() const;

    // The settings the module keeps, read at creation and on module notification 1.
    bool ShowOrderNavItem() const { return m_showOrderNavItem; }
    bool ShowResultNavItem() const { return m_showResultNavItem; }
    bool SimpleResultMode() const { return m_simpleResultMode; }
    void LoadSettings();

    // Whether that version of the order was sent; sentAt the creation time of the message that
    // decides it (of the last one when only other versions were sent), null when none was.
    TLabSentState GetSentState(int dataRowId, int version, QDateTime& sentAt) const;
    // The date and time text, or the date alone for midnight.
    static QString FormatSampleTime(const QDateTime& value);

    void DoModuleNotify(int value) override;
    void CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command) override;
    TZVActionManager* GetActionManager(ContainerType kind) override;
    void GetMiniVariants(ContainerType framesetKind, QString& caption, bool& visible, QStringList& items) override;
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;
    void RenderDataRowPreview(IDataRow& target) override;
    // Sends the saved order as a "QorLabOrder" message to its laboratory; facade errors pass.
    bool SendDataRow(int dataRowID) override;

    // The row's result or order preview of that version (-1 the newest); answers the row's
    // result or order recordset, empty for a row that is not there (the preview untouched).
    // Facade errors pass.
    FacadeDataSet FillPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version = -1);
    // Prints the order set as the order card "Lab_order" with its line datasets "Lab_item",
    // "Lab_medication", "Lab_copy_to" and "Lab_additional_info"; any report name but
    // kLabOrderCardReport prints nothing. False when nothing was printed.
    bool PrintOrder(const QString& reportName, LabFacade::OrderSet& set, bool directPrint);
    // Runs a report of the party through the runner (the report manager's choice by default).
    bool RunReport(TZVReportManager& report, bool directPrint);
    void SetReportRunner(TLabReportRunner runner) { m_reportRunner = std::move(runner); }

private:
    void AddFrames();
    void AddMenus();
    void RunCommand(TModuleCommand kind, TViewState viewState, bool results);
    QAction* AddWatchAction(const QString& name, const QString& caption, int imageIndex, TModuleCommand kind);
    QWidget* Make(TLabFrame frame, QWidget* owner, const TZVOpenModuleCommand& command);
    QWidget* MakeEditor(QWidget* owner, const TZVOpenModuleCommand& command);
    bool InCasebook() const;

    QAction* m_newOrder;
    QAction* m_newResult;
    QAction* m_orderOverview;
    QAction* m_resultOverview;
    QAction* m_orderNavigator;
    QAction* m_resultNavigator;
    TZVActionManager m_watchActions;
    QAction* m_orderWatch;
    QAction* m_resultWatch;
    QMenu m_watchMenu;
    bool m_showOrderNavItem = false;
    bool m_showResultNavItem = true;
    bool m_simpleResultMode = true;
    TLabReportRunner m_reportRunner;
};

// Adds the module's class to the process's registry once and registers the module's store of
// filed results (LabResultFiling.h); true when the class was added.
bool RegisterLabModule();

} // namespace qor
