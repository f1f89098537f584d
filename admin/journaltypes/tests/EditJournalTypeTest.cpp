/*
 * Drives the casebook type dialog and the casebook type picker as a user would, then reads the
 * result back, for saved types through the facade. The dialogs are modal, so a test queues its
 * script first and only then makes the call that opens the dialog; the script sets fields, checks
 * what is shown and closes it. The checks follow the modules' order, active flag and privacy from
 * the tree on screen into the stored rows. The existing types come from the shared test world.
 */
#include "AdminJournalTypeFacade.h"
#include "AdminWorld.h"
#include "Captions.h"
#include "DataSetField.h"
#include "EditJournalType.h"
#include "FacadeProxy.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AdminJournalTypeFacade;
using namespace AdminJournalTypeFacade::Fields;
using test::OnNextModal;

class EditJournalTypeTest : public test::AdminWorld {
protected:
    // True after a saved OK, false after a cancel. The id goes by reference because a new type
    // starts as 0 and gets its number on saving. The script must close the dialog, or the modal
    // call does not return.
    bool Run(int& journalTypeId, bool isNew, std::function<void(TZVEditJournalType&)> act)
    {
        OnNextModal<TZVEditJournalType>(std::move(act));
        return EditJournalType(journalTypeId, FacadeSession{QString::fromLatin1(kEmbeddedServerName), m_admin}, isNew);
    }

    // "Module:Active:Private" of the saved rows placed in the dialog's order.
    QStringList SavedModules(int journalTypeId, int count)
    {
        QStringList modules;
        const FacadeDataSet rows = FacadeProxy::Call(Admin(), GetJournalTypeModules, journalTypeId);
        for (rows->First(); !rows->Eof() && modules.size() < count; rows->Next()) {
            // The stored order counts from 0 without gaps, so it must equal the number of rows
            // read so far.
            EXPECT_EQ(rows->FieldByName(kSortorder).AsInteger(), modules.size());
            modules << QStringLiteral("%1:%2:%3")
                           .arg(rows->FieldByName(kModuleID).AsInteger())
                           .arg(rows->FieldByName(kActive).AsString(), rows->FieldByName(kUnitPrivate).AsString());
        }
        return modules;
    }

    // Each module's "Private" box: "0" unchecked, "2" checked, "-" no box; never the grey third state.
    static QStringList Privacy(const QTreeWidget& modules, int count)
    {
        QStringList states;
        for (int index = 0; index < count; ++index) {
            // Column 0 holds the active box, column 1 the private box and column 2 the caption. A
            // row without a box has no check state at all, so the value is invalid rather than 0.
            // The tree must have at least count rows.
            const QVariant state = modules.topLevelItem(index)->data(1, Qt::CheckStateRole);
            states << (state.isValid() ? QString::number(state.toInt()) : QStringLiteral("-"));
        }
        return states;
    }

    // Queues answers to message boxes and keeps the texts shown, for the tests that expect a
    // message.
    test::ScriptedDialogs m_dialogs;
};

TEST_P(EditJournalTypeTest, ANewTypeIsSavedWithItsModulesInTheOrderShown)
{
    int typeId = 0;
    ASSERT_TRUE(Run(typeId, true, [](TZVEditJournalType& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Casebook type");
        EXPECT_FALSE(dialog.Flag(kUnitPrivate).isChecked());
        dialog.NameEdit().setText(QStringLiteral("Physiotherapy"));
        dialog.Flag(kForceContact).setChecked(true);
        dialog.Pages().setCurrentIndex(1);
        QTreeWidget& modules = dialog.Modules();
        ASSERT_EQ(modules.topLevelItemCount(), kLastModuleID);
        EXPECT_EQ(modules.currentItem(), modules.topLevelItem(0)) << "the top module is focused";
        EXPECT_EQ(modules.topLevelItem(0)->text(2), JournalModuleCaption(1));
        EXPECT_EQ(Privacy(modules, 2), (QStringList{"-", "-"})) << "no box while the type is not unit private";
        dialog.MoveUp();
        EXPECT_EQ(modules.topLevelItem(0)->text(2), JournalModuleCaption(1)) << "up from the top changes nothing";
        // Module 1 is still current, so the order becomes 2, 1, 3 and so on; the next two lines
        // therefore switch off module 1 and touch the privacy of module 2.
        dialog.MoveDown();
        modules.topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        modules.topLevelItem(0)->setCheckState(1, Qt::Unchecked);
        EXPECT_EQ(Privacy(modules, 1), (QStringList{"-"})) << "privacy is not edited while the type is not private";
        // The last row still holds the last module, as only the top two changed places, and moving
        // it down must leave it there.
        modules.setCurrentItem(modules.topLevelItem(kLastModuleID - 1));
        dialog.MoveDown();
        EXPECT_EQ(modules.topLevelItem(kLastModuleID - 1)->text(2), JournalModuleCaption(kLastModuleID));
        dialog.Confirm();
    }));
    ASSERT_GT(typeId, 0);
    const FacadeDataSet type = FacadeProxy::Call(Admin(), GetJournalType, typeId);
    EXPECT_EQ(type->FieldByName(kName).AsString(), "Physiotherapy");
    EXPECT_TRUE(type->FieldByName(kForceContact).AsBoolean());
    EXPECT_FALSE(type->FieldByName(kUnitPrivate).AsBoolean());
    // Modules of a new type start active. Only module 1 was switched off, and the privacy change
    // refused for module 2 left no trace in its row.
    EXPECT_EQ(SavedModules(typeId, 3), (QStringList{"2:True:True", "1:False:True", "3:True:True"}))
        << "unset privacy is stored as private";
}

