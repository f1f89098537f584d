/*
 * Exercises the resource selection frame and its dialog by driving their child controls directly,
 * with hand-made units in place of loaded ones. The fixture plays the owner: its handlers fill the
 * unit combo and the available list, and log each reported choice as "+Name" or "-Name". Tests
 * usually call Load first, which runs those handlers, then highlight, click or check rows and
 * compare the chosen names and the log. Choices made through AddResource leave no log entry, so
 * the expected logs hold user actions alone.
 */
#include "ChildControls.h"
#include "ImageModules.h"
#include "UFrmZvResourceSelect.h"
#include "ZVUnitsCache.h"

#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Two units made without the server: Norrby (Anna, Berit, the room) and Söderby (Bo).
class ResourceSelectTest : public ::testing::Test {
protected:
    // The resources must exist before a test calls Load, because OnUnitSelected hands out the two
    // lists that Add fills here.
    ResourceSelectTest()
    {
        m_anna = Add(m_norrby, TzvPlannerResource::kUser, "Anna", 1);
        m_berit = Add(m_norrby, TzvPlannerResource::kUser, "Berit", 2);
        m_room = Add(m_norrby, TzvPlannerResource::kResource, "Room", 7);
        m_bo = Add(m_soderby, TzvPlannerResource::kUser, "Bo", 3);
        m_frame.OnUnitsDropDown() = [](QComboBox* combo) {
            combo->clear();
            combo->addItem("Norrby", 10);
            combo->addItem("Söderby", 20);
        };
        // It works on the frame passed in, not on m_frame, so a test can copy the handler to
        // another frame and have that one filled.
        m_frame.OnUnitSelected = [this](TFrmZvResourceSelect* frame) {
            const QList<TzvPlannerResource*>& resources = frame->UnitID() == 20 ? m_soderbyResources : m_norrbyResources;
            // Only the first resource clears the list. For Norrby the flags run true, false,
            // false, so Anna replaces the old rows while Berit and Room are appended.
            bool first = true;
            for (TzvPlannerResource* resource : resources)
                frame->AddAvailable(resource, std::exchange(first, false));
        };
        m_frame.SetOnResourceAdded([this](TFrmZvResourceSelect*, TzvPlannerResource* r) { m_events << "+" + r->GetName(); });
        m_frame.SetOnResourceRemoved([this](TFrmZvResourceSelect*, TzvPlannerResource* r) { m_events << "-" + r->GetName(); });
    }

    // The unit creates the resource and the fixture keeps plain pointers. The unit's address
    // decides which list records it, so anything other than m_norrby lands in the Söderby list.
    TzvPlannerResource* Add(TzvUnitCache& unit, quint8 kind, const QString& name, int id)
    {
        TzvPlannerResource* resource = unit.AddResource(kind);
        resource->SetName(name);
        resource->SetID(id);
        (&unit == &m_norrby ? m_norrbyResources : m_soderbyResources) << resource;
        return resource;
    }

    template <typename T>
    T* Control(const char* name)
    {
        return test::Control<T>(m_frame, name);
    }

    QStringList Chosen() const
    {
        QStringList names;
        for (const TzvPlannerResource* resource : m_frame.GetSelected())
            names << resource->GetName();
        return names;
    }

    // Selects exactly one row without any mouse event, so the frame's click handling stays out of
    // it. The row must exist, since item() returns nullptr beyond the end.
    void Highlight(int row)
    {
        QListWidget* list = Control<QListWidget>("cxLstAvailResources");
        list->clearSelection();
        list->item(row)->setSelected(true);
    }

    void ChooseUnit(int index)
    {
        QComboBox* units = Control<QComboBox>("cmbUnits");
        units->setCurrentIndex(index);
        // QComboBox sends activated only for user interaction, not for setCurrentIndex, so the
        // signal is raised by hand to imitate a pick.
        emit units->activated(index);
    }

    // Declaration order matters: members are destroyed in reverse, so the frame goes before the
    // units whose resources it points to, and the units go before their cache.
    TzvUnitsCache m_units{FacadeSession{}};
    TzvUnitCache m_norrby{m_units, 10, "Norrby"};
    TzvUnitCache m_soderby{m_units, 20, "Söderby"};
    QList<TzvPlannerResource*> m_norrbyResources, m_soderbyResources;
    TzvPlannerResource *m_anna, *m_berit, *m_room, *m_bo;
    TFrmZvResourceSelect m_frame;
    QStringList m_events;
};

