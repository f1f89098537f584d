/*
 * Gives typed access to the user settings of the prescription module, which are kept as items of a
 * TRegItem tree. PrescSettingsRoot finds or makes the folder, and its result is what
 * TZVPrescSettings is constructed on. The getters and setters add no state of their own: they hand
 * a key name to the read and write helpers of the base class. The defaults stand in the getters
 * alone, so changing one there changes what users without a stored value see.
 */
#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The international prescription module's settings folder of the user, "dbUser\Module\miPresc"
// below the settings tree's root, made when missing.
TRegItem* PrescSettingsRoot(TRegItem& settingsTree);

// The international prescription module's user settings, one value per key below the item given
// (kept, not owned), each read with its default when missing.
class TZVPrescSettings : public TZVCustomSettings {
public:
    // The item must outlive this object, since it is not owned here.
    explicit TZVPrescSettings(TRegItem* item) : TZVCustomSettings(item) {}

    // Getter and setter must spell the key alike; if they differed, the getter would go on
    // returning its default after a write.
    bool GetAmountShow() const { return ReadBool(QStringLiteral("AmountShow"), false); }
    void SetAmountShow(bool value) { WriteBool(QStringLiteral("AmountShow"), value); }
    int GetDefaultIterations() const { return ReadInteger(QStringLiteral("DefaultIterations"), 1); }
    void SetDefaultIterations(int value) { WriteInteger(QStringLiteral("DefaultIterations"), value); }
    // index 1 to 6 (TZVPrescriptionSettings::kGrafBarColorCount); a Windows RGB value 0x00BBGGRR.
    // Throws qor::Exception for another index.
    int GetGrafBarColor(int index) const;
    // The key is built from the index, so writing colour 2 leaves colour 1 at its default.
    void SetGrafBarColor(int index, int color);
    int GetLastAddressID() const { return ReadInteger(QStringLiteral("LastAddressID"), 0); }
    void SetLastAddressID(int value) { WriteInteger(QStringLiteral("LastAddressID"), value); }
    // A key never written and a stored empty text both read as an empty string, so callers can't
    // tell them apart.
    QString GetLastPrinter() const { return ReadString(QStringLiteral("LastPrinter"), QString()); }
    void SetLastPrinter(const QString& value) { WriteString(QStringLiteral("LastPrinter"), value); }
    // Written only: the search reads it from the tree itself.
    void SetLastRegisterID(int value) { WriteInteger(QStringLiteral("LastRegisterID"), value); }
    int GetMaxIterations() const { return ReadInteger(QStringLiteral("MaxIterations"), 6); }
    void SetMaxIterations(int value) { WriteInteger(QStringLiteral("MaxIterations"), value); }
    // The default 0 is also the item data of the "[No register selected]" entry in the register
    // combo box, so an unwritten preference corresponds to that entry.
    int GetPreferedRegisterID() const { return ReadInteger(QStringLiteral("PreferedRegisterID"), 0); }
    void SetPreferedRegisterID(int value) { WriteInteger(QStringLiteral("PreferedRegisterID"), value); }
    bool GetUseSearchFrame() const { return ReadBool(QStringLiteral("UseSearchFrame"), true); }
    void SetUseSearchFrame(bool value) { WriteBool(QStringLiteral("UseSearchFrame"), value); }
    // The key's spelling is part of the stored data: with another spelling, values saved earlier
    // would no longer be found and false would be read.
    bool GetReimbursmentShow() const { return ReadBool(QStringLiteral("ReimbursmentShow"), false); }
    void SetReimbursmentShow(bool value) { WriteBool(QStringLiteral("ReimbursmentShow"), value); }
    bool GetRememberPrinter() const { return ReadBool(QStringLiteral("RememberPrinter"), true); }
    void SetRememberPrinter(bool value) { WriteBool(QStringLiteral("RememberPrinter"), value); }
    bool GetRememberRegister() const { return ReadBool(QStringLiteral("RememberRegister"), true); }
    void SetRememberRegister(bool value) { WriteBool(QStringLiteral("RememberRegister"), value); }
    bool GetRemindNoDiagnosis() const { return ReadBool(QStringLiteral("RemindNoDiagnosis"), true); }
    void SetRemindNoDiagnosis(bool value) { WriteBool(QStringLiteral("RemindNoDiagnosis"), value); }
    bool GetSavePrint() const { return ReadBool(QStringLiteral("SavePrint"), true); }
    void SetSavePrint(bool value) { WriteBool(QStringLiteral("SavePrint"), value); }
    bool GetSaveSend() const { return ReadBool(QStringLiteral("SaveSend"), false); }
    void SetSaveSend(bool value) { WriteBool(QStringLiteral("SaveSend"), value); }
    // Unwritten reads -1 rather than 0, which keeps "nothing stored" distinct from a stored 0.
    int GetSelectedTemplateList() const { return ReadInteger(QStringLiteral("SelectedTemplateList"), -1); }
    void SetSelectedTemplateList(int value) { WriteInteger(QStringLiteral("SelectedTemplateList"), value); }
    bool GetSelTodayDiagnose() const { return ReadBool(QStringLiteral("SelTodayDiagnose"), true); }
    void SetSelTodayDiagnose(bool value) { WriteBool(QStringLiteral("SelTodayDiagnose"), value); }
    bool GetShowTemplateGroups() const { return ReadBool(QStringLiteral("ShowTemplateGroups"), true); }
    void SetShowTemplateGroups(bool value) { WriteBool(QStringLiteral("ShowTemplateGroups"), value); }
    bool GetStartWithTemplate() const { return ReadBool(QStringLiteral("StartWithTemplate"), false); }
    void SetStartWithTemplate(bool value) { WriteBool(QStringLiteral("StartWithTemplate"), value); }
};

} // namespace qor
