/*
 * Checks the patient card's rich text view on three points: the numbered style table, the
 * recolouring of styles and of text already written when shared styles are applied, and the signal
 * sent when a link is clicked. Text goes in through the view's RichWriter and is then read back
 * from the QTextDocument or clicked in the viewport, so the tests cover what is rendered as well
 * as what the table holds.
 */
#include "PatientCardView.h"
#include "RichFormats.h"
#include "RichViewStyle.h"

#include <QAbstractTextDocumentLayout>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace PatientCardStyles;

TEST(PatientCardViewTest, StyleTableHoldsTheNamedStylesAtTheirNumbers)
{
    const RichStyleSheet table = NewPatientCardStyleTable();
    // The position in each list is the style number expected for that name, so inserting or moving
    // a name shifts the numbers after it. "Heading" is text style 1 but paragraph style 3.
    const QStringList texts{"Normal text", "Heading",           "Subheading",   "Keywords", "Jump 1",
                            "Jump 2",      "Heading Underline", "Qor_HigLight", "Jump 3"};
    const QStringList paras{"Paragraph Style", "Centered",          "Normal",     "Heading", "SubHeading",
                            "AddressesOther",  "Normal RightAlign", "PatDeceased"};
    ASSERT_EQ(table.TextStyleCount(), texts.size());
    ASSERT_EQ(table.ParaStyleCount(), paras.size());
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(table.FindTextStyle(texts[i]), i) << texts[i].toStdString();
    for (int i = 0; i < paras.size(); ++i)
        EXPECT_EQ(table.FindParaStyle(paras[i]), i) << paras[i].toStdString();
    EXPECT_TRUE(table.TextStyle(kJump3Text).isLink);
    EXPECT_EQ(table.ParaStyle(kNormalPara).leftIndent, 40);
    EXPECT_EQ(table.ParaStyle(kNormalPara).lineSpacing, 133);
}

TEST(PatientCardViewTest, AppliedStylesTakeTheSharedLinkAndHighlightColours)
{
    TPatientCardView view;
    RichWriter writer = view.Writer();
    // Both runs are written before ApplyStyles, so their colours can change only if the view
    // renders its document again.
    writer.AddParagraph(QStringLiteral("Warning"), kHighlightText, kNormalPara);
    writer.AppendLink(QStringLiteral("Berg"), kJump2Text, 7);

    RichStyleSheet shared = RichViewStyle().RVStyle();
    RichTextStyle link = shared.TextStyle(RichViewStyles::kLinkText);
    link.color = QColor(0x12, 0x34, 0x56);
    link.hoverColor = QColor(0x65, 0x43, 0x21);
    shared.SetTextStyle(RichViewStyles::kLinkText, link);
    RichTextStyle highlight = shared.TextStyle(RichViewStyles::kHighlightText);
    highlight.color = QColor(0xaa, 0x00, 0xbb);
    shared.SetTextStyle(RichViewStyles::kHighlightText, highlight);
    view.ApplyStyles(shared);

    for (int number : {kJump2Text, kJump3Text}) {
        EXPECT_EQ(view.StyleTable().TextStyle(number).color, link.color);
        EXPECT_EQ(view.StyleTable().TextStyle(number).hoverColor, link.hoverColor);
    }
    EXPECT_EQ(view.StyleTable().TextStyle(kHighlightText).color, highlight.color);
    const QTextBlock block = view.document()->begin();
    EXPECT_EQ(block.begin().fragment().charFormat().foreground().color(), highlight.color) << "written text is rendered again";
    // The link is the second fragment of the same block, because AppendLink continues the
    // paragraph begun by AddParagraph.
    EXPECT_EQ((++block.begin()).fragment().charFormat().foreground().color(), link.color);
}

TEST(PatientCardViewTest, ClickingALinkReportsItsTagAndText)
{
    TPatientCardView view;
    view.resize(400, 200);
    RichWriter writer = view.Writer();
    writer.AddParagraph(QStringLiteral("eMail: "), kNormalText, kPlainPara);
    writer.AppendLink(QStringLiteral("anna@example.se"), kJump3Text, kEmailLinkTag);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    QSignalSpy jumps(&view, &TPatientCardView::Jump);
    const QRectF line = view.document()->documentLayout()->blockBoundingRect(view.document()->begin());
    QTextCursor cursor(view.document());
    // "eMail: " takes positions 0 to 6, so position 10 lies three characters into the address.
    cursor.setPosition(10);
    // cursorRect answers in viewport coordinates, which is why the click goes to the viewport and
    // not to the view.
    const QPoint inLink = view.cursorRect(cursor).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, inLink);

    ASSERT_EQ(jumps.size(), 1) << "line height " << line.height();
    EXPECT_EQ(jumps[0][0].toInt(), kEmailLinkTag);
    EXPECT_EQ(jumps[0][1].toString(), "anna@example.se");
}

} // namespace
} // namespace qor
