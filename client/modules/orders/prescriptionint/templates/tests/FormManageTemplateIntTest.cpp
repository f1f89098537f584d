/*
 * Drives the dialog through its actions with scripted answers instead of a user: it creates a list
 * and a group, saves a drug line there, then updates it from a second dialog. The steps build on
 * each other, as saving a new template needs a current folder and the update needs the id of the
 * first save.
 */
#include "FormManageTemplateInt.h"
#include "DrugTemplates.h"
#include "PrescIntWorld.h"
#include "ScriptedDialogs.h"

#include <QAction>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using FormManageTemplateIntTest = PrescIntWorld;

// Collects one column depth first, a parent before its children, so the list "Mine" comes before
// its group "Pain". The iterator takes only a non-const tree, hence the const_cast; nothing is
// changed.
QStringList TreeTexts(const QTreeWidget& tree, int column = 0)
{
    QStringList texts;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it)
        texts << (*it)->text(column);
    return texts;
}

TEST_P(FormManageTemplateIntTest, TheLineIsSavedAsANewTemplateIntoTheFocusedGroup)
{
    ScriptedDialogs dialogs;
    TZVFormManageTemplateInt dialog(nullptr, {Anna(), m_annaUserId, 0});
    dialog.SetTemplate(ParamolTemplate());
    dialog.LoadTemplates();
    EXPECT_FALSE(dialog.tbSaveItem->isEnabled()) << "no list to save into";
    EXPECT_FALSE(dialog.miImportPrivate->isEnabled());
    // The answer is queued before the action is triggered, because the action asks for the name
    // while it runs.
    dialogs.AnswerText(QStringLiteral("Mine"));
    dialog.miNewPrivateList->trigger();
    EXPECT_TRUE(dialog.tbSaveItem->isEnabled());
    EXPECT_FALSE(dialog.miExport->isEnabled()) << "no exchange files in this edition";
    dialogs.AnswerText(QStringLiteral("Pain"));
    dialog.miNewGroup->trigger();
    EXPECT_EQ(TreeTexts(*dialog.TreeListFolder), (QStringList{"Mine", "Pain"}));
    // The new group has become the current folder, and that is where SaveTemplate(-1) puts the
    // template.
    ASSERT_EQ(dialog.TreeListFolder->currentItem()->text(0), QStringLiteral("Pain"));

    const int saved = dialog.SaveTemplate(-1);
    EXPECT_GT(saved, 0);
    EXPECT_TRUE(dialog.Changed());
    // Moves to the list and back to the group, since selecting the item that is already current
    // would signal no change and the templates would not be shown anew.
    dialog.TreeListFolder->setCurrentItem(dialog.TreeListFolder->topLevelItem(0));
    dialog.TreeListFolder->setCurrentItem(dialog.TreeListFolder->topLevelItem(0)->child(0));
    EXPECT_EQ(TreeTexts(*dialog.TreeListItem), QStringList{"Paramol 500 mg Tablet"});
    EXPECT_EQ(TreeTexts(*dialog.TreeListItem, 3), QStringList{"Tablet"});

    // Builds the stored template by hand: the id from the save, and as parent the group's id,
    // which its tree item keeps under Qt::UserRole.
    IZVPrescTemplateInt stored = ParamolTemplate();
    stored->SetItemID(saved);
    stored->SetParentItemID(dialog.TreeListFolder->topLevelItem(0)->child(0)->data(0, Qt::UserRole).toInt());
    TZVFormManageTemplateInt updater(nullptr, {Anna(), m_annaUserId, 0});
    stored->SetDosage(QStringLiteral("1 tablet"));
    updater.SetTemplate(stored);
    // This dialog never loaded its folders: an update is addressed by the ItemID alone.
    EXPECT_EQ(updater.SaveTemplate(saved), saved) << "an update needs no dialog";
    TZVFormManageTemplateInt without(nullptr, {Anna(), m_annaUserId, 0});
    EXPECT_EQ(without.SaveTemplate(-1), -1);
    // Both names, "Mine" and "Pain", were asked for, and the update asked for none.
    EXPECT_TRUE(dialogs.AllAnswersUsed());
}

INSTANTIATE_TEST_SUITE_P(Backends, FormManageTemplateIntTest, ::testing::Values(TestBackend::SQLite), BackendParamName);

} // namespace
} // namespace qor::test