// A module's privacy can be private, not private or not yet chosen. Switching the type to unit
// private turns the unchosen ones into private, and switching it back hides the boxes but keeps an
// explicit "not private".
TEST_P(EditJournalTypeTest, UnitPrivateSetsAndUnsetsTheModulesPrivacy)
{
    int typeId = m_primary;
    ASSERT_TRUE(Run(typeId, false, [](TZVEditJournalType& dialog) {
        QTreeWidget& modules = dialog.Modules();
        dialog.Flag(kUnitPrivate).click();
        EXPECT_EQ(Privacy(modules, 2), (QStringList{"2", "2"})) << "unset privacy becomes private";
        modules.topLevelItem(1)->setCheckState(1, Qt::Unchecked);
        dialog.Flag(kUnitPrivate).click();
        EXPECT_EQ(Privacy(modules, 2), (QStringList{"-", "-"})) << "no boxes while the type is not unit private";
        dialog.Flag(kUnitPrivate).click();
        EXPECT_EQ(Privacy(modules, 2), (QStringList{"2", "0"})) << "unset becomes private again, not private stays";
        // Five clicks in all leave the flag on, and the last pair shows that another round trip
        // keeps the choices that are then saved.
        dialog.Flag(kUnitPrivate).click();
        dialog.Flag(kUnitPrivate).click();
        dialog.Confirm();
    }));
    EXPECT_EQ(SavedModules(m_primary, 2), (QStringList{"1:False:True", "2:False:False"}))
        << "the world's types offer no module yet";
    EXPECT_TRUE(FacadeProxy::Call(Admin(), GetJournalType, m_primary)->FieldByName(kUnitPrivate).AsBoolean());
}

TEST_P(EditJournalTypeTest, ANameIsNeededAndAnUnknownTypeOpensNoDialog)
{
    // One answer is for the missing name and one for the unknown type; the recorded calls below
    // come in that order.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    int typeId = 0;
    EXPECT_FALSE(Run(typeId, true, [](TZVEditJournalType& dialog) {
        dialog.Confirm();
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    }));
    int unknown = 9999;
    // Called without Run, because no dialog opens here and a queued script would be left waiting.
    EXPECT_FALSE(EditJournalType(unknown, FacadeSession{QString::fromLatin1(kEmbeddedServerName), m_admin}, false));
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "You must supply a name.");
    EXPECT_EQ(m_dialogs.Calls()[1].text, "Selected casebook type not found");
}

TEST_P(EditJournalTypeTest, ThePickerOffersTheTypesNotLinked)
{
    // Goes in as the types already linked and comes back as the types picked, so Primary care is
    // not in the result.
    TNamedIds types{{QStringLiteral("Primary care"), m_primary}};
    OnNextModal<TZVAddItems>([](TZVAddItems& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Select casebook type");
        ASSERT_EQ(dialog.SrcList().count(), 2);
        EXPECT_EQ(dialog.SrcList().item(0)->text(), "Child health");
        // Selecting a row in the source list and accepting is enough to pick it.
        dialog.SrcList().item(1)->setSelected(true);
        dialog.accept();
    });
    ASSERT_TRUE(SelectJournalTypes(m_admin, QString::fromLatin1(kEmbeddedServerName), types));
    EXPECT_EQ(types, (TNamedIds{{QStringLiteral("School health"), m_school}}));
}

// Parameterized tests run only for the backends listed here.
INSTANTIATE_TEST_SUITE_P(Backends, EditJournalTypeTest, ::testing::Values(test::TestBackend::SQLite), test::BackendParamName);

} // namespace
} // namespace qor
