/*
 * Keeps the laboratory list, the loaded catalogue and the tool bar of a lab editor in step.
 * FillLabs rebuilds the entries and the list, ShowEntry loads the catalogue of one entry, and the
 * search, the grid and the group tree then work with positions in that catalogue's Analyses. Such
 * positions hold only until another catalogue is loaded. A derived editor must call
 * BuildCatalogFilters before the filters are filled or read, and must create the find text and the
 * grid before ShowAnalyses.
 */
#include "LabEditFrame.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "LabSettings.h"
#include "Lab_Data.h"
#include "MessageDialogs.h"
#include "NoteToolBar.h"
#include "frmNotatInfo.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolBar>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace qor {

TLabEditFrame::TLabEditFrame(QWidget* owner, TZVBusDispatcher& bus, const QString& caption, TNoLabTexts noLabTexts)
    : TZVToolFrame(owner, bus), m_noLabTexts(std::move(noLabTexts))
{
    SetCaption(caption);
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnAvbryt"), tr("Cancel"));
    m_btnSave = AddTextToolButton(toolBar, QStringLiteral("btnSave"), tr("&Save"));
    m_btnSign = AddTextToolButton(toolBar, QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnSave->setEnabled(false);
    SetToolButtonTag(*m_btnSave, 7);
    SetToolButtonTag(*m_btnSign, 4);
    m_cmbLab = Named(new QComboBox(BackPanel()), QStringLiteral("cmbLab"));
    m_strip = Named(new TfrmNotatInfo(BackPanel()), QStringLiteral("frmNotatInfo1"));
    m_strip->hide();
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);
}

TZVLabData& TLabEditFrame::Module() const
{
    return RequireDataModule<TZVLabData>(*this);
}

FacadeSession TLabEditFrame::Session() const
{
    return Module().Session();
}

bool TLabEditFrame::MarkModified()
{
    // The base class goes first, because UpdateToolBar reads IsModified.
    const bool modified = TZVToolFrame::MarkModified();
    UpdateToolBar();
    return modified;
}

void TLabEditFrame::ClearModified()
{
    TZVToolFrame::ClearModified();
    UpdateToolBar();
}

void TLabEditFrame::ShowStrip(const DataSet& head)
{
    m_strip->SetParty(Party());
    m_strip->LoadFromRow(head);
    m_strip->SetEditMode(true);
    m_strip->show();
}

void TLabEditFrame::UpdateToolBar()
{
    // The strip counts only while a stored row is edited; in other view states the rule gets no
    // strip input.
    const std::optional<NoteStripInput> strip = ViewState() == TViewState::vsEdit
                                                    ? std::optional<NoteStripInput>(m_strip->ToolBarInput())
                                                    : std::nullopt;
    const NoteToolBarState state = UpdateNoteToolBar(
        NoteToolBarInputOf(Party(), strip, IsModified(), ViewState(), TModuleID::miLab));
    ApplyToolButtonStates(*ToolBar(), state.buttons);
}

void TLabEditFrame::LoadUserSettings(TRegItem& item)
{
    TZVToolFrame::LoadUserSettings(item);
    const TZVLabSettings settings(&item);
    m_rememberedAddressId = settings.GetDefaLabAddrId();
    m_rememberedCatId = settings.GetDefaLabCatId();
    m_groupsCollapsed = settings.GetGroupsCollapsed();
}

// Writes back only the remembered laboratory and catalogue; the collapsed setting is read but not
// written here.
void TLabEditFrame::SaveUserSettings(TRegItem& item)
{
    TZVToolFrame::SaveUserSettings(item);
    TZVLabSettings settings(&item);
    settings.SetDefaLabAddrId(m_rememberedAddressId);
    settings.SetDefaLabCatId(m_rememberedCatId);
}

bool TLabEditFrame::FillLabs(int addressId, bool closeWhenNone)
{
    const TZVFrameBusyScope busy(*this);
    // No laboratory is current from here until ShowEntry sets one.
    m_addressId = -1;
    m_entries.clear();
    m_cmbLab->clear();
    const FacadeSession session = Session();
    m_labs = FacadeProxy::Call(session, LabFacade::GetLabs, session.unitId);
    const bool noLabs = m_labs->IsEmpty();
    if (!noLabs)
        for (const TLabEntry& entry : LabEntriesOf(session, *m_labs, addressId)) {
            // The entries and the list grow together, so an index in the list is also an index in
            // m_entries. CurrentEntry and ConfirmLabChange depend on this.
            m_entries << entry.entry;
            m_cmbLab->addItem(entry.caption);
        }
    // Outside a new row, a unit without laboratories gives false with neither a message nor
    // closing. Laboratories without any catalogue entry lead to the error box in every view state.
    if (noLabs && ViewState() != TViewState::vsNew)
        return false;
    if (!m_entries.isEmpty()) {
        m_cmbLab->setCurrentIndex(0);
        return true;
    }
    ShowMessageDlg(noLabs ? m_noLabTexts.noLabs : m_noLabTexts.noCatalogs, MsgDlgType::mtError, mbOK);
    if (closeWhenNone)
        CloseFrame();
    return false;
}

