/*
 * Keeps a party's chronological records as one shared row list and serves it to the overview and
 * privacy frames. Load fetches the records and BuildRows turns them into rows, whose items are
 * either taken from the cached bytes in the record or rendered later by the module that owns the
 * row. Rows rendered that way are written back to the server's cache. Bus messages about single
 * rows update the list in place, while a filter change empties it and leaves the refill to
 * ReloadIfPending. The module list fetched in StartMessages must be there before rows are built,
 * since it gives them their sort order.
 */
#include "Journal_Data.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "IDataRowBatchRenderer.h"
#include "JourBytes.h"
#include "JournalFacade.h"
#include "JournalModule.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "OpenModuleCommand.h"
#include "PartySession.h"
#include "SessionRights.h"
#include "UserRights.h"
#include "Captions.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"
#include "Zlib.h"
#include "frmJournalOverView.h"
#include "frmJournalSettings.h"
#include "mini/frmJournalMini.h"
#include "privacy/frmDataRowPrivacy.h"

#include <QAction>
#include <QMenu>

namespace qor {

namespace {

namespace Fields = JournalFacade::Fields;

constexpr int kJournalImageIndex = 28;

} // namespace

FacadeSession JournalSession(const TZVParty& party)
{
    return PartySession(&party);
}

// Both actions open the same overview and differ only in the parameter text: empty for the plain
// one, "Filter" for the other. The menu item takes its icon from the view action and triggers it,
// so that action has to be created first.
TZVJournalData::TZVJournalData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_viewJournal(AddModuleAction(QStringLiteral("act07ViewJournal"), tr("Chronological records"), kJournalImageIndex,
                                    TActionCategory::OverView, [this] { OpenOverview(QString()); })),
      m_sendTo(AddModuleAction(QStringLiteral("act44SendTo"), tr("Chronological records"), kJournalImageIndex,
                               TActionCategory::SendTo, [this] { OpenOverview(QStringLiteral("Filter")); })),
      m_menuItem(MenuVisa().addAction(tr("Chronological records")))
{
    SetCaption(tr("Casebook"));
    SetOrgImageIndex(kJournalImageIndex);
    m_viewJournal->setToolTip(tr("Chronological records overview"));
    m_sendTo->setToolTip(tr("Chronological records filtered overview"));
    m_menuItem->setObjectName(QStringLiteral("muViewJournal"));
    m_menuItem->setIcon(m_viewJournal->icon());
    connect(m_menuItem, &QAction::triggered, m_viewJournal, &QAction::trigger);
    // Row messages of every module, including those of non-journal data-row modules.
    SetMessageFlags(kBusAcceptOtherSigned | kBusAcceptOtherChanged | kBusAcceptOtherAdded | kBusAcceptOtherDeleted |
                    kBusNoQueueWithoutFocus);
    // The rows are loaded before the view is made, and the view gets the shared list itself. The
    // text "Filter" must match what the send-to action passes; with any other text the view starts
    // without the filter from links.
    Frames().AddFrame(TModuleCommand::mcOverView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        Load(false);
        auto* view = new TfrmJournalOverView(owner);
        view->SetRows(m_rows);
        view->SetModuleFilterList(ModuleFilterList());
        view->SetFilterFromLinks(command.ParamCommand().GetParamsText() == QStringLiteral("Filter"));
        return view;
    });
    Frames().AddFrame<TZVJournalSettingsFrame>(TModuleCommand::mcSettings);
    // Works on the same row list as the overview, so whichever frame opens first does the fetching
    // and the other finds the rows there.
    Frames().AddFrame(TModuleCommand::mcCustom1, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand&) {
        Load(false);
        auto* view = new TfrmDataRowPrivacyOverView(owner);
        view->SetSourceRows(m_rows);
        return view;
    });
    Frames().AddMiniPanel<TfrmJournalMini>(QStringLiteral("0"), tr("Number of entries"), kMiniPanelSize);
}

