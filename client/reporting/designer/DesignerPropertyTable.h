#pragma once

#include "DesignerProperties.h"

#include <QTableWidget>

namespace qor {

// Two columns, the property names and a typed editor for each value. An edit the user
// finishes is reported once, and only when the value differs from the one shown.
class DesignerPropertyTable : public QTableWidget {
    Q_OBJECT

public:
    explicit DesignerPropertyTable(QWidget* parent = nullptr);

    // Keeps the editors when the names and types are those shown already.
    void ShowProperties(const std::vector<PropertyValue>& properties);
    // The editor of a property; nullptr when none is shown.
    QWidget* EditorOf(const QString& name) const;

signals:
    void propertyEdited(const QString& name, const QVariant& value);

private:
    bool SameShape(const std::vector<PropertyValue>& properties) const;
    QWidget* NewEditor(const PropertyValue& property);
    void Edited(const QString& name, const QVariant& value);

    std::vector<PropertyValue> m_shown;
};

} // namespace qor
