/*
 * Tests what the line base does by itself, through PlainLine, which adds just two overrides so
 * that a line can be created. Most tests set the line's public fields and callbacks directly and
 * read back fields, print rows or templates. Those on ATC codes and interactions ask a drug
 * service fixture filled from AtcCatalogue, so their expected values depend on the records added
 * there.
 */
#include "FramePrescriptionBase.h"

#include "DataSetField.h"
#include "FramePrescriptionInteraction.h"
#include "LineFixture.h"

#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace sil;

// The base's own behaviour, with the two operations every line must have.
class PlainLine : public TZVPrescriptionBase {
public:
    void ActivateLine() override {}
    qint64 GetCost() override { return 0; }
};

// Drug "1" has two ATC records, "2" none; "1" interacts with "3" (D2).
SilCatalogue AtcCatalogue()
{
    SilCatalogue catalogue;
    const auto addDrug = [&](const char* id, const QString& atcCode) {
        // The other ids and the name follow from the one given: "1" becomes "Drug 1" and "npl1".
        Drug drug;
        drug.drugId = QLatin1String(id);
        drug.tradeName = QStringLiteral("Drug ") + drug.drugId;
        DistributedDrug distributed;
        distributed.drugId = drug.drugId;
        distributed.nplId = QStringLiteral("npl") + drug.drugId;
        catalogue.AddDrug(drug, atcCode, distributed, {});
    };
    addDrug("1", QStringLiteral("N02BE01"));
    addDrug("2", QString());
    addDrug("3", QStringLiteral("B01AA03"));
    // Two records under one code are what make drug "1" return the same code twice in the list
    // test; removing one changes that result.
    catalogue.AddAtc({QStringLiteral("N02BE01"), 5, QStringLiteral("Paracetamol")});
    catalogue.AddAtc({QStringLiteral("N02BE01"), 5, QStringLiteral("Paracetamol, combinations")});
    catalogue.AddAtc({QStringLiteral("B01AA03"), 5, QStringLiteral("Warfarin")});
    // The interaction test expects its class D2 from this record, which names drugs "1" and "3".
    catalogue.AddInteraction({{2, {QStringLiteral("1"), QStringLiteral("3")}, 1, QStringLiteral("D")}, {}});
    return catalogue;
}

TEST(PrescriptionLineBaseTest, ModifiedIsSignalledOnlyOnceChangeNotifyIsSet)
{
    PlainLine line;
    int modified = 0;
    line.OnModified = [&] { ++modified; };
    // The handler is already set here, so a count of 0 shows that ChangeNotify holds the signal
    // back, not that nobody listens.
    line.DoModified();
    EXPECT_EQ(modified, 0);
    line.ChangeNotify = true;
    line.DoModified();
    EXPECT_EQ(modified, 1);
}