// Goes through a module command instead of creating the frame here: the command names this module
// and mcOverView, which leads to the frame function registered in the constructor, and the
// parameter text travels with it.
void TZVJournalData::OpenOverview(const QString& params)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(kModuleID));
    command.SetCommand(TModuleCommand::mcOverView);
    command.ParamCommand().SetParamsText(params);
    ExecuteCommand(this, command.ToString());
}

// The list is emptied first, so that without a party no order of an earlier one remains. It is
// fetched here because BuildRows and ModuleFilterList only read it.
void TZVJournalData::StartMessages()
{
    TZVdaModuleOf::StartMessages();
    m_moduleList.clear();
    if (Party())
        m_moduleList = SessionModuleList(JournalSession(*Party()), Party()->JournalTypeID());
    m_reloadPending = false;
}

// The server's list is the same for every casebook of a session: it is asked once a session
// and casebook type, not at every opening.
QList<TZVJournalData::TModuleOrder> TZVJournalData::SessionModuleList(const FacadeSession& session, int journalTypeId)
{
    static QHash<QString, QList<TModuleOrder>> known;
    // The ticket is part of the key, so a new session asks anew even on the same server. The line
    // break keeps the parts apart: without a separator, ticket "a1" with type 2 and ticket "a"
    // with type 12 would both end in "a12".
    const QString key = QStringList{session.serverName, session.ticket, QString::number(journalTypeId)}.join(u'\n');
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    std::unique_ptr<DataSet> list = FacadeProxy::Call(session, JournalFacade::GetModuleList, journalTypeId);
    QList<TModuleOrder> orders;
    for (list->First(); !list->Eof(); list->Next())
        orders.append({list->FieldByName(Fields::kModuleID).AsInteger(), list->FieldByName(Fields::kSortorder).AsInteger()});
    // Stored only after the whole list was read: a call that throws leaves no entry, and the next
    // opening asks again.
    known.insert(key, orders);
    return orders;
}

// The party's modules are bound when they are used: the container starts each module as it
// creates it, so modules created after the journal are not there yet at its start.
void TZVJournalData::BindRenderers()
{
    m_renderers.clear();
    if (!Party())
        return;
    for (TZVdaModule* module : Party()->GetModules()) {
        // The journal itself is left out, so a row carrying its own module id gets no load
        // callback and cannot lead back here for rendering.
        if (module != this)
            m_renderers.insert(ModuleIDToInt(module->ModuleID()), module);
    }
}

QMenu* TZVJournalData::GetMainMenu()
{
    return &MainMenu();
}

// The links cover the journal modules the party has at the time of this call. The navigator may
// return no item, in which case there is nothing to link.
TZVNavigatorItem* TZVJournalData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    TZVNavigatorItem* item = navigator->AddModuleItem(ngCasebook, ModuleIDToInt(kModuleID), tr("Chronological"), m_viewJournal,
                                                      -1, nullptr);
    if (item && Party()) {
        for (TZVdaModule* module : Party()->GetModules()) {
            if (module != this && IsJournalModule(module->ModuleID()))
                item->AddLinkedModule(ModuleIDToInt(module->ModuleID()));
        }
    }
    return item;
}

void TZVJournalData::GetModuleCommands(ContainerType, TZVOpenModuleCommandList& list)
{
    list.Add(tr("Overview"), TModuleCommand::mcOverView);
}

void TZVJournalData::Load(bool clearCache)
{
    // Rows already held make this a no-op, so frames may call it at every opening. To fetch again
    // the list must be cleared first, as ReloadIfPending does. A journal without records leaves
    // the list empty and is asked for again on the next call.
    if (m_rows->Count() > 0 || !Party())
        return;
    std::unique_ptr<DataSet> records = FacadeProxy::Call(JournalSession(*Party()), JournalFacade::GetJournal, PartyPatientID(),
                                                         Party()->JournalTypeID());
    // Set once the server has answered and before the rows are built, so DoPartyClosed closes the
    // journal there even when building them fails.
    m_opened = true;
    // Without their data the rows hold no cached items, so each is rendered by its module on first
    // use.
    if (clearCache) {
        for (records->First(); !records->Eof(); records->Next()) {
            records->Edit();
            records->FieldByName(Fields::kData).Clear();
            records->Post();
        }
    }
    BuildRows(*records);
    m_loaded = true;
}

