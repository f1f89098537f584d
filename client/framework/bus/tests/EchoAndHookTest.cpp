// Who hears an endpoint's own posts, and what the raw hook may see and stop.
#include "BusTestSupport.h"

namespace qor::test {
namespace {

// Both endpoints use miDiagnose, recorded as 2 in the expected calls, but have separate owners.
// That lets a test tell what is held back from one endpoint from what is held back from a whole
// module.
class EchoTest : public BusTest {
protected:
    RecordingClient frameOwner{TModuleID::miDiagnose};
    RecordingClient moduleOwner{TModuleID::miDiagnose};
    TZVApplicationEvents frame{frameOwner, bus};
    TZVApplicationEvents dataModule{moduleOwner, bus};
};

// A matching module id is not enough to make a post an echo: dataModule shares frame's id and
// still gets row 11, while the poster itself stays silent.
TEST_F(EchoTest, PosterGetsNoEchoButItsModuleDoes)
{
    frame.PostDataRowChanged(11);
    Drain();
    EXPECT_TRUE(frameOwner.calls.isEmpty());
    EXPECT_EQ(moduleOwner.calls, QStringList{QStringLiteral("DoDataRowChanged(2,11)")});
}

// The flag is set on frame alone and adds frame's own copy; dataModule's delivery is the same as
// without it.
TEST_F(EchoTest, OwnPostsWhenAsked)
{
    frame.SetFlags(kBusReceiveOwnPosts);
    frame.PostModuleNotify(3);
    Drain();
    EXPECT_EQ(frameOwner.calls, QStringList{QStringLiteral("DoModuleNotify(3)")});
    EXPECT_EQ(moduleOwner.calls, QStringList{QStringLiteral("DoModuleNotify(3)")});
}

// The two messages agree in number and parameters, so a check on contents alone would silence both
// owners. Each list holds exactly one call, which is the other endpoint's post.
TEST_F(EchoTest, IdenticalPostsOfTwoEndpointsReachEachOther)
{
    frame.PostDataRowAdded();
    dataModule.PostDataRowAdded();
    Drain();
    EXPECT_EQ(frameOwner.calls, QStringList{QStringLiteral("DoDataRowAdded(2,0)")});
    EXPECT_EQ(moduleOwner.calls, QStringList{QStringLiteral("DoDataRowAdded(2,0)")});
}

// The receiver belongs to another module and takes accept flags for signed and deleted rows; the
// style change and the notify code arrive without a flag of their own. Three calls start with the
// poster's id 2, whereas the notify code arrives with 0 in that place.
TEST_F(EchoTest, PostsCarryTheEndpointsModuleId)
{
    RecordingClient otherOwner(TModuleID::miLab);
    TZVApplicationEvents other(otherOwner, bus);
    other.SetFlags(kBusAcceptOtherSigned | kBusAcceptOtherDeleted);
    frame.PostDataRowSigned(1);
    frame.PostDataRowDeleted(2);
    frame.PostStyleChanged();
    frame.PostNotifyCode(2026);
    Drain();
    EXPECT_EQ(otherOwner.calls, QStringList({QStringLiteral("DoDataRowSigned(2,1)"), QStringLiteral("DoDataRowDeleted(2,2)"),
                                             QStringLiteral("DoStyleChanged(2)"), QStringLiteral("OnNotifyCode(0,2026)")}));
}

// Two endpoints report to frameOwner here, so a row heard by both would appear twice in its list.
// Row 5 leaves as module 4 and reaches lab; row 6 comes from module 2 and reaches frame, whose own
// id the SetModuleId call left alone.
TEST_F(EchoTest, TemporaryEndpointPostsAndFiltersWithItsOwnModuleId)
{
    RecordingClient labOwner(TModuleID::miLab);
    TZVApplicationEvents lab(labOwner, bus);
    TZVApplicationEvents temporary(frameOwner, bus);
    temporary.SetModuleId(TModuleID::miLab);
    EXPECT_EQ(temporary.ModuleId(), TModuleID::miLab);
    EXPECT_EQ(frame.ModuleId(), TModuleID::miDiagnose);

    temporary.PostDataRowChanged(5);
    PostExternal(WM_DATAROW_CHANGED, TModuleID::miDiagnose, 6);
    Drain();
    EXPECT_EQ(labOwner.calls, QStringList{QStringLiteral("DoDataRowChanged(4,5)")});
    EXPECT_EQ(frameOwner.calls, QStringList{QStringLiteral("DoDataRowChanged(2,6)")})
        << "frame alone hears the diagnose row; the temporary endpoint neither echoes nor hears it";
}

// Row 1 creates the endpoint in the middle of its own dispatch, so row 2 is the first one it may
// hear.
TEST_F(EchoTest, EndpointAttachedByAHandlerWaitsForTheNextMessage)
{
    std::unique_ptr<TZVApplicationEvents> late;
    RecordingClient lateOwner(TModuleID::miDiagnose);
    frame.SetOnMessage([&](const TBusMessage&, bool&) {
        // Keeps row 2 from replacing the endpoint that row 1 created.
        if (!late)
            late = std::make_unique<TZVApplicationEvents>(lateOwner, bus);
    });
    PostExternal(WM_DATAROW_CHANGED, TModuleID::miDiagnose, 1);
    PostExternal(WM_DATAROW_CHANGED, TModuleID::miDiagnose, 2);
    Drain();
    EXPECT_EQ(lateOwner.calls, QStringList{QStringLiteral("DoDataRowChanged(2,2)")});
}

// frame was attached first, so its hook destroys doomed before doomed's turn comes. The dispatch
// has to skip the freed endpoint; a second entry in moduleOwner's list would mean that it was
// still called.
TEST_F(EchoTest, EndpointDetachedByAnEarlierOneIsSkipped)
{
    auto doomed = std::make_unique<TZVApplicationEvents>(moduleOwner, bus);
    frame.SetOnMessage([&](const TBusMessage&, bool&) { doomed.reset(); });
    moduleOwner.calls.clear();
    PostExternal(WM_DATAROW_CHANGED, TModuleID::miDiagnose, 1);
    Drain();
    EXPECT_EQ(moduleOwner.calls, QStringList{QStringLiteral("DoDataRowChanged(2,1)")}) << "only dataModule's delivery";
}

// The hook goes on endpoint only. The second endpoint has the same module id and no hook, so it
// shows what normal delivery would have done.
class RawHookTest : public BusTest {
protected:
    RecordingClient owner{TModuleID::miDiagnose};
    RecordingClient otherOwner{TModuleID::miDiagnose};
    TZVApplicationEvents endpoint{owner, bus};
    TZVApplicationEvents other{otherOwner, bus};
    QList<uint> hooked;

