/*
 * Keeps a fixed table of language codes with Swedish names and serves it in two ways. Create
 * copies it into a new sorted name-value list, with the Swedish name as the name and the code as
 * the value. IsLabelLanguage answers from a shorter list of marked codes, turning each into its
 * name through the same table, so a name is spelled in one place only. The tables are constants
 * and nothing is changed after start.
 */
#include "LanguageCodes.h"

#include <QStringView>

#include <algorithm>
#include <array>

namespace qor {

namespace {

// The views point at string literals, which live as long as the program, so copies of a view never
// dangle and the table can be built at compile time.
struct LanguageCode {
    QStringView code;
    QStringView name;
};

// The size is part of the type: extra rows do not compile, while missing ones would be filled with
// empty entries, so change the number along with the rows. Names must stay unique even when case
// is ignored, because SetValue replaces an existing line of the same name. The rows are not
// strictly in code order ("IK" stands before "ID"), so a binary search would not work here.
constexpr std::array<LanguageCode, 139> kLanguages{
    {{u"AA", u"afar"},         {u"AB", u"abchasiska"},   {u"AF", u"afrikaans"},     {u"AM", u"amhariska"},
     {u"AR", u"arabiska"},     {u"AS", u"assamesiska"},  {u"AY", u"aymara"},        {u"AZ", u"azeriska"},
     {u"BA", u"basjkiriska"},  {u"BE", u"vitryska"},     {u"BG", u"bulgariska"},    {u"BH", u"bihari"},
     {u"BI", u"bislama"},      {u"BN", u"bengali"},      {u"BO", u"tibetanska"},    {u"BR", u"bretonska"},
     {u"CA", u"katalanska"},   {u"CO", u"korsikanska"},  {u"CS", u"tjeckiska"},     {u"CY", u"walesiska"},
     {u"DA", u"danska"},       {u"DE", u"tyska"},        {u"DZ", u"dzhongkha"},     {u"EL", u"grekiska"},
     {u"EN", u"engelska"},     {u"EO", u"esperanto"},    {u"ES", u"spanska"},       {u"ET", u"estniska"},
     {u"EU", u"baskiska"},     {u"FA", u"persiska"},     {u"FI", u"finska"},        {u"FJ", u"fiji"},
     {u"FO", u"färöiska"},     {u"FR", u"franska"},      {u"FY", u"frisiska"},      {u"GA", u"iriska"},
     {u"GD", u"gaeliska"},     {u"GL", u"galiciska"},    {u"GN", u"guarani"},       {u"GU", u"gujarati"},
     {u"HA", u"hausa"},        {u"HE", u"hebreiska"},    {u"HI", u"hindi"},         {u"HR", u"kroatiska"},
     {u"HU", u"ungerska"},     {u"HY", u"armeniska"},    {u"IA", u"interlingua"},   {u"IE", u"interlingue"},
     {u"IK", u"inupiak"},      {u"ID", u"indonesiska"},  {u"IS", u"isländska"},     {u"IT", u"italienska"},
     {u"IU", u"inuktitut"},    {u"JA", u"japanska"},     {u"JV", u"javanesiska"},   {u"KA", u"georgiska"},
     {u"KK", u"kazakiska"},    {u"KL", u"grönländska"},  {u"KM", u"kambodianska"},  {u"KN", u"kannada"},
     {u"KO", u"koreanska"},    {u"KS", u"kashmiri"},     {u"KU", u"kurdiska"},      {u"KY", u"kirgiziska"},
     {u"LA", u"latin"},        {u"LN", u"lingala"},      {u"LO", u"laotiska"},      {u"LT", u"litauiska"},
     {u"LV", u"lettiska"},     {u"MG", u"madagaskiska"}, {u"MI", u"maori"},         {u"MK", u"makedonska"},
     {u"ML", u"mayalam"},      {u"MN", u"mongoliska"},   {u"MO", u"moldaviska"},    {u"MR", u"marathi"},
     {u"MS", u"malajiska"},    {u"MT", u"maltesiska"},   {u"MY", u"burmesiska"},    {u"NA", u"nauriska"},
     {u"NE", u"nepalesiska"},  {u"NL", u"nederländska"}, {u"NO", u"norska"},        {u"OC", u"occitanska"},
     {u"OM", u"afan (oromo)"}, {u"OR", u"oriya"},        {u"PA", u"punjabi"},       {u"PL", u"polska"},
     {u"PS", u"pashto"},       {u"PT", u"portugisiska"}, {u"QU", u"quechua"},       {u"RM", u"rätoromanska"},
     {u"RN", u"kurundi"},      {u"RO", u"rumänska"},     {u"RU", u"ryska"},         {u"RW", u"kinyarwanda"},
     {u"SA", u"sanskrit"},     {u"SD", u"sindhi"},       {u"SG", u"sangho"},        {u"SH", u"serbokroatiska"},
     {u"SI", u"singalesiska"}, {u"SK", u"slovakiska"},   {u"SL", u"slovenska"},     {u"SM", u"samoiska"},
     {u"SN", u"shona"},        {u"SO", u"somaliska"},    {u"SQ", u"albanska"},      {u"SR", u"serbiska"},
     {u"SS", u"siswati"},      {u"ST", u"sesotho"},      {u"SU", u"sundanesiska"},  {u"SV", u"svenska"},
     {u"SW", u"swahili"},      {u"TA", u"tamil"},        {u"TE", u"telugu"},        {u"TG", u"tajik"},
     {u"TH", u"thailändska"},  {u"TI", u"tigrinja"},     {u"TK", u"turkmenska"},    {u"TL", u"tagalog"},
     {u"TN", u"setswana"},     {u"TO", u"tonganska"},    {u"TR", u"turkiska"},      {u"TS", u"tsonga"},
     {u"TT", u"tatariska"},    {u"TW", u"twi"},          {u"UG", u"uiguriska"},     {u"UK", u"ukrainska"},
     {u"UR", u"urdu"},         {u"UZ", u"uzbekiska"},    {u"VI", u"vietnamesiska"}, {u"VO", u"volapük"},
     {u"WO", u"wolof"},        {u"XH", u"xhosa"},        {u"YI", u"jiddisch"},      {u"YO", u"yoruba"},
     {u"ZA", u"zhuang"},       {u"ZH", u"kinesiska"},    {u"ZU", u"zulu"}}};

// The codes of the languages marked with an icon.
constexpr std::array<QStringView, 23> kMarkedCodes{u"AM", u"AR", u"CS", u"DE", u"EL", u"EN", u"ES", u"FA",
                                                   u"FI", u"FR", u"HU", u"IT", u"KU", u"PL", u"RO", u"RU",
                                                   u"SH", u"SO", u"SQ", u"TI", u"TR", u"VI", u"ZH"};

// Gives an empty view for an unknown code. Since an empty view equals an empty string, a marked
// code without a table row would make IsLabelLanguage accept empty text; every code in
// kMarkedCodes therefore needs its row above.
QStringView NameOfCode(QStringView code)
{
    const auto found = std::find_if(kLanguages.begin(), kLanguages.end(),
                                    [code](const LanguageCode& language) { return language.code == code; });
    return found == kLanguages.end() ? QStringView() : found->name;
}

} // namespace

INameValuePtr CoLanguageCodes::Create()
{
    INameValuePtr list = CoNameValue::Create();
    for (const LanguageCode& language : kLanguages)
        list->SetValue(language.name.toString(), language.code.toString());
    // Sorting is needed because the table follows the codes, not the names: "afar" comes first
    // there but ends up after "abchasiska" and "afan (oromo)".
    list->Sort();
    return list;
}

bool IsLabelLanguage(const QString& text)
{
    // Compares names, not codes, so "EN" is refused while "engelska" matches. Case counts here,
    // unlike in name lookups on the list from Create.
    return std::any_of(kMarkedCodes.begin(), kMarkedCodes.end(), [&text](QStringView code) { return NameOfCode(code) == text; });
}

} // namespace qor
