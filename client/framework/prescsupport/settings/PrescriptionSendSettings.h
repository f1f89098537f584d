#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The prescription module's settings folder of the user, "dbUser\Module\miPrescription" below
// the settings tree's root, made when missing.
TRegItem* PrescriptionSettingsRoot(TRegItem& settingsTree);
QString PrescriptionSettingsFolder();

// What sending and printing the prescription and aid forms read of the prescription module's user
// settings, one value per key below the item given (kept, not owned), each read with its default
// when missing.
class TZVPrescriptionSendSettings : public TZVCustomSettings {
public:
    explicit TZVPrescriptionSendSettings(TRegItem* item) : TZVCustomSettings(item) {}

    // 0 none, 1 bank giro, 2 plus giro.
    int GetAccountType() const { return ReadInteger(QStringLiteral("AccountType"), 0); }
    void SetAccountType(int value) { WriteInteger(QStringLiteral("AccountType"), value); }
    int GetMsgReceiver() const { return ReadInteger(QStringLiteral("MsgReceiver"), -1); }
    void SetMsgReceiver(int value) { WriteInteger(QStringLiteral("MsgReceiver"), value); }
    bool GetMsgReminder() const { return ReadBool(QStringLiteral("MsgReminder"), false); }
    void SetMsgReminder(bool value) { WriteBool(QStringLiteral("MsgReminder"), value); }
    // Whole currency units, 0 to 999.
    int GetPrescriberFee() const { return ReadInteger(QStringLiteral("PrescriberFee"), 0); }
    void SetPrescriberFee(int value) { WriteInteger(QStringLiteral("PrescriberFee"), value); }
    // "LAK", "ATL", ... or empty.
    QString GetPrescriberType() const { return ReadString(QStringLiteral("PrescriberType"), QString()); }
    void SetPrescriberType(const QString& value) { WriteString(QStringLiteral("PrescriberType"), value); }
    // The printer of each kind of form.
    QString GetDrugPrinter() const { return ReadString(QStringLiteral("DrugPrinter"), QString()); }
    void SetDrugPrinter(const QString& value) { WriteString(QStringLiteral("DrugPrinter"), value); }
    QString GetDrugxPrinter() const { return ReadString(QStringLiteral("DrugxPrinter"), QString()); }
    void SetDrugxPrinter(const QString& value) { WriteString(QStringLiteral("DrugxPrinter"), value); }
    QString GetAidPrinter() const { return ReadString(QStringLiteral("AidPrinter"), QString()); }
    void SetAidPrinter(const QString& value) { WriteString(QStringLiteral("AidPrinter"), value); }
    QString GetProvPrinter() const { return ReadString(QStringLiteral("ProvPrinter"), QString()); }
    void SetProvPrinter(const QString& value) { WriteString(QStringLiteral("ProvPrinter"), value); }
};

} // namespace qor
