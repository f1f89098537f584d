/*
 * Drives the unit and user picker through its own controls and checks the ids it reports, the
 * labels it fills and the result it closes with. The fixture adds one inactive user to the seeded
 * database, logs anna in and looks up the unit ids by name, so the tests need no fixed ids. A test
 * usually sets a unit and a user id first and then calls Prepare(), which fills the controls from
 * them; after that it changes a combo box or presses a button.
 */
#include "DataSet.h"
#include "Database.h"
#include "DialogService.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "FrameDataServerFixture.h"
#include "PatTypes.h"
#include "QtPrinters.h"
#include "SelectUnitAndUser.h"
#include "SqlQuery.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

const QString kNorrby = QStringLiteral("Vårdcentralen Norrby");
const QString kOesterby = QStringLiteral("Lægehuset Østerby");
const QString kRiga = QStringLiteral("Rīgas ģimenes ārstu prakse");
const QString kNoUser = QStringLiteral("(No user)");

QStringList Entries(const QComboBox& combo)
{
    QStringList texts;
    for (int index = 0; index < combo.count(); ++index)
        texts.append(combo.itemText(index));
    return texts;
}

// The picker on anna's session; Norrby also has a user who is no longer active.
class SelectUnitAndUserTest : public FrameDataServerTest {
protected:
    // Adds berit in three steps: the login row first, because the other two need the id the
    // database gives it, then her name, then her place in a unit.
    static void SetUpTestSuite()
    {
        FrameDataServerTest::SetUpTestSuite();
        Database database(QStringLiteral("sqlite:") + ServerName().section(u':', 1));
        SqlQuery(database, QStringLiteral("INSERT INTO users (login_name, password_hash, active) VALUES ('berit', '', FALSE)"))
            .Exec();
        const int berit =
            SqlQuery(database, QStringLiteral("SELECT user_id FROM users WHERE login_name = 'berit'")).ExecScalar().toInt();
        SqlQuery(database, QStringLiteral("INSERT INTO user_data (user_id, name) VALUES (:user, 'Berit Ek')"))
            .Bind(QStringLiteral("user"), berit)
            .Exec();
        // Takes the unit's id from its name; if no unit had that name, the statement would insert
        // nothing and raise no error.
        SqlQuery(database, QStringLiteral("INSERT INTO user_units (user_id, unit_id, unit_admin, default_unit) "
                                          "SELECT :user, unit_id, FALSE, TRUE FROM units WHERE name = :unit"))
            .Bind(QStringLiteral("user"), berit)
            .Bind(QStringLiteral("unit"), kNorrby)
            .Exec();
        // Kept in a static member, as suite setup runs before any fixture object exists.
        beritUserId = berit;
    }

    void SetUp() override
    {
        FrameDataServerTest::SetUp();
        StartSessionAs(QStringLiteral("anna"));
        picker.SetSession({ServerName(), m_frameData.Ticket()});
        // Asks the server through the same session the picker uses, so the ids in the map are the
        // ones the picker works with.
        const std::unique_ptr<DataSet> units = FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::GetUnits);
        for (units->First(); !units->Eof(); units->Next())
            unitIds.insert(units->FieldByName(QStringLiteral("Name")).AsString(),
                           units->FieldByName(QStringLiteral("UnitID")).AsInteger());
        annaUserId = m_frameData.LoginUser().ID();
    }

    // Imitates a user's choice. QComboBox emits activated only on user interaction, so setting the
    // index in code is not enough and the signal is sent by hand.
    void ChooseUnit(const QString& name)
    {
        QComboBox& units = picker.ComboBoxUnit();
        units.setCurrentIndex(units.findText(name));
        emit units.activated(units.currentIndex());
    }

    // The lookups by object name are not checked for null, so a renamed control crashes the test
    // instead of failing an expectation.
    QString Label(const char* name) const { return picker.findChild<QLabel*>(QLatin1String(name))->text(); }
    bool UserGroupEnabled() const { return picker.findChild<QGroupBox*>(QStringLiteral("gbUser"))->isEnabled(); }
    // click() runs the connected handlers before it returns, so result() already holds what the
    // button set. The dialog need not be shown for this.
    int Press(const char* button)
    {
        picker.findChild<QPushButton*>(QLatin1String(button))->click();
        return picker.result();
    }

    static int beritUserId;
    QMap<QString, int> unitIds;
    int annaUserId = 0;
    TSelectUnitAndUser picker;
};

int SelectUnitAndUserTest::beritUserId = 0;

TEST_F(SelectUnitAndUserTest, AnUnknownUnitShowsNoUnitAndOkKeepsTheIds)
{
    // An id that matches none of the three units, so nothing can be selected.
    picker.SetUnitID(9999);
    picker.SetUserID(annaUserId);
    picker.Prepare();

    // The units come in alphabetical order of their full names: L, R, V.
    EXPECT_EQ(Entries(picker.ComboBoxUnit()), (QStringList{kOesterby, kRiga, kNorrby}));
    EXPECT_EQ(picker.ComboBoxUnit().currentIndex(), -1);
    EXPECT_EQ(Label("lblAddress1"), QString());
    EXPECT_EQ(Label("lblCity"), QString());
    EXPECT_FALSE(UserGroupEnabled());
    EXPECT_FALSE(picker.ComboBoxUser().isEnabled());

    EXPECT_EQ(Press("btnOK"), mrOk);
    // Pressing OK without touching anything must not replace ids the picker could not show.
    EXPECT_EQ(picker.UnitID(), 9999);
    EXPECT_EQ(picker.UserID(), annaUserId);
}