// Appends to the row list and never clears it: Load calls it on an empty list, DoDataRowAdded on a
// filled one to add the newcomers. Forgetting which modules were rendered makes the next rendering
// of each start with a small batch again.
void TZVJournalData::BuildRows(DataSet& records)
{
    m_modulesRendered.clear();
    BindRenderers();
    QHash<int, int> sortorders;
    for (const TModuleOrder& order : m_moduleList)
        sortorders.insert(order.moduleId, order.sortorder);
    // Each field looked up once, not once a record.
    QHash<QLatin1StringView, Field*> fields;
    // The first request for a name stores the field's address, and later records reuse it. This
    // relies on the data set keeping its field objects while it moves from record to record.
    const auto field = [&records, &fields](QLatin1StringView name) -> Field& {
        Field*& found = fields[name];
        if (!found)
            found = &records.FieldByName(name);
        return *found;
    };
    for (records.First(); !records.Eof(); records.Next()) {
        TDataRowPtr row = TZVDataRow::Create();
        row->DataRowID = field(Fields::kDataRowID).AsInteger();
        row->Version = field(Fields::kVersion).AsInteger();
        row->ModuleID = field(Fields::kModuleID).AsInteger();
        row->SetDeleted(field(Fields::kDeleted).AsBoolean());
        // Only rows whose module is bound can be rendered on demand; others have just the cached
        // items that came with the record.
        if (m_renderers.contains(row->ModuleID))
            row->SetOnLoadItems([this](TZVDataRow& target) { RenderWithModuleRows(target); });
        row->DataDate = field(Fields::kDataDate).AsDateTime();
        row->UnitName = field(Fields::kUnitName).AsString();
        row->OwnedByName = field(Fields::kOwnedByName).AsString();
        row->OwnedByTitle = field(Fields::kOwnedByTitle).AsString();
        row->UnitID = field(Fields::kUnitID).AsInteger();
        row->OwnedBy = field(Fields::kOwnedBy).AsInteger();
        row->SignedBy = field(Fields::kSignedBy).AsInteger();
        // A null date becomes an invalid QDateTime, which marks the row as having no signing date.
        row->SignedDate = field(Fields::kSignedDate).IsNull() ? QDateTime() : field(Fields::kSignedDate).AsDateTime();
        row->JournalTypeID = field(Fields::kJournalTypeID).AsInteger();
        // A module missing from the server's list gets the largest int. With module 3 at 1 and
        // module 12 at 2, a row of module 7 gets 2147483647 and comes last in ascending order.
        row->Sortorder = sortorders.value(row->ModuleID, std::numeric_limits<int>::max());
        row->FirstSignedVersion = field(Fields::kFirstSignedVersion).AsInteger();
        row->Draft = field(Fields::kDraft).AsBoolean();
        row->UseTime = field(Fields::kUseTime).AsBoolean();
        row->Private = field(Fields::kPrivate).AsBoolean();
        if (!field(Fields::kData).IsNull())
            row->SetCachedItems(field(Fields::kData).AsBytes());
        m_rows->Add(std::move(row));
    }
}

