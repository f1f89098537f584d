/*
 * Checks what the economy item loaders return for data seeded on the test server: a patient's
 * statuses across modules, and a module's item types with the matrix that numbers them. The
 * fixture supplies the session and its facade, and the scripted dialogs stand in for the message
 * boxes a loader may raise. Each test adds rows first, then calls the loader and compares whole
 * columns or the whole matrix, so an extra row or another order fails too.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "EconomyItems.h"
#include "EconomySessionTest.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade::Fields;

class EconomyItemsTest : public test::EconomySessionTest {
protected:
    test::ScriptedDialogs m_dialogs;
};

TEST_P(EconomyItemsTest, ThePatientsStatusesOfEveryModuleAreListedWithTheirModule)
{
    const int dental = AddEcModule(QStringLiteral("Dental"));
    AddCashRegister(dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
    const int foreign = AddEcModule(QStringLiteral("Foreign"));
    // This register is at Söderby while the session is at Norrby, so the Foreign module's "Hidden"
    // status must not be listed. Karl's "Child" is left out because it belongs to another patient.
    AddCashRegister(foreign, m_soderby, QStringLiteral("Other desk"), {m_boUserId});
    AddRebate(m_marta, m_clinic, AddItem(m_clinic, QStringLiteral("Free card")), QStringLiteral("4711"),
              QDateTime(QDate(2027, 1, 31), QTime(0, 0)));
    AddRebate(m_marta, dental, AddItem(dental, QStringLiteral("Senior")), QStringLiteral("65+"));
    AddRebate(m_marta, foreign, AddItem(foreign, QStringLiteral("Hidden")), QString());
    AddRebate(m_karl, m_clinic, AddItem(m_clinic, QStringLiteral("Child")), QString());

    const std::unique_ptr<DataSet> items = LoadPatientEcItems(m_session->Facade(), m_marta);
    EXPECT_EQ(Column(*items, kEcModuleName), QStringList({"Clinic", "Dental"}));
    EXPECT_EQ(Column(*items, kEcItemName), QStringList({"Free card", "Senior"}));
    EXPECT_EQ(Column(*items, kData), QStringList({"4711", "65+"}));
    EXPECT_EQ(Column(*items, kEcModuleID), QStringList({QString::number(m_clinic), QString::number(dental)}));
    items->Last();
    // "Senior" was added without an end date, which must arrive as null and not as some default
    // date.
    EXPECT_TRUE(items->FieldByName(kValidTo).IsNull());
    items->First();
    EXPECT_EQ(items->FieldByName(kValidTo).AsDateTime().date(), QDate(2027, 1, 31));
}

TEST_P(EconomyItemsTest, ThePlainActiveItemTypesAreNumberedFromOne)
{
    const int visit = AddItemType(m_clinic, QStringLiteral("Visit"));
    AddItemType(m_clinic, QStringLiteral("Rebate"), 2);
    AddItemType(m_clinic, QStringLiteral("Old"), {}, false);
    const int material = AddItemType(m_clinic, QStringLiteral("Material"));
    std::unique_ptr<DataSet> types;
    // The matrix starts with a stale row to show that the call replaces its content and doesn't
    // append to it.
    TIntegerMatrixArray matrix{{9, 9}};
    EXPECT_TRUE(LoadItemTypeMatrix(m_session->Facade(), m_clinic, types, matrix));
    EXPECT_EQ(matrix, (TIntegerMatrixArray{{1, visit}, {2, material}}));
    // The data set keeps all four types. Only the matrix leaves out the inactive "Old" and the
    // "Rebate" added with 2, and it numbers the rest without gaps.
    EXPECT_EQ(types->RecordCount(), 4);
    EXPECT_TRUE(m_dialogs.Calls().empty());

    const int dental = AddEcModule(QStringLiteral("Dental"));
    AddCashRegister(dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
    AddItemType(dental, QStringLiteral("Rebate"), 2);
    // Dental's only type is one the matrix leaves out, so the load ends in a message, false and an
    // emptied matrix. The answer must be in place before the call that raises the message.
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(LoadItemTypeMatrix(m_session->Facade(), dental, types, matrix));
    EXPECT_TRUE(matrix.isEmpty());
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].caption, QStringLiteral("Cash register: "));
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Configuration not completed. Table ADOItemType is empty."));
}

INSTANTIATE_TEST_SUITE_P(Backends, EconomyItemsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