    void HookEverything(bool handle)
    {
        // handle is captured by value because the hook runs long after HookEverything has
        // returned.
        endpoint.SetOnMessage([this, handle](const TBusMessage& message, bool& handled) {
            hooked.append(message.Msg);
            handled = handle;
        });
    }
};

// The lab row belongs to another module and the diagnose row meets an inactive party, yet the hook
// records all three messages in posting order while the owner gets no call.
TEST_F(RawHookTest, SeesBusMessagesBeforeTheFilter)
{
    HookEverything(false);
    owner.partyActive = false;
    PostExternal(WM_SETTINGS_LOADED, TModuleID::miNone, 0);
    PostExternal(WM_DATAROW_CHANGED, TModuleID::miLab, 1);
    PostExternal(WM_DATAROW_CHANGED, TModuleID::miDiagnose, 2);
    Drain();
    EXPECT_EQ(hooked, QList<uint>({WM_SETTINGS_LOADED, WM_DATAROW_CHANGED, WM_DATAROW_CHANGED}));
    EXPECT_TRUE(owner.calls.isEmpty());
}

// Setting handled suppresses both the specific call and the generic busMessages record of that
// endpoint, and the dispatch still goes on to the next one.
TEST_F(RawHookTest, HandledStopsOnlyItsOwnEndpoint)
{
    HookEverything(true);
    PostExternal(WM_DATAROW_CHANGED, TModuleID::miDiagnose, 1);
    Drain();
    EXPECT_TRUE(owner.calls.isEmpty());
    EXPECT_TRUE(owner.busMessages.isEmpty());
    EXPECT_EQ(otherOwner.calls, QStringList{QStringLiteral("DoDataRowChanged(2,1)")});
}

TEST_F(RawHookTest, CannotSeeOrSwallowOtherWindowMessages)
{
    HookEverything(true);
    QList<uint> windowMessages;
    QObject::connect(&bus, &TZVBusDispatcher::WindowMessage, [&](uint msg, quintptr, qintptr) { windowMessages.append(msg); });
    // These two numbers are not bus messages: they reach the WindowMessage signal but not the
    // hook, even though the hook claims everything it is given.
    const uint colourSchemaChanged = WM_USER + 25;
    const uint ticketExpired = WM_USER + 10;
    PostMessage(&bus, colourSchemaChanged, 0, 0);
    PostMessage(&bus, ticketExpired, 0, 0);
    PostExternal(WM_PARTY_CLOSED, TModuleID::miAll, 0);
    Drain();
    EXPECT_EQ(hooked, QList<uint>{WM_PARTY_CLOSED});
    EXPECT_EQ(windowMessages, QList<uint>({colourSchemaChanged, ticketExpired, WM_PARTY_CLOSED}))
        << "the application window still gets every message";
    EXPECT_TRUE(owner.calls.isEmpty());
    EXPECT_EQ(otherOwner.calls, QStringList{QStringLiteral("DoPartyClosed()")});
}

} // namespace
} // namespace qor::test
