#include "ZVElidedLabel.h"

#include <QApplication>
#include <QHBoxLayout>

#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

const QString kEllipsis(QChar(0x2026));

QString Words(int count)
{
    QStringList words;
    for (int word = 0; word < count; ++word)
        words.append(QStringLiteral("Vårdcentralen"));
    return words.join(QLatin1Char(' '));
}

// The least width stays a few pixels whatever the text; the wished width follows the text.
TEST(ElidedLabelTest, TheLeastWidthDoesNotGrowWithTheText)
{
    TZVElidedLabel label;
    label.setText(Words(1));
    const int shortMinimum = label.minimumSizeHint().width();
    const int shortHint = label.sizeHint().width();
    for (const int words : {5, 40}) {
        SCOPED_TRACE(words);
        label.setText(Words(words));
        EXPECT_EQ(label.minimumSizeHint().width(), shortMinimum);
        EXPECT_GT(label.sizeHint().width(), shortHint * words / 2);
        EXPECT_EQ(label.minimumSizeHint().height(), label.sizeHint().height());
    }
    EXPECT_LT(shortMinimum, shortHint);
}

// Shrunk by its layout, the label paints the text cut with an ellipsis and tells the whole text,
// then its own tooltip, in the tooltip; at its wished width it shows the whole text.
TEST(ElidedLabelTest, AShrunkLabelElidesAndTellsTheWholeTextInItsTooltip)
{
    QWidget host;
    auto* layout = new QHBoxLayout(&host);
    auto* label = new TZVElidedLabel(&host);
    layout->addWidget(label);
    label->setText(Words(6));
    label->setToolTip(QStringLiteral("Created today"));

    host.resize(host.sizeHint());
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    EXPECT_FALSE(label->IsElided());
    EXPECT_EQ(label->ShownText(), Words(6));
    EXPECT_EQ(label->ToolTipText(), QStringLiteral("Created today"));

    host.resize(label->sizeHint().width() / 3, host.height());
    QApplication::processEvents();
    EXPECT_EQ(host.width(), label->sizeHint().width() / 3) << "the label gave way";
    EXPECT_TRUE(label->IsElided());
    EXPECT_TRUE(label->ShownText().endsWith(kEllipsis)) << label->ShownText().toStdString();
    EXPECT_TRUE(Words(6).startsWith(label->ShownText().chopped(1)));
    EXPECT_EQ(label->ToolTipText(), Words(6) + QStringLiteral("\nCreated today"));

    label->setToolTip(QString());
    EXPECT_EQ(label->ToolTipText(), Words(6));
}

} // namespace
} // namespace qor