// The row and the other rows of its module still to render go through the module at once (one
// call for a module that renders several rows together), then to the cache in one call: the
// first time, the rows nearest to it, as many as a view shows first; after that every one left.
// On a failure none of them holds items.
void TZVJournalData::RenderWithModuleRows(TZVDataRow& row)
{
    // A module id without a bound renderer gives null, and the row stays as it is.
    const QPointer<TZVdaModule> renderer = m_renderers.value(row.ModuleID);
    if (!renderer)
        return;
    // The module is marked before rendering starts, so a first batch that throws still counts as
    // the first, and the next attempt takes all pending rows.
    const bool first = !m_modulesRendered.contains(row.ModuleID);
    m_modulesRendered.insert(row.ModuleID);
    const QList<TZVDataRow*> pending = RowsToRender(row, first ? kFirstRenderBatch : m_rows->Count());
    const QList<IDataRow*> targets(pending.begin(), pending.end());
    try {
        if (auto* batch = dynamic_cast<IDataRowBatchRenderer*>(renderer.data())) {
            batch->RenderDataRowPreviews(targets);
        } else {
            for (IDataRow* target : targets)
                renderer->RenderDataRowPreview(*target);
        }
    } catch (...) {
        // A module may have filled some rows before it threw. Clearing the whole batch keeps
        // half-rendered rows from passing as complete, and the exception goes on to the caller.
        for (TZVDataRow* target : std::as_const(pending))
            target->ClearItems();
        throw;
    }
    // Marked as loaded before the cache call, which lies outside the try block: if saving fails,
    // the exception reaches the caller but the rendered items stay usable.
    for (TZVDataRow* target : std::as_const(pending))
        target->MarkItemsLoaded();
    SaveToCache(pending);
}

// Searches outward from the row, one step to each side at a time, for rows of the same module
// without items. With the row at index 5 and most = 3, indexes 4 and 6 are tried first; if only 6
// is pending, 3 and then 7 follow until three rows are found or both ends are passed. The row
// asked for is always in the result, and first.
QList<TZVDataRow*> TZVJournalData::RowsToRender(TZVDataRow& row, int most) const
{
    int at = 0;
    while (at < m_rows->Count() && m_rows->Item(at).get() != &row)
        ++at;
    const auto pending = [&row](const TDataRowPtr& other) {
        return other->ModuleID == row.ModuleID && !other->HasCachedOrLoadedItems();
    };
    QList<TZVDataRow*> rows{&row};
    for (int distance = 1; rows.size() < most && (at - distance >= 0 || at + distance < m_rows->Count()); ++distance) {
        for (const int index : {at - distance, at + distance}) {
            if (index >= 0 && index < m_rows->Count() && rows.size() < most && pending(m_rows->Item(index)))
                rows << m_rows->Item(index).get();
        }
    }
    return rows;
}

void TZVJournalData::SaveToCache(const QList<TZVDataRow*>& rendered) const
{
    if (!Party())
        return;
    DataSet cache;
    cache.AddFieldDef({Fields::kDataRowID, FieldType::Integer});
    cache.AddFieldDef({Fields::kVersion, FieldType::Integer});
    cache.AddFieldDef({Fields::kData, FieldType::Blob});
    for (const TZVDataRow* row : rendered) {
        cache.Append();
        // The indexes follow the order of the AddFieldDef calls above: id, version, data. The
        // version goes along to tell which state of the row the items were rendered from.
        cache.FieldByIndex(0).SetAsInteger(row->DataRowID);
        cache.FieldByIndex(1).SetAsInteger(row->Version);
        cache.FieldByIndex(2).SetAsBytes(ZlibCompress(row->SaveToStream()));
        cache.Post();
    }
    FacadeProxy::Call(JournalSession(*Party()), JournalFacade::SaveDataCache, cache);
}

// Brings one listed row up to date in place, so views holding it see the new values. A row not in
// the list is ignored, and when the server does not return exactly one record the row is left
// untouched and nobody is notified.
void TZVJournalData::RefreshRow(int dataRowID)
{
    const TDataRowPtr row = m_rows->FindByID(dataRowID);
    if (!row || !Party())
        return;
    std::unique_ptr<DataSet> record = FacadeProxy::Call(JournalSession(*Party()), JournalFacade::GetDataRow, dataRowID);
    if (record->RecordCount() != 1)
        return;
    record->First();
    const auto field = [&record](QLatin1StringView name) -> Field& { return record->FieldByName(name); };
    // The items belong to the former state of the row; dropping them has them rendered again on
    // next use.
    row->ClearItems();
    row->DataDate = field(Fields::kDataDate).AsDateTime();
    row->SetDeleted(field(Fields::kDeleted).AsBoolean());
    row->OwnedBy = field(Fields::kOwnedBy).AsInteger();
    row->SignedBy = field(Fields::kSignedBy).AsInteger();
    row->SignedDate = field(Fields::kSignedDate).IsNull() ? QDateTime() : field(Fields::kSignedDate).AsDateTime();
    // This record carries the version as kLastVersion, unlike the records in BuildRows, which use
    // kVersion.
    row->Version = field(Fields::kLastVersion).AsInteger();
    row->FirstSignedVersion = field(Fields::kFirstSignedVersion).AsInteger();
    row->Draft = field(Fields::kDraft).AsBoolean();
    row->UseTime = field(Fields::kUseTime).AsBoolean();
    row->Private = field(Fields::kPrivate).AsBoolean();
    row->OwnedByName = field(Fields::kOwnedByName).AsString();
    row->OwnedByTitle = field(Fields::kOwnedByTitle).AsString();
    PostModuleNotify(kJournalRowsChanged);
}

