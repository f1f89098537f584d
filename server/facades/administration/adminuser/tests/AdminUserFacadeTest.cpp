/*
 * Drives the user administration and password policy facades the way a console would: fetch a data
 * set, edit its rows, post them, and send the set back. The helpers build that round trip, while
 * StoredHash and a few queries look straight into the database for what the facades do not return.
 * Tests call as Sys for full reach, as Nina for one unit and as Anna for no admin level, and
 * compare error codes and stored state. A policy must be saved before a test can expect passwords
 * to be judged by it.
 */
#include "AdminEvents.h"
#include "AdminPasswordPolicyFacade.h"
#include "AdminUserFacade.h"
#include "AdminUserServer.h"
#include "DataSetField.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FacadeError.h"
#include "Passwords.h"
#include "SqlQuery.h"
#include "Zlib.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AdminUserFacade;
using namespace AdminUserFacade::Fields;

// The fields a test varies; the rest are fixed in NewUserRow. Tests name them with designated
// initializers, which must follow the order of declaration here.
struct NewUser {
    QString name = QStringLiteral("Karin Lund");
    QString userName = QStringLiteral("karin");
    bool systemAdmin = false;
};

// NewUserRow only prepares a set, and SaveNewUser also sends it; use the first when a test has to
// change the row or expects the save itself to be refused.
class AdminUserFacadeTest : public test::AdminUserServer {
protected:
    // A new user's row as the console fills it in.
    FacadeDataSet NewUserRow(const FacadeSession& session, const NewUser& user)
    {
        // GetNewUser supplies the fields to fill in, and it is itself an administrator's call, so
        // the session needs admin level even before the save.
        FacadeDataSet row = FacadeProxy::Call(session, GetNewUser);
        row->Append();
        row->FieldByName(kName).SetAsString(user.name);
        row->FieldByName(kUserName).SetAsString(user.userName);
        row->FieldByName(kTitle).SetAsString(QStringLiteral("Nurse"));
        row->FieldByName(kInitial).SetAsString(QStringLiteral("KL"));
        row->FieldByName(kActive).SetAsBoolean(true);
        row->FieldByName(kSystemAdmin).SetAsBoolean(user.systemAdmin);
        row->FieldByName(kPwMustChange).SetAsBoolean(true);
        // The row is returned posted, so a caller wanting more changes must call Edit first and
        // Post again.
        row->Post();
        return row;
    }

    // Gives the id SaveUser returns for the stored user. The row is a temporary that lives until
    // the call is done.
    int SaveNewUser(const FacadeSession& session, const NewUser& user = {})
    {
        return FacadeProxy::Call(session, SaveUser, *NewUserRow(session, user));
    }

    // Reads as Sys, so that users beyond a unit administrator's reach can be fetched too, and
    // stands on the first row ready for Edit.
    FacadeDataSet User(int userId)
    {
        FacadeDataSet user = FacadeProxy::Call(Sys(), GetUser, userId);
        user->First();
        return user;
    }

    // Read from the table directly, as the tests need the stored text to verify passwords against.
    QString StoredHash(int userId)
    {
        return SqlQuery(Db(), QStringLiteral("SELECT password_hash FROM users WHERE user_id = :user"))
            .Bind(QStringLiteral("user"), userId)
            .ExecScalar()
            .toString();
    }

    // Stores the policy text through the facade, whether or not one is stored already.
    void SavePolicy(const QString& text)
    {
        FacadeDataSet setting = FacadeProxy::Call(Sys(), AdminPasswordPolicyFacade::GetSetting, QStringLiteral("PasswordPolicy"));
        // Before the first save the facade returns an empty set, which needs a new row with its
        // name; afterwards the existing row is edited and keeps its name.
        if (setting->IsEmpty()) {
            setting->Append();
            setting->FieldByName(kSettingName).SetAsString(QStringLiteral("PasswordPolicy"));
        } else {
            setting->First();
            setting->Edit();
        }
        // The setting travels as zlib-compressed UTF-8; plain bytes are refused, as the last test
        // of this fixture shows.
        setting->FieldByName(kSetting).SetAsBytes(ZlibCompress(text.toUtf8()));
        setting->Post();
        FacadeProxy::Call(Sys(), AdminPasswordPolicyFacade::SaveSetting, *setting);
    }

