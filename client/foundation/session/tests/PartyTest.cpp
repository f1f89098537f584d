#include "ManualClock.h"
#include "ZVParty.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

QDateTime At(int hour, int minute, int second = 0, int msec = 0)
{
    return QDateTime(QDate(2024, 3, 15), QTime(hour, minute, second, msec));
}

class FakeContainer final : public IPartyContainer {
public:
    explicit FakeContainer(ContainerType kind) : kind(kind) {}

    ContainerType Kind() const override { return kind; }
    QList<TZVdaModule*> Modules() const override { return modules; }
    bool ConfirmWorkingDate(TZVParty&) override
    {
        ++confirmations;
        return answer;
    }

    ContainerType kind;
    QList<TZVdaModule*> modules;
    bool answer = true;
    int confirmations = 0;
};

class FakeFrameData final : public IFrameDataServices {
public:
    TZVPerson LoginUser() const override { return user; }
    TZVPerson user;
};

class PartyTest : public ::testing::Test {
protected:
    test::ManualClock clock{At(10, 37, 45, 120)};
    TZVParty party;
};

TEST_F(PartyTest, CreateAllowsEverythingAtNowRoundedDownToFiveMinutes)
{
    EXPECT_TRUE(party.AllowEdit());
    EXPECT_TRUE(party.AllowNew());
    EXPECT_EQ(party.EditRule(), 0);
    EXPECT_EQ(party.DataDate(), At(10, 35));
    EXPECT_FALSE(party.UseTime());
    EXPECT_FALSE(party.WorkingDateConfirmed());
    EXPECT_EQ(party.Patient().ID(), -1);
    EXPECT_EQ(party.CareLiable().ID(), -1);
}

TEST_F(PartyTest, CreateOnAFiveMinuteMarkKeepsTheMinute)
{
    clock.Set(At(23, 55, 59, 999));
    EXPECT_EQ(TZVParty().DataDate(), At(23, 55));
}

TEST_F(PartyTest, DataDateCarriesTheTimeOnlyWithUseTime)
{
    party.SetDataDate(At(14, 20));
    EXPECT_EQ(party.GetDataDate(), At(0, 0));
    party.SetUseTime(true);
    EXPECT_EQ(party.GetDataDate(), At(14, 20));
}

TEST_F(PartyTest, SetDataDateReportsOnlyAChange)
{
    EXPECT_TRUE(party.SetDataDate(At(14, 20)));
    EXPECT_FALSE(party.SetDataDate(At(14, 20)));
    EXPECT_EQ(party.DataDate(), At(14, 20));
    EXPECT_TRUE(party.SetDataDate(At(14, 25)));
    EXPECT_EQ(party.DataDate(), At(14, 25));
}

TEST_F(PartyTest, RightsFollowTheFlags)
{
    party.SetAllowNew(false);
    const PartyRights rights = party.Rights();
    EXPECT_FALSE(rights.allowNew);
    EXPECT_TRUE(rights.allowEdit);
}

TEST_F(PartyTest, NewRowsPrivateFollowsThePatientUntilChosen)
{
    EXPECT_FALSE(party.NewRowsPrivate());
    party.Patient().isPrivate = true;
    EXPECT_TRUE(party.NewRowsPrivate());
    party.SetNewRowsPrivate(false);
    EXPECT_FALSE(party.NewRowsPrivate());
}

TEST_F(PartyTest, WithoutContainerOrFrameData)
{
    EXPECT_EQ(party.GetContainerType(), ContainerType::ctNone);
    EXPECT_TRUE(party.GetModules().isEmpty());
    EXPECT_EQ(party.GetLoginUser().ID(), -1);
    party.SetUseTime(true);
    party.CheckWorkingDate();
    EXPECT_FALSE(party.WorkingDateConfirmed());
}

TEST_F(PartyTest, ContainerAndFrameDataAnswer)
{
    FakeContainer container(ContainerType::ctPatientAdm);
    container.modules = {nullptr, nullptr};
    FakeFrameData frameData;
    frameData.user.SetID(77);
    party.SetContainer(&container);
    party.SetFrameData(&frameData);

    EXPECT_EQ(party.GetContainerType(), ContainerType::ctPatientAdm);
    EXPECT_EQ(party.GetModules().size(), 2);
    EXPECT_EQ(party.GetLoginUser().ID(), 77);
}

struct CheckDateCase {
    const char* name;
    ContainerType kind;
    bool useTime;
    bool confirmedBefore;
    bool answer;
    int expectedConfirmations;
    bool confirmedAfter;
};

class CheckWorkingDateTest : public ::testing::TestWithParam<CheckDateCase> {
protected:
    test::ManualClock clock{At(9, 0)};
};

TEST_P(CheckWorkingDateTest, AsksOnlyInAnUnconfirmedCasebookWithTime)
{
    const CheckDateCase& c = GetParam();
    FakeContainer container(c.kind);
    container.answer = c.answer;
    TZVParty party;
    party.SetContainer(&container);
    party.SetUseTime(c.useTime);
    party.SetWorkingDateConfirmed(c.confirmedBefore);

    party.CheckWorkingDate();

    EXPECT_EQ(container.confirmations, c.expectedConfirmations);
    EXPECT_EQ(party.WorkingDateConfirmed(), c.confirmedAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckWorkingDateTest, ::testing::Values(
    CheckDateCase{"Confirmed", ContainerType::ctCasebook, true, false, true, 1, true},
    CheckDateCase{"Cancelled", ContainerType::ctCasebook, true, false, false, 1, false},
    CheckDateCase{"AlreadyConfirmed", ContainerType::ctCasebook, true, true, true, 0, true},
    CheckDateCase{"WithoutTime", ContainerType::ctCasebook, false, false, true, 0, false},
    CheckDateCase{"MyWork", ContainerType::ctUser, true, false, true, 0, false},
    CheckDateCase{"PatientAdministration", ContainerType::ctPatientAdm, true, false, true, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qor
