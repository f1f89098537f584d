/*
 * Provides the drug search with two tabs, one searching the drug database and one listing drug
 * templates. Searches from the text field, the same ATC button and the interchangeable button all
 * run through SearchDrugs, which clears the tree and lets FindRows pick the query; packages are
 * fetched when a row is expanded. Moving the focus updates the buttons and, after a delay, fills
 * the info preview. Ids travel in hidden columns of the trees, from where the choose methods pass
 * them to the registered callbacks. Templates are loaded the first time their tab is opened.
 */
#include "FramePrescriptionSearch.h"

#include "PreViewSlide.h"
#include "PrescriptionSettings.h"
#include "RichViewStyle.h"
#include "RichWriter.h"
#include "SilBusyCursor.h"
#include "Timer.h"

#include "DataSetField.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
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

// Separate roles keep these values apart from the cell text, and from each other where one item
// carries two of them, as the template list entries do with image and list id.
constexpr int kImageRole = Qt::UserRole;
constexpr int kFlagRole = Qt::UserRole + 1;
constexpr int kListIdRole = Qt::UserRole + 2;
// Applies to the search button as well as to SearchDrugs itself, so Enter and direct calls obey
// the same limit.
constexpr int kMinimumSearchLength = 3;

// The second and third characters both digits: an ATC code.
bool IsAtcCode(const QString& text)
{
    return text.size() >= 3 && text[1].isDigit() && text[2].isDigit() && text[1].unicode() < 128 &&
           text[2].unicode() < 128;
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
    // Unknown codes give an empty text rather than a wrong statement.
    default:
        return {};
    }
}

// Returns the widget with its own type, so it can be created, named and assigned in one
// expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

TZVPrescriptionSearch::TZVPrescriptionSearch(QWidget* parent)
    : QFrame(parent), m_styles(EnsureSilRichStyles(RichViewStyle().RVStyle())),
      m_pages(Named(new QTabWidget(this), "PageControl1")), m_infoTimer(new Timer(this))
{
    auto* tsSearch = Named(new QWidget, "tsSearch");
    m_pages->addTab(tsSearch, tr("Search in SIL"));
    // Also creates the page's layout, which is fetched back further down to put the tree and the
    // preview below the search row.
    BuildSearchTop(tsSearch);

    m_tree = Named(new QTreeWidget(tsSearch), "cxTreeList");
    m_tree->setColumnCount(ColumnCount);
    m_tree->setHeaderLabels({tr("Name"), QString(), tr("Strength"), tr("Form"), tr("Manufacturer"), tr("Price"),
                             QString(), QString(), QString(), QString(), QString(), QString()});
    // All columns from ColDrugID on are hidden and only carry data, so a new visible column has to
    // come before it.
    for (int column = ColDrugID; column < ColumnCount; ++column)
        m_tree->setColumnHidden(column, true);
    m_tree->setSortingEnabled(true);
    m_tree->sortByColumn(ColName, Qt::AscendingOrder);
    m_tree->header()->setSectionResizeMode(QHeaderView::Stretch);

    m_preview = Named(new TZVPreViewSlide(tsSearch), "PreViewSlideSearch");
    auto* pnlInfo = Named(new QWidget, "pnlInfo");
    m_info = Named(new QTextBrowser(pnlInfo), "RichViewSearch");
    m_info->setOpenLinks(false);
    auto* infoLayout = new QVBoxLayout(pnlInfo);
    infoLayout->setContentsMargins(0, 0, 0, 0);
    infoLayout->addWidget(m_info);
    m_preview->SetContent(pnlInfo);
    m_preview->SetAutoConstraints(35);
    m_preview->SetMaxAutoConstraints(80);
    m_preview->Button()->SetMiniMized(true);

    auto* tsTemplate = Named(new QWidget, "tsTemplate");
    // This tab must stay at index 1, the number used when loading templates and restoring
    // settings.
    m_pages->addTab(tsTemplate, tr("Drug templates"));
    BuildTemplatePage(tsTemplate);

    auto* pageLayout = qobject_cast<QVBoxLayout*>(tsSearch->layout());
    pageLayout->addWidget(m_tree, 1);
    pageLayout->addWidget(m_preview);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    // One start gives one call of ShowDrugInfo, so the database is not asked at the very moment
    // the focus moves.
    m_infoTimer->SetSingleShot(true);
    m_infoTimer->SetInterval(kInfoDelayMs);
    connect(m_infoTimer, &Timer::timeout, this, &TZVPrescriptionSearch::ShowDrugInfo);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &TZVPrescriptionSearch::FocusChanged);
    connect(m_tree, &QTreeWidget::itemExpanded, this, &TZVPrescriptionSearch::ExpandRow);
    connect(m_tree, &QTreeWidget::itemActivated, this, &TZVPrescriptionSearch::ChooseFocused);
    // Has to come after the tree is created, because UpdateButtons reads its rows and current
    // item.
    UpdateButtons();
}

