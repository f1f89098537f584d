#include "TabStops.h"

#include <QLineEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <optional>

namespace qor {
namespace {

// A form of controls "e0", "e1", ... created in that order, each with the tab index given
// (none for nullopt).
struct Form {
    QWidget window;
    QList<QWidget*> controls;

    explicit Form(const QList<std::optional<int>>& tabIndexes)
    {
        for (const std::optional<int>& index : tabIndexes) {
            auto* control = new QLineEdit(&window);
            control->setObjectName(QStringLiteral("e%1").arg(controls.size()));
            if (index)
                control->setProperty(kTabIndexProperty, *index);
            controls << control;
        }
    }
};

QStringList NamesOf(const WidgetList& widgets)
{
    QStringList names;
    for (const QPointer<QWidget>& widget : widgets)
        names << (widget ? widget->objectName() : QStringLiteral("-"));
    return names;
}

TEST(TabStopsTest, TabIndexesOrderTheStopsAndAnyIndexOutOfRangeFallsBackToReverseOrder)
{
    struct Case {
        const char* name;
        QList<std::optional<int>> indexes;
        QStringList order;
    };
    const Case cases[] = {
        {"indexes 0 to 2", {2, 0, 1}, {"e1", "e2", "e0"}},
        {"one index 7", {0, 7, 1}, {"e2", "e1", "e0"}},
        {"one without index", {0, std::nullopt, 1}, {"e2", "e1", "e0"}},
        {"none with index", {std::nullopt, std::nullopt}, {"e1", "e0"}},
        {"two claim one place: the first wins, the other place stays empty", {1, 1, 0}, {"e2", "e0", "-"}},
    };
    for (const Case& test : cases) {
        Form form(test.indexes);
        EXPECT_EQ(NamesOf(CollectTabStops(&form.window)), test.order) << test.name;
    }
}

TEST(TabStopsTest, TheInnerPartsOfAControlAreNoStopsOfTheirOwnAndPlainWidgetsAreLookedInto)
{
    QWidget window;
    auto* box = new QSpinBox(&window);
    box->setObjectName(QStringLiteral("box"));
    box->setProperty(kTabIndexProperty, 1);
    auto* group = new QWidget(&window);
    auto* inner = new QLineEdit(group);
    inner->setObjectName(QStringLiteral("inner"));
    inner->setProperty(kTabIndexProperty, 0);
    EXPECT_EQ(NamesOf(CollectTabStops(&window)), (QStringList{"inner", "box"}));
}

} // namespace
} // namespace qor
