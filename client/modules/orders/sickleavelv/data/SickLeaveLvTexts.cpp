/*
 * Turns stored numbers and dates into display texts by looking them up in fixed tables. The public
 * functions pick a table and leave the range check and the translation to NameOf, which counts
 * from 1 while the arrays count from 0. DateInWords combines two such lookups with the year.
 */
#include "SickLeaveLvTexts.h"

#include <QCoreApplication>
#include <QDate>
#include <array>

namespace qor {

namespace {

// The position in a table is the stored value less one, so reordering entries changes what
// existing records show. The texts are also the translation keys, so rewording one detaches its
// translations.
constexpr std::array<const char*, 3> kWorkStatusNames = {"Go to work", "Disability continues", "Cannot decide"};

constexpr std::array<const char*, 12> kCauseNames = {
    "Tuberculosis",
    "Accident at work",
    "Car accident",
    "Quarantine",
    "Prosthetic care",
    "Rehabilitation",
    "Professional disability",
    "Other",
    "Outpatient childcare",
    "Inpatient childcare",
    "Pregnancy",
    "Delivery",
};

// With 31 entries here and 12 in the month tables, a valid date finds both of its words.
constexpr std::array<const char*, 31> kDayOrdinalsGenitive = {
    "pirma",
    "otra",
    "treša",
    "ceturta",
    "piekta",
    "sesta",
    "septita",
    "astota",
    "devita",
    "desmita",
    "vienpadsmita",
    "divpadsmita",
    "trispadsmita",
    "cetrpadsmita",
    "piecpadsmita",
    "sešpadsmita",
    "septinpadsmita",
    "astonpadsmita",
    "devinpadsmita",
    "divdesmita",
    "divdesmit pirma",
    "divdesmit otra",
    "divdesmit treša",
    "divdesmit ceturta",
    "divdesmit piekta",
    "divdesmit sesta",
    "divdesmit septita",
    "divdesmit astota",
    "divdesmit devita",
    "trisdesmita",
    "trisdesmit pirma",
};

constexpr std::array<const char*, 31> kDayOrdinalsDative = {
    "pirmajam",
    "otrajam",
    "trešajam",
    "ceturtajam",
    "piektajam",
    "sestajam",
    "septitajam",
    "astotajam",
    "devitajam",
    "desmitajam",
    "vienpadsmitajam",
    "divpadsmitajam",
    "trispadsmitajam",
    "cetrpadmitajam",
    "piecpadsmitajam",
    "sešpadsmitajam",
    "septinpadsmitajam",
    "astonpadsmitajam",
    "devinpadsmitajam",
    "divdesmitajam",
    "divdesmit pirmajam",
    "divdesmit otrajam",
    "divdesmit trešajam",
    "divdesmit ceturtajam",
    "divdesmit piektajam",
    "divdesmit sestajam",
    "divdesmit septitajam",
    "divdesmit astotajam",
    "divdesmit devitajam",
    "trisdesmitajam",
    "trisdesmit pirmajam",
};

constexpr std::array<const char*, 12> kMonthNamesGenitive = {
    "janvara", "februara", "marta",     "aprila",  "maija",    "junija",
    "julija",  "augusta",  "septembra", "oktobra", "novembra", "decembra",
};

constexpr std::array<const char*, 12> kMonthNamesDative = {
    "janvarim", "februarim", "martam",     "aprilim",  "maijam",    "junijam",
    "julijam",  "augustam",  "septembrim", "oktobrim", "novembrim", "decembrim",
};

template <std::size_t N>
QString NameOf(const std::array<const char*, N>& names, int value)
{
    // The check comes before the subtraction, because 0 would otherwise turn into a huge unsigned
    // index.
    if (value < 1 || value > int(N))
        return {};
    // Translating at the lookup, not in the table, lets the language installed at that moment
    // apply.
    return QCoreApplication::translate("SickLeaveLv", names[std::size_t(value - 1)]);
}

} // namespace

QString WorkStatusName(int workStatus)
{
    return NameOf(kWorkStatusNames, workStatus);
}

QString SickLeaveCauseName(int cause)
{
    return NameOf(kCauseNames, cause);
}

QString DateInWords(const QDate& date, DateCase wordCase)
{
    if (!date.isValid())
        return {};
    const bool dative = wordCase == DateCase::Dative;
    // A translation of this format must keep %d, %s and %s in this order, as asprintf matches them
    // to the arguments by position.
    const QString format = QCoreApplication::translate("SickLeaveLv", "%d g. %s %s");
    // asprintf reads %s as UTF-8, and the temporary byte arrays live until the call has ended. For
    // 5 March 2008 in the dative, entries 4 and 2 give "2008 g. piektajam martam".
    return QString::asprintf(format.toUtf8().constData(), date.year(),
                             NameOf(dative ? kDayOrdinalsDative : kDayOrdinalsGenitive, date.day()).toUtf8().constData(),
                             NameOf(dative ? kMonthNamesDative : kMonthNamesGenitive, date.month()).toUtf8().constData());
}

} // namespace qor