TZVPrescriptionSearch::~TZVPrescriptionSearch() = default;

void TZVPrescriptionSearch::BuildTemplatePage(QWidget* page)
{
    m_showTemplateTree = Named(new QCheckBox(tr("Show template groups"), page), "cbShowTemplateTree");
    m_templateLists = Named(new QComboBox(page), "cmbTemplateGroupCx");
    m_templateTree = Named(new QTreeWidget(page), "cxTreeListTemplate");
    m_templateTree->setColumnCount(TemplateColumnCount);
    m_templateTree->setHeaderLabels({tr("Name"), QString(), tr("Drug name"), tr("Strength"), tr("Form"), tr("Dosage"),
                                     tr("ATC Code"), QString(), QString(), QString(), QString()});
    // As in the search tree, the columns from here on hold ids and flags and are not shown.
    for (int column = ColTmplItemID; column < TemplateColumnCount; ++column)
        m_templateTree->setColumnHidden(column, true);
    m_templateTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_templateTree->setSortingEnabled(true);
    m_templateTree->sortByColumn(ColTmplName, Qt::AscendingOrder);
    auto* top = new QHBoxLayout;
    top->addWidget(m_showTemplateTree);
    top->addWidget(m_templateLists, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(m_templateTree, 1);

    // clicked, unlike toggled, is not emitted by setChecked, so restoring the setting does not
    // load the tree; the depth test guards the same case.
    connect(m_showTemplateTree, &QCheckBox::clicked, this, [this] {
        if (m_settingsLoadDepth == 0)
            LoadTemplateTree();
    });
    connect(m_templateLists, &QComboBox::currentIndexChanged, this, [this] {
        // Before the first load, a change of list on the hidden tab needs no query, as opening the
        // tab will load the current list. Once loaded, the tree follows each change even while
        // hidden.
        if (m_pages->currentIndex() == 1 || m_templatesLoaded)
            LoadTemplateTree();
    });
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1 && !m_templatesLoaded)
            LoadTemplateTree();
    });
    connect(m_templateTree, &QTreeWidget::itemActivated, this, &TZVPrescriptionSearch::ChooseTemplates);
}

// The source must not be null, since the lists are read from it at once. The tree itself is not
// loaded here.
void TZVPrescriptionSearch::SetTemplateSource(std::shared_ptr<TZVTemplateSource> source, int userId)
{
    m_templates = std::move(source);
    m_userId = userId;
    FillTemplateGroups();
}

// Runs over the lists twice so that the user's own come first and the common ones follow. For user
// 12, rows with UserID 12 are added in the first pass and rows with null or 0 in the second; a
// list of user 7 is left out.
void TZVPrescriptionSearch::FillTemplateGroups()
{
    // Adding the first entry makes it current, which would otherwise set off a load of the
    // template tree halfway through filling.
    const QSignalBlocker blocker(m_templateLists);
    m_templateLists->clear();
    const FacadeDataSet lists = m_templates->GetTemplateLists(m_userId);
    for (const bool own : {true, false})
        for (lists->First(); !lists->Eof(); lists->Next()) {
            const Field& userId = lists->FieldByName(QStringLiteral("UserID"));
            const bool common = userId.IsNull() || userId.AsInteger() == 0;
            if (own ? (common || userId.AsInteger() != m_userId) : !common)
                continue;
            m_templateLists->addItem(lists->FieldByName(QStringLiteral("Name")).AsString());
            const int index = m_templateLists->count() - 1;
            m_templateLists->setItemData(index, lists->FieldByName(QStringLiteral("ListID")).AsInteger(), kListIdRole);
            m_templateLists->setItemData(index, own ? kOwnListImage : kCommonListImage, kImageRole);
        }
}

