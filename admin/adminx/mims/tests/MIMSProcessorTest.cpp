/*
 * Drives the processor against the loopback database over HTTP. Creating a processor already sends
 * the data-file request and evaluates the expiry text, so a bad date or status fails the
 * constructor and Expired merely reports the outcome. Since dates are read in the user's short
 * format, the default locale is part of the setup and is reset after each test. The last test
 * sends a product request through a processor that passed the check.
 */
#include "Error.h"
#include "MIMSProcessor.h"
#include "MIMSStandIn.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The processor on a stand-in of the drug database whose product has one ATC code.
class MIMSProcessorTest : public ::testing::Test {
protected:
    // Fixes the day, month and year order for the whole process, so results do not depend on the
    // machine's settings.
    MIMSProcessorTest() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    // The default locale is global; without the reset, a test that changed it would affect those
    // run later.
    ~MIMSProcessorTest() override { QLocale::setDefault(QLocale::c()); }

    // Gives a new client for the same server each time, because the processor takes ownership of
    // the one it is given.
    std::unique_ptr<IMIMSDrugDatabase> Service() { return std::make_unique<TMIMSHttpDrugDatabase>(QUrl(m_service.Url())); }
    void AnswerExpiry(const QString& expiry) { m_service.AnswerExpiry(expiry); }

    static QString Failure(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const std::exception& error) {
            return QString::fromUtf8(error.what());
        }
        return {};
    }

    test::TMIMSStandIn m_service{QStringLiteral("B01AC06")};
};

// The expiry day itself still counts as valid, with or without a time of day.
TEST_F(MIMSProcessorTest, TheDataFileCountsAsCurrentUntilTheEndOfItsExpiryDay)
{
    const QDate today = QDate::currentDate();
    const QLocale locale;
    struct Case {
        QString expiry;
        bool expired;
    };
    // Today is current, also when the text says 13:30 and that time has passed. Yesterday is the
    // nearest day that must count as expired.
    for (const Case& test : QList<Case>{{locale.toString(today, QLocale::ShortFormat), false},
                                        {locale.toString(QDateTime(today, QTime(13, 30)), QLocale::ShortFormat), false},
                                        {locale.toString(today.addDays(-1), QLocale::ShortFormat), true},
                                        {locale.toString(today.addYears(1), QLocale::ShortFormat), false}}) {
        AnswerExpiry(test.expiry);
        EXPECT_EQ(TZVMIMSProcessor(Service()).Expired(), test.expired) << test.expiry.toStdString();
    }
    // The check must send the data-file request, in exactly the spelling that the loopback server
    // recognises.
    EXPECT_EQ(m_service.Requests().first(), "<Request><Detail><Datafile /></Detail></Request>");
}

// A short year such as "31" has to be taken as the one near today, not as a year of the previous
// century, or a valid file would count as expired.
TEST_F(MIMSProcessorTest, ATwoDigitYearOfTheUsersFormatLiesAroundToday)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDate nextMonth = QDate::currentDate().addMonths(1);
    // Guards the premise: if the US short format had four digits for the year, the expectations
    // below would hold without proving anything.
    ASSERT_FALSE(QLocale().dateFormat(QLocale::ShortFormat).contains("yyyy"));
    AnswerExpiry(QLocale().toString(nextMonth, QLocale::ShortFormat));
    EXPECT_FALSE(TZVMIMSProcessor(Service()).Expired());
    EXPECT_EQ(MIMSDateTime(QLocale().toString(nextMonth, QLocale::ShortFormat)).date(), nextMonth);
}

// No processor comes into being when its check fails, whether the cause is the date text, the HTTP
// status or the address.
TEST_F(MIMSProcessorTest, AFailedCheckFailsTheProcessor)
{
    struct Case {
        QString expiry;
        QString failure;
    };
    // The message repeats the rejected text in doubled single quotes. "2030-13-45" has no such
    // month or day, and "31.12.2030" is a real date but with dots, which the UK format does not
    // use.
    for (const Case& test : QList<Case>{{"", "'''' is not a valid date and time"},
                                        {"2030-13-45", "''2030-13-45'' is not a valid date and time"},
                                        {"31.12.2030", "''31.12.2030'' is not a valid date and time"}}) {
        AnswerExpiry(test.expiry);
        EXPECT_EQ(Failure([&] { TZVMIMSProcessor processor(Service()); }), test.failure);
    }
    // The status is set after the date cases, as from here on the server sends no answer body to
    // evaluate.
    m_service.AnswerStatus(503);
    EXPECT_EQ(Failure([&] { TZVMIMSProcessor processor(Service()); }),
              "The MIMS drug database answered with the HTTP status 503");
    EXPECT_EQ(Failure([] { TZVMIMSProcessor processor(std::make_unique<TMIMSHttpDrugDatabase>(QUrl())); }),
              "No MIMS drug database is configured")
        << "no address is the default";
    // Only a part of the message is compared here; the scheme is refused, not the host.
    EXPECT_TRUE(Failure([] {
                    TZVMIMSProcessor processor(std::make_unique<TMIMSHttpDrugDatabase>(QUrl("ftp://host/x")));
                }).contains("no http or https address"));
}

// Two requests are expected in all: the check made on construction, then the product request.
// Asking Expired sends none.
TEST_F(MIMSProcessorTest, AProductRequestFollowsTheCheckThroughTheSameProcessor)
{
    AnswerExpiry(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    TZVMIMSProcessor processor(Service());
    ASSERT_FALSE(processor.Expired());
    EXPECT_EQ(processor.ProductATCCode(QStringLiteral("{D1}")), "B01AC06");
    const QStringList requests = m_service.Requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_TRUE(requests.last().startsWith("<Request><Detail><Product reference=\"{D1}\">"));
}

} // namespace
} // namespace qor
