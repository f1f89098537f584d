/*
 * Looks up each facade creator by its kind and checks that its names and ids fit together. Three
 * of the expected names come from the facade classes themselves, so class and creator cannot drift
 * apart unnoticed; the name of EDkClient is given as text.
 */
#include "EconomyFacadeCreators.h"

#include "EcAdminFacade.h"
#include "EcClientFacade.h"
#include "EcReportFacade.h"

#include <QSet>
#include <QUuid>
#include <gtest/gtest.h>

namespace qor::EconomyFacadeCreators {
namespace {

TEST(EconomyFacadeCreatorsTest, EachCreatorNamesItsCoClassWithDistinctIds)
{
    const std::pair<EconomyCoClass, const char*> descriptors[] = {
        {EconomyCoClass::EcAdmin, EcAdminFacade::kCoClass.name},
        {EconomyCoClass::EcClient, EcClientFacade::kCoClass.name},
        {EconomyCoClass::EcReport, EcReportFacade::kCoClass.name},
        {EconomyCoClass::EDkClient, "EDkClient"},
    };
    // Class ids and interface ids share one set, so any duplicate, even between the two sorts,
    // leaves fewer than 4 x 2 = 8 entries.
    QSet<QUuid> ids;
    for (const auto& [kind, coClass] : descriptors) {
        const EconomyCreator& creator = Creator(kind);
        SCOPED_TRACE(creator.creatorName);
        EXPECT_EQ(creator.kind, kind);
        EXPECT_STREQ(creator.coClass.name, coClass);
        EXPECT_EQ(QString::fromLatin1(creator.creatorName), "Co" + QString::fromLatin1(coClass));
        EXPECT_EQ(QString::fromLatin1(creator.defaultInterface), "I" + QString::fromLatin1(coClass));
        for (const char* id : {creator.classId, creator.interfaceId}) {
            const QUuid uuid(QString::fromLatin1(id));
            // QUuid is null for text that it cannot parse, so this catches a malformed id too.
            EXPECT_FALSE(uuid.isNull()) << id;
            ids.insert(uuid);
        }
    }
    EXPECT_EQ(ids.size(), 8);
}

} // namespace
} // namespace qor::EconomyFacadeCreators
