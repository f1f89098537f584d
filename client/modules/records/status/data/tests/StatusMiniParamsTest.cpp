#include "QtPrinters.h"
#include "RegItem.h"
#include "StatusMiniParams.h"
#include "StatusSettings.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(StatusMiniParamsTest, ReadsTheTemplateVariantNameAndCasebookType)
{
    const struct {
        QString text;
        std::optional<TStatusMiniParams> read;
    } cases[] = {
        {QString::fromUtf8("Mini-12:1+Lung¤3"), TStatusMiniParams{12, "1", "Lung", 3}},
        {QString::fromUtf8("Mini- 7:2+Heart + lung¤ 4"), TStatusMiniParams{7, "2", "Heart + lung", 4}},
        {QString::fromUtf8("Mini-12:1+Lung¤x"), TStatusMiniParams{12, "1", "Lung", -1}},
        {QString::fromUtf8("Mini-12: 2+  Lung status ¤3"), TStatusMiniParams{12, "2", "Lung status ", 3}},
        {QString::fromUtf8("Mini-ab:1+Lung¤3"), std::nullopt},
        {QString::fromUtf8("Mini-12+Lung¤3"), std::nullopt},
        {QStringLiteral("miStatus;mcNew;vsNew:-1:"), std::nullopt},
    };
    for (const auto& [text, read] : cases) {
        const std::optional<TStatusMiniParams> parsed = TStatusMiniParams::Parse(text);
        ASSERT_EQ(parsed.has_value(), read.has_value()) << text.toStdString();
        if (!read)
            continue;
        EXPECT_EQ(parsed->templateID, read->templateID) << text.toStdString();
        EXPECT_EQ(parsed->variant, read->variant) << text.toStdString();
        EXPECT_EQ(parsed->templateName, read->templateName) << text.toStdString();
        EXPECT_EQ(parsed->journalTypeID, read->journalTypeID) << text.toStdString();
    }
    EXPECT_EQ((TStatusMiniParams{12, "1", "Lung", 3}).ToString(), QString::fromUtf8("Mini-12:1+Lung¤3"));
}

TEST(StatusSettingsTest, DefaultsAndStoredValues)
{
    TRegItem tree(QStringLiteral("settings"));
    TZVStatusSettings settings(StatusSettingsRoot(tree));
    EXPECT_EQ(settings.GetGridStartFrom(), 12);
    EXPECT_TRUE(settings.GetTemplatesPrechoosen(3).isEmpty());

    settings.SetGridStartFrom(0);
    settings.SetTemplatesPrechoosen(3, {12, 7});
    settings.SetTemplatesPrechoosen(4, {});
    const TZVStatusSettings reread(StatusSettingsRoot(tree));
    EXPECT_EQ(reread.GetGridStartFrom(), 0);
    EXPECT_EQ(reread.GetTemplatesPrechoosen(3), (QList<int>{12, 7}));
    EXPECT_TRUE(reread.GetTemplatesPrechoosen(4).isEmpty());
    EXPECT_TRUE(reread.GetTemplatesPrechoosen(5).isEmpty());
    EXPECT_EQ(reread.ReadString(QStringLiteral("TemplatesPrechoosen3"), {}), QStringLiteral("12;7"));

    TZVStatusSettings(StatusSettingsRoot(tree)).WriteString(QStringLiteral("TemplatesPrechoosen3"), QStringLiteral("12;x;;9"));
    EXPECT_EQ(reread.GetTemplatesPrechoosen(3), (QList<int>{12, 9})) << "elements that are no number are left out";
}

} // namespace
} // namespace qor
