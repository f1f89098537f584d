#pragma once

#include <QKeySequence>
#include <QPointer>
#include <QString>

#include <vector>

class QAction;

namespace qor {

// An action with the short cut given to it. Caption is the action's text without accelerator
// marks; the category is ActionCategory(action).
class TZVShortCutItem {
public:
    explicit TZVShortCutItem(QAction* action);

    QAction* Action() const { return m_action; }
    QString Caption() const { return m_caption; }
    QString Name() const { return m_name; }
    QString Category() const { return m_category; }
    QKeySequence ShortCut() const { return m_shortCut; }
    void SetShortCut(const QKeySequence& shortCut) { m_shortCut = shortCut; }
    // The short cut as shown to the user; empty without one.
    QString GetShortCutText() const;

private:
    QPointer<QAction> m_action;
    QString m_caption;
    QString m_name;
    QString m_category;
    QKeySequence m_shortCut;
};

// Short cuts by action name, one item per name.
class TZVShortCutList {
public:
    // Takes the action's current short cut. False, adding nothing, for a null or unnamed action
    // or a name already in the list (names compare without case).
    bool AddAction(QAction* action);
    void Clear() { m_items.clear(); }
    int Count() const { return int(m_items.size()); }
    // Throws qor::Exception for an index out of range.
    TZVShortCutItem& GetItem(int index);
    const TZVShortCutItem& GetItem(int index) const;
    // The item of that action name, nullptr when none.
    TZVShortCutItem* Find(const QString& name);

private:
    std::vector<TZVShortCutItem> m_items;
};

} // namespace qor
