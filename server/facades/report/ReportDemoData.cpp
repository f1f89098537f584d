/*
 * Fills the report tables with demonstration content: the report items, the layouts that print
 * them and the provider numbers of two units. Most of the text is layout XML, held in constants
 * that the definition table points to, and several definitions may share one layout. A definition
 * names its item by text, and a layout names its pipelines and fields by text, so the compiler
 * checks none of these links. AddReportDemoData passes one DemoWriter through the three writing
 * steps, items before the definitions that name them, and returns that writer's count.
 */
#include "ReportDemoData.h"

#include "Clock.h"
#include "DemoWriter.h"

#include <QVariantHash>

namespace qor {

namespace {

// An XML declaration has to be the first thing in its document, so the literal opens with it
// directly after the bracket; a line break there would make the XML ill-formed. The report names
// no mainPipeline, and each field says for itself whether it reads Patient, Unit or UnitCodes.
// Four rows of 20 fill the band exactly: the last has top 60, and 60 + 20 = 80. Captions end at
// 140, where the values begin. The code number has no caption and sits under the name. Two
// definitions, one of them inactive, share this text.
const char* const kPatientCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="landscape" margins="38 38 38 38"/>
  <report>
    <band kind="detail" height="80">
      <label name="PatientCaption" left="0" top="0" width="140" height="20">Patient:</label>
      <dbText name="PatientName" left="140" top="0" width="360" height="20" pipeline="Patient" field="Name"/>
      <dbText name="CodeNumber" left="140" top="20" width="360" height="20" pipeline="Patient" field="DisplayCodeNumber"/>
      <label name="UnitCaption" left="0" top="40" width="140" height="20">Unit:</label>
      <dbText name="UnitName" left="140" top="40" width="360" height="20" pipeline="Unit" field="Name"/>
      <label name="ProviderCaption" left="0" top="60" width="140" height="20">Provider number:</label>
      <dbText name="ProviderNumber" left="140" top="60" width="360" height="20" pipeline="UnitCodes" field="Provider_number"/>
    </band>
  </report>
</qor-layout>
)";

// Main pipeline Warning drives the detail band, so a warning takes one row of 20 under a single
// title of 24. Ten warnings therefore take 24 + 10 x 20 = 224 units. The category ends at 60,
// where the text starts and runs on to 560; widening the one means moving the other. Warning_List1
// has all four pipe flags false in kItems, and the layout keeps to that by naming no pipeline but
// Warning. A Patient field added here goes with patientPipe on the item, as the warning card has
// it.
const char* const kWarningList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Warning">
    <band kind="title" height="24">
      <label name="Title" left="0" top="0" width="400" height="24">Warnings</label>
    </band>
    <band kind="detail" height="20">
      <dbText name="Category" left="0" top="0" width="60" height="20" pipeline="Warning" field="Category"/>
      <dbText name="Text" left="60" top="0" width="500" height="20" pipeline="Warning" field="Text"/>
    </band>
  </report>
</qor-layout>
)";

// A second layout for the item Warning_List1, whose definitions are told apart by their Name.
// Compared with the full list it drops the title and the category, uses A5 with margins of 20 and
// packs the rows at 16 instead of 20: ten warnings take 160 units here and 224 there. The text
// field is as high as its band, so a new row height has to be entered in both places. With the
// category gone, the printout shows the text of a warning and nothing else about it.
const char* const kWarningListCompact = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="20 20 20 20"/>
  <report mainPipeline="Warning">
    <band kind="detail" height="16">
      <dbText name="Text" left="0" top="0" width="400" height="16" pipeline="Warning" field="Text"/>
    </band>
  </report>
</qor-layout>
)";

// A warning card: the patient, then the warning with its ATC code, comment, date and writer.
const char* const kWarningCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Warning">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Warning</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="100">
      <dbText name="Text" left="0" top="4" width="480" height="18" pipeline="Warning" field="Text"/>
      <dbText name="ATCCode" left="0" top="24" width="100" height="18" pipeline="Warning" field="ATCCode"/>
      <dbText name="ATCCodeDesc" left="100" top="24" width="380" height="18" pipeline="Warning" field="ATCCodeDesc"/>
      <dbText name="Comment" left="0" top="44" width="480" height="18" pipeline="Warning" field="Comment"/>
      <dbText name="DataDate" left="0" top="64" width="160" height="18" pipeline="Warning" field="DataDate"/>
      <dbText name="OwnedByName" left="160" top="64" width="320" height="18" pipeline="Warning" field="OwnedByName"/>
    </band>
  </report>
</qor-layout>
)";

// A prescription form: the patient, the unit, one block per prescribed drug and the prescriber's
// information to the pharmacy.
const char* const kPrescriptionForm = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Prescription">
    <band kind="title" height="84">
      <label name="Title" left="0" top="0" width="480" height="24">Prescription</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
      <dbText name="CodeNumber" left="0" top="46" width="480" height="18" pipeline="Patient" field="DisplayCodeNumber"/>
      <dbText name="UnitName" left="0" top="64" width="480" height="18" pipeline="Unit" field="Name"/>
    </band>
    <band kind="detail" height="76">
      <dbText name="DrugName" left="0" top="4" width="240" height="18" pipeline="Prescription" field="Name"/>
      <dbText name="Strength" left="240" top="4" width="100" height="18" pipeline="Prescription" field="Strength"/>
      <dbText name="Form" left="340" top="4" width="140" height="18" pipeline="Prescription" field="Form"/>
      <dbText name="Dosage" left="0" top="22" width="480" height="18" pipeline="Prescription" field="Dosage"/>
      <dbText name="Amount" left="0" top="40" width="480" height="18" pipeline="Prescription" field="AmountTreatment"/>
      <dbText name="Iteration" left="0" top="58" width="480" height="18" pipeline="Prescription" field="Iteration"/>
    </band>
    <band kind="summary" height="40">
      <dbText name="Information" left="0" top="8" width="480" height="18" pipeline="PrescriptionSet" field="PrescribersComment"/>
    </band>
  </report>
</qor-layout>
)";

// The sick-leave certificate's form: the patient, the certificate's points from the editor's
// record "sida1" and the care provider.
const char* const kSickListForm = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report>
    <band kind="detail" height="300">
      <label name="Title" left="0" top="0" width="480" height="24">MEDICINSKT UNDERLAG</label>
      <dbText name="PatientName" left="0" top="28" width="360" height="18" pipeline="Patient" field="Name"/>
      <dbText name="CodeNumber" left="360" top="28" width="200" height="18" pipeline="Patient" field="DisplayCodeNumber"/>
      <dbText name="Diagnosis" left="0" top="56" width="480" height="54" pipeline="sida1" field="Diagnosis"/>
      <dbText name="DiagnosisCode" left="480" top="56" width="100" height="18" pipeline="sida1" field="DiagnosisCode"/>
      <dbText name="Anamnes" left="0" top="114" width="580" height="54" pipeline="sida1" field="Anamnes"/>
      <dbText name="From100" left="0" top="172" width="120" height="18" pipeline="sida1" field="Nedsatt100From"/>
      <dbText name="Tom100" left="120" top="172" width="120" height="18" pipeline="sida1" field="Nedsatt100Tom"/>
      <dbText name="Ovrigt" left="0" top="194" width="580" height="54" pipeline="sida1" field="Ovrigt"/>
      <dbText name="OwnedByName" left="0" top="252" width="360" height="18" pipeline="sida1" field="OwnedByName"/>
      <dbText name="UnitName" left="360" top="252" width="220" height="18" pipeline="sida1" field="UnitName"/>
    </band>
  </report>
</qor-layout>
)";

// A yellow note on a card, and the patient's yellow notes as a list.
const char* const kYellowNoteCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="landscape" margins="30 30 30 30"/>
  <report mainPipeline="Yellow_note">
    <band kind="detail" height="160">
      <label name="Title" left="0" top="0" width="200" height="22">Yellow note</label>
      <dbText name="CreatedDate" left="0" top="26" width="160" height="18" pipeline="Yellow_note" field="CreatedDate"/>
      <dbText name="CreatedBy" left="160" top="26" width="200" height="18" pipeline="Yellow_note" field="CreatedBy"/>
      <dbText name="Casebook" left="0" top="44" width="360" height="18" pipeline="Yellow_note" field="JournalTypeID"/>
      <dbText name="Text" left="0" top="68" width="480" height="90" pipeline="Yellow_note" field="Text"/>
    </band>
  </report>
</qor-layout>
)";

// A note takes two lines in a band of 40. Date, writer and casebook share the first, with edges at
// 130, 330 and 530. The text has the second line to itself, from top 20 to 38, and a width of 700
// where the card gives it 480. Its height is fixed at 18 with no stretch attribute, while the card
// reserves 90 for the same field, so the card is the place for a long note. The element called
// Casebook reads the field JournalTypeID; the element name is a label within the layout and need
// not match the field.
const char* const kYellowNoteList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Yellow_note">
    <band kind="title" height="24">
      <label name="Title" left="0" top="0" width="400" height="24">Yellow notes</label>
    </band>
    <band kind="detail" height="40">
      <dbText name="CreatedDate" left="0" top="0" width="130" height="18" pipeline="Yellow_note" field="CreatedDate"/>
      <dbText name="CreatedBy" left="130" top="0" width="200" height="18" pipeline="Yellow_note" field="CreatedBy"/>
      <dbText name="Casebook" left="330" top="0" width="200" height="18" pipeline="Yellow_note" field="JournalTypeID"/>
      <dbText name="Text" left="0" top="20" width="700" height="18" pipeline="Yellow_note" field="Text"/>
    </band>
  </report>
</qor-layout>
)";

// The card of one contact and the list of a casebook's contacts.
const char* const kContactCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="Contact">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Contact</label>
      <dbText name="PatientName" left="0" top="26" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="90">
      <dbText name="DataDate" left="0" top="0" width="160" height="18" pipeline="Contact" field="DataDate"/>
      <dbText name="Name" left="160" top="0" width="320" height="18" pipeline="Contact" field="Name"/>
      <dbText name="OwnedBy" left="0" top="20" width="480" height="18" pipeline="Contact" field="OwnedByName"/>
      <dbText name="Comment" left="0" top="44" width="480" height="40" pipeline="Contact" field="Comment"/>
    </band>
  </report>
</qor-layout>
)";

// Both the patient and the contact have a field called Name, so the pipeline attribute is what
// tells them apart: the title band reads Patient, the rows read Contact. A contact takes 40 units,
// with date, name and writer in the first line and the comment across the second, at top 20 and
// 700 wide. The card above prints the same four Contact fields, so a field renamed in the data has
// to be changed in both layouts. The title band of 48 holds the heading to 24 and the patient's
// name from 26 to 44.
const char* const kContactList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Contact">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="400" height="24">Contacts</label>
      <dbText name="PatientName" left="0" top="26" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="40">
      <dbText name="DataDate" left="0" top="0" width="130" height="18" pipeline="Contact" field="DataDate"/>
      <dbText name="Name" left="130" top="0" width="200" height="18" pipeline="Contact" field="Name"/>
      <dbText name="OwnedBy" left="330" top="0" width="200" height="18" pipeline="Contact" field="OwnedByName"/>
      <dbText name="Comment" left="0" top="20" width="700" height="18" pipeline="Contact" field="Comment"/>
    </band>
  </report>
</qor-layout>
)";

// The vaccination card of one dose and the list of a patient's vaccinations.
const char* const kVaccinationCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="Vaccination">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Vaccination</label>
      <dbText name="PatientName" left="0" top="26" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="96">
      <dbText name="Vaccine" left="0" top="0" width="240" height="18" pipeline="Vaccination" field="Vaccine"/>
      <dbText name="Against" left="240" top="0" width="240" height="18" pipeline="Vaccination" field="against"/>
      <dbText name="DoseNo" left="0" top="20" width="120" height="18" pipeline="Vaccination" field="Dose no"/>
      <dbText name="Quantity" left="120" top="20" width="120" height="18" pipeline="Vaccination" field="Quantity"/>
      <dbText name="Administration" left="240" top="20" width="120" height="18" pipeline="Vaccination" field="Administration"/>
      <dbText name="Location" left="360" top="20" width="120" height="18" pipeline="Vaccination" field="Location"/>
      <dbText name="Manufacturer" left="0" top="40" width="240" height="18" pipeline="Vaccination" field="Manufacturer"/>
      <dbText name="LotNumber" left="240" top="40" width="240" height="18" pipeline="Vaccination" field="Lot number"/>
      <dbText name="Comment" left="0" top="60" width="480" height="18" pipeline="Vaccination" field="Comment"/>
      <dbText name="Owner" left="0" top="78" width="480" height="18" pipeline="Vaccination" field="OwnedByName"/>
    </band>
  </report>
</qor-layout>
)";

// The measurement card of one measurement and the list of a patient's measurements, each
// measurement with its items.
const char* const kMeasurementCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="Measurements">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Measurement</label>
      <dbText name="PatientName" left="0" top="26" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="84">
      <dbText name="Name" left="0" top="0" width="360" height="18" pipeline="Measurements" field="Name"/>
      <dbText name="DataDate" left="360" top="0" width="120" height="18" pipeline="Measurements" field="DataDate"/>
      <dbText name="Comment" left="0" top="20" width="480" height="18" pipeline="Measurements" field="Comment"/>
      <dbText name="Owner" left="0" top="40" width="480" height="18" pipeline="Measurements" field="OwnedByName"/>
      <subReport name="ItemList" left="0" top="62" width="480" height="18" pipeline="Items" mode="child">
        <report>
          <band kind="detail" height="18">
            <dbText name="TermName" left="0" top="0" width="180" height="18" pipeline="Items" field="TermName"/>
            <dbText name="TermValue" left="180" top="0" width="140" height="18" pipeline="Items" field="TermValue"/>
            <dbText name="Unit" left="320" top="0" width="50" height="18" pipeline="Items" field="Unit"/>
            <dbText name="ItemDate" left="370" top="0" width="110" height="18" pipeline="Items" field="ItemDate"/>
          </band>
        </report>
      </subReport>
    </band>
  </report>
</qor-layout>
)";

// A sub-report nests a second report, with its own detail band, inside the row of each
// measurement. Coordinates inside it count from its own corner: the frame stands at left 20, so an
// item's value at left 220 lands at 240 in the outer band. The last item column ends at 500 + 140
// = 640, within the frame's 660. The frame's height of 18 is that of one item row, and 22 + 18 =
// 40 fits the band of 42. The card nests the same four item fields with narrower columns, so keep
// the two lists of fields in step.
const char* const kMeasurementList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Measurements">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Measurements</label>
      <dbText name="PatientName" left="0" top="26" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="42">
      <dbText name="DataDate" left="0" top="0" width="120" height="18" pipeline="Measurements" field="DataDate"/>
      <dbText name="Name" left="120" top="0" width="360" height="18" pipeline="Measurements" field="Name"/>
      <dbText name="Owner" left="480" top="0" width="200" height="18" pipeline="Measurements" field="OwnedByName"/>
      <subReport name="ItemList" left="20" top="22" width="660" height="18" pipeline="Items" mode="child">
        <report>
          <band kind="detail" height="18">
            <dbText name="TermName" left="0" top="0" width="220" height="18" pipeline="Items" field="TermName"/>
            <dbText name="TermValue" left="220" top="0" width="200" height="18" pipeline="Items" field="TermValue"/>
            <dbText name="Unit" left="420" top="0" width="80" height="18" pipeline="Items" field="Unit"/>
            <dbText name="ItemDate" left="500" top="0" width="140" height="18" pipeline="Items" field="ItemDate"/>
          </band>
        </report>
      </subReport>
    </band>
  </report>
</qor-layout>
)";

// The sick-leave certificates: a list of a casebook's certificates and a card of one.
const char* const kSickLeaveList = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="SickLeave (SV)">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="600" height="24">Sick-leave certificates</label>
      <dbText name="PatientName" left="0" top="24" width="600" height="20" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="DataDate" left="0" top="0" width="110" height="20" pipeline="SickLeave (SV)" field="DataDate"/>
      <dbText name="DiagnosisCode" left="110" top="0" width="80" height="20" pipeline="SickLeave (SV)" field="DiagnosisCode"/>
      <dbText name="Diagnosis" left="190" top="0" width="300" height="20" pipeline="SickLeave (SV)" field="Diagnosis"/>
      <dbText name="StartDate100" left="490" top="0" width="110" height="20" pipeline="SickLeave (SV)" field="StartDate100"/>
      <dbText name="EndDate100" left="600" top="0" width="110" height="20" pipeline="SickLeave (SV)" field="EndDate100"/>
      <dbText name="OwnedByName" left="710" top="0" width="200" height="20" pipeline="SickLeave (SV)" field="OwnedByName"/>
    </band>
  </report>
</qor-layout>
)xml";

// The pipeline name SickLeave (SV) ends in a bracket, and in an attribute a quote follows it. That
// pair of characters would close a plain raw string, so this literal uses the longer delimiter
// with xml in it; keep that on any layout that names this pipeline. There is no title band:
// heading and patient name stand in the detail band and so come again with each certificate. The
// rows for 100 % and 50 % read their own pairs of dates, while the list prints the 100 % pair
// alone. The last row ends at 144 + 20 = 164 of 180.
const char* const kSickLeaveCard = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="SickLeave (SV)">
    <band kind="detail" height="180">
      <label name="Title" left="0" top="0" width="480" height="24">Sick-leave certificate</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="20" pipeline="Patient" field="Name"/>
      <dbText name="Diagnosis" left="0" top="52" width="480" height="20" pipeline="SickLeave (SV)" field="Diagnosis"/>
      <dbText name="DiagnosisCode" left="0" top="72" width="120" height="20" pipeline="SickLeave (SV)" field="DiagnosisCode"/>
      <label name="FullCaption" left="0" top="96" width="120" height="20">100 %:</label>
      <dbText name="StartDate100" left="120" top="96" width="120" height="20" pipeline="SickLeave (SV)" field="StartDate100"/>
      <dbText name="EndDate100" left="240" top="96" width="120" height="20" pipeline="SickLeave (SV)" field="EndDate100"/>
      <label name="HalfCaption" left="0" top="116" width="120" height="20">50 %:</label>
      <dbText name="StartDate50" left="120" top="116" width="120" height="20" pipeline="SickLeave (SV)" field="StartDate50"/>
      <dbText name="EndDate50" left="240" top="116" width="120" height="20" pipeline="SickLeave (SV)" field="EndDate50"/>
      <dbText name="OwnedByName" left="0" top="144" width="480" height="20" pipeline="SickLeave (SV)" field="OwnedByName"/>
    </band>
  </report>
