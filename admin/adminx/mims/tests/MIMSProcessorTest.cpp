#include "Error.h"
#include "LoopbackHttpServer.h"
#include "MIMSProcessor.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <mutex>

namespace qor {
namespace {

// A stand-in of the drug database on loopback: it answers the data-file request with the expiry
// date given and the product request with one ATC code, and keeps the requests it got.
class MIMSProcessorTest : public ::testing::Test {
protected:
    MIMSProcessorTest()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        m_service.Http().Post("/mims", [this](const httplib::Request& request, httplib::Response& response) {
            const QString body = QString::fromStdString(request.body);
            std::lock_guard lock(m_mutex);
            m_requests << body;
            if (m_status != 200) {
                response.status = m_status;
                return;
            }
            const QString answer = body.contains("<Datafile />")
                                       ? QStringLiteral("<Result expiryDate=\"%1\"/>").arg(m_expiry)
                                       : QStringLiteral("<Result><Detail><Product><ATCCodes><ATCCode code=\"B01AC06\"/>"
                                                        "</ATCCodes></Product></Detail></Result>");
            response.set_content(answer.toStdString(), "text/xml");
        });
        m_service.Start();
    }
    ~MIMSProcessorTest() override { QLocale::setDefault(QLocale::c()); }

    std::unique_ptr<IMIMSDrugDatabase> Service() { return std::make_unique<TMIMSHttpDrugDatabase>(QUrl(m_service.Url("/mims"))); }

    void AnswerExpiry(const QString& expiry)
    {
        std::lock_guard lock(m_mutex);
        m_expiry = expiry;
    }

    static QString Failure(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const std::exception& error) {
            return QString::fromUtf8(error.what());
        }
        return {};
    }

    std::mutex m_mutex;
    QStringList m_requests;
    QString m_expiry;
    int m_status = 200;
    test::LoopbackHttpServer m_service;
};

TEST_F(MIMSProcessorTest, TheDataFileCountsAsCurrentUntilTheEndOfItsExpiryDay)
{
    const QDate today = QDate::currentDate();
    const QLocale locale;
    struct Case {
        QString expiry;
        bool expired;
    };
    for (const Case& test : QList<Case>{{locale.toString(today, QLocale::ShortFormat), false},
                                        {locale.toString(QDateTime(today, QTime(13, 30)), QLocale::ShortFormat), false},
                                        {locale.toString(today.addDays(-1), QLocale::ShortFormat), true},
                                        {locale.toString(today.addYears(1), QLocale::ShortFormat), false}}) {
        AnswerExpiry(test.expiry);
        EXPECT_EQ(TZVMIMSProcessor(Service()).Expired(), test.expired) << test.expiry.toStdString();
    }
    EXPECT_EQ(m_requests.first(), "<Request><Detail><Datafile /></Detail></Request>");
}

TEST_F(MIMSProcessorTest, ATwoDigitYearOfTheUsersFormatLiesAroundToday)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDate nextMonth = QDate::currentDate().addMonths(1);
    ASSERT_FALSE(QLocale().dateFormat(QLocale::ShortFormat).contains("yyyy"));
    AnswerExpiry(QLocale().toString(nextMonth, QLocale::ShortFormat));
    EXPECT_FALSE(TZVMIMSProcessor(Service()).Expired());
    EXPECT_EQ(MIMSDateTime(QLocale().toString(nextMonth, QLocale::ShortFormat)).date(), nextMonth);
}

TEST_F(MIMSProcessorTest, AFailedCheckFailsTheProcessor)
{
    struct Case {
        QString expiry;
        QString failure;
    };
    for (const Case& test : QList<Case>{{"", "'' is not a valid date and time"},
                                        {"2030-13-45", "'2030-13-45' is not a valid date and time"},
                                        {"31.12.2030", "'31.12.2030' is not a valid date and time"}}) {
        AnswerExpiry(test.expiry);
        EXPECT_EQ(Failure([&] { TZVMIMSProcessor processor(Service()); }), test.failure);
    }
    m_status = 503;
    EXPECT_EQ(Failure([&] { TZVMIMSProcessor processor(Service()); }), "The MIMS drug database answered with the HTTP status 503");
    EXPECT_EQ(Failure([] { TZVMIMSProcessor processor(std::make_unique<TMIMSHttpDrugDatabase>(QUrl())); }),
              "No MIMS drug database is configured")
        << "no address is the default";
    EXPECT_TRUE(Failure([] { TZVMIMSProcessor processor(std::make_unique<TMIMSHttpDrugDatabase>(QUrl("ftp://host/x"))); })
                    .contains("no http or https address"));
}

TEST_F(MIMSProcessorTest, AProductRequestFollowsTheCheckThroughTheSameProcessor)
{
    AnswerExpiry(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    TZVMIMSProcessor processor(Service());
    ASSERT_FALSE(processor.Expired());
    EXPECT_EQ(processor.ProductATCCode(QStringLiteral("{D1}")), "B01AC06");
    ASSERT_EQ(m_requests.size(), 2);
    EXPECT_TRUE(m_requests.last().startsWith("<Request><Detail><Product reference=\"{D1}\">"));
}

} // namespace
} // namespace qor
