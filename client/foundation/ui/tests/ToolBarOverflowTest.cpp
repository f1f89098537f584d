/*
 * Checks the menu behind a toolbar's overflow arrow, which lists the buttons that do not fit.
 * SetUp places an enabled, a disabled, a hidden and a clickable button with separators between
 * them. ClickArrowAt then narrows the window, clicks the arrow and returns the menu's entries,
 * with an optional callback that acts on the menu while it is open.
 */
#include "ControlHelpers.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

class ToolBarOverflowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        toolBar = new QToolBar(&window);
        layout->addWidget(toolBar);
        first = AddTextToolButton(*toolBar, QStringLiteral("btnFirst"), QStringLiteral("&First"));
        toolBar->addSeparator();
        disabled = AddTextToolButton(*toolBar, QStringLiteral("btnDisabled"), QStringLiteral("&Disabled button"));
        disabled->setEnabled(false);
        removed = AddTextToolButton(*toolBar, QStringLiteral("btnRemoved"), QStringLiteral("&Removed button"));
        // Taken off the bar on purpose: a button hidden this way must not turn up in the menu,
        // however narrow the bar is.
        ShowOnToolBar(removed, false);
        toolBar->addSeparator();
        settings = AddTextToolButton(*toolBar, QStringLiteral("btnSettings"), QStringLiteral("&Settings..."));
        QObject::connect(settings, &QToolButton::clicked, [this] { ++settingsClicks; });
    }

    // Lays the bar out at width, clicks its arrow and gives the entries of the menu that opens
    // ("no menu" when none does).
    QStringList ClickArrowAt(int width, std::function<void(QMenu&)> inMenu = {})
    {
        window.resize(width, 80);
        window.show();
        // The bar decides whether it needs its arrow during layout, so pending events are handled
        // before the arrow is looked up.
        QApplication::processEvents();
        // This is the object name Qt itself gives to the toolbar's extension button.
        auto* arrow = toolBar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        if (!arrow || !arrow->isVisible())
            return {QStringLiteral("no arrow")};
        QStringList seen{QStringLiteral("no menu")};
        // The timer is set before the click because the open menu runs its own event loop inside
        // click(). The slot reads the entries there and closes the menu, which lets click() return
        // with the list filled.
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                seen = Entries(*menu);
                if (inMenu)
                    inMenu(*menu);
                menu->close();
            }
        });
        arrow->click();
        return seen;
    }

    // Room for the first button and 40 pixels more, so that the later buttons overflow.
    int NarrowWidth() const { return first->sizeHint().width() + 40; }

    static QStringList Entries(const QMenu& menu)
    {
        QStringList texts;
        for (const QAction* entry : menu.actions())
            texts << (entry->isSeparator() ? QStringLiteral("|") : entry->text());
        return texts;
    }

    QWidget window;
    QToolBar* toolBar = nullptr;
    QToolButton* first = nullptr;
    QToolButton* disabled = nullptr;
    QToolButton* removed = nullptr;
    QToolButton* settings = nullptr;
    int settingsClicks = 0;
};

TEST_F(ToolBarOverflowTest, ListsThePlacedButtonsThatDoNotFitInTheBarsOrderAndClicksTheChosenOne)
{
    // Starts as true so that the check below fails if the callback returns early or never runs.
    bool disabledEntryEnabled = true;
    const QStringList entries = ClickArrowAt(NarrowWidth(), [&](QMenu& menu) {
        // Guards the indexes 0 and 2; a menu of another size is reported by the comparison of the
        // entries.
        if (menu.actions().size() != 3)
            return;
        disabledEntryEnabled = menu.actions().at(0)->isEnabled();
        menu.actions().at(2)->trigger();
    });

    // The separator after the first button would lead the menu and is left out, as is the removed
    // button; the separator between the two listed buttons stays.
    EXPECT_EQ(entries, (QStringList{QStringLiteral("&Disabled button"), QStringLiteral("|"), QStringLiteral("&Settings...")}));
    EXPECT_FALSE(disabledEntryEnabled);
    EXPECT_EQ(settingsClicks, 1);
}

TEST_F(ToolBarOverflowTest, ListsAnActionOfTheBarAsItself)
{
    // An action added now comes last on the bar, so it is also the last entry. Comparing pointers
    // shows that the menu holds the action itself and not a copy.
    QAction* own = toolBar->addAction(QStringLiteral("&Own action"));
    QAction* listed = nullptr;

    ClickArrowAt(NarrowWidth(), [&](QMenu& menu) { listed = menu.isEmpty() ? nullptr : menu.actions().constLast(); });

    EXPECT_EQ(listed, own);
}

// Only placed buttons hidden, no separator: the bar itself would disable its arrow.
TEST_F(ToolBarOverflowTest, ReopeningListsOnlyWhatIsHiddenThen)
{
    ClickArrowAt(NarrowWidth());
    ShowOnToolBar(disabled, false);

    // The bar is short by half the settings button, so that button alone no longer fits. The
    // disabled button, listed at the first opening, must not linger in the menu.
    EXPECT_EQ(ClickArrowAt(toolBar->sizeHint().width() - settings->sizeHint().width() / 2),
              QStringList{QStringLiteral("&Settings...")});
}

} // namespace
} // namespace qor
