/*
 * Checks the small to-do list by loading it for a variant and reading its grid cells back as text.
 * OpenMini gives the frame its party, module, variant and size before LoadData. In the grid,
 * column 1 holds the subject, column 2 the days left and column 3 their label.
 */
#include "ToDoCasebookTest.h"
#include "ToDo_Mini.h"
#include "BusMessages.h"
#include "ZVColorGrid.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

class ToDoMiniTest : public test::ToDoCasebookTest {
protected:
    std::unique_ptr<TfrmToDoMini> OpenMini(const QString& variant)
    {
        auto mini = std::make_unique<TfrmToDoMini>(nullptr, m_bus);
        mini->SetParty(&m_party);
        mini->SetDataModule(m_module.get());
        mini->SetParams(variant);
        mini->resize(TfrmToDoMini::kDefaultSize);
        mini->LoadData();
        return mini;
    }

    // Gives the subjects from top to bottom, so one comparison covers both which items are listed
    // and their order.
    static QStringList Subjects(TZVMiniColorGrid& grid)
    {
        QStringList subjects;
        for (int row = 0; row < grid.RowCount(); ++row)
            subjects << grid.GetCell(1, row).Text();
        return subjects;
    }
};

// The days left are 2, 8 and -1. By priority the high item leads and equal priorities run from the
// later due date to the earlier, 8 before 2; by days left the order is -1, 2, 8. The completed
// item and Karl's appear in neither.
TEST_P(ToDoMiniTest, TheVariantsSortTheOpenItemsOfTheCasebooksPatient)
{
    AddItem(Anna(), {.subject = QStringLiteral("normal soon"), .patientId = m_marta, .due = Day(2)});
    AddItem(Anna(), {.subject = QStringLiteral("normal late"), .patientId = m_marta, .due = Day(8)});
    AddItem(Anna(), {.subject = QStringLiteral("high"), .priority = QStringLiteral("H"), .patientId = m_marta, .due = Day(-1)});
    AddItem(Anna(), {.subject = QStringLiteral("done"), .patientId = m_marta, .done = Day(0)});
    AddItem(Anna(), {.subject = QStringLiteral("Karl's"), .patientId = m_karl});
    const struct {
        QLatin1StringView variant;
        QStringList subjects;
    } cases[] = {{TfrmToDoMini::kPriorityVariant, {"high", "normal late", "normal soon"}},
                 {TfrmToDoMini::kDaysLeftVariant, {"high", "normal soon", "normal late"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant.data());
        auto mini = OpenMini(QString(c.variant));
        EXPECT_EQ(Subjects(mini->Grid()), c.subjects);
        EXPECT_EQ(mini->Grid().GetCell(2, 0).Text(), QStringLiteral("-1"));
        EXPECT_EQ(mini->Grid().GetCell(3, 0).Text(), QStringLiteral(" days left"));
        // The label stands in the first row only, so the second row's cell is empty.
        EXPECT_EQ(mini->Grid().GetCell(3, 1).Text(), QString());
    }
}

TEST_P(ToDoMiniTest, InMyWorkEveryOpenItemIsListedAndActivatingOpensTheOverview)
{
    // With this container the list is not limited to a patient, so an item without one is included
    // as well.
    m_container.kind = ContainerType::ctUser;
    AddItem(Anna(), {.subject = QStringLiteral("Märta's"), .patientId = m_marta});
    AddItem(Anna(), {.subject = QStringLiteral("nobody's")});
    auto mini = OpenMini(QString(TfrmToDoMini::kPriorityVariant));

    EXPECT_EQ(mini->Grid().RowCount(), 2);
    mini->OpenOverview();
    ASSERT_FALSE(m_executed.isEmpty());
    EXPECT_TRUE(m_executed.last().startsWith(QStringLiteral("miToDo;mcOverView;"))) << m_executed.last().toStdString();
}

TEST_P(ToDoMiniTest, ANewItemIsListedAfterItsMessage)
{
    auto mini = OpenMini(QString(TfrmToDoMini::kPriorityVariant));
    EXPECT_EQ(mini->Grid().RowCount(), 0);
    AddItem(Anna(), {.subject = QStringLiteral("new"), .patientId = m_marta});

    // Handed to the frame directly, so no draining is needed. The id is 0, not that of the item,
    // so the new row can only come from loading the list again.
    mini->DoBusMessage(WM_DATAROW_ADDED, TModuleID::miToDo, 0);

    EXPECT_EQ(Subjects(mini->Grid()), QStringList{QStringLiteral("new")});
}

TEST_P(ToDoMiniTest, TheModuleOffersBothVariantsAtTheirDefaultSize)
{
    QString caption;
    bool visible = false;
    QStringList items;
    m_module->GetMiniVariants(ContainerType::ctCasebook, caption, visible, items);

    EXPECT_EQ(items, QStringList({"1;Priority", "2;Days left"}));
    EXPECT_EQ(m_module->GetMiniDefaultSize(QStringLiteral("1")), QSize(380, 90));
}

INSTANTIATE_TEST_SUITE_P(Backends, ToDoMiniTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
