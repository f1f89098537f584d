#include "VirtualTree.h"

namespace qor {

namespace {

// The call's text without line breaks and leading blanks, split into name and arguments.
void SplitCall(TZVVirtualFunctionItem& item, const QString& text)
{
    QString cleaned = text;
    cleaned.remove(u'\r').remove(u'\n');
    qsizetype first = 0;
    while (first < cleaned.size() && cleaned[first].isSpace())
        ++first;
    item.text = cleaned.mid(first);
    const qsizetype open = item.text.indexOf(u'(');
    item.CallName = open < 0 ? item.text : item.text.left(open);
    item.CallArgs = open < 0 ? QString() : item.text.mid(open + 1).chopped(item.text.size() > open + 1 ? 1 : 0);
}

} // namespace

int TZVVirtualTree::Add(const QString& text, int parent)
{
    TZVVirtualFunctionItem item;
    SplitCall(item, text);
    item.parent = parent;
    item.level = parent < 0 ? 0 : m_items[parent].level + 1;
    const int position = parent < 0 ? Count() : LastOfSubtree(parent) + 1;
    m_items.insert(position, item);
    for (int index = position + 1; index < Count(); ++index) {
        if (m_items[index].parent >= position)
            ++m_items[index].parent;
    }
    return position;
}

QList<int> TZVVirtualTree::NestedOf(int position) const
{
    QList<int> nested;
    for (int index = position + 1; index < Count() && m_items[index].level > m_items[position].level; ++index) {
        if (m_items[index].parent == position)
            nested.append(index);
    }
    return nested;
}

bool TZVVirtualTree::HasNested(int position) const
{
    return position + 1 < Count() && m_items[position + 1].parent == position;
}

int TZVVirtualTree::LastOfSubtree(int position) const
{
    int last = position;
    while (last + 1 < Count() && m_items[last + 1].level > m_items[position].level)
        ++last;
    return last;
}

} // namespace qor
