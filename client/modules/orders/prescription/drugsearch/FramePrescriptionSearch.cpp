/*
 * Runs the two tabs of the prescription search, one for drugs from the database and one for drug
 * templates. Search empties the drug tree, FindRows picks the query and FillRows turns the rows
 * into items; ExpandRow adds packages on demand. LoadTemplateTree fills the template tab when it
 * is first needed, and RefreshTemplateItem rewrites a single node. State that must not outlive an
 * operation, such as m_filling, is reset by small local structs, so it is undone on exceptions
 * too. SetProxy has to come before a search, and SetTemplateSource before LoadSettings if the
 * stored list is to be found.
 */
#include "FramePrescriptionSearch.h"

#include "ImageModules.h"
#include "MessageDialogs.h"
#include "PreViewSlide.h"
#include "PrescriptionSettings.h"
#include "PrescriptionSvCommon.h"
#include "RegItem.h"
#include "RichViewStyle.h"
#include "RichWriter.h"
#include "SilBusyCursor.h"
#include "Timer.h"

#include "DataSetField.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextTable>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kImageRole = Qt::UserRole;
constexpr int kListIdRole = Qt::UserRole + 2;
// Gates both the Search button and Search itself, and is just long enough for an ATC group such as
// "N02".
constexpr int kMinimumSearchLength = 3;

// The second and third characters both digits: an ATC code.
bool IsAtcCode(const QString& text)
{
    // "N02" and "N02BE01" pass, "ibu" does not. The size test has to come first because the
    // indexes need three characters; the limit of 128 shuts out digits of other scripts, which
    // isDigit accepts. The first character is not looked at.
    return text.size() >= 3 && text[1].isDigit() && text[2].isDigit() && text[1].unicode() < 128 && text[2].unicode() < 128;
}

QString InteractionStatusText(int status)
{
    switch (status) {
    case -1:
        return QStringLiteral("Information not available");
    case 0:
        return QStringLiteral("No interaction");
    case 1:
        return QStringLiteral("Known interactions");
    // An unknown status leaves the cell blank rather than stating anything about interactions.
    default:
        return {};
    }
}

// An image of the prescription module's list in a cell; the number rides along for readers.
void SetNodeImage(QTreeWidgetItem& item, int column, int image)
{
    item.setData(column, kImageRole, image);
    item.setIcon(column, ImageModule2().Prescription_EditImages16().GetIcon(image));
}

// The cells of a template node; the recommended image only on a recommended template.
void WriteTemplateNode(QTreeWidgetItem& item, const TZVTemplateNode& node)
{
    using S = TZVPrescriptionSearch;
    item.setText(S::ColTmplName, node.Name);
    item.setText(S::ColTmplDrugName, node.DrugName);
    item.setText(S::ColTmplStrength, node.Strength);
    item.setText(S::ColTmplForm, node.Form);
    item.setText(S::ColTmplDosage, node.Dosage);
    item.setText(S::ColTmplAtcCode, node.AtcCode);
    // Kept as text so that RefreshTemplateItem can find the node with findItems; the other readers
    // turn it back with toInt.
    item.setText(S::ColTmplItemID, QString::number(node.ItemID));
    item.setData(S::ColTmplFolder, S::kFlagRole, node.Folder);
    item.setData(S::ColTmplIsRecommended, S::kFlagRole, node.Recommended);
    item.setText(S::ColTmplDrugID, node.DrugID);
    if (node.Recommended) {
        SetNodeImage(item, S::ColTmplRecommended, kRecommendedImage);
    } else {
        // Needed when RefreshTemplateItem writes over a node that was marked as recommended
        // earlier; without it the old image would stay.
        item.setData(S::ColTmplRecommended, kImageRole, QVariant());
        item.setIcon(S::ColTmplRecommended, QIcon());
    }
}

