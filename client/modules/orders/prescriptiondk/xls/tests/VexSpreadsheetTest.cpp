/*
 * Checks VEXDummy against small fixture workbooks: conversion of cells, matching of keys, the
 * record limit, refusal of faulty workbooks and the choice of the file. Most tests share the
 * fixture class, which reads VEX.xls anew for each test. The refusal and place tests build their
 * own source in a temporary folder, because there the path itself is under test. Scripted dialogs
 * stand in for the message box throughout, and their call list shows whether a workbook was
 * refused.
 */
#include "VexSpreadsheet.h"

#include "ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor::vex {
namespace {

const QString kFixtures = QStringLiteral(QOR_VEX_FIXTURES);

QString Fixture(const QString& name)
{
    return QDir(kFixtures).filePath(name);
}

// Keeps order and repeats, so the comparisons below also check that records come in sheet order.
QStringList IdsOf(const ArrayOfDrug& drugs)
{
    QStringList ids;
    for (const Drug& drug : drugs)
        ids.append(drug.VEXDrugId);
    return ids;
}

class VexSpreadsheetTest : public ::testing::Test {
protected:
    // Must stay above the source: the constructor of VEXDummy may already show a message, and
    // members are built in the order they are declared.
    test::ScriptedDialogs dialogs;
    VEXDummy source{Fixture(QStringLiteral("VEX.xls")), QStringLiteral("/nonexistent")};
};

TEST_F(VexSpreadsheetTest, DrugRowsBecomeDrugs)
{
    ASSERT_TRUE(dialogs.Calls().empty()) << dialogs.Calls().front().text.toStdString();
    const std::optional<Drug> analgin = source.getDrugByDrugId(QStringLiteral("28100001"));
    ASSERT_TRUE(analgin);
    EXPECT_EQ(analgin->TradeName, QStringLiteral("Analgin"));
    EXPECT_EQ(analgin->CompanyName, QStringLiteral("Nordvik Pharma"));
    EXPECT_EQ(analgin->AtcCode, QStringLiteral("N02BE01"));
    EXPECT_FLOAT_EQ(analgin->StrengthNumeric, 500);
    EXPECT_EQ(analgin->StrengthText, QStringLiteral("500 mg"));
    EXPECT_EQ(analgin->FormTextShort, QStringLiteral("TAB"));
    EXPECT_TRUE(analgin->Substitution);
    EXPECT_TRUE(analgin->PrescNotNeeded);
    EXPECT_FALSE(analgin->Narcotic);
    // An empty cell becomes an empty text and is no fault.
    EXPECT_TRUE(analgin->DeliveryCode.isEmpty());

    // An id stored as a number, a Boolean stored as the text TRUE.
    const std::optional<Drug> cardiol = source.getDrugByDrugId(QStringLiteral("28100002"));
    ASSERT_TRUE(cardiol);
    EXPECT_TRUE(cardiol->Substitution);
    EXPECT_TRUE(cardiol->WarningPregnancy && cardiol->Interaction && cardiol->DosDispensable && cardiol->BenefitClause);
    EXPECT_FALSE(cardiol->EuroMedic);

    const std::optional<Drug> somnol = source.getDrugByDrugId(QStringLiteral("28100004"));
    ASSERT_TRUE(somnol);
    EXPECT_TRUE(somnol->Narcotic && somnol->WarningTraffic && somnol->WarningLactation && somnol->EuroMedic);
    EXPECT_FLOAT_EQ(somnol->StrengthNumeric, 7.5f);
}

TEST_F(VexSpreadsheetTest, NamesAndAtcCodesMatchAsTheWildcardSays)
{
    struct Case {
        const char* key;
        QStringList ids;
    };
    // The expected ids stand in sheet order. Id 281 is named "cARDIOL mite", so "ca%" and "card%"
    // find it despite its letter case, but "cardiol" does not, as the whole name differs.
    const Case byName[] = {
        {"ca%", {"28100002", "281"}}, // any letter case, only at the start
        {"card%", {"28100002", "281"}},
        {"cardiol", {"28100002"}}, // without the wildcard the whole name
        {"ardiol%", {}},
        {"%", {"28100001", "28100002", "281", "28100004", "28100005"}},
    };
    for (const Case& c : byName)
        EXPECT_EQ(IdsOf(source.getDrugsByTradeName(QString::fromUtf8(c.key))), c.ids) << c.key;

    // 28100005 is found by "C07AB%" but not by "C07AB02". A search that cut the full code to
    // "C07AB0" and matched it as a prefix could return more than the two drugs expected.
    const Case byAtc[] = {
        {"C07AB%", {"28100002", "281", "28100005"}},
        {"C07AB02", {"28100002", "281"}}, // a full code is not cut to its first six characters
        {"n05%", {"28100004"}},
    };
    for (const Case& c : byAtc)
        EXPECT_EQ(IdsOf(source.getDrugsByAtcCode(QString::fromUtf8(c.key))), c.ids) << c.key;
}

TEST_F(VexSpreadsheetTest, ADrugIdFindsOnlyThatDrug)
{
    EXPECT_EQ(source.getDrugByDrugId(QStringLiteral("281"))->TradeName, QStringLiteral("cARDIOL mite"));
    // "28" begins several ids in the sheet, yet finds none: an id is compared whole.
    EXPECT_FALSE(source.getDrugByDrugId(QStringLiteral("28")));
    // The wildcard has no meaning in an id; as a prefix this one would match 28100001.
    EXPECT_FALSE(source.getDrugByDrugId(QStringLiteral("2810000%")));
    // "2810000" is also the start of 28100001, which has two dosage patterns of its own. A prefix
    // match would therefore give more than one.
    EXPECT_EQ(source.getDosagePattern(QStringLiteral("2810000")).size(), 1);

    // An unknown id leaves no gap, so three ids give two entries and positions do not line up with
    // the request. The result follows the order asked for: 28100004 comes first although 281
    // stands earlier in the sheet.
    const QList<std::optional<Drug>> list = source.getDrugsByDrugIdList(
        {QStringLiteral("28100004"), QStringLiteral("unknown"), QStringLiteral("281")});
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0)->TradeName, QStringLiteral("Somnol"));
    EXPECT_EQ(list.at(1)->VEXDrugId, QStringLiteral("281"));
}

