#include "DataError.h"
#include "DataRowPreViewRich.h"
#include "EDkBillPreview.h"
#include "EDkCasebookTest.h"
#include "EDkDataSetCombo.h"
#include "EconomyDk.h"
#include "EconomyDk_Payments_MyWork.h"
#include "OpenModuleCommand.h"
#include "PreviewRecording.h"
#include "SqlQuery.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include "PreViewSlide.h"
#include <gtest/gtest.h>

namespace qor {

bool RegisterEconomyDkPaymentFrames();

namespace {

using namespace economydk;
using List = TfrmEconomyDkMyWorkPayments;

// Anna works under Region only; Märta paid a bill of Region in cash on 2 December and an invoice
// by card on 9 December.
class EDkPaymentListTest : public test::EDkCasebookTest {
protected:
    void SetUp() override
    {
        EDkCasebookTest::SetUp();
        if (IsSkipped())
            return;
        LeaveSouth();
        SqlQuery(Db(), QStringLiteral("INSERT INTO edk_payment_types (description) VALUES ('Cash'), ('Card')")).Exec();
        const int billId = SaveRegionBill(QDate(2026, 12, 2), 125'5000, 0, true);
        m_billPayment = AddPayment({m_region, billId, QVariant(), QDate(2026, 12, 2), "Cash", 125'5000, m_annaDataId});
        m_invoicePayment = AddPayment({m_region, QVariant(), 77, QDate(2026, 12, 9), "Card", 80'0000, m_annaDataId});
    }

    std::unique_ptr<List> OpenList()
    {
        auto list = std::make_unique<List>(*m_module);
        Start(*list, TViewState::vsNone);
        return list;
    }

    static QList<int> Listed(const List& list)
    {
        QList<int> ids;
        for (int index = 0; index < list.List().GetRowCount(); ++index)
            ids << list.List().GetRow(index)->GetCell(List::colPaymentId)->GetText().toInt();
        return ids;
    }

    int m_billPayment = 0;
    int m_invoicePayment = 0;
};

TEST_P(EDkPaymentListTest, TheListShowsTheOnlyAgreementsPaymentsOfBillsAndInvoices)
{
    auto list = OpenList();
    EXPECT_EQ(list->AgreementCombo().currentText(), "Region") << "the only agreement";
    EXPECT_EQ(Listed(*list), (QList<int>{m_billPayment, m_invoicePayment}));
    const TZVTreeListRow& cash = *list->List().GetRow(0);
    EXPECT_EQ(cash.GetCell(List::colType)->GetText(), "Cash");
    EXPECT_EQ(cash.GetCell(List::colAmount)->GetText(), CurrencyText(125'5000));
    EXPECT_EQ(cash.GetCell(List::colPatientName)->GetText(), "Jensen, Marta");
    EXPECT_EQ(cash.GetCell(List::colAgreement)->GetText(), "Region");
    EXPECT_EQ(SelectedAgreement(list->AgreementCombo())->Get(TAgreements::AgreementID), m_region);
    EXPECT_FALSE(list->findChild<QToolButton*>(QStringLiteral("btnView"))->isEnabled());
    EXPECT_FALSE(list->CanPrint()) << "payments are not printed";
}

TEST_P(EDkPaymentListTest, TheCreatedColumnWidensToItsTimes)
{
    auto list = OpenList();
    list->List().GetColumn(List::colCreated)->SetWidth(20);
    list->PaymentSelection().item(List::selBills)->setCheckState(Qt::Unchecked);
    list->PaymentSelection().item(List::selBills)->setCheckState(Qt::Checked);
    QCoreApplication::sendPostedEvents();
    ASSERT_GT(list->List().GetRowCount(), 0);
    const QString created = list->List().GetRow(0)->GetCell(List::colCreated)->GetText();
    ASSERT_FALSE(created.isEmpty());
    EXPECT_GE(list->List().GetGrid().header()->sectionSize(List::colCreated),
              QFontMetrics(list->List().GetGrid().font()).horizontalAdvance(created));
}

TEST_P(EDkPaymentListTest, ThePreviewStartsMinimised)
{
    EXPECT_TRUE(OpenList()->PreViewSlide()->IsMiniMized());
}

TEST_P(EDkPaymentListTest, UncheckingAKindReloadsAtOnce)
{
    auto list = OpenList();
    const struct {
        bool bills;
        bool invoices;
        QList<int> expected;
    } cases[] = {
        {false, true, {m_invoicePayment}},
        {true, false, {m_billPayment}},
        {false, false, {}},
        {true, true, {m_billPayment, m_invoicePayment}},
    };
    for (const auto& c : cases) {
        list->PaymentSelection().item(List::selBills)->setCheckState(c.bills ? Qt::Checked : Qt::Unchecked);
        list->PaymentSelection().item(List::selInvoices)->setCheckState(c.invoices ? Qt::Checked : Qt::Unchecked);
        EXPECT_EQ(Listed(*list), c.expected) << c.bills << c.invoices;
    }
}

TEST_P(EDkPaymentListTest, ThePreviewShowsTheFocusedPaymentsAmount)
{
    TfrmDataRowPreViewRich preview;
    ShowPaymentPreview(Anna(), preview, QString::number(m_invoicePayment));
    EXPECT_EQ(test::PreviewTableRows(preview), (QList<QPair<QString, QString>>{{"Amount", CurrencyText(80'0000)}}));
    const auto before = test::PreviewTableRows(preview);
    ShowPaymentPreview(Anna(), preview, QStringLiteral("0"));
    EXPECT_EQ(test::PreviewTableRows(preview), before) << "no payment";
    EXPECT_THROW(ShowPaymentPreview(Anna(), preview, QStringLiteral("x")), DataError);
}

TEST_P(EDkPaymentListTest, TheModuleMakesTheListForPayments)
{
    RegisterEconomyDkPaymentFrames();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miEconomyDk));
    command.SetCommand(TModuleCommand::mcOverView);
    command.ParamCommand().ParamList().AddParam(QStringLiteral("Module"), QStringLiteral("Payments"));
    QWidget* frame = nullptr;
    m_module->CreateFrame(nullptr, frame, command);
    const std::unique_ptr<QWidget> made(frame);
    EXPECT_NE(qobject_cast<List*>(made.get()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, EDkPaymentListTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