// The mark of an addictive drug by its control class: image 1 for "1" and "3", 0 for "4" and "5".
std::optional<int> ControlClassImage(const QString& controlClassCode)
{
    if (controlClassCode == QLatin1String("1") || controlClassCode == QLatin1String("3"))
        return 1;
    if (controlClassCode == QLatin1String("4") || controlClassCode == QLatin1String("5"))
        return 0;
    // "No mark" needs a value of its own, as 0 is a real image number.
    return std::nullopt;
}

// Returns the pointer it was given, so a widget can be named in the expression that creates it.
template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

TZVPrescriptionSearch::TZVPrescriptionSearch(QWidget* parent)
    : TZVDrugSearchFrame(parent), m_pages(Named(new QTabWidget(this), "PageControl1"))
{
    // The bar comes first because BuildSearchTop lays it out and connects to it.
    MakeSearchBar();
    auto* tsSearch = Named(new QWidget, "tsSearch");
    m_pages->addTab(tsSearch, tr("Search in SIL"));
    BuildSearchTop(tsSearch);

    MakeDrugTree(tsSearch, ColumnCount);
    QTextBrowser* summary = nullptr;
    TZVPreViewSlide* slide = MakeInfoSlide(tsSearch, {"PreViewSlideSearch", "pnlInfo", "RichViewSearch"}, summary, true);
    SetSummary(slide, summary);

    auto* tsTemplate = Named(new QWidget, "tsTemplate");
    m_pages->addTab(tsTemplate, tr("Drug templates"));
    BuildTemplatePage(tsTemplate);

    // BuildSearchTop gave the page this QVBoxLayout; with another layout class the cast would
    // yield null. The tree takes the spare height through its stretch of 1.
    auto* pageLayout = qobject_cast<QVBoxLayout*>(tsSearch->layout());
    pageLayout->addWidget(m_tree, 1);
    pageLayout->addWidget(m_preview);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    // Comes last because it reads both the bar and the tree.
    UpdateButtons();
}

TZVPrescriptionSearch::~TZVPrescriptionSearch()
{
    // The child widgets read here still exist in the destructor body. The settings must be alive
    // as well, or ReleaseSettings must have been called before.
    SavePreviewState();
}

void TZVPrescriptionSearch::LoadPreviewState(TRegItem* settingsTree, const QString& path)
{
    // One stored state serves the strips of both tabs; without a value both stay as they are.
    if (const std::optional<bool> miniMized = LoadSummaryState(settingsTree, path)) {
        m_preview->Button()->SetMiniMized(*miniMized);
        m_templatePreview->Button()->SetMiniMized(*miniMized);
    }
}

void TZVPrescriptionSearch::SavePreviewState()
{
    // SaveSummaryState stands first so that it runs even when no module settings were loaded.
    if (!SaveSummaryState() || !m_settingsRoot)
        return;
    TZVPrescriptionSettings settings(m_settingsRoot);
    settings.SetShowTemplateGroups(m_showTemplateTree->isChecked());
    // With no list chosen the index is -1, and the stored list id is left as it was.
    if (m_templateLists->currentIndex() >= 0)
        settings.SetSelectedTemplateList(m_templateLists->currentData(kListIdRole).toInt());
}

void TZVPrescriptionSearch::ReleaseSettings()
{
    // Saving has to come before the pointers are dropped. The later save from the destructor then
    // finds no root and does not touch the module's settings.
    SavePreviewState();
    ForgetSummaryState();
    m_settingsRoot = nullptr;
}

