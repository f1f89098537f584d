/*
 * Loads the mini panel from stored measurements and compares its grid as text, one string a row
 * with the cells joined by "|". The fixture builds the panel directly, gives it party, module and
 * variant, and sizes it for two rows, so a third row shows that one more than fits was fetched.
 * Commands the panel would run are collected as text instead. The suite runs once for each
 * backend.
 */
#include "BusMessages.h"
#include "DateUtils.h"
#include "MeasurementFramesTest.h"
#include "Measurement_Mini.h"
#include "ZVMiniStringGrid.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace qor {
namespace {

class MeasurementMiniTest : public test::MeasurementFramesTest {
protected:
    // The panel of that variant with room for two rows.
    std::unique_ptr<TfrmMeasurementMini> Mini(const QString& variant)
    {
        auto mini = std::make_unique<TfrmMeasurementMini>();
        // Party, module and variant must be in place before LoadData, which reads them; the tests
        // call it themselves.
        mini->SetParty(&m_party);
        mini->SetDataModule(m_module.get());
        mini->SetParams(variant);
        mini->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
        // The width of 290 is the sum of the column widths in both variants. The height gives a
        // fit of 2, hence up to three loaded rows.
        mini->Grid().resize(290, 2 * TZVMiniStringGrid::kMiniRowHeight);
        return mini;
    }

    static QStringList Rows(const TZVMiniStringGrid& grid)
    {
        QStringList rows;
        // An empty cell still leaves its separator, so "date|Day 3|" means that the third column
        // is empty.
        for (int row = 0; row < grid.RowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < grid.ColCount(); ++column)
                cells << grid.Cells(column, row);
            rows << cells.join(u'|');
        }
        return rows;
    }

    static QString Date(int day) { return DateToShortStr(QDate(2024, 3, day)); }
};

// Without a newest measurement the items variant stops before it loads any items.
TEST_P(MeasurementMiniTest, APatientWithoutMeasurementsLeavesBothVariantsEmpty)
{
    for (const char* variant : {"1", "2"}) {
        auto mini = Mini(QString::fromLatin1(variant));
        mini->LoadData();
        EXPECT_EQ(mini->Grid().RowCount(), 0) << variant;
    }
}

TEST_P(MeasurementMiniTest, TheMeasurementsVariantShowsTheNewestAndOneRowMoreThanFits)
{
    // Stored in the order 1, 3, 2, so neither the order of storing nor its reverse would pass for
    // newest first.
    for (const int day : {1, 3, 2})
        AddMeasurement(QStringLiteral("Day %1").arg(day), {}, QDateTime(QDate(2024, 3, day), QTime(9, 0)));
    auto mini = Mini(QStringLiteral("2"));
    mini->LoadData();
    EXPECT_EQ(mini->Caption(), QStringLiteral("Measurements"));
    EXPECT_EQ(Rows(mini->Grid()), QStringList({Date(3) + "|Day 3|", Date(2) + "|Day 2|", Date(1) + "|Day 1|"}));
    // Rows 0 and 1 fit, so the last visible one, row 1, is where the grid says there is more.
    EXPECT_EQ(mini->Grid().MoreRow(), 1);
}

TEST_P(MeasurementMiniTest, TheItemsVariantShowsTheNewestMeasurementsItemsWithTheirUnitsAsStored)
{
    // The older measurement must stay out: its pulse of 50 may not turn up among the rows.
    AddMeasurement(QStringLiteral("Older"), {{m_pulse.id, QStringLiteral("Pulse"), QStringLiteral("50")}},
                   QDateTime(QDate(2024, 2, 1), QTime()));
    // The items cover the forms a row can take: a deviating value with a time and a blank as unit,
    // choices without a value at midnight, and a plain value with a unit.
    AddMeasurement(QStringLiteral("Newer"),
                   {{m_pulse.id,
                     QStringLiteral("Pulse"),
                     QStringLiteral("72"),
                     {},
                     QDateTime(QDate(2024, 3, 1), QTime(8, 0)),
                     true,
                     {},
                     QStringLiteral(" ")},
                    {m_allergy.id,
                     QStringLiteral("Allergy"),
                     {},
                     {m_allergy.Choice("Pollen"), m_allergy.Choice("Nuts")},
                     QDateTime(QDate(2024, 3, 2), QTime())},
                    {m_pulse.id,
                     QStringLiteral("Pulse"),
                     QStringLiteral("80"),
                     {},
                     QDateTime(QDate(2024, 3, 3), QTime()),
                     false,
                     {},
                     QStringLiteral("/min")}},
                   QDateTime(QDate(2024, 3, 1), QTime()));
    auto mini = Mini(QStringLiteral("1"));
    mini->LoadData();
    EXPECT_EQ(mini->Caption(), QStringLiteral("Measurement items"));
    const QString eight = TimeToShortStr(QTime(8, 0));
    // "*Pulse 72  " ends in two blanks, the separator and the stored unit, which is not trimmed.
    // Midnight leaves the time cell empty.
    EXPECT_EQ(Rows(mini->Grid()), QStringList({Date(1) + "|" + eight + "|*Pulse 72  ", Date(2) + "||Allergy Pollen, Nuts",
                                               Date(3) + "||Pulse 80 /min"}));
    EXPECT_EQ(mini->Grid().MoreRow(), 1);
    // The colour marks the deviating item only; the one after it keeps the default.
    EXPECT_TRUE(mini->Grid().GetCell(2, 0).FontColor().isValid());
    EXPECT_FALSE(mini->Grid().GetCell(2, 1).FontColor().isValid());
}

TEST_P(MeasurementMiniTest, AnUnknownVariantShowsNothingAndTheRowMessagesLoadAgain)
{
    AddMeasurement(QStringLiteral("Check-up"), {});
    // A measurement is stored, so it is the variant "x" that keeps this grid empty.
    auto unknown = Mini(QStringLiteral("x"));
    unknown->LoadData();
    EXPECT_EQ(unknown->Grid().RowCount(), 0);

    auto mini = Mini(QStringLiteral("2"));
    mini->LoadData();
    ASSERT_EQ(mini->Grid().RowCount(), 1);
    AddMeasurement(QStringLiteral("Second"), {});
    // The bus message stands in for another frame's save and has to make the panel load again,
    // from one row to two.
    mini->DoBusMessage(WM_DATAROW_ADDED, TModuleID::miMeasurement, 0);
    EXPECT_EQ(mini->Grid().RowCount(), 2);
    EXPECT_EQ(mini->GetNewCaption(), QStringLiteral("measurement"));
    mini->OpenOverview();
    EXPECT_EQ(m_executed, QStringList({QStringLiteral("miMeasurement;mcOverView;-1:")}));
}

INSTANTIATE_TEST_SUITE_P(Backends, MeasurementMiniTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
