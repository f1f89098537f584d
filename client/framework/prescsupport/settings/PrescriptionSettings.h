#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The prescription module's settings folder of the user, "dbUser\Module\miPrescription" below
// the settings tree's root, made when missing.
TRegItem* PrescriptionSettingsRoot(TRegItem& settingsTree);
QString PrescriptionSettingsFolder();

// The prescription module's user settings, one value per key below the item given (kept, not
// owned), each read with its default when missing.
class TZVPrescriptionSettings : public TZVCustomSettings {
public:
    // The graph bars: 1 to 3 current continuous, when-necessary and temporary prescriptions,
    // 4 to 6 the same expired.
    static constexpr int kGrafBarColorCount = 6;

    explicit TZVPrescriptionSettings(TRegItem* item) : TZVCustomSettings(item) {}

    // 0 none, 1 bank giro, 2 plus giro.
    int GetAccountType() const { return ReadInteger(QStringLiteral("AccountType"), 0); }
    void SetAccountType(int value) { WriteInteger(QStringLiteral("AccountType"), value); }
    bool GetCalculateDDD() const { return ReadBool(QStringLiteral("CalculateDDD"), false); }
    void SetCalculateDDD(bool value) { WriteBool(QStringLiteral("CalculateDDD"), value); }
    bool GetCheckCurrentPrescriptions() const { return ReadBool(QStringLiteral("CheckCurrentPrescriptions"), false); }
    void SetCheckCurrentPrescriptions(bool value) { WriteBool(QStringLiteral("CheckCurrentPrescriptions"), value); }
    // index 1 to kGrafBarColorCount; a Windows RGB value 0x00BBGGRR. Throws qor::Exception for
    // another index.
    int GetGrafBarColor(int index) const;
    void SetGrafBarColor(int index, int color);
    // 0, 1, 2 for 1, 2, 3 pixels per day.
    int GetGrafZoom() const { return ReadInteger(QStringLiteral("GrafZoom"), 0); }
    void SetGrafZoom(int value) { WriteInteger(QStringLiteral("GrafZoom"), value); }
    // 0 by name, 1 by classification.
    int GetInteractionSort() const { return ReadInteger(QStringLiteral("InteractionSort"), 0); }
    void SetInteractionSort(int value) { WriteInteger(QStringLiteral("InteractionSort"), value); }
    // The patient of the user's last new prescription; -1 for none.
    int GetLastPrescriptionPatID() const { return ReadInteger(QStringLiteral("LastPrescriptionPatID"), -1); }
    void SetLastPrescriptionPatID(int value) { WriteInteger(QStringLiteral("LastPrescriptionPatID"), value); }
    int GetMsgReceiver() const { return ReadInteger(QStringLiteral("MsgReceiver"), -1); }
    void SetMsgReceiver(int value) { WriteInteger(QStringLiteral("MsgReceiver"), value); }
    bool GetMsgReminder() const { return ReadBool(QStringLiteral("MsgReminder"), false); }
    void SetMsgReminder(bool value) { WriteBool(QStringLiteral("MsgReminder"), value); }
    // A TPrescOutputType; printer unless set.
    int GetOutputType() const { return ReadInteger(QStringLiteral("OutputType"), 1); }
    void SetOutputType(int value) { WriteInteger(QStringLiteral("OutputType"), value); }
    // Whole currency units, 0 to 999.
    int GetPrescriberFee() const { return ReadInteger(QStringLiteral("PrescriberFee"), 0); }
    void SetPrescriberFee(int value) { WriteInteger(QStringLiteral("PrescriberFee"), value); }
    // "LAK", "ATL", ... or empty.
    QString GetPrescriberType() const { return ReadString(QStringLiteral("PrescriberType"), QString()); }
    void SetPrescriberType(const QString& value) { WriteString(QStringLiteral("PrescriberType"), value); }
    // The drug-database service's region; -1 for none.
    int GetRegionID() const { return ReadInteger(QStringLiteral("RegionID"), -1); }
    void SetRegionID(int value) { WriteInteger(QStringLiteral("RegionID"), value); }
    // 1 opens the drug search on the template tab.
    int GetSelectedSearchTab() const { return ReadInteger(QStringLiteral("SelectedSearchTab"), 0); }
    void SetSelectedSearchTab(int value) { WriteInteger(QStringLiteral("SelectedSearchTab"), value); }
    int GetSelectedTemplateList() const { return ReadInteger(QStringLiteral("SelectedTemplateList"), -1); }
    void SetSelectedTemplateList(int value) { WriteInteger(QStringLiteral("SelectedTemplateList"), value); }
    bool GetShowABInteraction() const { return ReadBool(QStringLiteral("ShowABInteraction"), false); }
    void SetShowABInteraction(bool value) { WriteBool(QStringLiteral("ShowABInteraction"), value); }
    bool GetShowArticles() const { return ReadBool(QStringLiteral("ShowArticles"), false); }
    void SetShowArticles(bool value) { WriteBool(QStringLiteral("ShowArticles"), value); }
    // The printer of each kind of form.
    QString GetDrugPrinter() const { return ReadString(QStringLiteral("DrugPrinter"), QString()); }
    void SetDrugPrinter(const QString& value) { WriteString(QStringLiteral("DrugPrinter"), value); }
    QString GetDrugxPrinter() const { return ReadString(QStringLiteral("DrugxPrinter"), QString()); }
    void SetDrugxPrinter(const QString& value) { WriteString(QStringLiteral("DrugxPrinter"), value); }
    QString GetAidPrinter() const { return ReadString(QStringLiteral("AidPrinter"), QString()); }
    void SetAidPrinter(const QString& value) { WriteString(QStringLiteral("AidPrinter"), value); }
    QString GetProvPrinter() const { return ReadString(QStringLiteral("ProvPrinter"), QString()); }
    void SetProvPrinter(const QString& value) { WriteString(QStringLiteral("ProvPrinter"), value); }
    bool GetShowPrinterSettings() const { return ReadBool(QStringLiteral("ShowPrinterSettings"), false); }
    void SetShowPrinterSettings(bool value) { WriteBool(QStringLiteral("ShowPrinterSettings"), value); }
    bool GetShowTemplateGroups() const { return ReadBool(QStringLiteral("ShowTemplateGroups"), true); }
    void SetShowTemplateGroups(bool value) { WriteBool(QStringLiteral("ShowTemplateGroups"), value); }
};

// The graph bar colours both editions share: the key "GrafBarColor" + index and its default, a
// Windows RGB value, for index 1 to TZVPrescriptionSettings::kGrafBarColorCount. Both throw
// qor::Exception for another index.
QString GrafBarColorKey(int index);
int DefaultGrafBarColor(int index);

// The path of the module's settings folder that GetPrescriptionRegionID reads, set by the edit
// frame when it starts; kept for the process.
void SetPrescriptionSettingsPath(const QString& path);
QString PrescriptionSettingsPath();

// "RegionID" below the stored path in the frame data's settings tree (made when missing); -1 when
// unset, without a path or without frame data.
int GetPrescriptionRegionID();

} // namespace qor