// Without a source it returns before m_templatesLoaded is set, so the next opening of the tab
// tries again.
void TZVPrescriptionSearch::LoadTemplateTree()
{
    if (!m_templates)
        return;
    const SilBusyCursor wait;
    m_templateTree->clear();
    const QVariant listId = m_templateLists->currentData(kListIdRole);
    const FacadeDataSet rows =
        m_templates->GetTemplateItems(QStringLiteral(",%1,").arg(listId.isValid() ? listId.toInt() : -1));
    QStringList drugIds = TemplateDrugIDs(*rows);
    // Keeps the query below from being called with an empty list of ids.
    if (drugIds.isEmpty())
        drugIds.append(QString());
    QSet<QString> recommended;
    QSet<QString> seen;
    for (const sil::DistributedDrug& drug : Proxy().getDistributedDrugsByDrugIdList(drugIds, true, GetPrescriptionRegionID()))
        if (!seen.contains(drug.drugId)) {
            seen.insert(drug.drugId);
            if (drug.hasRecommendedArticle)
                recommended.insert(drug.drugId);
        }
    // With sorting on, the tree would reorder while its rows are being filled. Turning it on again
    // sorts everything once.
    m_templateTree->setSortingEnabled(false);
    FillTemplateNodes(BuildTemplateTree(*rows, m_showTemplateTree->isChecked(), recommended), nullptr);
    m_templateTree->setSortingEnabled(true);
    // Set last, so a load that throws counts as not done.
    m_templatesLoaded = true;
}

// Adds the nodes and, by calling itself, their children; a null parent means the top level.
void TZVPrescriptionSearch::FillTemplateNodes(const QList<TZVTemplateNode>& nodes, QTreeWidgetItem* parent)
{
    for (const TZVTemplateNode& node : nodes) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_templateTree);
        item->setText(ColTmplName, node.Name);
        item->setText(ColTmplDrugName, node.DrugName);
        item->setText(ColTmplStrength, node.Strength);
        item->setText(ColTmplForm, node.Form);
        item->setText(ColTmplDosage, node.Dosage);
        item->setText(ColTmplAtcCode, node.AtcCode);
        item->setText(ColTmplItemID, QString::number(node.ItemID));
        item->setData(ColTmplFolder, kFlagRole, node.Folder);
        item->setData(ColTmplIsRecommended, kFlagRole, node.Recommended);
        item->setText(ColTmplDrugID, node.DrugID);
        if (node.Recommended)
            item->setData(ColTmplRecommended, kImageRole, kRecommendedImage);
        // Folders cannot be selected, which keeps them out of selectedItems and so out of
        // everything ChooseTemplates passes on.
        if (node.Folder)
            item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
        FillTemplateNodes(node.Children, item);
    }
}

// Several selected templates are reported one by one. Otherwise the current row counts, but only
// if it is selected: activating a folder makes it current without selecting it, so nothing is
// reported.
void TZVPrescriptionSearch::ChooseTemplates()
{
    if (!m_onTemplateChosen)
        return;
    const SilBusyCursor wait;
    const QList<QTreeWidgetItem*> selected = m_templateTree->selectedItems();
    if (selected.size() > 1) {
        for (const QTreeWidgetItem* item : selected)
            m_onTemplateChosen(item->text(ColTmplItemID).toInt());
    } else if (m_templateTree->currentItem() && m_templateTree->currentItem()->isSelected()) {
        m_onTemplateChosen(m_templateTree->currentItem()->text(ColTmplItemID).toInt());
    }
}

int TZVPrescriptionSearch::SelectedTemplateCount() const { return int(m_templateTree->selectedItems().size()); }

int TZVPrescriptionSearch::SelectedTemplateItemID(int index) const
{
    const QList<QTreeWidgetItem*> selected = m_templateTree->selectedItems();
    // An index outside the selection gives -1.
    return index >= 0 && index < selected.size() ? selected[index]->text(ColTmplItemID).toInt() : -1;
}

// The focused row may be a folder, unlike the selected ones; -1 means no row has the focus.
int TZVPrescriptionSearch::FocusedTemplateItemID() const
{
    const QTreeWidgetItem* item = m_templateTree->currentItem();
    return item ? item->text(ColTmplItemID).toInt() : -1;
}

