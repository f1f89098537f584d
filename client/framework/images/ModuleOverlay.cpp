#include "ModuleOverlay.h"

#include <QHash>
#include <QPainter>

namespace qor {

namespace {

const QHash<int, QString>& OverlayPictures()
{
    static const QHash<int, QString> pictures = {
        {int(TModuleID::miAbsence), QStringLiteral("module_absence")},
        {int(TModuleID::miAccident), QStringLiteral("module_accident")},
        {int(TModuleID::miAddress), QStringLiteral("module_address")},
        {int(TModuleID::miAttention), QStringLiteral("module_attention")},
        {int(TModuleID::miAttestation), QStringLiteral("module_attestation")},
        {int(TModuleID::miCardReader), QStringLiteral("module_card_reader")},
        {int(TModuleID::miChildDevelop), QStringLiteral("module_child_development")},
        {int(TModuleID::miClassAdmin), QStringLiteral("module_class_admin")},
        {int(TModuleID::miCommunication), QStringLiteral("module_communication")},
        {int(TModuleID::miContact), QStringLiteral("module_contact")},
        {int(TModuleID::miCPS), QStringLiteral("module_portal")},
        {int(TModuleID::miDiagnose), QStringLiteral("module_diagnose")},
        {int(TModuleID::miDocument), QStringLiteral("module_document")},
        {int(TModuleID::miDocWatch), QStringLiteral("module_doc_watch")},
        {int(TModuleID::miGrowth), QStringLiteral("module_growth")},
        {int(TModuleID::miHeredity), QStringLiteral("module_heredity")},
        {int(TModuleID::miJournal), QStringLiteral("module_journal")},
        {int(TModuleID::miJournalAccessLog), QStringLiteral("module_access_log")},
        {int(TModuleID::miLab), QStringLiteral("module_lab")},
        {int(TModuleID::miMeasure), QStringLiteral("module_measure")},
        {int(TModuleID::miMeasurement), QStringLiteral("module_measurement")},
        {int(TModuleID::miNutrition), QStringLiteral("module_nutrition")},
        {int(TModuleID::miMedicalAdvice), QStringLiteral("module_medical_advice")},
        {int(TModuleID::miPlanner), QStringLiteral("module_planner")},
        {int(TModuleID::miPrescription), QStringLiteral("module_prescription")},
        {int(TModuleID::miSickLeaveLv), QStringLiteral("module_sick_leave")},
        {int(TModuleID::miSMS), QStringLiteral("module_sms")},
        {int(TModuleID::miStatus), QStringLiteral("module_status")},
        {int(TModuleID::miSummary), QStringLiteral("module_summary")},
        {int(TModuleID::miSymbol), QStringLiteral("module_symbol")},
        {int(TModuleID::miTalon), QStringLiteral("module_talon")},
        {int(TModuleID::miToDo), QStringLiteral("module_todo")},
        {int(TModuleID::miVaccination), QStringLiteral("module_vaccination")},
        {int(TModuleID::miWarning), QStringLiteral("module_warning")},
        {int(TModuleID::miYellowNote), QStringLiteral("module_yellow_note")},
        {int(TModuleID::miSickList), QStringLiteral("module_sick_leave")},
        {int(TModuleID::miHealthIssue), QStringLiteral("module_health_issue")},
    };
    return pictures;
}

} // namespace

QString ModuleOverlayPicture(TModuleID moduleId)
{
    return OverlayPictures().value(static_cast<int>(moduleId), QStringLiteral("module"));
}

QPixmap DrawModuleOverlay(const QPixmap& base, const QPixmap& overlay)
{
    QPixmap result = base.copy();
    const QSize markSize = base.size() / 2;
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(QPoint(base.width() - markSize.width(), base.height() - markSize.height()), markSize), overlay);
    return result;
}

} // namespace qor