</qor-layout>
)xml";
// The Latvian sick-leave certificate, one layout for forms A and B; the chain's periods below its own.
const char* const kSickLeaveLvForm = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="SickLeaveLv">
    <band kind="detail" height="400">
      <label name="Title" left="0" top="0" width="240" height="24">Darbnespējas lapa</label>
      <dbText name="FormType" left="240" top="0" width="60" height="24" pipeline="SickLeaveLv" field="FormType"/>
      <dbText name="Sequence" left="300" top="0" width="100" height="24" pipeline="SickLeaveLv" field="Sequence"/>
      <dbText name="PatientName" left="0" top="28" width="480" height="20" pipeline="Patient" field="Name"/>
      <dbText name="Employer" left="0" top="50" width="480" height="20" pipeline="SickLeaveLv" field="Employer"/>
      <dbText name="Cause" left="0" top="72" width="240" height="20" pipeline="SickLeaveLv" field="CauseOfDisabilityText"/>
      <dbText name="WorkStatus" left="240" top="72" width="240" height="20" pipeline="SickLeaveLv" field="WorkStatusText"/>
      <dbText name="PreliminaryCode" left="0" top="94" width="80" height="20" pipeline="SickLeaveLv" field="PreliminaryCode"/>
      <dbText name="PreliminaryDiagnose" left="80" top="94" width="400" height="20" pipeline="SickLeaveLv" field="PreliminaryDiagnose"/>
      <dbText name="SecondaryCode" left="0" top="116" width="80" height="20" pipeline="SickLeaveLv" field="SecondaryCode"/>
      <dbText name="SecondaryDiagnose" left="80" top="116" width="400" height="20" pipeline="SickLeaveLv" field="SecondaryDiagnose"/>
      <dbText name="FirstDisabilityDate" left="0" top="138" width="150" height="20" pipeline="SickLeaveLv" field="FirstDisabilityDate"/>
      <dbText name="StartDate" left="0" top="160" width="150" height="20" pipeline="SickLeaveLv" field="StartDate"/>
      <dbText name="EndDate" left="150" top="160" width="150" height="20" pipeline="SickLeaveLv" field="EndDate"/>
      <dbText name="EndDateText" left="300" top="160" width="400" height="20" pipeline="SickLeaveLv" field="EndDateText"/>
      <dbText name="StartDate2" left="0" top="182" width="150" height="20" pipeline="SickLeaveLv" field="StartDate2"/>
      <dbText name="EndDate2" left="150" top="182" width="150" height="20" pipeline="SickLeaveLv" field="EndDate2"/>
      <dbText name="EndDateText2" left="300" top="182" width="400" height="20" pipeline="SickLeaveLv" field="EndDateText2"/>
      <dbText name="StartDate3" left="0" top="204" width="150" height="20" pipeline="SickLeaveLv" field="StartDate3"/>
      <dbText name="EndDate3" left="150" top="204" width="150" height="20" pipeline="SickLeaveLv" field="EndDate3"/>
      <dbText name="EndDateText3" left="300" top="204" width="400" height="20" pipeline="SickLeaveLv" field="EndDateText3"/>
      <dbText name="GotoWorkDateText" left="0" top="226" width="480" height="20" pipeline="SickLeaveLv" field="GotoWorkDateText"/>
      <dbText name="ChildName" left="0" top="248" width="240" height="20" pipeline="SickLeaveLv" field="ChildName"/>
      <dbText name="ChildCodeNumber" left="240" top="248" width="240" height="20" pipeline="SickLeaveLv" field="ChildCodeNumber"/>
      <dbText name="Referral" left="0" top="270" width="480" height="20" pipeline="SickLeaveLv" field="Referral"/>
      <dbText name="Comment" left="0" top="314" width="480" height="20" pipeline="SickLeaveLv" field="Comment"/>
    </band>
  </report>
</qor-layout>
)xml";
// A Danish bill: the bill with its agreement over its article lines.
const char* const kEconomyDkBill = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="PatientArticles">
    <band kind="title" height="92">
      <label name="Title" left="0" top="0" width="200" height="24">Regning</label>
      <dbText name="BillID" left="200" top="0" width="100" height="24" pipeline="Bill" field="BillID"/>
      <dbText name="PatientName" left="0" top="26" width="400" height="20" pipeline="Patient" field="Name"/>
      <dbText name="Agreement" left="0" top="48" width="300" height="20" pipeline="Bill" field="AgreementName"/>
      <dbText name="Responsible" left="300" top="48" width="200" height="20" pipeline="Bill" field="ResponsibleName"/>
      <dbText name="CardStatus" left="0" top="70" width="300" height="20" pipeline="Bill" field="PatientCardStatus"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="ArticleNr" left="0" top="0" width="60" height="20" pipeline="PatientArticles" field="ArticleNr"/>
      <dbText name="ArticleText" left="60" top="0" width="240" height="20" pipeline="PatientArticles" field="ArticleText"/>
      <dbText name="Quantity" left="300" top="0" width="60" height="20" pipeline="PatientArticles" field="Quantity"/>
      <dbText name="PatientFee" left="360" top="0" width="100" height="20" pipeline="PatientArticles" field="PatientFee"/>
    </band>
  </report>
</qor-layout>
)";
// Each invoice with its debtor's address and its lines with a fee.
const char* const kEconomyDkInvoice = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Invoice">
    <band kind="detail" height="200">
      <label name="Title" left="0" top="0" width="200" height="24">Faktura</label>
      <dbText name="InvoiceNr" left="200" top="0" width="100" height="24" pipeline="Invoice" field="InvoiceNr"/>
      <dbText name="InvoiceDate" left="300" top="0" width="160" height="24" pipeline="Invoice" field="InvoiceDate"/>
      <dbText name="PatientName" left="0" top="30" width="400" height="20" pipeline="Invoice" field="PatientName"/>
      <dbText name="PatientAddress1" left="0" top="50" width="400" height="20" pipeline="Invoice" field="PatientAddress1"/>
      <dbText name="PatientZipCode" left="0" top="70" width="80" height="20" pipeline="Invoice" field="PatientZipCode"/>
      <dbText name="PatientCity" left="80" top="70" width="320" height="20" pipeline="Invoice" field="PatientCity"/>
      <dbText name="Agreement" left="0" top="100" width="300" height="20" pipeline="Invoice" field="AgreementName"/>
      <dbText name="Respite" left="300" top="100" width="60" height="20" pipeline="Invoice" field="Respite"/>
      <subReport name="Lines" left="0" top="130" width="700" height="20" pipeline="PatientArticle">
        <report>
          <band kind="detail" height="20">
            <dbText name="Date" left="0" top="0" width="90" height="20" pipeline="PatientArticle" field="Date"/>
            <dbText name="ArticleNr" left="90" top="0" width="60" height="20" pipeline="PatientArticle" field="ArticleNr"/>
            <dbText name="ArticleText" left="150" top="0" width="240" height="20" pipeline="PatientArticle" field="ArticleText"/>
            <dbText name="Quantity" left="390" top="0" width="60" height="20" pipeline="PatientArticle" field="Quantity"/>
            <dbText name="PatientFee" left="450" top="0" width="100" height="20" pipeline="PatientArticle" field="PatientFee"/>
          </band>
        </report>
      </subReport>
    </band>
  </report>
</qor-layout>
)";
// A card receipt or its refund: the title (%1) with the receipt's number, register and payment
// type, further head fields (%3) in a head of that height (%2), above the lines.
const char* const kEconomyCardPrintout = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="30 30 30 30"/>
  <report mainPipeline="Payment_Articles">
    <band kind="title" height="%2">
      <label name="Title" left="0" top="0" width="200" height="24">%1</label>
      <dbText name="Number" left="200" top="0" width="100" height="24" pipeline="Payment_Main" field="Nummber"/>
      <dbText name="CashRegister" left="0" top="26" width="300" height="20" pipeline="Payment_Main" field="EcCashRegName"/>
      <dbText name="PaymentType" left="0" top="48" width="300" height="20" pipeline="Payment_Main" field="EcPaymentType"/>%3
    </band>
    <band kind="detail" height="20">
      <dbText name="Article" left="0" top="0" width="240" height="18" pipeline="Payment_Articles" field="ArticleName"/>
      <dbText name="Fee" left="240" top="0" width="100" height="18" pipeline="Payment_Articles" field="Subfee"/>
    </band>
  </report>
</qor-layout>
)";
// Fills the shared card layout for a receipt: %1 is the heading, %2 the height of the title band
// and %3 further head fields, here none. The height follows from the fields: the payment type ends
// at 48 + 20 = 68, so 72 is enough, while the refund's reason ends at 70 + 20 = 90 and takes 94.
// kDefinitions stores constData() of these two arrays, so they have to be defined above that
// table, which is initialised later in the same source, and must stay unchanged for as long as the
// table is used.
const QByteArray kEconomyCardReceipt =
    QString::fromUtf8(kEconomyCardPrintout).arg(QStringLiteral("Kvitto"), QStringLiteral("72"), QString()).toUtf8();
// The refund's reason under its payment type.
const QByteArray kEconomyRefundCard =
    QString::fromUtf8(kEconomyCardPrintout)
        .arg(QStringLiteral("Återbetalning"), QStringLiteral("94"),
             QStringLiteral("\n      <dbText name=\"Reason\" left=\"0\" top=\"70\" width=\"300\" height=\"20\" "
                            "pipeline=\"Payment_Main\" field=\"RefundTypeName\"/>"))
        .toUtf8();
// Each row carries the patient's number and name from the Invoice pipeline itself, which suits an
// item whose patientPipe is false: the list runs over invoices of different patients. The five
// columns follow each other without gaps, with edges at 90, 150, 260, 480 and 600, so a wider
// column pushes all those to its right. The agreement is printed by AgreementShortName in 120
// units, where the invoice itself prints AgreementName in 300. The heading is Danish, like that of
// the invoice, while the definition's name in kDefinitions is English.
const char* const kEconomyDkInvoiceList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Invoice">
    <band kind="title" height="30">
      <label name="Title" left="0" top="0" width="300" height="24">Fakturaer</label>
    </band>
    <band kind="detail" height="20">
      <dbText name="InvoiceDate" left="0" top="0" width="90" height="20" pipeline="Invoice" field="InvoiceDate"/>
      <dbText name="InvoiceNr" left="90" top="0" width="60" height="20" pipeline="Invoice" field="InvoiceNr"/>
      <dbText name="PatientCodeNr" left="150" top="0" width="110" height="20" pipeline="Invoice" field="PatientCodeNr"/>
      <dbText name="PatientName" left="260" top="0" width="220" height="20" pipeline="Invoice" field="PatientName"/>
      <dbText name="Agreement" left="480" top="0" width="120" height="20" pipeline="Invoice" field="AgreementShortName"/>
    </band>
  </report>
</qor-layout>
)";
// Two of the field names, "Dose no" and "Lot number", contain a blank. They are names in the data,
// spelled the same way on the vaccination card, so tidying them here would leave the columns
// without their field. The writer appears by OwnedByInit in 60 units, where the card prints
// OwnedByName across 480. The date is read from DateTimeString, a field the card does not print.
// Columns end at 90, 250, 310, 430 and 490, and a dose takes one row of 20; manufacturer, quantity
// and comment are left to the card.
const char* const kVaccinationList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Vaccination">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="400" height="24">Vaccinations</label>
      <dbText name="PatientName" left="0" top="26" width="400" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="Date" left="0" top="0" width="90" height="20" pipeline="Vaccination" field="DateTimeString"/>
      <dbText name="Vaccine" left="90" top="0" width="160" height="20" pipeline="Vaccination" field="Vaccine"/>
      <dbText name="DoseNo" left="250" top="0" width="60" height="20" pipeline="Vaccination" field="Dose no"/>
      <dbText name="LotNumber" left="310" top="0" width="120" height="20" pipeline="Vaccination" field="Lot number"/>
      <dbText name="Owner" left="430" top="0" width="60" height="20" pipeline="Vaccination" field="OwnedByInit"/>
    </band>
  </report>
</qor-layout>
)";

// The diagnoses as a list (every list kind prints the same fields) and one diagnosis on a card.
const char* const kDiagnoseList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Diagnoses">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="400" height="24">Diagnoses</label>
      <dbText name="PatientName" left="0" top="26" width="400" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="Date" left="0" top="0" width="90" height="20" pipeline="Diagnoses" field="DateTimeString"/>
      <dbText name="Code" left="90" top="0" width="60" height="20" pipeline="Diagnoses" field="Code"/>
      <dbText name="Name" left="150" top="0" width="200" height="20" pipeline="Diagnoses" field="Name"/>
      <dbText name="Type" left="350" top="0" width="120" height="20" pipeline="Diagnoses" field="Type1"/>
      <dbText name="Owner" left="470" top="0" width="40" height="20" pipeline="Diagnoses" field="OwnedByInit"/>
    </band>
  </report>
</qor-layout>
)";

// No title band: the patient's name is the first line of the detail band and is printed with each
// diagnosis. The rows start at 0, 26, 46, 66 and 90, and the comment's box of 68 ends at 158 of
// 160, so another line needs a higher band. That box has a fixed height and no stretch attribute.
// CanceledByName and Comment are printed here and not in the diagnosis list, whereas both layouts
// print date, code, name and Type1 from the same Diagnoses pipeline, so a renamed field concerns
// both.
const char* const kDiagnoseCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="landscape" margins="30 30 30 30"/>
  <report mainPipeline="Diagnoses">
    <band kind="detail" height="160">
      <dbText name="PatientName" left="0" top="0" width="480" height="22" pipeline="Patient" field="Name"/>
      <dbText name="Date" left="0" top="26" width="160" height="18" pipeline="Diagnoses" field="DateTimeString"/>
      <dbText name="Code" left="160" top="26" width="80" height="18" pipeline="Diagnoses" field="Code"/>
      <dbText name="Name" left="0" top="46" width="480" height="18" pipeline="Diagnoses" field="Name"/>
      <dbText name="Type" left="0" top="66" width="240" height="18" pipeline="Diagnoses" field="Type1"/>
      <dbText name="CanceledBy" left="240" top="66" width="240" height="18" pipeline="Diagnoses" field="CanceledByName"/>
      <dbText name="Comment" left="0" top="90" width="480" height="68" pipeline="Diagnoses" field="Comment"/>
    </band>
  </report>
</qor-layout>
)";

// A to-do item on a card, and the user's to-do items as a list.
const char* const kToDoCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="landscape" margins="30 30 30 30"/>
  <report mainPipeline="Todo">
    <band kind="detail" height="180">
      <dbText name="Subject" left="0" top="0" width="480" height="22" pipeline="Todo" field="Subject"/>
      <dbText name="Patient" left="0" top="26" width="240" height="18" pipeline="Todo" field="PatientName"/>
      <dbText name="CodeNumber" left="240" top="26" width="240" height="18" pipeline="Todo" field="PatientID"/>
      <dbText name="DueDate" left="0" top="46" width="160" height="18" pipeline="Todo" field="DueDate"/>
      <dbText name="DayLeft" left="160" top="46" width="80" height="18" pipeline="Todo" field="DayLeft"/>
      <dbText name="Priority" left="240" top="46" width="40" height="18" pipeline="Todo" field="Priority"/>
      <dbText name="Category" left="280" top="46" width="200" height="18" pipeline="Todo" field="CategoryName"/>
      <dbText name="Owner" left="0" top="66" width="480" height="18" pipeline="Todo" field="Owner"/>
      <dbText name="Description" left="0" top="90" width="480" height="88" pipeline="Todo" field="Description"/>
    </band>
  </report>
</qor-layout>
)";

const char* const kToDoList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Todo">
    <band kind="title" height="24">
      <label name="Title" left="0" top="0" width="400" height="24">To do</label>
    </band>
    <band kind="detail" height="20">
      <dbText name="Priority" left="0" top="0" width="30" height="18" pipeline="Todo" field="Priority"/>
      <dbText name="Subject" left="30" top="0" width="300" height="18" pipeline="Todo" field="Subject"/>
      <dbText name="Patient" left="330" top="0" width="200" height="18" pipeline="Todo" field="PatientName"/>
      <dbText name="DueDate" left="530" top="0" width="120" height="18" pipeline="Todo" field="DueDate"/>
      <dbText name="DayLeft" left="650" top="0" width="50" height="18" pipeline="Todo" field="DayLeft"/>
    </band>
  </report>
</qor-layout>
)";

// Status checks: a card of one check, the list of a casebook's checks and the table's values,
// one line per item.
const char* const kStatusCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="StatusCheck">
    <band kind="title" height="70">
      <label name="Title" left="0" top="0" width="480" height="24">Status check</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
      <dbText name="Template" left="0" top="48" width="480" height="18" pipeline="StatusCheck" field="Template"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="ItemName" left="0" top="0" width="160" height="18" pipeline="StatusCheck" field="ItemName"/>
      <dbText name="ItemValue" left="160" top="0" width="140" height="18" pipeline="StatusCheck" field="ItemValue"/>
      <dbText name="ItemComment" left="300" top="0" width="180" height="18" pipeline="StatusCheck" field="ItemComment"/>
    </band>
    <band kind="summary" height="40">
      <dbText name="Rowcomment" left="0" top="0" width="480" height="18" pipeline="StatusCheck" field="Rowcomment"/>
      <dbText name="OwnedByName" left="0" top="20" width="480" height="18" pipeline="StatusCheck" field="OwnedByName"/>
    </band>
  </report>
</qor-layout>
)";

// The StatusCheck pipeline has one record per item of a check, so a check with five items gives
// five rows, and its date and template come again on each of them. The card reads the same
// pipeline, but takes the template into the title band and the row comment into the summary band,
// so there they are printed once. RemarkItem, in the last 40 units, is printed in this list and on
// neither the card nor the table. The columns end at 90, 230, 390, 550 and 590.
const char* const kStatusList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="StatusCheck">
    <band kind="title" height="24">
      <label name="Title" left="0" top="0" width="400" height="24">Status checks</label>
    </band>
    <band kind="detail" height="20">
      <dbText name="Date" left="0" top="0" width="90" height="18" pipeline="StatusCheck" field="Date"/>
      <dbText name="Template" left="90" top="0" width="140" height="18" pipeline="StatusCheck" field="Template"/>
      <dbText name="ItemName" left="230" top="0" width="160" height="18" pipeline="StatusCheck" field="ItemName"/>
      <dbText name="ItemValue" left="390" top="0" width="160" height="18" pipeline="StatusCheck" field="ItemValue"/>
      <dbText name="RemarkItem" left="550" top="0" width="40" height="18" pipeline="StatusCheck" field="RemarkItem"/>
    </band>
  </report>
</qor-layout>
)";

