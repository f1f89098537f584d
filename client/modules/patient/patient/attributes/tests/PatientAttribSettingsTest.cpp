/*
 * Tests the patient module's settings on two levels: the object that reads and writes values below
 * the module's item in a TRegItem tree, and the page on which a user edits them. Values travel
 * from the tree to the controls on the first ActivatePage and back on SavePage, which may write
 * only what was changed. The page tests use the tree held by the frame data, so they can prepare
 * values before activation and inspect the stored items after saving.
 */
#include "Error.h"
#include "HelpService.h"
#include "PatientAttribSettings.h"
#include "Patientattributes2_Settings.h"
#include "QtPrinters.h"
#include "ZVFrameData.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

constexpr auto kModulePath = "dbUser\\Module\\miPatAttributes";

// Gives an invalid QVariant when the item does not exist, so a test can tell a value that was
// never written from a stored 0.
QVariant StoredValue(TRegItem& root, const char* key)
{
    const TRegItem* item = root.Find(QString::fromLatin1(kModulePath) + u'\\' + QString::fromLatin1(key));
    return item ? item->Value() : QVariant();
}

TEST(PatientAttribSettingsTest, ANewUserGetsTheDefaults)
{
    TRegItem root;
    const TZVPatientAttribSettings settings(&root);
    EXPECT_EQ(settings.GetDefaultFocus(), 0);
    EXPECT_EQ(settings.GetDefaultSearchNumber(), 0);
    EXPECT_TRUE(settings.GetPreView());
    // Reading falls back to the defaults without creating the module's item; only a write may do
    // that.
    EXPECT_EQ(root.Find(QString::fromLatin1(kModulePath)), nullptr);
}

TEST(PatientAttribSettingsTest, WritesGoBelowTheModulesItem)
{
    TRegItem root;
    TZVPatientAttribSettings settings(&root);
    settings.SetDefaultFocus(2);
    settings.SetDefaultSearchNumber(150);
    settings.SetPreView(false);

    EXPECT_EQ(StoredValue(root, "DefaultFocus").toInt(), 2);
    EXPECT_EQ(StoredValue(root, "DefaultSearchNumber").toInt(), 150);
    EXPECT_EQ(StoredValue(root, "PreView").toInt(), 0);
    // A second object over the same tree shows that the values come from the tree and not from
    // state kept in the first object.
    const TZVPatientAttribSettings reread(&root);
    EXPECT_EQ(reread.GetDefaultFocus(), 2);
    EXPECT_EQ(reread.GetDefaultSearchNumber(), 150);
    EXPECT_FALSE(reread.GetPreView());
}

TEST(PatientAttribSettingsTest, NeedsASettingsTree)
{
    EXPECT_THROW(TZVPatientAttribSettings(nullptr), Exception);
}

// The settings page over the frame data's settings tree.
class SettingsPageTest : public ::testing::Test {
public:
    SettingsPageTest() { NewPage(); }

    // A fresh page over an empty settings tree.
    void NewPage()
    {
        // The old page goes first, so no page is alive while the tree beneath it is replaced, and
        // the new page is made only when the new tree is in place.
        m_page.reset();
        m_frameData.SetSettings(std::make_unique<TRegItem>());
        m_page = std::make_unique<TZVPatientattributesSettingsFrame>();
    }

    // The reference holds only until the next NewPage, which replaces the tree.
    TRegItem& Root() { return *m_frameData.Settings(); }
    TZVPatientAttribSettings Settings() { return TZVPatientAttribSettings(&Root()); }
    TZVPatientattributesSettingsFrame& Page() { return *m_page; }
    // The accessors find the controls by object name, so renaming a control in the page breaks
    // them.
    QLineEdit& PatList() { return *m_page->findChild<QLineEdit*>(QStringLiteral("edtPatList")); }
    QSpinBox& UpDown() { return *m_page->findChild<QSpinBox*>(QStringLiteral("UpDown1")); }
    QGroupBox& FocusGroup() { return *m_page->findChild<QGroupBox*>(QStringLiteral("rdoDefaultFocus")); }
    QList<QRadioButton*> FocusItems() { return FocusGroup().findChildren<QRadioButton*>(); }
    bool ModuleItemExists() { return Root().Find(QString::fromLatin1(kModulePath)) != nullptr; }

protected:
    // Declared before the page and therefore destroyed after it, which keeps the settings
    // available for the page's whole life.
    TZVFrameData m_frameData;
    std::unique_ptr<TZVPatientattributesSettingsFrame> m_page;
};

