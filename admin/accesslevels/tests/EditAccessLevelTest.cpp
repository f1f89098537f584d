/*
 * Runs the two access level dialogs and the level picker against the embedded server and checks
 * what ends up stored. The functions under test block in a modal dialog, so a test first registers
 * with OnNextModal what to do in that dialog and then makes the call. Answers for message boxes
 * are queued in the same way, ahead of the call that shows them.
 */
#include "AdminAccessLevelFacade.h"
#include "AdminAccessTypeFacade.h"
#include "AdminWorld.h"
#include "DataSetField.h"
#include "EditAccessLevel.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AdminAccessLevelFacade;
using namespace AdminAccessLevelFacade::Fields;
using test::OnNextModal;

class EditAccessLevelTest : public test::AdminWorld {
protected:
    QString Server() const { return QString::fromLatin1(kEmbeddedServerName); }

    // Creates a level through the real dialog and returns its id. The id stays 0 when saving
    // fails, since an EXPECT does not stop the test.
    int SavedLevel(const QString& name)
    {
        int id = 0;
        OnNextModal<TZVEditAccessLevel>([&](TZVEditAccessLevel& dialog) {
            dialog.NameEdit().setText(name);
            // setText does not emit textEdited, which the dialog relies on to copy the name into
            // its row, so the typing is imitated by hand.
            emit dialog.NameEdit().textEdited(name);
            dialog.Confirm();
        });
        EXPECT_TRUE(EditAccessLevel(id, m_admin, Server(), true));
        return id;
    }

    // Reads through the facade and not through a dialog, so it shows what was really stored. An
    // unknown level gives an empty name.
    QString StoredName(int levelId)
    {
        const FacadeDataSet level = FacadeProxy::Call(Admin(), GetAccessLevel, levelId);
        return level->IsEmpty() ? QString() : level->FieldByName(kName).AsString();
    }

    test::ScriptedDialogs m_dialogs;
};

// Goes through creating a level, OK without a change, OK with an empty name followed by a valid
// one, and an unknown id.
TEST_P(EditAccessLevelTest, ALevelNeedsANameAndIsSavedOnlyWhenChanged)
{
    const int nurses = SavedLevel(QStringLiteral("Nurses"));
    ASSERT_GT(nurses, 0);
    EXPECT_EQ(StoredName(nurses), "Nurses");

    int id = nurses;
    OnNextModal<TZVEditAccessLevel>([](TZVEditAccessLevel& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Accesslevel");
        EXPECT_EQ(dialog.NameEdit().text(), "Nurses");
        // No textEdited was emitted, so the row is still in Browse and Confirm closes the dialog
        // as Cancel.
        dialog.Confirm();
    });
    EXPECT_FALSE(EditAccessLevel(id, m_admin, Server(), false)) << "OK without a change saves nothing";

    m_dialogs.AnswerMessage(mrOk);
    OnNextModal<TZVEditAccessLevel>([](TZVEditAccessLevel& dialog) {
        dialog.NameEdit().clear();
        emit dialog.NameEdit().textEdited(QString());
        dialog.Confirm();
        // The refused empty name must leave the dialog open, because the valid name is then
        // entered in the same one.
        EXPECT_TRUE(dialog.isVisible());
        dialog.NameEdit().setText(QStringLiteral("Head nurses"));
        emit dialog.NameEdit().textEdited(dialog.NameEdit().text());
        dialog.Confirm();
    });
    EXPECT_TRUE(EditAccessLevel(id, m_admin, Server(), false));
    EXPECT_EQ(id, nurses);
    EXPECT_EQ(StoredName(nurses), "Head nurses");

    // No level has this id, so the constructor throws and no dialog opens. That is why just a
    // message answer is queued and no OnNextModal.
    int unknown = nurses + 100;
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(EditAccessLevel(unknown, m_admin, Server(), false));
    const QStringList texts = [&] {
        QStringList shown;
        for (const test::DialogCall& call : m_dialogs.Calls())
            shown << call.text;
        return shown;
    }();
    // Comparing the whole list also proves that the other steps showed no message.
    EXPECT_EQ(texts, (QStringList{"You must supply a name.", "Selected access level not found."}));
}

