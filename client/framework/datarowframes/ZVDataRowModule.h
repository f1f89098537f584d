#pragma once

#include "DataRowFacade.h"
#include "DataRowFrameModule.h"
#include "FacadeSession.h"
#include "ReportRunnerFunction.h"
#include "ZVDRFacade.h"
#include "ZVdaModule.h"

class QAction;

namespace qor {

// The shared base of data modules whose rows are journal data rows of their co-class (used as
// TZVdaModuleOf<Module, TZVDataRowModule>): the data-row facade bound to the party, the session,
// the module's own commands, a row's preview frame, where reports go, the new and overview
// actions with their menu items, the menu in every container unless the module names its menu
// categories, and the module's 32-pixel image.
class TZVDataRowModule : public TZVdaModule, public IDataRowFrameModule {
    Q_OBJECT

public:
    // An action of the module: its name, caption, hint and the name of its menu item.
    struct TActionTexts {
        QString name;
        QString caption;
        QString hint;
        QString menuItem;
    };

    TZVDataRowModule(QObject* owner, TZVBusDispatcher& bus, const DataRowModule& rows);
    ~TZVDataRowModule() override;

    const TZVDRFacade& Facade() override;
    // The party's session; qor::Exception without a party or session.
    FacadeSession Session() const;
    void RunCommand(TModuleCommand kind, TViewState viewState, int dataRowID = -1) override;
    // The header of the row's version (-1 the newest) with the module's image and caption, then
    // the module's rows (WritePreviewRows); returns the row.
    std::unique_ptr<DataSet> FillPreview(TfrmDataRowPreViewRich& preview, int dataRowID, int version) override;
    // A data-row preview owned by owner with the newest version of the row; nothing is left
    // behind when filling fails.
    QWidget* CreatePreview(QWidget* owner, int dataRowID);
    // Where reports go (the report manager's choice by default).
    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }

protected:
    // The preview's caption and its rows of the row's current record.
    virtual QString PreviewCaption() const = 0;
    virtual void WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row) = 0;
    // The preview frame (mcPreView) of the command's row and the mini panel containers (casebooks).
    void AddPreviewFrame();
    const TReportRunner& ReportRunner() const { return m_reportRunner; }
    QAction* NewAction() const { return m_newAction; }
    QAction* OverviewAction() const { return m_overviewAction; }
    // From the module's constructor: the new action (category "catNew", mcNew in vsNew; it gets
    // the module overlay, its plain image index is kept) under Create and the overview action
    // (category "catOverView", mcOverView) under View, both with the image of that index.
    void AddRowActions(const TActionTexts& newRow, const TActionTexts& overview, int imageIndex);
    // The navigator item in the casebook group with the overview and new actions.
    TZVNavigatorItem* AddCasebookNavigatorItem(TZVCustomTreeNavigator* navigator, int tag);

private:
    QAction* m_newAction = nullptr;
    QAction* m_overviewAction = nullptr;
    TZVDRFacade m_facade;
    TReportRunner m_reportRunner;
};

} // namespace qor
