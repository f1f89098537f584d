/*
 * Shows measurement templates and single items on two tree pages and emits AddTerms with the term
 * ids of whatever the user picks. Load fills both trees from the source callbacks, but a
 * template's items are fetched only when it is first expanded or added. Button and activation both
 * lead to AddSelection, which takes the shown page's focused or selected entries and passes them
 * to AddEntries. Focus and selection are kept apart on purpose: expanding and collapsing move the
 * current entry without selecting it, and the description follows the current entry after a short
 * delay.
 */
#include "MeasurementCatalog.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "ImageModules.h"
#include "MeasurementFacade.h"
#include "ZvTerm.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace MeasurementFacade::Fields;

// Time the focus has to rest on an entry before its description appears.
constexpr int kDescriptionDelayMs = 500;
constexpr int kMinimumDescriptionHeight = 59;
// The expand-all button's pictures in Common_Images16: what a click does next.
constexpr int kExpandPicture = 65;
constexpr int kCollapsePicture = 64;

QTreeWidget* NewTree(QWidget* parent, const QString& name)
{
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(name);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A double click is left to itemActivated, which adds the entry.
    tree->setExpandsOnDoubleClick(false);
    return tree;
}

// The id is a template id for a template and a term id otherwise, so readers of IdRole must ask
// IsTemplate first. The entry has no parent yet; the tree or template it is added to takes
// ownership.
QTreeWidgetItem* NewEntry(const QString& name, int id, const QString& description, bool isTemplate)
{
    auto* entry = new QTreeWidgetItem({name});
    entry->setData(0, TMeasurementCatalog::IdRole, id);
    entry->setData(0, TMeasurementCatalog::DescriptionRole, description);
    entry->setData(0, TMeasurementCatalog::IsTemplateRole, isTemplate);
    // A template starts without children, so the indicator is forced on; otherwise nothing would
    // show that it can be expanded, which is what loads its items.
    if (isTemplate)
        entry->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return entry;
}

// While several entries are selected a click inverts an entry's selection.
void InvertWhileSeveralSelected(QTreeWidget& tree)
{
    // With two entries selected, a plain click on a third makes three; in extended mode it would
    // drop the first two. Once one or none is left, extended mode returns.
    tree.setSelectionMode(tree.selectedItems().size() > 1 ? QAbstractItemView::MultiSelection
                                                          : QAbstractItemView::ExtendedSelection);
}

bool IsTemplate(const QTreeWidgetItem* entry)
{
    return entry->data(0, TMeasurementCatalog::IsTemplateRole).toBool();
}

} // namespace

// m_pages has to be initialised before the two trees, which take it as their parent.
TMeasurementCatalog::TMeasurementCatalog(TMeasurementCatalogSource source, QWidget* parent)
    : QWidget(parent), m_source(std::move(source)), m_pages(new QTabWidget(this)),
      m_templates(NewTree(m_pages, QStringLiteral("cxTLTemplates"))), m_itemList(NewTree(m_pages, QStringLiteral("cxTLList"))),
      m_description(new QLabel(this)), m_expand(new QPushButton(this)), m_expandShortcut(new QPushButton(tr("&e"), this)),
      m_add(new QPushButton(QStringLiteral(">>"), this)), m_descriptionTimer(new QTimer(this))
{
    m_pages->setObjectName(QStringLiteral("pgcCatalog"));
    m_pages->addTab(m_templates, tr("&Templates"));
    m_pages->addTab(m_itemList, tr("&ItemList"));
    m_description->setObjectName(QStringLiteral("lblDescr"));
    m_description->setWordWrap(true);
    m_description->setMinimumHeight(kMinimumDescriptionHeight);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_expand->setObjectName(QStringLiteral("bbtExpand"));
    m_expand->setIcon(ImageModule2().Common_Images16().GetIcon(kExpandPicture));
    m_expandShortcut->setObjectName(QStringLiteral("btnExpSC"));
    m_expandShortcut->setFixedSize(12, 14);
    // This button exists for its mnemonic, as m_expand shows just a picture; it stays out of the
    // tab order and takes no focus.
    m_expandShortcut->setFocusPolicy(Qt::NoFocus);
    m_add->setObjectName(QStringLiteral("btnAddItem"));
    m_descriptionTimer->setObjectName(QStringLiteral("Timer1"));
    m_descriptionTimer->setSingleShot(true);
    m_descriptionTimer->setInterval(kDescriptionDelayMs);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_expand);
    buttons->addWidget(m_expandShortcut);
    buttons->addStretch();
    buttons->addWidget(m_add);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(m_pages, 1);
    layout->addWidget(new QLabel(tr("Description:"), this));
    layout->addWidget(m_description);

    connect(m_add, &QPushButton::clicked, this, &TMeasurementCatalog::AddSelection);
    for (QPushButton* expand : {m_expand, m_expandShortcut})
        connect(expand, &QPushButton::clicked, this, &TMeasurementCatalog::ToggleExpandAll);
    connect(m_descriptionTimer, &QTimer::timeout, this, &TMeasurementCatalog::ShowDescription);
    connect(m_pages, &QTabWidget::currentChanged, this, &TMeasurementCatalog::PageChanged);
    for (QTreeWidget* tree : {m_templates, m_itemList}) {
        connect(tree, &QTreeWidget::itemSelectionChanged, this, [tree] { InvertWhileSeveralSelected(*tree); });
        // Starting a running timer restarts it, so moving quickly through the entries shows only
        // the description of the last one.
        connect(tree, &QTreeWidget::currentItemChanged, m_descriptionTimer, qOverload<>(&QTimer::start));
        connect(tree, &QTreeWidget::itemActivated, this, &TMeasurementCatalog::AddSelection);
    }
    // NoUpdate moves the focus to the entry and leaves the selection as it is. Loading here is
    // what fills a template on its first expansion.
    connect(m_templates, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* entry) {
        m_templates->setCurrentItem(entry, 0, QItemSelectionModel::NoUpdate);
        LoadTemplateItems(entry);
    });
    // Moves the focus to the collapsed template, so it does not stay on one of the items just
    // hidden.
    connect(m_templates, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* entry) { m_templates->setCurrentItem(entry, 0, QItemSelectionModel::NoUpdate); });
    connect(m_templates, &QTreeWidget::itemSelectionChanged, this, &TMeasurementCatalog::KeepSelectionApart);
    m_templates->installEventFilter(this);
}