// Reads the pipeline Status, not StatusCheck as the card and the list do, although the field names
// look alike. The two names are easy to mix up, and a change to the one pipeline does not reach
// the layouts of the other. The five columns add up to 90 + 160 + 200 + 200 + 300 = 950 units,
// which calls for landscape: an A4 sheet upright is about 794 wide at 96 units to the inch,
// margins included. The last column holds the item's comment, where the status list has its
// RemarkItem.
const char* const kStatusGrid = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="Status">
    <band kind="title" height="24">
      <label name="Title" left="0" top="0" width="400" height="24">Status check table</label>
    </band>
    <band kind="detail" height="20">
      <dbText name="Date" left="0" top="0" width="90" height="18" pipeline="Status" field="Date"/>
      <dbText name="Template" left="90" top="0" width="160" height="18" pipeline="Status" field="Template"/>
      <dbText name="ItemName" left="250" top="0" width="200" height="18" pipeline="Status" field="ItemName"/>
      <dbText name="ItemValue" left="450" top="0" width="200" height="18" pipeline="Status" field="ItemValue"/>
      <dbText name="ItemComment" left="650" top="0" width="300" height="18" pipeline="Status" field="ItemComment"/>
    </band>
  </report>
</qor-layout>
)";

// An accident on a card, and a casebook's accidents as a list.
const char* const kAccidentCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="landscape" margins="30 30 30 30"/>
  <report mainPipeline="Accident">
    <band kind="detail" height="170">
      <label name="Title" left="0" top="0" width="480" height="24">Accident</label>
      <dbText name="PatientName" left="0" top="26" width="480" height="18" pipeline="Patient" field="Name"/>
      <dbText name="DateOfAccident" left="0" top="48" width="200" height="18" pipeline="Accident" field="DateOfAccident"/>
      <dbText name="Event" left="200" top="48" width="280" height="18" pipeline="Accident" field="EventText"/>
      <dbText name="BodyParts" left="0" top="70" width="480" height="18" pipeline="Accident" field="BodyPartText"/>
      <dbText name="Site" left="0" top="92" width="240" height="18" pipeline="Accident" field="SiteOfAccidentText"/>
      <dbText name="Circumstance" left="240" top="92" width="240" height="18" pipeline="Accident" field="CircumstanceText"/>
      <dbText name="Comment" left="0" top="114" width="480" height="36" pipeline="Accident" field="Comment"/>
      <dbText name="Owner" left="0" top="152" width="480" height="18" pipeline="Accident" field="OwnedByName"/>
    </band>
  </report>
</qor-layout>
)";

// Event, body parts and site are read from fields that end in Text, the same ones as on the card,
// so the printout shows wording. The writer is reduced to OwnedByInit in 60 units, where the card
// gives OwnedByName a whole line. Circumstance and comment are left out here. The columns run 110,
// 130, 200, 140 and 60, together 640, and an accident takes one row of 20. The patient comes from
// the Patient pipeline in the title band, which goes with patientPipe being true for
// Accident_List1.
const char* const kAccidentList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Accident">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="400" height="24">Accidents</label>
      <dbText name="PatientName" left="0" top="26" width="400" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="DateOfAccident" left="0" top="0" width="110" height="18" pipeline="Accident" field="DateOfAccident"/>
      <dbText name="Event" left="110" top="0" width="130" height="18" pipeline="Accident" field="EventText"/>
      <dbText name="BodyParts" left="240" top="0" width="200" height="18" pipeline="Accident" field="BodyPartText"/>
      <dbText name="Site" left="440" top="0" width="140" height="18" pipeline="Accident" field="SiteOfAccidentText"/>
      <dbText name="Owner" left="580" top="0" width="60" height="18" pipeline="Accident" field="OwnedByInit"/>
    </band>
  </report>
</qor-layout>
)";

// The attention list: the patient, then each signal's kind, text, ATC code, date and discontinuation.
const char* const kAttentionList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Attention">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="400" height="24">Attentions</label>
      <dbText name="PatientName" left="0" top="26" width="400" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="Category" left="0" top="0" width="120" height="18" pipeline="Attention" field="Category"/>
      <dbText name="Text" left="120" top="0" width="260" height="18" pipeline="Attention" field="Text"/>
      <dbText name="ATCCode" left="380" top="0" width="80" height="18" pipeline="Attention" field="ATCCode"/>
      <dbText name="DataDate" left="460" top="0" width="90" height="18" pipeline="Attention" field="DataDate"/>
      <dbText name="CanceledDate" left="550" top="0" width="90" height="18" pipeline="Attention" field="CanceledDate"/>
    </band>
  </report>
</qor-layout>
)";

// An attention card: the patient, then the signal with its kind, ATC code, comment, date and writer.
const char* const kAttentionCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Attention">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Attention</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="120">
      <dbText name="Category" left="0" top="4" width="480" height="18" pipeline="Attention" field="Category"/>
      <dbText name="Text" left="0" top="24" width="480" height="18" pipeline="Attention" field="Text"/>
      <dbText name="ATCCode" left="0" top="44" width="100" height="18" pipeline="Attention" field="ATCCode"/>
      <dbText name="ATCCodeDesc" left="100" top="44" width="380" height="18" pipeline="Attention" field="ATCCodeDesc"/>
      <dbText name="Comment" left="0" top="64" width="480" height="18" pipeline="Attention" field="Comment"/>
      <dbText name="DataDate" left="0" top="84" width="160" height="18" pipeline="Attention" field="DataDate"/>
      <dbText name="OwnedByName" left="160" top="84" width="320" height="18" pipeline="Attention" field="OwnedByName"/>
    </band>
  </report>
</qor-layout>
)";

// A procedure on a card, and a casebook's procedures as a list.
const char* const kMeasureCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="landscape" margins="30 30 30 30"/>
  <report mainPipeline="Measures">
    <band kind="detail" height="150">
      <label name="Title" left="0" top="0" width="480" height="24">Procedure</label>
      <dbText name="PatientName" left="0" top="26" width="480" height="18" pipeline="Patient" field="Name"/>
      <dbText name="DataDate" left="0" top="48" width="160" height="18" pipeline="Measures" field="DataDate"/>
      <dbText name="Code" left="160" top="48" width="80" height="18" pipeline="Measures" field="Code"/>
      <dbText name="Name" left="240" top="48" width="240" height="18" pipeline="Measures" field="Name"/>
      <dbText name="ListName" left="0" top="70" width="480" height="18" pipeline="Measures" field="ListName"/>
      <dbText name="Comment" left="0" top="92" width="480" height="36" pipeline="Measures" field="Comment"/>
      <dbText name="Owner" left="0" top="130" width="480" height="18" pipeline="Measures" field="OwnedByName"/>
    </band>
  </report>
</qor-layout>
)";

// Measures is the pipeline of procedures, as the heading says, and has nothing to do with
// Measurements, which the measurement card and list read. The item names Measure_List1 and
// Measurement_List1 are just as close, so check which of them a change is meant for. A procedure
// takes one row with date, code, name, the list it belongs to and the writer's OwnedByInit; the
// edges are 110, 180, 420, 580 and 640. The comment is printed on the card, which also shows the
// full OwnedByName in place of the short form.
const char* const kMeasureList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Measures">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="400" height="24">Procedures</label>
      <dbText name="PatientName" left="0" top="26" width="400" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="DataDate" left="0" top="0" width="110" height="18" pipeline="Measures" field="DataDate"/>
      <dbText name="Code" left="110" top="0" width="70" height="18" pipeline="Measures" field="Code"/>
      <dbText name="Name" left="180" top="0" width="240" height="18" pipeline="Measures" field="Name"/>
      <dbText name="ListName" left="420" top="0" width="160" height="18" pipeline="Measures" field="ListName"/>
      <dbText name="Owner" left="580" top="0" width="60" height="18" pipeline="Measures" field="OwnedByInit"/>
    </band>
  </report>
</qor-layout>
)";

// The drawings of a casebook, each with its images and their objects; one drawing as the view
// prints it, an image per record with its objects by kind.
const char* const kDrawCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Header_Info">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Drawings</label>
      <dbText name="PatientName" left="0" top="26" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="84">
      <dbText name="DrawingName" left="0" top="0" width="480" height="18" pipeline="Header_Info" field="DrawingName"/>
      <dbText name="DrawingDate" left="480" top="0" width="200" height="18" pipeline="Header_Info" field="DataDate"/>
      <dbMemo name="DrawingComment" left="0" top="20" width="680" height="18" pipeline="Header_Info" field="DrawingComment" stretch="true"/>
      <dbText name="Owner" left="0" top="40" width="480" height="18" pipeline="Header_Info" field="OwnedByName"/>
      <subReport name="Images" left="0" top="62" width="680" height="18" pipeline="Image_Info" mode="child">
        <report>
          <band kind="detail" height="150">
            <dbText name="ImageName" left="0" top="0" width="300" height="18" pipeline="Image_Info" field="ImageName"/>
            <image name="Thumbnail" left="0" top="20" width="120" height="120" pipeline="Image_Info" field="Thumbnail"/>
            <dbMemo name="DrawItems" left="130" top="20" width="300" height="18" pipeline="Image_Info" field="DrawItems" stretch="true"/>
            <dbMemo name="DrawItemComments" left="440" top="20" width="240" height="18" pipeline="Image_Info" field="DrawItemComments" stretch="true"/>
          </band>
        </report>
      </subReport>
    </band>
  </report>
</qor-layout>
)";

// Image_Info is the main pipeline, so the detail band comes once per image, while the drawing's
// own name and comment are read from XData0 in the title band. That differs from the drawings
// card, where the drawing is the main record and its images sit in a sub-report. Field names
// differ as well: Image and DrawItem here, Thumbnail and DrawItems there. The picture runs from 20
// to 620 in a band of 640. At 96 units to the inch an A4 page has about 1047 between these
// margins, so two such bands do not fit on one page.
const char* const kDrawViewCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Image_Info">
    <band kind="title" height="70">
      <dbText name="PatientName" left="0" top="0" width="480" height="20" pipeline="Patient" field="Name"/>
      <dbText name="DrawingName" left="0" top="24" width="480" height="20" pipeline="XData0" field="DrawingName"/>
      <dbText name="DrawingComment" left="0" top="46" width="680" height="20" pipeline="XData0" field="DrawingComment"/>
    </band>
    <band kind="detail" height="640">
      <dbText name="ImageName" left="0" top="0" width="480" height="18" pipeline="Image_Info" field="ImageName"/>
      <image name="Image" left="0" top="20" width="300" height="600" pipeline="Image_Info" field="Image"/>
      <dbMemo name="DrawItem" left="320" top="20" width="360" height="18" pipeline="Image_Info" field="DrawItem" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// The measurement graph: the patient, the item term's name and its chart as a picture.
const char* const kMeasurementGraph = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="Graph">
    <band kind="title" height="48">
      <dbText name="PatientName" left="0" top="0" width="500" height="20" pipeline="Patient" field="Name"/>
      <dbText name="CodeNumber" left="500" top="0" width="200" height="20" pipeline="Patient" field="DisplayCodeNumber"/>
      <dbText name="TermName" left="0" top="24" width="700" height="24" pipeline="Graph" field="Name"/>
    </band>
    <band kind="detail" height="560">
      <image name="Graph" left="0" top="0" width="1000" height="560" pipeline="Graph" field="Graph"/>
    </band>
  </report>
</qor-layout>
)";

// A symbol card and the casebook's symbols, and a summary card (both summary items print it).
const char* const kSymbolCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Symbols">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Symbol</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="64">
      <dbText name="Name" left="0" top="4" width="480" height="18" pipeline="Symbols" field="Name"/>
      <dbMemo name="Comment" left="0" top="24" width="480" height="18" pipeline="Symbols" field="Comment" stretch="true"/>
      <dbText name="DataDate" left="0" top="44" width="160" height="18" pipeline="Symbols" field="DataDate"/>
      <dbText name="OwnedByName" left="160" top="44" width="320" height="18" pipeline="Symbols" field="OwnedByName"/>
    </band>
  </report>
</qor-layout>
)";

// The comment is a dbMemo with stretch set, unlike the date and name beside it, which are plain
// dbText fields of 20. Its width of 400 starts at 280, where the name column ends, and brings the
// row to 680. The card prints the same Symbols fields and adds the writer's name, which the list
// leaves out. In the title the patient's name runs from 28 to 46 in a band of 48. Symbol_List1 has
// patientPipe true, and that title line is where the layout uses the Patient pipeline.
const char* const kSymbolList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Symbols">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="400" height="24">Symbols</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="DataDate" left="0" top="0" width="100" height="20" pipeline="Symbols" field="DataDate"/>
      <dbText name="Name" left="100" top="0" width="180" height="20" pipeline="Symbols" field="Name"/>
      <dbMemo name="Comment" left="280" top="0" width="400" height="20" pipeline="Symbols" field="Comment" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// Two items, Summary_card1 and Summary_Card1, have a definition with this layout; their names
// differ in the case of one letter, and both have to be kept when the layout is replaced. A record
// of Casebook_Summary prints the casebook's name, then the text, then date and writer. The text is
// a stretching memo of 680 units, wider than the 480 of the lines around it, and stands above the
// date line, whose place of 44 is given for a text of one line. The date line ends at 62 of 64.
const char* const kSummaryCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Casebook_Summary">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Summary of important medical data</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="64">
      <dbText name="JournalTypeName" left="0" top="4" width="480" height="18" pipeline="Casebook_Summary" field="JournalTypeName"/>
      <dbMemo name="Text" left="0" top="24" width="680" height="18" pipeline="Casebook_Summary" field="Text" stretch="true"/>
      <dbText name="DataDate" left="0" top="44" width="160" height="18" pipeline="Casebook_Summary" field="DataDate"/>
      <dbText name="OwnedByName" left="160" top="44" width="320" height="18" pipeline="Casebook_Summary" field="OwnedByName"/>
    </band>
  </report>
</qor-layout>
)";

// A growth card and the child's growth list.
const char* const kGrowthCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Growth">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Growth</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="130">
      <dbText name="DataDate" left="0" top="4" width="160" height="18" pipeline="Growth" field="DateTimeString"/>
      <dbText name="Age" left="160" top="4" width="160" height="18" pipeline="Growth" field="Age"/>
      <label name="HeightLabel" left="0" top="24" width="120" height="18">Height (cm)</label>
      <dbText name="Height" left="120" top="24" width="100" height="18" pipeline="Growth" field="Height"/>
      <label name="WeightLabel" left="240" top="24" width="120" height="18">Weight (kg)</label>
      <dbText name="Weight" left="360" top="24" width="100" height="18" pipeline="Growth" field="Weight"/>
      <label name="HeadLabel" left="0" top="44" width="120" height="18">Head circ (cm)</label>
      <dbText name="HeadCirc" left="120" top="44" width="100" height="18" pipeline="Growth" field="HeadCirc"/>
      <label name="BmiLabel" left="240" top="44" width="120" height="18">BMI</label>
      <dbText name="BMI" left="360" top="44" width="60" height="18" pipeline="Growth" field="BMI"/>
      <dbText name="ISOBMI" left="420" top="44" width="100" height="18" pipeline="Growth" field="ISOBMI"/>
      <label name="DifferenceLabel" left="0" top="64" width="120" height="18">Weight change</label>
      <dbText name="WeightDifference" left="120" top="64" width="100" height="18" pipeline="Growth" field="WeightDifference"/>
      <dbMemo name="Comment" left="0" top="86" width="480" height="18" pipeline="Growth" field="Comment" stretch="true"/>
      <dbText name="OwnedByName" left="0" top="108" width="320" height="18" pipeline="Growth" field="OwnedByName"/>
    </band>
  </report>
</qor-layout>
)";

// The column captions are in a pageHeader band and the values in the detail band, and nothing but
// equal numbers keeps them in line. Weight, for instance, has left 260 and width 70 in both bands;
// moving a column means changing the pair and all columns to the right of it. The nine columns end
// at 630 + 350 = 980, which calls for landscape. The weight change stands beside the weight here,
// before the head circumference, whereas the card puts it in a line of its own. The card's
// captions also give the units, cm and kg.
const char* const kGrowthList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="Growth">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="400" height="24">Growth</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="pageHeader" height="20">
      <label name="DateHeader" left="0" top="0" width="100" height="20">Date</label>
      <label name="AgeHeader" left="100" top="0" width="90" height="20">Age</label>
      <label name="HeightHeader" left="190" top="0" width="70" height="20">Height</label>
      <label name="WeightHeader" left="260" top="0" width="70" height="20">Weight</label>
      <label name="ChangeHeader" left="330" top="0" width="80" height="20">Change</label>
      <label name="HeadHeader" left="410" top="0" width="70" height="20">Head circ</label>
      <label name="BmiHeader" left="480" top="0" width="60" height="20">BMI</label>
      <label name="IsoBmiHeader" left="540" top="0" width="90" height="20">IsoBMI</label>
      <label name="CommentHeader" left="630" top="0" width="350" height="20">Comment</label>
    </band>
    <band kind="detail" height="20">
      <dbText name="DataDate" left="0" top="0" width="100" height="20" pipeline="Growth" field="DateTimeString"/>
      <dbText name="Age" left="100" top="0" width="90" height="20" pipeline="Growth" field="Age"/>
      <dbText name="Height" left="190" top="0" width="70" height="20" pipeline="Growth" field="Height"/>
      <dbText name="Weight" left="260" top="0" width="70" height="20" pipeline="Growth" field="Weight"/>
      <dbText name="WeightDifference" left="330" top="0" width="80" height="20" pipeline="Growth" field="WeightDifference"/>
      <dbText name="HeadCirc" left="410" top="0" width="70" height="20" pipeline="Growth" field="HeadCirc"/>
      <dbText name="BMI" left="480" top="0" width="60" height="20" pipeline="Growth" field="BMI"/>
      <dbText name="ISOBMI" left="540" top="0" width="90" height="20" pipeline="Growth" field="ISOBMI"/>
      <dbMemo name="Comment" left="630" top="0" width="350" height="20" pipeline="Growth" field="Comment" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// Health issue cards and lists of a casebook, and the school tracking list and card of the unit.
const char* const kHealthIssueCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="HealthIssues">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Health issue</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="124">
      <dbText name="Name" left="0" top="4" width="480" height="18" pipeline="HealthIssues" field="Name"/>
      <dbText name="Register" left="0" top="24" width="240" height="18" pipeline="HealthIssues" field="Register"/>
      <dbText name="IssueType" left="240" top="24" width="240" height="18" pipeline="HealthIssues" field="Issue type"/>
      <dbText name="Debut" left="0" top="44" width="160" height="18" pipeline="HealthIssues" field="Debut"/>
      <dbText name="Ended" left="160" top="44" width="160" height="18" pipeline="HealthIssues" field="Ended"/>
      <dbText name="Tracking" left="320" top="44" width="160" height="18" pipeline="HealthIssues" field="Tracking"/>
      <dbMemo name="Comment" left="0" top="64" width="480" height="18" pipeline="HealthIssues" field="Comment" stretch="true"/>
      <dbText name="Discontinued" left="0" top="84" width="480" height="18" pipeline="HealthIssues" field="Discontinued"/>
      <dbText name="OwnedByName" left="0" top="104" width="480" height="18" pipeline="HealthIssues" field="OwnedByName"/>
    </band>
  </report>