void TZVPrescriptionSearch::BuildSearchTop(QWidget* page)
{
    auto* label = new QLabel(tr("&Text:"), page);
    m_searchText = Named(new QLineEdit(page), "SearchTextDrug");
    label->setBuddy(m_searchText);
    m_showArticles = Named(new QCheckBox(tr("Show articles"), page), "cbSearchArticle");
    m_search = Named(new QPushButton(tr("Search"), page), "btnSearchDrug");
    m_sameAtc = Named(new QPushButton(tr("Same ATC"), page), "btnSameAtcDrug");
    m_interchangeable = Named(new QToolButton(page), "btnInterCh");
    m_interchangeable->setText(tr("Interchangeable"));
    // The button itself starts the search, while its arrow opens the menu that only sets the
    // criterion.
    m_interchangeable->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = Named(new QMenu(m_interchangeable), "pmInterchange");
    // An action group is exclusive by default, so exactly one criterion is checked. FindRows
    // relies on this and treats substance as the remaining case.
    auto* group = new QActionGroup(menu);
    m_bySubstance = Named(menu->addAction(tr("Substance")), "miSubstance");
    m_byForm = Named(menu->addAction(tr("Form")), "miForm");
    m_byStrength = Named(menu->addAction(tr("Strength")), "miStrength");
    for (QAction* action : {m_bySubstance, m_byForm, m_byStrength}) {
        action->setCheckable(true);
        group->addAction(action);
    }
    m_bySubstance->setChecked(true);
    m_interchangeable->setMenu(menu);

    auto* top = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{label, m_searchText, m_showArticles, m_search, m_sameAtc,
                                                           m_interchangeable})
        top->addWidget(widget);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addLayout(top);

    connect(m_searchText, &QLineEdit::textChanged, this, &TZVPrescriptionSearch::UpdateButtons);
    connect(m_searchText, &QLineEdit::returnPressed, this, [this] {
        // Enter does not go through the button, so its enabled state has to be tested here.
        if (m_search->isEnabled())
            SearchDrugs();
    });
    connect(m_search, &QPushButton::clicked, this, &TZVPrescriptionSearch::SearchDrugs);
    connect(m_sameAtc, &QPushButton::clicked, this, &TZVPrescriptionSearch::SearchSameAtc);
    connect(m_interchangeable, &QToolButton::clicked, this, &TZVPrescriptionSearch::SearchInterchangeable);
}

// Either button may be null; each use checks for that.
void TZVPrescriptionSearch::SetButtons(QAbstractButton* seek, QAbstractButton* prescribe)
{
    m_seek = seek;
    m_prescribe = prescribe;
    UpdateButtons();
}

// Needs the template lists to be filled first, because a stored list can only be selected if it is
// already in the box.
void TZVPrescriptionSearch::LoadSettings(TRegItem* settingsRoot)
{
    ++m_settingsLoadDepth;
    // The destructor lowers the count on every way out, including an exception. A count instead of
    // a flag also stands nested calls.
    struct Depth {
        int& depth;
        ~Depth() { --depth; }
    } depth{m_settingsLoadDepth};
    TZVPrescriptionSettings settings(settingsRoot);
    m_showArticles->setChecked(settings.GetShowArticles());
    m_showTemplateTree->setChecked(settings.GetShowTemplateGroups());
    const int listId = settings.GetSelectedTemplateList();
    // A stored list that no longer exists leaves the current choice untouched.
    if (listId != -1 && m_templateLists->findData(listId, kListIdRole) >= 0)
        m_templateLists->setCurrentIndex(m_templateLists->findData(listId, kListIdRole));
    if (settings.GetSelectedSearchTab() == 1) {
        // Writes back the list actually shown: if stored list 9 is gone and the box stands on list
        // 5, 5 is saved.
        if (m_templateLists->currentIndex() >= 0)
            settings.SetSelectedTemplateList(m_templateLists->currentData(kListIdRole).toInt());
        // Switching the tab also loads the templates through currentChanged, if that has not
        // happened yet.
        m_pages->setCurrentIndex(1);
        m_templateTree->setFocus();
    }
}

// The single way to the database for this frame, so a missing connection ends in a clear exception
// instead of a null access.
SilDB2& TZVPrescriptionSearch::Proxy() const
{
    if (!m_proxy)
        throw Exception(QStringLiteral("The drug search has no connection to the drug database."));
    return *m_proxy;
}

void TZVPrescriptionSearch::SearchDrugs()
{
    const QString text = m_searchText->text();
    // An interchangeable search starts from a drug and not from the text, so the text may then be
    // short or empty.
    if (text.size() < kMinimumSearchLength && m_interchangeableDrug.isEmpty())
        return;
    // A pending info request belongs to a row that is about to disappear.
    m_infoTimer->Stop();
    const SilBusyCursor wait;
    m_info->clear();
    m_tree->clear();
    // Undoes the "Size" heading an earlier article search may have left.
    m_tree->headerItem()->setText(ColSubstance, tr("Manufacturer"));
    // Runs on every exit, also when the database throws. It drops the interchangeable drug so the
    // next search goes by text again, and ends the filling state only after the first row has been
    // made current, so that this focus change does not start the info timer.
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
    if (m_tree->topLevelItemCount() > 0) {
        m_tree->setFocus();
        m_tree->setCurrentItem(m_tree->topLevelItem(0));
    }
}

