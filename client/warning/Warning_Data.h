#pragma once

#include "FacadeSession.h"
#include "IndicatedModule.h"
#include "ZVDRFacade.h"

#include <functional>
#include <memory>

class QAction;

namespace qor {

class DataSet;
class TZVReportManager;
class TfrmDataRowPreViewRich;

inline const QString kWarningCardReport = QStringLiteral("Warning_Card1");
inline const QString kWarningListReport = QStringLiteral("Warning_List1");

// Runs a filled report: directly on the last chosen printout, or letting the user choose one.
using TWarningReportRunner = std::function<bool(TZVReportManager& report, bool directPrint)>;

// The warning module: the casebook's warnings (the Warning facade: data rows and its own
// operations), their frames by command, the preview and print of warnings, the indicator button
// shown while the patient has current warnings, and the pop-up of the current warnings when the
// casebook of a living patient opens.
class TZVWarningData : public TZVIndicatedModuleOf<TZVWarningData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miWarning;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextCasebook;
    static constexpr int kImageIndex = 56;

    // Caption "Warning".
    explicit TZVWarningData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVWarningData() override;

    // The module's data-row facade, bound to its party (EnsureFacade).
    const TZVDRFacade& Facade();
    // The party's session; qor::Exception without a party or session.
    FacadeSession Session() const;

    // Whether the party's casebook has current warnings.
    bool HasWarnings() const;
    // Discontinues that version with the party's care provider and working date.
    void Discontinue(int dataRowID, int version, const QString& comment) const;
    // The current warnings in the pop-up, newest first; nothing without any. A failed read is
    // reported in an error box.
    void ShowPopUp();
    // A data-row preview owned by owner with the newest version of the warning; nothing is left
    // behind when filling fails.
    QWidget* CreatePreview(QWidget* owner, int dataRowID);
    // Fills the preview with the warning's version (-1 the newest) and returns its row.
    std::unique_ptr<DataSet> FillPreview(TfrmDataRowPreViewRich& preview, int dataRowID, int version);
    // "Warning_Card1" answers the print's result, "Warning_List1" true whatever the dialog did,
    // any other name prints nothing and answers true.
    bool PrintWarnings(const QString& reportName, DataSet& rows, bool directPrint);
    // Where reports go (the report manager's choice by default).
    void SetReportRunner(TWarningReportRunner runner) { m_reportRunner = std::move(runner); }

    // Runs the module's own command of that kind for the data row (-1 for none).
    void RunCommand(TModuleCommand kind, TViewState viewState, int dataRowID = -1);

    // The module's menu as built.
    QMenu* GetMainMenu() override { return &MainMenu(); }
    void AttachModuleList(TZVImageViewList* list) override;
    void FramesetOpened(bool showPopUps) override;
    void RenderDataRowPreview(IDataRow& target) override;

protected:
    bool HasIndicatedRows() const override { return HasWarnings(); }

private:
    void AddFrames();
    void AddMenus();
    // The indicator and the pop-up belong to casebooks only.
    bool InCasebook() const;

    QAction* m_newWarning;
    QAction* m_overview;
    QAction* m_indicator;
    TZVDRFacade m_facade;
    TWarningReportRunner m_reportRunner;
};

// The warning module of the frame; qor::Exception for a frame of another module.
TZVWarningData& WarningModuleOf(const class TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterWarningModule();

} // namespace qor