    // Keeps the order of the set, so the expected lists also check how the facade sorts.
    static QStringList Names(DataSet& users)
    {
        QStringList names;
        for (users.First(); !users.Eof(); users.Next())
            names << users.FieldByName(kName).AsString();
        return names;
    }
};

// Saves one row with contact details and flags, then reads it back field by field.
TEST_P(AdminUserFacadeTest, ANewUserIsStoredWithEveryFieldAndNoPasswordUntilOneIsSet)
{
    FacadeDataSet row = NewUserRow(Sys(), {});
    // The row was posted but not yet saved, so this edit still ends up in the insert of a new
    // user.
    row->Edit();
    row->FieldByName(kPhoneNumber).SetAsString(QStringLiteral("090-12 34 56"));
    row->FieldByName(kMobilePhone).SetAsString(QStringLiteral("070-123 45 67"));
    row->FieldByName(kEmail).SetAsString(QStringLiteral("karin@example.org"));
    row->FieldByName(kPager).SetAsString(QStringLiteral("555"));
    row->FieldByName(kSSO).SetAsBoolean(true);
    row->FieldByName(kWinUser).SetAsBoolean(true);
    row->Post();

    const int userId = FacadeProxy::Call(Sys(), SaveUser, *row);

    FacadeDataSet stored = User(userId);
    // Stops here on any other count, since the field reads below need the one row.
    ASSERT_EQ(stored->RecordCount(), 1);
    const struct {
        const QString& field;
        QString expected;
    } texts[] = {{kName, QStringLiteral("Karin Lund")},
                 {kUserName, QStringLiteral("karin")},
                 {kTitle, QStringLiteral("Nurse")},
                 {kInitial, QStringLiteral("KL")},
                 {kPhoneNumber, QStringLiteral("090-12 34 56")},
                 {kMobilePhone, QStringLiteral("070-123 45 67")},
                 {kEmail, QStringLiteral("karin@example.org")},
                 {kPager, QStringLiteral("555")}};
    for (const auto& text : texts)
        EXPECT_EQ(stored->FieldByName(text.field).AsString(), text.expected) << text.field.toStdString();
    // kPwNeverExpires was not set on the row, so its false shows what an untouched flag is stored
    // as.
    const struct {
        const QString& field;
        bool expected;
    } flags[] = {{kActive, true},          {kSystemAdmin, false}, {kWinUser, true},
                 {kPwNeverExpires, false}, {kPwMustChange, true}, {kSSO, true}};
    for (const auto& flag : flags)
        EXPECT_EQ(stored->FieldByName(flag.field).AsBoolean(), flag.expected) << flag.field.toStdString();
    EXPECT_EQ(FacadeProxy::Call(Sys(), GetUserIDByUserName, QStringLiteral("karin")), userId);
    // The lookup is case-sensitive, and 0 means that no user has the name.
    EXPECT_EQ(FacadeProxy::Call(Sys(), GetUserIDByUserName, QStringLiteral("Karin")), 0);
    // An account without a password must not be opened by an empty one.
    EXPECT_FALSE(VerifyPassword(StoredHash(userId), QString()));
}

