/*
 * Checks how a link label takes its URL and caption from an HTML anchor or a plain address, and
 * what a click on it does. The parameterised cases call SetHtmlATag on a label that already holds
 * a URL and compare both values afterwards. The click tests use the qortest scheme: with a
 * receiver on Click the signal is counted, and without one the URL has to arrive at a handler
 * registered with QDesktopServices.
 */
#include "ZVHyperLinkLabel.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

struct AnchorCase {
    const char* name;
    const char* caption; // before the call
    const char* value;
    const char* url;
    const char* expectedCaption;
};

class HyperLinkLabelTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(HyperLinkLabelTest, SetHtmlATagSetsUrlAndCaption)
{
    const AnchorCase& c = GetParam();
    TZVHyperLinkLabel label;
    // The old URL makes sure that the new one replaces it, also in the case where an empty value
    // has to clear it.
    label.SetUrl(QStringLiteral("http://old.example/"));
    label.SetCaption(QString::fromUtf8(c.caption));

    label.SetHtmlATag(QString::fromUtf8(c.value));

    EXPECT_EQ(label.Url(), QString::fromUtf8(c.url));
    EXPECT_EQ(label.Caption(), QString::fromUtf8(c.expectedCaption));
}

// Anchor text is trimmed, so "  Vaccines  " gives "Vaccines", and a blank text falls back to the
// link. A value without a tag is itself the URL and becomes the caption only if there was none:
// "Read more" stays.
INSTANTIATE_TEST_SUITE_P(
    Values, HyperLinkLabelTest,
    ::testing::Values(AnchorCase{"DoubleQuoted", "", R"(<a href="http://x.example/a?b=1">  Vaccines  </a>)",
                                 "http://x.example/a?b=1", "Vaccines"},
                      AnchorCase{"SingleQuotedUpperCase", "old", R"(<A class='k' HREF='http://y.example'>Info</A>)",
                                 "http://y.example", "Info"},
                      AnchorCase{"Unquoted", "", "<a href=http://z.example>z</a>", "http://z.example", "z"},
                      AnchorCase{"EmptyTextShowsTheLink", "old", R"(<a href="http://e.example"> </a>)", "http://e.example",
                                 "http://e.example"},
                      AnchorCase{"PlainTextWithoutCaption", "", "http://p.example", "http://p.example", "http://p.example"},
                      AnchorCase{"PlainTextKeepsTheCaption", "Read more", "http://p.example", "http://p.example", "Read more"},
                      AnchorCase{"EmptyClears", "Read more", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HyperLinkLabelClick, ReportsTheClickToAReceiver)
{
    TZVHyperLinkLabel label;
    label.SetHtmlATag(QStringLiteral("<a href=\"qortest://page\">Page</a>"));
    label.resize(100, 20);
    // The spy connects to Click and so is itself the receiver.
    QSignalSpy clicks(&label, &TZVHyperLinkLabel::Click);
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

class UrlRecorder final : public QObject {
    Q_OBJECT

public:
    // QDesktopServices finds the method by its name through the meta-object, so Open must stay a
    // slot with this spelling.
    UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("qortest"), this, "Open"); }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("qortest")); }

    QList<QUrl> urls;

public slots:
    void Open(const QUrl& url) { urls.append(url); }
};

TEST(HyperLinkLabelClick, OpensTheUrlWithoutAReceiver)
{
    UrlRecorder recorder;
    TZVHyperLinkLabel label;
    label.SetHtmlATag(QStringLiteral("<a href=\"qortest://page\">Page</a>"));
    label.resize(100, 20);
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(recorder.urls, QList<QUrl>{QUrl(QStringLiteral("qortest://page"))});
}

} // namespace
} // namespace qor

#include "HyperLinkLabelTest.moc"
