/*
 * Lists the pipelines of a data context as a two-level tree whose field rows can be dragged.
 * FieldItem stores on each field row the pipeline and field names a layout would use, and mimeData
 * reads that pair back when a drag starts. Pipeline rows carry no pair, which is how the two kinds
 * of row are told apart.
 */
#include "DesignerFieldList.h"

#include "DataSet.h"
#include "DesignerFieldMime.h"
#include "ReportPipeline.h"

#include <QMimeData>

namespace qor {

namespace {

constexpr int kSourceRole = Qt::UserRole;

QString LayoutName(const DesignerPipeline& pipeline)
{
    return pipeline.userName.isEmpty() ? pipeline.name : pipeline.userName;
}

QTreeWidgetItem* FieldItem(const QString& pipeline, const DesignerField& field)
{
    // A field "cust_no" with the alias "Customer" shows "Customer" and "cust_no"; without an alias
    // it shows "cust_no" and a blank second column.
    const QString fieldName = field.alias.isEmpty() ? field.name : field.alias;
    auto* item = new QTreeWidgetItem(QStringList{fieldName, field.alias.isEmpty() ? QString() : field.name});
    item->setData(0, kSourceRole, QStringList{pipeline, fieldName});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
    return item;
}

} // namespace

std::vector<DesignerPipeline> DescribePipelines(const DataContext& context)
{
    std::vector<DesignerPipeline> described;
    for (const auto& pipeline : context.Pipelines()) {
        DesignerPipeline entry{pipeline->Name(), pipeline->UserName(), {}};
        for (const FieldDef& def : pipeline->Data().FieldDefs())
            entry.fields.push_back({def.name, pipeline->AliasOf(def.name)});
        described.push_back(std::move(entry));
    }
    return described;
}

DesignerFieldList::DesignerFieldList(const std::vector<DesignerPipeline>& pipelines, QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("tvFields"));
    setHeaderLabels({tr("Field"), tr("Name")});
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    for (const DesignerPipeline& pipeline : pipelines) {
        auto* top = new QTreeWidgetItem(this, QStringList{LayoutName(pipeline), pipeline.name});
        // Leaving out the selectable and drag flags keeps a pipeline row from starting a drag.
        top->setFlags(Qt::ItemIsEnabled);
        for (const DesignerField& field : pipeline.fields)
            top->addChild(FieldItem(LayoutName(pipeline), field));
    }
    expandAll();
}

QStringList DesignerFieldList::mimeTypes() const
{
    return {FieldMimeType()};
}

QMimeData* DesignerFieldList::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    if (items.isEmpty())
        return nullptr;
    // The first row alone decides what is dragged.
    const QStringList source = items.front()->data(0, kSourceRole).toStringList();
    // A row without a stored pair gives an empty list; on null the view starts no drag.
    if (source.size() != 2)
        return nullptr;
    return NewFieldMimeData({source[0], source[1]});
}

} // namespace qor
