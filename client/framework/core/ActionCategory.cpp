#include "ActionCategory.h"

#include <QAction>

namespace qor {
namespace {

constexpr char kCategoryProperty[] = "Category";

} // namespace

TActionCategory CommandCategory(TModuleCommand kind)
{
    return kind == TModuleCommand::mcNew ? TActionCategory::New : TActionCategory::OverView;
}

QString ActionCategoryName(TActionCategory category)
{
    switch (category) {
    case TActionCategory::New:
        return QStringLiteral("catNew");
    case TActionCategory::OverView:
        return QStringLiteral("catOverView");
    case TActionCategory::SendTo:
        return QStringLiteral("catSendTo");
    case TActionCategory::None:
        break;
    }
    return {};
}

QString ActionCategory(const QAction& action)
{
    return action.property(kCategoryProperty).toString();
}

void SetActionCategory(QAction& action, TActionCategory category)
{
    if (category != TActionCategory::None)
        SetActionCategory(action, ActionCategoryName(category));
}

void SetActionCategory(QAction& action, const QString& category)
{
    action.setProperty(kCategoryProperty, category);
}

} // namespace qor