// Looks for the clear password in the two places it could be left: the log and the stored hash.
TEST_P(AdminUserFacadeTest, APasswordThePolicyAcceptsIsStoredAsASaltedHashOnly)
{
    // Kvist7Lind passes both rules: it has ten characters, and it mixes upper case, lower case and
    // digits.
    SavePolicy(QStringLiteral("MinPasswordLength=8\r\nComplexPassword=True\r\n"));
    const int userId = SaveNewUser(Sys());
    const QString password = QStringLiteral("Kvist7Lind");
    // Has to exist before the call, so that the lines the call writes are captured.
    const test::CapturedLog log;

    FacadeProxy::Call(Sys(), SetPassword, userId, password);

    // Without this check the loop would pass on an empty log and prove nothing.
    EXPECT_FALSE(log.Lines().isEmpty()) << "the call is logged";
    for (const QString& line : log.Lines())
        EXPECT_FALSE(line.contains(password)) << line.toStdString();
    const QString hash = StoredHash(userId);
    EXPECT_FALSE(hash.contains(password));
    EXPECT_TRUE(VerifyPassword(hash, password));
    // Differs only in the last character, so a hash of just part of the password would be noticed.
    EXPECT_FALSE(VerifyPassword(hash, QStringLiteral("Kvist7Linc")));
}

// Each password breaks one rule, and the message has to say which.
TEST_P(AdminUserFacadeTest, APasswordThePolicyRefusesIsNotStoredAndTheRefusalNamesTheRule)
{
    SavePolicy(QStringLiteral("MinPasswordLength=8\r\nComplexPassword=True\r\n"));
    const int userId = SaveNewUser(Sys());
    // An accepted password goes in first, so that the comparison at the end has a real hash to
    // protect.
    FacadeProxy::Call(Sys(), SetPassword, userId, QStringLiteral("Kvist7Lind"));
    const QString before = StoredHash(userId);
    // "Ab1defg" mixes three kinds of characters but has seven of them, so only the length fails.
    // "abcdefgh12" has ten but just two kinds, so only the complexity fails.
    const struct {
        QString password;
        QString rule;
    } cases[] = {{QString(), QStringLiteral("must not be empty")},
                 {QStringLiteral("Ab1defg"), QStringLiteral("at least 8 characters")},
                 {QStringLiteral("abcdefgh12"), QStringLiteral("at least three of")}};
    for (const auto& c : cases) {
        // CallError hands over the whole exception, because the message is checked as well as the
        // code.
        const EOleException error = test::CallError([&] { FacadeProxy::Call(Sys(), SetPassword, userId, c.password); });
        // The code in the exception is the facade's code added to kFacadeErrorBase;
        // FacadeErrorCodeOf, used elsewhere, is compared without that base.
        EXPECT_EQ(error.ErrorCode(), kFacadeErrorBase + kPasswordRefusedCode) << c.password.toStdString();
        EXPECT_TRUE(error.Message().contains(c.rule)) << error.Message().toStdString();
    }
    EXPECT_EQ(StoredHash(userId), before);
}

