/*
 * Tests the claim view frame: a claim is stored, its rows are adjusted by SQL, the frame is opened
 * through a module command, and the plain text of its rich view is searched for the expected
 * values. The edit button is tested by the command it runs, which is parsed back and compared
 * parameter by parameter. The view command itself is tested too, by building it from a stored
 * claim and then opening the frame with it. Stored data and the default locale have to be in place
 * before a frame is opened, because its text depends on both.
 */
#include "ClaimBasisWorld.h"
#include "DateUtils.h"
#include "EcClaimRows.h"
#include "EcClaimView.h"
#include "ManualClock.h"
#include "ScopedDefaultLocale.h"
#include "ScriptedDialogs.h"

#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

class EcClaimViewTest : public test::ClaimBasisWorld {
protected:
    void SetUp() override
    {
        ClaimBasisWorld::SetUp();
        // Without this check a test skipped by the base would still register the frame.
        if (IsSkipped())
            return;
        RegisterEcClaimView();
    }
    void TearDown() override
    {
        ClaimBasisWorld::TearDown();
        // Clears the maker that SetUp registered, so that later tests do not find this frame.
        TZVEconomyData::TFrameMakers::Set(TEconomyFrame::ClaimView, {});
    }

    // Opens the claim at version 1. The Cancelled parameter is left out altogether for a claim
    // that is not cancelled, rather than sent with another value.
    TfrmEcClaimView* OpenClaim(int claim, bool cancelled = false)
    {
        QList<std::pair<QString, QString>> params = {{QStringLiteral("Name"), QStringLiteral("ClaimView")},
                                                     {QStringLiteral("EcModuleID"), QString::number(m_clinic)},
                                                     {QStringLiteral("EcModuleName"), QStringLiteral("Clinic")},
                                                     {QStringLiteral("AgreementName"), QStringLiteral("Region")},
                                                     {QStringLiteral("AgreementID"), QStringLiteral("4711")},
                                                     {QStringLiteral("TrArticleClaimID"), QString::number(claim)},
                                                     {QStringLiteral("Version"), QStringLiteral("1")}};
        if (cancelled)
            params.append({QStringLiteral("Cancelled"), QStringLiteral("Y")});
        return Open<TfrmEcClaimView>(Command(TModuleCommand::mcView, params));
    }

    // The article line behind the claim; patient, dates, items and codes are stored by line, so
    // the tests need its id for their updates.
    int LineOf(int claim)
    {
        return Rows(QStringLiteral("SELECT tr_article_id FROM tr_article_claims WHERE tr_article_claim_id = %1").arg(claim))
            .value(0)
            .toInt();
    }

    test::ManualClock m_clock{At(20, 14)};
};