TEST_F(SettingsPageTest, ShowsItsControls)
{
    EXPECT_EQ(Page().size(), QSize(410, 297));
    EXPECT_EQ(HelpContextOf(&Page()), 104006);
    EXPECT_EQ(Page().GetPageCaption(0), QStringLiteral("Patient"));
    EXPECT_EQ(PatList().text(), QStringLiteral("0"));
    EXPECT_EQ(PatList().maxLength(), 4);
    EXPECT_EQ(UpDown().minimum(), 0);
    EXPECT_EQ(UpDown().maximum(), 9999);
    EXPECT_EQ(UpDown().singleStep(), 50);
    EXPECT_FALSE(UpDown().isGroupSeparatorShown());
    auto* patientsBox = qobject_cast<QGroupBox*>(UpDown().parentWidget());
    ASSERT_NE(patientsBox, nullptr);
    EXPECT_EQ(patientsBox->title(), QStringLiteral("Max number of patient in list"));
    EXPECT_EQ(FocusGroup().title(), QStringLiteral("Default focus on tab"));
    QStringList items;
    for (QRadioButton* item : FocusItems())
        items << item->text();
    // The order is more than display: a button's position is the number stored as DefaultFocus, so
    // choosing Name, the third one, stores 2.
    EXPECT_EQ(items, (QStringList{"Patient ID", "Date of birth", "Name"}));
    EXPECT_TRUE(FocusItems()[0]->isChecked());
}

TEST_F(SettingsPageTest, ActivatingLoadsTheStoredValuesOnce)
{
    // The page already exists here, so finding these values in its controls shows that they are
    // read on activation and not on construction.
    Settings().SetDefaultFocus(1);
    Settings().SetDefaultSearchNumber(150);

    Page().ActivatePage();
    EXPECT_TRUE(FocusItems()[1]->isChecked());
    EXPECT_EQ(PatList().text(), QStringLiteral("150"));
    EXPECT_FALSE(Page().IsModified());

    // Changes the tree behind the page. The second activation must keep showing 150, because the
    // stored values are loaded only once.
    Settings().SetDefaultSearchNumber(300);
    Page().ActivatePage();
    EXPECT_EQ(PatList().text(), QStringLiteral("150"));
}

TEST_F(SettingsPageTest, SavingAnUnchangedPageWritesNothing)
{
    Page().ActivatePage();
    Page().SavePage();
    // Even the module's item is missing, so saving did not write the defaults that the controls
    // show.
    EXPECT_FALSE(ModuleItemExists());
}

TEST_F(SettingsPageTest, SavingWritesWhatTheUserChanged)
{
    // An empty QVariant means that the key must not exist after saving, so each case also proves
    // that the untouched value was left out.
    struct Case {
        const char* name;
        std::function<void(SettingsPageTest&)> change;
        QVariant focus;
        QVariant searchNumber;
    };
    // The number starts at 0 and steps by 50, so one step stores 50 and two steps store 100. A
    // blanked field is still a change and is stored as 0.
    const Case cases[] = {
        {"typed a number",
         [](SettingsPageTest& t) {
             // Selecting the shown 0 first makes the typed digits replace it instead of being
             // added to it.
             t.PatList().selectAll();
             QTest::keyClicks(&t.PatList(), QStringLiteral("250"));
         },
         {},
         250},
        {"stepped up", [](SettingsPageTest& t) { t.UpDown().stepUp(); }, {}, 50},
        {"blanked", [](SettingsPageTest& t) { t.PatList().clear(); }, {}, 0},
        {"chose a focus", [](SettingsPageTest& t) { QTest::mouseClick(t.FocusItems()[2], Qt::LeftButton); }, 2, {}},
        {"both",
         [](SettingsPageTest& t) {
             t.FocusItems()[1]->click();
             t.UpDown().stepBy(2);
         },
         1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty tree, or a value saved by the previous one would turn up where
        // this one expects none.
        NewPage();
        Page().ActivatePage();

        // Runs after activation, so what it does counts as a user's edit and not as part of
        // loading.
        c.change(*this);
        EXPECT_TRUE(Page().IsModified());
        EXPECT_TRUE(Page().ValidatePage());
        Page().SavePage();

        EXPECT_EQ(StoredValue(Root(), "DefaultFocus"), c.focus);
        EXPECT_EQ(StoredValue(Root(), "DefaultSearchNumber"), c.searchNumber);
    }
}

TEST_F(SettingsPageTest, ANumberThatDoesNotReadWritesNothing)
{
    Page().ActivatePage();
    // This choice could be stored by itself. It is made to show that a number which does not read
    // holds back the whole page, not just its own value.
    FocusItems()[2]->click();
    PatList().setText(QStringLiteral("12a"));

    // Validation reports the bad number by returning false, while saving refuses it by throwing,
    // and it does so before anything is written.
    EXPECT_FALSE(Page().ValidatePage());
    EXPECT_THROW(Page().SavePage(), Exception);
    EXPECT_FALSE(ModuleItemExists());
}

} // namespace
} // namespace qor
