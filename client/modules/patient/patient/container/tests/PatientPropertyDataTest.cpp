/*
 * Checks the container's data module without a server: its identity and registration, the frames
 * it creates, and the menu, navigator and image entries that lead to them. The fixture collects
 * the commands the module wants executed as text, so a triggered action is judged by parsing that
 * text back. FrameFor works from the other end and hands a command straight to the module. The
 * menu test changes the party, because the menu's layout depends on the kind of container the
 * module sits in.
 */
#include "ActionImage.h"
#include "CardTestSupport.h"
#include "ModuleRegistry.h"
#include "OpenModuleCommand.h"
#include "PatientCardDialogsRegistration.h"
#include "ZVFrameData.h"
#include "ZVPatientPropertyData.h"
#include "ZVTreeNavigator.h"
#include "frmPatientPropertyEdit.h"
#include "frmPatientPropertyOverView.h"

#include <QAction>
#include <QMenu>

#include <memory>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

class PatientPropertyDataTest : public ::testing::Test {
protected:
    PatientPropertyDataTest()
    {
        module.SetOnExecuteCommand([this](QObject* sender, const QString& text) {
            EXPECT_EQ(sender, &module);
            commands.append(text);
        });
    }

    // Returns null when the module makes no frame for the kind. A frame gets the fixture's widget
    // as owner.
    QWidget* FrameFor(TModuleCommand kind)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miPatAttribContainer));
        command.SetCommand(kind);
        QWidget* frame = nullptr;
        module.CreateFrameForCommand(&owner, frame, command);
        return frame;
    }

    TZVFrameData frameData;
    // Declared before the module, which is given this bus, so it is built earlier and destroyed
    // later.
    TZVBusDispatcher bus;
    TZVPatientPropertyData module{nullptr, bus};
    QWidget owner;
    QStringList commands;
};

TEST_F(PatientPropertyDataTest, TheModuleIsTheContainerOfCasebooksAndPatientAdministrationWithoutAFrameOfItsOwn)
{
    EXPECT_EQ(module.ModuleID(), TModuleID::miPatAttribContainer);
    // 96 is 64 + 32, so two context bits are set. The patient-attribute bit must not be among
    // them, or the container would count as one of the modules whose parts make up its own card.
    EXPECT_EQ(module.ModuleContexts(), 96u);
    EXPECT_FALSE(module.ModuleContexts() & kContextPatientAttributes);
    EXPECT_EQ(module.Caption(), QStringLiteral("Patient attributes"));
    EXPECT_EQ(module.GetActionManager(ContainerType::ctCasebook), &module.ModuleActions());
}

TEST_F(PatientPropertyDataTest, RegistrationAddsTheClassOnce)
{
    // The first result is left unchecked, since the registry is global and the class may already
    // be there. The second call must report that nothing was added.
    RegisterPatientPropertyData();
    EXPECT_FALSE(RegisterPatientPropertyData());
    EXPECT_NE(dynamic_cast<TContainerPatientCardDialogs*>(InstalledPatientCardDialogs()), nullptr);
    const QList<ModuleClass>& classes = GlobalModuleRegistry().Classes();
    // The registry may hold other classes too, so the entry is looked up by name and the iterator
    // is checked before it is read.
    const auto found = std::find_if(classes.begin(), classes.end(), [](const ModuleClass& entry) {
        return entry.className == QLatin1String("TZVPatientPropertyData");
    });
    ASSERT_NE(found, classes.end());
    EXPECT_EQ(found->moduleId, TModuleID::miPatAttribContainer);
    EXPECT_EQ(found->contexts, 96u);
}

struct FrameCase {
    const char* name;
    TModuleCommand kind;
    // nullptr: no frame.
    const QMetaObject* frameClass;
};