void TMeasurementCatalog::Load(bool expandAll, int firstPage)
{
    LoadItemList();
    LoadTemplates();
    // The Templates page comes to the front first, because ToggleExpandAll works on its tree and
    // gives it the focus.
    m_pages->setCurrentIndex(TemplatesPage);
    if (expandAll)
        ToggleExpandAll();
    // Any value other than ItemListPage opens the Templates page.
    m_pages->setCurrentIndex(firstPage == ItemListPage ? ItemListPage : TemplatesPage);
    // Called directly because currentChanged is not emitted when the index stays the same, as when
    // the Templates page is to remain in front.
    PageChanged();
}

void TMeasurementCatalog::LoadItemList()
{
    m_itemList->clear();
    const FacadeDataSet items = m_source.itemList();
    for (items->First(); !items->Eof(); items->Next())
        m_itemList->addTopLevelItem(NewEntry(items->FieldByName(kTermName).AsString(), items->FieldByName(kTermID).AsInteger(),
                                             items->FieldByName(kDescription).AsString(), false));
}

void TMeasurementCatalog::LoadTemplates()
{
    m_templates->clear();
    const FacadeDataSet templates = m_source.templates();
    templates->SetSort(kName + QStringLiteral(" ASC"));
    for (templates->First(); !templates->Eof(); templates->Next())
        m_templates->addTopLevelItem(NewEntry(templates->FieldByName(kName).AsString(),
                                              templates->FieldByName(kMeasurementTemplateID).AsInteger(),
                                              templates->FieldByName(kDescription).AsString(), true));
    // The first template gets the focus but is not selected, so adding at once takes it as the
    // focused entry.
    if (m_templates->topLevelItemCount() > 0)
        m_templates->setCurrentItem(m_templates->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
}

// Does nothing for an item or for a template that already has children, so it can be called
// freely. A template that turned out empty is asked for again on each call.
void TMeasurementCatalog::LoadTemplateItems(QTreeWidgetItem* templateItem)
{
    if (!IsTemplate(templateItem) || templateItem->childCount() > 0)
        return;
    const FacadeDataSet items = m_source.templateItems(templateItem->data(0, IdRole).toInt());
    items->SetSort(kSortOrder + QStringLiteral(" ASC"));
    for (items->First(); !items->Eof(); items->Next()) {
        const int termId = items->FieldByName(kTermID).AsInteger();
        const TzvTerm* term = m_source.term(termId);
        // A term the source does not know still gets an entry with its id and an empty name, so it
        // is added like the others.
        templateItem->addChild(NewEntry(term ? term->termName : QString(), termId, term ? term->description : QString(), false));
    }
    // Nothing was found, so the forced indicator is taken away again.
    if (templateItem->childCount() == 0)
        templateItem->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

// With fewer than two entries selected the focused one is added, selected or not. The name is read
// before AddEntries runs, because expanding a template there moves the focus.
void TMeasurementCatalog::AddSelection()
{
    QTreeWidget* tree = ShownTree();
    QTreeWidgetItem* focused = tree->currentItem();
    if (!focused)
        return;
    // An item under a template names the measurement after its template.
    const QString name = focused->parent() ? focused->parent()->text(0) : focused->text(0);
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    if (selected.size() < 2) {
        AddEntries({focused}, name);
        return;
    }
    AddEntries(selected, name);
    // Clearing the selection also brings the tree back to extended mode through
    // InvertWhileSeveralSelected.
    tree->clearSelection();
}

// Templates are replaced by the ids of their items, in the order shown. Duplicates stay: a term
// found in two chosen templates is sent twice. A template without items gives an empty list, and
// the signal is still emitted.
void TMeasurementCatalog::AddEntries(const QList<QTreeWidgetItem*>& entries, const QString& name)
{
    QList<int> termIds;
    for (QTreeWidgetItem* entry : entries) {
        if (!IsTemplate(entry)) {
            termIds << entry->data(0, IdRole).toInt();
            continue;
        }
        entry->setExpanded(true);
        // Expanding normally loads the items through itemExpanded, but a template that is already
        // expanded sends no signal; this call covers that case.
        LoadTemplateItems(entry);
        for (int child = 0; child < entry->childCount(); ++child)
            termIds << entry->child(child)->data(0, IdRole).toInt();
    }
    emit AddTerms(termIds, name);
}

void TMeasurementCatalog::ToggleExpandAll()
{
    m_allExpanded = !m_allExpanded;
    // Remembered because each entry expanded or collapsed below makes itself the current one; the
    // focus is put back after the loop. Expanding also loads the items of each template not loaded
    // yet.
    QTreeWidgetItem* focused = m_templates->currentItem();
    for (int index = 0; index < m_templates->topLevelItemCount(); ++index)
        m_templates->topLevelItem(index)->setExpanded(m_allExpanded);
    if (focused)
        m_templates->setCurrentItem(focused, 0, QItemSelectionModel::NoUpdate);
    m_expand->setIcon(ImageModule2().Common_Images16().GetIcon(m_allExpanded ? kCollapsePicture : kExpandPicture));
    m_templates->setFocus();
}

// Keeps a template and its own items from being selected together, since AddEntries would then
// send those terms twice. The entry just focused wins: selecting a template deselects its items,
// selecting an item deselects its template.
void TMeasurementCatalog::KeepSelectionApart()
{
    QTreeWidgetItem* focused = m_templates->currentItem();
    if (!focused || !focused->isSelected())
        return;
    // The deselections below would otherwise emit itemSelectionChanged and call this slot again.
    const QSignalBlocker quiet(m_templates);
    if (IsTemplate(focused)) {
        for (int child = 0; child < focused->childCount(); ++child)
            focused->child(child)->setSelected(false);
    } else if (focused->parent()) {
        focused->parent()->setSelected(false);
    }
}

void TMeasurementCatalog::PageChanged()
{
    // Expanding concerns templates alone, so both buttons disappear on the item list, and the
    // mnemonic with them.
    for (QPushButton* expand : {m_expand, m_expandShortcut})
        expand->setVisible(m_pages->currentIndex() == TemplatesPage);
    ShownTree()->setFocus();
    // The old page's text goes at once; the timer then brings the description of the new page's
    // current entry.
    m_description->clear();
    m_descriptionTimer->start();
}

void TMeasurementCatalog::ShowDescription()
{
    m_descriptionTimer->stop();
    const QTreeWidgetItem* focused = ShownTree()->currentItem();
    m_description->setText(focused ? focused->data(0, DescriptionRole).toString().trimmed() : QString());
}

QTreeWidget* TMeasurementCatalog::ShownTree() const
{
    // Any index other than the item list's, even -1 for no page, yields the template tree, so
    // callers never get null.
    return m_pages->currentIndex() == ItemListPage ? m_itemList : m_templates;
}

bool TMeasurementCatalog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_templates && event->type() == QEvent::KeyPress) {
        QTreeWidgetItem* focused = m_templates->currentItem();
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (focused && IsTemplate(focused) && (key == Qt::Key_Left || key == Qt::Key_Right)) {
            // Right opens and Left closes the focused template, and setExpanded runs the same
            // handlers as a click on the indicator. Returning true keeps the tree from also
            // handling the key, for example by stepping into the first item. On an item the keys
            // keep their usual effect.
            focused->setExpanded(key == Qt::Key_Right);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qor
