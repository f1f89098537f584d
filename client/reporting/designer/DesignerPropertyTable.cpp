/*
 * Lists properties as rows of a name and an editor, and reports what the user changes by signal
 * without touching the item itself. ShowProperties creates the rows through NewEditor or keeps
 * those that fit, then fills them through ShowValue. The list last shown stays in m_shown, whose
 * index is the row number. Edited compares each change with it, so the receiver should apply an
 * edit and then show the new values.
 */
#include "DesignerPropertyTable.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

namespace qor {

namespace {

// QSpinBox by itself allows only 0 to 99, too little for positions and sizes.
constexpr int kLimit = 100000;

QString ColourText(const QColor& colour)
{
    // An opaque colour reads #rrggbb. Otherwise the alpha goes first, so that it survives editing:
    // red with alpha 128 reads #80ff0000.
    return colour.name(colour.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

// Shows a value in the editor made for its type, without reporting it as an edit.
void ShowValue(QWidget* editor, const PropertyValue& property)
{
    // Setting a value can emit the change signals NewEditor connects. A double spin box also
    // rounds to two decimals, so showing 0.127 would come back as an edit to 0.13.
    const QSignalBlocker blocker(editor);
    // The casts are unchecked and rely on NewEditor making exactly this widget for the type;
    // change both switches together.
    switch (property.type) {
    case PropertyType::Text:
    case PropertyType::Font:
        static_cast<QLineEdit*>(editor)->setText(property.value.toString());
        break;
    case PropertyType::Colour:
        static_cast<QLineEdit*>(editor)->setText(ColourText(property.value.value<QColor>()));
        break;
    case PropertyType::Integer:
        static_cast<QSpinBox*>(editor)->setValue(property.value.toInt());
        break;
    case PropertyType::Number:
        static_cast<QDoubleSpinBox*>(editor)->setValue(property.value.toDouble());
        break;
    case PropertyType::Boolean:
        static_cast<QCheckBox*>(editor)->setChecked(property.value.toBool());
        break;
    case PropertyType::Choice:
        static_cast<QComboBox*>(editor)->setCurrentIndex(property.value.toInt());
        break;
    }
}

} // namespace

DesignerPropertyTable::DesignerPropertyTable(QWidget* parent) : QTableWidget(0, 2, parent)
{
    setObjectName(QStringLiteral("tblProperties"));
    setHorizontalHeaderLabels({tr("Property"), tr("Value")});
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::NoSelection);
}

// Values are left out, since they can be refreshed in place. The choices count because a combo box
// is filled only when it is created. Lists of different length are never equal.
bool DesignerPropertyTable::SameShape(const std::vector<PropertyValue>& properties) const
{
    return std::equal(properties.begin(), properties.end(), m_shown.begin(), m_shown.end(),
                      [](const PropertyValue& a, const PropertyValue& b) {
                          return a.name == b.name && a.type == b.type && a.choices == b.choices;
                      });
}

void DesignerPropertyTable::ShowProperties(const std::vector<PropertyValue>& properties)
{
    // Keeping the editors also keeps the focus and cursor of the one in use when its own edit
    // leads back here.
    if (!SameShape(properties)) {
        setRowCount(0);
        setRowCount(int(properties.size()));
        for (int row = 0; row < int(properties.size()); ++row) {
            auto* name = new QTableWidgetItem(properties[row].name);
            name->setFlags(Qt::ItemIsEnabled);
            setItem(row, 0, name);
            setCellWidget(row, 1, NewEditor(properties[row]));
        }
    }
    // Needed for kept editors too. If 40 was shown and now 50 is, an edit back to 40 would
    // otherwise look unchanged and be dropped.
    m_shown = properties;
    for (int row = 0; row < int(properties.size()); ++row)
        ShowValue(cellWidget(row, 1), properties[row]);
}

QWidget* DesignerPropertyTable::EditorOf(const QString& name) const
{
    for (int row = 0; row < int(m_shown.size()); ++row) {
        if (m_shown[row].name == name)
            return cellWidget(row, 1);
    }
    return nullptr;
}

// The lambdas copy the name because the editor outlives the property passed in. The editor has no
// parent yet; setCellWidget hands it to the table.
QWidget* DesignerPropertyTable::NewEditor(const PropertyValue& property)
{
    const QString name = property.name;
    switch (property.type) {
    case PropertyType::Text:
    case PropertyType::Font: {
        auto* edit = new QLineEdit;
        // Comes with Return and with loss of focus, even when nothing was typed; Edited filters
        // that out.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, name] { Edited(name, edit->text()); });
        return edit;
    }
    case PropertyType::Colour: {
        auto* edit = new QLineEdit;
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, name] {
            const QColor colour = QColor::fromString(edit->text().trimmed());
            // Text that is no colour is not reported and stays in the editor until values are
            // shown again.
            if (colour.isValid())
                Edited(name, colour);
        });
        return edit;
    }
    case PropertyType::Integer: {
        auto* spin = new QSpinBox;
        spin->setRange(-kLimit, kLimit);
        // While typing 120 this reports 120 once, not 1 and 12 before it.
        spin->setKeyboardTracking(false);
        connect(spin, &QSpinBox::valueChanged, this, [this, name](int value) { Edited(name, value); });
        return spin;
    }
    case PropertyType::Number: {
        auto* spin = new QDoubleSpinBox;
        spin->setRange(0, 100);
        spin->setKeyboardTracking(false);
        connect(spin, &QDoubleSpinBox::valueChanged, this, [this, name](double value) { Edited(name, value); });
        return spin;
    }
    case PropertyType::Boolean: {
        auto* check = new QCheckBox;
        connect(check, &QCheckBox::toggled, this, [this, name](bool value) { Edited(name, value); });
        return check;
    }
    case PropertyType::Choice:
        break;
    }
    auto* combo = new QComboBox;
    // Filled before connecting, because adding the first word selects it and would emit a change.
    combo->addItems(property.choices);
    connect(combo, &QComboBox::currentIndexChanged, this, [this, name](int index) { Edited(name, index); });
    return combo;
}

// Drops names no longer shown and values equal to the shown one. It leaves m_shown alone; only
// ShowProperties replaces it.
void DesignerPropertyTable::Edited(const QString& name, const QVariant& value)
{
    const auto shown = std::find_if(m_shown.begin(), m_shown.end(),
                                    [&name](const PropertyValue& property) { return property.name == name; });
    if (shown == m_shown.end() || shown->value == value)
        return;
    emit propertyEdited(name, value);
}

} // namespace qor