// Calls the operations as Anna with arguments that mostly name real users and units, so the
// missing level is what refuses them. An operation added to the facades belongs in this list too.
TEST_P(AdminUserFacadeTest, EveryOperationRefusesASessionWithoutAdminLevel)
{
    const int karin = SaveNewUser(Sys());
    // Both sets are fetched as Sys, because Anna would already be refused when fetching them.
    const FacadeDataSet row = NewUserRow(Sys(), {.userName = QStringLiteral("other")});
    const FacadeDataSet policy = FacadeProxy::Call(Sys(), AdminPasswordPolicyFacade::GetSetting,
                                                   QStringLiteral("PasswordPolicy"));
    // The lambdas hold references to the locals above and run later, in the loop, so they must
    // stay within this scope.
    const std::function<void()> calls[] = {
        [&] { FacadeProxy::Call(Anna(), GetUsers); },
        [&] { FacadeProxy::Call(Anna(), GetUnitUsers, m_norrby); },
        [&] { FacadeProxy::Call(Anna(), RemoveUnitUser, m_ninaUserId, m_norrby); },
        [&] { FacadeProxy::Call(Anna(), AddUnitUser, karin, m_norrby); },
        [&] { FacadeProxy::Call(Anna(), GetUnitAdmins, m_norrby); },
        [&] { FacadeProxy::Call(Anna(), AddUnitAdmin, m_annaUserId, m_norrby); },
        [&] { FacadeProxy::Call(Anna(), RemoveUnitAdmin, m_ninaUserId, m_norrby); },
        [&] { FacadeProxy::Call(Anna(), GetUnits); },
        [&] { FacadeProxy::Call(Anna(), GetUser, karin); },
        [&] { FacadeProxy::Call(Anna(), GetNewUser); },
        [&] { FacadeProxy::Call(Anna(), SaveUser, *row); },
        [&] { FacadeProxy::Call(Anna(), SetPassword, m_annaUserId, QStringLiteral("Kvist7Lind")); },
        [&] { FacadeProxy::Call(Anna(), GetUserIDByUserName, QStringLiteral("karin")); },
        [&] { FacadeProxy::Call(Anna(), GetSetting, QStringLiteral("PasswordPolicy")); },
        [&] { FacadeProxy::Call(Anna(), SetUpUser, karin, QList<int>{m_norrby}, QList<int>{}, QCborArray(), QCborArray()); },
        [&] { FacadeProxy::Call(Anna(), AdminPasswordPolicyFacade::GetSetting, QStringLiteral("PasswordPolicy")); },
        [&] { FacadeProxy::Call(Anna(), AdminPasswordPolicyFacade::SaveSetting, *policy); },
        [&] { FacadeProxy::Call(Anna(), DeleteUser, karin); },
    };
    // The calls have no names, so the index in the message is what identifies a failing one.
    for (std::size_t i = 0; i < std::size(calls); ++i)
        EXPECT_EQ(test::FacadeErrorCodeOf(calls[i]), kAdminRightsRequiredCode) << "call " << i;
    // Four users from the fixture plus karin make five. A stored "other" would give six, and a
    // deleted karin four.
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("users")), 5);
}

// Nina administers Norrby. She may handle its users and users of no unit, but neither Söderby's
// nor a system administrator, even one who is a member of Norrby.
TEST_P(AdminUserFacadeTest, AUnitAdministratorKeepsOnlyHisUnitAndItsUsers)
{
    // Karin is created by Nina and belongs to no unit until the last case below adds her to
    // Norrby.
    const int karin = SaveNewUser(Nina());
    // Both sets are sent back unedited, so the refusal depends on whose row it is and not on what
    // was changed.
    FacadeDataSet sys = User(m_sysUserId);
    FacadeDataSet bo = User(m_boUserId);
    const FacadeDataSet policy = FacadeProxy::Call(Sys(), AdminPasswordPolicyFacade::GetSetting,
                                                   QStringLiteral("PasswordPolicy"));
    // Two refusals are told apart: kUserOutsideAdminUnitsCode for a foreign unit or its users, and
    // kSystemAdminOnlyCode for system administrators, their mark and the policy. Order matters at
    // the end: the "user of no unit" case must run before karin joins Norrby.
    const struct {
        const char* name;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"a user of another unit", [&] { FacadeProxy::Call(Nina(), SaveUser, *bo); }, kUserOutsideAdminUnitsCode},
        {"another unit's password", [&] { FacadeProxy::Call(Nina(), SetPassword, m_boUserId, QStringLiteral("Kvist7Lind")); },
         kUserOutsideAdminUnitsCode},
        {"a system administrator", [&] { FacadeProxy::Call(Nina(), SaveUser, *sys); }, kSystemAdminOnlyCode},
        {"a system administrator's password",
         [&] { FacadeProxy::Call(Nina(), SetPassword, m_sysUserId, QStringLiteral("Kvist7Lind")); }, kSystemAdminOnlyCode},
        {"the system administrator mark", [&] { SaveNewUser(Nina(), {.userName = QStringLiteral("boss"), .systemAdmin = true}); },
         kSystemAdminOnlyCode},
        {"another unit's members", [&] { FacadeProxy::Call(Nina(), AddUnitUser, karin, m_soderby); }, kUserOutsideAdminUnitsCode},
        {"another unit's administrators", [&] { FacadeProxy::Call(Nina(), RemoveUnitAdmin, m_boUserId, m_soderby); },
         kUserOutsideAdminUnitsCode},
        {"a system administrator's membership", [&] { FacadeProxy::Call(Nina(), RemoveUnitUser, m_sysUserId, m_norrby); },
         kSystemAdminOnlyCode},
        {"a system administrator's mark", [&] { FacadeProxy::Call(Nina(), AddUnitAdmin, m_sysUserId, m_norrby); },
         kSystemAdminOnlyCode},
        {"the password policy", [&] { FacadeProxy::Call(Nina(), AdminPasswordPolicyFacade::SaveSetting, *policy); },
         kSystemAdminOnlyCode},
        {"his own unit's user", [&] { FacadeProxy::Call(Nina(), SetPassword, m_annaUserId, QStringLiteral("Kvist7Lind")); },
         test::kNoFacadeError},
        {"a user of no unit", [&] { FacadeProxy::Call(Nina(), SetPassword, karin, QStringLiteral("Kvist7Lind")); },
         test::kNoFacadeError},
        {"his own unit's members", [&] { FacadeProxy::Call(Nina(), AddUnitUser, karin, m_norrby); }, test::kNoFacadeError},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::FacadeErrorCodeOf(c.call), c.code) << c.name;
    // The refused user must not exist at all, not merely lack the mark; 0 is the answer for an
    // unknown username.
    EXPECT_EQ(UserIdOf(QStringLiteral("boss")), 0);
    // The refusal came before the hash was written.
    EXPECT_FALSE(VerifyPassword(StoredHash(m_boUserId), QStringLiteral("Kvist7Lind")));
}

