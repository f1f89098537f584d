#pragma once

#include "ModuleIds.h"

#include <QtGlobal>

class QObject;

namespace qor {

class TZVParty;

// What the owner of a bus endpoint (data module, frame, mini frame) tells its endpoint and the
// handlers the endpoint calls, one per bus message; every handler does nothing here. After a
// message's own handler DoBusMessage sees every delivered message.
class TZVBusClient {
public:
    virtual ~TZVBusClient();

    virtual TModuleID BusModuleID() const = 0;
    // Whether the owner's party is the one the main window shows.
    virtual bool QueryPartyActive() const = 0;
    virtual bool QueryCanFocus() const = 0;

    virtual void DoWorkForChanged(const TZVParty* party) {}                   // 1037
    virtual void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) {} // 1038
    virtual void DoModuleNotify(int value) {}                                 // 1039
    virtual void DoModuleNotifyAll(int value) {}                              // 1040
    virtual void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) {}  // 1041
    // dataRowID 0: rows were added without naming one.
    virtual void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) {}   // 1042
    virtual void DoDataRowDeleted(TModuleID senderModuleID, int dataRowID) {} // 1043
    virtual void DoPartyActivated(const TZVParty* party) {}                   // 1044
    virtual void DoLinkClipboardChanged() {}                                  // 1046
    virtual void DoStyleChanged(TModuleID moduleID) {}                        // 1048
    virtual void DoFramesetShown() {}                                         // 1050
    virtual void DoPartyClosed() {}                                           // 1051
    virtual void DoDataDateChanged(const TZVParty* party) {}                  // 1052
    virtual void OnNotifyCode(TModuleID senderModuleID, int code) {}          // 1053
    virtual void DoCopyToFrame(QObject* focusedControl) {}                    // 1056
    virtual void DoPasteToFrame(QObject* focusedControl) {}                   // 1057
    virtual void DoCutToFrame(QObject* focusedControl) {}                     // 1059
    virtual void DoPartyFilterChanged() {}                                    // 1061
    virtual void OnIntSrvPartyChanged(int journalTypeID) {}                   // 1062
    virtual void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) {}
};

} // namespace qor