TEST_F(VexSpreadsheetTest, AListOfIdsGivesEveryRowOfARepeatedId)
{
    VEXDummy repeated{Fixture(QStringLiteral("VEXRepeatedId.xls")), QStringLiteral("/nonexistent")};
    ASSERT_TRUE(dialogs.Calls().empty()) << dialogs.Calls().front().text.toStdString();
    const QList<std::optional<Drug>> list = repeated.getDrugsByDrugIdList({QStringLiteral("28100001")});
    // One id gives two entries here, so the result can also be longer than the request. The single
    // lookup below takes the first row, 500 mg.
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0)->StrengthText, QStringLiteral("500 mg"));
    EXPECT_EQ(list.at(1)->StrengthText, QStringLiteral("250 mg"));
    EXPECT_EQ(repeated.getDrugByDrugId(QStringLiteral("28100001"))->StrengthText, QStringLiteral("500 mg"));
}

TEST_F(VexSpreadsheetTest, ABlankIdEndsTheSheet)
{
    // Reading stops before the first row with a blank id, so this drug must be missing both by id
    // and by name.
    EXPECT_FALSE(source.getDrugByDrugId(QStringLiteral("28100009")));
    EXPECT_TRUE(source.getDrugsByTradeName(QStringLiteral("Hidden")).isEmpty());
}

TEST_F(VexSpreadsheetTest, ArticlesAndPatterns)
{
    const ArrayOfArticle articles = source.getArticlesByVEXDrugID(QStringLiteral("28100002"));
    ASSERT_EQ(articles.size(), 1);
    const Article& cardiol = articles.first();
    EXPECT_EQ(cardiol.ArticleNo, 410011);
    EXPECT_FLOAT_EQ(cardiol.PackageSizeNumeric, 100);
    EXPECT_EQ(cardiol.PackageSizeText, QStringLiteral("100 stk"));
    EXPECT_EQ(cardiol.PackageText, QStringLiteral("glas"));
    EXPECT_EQ(cardiol.PriceGroup, QStringLiteral("2"));
    EXPECT_FLOAT_EQ(cardiol.PriceTotal, 132);
    // Agrees with the other fields: 132 for 100 pieces is 1.32 each.
    EXPECT_FLOAT_EQ(cardiol.PriceUnit, 1.32f);
    EXPECT_FLOAT_EQ(cardiol.PriceCheapest, 99);
    EXPECT_EQ(source.getArticlesByTradeName(QStringLiteral("analgin%")).size(), 1);
    EXPECT_EQ(source.getArticlesByAtcCode(QStringLiteral("C07AB02")).first().ArticleNo, 410011);

    const ArrayOfDosagePattern dosages = source.getDosagePattern(QStringLiteral("28100001"));
    ASSERT_EQ(dosages.size(), 2);
    // Compares the whole record, so the fields without content must be empty or 0 too.
    EXPECT_EQ(dosages.at(1), (DosagePattern{2, QStringLiteral("2 tabletter ved behov"), {}, 0}));
    EXPECT_EQ(source.getIndicationPattern(QStringLiteral("28100002")),
              (ArrayOfIndicationPattern{{13, QStringLiteral("mod forhoejet blodtryk"), 0}}));
    // "2026.10" depends on a text cell: XlsSheet::Text would turn the number 2026.10 into
    // "2026.1".
    EXPECT_EQ(source.getVEXVersion(), (VEXVersion{"1001", "2026.12", "LMS027", "2026.11", "2026.10"}));
}

