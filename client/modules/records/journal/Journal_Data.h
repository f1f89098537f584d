#pragma once

#include "FacadeSession.h"
#include "JourData.h"
#include "ZVdaModule.h"

#include <QHash>
#include <QSet>
#include <QSize>
#include <QPointer>
#include <QList>
#include <memory>

class QAction;

namespace qor {

class DataSet;

// Module notifications of the journal (1039): the rows changed and views render again; a reload
// is due and views call ReloadIfPending.
inline constexpr int kJournalRowsChanged = 0;
inline constexpr int kJournalReloadDue = 1;
// Posted by the settings page when the hidden-content modules changed.
inline constexpr int kJournalCompressedViewChanged = -1;

// The module's facade operations, with the party's session.
FacadeSession JournalSession(const TZVParty& party);

// A journal module offered in the module filter or the settings page: its caption and id.
struct TJournalModuleChoice {
    QString caption;
    int moduleId = 0;
};

// The casebook journal, module miJournal: one shared row list of the party's data rows of
// every data-row module, loaded from the Journal facade when a view first asks, each row bound
// to the container's module of its id, which renders it on first use together with the other
// rows of that module still to render; those rendered go back to the server's cache in one call. The bus keeps the list current;
// a party filter change empties it and announces a reload (kJournalReloadDue), which the views make through ReloadIfPending.
// Frames: mcOverView the chronological records view (parameter "Filter": dates from the link
// clipboard), mcSettings the settings page, mcCustom1 the casebook entries privacy view;
// the mini panel "Number of entries" (the timeline of the casebook's entries).
class TZVJournalData : public TZVdaModuleOf<TZVJournalData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miJournal;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextCasebook;
    // A module's first rendering of rows without a cache covers this many, the screen a view
    // shows first; its second covers the rest.
    static constexpr int kFirstRenderBatch = 40;
    // The size an overview page gives the journal's mini panel at first.
    static constexpr QSize kMiniPanelSize{300, 110};

    explicit TZVJournalData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    const TDataRowListPtr& Rows() const { return m_rows; }
    bool Loaded() const { return m_loaded; }
    bool ReloadPending() const { return m_reloadPending; }

    // Fetches the journal when the list is empty; with clearCache every row renders afresh.
    // Facade errors pass out.
    void Load(bool clearCache);
    void ReloadIfPending();
    // The journal modules (ids 1 to 31) of the casebook the user may see, in the module list's order.
    QList<TJournalModuleChoice> ModuleFilterList() const;

    // TZVdaModule
    void StartMessages() override;
    QMenu* GetMainMenu() override;
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;

    // TZVBusClient
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowDeleted(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoPartyFilterChanged() override;
    void DoPartyClosed() override;

private:
    struct TModuleOrder {
        int moduleId = 0;
        int sortorder = 0;
    };

    static QList<TModuleOrder> SessionModuleList(const FacadeSession& session, int journalTypeId);
    void BindRenderers();
    void BuildRows(DataSet& records);
    void RenderWithModuleRows(TZVDataRow& row);
    // The row and up to most - 1 other rows of its module still to render, the nearest first.
    QList<TZVDataRow*> RowsToRender(TZVDataRow& row, int most) const;
    void SaveToCache(const QList<TZVDataRow*>& rendered) const;
    void RefreshRow(int dataRowID);
    void OpenOverview(const QString& params);

    TDataRowListPtr m_rows = std::make_shared<TZVDataRowList>();
    bool m_loaded = false;
    bool m_reloadPending = false;
    bool m_opened = false;
    QList<TModuleOrder> m_moduleList;
    QHash<int, QPointer<TZVdaModule>> m_renderers;
    // The modules that rendered rows since the rows were read.
    QSet<int> m_modulesRendered;
    QAction* m_viewJournal;
    QAction* m_sendTo;
    QAction* m_menuItem;
};

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterJournalModule();

} // namespace qor