void TZVPrescriptionSearch::BuildTemplatePage(QWidget* page)
{
    m_showTemplateTree = Named(new QCheckBox(tr("Show template groups"), page), "cbShowTemplateTree");
    m_templateLists = Named(new QComboBox(page), "cmbTemplateGroupCx");
    m_templateTree = Named(new QTreeWidget(page), "cxTreeListTemplate");
    m_templateTree->setColumnCount(TemplateColumnCount);
    m_templateTree->setHeaderLabels({tr("Name"), QString(), tr("Drug name"), tr("Strength"), tr("Form"), tr("Dosage"),
                                     tr("ATC Code"), QString(), QString(), QString(), QString()});
    // All columns from ColTmplItemID on only carry data. A new visible column belongs before it in
    // the enum, with its header text at the same position.
    for (int column = ColTmplItemID; column < TemplateColumnCount; ++column)
        m_templateTree->setColumnHidden(column, true);
    m_templateTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_templateTree->setSortingEnabled(true);
    m_templateTree->sortByColumn(ColTmplName, Qt::AscendingOrder);
    auto* top = new QHBoxLayout;
    top->addWidget(m_showTemplateTree);
    top->addWidget(m_templateLists, 1);
    m_templatePreview = MakeInfoSlide(page, {"PreViewSlideTemplate", "pnlInfoTemplate", "RichViewTemplate"}, m_templateInfo,
                                      true);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(m_templateTree, 1);
    layout->addWidget(m_templatePreview);
    // The buttons follow every change of focus, but the preview timer is not started while the
    // tree is being filled or the strip is minimized.
    connect(m_templateTree, &QTreeWidget::currentItemChanged, this, [this] {
        UpdateButtons();
        if (!m_filling && !m_templatePreview->IsMiniMized())
            m_timer->Start();
    });

    // Qt emits clicked for the user's action and not for setChecked, so restoring the box in
    // LoadSettings does not load the tree from here.
    connect(m_showTemplateTree, &QCheckBox::clicked, this, [this] {
        if (m_settingsLoadDepth == 0)
            LoadTemplateTree();
    });
    // Until the template tab has been opened or loaded, a change of list runs no query; the tree
    // is fetched on the first visit.
    connect(m_templateLists, &QComboBox::currentIndexChanged, this, [this] {
        if (m_pages->currentIndex() == 1 || m_templatesLoaded)
            LoadTemplateTree();
    });
    // Connected after both tabs were added, so it hears only later changes. The first visit loads
    // the tree and later visits keep it; without a template source nothing is marked as loaded,
    // and the next visit tries again.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1 && !m_templatesLoaded)
            LoadTemplateTree();
        UpdateButtons();
    });
    connect(m_templateTree, &QTreeWidget::itemActivated, this, &TZVPrescriptionSearch::ChooseTemplates);
}

void TZVPrescriptionSearch::SetTemplateSource(std::shared_ptr<TZVTemplateSource> source, int userId)
{
    m_templates = std::move(source);
    m_userId = userId;
    // Uses the source at once, so it must not be null. Only the list choice is filled here, not
    // the tree.
    FillTemplateGroups();
}

void TZVPrescriptionSearch::FillTemplateGroups()
{
    // Clearing and adding items changes the current index, which would otherwise start
    // LoadTemplateTree on a half-filled list.
    const QSignalBlocker blocker(m_templateLists);
    m_templateLists->clear();
    const FacadeDataSet lists = m_templates->GetTemplateLists(m_userId);
    // Two passes put the user's own lists before the common ones, whatever order the store
    // returns. For user 7, a list of user 7 is added in the first pass and one with UserID 0 or
    // null in the second; a list of user 9 is skipped in both.
    for (const bool own : {true, false})
        for (lists->First(); !lists->Eof(); lists->Next()) {
            const Field& userId = lists->FieldByName(QStringLiteral("UserID"));
            const bool common = userId.IsNull() || userId.AsInteger() == 0;
            if (own ? (common || userId.AsInteger() != m_userId) : !common)
                continue;
            m_templateLists->addItem(lists->FieldByName(QStringLiteral("Name")).AsString());
            const int index = m_templateLists->count() - 1;
            m_templateLists->setItemData(index, lists->FieldByName(QStringLiteral("ListID")).AsInteger(), kListIdRole);
            const int image = own ? kOwnListImage : kCommonListImage;
            m_templateLists->setItemData(index, image, kImageRole);
            m_templateLists->setItemIcon(index, ImageModule2().Common_Images16().GetIcon(image));
        }
}

