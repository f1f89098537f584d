#pragma once

#include "ReportLayout.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace qor {

// How the property table edits a value. The QVariant holds a QString (Text, Font: the text
// FontSpec::ToText gives), an int (Integer; Choice: the index into choices), a double
// (Number), a bool (Boolean) or a QColor (Colour).
enum class PropertyType { Text, Integer, Number, Boolean, Font, Colour, Choice };

struct PropertyValue {
    QString name;
    PropertyType type = PropertyType::Text;
    QVariant value;
    QStringList choices; // Choice only
};

// The properties of an item in table order: the common ones first, then those of its kind.
std::vector<PropertyValue> PropertiesOf(const Component& component);
std::vector<PropertyValue> PropertiesOf(const Band& band);

// Throw qor::Exception for a name the item does not have and for a font text that does not parse.
void SetProperty(Component& component, const QString& name, const QVariant& value);
void SetProperty(Band& band, const QString& name, const QVariant& value);

} // namespace qor