TEST(PrescriptionLineBaseTest, PrintRowTakesTheStrengthTextOrTheNumberWithItsUnit)
{
    struct Case {
        QString strengthText;
        QString expected;
    };
    // The number and unit are filled in for both cases, so the second one proves that the text
    // takes precedence over them.
    for (const Case& c :
         {Case{QString(), QStringLiteral("0.5 mg")}, Case{QStringLiteral("5 mg/ml"), QStringLiteral("5 mg/ml")}}) {
        PlainLine line;
        line.DrugName = QStringLiteral("Alfadrin");
        line.Form = QStringLiteral("Tablett");
        line.FormCode = QStringLiteral("TAB");
        line.StrengthNumeric = 0.5;
        line.StrengthUnit = QStringLiteral("mg");
        line.StrengthText = c.strengthText;
        auto print = test::RowsWithFields({{"Name"}, {"Form"}, {"FormCode"}, {"Strength"}});
        line.AddToPrintData(*print);
        ASSERT_EQ(print->RecordCount(), 1);
        // Browse means that the row was posted; a row left open would still be in insert.
        EXPECT_EQ(print->State(), DataSetState::Browse);
        EXPECT_EQ(print->FieldByName(QStringLiteral("Strength")).AsString(), c.expected);
        EXPECT_EQ(print->FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Alfadrin"));
        EXPECT_EQ(print->FieldByName(QStringLiteral("FormCode")).AsString(), QStringLiteral("TAB"));
    }
}

TEST(PrescriptionLineBaseTest, PeriodLettersAndKindsMatchOnlyUpperCaseLetters)
{
    const QList<std::pair<QString, int>> cases{{"D", 1}, {"W", 2}, {"M", 3}, {"d", 0}, {"", 0}, {"Y", 0}};
    for (const auto& [letter, kind] : cases)
        EXPECT_EQ(TZVPrescriptionBase::PeriodKindFromLetter(letter), kind) << letter.toStdString();
    // Going from kind to letter and back must give the same kind, so the two mappings cannot drift
    // apart. The kinds 0 and 4 below lie just outside the range on either side and give no letter.
    for (int kind = 1; kind <= 3; ++kind)
        EXPECT_EQ(TZVPrescriptionBase::PeriodKindFromLetter(TZVPrescriptionBase::PeriodLetterFromKind(kind)), kind);
    EXPECT_TRUE(TZVPrescriptionBase::PeriodLetterFromKind(0).isEmpty());
    EXPECT_TRUE(TZVPrescriptionBase::PeriodLetterFromKind(4).isEmpty());
}

TEST(PrescriptionLineBaseTest, ClassColoursFollowTheClassText)
{
    const QColor cream(0xFF, 0xFB, 0xF0);
    const QColor gray(0x80, 0x80, 0x80);
    struct Case {
        int kind;
        const char* text;
        QColor colour;
    };
    // The near misses matter most. B:1 and B:3 share a letter but not a colour, so the digit
    // counts for pregnancy; I, II, III and IVb begin alike, so a test for a shorter class must not
    // catch a longer one. Text that fits no class gives white for pregnancy and lactation, while
    // an empty interaction class gives cream.
    const Case cases[] = {
        {ckInteraction, "D4", Qt::red},   {ckInteraction, "C1", Qt::yellow}, {ckInteraction, "B2", cream},
        {ckInteraction, "", cream},       {ckPregnancy, "A", gray},          {ckPregnancy, "B:1", cream},
        {ckPregnancy, "B:3", Qt::yellow}, {ckPregnancy, "D", Qt::red},       {ckPregnancy, "X", Qt::white},
        {ckLactation, "I", gray},         {ckLactation, "II", cream},        {ckLactation, "III", Qt::red},
        {ckLactation, "IVb", Qt::yellow}, {ckLactation, "ivb", Qt::white},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassButtonColour(c.kind, QLatin1String(c.text)).rgb(), QColor(c.colour).rgb()) << c.kind << " " << c.text;
}

TEST(PrescriptionLineBaseTest, ClassButtonIsDrawnOnItsColourInAFrame)
{
    QToolButton button;
    TZVPrescriptionBase::DrawClassButton(ckPregnancy, QStringLiteral("B:3"), button);
    EXPECT_EQ(button.size(), QSize(60, 30));
    // The glyph is 6 pixels smaller than the button in both directions. Its size is asserted
    // before the pixels are read, since the positions below hold for 54 x 24 alone: (26, 20) must
    // show the background, clear of the text, and (0, 0) and (53, 23) are opposite corners of the
    // frame.
    const QImage glyph = button.icon().pixmap(QSize(54, 24)).toImage();
    ASSERT_EQ(glyph.size(), QSize(54, 24));
    EXPECT_EQ(glyph.pixelColor(26, 20).rgb(), QColor(Qt::yellow).rgb());
    EXPECT_EQ(glyph.pixelColor(0, 0).rgb(), QColor(Qt::black).rgb());
    EXPECT_EQ(glyph.pixelColor(53, 23).rgb(), QColor(Qt::black).rgb());
}

TEST(PrescriptionLineBaseTest, AtcCodesComeFromTheDrugService)
{
    test::DrugServiceFixture service(AtcCatalogue());
    PlainLine line;
    line.DrugService = service.Proxy();
    EXPECT_EQ(line.GetFirstAtcCode(QStringLiteral("1")), QStringLiteral("N02BE01"));
    // The list keeps duplicates and ends each code with a comma, the last one too, while the first
    // code comes back bare.
    EXPECT_EQ(line.GetAtcCodeList(QStringLiteral("1")), QStringLiteral("N02BE01,N02BE01,"));
    // Drug "2" is in the catalogue but has no code, so this covers a known drug without records,
    // where not even a comma is returned.
    EXPECT_TRUE(line.GetFirstAtcCode(QStringLiteral("2")).isEmpty());
    EXPECT_TRUE(line.GetAtcCodeList(QStringLiteral("2")).isEmpty());
}

TEST(PrescriptionLineBaseTest, InteractionStateIsTheInteractionFramesSummary)
{
    test::DrugServiceFixture service(AtcCatalogue());
    TZVPrescriptionInteraction interactions;
    interactions.SetProxy(service.Proxy());
    // The rows have the two fields but no records, so the first check below runs with nothing to
    // interact with.
    interactions.SetCurrentDrugs(test::RowsWithFields({{"NplID"}, {"ATCCode"}}));
    PlainLine line;
    line.InteractionFrame = &interactions;

    line.UpdateInteractionState(QStringLiteral("1"));
    EXPECT_FALSE(line.HasInteraction) << "no current drugs yet";

    // The drug goes straight into the frame's list, with no dataset row behind it. The line keeps
    // its last result in its own fields, so it has to be updated again to see the change.
    interactions.CurrentDrugList().Add(QStringLiteral("3"), QStringLiteral("Drug 3"), QStringLiteral("B01AA03"));
    line.UpdateInteractionState(QStringLiteral("1"));
    EXPECT_TRUE(line.HasInteraction);
    EXPECT_EQ(line.InteractionClass, QStringLiteral("D2"));
}

TEST(PrescriptionLineBaseTest, WarningAndAttentionChecksAskTheHostWithTheAtcCodeList)
{
    PlainLine line;
    line.AtcCodeList = QStringLiteral("N02BE01,");
    // With no callback set the checks leave both flags false instead of failing.
    line.CheckWarnings();
    line.CheckAttentions();
    EXPECT_FALSE(line.HasWarning);
    EXPECT_FALSE(line.HasAttention);

    QStringList asked;
    line.OnCheckWarnings = [&](const QString& codes) {
        asked << codes;
        return true;
    };
    line.OnCheckAttentions = [&](const QString& codes) {
        asked << codes;
        // For "N02BE01," this answers false while the warnings callback answers true, so swapped
        // callbacks or flags would show up below.
        return codes.startsWith("B");
    };
    line.CheckWarnings();
    line.CheckAttentions();
    EXPECT_TRUE(line.HasWarning);
    EXPECT_FALSE(line.HasAttention);
    // Each check asks once and hands over the list unchanged, including the comma at its end.
    EXPECT_EQ(asked, QStringList({"N02BE01,", "N02BE01,"}));
}

TEST(PrescriptionLineBaseTest, TemplateTakesTheLineAndTheIdsOfItsOwnTemplate)
{
    PlainLine line;
    line.SetDrugID(QStringLiteral("1"));
    line.NplID = QStringLiteral("npl1");
    line.DrugName = QStringLiteral("Alfadrin");
    line.StrengthText = QStringLiteral("500 mg");
    line.Form = QStringLiteral("Tablett");
    line.AtcCode = QStringLiteral("N02BE01");

    // The line has no template of its own yet, which gives the item id 0.
    IZVPrescTemplate fresh = line.FillTemplate();
    EXPECT_EQ(fresh->ItemID, 0);
    EXPECT_EQ(fresh->DrugID, QStringLiteral("1"));
    EXPECT_EQ(fresh->NplID, QStringLiteral("npl1"));
    EXPECT_EQ(fresh->Strength, QStringLiteral("500 mg"));
    EXPECT_EQ(fresh->DrugName, QStringLiteral("Alfadrin"));
    EXPECT_EQ(fresh->AtcCode, QStringLiteral("N02BE01"));

    line.Template = CoPrescTemplate::Create();
    line.Template->ItemID = 12;
    line.Template->ParentItemID = 7;
    IZVPrescTemplate stored = line.FillTemplate();
    // The result is a new object that takes over the two ids, so filling it in does not alter the
    // template the line holds.
    EXPECT_NE(stored, line.Template);
    EXPECT_EQ(stored->ItemID, 12);
    EXPECT_EQ(stored->ParentItemID, 7);
}

TEST(PrescriptionLineBaseTest, ShowEventsNameTheLineOrItsDrug)
{
    PlainLine line;
    line.SetDrugID(QStringLiteral("7"));
    // These two calls come before any handler is set and must pass quietly; the handlers are then
    // assigned and the same calls repeated.
    line.DoShowInteraction();
    line.DoShowWarnings();
    QString shownDrug;
    TZVPrescriptionBase* warningsOf = nullptr;
    QString info;
    line.OnShowInteraction = [&](const QString& drugId) { shownDrug = drugId; };
    line.OnShowWarnings = [&](TZVPrescriptionBase* sender) { warningsOf = sender; };
    line.OnShowDrugInfo = [&](const QString& text) { info = text; };
    line.DoShowInteraction();
    line.DoShowWarnings();
    line.DoShowDrugInfo(QStringLiteral("rubrik-GRA"));
    EXPECT_EQ(shownDrug, QStringLiteral("7"));
    // The warnings handler receives the line itself, where the interaction handler gets just the
    // drug id.
    EXPECT_EQ(warningsOf, &line);
    EXPECT_EQ(info, QStringLiteral("rubrik-GRA"));
}

} // namespace
} // namespace qor
