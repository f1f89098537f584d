#pragma once

#include <QList>
#include <QSet>
#include <QString>

namespace qor {

class DataSet;

// One node of the template tree.
struct TZVTemplateNode {
    int ItemID = 0;
    bool Folder = false;
    QString Name;
    QString DrugName;
    QString Strength;
    QString Form;
    QString Dosage; // line breaks as blanks
    QString AtcCode;
    QString DrugID;
    bool Recommended = false;
    QList<TZVTemplateNode> Children;
};

// The DrugIDs of the template rows that are no folders and name a drug, in row order.
QStringList TemplateDrugIDs(DataSet& rows);

// The template rows (ItemID, ParentItemID, Folder, Name, DrugName, Strength, Form, Dosage,
// AtcCode, DrugID) as a tree: grouped, by ParentItemID (a row whose parent is not in the tree
// is left out; null or 0 is the top), after which one pass in tree order deletes the folders
// without children; else the templates alone, at the top. Rows are in ascending order of
// ParentItemID (grouped) or Name (flat). recommended: the DrugIDs with a recommended article.
QList<TZVTemplateNode> BuildTemplateTree(DataSet& rows, bool grouped, const QSet<QString>& recommended);

} // namespace qor
