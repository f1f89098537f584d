/*
 * Keeps actions with editable short cuts, found by object name. An item copies the caption, name,
 * category and short cut when it is added, so later changes to the action do not show here, and a
 * short cut set on the item is not passed on to the action.
 */
#include "ZVShortCutList.h"

#include "ActionCategory.h"
#include "Error.h"

#include <QAction>

#include <algorithm>

namespace qor {
namespace {

// "Save && E&xit" becomes "Save & Exit"; a single ampersand at the very end marks nothing and is
// kept.
QString WithoutAccelerators(const QString& text)
{
    QString caption;
    caption.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i; // "&&" keeps one ampersand, "&x" keeps x
        caption.append(text.at(i));
    }
    return caption;
}

} // namespace

TZVShortCutItem::TZVShortCutItem(QAction* action)
    : m_action(action), m_caption(WithoutAccelerators(action->text())), m_name(action->objectName()),
      m_category(ActionCategory(*action)), m_shortCut(action->shortcut())
{
}

QString TZVShortCutItem::GetShortCutText() const
{
    return m_shortCut.toString(QKeySequence::NativeText);
}

bool TZVShortCutList::AddAction(QAction* action)
{
    if (!action || action->objectName().isEmpty() || Find(action->objectName()))
        return false;
    // Growing the vector can move its items, so references from GetItem and pointers from Find
    // must not be held across this call.
    m_items.emplace_back(action);
    return true;
}

TZVShortCutItem& TZVShortCutList::GetItem(int index)
{
    if (index < 0 || index >= Count())
        throw Exception(QStringLiteral("Short cut index %1 out of range").arg(index));
    return m_items[index];
}

const TZVShortCutItem& TZVShortCutList::GetItem(int index) const
{
    // The other overload changes nothing itself, so the cast only shares its range check.
    return const_cast<TZVShortCutList*>(this)->GetItem(index);
}

TZVShortCutItem* TZVShortCutList::Find(const QString& name)
{
    const auto found = std::find_if(m_items.begin(), m_items.end(), [&name](const TZVShortCutItem& item) {
        return item.Name().compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == m_items.end() ? nullptr : &*found;
}

} // namespace qor