TEST_P(EditAccessLevelTest, TheAccessTypeDialogShowsAndSavesTheLinksType)
{
    const int nurses = SavedLevel(QStringLiteral("Nurses"));
    // The link is made directly with type 2, delegated write, so the dialog has a stored value to
    // show.
    FacadeProxy::Call(Admin(), AddJournalTypeAccessLevel, nurses, m_primary, 2);
    OnNextModal<TZVEditAccessType>([](TZVEditAccessType& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Access type");
        EXPECT_EQ(dialog.Explanation(), "Specify type of access for accesslevel Nurses in casebook type Primary care.");
        EXPECT_TRUE(dialog.Button(2).isChecked());
        // Radio buttons with the same parent exclude one another, so checking 1 unchecks 2.
        dialog.Button(1).setChecked(true);
        dialog.accept();
    });
    EXPECT_TRUE(EditAccessType(m_primary, nurses, m_admin, Server()));
    // Gives 0 when there is no link, which tells a cancelled dialog apart from a saved type.
    const auto storedType = [&](int journalTypeId) {
        const FacadeDataSet row = FacadeProxy::Call(Admin(), AdminAccessTypeFacade::GetAccessType, nurses, journalTypeId);
        return row->IsEmpty() ? 0 : row->FieldByName(kAccessType).AsInteger();
    };
    EXPECT_EQ(storedType(m_primary), 1);

    OnNextModal<TZVEditAccessType>([](TZVEditAccessType& dialog) { dialog.reject(); });
    EXPECT_FALSE(EditAccessType(m_school, nurses, m_admin, Server()));
    EXPECT_EQ(storedType(m_school), 0) << "Cancel saves nothing";

    // No link: no button checked, and the type read (none) is refused by the server.
    OnNextModal<TZVEditAccessType>([](TZVEditAccessType& dialog) {
        for (int type = 1; type <= 3; ++type)
            EXPECT_FALSE(dialog.Button(type).isChecked()) << type;
        dialog.accept();
    });
    // EditAccessType does not catch, so the server's refusal of type 0 arrives here as an
    // exception.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { EditAccessType(m_school, nurses, m_admin, Server()); }), kAccessTypeInvalidCode);
}

TEST_P(EditAccessLevelTest, ThePickerLeavesOutTheLinkedLevels)
{
    const int nurses = SavedLevel(QStringLiteral("Nurses"));
    const int doctors = SavedLevel(QStringLiteral("Doctors"));
    SavedLevel(QStringLiteral("Admins"));
    // Counts on consecutive ids: Nurses gets n, Doctors n + 1 and Admins n + 2. Admins plays the
    // level that is already linked.
    TNamedIds levels{{QStringLiteral("Admins"), nurses + 2}};
    OnNextModal<TZVAddItems>([](TZVAddItems& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Select access level");
        // Three levels less the linked one leaves two. Doctors is listed before Nurses although it
        // was saved later.
        ASSERT_EQ(dialog.SrcList().count(), 2);
        EXPECT_EQ(dialog.SrcList().item(0)->text(), "Doctors");
        dialog.SrcList().item(0)->setSelected(true);
        dialog.accept();
    });
    ASSERT_TRUE(SelectAccessLevels(m_admin, Server(), levels));
    // The list is replaced and not extended: Admins, which was passed in, is gone.
    EXPECT_EQ(levels, (TNamedIds{{QStringLiteral("Doctors"), doctors}}));
}

// The tests run once for each backend listed here, under a name from BackendParamName.
INSTANTIATE_TEST_SUITE_P(Backends, EditAccessLevelTest, ::testing::Values(test::TestBackend::SQLite), test::BackendParamName);

} // namespace
} // namespace qor
