/*
 * Checks the exact texts made for the address download: the identity document and the page address
 * with its query.
 */
#include "AddressDownload.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(AddressDownloadTest, TheIdentityNamesTheUnitAndTheUser)
{
    EXPECT_EQ(IdentityDocument(QStringLiteral("7350000000017"), 42),
              QStringLiteral("<Info><UnitId>7350000000017</UnitId><UserId>42</UserId><UserIdType>docId</UserIdType></Info>"));
    // A less-than sign in the unit id has to be escaped, or it would be read as the start of a
    // tag.
    EXPECT_EQ(IdentityDocument(QStringLiteral("a<b"), 7),
              QStringLiteral("<Info><UnitId>a&lt;b</UnitId><UserId>7</UserId><UserIdType>docId</UserIdType></Info>"));
}

TEST(AddressDownloadTest, ThePageNamesTheUnitTheInfoAndTheDecryptMethod)
{
    // In the query a space becomes a plus sign, so a real plus has to become %2b to survive
    // decoding.
    EXPECT_EQ(AddressDownloadPage(QStringLiteral("https://addresses.example.org/download"), QStringLiteral("7350 17"),
                                  QStringLiteral("ab+/=")),
              QStringLiteral("https://addresses.example.org/download?UnitId=7350+17&Info=ab%2b%2f%3d&Client=Qor"
                             "&DecryptMethod=Ticket"));
}

} // namespace
} // namespace qor
