#pragma once

#include "WinMessages.h"

#include <QDateTime>
#include <QtGlobal>

namespace qor {

// Messages of the client's bus, posted to the application window: WParam the sender's module
// id (200, miAll, the main window; 0 where noted), LParam the payload.
inline constexpr uint WM_SETTINGS_LOADED = WM_USER + 12;        // 1036, WParam 0; raw hooks only
inline constexpr uint WM_WORKFOR_CHANGED = WM_USER + 13;        // 1037, LParam the party
inline constexpr uint WM_DATAROW_CHANGED = WM_USER + 14;        // 1038, LParam the row id
inline constexpr uint WM_MODULE_NOTIFY = WM_USER + 15;          // 1039, same module, active party
inline constexpr uint WM_MODULE_NOTIFY_ALL = WM_USER + 16;      // 1040, same module, every party
inline constexpr uint WM_DATAROW_SIGNED = WM_USER + 17;         // 1041, LParam the row id
inline constexpr uint WM_DATAROW_ADDED = WM_USER + 18;          // 1042, LParam 0 or the row id
inline constexpr uint WM_DATAROW_DELETED = WM_USER + 19;        // 1043, LParam the row id
inline constexpr uint WM_PARTY_ACTIVATED = WM_USER + 20;        // 1044, LParam the party
inline constexpr uint WM_LINK_CLIPBOARD_CHANGED = WM_USER + 22; // 1046
inline constexpr uint WM_PASTE_ENABLED = WM_USER + 23;          // 1047, WParam the control that may paste
inline constexpr uint WM_STYLE_CHANGED = WM_USER + 24;          // 1048, WParam the module saved
inline constexpr uint WM_COLOR_SCHEMA_CHANGED = WM_USER + 25;   // 1049, WParam 0: frames re-colour
inline constexpr uint WM_FRAMESET_SHOWN = WM_USER + 26;         // 1050
inline constexpr uint WM_PARTY_CLOSED = WM_USER + 27;           // 1051
inline constexpr uint WM_DATA_DATE_CHANGED = WM_USER + 28;      // 1052, LParam the party
inline constexpr uint WM_NOTIFY_CODE = WM_USER + 29;            // 1053, WParam 0, LParam the code
inline constexpr uint WM_BUS_STRING = WM_USER + 30;             // 1054, LParam a payload id
inline constexpr uint WM_BUS_OBJECT = WM_USER + 31;             // 1055, LParam a payload id
inline constexpr uint WM_COPY_TO_FRAME = WM_USER + 32;          // 1056, WParam the focused control
inline constexpr uint WM_PASTE_TO_FRAME = WM_USER + 33;         // 1057, WParam the focused control
inline constexpr uint WM_NEW_WITH_DATA = WM_USER + 34;          // 1058, LParam a payload id
inline constexpr uint WM_CUT_TO_FRAME = WM_USER + 35;           // 1059, WParam the focused control
inline constexpr uint WM_PARTY_FILTER_CHANGED = WM_USER + 37;   // 1061, WParam 0
inline constexpr uint WM_INTSRV_PARTY_CHANGED = WM_USER + 38;   // 1062, LParam the journal type

// Whether msg is one of the bus messages above.
bool IsBusMessage(uint msg);

// Whether the LParam of msg is the id of an entry of the payload list.
bool IsPayloadMessage(uint msg);

// Whether the WParam of msg is the focused control instead of a sender module id.
bool IsFocusedControlMessage(uint msg);

// One bus message as an endpoint sees it; Time is when the application window took it.
struct TBusMessage {
    uint Msg = 0;
    quintptr WParam = 0;
    qintptr LParam = 0;
    QDateTime Time;

    bool SameContent(const TBusMessage& other) const
    {
        return Msg == other.Msg && WParam == other.WParam && LParam == other.LParam;
    }
};

} // namespace qor
