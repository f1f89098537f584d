#include "FramePrescriptionDkInteraction.h"

#include "ChildControls.h"
#include "DataSetField.h"
#include "PrescDkFacade.h"
#include "PrescriptionDkSettings.h"
#include "RegItem.h"

#include <QRadioButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace qor::vex {
namespace {

// Drugs "1" to "5"; "1" interacts with "2" (B1), "3" (D2) and "4" (C4). Counts the questions.
class GradedDrugDatabase final : public vexWebSoap {
public:
    GradedDrugDatabase()
    {
        for (int n = 1; n <= 5; ++n) {
            Drug drug;
            drug.VEXDrugId = QString::number(n);
            drug.TradeName = QStringLiteral("Drug %1").arg(QChar(u'F' - n)); // "Drug E" .. "Drug A"
            drug.FormText = QStringLiteral("tabletter");
            drug.AtcCode = n == 2 ? QStringLiteral("N02 BE02") : QStringLiteral("N02BE0%1").arg(n);
            m_drugs.append(drug);
        }
        m_interactions = {{1, {"1", "2"}, 1, QStringLiteral("B")},
                          {2, {"3", "1"}, 2, QStringLiteral("D")},
                          {3, {"1", "4"}, 4, QStringLiteral("C")}};
        for (int id = 1; id <= 3; ++id)
            m_texts.append({id,
                            {{QStringLiteral("Effect"), QStringLiteral("Effect %1").arg(id)},
                             {QStringLiteral("Advice"), QStringLiteral("Advice %1").arg(id)}}});
    }

    int questions = 0;
    QList<QStringList> againstList;
    QStringList severities;

    std::optional<VEXVersion> getVEXVersion() override { return std::nullopt; }
    ArrayOfDrug getDrugsByTradeName(const QString&) override { return {}; }
    ArrayOfDrug getDrugsByAtcCode(const QString&) override { return {}; }
    std::optional<Drug> getDrugByDrugId(const QString& sDrugId) override
    {
        ++questions;
        for (const Drug& drug : m_drugs)
            if (drug.VEXDrugId == sDrugId)
                return drug;
        throw DrugNotFound(sDrugId);
    }
    ArrayOfArticle getArticlesByTradeName(const QString&) override { return {}; }
    ArrayOfArticle getArticlesByAtcCode(const QString&) override { return {}; }
    ArrayOfArticle getArticlesByVEXDrugID(const QString&) override { return {}; }
    ArrayOfDosagePattern getDosagePattern(const QString&) override { return {}; }
    ArrayOfIndicationPattern getIndicationPattern(const QString&) override { return {}; }
    QList<std::optional<Drug>> getDrugsByDrugIdList(const ArrayOfString& aDrugId) override
    {
        QList<std::optional<Drug>> drugs;
        for (const QString& id : aDrugId)
            drugs.append(getDrugByDrugId(id));
        return drugs;
    }
    ArrayOfFassText getFassTextsByDrugId(const QString&) override { return {}; }
    ArrayOfDrug getDrugsGenericBySubstance(const QString&) override { return {}; }
    ArrayOfDrug getDrugsGenericByStrength(const QString&) override { return {}; }
    ArrayOfDrugInteraction getInteractionsByDrugIdAgainstList(const QString& sDrugId, const ArrayOfString& aDrugId) override
    {
        ++questions;
        againstList.append(aDrugId);
        ArrayOfDrugInteraction found;
        for (const DrugInteraction& interaction : m_interactions)
            for (const QString& other : aDrugId)
                if (interaction.DrugIds.contains(sDrugId) && interaction.DrugIds.contains(other) && other != sDrugId)
                    found.append(interaction);
        return found;
    }
    ArrayOfDrugInteraction getInteractionsByDrugIdAgainstAll(const QString& sDrugId, const QString& sSevCls) override
    {
        ++questions;
        severities.append(sSevCls);
        ArrayOfDrugInteraction found;
        for (const DrugInteraction& interaction : m_interactions)
            if (interaction.DrugIds.contains(sDrugId))
                found.append(interaction);
        return found;
    }
    ArrayOfShortInteraction getShortInteractionsByInteractionIdList(const ArrayOfInt& aInteractionId) override
    {
        ArrayOfShortInteraction found;
        for (const ShortInteraction& text : m_texts)
            if (aInteractionId.contains(text.InteractionId))
                found.append(text);
        return found;
    }
    ArrayOfAtc getAtcsByDrugId(const QString&) override { return {}; }
    ArrayOfAtc getAtcsByAtcCode(const QString&) override { return {}; }

private:
    QList<Drug> m_drugs;
    ArrayOfDrugInteraction m_interactions;
    ArrayOfShortInteraction m_texts;
};

std::unique_ptr<DataSet> CurrentPrescriptions(const QStringList& drugIds)
{
    using namespace PrescDkFacade::Fields;
    auto rows = std::make_unique<DataSet>();
    rows->AddFieldDef({kDrugID});
    rows->AddFieldDef({kATCCode});
    for (const QString& drugId : drugIds) {
        rows->Append();
        rows->FieldByName(kDrugID).SetAsString(drugId);
        rows->FieldByName(kATCCode).SetAsString(QStringLiteral("ATC-") + drugId);
        rows->Post();
    }
    return rows;
}

class DkInteractionTest : public ::testing::Test {
protected:
    DkInteractionTest()
    {
        m_frame.SetDrugDatabase(m_database);
        m_frame.SetAtcRegisterSource([] {
            return TAtcReg({{QStringLiteral("N02BE01"), QStringLiteral("Substance 1")},
                            {QStringLiteral("N02BE02"), QStringLiteral("Substance 2")},
                            {QStringLiteral("N02"), QStringLiteral("Analgesics")}});
        });
        m_frame.SetCheckDrug(QStringLiteral("1"));
    }

