#include "BusMessages.h"

namespace qor {

bool IsBusMessage(uint msg)
{
    switch (msg) {
    case WM_SETTINGS_LOADED:
    case WM_WORKFOR_CHANGED:
    case WM_DATAROW_CHANGED:
    case WM_MODULE_NOTIFY:
    case WM_MODULE_NOTIFY_ALL:
    case WM_DATAROW_SIGNED:
    case WM_DATAROW_ADDED:
    case WM_DATAROW_DELETED:
    case WM_PARTY_ACTIVATED:
    case WM_LINK_CLIPBOARD_CHANGED:
    case WM_STYLE_CHANGED:
    case WM_FRAMESET_SHOWN:
    case WM_PARTY_CLOSED:
    case WM_DATA_DATE_CHANGED:
    case WM_NOTIFY_CODE:
    case WM_BUS_STRING:
    case WM_BUS_OBJECT:
    case WM_COPY_TO_FRAME:
    case WM_PASTE_TO_FRAME:
    case WM_NEW_WITH_DATA:
    case WM_CUT_TO_FRAME:
    case WM_PARTY_FILTER_CHANGED:
    case WM_INTSRV_PARTY_CHANGED:
        return true;
    default:
        return false;
    }
}

bool IsPayloadMessage(uint msg)
{
    return msg == WM_BUS_STRING || msg == WM_BUS_OBJECT || msg == WM_NEW_WITH_DATA;
}

bool IsFocusedControlMessage(uint msg)
{
    return msg == WM_COPY_TO_FRAME || msg == WM_PASTE_TO_FRAME || msg == WM_CUT_TO_FRAME;
}

} // namespace qor