bool TLabEditFrame::ShowRememberedEntry()
{
    if (!FillLabs(-1, true))
        return false;
    // FillLabs has already chosen the first entry, which stays when the remembered one is gone.
    // Its success also means the list is not empty, so CurrentEntry can be dereferenced. ShowEntry
    // is used instead of TakeEntry, so that falling back to the first entry does not overwrite
    // what the user last chose.
    SelectEntry(m_rememberedAddressId, m_rememberedCatId);
    ShowEntry(*CurrentEntry());
    return true;
}

void TLabEditFrame::SelectEntry(int addressId, int catId)
{
    const TZVFrameBusyScope busy(*this);
    for (int i = 0; i < int(m_entries.size()); ++i)
        if (m_entries[i].addressId == addressId && m_entries[i].catId == catId)
            m_cmbLab->setCurrentIndex(i);
}

const TLabAndCatalog* TLabEditFrame::CurrentEntry() const
{
    const int index = m_cmbLab->currentIndex();
    // The pointer leads into m_entries and is invalid once FillLabs runs again.
    return index >= 0 && index < m_entries.size() ? &m_entries[index] : nullptr;
}

// Only the laboratory is compared: going from laboratory 5, catalogue 1 to laboratory 5, catalogue
// 2 keeps the entries without a question, while laboratory 6 asks. The index must be valid in
// m_entries. Nothing is deleted here; the caller acts on the result.
TLabEditFrame::TLabChange TLabEditFrame::ConfirmLabChange(int index, bool hasEntries)
{
    if (ViewState() != TViewState::vsNew || !hasEntries || m_entries[index].addressId == m_addressId)
        return TLabChange::EntriesKept;
    if (MessageDlgWithCaption(tr("Change analysis-registers"), tr("All analyses will be deleted. Continue?"),
                              MsgDlgType::mtConfirmation, mbYesNo, mbNo, 0) == mrYes)
        return TLabChange::EntriesDropped;
    // The list already shows the new choice at this point, so it is set back to the entry whose
    // catalogue is loaded.
    SelectEntry(m_shownEntry.addressId, m_shownEntry.catId);
    return TLabChange::Refused;
}

void TLabEditFrame::SignAndClose(const std::function<void()>& signStored)
{
    // Set before Save, which takes no argument that could tell it to sign.
    m_signRequested = true;
    if (IsModified() || ViewState() == TViewState::vsNew) {
        if (!Save())
            return;
    } else {
        signStored();
    }
    CloseFrame();
}

void TLabEditFrame::ShowEntry(const TLabAndCatalog& entry)
{
    // Kept as a copy, so it survives a refill of the list. LoadCatalog is virtual, and while it
    // runs an override sees the new m_shownEntry but still the previous m_addressId.
    m_shownEntry = entry;
    LoadCatalog(entry.catId);
    m_addressId = entry.addressId;
}

void TLabEditFrame::TakeEntry(const TLabAndCatalog& entry)
{
    ShowEntry(entry);
    m_rememberedAddressId = entry.addressId;
    m_rememberedCatId = entry.catId;
}

void TLabEditFrame::LoadCatalog(int catId)
{
    // Positions in m_shownAnalyses and in tree nodes still refer to the previous catalogue after
    // this, so the grid and the tree have to be filled again.
    m_catalog.Load(FacadeProxy::Call(Session(), LabFacade::GetCatalog, catId), CatalogUse());
}

void TLabEditFrame::BuildCatalogFilters(QWidget* parent, const std::function<void()>& refilter)
{
    m_cmbSelCategory = new QComboBox(parent);
    m_cmbSelCategory->setObjectName(QStringLiteral("cmbSelCategory"));
    m_cmbSelSpeci = new QComboBox(parent);
    m_cmbSelSpeci->setObjectName(QStringLiteral("cmbSelSpeci"));
    // The signal also fires when code clears or fills the lists, hence the idle test. The handler
    // keeps its own copy of refilter, so whatever that captures must live as long as the lists.
    for (QComboBox* list : {m_cmbSelCategory, m_cmbSelSpeci})
        connect(list, &QComboBox::currentIndexChanged, this, [this, refilter] {
            if (IsIdle())
                refilter();
        });
}

