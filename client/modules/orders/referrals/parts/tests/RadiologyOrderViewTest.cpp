/*
 * Feeds radiology order XML to TFrameRadOrderView and checks what a reader sees: which captions
 * appear and in what sequence, the text beside them, where captions wrap, and when content is
 * refused. Each test that loads content makes a fresh view under a host widget that is never shown
 * and fills it through test::LoadContent. The result is read back with Captions and ValueOf, or
 * straight from the text document behind the preview. Location texts are checked separately
 * through a static function.
 */
#include "ReferralPartsTestSupport.h"
#include "XmlError.h"
#include "frRadOrderView.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Captions;
using test::ValueOf;

// Wraps body in the root element and puts three flags after it, so a case spells out just the
// elements it is about. Urgent is fixed to true and the other two to false, which is why a Check
// section turns up in the first test. A body that brought its own flags would make them appear
// twice.
QByteArray Order(const char* body)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><QorRadiologyOrder>") + body +
           "<Urgent>true</Urgent><Images>false</Images><PreliminaryAnswer>false</PreliminaryAnswer></QorRadiologyOrder>";
}

TEST(RadiologyOrderViewTest, SectionsAreShownInOrderAndOnlyWhenTheirElementHoldsText)
{
    QWidget host;
    TFrameRadOrderView view(&host);
    // Anamnesis comes first in this XML but the examinations come first in the view, so the
    // sequence is the view's own. QuestionAtIssue and RequestedExaminationDate are present but
    // empty, and neither may leave a caption behind.
    test::LoadContent(view, Order("<Anamnesis>Pain</Anamnesis><QuestionAtIssue></QuestionAtIssue>"
                                  "<RequestedExamination><Name>Knee</Name><Code>NGC</Code><Location>X</Location>"
                                  "</RequestedExamination><Diagnosis><Name>Gonarthrosis</Name><Code>M17</Code></Diagnosis>"
                                  "<ReferralComment>Soon</ReferralComment>"
                                  "<RequestedExaminationDate></RequestedExaminationDate>"));
    EXPECT_EQ(Captions(view), (QStringList{QStringLiteral("Examinations:"), QStringLiteral("Check"), QStringLiteral("Anamnesis:"),
                                           QStringLiteral("Diagnosis:"), QStringLiteral("Referral comment")}));
    EXPECT_TRUE(ValueOf(view, QStringLiteral("Examinations:")).contains(QStringLiteral("Knee\nNGC\nNone")))
        << ValueOf(view, QStringLiteral("Examinations:")).toStdString();
    EXPECT_TRUE(ValueOf(view, QStringLiteral("Check")).contains(QStringLiteral("☑ Urgent")));
    EXPECT_TRUE(ValueOf(view, QStringLiteral("Check")).contains(QStringLiteral("☐ Images")));
    // isHidden reads the view's own flag. isVisible would be false here whatever the view did,
    // because the host is not shown.
    EXPECT_FALSE(view.isHidden());
    EXPECT_TRUE(view.FillsClientArea());
    EXPECT_TRUE(view.HasOwnPrint());
}

// Beside the examinations' wide table every caption still reads in whole words: no line of a caption
// breaks inside a word.
TEST(RadiologyOrderViewTest, CaptionsBreakOnlyBetweenWords)
{
    QWidget host;
    TFrameRadOrderView view(&host);
    test::LoadContent(view, Order("<RequestedExamination><Name>Chest X-ray</Name><Code>UA100</Code><Location>N</Location>"
                                  "</RequestedExamination><Anamnesis>Cough</Anamnesis>"
                                  "<QuestionAtIssue>Pneumonia?</QuestionAtIssue>"));
    QTextDocument& document = *view.Preview().RichView()->document();
    document.documentLayout(); // lays the document out
    QTextTable* sections = nullptr;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        // The first frame that is a table ends the loop. Any other frame sets sections back to
        // null, so the assertion below also catches a document that has frames but no table.
        if ((sections = qobject_cast<QTextTable*>(frame)))
            break;
    }
    ASSERT_NE(sections, nullptr);
    for (int row = 0; row < sections->rows(); ++row) {
        const QTextBlock caption = sections->cellAt(row, 0).firstCursorPosition().block();
        const QTextLayout& layout = *caption.layout();
        for (int line = 1; line < layout.lineCount(); ++line) {
            const int start = layout.lineAt(line).textStart();
            EXPECT_TRUE(caption.text().at(start - 1).isSpace()) << caption.text().toStdString() << " breaks at " << start;
        }
    }
}

TEST(RadiologyOrderViewTest, PatientInformationNeedsMoreThanAFalsePregnancy)
{
    struct Case {
        const char* info;
        const char* shown; // nullptr: no section
    };
    // A length without a Pregnant element gives no section, and neither does a lone false;
    // together they do. The 72.3 row expects the digits of the nearest single-precision number,
    // while 70 is exact and prints as it stands.
    const Case cases[] = {
        {"<Length>172</Length>", nullptr},
        {"<Pregnant>false</Pregnant>", nullptr},
        {"<Pregnant>true</Pregnant>", "Pregnant: True"},
        {"<Pregnant>false</Pregnant><Length>72.3</Length>", "Length: 72.3000030517578 cm"},
        {"<Pregnant>false</Pregnant><Weight>70</Weight>", "Weight: 70 kg"},
        {"<Pregnant>false</Pregnant><Creatinin><Value>80</Value><Unit>µMol</Unit></Creatinin>", "Value: 80\nUnit: µMol"},
    };
    for (const Case& test : cases) {
        QWidget host;
        TFrameRadOrderView view(&host);
        test::LoadContent(view, Order((QByteArray("<PatientInfo>") + test.info + "</PatientInfo>").constData()));
        const QString value = ValueOf(view, QStringLiteral("Patient info:"));
        if (!test.shown)
            EXPECT_EQ(value, QStringLiteral("<no row>")) << test.info;
        else
            EXPECT_TRUE(value.contains(QString::fromUtf8(test.shown))) << test.info << " shows " << value.toStdString();
    }
}

TEST(RadiologyOrderViewTest, ContentThatIsNoOrderLeavesTheViewHidden)
{
    // Three ways to fail: text that is not XML, XML with another root, and the right root with
    // just one of the flags that Order supplies.
    for (const QByteArray& content : {QByteArray("not xml"), QByteArray("<QorRadiologyResult/>"),
                                      QByteArray("<QorRadiologyOrder><Images>false</Images></QorRadiologyOrder>")}) {
        QWidget host;
        TFrameRadOrderView view(&host);
        // Hidden beforehand, so the last check notices a failed load that showed the view anyway.
        view.hide();
        EXPECT_THROW(test::LoadContent(view, content), Exception) << content.constData();
        EXPECT_TRUE(view.isHidden());
    }
}

TEST(RadiologyOrderViewTest, LocationsShowTheirCaptionAndAnyOtherCodeNone)
{
    // The empty code and the unknown X fall back to the same caption as N.
    const std::pair<const char*, const char*> cases[] = {{"N", "None"},  {"", "None"},  {"L", "Left"},
                                                         {"R", "Right"}, {"B", "Both"}, {"X", "None"}};
    for (const auto& [code, caption] : cases)
        EXPECT_EQ(TFrameRadOrderView::LocationText(QString::fromLatin1(code)), QString::fromLatin1(caption)) << code;
}

} // namespace
} // namespace qor
