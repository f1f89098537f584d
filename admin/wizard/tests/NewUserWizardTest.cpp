/*
 * Drives the wizard through its real controls, found by object name, and then checks the widgets
 * and the rows that reach the database. SetUp stores a source user with access level and settings
 * branches before the wizard is created, because Load reads the lists only once. Message boxes are
 * answered from a script that each test fills before the click that opens them. The tests cover
 * paging, validation, taking a user over, saving, a refused set-up and the import of
 * auto-corrections, and each runs once per database backend.
 */
#include "AdminPasswordPolicyStore.h"
#include "AdminUserFacade.h"
#include "AdminUserStore.h"
#include "AdminWorld.h"
#include "AutoCorrectionRegister.h"
#include "FrameEditUser.h"
#include "ListWidgetCaptions.h"
#include "NewUserWizard.h"
#include "QorData.h"
#include "RegisterImport.h"
#include "RegItem.h"
#include "ScriptedDialogs.h"
#include "SettingsFacadeOperations.h"
#include "SettingsFileFormat.h"
#include "SqlQuery.h"
#include "Zlib.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The administration's facades with the user upkeep and settings branches; anna (system
// administrator, Norrby) has the access level "Nurses", a toolbar branch and in "dbUser" the
// frameset and module settings, an empty "MyWorkOverView" and a "Private" folder no settings
// row names.
class NewUserWizardTest : public test::AdminWorld {
protected:
    QList<Migration> Migrations() const override
    {
        // The base's migrations stay first; the user and settings tables are added after them.
        return AdminWorld::Migrations() + AdminUserMigrations() + SettingsMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        AdminWorld::RegisterFacades(dispatcher);
        RegisterAdminUserFacade(dispatcher);
        RegisterAdminPasswordPolicyFacade(dispatcher);
        RegisterSettingsFacade(dispatcher);
    }
    void SetUp() override
    {
        AdminWorld::SetUp();
        // A skip in the base's SetUp only leaves that function, so this one has to stop by itself
        // before it touches the database.
        if (IsSkipped())
            return;
        // The tests reach "Doctors" as row 0 of clbAccLevel. Anna is not linked to it, so it
        // starts unticked after a take-over.
        m_doctors =
            Scalar(QStringLiteral("INSERT INTO access_levels (name) VALUES ('Doctors') RETURNING access_level_id")).toInt();
        m_nurses = Scalar(QStringLiteral("INSERT INTO access_levels (name) VALUES ('Nurses') RETURNING access_level_id")).toInt();
        Exec(QStringLiteral("INSERT INTO access_level_users (access_level_id, user_id) VALUES (:level, :user)"),
             {{QStringLiteral("level"), m_nurses}, {QStringLiteral("user"), m_annaUserId}});
        TRegItem userBranch(QStringLiteral("dbUser"));
        FolderWithValue(userBranch, QStringLiteral("Frameset"), QStringLiteral("Width"));
        // A folder without entries: its settings row gets ticked, yet the folder must not turn up
        // at the new user.
        userBranch.Add(std::make_unique<TRegItem>(QStringLiteral("MyWorkOverView")));
        // Has a value but no settings row, so it shows that "dbUser" is copied by path and not as
        // a whole.
        FolderWithValue(userBranch, QStringLiteral("Private"), QStringLiteral("Secret"));
        FolderWithValue(userBranch, QStringLiteral("Module"), QStringLiteral("miLab"));
        StoreBranch(m_annaUserId, userBranch);
        TRegItem desktop(QStringLiteral("dbUserDesktop"));
        FolderWithValue(desktop, QStringLiteral("Toolbar"), QStringLiteral("Buttons"));
        StoreBranch(m_annaUserId, desktop);
        // Created after the rows above are stored, since Load fills the access level list from
        // them.
        m_wizard = std::make_unique<TZVNewUserWizard>(m_admin, QString::fromLatin1(kEmbeddedServerName));
        m_wizard->Load();
    }

