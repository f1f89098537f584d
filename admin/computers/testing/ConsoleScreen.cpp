/*
 * Drives a real console window over the demo server and takes pictures of it. Nodes are opened
 * from the root downwards through the tree widget, the last one is selected, and Shoot then saves
 * the window and counts the drawn pixels of its result list. Steps that fail are recorded as test
 * failures and end the walk early.
 */
#include "ConsoleScreen.h"

#include "ComputerModule.h"
#include "ComputerRootModule.h"
#include "ScreenshotInk.h"

#include <QDir>
#include <QImage>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor::test {

// The members are built in their declared order: the world first, as the console needs its
// snap-in, and the login last, when the console already exists to show the new nodes.
TConsoleScreen::TConsoleScreen()
    : m_views(QStringLiteral("/nonexistent/libqoradminx.so")), m_console(m_world.Snapin(), m_views),
      m_server(m_world.LoggedInServer())
{
    m_console.setWindowTitle(QStringLiteral("Qor Administration"));
}

// Expands through the tree widget and not the snap-in, so the same handlers run as for a user's
// click.
bool TConsoleScreen::Open(TScopeItem& node)
{
    QTreeWidgetItem* item = m_console.TreeItemOf(node);
    EXPECT_NE(item, nullptr) << node.Text().toStdString();
    if (item)
        m_console.ScopeTree()->expandItem(item);
    return item != nullptr;
}

TScopeItem* TConsoleScreen::OpenAndSelect(const QStringList& captions)
{
    TScopeItem* node = &m_server;
    if (!Open(m_world.Root()) || !Open(*node))
        return nullptr;
    for (const QString& caption : captions) {
        // A child is looked up only after its parent was opened, since the expansion is what
        // builds the children.
        node = static_cast<TZVScopeItem*>(node)->FindChild(caption);
        EXPECT_NE(node, nullptr) << caption.toStdString();
        if (!node || !Open(*node))
            return nullptr;
    }
    m_console.ScopeTree()->setCurrentItem(m_console.TreeItemOf(*node));
    return node;
}

int TConsoleScreen::Shoot(const QString& fileName, QSize size)
{
    m_console.resize(size);
    m_console.show();
    const QImage picture = m_console.grab().toImage();
    EXPECT_TRUE(picture.save(QDir::current().filePath(fileName), "PNG")) << fileName.toStdString();
    const QTreeWidget& results = *m_console.ResultList();
    // The list's corner is mapped to window coordinates because the picture shows the whole
    // window. The list's own background colour is what does not count as ink.
    const QRect resultArea(results.mapTo(&m_console, QPoint(0, 0)), results.size());
    return InkPixels(picture, resultArea, results.palette().color(QPalette::Base));
}

} // namespace qor::test
