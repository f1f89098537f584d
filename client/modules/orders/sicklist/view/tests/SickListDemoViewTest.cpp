/*
 * Reads each certificate of the demo data straight from its table, parses it, renders it and
 * checks that the page contains the diagnosis. The fixture fills the database on top of the server
 * set-up, and the test runs once for each backend.
 */
#include "DemoData.h"
#include "FoundationDemoData.h"
#include "SickListCertificate.h"
#include "SickListDemoData.h"
#include "SickListViewHtml.h"
#include "SickListWorld.h"
#include "SqlQuery.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

// The demo installation's certificates, as the client reads and shows them.
class SickListDemoViewTest : public SickListServer {
protected:
    void SetUp() override
    {
        SickListServer::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the demo
        // data would still be written.
        if (IsSkipped())
            return;
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddSickListDemoData(Db());
    }
};

TEST_P(SickListDemoViewTest, EveryDemoCertificateIsReadAndShown)
{
    SqlQuery rows(Db(), QStringLiteral("SELECT m_xmldata, m_certificateversion, m_diagnosiscode FROM sicklist_rows "
                                       "ORDER BY data_row_id"));
    rows.Exec();
    int shown = 0;
    while (rows.Next()) {
        const QString xml = rows.Value(0).toString();
        const SickListDocument::SickListCertificate certificate = SickListDocument::ReadSickListCertificate(xml);
        // The code is stored both in the XML and in a column of its own; the two must agree.
        EXPECT_EQ(certificate.diagnosisCode, rows.Value(2).toString());
        EXPECT_TRUE(std::any_of(certificate.degrees.begin(), certificate.degrees.end(),
                                [](const SickListDocument::CertificatePeriod& period) { return period.IsComplete(); }));
        // Going through a text document removes the markup, so the diagnosis is compared as the
        // reader sees it.
        QTextDocument page;
        page.setHtml(CertificateHtml({xml, rows.Value(1).toString(), QString(), false, false, Qt::white, Qt::black, Qt::gray}));
        EXPECT_TRUE(page.toPlainText().contains(certificate.diagnosisText)) << page.toPlainText().toStdString();
        ++shown;
    }
    // The count keeps the test from passing when the query returns no rows and the loop checks
    // nothing.
    EXPECT_EQ(shown, 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, SickListDemoViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
