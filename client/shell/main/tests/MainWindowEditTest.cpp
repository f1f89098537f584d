#include "MainWindowFixture.h"

#include <QClipboard>
#include <QMenuBar>
#include <QTextEdit>

namespace qor::test {
namespace {

class EditTest : public ContainerTest {
protected:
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
    Trigger("act02EditCopy");
    EXPECT_EQ(QApplication::clipboard()->text(), "note");
}

TEST_F(EditTest, TheEditMenuComesSecondAndPasteLinkNeedsLinks)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta) + ShellEditCommand(1));

    auto* edit = Control<QMenu>(Window(), "mnuEdit");
    EXPECT_EQ(Window().menuBar()->actions().value(1), edit->menuAction());
    QStringList texts;
    for (const QAction* entry : edit->actions())
        texts.append(entry->isSeparator() ? QStringLiteral("-") : entry->text().section(QLatin1Char('\t'), 0, 0));
    EXPECT_EQ(texts, (QStringList{"&Cut", "C&opy", "&Paste", "&Select All", "-", "Cop&y Link", "P&aste Link"}));
    EXPECT_FALSE(Enabled("act03PasteLink")) << "the link clipboard is empty";
    ASSERT_NE(FrameData()->GetLinkList(kClientLinks), nullptr);
}

} // namespace
} // namespace qor::test
