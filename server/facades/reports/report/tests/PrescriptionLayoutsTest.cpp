/*
 * Compares the bound fields of the prescription and aid layouts with literal tables of what their
 * printouts supply. A test first builds sets of field names, then groups them in a PrintedFields
 * map keyed by dataset, and last passes one DemoLayoutCase per report item to
 * ExpectBindsWhatIsHandedOver. The dataset named as a case's third value is also a key of that
 * case's map. Nothing is read from the editors themselves, so the tables have to follow any change
 * in what those hand over.
 */
#include "DemoLayoutFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;
using test::DemoLayoutCase;
using test::PrintedFields;

// The prescription printouts bind only what the editor and the medication overview hand over:
// the form lines with the prescription's set, the reminder of the sent lines and the
// medication list with its printout comment.
TEST_P(DemoLayoutTest, PrescriptionLayoutsBindWhatThePrescriptionsPrint)
{
    // Serves the two drug forms as dataset Prescription and the reminder as Prescription_Reminder,
    // so a name added here is accepted on those three printouts at once. QSet ignores order and
    // duplicates but compares strings with their case, which makes the exact spelling part of the
    // expectation.
    const QSet<QString> formLines{
        "Name",        "Strength",          "Form",        "FormCode",        "Dosage",  "ShortDosage",  "AmountTreatment",
        "Iteration",   "IterationInterval", "Substitute",  "StartPackage",    "Benefit", "StrengthText", "QuantityText",
        "ValidPeriod", "DispenseBefore",    "PrintStatus", "PrescriptionType"};
    // Row fields of the two medication lists. The journal-row names, such as JournalTypeName and
    // SignedDate, are written out here, while the Danish and integration tests get theirs from
    // test::JournalRowPrintFields(); a change in that helper does not reach this set. Iteration
    // and Substitute belong to the form lines only, so a list layout has no claim to them.
    const QSet<QString> medications{"JournalTypeName",
                                    "OwnedByName",
                                    "SignedByName",
                                    "OwnedByInit",
                                    "SignedByInit",
                                    "UnitName",
                                    "DataDate",
                                    "SignedDate",
                                    "OwnedBy",
                                    "SignedBy",
                                    "DataRowId",
                                    "Version",
                                    "Private",
                                    "UseTime",
                                    "DateTimeString",
                                    "Name",
                                    "StrengthStr",
                                    "Form",
                                    "FormCode",
                                    "Dosage",
                                    "ShortDosage",
                                    "StartDate",
                                    "EndDate",
                                    "WhenNecessary",
                                    "ATCCode",
                                    "Comment",
                                    "Canceledby",
                                    "CanceledByName",
                                    "CanceledDate",
                                    "DoseChangedBy",
                                    "DoseChangedByName",
                                    "DoseChangedDate",
                                    "Sort"};
    // Shared by the cases of this test, which makes the code number available on the lists and the
    // reminder as well as on the forms.
    const QSet<QString> patient{"Name", "DisplayCodeNumber"};
    // There is no User dataset here: the drug forms are described by their lines, the set, the
    // patient and the unit, while the reminder and the lists below add the user's name.
    const PrintedFields form{{"Prescription", formLines},
                             {"PrescriptionSet", {"PrescribersComment", "LanguageOfLabel"}},
                             {"Patient", patient},
                             {"Unit", {"Name"}}};
    // The same field can be expected under different datasets: Dosage is Prescription.Dosage on
    // the drug forms, Prescription_Reminder.Dosage on the reminder and Prescriptions.Dosage on the
    // lists. The two lists differ only in the extra dataset Comment with its one field Comment,
    // which is separate from the Comment field that the medication rows have themselves.
    const DemoLayoutCase cases[] = {
        {"Prescription_Drug", true, "Prescription", form},
        {"Prescription_DrugX", true, "Prescription", form},
        {"Prescription_Reminder",
         true,
         "Prescription_Reminder",
         {{"Prescription_Reminder", formLines}, {"Patient", patient}, {"Unit", {"Name"}}, {"User", {"Name"}}}},
        {"Prescription_List1",
         true,
         "Prescriptions",
         {{"Prescriptions", medications}, {"Patient", patient}, {"Unit", {"Name"}}, {"User", {"Name"}}}},
        {"Prescription_List2",
         true,
         "Prescriptions",
         {{"Prescriptions", medications},
          {"Comment", {"Comment"}},
          {"Patient", patient},
          {"Unit", {"Name"}},
          {"User", {"Name"}}}},
    };
    // A further prescription layout is covered by adding a row to the table; the loop itself needs
    // no change.
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

// The aid editor prints every kind of form (aids, provisions, the alcohol test aids on the drug
// forms) over its article rows and the prescriber's comment.
TEST_P(DemoLayoutTest, AidFormLayoutsBindTheAidEditorsArticleRows)
{
    // One map describes the four aid items. It has Dispenses and Interval where the drug forms'
    // lines have Iteration and IterationInterval, it has no Strength, Form or Dosage, and its
    // PrescriptionSet lacks LanguageOfLabel. That is why the drug forms' map cannot be reused,
    // although the dataset names are the same.
    const PrintedFields form{{"Prescription",
                              {"Name", "ArticleNo", "Size", "GroupCode", "DD", "Quantity", "Dispenses", "Interval", "Benefit",
                               "Comment", "Characteristic", "StrengthText", "QuantityText", "Substitute", "ValidPeriod",
                               "DispenseBefore", "PrintStatus", "PrescriptionType"}},
                             {"PrescriptionSet", {"PrescribersComment"}},
                             {"Patient", {"Name", "DisplayCodeNumber"}},
                             {"Unit", {"Name"}}};
    // Only the item varies, so the case is built in place. The main dataset stays Prescription
    // even though the items start with AidProv.
    for (const char* item : {"AidProv_Aid", "AidProv_Provision", "AidProv_AidAlc", "AidProv_AidAlcX"})
        ExpectBindsWhatIsHandedOver({item, true, "Prescription", form});
}

// The Danish medication overview prints its list rows (the card one prescription, the current
// list with the printout comment); the editor prints the form's lines with its head and the
// reminder of the lines on the form.
TEST_P(DemoLayoutTest, DanishPrescriptionLayoutsBindWhatTheOverviewAndTheEditorPrint)
{
    // The union of the common journal-row names and the medication's own; a name found in both
    // counts once. Fields added to JournalRowPrintFields() therefore become acceptable on the
    // Danish card and lists without an edit here.
    const QSet<QString> listRows = test::JournalRowPrintFields() + QSet<QString>{"Name",
                                                                                 "StrengthStr",
                                                                                 "Form",
                                                                                 "FormCode",
                                                                                 "Dosage",
                                                                                 "StartDate",
                                                                                 "EndDate",
                                                                                 "ATCCode",
                                                                                 "Comment",
                                                                                 "CanceledBy",
                                                                                 "CanceledByName",
                                                                                 "CanceledDate",
                                                                                 "DoseChangedBy",
                                                                                 "DoseChangedByName",
                                                                                 "DoseChangedDate",
                                                                                 "Sort"};
    // Used for the drug form as well as the reminder, under the dataset names PrescriptionDk and
    // PrescriptionDk_Reminder. These lines say Strength where the list rows say StrengthStr, and
    // they have Dosage and Indication next to DosageCode and IndicationCode, so they are no subset
    // of the list rows.
    const QSet<QString> reminderLines{"Name",
                                      "Form",
                                      "FormCode",
                                      "Strength",
                                      "Dosage",
                                      "Indication",
                                      "IterationInterval",
                                      "ArticleNo",
                                      "AmountTreatment",
                                      "PrintStatus",
                                      "DosageCode",
                                      "IndicationCode",
                                      "Iteration",
                                      "Substitute",
                                      "PrescriptionType",
                                      "Benefit",
                                      "StartDate",
                                      "EndDate"};
    const QSet<QString> patient{"Name", "DisplayCodeNumber"};
    // Goes unchanged to the card and the complete list, and is the base for the current list.
    const PrintedFields list{{"Prescriptions", listRows}, {"Patient", patient}, {"Unit", {"Name"}}, {"User", {"Name"}}};
    // Works on a copy, so the comment dataset is accepted for the current list alone: list keeps
    // its four datasets and current ends up with five. Inserting into a shared map would let the
    // card and the complete list bind the comment too.
    PrintedFields current = list;
    current.insert("Comment", {"Comment"});
    // Values of the form as a whole, handed over as PrescriptionDkSet beside the lines. The drug
    // form is the one case below that gets them; the reminder has the same lines but no head.
    const QSet<QString> formHead{"PrescribersComment", "WorkPlaceCode",   "AuthorizationID", "County",      "Title",
                                 "FormType",           "WantCopy",        "Delivery",        "DeliveryWay", "DeliveryName",
                                 "DeliveryAdress",     "DeliveryZipCode", "DeliveryCity"};
    // The cases fall into two groups: the form and its reminder run on the editor's lines, while
    // the card and the two lists run on Prescriptions, the overview's rows.
    const DemoLayoutCase cases[] = {
        {"PrescriptionDk_Drug",
         true,
         "PrescriptionDk",
         {{"PrescriptionDk", reminderLines},
          {"PrescriptionDkSet", formHead},
          {"Patient", patient},
          {"Unit", {"Name"}},
          {"User", {"Name"}}}},
        {"PrescriptionDk_Card1", true, "Prescriptions", list},
        {"PrescriptionDk_ListAll", true, "Prescriptions", list},
        {"PrescriptionDk_ListCurrent", true, "Prescriptions", current},
        {"PrescriptionDk_Reminder",
         true,
         "PrescriptionDk_Reminder",
         {{"PrescriptionDk_Reminder", reminderLines}, {"Patient", patient}, {"Unit", {"Name"}}, {"User", {"Name"}}}},
    };
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

// The integration's prescription editor prints its lines; the module prints its rows, the card with the diagnosis, iterations,
// substitution and reimbursement, the current list with the printout comment.
TEST_P(DemoLayoutTest, IntegrationPrescriptionLayoutsBindWhatTheModulePrints)
{
    // The names differ from those of the Danish rows: Strength, ShortForm and ATC here,
    // StrengthStr, FormCode and ATCCode there. The sets are kept apart so that a layout copied
    // from one module to the other does not pass with the wrong names.
    const QSet<QString> rows = test::JournalRowPrintFields() + QSet<QString>{"Name",
                                                                             "Strength",
                                                                             "Form",
                                                                             "ShortForm",
                                                                             "Dosage",
                                                                             "ShortDosage",
                                                                             "StartDate",
                                                                             "EndDate",
                                                                             "WhenNecessary",
                                                                             "ATC",
                                                                             "Comment",
                                                                             "Canceledby",
                                                                             "CanceledByName",
                                                                             "CanceledDate",
                                                                             "DoseChangedBy",
                                                                             "DoseChangedByName",
                                                                             "DoseChangedDate",
                                                                             "Sort",
                                                                             "ExternalPrescription",
                                                                             "DiagnoseCode"};
    const QSet<QString> patient{"Name", "DisplayCodeNumber"};
    // Has to be complete before the two copies below are taken, since a later change to it would
    // not reach them.
    const PrintedFields list{{"Prescriptions", rows}, {"Patient", patient}, {"Unit", {"Name"}}, {"User", {"Name"}}};
    PrintedFields current = list;
    // The printout comment travels as Prescription_Comment here, whereas the Danish current list
    // has it as Comment.
    current.insert("Prescription_Comment", {"Comment"});
    PrintedFields card = list;
    // Extends the row set of the copy. The key must be the one used in list, because operator[]
    // creates an entry for an unknown key and the added names would then stand apart from the
    // rows. DiagnoseCode is already among the rows, so only Diagnose has to be added for the
    // diagnosis.
    card["Prescriptions"] += QSet<QString>{"Diagnose", "Iteration", "Substitute", "Reimbursment"};
    // The editor's own lines, without journal-row names such as OwnedByName. They say ATCcode
    // where the module's rows say ATC, and they include the diagnosis, iteration, substitution and
    // reimbursement fields that the rows get only for the card.
    const QSet<QString> formLines{"Name",      "Strength",        "Form",          "ShortForm", "ATCcode",      "DrugID",
                                  "Dosage",    "ShortDosage",     "PackageID",     "Package",   "PackageNum",   "StartDate",
                                  "EndDate",   "AmountTreatment", "WhenNecessary", "Comment",   "DiagnoseCode", "Diagnose",
                                  "Iteration", "Substitute",      "Reimbursment"};
    // Three variants of the same rows are told apart here: Presc_Card1 may bind Iteration,
    // Presc_List2 may bind Prescription_Comment, and Presc_List1 may bind neither.
    const DemoLayoutCase cases[] = {
        {"Presc_Drug",
         true,
         "Prescription",
         {{"Prescription", formLines}, {"Patient", patient}, {"Unit", {"Name"}}, {"User", {"Name"}}}},
        {"Presc_Card1", true, "Prescriptions", card},
        {"Presc_List1", true, "Prescriptions", list},
        {"Presc_List2", true, "Prescriptions", current},
    };
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

} // namespace
} // namespace qor