TEST_F(ResourceSelectTest, LoadSelectsTheUnitAndFillsItsResources)
{
    m_frame.SetUnitID(20);
    m_frame.Load();
    EXPECT_EQ(Control<QComboBox>("cmbUnits")->currentText(), "Söderby");
    EXPECT_EQ(Control<QListWidget>("cxLstAvailResources")->count(), 1);
    EXPECT_TRUE(Control<QListWidget>("cxLstAvailResources")->item(0)->isSelected());

    // A fresh frame asks for an id that the combo does not offer (99 against 10 and 20), so Load
    // falls back to the first entry and UnitID becomes 10.
    TFrmZvResourceSelect unknown;
    unknown.SetUnitID(99);
    unknown.OnUnitsDropDown() = m_frame.OnUnitsDropDown();
    unknown.OnUnitSelected = m_frame.OnUnitSelected;
    unknown.Load();
    EXPECT_EQ(unknown.UnitID(), 10) << "the first unit is taken as chosen";

    // This frame has no handlers at all, so the combo stays empty and Load must cope with that,
    // leaving the id at 5.
    TFrmZvResourceSelect empty;
    empty.SetUnitID(5);
    empty.Load();
    EXPECT_EQ(empty.UnitID(), 5) << "without units nothing changes";
}

TEST_F(ResourceSelectTest, UsersCarryTheUserImageInTheAvailableList)
{
    m_frame.Load();
    QListWidget* available = Control<QListWidget>("cxLstAvailResources");
    ASSERT_EQ(available->count(), 3);
    const QImage user = ImageModule2().Common_Images16().GetIcon(18).pixmap(16).toImage();
    // Without this check, two missing images would compare equal and the loop below would pass
    // without proving anything.
    ASSERT_FALSE(user.isNull());
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(available->item(row)->icon().pixmap(16).toImage(), user) << available->item(row)->text().toStdString();
    EXPECT_TRUE(available->item(2)->icon().isNull()) << "the room is no user";
}

// An owner whose unit has no resources makes no ordinary AddAvailable call that could clear the
// old rows, so nullptr with clearFirst set has to do it.
TEST_F(ResourceSelectTest, AUnitWithoutResourcesEmptiesTheAvailableList)
{
    m_frame.Load();
    ASSERT_EQ(m_frame.GetAvailable(), m_norrbyResources);
    m_frame.AddAvailable(nullptr, true);
    EXPECT_TRUE(m_frame.GetAvailable().isEmpty());
    m_frame.AddAvailable(m_bo, false);
    m_frame.AddAvailable(nullptr, false);
    EXPECT_EQ(m_frame.GetAvailable(), QList<TzvPlannerResource*>{m_bo}) << "nullptr without clearing adds nothing";
}

TEST_F(ResourceSelectTest, ASingleImmediateChoiceWithoutButtonsTakesTheClickedResource)
{
    m_frame.SetMultiSelect(false);
    m_frame.SetImmediate(true);
    m_frame.SetSelectButtonsVisible(false);
    m_frame.show();
    m_frame.Load();
    for (const char* button : {"btnSelect", "btnUnselect", "btnUnselectAll"})
        EXPECT_TRUE(Control<QPushButton>(button)->isHidden()) << button;
    QListWidget* available = Control<QListWidget>("cxLstAvailResources");
    for (int row : {1, 2}) {
        Highlight(row);
        // Selecting the row does not click it, and the immediate choice hangs on itemClicked, so
        // the signal is emitted explicitly.
        emit available->itemClicked(available->item(row));
    }
    // The replaced choice is dropped silently: choosing Room after Berit logs "+Room" but no
    // "-Berit". An owner in single mode has to treat each addition as a replacement.
    EXPECT_EQ(m_events, (QStringList{"+Berit", "+Room"}));
    EXPECT_EQ(Chosen(), QStringList{"Room"}) << "the later click replaces the earlier choice";
}

TEST_F(ResourceSelectTest, TheArrowTogglesHighlightedResourcesAndKeepsOneEntryEach)
{
    m_frame.Load();
    Highlight(2);
    Control<QPushButton>("btnSelect")->click();
    EXPECT_EQ(Chosen(), QStringList({"Room"}));
    EXPECT_FALSE(m_frame.IsAvailableItemEnabled(2)) << "a chosen resource shows disabled";
    // Adding a resource that is already chosen neither duplicates it nor toggles it. Only the
    // arrow toggles, as the second SelectHighlighted shows.
    m_frame.AddResource(m_room);
    EXPECT_EQ(Chosen(), QStringList({"Room"}));
    Highlight(2);
    m_frame.SelectHighlighted();
    EXPECT_TRUE(Chosen().isEmpty()) << "a chosen resource is unchosen";
    EXPECT_EQ(m_events, QStringList({"+Room", "-Room"}));
}

TEST_F(ResourceSelectTest, SwitchingTheUnitKeepsTheOtherUnitsChoices)
{
    m_frame.Load();
    Highlight(0);
    m_frame.SelectHighlighted();
    ChooseUnit(1);
    EXPECT_EQ(m_frame.UnitID(), 20);
    ASSERT_EQ(Control<QListWidget>("cxLstAvailResources")->count(), 1);
    Highlight(0);
    m_frame.SelectHighlighted();
    EXPECT_EQ(Chosen(), QStringList({"Anna", "Bo"}));
    // Going back to Norrby refills the available list from scratch, so the disabled state of Anna
    // must be derived again from the kept choices. Berit, never chosen, stays enabled.
    ChooseUnit(0);
    EXPECT_FALSE(m_frame.IsAvailableItemEnabled(0));
    EXPECT_TRUE(m_frame.IsAvailableItemEnabled(1));
}

