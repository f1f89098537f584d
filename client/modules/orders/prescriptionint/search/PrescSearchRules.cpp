/*
 * Decides the widget-free questions of a drug search and turns a flat set of template rows into
 * nodes. TemplateTree is the longest path: it sorts the data set, walks it once, copies the rows
 * it keeps through NodeOf and, with groups, prunes at the end. Its nodes are copies, but the data
 * set it was given keeps the new sort and a cursor past the last row.
 */
#include "PrescSearchRules.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "PrescFacade.h"

#include <QLocale>
#include <QRegularExpression>

#include <map>

namespace qor {

namespace {

using namespace PrescFacade::Fields;

constexpr int kShortestSearch = 3;

TTemplateNode NodeOf(const DataSet& items)
{
    const auto text = [&items](const QString& field) { return items.FieldByName(field).AsString(); };
    return {.itemId = items.FieldByName(kItemID).AsInteger(),
            .folder = items.FieldByName(kFolder).AsBoolean(),
            .name = text(kName),
            .drugName = text(kDrugName),
            .strength = text(kStrength),
            .form = text(kForm),
            .dosage = OneLineDosage(text(kDosage)),
            .atc = text(kATC),
            .children = {}};
}

bool HasTemplates(const TTemplateNode& node)
{
    return std::any_of(node.children.begin(), node.children.end(),
                       [](const TTemplateNode& child) { return !child.folder || HasTemplates(child); });
}

// Drops the groups that hold no template anywhere below them.
void PruneEmptyGroups(QList<TTemplateNode>& nodes)
{
    // Runs backwards so that removeAt shifts only entries already visited.
    for (qsizetype i = nodes.size() - 1; i >= 0; --i) {
        PruneEmptyGroups(nodes[i].children);
        if (nodes[i].folder && !HasTemplates(nodes[i]))
            nodes.removeAt(i);
    }
}

// The node with that item id anywhere in the tree; nullptr when none.
TTemplateNode* FindNode(QList<TTemplateNode>& nodes, int itemId)
{
    for (TTemplateNode& node : nodes) {
        if (node.itemId == itemId)
            return &node;
        if (TTemplateNode* found = FindNode(node.children, itemId))
            return found;
    }
    return nullptr;
}

} // namespace

bool IsSearchText(const QString& text)
{
    return text.size() >= kShortestSearch;
}

bool IsAtcSearchText(const QString& text)
{
    // The length test must come first: it guarantees the three characters that the two index reads
    // need.
    return IsSearchText(text) && text[1].isDigit() && text[2].isDigit();
}

QString InfoUrlOf(const QString& infoUrl)
{
    static const QRegularExpression anchor(QStringLiteral("<a href=[\"']([^\"']*)[\"']"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = anchor.match(infoUrl);
    return match.hasMatch() ? match.captured(1) : infoUrl;
}

QString CostText(const QString& cost)
{
    if (cost.isEmpty())
        return {};
    // The input is read with a decimal point in every locale, while the output follows the default
    // locale. Text that is no number reads as 0 and shows as a zero amount.
    return QLocale().toCurrencyString(QLocale::c().toDouble(cost), QString(), 2).trimmed();
}

QString OneLineDosage(const QString& dosage)
{
    QString line = dosage;
    return line.replace(u'\r', u' ').remove(u'\n');
}

QList<TTemplateNode> TemplateTree(DataSet& items, bool showGroups)
{
    QList<TTemplateNode> nodes;
    if (!showGroups) {
        items.SetSort(kName + QStringLiteral(" ASC"));
        for (items.First(); !items.Eof(); items.Next())
            if (!items.FieldByName(kFolder).AsBoolean())
                nodes << NodeOf(items);
        return nodes;
    }
    // A row is attached only if its group is already placed. This order ensures that when a
    // group's own parent has a lower ID than the group: item 6 in group 3 comes after group 3 in
    // group 1.
    items.SetSort(kParentItemID + QStringLiteral(" ASC"));
    for (items.First(); !items.Eof(); items.Next()) {
        const int parent = items.FieldByName(kParentItemID).AsInteger();
        if (parent == 0) {
            nodes << NodeOf(items);
        } else if (TTemplateNode* group = FindNode(nodes, parent)) {
            // The pointer from FindNode is used at once, because a later append may move the
            // nodes.
            group->children << NodeOf(items);
        }
    }
    PruneEmptyGroups(nodes);
    return nodes;
}

} // namespace qor
