/*
 * Runs the register helpers against a server with a test database, calling them with Anna's
 * session. The fixture supplies a register, whose id is m_register, and the item that the lookup
 * test searches for.
 */
#include "PrescIntWorld.h"
#include "PrescUtils.h"
#include "SqlQuery.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using PrescUtilsServerTest = PrescIntWorld;

TEST_P(PrescUtilsServerTest, TheRegisterChoiceListsTheServersRegistersAfterTheNoneEntry)
{
    // This register is added after the fixture's own but expected before it in the list, so the
    // order checked is not that of insertion.
    SqlQuery(Db(), QStringLiteral("INSERT INTO presc_int_registers (name) VALUES ('Another register')")).Exec();
    QComboBox combo;
    // An entry from before the call must disappear: three items are expected, the none entry and
    // two registers.
    combo.addItem(QStringLiteral("stale"));
    FillDrugRegisterCombo(combo, true, Anna());
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("[No register selected]"));
    EXPECT_EQ(combo.itemData(0).toInt(), 0);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Another register"));
    EXPECT_EQ(combo.itemText(2), QStringLiteral("Test register"));
    EXPECT_EQ(combo.itemData(2).toInt(), m_register);
    EXPECT_EQ(combo.currentIndex(), 0);
    // Refilling the same box without the none entry leaves the two registers, the first of them
    // selected.
    FillDrugRegisterCombo(combo, false, Anna());
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Another register"));
}

TEST_P(PrescUtilsServerTest, ARegisterItemIsFoundByExactStrengthAndPackage)
{
    const int found = FindRegisterItemID(Anna(), QStringLiteral("Paramol"), QStringLiteral("1 g"), QStringLiteral("100 tablets"),
                                         m_register);
    EXPECT_GT(found, 0);
    EXPECT_EQ(FindRegisterItemID(Anna(), QStringLiteral("paramol"), QStringLiteral("1 g"), QStringLiteral("100 tablets"),
                                 m_register),
              found)
        << "the name is matched regardless of letter case";
    // Only the capital T in "Tablets" differs, which is enough for the package not to match.
    EXPECT_EQ(FindRegisterItemID(Anna(), QStringLiteral("Paramol"), QStringLiteral("1 g"), QStringLiteral("100 Tablets"),
                                 m_register),
              -1);
    EXPECT_EQ(FindRegisterItemID(Anna(), QStringLiteral("Paramol"), QStringLiteral("2 g"), QStringLiteral("100 tablets"),
                                 m_register),
              -1);
}

// These tests run on SQLite only.
INSTANTIATE_TEST_SUITE_P(Backends, PrescUtilsServerTest, ::testing::Values(TestBackend::SQLite), BackendParamName);

} // namespace
} // namespace qor::test
