#pragma once

#include "XmlNode.h"

#include <QList>
#include <QString>

namespace qor {

class DataSet;

// A template list in a register exchange file: a "RegPrSvTemplate" element with Name and its
// PrSvTemplateItem elements, each carrying the item fields of the store, its packages as
// PrSvArticleData and, for a subgroup, its own PrSvTemplateItem elements.

// Adds the entry under registers (the file's Data element) from the item rows of one list: the
// items without a parent first, each subgroup with what lies below it, in ItemID order.
void WriteTemplateListEntry(XmlNode registers, const QString& listName, const DataSet& items);

QString TemplateListEntryName(const XmlNode& entry);
// The PrSvTemplateItem children of an entry or of a subgroup's element, in order.
QList<XmlNode> TemplateItemElements(const XmlNode& parent);
// Fills the item row being appended from one PrSvTemplateItem element: Name, Folder, the texts
// that are not empty (Dosage with its line breaks as CR LF, one trailing break dropped), the
// marks and numbers that are present, and Article from the packages when there is one.
// ListID and ParentItemID are the caller's.
void ReadTemplateItemElement(const XmlNode& element, DataSet& items);

} // namespace qor