</qor-layout>
)";

// The field "Issue type" has a blank in its name and is spelled so in each of the four health
// issue layouts; it has to match the data, not the element name IssueType. Seven columns add up to
// 180 + 140 + 100 + 90 + 90 + 110 + 300 = 1010 units, close to the 1047 or so that landscape A4
// leaves between margins of 38, so a wider column has to take its room from another. The comment
// stretches, the rest are single lines. Discontinued and the writer's name are printed on the card
// and not here.
const char* const kHealthIssueList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="HealthIssues">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="400" height="24">Health issues</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="Name" left="0" top="0" width="180" height="20" pipeline="HealthIssues" field="Name"/>
      <dbText name="Register" left="180" top="0" width="140" height="20" pipeline="HealthIssues" field="Register"/>
      <dbText name="IssueType" left="320" top="0" width="100" height="20" pipeline="HealthIssues" field="Issue type"/>
      <dbText name="Debut" left="420" top="0" width="90" height="20" pipeline="HealthIssues" field="Debut"/>
      <dbText name="Ended" left="510" top="0" width="90" height="20" pipeline="HealthIssues" field="Ended"/>
      <dbText name="Tracking" left="600" top="0" width="110" height="20" pipeline="HealthIssues" field="Tracking"/>
      <dbMemo name="Comment" left="710" top="0" width="300" height="20" pipeline="HealthIssues" field="Comment" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// A list across the pupils of a unit: HealthIssueTracking_List1 has patientPipe false, so there is
// no patient in the title and the band is 32 high instead of the 48 of the casebook's list. Who a
// row concerns is told by the row itself, which opens with Codenumber, spelled with a small n in
// this pipeline. The card for the same tracking is the opposite case, with patientPipe true and
// the patient's name in its title. The columns end at 120, 300, 460, 580, 670 and 1010, with the
// stretching comment last.
const char* const kHealthIssueTrackingList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="HealthIssues">
    <band kind="title" height="32">
      <label name="Title" left="0" top="0" width="400" height="24">Health issue tracking</label>
    </band>
    <band kind="detail" height="20">
      <dbText name="Codenumber" left="0" top="0" width="120" height="20" pipeline="HealthIssues" field="Codenumber"/>
      <dbText name="Name" left="120" top="0" width="180" height="20" pipeline="HealthIssues" field="Name"/>
      <dbText name="IssueType" left="300" top="0" width="160" height="20" pipeline="HealthIssues" field="Issue type"/>
      <dbText name="Register" left="460" top="0" width="120" height="20" pipeline="HealthIssues" field="Register"/>
      <dbText name="Debut" left="580" top="0" width="90" height="20" pipeline="HealthIssues" field="Debut"/>
      <dbMemo name="Comment" left="670" top="0" width="340" height="20" pipeline="HealthIssues" field="Comment" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// Reads the HealthIssues pipeline like the ordinary health issue card but prints fewer fields: the
// issue's name, its end, Tracking and Discontinued are left out. Issue type takes their place at
// the top, across the whole 480 units, with register and debut sharing the line below at 240 each.
// The patient's name comes from the Patient pipeline, which the item has switched on, unlike the
// tracking list. Rows stand 20 apart from top 4, so the fourth ends at 64 + 18 = 82 in a band of
// 84.
const char* const kHealthIssueTrackingCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="HealthIssues">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Health issue tracking</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="84">
      <dbText name="IssueType" left="0" top="4" width="480" height="18" pipeline="HealthIssues" field="Issue type"/>
      <dbText name="Register" left="0" top="24" width="240" height="18" pipeline="HealthIssues" field="Register"/>
      <dbText name="Debut" left="240" top="24" width="240" height="18" pipeline="HealthIssues" field="Debut"/>
      <dbMemo name="Comment" left="0" top="44" width="480" height="18" pipeline="HealthIssues" field="Comment" stretch="true"/>
      <dbText name="OwnedByName" left="0" top="64" width="480" height="18" pipeline="HealthIssues" field="OwnedByName"/>
    </band>
  </report>
</qor-layout>
)";

// A nutrition period card and the child's nutrition periods.
const char* const kNutritionCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Nutrition">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Nutrition</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="184">
      <dbText name="FromDate" left="0" top="4" width="160" height="18" pipeline="Nutrition" field="FromDate"/>
      <dbText name="ToDate" left="160" top="4" width="160" height="18" pipeline="Nutrition" field="ToDate"/>
      <dbText name="Occasion" left="320" top="4" width="160" height="18" pipeline="Nutrition" field="Occasion"/>
      <label name="BreastMilkLabel" left="0" top="24" width="200" height="18">Breast milk</label>
      <dbText name="BreastMilk" left="200" top="24" width="80" height="18" pipeline="Nutrition" field="BreastMilk"/>
      <label name="MothersMilkSubstituteLabel" left="0" top="42" width="200" height="18">Mother´s milk substitute</label>
      <dbText name="MothersMilkSubstitute" left="200" top="42" width="80" height="18" pipeline="Nutrition" field="MothersMilkSubstitute"/>
      <label name="NormalDietLabel" left="0" top="60" width="200" height="18">Normal diet</label>
      <dbText name="NormalDiet" left="200" top="60" width="80" height="18" pipeline="Nutrition" field="NormalDiet"/>
      <label name="SpecialDietLabel" left="0" top="78" width="200" height="18">Special diet</label>
      <dbText name="SpecialDiet" left="200" top="78" width="80" height="18" pipeline="Nutrition" field="SpecialDiet"/>
      <label name="ADVitaminesLabel" left="0" top="96" width="200" height="18">D-vitamines</label>
      <dbText name="ADVitamines" left="200" top="96" width="80" height="18" pipeline="Nutrition" field="ADVitamines"/>
      <label name="OtherLabel" left="0" top="114" width="200" height="18">Other</label>
      <dbText name="Other" left="200" top="114" width="80" height="18" pipeline="Nutrition" field="Other"/>
      <dbText name="OtherText" left="280" top="114" width="200" height="18" pipeline="Nutrition" field="OtherText"/>
      <dbMemo name="Comment" left="0" top="134" width="480" height="18" pipeline="Nutrition" field="Comment" stretch="true"/>
      <dbText name="DataDate" left="0" top="160" width="160" height="18" pipeline="Nutrition" field="DataDate"/>
      <dbText name="OwnedByName" left="160" top="160" width="320" height="18" pipeline="Nutrition" field="OwnedByName"/>
    </band>
  </report>
</qor-layout>
)";

// Seven narrow columns of 50 stand side by side from 180 to 530: the occasion first, then six
// feeding fields. Those six are in the order in which the card lists them with captions, breast
// milk first and Other last, so keep both layouts in that order if one is changed. BreastMilk, for
// example, starts at 180 + 50 = 230. OtherText follows directly after Other, which it explains,
// with 150 units, and the stretching comment takes 300 and ends the row at 980, within a landscape
// A4 page. DataDate and the writer's name are on the card alone.
const char* const kNutritionList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="Nutrition">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="400" height="24">Nutrition</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="FromDate" left="0" top="0" width="90" height="20" pipeline="Nutrition" field="FromDate"/>
      <dbText name="ToDate" left="90" top="0" width="90" height="20" pipeline="Nutrition" field="ToDate"/>
      <dbText name="Occasion" left="180" top="0" width="50" height="20" pipeline="Nutrition" field="Occasion"/>
      <dbText name="BreastMilk" left="230" top="0" width="50" height="20" pipeline="Nutrition" field="BreastMilk"/>
      <dbText name="MothersMilkSubstitute" left="280" top="0" width="50" height="20" pipeline="Nutrition" field="MothersMilkSubstitute"/>
      <dbText name="NormalDiet" left="330" top="0" width="50" height="20" pipeline="Nutrition" field="NormalDiet"/>
      <dbText name="SpecialDiet" left="380" top="0" width="50" height="20" pipeline="Nutrition" field="SpecialDiet"/>
      <dbText name="ADVitamines" left="430" top="0" width="50" height="20" pipeline="Nutrition" field="ADVitamines"/>
      <dbText name="Other" left="480" top="0" width="50" height="20" pipeline="Nutrition" field="Other"/>
      <dbText name="OtherText" left="530" top="0" width="150" height="20" pipeline="Nutrition" field="OtherText"/>
      <dbMemo name="Comment" left="680" top="0" width="300" height="20" pipeline="Nutrition" field="Comment" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// A heredity card and the casebook's heredity list.
const char* const kHeredityCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Heredity">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Heredity</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="84">
      <dbText name="Heredity" left="0" top="4" width="480" height="18" pipeline="Heredity" field="Heredity"/>
      <dbText name="OtherRelative" left="0" top="24" width="480" height="18" pipeline="Heredity" field="OtherRelative"/>
      <dbMemo name="Comment" left="0" top="44" width="480" height="18" pipeline="Heredity" field="Comment" stretch="true"/>
      <dbText name="DataDate" left="0" top="64" width="160" height="18" pipeline="Heredity" field="DataDate"/>
      <dbText name="OwnedByName" left="160" top="64" width="320" height="18" pipeline="Heredity" field="OwnedByName"/>
    </band>
  </report>
</qor-layout>
)";

// Pipeline and field are both called Heredity here; the pipeline attribute selects the data set
// and the field attribute one column of it, so a search and replace on the word would hit both.
// OtherRelative stands next to it, from 280 to 420, and is a separate field. The row reads 100 +
// 180 + 140 + 280 = 700 units, with the comment as a stretching memo at the end. The card prints
// these four fields too and adds OwnedByName, which is left out here to the benefit of the
// comment.
const char* const kHeredityList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Heredity">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="400" height="24">Heredity</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="DataDate" left="0" top="0" width="100" height="20" pipeline="Heredity" field="DataDate"/>
      <dbText name="Heredity" left="100" top="0" width="180" height="20" pipeline="Heredity" field="Heredity"/>
      <dbText name="OtherRelative" left="280" top="0" width="140" height="20" pipeline="Heredity" field="OtherRelative"/>
      <dbMemo name="Comment" left="420" top="0" width="280" height="20" pipeline="Heredity" field="Comment" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// A medical advice card and the casebook's medical advice list.
const char* const kMedicalAdviceCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="MedicalAdvice">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Medical advice</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="104">
      <label name="HealthIssueLabel" left="0" top="4" width="150" height="18">Regarding healthissue:</label>
      <dbText name="HealthIssueName" left="150" top="4" width="330" height="18" pipeline="MedicalAdvice" field="HealthIssueName"/>
      <label name="GivenToLabel" left="0" top="24" width="150" height="18">Given to:</label>
      <dbText name="GivenTo" left="150" top="24" width="330" height="18" pipeline="MedicalAdvice" field="GivenTo"/>
      <label name="GivenByLabel" left="0" top="44" width="150" height="18">By means of:</label>
      <dbText name="GivenBy" left="150" top="44" width="330" height="18" pipeline="MedicalAdvice" field="GivenBy"/>
      <dbMemo name="Comment" left="0" top="64" width="480" height="18" pipeline="MedicalAdvice" field="Comment" stretch="true"/>
      <dbText name="DataDate" left="0" top="84" width="160" height="18" pipeline="MedicalAdvice" field="DataDate"/>
      <dbText name="OwnedByName" left="160" top="84" width="320" height="18" pipeline="MedicalAdvice" field="OwnedByName"/>
    </band>
  </report>
</qor-layout>
)";

// GivenBy is the way the advice was given: the card puts the caption "By means of:" before it,
// while the person who wrote the entry is OwnedByName, printed on the card and not here. GivenTo
// has the caption "Given to:" there. Knowing this matters if headings are added, since the field
// name alone suggests a person. HealthIssueName ties the advice to a health issue. The columns add
// up to 100 + 200 + 180 + 180 + 300 = 960 units, more than an upright A4 page is wide, hence the
// landscape page.
const char* const kMedicalAdviceList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="MedicalAdvice">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="400" height="24">Medical advice</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="DataDate" left="0" top="0" width="100" height="20" pipeline="MedicalAdvice" field="DataDate"/>
      <dbText name="HealthIssueName" left="100" top="0" width="200" height="20" pipeline="MedicalAdvice" field="HealthIssueName"/>
      <dbText name="GivenTo" left="300" top="0" width="180" height="20" pipeline="MedicalAdvice" field="GivenTo"/>
      <dbText name="GivenBy" left="480" top="0" width="180" height="20" pipeline="MedicalAdvice" field="GivenBy"/>
      <dbMemo name="Comment" left="660" top="0" width="300" height="20" pipeline="MedicalAdvice" field="Comment" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// The aid and provision module: the list of a patient's sets (all, or the current ones), the
// reminder of an e-prescription and the printed aid and provision forms.
const char* const kAidProvList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="Prescriptions">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="400" height="24">Aids and provisions</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="DataDate" left="0" top="0" width="100" height="20" pipeline="Prescriptions" field="DataDate"/>
      <dbText name="RegType" left="100" top="0" width="30" height="20" pipeline="Prescriptions" field="RegType"/>
      <dbText name="Name" left="130" top="0" width="260" height="20" pipeline="Prescriptions" field="Name"/>
      <dbText name="Size" left="390" top="0" width="120" height="20" pipeline="Prescriptions" field="Size"/>
      <dbText name="Quantity" left="510" top="0" width="50" height="20" pipeline="Prescriptions" field="Quantity"/>
      <dbText name="ArticleNo" left="560" top="0" width="90" height="20" pipeline="Prescriptions" field="ArticleNo"/>
      <dbMemo name="Comment" left="650" top="0" width="310" height="20" pipeline="Prescriptions" field="Comment" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// The main pipeline carries the same name as the report item, AidProv_Reminder, and is separate
// from the Prescriptions pipeline of the list and the Prescription pipeline of the printed forms.
// The heading is a fixed label, so the printout says that the set was sent as an e-prescription
// whatever its records hold; use the layout for that case only. An article takes one row of name,
// size and quantity, 280 + 120 + 80 = 480 units. The item has all four pipe flags set, of which
// this layout uses the patient's.
const char* const kAidProvReminder = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="AidProv_Reminder">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Sent as e-prescription</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="Name" left="0" top="0" width="280" height="20" pipeline="AidProv_Reminder" field="Name"/>
      <dbText name="Size" left="280" top="0" width="120" height="20" pipeline="AidProv_Reminder" field="Size"/>
      <dbText name="Quantity" left="400" top="0" width="80" height="20" pipeline="AidProv_Reminder" field="Quantity"/>
    </band>
  </report>
</qor-layout>
)";

// Both AidProv_Aid and AidProv_Provision print with this one layout, so a change for aids also
// reaches provisions, and the heading has to name both. Two pipelines work together as on the drug
// form: Prescription gives one block per article, PrescriptionSet the comment for the whole set,
// which therefore stands in the title band and is printed once. A block has two lines of 20, and
// each is 480 wide: 300 + 180 in the first, 60 + 100 + 120 + 200 in the second. Dispenses and
// Interval are printed here and not in the list.
const char* const kAidProvForm = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Prescription">
    <band kind="title" height="72">
      <label name="Title" left="0" top="0" width="480" height="24">Aid and provision form</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
      <dbMemo name="PrescribersComment" left="0" top="48" width="480" height="18" pipeline="PrescriptionSet" field="PrescribersComment" stretch="true"/>
    </band>
    <band kind="detail" height="40">
      <dbText name="Name" left="0" top="0" width="300" height="20" pipeline="Prescription" field="Name"/>
      <dbText name="Size" left="300" top="0" width="180" height="20" pipeline="Prescription" field="Size"/>
      <dbText name="Quantity" left="0" top="20" width="60" height="20" pipeline="Prescription" field="Quantity"/>
      <dbText name="Dispenses" left="60" top="20" width="100" height="20" pipeline="Prescription" field="Dispenses"/>
      <dbText name="Interval" left="160" top="20" width="120" height="20" pipeline="Prescription" field="Interval"/>
      <dbText name="ArticleNo" left="280" top="20" width="200" height="20" pipeline="Prescription" field="ArticleNo"/>
    </band>
  </report>
</qor-layout>
)";

// A child development examination, one line per item, and the casebook's examinations.
const char* const kChildDevelopCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="ChildDevelop">
    <band kind="title" height="72">
      <dbText name="ExamType" left="0" top="0" width="480" height="24" pipeline="ChildDevelop" field="ExamType"/>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
      <dbText name="Date" left="0" top="48" width="120" height="18" pipeline="ChildDevelop" field="Date"/>
      <dbText name="OwnedByName" left="120" top="48" width="360" height="18" pipeline="ChildDevelop" field="OwnedByName"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="ExamCategory" left="0" top="0" width="160" height="20" pipeline="ChildDevelop" field="ExamCategory"/>
      <dbText name="ItemValue" left="160" top="0" width="30" height="20" pipeline="ChildDevelop" field="ItemValue"/>
      <dbText name="ItemName" left="190" top="0" width="260" height="20" pipeline="ChildDevelop" field="ItemName"/>
      <dbMemo name="ItemComment" left="450" top="0" width="250" height="20" pipeline="ChildDevelop" field="ItemComment" stretch="true"/>
    </band>
    <band kind="summary" height="40">
      <dbMemo name="Comment" left="0" top="8" width="700" height="20" pipeline="ChildDevelop" field="Comment" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// A record of ChildDevelop is one item of an examination, so date, examination type and category
// come again on each row of the same examination. The card prints type and date once, in its title
// band, and gives the rows to the items. The element called DataDate reads DateTimeString here,
// while the card reads the field Date. The value has 30 units and stands before the item's name,
// as on the card. The columns end at 100, 200, 360, 390, 650 and 950. The comment on the whole
// examination is left to the card's summary band.
const char* const kChildDevelopList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="ChildDevelop">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="400" height="24">Child development</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="DataDate" left="0" top="0" width="100" height="20" pipeline="ChildDevelop" field="DateTimeString"/>
      <dbText name="ExamType" left="100" top="0" width="100" height="20" pipeline="ChildDevelop" field="ExamType"/>
      <dbText name="ExamCategory" left="200" top="0" width="160" height="20" pipeline="ChildDevelop" field="ExamCategory"/>
      <dbText name="ItemValue" left="360" top="0" width="30" height="20" pipeline="ChildDevelop" field="ItemValue"/>
      <dbText name="ItemName" left="390" top="0" width="260" height="20" pipeline="ChildDevelop" field="ItemName"/>
      <dbMemo name="ItemComment" left="650" top="0" width="300" height="20" pipeline="ChildDevelop" field="ItemComment" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// One row per pupil of a class, so the pupil's id, name and sex are read from the ClassAdmin