// Edits go to the stored user, while the rows in user_data grow only when the name changes.
TEST_P(AdminUserFacadeTest, EditedPropertiesAreSavedAndANameChangeIsANewVersion)
{
    const int userId = SaveNewUser(Sys());
    FacadeDataSet user = User(userId);
    user->Edit();
    user->FieldByName(kName).SetAsString(QStringLiteral("Karin Lund-Ek"));
    user->FieldByName(kEmail).SetAsString(QStringLiteral("k@example.org"));
    user->FieldByName(kActive).SetAsBoolean(false);
    user->FieldByName(kPwNeverExpires).SetAsBoolean(true);
    user->Post();

    // Saving an existing user returns the same id, so a different one would mean that a second
    // user was created.
    EXPECT_EQ(FacadeProxy::Call(Sys(), SaveUser, *user), userId);

    FacadeDataSet stored = User(userId);
    EXPECT_EQ(stored->FieldByName(kName).AsString(), QStringLiteral("Karin Lund-Ek"));
    EXPECT_EQ(stored->FieldByName(kEmail).AsString(), QStringLiteral("k@example.org"));
    EXPECT_FALSE(stored->FieldByName(kActive).AsBoolean());
    EXPECT_TRUE(stored->FieldByName(kPwNeverExpires).AsBoolean());
    // Counts anew at each call, so it can be asked before and after a save.
    const auto versions = [&] {
        return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM user_data WHERE user_id = :user"))
            .Bind(QStringLiteral("user"), userId)
            .ExecScalar()
            .toInt();
    };
    // One row from creating the user and one from the new name.
    EXPECT_EQ(versions(), 2);
    // Sends the stored row back unchanged, name included.
    FacadeProxy::Call(Sys(), SaveUser, *stored);
    EXPECT_EQ(versions(), 2) << "saving the same name again makes no version";
}

