#include "MessageBounds.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace qor {
namespace {

QString Repeated(const QString& part, qint64 times)
{
    return part.repeated(times);
}

QString Element(int attributes)
{
    QString element = QStringLiteral("<E");
    for (int i = 0; i < attributes; ++i)
        element += QStringLiteral(" a%1=\"v\"").arg(i);
    return element + QStringLiteral("/>");
}

QString Nested(int depth)
{
    return Repeated(QStringLiteral("<N>"), depth) + Repeated(QStringLiteral("</N>"), depth);
}

QString Message(const QString& body)
{
    return QStringLiteral("<QorMessage><Body><QorReport>%1</QorReport></Body></QorMessage>").arg(body);
}

TEST(MessageBoundsTest, MarkupWithinTheBoundsPassesAndEachBoundIsHeldExactly)
{
    const struct {
        const char* name;
        QString markup;
        bool refused;
    } cases[] = {
        {"a plain message", Message(QStringLiteral("<Text a=\"1\" b='2'>x = y</Text>")), false},
        {"'=', '<' and '>' in values, comments, CDATA and instructions are no markup",
         Message(QStringLiteral("<T a=\"x=y>z\"/><!-- <a b=c> --><![CDATA[<x y=z>]]><?pi <a=b>?>")), false},
        {"attributes of one element at the bound", Message(Element(kMaxMessageElementAttributes)), false},
        {"one attribute over it", Message(Element(kMaxMessageElementAttributes + 1)), true},
        {"nesting at the bound", Nested(kMaxMessageDepth), false},
        {"one level deeper", Nested(kMaxMessageDepth + 1), true},
        {"elements at the bound", Repeated(QStringLiteral("<e/>"), kMaxMessageElements), false},
        {"one element more", Repeated(QStringLiteral("<e/>"), kMaxMessageElements + 1), true},
        {"attributes over the total on small elements", Repeated(Element(10), kMaxMessageAttributes / 10) + Element(1), true},
    };
    for (const auto& test : cases)
        EXPECT_EQ(MessageBoundsExceeded(test.markup).has_value(), test.refused) << test.name;
}

TEST(MessageBoundsTest, HugeMarkupIsJudgedInOnePass)
{
    const QString manyAttributes = Message(Element(150000));
    const QString manyElements = Repeated(QStringLiteral("<e/>"), 4000000);
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(MessageBoundsExceeded(manyAttributes).has_value());
    EXPECT_TRUE(MessageBoundsExceeded(manyElements).has_value());
    EXPECT_LT(timer.elapsed(), 1000);
}

} // namespace
} // namespace qor
