/*
 * Checks the form and uniqueness of generated component names. The form test runs once for each
 * prefix in the list, the other draws many names with one prefix.
 */
#include "ComponentNames.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace qor {
namespace {

struct NameCase {
    const char* prefix;
    const char* expectedPrefix;
};

class ComponentNameTest : public ::testing::TestWithParam<NameCase> {};

// The prefix, then a GUID in upper case without braces, its "-" (and the prefix's) made "_".
TEST_P(ComponentNameTest, IsThePrefixAndAnUpperCaseGuidWithUnderscores)
{
    const QString name = MakeUniqueComponentName(QString::fromLatin1(GetParam().prefix));
    const QRegularExpression form(QStringLiteral("^%1[0-9A-F]{8}(_[0-9A-F]{4}){3}_[0-9A-F]{12}$")
                                      .arg(QRegularExpression::escape(QString::fromLatin1(GetParam().expectedPrefix))));
    EXPECT_TRUE(form.match(name).hasMatch()) << name.toStdString();
    // The 36 are the GUID's 32 digits and 4 underscores. The original prefix can be measured,
    // since replacing "-" by "_" keeps its length.
    EXPECT_EQ(name.size(), qsizetype(qstrlen(GetParam().prefix)) + 36);
}

// The last case shows that dashes in the prefix are replaced as well; the empty prefix leaves the
// GUID alone.
INSTANTIATE_TEST_SUITE_P(Prefixes, ComponentNameTest,
                         ::testing::Values(NameCase{"DA_", "DA_"}, NameCase{"BaseFrm", "BaseFrm"}, NameCase{"", ""},
                                           NameCase{"my-frame-", "my_frame_"}));

TEST(ComponentNameTest, EveryCallGivesANewName)
{
    QSet<QString> names;
    for (int i = 0; i < 100; ++i)
        names.insert(MakeUniqueComponentName(QStringLiteral("frm")));
    // The set drops repeats, so a single duplicate would leave fewer than 100 names.
    EXPECT_EQ(names.size(), 100);
}

} // namespace
} // namespace qor
