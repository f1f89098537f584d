/*
 * Drives the Edit menu of a logged-in main window and the window's answers to two notices, one
 * naming a paste target and one telling of changed colours. The tests put plain Qt controls into
 * the central widget, move the focus among them and read whether the actions are enabled. Focus
 * changes and bus messages arrive through the event queue, so the events have to run before an
 * action is asked.
 */
#include "BusMessages.h"
#include "MainWindowFixture.h"
#include "RichViewStyle.h"
#include "ZVFramesetColor.h"

#include <QClipboard>
#include <QMenuBar>
#include <QTextEdit>

namespace qor::test {
namespace {

class EditTest : public ContainerTest {
protected:
    // Qt gives the keyboard focus only to a control of the active window, so the window is
    // activated first. Processing the events lets the handlers of the focus change run before the
    // caller looks.
    void Focus(QWidget& control)
    {
        QApplication::setActiveWindow(&Window());
        control.setFocus();
        QCoreApplication::processEvents();
    }
    bool Enabled(const char* name) { return Action(name).isEnabled(); }
};

TEST_F(EditTest, TheEditMenuFollowsTheFocusedControl)
{
    ShowAndLogIn(QStringLiteral("anna"));
    auto* editor = new QTextEdit(Window().centralWidget());
    editor->setPlainText(QStringLiteral("note"));
    editor->show();
    auto* button = new QPushButton(Window().centralWidget());
    button->show();
    // This text differs from the editor's, so finding "note" there later proves that the copy ran.
    QApplication::clipboard()->setText(QStringLiteral("on the clipboard"));

    Focus(*editor);
    EXPECT_TRUE(Enabled("act02EditCopy"));
    EXPECT_TRUE(Enabled("act02EditCut"));
    EXPECT_TRUE(Enabled("act02EditPaste"));
    EXPECT_TRUE(Enabled("act02EditSelectAll"));

    Trigger("act02EditSelectAll");
    Trigger("act02EditCopy");
    EXPECT_EQ(QApplication::clipboard()->text(), "note");

    Focus(*button);
    EXPECT_FALSE(Enabled("act02EditCopy"));
    EXPECT_FALSE(Enabled("act02EditPaste"));
    // With the button focused this copy must leave the clipboard alone.
    Trigger("act02EditCopy");
    EXPECT_EQ(QApplication::clipboard()->text(), "note");
}

TEST_F(EditTest, TheEditMenuComesSecondAndPasteLinkNeedsLinks)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta) + ShellEditCommand(1));

    auto* edit = Control<QMenu>(Window(), "mnuEdit");
    // The index counts from zero, so 1 is the second menu.
    EXPECT_EQ(Window().menuBar()->actions().value(1), edit->menuAction());
    QStringList texts;
    // An entry's text may carry its keys behind a tab; only the part before the tab is compared.
    for (const QAction* entry : edit->actions())
        texts.append(entry->isSeparator() ? QStringLiteral("-") : entry->text().section(QLatin1Char('\t'), 0, 0));
    EXPECT_EQ(texts, (QStringList{"&Cut", "C&opy", "&Paste", "&Select All", "-", "Cop&y Link", "P&aste Link"}));
    EXPECT_FALSE(Enabled("act03PasteLink")) << "the link clipboard is empty";
    ASSERT_NE(FrameData()->GetLinkList(kClientLinks), nullptr);
}

} // namespace
} // namespace qor::test

namespace qor::test {
namespace {

// A module names the control that may paste (1047): Paste is enabled and the edit commands act on
// that control; a control that no longer lives is not taken.
TEST_F(EditTest, AModuleNamesTheControlThatMayPaste)
{
    ShowAndLogIn(QStringLiteral("anna"));
    auto* writable = new QTextEdit(Window().centralWidget());
    writable->show();
    auto* readOnly = new QTextEdit(Window().centralWidget());
    readOnly->setReadOnly(true);
    readOnly->show();
    Focus(*writable);
    const auto post = [](quintptr control) {
        ApplicationBus().PostFrom(nullptr, WM_PASTE_ENABLED, control, 0);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };

    // Switched off by hand, so that only the message can switch it on again.
    Action("act02EditPaste").setEnabled(false);
    post(reinterpret_cast<quintptr>(readOnly));
    EXPECT_TRUE(Enabled("act02EditPaste"));
    QApplication::clipboard()->setText(QStringLiteral("new text"));
    EXPECT_FALSE(Enabled("act02EditPaste")) << "the read-only control named is the target now";

    // The writable control still has the focus, and focusing it again would change nothing; the
    // detour makes it the target once more.
    Focus(*readOnly);
    Focus(*writable);
    auto* gone = new QTextEdit(Window().centralWidget());
    // The address is taken while the control lives; afterwards only the number is used.
    const auto goneAddress = reinterpret_cast<quintptr>(gone);
    delete gone;
    post(goneAddress);
    QApplication::clipboard()->setText(QStringLiteral("more text"));
    EXPECT_TRUE(Enabled("act02EditPaste")) << "the writable control stays the target";
}

// A system colour change re-applies the look, the shared rich-text styles and tells every frame
// (1049).
TEST_F(EditTest, ASystemColourChangeTellsTheFrames)
{
    ShowAndLogIn(QStringLiteral("anna"));
    RichStyleSheet& styles = RichViewStyle().RVStyle();
    RichTextStyle highlight = styles.TextStyle(RichViewStyles::kHighlightText);
    const QColor schemaColour = FrameData()->FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor();
    // The colour set must differ from the schema's: magenta, or cyan when the schema itself has
    // magenta. Otherwise the last check would hold without any reset.
    highlight.color = schemaColour == QColor(Qt::magenta) ? QColor(Qt::cyan) : QColor(Qt::magenta);
    styles.SetTextStyle(RichViewStyles::kHighlightText, highlight);
    QEvent change(QEvent::ApplicationPaletteChange);
    QCoreApplication::sendEvent(&Window(), &change);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_busMessages.contains(WM_COLOR_SCHEMA_CHANGED));
    EXPECT_EQ(styles.TextStyle(RichViewStyles::kHighlightText).color, schemaColour)
        << "the shared rich-text styles follow the schema";
}

} // namespace
} // namespace qor::test