void TLabEditFrame::FillCatalogFilters()
{
    m_cmbSelCategory->clear();
    // Carries 0 as its TermId, which FilteredAnalyses passes on when no category is chosen.
    m_cmbSelCategory->addItem(tr("No selection"), 0);
    for (const auto& [termId, termName] : m_catalog.Categories())
        m_cmbSelCategory->addItem(termName, termId);
    m_cmbSelSpeci->clear();
    m_cmbSelSpeci->addItem(tr("No selection"));
    m_cmbSelSpeci->addItems(m_catalog.Specimens());
}

QList<int> TLabEditFrame::FilteredAnalyses(const QString& find) const
{
    // Index 0 is the translated "No selection", so its text must not be searched for; it becomes
    // an empty specimen. A category list without a current entry gives 0, the same as "No
    // selection".
    const QString specimen = m_cmbSelSpeci->currentIndex() > 0 ? m_cmbSelSpeci->currentText() : QString();
    return m_catalog.Matching(find, specimen, m_cmbSelCategory->currentData().toInt());
}

void TLabEditFrame::ShowAnalyses()
{
    m_shownAnalyses = FilteredAnalyses(m_edtFind->text());
    m_dbgAnalysis->setRowCount(int(m_shownAnalyses.size()));
    for (int row = 0; row < int(m_shownAnalyses.size()); ++row) {
        // Moves the catalogue's current record, from which the fields below are read. The
        // catalogue is left standing on the last analysis shown.
        m_catalog.GoTo(m_shownAnalyses[row]);
        const DataSet& analyses = m_catalog.Analyses();
        m_dbgAnalysis->setItem(row, 0, new QTableWidgetItem(analyses.FieldByName(LabFacade::Fields::kAnalysis).AsString()));
        m_dbgAnalysis->setItem(row, 1, new QTableWidgetItem(analyses.FieldByName(LabFacade::Fields::kSpecimen).AsString()));
    }
    if (!m_shownAnalyses.isEmpty())
        m_dbgAnalysis->setCurrentCell(0, 0);
}

QTreeWidgetItem* TLabEditFrame::AddGroupNode(QTreeWidget& tree, const TLabOrderCatalog::Group& group)
{
    auto* node = new QTreeWidgetItem(&tree, {group.name});
    // Position 0 is a valid analysis, so a group is marked with -1.
    node->setData(0, Qt::UserRole, -1);
    for (int member : group.members) {
        m_catalog.GoTo(member);
        const QString analysis = m_catalog.Analyses().FieldByName(LabFacade::Fields::kAnalysis).AsString();
        const QString specimen = m_catalog.Analyses().FieldByName(LabFacade::Fields::kSpecimen).AsString();
        auto* child = new QTreeWidgetItem(node, {specimen.isEmpty() ? analysis : analysis + QStringLiteral(", ") + specimen});
        child->setData(0, Qt::UserRole, member);
    }
    return node;
}

void TLabEditFrame::ShowGroupTree(QTreeWidget& tree, const QList<TLabOrderCatalog::Group>& groups)
{
    // Deletes the old nodes, so pointers to them must not be kept across this call.
    tree.clear();
    for (const TLabOrderCatalog::Group& group : groups)
        AddGroupNode(tree, group)->setExpanded(!m_groupsCollapsed);
    if (tree.topLevelItemCount() > 0) {
        tree.setCurrentItem(tree.topLevelItem(0));
        tree.scrollToItem(tree.topLevelItem(0));
    }
}

// A group whose children hold 4, 7 and 9 gives these three in tree order, and the child holding 7
// gives just 7. A group without children gives an empty list. Only one level of children is read.
QList<int> TLabEditFrame::NodePositions(const QTreeWidgetItem& node)
{
    const int position = node.data(0, Qt::UserRole).toInt();
    if (position >= 0)
        return {position};
    QList<int> positions;
    for (int i = 0; i < node.childCount(); ++i)
        positions << node.child(i)->data(0, Qt::UserRole).toInt();
    return positions;
}

QList<int> TLabEditFrame::RowsToAdd(const QTableWidget& grid)
{
    QList<int> rows;
    for (const QModelIndex& index : grid.selectionModel()->selectedRows())
        rows << index.row();
    // A single selected row gives way to the current row: with rows 2 and 5 selected both are
    // returned, with only row 5 selected the current row is. Without a current row the list holds
    // -1.
    if (rows.size() < 2)
        rows = {grid.currentRow()};
    return rows;
}

} // namespace qor
