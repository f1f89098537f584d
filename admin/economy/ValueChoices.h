#pragma once

#include <QString>

#include <functional>

class QComboBox;
class QWidget;

namespace qor {

class DataSet;
class Field;

// Drop-down lists of the economy dialogs whose entries carry integer values.
QComboBox* NewValueChoice(QWidget* parent, const QString& name);
// An empty entry (value 0), then one entry per row: its text (the name field unless given) and
// the key field's value.
void FillValueChoice(QComboBox& choice, DataSet& rows, const QString& nameField, const QString& keyField,
                     const std::function<QString(DataSet&)>& text = {});
// Selects the entry with the value; no entry when none has it.
void SelectValue(QComboBox& choice, int value);
// The chosen value into the field, null for the empty entry (a value below 1). Without a chosen
// entry the field is cleared, or kept when keepWithoutChoice.
void StoreChoice(Field& field, const QComboBox& choice, bool keepWithoutChoice);

} // namespace qor