    QStringList Lines(const char* view) const
    {
        return test::Control<QTextBrowser>(m_frame, view)->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QRadioButton* Button(const char* name) const { return test::Control<QRadioButton>(m_frame, name); }

    std::shared_ptr<GradedDrugDatabase> m_database = std::make_shared<GradedDrugDatabase>();
    TZVPrescriptionDkInteraction m_frame;
};

TEST_F(DkInteractionTest, EveryInteractionShowsItsBadgeDrugAndTextsSortedByDrug)
{
    m_frame.RunCheck();

    EXPECT_EQ(Lines("rvDrug"), (QStringList{"Drug E", "N02BE01  Substance 1", "N02  Analgesics"}));
    EXPECT_EQ(Lines("rvInter"), (QStringList{" C4   Drug B, tabletter", "Effect", "Effect 3", "Advice", "Advice 3",
                                             " D2   Drug C, tabletter", "Effect", "Effect 2", "Advice", "Advice 2",
                                             " B1   Drug D, tabletter", "Effect", "Effect 1", "Advice", "Advice 1"}));
    EXPECT_EQ(m_database->severities, QStringList{"-"});
    EXPECT_TRUE(Button("rb1")->isChecked());
}

TEST_F(DkInteractionTest, TheBadgeColoursFollowTheClassification)
{
    m_frame.RunCheck();

    const QColor none;
    const struct {
        const char* badge;
        QColor background;
    } cases[] = {{" C4 ", QColor(Qt::yellow)}, {" D2 ", none}, {" B1 ", QColor(Qt::red)}};
    QTextDocument& document = *test::Control<QTextBrowser>(m_frame, "rvInter")->document();
    for (const auto& c : cases) {
        const QTextCursor found = document.find(QString::fromLatin1(c.badge));
        ASSERT_FALSE(found.isNull()) << c.badge;
        QTextCursor inBadge(&document);
        inBadge.setPosition(found.selectionStart() + 1);
        const QBrush background = inBadge.charFormat().background();
        EXPECT_EQ(background.style() == Qt::NoBrush ? none : background.color(), c.background) << c.badge;
    }
}

TEST_F(DkInteractionTest, TheSameDrugIsAskedOnceAndSortingAsksNothing)
{
    m_frame.RunCheck();
    const int asked = m_database->questions;
    m_frame.RunCheck();
    EXPECT_EQ(m_database->questions, asked);

    Button("rb2")->click();
    EXPECT_EQ(m_database->questions, asked);
    QStringList badges;
    for (const QString& line : Lines("rvInter"))
        if (line.startsWith(QLatin1Char(' ')))
            badges.append(line.section(QLatin1Char(' '), 1, 1));
    EXPECT_EQ(badges, (QStringList{"B1", "C4", "D2"}));

    m_frame.SetCheckMode(TZVDkInteractionCheck::AgainstList);
    m_frame.SetCheckMode(TZVDkInteractionCheck::AgainstAll);
    m_frame.RunCheck();
    EXPECT_GT(m_database->questions, asked) << "a change of mode checks again";
}

TEST_F(DkInteractionTest, AgainstTheListTheCurrentDrugsJoinTheDrugsOfTheForm)
{
    m_frame.SetCheckMode(TZVDkInteractionCheck::AgainstList);
    m_frame.RunCheck();
    EXPECT_TRUE(Lines("rvDrug").isEmpty()) << "no drugs, not even the heading";
    EXPECT_EQ(m_database->questions, 0);

    TZVPrescriptionDkInteraction frame;
    frame.SetDrugDatabase(m_database);
    frame.SetAtcRegisterSource([] { return TAtcReg(QList<TAtc>{}); });
    frame.SetCheckDrug(QStringLiteral("1"));
    frame.SetCheckMode(TZVDkInteractionCheck::AgainstList);
    frame.SetCurrentPrescriptions(CurrentPrescriptions({"3", "5"}));
    frame.DrugList().Add(QStringLiteral("4"), QStringLiteral("Drug B"), QString());
    frame.RunCheck();

    EXPECT_EQ(m_database->againstList, (QList<QStringList>{{"4", "3", "5"}}));
    ASSERT_EQ(frame.DrugList().Count(), 3);
    EXPECT_EQ(frame.DrugList().Items(1).AtcCode, QStringLiteral("ATC-3"));
    const QStringList lines =
        test::Control<QTextBrowser>(frame, "rvInter")->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains(QStringLiteral(" C4   Drug B, tabletter")));
    EXPECT_TRUE(lines.contains(QStringLiteral(" D2   Drug C, tabletter")));
    EXPECT_FALSE(lines.contains(QStringLiteral(" B1   Drug D, tabletter")));