// Besides the refusals, this checks two saves that look suspicious but must pass: a user's own
// username, and an account without a full name.
TEST_P(AdminUserFacadeTest, ASaveIsRefusedForAMissingOrTakenUsernameOrSeveralRows)
{
    SaveNewUser(Sys());
    // Both usernames are free, so the number of rows is the only reason to refuse this set.
    FacadeDataSet two = NewUserRow(Sys(), {.userName = QStringLiteral("one")});
    two->Append();
    two->FieldByName(kName).SetAsString(QStringLiteral("Two"));
    two->FieldByName(kUserName).SetAsString(QStringLiteral("two"));
    two->Post();
    // Starts from a stored user, so the row counts as a change to an existing one, and then points
    // it at an id beyond those in use.
    FacadeDataSet unknown = User(m_annaUserId);
    unknown->Edit();
    unknown->FieldByName(kUserID).SetAsInteger(m_boUserId + 100);
    unknown->Post();
    // Two spaces count as an empty username. Saving anna unchanged must not find her own username
    // taken.
    const struct {
        const char* name;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"empty username", [&] { SaveNewUser(Sys(), {.userName = QStringLiteral("  ")}); }, kUserNameMissingCode},
        {"another user's username", [&] { SaveNewUser(Sys(), {.userName = QStringLiteral("karin")}); }, kUserNameTakenCode},
        {"two rows", [&] { FacadeProxy::Call(Sys(), SaveUser, *two); }, kOneUserAtATimeCode},
        {"unknown user", [&] { FacadeProxy::Call(Sys(), SaveUser, *unknown); }, kUserNotFoundCode},
        {"own username again", [&] { FacadeProxy::Call(Sys(), SaveUser, *User(m_annaUserId)); }, test::kNoFacadeError},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::FacadeErrorCodeOf(c.call), c.code) << c.name;
    // Only karin was added to the fixture's four users; neither row of the refused pair was
    // stored.
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("users")), 5);
    // The backslash form of a username is accepted as it stands, and an empty name does not stop
    // the save.
    EXPECT_NE(SaveNewUser(Sys(), {.name = QString(), .userName = QStringLiteral("CLINIC\\mona")}), 0)
        << "an account without full name";
}

// Follows karin into Norrby, up to administrator and out again, then reads the events that this
// left behind.
TEST_P(AdminUserFacadeTest, UsersJoinAndLeaveAUnitAndItsAdministrators)
{
    const int karin = SaveNewUser(Sys());
    // Both lambdas ask the facade again each time. The set is a temporary, but Names has copied
    // the strings out before it goes.
    const auto members = [&] { return Names(*FacadeProxy::Call(Nina(), GetUnitUsers, m_norrby)); };
    const auto admins = [&] { return Names(*FacadeProxy::Call(Nina(), GetUnitAdmins, m_norrby)); };
    // The later lists build on these three members, so there is no point in going on without them.
    ASSERT_EQ(members(), (QStringList{QStringLiteral("Anna Berg"), QStringLiteral("Nina Norrby"), QStringLiteral("Sys Admin")}));

    // Only a member can become an administrator of the unit, so karin has to join first.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Nina(), AddUnitAdmin, karin, m_norrby); }), kUserNotUnitMemberCode);
    FacadeProxy::Call(Nina(), AddUnitUser, karin, m_norrby);
    // Joining twice is accepted and changes nothing: she is listed once, and only one event is
    // expected for it.
    FacadeProxy::Call(Nina(), AddUnitUser, karin, m_norrby);
    FacadeProxy::Call(Nina(), AddUnitAdmin, karin, m_norrby);
    EXPECT_EQ(members(), (QStringList{QStringLiteral("Anna Berg"), QStringLiteral("Karin Lund"), QStringLiteral("Nina Norrby"),
                                      QStringLiteral("Sys Admin")}));
    EXPECT_EQ(admins(), (QStringList{QStringLiteral("Karin Lund"), QStringLiteral("Nina Norrby")}));

    // The administrator mark goes first and the membership after it, which is also the order of
    // the events below.
    FacadeProxy::Call(Nina(), RemoveUnitAdmin, karin, m_norrby);
    EXPECT_EQ(admins(), QStringList{QStringLiteral("Nina Norrby")});
    FacadeProxy::Call(Nina(), RemoveUnitUser, karin, m_norrby);
    EXPECT_FALSE(members().contains(QStringLiteral("Karin Lund")));

    QStringList events;
    // The range runs from the epoch to a day ahead, so events written a moment ago fall inside it.
    // A missing extra1 becomes -1, which keeps it apart from a real 0.
    for (const AdminEvent& event :
         AdminEventsBetween(Db(), QDateTime::fromMSecsSinceEpoch(0), QDateTime::currentDateTimeUtc().addDays(1)))
        events << QStringList{event.createdByName, event.eventCode, event.eventAction,
                              event.name1,         event.name2,     QString::number(event.extra1.value_or(-1))}
                      .join(QLatin1Char('|'));
    EXPECT_EQ(events, (QStringList{QStringLiteral("Nina Norrby|UUni|I|Norrby|Karin Lund|0"),
                                   QStringLiteral("Nina Norrby|UUni|I|Norrby|Karin Lund|1"),
                                   QStringLiteral("Nina Norrby|UUni|D|Norrby|Karin Lund|1"),
                                   QStringLiteral("Nina Norrby|UUni|D|Norrby|Karin Lund|0")}));
    // Sys makes these calls, so the unknown id is reported and not a lack of reach.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Sys(), AddUnitUser, karin, m_soderby + 100); }), kUnitNotFoundCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Sys(), AddUnitUser, karin + 100, m_soderby); }), kUserNotFoundCode);
}

