/*
 * Fills combo boxes whose entries carry integer values and writes the chosen one to a dataset
 * field. Value 0 belongs to the empty entry, so real keys have to be 1 or more.
 */
#include "ValueChoices.h"

#include "DataSet.h"
#include "DataSetField.h"

#include <QComboBox>

namespace qor {

QComboBox* NewValueChoice(QWidget* parent, const QString& name)
{
    auto* choice = new QComboBox(parent);
    choice->setObjectName(name);
    choice->setEditable(false);
    return choice;
}

void FillValueChoice(QComboBox& choice, DataSet& rows, const QString& nameField, const QString& keyField,
                     const std::function<QString(DataSet&)>& text)
{
    choice.clear();
    choice.addItem(QString(), 0);
    for (rows.First(); !rows.Eof(); rows.Next())
        choice.addItem(text ? text(rows) : rows.FieldByName(nameField).AsString(), rows.FieldByName(keyField).AsInteger());
    // Adding the first entry made it current; -1 undoes that, so StoreChoice can tell "nothing
    // chosen" from a chosen empty entry.
    choice.setCurrentIndex(-1);
}

void SelectValue(QComboBox& choice, int value)
{
    choice.setCurrentIndex(choice.findData(value));
}

void StoreChoice(Field& field, const QComboBox& choice, bool keepWithoutChoice)
{
    if (choice.currentIndex() < 0) {
        if (!keepWithoutChoice)
            field.Clear();
        return;
    }
    const int value = choice.currentData().toInt();
    if (value < 1)
        field.Clear();
    else
        field.SetAsInteger(value);
}

} // namespace qor