// records and ClassAdmin_List1 has patientPipe false. The attendance layout below uses the same
// pipeline the other way round, for one pupil over several school years. Class, grade and school
// are printed in both, with different widths: the grade has 40 units in each, but starts at 430
// here and at 560 there. The columns add up to 60 + 120 + 220 + 30 + 40 + 220 = 690 units on an
// upright A4 page.
const char* const kClassAdminClassList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="ClassAdmin">
    <band kind="title" height="32">
      <label name="Title" left="0" top="0" width="400" height="24">Class list</label>
    </band>
    <band kind="detail" height="20">
      <dbText name="ClassName" left="0" top="0" width="60" height="20" pipeline="ClassAdmin" field="ClassName"/>
      <dbText name="PatientId" left="60" top="0" width="120" height="20" pipeline="ClassAdmin" field="PatientId"/>
      <dbText name="PatientName" left="180" top="0" width="220" height="20" pipeline="ClassAdmin" field="PatientName"/>
      <dbText name="Sex" left="400" top="0" width="30" height="20" pipeline="ClassAdmin" field="Sex"/>
      <dbText name="Grade" left="430" top="0" width="40" height="20" pipeline="ClassAdmin" field="Grade"/>
      <dbText name="SchoolName" left="470" top="0" width="220" height="20" pipeline="ClassAdmin" field="SchoolName"/>
    </band>
  </report>
</qor-layout>
)";

// The school history of one pupil: the rows of ClassAdmin differ by school year, school and class,
// while the pupil is named once in the title from the Patient pipeline, which ClassAdmin_List2 has
// switched on. The element called Patient there reads that pipeline's field Name. Start and end
// date stand next to each other with 100 units each, from 360 to 560. The class list above has no
// such dates but does have pupil columns, so the two layouts cannot stand in for each other,
// although they share a pipeline name.
const char* const kClassAdminPupilList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="ClassAdmin">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="400" height="24">School attendance</label>
      <dbText name="Patient" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="SchoolYearName" left="0" top="0" width="80" height="20" pipeline="ClassAdmin" field="SchoolYearName"/>
      <dbText name="SchoolName" left="80" top="0" width="220" height="20" pipeline="ClassAdmin" field="SchoolName"/>
      <dbText name="ClassName" left="300" top="0" width="60" height="20" pipeline="ClassAdmin" field="ClassName"/>
      <dbText name="StartDate" left="360" top="0" width="100" height="20" pipeline="ClassAdmin" field="StartDate"/>
      <dbText name="EndDate" left="460" top="0" width="100" height="20" pipeline="ClassAdmin" field="EndDate"/>
      <dbText name="Grade" left="560" top="0" width="40" height="20" pipeline="ClassAdmin" field="Grade"/>
    </band>
  </report>
</qor-layout>
)";

// The My work variant covers pupils of different classes, so class, pupil name and id are columns
// of the Absence pipeline and the item has patientPipe false. In the variant for a single pupil
// the name moves to the title, and the space goes to ReportedByText and a wider cause. The title
// band is 48 high in both, although this one fills just the first 24. The columns end at 60, 220,
// 320, 400, 480, 520 and 640. Who reported an absence, and its comment, are found on the card.
const char* const kAbsenceListMyWork = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Absence">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Absence</label>
    </band>
    <band kind="detail" height="20">
      <dbText name="ClassName" left="0" top="0" width="60" height="18" pipeline="Absence" field="ClassName"/>
      <dbText name="PatientName" left="60" top="0" width="160" height="18" pipeline="Absence" field="PatientName"/>
      <dbText name="PatientId" left="220" top="0" width="100" height="18" pipeline="Absence" field="PatientId"/>
      <dbText name="StartDate" left="320" top="0" width="80" height="18" pipeline="Absence" field="StartDate"/>
      <dbText name="EndDate" left="400" top="0" width="80" height="18" pipeline="Absence" field="EndDate"/>
      <dbText name="Hours" left="480" top="0" width="40" height="18" pipeline="Absence" field="Hours"/>
      <dbText name="CauseText" left="520" top="0" width="120" height="18" pipeline="Absence" field="CauseText"/>
    </band>
  </report>
</qor-layout>
)";

// One absence of a pupil with the school, class and school year it belongs to.

const char* const kAbsenceCardMyWork = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Absence">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Absence</label>
    </band>
    <band kind="detail" height="140">
      <dbText name="PatientName" left="0" top="4" width="300" height="18" pipeline="Absence" field="PatientName"/>
      <dbText name="PatientId" left="300" top="4" width="180" height="18" pipeline="Absence" field="PatientId"/>
      <dbText name="SchoolName" left="0" top="24" width="240" height="18" pipeline="Absence" field="SchoolName"/>
      <dbText name="ClassName" left="240" top="24" width="100" height="18" pipeline="Absence" field="ClassName"/>
      <dbText name="SchoolYearName" left="340" top="24" width="140" height="18" pipeline="Absence" field="SchoolYearName"/>
      <dbText name="StartDate" left="0" top="44" width="160" height="18" pipeline="Absence" field="StartDate"/>
      <dbText name="EndDate" left="160" top="44" width="160" height="18" pipeline="Absence" field="EndDate"/>
      <dbText name="Hours" left="320" top="44" width="160" height="18" pipeline="Absence" field="Hours"/>
      <dbText name="CauseText" left="0" top="64" width="240" height="18" pipeline="Absence" field="CauseText"/>
      <dbText name="ReportedByText" left="240" top="64" width="240" height="18" pipeline="Absence" field="ReportedByText"/>
      <dbText name="Comment" left="0" top="84" width="480" height="18" pipeline="Absence" field="Comment"/>
    </band>
  </report>
</qor-layout>
)";

// A pupil's absences of a school year.

const char* const kAbsenceListPatAdm = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Absence">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Absences</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="StartDate" left="0" top="0" width="80" height="18" pipeline="Absence" field="StartDate"/>
      <dbText name="EndDate" left="80" top="0" width="80" height="18" pipeline="Absence" field="EndDate"/>
      <dbText name="Hours" left="160" top="0" width="40" height="18" pipeline="Absence" field="Hours"/>
      <dbText name="CauseText" left="200" top="0" width="140" height="18" pipeline="Absence" field="CauseText"/>
      <dbText name="ReportedByText" left="340" top="0" width="120" height="18" pipeline="Absence" field="ReportedByText"/>
      <dbText name="ClassName" left="460" top="0" width="80" height="18" pipeline="Absence" field="ClassName"/>
    </band>
  </report>
</qor-layout>
)";

// One absence of the casebook's pupil.

const char* const kAbsenceCardPatAdm = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Absence">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Absence</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="120">
      <dbText name="SchoolName" left="0" top="4" width="240" height="18" pipeline="Absence" field="SchoolName"/>
      <dbText name="ClassName" left="240" top="4" width="100" height="18" pipeline="Absence" field="ClassName"/>
      <dbText name="SchoolYearName" left="340" top="4" width="140" height="18" pipeline="Absence" field="SchoolYearName"/>
      <dbText name="StartDate" left="0" top="24" width="160" height="18" pipeline="Absence" field="StartDate"/>
      <dbText name="EndDate" left="160" top="24" width="160" height="18" pipeline="Absence" field="EndDate"/>
      <dbText name="Hours" left="320" top="24" width="160" height="18" pipeline="Absence" field="Hours"/>
      <dbText name="CauseText" left="0" top="44" width="240" height="18" pipeline="Absence" field="CauseText"/>
      <dbText name="ReportedByText" left="240" top="44" width="240" height="18" pipeline="Absence" field="ReportedByText"/>
      <dbText name="Comment" left="0" top="64" width="480" height="18" pipeline="Absence" field="Comment"/>
    </band>
  </report>
</qor-layout>
)";

// All fields come from the Case pipeline. Dates and status share one line: caption to 60, start
// date to 180, caption from 190 to 230, end date to 350 and status from 360 to 480, so a longer
// caption needs the fields after it moved. The comment is a stretching memo that begins with 36
// units, two lines' worth, and ends at 80 of 84. The title band is 28 high with a heading and no
// patient line, even though Case_Card1 has patientPipe set.
const char* const kCaseCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Case">
    <band kind="title" height="28">
      <label name="Title" left="0" top="0" width="480" height="24">Case</label>
    </band>
    <band kind="detail" height="84">
      <dbText name="CaseName" left="0" top="0" width="480" height="20" pipeline="Case" field="CaseName"/>
      <label name="FromLabel" left="0" top="22" width="60" height="18">From:</label>
      <dbText name="StartDate" left="60" top="22" width="120" height="18" pipeline="Case" field="StartDate"/>
      <label name="ToLabel" left="190" top="22" width="40" height="18">To:</label>
      <dbText name="EndDate" left="230" top="22" width="120" height="18" pipeline="Case" field="EndDate"/>
      <dbText name="Status" left="360" top="22" width="120" height="18" pipeline="Case" field="Status"/>
      <dbMemo name="Comment" left="0" top="44" width="480" height="36" pipeline="Case" field="Comment" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// Cases of different patients in one list: code number and name are columns read from Case, and
// Case_List1 has patientPipe false. The care provider is also a plain column, the field Careliable
// of the same pipeline, so the item's careliablePipe stays false too; that flag is set for four
// other items. The columns add up to 110 + 170 + 170 + 90 + 90 + 170 + 160 = 960 units on a
// landscape page. The list of one patient's cases is a separate layout, which drops these three
// columns and prints the status.
const char* const kCaseList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="Case">
    <band kind="title" height="28">
      <label name="Title" left="0" top="0" width="400" height="24">Cases</label>
    </band>
    <band kind="detail" height="20">
      <dbText name="CodeNumber" left="0" top="0" width="110" height="20" pipeline="Case" field="CodeNumber"/>
      <dbText name="PatientName" left="110" top="0" width="170" height="20" pipeline="Case" field="PatientName"/>
      <dbText name="CaseName" left="280" top="0" width="170" height="20" pipeline="Case" field="CaseName"/>
      <dbText name="StartDate" left="450" top="0" width="90" height="20" pipeline="Case" field="StartDate"/>
      <dbText name="EndDate" left="540" top="0" width="90" height="20" pipeline="Case" field="EndDate"/>
      <dbText name="Careliable" left="630" top="0" width="170" height="20" pipeline="Case" field="Careliable"/>
      <dbMemo name="Comment" left="800" top="0" width="160" height="20" pipeline="Case" field="Comment" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

const char* const kInPatientCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="InPatient">
    <band kind="title" height="28">
      <label name="Title" left="0" top="0" width="480" height="24">Care episode</label>
    </band>
    <band kind="detail" height="150">
      <label name="AdmittedLabel" left="0" top="0" width="90" height="18">Admitted:</label>
      <dbText name="StartDate" left="90" top="0" width="140" height="18" pipeline="InPatient" field="StartDate"/>
      <label name="DischargedLabel" left="240" top="0" width="90" height="18">Discharged:</label>
      <dbText name="EndDate" left="330" top="0" width="150" height="18" pipeline="InPatient" field="EndDate"/>
      <label name="UnitLabel" left="0" top="20" width="90" height="18">Unit:</label>
      <dbText name="Unit" left="90" top="20" width="390" height="18" pipeline="InPatient" field="Unit"/>
      <label name="LocatedLabel" left="0" top="40" width="90" height="18">Located at:</label>
      <dbText name="LocatedAtUnit" left="90" top="40" width="390" height="18" pipeline="InPatient" field="LocatedAtUnit"/>
      <label name="PlaceLabel" left="0" top="60" width="90" height="18">Ward:</label>
      <dbText name="WardName" left="90" top="60" width="180" height="18" pipeline="InPatient" field="WardName"/>
      <dbText name="RoomName" left="280" top="60" width="100" height="18" pipeline="InPatient" field="RoomName"/>
      <dbText name="BedName" left="380" top="60" width="100" height="18" pipeline="InPatient" field="BedName"/>
      <label name="CareliableLabel" left="0" top="80" width="90" height="18">Care provider:</label>
      <dbText name="Careliable" left="90" top="80" width="390" height="18" pipeline="InPatient" field="Careliable"/>
      <dbMemo name="WhyToDo" left="0" top="102" width="480" height="22" pipeline="InPatient" field="WhyToDo" stretch="true"/>
      <dbMemo name="Comment" left="0" top="126" width="480" height="22" pipeline="InPatient" field="Comment" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// Although the card and this list share the pipeline name InPatient, their fields are named
// differently: the card reads Unit and LocatedAtUnit, the list UnitName and LocatedAtUnitName. The
// two are filled for different report items, so copying a field element from one layout to the
// other needs its name checked. The columns are 120, 120, 160, 160, 120 and 280 units wide,
// together 960 in landscape, with the reason as a stretching memo at the end. Room, bed and
// comment are printed on the card only.
const char* const kInPatientListPatAdm = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="InPatient">
    <band kind="title" height="28">
      <label name="Title" left="0" top="0" width="400" height="24">Care episodes</label>
    </band>
    <band kind="detail" height="20">
      <dbText name="StartDate" left="0" top="0" width="120" height="20" pipeline="InPatient" field="StartDate"/>
      <dbText name="EndDate" left="120" top="0" width="120" height="20" pipeline="InPatient" field="EndDate"/>
      <dbText name="UnitName" left="240" top="0" width="160" height="20" pipeline="InPatient" field="UnitName"/>
      <dbText name="LocatedAtUnitName" left="400" top="0" width="160" height="20" pipeline="InPatient" field="LocatedAtUnitName"/>
      <dbText name="WardName" left="560" top="0" width="120" height="20" pipeline="InPatient" field="WardName"/>
      <dbMemo name="WhyToDo" left="680" top="0" width="280" height="20" pipeline="InPatient" field="WhyToDo" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// Shows who lies where: patients in rows, with ward, room and bed side by side from 280 to 520.
// The item has patientPipe false, so Codenumber and Name belong to the InPatient records; note the
// small n, which differs from CodeNumber in the case list. The start date is printed and the end
// date is not. UserStr fills 140 units after it, and the reason, a stretching memo, has 180, fewer
// than the 280 it gets in the list of one patient's episodes. The row ends at 780 + 180 = 960.
const char* const kInPatientListMyWork = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="InPatient">
    <band kind="title" height="28">
      <label name="Title" left="0" top="0" width="400" height="24">Inpatients</label>
    </band>
    <band kind="detail" height="20">
      <dbText name="Codenumber" left="0" top="0" width="110" height="20" pipeline="InPatient" field="Codenumber"/>
      <dbText name="Name" left="110" top="0" width="170" height="20" pipeline="InPatient" field="Name"/>
      <dbText name="WardName" left="280" top="0" width="120" height="20" pipeline="InPatient" field="WardName"/>
      <dbText name="RoomName" left="400" top="0" width="60" height="20" pipeline="InPatient" field="RoomName"/>
      <dbText name="BedName" left="460" top="0" width="60" height="20" pipeline="InPatient" field="BedName"/>
      <dbText name="StartDate" left="520" top="0" width="120" height="20" pipeline="InPatient" field="StartDate"/>
      <dbText name="UserStr" left="640" top="0" width="140" height="20" pipeline="InPatient" field="UserStr"/>
      <dbMemo name="WhyToDo" left="780" top="0" width="180" height="20" pipeline="InPatient" field="WhyToDo" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// A row is one child registered at a centre, so code number and name come from the ChildCare
// records and the item has patientPipe false. ResponsibleName is printed here and not on the card,
// while the card has the end date, which this list leaves out. The spelling CodeNumber holds for
// this pipeline. Edges stand at 120, 320, 500, 640, 730 and 960, and the comment is the one column
// that stretches. The printout for a single child is a different layout with three pipelines of
// its own, further down.
const char* const kChildCareListMyWork = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="ChildCare">
    <band kind="title" height="28">
      <label name="Title" left="0" top="0" width="400" height="24">Child care centre</label>
    </band>
    <band kind="detail" height="20">
      <dbText name="CodeNumber" left="0" top="0" width="120" height="20" pipeline="ChildCare" field="CodeNumber"/>
      <dbText name="PatientName" left="120" top="0" width="200" height="20" pipeline="ChildCare" field="PatientName"/>
      <dbText name="ChildCareCentralName" left="320" top="0" width="180" height="20" pipeline="ChildCare" field="ChildCareCentralName"/>
      <dbText name="ResponsibleName" left="500" top="0" width="140" height="20" pipeline="ChildCare" field="ResponsibleName"/>
      <dbText name="StartDate" left="640" top="0" width="90" height="20" pipeline="ChildCare" field="StartDate"/>
      <dbMemo name="Comment" left="730" top="0" width="230" height="20" pipeline="ChildCare" field="Comment" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// Prints one registration and takes the child's name and number from ChildCare, since the item has
// patientPipe false like the list. Name and number share the first line, 330 + 150 = 480 units,
// and the centre has the second. The period is written out with the captions From and To: 0 to 60,
// the start date to 180, then 200 to 240 and the end date to 360. The stretching comment starts at
// 64 and ends at 82 with one line, which leaves 22 units of the band below it.
const char* const kChildCareCardMyWork = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="ChildCare">
    <band kind="title" height="28">
      <label name="Title" left="0" top="0" width="480" height="24">Child care centre</label>
    </band>
    <band kind="detail" height="104">
      <dbText name="PatientName" left="0" top="4" width="330" height="18" pipeline="ChildCare" field="PatientName"/>
      <dbText name="CodeNumber" left="330" top="4" width="150" height="18" pipeline="ChildCare" field="CodeNumber"/>
      <dbText name="ChildCareCentralName" left="0" top="24" width="480" height="18" pipeline="ChildCare" field="ChildCareCentralName"/>
      <label name="FromLabel" left="0" top="44" width="60" height="18">From</label>
      <dbText name="StartDate" left="60" top="44" width="120" height="18" pipeline="ChildCare" field="StartDate"/>
      <label name="ToLabel" left="200" top="44" width="40" height="18">To</label>
      <dbText name="EndDate" left="240" top="44" width="120" height="18" pipeline="ChildCare" field="EndDate"/>
      <dbMemo name="Comment" left="0" top="64" width="480" height="18" pipeline="ChildCare" field="Comment" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// Patient is the main pipeline, so the detail band comes once and its three sub-reports list the
