/*
 * Looks up nodes of the administration tree by caption and gives the tests shortcuts to the demo
 * application's branches, its menu commands and its database rows. A shortcut starts at the
 * logged-in server and walks down, and a parent is populated and marked expanded the first time a
 * child is asked for. An expanded node is not populated again here, so rows changed directly in
 * the database call for a Refresh on a list that is already open. The tree and the SQL helpers
 * share one world, while message boxes and file choices are answered from the scripted dialogs,
 * which are filled before the command runs.
 */
#pragma once

#include "AdminServerWorld.h"
#include "ComputerModule.h"
#include "EconomyNodes.h"
#include "ItemTypeNodes.h"
#include "ScriptedDialogs.h"
#include "SnapinConsole.h"
#include "SqlQuery.h"
#include "CashRegisterNodes.h"
#include "EcUnitLinkNodes.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace qor {

// The node's children, built on its first expansion.
inline QStringList ChildTexts(TScopeItem& node)
{
    // Marking the node expanded keeps a second call from populating it twice. An item that is no
    // TZVScopeItem is listed as it stands.
    if (auto* above = dynamic_cast<TZVScopeItem*>(&node); above && !above->Expanded()) {
        above->Populate();
        above->SetExpanded(true);
    }
    QStringList texts;
    for (int i = 0; i < node.ScopeItems().Count(); ++i)
        texts.append(node.ScopeItems().At(i).Text());
    return texts;
}

// The economy branch of the logged-in demo server: "Ekonomi Norrby" whose unit word is
// "Mottagning", with the unit "Mottagning Norrby" and the cash register "Kassa 1" that has it.
class EconomyTreeTest : public ::testing::Test {
protected:
    // Opens the parent but not the child it returns. The result is a reference, so a lookup that
    // fails has to throw.
    template <typename Node = TZVScopeItem>
    Node& Child(TScopeItem& parent, const QString& text)
    {
        auto* above = dynamic_cast<TZVScopeItem*>(&parent);
        if (above && !above->Expanded()) {
            above->Populate();
            above->SetExpanded(true);
        }
        // A missing caption and a node of another type both end as null here, and so give the same
        // "no node" error.
        auto* node = above ? dynamic_cast<Node*>(above->FindChild(text)) : nullptr;
        if (!node)
            throw std::runtime_error("no node " + text.toStdString());
        return *node;
    }
    // The child of that caption, expanded.
    template <typename Node = TZVScopeItem>
    Node& Opened(TScopeItem& parent, const QString& caption)
    {
        Node& node = Child<Node>(parent, caption);
        if (!node.Expanded()) {
            node.Populate();
            node.SetExpanded(true);
        }
        return node;
    }
    // A node of "Economy (DK)" below "Settings", expanded.
    template <typename Node>
    Node& DanishNode(const QString& text)
    {
        TZVScopeItem& settings = Child(m_world.LoggedInServer(), QStringLiteral("Settings"));
        return Opened<Node>(Child(settings, QStringLiteral("Economy (DK)")), text);
    }
    TZVScopeItem& Root() { return Child(m_world.LoggedInServer(), QStringLiteral("Economy applications")); }
    TEcModuleItem& Module() { return Child<TEcModuleItem>(Root(), QStringLiteral("Ekonomi Norrby")); }
    TEcCashRegisterRootItem& Registers() { return Child<TEcCashRegisterRootItem>(Module(), QStringLiteral("Cashregister")); }
    TEcUnitRootItem& Units() { return Child<TEcUnitRootItem>(Module(), kUnitCaption); }
    TEcUnitByCashRegRootItem& UnitsOfKassa1()
    {
        return Child<TEcUnitByCashRegRootItem>(Child(Registers(), QStringLiteral("Kassa 1")), kUnitCaption);
    }

    // For menus that hold exactly one command; a node with several needs Trigger. A failed ASSERT
    // returns from this helper alone, and the calling test runs on.
    void TriggerNew(TZVScopeItem& node, const QString& caption = QStringLiteral("New"))
    {
        ASSERT_NE(node.ContextMenu, nullptr);
        ASSERT_EQ(node.ContextMenu->actions().size(), 1);
        EXPECT_EQ(node.ContextMenu->actions().at(0)->text(), caption);
        // The tag passes the node to the menu, so it is set before the action fires.
        SetMenuTag(*node.ContextMenu, {&node, {}});
        node.ContextMenu->actions().at(0)->trigger();
    }

    // The menu command of the node with that caption.
    void Trigger(TZVScopeItem& node, const QString& caption)
    {
        ASSERT_NE(node.ContextMenu, nullptr);
        SetMenuTag(*node.ContextMenu, {&node, {}});
        for (QAction* action : node.ContextMenu->actions()) {
            // Returns at the first match, so the failure below is reached just when no caption
            // fits.
            if (action->text() == caption)
                return action->trigger();
        }
        ADD_FAILURE() << "no command " << caption.toStdString();
    }

    // The SQL must have a :name placeholder. Callers tell a missing row by isValid() and a NULL
    // column by isNull().
    QVariant Stored(const QString& sql, const QString& name)
    {
        return SqlQuery(m_world.Db(), sql).Bind(QStringLiteral("name"), name).ExecScalar();
    }

    TEcItemTypeRootItem& ItemTypes() { return Child<TEcItemTypeRootItem>(Module(), QStringLiteral("Itemtypes and items")); }
    // The SELECT supplies the id of the demo application, and RETURNING hands back the new item
    // type's id. An empty QVariant as type stores NULL.
    int AddItemType(const QString& name, const QVariant& type, bool active)
    {
        return SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO ec_item_types (ec_module_id, name, type, active) SELECT "
                                                     "ec_module_id, :name, :type, :active FROM ec_modules WHERE name = "
                                                     "'Ekonomi Norrby' RETURNING ec_item_type_id"))
            .Bind(QStringLiteral("name"), name)
            .Bind(QStringLiteral("type"), type)
            .Bind(QStringLiteral("active"), active)
            .ExecScalar()
            .toInt();
    }
    // The demo application as a SWEPRIVATE one whose main item type is the one given.
    void MakeSwePrivateWithMainType(int ecItemTypeId)
    {
        // Changes the word inside the settings text and leaves the rest of it alone. Nodes already
        // built don't see the change until they are refreshed.
        SqlQuery(m_world.Db(), QStringLiteral("UPDATE ec_modules SET ec_item_type_id = :type, settings = REPLACE(settings, "
                                              "'STANDARD', 'SWEPRIVATE') WHERE name = 'Ekonomi Norrby'"))
            .Bind(QStringLiteral("type"), ecItemTypeId)
            .Exec();
    }
    static QStringList RightAlignedCaptions(const TScopeItem& node)
    {
        QStringList captions;
        for (const TResultColumn& column : node.Columns) {
            // Tests the bit and not equality, so a column that is also centred vertically still
            // counts.
            if (column.Alignment & Qt::AlignRight)
                captions.append(column.Caption);
        }
        return captions;
    }
    static QStringList ColumnCaptions(const TScopeItem& node)
    {
        QStringList captions;
        for (const TResultColumn& column : node.Columns)
            captions.append(column.Caption);
        return captions;
    }

    // The application's own unit word comes first; an application without one shows plain "Cash
    // register unit".
    const QString kUnitCaption = QStringLiteral("Mottagning (Cash register unit)");
    // Declared before the dialogs and therefore destroyed after them. GoogleTest builds a new
    // fixture object for each test, so both start afresh.
    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

} // namespace qor
