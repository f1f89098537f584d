#pragma once

#include "ImageCatalog.h"
#include "ImageList.h"
#include "ModuleIds.h"

#include <QHash>
#include <QIcon>
#include <QMap>
#include <QPair>

class QAction;

namespace qor {

// The named image lists of one image module, filled from the image tables.
class ImageModuleBase {
public:
    // The list of that name, or nullptr.
    const ImageList* FindList(const QString& name) const;
    // Every list, by name.
    QList<const ImageList*> Lists() const;

protected:
    explicit ImageModuleBase(ImageModuleKind kind);
    const ImageList& List(const QString& name) const;
    ImageList& MutableList(const QString& name);

private:
    QMap<QString, ImageList> m_lists;
};

// The shared lists of common, signing, module, main-window and module-specific pictures.
class TZVImageModule2 : public ImageModuleBase {
public:
    TZVImageModule2();

    const ImageList& Common_Images16() const { return List(QStringLiteral("Common_Images16")); }
    const ImageList& Common_Sign14() const { return List(QStringLiteral("Common_Sign14")); }
    const ImageList& cxModules_16() const { return List(QStringLiteral("cxModules_16")); }
    const ImageList& cxModules_24() const { return List(QStringLiteral("cxModules_24")); }
    const ImageList& cxModules_32() const { return List(QStringLiteral("cxModules_32")); }
    const ImageList& cxMain_16() const { return List(QStringLiteral("cxMain_16")); }
    const ImageList& cxMain_StatusBar16() const { return List(QStringLiteral("cxMain_StatusBar16")); }
    const ImageList& UnitPrivate_24x24() const { return List(QStringLiteral("UnitPrivate_24x24")); }
    const ImageList& Patient_List16() const { return List(QStringLiteral("Patient_List16")); }
    const ImageList& PatientAttributes_Actions16() const { return List(QStringLiteral("PatientAttributes_Actions16")); }
    const ImageList& Planner_Action16() const { return List(QStringLiteral("Planner_Action16")); }
    const ImageList& Prescription_EditImages12() const { return List(QStringLiteral("Prescription_EditImages12")); }
    const ImageList& Prescription_EditImages16() const { return List(QStringLiteral("Prescription_EditImages16")); }
    const ImageList& Prescription_EditImages22() const { return List(QStringLiteral("Prescription_EditImages22")); }
    const ImageList& PrescriptionDk_OverviewImages() const { return List(QStringLiteral("PrescriptionDk_OverviewImages")); }
    const ImageList& ZVppPDlg_PrinterTypes() const { return List(QStringLiteral("ZVppPDlg_PrinterTypes")); }
    const ImageList& WebBrowser_Tool16() const { return List(QStringLiteral("WebBrowser_Tool16")); }
    const ImageList& WebBrowser_ToolDisabled16() const { return List(QStringLiteral("WebBrowser_ToolDisabled16")); }

    // Keeps the action's image index in orgImageIndex and gives the action its
    // picture with the module's mark in the bottom-right corner. The marked
    // pictures are added to the module lists once per image and module; the
    // action's image index becomes theirs. An action without a module picture
    // is left as it is.
    void ApplyModuleOverlay(QAction& action, int& orgImageIndex, TModuleID moduleId);

private:
    struct Overlaid {
        int index;
        QIcon icon;
    };
    Overlaid AddOverlaid(int plainIndex, TModuleID moduleId);

    QHash<QPair<int, int>, Overlaid> m_overlaid;
    QHash<int, int> m_plainOfOverlaid;
};

// The image lists of single modules.
class TZVImageModule : public ImageModuleBase {
public:
    TZVImageModule();

    const ImageList& DocWatch_Action16() const { return List(QStringLiteral("DocWatch_Action16")); }
    const ImageList& Vaccination_Action16() const { return List(QStringLiteral("Vaccination_Action16")); }
    const ImageList& Measure_Edit16() const { return List(QStringLiteral("Measure_Edit16")); }
    const ImageList& Diagnose_EditImage16() const { return List(QStringLiteral("Diagnose_EditImage16")); }
    const ImageList& Economy_16() const { return List(QStringLiteral("Economy_16")); }
    const ImageList& Case_ActionIcon16() const { return List(QStringLiteral("Case_ActionIcon16")); }
    const ImageList& ClassAdmin_ActionIcon16() const { return List(QStringLiteral("ClassAdmin_ActionIcon16")); }
    const ImageList& EconomyDk_Images() const { return List(QStringLiteral("EconomyDk_Images")); }
    const ImageList& EconomyDk_ActionIcon16() const { return List(QStringLiteral("EconomyDk_ActionIcon16")); }
    const ImageList& Communication_Action16() const { return List(QStringLiteral("Communication_Action16")); }
    const ImageList& Address_Images16() const { return List(QStringLiteral("Address_Images16")); }
};

// The application's image modules, made on first use (needs a QGuiApplication).
TZVImageModule2& ImageModule2();
TZVImageModule& ImageModule();

} // namespace qor