// centres, the child care and the registrations. These come as XData0, XData1 and XData2, names
// that say nothing of their content, so the captions have to follow the order in which the data is
// supplied. Each block takes 44 units, caption then frame: 0 and 22, 44 and 66, 88 and 110, ending
// at 128 of 132. Start, end and comment stand at 260, 360 and 460 in all three; registrations have
// no name, so their first column stays empty.
const char* const kChildCareListPatAdm = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Patient">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Child health care</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="132">
      <label name="CentreLabel" left="0" top="0" width="480" height="20">Child care centre</label>
      <subReport name="Centres" left="0" top="22" width="700" height="18" pipeline="XData0" mode="child">
        <report>
          <band kind="detail" height="18">
            <dbText name="CentreName" left="0" top="0" width="260" height="18" pipeline="XData0" field="ChildCareCentralName"/>
            <dbText name="CentreStart" left="260" top="0" width="100" height="18" pipeline="XData0" field="StartDate"/>
            <dbText name="CentreEnd" left="360" top="0" width="100" height="18" pipeline="XData0" field="EndDate"/>
            <dbMemo name="CentreComment" left="460" top="0" width="240" height="18" pipeline="XData0" field="Comment" stretch="true"/>
          </band>
        </report>
      </subReport>
      <label name="CareLabel" left="0" top="44" width="480" height="20">Child care</label>
      <subReport name="Cares" left="0" top="66" width="700" height="18" pipeline="XData1" mode="child">
        <report>
          <band kind="detail" height="18">
            <dbText name="CareName" left="0" top="0" width="260" height="18" pipeline="XData1" field="ChildCareName"/>
            <dbText name="CareStart" left="260" top="0" width="100" height="18" pipeline="XData1" field="StartDate"/>
            <dbText name="CareEnd" left="360" top="0" width="100" height="18" pipeline="XData1" field="EndDate"/>
            <dbMemo name="CareComment" left="460" top="0" width="240" height="18" pipeline="XData1" field="Comment" stretch="true"/>
          </band>
        </report>
      </subReport>
      <label name="AdmissionLabel" left="0" top="88" width="480" height="20">Registration to child health care</label>
      <subReport name="Admissions" left="0" top="110" width="700" height="18" pipeline="XData2" mode="child">
        <report>
          <band kind="detail" height="18">
            <dbText name="AdmissionStart" left="260" top="0" width="100" height="18" pipeline="XData2" field="StartDate"/>
            <dbText name="AdmissionEnd" left="360" top="0" width="100" height="18" pipeline="XData2" field="EndDate"/>
            <dbMemo name="AdmissionComment" left="460" top="0" width="240" height="18" pipeline="XData2" field="Comment" stretch="true"/>
          </band>
        </report>
      </subReport>
    </band>
  </report>
</qor-layout>
)";

// A child development examination, one line per item, and the casebook's examinations.

const char* const kGroupAppointmentCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="Appointment">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Appointment card</label>
      <dbText name="PatientName" left="0" top="26" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="150">
      <dbText name="GroupName" left="0" top="0" width="300" height="18" pipeline="XData0" field="Name"/>
      <dbText name="Category" left="300" top="0" width="180" height="18" pipeline="XData0" field="Category"/>
      <label name="DateLabel" left="0" top="24" width="80" height="18">Date</label>
      <dbText name="Date" left="80" top="24" width="120" height="18" pipeline="Appointment" field="Date"/>
      <label name="TimeLabel" left="210" top="24" width="50" height="18">Time</label>
      <dbText name="StartTime" left="260" top="24" width="80" height="18" pipeline="Appointment" field="StartTime"/>
      <dbText name="Duration" left="350" top="24" width="50" height="18" pipeline="Appointment" field="Duration"/>
      <label name="MinutesLabel" left="400" top="24" width="80" height="18">minutes</label>
      <dbText name="Description" left="0" top="48" width="480" height="18" pipeline="Appointment" field="Description"/>
      <dbMemo name="Comment" left="0" top="70" width="480" height="18" pipeline="Appointment" field="Comment" stretch="true"/>
      <dbMemo name="CardComment" left="0" top="92" width="480" height="18" pipeline="Appointment" field="CardComment" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// The data, not the layout, decides what is printed: a record of Group is a pair of Caption and
// Value, and the detail band prints one line per pair. A further property of a group therefore
// needs another record and no change here. The heading is also data, the field Title of the same
// pipeline, read in the title band. Captions have 160 units, then 10 are left free, and the value
// stretches between 170 and 680. Groups_Card1 has patientPipe false, since a group has no single
// patient.
const char* const kGroupCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Group">
    <band kind="title" height="36">
      <dbText name="Title" left="0" top="0" width="680" height="24" pipeline="Group" field="Title"/>
    </band>
    <band kind="detail" height="22">
      <dbText name="Caption" left="0" top="0" width="160" height="18" pipeline="Group" field="Caption"/>
      <dbMemo name="Value" left="170" top="0" width="510" height="18" pipeline="Group" field="Value" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// A small table of hearing values: frequencies across, ears down. Columns are 40 wide and start at
// 80, so the n-th, counted from 0, has left 80 + 40 x n; 2000 Hz is number 4 and stands at 240.
// The caption row has top 4, the right ear 24 and the left ear 44. Field names are put together
// from ear and frequency, as in Right2000Hz, so another frequency takes three elements with the
// same left: a caption and one field for each ear. The seven columns end at 360, and comment, date
// and writer follow below.
const char* const kAudiometryCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="Audiometry">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Audiometry</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="110">
      <label name="FrequencyLabel" left="0" top="4" width="80" height="18">Hz</label>
      <label name="F125" left="80" top="4" width="40" height="18">125</label>
      <label name="F250" left="120" top="4" width="40" height="18">250</label>
      <label name="F500" left="160" top="4" width="40" height="18">500</label>
      <label name="F1000" left="200" top="4" width="40" height="18">1000</label>
      <label name="F2000" left="240" top="4" width="40" height="18">2000</label>
      <label name="F4000" left="280" top="4" width="40" height="18">4000</label>
      <label name="F8000" left="320" top="4" width="40" height="18">8000</label>
      <label name="RightLabel" left="0" top="24" width="80" height="18">Right ear:</label>
      <dbText name="R125" left="80" top="24" width="40" height="18" pipeline="Audiometry" field="Right125Hz"/>
      <dbText name="R250" left="120" top="24" width="40" height="18" pipeline="Audiometry" field="Right250Hz"/>
      <dbText name="R500" left="160" top="24" width="40" height="18" pipeline="Audiometry" field="Right500Hz"/>
      <dbText name="R1000" left="200" top="24" width="40" height="18" pipeline="Audiometry" field="Right1000Hz"/>
      <dbText name="R2000" left="240" top="24" width="40" height="18" pipeline="Audiometry" field="Right2000Hz"/>
      <dbText name="R4000" left="280" top="24" width="40" height="18" pipeline="Audiometry" field="Right4000Hz"/>
      <dbText name="R8000" left="320" top="24" width="40" height="18" pipeline="Audiometry" field="Right8000Hz"/>
      <label name="LeftLabel" left="0" top="44" width="80" height="18">Left ear:</label>
      <dbText name="L125" left="80" top="44" width="40" height="18" pipeline="Audiometry" field="Left125Hz"/>
      <dbText name="L250" left="120" top="44" width="40" height="18" pipeline="Audiometry" field="Left250Hz"/>
      <dbText name="L500" left="160" top="44" width="40" height="18" pipeline="Audiometry" field="Left500Hz"/>
      <dbText name="L1000" left="200" top="44" width="40" height="18" pipeline="Audiometry" field="Left1000Hz"/>
      <dbText name="L2000" left="240" top="44" width="40" height="18" pipeline="Audiometry" field="Left2000Hz"/>
      <dbText name="L4000" left="280" top="44" width="40" height="18" pipeline="Audiometry" field="Left4000Hz"/>
      <dbText name="L8000" left="320" top="44" width="40" height="18" pipeline="Audiometry" field="Left8000Hz"/>
      <dbMemo name="Comment" left="0" top="66" width="480" height="18" pipeline="Audiometry" field="Comment" stretch="true"/>
      <dbText name="DataDate" left="0" top="88" width="160" height="18" pipeline="Audiometry" field="DataDate"/>
      <dbText name="OwnedByName" left="160" top="88" width="320" height="18" pipeline="Audiometry" field="OwnedByName"/>
    </band>
  </report>
</qor-layout>
)";

// Four of the card's seven frequencies fit here: 500, 1000, 2000 and 4000 Hz, in columns of 40
// from 140 on, so 2000 Hz stands at 140 + 2 x 40 = 220. A test takes two lines in a band of 40,
// the right ear at top 0 and the left at top 20, with R and L in front. The same frequency has the
// same left in both lines, which is what lets the ears be compared, so move the pair together.
// Date and comment are printed once, beside the right ear's line.
const char* const kAudiometryList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Audiometry">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="400" height="24">Audiometry</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="40">
      <dbText name="DataDate" left="0" top="0" width="100" height="20" pipeline="Audiometry" field="DataDate"/>
      <label name="RightLabel" left="100" top="0" width="40" height="20">R</label>
      <dbText name="R500" left="140" top="0" width="40" height="20" pipeline="Audiometry" field="Right500Hz"/>
      <dbText name="R1000" left="180" top="0" width="40" height="20" pipeline="Audiometry" field="Right1000Hz"/>
      <dbText name="R2000" left="220" top="0" width="40" height="20" pipeline="Audiometry" field="Right2000Hz"/>
      <dbText name="R4000" left="260" top="0" width="40" height="20" pipeline="Audiometry" field="Right4000Hz"/>
      <label name="LeftLabel" left="100" top="20" width="40" height="20">L</label>
      <dbText name="L500" left="140" top="20" width="40" height="20" pipeline="Audiometry" field="Left500Hz"/>
      <dbText name="L1000" left="180" top="20" width="40" height="20" pipeline="Audiometry" field="Left1000Hz"/>
      <dbText name="L2000" left="220" top="20" width="40" height="20" pipeline="Audiometry" field="Left2000Hz"/>
      <dbText name="L4000" left="260" top="20" width="40" height="20" pipeline="Audiometry" field="Left4000Hz"/>
      <dbMemo name="Comment" left="310" top="0" width="390" height="20" pipeline="Audiometry" field="Comment" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// Where a line has two values, the right eye comes first, at 150, and the left eye second, at 210,
// as the captions with R / L say; swapping the fields would change the meaning of the printout
// without any error. Binocular is one value for both eyes and so has one field. The lines for
// method, sight without and with glasses, binocular and colour vision start at 4 and stand 20
// apart. The comment follows at 106, and date and writer at 128, ending at 146 of 150.
const char* const kOptometryCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Optometry">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Optometry</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="150">
      <label name="MethodLabel" left="0" top="4" width="150" height="18">Method:</label>
      <dbText name="Method" left="150" top="4" width="330" height="18" pipeline="Optometry" field="Method"/>
      <label name="WithoutLabel" left="0" top="24" width="150" height="18">Without glasses R / L:</label>
      <dbText name="WithoutGlassRight" left="150" top="24" width="60" height="18" pipeline="Optometry" field="WithoutGlassRight"/>
      <dbText name="WithoutGlassLeft" left="210" top="24" width="60" height="18" pipeline="Optometry" field="WithoutGlassLeft"/>
      <label name="WithLabel" left="0" top="44" width="150" height="18">With glasses R / L:</label>
      <dbText name="WithGlassRight" left="150" top="44" width="60" height="18" pipeline="Optometry" field="WithGlassRight"/>
      <dbText name="WithGlassLeft" left="210" top="44" width="60" height="18" pipeline="Optometry" field="WithGlassLeft"/>
      <label name="BinocularLabel" left="0" top="64" width="150" height="18">Binocular:</label>
      <dbText name="Binocular" left="150" top="64" width="60" height="18" pipeline="Optometry" field="Binocular"/>
      <label name="ColourLabel" left="0" top="84" width="150" height="18">Colour vision:</label>
      <dbText name="ColourVision" left="150" top="84" width="120" height="18" pipeline="Optometry" field="ColourVision"/>
      <dbMemo name="Comment" left="0" top="106" width="480" height="18" pipeline="Optometry" field="Comment" stretch="true"/>
      <dbText name="DataDate" left="0" top="128" width="160" height="18" pipeline="Optometry" field="DataDate"/>
      <dbText name="OwnedByName" left="160" top="128" width="320" height="18" pipeline="Optometry" field="OwnedByName"/>
    </band>
  </report>
</qor-layout>
)";

// Four columns of 45 hold the acuity values from 220 to 400: without glasses right and left, then
// with glasses right and left, the same order as the card's lines. The third, with glasses on the
// right, starts at 220 + 2 x 45 = 310. Keep that order in both layouts, as the values themselves
// do not tell which eye or condition they belong to. The binocular value is printed on the card
// and not here. Colour vision has 70 units, and the stretching comment runs from 470 to 700.
const char* const kOptometryList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Optometry">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="400" height="24">Optometry</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="DataDate" left="0" top="0" width="100" height="20" pipeline="Optometry" field="DataDate"/>
      <dbText name="Method" left="100" top="0" width="120" height="20" pipeline="Optometry" field="Method"/>
      <dbText name="WithoutGlassRight" left="220" top="0" width="45" height="20" pipeline="Optometry" field="WithoutGlassRight"/>
      <dbText name="WithoutGlassLeft" left="265" top="0" width="45" height="20" pipeline="Optometry" field="WithoutGlassLeft"/>
      <dbText name="WithGlassRight" left="310" top="0" width="45" height="20" pipeline="Optometry" field="WithGlassRight"/>
      <dbText name="WithGlassLeft" left="355" top="0" width="45" height="20" pipeline="Optometry" field="WithGlassLeft"/>
      <dbText name="ColourVision" left="400" top="0" width="70" height="20" pipeline="Optometry" field="ColourVision"/>
      <dbMemo name="Comment" left="470" top="0" width="230" height="20" pipeline="Optometry" field="Comment" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// Pipeline and items are spelled Oftamology, while the printed heading says Ophthalmology; the
// first is a key that kItems and the data share, so leave it as it is. Values stand in two blocks,
// right eye from 180 and left eye from 300. A line with three values uses steps of 40, so SPH, CYL
// and AXE of the left eye stand at 300, 340 and 380; a line with two uses steps of 50. Visual
// acuity and additional SPH are read from fields ending in Text. The last line ends at 208 of 230.
const char* const kOftamologyCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Oftamology">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Ophthalmology</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="230">
      <label name="RightHead" left="180" top="0" width="100" height="18">Right</label>
      <label name="LeftHead" left="300" top="0" width="100" height="18">Left</label>
      <label name="WithoutLabel" left="0" top="20" width="180" height="18">Visual acuity without glasses:</label>
      <dbText name="RightWithout" left="180" top="20" width="100" height="18" pipeline="Oftamology" field="RightVisualWithoutGlassesText"/>
      <dbText name="LeftWithout" left="300" top="20" width="100" height="18" pipeline="Oftamology" field="LeftVisualWithoutGlassesText"/>
      <label name="WithLabel" left="0" top="40" width="180" height="18">Visual acuity with glasses:</label>
      <dbText name="RightWith" left="180" top="40" width="100" height="18" pipeline="Oftamology" field="RightVisualWithGlassesText"/>
      <dbText name="LeftWith" left="300" top="40" width="100" height="18" pipeline="Oftamology" field="LeftVisualWithGlassesText"/>
      <label name="SphLabel" left="0" top="60" width="180" height="18">SPH / CYL / AXE:</label>
      <dbText name="RightSPH" left="180" top="60" width="40" height="18" pipeline="Oftamology" field="RightSPH"/>
      <dbText name="RightCYL" left="220" top="60" width="40" height="18" pipeline="Oftamology" field="RightCYL"/>
      <dbText name="RightAXE" left="260" top="60" width="40" height="18" pipeline="Oftamology" field="RightAXE"/>
      <dbText name="LeftSPH" left="300" top="60" width="40" height="18" pipeline="Oftamology" field="LeftSPH"/>
      <dbText name="LeftCYL" left="340" top="60" width="40" height="18" pipeline="Oftamology" field="LeftCYL"/>
      <dbText name="LeftAXE" left="380" top="60" width="40" height="18" pipeline="Oftamology" field="LeftAXE"/>
      <label name="AdditionLabel" left="0" top="80" width="180" height="18">Additional SPH:</label>
      <dbText name="RightAddition" left="180" top="80" width="100" height="18" pipeline="Oftamology" field="RightAdditionSPHText"/>
      <dbText name="LeftAddition" left="300" top="80" width="100" height="18" pipeline="Oftamology" field="LeftAdditionSPHText"/>
      <label name="KLabel" left="0" top="100" width="180" height="18">K1 / K2:</label>
      <dbText name="RightK1" left="180" top="100" width="50" height="18" pipeline="Oftamology" field="RightKeratometryK1"/>
      <dbText name="RightK2" left="230" top="100" width="50" height="18" pipeline="Oftamology" field="RightKeratometryK2"/>
      <dbText name="LeftK1" left="300" top="100" width="50" height="18" pipeline="Oftamology" field="LeftKeratometryK1"/>
      <dbText name="LeftK2" left="350" top="100" width="50" height="18" pipeline="Oftamology" field="LeftKeratometryK2"/>
      <label name="PacLabel" left="0" top="120" width="180" height="18">Pachymetry / IOP:</label>
      <dbText name="RightPachymetry" left="180" top="120" width="50" height="18" pipeline="Oftamology" field="RightPachymetry"/>
      <dbText name="RightIOP" left="230" top="120" width="50" height="18" pipeline="Oftamology" field="RightIOP"/>
      <dbText name="LeftPachymetry" left="300" top="120" width="50" height="18" pipeline="Oftamology" field="LeftPachymetry"/>
      <dbText name="LeftIOP" left="350" top="120" width="50" height="18" pipeline="Oftamology" field="LeftIOP"/>
      <label name="DiagnoseLabel" left="0" top="144" width="180" height="18">Diagnose:</label>
      <dbText name="Diagnose" left="180" top="144" width="300" height="18" pipeline="Oftamology" field="Diagnose"/>
      <dbMemo name="Comment" left="0" top="166" width="480" height="18" pipeline="Oftamology" field="Comment" stretch="true"/>
      <dbText name="Date" left="0" top="190" width="160" height="18" pipeline="Oftamology" field="Date"/>
      <dbText name="OwnedByName" left="160" top="190" width="320" height="18" pipeline="Oftamology" field="OwnedByName"/>
    </band>
  </report>
</qor-layout>
)";

