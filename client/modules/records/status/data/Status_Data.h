#pragma once

#include "FacadeSession.h"
#include "StatusCheckFacade.h"
#include "ZVdaModule.h"

#include <functional>
#include <memory>

class QAction;
class QTextDocumentFragment;

namespace qor {

class DataSet;
class TZVReportManager;
class TfrmDataRowPreViewRich;

inline const QString kStatusCardReport = QStringLiteral("Status_Card1");
inline const QString kStatusListReport = QStringLiteral("Status_List1");
inline const QString kStatusGridReport = QStringLiteral("Status_Grid1");

// Parameters of the module's commands: a new status check of that template in that casebook type.
inline const QString kStatusTemplateParam = QStringLiteral("Templateid");
inline const QString kStatusJournalTypeParam = QStringLiteral("JTypeid");
inline const QString kStatusTermNameParam = QStringLiteral("TermName");

// Runs a filled report: directly on the last chosen printout, or letting the user choose one.
using TStatusReportRunner = std::function<bool(TZVReportManager& report, bool directPrint)>;

// The status-check module: examination forms filled in from templates (the StatusCheck facade),
// its frames by command (made by the frame libraries through StatusFrameMakers), its commands
// and captions, the mini panels' variants and parameters, the preview and journal lines of a
// status check and its printouts.
class TZVStatusData : public TZVdaModuleOf<TZVStatusData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miStatus;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextCasebook;
    static constexpr int kImageIndex = 49;
    static constexpr int kTableImageIndex = 52;

    // Caption "Status check".
    explicit TZVStatusData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVStatusData() override;

    // The party's session; qor::Exception without a party or session.
    FacadeSession Session() const;

    // The casebook type's templates (TermID, TermName).
    std::unique_ptr<DataSet> Templates(int journalTypeID) const;
    // A status check's newest version (-1) or that version: its row and its items.
    StatusCheckFacade::StatusCheckRecord StatusCheck(int dataRowID, int version = -1) const;

    // Fills the preview with the status check's version (-1 the newest) and returns its row.
    std::unique_ptr<DataSet> FillPreview(TfrmDataRowPreViewRich& preview, int dataRowID, int version);
    // A data-row preview owned by owner with the newest version; nothing is left behind when
    // filling fails.
    QWidget* CreatePreviewFrame(QWidget* owner, int dataRowID);
    // The items (ItemFields) as a three-column table: name ("*" before a remarked one), value and
    // comment on one line, by SortOrder; remarked items in the highlight style, every cell struck
    // out for a deleted check.
    static QTextDocumentFragment BuildItemTable(DataSet& items, bool deleted = false);

    // Prints the items of the rows (status-check rows, with Comment or SectionComment), one
    // record per item, rows by DataDate. "Status_Card1" answers the print's result (the last
    // chosen printout is kept for the following cards), any other name true.
    bool PrintStatusChecks(const QString& reportName, bool directPrint, DataSet& items, DataSet& rows);
    // Where reports go (the report manager's choice by default).
    void SetReportRunner(TStatusReportRunner runner) { m_reportRunner = std::move(runner); }
    // Runs a filled report of the module's frames through the runner.
    bool RunReport(TZVReportManager& report, bool directPrint);

    // Runs the module's own command of that kind for the data row (-1 for none).
    void RunCommand(TModuleCommand kind, TViewState viewState, int dataRowID = -1);

    // A mini panel's parameter text gives its template's name (the module caption for a template
    // the casebook type does not offer); a command "Status check", with " - " and the template's
    // name for a new check of a template the casebook type "JTypeid" offers.
    QString GetCommandCaption(const QString& commandText) const override;
    // "Overview", "New", "Table", then a "New" per template of the party's casebook type.
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;
    // The module's menu as built.
    QMenu* GetMainMenu() override { return &MainMenu(); }
    QMenu* GetNavigatorPopup(TZVNavigatorItem* node, bool& useDefault) override;
    bool EditMiniParams(ContainerType kind, const TMiniParams& params, TMiniParams& result) override;
    // The check's title and comment, then its item table; struck out for a deleted check.
    void RenderDataRowPreview(IDataRow& target) override;

private:
    void AddFrames();
    void AddMenus();
    // The template's name in the casebook type; empty when it offers no such template.
    QString TemplateName(int journalTypeID, int templateID) const;

    QAction* m_newStatus;
    QAction* m_overview;
    QAction* m_table;
    std::unique_ptr<QMenu> m_navigatorPopup;
    TStatusReportRunner m_reportRunner;
};

// The status module of the frame; qor::Exception for a frame of another module.
TZVStatusData& StatusModuleOf(const class TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterStatusModule();

} // namespace qor