    static void FolderWithValue(TRegItem& parent, const QString& folder, const QString& value)
    {
        // Add takes ownership of the item and returns a pointer to it inside the tree, used to
        // hang the value below the folder.
        TRegItem* added = parent.Add(std::make_unique<TRegItem>(folder));
        added->Add(std::make_unique<TRegItem>(value, TRegDataType::dtString, QStringLiteral("x")));
    }
    void StoreBranch(int userId, const TRegItem& branch)
    {
        // The branch name is stored in lower case, and StoredTopItems lowers its argument the same
        // way. The data is compressed XML, the form in which the branches are read back.
        Exec(QStringLiteral("INSERT INTO settings_blobs (scope, owner_id, branch, data, saved_at, saved_by) "
                            "VALUES ('User', :user, :branch, :data, 0, 0)"),
             {{QStringLiteral("user"), userId},
              {QStringLiteral("branch"), branch.Name().toLower()},
              {QStringLiteral("data"), ZlibCompress(SettingsBranchToXml(branch))}});
    }
    // The names of the branch's top items, or "-" when the user has no such branch.
    QStringList StoredTopItems(int userId, const QString& branchName)
    {
        const QVariant data =
            Scalar(QStringLiteral("SELECT data FROM settings_blobs WHERE owner_id = :user AND branch = :branch"),
                   {{QStringLiteral("user"), userId}, {QStringLiteral("branch"), branchName.toLower()}});
        // "-" keeps a missing branch apart from one that exists without items, which gives an
        // empty list.
        if (data.isNull())
            return {QStringLiteral("-")};
        const std::unique_ptr<TRegItem> branch = SettingsBranchFromXml(ZlibDecompress(data.toByteArray()), branchName,
                                                                       QStringLiteral("test"));
        QStringList names;
        for (int i = 0; i < branch->Count(); ++i)
            names << branch->GetChild(i)->Name();
        return names;
    }

    template <typename T>
    T& Control(const char* name) const
    {
        // A control that is missing or has another type ends the test with its name instead of a
        // null reference.
        T* control = m_wizard->findChild<T*>(QLatin1String(name));
        if (!control)
            throw std::runtime_error(name);
        return *control;
    }
    QString Heading() const
    {
        auto& pages = Control<QStackedWidget>("pcWizard");
        // NewPage creates the heading before it moves the content in, so the first label found is
        // the heading.
        return pages.currentWidget()->findChild<QLabel*>()->text();
    }
    // Takes anna (Norrby) over as the copy source.
    void CopyAnna()
    {
        // Copy mode comes first: it enables the user list and the Copy button, and click() does
        // nothing on a disabled button. Norrby's users must be the ones listed, so this relies on
        // the unit chosen by Load.
        Control<QRadioButton>("rbCopyUser").setChecked(true);
        auto& users = Control<QListWidget>("lbUser");
        const QList<QListWidgetItem*> anna = users.findItems(QStringLiteral("Anna"), Qt::MatchStartsWith);
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(anna.size(), 1);
        users.setCurrentItem(anna.first());
        Control<QPushButton>("btnCopyUser").click();
    }
    void Type(const char* name, const QString& text)
    {
        auto& edit = Control<QLineEdit>(name);
        edit.clear();
        // Key events go through the line edit as typing does and emit textEdited, which setText
        // would not.
        QTest::keyClicks(&edit, text);
    }

    // Declared before the wizard and so destroyed after it: the script is still there while the
    // wizard goes down.
    test::ScriptedDialogs m_dialogs;
    std::unique_ptr<TZVNewUserWizard> m_wizard;
    int m_doctors = 0;
    int m_nurses = 0;
};