void TZVPrescriptionSearch::LoadTemplateTree()
{
    if (!m_templates)
        return;
    const SilBusyCursor wait;
    m_templateInfo->clear();
    m_filling = true;
    // Resets m_filling on every way out, also when a query throws; otherwise focus changes would
    // no longer start the preview.
    struct Unlock {
        bool& filling;
        ~Unlock() { filling = false; }
    } unlock{m_filling};
    m_templateTree->clear();
    const QVariant listId = m_templateLists->currentData(kListIdRole);
    // List 12 is passed as ",12,", and no chosen list as ",-1,".
    const FacadeDataSet rows = m_templates->GetTemplateItems(QStringLiteral(",%1,").arg(listId.isValid() ? listId.toInt() : -1));
    QStringList drugIds = TemplateDrugIDs(*rows);
    if (drugIds.isEmpty())
        drugIds.append(QString());
    QSet<QString> recommended;
    QSet<QString> seen;
    // The first record of a drug id decides: if it has no recommended article, a later record of
    // the same id does not add the mark.
    for (const sil::DistributedDrug& drug : Proxy().getDistributedDrugsByDrugIdList(drugIds, true, GetPrescriptionRegionID()))
        if (!seen.contains(drug.drugId)) {
            seen.insert(drug.drugId);
            if (drug.hasRecommendedArticle)
                recommended.insert(drug.drugId);
        }
    // With sorting on, the tree could reorder its items while cells are being written; turning it
    // back on sorts once, after the fill.
    m_templateTree->setSortingEnabled(false);
    FillTemplateNodes(BuildTemplateTree(*rows, m_showTemplateTree->isChecked(), recommended), nullptr);
    m_templateTree->setSortingEnabled(true);
    // Set only after the fill, so that a first load that throws is tried again on the next visit.
    m_templatesLoaded = true;
}

void TZVPrescriptionSearch::FillTemplateNodes(const QList<TZVTemplateNode>& nodes, QTreeWidgetItem* parent)
{
    for (const TZVTemplateNode& node : nodes) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_templateTree);
        WriteTemplateNode(*item, node);
        // Folders can have the focus but not be selected, so selectedItems holds templates only.
        if (node.Folder)
            item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
        FillTemplateNodes(node.Children, item);
    }
}

void TZVPrescriptionSearch::ChooseTemplates()
{
    if (!m_onTemplateChosen)
        return;
    const SilBusyCursor wait;
    // These are pointers into the tree, so the handler must not rebuild the tree while the loop
    // below runs.
    const QList<QTreeWidgetItem*> selected = m_templateTree->selectedItems();
    // Several selected templates are handed over one by one. Otherwise the focused node counts,
    // and only if it is selected, which rules out a focused folder.
    if (selected.size() > 1) {
        for (const QTreeWidgetItem* item : selected)
            m_onTemplateChosen(item->text(ColTmplItemID).toInt());
    } else if (m_templateTree->currentItem() && m_templateTree->currentItem()->isSelected()) {
        m_onTemplateChosen(m_templateTree->currentItem()->text(ColTmplItemID).toInt());
    }
}

void TZVPrescriptionSearch::RefreshTemplateItem(int itemId)
{
    if (!m_templatesLoaded)
        return;
    // Matches the whole id text, so 12 does not find 112, and searches nested nodes too. Only the
    // first hit is rewritten.
    const QList<QTreeWidgetItem*> found = m_templateTree->findItems(QString::number(itemId),
                                                                    Qt::MatchExactly | Qt::MatchRecursive, ColTmplItemID);
    if (found.isEmpty())
        return;
    const FacadeDataSet rows = m_templates->GetTemplateItem(itemId);
    const QList<TZVTemplateNode> nodes = BuildTemplateTree(*rows, false, {});
    if (nodes.isEmpty())
        return;
    WriteTemplateNode(*found.first(), nodes.first());
}

