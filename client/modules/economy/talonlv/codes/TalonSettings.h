#pragma once

#include "ZVCustomSettings.h"

#include <memory>

namespace qor {

class TZVFrameData;

// "dbUser\Module\miTalon".
QString TalonSettingsPath();

// The talon item below the settings root, its missing parts added.
TRegItem& TalonSettingsItem(TRegItem& settings);

// The talon settings of the user with that data id: a copy of the session's own for the
// logged-in user, else what the store keeps for that user and unit. Owned by the caller.
std::unique_ptr<TRegItem> GetTalonSettingsItem(TZVFrameData& frameData, int userDataId, int unitId);

// The talon module's user settings. Combo indexes count the blank item as 0.
class TZVTalonSettings : public TZVCustomSettings {
public:
    explicit TZVTalonSettings(TRegItem* moduleRoot) : TZVCustomSettings(moduleRoot) {}

    // Offer the talon dialog on the casebook's first new data row.
    bool AutoPopup() const { return ReadBool(QStringLiteral("AutoPopup"), false); }
    void SetAutoPopup(bool value) { WriteBool(QStringLiteral("AutoPopup"), value); }
    // The episode reason's default index.
    int CareReason() const { return ReadInteger(QStringLiteral("CareReason"), 0); }
    void SetCareReason(int index) { WriteInteger(QStringLiteral("CareReason"), index); }
    // The kind of assistance's default index.
    int CareType() const { return ReadInteger(QStringLiteral("CareType"), 0); }
    void SetCareType(int index) { WriteInteger(QStringLiteral("CareType"), index); }
    // 0 in health care institution, 1 home call, 2 home call done by medical reason.
    int ContactType() const { return ReadInteger(QStringLiteral("ContactType"), 0); }
    void SetContactType(int type) { WriteInteger(QStringLiteral("ContactType"), type); }
    // The address id of the last outbox receiver of a talon report.
    int InitAddrID() const { return ReadInteger(QStringLiteral("InitAddrID"), 0); }
    void SetInitAddrID(int addressId) { WriteInteger(QStringLiteral("InitAddrID"), addressId); }
    // The folder or path of the last talon export file; the user's home folder at first.
    QString InitFolder() const;
    void SetInitFolder(const QString& path) { WriteString(QStringLiteral("InitFolder"), path); }
    // Report talons to the outbox rather than to a file.
    bool SendByOrvex() const { return ReadBool(QStringLiteral("SendByOrvex"), false); }
    void SetSendByOrvex(bool value) { WriteBool(QStringLiteral("SendByOrvex"), value); }
    // The health agency's namespace of the accounting export and the location of its schema; a
    // report is made only once both are set.
    QString ReportNamespace() const { return ReadString(QStringLiteral("ReportNamespace"), QString()); }
    void SetReportNamespace(const QString& uri) { WriteString(QStringLiteral("ReportNamespace"), uri); }
    QString ReportSchemaLocation() const { return ReadString(QStringLiteral("ReportSchemaLocation"), QString()); }
    void SetReportSchemaLocation(const QString& location) { WriteString(QStringLiteral("ReportSchemaLocation"), location); }
    // The speciality's default index.
    int SpecCode() const { return ReadInteger(QStringLiteral("SpecCode"), 15); }
    void SetSpecCode(int index) { WriteInteger(QStringLiteral("SpecCode"), index); }
    // The unit type's default index.
    int UnitType() const { return ReadInteger(QStringLiteral("UnitType"), 0); }
    void SetUnitType(int index) { WriteInteger(QStringLiteral("UnitType"), index); }
    // The care provider's two-character talon number series.
    QString UserSerie() const { return ReadString(QStringLiteral("UserSerie"), QStringLiteral("01")); }
    void SetUserSerie(const QString& serie) { WriteString(QStringLiteral("UserSerie"), serie); }
};

} // namespace qor