TEST_P(NewUserWizardTest, NextAndBackWalkThePagesWithinTheirEnds)
{
    auto& back = Control<QPushButton>("btnBack");
    auto& next = Control<QPushButton>("btnNext");
    // The steps build on each other, each starting from the page the one before reached. The first
    // has no button and checks the state left by the constructor; the second clicks Back while it
    // is disabled and must stay on page 1.
    const struct {
        QPushButton* button;
        int page;
        const char* heading;
        bool backEnabled;
        bool nextEnabled;
    } steps[] = {
        {nullptr, 1, "Welcome to New User Wizard", false, true},
        {&back, 1, "Welcome to New User Wizard", false, true},
        {&next, 2, "User properties", true, true},
        {&next, 3, "User codes", true, true},
        {&next, 4, "Units", true, true},
        {&next, 5, "Accesslevels", true, true},
        {&next, 6, "Settings", true, true},
        {&next, 7, "Auto correction", true, false},
        {&back, 6, "Settings", true, true},
    };
    for (const auto& step : steps) {
        if (step.button)
            step.button->click();
        EXPECT_EQ(m_wizard->CurrentPage(), step.page) << step.heading;
        EXPECT_EQ(Heading(), QLatin1String(step.heading));
        EXPECT_EQ(back.isEnabled(), step.backEnabled) << step.heading;
        EXPECT_EQ(next.isEnabled(), step.nextEnabled) << step.heading;
    }
}

TEST_P(NewUserWizardTest, OkWithoutANameShowsTheMessageAndTheUserPage)
{
    // Two steps lead to page 3, so ending on page 2 shows that OK jumped there and did not just
    // stay.
    Control<QPushButton>("btnNext").click();
    Control<QPushButton>("btnNext").click();
    m_dialogs.AnswerMessage(mrOk);
    Control<QPushButton>("btnOK").click();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("You must supply a name."));
    EXPECT_EQ(m_wizard->CurrentPage(), 2);
    // result() is 0 until the dialog is finished, so OK has not accepted it.
    EXPECT_EQ(m_wizard->result(), 0) << "the wizard stays open";
}

TEST_P(NewUserWizardTest, TakingAUserOverChecksItsUnitsAndLevelsAndAnEmptyUserUnchecksThem)
{
    auto& copy = Control<QPushButton>("btnCopyUser");
    EXPECT_EQ(m_wizard->CopyUserID(), -1);
    // 0 before the first copy and -1 after a reset: CopyClick takes both as no earlier source.
    EXPECT_EQ(m_wizard->CopyUnitID(), 0);
    EXPECT_FALSE(copy.isEnabled());
    EXPECT_FALSE(Control<QListWidget>("lbUser").isEnabled());
    CopyAnna();
    EXPECT_EQ(m_wizard->CopyUserID(), m_annaUserId);
    EXPECT_EQ(m_wizard->CopyUnitID(), m_norrby);
    EXPECT_TRUE(Control<QLabel>("lblCopyByUser").text().startsWith(QStringLiteral("Anna")));
    EXPECT_EQ(test::CheckedCaptions(Control<QListWidget>("clbUnit")), QStringList{QStringLiteral("Norrby")});
    EXPECT_EQ(test::CheckedCaptions(Control<QListWidget>("clbAccLevel")), QStringList{QStringLiteral("Nurses")});
    // All seven rows are ticked although anna has no macro branch; the page does not look at what
    // the source really has.
    EXPECT_EQ(test::CheckedCaptions(Control<QListWidget>("clbSettings")).size(), 7);
    EXPECT_TRUE(Control<QListWidget>("clbSettings").isEnabled());

    // Queued for the second Copy click. The first one in CopyAnna asked nothing, hence the single
    // dialog expected below.
    m_dialogs.AnswerMessage(mrNo);
    Control<QComboBox>("cmbUnit").setCurrentIndex(Control<QComboBox>("cmbUnit").findText(QStringLiteral("Söderby")));
    EXPECT_FALSE(copy.isEnabled()) << "a new unit's users come without selection";
    // Setting the current row also selects it, which enables the Copy button.
    Control<QListWidget>("lbUser").setCurrentRow(0);
    copy.click();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Do you want to overwrite previous select copy ?"));
    EXPECT_EQ(m_wizard->CopyUserID(), m_annaUserId) << "No keeps the first source";

    // Toggling back to the empty user runs ResetCopy, so ids, ticks and the enabled state are
    // expected to fall back together.
    Control<QRadioButton>("rbNewEmpty").setChecked(true);
    EXPECT_EQ(m_wizard->CopyUserID(), -1);
    EXPECT_EQ(m_wizard->CopyUnitID(), -1);
    for (const char* list : {"clbUnit", "clbAccLevel", "clbSettings"})
        EXPECT_TRUE(test::CheckedCaptions(Control<QListWidget>(list)).isEmpty()) << list;
    EXPECT_FALSE(Control<QListWidget>("clbSettings").isEnabled());
    EXPECT_FALSE(copy.isEnabled());
}

