#include "SilClassTexts.h"

#include "SilDB2.h"
#include "SilOperations.h"
#include "SilStandIn.h"
#include "SilWire.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using sil::SilCatalogue;
using sil::SilStandInServer;

// A catalogue with two entries of one lactation group: the first one's text counts.
SilCatalogue Catalogue()
{
    SilCatalogue catalogue;
    catalogue.AddLactationGroupInfo({QStringLiteral("II"), 1, QStringLiteral("first")});
    catalogue.AddLactationGroupInfo({QStringLiteral("II"), 2, QStringLiteral("second")});
    catalogue.AddLactationGroupInfo({QStringLiteral("IVb"), 2, QStringLiteral("unknown risk")});
    catalogue.AddPregnancyCategoryInfo({QStringLiteral("B:3"), 2, QStringLiteral("animal studies")});
    return catalogue;
}

class SilClassTextsTest : public ::testing::Test {
protected:
    // Must be declared before m_texts, whose initialiser asks the server for its address; the
    // reverse order of destruction also keeps the server alive as long as the proxy.
    SilStandInServer m_server{Catalogue()};
    TSilClassTexts m_texts{std::make_shared<SilDB2>(std::make_unique<SoapClient>(m_server.EndpointUrl(), sil::kSilNamespace))};
};

TEST_F(SilClassTextsTest, EachCodeGetsItsFirstEntrysTextFromListsAskedForOnce)
{
    // "ii" finds nothing because the case of a code counts, and "II" finds nothing as a pregnancy
    // category because the two lists are kept apart.
    const struct {
        const char* code;
        bool lactation;
        const char* text;
    } cases[] = {{"II", true, "first"}, {"IVb", true, "unknown risk"},
                 {"ii", true, ""},      {"B:3", false, "animal studies"},
                 {"II", false, ""},     {"", false, ""}};
    for (const auto& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        EXPECT_EQ(c.lactation ? m_texts.LactationGroupText(code) : m_texts.PregnancyCategoryText(code),
                  QString::fromLatin1(c.text))
            << c.code;
    }
    // Three lookups went to each list, some without a hit, yet each list was fetched once: a code
    // that is not found does not cause a new request.
    EXPECT_EQ(m_server.CallsOf(sil::op::kGetLactationGroupInfos), 1);
    EXPECT_EQ(m_server.CallsOf(sil::op::kGetPregnancyCategoryInfos), 1);
}

TEST(SilClassTextsWithoutServiceTest, TextsAreEmpty)
{
    // Built without a proxy, the object answers with empty texts instead of failing.
    const TSilClassTexts texts;
    EXPECT_EQ(texts.LactationGroupText(QStringLiteral("II")), QString());
    EXPECT_EQ(texts.PregnancyCategoryText(QStringLiteral("A")), QString());
}

} // namespace
} // namespace qor