// An examination takes two lines of 20, right eye above left, with the same left for the same
// value: acuity with glasses at 120, SPH at 180, CYL at 230 and IOP at 280. The letters R and L at
// 100 tell the lines apart. Diagnosis and comment belong to the examination as a whole and are
// printed once, from 330 and 580, so the eye columns have to stay to the left of 330. Acuity
// without glasses, AXE, the keratometry and the pachymetry are found on the card only.
const char* const kOftamologyList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="Oftamology">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="400" height="24">Ophthalmology</label>
      <dbText name="PatientName" left="0" top="28" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="40">
      <dbText name="Date" left="0" top="0" width="100" height="20" pipeline="Oftamology" field="Date"/>
      <label name="RightLabel" left="100" top="0" width="20" height="20">R</label>
      <dbText name="RightWith" left="120" top="0" width="60" height="20" pipeline="Oftamology" field="RightVisualWithGlassesText"/>
      <dbText name="RightSPH" left="180" top="0" width="50" height="20" pipeline="Oftamology" field="RightSPH"/>
      <dbText name="RightCYL" left="230" top="0" width="50" height="20" pipeline="Oftamology" field="RightCYL"/>
      <dbText name="RightIOP" left="280" top="0" width="40" height="20" pipeline="Oftamology" field="RightIOP"/>
      <label name="LeftLabel" left="100" top="20" width="20" height="20">L</label>
      <dbText name="LeftWith" left="120" top="20" width="60" height="20" pipeline="Oftamology" field="LeftVisualWithGlassesText"/>
      <dbText name="LeftSPH" left="180" top="20" width="50" height="20" pipeline="Oftamology" field="LeftSPH"/>
      <dbText name="LeftCYL" left="230" top="20" width="50" height="20" pipeline="Oftamology" field="LeftCYL"/>
      <dbText name="LeftIOP" left="280" top="20" width="40" height="20" pipeline="Oftamology" field="LeftIOP"/>
      <dbText name="Diagnose" left="330" top="0" width="250" height="20" pipeline="Oftamology" field="Diagnose"/>
      <dbMemo name="Comment" left="580" top="0" width="400" height="20" pipeline="Oftamology" field="Comment" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// A medical advice card and the casebook's medical advice list.

const char* const kMailCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="landscape" margins="30 30 30 30"/>
  <report mainPipeline="Message">
    <band kind="detail" height="200">
      <dbText name="Subject" left="0" top="0" width="480" height="22" pipeline="Message" field="Subject"/>
      <label name="FromLabel" left="0" top="26" width="60" height="18">From:</label>
      <dbText name="Sender" left="60" top="26" width="180" height="18" pipeline="Message" field="SenderAsText"/>
      <label name="ToLabel" left="240" top="26" width="40" height="18">To:</label>
      <dbText name="Receiver" left="280" top="26" width="200" height="18" pipeline="Message" field="ReceiverAsText"/>
      <dbText name="SendDate" left="0" top="46" width="160" height="18" pipeline="Message" field="SendDate"/>
      <dbText name="ReadDate" left="160" top="46" width="160" height="18" pipeline="Message" field="ReadDate"/>
      <dbText name="Owner" left="320" top="46" width="160" height="18" pipeline="Message" field="Owner"/>
      <dbText name="Patient" left="0" top="66" width="240" height="18" pipeline="Message" field="PatientName"/>
      <dbText name="CodeNumber" left="240" top="66" width="240" height="18" pipeline="Message" field="PatientID"/>
      <dbText name="Body" left="0" top="90" width="480" height="108" pipeline="Message" field="Body"/>
    </band>
  </report>
</qor-layout>
)";

// Sender and receiver are read from SenderAsText and ReceiverAsText, as on the card, so the
// printout gets readable names from the data. Messages of different patients share the list, which
// is why the patient is a column from Message, and Mail_List1 has patientPipe false; of the four
// flags the user's is the one that is set. Sender and receiver have 150 units each, from 120 to
// 420, followed by the subject. The body, the read date, the owner and the patient's number are
// printed on the card alone.
const char* const kMailList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Message">
    <band kind="title" height="24">
      <label name="Title" left="0" top="0" width="400" height="24">Messages</label>
    </band>
    <band kind="detail" height="20">
      <dbText name="SendDate" left="0" top="0" width="120" height="18" pipeline="Message" field="SendDate"/>
      <dbText name="Sender" left="120" top="0" width="150" height="18" pipeline="Message" field="SenderAsText"/>
      <dbText name="Receiver" left="270" top="0" width="150" height="18" pipeline="Message" field="ReceiverAsText"/>
      <dbText name="Subject" left="420" top="0" width="200" height="18" pipeline="Message" field="Subject"/>
      <dbText name="Patient" left="620" top="0" width="100" height="18" pipeline="Message" field="PatientName"/>
    </band>
  </report>
</qor-layout>
)";

// A child development examination, one line per item, and the casebook's examinations.

const char* const kCasePatientList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Case">
    <band kind="title" height="28">
      <label name="Title" left="0" top="0" width="400" height="24">The patient's cases</label>
    </band>
    <band kind="detail" height="20">
      <dbText name="CaseName" left="0" top="0" width="200" height="20" pipeline="Case" field="CaseName"/>
      <dbText name="StartDate" left="200" top="0" width="90" height="20" pipeline="Case" field="StartDate"/>
      <dbText name="EndDate" left="290" top="0" width="90" height="20" pipeline="Case" field="EndDate"/>
      <dbText name="Status" left="380" top="0" width="60" height="20" pipeline="Case" field="Status"/>
      <dbMemo name="Comment" left="440" top="0" width="280" height="20" pipeline="Case" field="Comment" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// The casebook journal as the chronological view prints it: one block per item, the row's date,
// writer and unit above its first item.
const char* const kJournalList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Casebook">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="400" height="24">Casebook</label>
      <dbText name="PatientName" left="0" top="26" width="360" height="18" pipeline="Patient" field="Name"/>
      <dbText name="CodeNumber" left="360" top="26" width="200" height="18" pipeline="Patient" field="DisplayCodeNumber"/>
    </band>
    <band kind="groupHeader" height="22" field="Casebook.DataRowId">
      <dbText name="DateTimeString" left="0" top="2" width="130" height="18" pipeline="Casebook" field="DateTimeString"/>
      <dbText name="OwnedByName" left="130" top="2" width="250" height="18" pipeline="Casebook" field="OwnedByName"/>
      <dbText name="UnitName" left="380" top="2" width="300" height="18" pipeline="Casebook" field="UnitName"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="Keyword" left="20" top="0" width="160" height="18" pipeline="Casebook" field="Keyword"/>
      <dbRichText name="Journal" left="180" top="0" width="520" height="18" pipeline="Casebook" field="Journal" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// The planner's appointment card, day list, reception list and patient's appointments, and the
// waiting list's call letter, card and list.

const char* const kPlannerBookCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="planner">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Appointment card</label>
      <dbText name="PatientName" left="0" top="26" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="120">
      <label name="StartLabel" left="0" top="0" width="80" height="18">Time</label>
      <dbText name="AppStart" left="80" top="0" width="150" height="18" pipeline="planner" field="AppStart"/>
      <label name="StopLabel" left="240" top="0" width="30" height="18">to</label>
      <dbText name="AppStop" left="270" top="0" width="150" height="18" pipeline="planner" field="AppStop"/>
      <dbText name="Description" left="0" top="24" width="480" height="18" pipeline="planner" field="Description"/>
      <label name="PersonLabel" left="0" top="48" width="80" height="18">With</label>
      <dbText name="Person" left="80" top="48" width="250" height="18" pipeline="AppointmentPersons" field="ResourceName"/>
      <dbText name="PersonTitle" left="330" top="48" width="150" height="18" pipeline="AppointmentPersons" field="Title"/>
      <dbText name="Resource" left="80" top="70" width="400" height="18" pipeline="AppointmentResources" field="ResourceName"/>
      <dbText name="Unit" left="0" top="96" width="480" height="18" pipeline="Unit" field="Name"/>
    </band>
  </report>
</qor-layout>
)";

// A day list belongs to a person or thing being booked, not to a patient: the title reads
// PlannerOwner and PlannerResource, and the patients are a column of the rows, with patientPipe
// false. The main pipeline is Appointments, while the appointment card reads the pipeline called
// planner. The list of one patient's appointments is also driven by Appointments but uses other
// fields, such as AppType, UnitName and UnitPhone, so the name alone does not say which columns
// are there. Both titles start at 200, to the right of the heading.
const char* const kPlannerBookList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Appointments">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="200" height="24">Appointments</label>
      <dbText name="Owner" left="200" top="0" width="300" height="24" pipeline="PlannerOwner" field="Name"/>
      <dbText name="Resource" left="200" top="26" width="300" height="18" pipeline="PlannerResource" field="ResourceName"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="AppStart" left="0" top="0" width="130" height="18" pipeline="Appointments" field="AppStart"/>
      <dbText name="AppStop" left="130" top="0" width="130" height="18" pipeline="Appointments" field="AppStop"/>
      <dbText name="CodeName" left="260" top="0" width="100" height="18" pipeline="Appointments" field="CodeName"/>
      <dbText name="PatientName" left="360" top="0" width="160" height="18" pipeline="Appointments" field="PatientName"/>
      <dbText name="Why" left="520" top="0" width="200" height="18" pipeline="Appointments" field="Why"/>
    </band>
  </report>
</qor-layout>
)";

const char* const kWaitingCall = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="76 76 76 76"/>
  <report mainPipeline="planner">
    <band kind="title" height="80">
      <dbText name="Unit" left="0" top="0" width="400" height="20" pipeline="Unit" field="Name"/>
      <dbText name="PatientName" left="0" top="50" width="400" height="20" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="140">
      <label name="Title" left="0" top="0" width="600" height="24">Time to book your appointment</label>
      <label name="ListLabel" left="0" top="30" width="150" height="18">Waiting list</label>
      <dbText name="List" left="150" top="30" width="450" height="18" pipeline="planner" field="TmWaitListName"/>
      <label name="FromLabel" left="0" top="52" width="150" height="18">Book from</label>
      <dbText name="BookFrom" left="150" top="52" width="150" height="18" pipeline="planner" field="BookFrom"/>
      <label name="BeforeLabel" left="300" top="52" width="100" height="18">before</label>
      <dbText name="BookBefore" left="400" top="52" width="150" height="18" pipeline="planner" field="BookBefore"/>
      <dbMemo name="Todo" left="0" top="78" width="600" height="18" pipeline="planner" field="Todo" stretch="true"/>
      <label name="Contact" left="0" top="110" width="600" height="18">Please call us to book a time.</label>
    </band>
  </report>
</qor-layout>
)";

const char* const kWaitingCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="planner">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="480" height="24">Waiting list place</label>
      <dbText name="PatientName" left="0" top="26" width="480" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="160">
      <dbText name="List" left="0" top="0" width="300" height="18" pipeline="planner" field="TmWaitListName"/>
      <dbText name="Category" left="300" top="0" width="180" height="18" pipeline="planner" field="CategoryName"/>
      <label name="PriorityLabel" left="0" top="22" width="100" height="18">Priority</label>
      <dbText name="Priority" left="100" top="22" width="40" height="18" pipeline="planner" field="Priority"/>
      <label name="SinceLabel" left="160" top="22" width="100" height="18">Waited since</label>
      <dbText name="WaitedSince" left="260" top="22" width="150" height="18" pipeline="planner" field="WaitedSince"/>
      <label name="FromLabel" left="0" top="44" width="100" height="18">Book from</label>
      <dbText name="BookFrom" left="100" top="44" width="140" height="18" pipeline="planner" field="BookFrom"/>
      <label name="BeforeLabel" left="250" top="44" width="90" height="18">Book before</label>
      <dbText name="BookBefore" left="340" top="44" width="140" height="18" pipeline="planner" field="BookBefore"/>
      <dbMemo name="Why" left="0" top="70" width="480" height="18" pipeline="planner" field="Why" stretch="true"/>
      <dbMemo name="Todo" left="0" top="92" width="480" height="18" pipeline="planner" field="Todo" stretch="true"/>
      <dbText name="CreatedBy" left="0" top="120" width="300" height="18" pipeline="planner" field="CreatedBy"/>
      <dbText name="Created" left="300" top="120" width="180" height="18" pipeline="planner" field="Created"/>
    </band>
  </report>
</qor-layout>
)";

// Covers the patients waiting in a list, so number, name and phone are read from the planner
// records and Waiting_List1 has patientPipe false. The element Phone reads MobilePhone. Priority
// comes first with 30 units, and the three dates at the end have 130 each: waited since, book from
// and book before start at 560, 690 and 820, ending at 950, which calls for landscape. The name of
// the waiting list is not printed, unlike on the card and in the letter, and neither are reason
// and task.
const char* const kWaitingList = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="planner">
    <band kind="title" height="28">
      <label name="Title" left="0" top="0" width="400" height="24">Waiting list</label>
    </band>
    <band kind="detail" height="20">
      <dbText name="Priority" left="0" top="0" width="30" height="18" pipeline="planner" field="Priority"/>
      <dbText name="CodeNumber" left="30" top="0" width="110" height="18" pipeline="planner" field="CodeNumber"/>
      <dbText name="Name" left="140" top="0" width="180" height="18" pipeline="planner" field="Name"/>
      <dbText name="Phone" left="320" top="0" width="120" height="18" pipeline="planner" field="MobilePhone"/>
      <dbText name="Category" left="440" top="0" width="120" height="18" pipeline="planner" field="CategoryName"/>
      <dbText name="WaitedSince" left="560" top="0" width="130" height="18" pipeline="planner" field="WaitedSince"/>
      <dbText name="BookFrom" left="690" top="0" width="130" height="18" pipeline="planner" field="BookFrom"/>
      <dbText name="BookBefore" left="820" top="0" width="130" height="18" pipeline="planner" field="BookBefore"/>
    </band>
  </report>
</qor-layout>
)";

// For a whole unit rather than one person: the title reads the unit's name from the Unit pipeline,
// and each row names both the patient and the one booked, as UserName and ResourceName.
// Reception_like rows come from their own pipeline, Reception, not from Appointments. Only the
// start of an appointment is printed, with 130 units, where the day list also has the stop. The
// seven columns add up to 130 + 180 + 110 + 150 + 120 + 100 + 200 = 990 units, which needs
// landscape and leaves little room for another column.
const char* const kPlannerReception = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="landscape" margins="38 38 38 38"/>
  <report mainPipeline="Reception">
    <band kind="title" height="28">
      <label name="Title" left="0" top="0" width="300" height="24">Reception</label>
      <dbText name="Unit" left="300" top="0" width="400" height="24" pipeline="Unit" field="Name"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="AppStart" left="0" top="0" width="130" height="18" pipeline="Reception" field="AppStart"/>
      <dbText name="PatientName" left="130" top="0" width="180" height="18" pipeline="Reception" field="PatientName"/>
      <dbText name="CodeNumber" left="310" top="0" width="110" height="18" pipeline="Reception" field="CodeNumber"/>
      <dbText name="UserName" left="420" top="0" width="150" height="18" pipeline="Reception" field="UserName"/>
      <dbText name="ResourceName" left="570" top="0" width="120" height="18" pipeline="Reception" field="ResourceName"/>
      <dbText name="CodeName" left="690" top="0" width="100" height="18" pipeline="Reception" field="CodeName"/>
      <dbText name="Why" left="790" top="0" width="200" height="18" pipeline="Reception" field="Why"/>
    </band>
  </report>
</qor-layout>
)";

// An appointment takes two lines in a band of 44. The second holds the reason, indented to 130 so
// that it starts under the type, with 560 units and the same right edge as the line above: 130 +
// 560 = 690 and 570 + 120 = 690. Unit name and phone are columns, since one patient's appointments
// may be at several units, whereas the day list and the reception list are about one place. The
// patient is named once in the title, which goes with patientPipe being true for this item.
const char* const kPlannerPatientAppointments = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Appointments">
    <band kind="title" height="48">
      <label name="Title" left="0" top="0" width="400" height="24">Appointments</label>
      <dbText name="PatientName" left="0" top="26" width="400" height="18" pipeline="Patient" field="Name"/>
    </band>
    <band kind="detail" height="44">
      <dbText name="AppStart" left="0" top="0" width="130" height="18" pipeline="Appointments" field="AppStart"/>
      <dbText name="AppType" left="130" top="0" width="120" height="18" pipeline="Appointments" field="AppType"/>
      <dbText name="Resource" left="250" top="0" width="160" height="18" pipeline="Appointments" field="Resource"/>
      <dbText name="UnitName" left="410" top="0" width="160" height="18" pipeline="Appointments" field="UnitName"/>
      <dbText name="UnitPhone" left="570" top="0" width="120" height="18" pipeline="Appointments" field="UnitPhone"/>
      <dbMemo name="Why" left="130" top="22" width="560" height="18" pipeline="Appointments" field="Why" stretch="true"/>
    </band>
  </report>
</qor-layout>
)";

// One row of report_items, filled by position in kItems. The four flags are all of type bool, so
// two of them in the wrong order still compile; the order is patient, careliable, user, unit, the
// same as in the INSERT of AddItems.
struct DemoItem {
    // Written to ReportName, the key by which the definitions find their item. It is converted as
    // Latin-1, so keep it to plain ASCII letters.
    const char* name;
    // Goes with the Patient pipeline: each layout in kDefinitions that names it belongs to an item
    // with this flag set. A list across patients has it false and reads the name from its own
    // rows.
    bool patientPipe;
    // Set for the reminder and the two forms of the aid and provision module and for the Danish
    // bill, and false for the rest of kItems.
    bool careliablePipe;
    // Written to UserPipe. Independent of the unit's flag: the to-do and message items have this
    // one set and the unit's not.
    bool userPipe;
    // Goes with the Unit pipeline, which the patient card, the prescription form, the appointment
    // card, the call letter and the reception list read; their items all have it set.
    bool unitPipe;
};