void TZVPrescriptionSearch::ReloadTemplates()
{
    // Read before FillTemplateGroups empties the box. The position is restored, not the list id:
    // with index 4 and only four lists left, the choice falls back to 0.
    const int index = m_templateLists->currentIndex();
    m_templatesLoaded = false;
    FillTemplateGroups();
    {
        // Keeps the index change from loading the tree in addition to the explicit call below.
        const QSignalBlocker blocker(m_templateLists);
        m_templateLists->setCurrentIndex(index >= 0 && index < m_templateLists->count() ? index : 0);
    }
    LoadTemplateTree();
}

int TZVPrescriptionSearch::SelectedTemplateCount() const
{
    return int(m_templateTree->selectedItems().size());
}

int TZVPrescriptionSearch::SelectedTemplateItemID(int index) const
{
    // Fetched anew on each call, so an index is valid only as long as the selection does not
    // change.
    const QList<QTreeWidgetItem*> selected = m_templateTree->selectedItems();
    return index >= 0 && index < selected.size() ? selected[index]->text(ColTmplItemID).toInt() : -1;
}

int TZVPrescriptionSearch::FocusedTemplateItemID() const
{
    // A focused folder returns its own item id as well; FocusedTemplateIsChoosable tells the two
    // apart.
    const QTreeWidgetItem* item = m_templateTree->currentItem();
    return item ? item->text(ColTmplItemID).toInt() : -1;
}

void TZVPrescriptionSearch::BuildSearchTop(QWidget* page)
{
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addLayout(m_bar->Layout);
    connect(m_bar->SameAtc, &QPushButton::clicked, this, GuardedSlot(this, &TZVPrescriptionSearch::SearchSameAtc));
}

void TZVPrescriptionSearch::LoadSettings(TRegItem* settingsRoot)
{
    // Above 0 while settings are being applied; the destructor of the local struct takes it down
    // again even if a setting throws.
    ++m_settingsLoadDepth;
    struct Depth {
        int& depth;
        ~Depth() { --depth; }
    } depth{m_settingsLoadDepth};
    // Not owned. SavePreviewState goes on using it until ReleaseSettings, so it must stay valid
    // until then.
    m_settingsRoot = settingsRoot;
    TZVPrescriptionSettings settings(settingsRoot);
    m_bar->ShowArticles->setChecked(settings.GetShowArticles());
    m_showTemplateTree->setChecked(settings.GetShowTemplateGroups());
    const int listId = settings.GetSelectedTemplateList();
    // The lists must already be filled, because findData gives -1 in an empty box. A stored list
    // that is gone leaves the present choice alone.
    if (listId != -1 && m_templateLists->findData(listId, kListIdRole) >= 0)
        m_templateLists->setCurrentIndex(m_templateLists->findData(listId, kListIdRole));
    if (settings.GetSelectedSearchTab() == 1) {
        // Stores the list really shown, which replaces a stored id that is no longer offered.
        if (m_templateLists->currentIndex() >= 0)
            settings.SetSelectedTemplateList(m_templateLists->currentData(kListIdRole).toInt());
        // On a first load this triggers the tab handler, which fills the tree. The list was chosen
        // before, so it is loaded once and for the right list.
        m_pages->setCurrentIndex(1);
        m_templateTree->setFocus();
    }
}

SilDB2& TZVPrescriptionSearch::Proxy() const
{
    // Turns a missing SetProxy into an exception with a message instead of a null dereference.
    if (!m_proxy)
        throw Exception(QStringLiteral("The drug search has no connection to the drug database."));
    return *m_proxy;
}

