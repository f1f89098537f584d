#include "DesignerTree.h"

#include "DesignerDocument.h"

#include <QSignalBlocker>

namespace qor {

namespace {

constexpr int kBandRole = Qt::UserRole;
constexpr int kComponentRole = Qt::UserRole + 1;

QTreeWidgetItem* NewItem(const QString& text, const ItemRef& ref)
{
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, kBandRole, ref.band);
    item->setData(0, kComponentRole, ref.component);
    return item;
}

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

QTreeWidgetItem* DesignerTree::ItemOf(const ItemRef& ref) const
{
    if (ref.IsNone() || ref.band >= topLevelItemCount())
        return nullptr;
    QTreeWidgetItem* band = topLevelItem(ref.band);
    if (ref.IsBand())
        return band;
    return ref.component < band->childCount() ? band->child(ref.component) : nullptr;
}

void DesignerTree::Rebuild()
{
    const QSignalBlocker blocker(this);
    clear();
    const auto& bands = m_document.GetLayout().report.bands;
    for (int band = 0; band < int(bands.size()); ++band) {
        QTreeWidgetItem* bandItem = NewItem(KindWord(bands[band].kind), ItemRef{band, -1});
        for (int component = 0; component < int(bands[band].components.size()); ++component) {
            const Component& data = bands[band].components[component];
            bandItem->addChild(NewItem(QStringLiteral("%1 (%2)").arg(Common(data).name, KindWord(KindOf(data))),
                                       ItemRef{band, component}));
        }
        addTopLevelItem(bandItem);
    }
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
    if (selected.isEmpty())
        return m_document.Select(ItemRef{});
    const QTreeWidgetItem* item = selected.front();
    m_document.Select(ItemRef{item->data(0, kBandRole).toInt(), item->data(0, kComponentRole).toInt()});
}

} // namespace qor
