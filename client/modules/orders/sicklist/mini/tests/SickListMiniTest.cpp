/*
 * Runs the mini frame against stored certificates on each backend and compares the grid's columns
 * with the expected text. The fixture saves certificates with AddDated, then Open builds a frame
 * of a known number of visible rows, connects it to the party and module and loads it. Commands
 * the frame issues are collected in m_executed, so opening the overview can be checked without a
 * real module frame.
 */
#include "DateUtils.h"
#include "OpenModuleCommand.h"
#include "SickListCasebookTest.h"
#include "SickListMini.h"
#include "ZVMiniStringGrid.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

namespace sick = SickListFacade;
using namespace SickListFacade::Fields;

QDateTime Day(int month, int day)
{
    // With a valid date and a null time, QDateTime takes midnight as the time.
    return QDateTime(QDate(2026, month, day), QTime());
}

class SickListMiniTest : public SickListCasebookTest {
protected:
    // A mini frame with room for `rows` rows.
    std::unique_ptr<TfrmSickListMini> Open(int rows)
    {
        auto mini = std::make_unique<TfrmSickListMini>();
        mini->show();
        // How many rows fit depends on font and style, so the height grows by 2 pixels until the
        // grid reports enough. The bound of 1000 ends the loop if it never does, and the check
        // after it then reports the difference.
        for (int height = 10; mini->Grid().CalcVisibleRows() < rows && height < 1000; height += 2)
            mini->resize(330, height);
        EXPECT_EQ(mini->Grid().CalcVisibleRows(), rows);
        // The party must be set before LoadData, since FillList returns with an empty grid without
        // one.
        mini->SetParty(&m_party);
        mini->SetDataModule(m_module.get());
        mini->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
        mini->LoadData();
        return mini;
    }

    // A certificate dated that day with the degrees given as {degree, first, last}.
    int AddDated(const QDateTime& date, const QString& code, const QList<std::tuple<int, QDateTime, QDateTime>>& degrees)
    {
        // The 50 % days start as null, so that degree gets no row unless the caller lists it.
        // Inserting a key again replaces its value, so a listed 50 overrides the nulls.
        QVariantHash fields{{QStringLiteral("DataDate"), date},
                            {kDiagnosisCode, code},
                            {kDiagnosis, QStringLiteral("Diagnos ") + code},
                            {sick::StartDateField(50), QVariant()},
                            {sick::EndDateField(50), QVariant()}};
        for (const auto& [degree, first, last] : degrees) {
            fields.insert(sick::StartDateField(degree), first);
            fields.insert(sick::EndDateField(degree), last);
        }
        return SaveCertificate(QStringLiteral("<sicklist_2007/>"), fields);
    }

    static QStringList Column(const TZVMiniStringGrid& grid, int column)
    {
        QStringList texts;
        for (int row = 0; row < grid.RowCount(); ++row)
            texts << grid.Cells(column, row);
        return texts;
    }
};

TEST_P(SickListMiniTest, ShowsEachCertificateNewestFirstWithARowPerCompleteDegree)
{
    // The older certificate is saved first, so the expected order can come only from sorting by
    // date and not from the order of saving.
    AddDated(Day(10, 1), "J11", {{100, Day(10, 1), Day(10, 7)}});
    AddDated(Day(12, 1), "F43.2",
             {{25, Day(12, 1), Day(12, 7)},
              {50, Day(12, 8), Day(12, 14)},
              {75, Day(12, 15), QDateTime()},
              {100, Day(12, 16), Day(12, 31)}});
    // Eight rows hold everything: December takes four (heading, 25, 50 and 100 %) and October two,
    // six in all.
    auto mini = Open(8);
    const QString december = DateToShortStr(QDate(2026, 12, 1));
    EXPECT_EQ(Column(mini->Grid(), 0), QStringList({december, "    nedsatt:", "    nedsatt:", "    nedsatt:",
                                                    DateToShortStr(QDate(2026, 10, 1)), "    nedsatt:"}));
    EXPECT_EQ(Column(mini->Grid(), 1), QStringList({"F43.2", "25%", "50%", "100%", "J11", "100%"}))
        << "a degree without its last day has no row";
    EXPECT_EQ(mini->Grid().Cells(2, 0), "Diagnos F43.2");
    EXPECT_EQ(mini->Grid().Cells(2, 3), DateToShortStr(QDate(2026, 12, 16)) + " - " + DateToShortStr(QDate(2026, 12, 31)));
    EXPECT_EQ(mini->Caption(), "Sickleave (SV)");
}

TEST_P(SickListMiniTest, TheCertificateThatOverflowsIsShownWholeAndNoneAfterIt)
{
    AddDated(Day(10, 1), "J11", {});
    AddDated(Day(12, 1), "F43.2", {{25, Day(12, 1), Day(12, 7)}, {100, Day(12, 8), Day(12, 14)}});
    // The December certificate needs three rows where two are visible. AddCertificate returns 3,
    // which is past the limit, so J11 is not reached.
    auto mini = Open(2);
    EXPECT_EQ(Column(mini->Grid(), 1), QStringList({"F43.2", "25%", "100%"}));
}

TEST_P(SickListMiniTest, IsEmptyWithoutCertificatesAndOpensTheOverview)
{
    auto mini = Open(4);
    EXPECT_EQ(mini->Grid().RowCount(), 0);
    // Saved after the frame was loaded, so the row can appear only through RefreshData.
    AddDated(Day(12, 1), "F43.2", {});
    mini->RefreshData();
    EXPECT_EQ(Column(mini->Grid(), 1), QStringList({"F43.2"}));

    mini->OpenOverview();
    // A fatal check, because last() on an empty list is not allowed.
    ASSERT_FALSE(m_executed.isEmpty());
    TZVOpenModuleCommand command;
    command.Parse(m_executed.last());
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcOverView);
    EXPECT_EQ(command.GetModuleID(), ModuleIDToInt(TModuleID::miSickList));
}

INSTANTIATE_TEST_SUITE_P(Backends, SickListMiniTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