void TZVJournalData::DoDataRowChanged(TModuleID, int dataRowID)
{
    RefreshRow(dataRowID);
}

void TZVJournalData::DoDataRowSigned(TModuleID, int dataRowID)
{
    RefreshRow(dataRowID);
}

// The row stays in the list and is only flagged, so no server call is needed and views can still
// show deleted rows.
void TZVJournalData::DoDataRowDeleted(TModuleID, int dataRowID)
{
    if (const TDataRowPtr row = m_rows->FindByID(dataRowID)) {
        row->SetDeleted(true);
        PostModuleNotify(kJournalRowsChanged);
    }
}

void TZVJournalData::DoDataRowAdded(TModuleID, int)
{
    // Before the first load there is nothing to add to: Load will bring the new row with the rest.
    if (!m_loaded || !Party())
        return;
    // The highest id held goes with the request, and the answer is appended, so rows already
    // listed keep their items.
    std::unique_ptr<DataSet> records = FacadeProxy::Call(JournalSession(*Party()), JournalFacade::GetNewDataRows,
                                                         PartyPatientID(), Party()->JournalTypeID(), m_rows->MaxDataRowID());
    BuildRows(*records);
    PostModuleNotify(kJournalRowsChanged);
}

// Only the first change does anything until the reload has run; further ones find the flag set.
// The rows go at once, but fetching waits for ReloadIfPending.
void TZVJournalData::DoPartyFilterChanged()
{
    if (m_reloadPending)
        return;
    PostModuleNotify(kJournalReloadDue);
    m_rows->Clear();
    m_reloadPending = true;
}

void TZVJournalData::DoPartyClosed()
{
    // Only a journal that Load has fetched is closed on the server, and the flag keeps a second
    // call from closing it twice.
    if (m_opened && Party())
        FacadeProxy::Call(JournalSession(*Party()), JournalFacade::CloseJournal, PartyPatientID(), Party()->JournalTypeID());
    m_opened = false;
}

void TZVJournalData::ReloadIfPending()
{
    if (!m_loaded || !m_reloadPending)
        return;
    // Load returns at once while rows are held, and some may have come in since the filter
    // changed, so the list is cleared again here.
    m_rows->Clear();
    Load(false);
    PostModuleNotify(kJournalRowsChanged);
    // Reset last: if Load throws, the reload stays pending and the next call tries again.
    m_reloadPending = false;
}

// Keeps the order of the server's list and leaves out modules without a journal caption and those
// the user's rights exclude for the party's casebook type. Without a rights object only the
// caption decides.
QList<TJournalModuleChoice> TZVJournalData::ModuleFilterList() const
{
    QList<TJournalModuleChoice> choices;
    TZVUserRights* rights = SessionUserRights();
    const int journalTypeId = Party() ? Party()->JournalTypeID() : 0;
    for (const TModuleOrder& order : m_moduleList) {
        if (!HasJournalCaption(order.moduleId))
            continue;
        if (rights && !rights->IsModuleAllowed(journalTypeId, IntToModuleID(order.moduleId)))
            continue;
        choices.append({JournalModuleCaption(order.moduleId), order.moduleId});
    }
    return choices;
}

bool RegisterJournalModule()
{
    return RegisterModule<TZVJournalData>();
}

} // namespace qor