void TZVPrescriptionSearch::Search()
{
    const QString text = m_bar->SearchText->text();
    // An interchangeable search takes its drug from m_interchangeableDrug, so a short text does
    // not stop it. Returning here leaves the previous result in place.
    if (text.size() < kMinimumSearchLength && m_interchangeableDrug.isEmpty())
        return;
    m_timer->Stop();
    const SilBusyCursor wait;
    m_summary->clear();
    m_tree->clear();
    // An article search renames this column to "Size", so each search starts by setting the name
    // back.
    m_tree->headerItem()->setText(ColSubstance, tr("Manufacturer"));
    // Runs on every exit, including an exception from a query. Clearing the drug id makes the
    // interchangeable search a one-time request; if it stayed, the next text search would repeat
    // it.
    struct Cleanup {
        TZVPrescriptionSearch* frame;
        ~Cleanup()
        {
            frame->m_interchangeableDrug.clear();
            frame->m_filling = false;
            frame->UpdateButtons();
        }
    } cleanup{this};
    FindRows();
    // m_filling is still true here; it ends with the cleanup, after the first row has become
    // current.
    if (m_tree->topLevelItemCount() > 0) {
        m_tree->setFocus();
        m_tree->setCurrentItem(m_tree->topLevelItem(0));
    }
}

void TZVPrescriptionSearch::FindRows()
{
    const int region = GetPrescriptionRegionID();
    const QString text = m_bar->SearchText->text();
    m_filling = true;
    if (!m_interchangeableDrug.isEmpty()) {
        const std::optional<sil::Drug> drug = Proxy().getDrugByDrugId(m_interchangeableDrug, false, -1);
        if (!drug)
            return;
        // Form is tested before strength, and with neither checked the substance group is used.
        // The chosen drug only supplies the group id; the rows come from the group's drugs.
        const QList<sil::Drug> drugs = m_bar->ByForm->isChecked()
                                           ? Proxy().getDrugsByPharmaceuticalFormGroupId(drug->pharmaceuticalFormGroupId, true,
                                                                                         region)
                                       : m_bar->ByStrength->isChecked()
                                           ? Proxy().getDrugsByStrengthGroupId(drug->strengthGroupId, true, region)
                                           : Proxy().getDrugsBySubstanceGroupId(drug->substanceGroupId, true, region);
        FillRows(DrugRows(Proxy(), drugs, region), nullptr);
    } else if (!IsAtcCode(text)) {
        // "ibu" becomes "ibu%", which asks for trade names starting with the text.
        const QString pattern = text + QLatin1Char('%');
        const QList<sil::Drug> drugs = Proxy().getDrugsByDistributedDrugTradeName(pattern, true, region);
        if (m_bar->ShowArticles->isChecked()) {
            // Article rows carry the pack size in this column. Both queries use the same pattern,
            // so that ArticleRows can match articles to their drugs.
            m_tree->headerItem()->setText(ColSubstance, tr("Size"));
            FillRows(ArticleRows(drugs, Proxy().getDrugArticlesByDistributedDrugTradeName(pattern, true, region)), nullptr);
        } else {
            FillRows(DrugRows(Proxy(), drugs, region), nullptr);
        }
    } else {
        // An ATC search gives drug rows, so the box is cleared to agree with what is shown.
        m_bar->ShowArticles->setChecked(false);
        // A full ATC code has seven characters: "N02BE01" is searched exactly, while "N02B"
        // becomes "N02B%" and finds the codes below it.
        const QString pattern = text.size() < 7 ? text + QLatin1Char('%') : text;
        FillRows(DrugRows(Proxy(), Proxy().getDrugsByAtcCode(pattern, true, region), region), nullptr);
    }
}

void TZVPrescriptionSearch::FillRows(const QList<TZVSearchRow>& rows, QTreeWidgetItem* parent)
{
    for (const TZVSearchRow& row : rows) {
        QTreeWidgetItem* item = AddDrugRow(row, parent);
        if (row.RecommendedImage >= 0)
            SetNodeImage(*item, ColRecommended, row.RecommendedImage);
        // Concerns the image alone. The button reads the ColInterch flag, so a package can show
        // the image without offering the search.
        if (row.ShowsInterchangeable)
            SetNodeImage(*item, ColInterchangeable, kInterchangeableImage);
        item->setText(ColNplID, row.NplID);
        item->setText(ColNplPackID, row.NplPackID);
        item->setData(ColIsRecommended, kFlagRole, row.IsRecommended);
    }
}

