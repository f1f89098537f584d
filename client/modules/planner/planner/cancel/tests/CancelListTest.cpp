/*
 * Runs the cancellation dialog against a test database, once per backend. The fixture gives a
 * party a session through fake frame services, AddReason puts reasons straight into the tables,
 * and each test then calls Init and looks at the dialog's widgets by their object names.
 */
#include "Planer_frmCancelList.h"

#include "FakeFrameDataServices.h"
#include "PlannerServerFixture.h"
#include "Error.h"
#include "SqlQuery.h"
#include "ZVParty.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

class CancelListTest : public test::PlannerServerTest {
protected:
    void SetUp() override
    {
        PlannerServerTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself before it uses the session data.
        if (IsSkipped())
            return;
        m_services.serverName = Anna().serverName;
        m_services.ticket = Anna().ticket;
        m_services.unitId = m_norrby;
        m_party.SetFrameData(&m_services);
    }

    int AddReason(const QString& name, int order)
    {
        // The term comes first because the reason row refers to its generated id, which is also
        // the id the dialog must report.
        const int termId = SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (:name) RETURNING term_id"))
                               .Bind(QStringLiteral("name"), name)
                               .ExecScalar()
                               .toInt();
        SqlQuery(Db(), QStringLiteral("INSERT INTO tm_cancel_reasons (term_id, sort_order) VALUES (:term, :order)"))
            .Bind(QStringLiteral("term"), termId)
            .Bind(QStringLiteral("order"), order)
            .Exec();
        return termId;
    }

    QListWidget* Reasons() { return m_dialog.findChild<QListWidget*>(QStringLiteral("lbReasons")); }
    QPushButton* Ok() { return m_dialog.findChild<QPushButton*>(QStringLiteral("btnOK")); }

    // The declaration order matters: members are destroyed in reverse, so the dialog goes before
    // the party it points to, and the party before its services.
    test::FakeFrameDataServices m_services;
    TZVParty m_party;
    TfrmCancelList m_dialog;
};

TEST_P(CancelListTest, ReasonsComeInTheServersOrderAndOkWaitsForAChoice)
{
    // The sort orders 2, 3, 1 differ from both the insertion order and the alphabet, which would
    // each put "Patient ill" first; only the server's order starts with "Staff absent".
    const int ill = AddReason(QStringLiteral("Patient ill"), 2);
    AddReason(QStringLiteral("Rebooked"), 3);
    const int absent = AddReason(QStringLiteral("Staff absent"), 1);
    m_dialog.Init(m_party);
    ASSERT_EQ(Reasons()->count(), 3);
    EXPECT_EQ(Reasons()->item(0)->text(), "Staff absent");
    EXPECT_EQ(Reasons()->item(1)->text(), "Patient ill");
    EXPECT_EQ(Reasons()->item(2)->text(), "Rebooked") << "not sorted by name";
    EXPECT_FALSE(Ok()->isEnabled());
    EXPECT_EQ(m_dialog.GetSelectedReasonID(), -1);

    // The dialog is shown so that the list is laid out and the item's rectangle is a real place to
    // click.
    m_dialog.show();
    const QRect second = Reasons()->visualItemRect(Reasons()->item(1));
    QTest::mouseClick(Reasons()->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_TRUE(Ok()->isEnabled());
    EXPECT_EQ(m_dialog.GetSelectedReasonID(), ill);
    Reasons()->setCurrentRow(0);
    EXPECT_EQ(m_dialog.GetSelectedReasonID(), absent);
    Reasons()->clearSelection();
    EXPECT_FALSE(Ok()->isEnabled());

    QTest::mouseClick(Reasons()->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(Reasons()->viewport(), Qt::LeftButton, {}, second.center());
    ASSERT_EQ(m_dialog.GetSelectedReasonID(), ill);
    // A double click selects the entry but must not accept the dialog; result 0 is QDialog's
    // rejected value, which it also has before it is closed.
    EXPECT_TRUE(m_dialog.isVisible()) << "only OK closes with the reason";
    EXPECT_EQ(m_dialog.result(), 0);
}

TEST_P(CancelListTest, WithoutReasonsOnlyCancelCloses)
{
    m_dialog.Init(m_party);
    EXPECT_EQ(Reasons()->count(), 0);
    EXPECT_FALSE(Ok()->isEnabled());
    auto* cancel = m_dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->isEnabled());
}

TEST_P(CancelListTest, APartyWithoutASessionLoadsNothing)
{
    // This party never gets frame data, so Init has no session to call through and the error must
    // reach the caller.
    TZVParty alone;
    EXPECT_THROW(m_dialog.Init(alone), Exception);
}

INSTANTIATE_TEST_SUITE_P(Backends, CancelListTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