// Each item here has at least one row in kDefinitions, and a new one needs the same to get a
// printout. Read a row by position: {"Case_List1", false, false, true, true} has no patient and no
// careliable pipeline but does have user and unit. The names are exact keys, including their odd
// spellings and the pair Summary_card1 and Summary_Card1, which differ in one letter's case and
// are looked up as two separate names. A name changed here has to be changed in kDefinitions too.
const DemoItem kItems[] = {
    {"Patient_Card", true, false, true, true},
    {"Journal_List1", true, false, true, true},
    {"Warning_List1", false, false, false, false},
    {"Warning_Card1", true, false, true, true},
    {"Prescription_Drug", true, false, true, true},
    {"Prescription_DrugX", true, false, true, true},
    {"SickList_Form1", true, false, true, true},
    {"SickList_List1", true, false, true, true},
    {"SickList_Card1", true, false, true, true},
    {"Vaccination_Card1", true, false, true, true},
    {"Vaccination_List1", true, false, true, true},
    {"YellowNote_Card1", true, false, false, false},
    {"YellowNote_List1", true, false, false, false},
    {"ToDo_Card1", false, false, true, false},
    {"ToDo_List1", false, false, true, false},
    {"Status_Card1", true, false, true, true},
    {"Status_List1", true, false, true, true},
    {"Status_Grid1", true, false, true, true},
    {"Accident_Card1", true, false, true, true},
    {"Accident_List1", true, false, true, true},
    {"Measurement_Graph1", true, false, false, false},
    {"Diagnose_List1", true, false, true, true},
    {"Diagnose_List2", true, false, true, true},
    {"Diagnose_List3", true, false, true, true},
    {"Diagnose_Card1", true, false, true, true},
    {"Measurement_Card1", true, false, true, true},
    {"Measurement_List1", true, false, true, true},
    {"Contact_Card1", true, false, true, true},
    {"Contact_List1", true, false, true, true},
    {"Symbol_Card1", true, false, true, true},
    {"Symbol_List1", true, false, true, true},
    {"Summary_card1", true, false, true, true},
    {"Summary_Card1", true, false, true, true},
    {"Attention_Card1", true, false, true, true},
    {"Attention_List1", true, false, true, true},
    {"Measure_Card1", true, false, true, true},
    {"Measure_List1", true, false, true, true},
    {"Growth_Card1", true, false, true, true},
    {"Growth_List1", true, false, true, true},
    {"HealthIssues_Card1", true, false, true, true},
    {"HealthIssues_List1", true, false, true, true},
    {"HealthIssueTracking_List1", false, false, true, true},
    {"HealthIssueTracking_Card1", true, false, true, true},
    {"Nutrition_Card1", true, false, true, true},
    {"Nutrition_List1", true, false, true, true},
    {"Heredity_Card1", true, false, true, true},
    {"Heredity_List1", true, false, true, true},
    {"MedicalAdvice_Card1", true, false, true, true},
    {"MedicalAdvice_List1", true, false, true, true},
    {"ChildDevelop_Card1", true, false, true, true},
    {"ChildDevelop_List1", true, false, true, true},
    {"AidProv_List1", true, false, true, true},
    {"AidProv_List2", true, false, true, true},
    {"AidProv_Reminder", true, true, true, true},
    {"AidProv_Aid", true, true, true, true},
    {"AidProv_Provision", true, true, true, true},
    {"ClassAdmin_List1", false, false, true, true},
    {"ClassAdmin_List2", true, false, true, true},
    {"Absence_List1_MyWork", false, false, true, true},
    {"Absence_Card1_MyWork", false, false, true, true},
    {"Absence_List1_PatAdm", true, false, true, true},
    {"Absence_Card1_PatAdm", true, false, true, true},
    {"Case_Card1", true, false, true, true},
    {"Case_List1", false, false, true, true},
    {"ChildCare_List_MyWork", false, false, true, true},
    {"ChildCare_Card_MyWork", false, false, true, true},
    {"Draw_Card1", true, false, true, true},
    {"Draw_Card2", true, false, true, true},
    {"ChildCare_List_PatAdm", true, false, true, true},
    {"InPatient_Card1", true, false, true, true},
    {"InPatient_List_PatAdm", true, false, true, true},
    {"InPatient_List_MyWork", false, false, true, true},
    {"GroupApp_Card1", true, false, true, true},
    {"Groups_Card1", false, false, true, true},
    {"Audiometry_Card1", true, false, true, true},
    {"Audiometry_List1", true, false, true, true},
    {"Optometry_Card1", true, false, true, true},
    {"Optometry_List1", true, false, true, true},
    {"Oftamology_Card1", true, false, true, true},
    {"Oftamology_List1", true, false, true, true},
    {"Mail_Card1", false, false, true, false},
    {"Mail_List1", false, false, true, false},
    {"Case_List2", true, false, true, true},
    {"SickLeaveLv_FormA", true, false, true, true},
    {"SickLeaveLv_FormB", true, false, true, true},
    {"EconomyDk_Bill", true, true, true, true},
    {"EconomyDk_Invoice", false, false, true, true},
    {"EconomyDk_Invoice_List_MyWork", false, false, true, true},
    {"Economy_card", true, false, true, true},
    {"Economy_RefundCard", true, false, true, true},
    {"Planner_BookCard1", true, false, true, true},
    {"Planner_BookList1", false, false, true, true},
    {"Waiting_Call1", true, false, true, true},
    {"Waiting_Card1", true, false, true, true},
    {"Waiting_List1", false, false, true, true},
    {"Planner_Reception", false, false, true, true},
    {"Planner_Patient_Appointments_Waitings", true, false, true, true},
};

// One row of report_definitions: which item it prints, under what name, whether it is in use and
// with which layout. Item and name together make up the key that AddDefinitions looks for, so an
// item may have several definitions as long as their names differ.
struct DemoDefinition {
    // Has to repeat a name from kItems letter for letter; nothing in this source checks it.
    const char* item;
    // Unique within an item, not over the table: "Appointment card" stands for both GroupApp_Card1
    // and Planner_BookCard1, and "Absence list" for two items as well.
    const char* name;
    // False for one row, the retired patient card, which gives the demo data a definition that is
    // stored but not in use.
    bool active;
    // Borrowed pointer to text ending in a null byte, not a copy. It points at a literal or into
    // one of the two receipt arrays, all of which last as long as the program.
    const char* layout;
};

// Several rows may point at one layout: the three diagnosis lists share kDiagnoseList, both
// prescription items kPrescriptionForm, and the Latvian forms A and B kSickLeaveLvForm, so an edit
// to such a layout reaches all its rows. Because two rows call constData() on arrays built at
// start-up, the table itself is filled at start-up, after those arrays; it must stay below them,
// and no code that runs during another source's static initialisation may rely on it. The rows
// keep the order of kItems, which makes a missing one easy to spot.
const DemoDefinition kDefinitions[] = {
    {"Patient_Card", "Patient card", true, kPatientCard},
    {"Patient_Card", "Patient card (retired)", false, kPatientCard},
    {"Journal_List1", "Casebook", true, kJournalList},
    {"Warning_List1", "Warning list", true, kWarningList},
    {"Warning_List1", "Warning list, compact", true, kWarningListCompact},
    {"Warning_Card1", "Warning card", true, kWarningCard},
    {"Prescription_Drug", "Prescription form", true, kPrescriptionForm},
    {"Prescription_DrugX", "Special prescription form", true, kPrescriptionForm},
    {"SickList_Form1", "Medicinskt underlag", true, kSickListForm},
    {"SickList_List1", "Sick-leave certificates", true, kSickLeaveList},
    {"SickList_Card1", "Sick-leave certificate", true, kSickLeaveCard},
    {"Vaccination_Card1", "Vaccination card", true, kVaccinationCard},
    {"Vaccination_List1", "Vaccination list", true, kVaccinationList},
    {"YellowNote_Card1", "Yellow note card", true, kYellowNoteCard},
    {"YellowNote_List1", "Yellow note list", true, kYellowNoteList},
    {"ToDo_Card1", "To-do card", true, kToDoCard},
    {"ToDo_List1", "To-do list", true, kToDoList},
    {"Status_Card1", "Status check card", true, kStatusCard},
    {"Status_List1", "Status check list", true, kStatusList},
    {"Status_Grid1", "Status check table", true, kStatusGrid},
    {"Accident_Card1", "Accident card", true, kAccidentCard},
    {"Accident_List1", "Accident list", true, kAccidentList},
    {"Measurement_Graph1", "Measurement graph", true, kMeasurementGraph},
    {"Diagnose_List1", "Diagnoses", true, kDiagnoseList},
    {"Diagnose_List2", "Chronic diagnoses", true, kDiagnoseList},
    {"Diagnose_List3", "Contact diagnoses", true, kDiagnoseList},
    {"Diagnose_Card1", "Diagnosis card", true, kDiagnoseCard},
    {"Measurement_Card1", "Measurement card", true, kMeasurementCard},
    {"Measurement_List1", "Measurement list", true, kMeasurementList},
    {"Contact_Card1", "Contact card", true, kContactCard},
    {"Contact_List1", "Contact list", true, kContactList},
    {"Symbol_Card1", "Symbol card", true, kSymbolCard},
    {"Symbol_List1", "Symbol list", true, kSymbolList},
    {"Summary_card1", "Summary card", true, kSummaryCard},
    {"Summary_Card1", "Summary card", true, kSummaryCard},
    {"Attention_Card1", "Attention card", true, kAttentionCard},
    {"Attention_List1", "Attention list", true, kAttentionList},
    {"Measure_Card1", "Procedure card", true, kMeasureCard},
    {"Measure_List1", "Procedure list", true, kMeasureList},
    {"Growth_Card1", "Growth card", true, kGrowthCard},
    {"Growth_List1", "Growth list", true, kGrowthList},
    {"HealthIssues_Card1", "Health issue card", true, kHealthIssueCard},
    {"HealthIssues_List1", "Health issue list", true, kHealthIssueList},
    {"HealthIssueTracking_List1", "Health issue tracking list", true, kHealthIssueTrackingList},
    {"HealthIssueTracking_Card1", "Health issue tracking card", true, kHealthIssueTrackingCard},
    {"Nutrition_Card1", "Nutrition card", true, kNutritionCard},
    {"Nutrition_List1", "Nutrition list", true, kNutritionList},
    {"Heredity_Card1", "Heredity card", true, kHeredityCard},
    {"Heredity_List1", "Heredity list", true, kHeredityList},
    {"MedicalAdvice_Card1", "Medical advice card", true, kMedicalAdviceCard},
    {"MedicalAdvice_List1", "Medical advice list", true, kMedicalAdviceList},
    {"ChildDevelop_Card1", "Child development card", true, kChildDevelopCard},
    {"ChildDevelop_List1", "Child development list", true, kChildDevelopList},
    {"AidProv_List1", "Aid and provision list", true, kAidProvList},
    {"AidProv_List2", "Current aids and provisions", true, kAidProvList},
    {"AidProv_Reminder", "Aid and provision reminder", true, kAidProvReminder},
    {"AidProv_Aid", "Aid form", true, kAidProvForm},
    {"AidProv_Provision", "Provision form", true, kAidProvForm},
    {"ClassAdmin_List1", "Class list", true, kClassAdminClassList},
    {"ClassAdmin_List2", "School attendance", true, kClassAdminPupilList},
    {"Absence_List1_MyWork", "Absence list", true, kAbsenceListMyWork},
    {"Absence_Card1_MyWork", "Absence card", true, kAbsenceCardMyWork},
    {"Absence_List1_PatAdm", "Absence list", true, kAbsenceListPatAdm},
    {"Absence_Card1_PatAdm", "Absence card", true, kAbsenceCardPatAdm},
    {"Case_Card1", "Case card", true, kCaseCard},
    {"Case_List1", "Case list", true, kCaseList},
    {"ChildCare_List_MyWork", "Child care centre list", true, kChildCareListMyWork},
    {"ChildCare_Card_MyWork", "Child care centre card", true, kChildCareCardMyWork},
    {"Draw_Card1", "Drawing card", true, kDrawCard},
    {"Draw_Card2", "Drawing view card", true, kDrawViewCard},
    {"ChildCare_List_PatAdm", "Child health care card", true, kChildCareListPatAdm},
    {"InPatient_Card1", "Care episode card", true, kInPatientCard},
    {"InPatient_List_PatAdm", "Care episode list", true, kInPatientListPatAdm},
    {"InPatient_List_MyWork", "Inpatient list", true, kInPatientListMyWork},
    {"GroupApp_Card1", "Appointment card", true, kGroupAppointmentCard},
    {"Groups_Card1", "Group card", true, kGroupCard},
    {"Audiometry_Card1", "Audiometry card", true, kAudiometryCard},
    {"Audiometry_List1", "Audiometry list", true, kAudiometryList},
    {"Optometry_Card1", "Optometry card", true, kOptometryCard},
    {"Optometry_List1", "Optometry list", true, kOptometryList},
    {"Oftamology_Card1", "Ophthalmology card", true, kOftamologyCard},
    {"Oftamology_List1", "Ophthalmology list", true, kOftamologyList},
    {"Mail_Card1", "Message card", true, kMailCard},
    {"Mail_List1", "Message list", true, kMailList},
    {"Case_List2", "The patient's cases", true, kCasePatientList},
    {"SickLeaveLv_FormA", "Sick-leave form A (LV)", true, kSickLeaveLvForm},
    {"SickLeaveLv_FormB", "Sick-leave form B (LV)", true, kSickLeaveLvForm},
    {"EconomyDk_Bill", "Bill (DK)", true, kEconomyDkBill},
    {"EconomyDk_Invoice", "Invoice (DK)", true, kEconomyDkInvoice},
    {"EconomyDk_Invoice_List_MyWork", "Invoices (DK)", true, kEconomyDkInvoiceList},
    {"Economy_card", "Card receipt", true, kEconomyCardReceipt.constData()},
    {"Economy_RefundCard", "Card refund", true, kEconomyRefundCard.constData()},
    {"Planner_BookCard1", "Appointment card", true, kPlannerBookCard},
    {"Planner_BookList1", "Day list", true, kPlannerBookList},
    {"Waiting_Call1", "Call letter", true, kWaitingCall},
    {"Waiting_Card1", "Waiting list card", true, kWaitingCard},
    {"Waiting_List1", "Waiting list", true, kWaitingList},
    {"Planner_Reception", "Reception list", true, kPlannerReception},
    {"Planner_Patient_Appointments_Waitings", "The patient's appointments", true, kPlannerPatientAppointments},
};

// Pairs a unit with its provider number. The unit is given by name, not by id, because the id is
// known only once the database has the unit.
struct DemoUnitCode {
    // Compared with units.name in full. The names contain letters outside ASCII, so they are
    // converted as UTF-8, unlike the other texts of these tables.
    const char* unit;
    // Plain ASCII, converted as Latin-1.
    const char* code;
};

// The patient card reads the field Provider_number from the pipeline UnitCodes, which is this text
// with an underscore in place of the blank. Keep the two in step if the term is ever renamed.
const auto kProviderNumberTerm = QStringLiteral("Provider number");
// Units that may or may not be in the database; AddUnitCodes passes over a name it cannot find.
// Further units can be added here without touching the code.
const DemoUnitCode kUnitCodes[] = {{"Vårdcentralen Norrby", "SE-4711-01"}, {"Lægehuset Østerby", "DK-0815"}};

// Offers each row of kItems to the writer as a pair of statements, a lookup and an insert. The
// lookup goes by ReportName alone, so a change to an item's flags in the table is not something
// the lookup can notice in a row stored earlier.
void AddItems(DemoWriter& rows)
{
    // One set of bindings serves both statements: the lookup uses just :name, the insert all five.
    // A placeholder renamed in the SQL has to be renamed in the list as well. The flags go in as
    // bool values, in the order of the columns.
    for (const DemoItem& item : kItems)
        rows.Ensure(QStringLiteral("SELECT ReportName FROM report_items WHERE ReportName = :name"),
                    QStringLiteral("INSERT INTO report_items (ReportName, PatientPipe, CareliablePipe, UserPipe, UnitPipe) "
                                   "VALUES (:name, :patient, :careliable, :user, :unit)"),
                    {{QStringLiteral("name"), QString::fromLatin1(item.name)},
                     {QStringLiteral("patient"), item.patientPipe},
                     {QStringLiteral("careliable"), item.careliablePipe},
                     {QStringLiteral("user"), item.userPipe},
                     {QStringLiteral("unit"), item.unitPipe}});
}

// Works like AddItems but with a key of two parts, item and name. Both patient card rows have the
// item Patient_Card, and both warning lists Warning_List1; with the item alone as key, the second
// of each pair would be taken for the first.
void AddDefinitions(DemoWriter& rows)
{
    // The layout is bound as a QByteArray, not as text, so its bytes reach the Template column
    // just as they stand here. That matters for letters such as those in "Darbnespējas lapa",
    // since the XML declares itself as UTF-8. The constructor copies up to the null byte, which
    // suits both literals and the two built arrays. Now() is called for each row, so Modified
    // tells when the row was offered to the writer and can differ slightly from row to row.
    for (const DemoDefinition& definition : kDefinitions)
        rows.Ensure(QStringLiteral("SELECT ReportDefId FROM report_definitions WHERE ReportName = :item AND Name = :name"),
                    QStringLiteral("INSERT INTO report_definitions (ReportName, Name, Active, Modified, Template) "
                                   "VALUES (:item, :name, :active, :modified, :template)"),
                    {{QStringLiteral("item"), QString::fromLatin1(definition.item)},
                     {QStringLiteral("name"), QString::fromLatin1(definition.name)},
                     {QStringLiteral("active"), definition.active},
                     {QStringLiteral("modified"), Now()},
                     {QStringLiteral("template"), QByteArray(definition.layout)}});
}

// Gives the demo units a provider number in three steps that build on each other: the term itself,
// its entry as a code for the scope unit, and one value per unit. The id of the term, found or
// made in the first step, links the other two.
void AddUnitCodes(DemoWriter& rows)
{
    // Held as a QVariant because it is passed on as a binding and not used as a number here.
    const QVariant termId = rows.EnsureTerm(kProviderNumberTerm, QStringLiteral("Code of the unit"));
    // Says that units may have a code of this term. The scope is written into the SQL and has to
    // be the same word, unit, as in the values below, where it tells what kind of owner the
    // owner_id belongs to.
    rows.Ensure(QStringLiteral("SELECT term_id FROM report_code_terms WHERE scope = 'unit' AND term_id = :term"),
                QStringLiteral("INSERT INTO report_code_terms (scope, term_id) VALUES ('unit', :term)"),
                {{QStringLiteral("term"), termId}});
    // The two steps above do not depend on any unit, so they stand outside the loop and take
    // effect even if none of the units is found.
    for (const DemoUnitCode& code : kUnitCodes) {
        // Looks up the id by name, since ids are given by the database and can differ between one
        // demo database and the next.
        const QVariant unitId = rows.Find(QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                                          {{QStringLiteral("name"), QString::fromUtf8(code.unit)}});
        // A unit that is not there gives a null id. Skipping it keeps a value without an owner out
        // of the table, and the loop still goes on to the next unit.
        if (unitId.isNull())
            continue;
        // The lookup goes by unit and term and leaves out the code, so a unit counts as having a
        // provider number whatever its value is. For the first entry the bindings are the id of
        // Vårdcentralen Norrby, the term's id and SE-4711-01; the lookup uses the first two, the
        // insert all three.
        rows.Ensure(QStringLiteral("SELECT code FROM report_code_values WHERE scope = 'unit' AND owner_id = :unit "
                                   "AND term_id = :term"),
                    QStringLiteral("INSERT INTO report_code_values (scope, owner_id, term_id, code) "
                                   "VALUES ('unit', :unit, :term, :code)"),
                    {{QStringLiteral("unit"), unitId}, {QStringLiteral("term"), termId},
                     {QStringLiteral("code"), QString::fromLatin1(code.code)}});
    }
}

} // namespace

// Runs the three steps in order on the given database and returns one total for all of them. It
// opens no transaction of its own here, so a caller who wants all of it or nothing has to look to
// that around the call.
int AddReportDemoData(Database& database)
{
    // One writer for all three steps, so that its count covers them together; a writer per step
    // would lose the earlier counts.
    DemoWriter rows(database);
    // Comes first because the definitions refer to the items by ReportName.
    AddItems(rows);
    // Needs the items above and nothing from the unit codes.
    AddDefinitions(rows);
    // Expects the units to be in the database already. Run earlier than that, it leaves the
    // provider numbers out without any message, and the patient card has none to print.
    AddUnitCodes(rows);
    // Read after the last step, since the count still grows with each of them.
    return rows.Added();
}

} // namespace qor
