/*
 * Fills ext_modules with three demo modules, each a name, a class id and an XML template. The
 * templates are raw strings, so their line breaks are part of the text, and the \r\n in the birth
 * year script reaches JavaScript as written and becomes a line break only there. AddIntSrvDemoData
 * walks the table of modules and hands DemoWriter a lookup by name together with the insert.
 */
#include "IntSrvDemoData.h"

#include "DemoWriter.h"

namespace qor {

namespace {

// Shared by all three modules, which differ only in name and template.
constexpr auto kRunnerClassID = "{A2252C08-AE4D-4482-9552-67EAC8C69E75}";

// Tags and script are escaped so that the XML parser yields them as plain text, not as elements.
// DATA calls Initials, which is defined under FUNCTIONS; for "Berg, Anna" the comma becomes a
// space, the empty word is filtered out and the result is "BA". The literal ends at the first
// closing parenthesis followed by a double quote, so a template must not contain that pair.
constexpr auto kSummaryTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<QorINSCOMDOC>
  <MINI>&lt;#PATIENT_NAME&gt; &lt;#PATIENT_CODENUMBER&gt;</MINI>
  <CREATE>
    <FILENAME>&lt;#Qor_APPDATAPATH&gt;Export/patient-&lt;#PATIENT_ID&gt;.txt</FILENAME>
    <DATA>Patient: &lt;#PATIENT_NAME&gt; (/* Initials(&lt;#PATIENT_NAME&gt;) */)
Code number: &lt;#PATIENT_CODENUMBER&gt;
Born: &lt;#PATIENT_BIRTHDATE&gt;
Casebook: &lt;#JOURNAL_NAME&gt;
Written by &lt;#USER_NAME&gt; at &lt;#UNIT_NAME&gt;, &lt;#MESSAGE_DATE&gt; &lt;#MESSAGE_TIME&gt;</DATA>
  </CREATE>
  <FUNCTIONS>
    <FUNCTION>
      <NAME>Initials</NAME>
      <ARGUMENTS><ARGUMENT Name="Name" Datatype="string"/></ARGUMENTS>
      <SC_CODE>&lt;SCRIPT LANGUAGE=JavaScript&gt;
function Initials(name) {
  var words = name.replace(/[,;:]/g, " ").split(" ").filter(function (w) { return w.length > 0; });
  SCCalback.Succeeded();
  return words.map(function (w) { return w.charAt(0).toUpperCase(); }).join("");
}
&lt;/SCRIPT&gt;</SC_CODE>
    </FUNCTION>
  </FUNCTIONS>
</QorINSCOMDOC>
)";

// Has no CREATE part; the work is done by the commands in INITIALIZE. The variable Note holds the
// typed text until it has been added to the file and is then emptied.
constexpr auto kVisitNoteTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<QorINSCOMDOC>
  <INITIALIZE>/* {* Only for a patient's casebook *}
IF()Qor_COMPARE(&lt;#PARTY_TYPE&gt;|J|Open a patient's casebook first.)
ELSEIF()Qor_EXIT()
ENDIF()
Qor_DIM_VARIABLE(Note)
Qor_SET_VARIABLE(Note|Qor_KEYINPUT(Visit note|Note for &lt;#PATIENT_NAME&gt;|&lt;#MESSAGE_DATE&gt; seen by &lt;#USER_NAME&gt;))
Qor_ADDTOFILE(&lt;#Qor_APPDATAPATH&gt;notes-&lt;#PATIENT_ID&gt;.txt|Qor_GET_VARIABLE(Note))
Qor_SET_VARIABLE(Note|) */</INITIALIZE>
</QorINSCOMDOC>
)";

// The demo report plug-in's query, run by a script through the integration server.
constexpr auto kBirthYearTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<QorINSCOMDOC>
  <CREATE>
    <FILENAME>&lt;#Qor_APPDATAPATH&gt;Export/patients-by-birth-year.txt</FILENAME>
    <DATA>Patients from the eldest, listed for &lt;#USER_NAME&gt; at &lt;#UNIT_NAME&gt;:
/* BirthYearList() */</DATA>
  </CREATE>
  <FUNCTIONS>
    <FUNCTION>
      <NAME>BirthYearList</NAME>
      <SC_CODE>&lt;SCRIPT LANGUAGE=JavaScript&gt;
function BirthYearList() {
  var rows = ExecuteQuery("{5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}", "Patients", "FromYear=1800\r\nToYear=2200\r\nSex=A");
  SCCalback.Succeeded();
  return rows.map(function (row) { return row.Name; }).join("; ");
}
&lt;/SCRIPT&gt;</SC_CODE>
    </FUNCTION>
  </FUNCTIONS>
</QorINSCOMDOC>
)";

// Both pointers refer to string literals, which live as long as the program, so nothing is copied.
struct DemoModule {
    const char* name;
    const char* templateText;
};

// The name is what the lookup goes by, so a module renamed here would no longer match a row stored
// under its old name.
constexpr DemoModule kModules[] = {
    {"Patient summary file", kSummaryTemplate},
    {"Visit note", kVisitNoteTemplate},
    {"Patients by birth year list", kBirthYearTemplate},
};

} // namespace

int AddIntSrvDemoData(Database& database)
{
    DemoWriter rows(database);
    for (const DemoModule& module : kModules)
        rows.Ensure(QStringLiteral("SELECT ext_module_id FROM ext_modules WHERE name = :name"),
                    QStringLiteral("INSERT INTO ext_modules (name, class_id, template) VALUES (:name, :class, :template)"),
                    {{QStringLiteral("name"), QString::fromLatin1(module.name)},
                     {QStringLiteral("class"), QString::fromLatin1(kRunnerClassID)},
                     {QStringLiteral("template"), QString::fromUtf8(module.templateText)}});
    // The count comes from DemoWriter, which is created afresh for each call.
    return rows.Added();
}

} // namespace qor
