#pragma once

#include "PrescriptionSendSettings.h"

namespace qor {

// The prescription module's user settings: what sending and printing the forms read, and the
// module's own keys, one value per key below the item given (kept, not owned), each read with its
// default when missing.
class TZVPrescriptionSettings : public TZVPrescriptionSendSettings {
public:
    // The graph bars: 1 to 3 current continuous, when-necessary and temporary prescriptions,
    // 4 to 6 the same expired.
    static constexpr int kGrafBarColorCount = 6;

    explicit TZVPrescriptionSettings(TRegItem* item) : TZVPrescriptionSendSettings(item) {}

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
    // A TPrescOutputType; printer unless set.
    int GetOutputType() const { return ReadInteger(QStringLiteral("OutputType"), 1); }
    void SetOutputType(int value) { WriteInteger(QStringLiteral("OutputType"), value); }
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