// An interchangeable drug has priority over the text; otherwise the text is taken as an ATC code
// or as the beginning of a trade name.
void TZVPrescriptionSearch::FindRows()
{
    const int region = GetPrescriptionRegionID();
    const QString text = m_searchText->text();
    m_filling = true;
    if (!m_interchangeableDrug.isEmpty()) {
        const std::optional<sil::Drug> drug = Proxy().getDrugByDrugId(m_interchangeableDrug, false, -1);
        // An unknown drug leaves the tree empty.
        if (!drug)
            return;
        const QList<sil::Drug> drugs =
            m_byForm->isChecked()     ? Proxy().getDrugsByPharmaceuticalFormGroupId(drug->pharmaceuticalFormGroupId, true, region)
            : m_byStrength->isChecked() ? Proxy().getDrugsByStrengthGroupId(drug->strengthGroupId, true, region)
                                        : Proxy().getDrugsBySubstanceGroupId(drug->substanceGroupId, true, region);
        FillRows(DrugRows(Proxy(), drugs, region), nullptr);
    } else if (!IsAtcCode(text)) {
        const QString pattern = text + QLatin1Char('%');
        const QList<sil::Drug> drugs = Proxy().getDrugsByDistributedDrugTradeName(pattern, true, region);
        if (m_showArticles->isChecked()) {
            // For articles this column holds the package size and not the manufacturer.
            m_tree->headerItem()->setText(ColSubstance, tr("Size"));
            FillRows(ArticleRows(drugs, Proxy().getDrugArticlesByDistributedDrugTradeName(pattern, true, region)),
                     nullptr);
        } else {
            FillRows(DrugRows(Proxy(), drugs, region), nullptr);
        }
    } else {
        // An ATC search lists drugs only, so the box is unticked to match the result.
        m_showArticles->setChecked(false);
        // A complete ATC code has seven characters. "N02BE" is searched as "N02BE%" with all codes
        // below it, "N02BE01" exactly as it is.
        const QString pattern = text.size() < 7 ? text + QLatin1Char('%') : text;
        FillRows(DrugRows(Proxy(), Proxy().getDrugsByAtcCode(pattern, true, region), region), nullptr);
    }
}

// Serves both levels: a null parent adds search results, a given one adds the packages below it.
void TZVPrescriptionSearch::FillRows(const QList<TZVSearchRow>& rows, QTreeWidgetItem* parent)
{
    for (const TZVSearchRow& row : rows) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
        item->setText(ColName, row.Name);
        item->setText(ColStrength, row.Strength);
        item->setText(ColForm, row.Form);
        item->setText(ColSubstance, row.Substance);
        // An unknown price leaves the cell empty instead of showing 0.00; a price of 49.5 appears
        // as "49.50".
        if (row.Price)
            item->setText(colPrice, QString::number(double(*row.Price), 'f', 2));
        if (row.RecommendedImage >= 0)
            item->setData(ColRecommended, kImageRole, row.RecommendedImage);
        if (row.ShowsInterchangeable)
            item->setData(ColInterchangeable, kImageRole, kInterchangeableImage);
        item->setText(ColDrugID, row.DrugID);
        item->setData(ColInterch, kFlagRole, row.Interch);
        item->setText(ColNplID, row.NplID);
        item->setText(ColNplPackID, row.NplPackID);
        item->setData(ColIsRecommended, kFlagRole, row.IsRecommended);
        // Shows the expand sign although there are no children yet; ExpandRow fetches them when it
        // is used.
        if (row.HasChildren)
            item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
}