class PatientPropertyDataFrameTest : public PatientPropertyDataTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(PatientPropertyDataFrameTest, OverviewNewAndEditOpenTheirFramesOtherKindsNone)
{
    // Freed here, ahead of the owner. A deleted widget leaves its parent's child list, so it is
    // not freed twice.
    std::unique_ptr<QWidget> frame(FrameFor(GetParam().kind));
    // Meta-objects are compared by address, which demands the exact class; a derived frame would
    // fail. For kinds without a frame both sides are null.
    EXPECT_EQ(frame ? frame->metaObject() : nullptr, GetParam().frameClass);
    // The cast of a null frame is null, so those kinds skip this block.
    if (auto* moduleFrame = qobject_cast<TZVFrame*>(frame.get())) {
        EXPECT_EQ(moduleFrame->DataModule(), &module);
        EXPECT_EQ(moduleFrame->ModuleId(), TModuleID::miPatAttribContainer);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PatientPropertyDataFrameTest,
                         ::testing::Values(FrameCase{"New", TModuleCommand::mcNew, &TfrmPatientPropertyEdit::staticMetaObject},
                                           FrameCase{"Edit", TModuleCommand::mcEdit, &TfrmPatientPropertyEdit::staticMetaObject},
                                           FrameCase{"OverView", TModuleCommand::mcOverView,
                                                     &TfrmPatientPropertyOverView::staticMetaObject},
                                           FrameCase{"View", TModuleCommand::mcView, nullptr},
                                           FrameCase{"PatAttributes", TModuleCommand::mcPatAttributes, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatientPropertyDataTest, TheViewActionOpensTheOverviewAndTheNewHandlerANewCard)
{
    QAction& view = module.act07ViewPatientProperty();
    EXPECT_EQ(view.objectName(), QStringLiteral("act07ViewPatientProperty"));
    EXPECT_EQ(view.text(), QStringLiteral("Patient attributes"));
    EXPECT_EQ(view.toolTip(), QStringLiteral("Patient attributes"));
    EXPECT_EQ(view.property("Category").toString(), QStringLiteral("catOverView"));
    EXPECT_EQ(ActionImageIndex(view), 40);
    EXPECT_EQ(module.ModuleActions().FindAction(QStringLiteral("act07ViewPatientProperty")), &view);

    // The trigger yields commands[0] and the direct handler call commands[1], so the order of
    // these two lines matters below.
    view.trigger();
    module.act07NewPatientPropertyExecute();
    ASSERT_EQ(commands.size(), 2);
    TZVOpenModuleCommand overview;
    overview.Parse(commands[0]);
    EXPECT_EQ(overview.GetModuleID(), ModuleIDToInt(TModuleID::miPatAttribContainer));
    EXPECT_EQ(overview.GetCommand(), TModuleCommand::mcOverView);
    TZVOpenModuleCommand registration;
    registration.Parse(commands[1]);
    EXPECT_EQ(registration.GetModuleID(), ModuleIDToInt(TModuleID::miPatAttribContainer));
    EXPECT_EQ(registration.GetCommand(), TModuleCommand::mcNew);
    // A new card needs the view state as well as the mcNew command.
    EXPECT_EQ(registration.ParamCommand().ViewState(), TViewState::vsNew);
}

// The same QAction is followed through two containers: in "My work" it stands directly in mnuVisa,
// in a casebook it moves into the OvPatAdm submenu.
TEST_F(PatientPropertyDataTest, TheMenuItemRunsTheViewActionAndMovesToPatientAdministrationInACasebook)
{
    TCardTestContainer myWork(ContainerType::ctUser);
    module.SetParty(&myWork.party);
    QMenu* menu = module.GetMainMenu();
    // value(0) gives null for an empty menu, which the assertion below catches.
    QAction* item = menu->findChild<QMenu*>(QStringLiteral("mnuVisa"))->actions().value(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->objectName(), QStringLiteral("muViewPatientProperty"));
    item->trigger();
    EXPECT_EQ(commands.size(), 1);

    TCardTestContainer casebook(ContainerType::ctCasebook);
    module.SetParty(&casebook.party);
    // The first call moves the item. The second one must find it moved and add no further submenu.
    module.GetMainMenu();
    EXPECT_EQ(module.GetMainMenu(), &module.MainMenu());
    const QList<QMenu*> categories = module.MenuVisa().findChildren<QMenu*>(QStringLiteral("OvPatAdm"),
                                                                            Qt::FindDirectChildrenOnly);
    ASSERT_EQ(categories.size(), 1) << "moved once, however often the menu is asked for";
    // The submenu is now the sole entry of mnuVisa and holds the very action fetched earlier, so
    // the item was moved and not copied.
    EXPECT_EQ(module.MenuVisa().actions(), QList<QAction*>{categories[0]->menuAction()});
    EXPECT_EQ(categories[0]->actions(), QList<QAction*>{item});
}

TEST_F(PatientPropertyDataTest, TheNavigatorItemStandsInPatientAdministrationWithTheViewAction)
{
    TZVCustomTreeNavigator navigator;
    // The item is expected to report this group, so the group is in the navigator before the
    // module adds to it.
    navigator.AddGroup(ngPatientAdministration);
    TZVNavigatorItem* item = module.AddNavigatorItems(&navigator, ContainerType::ctCasebook);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetGroupID(), int(ngPatientAdministration));
    EXPECT_EQ(item->GetModuleID(), ModuleIDToInt(TModuleID::miPatAttribContainer));
    EXPECT_EQ(item->GetOverviewAction(), &module.act07ViewPatientProperty());
    EXPECT_EQ(item->GetNewAction(), nullptr);
    EXPECT_EQ(item->GetTag(), -1);
    // Nothing here sets the text; it has to come from the overview action.
    EXPECT_EQ(item->text(0), QStringLiteral("Patient attributes")) << "the action's caption";
}

TEST_F(PatientPropertyDataTest, TheModuleImageIsTheViewActionsPictureInTheLargeModuleList)
{
    const TModuleImage image = module.GetModuleImage(QStringLiteral("Overview"));
    ASSERT_NE(image.list, nullptr);
    // The same index as the view action's picture. It must lie within the list of 76 images, whose
    // last index is 75.
    EXPECT_EQ(image.index, 40);
    EXPECT_EQ(image.list->size(), 76);
    EXPECT_FALSE(image.Icon().isNull());
}

} // namespace
} // namespace qor::test