TEST_P(EcClaimViewTest, TheClaimShowsItsPaymentPatientAndItemsWithCodesOnlyWhenAnyExists)
{
    // The expected amount has a decimal comma and kr, so the locale is fixed for the whole test
    // instead of taken from the machine.
    const test::ScopedDefaultLocale swedish("sv_SE");
    const int item = AddItem(m_clinic, QStringLiteral("Läkare"));
    const int claim = AddClaim(At(3), 500'0000, 100'0000);
    // The payment's own total, apart from its line's fee.
    SqlQuery(Db(), QStringLiteral("UPDATE tr_mains SET sub_fee = 1234500 WHERE tr_main_id = (SELECT tr_main_id FROM "
                                  "tr_articles WHERE tr_article_id = :line)"))
        .Bind(QStringLiteral("line"), LineOf(claim))
        .Exec();
    // Stores the item without a code; the first case needs a line that has an item but no code.
    SqlQuery(Db(), QStringLiteral("INSERT INTO tr_article_items (tr_article_id, ec_item_id, sub_fee, sub_comp, sub_tax) "
                                  "VALUES (:line, :item, 0, 0, 0)"))
        .Bind(QStringLiteral("line"), LineOf(claim))
        .Bind(QStringLiteral("item"), item)
        .Exec();
    // The order of the cases matters: the code inserted for the second stays in the database, so a
    // case without a code cannot follow it.
    const struct Case {
        const char* what;
        int patient;
        bool code;
        QString identity;
    } cases[] = {
        {"code number of type C", m_marta, false, QStringLiteral("194803122383")},
        {"birth date otherwise", m_karl, true, DateToShortStr(QDate(2008, 10, 2))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One claim serves both cases; only the patient of its line is changed, which switches the
        // identity shown between a code number and a birth date.
        SqlQuery(Db(), QStringLiteral("UPDATE tr_articles SET patient_id = :patient WHERE tr_article_id = :line"))
            .Bind(QStringLiteral("patient"), c.patient)
            .Bind(QStringLiteral("line"), LineOf(claim))
            .Exec();
        if (c.code)
            SqlQuery(Db(), QStringLiteral("INSERT INTO tr_article_item_codes (tr_article_id, ec_item_id, code_sys_id, "
                                          "code_value) VALUES (:line, :item, 1, 'KVÅ1')"))
                .Bind(QStringLiteral("line"), LineOf(claim))
                .Bind(QStringLiteral("item"), item)
                .Exec();
        TfrmEcClaimView* view = OpenClaim(claim);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Caption(), QStringLiteral("Claim - %1").arg(claim));
        const QString text = view->RichViewMain().toPlainText();
        EXPECT_TRUE(text.contains(QStringLiteral("Original payment")));
        EXPECT_TRUE(text.contains(QStringLiteral("Desk 1")));
        // 1234500 with four decimals is 123.45. The line breaks on both sides require the amount
        // to stand alone, so a longer number ending in the same digits does not match.
        EXPECT_TRUE(text.contains(QStringLiteral("\n123,45 kr\n"))) << text.toStdString();
        EXPECT_TRUE(text.contains(c.identity)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Yes, not confirmed")));
        EXPECT_TRUE(text.contains(QStringLiteral("Läkare")));
        // The heading and the code must appear together or not at all.
        EXPECT_EQ(text.contains(QStringLiteral("Item code")), c.code);
        EXPECT_EQ(text.contains(QStringLiteral("KVÅ1")), c.code);
        delete view;
    }
}

// A visit registered for a day reads as that date, not as its midnight; the claim's creation keeps
// its time. Both show the year whole, also where the locale's own short date has two digits.
TEST_P(EcClaimViewTest, AVisitOfADayShowsItsDateAlone)
{
    const int claim = AddClaim(At(3), 500'0000, 100'0000);
    // Midnight stands for a visit without a time of day, while the creation gets a time down to
    // the second, so a mix-up of the two formats would show.
    SqlQuery(Db(), QStringLiteral("UPDATE tr_articles SET article_date = :day, created = :created WHERE tr_article_id = "
                                  ":line"))
        .Bind(QStringLiteral("day"), QDateTime(QDate(2026, 11, 4), QTime(0, 0)))
        .Bind(QStringLiteral("created"), QDateTime(QDate(2026, 11, 3), QTime(14, 7, 9)))
        .Bind(QStringLiteral("line"), LineOf(claim))
        .Exec();
    // For en_US the expected creation ends with the space after the date: the year must be whole
    // and something must follow, but the form of the time is left open.
    const struct {
        const char* locale;
        QString visitDate;
        QString created;
    } cases[] = {
        {"sv_SE", "2026-11-04", "2026-11-03 14:07:09"},
        {"lv_LV", "04.11.2026", "03.11.2026 14:07:09"},
        {"en_US", "11/4/2026", "11/3/2026 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // Set before the view is opened and restored at the end of each pass, so one case's locale
        // does not reach the next.
        const test::ScopedDefaultLocale locale(c.locale);
        TfrmEcClaimView* view = OpenClaim(claim);
        ASSERT_NE(view, nullptr);
        const QStringList lines = view->RichViewMain().toPlainText().split(QLatin1Char('\n'));
        // The text has been copied into lines, so the view can go before the checks.
        delete view;
        // Labels and values stand on lines of their own, so a value is the line after its label.
        // The label must match a whole line; a missing label, or one on the last line, gives an
        // empty string, which fails the comparison instead of reading past the end.
        const auto valueOf = [&lines](const QString& label) {
            const qsizetype at = lines.indexOf(label);
            return at >= 0 && at + 1 < lines.size() ? lines.at(at + 1) : QString();
        };
        EXPECT_EQ(valueOf(QStringLiteral("Visit date:")), c.visitDate);
        const QString created = valueOf(QStringLiteral("Created:"));
        EXPECT_TRUE(created.startsWith(c.created)) << created.toStdString();
    }
}

TEST_P(EcClaimViewTest, OnlyTheNewestVersionOfAClaimThatIsNotCancelledIsEdited)
{
    const int claim = AddClaim(At(3), 500'0000, 100'0000);
    // The stored claim is the same in both halves of the test; the Cancelled parameter alone has
    // to disable the button.
    TfrmEcClaimView* cancelled = OpenClaim(claim, true);
    ASSERT_NE(cancelled, nullptr);
    EXPECT_FALSE(cancelled->findChild<QToolButton*>(QStringLiteral("btnEditClaim"))->isEnabled());
    delete cancelled;

    TfrmEcClaimView* view = OpenClaim(claim);
    ASSERT_NE(view, nullptr);
    QToolButton* edit = view->findChild<QToolButton*>(QStringLiteral("btnEditClaim"));
    EXPECT_TRUE(edit->isEnabled());
    edit->click();
    // Asserted, since takeFirst needs a command to take.
    ASSERT_EQ(m_executed.size(), 1);
    const auto command = Parsed(m_executed.takeFirst());
    EXPECT_EQ(ParamOf(*command, "Name"), QStringLiteral("CashRegister"));
    // The view was opened without EcContractID, so the frame has to find the agreement from the
    // claim.
    EXPECT_EQ(ParamOf(*command, "EcContractID"), QString::number(m_region));
    EXPECT_EQ(ParamOf(*command, "TrArticleClaimID"), QString::number(claim));
    EXPECT_EQ(ParamOf(*command, "EcArticleID"), QStringLiteral("11"));
}

TEST_P(EcClaimViewTest, AStoredClaimIsShownAtItsNewestVersionUnderItsAgreement)
{
    const int claim = AddClaim(At(3), 500'0000, 100'0000);
    // Raises the stored version directly, so that a command with a fixed version 1 would be
    // noticed.
    SqlQuery(Db(), QStringLiteral("UPDATE tr_article_claims SET version = 2 WHERE tr_article_claim_id = :claim"))
        .Bind(QStringLiteral("claim"), claim)
        .Exec();
    // Only the claim id and the module are handed over; agreement, version and patient in the
    // expected list have to be read from the database.
    const QString text = StoredClaimViewCommand(m_session->Facade(), claim, {m_clinic, QStringLiteral("Clinic")});
    const auto command = Parsed(text);
    const std::pair<const char*, QString> expected[] = {
        {"Name", QStringLiteral("ClaimView")},
        {"EcModuleID", QString::number(m_clinic)},
        {"EcModuleName", QStringLiteral("Clinic")},
        {"EcContractID", QString::number(m_region)},
        {"AgreementName", QStringLiteral("Region")},
        {"AgreementCode", QStringLiteral("RN1")},
        {"AgreementID", QStringLiteral("4711")},
        {"TrArticleClaimID", QString::number(claim)},
        {"Version", QStringLiteral("2")},
        {"EcPatientID", QString::number(m_marta)},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(ParamOf(*command, name), value) << name;

    // Opens the frame with the very text checked above, which shows that it accepts the command as
    // built. Version 2 is the newest stored and nothing marks the claim as cancelled, so editing
    // is allowed.
    TfrmEcClaimView* view = Open<TfrmEcClaimView>(text);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->RichViewMain().toPlainText().contains(QStringLiteral("Region")));
    EXPECT_TRUE(view->findChild<QToolButton*>(QStringLiteral("btnEditClaim"))->isEnabled());
    delete view;
}

// Runs every test of the fixture once for each backend, with the backend's name in the test's
// name.
INSTANTIATE_TEST_SUITE_P(Backends, EcClaimViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
