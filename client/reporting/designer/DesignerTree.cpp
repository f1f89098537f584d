/*
 * Shows the document's layout as tree items and carries the selection both ways. Each item holds
 * an index into m_entries, where its reference is kept; a layout change throws away items and
 * entries together and builds both again. Changes that come from the document are shown with the
 * tree's signals blocked, so they don't return to it as a selection by the user.
 */
#include "DesignerTree.h"

#include "DesignerDocument.h"

#include <QSignalBlocker>

#include <algorithm>

namespace qor {

namespace {

constexpr int kRefRole = Qt::UserRole;

} // namespace

DesignerTree::DesignerTree(DesignerDocument& document, QWidget* parent) : QTreeWidget(parent), m_document(document)
{
    setObjectName(QStringLiteral("tvStructure"));
    setHeaderHidden(true);
    connect(&m_document, &DesignerDocument::layoutChanged, this, &DesignerTree::Rebuild);
    connect(&m_document, &DesignerDocument::selectionChanged, this, &DesignerTree::ShowSelection);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &DesignerTree::SelectCurrent);
    Rebuild();
}

// Searches the entries in order and gives null for a reference without an item, such as the empty
// one.
QTreeWidgetItem* DesignerTree::ItemOf(const ItemRef& ref) const
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&ref](const Entry& entry) { return entry.ref == ref; });
    return found != m_entries.end() ? found->item : nullptr;
}

QTreeWidgetItem* DesignerTree::NewItem(const QString& text, const ItemRef& ref)
{
    auto* item = new QTreeWidgetItem(QStringList{text});
    // The index is taken before the entry is appended, so the first item holds 0. Entries may not
    // be removed or reordered while items exist.
    item->setData(0, kRefRole, int(m_entries.size()));
    m_entries.push_back({ref, item});
    return item;
}

void DesignerTree::AddBands(const Report& report, const ReportPath& path, QTreeWidgetItem* parent)
{
    for (int band = 0; band < int(report.bands.size()); ++band) {
        QTreeWidgetItem* bandItem = NewItem(KindWord(report.bands[band].kind), ItemRef{band, -1, path});
        const auto& components = report.bands[band].components;
        for (int component = 0; component < int(components.size()); ++component) {
            const Component& data = components[component];
            const ItemRef ref{band, component, path};
            const QString text = QStringLiteral("%1 (%2)").arg(Common(data).name, KindWord(KindOf(data)));
            QTreeWidgetItem* item = NewItem(text, ref);
            bandItem->addChild(item);
            if (const auto* sub = std::get_if<SubReport>(&data))
                AddBands(*sub->report, ref.ChildReport(), item);
        }
        if (parent)
            parent->addChild(bandItem);
        else
            addTopLevelItem(bandItem);
    }
}

void DesignerTree::Rebuild()
{
    // Without this, a selection change during the rebuild could reach SelectCurrent and overwrite
    // the document's selection, which ShowSelection still needs at the end.
    const QSignalBlocker blocker(this);
    clear();
    m_entries.clear();
    AddBands(m_document.GetLayout().report, {}, nullptr);
    expandAll();
    ShowSelection();
}

void DesignerTree::ShowSelection()
{
    const QSignalBlocker blocker(this);
    QTreeWidgetItem* item = ItemOf(m_document.Selection());
    setCurrentItem(item);
    if (!item)
        clearSelection();
}

void DesignerTree::SelectCurrent()
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    // No selected item clears the document's selection as well.
    if (selected.isEmpty())
        return m_document.Select(ItemRef{});
    m_document.Select(m_entries.at(std::size_t(selected.front()->data(0, kRefRole).toInt())).ref);
}

} // namespace qor