    frame.DrugList().Remove(QStringLiteral("4"));
    frame.RunCheck();
    EXPECT_EQ(m_database->againstList.last(), (QStringList{"3", "5"})) << "the current drugs are loaded once";
}

TEST_F(DkInteractionTest, AnAtcCodeWithSpacesIsFoundWithoutThem)
{
    m_frame.SetCheckDrug(QStringLiteral("2"));
    m_frame.RunCheck();
    EXPECT_EQ(Lines("rvDrug"), (QStringList{"Drug D", "N02BE02  Substance 2", "N02  Analgesics"}));
}

TEST_F(DkInteractionTest, AnUnknownDrugHasNoHeadingAndNoSortButtons)
{
    m_frame.SetCheckDrug(QStringLiteral("99"));
    m_frame.RunCheck();
    EXPECT_TRUE(Lines("rvDrug").isEmpty());
    EXPECT_TRUE(Lines("rvInter").isEmpty());
    EXPECT_TRUE(Button("rb1")->isHidden());
}

TEST_F(DkInteractionTest, TheSettingsChooseTheSortKind)
{
    TRegItem tree;
    TRegItem* root = PrescriptionDkSettingsRoot(tree);
    TZVCustomSettings(root).WriteInteger(QStringLiteral("InteractionSort"), TZVDkInteractionCheck::ByClassification);
    m_frame.LoadInteractionSettings(root);
    m_frame.RunCheck();
    EXPECT_TRUE(Button("rb2")->isChecked());
    EXPECT_EQ(Lines("rvInter").first(), QStringLiteral(" B1   Drug D, tabletter"));
}

} // namespace
} // namespace qor::vex