void TZVPrescriptionSearch::ExpandRow(QTreeWidgetItem* item)
{
    // Packages already fetched are kept. A row that had none is asked again on the next call.
    if (item->childCount() > 0 || item->text(ColNplID).isEmpty())
        return;
    // The lambda captures by reference, so it has to run before ExpandRow returns.
    FillPackages(item, [&] { FillRows(PackageRows(Proxy(), item->text(ColNplID), GetPrescriptionRegionID()), item); });
}

bool TZVPrescriptionSearch::IsTemplateTabShown() const
{
    // The index follows from the order of addTab in the constructor; the tab handlers,
    // LoadSettings and ShowSummary rely on the same 1.
    return m_pages->currentIndex() == 1;
}

void TZVPrescriptionSearch::ChooseFocused()
{
    // The pack id is empty for a drug row, since DrugRows does not set it, and filled from the
    // article for a package row.
    if (m_tree->currentItem() && m_onDrugChosen)
        m_onDrugChosen(FocusedDrugID(), FocusedNplID(), FocusedNplPackID());
}

void TZVPrescriptionSearch::SearchSameAtc()
{
    const QString drugId = FocusedDrugID();
    if (drugId.isEmpty())
        return;
    const QList<sil::Atc> atcs = Proxy().getAtcsByDrugId(drugId);
    if (atcs.isEmpty())
        return;
    // Only the first code of the drug is used. It replaces the user's text, and a full code such
    // as "N02BE01" then takes the ATC branch in FindRows.
    m_bar->SearchText->setText(atcs.first().atcCode);
    Search();
}

void TZVPrescriptionSearch::SearchInterchangeable()
{
    const QString drugId = FocusedDrugID();
    if (drugId.isEmpty())
        return;
    // Read by FindRows and cleared at the end of Search; the search text stays as it was.
    m_interchangeableDrug = drugId;
    Search();
}

void TZVPrescriptionSearch::ShowSummary()
{
    if (m_pages->currentIndex() == 1)
        ShowTemplateInfo();
    else
        ShowDrugInfo();
}

QTextTable* TZVPrescriptionSearch::WriteInfoTable(QTextBrowser& view, const QList<std::pair<QString, QString>>& rows) const
{
    RichWriter writer(*view.document(), RichViewStyle().RVStyle());
    // Five rows are the limit for callers, which pass four. The third column stays free for the
    // picture in ShowDrugInfo. The table belongs to the view's document, so the pointer is good
    // only until that is cleared.
    QTextTable* table = writer.AddTable(5, 3, m_styles.journalTextPara);
    for (int row = 0; row < rows.size(); ++row) {
        writer.Cell(*table, row, 0).AddParagraph(rows[row].first, m_styles.keyWordText, m_styles.journalTextPara);
        writer.Cell(*table, row, 1).AddParagraph(rows[row].second, m_styles.keyWordText, m_styles.journalTextPara);
    }
    return table;
}

void TZVPrescriptionSearch::ShowTemplateInfo()
{
    // Cleared before the tests, so that a folder or a lost focus leaves an empty strip instead of
    // the previous template.
    m_templateInfo->clear();
    const QTreeWidgetItem* item = m_templateTree->currentItem();
    if (!item || !m_templates || m_templatePreview->IsMiniMized() || item->data(ColTmplFolder, kFlagRole).toBool())
        return;
    const FacadeDataSet rows = m_templates->GetTemplateItem(item->text(ColTmplItemID).toInt());
    if (rows->IsEmpty())
        return;
    rows->First();
    const auto text = [&](const char* field) { return rows->FieldByName(QLatin1String(field)).AsString(); };
    const int interval = rows->FieldByName(QStringLiteral("IterationInterval")).AsInteger();
    QString dispenses = text("Iteration");
    // Iteration "3" with interval 4 gives "3, interval 4" and the period text; with interval 0 it
    // stays "3".
    if (interval > 0)
        dispenses += QStringLiteral(", %1 %2 %3")
                         .arg(tr("interval"))
                         .arg(interval)
                         .arg(IntervalPeriodText(text("IterationIntervalPeriod"), interval));
    QString dosage = text("Dosage");
    // The pair is replaced first so that no carriage return is left over and each break gives one
    // space: "a\r\nb" becomes "a b".
    dosage.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\n', u' ');
    WriteInfoTable(*m_templateInfo,
                   {{tr("Name:"), text("Name")},
                    {tr("Drug:"), QStringLiteral("%1 %2 %3").arg(text("DrugName"), text("Strength"), text("Form"))},
                    {tr("Dosage:"), dosage},
                    {tr("Dispenses:"), dispenses}});
}

