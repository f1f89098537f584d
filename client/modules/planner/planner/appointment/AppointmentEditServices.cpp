/*
 * Serves the appointment editor from one session: the constructor builds a units cache and a
 * planner source on it, and the methods read from those two. The type combo is filled from the
 * source's codes, each colour passing through UniqueColor before AddTypeEntry stores it. Deleting
 * an appointment and loading a patient go through functions that take the session.
 */
#include "AppointmentEditServices.h"

#include "ColorMath.h"
#include "PatientLookup.h"
#include "Planner_ResourcesAndFunctions.h"
#include "ZVPlanners.h"
#include "ZVUnitsCache.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <algorithm>

namespace qor {

namespace {

QIcon ColorSwatch(const QColor& color)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(color);
    // The unnamed painter is destroyed at the end of this statement, so painting has ended before
    // the icon takes the pixmap.
    QPainter(&pixmap).drawRect(0, 0, 13, 13);
    return QIcon(pixmap);
}

// Raises one channel until no entry has the colour.
QColor UniqueColor(QColor color, const QSet<QRgb>& taken)
{
    // Blue wraps from 255 to 0, so the loop ends as long as one of the 256 blue values is free for
    // this red and green.
    while (taken.contains(color.rgb()))
        color.setBlue(color.blue() < 255 ? color.blue() + 1 : 0);
    return color;
}

} // namespace

void AddTypeEntry(QComboBox& combo, const TzvSlotCode& code, const QColor& color)
{
    combo.addItem(ColorSwatch(color), code.Description.isEmpty() ? code.Name : code.Description, code.TmCodeID);
    combo.setItemData(combo.count() - 1, color, kTypeColorRole);
}

TAppointmentPlannerData::TAppointmentPlannerData(FacadeSession session, int loginUserId)
    : m_session(session), m_loginUserId(loginUserId), m_units(std::make_unique<TzvUnitsCache>(session)),
      m_source(std::make_unique<TZVPlannerSource>(session))
{
}

TAppointmentPlannerData::~TAppointmentPlannerData() = default;

void TAppointmentPlannerData::BindItemTexts(TZVPlannerSource& source)
{
    // The lambda uses this, so it must not be called once this object is destroyed.
    ShowUnitNamesAsItemTexts(source, [this]() -> TzvUnitsCache& { return *m_units; });
}

const TzvSlotCode* TAppointmentPlannerData::FindCode(int codeId)
{
    return m_source->FindCode(codeId);
}

void TAppointmentPlannerData::FillCodeColorBox(QComboBox& combo)
{
    combo.clear();
    const QColor none = kDefaultTypeColor;
    combo.addItem(ColorSwatch(none), QCoreApplication::translate("Planner", "<No type>"), -1);
    combo.setItemData(0, none, kTypeColorRole);
    // The "<No type>" colour counts as taken from the start: an active type coloured E3E3E3 is
    // shown as E3E3E4.
    QSet<QRgb> taken{none.rgb()};
    for (const TzvSlotCode* code : m_source->Codes()) {
        if (!code->Active)
            continue;
        const QColor color = UniqueColor(ColorFromTColor(code->Color), taken);
        taken.insert(color.rgb());
        AddTypeEntry(combo, *code, color);
    }
}

void TAppointmentPlannerData::DeleteAppointmentItem(const QString& itemId)
{
    DeleteAppointment(m_session, itemId);
}

TZVPatient TAppointmentPlannerData::LoadPatient(int patientId)
{
    // The qualifier is needed: a plain LoadPatient would find this member, which hides the
    // namespace function.
    return qor::LoadPatient(m_session, patientId);
}

QList<TzvUnitCache*> TAppointmentPlannerData::PlannerUnits()
{
    QList<TzvUnitCache*> units;
    for (int i = 0; i < m_units->UnitCount(); ++i)
        units << m_units->GetUnit(i);
    std::sort(units.begin(), units.end(), [](auto* a, auto* b) { return a->Name().localeAwareCompare(b->Name()) < 0; });
    return units;
}

} // namespace qor
