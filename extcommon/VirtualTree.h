#pragma once

#include <QList>
#include <QString>

namespace qor {

// One call of a function block: its text as written, its name (the text before its first "("),
// its arguments (with the values of true nested calls put in as they are evaluated) and what
// its evaluation left.
struct TZVVirtualFunctionItem {
    QString text;
    int parent = -1;
    int level = 0;
    QString CallName;
    QString CallArgs;
    QString CallValue;
    bool Condition = false;
    bool ExitFlag = false;
};

// The calls of one block in one flat list in pre-order: every call is followed by its nested
// calls and theirs.
class TZVVirtualTree {
public:
    // A top-level call (parent -1) is appended; a nested one goes after its parent's last
    // descendant. Returns its position.
    int Add(const QString& text, int parent);
    void Clear() { m_items.clear(); }

    int Count() const { return int(m_items.size()); }
    TZVVirtualFunctionItem& At(int position) { return m_items[position]; }
    const TZVVirtualFunctionItem& At(int position) const { return m_items[position]; }

    QList<int> NestedOf(int position) const;
    bool HasNested(int position) const;
    // The last position of the call's subtree (the call itself when it has no nested calls).
    int LastOfSubtree(int position) const;

private:
    QList<TZVVirtualFunctionItem> m_items;
};

} // namespace qor
