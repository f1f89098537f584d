#include "DrugAtcCheck.h"

#include "ScriptedDialogs.h"
#include "SilDB2.h"
#include "SilStandIn.h"
#include "SilWire.h"
#include "SoapClient.h"
#include "ZVInteractionCheck.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace sil;

// Drug "1" has the code N02BE01, "2" none.
SilCatalogue AtcCatalogue()
{
    SilCatalogue catalogue;
    for (const auto& [id, code] : {std::pair{"1", "N02BE01"}, std::pair{"2", ""}}) {
        Drug drug;
        drug.drugId = QLatin1String(id);
        DistributedDrug distributed;
        distributed.drugId = drug.drugId;
        catalogue.AddDrug(drug, QLatin1String(code), distributed, {});
    }
    catalogue.AddAtc({QStringLiteral("N02BE01"), 5, QStringLiteral("Paracetamol")});
    return catalogue;
}

class DrugAtcCheckTest : public ::testing::Test {
protected:
    // The callbacks capture the fixture and CurrentDrugs hands out a reference, so a checker must
    // not outlive the test. In return, changes made to m_current or m_warningConflict after this
    // call still reach it.
    TDrugAtcCheck Check()
    {
        TDrugAtcCheck check;
        check.DrugService = std::make_shared<SilDB2>(std::make_unique<SoapClient>(m_server.EndpointUrl(), kSilNamespace));
        check.WarningConflict = [this](const QString& codes) {
            m_askedCodes << codes;
            return m_warningConflict;
        };
        check.CurrentDrugs = [this]() -> TZVInteractionList& { return m_current; };
        return check;
    }

    SilStandInServer m_server{AtcCatalogue()};
    bool m_warningConflict = false;
    QStringList m_askedCodes;
    TZVInteractionList m_current;
};

TEST_F(DrugAtcCheckTest, DrugWithoutAtcCodesIsAddedUnasked)
{
    // The callback would report a conflict if asked, so an empty m_askedCodes proves that Confirm
    // returned before reaching it.
    m_warningConflict = true;
    test::ScriptedDialogs dialogs;
    EXPECT_TRUE(Check().Confirm(QStringLiteral("2")));
    EXPECT_TRUE(dialogs.Calls().empty());
    EXPECT_TRUE(m_askedCodes.isEmpty());
}

TEST_F(DrugAtcCheckTest, WarningConflictAsksWithTheDrugsCodes)
{
    m_warningConflict = true;
    for (const auto& [answer, added] : {std::pair{mrYes, true}, std::pair{mrNo, false}}) {
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(answer);
        EXPECT_EQ(Check().Confirm(QStringLiteral("1")), added);
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls()[0].text,
                  QStringLiteral("The patient has registred warnings that are in conflict with \nN02BE01 Paracetamol\n\n"
                                 "Despite this, do you want to prescribe selected preparation ?"));
    }
    // A comma follows each code, even a single one, so the callback gets "N02BE01," and not
    // "N02BE01".
    EXPECT_EQ(m_askedCodes.first(), QStringLiteral("N02BE01,"));
}

TEST_F(DrugAtcCheckTest, CurrentDrugsOfTheSameAtcGroupAreNamedWhenAskedFor)
{
    // N02AJ06 shares its first three characters with N02BE01 and B01AA03 does not, so the message
    // below counts 1 preparation and names Citodon alone.
    m_current.Add(QStringLiteral("7"), QStringLiteral("Citodon"), QStringLiteral("N02AJ06"));
    m_current.Add(QStringLiteral("8"), QStringLiteral("Waran"), QStringLiteral("B01AA03"));
    TDrugAtcCheck check = Check();
    {
        test::ScriptedDialogs dialogs;
        EXPECT_TRUE(check.Confirm(QStringLiteral("1"))) << "not asked for";
        EXPECT_TRUE(dialogs.Calls().empty());
    }
    check.CheckCurrentPrescriptions = true;
    for (const auto& [answer, added] : {std::pair{mrYes, true}, std::pair{mrNo, false}}) {
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(answer);
        EXPECT_EQ(check.Confirm(QStringLiteral("1")), added);
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("The patient got 1 preparations with similar ATC-code:\nCitodon\n"
                                                          "The preparations got same ATC-code in the first 3 positions (N02)\n"
                                                          "Despite this, do you want to prescribe selected preparation ?"));
    }
}

} // namespace
} // namespace qor
