#pragma once

#include <QList>
#include <QString>

namespace qor {

class DataSet;

// What the drug search decides without widgets.

// A search text is searched at all when longer than 2 characters, and by ATC code when its
// second and third characters are digits.
bool IsSearchText(const QString& text);
bool IsAtcSearchText(const QString& text);

// The address of an information link: the quoted href of an HTML anchor "<a href=", else the
// text as it is.
QString InfoUrlOf(const QString& infoUrl);

// A cost as a currency amount with two decimals; empty for an empty text.
QString CostText(const QString& cost);

// A dosage on one line: carriage returns become blanks, line feeds go.
QString OneLineDosage(const QString& dosage);

// A row of the template tree.
struct TTemplateNode {
    int itemId = 0;
    bool folder = false;
    QString name;
    QString drugName;
    QString strength;
    QString form;
    QString dosage;
    QString atc;
    QList<TTemplateNode> children;
};

// The template tree of the items (ItemID, ParentItemID, Folder, Name, DrugName, Strength, Form,
// Dosage, ATC): with groups, items by ParentItemID under their group (an item whose group is not
// there is left out) and groups without templates below them removed; without groups only the
// templates, by name.
QList<TTemplateNode> TemplateTree(DataSet& items, bool showGroups);

} // namespace qor
