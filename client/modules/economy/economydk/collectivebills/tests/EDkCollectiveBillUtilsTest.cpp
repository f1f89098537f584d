/*
 * These tests check the pure calculations behind a collective bill, with in-memory recordsets in
 * place of stored ones. Two helpers build the input row by row with Append and Post, taking the
 * column definitions from EDkClientFacade so that the typed sets find the fields they read. The
 * cases then cover the statistics record, the percentage text of a share and the flat recordset
 * meant for printing. Expected amounts are in ten-thousandths, so 145'5000 stands for 145.50.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "EDkClientFacade.h"
#include "EconomyDk_CollectiveBill_Utils.h"
#include "ZVPerson.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace economydk;

// Bills whose stored card statuses (status - 1, null for unknown) are given.
std::unique_ptr<TBillSet> BillsWithStatuses(const QList<QVariant>& stored)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field : EDkClientFacade::BillFields())
        rows->AddFieldDef(field);
    for (const QVariant& status : stored) {
        rows->Append();
        // A null status leaves the field untouched after Append, which is how an unknown card
        // status is stored; PatientCardStatus reads it as 0.
        if (!status.isNull())
            rows->FieldByName(QStringLiteral("PatientCardStatus")).SetAsInteger(status.toInt());
        rows->Post();
    }
    return std::make_unique<TBillSet>(std::move(rows));
}

// Builds one line for each pair of raw reimbursement and quantity. The typed set is created first
// because its Set writes to the current row, so each Set has to stand between Append and Post.
std::unique_ptr<TPatientArticleSet> LinesWithReimbursements(const QList<std::pair<qint64, double>>& lines)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field : EDkClientFacade::PatientArticleFields())
        rows->AddFieldDef(field);
    auto set = std::make_unique<TPatientArticleSet>(std::move(rows));
    for (const auto& [reimbursement, quantity] : lines) {
        set->Rows().Append();
        set->Set(TPatientArticleSet::Reimbursement, reimbursement);
        set->Set(TPatientArticleSet::Quantity, quantity);
        set->Rows().Post();
    }
    return set;
}

TEST(EDkCollectiveBillUtilsTest, TheStatisticsCountTheCardStatusesAndSumTheReimbursementOnce)
{
    // Registered twice, unknown, home visit, no card.
    auto bills = BillsWithStatuses({0, QVariant(), 6, 0, 4});
    auto lines = LinesWithReimbursements({{145'5000, 1}, {48'7500, 3}});
    const auto statistics = BuildCollectiveBillStatistics(*bills, *lines);
    ASSERT_EQ(statistics->Rows().RecordCount(), 1);
    // Indexed by the status as read, which is the stored value plus one: the two stored 0s count
    // under 1, 4 under 5, 6 under 7, and the null under 0.
    const int expected[] = {1, 2, 0, 0, 0, 1, 0, 1};
    for (int status = 0; status < 8; ++status)
        EXPECT_EQ(statistics->CardCount(status), expected[status]) << status;
    EXPECT_EQ(statistics->Get(TCollectiveBillStatistics::TotalBillsCount), 5);
    // The line with quantity 3 adds its 48.75 only once, so the sum is 194.25 and not 291.75: a
    // line's reimbursement already stands for the whole line.
    EXPECT_EQ(statistics->Get(TCollectiveBillStatistics::TotalReimbursement), 145'5000 + 48'7500);
    EXPECT_FALSE(statistics->Has(TCollectiveBillStatistics::TotalDriven));

    // Without any bills or lines the totals are a real 0.
    const auto empty = BuildCollectiveBillStatistics(*BillsWithStatuses({}), *LinesWithReimbursements({}));
    EXPECT_EQ(empty->Get(TCollectiveBillStatistics::TotalBillsCount), 0);
    EXPECT_EQ(empty->Get(TCollectiveBillStatistics::TotalReimbursement), 0);
}

TEST(EDkCollectiveBillUtilsTest, AShareIsAPercentToOneDecimalOrADashWithoutBills)
{
    // Taken from the default locale, so the expected texts hold on a machine with a decimal comma
    // as well as on one with a point.
    const QString point = QLocale().decimalPoint();
    // A whole percentage shows no decimal ("0 %", "100 %"), and a total of 0 gives the dash
    // instead of a division.
    const struct {
        int count;
        int total;
        QString text;
    } cases[] = {
        {1, 3, "33" + point + "3 %"},
        {2, 3, "66" + point + "7 %"},
        {0, 3, "0 %"},
        {3, 3, "100 %"},
        {1, 8, "12" + point + "5 %"},
        {0, 0, "-"},
        // 1/16 is 6.25: half to even.
        {1, 16, "6" + point + "2 %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardShareText(c.count, c.total), c.text) << c.count << "/" << c.total;
}

TEST(EDkCollectiveBillUtilsTest, ThePrintDataHoldTheCollectiveBillsWithTheirCreatorAndAgreement)
{
    auto rows = std::make_unique<DataSet>();
    for (const char* name : {"EDkCollectiveBillID", "AgreementID", "CreatedBy"})
        rows->AddFieldDef({QString::fromLatin1(name), FieldType::Integer});
    for (const char* name : {"FromDate", "ToDate", "Created"})
        rows->AddFieldDef({QString::fromLatin1(name), FieldType::DateTime});
    TCollectiveBillSet collectiveBills(std::move(rows));
    // Only agreement 7 gets a row among the agreements below, so the second collective bill
    // exercises the failed lookup. The creators become 70 and 80, and ToDate and Created stay
    // null.
    for (const int agreementId : {7, 8}) {
        DataSet& data = collectiveBills.Rows();
        data.Append();
        data.FieldByName(QStringLiteral("AgreementID")).SetAsInteger(agreementId);
        data.FieldByName(QStringLiteral("CreatedBy")).SetAsInteger(agreementId * 10);
        data.FieldByName(QStringLiteral("FromDate")).SetAsDateTime(QDateTime(QDate(2026, 11, 1), QTime(0, 0)));
        data.Post();
    }
    auto agreementRows = std::make_unique<DataSet>();
    for (const FieldDef& field : EDkClientFacade::AgreementFields())
        agreementRows->AddFieldDef(field);
    TAgreements agreements(std::move(agreementRows));
    agreements.Rows().Append();
    agreements.Rows().FieldByName(QStringLiteral("AgreementID")).SetAsInteger(7);
    agreements.Rows().FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Region agreement"));
    agreements.Rows().Post();
    const auto userOf = [](int dataId) {
        TZVPerson person;
        person.SetName(QStringLiteral("User %1").arg(dataId));
        person.SetInitial(QStringLiteral("USR%1").arg(dataId));
        return person;
    };

    const auto data = BuildCollectiveBillsDataSet(collectiveBills, &agreements, userOf);
    ASSERT_EQ(data->RecordCount(), 2);
    data->First();
    EXPECT_EQ(data->FieldByName(QStringLiteral("CreatedByName")).AsString(), "User 70");
    // The person carries "USR70", but the print data are expected to show just three characters.
    EXPECT_EQ(data->FieldByName(QStringLiteral("CreatedByInitial")).AsString(), "USR");
    EXPECT_EQ(data->FieldByName(QStringLiteral("FromDate")).AsDateTime().date(), QDate(2026, 11, 1));
    EXPECT_TRUE(data->FieldByName(QStringLiteral("ToDate")).IsNull());
    EXPECT_EQ(data->FieldByName(QStringLiteral("AgreementName")).AsString(), "Region agreement");
    // DisplayName reads the current row, so the agreement is made current again before comparing.
    // "Region agreement" is shown as "Region a...".
    agreements.Rows().First();
    EXPECT_EQ(data->FieldByName(QStringLiteral("AgreementShortName")).AsString(), agreements.DisplayName())
        << "without a short name the shortened name, longer than ten characters";
    data->Next();
    EXPECT_TRUE(data->FieldByName(QStringLiteral("AgreementName")).IsNull()) << "an agreement not among them";

    const auto plain = BuildCollectiveBillsDataSet(collectiveBills, nullptr, userOf);
    // Without agreements the column itself is absent, unlike the case above, where it exists and
    // is null.
    EXPECT_EQ(plain->FindField(QStringLiteral("AgreementName")), nullptr);
}

} // namespace
} // namespace qor
