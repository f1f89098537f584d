#pragma once

#include "FacadeSession.h"
#include "ZVPatient.h"

#include <QColor>
#include <QList>
#include <QtCore/qnamespace.h>
#include <QString>
#include <memory>

class QColor;
class QComboBox;

namespace qor {

class IPlannerPatientOverViewHost;
class TZVPlannerSource;
class TzvPlannerResource;
class TzvUnitCache;
class TzvUnitsCache;
struct TzvSlotCode;

// What the appointment edit frame and its details panel use of the planner module: the session,
// the shared units cache and data source, the appointment types, two settings and the deletion
// of a stored appointment. The module implements it; TAppointmentPlannerData is the plain one
// over a session.
class IAppointmentPlannerData {
public:
    virtual ~IAppointmentPlannerData() = default;

    virtual FacadeSession Session() const = 0;
    virtual int LoginUserID() const = 0;
    virtual TzvUnitsCache& UnitsCache() = 0;
    // The module's shared source: double bookings are looked for there.
    virtual TZVPlannerSource& SharedSource() = 0;
    // Nullptr for an unknown type.
    virtual const TzvSlotCode* FindCode(int codeId) = 0;
    // "<No type>" (tag -1), then every active type with its id as data, its colour (unique among
    // the entries) and its description.
    virtual void FillCodeColorBox(QComboBox& combo) = 0;
    virtual bool PatNotifyByDefault() = 0;
    // The time scale of the overview, 0 to 5.
    virtual int OverviewResolution() = 0;
    // Deletes the stored appointment, a linked booking with all its items.
    virtual void DeleteAppointmentItem(const QString& itemId) = 0;
    // ID -1 when the patient cannot be loaded.
    virtual TZVPatient LoadPatient(int patientId) = 0;
    // The planner units the user can book in, sorted by name.
    virtual QList<TzvUnitCache*> PlannerUnits() = 0;
    // What the patient's appointment overview needs; nullptr: the overview is not shown.
    virtual IPlannerPatientOverViewHost* PatientOverviewHost() = 0;
    // Gives a source of the edit frame the texts of the module's items: their texts from the
    // planner rows and their unit names as display texts.
    virtual void BindItemTexts(TZVPlannerSource& source) = 0;
};

// The data role of the type combo's colour (a QColor); the tag is Qt::UserRole.
inline constexpr int kTypeColorRole = Qt::UserRole + 1;
// The type combo's default colour: "<No type>" and any entry without a colour of its own.
inline const QColor kDefaultTypeColor{0xE3, 0xE3, 0xE3};

// Appends the type to a type combo: its id as tag, its description (else its name), the colour.
void AddTypeEntry(QComboBox& combo, const TzvSlotCode& code, const QColor& color);

// The planner data of a session: its own units cache and shared source unless given, settings
// as given.
class TAppointmentPlannerData final : public IAppointmentPlannerData {
public:
    TAppointmentPlannerData(FacadeSession session, int loginUserId);
    ~TAppointmentPlannerData() override;

    FacadeSession Session() const override { return m_session; }
    int LoginUserID() const override { return m_loginUserId; }
    TzvUnitsCache& UnitsCache() override { return *m_units; }
    TZVPlannerSource& SharedSource() override { return *m_source; }
    const TzvSlotCode* FindCode(int codeId) override;
    void FillCodeColorBox(QComboBox& combo) override;
    bool PatNotifyByDefault() override { return patNotifyByDefault; }
    int OverviewResolution() override { return overviewResolution; }
    void DeleteAppointmentItem(const QString& itemId) override;
    TZVPatient LoadPatient(int patientId) override;
    QList<TzvUnitCache*> PlannerUnits() override;
    IPlannerPatientOverViewHost* PatientOverviewHost() override { return nullptr; }
    // Unit names only; the rows' texts stay the source's own.
    void BindItemTexts(TZVPlannerSource& source) override;

    bool patNotifyByDefault = false;
    int overviewResolution = 3;

private:
    FacadeSession m_session;
    int m_loginUserId;
    std::unique_ptr<TzvUnitsCache> m_units;
    std::unique_ptr<TZVPlannerSource> m_source;
};

} // namespace qor
