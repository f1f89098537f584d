#include "CodeNumberDefinition.h"

#include "XmlError.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

QStringList ChildNames(const XmlNode& element)
{
    QStringList names;
    for (const XmlNode& child : element.ChildElements())
        names.append(child.LocalName());
    return names;
}

TEST(CodeNumberDefinitionTest, NewDocumentIsAnEmptyCodeNumberInUtf8)
{
    TCodeNumberDocument document = NewCodeNumber();
    EXPECT_EQ(document.Root().Node().Name(), QStringLiteral("CodeNumber"));
    EXPECT_TRUE(ChildNames(document.Root().Node()).isEmpty());
    EXPECT_FALSE(document.Root().SearchOnly());
    document.Root().SetName(QStringLiteral("Ö"));
    const QByteArray bytes = document.ToBytes();
    EXPECT_TRUE(bytes.startsWith(R"(<?xml version="1.0" encoding="UTF-8"?>)")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("<Name>\xc3\x96</Name>")) << bytes.constData();
}

TEST(CodeNumberDefinitionTest, SettersWriteChildrenInTheirFixedOrder)
{
    TCodeNumberDocument document = NewCodeNumber();
    TCodeNumberDefinition& definition = document.Root();
    definition.SetGetDisplay(QStringLiteral("gd"));
    definition.SetRegDisplay(QStringLiteral("rd"));
    TCodeNumberCheck first = definition.AddCheck();
    first.SetEvalCheck(QStringLiteral("e1"));
    first.SetName(QStringLiteral("n1"));
    first.SetRegCheck(QStringLiteral("r1"));
    definition.SetGetBirthDate(QStringLiteral("gb"));
    definition.SetRegSex(QStringLiteral("rs"));
    definition.SetName(QStringLiteral("XX"));
    definition.SetGetCodeNumber(QStringLiteral("gc"));
    definition.AddCheck().SetName(QStringLiteral("n2"));
    definition.SetRegBirthDate(QStringLiteral("rb"));
    definition.SetGetSex(QStringLiteral("gs"));
    definition.SetRegCodeNumber(QStringLiteral("rc"));

    EXPECT_EQ(ChildNames(definition.Node()),
              (QStringList{"Name", "RegCodeNumber", "GetCodeNumber", "RegSex", "GetSex", "RegBirthDate", "GetBirthDate",
                           "CodeNumberCheck", "CodeNumberCheck", "RegDisplay", "GetDisplay"}));
    EXPECT_EQ(ChildNames(first.Node()), (QStringList{"Name", "RegCheck", "EvalCheck"}));
    ASSERT_EQ(definition.CheckCount(), 2);
    EXPECT_EQ(definition.Check(0).Name(), QStringLiteral("n1"));
    EXPECT_EQ(definition.Check(1).Name(), QStringLiteral("n2"));
}

TEST(CodeNumberDefinitionTest, SettingAChildTwiceReplacesItsText)
{
    TCodeNumberDocument document = NewCodeNumber();
    document.Root().SetRegSex(QStringLiteral("a"));
    document.Root().SetRegSex(QStringLiteral("b"));
    EXPECT_EQ(document.Root().RegSex(), QStringLiteral("b"));
    EXPECT_EQ(document.Root().Node().ChildElements(QStringLiteral("RegSex")).size(), 1);
}

