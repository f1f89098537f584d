#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The lab module's settings folder of the user, "dbUser\Module\miLab" below the settings tree's
// root, made when missing.
TRegItem* LabSettingsRoot(TRegItem& settingsTree);

// The lab module's user settings, one value per key below the item given (kept, not owned), each
// read with its default when missing.
class TZVLabSettings : public TZVCustomSettings {
public:
    explicit TZVLabSettings(TRegItem* item) : TZVCustomSettings(item) {}

    // The navigator items of a casebook. NavIsOrder is kept as stored; the client never writes it.
    bool GetNavIsOrder() const { return ReadBool(QStringLiteral("NavIsOrder"), true); }
    bool GetNavOrder() const { return ReadBool(QStringLiteral("NavOrder"), false); }
    void SetNavOrder(bool value) { WriteBool(QStringLiteral("NavOrder"), value); }
    bool GetNavResult() const { return ReadBool(QStringLiteral("NavResult"), true); }
    void SetNavResult(bool value) { WriteBool(QStringLiteral("NavResult"), value); }
    // The remembered laboratory entry of the editors; 0 for none.
    int GetDefaLabAddrId() const { return ReadInteger(QStringLiteral("DefaLabAddrId"), 0); }
    void SetDefaLabAddrId(int value) { WriteInteger(QStringLiteral("DefaLabAddrId"), value); }
    int GetDefaLabCatId() const { return ReadInteger(QStringLiteral("DefaLabCatId"), 0); }
    void SetDefaLabCatId(int value) { WriteInteger(QStringLiteral("DefaLabCatId"), value); }
    // The result overview's view: 0 "Result", 1 "Results by sample".
    int GetDefaResView() const { return ReadInteger(QStringLiteral("DefaResView"), 0); }
    void SetDefaResView(int value) { WriteInteger(QStringLiteral("DefaResView"), value); }
    // How many results "Results by sample" expands.
    int GetNodesToExp() const { return ReadInteger(QStringLiteral("NodesToExp"), 4); }
    void SetNodesToExp(int value) { WriteInteger(QStringLiteral("NodesToExp"), value); }
    int GetOrderDaysThreshold() const { return ReadInteger(QStringLiteral("OrderDaysThreshold"), 1); }
    void SetOrderDaysThreshold(int value) { WriteInteger(QStringLiteral("OrderDaysThreshold"), value); }
    // The watch lists sort descending while true.
    bool GetOrderWatchSort() const { return ReadBool(QStringLiteral("OrderWatchSort"), true); }
    void SetOrderWatchSort(bool value) { WriteBool(QStringLiteral("OrderWatchSort"), value); }
    bool GetResultWatchSort() const { return ReadBool(QStringLiteral("ResultWatchSort"), true); }
    void SetResultWatchSort(bool value) { WriteBool(QStringLiteral("ResultWatchSort"), value); }
    // A new order starts with "Print" ticked, and with "Send" ticked where sending is possible.
    bool GetSavePrint() const { return ReadBool(QStringLiteral("SavePrint"), false); }
    void SetSavePrint(bool value) { WriteBool(QStringLiteral("SavePrint"), value); }
    bool GetSaveSend() const { return ReadBool(QStringLiteral("SaveSend"), false); }
    void SetSaveSend(bool value) { WriteBool(QStringLiteral("SaveSend"), value); }
    // New results open in the quick result editor.
    bool GetSimpleResultMode() const { return ReadBool(QStringLiteral("SimpleResultMode"), true); }
    void SetSimpleResultMode(bool value) { WriteBool(QStringLiteral("SimpleResultMode"), value); }
    // The editors open on their groups page, with the group tree collapsed.
    bool GetStartInGroups() const { return ReadBool(QStringLiteral("StartInGroups"), false); }
    void SetStartInGroups(bool value) { WriteBool(QStringLiteral("StartInGroups"), value); }
    bool GetGroupsCollapsed() const { return ReadBool(QStringLiteral("GroupsCollapsed"), false); }
    void SetGroupsCollapsed(bool value) { WriteBool(QStringLiteral("GroupsCollapsed"), value); }
    // The lab mini panel opens orders (true) or results.
    bool GetMiniToOrder() const { return ReadBool(QStringLiteral("MiniToOrder"), true); }
    void SetMiniToOrder(bool value) { WriteBool(QStringLiteral("MiniToOrder"), value); }
    // The order editor's catalogue information slides are open.
    bool GetInfoSlideExpanded() const { return ReadBool(QStringLiteral("InfoSlideExpanded"), true); }
    void SetInfoSlideExpanded(bool value) { WriteBool(QStringLiteral("InfoSlideExpanded"), value); }
};

} // namespace qor