void TZVPrescriptionSearch::ExpandRow(QTreeWidgetItem* item)
{
    // Children already present are not fetched again, and a row without an NplID has nothing to
    // ask for.
    if (item->childCount() > 0 || item->text(ColNplID).isEmpty())
        return;
    m_infoTimer->Stop();
    const SilBusyCursor wait;
    m_filling = true;
    // Resets the flag even if the query throws; otherwise the info preview would stop following
    // the focus.
    struct Unlock {
        bool& filling;
        ~Unlock() { filling = false; }
    } unlock{m_filling};
    FillRows(PackageRows(Proxy(), item->text(ColNplID), GetPrescriptionRegionID()), item);
    // When no packages turn up, the expand sign is taken away.
    if (item->childCount() == 0)
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

// Hands over all three ids of the focused row as they are; an id the row lacks is passed as an
// empty string.
void TZVPrescriptionSearch::ChooseFocused()
{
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
    // Only the first code is used, and it replaces the typed text. SearchDrugs then reads it from
    // the field and recognises it as an ATC code.
    m_searchText->setText(atcs.first().atcCode);
    SearchDrugs();
}

void TZVPrescriptionSearch::SearchInterchangeable()
{
    // The id is read before SearchDrugs clears the tree. Storing it is what turns the next search
    // into an interchangeable one.
    const QString drugId = FocusedDrugID();
    if (drugId.isEmpty())
        return;
    m_interchangeableDrug = drugId;
    SearchDrugs();
}

void TZVPrescriptionSearch::FocusChanged()
{
    UpdateButtons();
    // Focus changes caused by filling the tree do not count, and a minimized preview needs no
    // data.
    if (!m_filling && !m_preview->IsMiniMized())
        m_infoTimer->Start();
}

// Reads the row focused at the time the timer fires. The old text is cleared first, so a row
// without a drug does not keep the information of the previous one.
void TZVPrescriptionSearch::ShowDrugInfo()
{
    m_info->clear();
    const QString drugId = FocusedDrugID();
    if (drugId.isEmpty() || m_preview->IsMiniMized())
        return;
    const std::optional<sil::Drug> drug = Proxy().getDrugByDrugId(drugId, true, GetPrescriptionRegionID());
    if (!drug)
        return;
    QString atcCodes;
    for (const sil::Atc& atc : Proxy().getAtcsByDrugId(drugId))
        atcCodes += atc.atcCode + QLatin1Char(' ');
    const QString values[][2] = {
        {tr("Interaction status:"), InteractionStatusText(drug->interactionStatus)},
        {tr("ATC code:"), atcCodes},
        {tr("Lactation group:"), m_host ? m_host->LactationGroupText(drug->lactationGroup) : drug->lactationGroup},
        {tr("Pregnancy category:"), m_host ? m_host->PregnancyCategoryText(drug->pregnancyCategory) : drug->pregnancyCategory},
    };
    RichWriter writer(*m_info->document(), RichViewStyle().RVStyle());
    QTextTable* table = writer.AddTable(5, 3, m_styles.journalTextPara);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column)
            writer.Cell(*table, row, column).AddParagraph(values[row][column], m_styles.keyWordText, m_styles.journalTextPara);
}

// No focused row and an empty cell both give an empty string, which the callers take as nothing to
// search for.
QString TZVPrescriptionSearch::FocusedCell(Column column) const
{
    const QTreeWidgetItem* item = m_tree->currentItem();
    return item ? item->text(column) : QString();
}

QString TZVPrescriptionSearch::FocusedDrugID() const { return FocusedCell(ColDrugID); }
QString TZVPrescriptionSearch::FocusedNplID() const { return FocusedCell(ColNplID); }
QString TZVPrescriptionSearch::FocusedNplPackID() const { return FocusedCell(ColNplPackID); }

void TZVPrescriptionSearch::UpdateButtons()
{
    const bool hasRows = m_tree->topLevelItemCount() > 0;
    const QTreeWidgetItem* focused = m_tree->currentItem();
    m_search->setEnabled(m_searchText->text().size() >= kMinimumSearchLength);
    m_search->setDefault(true);
    m_sameAtc->setEnabled(hasRows);
    m_interchangeable->setEnabled(focused && focused->data(ColInterch, kFlagRole).toBool());
    // Touched only while the frame is visible, since hideEvent disables the button and a later
    // update must not enable it again.
    if (m_prescribe && isVisible())
        m_prescribe->setEnabled(focused != nullptr);
}

void TZVPrescriptionSearch::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (m_seek)
        m_seek->setEnabled(false);
    // isVisible is already true at this point, so the prescribe button, disabled by the last hide,
    // gets its proper state back.
    UpdateButtons();
    m_searchText->setFocus();
}

void TZVPrescriptionSearch::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    // Reverses showEvent: the seek button is of use only while the search is not on screen, and
    // prescribing needs the rows shown here.
    if (m_seek)
        m_seek->setEnabled(true);
    if (m_prescribe)
        m_prescribe->setEnabled(false);
}

} // namespace qor
