/*
 * Checks the product text frame: which text it picks for a drug, the head it writes above the text
 * and the file it shows the text from. The first show() loads the text of the drug set before it;
 * once the frame is visible, a changed drug or anchor is applied by calling ShowProductText. A
 * chooser function takes the place of the selection dialog.
 */
#include "FramePrescriptionDkFass.h"

#include "ChildControls.h"
#include "DkCatalogueSource.h"

#include <QFile>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace qor {
namespace {

vex::FassText TextOf(const char* id, const char* tradeName)
{
    vex::FassText text;
    text.FassTextId = QLatin1String(id);
    text.TradeName = QLatin1String(tradeName);
    text.CompanyName = QStringLiteral("Pharma");
    // The line breaks are written once in upper and once in lower case; the head has to turn both
    // into a comma and a space.
    text.FormText = QStringLiteral("tabletter<BR>filmovertrukne");
    text.AtcCode = QStringLiteral("N02BE01");
    text.Characteristic = QStringLiteral("Hvid");
    text.IsPrescriptionRequired = true;
    text.Text = QStringLiteral("<html><body><a name=\"dose\">Dosering</a></body></html>");
    return text;
}

class DkFassTest : public ::testing::Test {
protected:
    DkFassTest()
    {
        source->fassTexts[QStringLiteral("1")] = {TextOf("a", "Panodil<br>500 mg")};
        source->fassTexts[QStringLiteral("2")] = {TextOf("b", "Pamol"), TextOf("c", "Pamol forte")};
        frame.SetDrugDatabase(source);
        // Notes how many texts were offered and answers with an index into them; -1 stands for a
        // closed choice. As offered starts at 0, it also shows when the chooser was not asked.
        frame.SetTextChooser([this](const vex::ArrayOfFassText& texts, QWidget*) {
            offered = int(texts.size());
            return choice;
        });
    }
    QString Head() const { return test::Control<QTextBrowser>(frame, "RichView1")->toPlainText(); }

    std::shared_ptr<test::TDkCatalogueSource> source = std::make_shared<test::TDkCatalogueSource>();
    TZVPrescriptionDkFass frame;
    int offered = 0;
    int choice = 1;
};

TEST_F(DkFassTest, OneTextIsShownWithItsHeadAndKeptInAFile)
{
    frame.SetDrugId(QStringLiteral("1"));
    frame.show();
    const QString head = Head();
    EXPECT_TRUE(head.startsWith("Panodil, 500 mg")) << head.toStdString();
    EXPECT_TRUE(head.contains("tabletter, filmovertrukne")) << head.toStdString();
    EXPECT_TRUE(head.contains("Prescription required")) << head.toStdString();
    EXPECT_TRUE(head.contains("N02BE01")) << head.toStdString();
    EXPECT_EQ(frame.LastDrugId(), "1");
    EXPECT_EQ(frame.LastTextId(), "a");
    EXPECT_EQ(offered, 0);
    EXPECT_TRUE(frame.ShownFileName().endsWith(".html"));
    EXPECT_TRUE(QFile::exists(frame.ShownFileName()));

    const QString first = frame.ShownFileName();
    // Repeating the call for the same text keeps the file name, so only the anchor set next can
    // cause a new file.
    frame.ShowProductText();
    EXPECT_EQ(frame.ShownFileName(), first) << "the same text is not written again";
    frame.SetAnchor(QStringLiteral("dose"));
    frame.ShowProductText();
    EXPECT_NE(frame.ShownFileName(), first) << "an anchor shows it again";
    EXPECT_FALSE(QFile::exists(first)) << "the previous file is freed";
}

TEST_F(DkFassTest, SeveralTextsAreOfferedAndTheChosenOneShown)
{
    frame.SetDrugId(QStringLiteral("2"));
    frame.show();
    EXPECT_EQ(offered, 2);
    EXPECT_EQ(frame.LastTextId(), "c");
    EXPECT_TRUE(Head().startsWith("Pamol forte"));

    choice = -1;
    // Drug 1 has a single text and needs no choice, so "a" replaces "c" on screen; the cancelled
    // choice for drug 2 must then leave "a" in place.
    frame.SetDrugId(QStringLiteral("1"));
    frame.ShowProductText();
    frame.SetDrugId(QStringLiteral("2"));
    frame.ShowProductText();
    EXPECT_EQ(frame.LastTextId(), "a") << "closing the choice keeps what is shown";
}

TEST_F(DkFassTest, ADrugWithoutTextsSaysSo)
{
    frame.SetDrugId(QStringLiteral("9"));
    frame.show();
    EXPECT_EQ(Head(), "No items found in FASS.");
    // The drug is remembered even though nothing was found, while the text id stays empty.
    EXPECT_EQ(frame.LastDrugId(), "9");
    EXPECT_TRUE(frame.LastTextId().isEmpty());
    EXPECT_TRUE(test::Control<QTextBrowser>(frame, "WebBrowser1")->toPlainText().isEmpty());
}

} // namespace
} // namespace qor
