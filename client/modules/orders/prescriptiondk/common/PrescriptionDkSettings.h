#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// "dbUser\Module\miPrescriptionDk", the Danish module's user settings folder; "IniUser\..." the
// same folder of the workstation's settings.
QString PrescriptionDkSettingsFolder();
QString PrescriptionDkIniSettingsFolder();
// The folder below the settings tree's root, made when missing.
TRegItem* PrescriptionDkSettingsRoot(TRegItem& settingsTree, const QString& folder = PrescriptionDkSettingsFolder());

// The Danish prescription module's settings, one value per key below the item given (kept, not
// owned), each read with its default when missing.
class TZVPrescriptionDkSettings : public TZVCustomSettings {
public:
    // The graph bars: 1 to 3 current continuous, when-necessary and temporary prescriptions,
    // 4 to 6 the same ended.
    static constexpr int kGrafBarColorCount = 6;

    explicit TZVPrescriptionDkSettings(TRegItem* item) : TZVCustomSettings(item) {}

    // The printer of prescription forms (in the workstation's folder); empty until chosen.
    QString GetDrugDkPrinter() const { return ReadString(QStringLiteral("DrugDkPrinter"), QString()); }
    void SetDrugDkPrinter(const QString& value) { WriteString(QStringLiteral("DrugDkPrinter"), value); }
    bool GetCheckCurrentPrescriptions() const { return ReadBool(QStringLiteral("CheckCurrentPrescriptions"), false); }
    // index 1 to kGrafBarColorCount; a Windows RGB value 0x00BBGGRR. qor::Exception for another
    // index.
    int GetGrafBarColor(int index) const;
    void SetGrafBarColor(int index, int color);
    // 0, 1, 2 for 1, 2, 3 pixels per day.
    int GetGrafZoom() const { return ReadInteger(QStringLiteral("GrafZoom"), 0); }
    void SetGrafZoom(int value) { WriteInteger(QStringLiteral("GrafZoom"), value); }
    int GetInteractionSort() const { return ReadInteger(QStringLiteral("InteractionSort"), 0); }
    bool GetMsgReminder() const { return ReadBool(QStringLiteral("MsgReminder"), false); }
    void SetMsgReminder(bool value) { WriteBool(QStringLiteral("MsgReminder"), value); }
    // A TDkOutputType; printer unless set.
    int GetOutputType() const { return ReadInteger(QStringLiteral("OutputType"), 1); }
    void SetOutputType(int value) { WriteInteger(QStringLiteral("OutputType"), value); }
    QString GetPrescriberType() const { return ReadString(QStringLiteral("PrescriberType"), QString()); }
    void SetPrescriberType(const QString& value) { WriteString(QStringLiteral("PrescriberType"), value); }
    bool GetShowABInteraction() const { return ReadBool(QStringLiteral("ShowABInteraction"), false); }
    bool GetShowArticles() const { return ReadBool(QStringLiteral("ShowArticles"), false); }
    void SetShowArticles(bool value) { WriteBool(QStringLiteral("ShowArticles"), value); }
    bool GetShowPrinterSettings() const { return ReadBool(QStringLiteral("ShowPrinterSettings"), false); }
    void SetShowPrinterSettings(bool value) { WriteBool(QStringLiteral("ShowPrinterSettings"), value); }
};

} // namespace qor
