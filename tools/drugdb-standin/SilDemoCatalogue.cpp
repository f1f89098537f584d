/*
 * Builds the demo catalogue from constant tables of plain C strings and numbers. Demo() walks the
 * tables and hands each row to a SilCatalogue; AddDemoDrug expands one drug row into a drug, its
 * distributed drug, two articles and usually a FASS text. Rows refer to each other by position or
 * code: a drug's number is its place in kDrugs counted from 1, and its ids, article numbers and
 * interactions all derive from that number. New drugs therefore belong at the end of the table,
 * since an insertion in the middle shifts every later id and makes kInteractions point at other
 * substances.
 */
#include "SilCatalogue.h"

namespace qor::sil {

namespace {

// One row of kDrugs, from which AddDemoDrug derives every record of that drug. The codes in it
// must match rows of kForms, kAtcs, kLactationGroups and kPregnancyCategories; nothing checks this
// when the catalogue is built.
struct DemoDrug {
    const char* substance;
    const char* maker;
    const char* atcCode;
    const char* strength;
    // The number in the unit below, not normalised: 500 for "500 mg" but 1 for "1 g", so two
    // strengths compare only together with their units.
    float strengthNumeric;
    const char* unit;
    const char* formCode;
    // Both group ids together decide interchangeability: rows that agree in substance and strength
    // group count as twins in AddDemoDrug.
    int substanceGroupId;
    int strengthGroupId;
    bool recommended;
    const char* controlClass;
    const char* lactationGroup;
    const char* pregnancyCategory;
    // Units in the smaller of the two packs; the second article doubles it.
    int packSize;
    float price;
};

// Invented makers; substances and ATC codes as they are classified.
const DemoDrug kDrugs[] = {
    {"Paracetamol", "Fictia", "N02BE01", "500 mg", 500, "mg", "TABL", 1, 1, true, "", "II", "A", 20, 24.5f},
    {"Paracetamol", "Nordvik", "N02BE01", "500 mg", 500, "mg", "TABL", 1, 1, false, "", "II", "A", 20, 21.0f},
    {"Paracetamol", "Fictia", "N02BE01", "1 g", 1, "g", "TABL", 1, 2, false, "", "II", "A", 50, 68.0f},
    {"Ibuprofen", "Fictia", "M01AE01", "400 mg", 400, "mg", "TABL", 2, 3, true, "", "II", "C", 30, 45.0f},
    {"Warfarin", "Nordvik", "B01AA03", "2,5 mg", 2.5f, "mg", "TABL", 3, 4, false, "1", "II", "D", 100, 112.0f},
    {"Acetylsalicylsyra", "Fictia", "B01AC06", "75 mg", 75, "mg", "TABL", 4, 5, true, "", "III", "C", 100, 39.0f},
    {"Simvastatin", "Fictia", "C10AA01", "20 mg", 20, "mg", "TABL", 5, 6, true, "", "IVa", "D", 98, 52.0f},
    {"Klaritromycin", "Nordvik", "J01FA09", "500 mg", 500, "mg", "TABL", 6, 7, false, "", "II", "B:3", 14, 160.0f},
    {"Metoprolol", "Fictia", "C07AB02", "50 mg", 50, "mg", "DEPO", 7, 8, true, "", "II", "C", 100, 88.0f},
    {"Enalapril", "Nordvik", "C09AA02", "10 mg", 10, "mg", "TABL", 8, 9, false, "", "II", "D", 98, 61.0f},
    {"Omeprazol", "Fictia", "A02BC01", "20 mg", 20, "mg", "KAPS", 9, 10, true, "", "II", "B:3", 28, 47.0f},
    {"Sertralin", "Nordvik", "N06AB06", "50 mg", 50, "mg", "TABL", 10, 11, false, "", "II", "C", 30, 99.0f},
    {"Tramadol", "Fictia", "N02AX02", "50 mg", 50, "mg", "KAPS", 11, 12, false, "4", "II", "C", 20, 58.0f},
    {"Metformin", "Nordvik", "A10BA02", "500 mg", 500, "mg", "TABL", 12, 13, true, "", "II", "A", 100, 72.0f},
    {"Levotyroxin", "Fictia", "H03AA01", "100 mikrog", 100, "mikrog", "TABL", 13, 14, true, "", "I", "A", 100, 55.0f},
    {"Furosemid", "Nordvik", "C03CA01", "40 mg", 40, "mg", "TABL", 14, 15, false, "", "II", "C", 100, 49.0f},
    {"Citalopram", "Fictia", "N06AB04", "20 mg", 20, "mg", "TABL", 15, 16, false, "", "II", "C", 28, 63.0f},
    {"Prednisolon", "Nordvik", "H02AB06", "5 mg", 5, "mg", "TABL", 16, 17, false, "", "II", "C", 100, 44.0f},
    {"Amoxicillin", "Fictia", "J01CA04", "500 mg", 500, "mg", "KAPS", 17, 18, true, "", "II", "A", 20, 66.0f},
};

// Shared by lactation groups and pregnancy categories, whose info records take the same three
// values in the same order.
struct DemoClassText {
    const char* code;
    int seriousnessLevel;
    const char* text;
};

// The level does not rise with the row: III has 3, while IVa and IVb, where knowledge is lacking,
// have 2. Sort by seriousnessLevel and not by position when severity matters.
const DemoClassText kLactationGroups[] = {
    {"I", 0, "Går inte över i bröstmjölk."},
    {"II", 1, "Går över i bröstmjölk; vid vanliga doser påverkas barnet sannolikt inte."},
    {"III", 3, "Går över i bröstmjölk i sådan mängd att barnet kan påverkas även vid vanliga doser."},
    {"IVa", 2, "Uppgift om övergång till bröstmjölk saknas."},
    {"IVb", 2, "Uppgifterna räcker inte för att bedöma risken för barnet."},
};

// Levels repeat across codes: B:1 and B:2 share 1, B:3 and C share 2. The code is thus the only
// unique key of a row.
const DemoClassText kPregnancyCategories[] = {
    {"A", 0, "Använt av många gravida utan tecken på skada på fostret."},
    {"B:1", 1, "Få erfarenheter hos gravida; djurstudier visar ingen ökad risk."},
    {"B:2", 1, "Få erfarenheter hos gravida; djurstudier saknas eller räcker inte."},
    {"B:3", 2, "Få erfarenheter hos gravida; djurstudier visar ökad risk för fosterskador."},
    {"C", 2, "Kan ge farmakologiska biverkningar hos fostret eller det nyfödda barnet."},
    {"D", 3, "Har gett ökad risk för fosterskador hos människa."},
};

// Regions by made-up ids.
const char* const kRegions[] = {"Stockholm", "Uppsala", "Västra Götaland", "Skåne", "Gotland"};

// Info is deduced from the member function passed in and Count from the array, so one loop fills
// both kinds of class text. The braces build an Info by position, which works only while the
// record begins with code, level and text in that order.
template <typename Info, std::size_t Count>
void AddClassTexts(SilCatalogue& catalogue, const DemoClassText (&texts)[Count], void (SilCatalogue::*add)(const Info&))
{
    for (const DemoClassText& entry : texts)
        (catalogue.*add)({QLatin1String(entry.code), entry.seriousnessLevel, QString::fromUtf8(entry.text)});
}

// One dosage form, giving a drug its form text and group and the catalogue its DrugForm entry;
// plural also serves as the pack size unit of the articles.
struct DemoForm {
    const char* code;
    const char* text;
    int groupId;
    const char* unit;
    const char* plural;
};

// The first row doubles as the fallback of FormOf, so TABL has to stay on top.
const DemoForm kForms[] = {
    {"TABL", "Tablett", 1, "tablett", "tabletter"},
    {"DEPO", "Depottablett", 2, "tablett", "tabletter"},
    {"KAPS", "Kapsel, hård", 3, "kapsel", "kapslar"},
};

// Two levels of the ATC tree are listed: three-character groups with 2 and seven-character
// substances with 5. Each code used in kDrugs has a row here, and so does its group; "B01AA03" for
// warfarin, for instance, sits under "B01". A drug with a new code needs both rows to keep that
// true.
const Atc kAtcs[] = {
    {QStringLiteral("A02"), 2, QStringLiteral("Medel vid syrarelaterade symtom")},
    {QStringLiteral("A02BC01"), 5, QStringLiteral("Omeprazol")},
    {QStringLiteral("A10"), 2, QStringLiteral("Diabetesmedel")},
    {QStringLiteral("A10BA02"), 5, QStringLiteral("Metformin")},
    {QStringLiteral("B01"), 2, QStringLiteral("Antitrombotiska medel")},
    {QStringLiteral("B01AA03"), 5, QStringLiteral("Warfarin")},
    {QStringLiteral("B01AC06"), 5, QStringLiteral("Acetylsalicylsyra")},
    {QStringLiteral("C03"), 2, QStringLiteral("Diuretika")},
    {QStringLiteral("C03CA01"), 5, QStringLiteral("Furosemid")},
    {QStringLiteral("C07"), 2, QStringLiteral("Beta-receptorblockerande medel")},
    {QStringLiteral("C07AB02"), 5, QStringLiteral("Metoprolol")},
    {QStringLiteral("C09"), 2, QStringLiteral("Medel som påverkar renin-angiotensinsystemet")},
    {QStringLiteral("C09AA02"), 5, QStringLiteral("Enalapril")},
    {QStringLiteral("C10"), 2, QStringLiteral("Lipidmodifierande medel")},
    {QStringLiteral("C10AA01"), 5, QStringLiteral("Simvastatin")},
    {QStringLiteral("H02"), 2, QStringLiteral("Kortikosteroider för systemiskt bruk")},
    {QStringLiteral("H02AB06"), 5, QStringLiteral("Prednisolon")},
    {QStringLiteral("H03"), 2, QStringLiteral("Tyreoideamedel")},
    {QStringLiteral("H03AA01"), 5, QStringLiteral("Levotyroxinnatrium")},
    {QStringLiteral("J01"), 2, QStringLiteral("Antibakteriella medel för systemiskt bruk")},
    {QStringLiteral("J01CA04"), 5, QStringLiteral("Amoxicillin")},
    {QStringLiteral("J01FA09"), 5, QStringLiteral("Klaritromycin")},
    {QStringLiteral("M01"), 2, QStringLiteral("Antiinflammatoriska och antireumatiska medel")},
    {QStringLiteral("M01AE01"), 5, QStringLiteral("Ibuprofen")},
    {QStringLiteral("N02"), 2, QStringLiteral("Analgetika")},
    {QStringLiteral("N02AX02"), 5, QStringLiteral("Tramadol")},
    {QStringLiteral("N02BE01"), 5, QStringLiteral("Paracetamol")},
    {QStringLiteral("N06"), 2, QStringLiteral("Psykoanaleptika")},
    {QStringLiteral("N06AB04"), 5, QStringLiteral("Citalopram")},
    {QStringLiteral("N06AB06"), 5, QStringLiteral("Sertralin")},
};

// A pair of drugs given by number. The pair has no direction for interactionStatus, which
// AddDemoDrug sets for a drug on either side.
struct DemoInteraction {
    int firstDrug; // numbers of kDrugs, from 1
    int secondDrug;
    const char* severity;
    int grade;
    const char* effect;
    const char* advice; // empty: one section only
};

// Row order gives the interaction ids, counted from 1 in Demo(), so appending keeps existing ids
// stable. The first row, {5, 4}, joins warfarin and ibuprofen, the fifth and fourth rows of
// kDrugs.
const DemoInteraction kInteractions[] = {
    {5, 4, "D", 4, "Increased risk of bleeding.", "Avoid the combination; choose paracetamol for pain."},
    {5, 6, "D", 4, "Increased risk of bleeding.", "Combine only where indicated and monitor INR."},
    {7, 8, "D", 3, "Raised simvastatin levels with a risk of myopathy.", "Pause simvastatin during the course."},
    {12, 13, "D", 3, "Risk of serotonin syndrome.", ""},
    {10, 4, "C", 4, "Weakened antihypertensive effect, risk of reduced kidney function.", "Monitor blood pressure."},
    {17, 11, "C", 2, "Raised citalopram levels.", ""},
    {5, 1, "B", 2, "Regular high doses may raise INR.", ""},
    {14, 16, "B", 1, "Possible change of glucose control.", ""},
    {15, 11, "A", 1, "Absorption of levothyroxine may decrease.", ""},
    {9, 10, "C", 1, "Additive lowering of blood pressure.", ""},
    {18, 6, "C", 2, "Increased risk of gastrointestinal ulcer.", ""},
    {7, 5, "C", 2, "The anticoagulant effect may increase.", "Check INR when starting."},
};

QString DrugIdOf(int number)
{
    // Pads the number with zeros to ten digits after the prefix, so ids have a fixed length of 14:
    // number 5 becomes "20010000000005".
    return QStringLiteral("2001%1").arg(number, 10, 10, QLatin1Char('0'));
}
QString NplIdOf(int number)
{
    // Same padding under another prefix, so a drug's NPL id never equals its drug id: number 5
    // becomes "19990000000005".
    return QStringLiteral("1999%1").arg(number, 10, 10, QLatin1Char('0'));
}

const DemoForm& FormOf(const QString& code)
{
    // A linear scan is enough for three rows. The result refers into the constant table, so it
    // stays valid after the call.
    for (const DemoForm& form : kForms)
        if (code == QLatin1String(form.code))
            return form;
    // An unknown code yields the tablet form instead of an error, so a misspelt formCode in kDrugs
    // shows up only as a wrong form.
    return kForms[0];
}

QString FassHtml(const QString& tradeName, const DemoDrug& demo)
{
    // The three values go in through a single arg() call, which replaces the markers in one pass,
    // so a percent sign inside a value is not taken for a marker. The trade name is escaped
    // because it lands in markup. The named anchors mark the pregnancy and lactation sections.
    return QStringLiteral("<html><body><h1>%1</h1><p>Demo product text of the stand-in catalogue.</p>"
                          "<h2><a name=\"rubrik-GRA\"></a>Graviditet</h2><p>Category %2.</p>"
                          "<h2><a name=\"rubrik-AMN\"></a>Amning</h2><p>Group %3.</p></body></html>")
        .arg(tradeName.toHtmlEscaped(), QLatin1String(demo.pregnancyCategory), QLatin1String(demo.lactationGroup));
}

// Number must be the row's place in kDrugs from 1, because kInteractions is searched by it and all
// ids are made from it. The drug is completed first, since the distributed drug, articles and FASS
// text copy fields from it.
void AddDemoDrug(SilCatalogue& catalogue, int number, const DemoDrug& demo)
{
    const DemoForm& form = FormOf(QLatin1String(demo.formCode));
    const QString tradeName = QStringLiteral("%1 %2").arg(QLatin1String(demo.substance), QLatin1String(demo.maker));
    const QString maker = QStringLiteral("%1 Pharma AB").arg(QLatin1String(demo.maker));
    Drug drug;
    drug.controlClassCode = QLatin1String(demo.controlClass);
    // Taken from the form found, not from the row, so code, text and group agree even when FormOf
    // fell back.
    drug.drugFormCode = QLatin1String(form.code);
    drug.drugFormTextSv = QString::fromUtf8(form.text);
    drug.drugId = DrugIdOf(number);
    drug.hasRecommendedArticle = demo.recommended;
    drug.interactionStatus = 0;
    drug.lactationGroup = QLatin1String(demo.lactationGroup);
    drug.pregnancyCategory = QLatin1String(demo.pregnancyCategory);
    drug.pharmaceuticalFormGroupId = form.groupId;
    drug.pharmaceuticalFormGroupName = drug.drugFormTextSv;
    drug.strengthGroupId = demo.strengthGroupId;
    drug.strengthGroupName = QString::fromUtf8(demo.strength);
    drug.strengthNumeric = demo.strengthNumeric;
    drug.strengthNumericUnit = QLatin1String(demo.unit);
    drug.strengthText = QString::fromUtf8(demo.strength);
    drug.substanceGroupId = demo.substanceGroupId;
    drug.substanceGroupName = QLatin1String(demo.substance);
    drug.tradeName = tradeName;
    // The status is 1 when the drug stands on either side of any row, otherwise 0. Warfarin (5)
    // gets 1; amoxicillin (19) occurs in no row and keeps 0.
    for (const DemoInteraction& interaction : kInteractions)
        if (interaction.firstDrug == number || interaction.secondDrug == number)
            drug.interactionStatus = 1;

    // The scan covers the whole table and so counts the drug itself, hence "more than 1". Drugs 1
    // and 2 share groups 1 and 1 and are twins; drug 3 is the same substance but strength group 2,
    // so it stays alone.
    const bool hasTwin = std::count_if(std::begin(kDrugs), std::end(kDrugs), [&](const DemoDrug& other) {
                             return other.substanceGroupId == demo.substanceGroupId &&
                                    other.strengthGroupId == demo.strengthGroupId;
                         }) > 1;
    drug.interchangeableFlag = hasTwin ? QStringLiteral("Y") : QStringLiteral("N");
    // Filled by position, with many neighbouring strings: two swapped values would still compile.
    // The interchangeable flag has to be set before this point because it is copied here.
    const DistributedDrug distributed{drug.drugFormCode,
                                      drug.drugFormTextSv,
                                      drug.drugId,
                                      demo.recommended,
                                      drug.interchangeableFlag,
                                      maker,
                                      NplIdOf(number),
                                      demo.strengthNumeric,
                                      drug.strengthNumericUnit,
                                      drug.strengthText,
                                      tradeName};

    QList<DrugArticle> articles;
    // Two packs for each drug, the second twice the size of the first. Only the first can be
    // recommended or have an LFN price; the second gets 0 for both LFN prices.
    for (int pack = 1; pack <= 2; ++pack) {
        DrugArticle article;
        // The last digit is the pack and the digits before it the drug: drug 5 has articles 100051
        // and 100052. This stays unique while there are fewer than ten packs.
        article.articleNo = QString::number(100000 + number * 10 + pack);
        article.distributedTradeName = tradeName;
        article.drugId = drug.drugId;
        article.isRecommended = demo.recommended && pack == 1;
        article.lfnPriceAupPrescription = pack == 1 ? demo.price : 0;
        // For drug 1 the first pack costs 24.5, which gives 19.6 here.
        article.lfnPriceAupExclMoms = pack == 1 ? demo.price * 0.8f : 0;
        // One unit is one defined daily dose in the demo catalogue.
        article.dddPerPackage = float(demo.packSize * pack);
        // Gives simvastatin's smaller pack a reimbursement note, so the demo data holds one
        // article with a note and others without.
        if (pack == 1 && QLatin1String(demo.atcCode) == QLatin1String("C10AA01"))
            article.packageNoteLfn = QStringLiteral("Subventioneras endast för patienter med hög risk för hjärt-kärlsjukdom.");
        // Set for both packs, unlike the LFN prices, and grows with the size: warfarin at 112
        // gives 201.6 and 403.2.
        article.nplPriceAupPrescription = demo.price * float(pack) * 1.8f;
        article.nplId = distributed.nplId;
        // Uses the same number-and-pack scheme as articleNo: drug 5, pack 2 becomes
        // "20020000000052".
        article.nplPackId = QStringLiteral("2002%1").arg(number * 10 + pack, 10, 10, QLatin1Char('0'));
        article.packSizeNumeric = float(demo.packSize * pack);
        article.packSizeNumericUnit = QString::fromUtf8(form.plural);
        article.packSizeText = QString::number(demo.packSize * pack);
        article.packageText = pack == 1 ? QStringLiteral("Blister") : QStringLiteral("Burk");
        articles.append(article);
    }
    catalogue.AddDrug(drug, QLatin1String(demo.atcCode), distributed, articles);

    FassText text;
    text.atcCode = QLatin1String(demo.atcCode);
    text.characteristic = QStringLiteral("%1 %2").arg(drug.drugFormTextSv, drug.strengthText);
    text.drugForm = drug.drugFormTextSv;
    // Steps of ten leave room for further texts of the same drug; drug 1 uses 10 and 11.
    text.fassTextId = number * 10;
    // Tests the substance group, not the drug number: groups 1 and 2 are paracetamol and
    // ibuprofen, which are drugs 1 to 4.
    text.isPrescriptionRequired = !(demo.substanceGroupId == 1 || demo.substanceGroupId == 2);
    text.lactationGroup = drug.lactationGroup;
    text.manufacturerCompanyName = maker;
    text.pregnancyCategory = drug.pregnancyCategory;
    text.tradeName = tradeName;
    text.text = FassHtml(tradeName, demo);
    // Substance group 17 is amoxicillin, drug number 19, which is left without a text so that the
    // catalogue has a drug with none. Drug number 17 is citalopram, in group 15, and does get one.
    if (demo.substanceGroupId != 17)
        catalogue.AddFassText(drug.drugId, text);
    // The first drug has a second text, for the patient, with a form over two lines.
    if (number == 1) {
        // Reuses the record already filled, so fields not set again, such as maker and ATC code,
        // match the first text. The line breaks are written once as <br> and once as <BR>, which a
        // reader of these fields has to handle alike.
        text.fassTextId = number * 10 + 1;
        text.tradeName = tradeName + QStringLiteral("<br>filmdragerad");
        text.drugForm = QStringLiteral("Tablett<BR>filmdragerad");
        // Gets the plain trade name; the one with the break would be escaped and show the tag as
        // text in the heading.
        text.text = FassHtml(tradeName, demo);
        catalogue.AddFassText(drug.drugId, text);
    }
}

// Aids (assortment codes 22, 23, 26: alcohol) and provisions (24, 27) of invented makers.
struct DemoNoneDrugArticle {
    const char* articleNo;
    const char* name;
    const char* groupCode;
    const char* assortmentCode;
    const char* company;
    const char* package;
    float price;
    float sizeNum;
    const char* sizeUnit;
    const char* strength;
    // Empty for articles without a complement; only 740035 has one.
    const char* controlCode;
};

const DemoNoneDrugArticle kNoneDrugArticles[] = {
    {"740011", "Blodsockerstickor Exakt", "A12", "22", "Diagno Nord AB", "Burk med 50 stickor", 245.0f, 50, "st", "", ""},
    {"740028", "Insulinkanyl Fin", "A13", "23", "Diagno Nord AB", "Ask med 100 kanyler", 189.0f, 100, "st", "0,25 mm", ""},
    {"740035", "Desinfektionssprit", "A14", "26", "Kemilab Syd", "Flaska 250 ml", 59.0f, 250, "ml", "70 %", "09"},
    {"750019", "Sondnäring Standard", "B21", "24", "Nutria Väst", "Påse 500 ml", 72.0f, 500, "ml", "1 kcal/ml", ""},
    {"750026", "Glutenfritt mjöl", "B22", "27", "Nutria Väst", "Paket 1 kg", 48.0f, 1, "kg", "", ""},
};

} // namespace

SilCatalogue SilCatalogue::Demo()
{
    SilCatalogue catalogue;
    int number = 0;
    // The increment comes before the call, so the first row is number 1, as DemoDrugId and
    // kInteractions expect.
    for (const DemoDrug& demo : kDrugs)
        AddDemoDrug(catalogue, ++number, demo);
    for (const Atc& atc : kAtcs)
        catalogue.AddAtc(atc);
    // The first braces hold a list with a single unit entry for oral use; its singular and plural
    // come from the form row, and the form's text is passed twice.
    for (const DemoForm& form : kForms)
        catalogue.AddDrugForm(
            {{{QStringLiteral("oral"), QString::fromUtf8(form.unit), QString(), QString::fromUtf8(form.plural)}},
             QLatin1String(form.code),
             QString::fromUtf8(form.text),
             QString::fromUtf8(form.text)});
    AddClassTexts(catalogue, kLactationGroups, &SilCatalogue::AddLactationGroupInfo);
    AddClassTexts(catalogue, kPregnancyCategories, &SilCatalogue::AddPregnancyCategoryInfo);
    // Ids follow the table: Stockholm is 1 and Gotland 5, so reordering kRegions renumbers them.
    int regionId = 0;
    for (const char* region : kRegions)
        catalogue.AddRegion({++regionId, QString::fromUtf8(region)});
    // Filled by position in the record's own order, which starts with group code, name and article
    // number, unlike the order of the demo row.
    for (const DemoNoneDrugArticle& demo : kNoneDrugArticles)
        catalogue.AddNoneDrugArticle({QLatin1String(demo.groupCode), QString::fromUtf8(demo.name), QLatin1String(demo.articleNo),
                                      QLatin1String(demo.assortmentCode), QString::fromUtf8(demo.company),
                                      QStringLiteral("2030-12-31"), false, QString::fromUtf8(demo.package), demo.price,
                                      demo.sizeNum, QString(), QString::fromUtf8(demo.sizeUnit),
                                      QString::fromUtf8(demo.strength)},
                                     QLatin1String(demo.controlCode));
    int interactionId = 0;
    for (const DemoInteraction& demo : kInteractions) {
        // Each section is a text followed by its label. The effect always comes first, so a list
        // has one or two entries.
        QList<InteractionSection> sections{{QString::fromUtf8(demo.effect), QStringLiteral("Effect")}};
        // Looks at the first character, which is the terminator for "". The pointer is read
        // without a check, so a row must use "" and never a null pointer for missing advice.
        if (*demo.advice)
            sections.append({QString::fromUtf8(demo.advice), QStringLiteral("Advice")});
        catalogue.AddInteraction(
            {{demo.grade, {DrugIdOf(demo.firstDrug), DrugIdOf(demo.secondDrug)}, ++interactionId, QLatin1String(demo.severity)},
             sections});
    }
    return catalogue;
}

QString SilCatalogue::DemoDrugId(int number)
{
    // The number is not checked against the table: 20 gives a well-formed id that no demo drug
    // has.
    return DrugIdOf(number);
}

} // namespace qor::sil
