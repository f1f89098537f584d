/*
 * Checks the small dictation lists, one per variant, and the dictation settings page. For a list,
 * a test saves dictations through the fixture, builds a mini for one variant, lets it load and
 * compares its grid as lines of text. For the settings page, a fresh settings item is filled, the
 * page is saved and the stored values are read back. Each test runs once for every backend the
 * fixture supplies.
 */
#include "BusMessages.h"
#include "ChildControls.h"
#include "DictateFixture.h"
#include "Dictate_Mini.h"
#include "Dictate_Settings.h"
#include "DictationSession.h"
#include "RegItem.h"
#include "ZVMiniStringGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

// The using-declaration makes DoBusMessage callable from a test, which can then deliver a message
// directly and check the grid on the next line.
class TestDictateMini : public TfrmDictateMini {
public:
    using TfrmDictateMini::DoBusMessage;
};

class DictateMiniSettingsTest : public test::DictateCasebookTest {
protected:
    // The mini comes back unloaded, so a test chooses when its grid is filled: by LoadData or by a
    // bus message.
    std::unique_ptr<TestDictateMini> Mini(const QString& variant)
    {
        auto mini = std::make_unique<TestDictateMini>();
        mini->SetParty(&m_party);
        mini->SetParams(variant);
        mini->resize(410, 200);
        return mini;
    }

    static QStringList Rows(TZVMiniStringGrid& grid, int columns)
    {
        // Reading stops at the first row whose column 0 is empty, so a row with an empty first
        // cell would end the list early. A type and its count become one line such as "Primary
        // care|2".
        QStringList rows;
        for (int row = 0; !grid.Cells(0, row).isEmpty(); ++row) {
            QStringList cells;
            for (int col = 0; col < columns; ++col)
                cells << grid.Cells(col, row);
            rows << cells.join(u'|');
        }
        return rows;
    }
};

TEST_P(DictateMiniSettingsTest, MyWorkCountsTheUnitsDictationsOfTheVariantsStatusPerCasebookType)
{
    // Two D and one F give counts of 2 and 1. A mini that ignored the status would show 3 in both
    // variants.
    for (const char* status : {"D", "D", "F"})
        Save(QString::fromLatin1(status));
    auto started = Mini(TfrmDictateMini::kStartedVariant);
    started->LoadData();
    EXPECT_EQ(started->Caption(), QStringLiteral("Started dictations"));
    EXPECT_EQ(Rows(*started->Grid(), 2), QStringList({"Primary care|2"}));
    auto untranscribed = Mini(TfrmDictateMini::kUntranscribedVariant);
    untranscribed->LoadData();
    EXPECT_EQ(untranscribed->Caption(), QStringLiteral("Untranscribed dictations"));
    EXPECT_EQ(Rows(*untranscribed->Grid(), 2), QStringList({"Primary care|1"}));
}

TEST_P(DictateMiniSettingsTest, TheCasebookMiniListsTheNewestAndRefreshesOnlyForDictations)
{
    auto mini = Mini(TfrmDictateMini::kCasebookVariant);
    mini->LoadData();
    EXPECT_EQ(mini->Caption(), QStringLiteral("Dictation"));
    EXPECT_TRUE(Rows(*mini->Grid(), 5).isEmpty());
    Save(QStringLiteral("F"));
    // The dictation is already stored here, so a grid that stays empty shows that the message's
    // module was checked, not that there was nothing to load.
    mini->DoBusMessage(WM_DATAROW_ADDED, TModuleID::miDocument, 0);
    EXPECT_TRUE(Rows(*mini->Grid(), 5).isEmpty()) << "another module's message";
    mini->DoBusMessage(WM_DATAROW_ADDED, TModuleID::miDictate, 0);
    const QStringList rows = Rows(*mini->Grid(), 5);
    ASSERT_EQ(rows.size(), 1);
    // Comparing only the end of the line leaves the first of the five columns out of the check.
    EXPECT_TRUE(rows[0].endsWith(QStringLiteral("|Visit note|02:05|") + m_session.LoginUser().Initial() +
                                 QStringLiteral("|Dictation completed")))
        << rows[0].toStdString();

    const QString longName = QStringLiteral("Follow-up after the knee operation in March");
    Save(QStringLiteral("D"), {}, nullptr, longName);
    mini->DoBusMessage(WM_DATAROW_ADDED, TModuleID::miDictate, 0);
    EXPECT_GT(mini->Grid()->columnWidth(1), mini->Grid()->fontMetrics().horizontalAdvance(longName))
        << "the name column widens to show the whole name";
}

TEST_P(DictateMiniSettingsTest, WithoutPluginsThePageHidesTheServersAndStoresNoHardwareWithTheTemplateChoice)
{
    m_session.SetSettings(std::make_unique<TRegItem>());
    TRegItem& settings = *m_session.Settings();
    bool create = true;
    settings.FindOrAdd(QString::fromLatin1(kDictationServerNameSetting), create)->SetValue(QStringLiteral("Gone recorder"));
    TZVDictateSettingsFrame page(m_module);
    page.ActivatePage();
    EXPECT_TRUE(Control<QGroupBox>(page, "radgrpDictServers")->isHidden());
    page.SavePage();
    EXPECT_EQ(settings.Find(QString::fromLatin1(kDictationServerNameSetting))->GetValueText(), QStringLiteral("Gone recorder"))
        << "an unchanged page writes nothing";
    // This click is the change that makes the next SavePage write. The server name is then
    // replaced too, although only the check box was touched.
    Control<QCheckBox>(page, "cboxRemeberTemplateType")->click();
    page.SavePage();
    EXPECT_EQ(settings.Find(QString::fromLatin1(kDictationServerNameSetting))->GetValueText(),
              TZVDictateSettingsFrame::kNoHardware);
    EXPECT_TRUE(m_module.ReadBoolSetting(QStringLiteral("RemeberTemplateType"), false));
}

TEST_P(DictateMiniSettingsTest, MyWorkOffersTwoMiniVariantsAndACasebookOne)
{
    const std::pair<ContainerType, QStringList> cases[] = {
        {ContainerType::ctUser, {"1;Started dictations", "2;Untranscribed dictations"}},
        {ContainerType::ctCasebook, {"3;Dictation"}},
    };
    for (const auto& [container, expected] : cases) {
        QString caption;
        bool visible = false;
        QStringList items;
        m_module.GetMiniVariants(container, caption, visible, items);
        EXPECT_EQ(items, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DictateMiniSettingsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
