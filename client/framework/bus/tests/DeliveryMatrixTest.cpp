// Every message kind against the endpoint flags, the sender's module and the owner's state.
#include "BusTestSupport.h"

#include <tuple>

namespace qor::test {
namespace {

// The expected calls spell modules by number: A is 2, B is 4 and C is 103. Choosing another module
// here means changing the strings in kAcceptance as well.
constexpr TModuleID A = TModuleID::miDiagnose; // journal module, the receiver unless said
constexpr TModuleID B = TModuleID::miLab;      // another journal module
constexpr TModuleID C = TModuleID::miToDo;     // a module from 100
// The rows with this sender expect calls that do not name a sender, so its number appears in none
// of the strings.
constexpr TModuleID MainWindow = TModuleID::miAll;
// Every message carries this value, whatever its handler makes of it: a row id, a code or a party
// pointer, which is printed but never followed. Rows whose call shows something else prove where
// the argument comes from: "DoCopyToFrame(4)" has the sender's 4 as the control, and a "new"
// message reports row 0 instead of 7.
constexpr qintptr kLParam = 7;

// How a message waits when the owner cannot take it at once.
enum class Scope { PartyBound, ActivePartyOnly, EveryParty, Unqueued };

// One message kind with the sender, receiver and flags that decide whether it is accepted at all.
// When it is delivered is left to the Gate it gets combined with, so each row is written once and
// holds for every owner state.
struct Acceptance {
    const char* name;
    uint msg;
    TModuleID sender;
    TModuleID receiver;
    // Combined with the gate's flags by OR, so a delivery bit set here would upset the gate's
    // expected outcomes. That is why kRowBitsOf380 drops 0x40 from 0x17C and leaves 0x13C. Rows
    // with 0x1FFE contain both gate bits, which does no harm as they expect no call.
    TBusFlags flags;
    // The one complete entry expected in the owner's calls, compared as text.
    const char* call; // nullptr: never delivered
    // Has no effect in a row without a call, as the test settles on Never before it looks at the
    // scope.
    Scope scope = Scope::PartyBound;
};

// The row bits of the often used 380 (0x17C); its party bit 0x40 is one of the gates below.
constexpr TBusFlags kRowBitsOf380 = 0x17C & ~kBusDeliverWhilePartyInactive;

// Gate flags come from kGates, so no row sets 0x40 or 0x200 unless it is never delivered.
const Acceptance kAcceptance[] = {
    {"ChangedOwnModule", WM_DATAROW_CHANGED, A, A, 0, "DoDataRowChanged(2,7)"},
    {"ChangedOtherModule", WM_DATAROW_CHANGED, B, A, 0, nullptr},
    {"ChangedOtherAccepted", WM_DATAROW_CHANGED, B, A, kBusAcceptOtherChanged, "DoDataRowChanged(4,7)"},
    {"ChangedOtherWrongBits", WM_DATAROW_CHANGED, B, A, kBusAcceptOtherSigned | kBusAcceptOtherAdded | kBusAcceptOtherDeleted,
     nullptr},
    {"SignedOwnModule", WM_DATAROW_SIGNED, A, A, 0, "DoDataRowSigned(2,7)"},
    {"SignedOtherModule", WM_DATAROW_SIGNED, B, A, kBusAcceptOtherChanged, nullptr},
    {"SignedOtherAccepted", WM_DATAROW_SIGNED, B, A, kBusAcceptOtherSigned, "DoDataRowSigned(4,7)"},
    {"AddedOwnModule", WM_DATAROW_ADDED, A, A, 0, "DoDataRowAdded(2,7)"},
    {"AddedOtherModule", WM_DATAROW_ADDED, B, A, kBusAcceptOtherDeleted, nullptr},
    {"AddedOtherAccepted", WM_DATAROW_ADDED, B, A, kBusAcceptOtherAdded, "DoDataRowAdded(4,7)"},
    {"DeletedOwnModule", WM_DATAROW_DELETED, A, A, 0, "DoDataRowDeleted(2,7)"},
    {"DeletedOtherModule", WM_DATAROW_DELETED, B, A, kBusAcceptOtherChanged, nullptr},
    {"DeletedOtherAccepted", WM_DATAROW_DELETED, B, A, kBusAcceptOtherDeleted, "DoDataRowDeleted(4,7)"},
    {"NewWithDataOwnModuleAsAdded", WM_NEW_WITH_DATA, A, A, 0, "DoDataRowAdded(2,0)"},
    {"NewWithDataOtherModule", WM_NEW_WITH_DATA, B, A, kBusAcceptOtherChanged, nullptr},
    {"NewWithDataOtherAccepted", WM_NEW_WITH_DATA, B, A, kBusAcceptOtherAdded, "DoDataRowAdded(4,0)"},
    {"IgnoreNonJournalDropsTheirRows", WM_DATAROW_CHANGED, C, A, kBusAcceptOtherChanged | kBusIgnoreNonJournalSenders, nullptr},
    {"IgnoreNonJournalKeepsJournalRows", WM_DATAROW_CHANGED, B, A, kBusAcceptOtherChanged | kBusIgnoreNonJournalSenders,
     "DoDataRowChanged(4,7)"},
    {"IgnoreJournalDropsTheirRows", WM_DATAROW_DELETED, B, A, kBusAcceptOtherDeleted | kBusIgnoreJournalSenders, nullptr},
    {"IgnoreJournalKeepsOtherRows", WM_DATAROW_DELETED, C, A, kBusAcceptOtherDeleted | kBusIgnoreJournalSenders,
     "DoDataRowDeleted(103,7)"},
    {"IgnoreNonJournalSparesOwnModule", WM_DATAROW_ADDED, C, C, kBusIgnoreNonJournalSenders, "DoDataRowAdded(103,7)"},
    {"IgnoreJournalSparesOwnModule", WM_DATAROW_ADDED, A, A, kBusIgnoreJournalSenders, "DoDataRowAdded(2,7)"},
    {"RowBitsOf380Signed", WM_DATAROW_SIGNED, B, A, kRowBitsOf380, "DoDataRowSigned(4,7)"},
    {"RowBitsOf380Added", WM_NEW_WITH_DATA, B, A, kRowBitsOf380, "DoDataRowAdded(4,0)"},
    {"RowBitsOf380NonJournalSender", WM_DATAROW_CHANGED, C, A, kRowBitsOf380, nullptr},
    {"ModuleNotifyOwnModule", WM_MODULE_NOTIFY, A, A, 0, "DoModuleNotify(7)", Scope::ActivePartyOnly},
    {"ModuleNotifyOtherModule", WM_MODULE_NOTIFY, B, A, 0x1FFE, nullptr, Scope::ActivePartyOnly},
    {"ModuleNotifyAllOwnModule", WM_MODULE_NOTIFY_ALL, A, A, 0, "DoModuleNotifyAll(7)", Scope::EveryParty},
    {"ModuleNotifyAllOtherModule", WM_MODULE_NOTIFY_ALL, B, A, 0x1FFE, nullptr, Scope::EveryParty},
    {"WorkForChanged", WM_WORKFOR_CHANGED, MainWindow, A, 0, "DoWorkForChanged(7)"},
    {"WorkForChangedPastSenderKind", WM_WORKFOR_CHANGED, MainWindow, A, kBusIgnoreNonJournalSenders, "DoWorkForChanged(7)"},
    {"PartyActivated", WM_PARTY_ACTIVATED, MainWindow, A, 0, "DoPartyActivated(7)"},
    {"LinkClipboardChanged", WM_LINK_CLIPBOARD_CHANGED, B, A, 0, "DoLinkClipboardChanged()"},
    {"StyleChangedOfOtherModule", WM_STYLE_CHANGED, B, A, 0, "DoStyleChanged(4)"},
    {"FramesetShown", WM_FRAMESET_SHOWN, MainWindow, A, 0, "DoFramesetShown()"},
    {"PartyClosed", WM_PARTY_CLOSED, MainWindow, A, 0, "DoPartyClosed()"},
    {"DataDateChanged", WM_DATA_DATE_CHANGED, MainWindow, A, 0, "DoDataDateChanged(7)"},
    {"NotifyCode", WM_NOTIFY_CODE, TModuleID::miNone, A, 0, "OnNotifyCode(0,7)"},
    {"PartyFilterChanged", WM_PARTY_FILTER_CHANGED, TModuleID::miNone, A, 0, "DoPartyFilterChanged()"},
    {"IntSrvPartyChanged", WM_INTSRV_PARTY_CHANGED, MainWindow, A, 0, "OnIntSrvPartyChanged(7)"},
    {"CopyToFrame", WM_COPY_TO_FRAME, B, A, 0, "DoCopyToFrame(4)", Scope::Unqueued},
    {"PasteToFrame", WM_PASTE_TO_FRAME, B, A, 0, "DoPasteToFrame(4)", Scope::Unqueued},
    {"CutToFrame", WM_CUT_TO_FRAME, B, A, 0, "DoCutToFrame(4)", Scope::Unqueued},
    {"SettingsLoadedIsForRawHooks", WM_SETTINGS_LOADED, TModuleID::miNone, A, 0x1FFE, nullptr},
    {"StringWithoutSubscription", WM_BUS_STRING, A, A, 0x1FFE, nullptr},
    {"ObjectWithoutSubscription", WM_BUS_OBJECT, A, A, 0x1FFE, nullptr},
};

// Now means handed over while the bus is drained, Queued means only after FlushMessages with a
// ready owner, and Never means at neither point.
enum class Outcome { Now, Queued, Never };

// An owner state at arrival plus the two delivery flags, with the outcome expected for each Scope.
// The entries of kGates are positional, and the four outcomes share one type, so reordering these
// fields would compile and silently change what is expected.
struct Gate {
    const char* name;
    bool partyActive;
    bool canFocus;
    TBusFlags flags;
    // Needs an active party and focus, unless a flag lifts one of the two, and waits while either
    // is lacking.
    Outcome partyBound;
    // Lost whenever the party is inactive at arrival, even with kBusDeliverWhilePartyInactive; a
    // lack of focus only delays it.
    Outcome activePartyOnly;
    // Ignores the party altogether, so only focus can hold it back.
    Outcome everyParty;
    // Now exactly where partyBound is Now, and Never wherever that would wait.
    Outcome unqueued;