TEST_P(NewUserWizardTest, OkSavesTheUserWithTheCopiedSetupAndTheFilledAutoCorrections)
{
    CopyAnna();
    Control<QListWidget>("clbAccLevel").item(0)->setCheckState(Qt::Checked); // Doctors as well
    Type("edtName", QStringLiteral("Karin Lund"));
    Type("edtUserName", QStringLiteral("karin"));
    auto& corrections = Control<QTableWidget>("VLEditor");
    // One complete row, one with only a key and one with only a value; only the first may be
    // stored.
    corrections.setRowCount(3);
    const QStringList cells[] = {{QStringLiteral("bp"), QStringLiteral("blood\npressure\n")},
                                 {QStringLiteral("pt"), QString()},
                                 {QString(), QStringLiteral("orphan")}};
    for (int row = 0; row < 3; ++row) {
        corrections.setItem(row, 0, new QTableWidgetItem(cells[row][0]));
        corrections.setItem(row, 1, new QTableWidgetItem(cells[row][1]));
    }
    m_dialogs.AnswerMessage(mrOk); // the new password shown by the user page
    Control<QPushButton>("btnOK").click();
    ASSERT_EQ(m_wizard->result(), QDialog::Accepted);

    // The frame holds the id given to the new record, which the queries below use.
    const int karin = m_wizard->UserFrame().UserID;
    ASSERT_GT(karin, 0);
    const QVariantHash user{{QStringLiteral("user"), karin}};
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM user_units WHERE user_id = :user AND unit_id = :unit"),
                     {{QStringLiteral("user"), karin}, {QStringLiteral("unit"), m_norrby}})
                  .toInt(),
              1);
    // Nurses from anna plus Doctors ticked by hand make 2.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM access_level_users WHERE user_id = :user"), user).toInt(), 2);
    // The empty "MyWorkOverView" and the unlisted "Private" are missing, while the two folders
    // with entries are gathered in one branch.
    EXPECT_EQ(StoredTopItems(karin, QStringLiteral("dbUser")),
              (QStringList{QStringLiteral("Frameset"), QStringLiteral("Module")}));
    EXPECT_EQ(StoredTopItems(karin, QStringLiteral("dbUserDesktop")), QStringList{QStringLiteral("Toolbar")});
    // The macro row was ticked, but anna has no such branch, so none is created for the new user.
    EXPECT_EQ(StoredTopItems(karin, QStringLiteral("dbUserCommandList")), QStringList{QStringLiteral("-")});
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM auto_corrections WHERE UserID = :user"), user).toInt(), 1);
    // The LF inside became CR LF and the one at the end was dropped.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Substitute FROM auto_corrections WHERE UserID = :user AND KeySequence = 'bp'"), user)
                  .toString(),
              QStringLiteral("blood\r\npressure"));
}