TEST_F(ResourceSelectTest, WithoutMultiSelectANewChoiceReplacesTheOld)
{
    m_frame.SetMultiSelect(false);
    m_frame.AddResource(m_anna);
    m_frame.AddResource(m_bo);
    EXPECT_EQ(Chosen(), QStringList({"Bo"}));
    EXPECT_FALSE(m_frame.IsChosen(m_anna));
}

// With unit changes disallowed, the combo locks on the first choice and unlocks only when the last
// one goes. Removing Anna from two choices therefore keeps it locked.
TEST_F(ResourceSelectTest, AFixedUnitIsLockedWhileResourcesAreChosen)
{
    m_frame.SetAllowUnitChange(false);
    m_frame.Load();
    m_frame.AddResource(m_anna);
    m_frame.AddResource(m_berit);
    EXPECT_FALSE(Control<QComboBox>("cmbUnits")->isEnabled());
    auto* chosen = Control<QListWidget>("lstSelectedResources");
    chosen->item(0)->setSelected(true);
    Control<QPushButton>("btnUnselect")->click();
    EXPECT_FALSE(Control<QComboBox>("cmbUnits")->isEnabled());
    EXPECT_EQ(Chosen(), QStringList({"Berit"}));
    EXPECT_TRUE(chosen->item(0)->isSelected()) << "the item at the removed position is highlighted";
    Control<QPushButton>("btnUnselectAll")->click();
    EXPECT_TRUE(Chosen().isEmpty());
    EXPECT_TRUE(Control<QComboBox>("cmbUnits")->isEnabled());
    EXPECT_FALSE(Control<QPushButton>("btnUnselectAll")->isEnabled());
    // Unselecting reports each removed resource, one by one or all together. The two AddResource
    // calls at the start add nothing to the log.
    EXPECT_EQ(m_events, QStringList({"-Anna", "-Berit"}));
    Control<QPushButton>("btnUnselectAll")->click();
    EXPECT_FALSE(Control<QPushButton>("btnUnselect")->isEnabled());
}

TEST_F(ResourceSelectTest, InCheckModeTheCheckBoxesChooseAndADoubleClickOnThemDoesNothingMore)
{
    m_frame.SetCheckMode(true);
    EXPECT_TRUE(Control<QFrame>("pnlSelected")->isHidden());
    // Chosen before Load, so the check box of Berit must come from the existing choice when the
    // list is filled.
    m_frame.AddResource(m_berit);
    m_frame.Load();
    auto* list = Control<QListWidget>("cxLstAvailResources");
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
    // The box is set to the grey state by code. The frame turns it into a full check and counts it
    // as one choice, so "+Room" appears once in the log.
    list->item(2)->setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(list->item(2)->checkState(), Qt::Checked) << "grey becomes checked";
    EXPECT_TRUE(m_frame.IsChosen(m_room));
    list->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(m_frame.IsChosen(m_berit));
    EXPECT_EQ(m_events, QStringList({"+Room", "-Berit"}));

    // The frame is shown so that the rows have a real layout for visualItemRect and for the mouse
    // positions below.
    m_frame.show();
    const QRect rect = list->visualItemRect(list->item(0));
    Highlight(0);
    // The two double clicks differ only in x: 10 lies on the check box, which must not choose a
    // second time, and 60 lies on the row beyond it, which does choose.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, rect.center().y()));
    EXPECT_FALSE(m_frame.IsChosen(m_anna)) << "on the check box";
    Highlight(0);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(60, rect.center().y()));
    EXPECT_TRUE(m_frame.IsChosen(m_anna));
}

TEST(SelectResourcesDialogTest, TheWidthFollowsTheModeAndTheFrameLoadsOnShow)
{
    // The cache and unit are declared before the dialog, so they outlive its pointers to Anna.
    TzvUnitsCache units{FacadeSession{}};
    TzvUnitCache unit{units, 10, "Norrby"};
    TzvPlannerResource* anna = unit.AddResource(TzvPlannerResource::kUser);
    anna->SetName("Anna");
    anna->SetID(1);
    TfrmSelectResources dialog;
    dialog.SetMultiSelect(false);
    EXPECT_EQ(dialog.width(), 275);
    dialog.SetMultiSelect(true);
    EXPECT_EQ(dialog.width(), 475);
    int loads = 0;
    dialog.SetOnUnitsDropDown([](QComboBox* combo) {
        combo->clear();
        combo->addItem("Norrby", 10);
    });
    dialog.SetOnUnitSelected([&](TFrmZvResourceSelect* frame) {
        ++loads;
        frame->AddAvailable(anna, true);
    });
    // Chosen before the dialog is shown. The load triggered by show must run the unit handler
    // exactly once and keep this choice.
    dialog.AddSelected(anna);
    dialog.show();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(dialog.GetSelected(), QList<TzvPlannerResource*>({anna}));
}

} // namespace
} // namespace qor
