#include "ImageCatalog.h"

#include "ModulePictures.h"

#include <iterator>
#include <vector>

namespace qor {

namespace {

const ImageListDefinition kLists[] = {
    {ImageModuleKind::Second, "Common_Images16", 16, 67},
    {ImageModuleKind::Second, "Common_Sign14", 14, 7},
    {ImageModuleKind::Second, "cxModules_16", 16, kModuleListImageCount},
    {ImageModuleKind::Second, "cxModules_24", 24, kModuleListImageCount},
    {ImageModuleKind::Second, "cxModules_32", 32, kModuleListImageCount},
    {ImageModuleKind::Second, "cxMain_16", 16, 41},
    {ImageModuleKind::Second, "cxMain_StatusBar16", 16, 6},
    {ImageModuleKind::Second, "UnitPrivate_24x24", 24, 1},
    {ImageModuleKind::Second, "Patient_List16", 16, 6},
    {ImageModuleKind::Second, "PatientAttributes_Actions16", 16, 4},
    {ImageModuleKind::Second, "Planner_Action16", 16, 8},
    {ImageModuleKind::Second, "Prescription_EditImages12", 12, 2},
    {ImageModuleKind::Second, "Prescription_EditImages16", 16, 7},
    {ImageModuleKind::Second, "Prescription_EditImages22", 22, 4},
    {ImageModuleKind::Second, "PrescriptionDk_OverviewImages", 28, 4},
    {ImageModuleKind::Second, "ZVppPDlg_PrinterTypes", 16, 2},
    {ImageModuleKind::Second, "WebBrowser_Tool16", 16, 8},
    {ImageModuleKind::Second, "WebBrowser_ToolDisabled16", 16, 8, true},
    {ImageModuleKind::First, "DocWatch_Action16", 16, 1},
    {ImageModuleKind::First, "Vaccination_Action16", 16, 4},
    {ImageModuleKind::First, "Measure_Edit16", 16, 4},
    {ImageModuleKind::First, "Diagnose_EditImage16", 16, 8},
    {ImageModuleKind::First, "Economy_16", 16, 4},
    {ImageModuleKind::First, "Case_ActionIcon16", 16, 5},
    {ImageModuleKind::First, "ClassAdmin_ActionIcon16", 16, 4},
    {ImageModuleKind::First, "EconomyDk_Images", 16, 15},
    {ImageModuleKind::First, "EconomyDk_ActionIcon16", 16, 14},
    {ImageModuleKind::First, "Communication_Action16", 16, 11},
    {ImageModuleKind::First, "Address_Images16", 16, 3},
};

// The module lists share one table: the same picture at 16, 24 and 32 pixels.
const char* const kModuleLists[] = {"cxModules_16", "cxModules_24", "cxModules_32"};

// The web-browser tool bar: the disabled list holds the same pictures, greyed.
#define QOR_BROWSER_IMAGE(index, picture) \
    {"WebBrowser_Tool16", index, picture}, \
    { \
        "WebBrowser_ToolDisabled16", index, picture \
    }

// The module lists' pictures of no module: the modules' own are declared in their folders
// (ModulePictures.h).
constexpr DeclaredModuleImage kSharedModuleImages[] = {
    {4, "module_aid"},                // aid
    {5, "module_provision"},          // provision
    {11, "module_child_care_centre"}, // child care centre
    {12, "module_child_health"},      // child health care
    {15, "module_inbox"},             // inbox
    {17, "module_to_send"},           // to send
    {24, "module_graph"},             // graph
    {31, "module_lab_result"},        // lab result
    {35, "module_notify"},            // notification pop-up
    {42, "module_reception"},         // at reception
    {44, "module_prescription_form"}, // prescription form
    {52, "module_status_table"},      // status table
    {55, "module_waiting_list"},      // waiting list
    {66, "module_company_list"},      // company list
    {67, "module_company_invoice"},   // company invoice
    {68, "module_period_summation"},  // period summation
    {69, "module_claim_basis"},       // claim basis
    {70, "module_class_note"},        // class note
};

const FixedImage kFixed[] = {
    {"Common_Images16", 0, "patient"},          // patient
    {"Common_Images16", 1, "paperclip"},        // linked rows, attachments, electronic result
    {"Common_Images16", 2, "priority_high"},    // high priority, urgent order
    {"Common_Images16", 3, "priority_low"},     // low priority
    {"Common_Images16", 4, "casebook"},         // casebook note, template group
    {"Common_Images16", 6, "house"},            // unit note, resource
    {"Common_Images16", 7, "zoom_in"},          // zoom in (chart)
    {"Common_Images16", 8, "zoom_out"},         // zoom out (chart)
    {"Common_Images16", 9, "zoom_out"},         // zoom out (curves)
    {"Common_Images16", 10, "zoom_in"},         // zoom in (curves)
    {"Common_Images16", 11, "zoom_reset"},      // reset zoom
    {"Common_Images16", 16, "list"},            // common list
    {"Common_Images16", 17, "find"},            // find
    {"Common_Images16", 18, "user"},            // user, private list
    {"Common_Images16", 19, "group_selected"},  // selected group
    {"Common_Images16", 20, "flask"},           // has results
    {"Common_Images16", 22, "lock"},            // private health issue
    {"Common_Images16", 27, "text_bold"},       // bold
    {"Common_Images16", 28, "text_italic"},     // italic
    {"Common_Images16", 29, "text_strikeout"},  // strike-out
    {"Common_Images16", 30, "text_underline"},  // underline
    {"Common_Images16", 32, "male"},            // sex male
    {"Common_Images16", 33, "female"},          // sex female or other
    {"Common_Images16", 34, "person"},          // contact person
    {"Common_Images16", 35, "person_inactive"}, // inactive contact person
    {"Common_Images16", 36, "mobile"},          // mobile number
    {"Common_Images16", 37, "phone"},           // phone number
    {"Common_Images16", 38, "lock"},            // unit-private marker
    {"Common_Images16", 39, "link"},            // linked booking
    {"Common_Images16", 40, "not_notified"},    // patient not notified
    {"Common_Images16", 41, "hidden"},          // hidden appointment
    {"Common_Images16", 42, "sign_ok"},         // patient arrived
    {"Common_Images16", 43, "refresh"},         // repeated booking
    {"Common_Images16", 44, "id_unknown"},      // unknown id
    {"Common_Images16", 45, "id_known"},        // recognised id
    {"Common_Images16", 47, "arrow_left"},      // slide panel: fixed and slide buttons
    {"Common_Images16", 48, "arrow_right"},     // slide panel: right arrow
    {"Common_Images16", 51, "filter"},          // filter indicator
    {"Common_Images16", 53, "interpreter"},     // needs an interpreter
    {"Common_Images16", 54, "arrow_down"},      // move down
    {"Common_Images16", 55, "arrow_up"},        // move up
    {"Common_Images16", 59, "tentative"},       // time being booked
    {"Common_Images16", 60, "collision"},       // booking collision
    {"Common_Images16", 61, "series"},          // appointment series
    {"Common_Images16", 62, "house"},           // appointment on another unit
    {"Common_Images16", 63, "house"},           // appointment on another unit, in the edit frame
    {"Common_Images16", 64, "collapse_all"},    // collapse all
    {"Common_Images16", 65, "expand_all"},      // expand all
    {"Common_Images16", 66, "patients"},        // group meeting

    {"Common_Sign14", 0, "sign_ok"},              // signed, unchanged
    {"Common_Sign14", 1, "sign_changed"},         // changed after signing, signer known
    {"Common_Sign14", 2, "sign_changed_unknown"}, // changed after signing, no signer
    {"Common_Sign14", 3, "blank"},                // never signed: shows nothing
    {"Common_Sign14", 4, "draft"},                // draft, never signed
    {"Common_Sign14", 5, "draft_changed"},        // draft changed after signing
    {"Common_Sign14", 6, "draft_signed"},         // draft, signed and unchanged

    {"cxMain_16", 39, "casebook"},         // open casebook
    {"cxMain_16", 40, "casebook_changed"}, // open casebook with unsaved changes

    {"cxMain_StatusBar16", 0, "macro"},    // running macro
    {"cxMain_StatusBar16", 1, "house"},    // current unit
    {"cxMain_StatusBar16", 2, "patients"}, // patients in open casebooks
    {"cxMain_StatusBar16", 3, "casebook"}, // active casebook
    {"cxMain_StatusBar16", 4, "server"},   // facade server
    {"cxMain_StatusBar16", 5, "blank"},    // last panel: nothing

    {"UnitPrivate_24x24", 0, "lock"}, // unit-private patient

    {"Patient_List16", 0, "patient"},          // plain
    {"Patient_List16", 2, "casebook"},         // open casebook
    {"Patient_List16", 3, "patients"},         // double registered
    {"Patient_List16", 4, "casebook_changed"}, // modified casebook
    {"Patient_List16", 5, "former_identity"},  // former identity

    {"PatientAttributes_Actions16", 1, "employer"},  // main employer
    {"PatientAttributes_Actions16", 2, "house"},     // active address
    {"PatientAttributes_Actions16", 3, "custodian"}, // custodian

    {"Prescription_EditImages12", 0, "pill_box"},    // dose-dispensed patient
    {"Prescription_EditImages12", 1, "interaction"}, // a line with interactions

    {"Prescription_EditImages16", 0, "narcotic_1"},      // addictive drug, first class
    {"Prescription_EditImages16", 1, "narcotic_2"},      // addictive drug, second class
    {"Prescription_EditImages16", 2, "package"},         // package
    {"Prescription_EditImages16", 3, "rx"},              // prescription required
    {"Prescription_EditImages16", 4, "recommended"},     // recommended article
    {"Prescription_EditImages16", 5, "interchangeable"}, // interchangeable
    {"Prescription_EditImages16", 6, "package"},         // package

    {"Prescription_EditImages22", 0, "pregnancy"},      // pregnancy warning
    {"Prescription_EditImages22", 1, "breast_feeding"}, // breast-feeding warning
    {"Prescription_EditImages22", 2, "interaction"},    // interaction warning
    {"Prescription_EditImages22", 3, "warning"},        // traffic warning

    {"PrescriptionDk_OverviewImages", 0, "pill_box"}, // dose dispensing
    {"PrescriptionDk_OverviewImages", 1, "rx"},       // external prescription
    {"PrescriptionDk_OverviewImages", 2, "printer"},  // printed prescription form
    {"PrescriptionDk_OverviewImages", 3, "forward"},  // electronically sent prescription form

    {"ZVppPDlg_PrinterTypes", 0, "printer"},         // printer type 0
    {"ZVppPDlg_PrinterTypes", 1, "printer_network"}, // printer type 1

    QOR_BROWSER_IMAGE(0, "close"),    // close
    QOR_BROWSER_IMAGE(1, "back"),     // back
    QOR_BROWSER_IMAGE(2, "forward"),  // forward
    QOR_BROWSER_IMAGE(3, "stop"),     // stop
    QOR_BROWSER_IMAGE(4, "refresh"),  // refresh
    QOR_BROWSER_IMAGE(5, "bookmark"), // save link
    QOR_BROWSER_IMAGE(6, "settings"), // settings
    QOR_BROWSER_IMAGE(7, "go"),       // go to address

    {"DocWatch_Action16", 0, "flag"}, // tracker set

    {"Vaccination_Action16", 2, "contraindication"}, // contraindication
    {"Vaccination_Action16", 3, "warning"},          // adverse reaction

    {"Measure_Edit16", 0, "folder_closed"}, // folder
    {"Measure_Edit16", 3, "item"},          // item

    {"Diagnose_EditImage16", 0, "folder_closed"}, // folder closed
    {"Diagnose_EditImage16", 3, "item"},          // item
    {"Diagnose_EditImage16", 4, "folder_open"},   // folder open
    {"Diagnose_EditImage16", 6, "paperclip"},     // forced link "A"
    {"Diagnose_EditImage16", 7, "list"},          // forced link "L"

    {"Economy_16", 0, "company"},  // payer: company
    {"Economy_16", 1, "patient"},  // payer: patient
    {"Economy_16", 2, "patients"}, // payer: relative
    {"Economy_16", 3, "lock"},     // private payer

    {"EconomyDk_Images", 0, "edk_invoice"},            // invoiced
    {"EconomyDk_Images", 1, "edk_collective"},         // collectively billed, bills
    {"EconomyDk_Images", 2, "edk_collective_pending"}, // to be collectively billed, bill
    {"EconomyDk_Images", 3, "forward"},                // referral
    {"EconomyDk_Images", 4, "edk_card_green"},         // card registered, telephone, home visit
    {"EconomyDk_Images", 5, "edk_card_yellow"},        // card not read, new bill
    {"EconomyDk_Images", 6, "edk_card_red"},           // card status unknown
    {"EconomyDk_Images", 7, "edk_card"},               // patient card
    {"EconomyDk_Images", 8, "blank"},                  // no state
    {"EconomyDk_Images", 9, "flag"},                   // to be invoiced, completed or handled
    {"EconomyDk_Images", 10, "printer"},               // invoice printed, collective bill
    {"EconomyDk_Images", 11, "go"},                    // invoice sent
    {"EconomyDk_Images", 14, "list"},                  // payments

    {"EconomyDk_ActionIcon16", 11, "edk_debtor_patient"}, // debtor: one patient
    {"EconomyDk_ActionIcon16", 12, "edk_debtor_address"}, // debtor: an address
    {"EconomyDk_ActionIcon16", 13, "edk_debtor_group"},   // debtor: patients by group

    {"Case_ActionIcon16", 0, "case_ended"},   // case ended
    {"Case_ActionIcon16", 1, "case_pending"}, // case pending
    {"Case_ActionIcon16", 2, "exclamation"},  // deviation
    {"Case_ActionIcon16", 4, "paperclip"},    // links

    {"Communication_Action16", 0, "item"},        // a plain message, what the message says
    {"Communication_Action16", 7, "system_info"}, // what the system chose
    {"Communication_Action16", 8, "stop"},        // rejected or of a kind no frame can process
    {"Communication_Action16", 9, "sign_ok"},     // ready to import, or imported
    {"Communication_Action16", 10, "warning"},    // needs processing

    {"Address_Images16", 0, "address"},          // address
    {"Address_Images16", 2, "address_inactive"}, // inactive address
};

#undef QOR_BROWSER_IMAGE

} // namespace

std::span<const ImageListDefinition> ImageListDefinitions()
{
    return kLists;
}

std::span<const FixedImage> FixedImages()
{
    static const std::vector<FixedImage> images = [] {
        std::vector<FixedImage> all(std::begin(kFixed), std::end(kFixed));
        const std::span<const DeclaredModuleImage> moduleImages[] = {kSharedModuleImages, DeclaredModuleImages()};
        for (const std::span<const DeclaredModuleImage> table : moduleImages) {
            for (const DeclaredModuleImage& image : table) {
                for (const char* list : kModuleLists)
                    all.push_back({list, image.index, image.picture});
            }
        }
        return all;
    }();
    return images;
}

} // namespace qor
