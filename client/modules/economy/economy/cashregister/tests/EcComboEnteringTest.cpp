/*
 * Checks when a combo box opens its list on getting focus and when it chooses its first entry on
 * losing it. Each case builds a fresh window, attaches OpenListOnEntering with its options, and
 * then sends a focus event with a chosen reason. The events are made by hand, so the outcome
 * depends on the reason given and not on how the desktop moves focus.
 */
#include "EcComboEntering.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// A window with one combo box holding the entries asked for, focused without a focus event.
struct ComboWindow {
    explicit ComboWindow(int entries)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        for (int entry = 0; entry < entries; ++entry)
            box->addItem(QStringLiteral("Entry %1").arg(entry));
        // A combo box selects its first entry as soon as one is added, so the choice is cleared to
        // give the leaving tests a box without one.
        box->setCurrentIndex(-1);
        window.show();
        box->setFocus();
    }

    void Send(QEvent::Type type, Qt::FocusReason reason)
    {
        QFocusEvent event(type, reason);
        QApplication::sendEvent(box, &event);
        // Handling the pending events lets a list opening that was queued by the focus event take
        // place before the test looks at it.
        QApplication::processEvents();
    }

    bool ListOpen() const { return box->view()->isVisible(); }

    QWidget window;
    // The layout makes the box a child of the window, which deletes it; the struct must not delete
    // it as well.
    QComboBox* box = new QComboBox;
};

TEST(EcComboEnteringTest, AListOfSeveralEntriesOpensWhenEnteredAsAsked)
{
    const struct Case {
        const char* what;
        bool fromKeyboardOnly;
        bool mayOpen;
        Qt::FocusReason reason;
        int entries;
        bool opens;
    } cases[] = {
        {"focused by the view", false, true, Qt::OtherFocusReason, 2, true},
        {"tabbed into", false, true, Qt::TabFocusReason, 2, true},
        {"one entry", false, true, Qt::OtherFocusReason, 1, false},
        {"clicked, the box opens itself", false, true, Qt::MouseFocusReason, 2, false},
        {"back from its own list", false, true, Qt::PopupFocusReason, 2, false},
        {"back from another window", false, true, Qt::ActiveWindowFocusReason, 2, false},
        {"not allowed now", false, false, Qt::TabFocusReason, 2, false},
        {"keyboard only, focused by the view", true, true, Qt::OtherFocusReason, 2, false},
        {"keyboard only, tabbed into", true, true, Qt::TabFocusReason, 2, true},
        {"keyboard only, tabbed back into", true, true, Qt::BacktabFocusReason, 2, true},
        {"keyboard only, by its access key", true, true, Qt::ShortcutFocusReason, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ComboWindow combo(c.entries);
        const bool mayOpen = c.mayOpen;
        // The callback holds its own copy of the flag, so it does not depend on the loop's
        // variable when the focus event calls it.
        OpenListOnEntering(*combo.box, {.fromKeyboardOnly = c.fromKeyboardOnly, .mayOpen = [mayOpen] { return mayOpen; }});
        combo.Send(QEvent::FocusIn, c.reason);
        EXPECT_EQ(combo.ListOpen(), c.opens);
    }
}

TEST(EcComboEnteringTest, LeavingWithoutAChosenEntryChoosesTheFirstWhenAsked)
{
    const struct Case {
        const char* what;
        bool chooseFirstOnLeave;
        Qt::FocusReason reason;
        int index;
    } cases[] = {
        {"left by Tab", true, Qt::TabFocusReason, 0},
        {"left by a click elsewhere", true, Qt::MouseFocusReason, 0},
        {"its own list opened", true, Qt::PopupFocusReason, -1},
        {"not asked", false, Qt::TabFocusReason, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ComboWindow combo(3);
        OpenListOnEntering(*combo.box, {.fromKeyboardOnly = true, .chooseFirstOnLeave = c.chooseFirstOnLeave});
        combo.Send(QEvent::FocusOut, c.reason);
        EXPECT_EQ(combo.box->currentIndex(), c.index);
    }
    // Entry 2 differs from the first entry, index 0, so a wrongly made choice would show.
    ComboWindow chosen(3);
    OpenListOnEntering(*chosen.box, {.chooseFirstOnLeave = true});
    chosen.box->setCurrentIndex(2);
    chosen.Send(QEvent::FocusOut, Qt::TabFocusReason);
    EXPECT_EQ(chosen.box->currentIndex(), 2) << "a chosen entry stays";
}

} // namespace
} // namespace qor
