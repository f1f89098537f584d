/*
 * Checks when two addresses count as alike, first on plain values without a server and then
 * through the facade on stored addresses. The first test fixes the rules for names, street lines
 * and phone numbers, the second that the search returns the matching rows and the fields a client
 * needs.
 */
#include "AddressFacadeFixture.h"
#include "AddressSimilarity.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(AddressSimilarityTest, NamesStreetsAndPhoneNumbersDecide)
{
    // The fields are name, two street lines and phone number. One matching part is enough: "040
    // 556677" and "040-55 66 77" both give the digits 040556677. Both street lines have to agree,
    // so a shared "Box 12" does not count, and "0405" is no match although the stored number
    // begins with it.
    const AddressLikeness stored{"Apoteket Kronan", "Torget 3", "Box 12", "040-55 66 77"};
    struct Case {
        const char* name;
        AddressLikeness candidate;
        bool similar;
    };
    const Case cases[] = {
        {"SameNameOtherCaseAndBlanks", {"apoteket  KRONAN", "", "", ""}, true},
        {"SameStreetLines", {"Kronan", "torget 3", "BOX 12", ""}, true},
        {"SameFirstStreetLineOtherSecond", {"Kronan", "Torget 3", "", ""}, false},
        {"SamePhoneDigits", {"Kronan", "", "", "040 556677"}, true},
        {"ShortPhoneNumber", {"Kronan", "", "", "0405"}, false},
        {"EverythingEmpty", {"", "", "", ""}, false},
        {"OtherAddress", {"Apoteket Ugglan", "Torget 4", "Box 12", "040-11 22 33"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSimilarAddress(c.candidate, stored), c.similar) << c.name;
}

class FindSimilarAddressesTest : public test::AddressFacadeTest {};

TEST_P(FindSimilarAddressesTest, AnswersTheResemblingAddressesOnly)
{
    AddAddress(QStringLiteral("Apoteket Kronan"));
    AddAddress(QStringLiteral("Norrby skola"));
    // The name matches apart from its case. The last text has a quote and semicolons and must be
    // handled as a plain value.
    auto similar = Call(m_user, AddressFacade::FindSimilarAddresses, QStringLiteral("APOTEKET kronan"), QString(), QString(),
                        QStringLiteral("'; DROP TABLE addresses; --"));
    ASSERT_EQ(similar->RecordCount(), 1);
    EXPECT_EQ(similar->FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Apoteket Kronan"));
    for (const char* field : {"Address1", "Address2", "ZipCode", "City", "PhoneNumber", "FaxNumber"})
        EXPECT_NO_THROW(similar->FieldByName(QString::fromLatin1(field))) << field;
    EXPECT_TRUE(Call(m_user, AddressFacade::FindSimilarAddresses, QStringLiteral("Solrosen"), QString(), QString(), QString())
                    ->IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, FindSimilarAddressesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