    Outcome For(Scope scope) const
    {
        switch (scope) {
        case Scope::PartyBound:
            return partyBound;
        case Scope::ActivePartyOnly:
            return activePartyOnly;
        case Scope::EveryParty:
            return everyParty;
        case Scope::Unqueued:
            return unqueued;
        }
        // Reached only by a value outside the enumerators. The switch has no default label, so a
        // compiler that checks enum switches can point out a Scope added without a case.
        return Outcome::Never;
    }
};

// Short names keep the columns of kGates readable. Within this namespace a plain Now is therefore
// the outcome and hides the clock function qor::Now().
constexpr Outcome Now = Outcome::Now;
constexpr Outcome Queued = Outcome::Queued;
constexpr Outcome Never = Outcome::Never;

// kBusDeliverWhilePartyInactive lifts the demand for an active party and kBusNoQueueWithoutFocus
// the one for focus, each on its own. With neither party nor focus and only the second flag set, a
// party-bound message still waits for its party, while one for every party goes out at once. It
// takes both flags to deliver the party-bound one on arrival.
const Gate kGates[] = {
    {"ActiveFocused", true, true, 0, Now, Now, Now, Now},
    {"InactiveFocused", false, true, 0, Queued, Never, Now, Never},
    {"ActiveUnfocused", true, false, 0, Queued, Queued, Queued, Never},
    {"InactiveUnfocused", false, false, 0, Queued, Never, Queued, Never},
    {"InactiveFocusedAnyParty", false, true, kBusDeliverWhilePartyInactive, Now, Never, Now, Now},
    {"InactiveUnfocusedAnyParty", false, false, kBusDeliverWhilePartyInactive, Queued, Never, Queued, Never},
    {"ActiveUnfocusedNoFocusQueue", true, false, kBusNoQueueWithoutFocus, Now, Now, Now, Now},
    {"InactiveUnfocusedNoFocusQueue", false, false, kBusNoQueueWithoutFocus, Queued, Never, Now, Never},
    {"InactiveUnfocusedBoth", false, false, kBusDeliverWhilePartyInactive | kBusNoQueueWithoutFocus, Now, Never, Now, Now},
};

class DeliveryMatrix : public BusTest, public ::testing::WithParamInterface<std::tuple<Acceptance, Gate>> {};

// Checks each pair twice: right after arrival, and again once the owner has become ready and the
// queue was flushed. For ChangedOwnModule with InactiveFocused the outcome is Queued, so calls is
// empty at first and then holds "DoDataRowChanged(2,7)".
TEST_P(DeliveryMatrix, FollowsTheFlagTable)
{
    const auto& [row, gate] = GetParam();
    RecordingClient owner(row.receiver);
    owner.partyActive = gate.partyActive;
    owner.canFocus = gate.canFocus;
    // Declared after owner, which it refers to, so it is destroyed first.
    TZVApplicationEvents endpoint(owner, bus);
    endpoint.SetFlags(row.flags | gate.flags);

    // An external post has no poster, so rows where sender and receiver are the same module test
    // the module filter and not the handling of an endpoint's own posts.
    PostExternal(row.msg, row.sender, kLParam);
    Drain();

    // A row without a call overrides the gate, whatever its scope.
    const Outcome outcome = row.call == nullptr ? Never : gate.For(row.scope);
    const QStringList delivered = row.call == nullptr ? QStringList() : QStringList{QString::fromLatin1(row.call)};
    EXPECT_EQ(owner.calls, outcome == Now ? delivered : QStringList()) << "on arrival";

    // The flags stay as they were; only the owner changes, so whatever is still in the queue can
    // go out now.
    owner.partyActive = true;
    owner.canFocus = true;
    endpoint.FlushMessages();
    // calls was not cleared, so for Now this also proves that the flush did not deliver the
    // message a second time, and for Never that nothing had been queued.
    EXPECT_EQ(owner.calls, outcome == Never ? QStringList() : delivered) << "after the owner became ready";
}

// Joins the two names, as in "ChangedOwnModule_ActiveFocused". GoogleTest wants unique names made
// of letters, digits and underscores, so every new row or gate needs a distinct name of that form.
std::string MatrixName(const ::testing::TestParamInfo<DeliveryMatrix::ParamType>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

// Combine pairs every row with every gate, so a new row adds nine tests, one per gate, and a new
// gate adds one test per row.
INSTANTIATE_TEST_SUITE_P(Bus, DeliveryMatrix, ::testing::Combine(::testing::ValuesIn(kAcceptance), ::testing::ValuesIn(kGates)),
                         MatrixName);

} // namespace
} // namespace qor::test