TEST_P(NewUserWizardTest, ARefusedSetUpIsShownAndStoresNoneOfTheCopy)
{
    CopyAnna();
    Control<QListWidget>("clbAccLevel").item(0)->setCheckState(Qt::Checked);
    // The level disappears after the wizard loaded its list, so a ticked row now sends an id the
    // server no longer knows.
    Exec(QStringLiteral("DELETE FROM access_levels WHERE access_level_id = :level"), {{QStringLiteral("level"), m_doctors}});
    Type("edtName", QStringLiteral("Karin Lund"));
    Type("edtUserName", QStringLiteral("karin"));
    // Two messages are expected: the new password after the record is saved, then the refusal.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    Control<QPushButton>("btnOK").click();

    QStringList shown;
    for (const test::DialogCall& call : m_dialogs.Calls())
        shown << call.text;
    // The texts are joined so that the check does not depend on which dialog carried the refusal.
    EXPECT_TRUE(shown.join(QLatin1Char('\n')).contains(QStringLiteral("An access level to link does not exist")))
        << shown.join(QLatin1Char('\n')).toStdString();
    const int karin = m_wizard->UserFrame().UserID;
    ASSERT_GT(karin, 0) << "the user record itself is saved";
    const QVariantHash user{{QStringLiteral("user"), karin}};
    // Norrby exists and could have been linked. That it is missing shows the set-up call stores
    // either everything or nothing.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM user_units WHERE user_id = :user"), user).toInt(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM access_level_users WHERE user_id = :user"), user).toInt(), 0);
    EXPECT_EQ(StoredTopItems(karin, QStringLiteral("dbUserDesktop")), QStringList{QStringLiteral("-")});
}

TEST_P(NewUserWizardTest, AnImportedRegisterAddsOnlyKeysNotInTheListAndOnlyItsCodeIsOffered)
{
    TXMLQorData document = NewQorData();
    TXMLRegAutoCorrection corrections = document.Data().RegAutoCorrection().Add();
    corrections.SetName(QStringLiteral("Ward"));
    for (const auto& [key, substitute] : {std::pair{"bp", "blood pressure"}, std::pair{"hr", "heart rate"}}) {
        TXMLAutoCorrectionItem item = corrections.AutoCorrectionItem().Add();
        item.SetKeySequence(QLatin1String(key));
        item.SetSubstitute(QLatin1String(substitute));
    }
    TZVRegisterImport engine;
    ASSERT_TRUE(engine.SetDocument(document));
    ASSERT_EQ(engine.Count(), 1);
    const TRegisterItem& item = engine.Items(0);
    EXPECT_EQ(AutoCorrectionRegisterCaption(item), QStringLiteral("Auto correction register: Ward"));
    TRegisterItem other = item;
    // With another register code the caption stays empty.
    other.Code = 50;
    EXPECT_TRUE(AutoCorrectionRegisterCaption(other).isEmpty());

    auto& editor = Control<QTableWidget>("VLEditor");
    // Fills the blank row the table starts with, so "bp" is present before the import brings its
    // own.
    editor.setItem(0, 0, new QTableWidgetItem(QStringLiteral("bp")));
    editor.setItem(0, 1, new QTableWidgetItem(QStringLiteral("my own")));
    m_wizard->ImportAutoCorrections(item);
    // The second import finds both keys in the table and must add nothing.
    m_wizard->ImportAutoCorrections(item);
    QStringList rows;
    for (int row = 0; row < editor.rowCount(); ++row)
        rows << editor.item(row, 0)->text() + QLatin1Char('=') + editor.item(row, 1)->text();
    // "bp" keeps the typed text and "hr" appears once, although the register was imported twice.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("bp=my own"), QStringLiteral("hr=heart rate")}));
}

TEST_P(NewUserWizardTest, TheSettingsPageLooksRightAfterATakeOver)
{
    CopyAnna();
    // Five steps from page 1 lead to page 6, the settings.
    for (int i = 0; i < 5; ++i)
        Control<QPushButton>("btnNext").click();
    m_wizard->resize(640, 420);
    const QImage shot = m_wizard->grab().toImage();
    // The picture is written to the working directory for a look by eye; the test itself checks
    // only that it was saved and how wide it is.
    EXPECT_TRUE(shot.save(QStringLiteral("new-user-wizard-settings.png")));
    // The grabbed image is measured in device pixels: a width of 640 at a ratio of 2 gives 1280.
    EXPECT_EQ(shot.width(), m_wizard->width() * shot.devicePixelRatio());
}

// Repeats each test above for every backend in the list, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, NewUserWizardTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
