#include "FacadeErrorTexts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace qor {
namespace {

// The server codes the programs knew when one table held them all, with their texts, frozen in
// KnownErrorTexts.json: the areas' own sources still give each of them this text, byte for byte.
QJsonArray KnownTexts()
{
    QFile file(QStringLiteral(QOR_KNOWN_ERROR_TEXTS));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

TEST(FacadeErrorTextListTest, TheProgramsKnowEveryCodeWithItsText)
{
    std::map<int, std::string> known;
    for (const FacadeErrorText& text : FacadeErrorTexts())
        known.emplace(text.code, text.text);
    const QJsonArray expected = KnownTexts();
    ASSERT_FALSE(expected.isEmpty()) << QOR_KNOWN_ERROR_TEXTS << " is missing or no list";
    for (const QJsonValue& entry : expected) {
        const int code = entry[QLatin1String("code")].toInt();
        const std::string text = entry[QLatin1String("text")].toString().toStdString();
        const auto found = known.find(code);
        if (found == known.end()) {
            ADD_FAILURE() << "code " << code << " has no text";
            continue;
        }
        EXPECT_EQ(found->second, text) << "code " << code;
        EXPECT_EQ(FacadeErrorMessage(code).toStdString(), text) << "code " << code;
    }
}

} // namespace
} // namespace qor