void TZVPrescriptionSearch::ShowDrugInfo()
{
    m_summary->clear();
    const QString drugId = FocusedDrugID();
    // A minimized strip skips the queries, as nobody would see the result.
    if (drugId.isEmpty() || m_preview->IsMiniMized())
        return;
    const std::optional<sil::Drug> drug = Proxy().getDrugByDrugId(drugId, true, GetPrescriptionRegionID());
    if (!drug)
        return;
    QString atcCodes;
    for (const sil::Atc& atc : Proxy().getAtcsByDrugId(drugId))
        atcCodes += atc.atcCode + QLatin1Char(' ');
    // Without a host the two group cells show the bare codes.
    QTextTable* table = WriteInfoTable(
        *m_summary,
        {{tr("Interaction status:"), InteractionStatusText(drug->interactionStatus)},
         {tr("ATC code:"), atcCodes},
         {tr("Lactation group:"), m_host ? m_host->LactationGroupText(drug->lactationGroup) : drug->lactationGroup},
         {tr("Pregnancy category:"), m_host ? m_host->PregnancyCategoryText(drug->pregnancyCategory) : drug->pregnancyCategory}});
    // The mark goes into the free third column of the first row. Class "3" gives image 1 under the
    // name "controlclass1".
    if (const std::optional<int> image = ControlClassImage(drug->controlClassCode))
        RichWriter(*m_summary->document(), RichViewStyle().RVStyle())
            .Cell(*table, 0, 2)
            .AppendPicture(ImageModule2().Prescription_EditImages16().GetPixmap(*image).toImage(),
                           QStringLiteral("controlclass%1").arg(*image));
}

QString TZVPrescriptionSearch::FocusedNplID() const
{
    return FocusedCell(ColNplID);
}
QString TZVPrescriptionSearch::FocusedNplPackID() const
{
    return FocusedCell(ColNplPackID);
}

void TZVPrescriptionSearch::UpdateButtons()
{
    const bool hasRows = m_tree->topLevelItemCount() > 0;
    const QTreeWidgetItem* focused = m_tree->currentItem();
    m_bar->Search->setEnabled(m_bar->SearchText->text().size() >= kMinimumSearchLength);
    m_bar->SameAtc->setEnabled(hasRows);
    m_bar->Interchangeable->setEnabled(focused && focused->data(ColInterch, kFlagRole).toBool());
    // A hidden frame leaves the button alone; showEvent calls this method again to catch up.
    if (m_prescribe && isVisible())
        m_prescribe->setEnabled(IsTemplateTabShown() ? FocusedTemplateIsChoosable() : focused != nullptr);
}

bool TZVPrescriptionSearch::FocusedTemplateIsChoosable() const
{
    const QTreeWidgetItem* item = m_templateTree->currentItem();
    return item && !item->data(ColTmplFolder, kFlagRole).toBool();
}

void TZVPrescriptionSearch::showEvent(QShowEvent* event)
{
    TZVDrugSearchFrame::showEvent(event);
    UpdateButtons();
    if (IsTemplateTabShown()) {
        m_templateTree->setFocus();
        return;
    }
    // Reached only on the drug tab; the template tab leaves m_seek as it is.
    if (m_seek)
        m_seek->setEnabled(false);
    m_bar->SearchText->setFocus();
}

} // namespace qor
