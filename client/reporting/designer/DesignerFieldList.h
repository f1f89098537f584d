#pragma once

#include <QString>
#include <QTreeWidget>
#include <vector>

namespace qor {

class DataContext;

struct DesignerField {
    QString name;
    QString alias; // empty: the field is known by its name
};

// A pipeline as the field list offers it.
struct DesignerPipeline {
    QString name;
    QString userName;
    std::vector<DesignerField> fields;
};

// The pipelines of a context with their fields in field order, without aliases: a pipeline
// does not list its aliases.
std::vector<DesignerPipeline> DescribePipelines(const DataContext& context);

// The pipelines and their fields; a field is dragged onto the design page as a data text. A
// layout names the pipeline by its user name (by its name when it has none) and the field by
// its alias when it has one.
class DesignerFieldList : public QTreeWidget {
    Q_OBJECT

public:
    explicit DesignerFieldList(const std::vector<DesignerPipeline>& pipelines, QWidget* parent = nullptr);

protected:
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    QStringList mimeTypes() const override;
};

} // namespace qor
