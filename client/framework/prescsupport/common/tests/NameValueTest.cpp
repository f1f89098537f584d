/*
 * Fixes how a name-value list treats case, duplicates, empty values and the separator, and then
 * checks the language table built on such a list. The lists are compared as whole "name=value"
 * lines or as separate names and values, so line order is tested too.
 */
#include "LanguageCodes.h"
#include "NameValue.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

QStringList Lines(const INameValue& list)
{
    QStringList lines;
    list.AddLinesTo(lines);
    return lines;
}

TEST(NameValueTest, SetValueReplacesTheFirstLineOfTheNameAndAnEmptyValueDeletesIt)
{
    INameValuePtr list = CoNameValue::Create();
    list->AssignFrom({QStringLiteral("a=1"), QStringLiteral("b=2"), QStringLiteral("A=3")});
    // Finds "a=1" despite the case and rewrites the whole line, name included; the later "A=3" is
    // left alone.
    list->SetValue(QStringLiteral("A"), QStringLiteral("9"));
    EXPECT_EQ(Lines(*list), (QStringList{"A=9", "b=2", "A=3"}));
    list->SetValue(QStringLiteral("c"), QStringLiteral("4"));
    list->SetValue(QStringLiteral("b"), QString());
    EXPECT_EQ(Lines(*list), (QStringList{"A=9", "A=3", "c=4"}));
    // Deleting a name that is not there has no effect.
    list->SetValue(QStringLiteral("missing"), QString());
    EXPECT_EQ(list->GetValue(QStringLiteral("a")), QStringLiteral("9"));
}

TEST(NameValueTest, NamesIgnoreCaseWhileValuesCompareExactly)
{
    INameValuePtr list = CoNameValue::Create();
    list->SetValue(QStringLiteral("engelska"), QStringLiteral("EN"));
    EXPECT_EQ(list->GetValue(QStringLiteral("Engelska")), QStringLiteral("EN"));
    EXPECT_EQ(list->FindName(QStringLiteral("EN")), QStringLiteral("engelska"));
    EXPECT_EQ(list->FindName(QStringLiteral("en")), QString());
    EXPECT_EQ(list->GetValue(QStringLiteral("svenska")), QString());
}

TEST(NameValueTest, ABlankChoiceHasAnEmptyName)
{
    INameValuePtr list = CoNameValue::Create();
    list->SetValue(QString(), QStringLiteral(" "));
    list->SetValue(QStringLiteral("Kod"), QStringLiteral("K1"));
    // The blank choice's name is empty, and so is the result for an unknown value, so FindName
    // alone cannot tell the two apart.
    EXPECT_EQ(list->FindName(QStringLiteral(" ")), QString());
    QStringList names;
    QStringList values;
    list->AddNamesTo(names);
    list->AddValuesTo(values);
    EXPECT_EQ(names, (QStringList{"", "Kod"}));
    EXPECT_EQ(values, (QStringList{" ", "K1"}));
}

TEST(NameValueTest, ValuesMayHoldTheSeparator)
{
    INameValuePtr list = CoNameValue::Create();
    // Only the first "=" separates: the line "formel=a=b" keeps "a=b" as its value.
    list->SetValue(QStringLiteral("formel"), QStringLiteral("a=b"));
    EXPECT_EQ(list->GetValue(QStringLiteral("formel")), QStringLiteral("a=b"));
    EXPECT_EQ(list->FindName(QStringLiteral("a=b")), QStringLiteral("formel"));
}

TEST(LanguageCodesTest, EveryLanguageIsListedSortedByItsWholeLine)
{
    INameValuePtr languages = CoLanguageCodes::Create();
    QStringList names;
    languages->AddNamesTo(names);
    // Fatal on purpose to the rest of the test; a lower count would also reveal two rows sharing a
    // name, as the second would replace the first.
    ASSERT_EQ(names.size(), 139);
    EXPECT_EQ(names.mid(0, 4), (QStringList{"abchasiska", "afan (oromo)", "afar", "afrikaans"}));
    EXPECT_EQ(languages->FindName(QStringLiteral("EN")), QStringLiteral("engelska"));
    EXPECT_EQ(languages->GetValue(QStringLiteral("Svenska")), QStringLiteral("SV"));
    EXPECT_EQ(languages->FindName(QStringLiteral("XX")), QString());
}

TEST(LanguageCodesTest, OnlyTheMarkedLanguagesAreLabelLanguagesByTheirExactName)
{
    // "svenska" is in the language table but not marked, "Engelska" differs only in case, and "EN"
    // is a code, not a name.
    const struct {
        const char* text;
        bool marked;
    } cases[] = {{"engelska", true},  {"arabiska", true},  {"serbokroatiska", true},
                 {"kinesiska", true}, {"Engelska", false}, {"svenska", false},
                 {"EN", false},       {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsLabelLanguage(QString::fromUtf8(c.text)), c.marked) << c.text;
}

} // namespace
} // namespace qor::test