TEST(CodeNumberDefinitionTest, RoundTripKeepsEveryChild)
{
    TCodeNumberDocument written = NewCodeNumber();
    TCodeNumberDefinition& out = written.Root();
    out.SetName(QStringLiteral("SE"));
    out.SetRegCodeNumber(QStringLiteral("^(\\d+)$"));
    out.SetGetCodeNumber(QStringLiteral("atom(1) + 'x' < 'y'"));
    out.SetRegSex(QStringLiteral("rs"));
    out.SetGetSex(QStringLiteral("gs"));
    out.SetRegBirthDate(QStringLiteral("rb"));
    out.SetGetBirthDate(QStringLiteral("gb"));
    TCodeNumberCheck check = out.AddCheck();
    check.SetName(QStringLiteral("Check digit"));
    check.SetRegCheck(QStringLiteral("rk"));
    check.SetEvalCheck(QStringLiteral("a & b"));
    out.SetRegDisplay(QStringLiteral("rd"));
    out.SetGetDisplay(QStringLiteral("gd"));

    TCodeNumberDocument read = LoadCodeNumberDefinition(QStringLiteral("SE"), true, written.ToString());
    const TCodeNumberDefinition& in = read.Root();
    EXPECT_EQ(in.Name(), QStringLiteral("SE"));
    EXPECT_EQ(in.RegCodeNumber(), QStringLiteral("^(\\d+)$"));
    EXPECT_EQ(in.GetCodeNumber(), QStringLiteral("atom(1) + 'x' < 'y'"));
    EXPECT_EQ(in.RegSex(), QStringLiteral("rs"));
    EXPECT_EQ(in.GetSex(), QStringLiteral("gs"));
    EXPECT_EQ(in.RegBirthDate(), QStringLiteral("rb"));
    EXPECT_EQ(in.GetBirthDate(), QStringLiteral("gb"));
    ASSERT_EQ(in.CheckCount(), 1);
    EXPECT_EQ(in.Check(0).Name(), QStringLiteral("Check digit"));
    EXPECT_EQ(in.Check(0).RegCheck(), QStringLiteral("rk"));
    EXPECT_EQ(in.Check(0).EvalCheck(), QStringLiteral("a & b"));
    EXPECT_EQ(in.RegDisplay(), QStringLiteral("rd"));
    EXPECT_EQ(in.GetDisplay(), QStringLiteral("gd"));
    EXPECT_TRUE(in.SearchOnly());
}

TEST(CodeNumberDefinitionTest, ReadsChildrenByNameInAnyOrderWithoutAddingAbsentOnes)
{
    const XmlDocument document = XmlDocument::ParseText(
        QStringLiteral("<CodeNumber><GetDisplay>gd</GetDisplay><CodeNumberCheck><EvalCheck>e</EvalCheck><Name>n</Name>"
                       "</CodeNumberCheck><Other/><Name>LV</Name></CodeNumber>"));
    const TCodeNumberDefinition definition = GetCodeNumberDefinition(document);
    EXPECT_EQ(definition.Name(), QStringLiteral("LV"));
    EXPECT_EQ(definition.GetDisplay(), QStringLiteral("gd"));
    EXPECT_EQ(definition.RegDisplay(), QString());
    ASSERT_EQ(definition.CheckCount(), 1);
    EXPECT_EQ(definition.Check(0).Name(), QStringLiteral("n"));
    EXPECT_EQ(definition.Check(0).EvalCheck(), QStringLiteral("e"));
    EXPECT_EQ(ChildNames(definition.Node()), (QStringList{"GetDisplay", "CodeNumberCheck", "Other", "Name"}));
}

TEST(CodeNumberDefinitionTest, LoadingSetsTheTypeNameAndSearchOnlyOfTheRow)
{
    const QString text = QStringLiteral("<CodeNumber><RegSex>x</RegSex><Name>Old</Name></CodeNumber>");
    for (const bool searchOnly : {false, true}) {
        TCodeNumberDocument document = LoadCodeNumberDefinition(QStringLiteral("New"), searchOnly, text);
        EXPECT_EQ(document.Root().Name(), QStringLiteral("New"));
        EXPECT_EQ(document.Root().SearchOnly(), searchOnly);
        EXPECT_EQ(ChildNames(document.Root().Node()), (QStringList{"RegSex", "Name"}));
    }
}

TEST(CodeNumberDefinitionTest, RefusesDocumentsThatAreNoDefinition)
{
    for (const char* text : {"<Other><Name>SE</Name></Other>", "<CodeNumber>", ""}) {
        EXPECT_THROW(LoadCodeNumberDefinition(QStringLiteral("SE"), false, QString::fromUtf8(text)), XmlError) << text;
    }
    TCodeNumberDocument document = NewCodeNumber();
    EXPECT_THROW(document.Root().Check(0), XmlError);
}

} // namespace
} // namespace qor
