/*
 * Builds the talon's tables from lists written into the code and keeps them in shared pointers.
 * The code lists go through ListOf or the speciality helpers, which make the display text the name
 * and the code the value; the E forms and the two rule tables have the code as the name.
 * CreateTalonCodeTables fills eleven pointers, while EnsureTalonManipulations reads the twelfth
 * table from a resource on demand. ReleaseTalonCodeTables empties them all and resets the flag, so
 * the cycle can start again. Entry order matters, because constants and user settings refer to
 * entries by combo index.
 */
#include "TalonCodes.h"

#include "DialogService.h"
#include "TalonManipulationLines.h"

#include <QStringView>

#include <initializer_list>

namespace qor {

// A table added here also needs its line in CreateTalonCodeTables and its address in
// ReleaseTalonCodeTables; without the second it would outlive the release.
INameValuePtr TalonPayers;
INameValuePtr TalonInsurers;
INameValuePtr TalonPatientGroups;
INameValuePtr TalonEForms;
INameValuePtr TalonUnitTypes;
INameValuePtr TalonAssistanceTypes;
INameValuePtr TalonEpisodeTypes;
INameValuePtr TalonSpecialities;
// CreateTalonCodeTables leaves this one null, so code that reads it has to call
// EnsureTalonManipulations first.
INameValuePtr TalonManipulations;
INameValuePtr TalonManipulationSpecialities;
INameValuePtr TalonManipulationDiagnoses;
INameValuePtr TalonTerritories;

namespace {

// Has to change together with TalonManipulations: true beside a null pointer would make
// EnsureTalonManipulations return without a list.
bool g_manipulationsCreated = false;

// Both views own no characters. The tables here build them from string literals, which live as
// long as the program; a view of a temporary QString would dangle.
struct CodeText {
    QStringView code;
    QStringView text;
};

// Decides where the codes start: with First the first code has index 1, with None it has index 0.
enum class Blank { First, None };

// Swaps each pair on its way into the list: code "2" with text "Pacients" would be stored as name
// "Pacients", value "2". Entries are set in the order written.
INameValuePtr ListOf(std::initializer_list<CodeText> entries, Blank blank)
{
    INameValuePtr list = CoNameValue::Create();
    // Set before the loop, so that the blank is entry 0, as the combo indexes in the settings
    // count it.
    if (blank == Blank::First)
        list->SetValue(QString(), QStringLiteral(" "));
    // toString copies the characters, so the finished list depends neither on the views nor on the
    // initializer list, which ends with the caller's statement.
    for (const CodeText& entry : entries)
        list->SetValue(entry.text.toString(), entry.code.toString());
    return list;
}

// A speciality's display text: its code, " - " and its name.
void AddSpeciality(INameValue& list, const QString& code, QStringView name)
{
    // The leading code keeps apart specialities that share a name: M06 and M07 have the same text
    // after the dash. The value stays the bare code.
    list.SetValue(code + QStringLiteral(" - ") + name.toString(), code);
}

// Adds one speciality for each number from first to last, both included, so that a run with one
// common name needs only its exceptions spelled out. With prefix "M", 1 to 55 and five named
// entries, M01 to M05 get their own names and the fifty codes M06 to M55 get otherName.
void AddNumberedSpecialities(INameValue& list, QStringView prefix, int first, int last, std::initializer_list<CodeText> named,
                             QStringView otherName)
{
    for (int number = first; number <= last; ++number) {
        // Pads to two digits, so 7 with prefix "P" gives "P07". The codes in named must be written
        // the same way, or the comparison below misses them and otherName is used.
        const QString code = prefix.toString() + QStringLiteral("%1").arg(number, 2, 10, QChar(u'0'));
        // The common name stands until a match replaces it. The search runs to the end, so the
        // last of two entries with the same code would win.
        QStringView name = otherName;
        for (const CodeText& entry : named)
            if (entry.code == code)
                name = entry.text;
        AddSpeciality(list, code, name);
    }
}

// Takes the codes as written, which suits those that fit no two-digit run, such as A1510.
void AddSpecialities(INameValue& list, std::initializer_list<CodeText> entries)
{
    for (const CodeText& entry : entries)
        AddSpeciality(list, entry.code.toString(), entry.text);
}

// Five-digit manipulation codes from first to last.
QStringList CodeRange(int first, int last)
{
    QStringList codes;
    // Both ends are included: 3089 to 3093 gives the five codes "03089" to "03093". A first above
    // last gives an empty list.
    for (int code = first; code <= last; ++code)
        codes << QStringLiteral("%1").arg(code, 5, 10, QChar(u'0'));
    return codes;
}

} // namespace

// The order is fixed by kTalonInsurerPayerIndex: after the blank at 0 come "Valsts" at 1,
// "Pacients" at 2 and "Apdrošinātājs" at 3. An entry put before the insurer would leave that
// constant pointing at another payer. Index and code differ by one, so index 3 holds code "2".
INameValuePtr CoTalonCodes::CreatePayers()
{
    return ListOf(
        {{u"0", u"Valsts"}, {u"1", u"Pacients"}, {u"2", u"Apdrošinātājs"}, {u"3", u"Darba devējs"}, {u"4", u"Cits maksātājs"}},
        Blank::First);
}

// The codes are text and keep their leading zero, so "01" must not be replaced by a number made
// from the index.
INameValuePtr CoTalonCodes::CreateInsurers()
{
    return ListOf({{u"01", u"A/S Balta"},
                   {u"02", u"Baltijas mārketinga kompānija"},
                   {u"03", u"Baltijas transporta apdrošināšana BTA"},
                   {u"04", u"Baltikums"},
                   {u"05", u"Balva"},
                   {u"06", u"Ergo Dzīvība"},
                   {u"07", u"Parekss apdrošināšana"},
                   {u"08", u"Rīgas slimokase (RSK)"},
                   {u"09", u"Salamandra Baltic"},
                   {u"10", u"Sezam Life Latvia"},
                   {u"11", u"Ergo Latvija"},
                   {u"12", u"IF Latvija"},
                   {u"13", u"Baltikums Dzīvība"}},
                  Blank::First);
}

// Each text repeats its code by hand, because ListOf does not add it as AddSpeciality does; a
// changed code has to be changed in both places. There is no blank, so index 0 is group "02", and
// the gaps in the numbering mean that a code cannot be worked out from an index.
INameValuePtr CoTalonCodes::CreatePatientGroups()
{
    return ListOf({{u"02", u"02 - Tuberkulozes slimnieki un pacienti, kuri veic izmeklējumus tuberkulozes noteikšanai"},
                   {u"03", u"03 - Personas, kas saņem ārstniecības pakalpojumus to infekcijas slimību gadījumos, kuras ir "
                           u"laboratoriski apstiprinātas un pakļautas reģistrācijai saskaņā ar MK noteikumiem par infekcijas "
                           u"slimību reģistrācijas kārtību"},
                   {u"04", u"04 - Grūtnieces un sievietes pēcdzemdību periodā līdz 42 dienām, ja tiek saņemti ārstniecības "
                           u"pakalpojumi, kas saistīti ar grūtniecības un pēcdzemdību novērošanu un grūtniecības norisi"},
                   {u"05", u"05 - Psihiatriska ārstēšanās"},
                   {u"08", u"08 - Pacients, kuram pacientu iemaksas kopsumma kalendārā gadā pārsniegusi 150 latus"},
                   {u"11", u"11 - Bērns līdz 18 gadu vecumam"},
                   {u"12", u"12 - Politiski represētās personas un nacionālās pretošanās kustības dalībnieki"},
                   {u"13", u"13 - Černobiļas atomelektrostacijas avārijas seku likvidācijā cietušās personas"},
                   {u"14", u"14 - Valsts specializēto sociālās aprūpes centru un pašvaldību pansionātu (centru) aprūpē "
                           u"esošas personas"},
                   {u"15", u"15 - Trūcīgās personas, kas par tādām atzītas MK noteiktajā kārtībā"},
                   {u"16", u"16 - Iedzīvotājs, kuram veic prof apskates normatīvos aktos noteiktā kārtībā"},
                   {u"17", u"17 - Nacionālo Bruņoto spēku kontingent"},
                   {u"18", u"18 - Iekšlietu ministrijas kontingents"},
                   {u"19", u"19 - Tieslietu ministrijas kontingents"},
                   {u"20", u"20 - Invalīds"},
                   {u"21", u"21 - Arodslimnieks"},
                   {u"23", u"23 - Iedzīvotājs, kuram veic vakcināciju normatīvos aktos noteiktā kārtībā"},
                   {u"24", u"24 - Iedzīvotājs, kuram veic pasīvo imūnterapiju normatīvos aktos noteiktā kārtībā"},
                   {u"33", u"33 - Pacients, kuram veic tiespsihiatrisko ekspertīzi"},
                   {u"47", u"47 - Pacients, kas saņem hroniskās hemodialīzes, hemodiafiltrācijas un peritoneālās dialīzes "
                           u"procedūras"},
                   {u"50", u"50 - Īslaicīgais pacients"},
                   {u"51", u"51 - Satiksmes negadījumā cietušais"},
                   {u"52", u"52 - Krimināltrauma"},
                   {u"53", u"53 - Darba trauma"},
                   {u"55", u"55 - Ārstēšanās dienas stacionārā"},
                   {u"58", u"58 - Vakcinācija skolā"},
                   {u"59", u"59 - 1.grupas invalīds"},
                   {u"60", u"60 - Personas, kas vecākas par 80 gadiem"},
                   {u"61", u"61 - Miris"},
                   {u"67", u"67 - Vakcinācija pret gripu par valsts budžeta līdzekļiem"},
                   {u"68", u"68 - Pacienti, kuru pensiju lielums ir mazāks par Ls 60 par sekundārās ambulatorās veselības "
                           u"aprūpes ārsta ambulatoru apmeklējumu"},
                   {u"A1", u"A1 - Invazīvās kardioloģijas-koronorogrāfijas pacients, ko apmaksā no prioritāro pasākumu "
                           u"\"Rindu likvidēšanai ambulatorajā aprūpē\" līdzekļiem"},
                   {u"A2", u"A2 - Magnētiskās rezonanses pacients, ko apmaksā no prioritāro pasākumu \"Rindu likvidēšanai "
                           u"ambulatorajā aprūpē\" līdzekļiem"},
                   {u"A3", u"A3 - Kompjūtertomogrāfijas pacients, ko apmaksā no prioritāro pasākumu \"Rindu likvidēšanai "
                           u"ambulatorajā aprūpē\" līdzekļiem"},
                   {u"A4", u"A4 - Funkcionālās diagnostikas un laboratorijas izmeklējumu pacients, ko apmaksā no "
                           u"prioritāro pasākumu \"Rindu likvidēšanai ambulatorajā aprūpē\" līdzekļiem"},
                   {u"A5", u"A5 - Speciālista konsultācija pacientam, ko apmaksā no prioritāro pasākumu \"Rindu "
                           u"likvidēšanai ambulatorajā aprūpē\" līdzekļiem"},
                   {u"A6", u"A6 - Bērna rehabilitācija, ko apmaksā no prioritāro pasākumu \"Rindu likvidēšanai "
                           u"ambulatorajā aprūpē\" līdzekļiem"},
                   {u"A7", u"A7 - Dienas stacionāra oftalmoloģijā pacients, ko apmaksā no prioritāro pasākumu \"Rindu "
                           u"likvidēšanai ambulatorajā aprūpē\" līdzekļiem"},
                   {u"A8", u"A8 - Ultrasonoskopisko izmeklējumu pacients, ko apmaksā no prioritāro pasākumu \"Rindu "
                           u"likvidēšanai ambulatorajā aprūpē\" līdzekļiem"}},
                  Blank::None);
}

// The entries are set one by one, since ListOf would make the long description the name. A reader
// that takes the value, as with the other code lists, would get the description instead of "E
// 109".
INameValuePtr CoTalonCodes::CreateEForms()
{
    // Name and value the other way round: the short form code is shown and stored.
    INameValuePtr list = CoNameValue::Create();
    list->SetValue(QString(), QStringLiteral(" "));
    list->SetValue(QStringLiteral("E 106"),
                   QStringLiteral("Sertifikāts, kas apliecina tiesības saņemt slimības un maternitātes "
                                  "apdrošināšanas pabalstus pakalpojumu veidā personām, kuras rezidē citā valstī kā "
                                  "kompetentā valsts"));
    list->SetValue(QStringLiteral("E 109"),
                   QStringLiteral("Darba ņēmēja vai pašnodarbinātā ģimenes locekļu reģistrācijas un reģistrācijas "
                                  "aktualizēšanas sertifikāts"));
    list->SetValue(QStringLiteral("E 112"),
                   QStringLiteral("Sertifikāts, kas apliecina tiesību saglabāšanu uz patreiz sniegto slimības vai "
                                  "maternitātes pabalstu. Uzrādot šo E veidlapu persona var saņemt TIKAI šajā "
                                  "veidlapā norādīto veselības aprūpes pakalpojumu konkrēti norādītajā ārstniecības "
                                  "iestādē."));
    list->SetValue(QStringLiteral("E 121"),
                   QStringLiteral("Pensionāra vai viņa ģimenes locekļu reģistrācijas un reģistra aktualizēšanas "
                                  "sertifikāts. Uzrādot šo E veidlapu personai ir tiesības saņemt VISA veida "
                                  "veselības aprūpi, kas tiek finansēta no Latvijas valsts budžeta."));
    return list;
}

// Code "0" is a real choice, distinct from the blank: the blank is index 0, code "0" is index 1
// and code "4" is index 5. The UnitType setting defaults to 0 and so selects the blank.
INameValuePtr CoTalonCodes::CreateUnitTypes()
{
    return ListOf({{u"0", u"cits"},
                   {u"1", u"uznemšanas nodala"},
                   {u"2", u"traumpunkts"},
                   {u"3", u"neatliekamas mediciniskas palidzibas stacija"},
                   {u"4", u"dienas stacionars"},
                   {u"5", u"dežurarsts"}},
                  Blank::First);
}

// Index and code differ by one here too: "konsultacija" is code "2" at index 3. The CareType
// setting holds the index, so reordering the entries would change what stored settings mean.
INameValuePtr CoTalonCodes::CreateAssistanceTypes()
{
    return ListOf({{u"0", u"cita veida"},
                   {u"1", u"stacionara pacientam"},
                   {u"2", u"konsultacija"},
                   {u"3", u"tiešas pieejamibas specialista konsultacija"}},
                  Blank::First);
}

// The codes start at "1", so behind the blank index and code agree: index 4 is code "4". This
// holds only while the codes have no gap and the blank stays first.
INameValuePtr CoTalonCodes::CreateEpisodeTypes()
{
    return ListOf({{u"1", u"akutu saslimšanu vai traumu"},
                   {u"2", u"pirmoreiz muža diagnosticetu hronisku slimibu"},
                   {u"3", u"iepriekš diag-nosticetas hroniskas slimibas paasinajumu"},
                   {u"4", u"profilaktisko apskati, vakcinaciju, patronažu"},
                   {u"5", u"dinamis-ku noverošanu hronisku slimibu gadijuma"},
                   {u"6", u"citiem iemesliem"},
                   {u"7", u"tikai paligkabinetu pakalpojumu"}},
                  Blank::First);
}

// With the blank at 0, "A157" is entry 15, the value of kTalonDefaultSpecialityIndex and the
// default of the SpecCode setting. A code inserted before it would shift that default to another
// speciality; codes added behind it do not.
INameValuePtr CoTalonCodes::CreateSpecialities()
{
    INameValuePtr list = CoNameValue::Create();
    list->SetValue(QString(), QStringLiteral(" "));
    AddSpecialities(*list, {{u"A011", u"Kardiologs"},
                            {u"A012", u"Bernu kardiologs"},
                            {u"A013", u"Invazivais kardiologs"},
                            {u"A014", u"Aritmologs"},
                            {u"A015", u"Kardiokirurgs"},
                            {u"A016", u"Asinsvadu kirurgs"},
                            {u"A141", u"Endokrinologs"},
                            {u"A151", u"Internists"},
                            {u"A1510", u"Hepatologs"},
                            {u"A152", u"Gastroenterologs"},
                            {u"A153", u"Nefrologs"},
                            {u"A154", u"Pneimonologs"},
                            {u"A155", u"Reimatologs"},
                            {u"A156", u"Hematologs"},
                            {u"A157", u"Bernu nefrologs"},
                            {u"A158", u"Bernu gastroenterologs"},
                            {u"A159", u"Bernu pneimonologs"},
                            {u"A161", u"Alergologs"},
                            {u"A162", u"Imunologs"},
                            {u"A163", u"Bernu alergologs"},
                            {u"A191", u"Infektologs"},
                            {u"A231", u"Dermatovenerologs"},
                            {u"A232", u"Bernu dermatologs"}});
    AddNumberedSpecialities(*list, u"M", 1, 55,
                            {{u"M01", u"Akupunktura"},
                             {u"M02", u"Elektropunktūras diagnostika pēc Folla metodes"},
                             {u"M03", u"Homeopatija"},
                             {u"M04", u"Fitoterapija"},
                             {u"M05", u"Manuala terapija"}},
                            u"Netradicionalas medicinas metode");
    // Stands outside the run above, so M56 to M58 are not in the list; widening the range to 59
    // would add them as well.
    AddSpecialities(*list, {{u"M59", u"Netradicionalas medicinas metode"}});
    // All 24 codes are named, so the empty otherName is not used. Raising the upper bound without
    // adding a name would show an entry such as "P25 - " with nothing after the dash.
    AddNumberedSpecialities(*list, u"P", 1, 24,
                            {{u"P01", u"Terapeits"},
                             {u"P02", u"Aimenes arsts"},
                             {u"P03", u"Pediatrs"},
                             {u"P04", u"Kirurgs"},
                             {u"P05", u"Traumatologs ortopeds"},
                             {u"P06", u"Neirologs"},
                             {u"P07", u"Otorinolaringologs"},
                             {u"P08", u"Oftalmologs"},
                             {u"P09", u"Ginekologs"},
                             {u"P10", u"Urologs"},
                             {u"P11", u"Psihiatrs"},
                             {u"P12", u"Narkologs"},
                             {u"P13", u"Onkologs"},
                             {u"P14", u"Fizikalas medicinas arsts"},
                             {u"P15", u"Rehabilitologs"},
                             {u"P16", u"Radiologs"},
                             {u"P17", u"Laboratorijas arsts"},
                             {u"P18", u"Patologs"},
                             {u"P19", u"Anesteziologs"},
                             {u"P20", u"Neatliekamas medicinas arsts"},
                             {u"P21", u"Sporta arsts"},
                             {u"P22", u"Arodslimibu arsts"},
                             {u"P23", u"Zobarsts"},
                             {u"P24", u"Mutes kirurgs"}},
                            QStringView());
    // These numbers have gaps, as between P28 and P31, which a run could not leave out.
    AddSpecialities(*list, {{u"P26", u"Bernu kirurgs"},
                            {u"P27", u"Neirokirurgs"},
                            {u"P28", u"Torakalais kirurgs"},
                            {u"P31", u"Plastiskais kirurgs"},
                            {u"P35", u"Geriatrs"},
                            {u"P44", u"Psihoterapeits"},
                            {u"PP01", u"Audiologs"},
                            {u"PP02", u"Funkcionalas diagnostikas arsts"},
                            {u"PP03", u"Endoskopists"},
                            {u"PP09", u"Ultrasonografists"},
                            {u"PP11", u"Mikologs"},
                            {u"PP15", u"Seksologs"},
                            {u"PP18", u"Flebologs"}});
    return list;
}

// A failed read is not fatal: the user gets the warning, and the list is made from the lines that
// did arrive, perhaps none. A missing resource is different, because LoadTalonManipulationLines
// throws and no list is returned.
INameValuePtr CoTalonCodes::CreateManipulations(const QString& resourcePath)
{
    INameValuePtr list = CoNameValue::Create();
    QStringList resourceLines;
    if (!LoadTalonManipulationLines(resourceLines, resourcePath))
        Dialogs().ShowMessage({.caption = QString(),
                               .text = QStringLiteral("Failed to load mainpulations!"),
                               .type = MsgDlgType::mtWarning,
                               .buttons = mbOK});
    // The resource puts the code first and the list needs the name first, so each line is turned
    // round before AssignFrom takes it.
    QStringList entries;
    for (const QString& line : resourceLines)
        entries << TalonManipulationEntryLine(line);
    list->AssignFrom(entries);
    return list;
}

INameValuePtr CoTalonCodes::CreateManipulations()
{
    return CreateManipulations(kTalonManipulationResource);
}

// Each of the three groups stands for one rule, and its codes become lines such as "18118=P02,
// P15". To change a manipulation's rule, move its code to another group; left in two groups, it
// would reach AssignFrom as two lines with the same name.
INameValuePtr CoTalonCodes::CreateManipulationSpecialities()
{
    const QStringList familyDoctorOnly{"01062", "01063", "01074", "01078", "01083", "06004", "16010", "16016", "17123", "18115",
                                       "20014", "20019", "20028", "20030", "20044", "20070", "29001", "29002", "29003"};
    const QStringList withRehabilitation{"18118"};
    QStringList general{"01016", "01018", "01061", "01064", "03004", "03006", "03015", "03035", "03036", "03041"};
    // The bounds are written without their leading zero, because C++ reads a literal that starts
    // with 0 as octal; CodeRange puts the zero back. 3057 to 3078 gives the 22 codes "03057" to
    // "03078". Codes between two ranges, such as 03126, are not in the table.
    general << CodeRange(3057, 3078) << "03085"
            << "03088" << CodeRange(3089, 3093) << CodeRange(3101, 3108) << CodeRange(3120, 3125) << CodeRange(3127, 3134);
    general << QStringList{"03180", "04104", "06003", "07002", "17010", "19015", "19016", "19017", "19018",
                           "20010", "20013", "20015", "20031", "40003", "40004", "40005", "40010", "40148",
                           "40167", "41045", "41046", "41047", "41095", "41101", "60085", "60086"};

    QStringList lines;
    for (const QString& code : familyDoctorOnly)
        lines << code + QStringLiteral("=P02");
    for (const QString& code : withRehabilitation)
        lines << code + QStringLiteral("=P02, P15");
    for (const QString& code : general)
        lines << code + QStringLiteral("=P01, P02, P15");
    // Fixed-width codes: text order is ascending code order.
    lines.sort();
    INameValuePtr list = CoNameValue::Create();
    list->AssignFrom(lines);
    return list;
}

// Ranges are stored as plain text and not expanded here, so a reader has to split "H53, H54.2" at
// the comma and work out "I10-I50" itself. Each manipulation listed here also has an entry in
// CreateManipulationSpecialities, but not the reverse: "01018" has specialities and no diagnoses.
INameValuePtr CoTalonCodes::CreateManipulationDiagnoses()
{
    // Shared by 41045, 41046 and 41047, so an edit here changes the rule for all three.
    const QString thyroidToVessels = QStringLiteral("E03-E03.8, E10-E27, I10-I15, I25-I50, I60-I70.2");
    INameValuePtr list = CoNameValue::Create();
    list->SetValue(QStringLiteral("01016"), QStringLiteral("Z00.0"));
    list->SetValue(QStringLiteral("01061"), QStringLiteral("Z00.1"));
    list->SetValue(QStringLiteral("01062"), QStringLiteral("Z34"));
    list->SetValue(QStringLiteral("01063"), QStringLiteral("Z01.4"));
    list->SetValue(QStringLiteral("01064"), QStringLiteral("Z00.1"));
    list->SetValue(QStringLiteral("06003"), QStringLiteral("I10-I50"));
    list->SetValue(QStringLiteral("06004"), QStringLiteral("I10-I50"));
    list->SetValue(QStringLiteral("07002"), QStringLiteral("J44-J45"));
    list->SetValue(QStringLiteral("17010"), QStringLiteral("H53, H54.2"));
    list->SetValue(QStringLiteral("20070"), QStringLiteral("B35.1, L03.0, S60.1, S61.1"));
    list->SetValue(QStringLiteral("40010"), QStringLiteral("D45-D89, M16, M47, Z34"));
    list->SetValue(QStringLiteral("40148"),
                   QStringLiteral("B15-B18, C00-C97, E10-E27, E79, E83, I10-I15, I25-I50, K71-K74, M30-M34, "
                                  "N04-N11, N18-N30, N40, T66, Z34"));
    list->SetValue(QStringLiteral("41045"), thyroidToVessels);
    list->SetValue(QStringLiteral("41046"), thyroidToVessels);
    list->SetValue(QStringLiteral("41047"), thyroidToVessels);
    list->SetValue(QStringLiteral("41095"), QStringLiteral("E10-E14, E23.2, I10-I15, Z34"));
    list->SetValue(QStringLiteral("41101"), QStringLiteral("E10-E14"));
    list->SetValue(QStringLiteral("60086"),
                   QStringLiteral("B20-B24, C00-C97, D37-D48, G05, G12, G13, G54.6, G55.0, G60.0, G61.0, G63.1, "
                                  "G70, G95.1, G95.2, G99.2, I50, I69, K22.2, L89, T91.3"));
    return list;
}

// Without a blank, index 0 is already "Kurzemes" with code "10". Code "11" is skipped, so index 1
// is "12"; take the code from the value, not from the index.
INameValuePtr CoTalonCodes::CreateTerritories()
{
    return ListOf({{u"10", u"Kurzemes"}, {u"12", u"Rīgas"}, {u"13", u"Zemgales"}, {u"14", u"Vidzemes"}, {u"15", u"Latgales"}},
                  Blank::First);
}

// The tables do not use one another, so the order of these lines is free. A second run replaces
// the eleven pointers with new lists and leaves TalonManipulations and its flag as they were.
void CreateTalonCodeTables()
{
    TalonPayers = CoTalonCodes::CreatePayers();
    TalonInsurers = CoTalonCodes::CreateInsurers();
    TalonPatientGroups = CoTalonCodes::CreatePatientGroups();
    TalonEForms = CoTalonCodes::CreateEForms();
    TalonUnitTypes = CoTalonCodes::CreateUnitTypes();
    TalonAssistanceTypes = CoTalonCodes::CreateAssistanceTypes();
    TalonEpisodeTypes = CoTalonCodes::CreateEpisodeTypes();
    TalonSpecialities = CoTalonCodes::CreateSpecialities();
    TalonManipulationSpecialities = CoTalonCodes::CreateManipulationSpecialities();
    TalonManipulationDiagnoses = CoTalonCodes::CreateManipulationDiagnoses();
    TalonTerritories = CoTalonCodes::CreateTerritories();
}

void ReleaseTalonCodeTables()
{
    // The loop runs over addresses so that reset acts on the variables themselves; a list of the
    // pointers by value would clear copies and leave the tables in place.
    for (INameValuePtr* table : {&TalonPayers, &TalonInsurers, &TalonPatientGroups, &TalonEForms, &TalonUnitTypes,
                                 &TalonAssistanceTypes, &TalonEpisodeTypes, &TalonSpecialities, &TalonManipulations,
                                 &TalonManipulationSpecialities, &TalonManipulationDiagnoses, &TalonTerritories})
        table->reset();
    // Belongs to the reset above: were the flag still true, the next EnsureTalonManipulations
    // would return at once and leave TalonManipulations null.
    g_manipulationsCreated = false;
}

void EnsureTalonManipulations()
{
    if (g_manipulationsCreated)
        return;
    TalonManipulations = CoTalonCodes::CreateManipulations();
    // Set after the assignment, so an exception from a missing resource leaves it false and the
    // next call tries again. A read that only warned still returns a list and sets the flag, so it
    // is not repeated until ReleaseTalonCodeTables.
    g_manipulationsCreated = true;
}

} // namespace qor