TEST_F(SelectUnitAndUserTest, TheCurrentUnitAndUserAreShown)
{
    picker.SetUnitID(unitIds.value(kNorrby));
    picker.SetUserID(annaUserId);
    picker.Prepare();

    EXPECT_EQ(picker.ComboBoxUnit().currentText(), kNorrby);
    EXPECT_EQ(Label("lblAddress1"), QStringLiteral("Norrbyvägen 2"));
    EXPECT_EQ(Label("lblZipCode"), QStringLiteral("172 31"));
    EXPECT_EQ(Label("lblCity"), QStringLiteral("Sundbyberg"));
    EXPECT_TRUE(UserGroupEnabled());
    // The entry for no user comes first, before the people of the unit.
    EXPECT_EQ(Entries(picker.ComboBoxUser()),
              (QStringList{kNoUser, QStringLiteral("Anna Lindqvist"), QStringLiteral("System Administrator")}));
    EXPECT_EQ(picker.ComboBoxUser().itemData(0).toInt(), TSelectUnitAndUser::kNoUserEntryID);
    EXPECT_EQ(picker.ComboBoxUser().currentText(), QStringLiteral("Anna Lindqvist"));
    EXPECT_EQ(Label("LabelTitle"), QStringLiteral("Distriktsläkare"));
    EXPECT_EQ(picker.UserID(), annaUserId);
}

// Berit belongs to Norrby through user_units, so only her inactive flag keeps her off the list.
// Unlike an unknown unit, which leaves the user id alone, this resets the id to -1.
TEST_F(SelectUnitAndUserTest, AUserNoLongerActiveSelectsNoUser)
{
    picker.SetUnitID(unitIds.value(kNorrby));
    picker.SetUserID(beritUserId);
    picker.Prepare();

    EXPECT_FALSE(Entries(picker.ComboBoxUser()).contains(QStringLiteral("Berit Ek")));
    EXPECT_EQ(picker.ComboBoxUser().currentText(), kNoUser);
    EXPECT_EQ(picker.UserID(), -1);
    EXPECT_EQ(Label("LabelTitle"), QString());
}

// Anna is listed in Norrby and Riga but not in Østerby. Moving from Norrby to Riga therefore keeps
// her id, while moving to Østerby falls back to the no-user entry and -1.
TEST_F(SelectUnitAndUserTest, AnotherUnitKeepsTheUserOnlyWhereTheUserWorks)
{
    struct Case {
        QString unit;
        QString user;
        bool keepsUser;
    };
    const Case cases[] = {{kRiga, QStringLiteral("Anna Lindqvist"), true}, {kOesterby, kNoUser, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit.toStdString());
        // A new dialog for each case, so that the second one also starts from Norrby with anna
        // chosen.
        TSelectUnitAndUser dialog;
        dialog.SetSession({ServerName(), m_frameData.Ticket()});
        dialog.SetUnitID(unitIds.value(kNorrby));
        dialog.SetUserID(annaUserId);
        dialog.Prepare();
        dialog.ComboBoxUnit().setCurrentIndex(dialog.ComboBoxUnit().findText(c.unit));
        emit dialog.ComboBoxUnit().activated(dialog.ComboBoxUnit().currentIndex());

        EXPECT_EQ(dialog.UnitID(), unitIds.value(c.unit));
        EXPECT_EQ(dialog.ComboBoxUser().currentText(), c.user);
        EXPECT_EQ(dialog.UserID(), c.keepsUser ? annaUserId : -1);
    }
}

// Index 0 is the no-user entry. Here no activated signal is sent, so the change of index alone
// must update the user id and clear the title, while the unit stays.
TEST_F(SelectUnitAndUserTest, NoUserChoosesTheUnitAlone)
{
    picker.SetUnitID(unitIds.value(kNorrby));
    picker.SetUserID(annaUserId);
    picker.Prepare();
    picker.ComboBoxUser().setCurrentIndex(0);

    EXPECT_EQ(picker.UserID(), -1);
    EXPECT_EQ(picker.UnitID(), unitIds.value(kNorrby));
    EXPECT_EQ(Label("LabelTitle"), QString());
    EXPECT_EQ(Press("btnOK"), mrOk);
}

// Starts with no ids set: the user group stays disabled until a unit is chosen, and then lists
// that unit's users.
TEST_F(SelectUnitAndUserTest, AChosenUnitListsItsActiveUsers)
{
    picker.Prepare();
    EXPECT_FALSE(UserGroupEnabled());
    ChooseUnit(kOesterby);

    EXPECT_TRUE(UserGroupEnabled());
    EXPECT_EQ(picker.UnitID(), unitIds.value(kOesterby));
    EXPECT_EQ(Entries(picker.ComboBoxUser()),
              (QStringList{kNoUser, QStringLiteral("Mads Kjærgaard-Holm"), QStringLiteral("System Administrator")}));
    EXPECT_EQ(Label("lblAddress1"), QStringLiteral("Østerbyvej 30"));
}

// Both buttons are pressed on the same dialog; the second result simply replaces the first.
TEST_F(SelectUnitAndUserTest, DeleteAndCancelCloseWithTheirResults)
{
    picker.Prepare();
    EXPECT_EQ(Press("btnErase"), TSelectUnitAndUser::kEraseResult);
    EXPECT_EQ(Press("btnCancel"), mrCancel);
}

} // namespace
} // namespace qor::test
