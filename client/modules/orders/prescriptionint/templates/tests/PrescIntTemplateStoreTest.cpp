/*
 * Follows a list, a group and a template through the international store, from creation to
 * deletion. The manager is used as the dialog would use it, and its folder tree is read again
 * after changes because the returned list is a snapshot.
 */
#include "DataSet.h"
#include "PrescIntTemplateStore.h"
#include "PrescFacade.h"
#include "DrugTemplates.h"
#include "PrescIntWorld.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using PrescIntTemplateStoreTest = PrescIntWorld;

// Marks a folder that has a parent with a leading space, so a single list of strings shows names,
// order and nesting: "Mine", " Pain".
QStringList FolderNames(const QList<TTemplateFolder>& tree)
{
    QStringList names;
    for (const TTemplateFolder& folder : tree)
        names << (folder.parent >= 0 ? QStringLiteral(" ") : QString()) + folder.name;
    return names;
}

TEST_P(PrescIntTemplateStoreTest, ListsGroupsAndTemplatesAreKeptInTheInternationalStore)
{
    TPrescTemplateManager manager = PrescIntTemplateManager({Anna(), m_annaUserId, 0});
    const int list = manager.NewList(QStringLiteral("Mine"), false);
    // Anna is set up with level 0, and the refusal comes from the server as a facade error.
    EXPECT_EQ(FacadeErrorCodeOf([&] { manager.NewList(QStringLiteral("Everyone's"), true); }), 365)
        << "the server lets only administrators make common lists";
    QList<TTemplateFolder> tree = manager.FolderTree();
    ASSERT_EQ(FolderNames(tree), QStringList{"Mine"}) << "a user without administration level sees his own lists";
    EXPECT_GT(manager.NewGroup(QStringLiteral("Pain"), tree[0]), 0);
    // Only the new tree holds the group: tree[0] is the list and tree[1] the group, which the
    // calls below rely on.
    tree = manager.FolderTree();
    ASSERT_EQ(FolderNames(tree), (QStringList{"Mine", " Pain"}));

    // Id 0 asks for a new template, so the folder is required here.
    const int saved = SavePrescIntTemplate(manager, ParamolTemplate(), 0, &tree[1]);
    EXPECT_GT(saved, 0);
    QList<TTemplateRow> rows = manager.TemplatesOf(tree[1]);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].form, QStringLiteral("Tablet"));
    // The fixture's dosage has a line break between "2 tablets" and "when necessary"; the row
    // shows it as one space.
    EXPECT_EQ(rows[0].dosage, QStringLiteral("2 tablets when necessary"));
    EXPECT_TRUE(manager.TemplatesOf(tree[0]).isEmpty()) << "the template lies in the group, not on the list";

    IZVPrescTemplateInt changed = ParamolTemplate();
    changed->SetStrength(QStringLiteral("1 g"));
    // An update passes no folder and gets the same id back; the template stays in its group.
    EXPECT_EQ(SavePrescIntTemplate(manager, changed, saved, nullptr), saved);
    EXPECT_EQ(manager.TemplatesOf(tree[1])[0].strength, QStringLiteral("1 g"));
    // A missing template gives -1 even with a valid id, because that is tested before the manager
    // is called.
    EXPECT_EQ(SavePrescIntTemplate(manager, nullptr, saved, nullptr), -1);
    // A new template without a folder has no place to go and gives -1 as well.
    EXPECT_EQ(SavePrescIntTemplate(manager, ParamolTemplate(), 0, nullptr), -1);

    manager.DeleteFolder(tree[1]);
    EXPECT_EQ(FolderNames(manager.FolderTree()), QStringList{"Mine"});
    // Asks the server directly, past the manager. For a list with id 7 the argument reads ",7,".
    EXPECT_TRUE(FacadeProxy::Call(Anna(), PrescFacade::GetTemplateItems, QStringLiteral(",%1,").arg(list))->IsEmpty())
        << "the group went with its template";
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescIntTemplateStoreTest, ::testing::Values(TestBackend::SQLite), BackendParamName);

} // namespace
} // namespace qor::test