// The setting is reached through both facades, and both must give the same name and content.
TEST_P(AdminUserFacadeTest, ThePasswordPolicySettingTravelsCompressedAndOnlyThatSettingIsOffered)
{
    // A policy not yet saved is an empty set, not an error.
    EXPECT_TRUE(FacadeProxy::Call(Sys(), GetSetting, QStringLiteral("PasswordPolicy"))->IsEmpty());
    // Custom is a key the test makes up; it must come back, so the text is kept whole and not
    // rebuilt from known keys.
    SavePolicy(QStringLiteral("MinPasswordLength=6\r\nCustom=kept\r\n"));

    // The first read asks in lower case, yet the name returned is the one stored. Nina may read
    // the policy although she may not save it.
    for (const FacadeDataSet& read :
         {FacadeProxy::Call(Nina(), GetSetting, QStringLiteral("passwordpolicy")),
          FacadeProxy::Call(Nina(), AdminPasswordPolicyFacade::GetSetting, QStringLiteral("PasswordPolicy"))}) {
        ASSERT_EQ(read->RecordCount(), 1);
        read->First();
        EXPECT_EQ(read->FieldByName(kSettingName).AsString(), QStringLiteral("PasswordPolicy"));
        EXPECT_EQ(QString::fromUtf8(ZlibDecompress(read->FieldByName(kSetting).AsBytes())),
                  QStringLiteral("MinPasswordLength=6\r\nCustom=kept\r\n"));
    }
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Sys(), GetSetting, QStringLiteral("CustomerInfo")); }),
              kSettingNotOfferedCode);
    // The name is right and only the content is not zlib data, so the content alone causes this
    // refusal.
    FacadeDataSet corrupt = FacadeProxy::Call(Sys(), AdminPasswordPolicyFacade::GetSetting, QStringLiteral("PasswordPolicy"));
    corrupt->First();
    corrupt->Edit();
    corrupt->FieldByName(kSetting).SetAsBytes(QByteArrayLiteral("not zlib"));
    corrupt->Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Sys(), AdminPasswordPolicyFacade::SaveSetting, *corrupt); }),
              kSettingNotOfferedCode);
    // The reverse case: valid compressed content under a name that is not offered.
    FacadeDataSet other = FacadeProxy::Call(Sys(), AdminPasswordPolicyFacade::GetSetting, QStringLiteral("PasswordPolicy"));
    other->First();
    other->Edit();
    other->FieldByName(kSettingName).SetAsString(QStringLiteral("CustomerInfo"));
    other->Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Sys(), AdminPasswordPolicyFacade::SaveSetting, *other); }),
              kSettingNotOfferedCode);
}

// BackendParamName puts the backend into the test's name, so a failure shows where it happened.
INSTANTIATE_TEST_SUITE_P(Backends, AdminUserFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
