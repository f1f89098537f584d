/*
 * Builds article documents through the typed binding, writes them to text and loads that text
 * again, so the assertions hold for what a stored document gives back. Document tests start from a
 * new document or a literal text and reach articles through the root by index. The last two tests
 * need no XML: one fills and clears a copy list, the other follows the lifetime of a
 * reference-counted article.
 */
#include "PrescSvArticle.h"
#include "PrescSvArticleDataXML.h"
#include "XmlError.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

QStringList ChildNames(const TXMLArticle& article)
{
    QStringList names;
    for (const XmlNode& child : article.Node().ChildElements())
        names << child.LocalName();
    return names;
}

TEST(ArticleDataTest, ANewDocumentIsTheDeclarationAndAnEmptyRoot)
{
    IXMLPrescSvArticleData document = NewPrescSvArticleData();
    EXPECT_EQ(document.Root().Count(), 0);
    const QString text = document.ToString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<PrescSvArticleData/>"))) << text.toStdString();
}

TEST(ArticleDataTest, ChildrenFollowTheOrderOfSettingAndOnlyWhatWasSet)
{
    IXMLPrescSvArticleData document = NewPrescSvArticleData();
    TXMLArticle first = document.Root().Add();
    first.SetNplPackID(QStringLiteral("19700101100011"));
    first.SetQuantity(0);
    TXMLArticle second = document.Root().Add();
    second.SetPackage(QStringLiteral("30 tablets"));
    second.SetArticleNo(QStringLiteral("123456"));
    second.SetNplPackID(QStringLiteral("19700101100012"));
    // Inserting at 0 moves the two articles added before to indexes 1 and 2, which is how they are
    // addressed after the reload.
    TXMLArticle inserted = document.Root().Insert(0);
    inserted.SetArticleNo(QStringLiteral("999"));

    IXMLPrescSvArticleData loaded = LoadPrescSvArticleData(document.ToString());
    TXMLPrescSvArticleData root = loaded.Root();
    ASSERT_EQ(root.Count(), 3);
    EXPECT_EQ(ChildNames(root.Article(0)), QStringList{"ArticleNo"});
    EXPECT_EQ(ChildNames(root.Article(1)), (QStringList{"NplPackID", "Quantity"}));
    EXPECT_EQ(ChildNames(root.Article(2)), (QStringList{"Package", "ArticleNo", "NplPackID"}));
    EXPECT_TRUE(root.Article(1).HasQuantity());
    // A stored 0 and an absent Quantity both read as 0, so only HasQuantity tells article 1 from
    // article 2.
    EXPECT_EQ(root.Article(1).Quantity(), 0);
    EXPECT_EQ(root.Article(1).Node().FirstChildElement(QStringLiteral("Quantity")).Text(), QStringLiteral("0"));
    EXPECT_FALSE(root.Article(2).HasQuantity());
    EXPECT_EQ(root.Article(2).Quantity(), 0);
    EXPECT_EQ(ChildNames(root.Article(2)).size(), 3) << "reading an absent element does not add it";
    EXPECT_EQ(root.Article(2).Package(), QStringLiteral("30 tablets"));
}

TEST(ArticleDataTest, TextThatIsNoArticleDataDocumentIsRefused)
{
    EXPECT_THROW(LoadPrescSvArticleData(QStringLiteral("<Other/>")), XmlError);
    // An unclosed root is refused while parsing, whereas "<Other/>" is well-formed and fails on
    // its root name.
    EXPECT_THROW(LoadPrescSvArticleData(QStringLiteral("<PrescSvArticleData>")), XmlError);
    // Loading does not look at the values: "two" passes here and throws only when Quantity is
    // read.
    IXMLPrescSvArticleData bad = LoadPrescSvArticleData(
        QStringLiteral("<PrescSvArticleData><Article><Quantity>two</Quantity></Article></PrescSvArticleData>"));
    EXPECT_THROW(bad.Root().Article(0).Quantity(), XmlError);
    EXPECT_THROW(bad.Root().Article(1), XmlError);
}

TEST(ArticleDataTest, TheCopyListKeepsTheOrderOfAddingUntilCleared)
{
    TCopyAidList list;
    // The sort orders go in as 2, then 1, so a list that sorted itself would fail the index checks
    // below.
    list.Add(11, 2, QStringLiteral("A"));
    list.Add(7, 1, QStringLiteral("P"));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(0).DataRowID, 11);
    EXPECT_EQ(list.Items(1).SortOrder, 1);
    EXPECT_EQ(list.Items(1).RegType, QStringLiteral("P"));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(ArticleDataTest, AnArticleLivesAsLongAsAReferenceToIt)
{
    // A weak pointer does not keep the article alive, so it expires when the inner block releases
    // the only strong reference.
    std::weak_ptr<TZVArticle> watch;
    {
        IZVArticle article = CoArticle::Create();
        watch = article;
        EXPECT_TRUE(article->Name.isEmpty());
        EXPECT_EQ(article->Price, 0);
        EXPECT_FALSE(article->DispenseBefore.isValid());
    }
    EXPECT_TRUE(watch.expired());
}

} // namespace
} // namespace qor