TEST_F(VexSpreadsheetTest, ASearchStopsAtThreeHundredRecords)
{
    EXPECT_EQ(source.getArticlesByTradeName(QStringLiteral("Bulk%")).size(), VEXDummy::kMaxRecords);
    // Counted from 0, BULK299 is the 300th id: the limit keeps the first records of the sheet and
    // drops the rest, for ATC codes as for names.
    EXPECT_EQ(source.getArticlesByAtcCode(QStringLiteral("V99")).last().VEXDrugId, QStringLiteral("BULK299"));
}

TEST_F(VexSpreadsheetTest, OnlyTheSampleProductTextAndNoInteractions)
{
    const ArrayOfFassText texts = source.getFassTextsByDrugId(QStringLiteral("anything"));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts.first().FassTextId, QStringLiteral("25"));
    EXPECT_TRUE(texts.first().IsPrescriptionRequired);
    EXPECT_TRUE(texts.first().Text.startsWith(QStringLiteral("<html>")));
    // VEXDummy declares none of these three searches; the answers come from its base class.
    EXPECT_TRUE(source.getInteractionsByDrugIdAgainstAll(QStringLiteral("28100001"), QStringLiteral("-")).isEmpty());
    EXPECT_TRUE(source.getDrugsGenericBySubstance(QStringLiteral("28100001")).isEmpty());
    EXPECT_TRUE(source.getAtcsByAtcCode(QStringLiteral("N02")).isEmpty());
}

// One faulty workbook and a part of the message it must cause. An empty fixture name stands for a
// plain text file that the test writes itself.
struct Refused {
    const char* fixture;
    const char* reason;
};

class RefusedWorkbookTest : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedWorkbookTest, IsNamedAndNothingOfItIsTaken)
{
    test::ScriptedDialogs dialogs;
    // The answer has to be queued before the source is made, because the message appears inside
    // its constructor.
    dialogs.AnswerMessage(mrOk);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("VEX.xls"));
    const QString fixture = QString::fromUtf8(GetParam().fixture);
    if (fixture.isEmpty()) {
        QFile text(path);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        // The file exists, so the refusal comes from the reader and not from the check for a
        // missing file.
        text.write("VEXDrugId;TradeName\n28100001;Analgin\n");
    } else {
        ASSERT_TRUE(QFile::copy(Fixture(fixture), path));
    }

    VEXDummy refused(path, QStringLiteral("/nonexistent"));

    // Exactly one message, even though a workbook could hold several faults: the first one ends
    // the reading.
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    const test::DialogCall& box = dialogs.Calls().front();
    EXPECT_EQ(box.type, MsgDlgType::mtError);
    EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(path))) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QString::fromUtf8(GetParam().reason))) << box.text.toStdString();
    // An empty path shows that the refused file is not kept as the source, and the searches below
    // that no rows read before the fault remain.
    EXPECT_TRUE(refused.WorkbookPath().isEmpty());
    EXPECT_TRUE(refused.getDrugsByTradeName(QStringLiteral("%")).isEmpty());
    EXPECT_FALSE(refused.getDrugByDrugId(QStringLiteral("28100001")));
    // LMS016 is the fixed answer; the good fixture says LMS027, so the two cannot be confused.
    EXPECT_EQ(refused.getVEXVersion()->VersionLMS, QStringLiteral("LMS016"));
}

// The three cases fail at different stages: converting a cell, looking up a sheet, and opening the
// file.
INSTANTIATE_TEST_SUITE_P(
    Workbooks, RefusedWorkbookTest,
    ::testing::Values(Refused{"VEXBadNumber.xls", "Sheet Drugs, row 3, column 5: \"fifty\" is not a number."},
                      Refused{"VEXNoArticles.xls", "Could not find worksheet Articles"}, Refused{"", "is no readable workbook"}));

TEST(VexSpreadsheetPlaceTest, WithoutAPathTheWorkbookBesideTheProgramServes)
{
    test::ScriptedDialogs dialogs;
    QTemporaryDir programFolder;
    EXPECT_EQ(VEXDummy(QString(), programFolder.path()).getVEXVersion(), (VEXVersion{"0.1", "0.2", "LMS016", "0.3", "0.4"}));
    // Having no workbook at all is a normal state: fixed values and no message, unlike a workbook
    // that is refused.
    EXPECT_TRUE(dialogs.Calls().empty());

    const QString beside = QDir(programFolder.path()).filePath(QStringLiteral("VEX.xls"));
    ASSERT_TRUE(QFile::copy(Fixture(QStringLiteral("VEX.xls")), beside));
    // Both an empty path and one that names no file lead to the program folder. Each round makes a
    // new source, since the workbook is read only on construction.
    for (const QString& path : {QString(), programFolder.filePath(QStringLiteral("missing.xls"))}) {
        VEXDummy source(path, programFolder.path());
        EXPECT_EQ(source.WorkbookPath(), beside);
        EXPECT_EQ(source.getVEXVersion()->VersionId, QStringLiteral("1001"));
    }
}

} // namespace
} // namespace qor::vex
