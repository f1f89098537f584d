/*
 * Turns ids and values of the console into display text, checks the link in an info text, and
 * tests and makes passwords. The term functions look ids up in fixed tables and throw for ids
 * without a name, while the link check reports to the user itself and returns false. In
 * ConsoleHelpers, GeneratePassword draws whole candidates and lets CountCharClasses decide whether
 * to keep one. No function keeps state between calls, apart from a pattern that is compiled once.
 */
#include "AdminRoutines.h"

#include "Error.h"
#include "MessageDialogs.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <iterator>

namespace qor {

namespace {

// Term usages 1 to 63 in id order; 17 and 19 have no name.
constexpr std::array<const char*, 63> kTermUsageNames = {"Relative types",
                                                         "Languages",
                                                         "Nationalities",
                                                         "Keywords",
                                                         "Keyword values",
                                                         "Patient code systems",
                                                         "Contact types",
                                                         "Family doctor status types",
                                                         "Document headlines",
                                                         "Economy code systems",
                                                         "User code systems",
                                                         "Waitinglist categories",
                                                         "Economy cancellation types",
                                                         "Economy refund types",
                                                         "Measurements",
                                                         "Measurement values",
                                                         "",
                                                         "Lab, Analysis categories",
                                                         "",
                                                         "Planner, reasons for cancellation",
                                                         "Vaccines administration",
                                                         "Vaccines locations",
                                                         "Address code system",
                                                         "School, reasons for absence",
                                                         "School absence reporter",
                                                         "Status check, Section types",
                                                         "Status check, Item types",
                                                         "Status check, Item values",
                                                         "Accident, Event",
                                                         "Accident, Body part",
                                                         "Accident, Scene of accident",
                                                         "Accident, Circumstance",
                                                         "Issue type",
                                                         "Medical advice, Given to",
                                                         "Medical advice, Given by",
                                                         "Optometry, Method",
                                                         "Heredity, Disease",
                                                         "Marital status types",
                                                         "Unit code systems",
                                                         "Case types",
                                                         "Patient title types",
                                                         "User code system values",
                                                         "Unit code system values",
                                                         "Address code system values",
                                                         "Patient code system values",
                                                         "Ophthalmology, Visual Acuity",
                                                         "Ophthalmology, Addition(SPH)",
                                                         "School, activity type",
                                                         "Group, categories",
                                                         "Inventory code sys values",
                                                         "Inventory code systems",
                                                         "Inventory, Form",
                                                         "Inventory, Category",
                                                         "Currency",
                                                         "Inventory, Medication class",
                                                         "Inventory, Route",
                                                         "Inventory, Price category",
                                                         "Inventory, Credit term",
                                                         "Inventory, Tracking",
                                                         "Inventory, Instruction",
                                                         "Inventory, Indication",
                                                         "Inventory, Stock reason",
                                                         "Inventory, Location"};

// Ids as in kTermUsageNames, counted from 1: 4 is "Keywords" and 15 "Measurements". Each of the
// eight has a companion usage in the table for its values, such as 5 for 4 and 16 for 15.
constexpr int kTermUsagesWithKeywords[] = {4, 6, 11, 15, 23, 27, 39, 51};

// 62 characters in three classes and none from the "other" class, which GeneratePassword relies on
// when it asks for three classes.
constexpr auto kPasswordAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

QString Translated(const char* text)
{
    // The context "AdminRoutines" is part of the lookup key of the translations; under another
    // context the texts would come back untranslated.
    return QCoreApplication::translate("AdminRoutines", text);
}

} // namespace

QString TermUsageName(int id)
{
    // Ids start at 1 and the array at 0, so id 4 reads entry 3, "Keywords". The range check has to
    // come before the cast to size_t, since id 0 would otherwise become a huge index.
    if (id >= 1 && id <= int(kTermUsageNames.size()))
        return Translated(kTermUsageNames[size_t(id - 1)]);
    // 1001 and 1002 lie far outside the table and are answered one by one; ids between 63 and 1001
    // reach the throw.
    if (id == 1001)
        return Translated("Visit type");
    if (id == 1002)
        return Translated("User Role");
    throw Exception(QStringLiteral("TermUsageID %1 not found").arg(id));
}

bool TermUsageHasKeywords(int id)
{
    // An unknown id gives false here, whereas TermUsageName throws for it.
    return std::find(std::begin(kTermUsagesWithKeywords), std::end(kTermUsagesWithKeywords), id) !=
           std::end(kTermUsagesWithKeywords);
}

QString TermTypeName(int id)
{
    switch (id) {
    case 1:
        return Translated("Weight");
    case 2:
        return Translated("Length");
    default:
        throw Exception(QStringLiteral("TermType %1 not found").arg(id));
    }
}

bool CheckInfoUrlSyntax(const QString& text)
{
    // A text without this exact, case-sensitive start counts as having no link and passes without
    // a message, an empty text included.
    if (!text.contains(QStringLiteral("<a href=")))
        return true;
    // The address must stand in double quotes: <a href="x">y</a> matches, <a href=x>y</a> does
    // not. The dot also matches line breaks, so a link may run over several lines. Being static,
    // the pattern is compiled on the first call that gets this far.
    static const QRegularExpression link(QStringLiteral("<a\\shref=\"(.*)\">\\s?(.*)</a>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    // The match is not anchored, so text before and after the link is accepted, and one
    // well-formed link is enough.
    if (link.match(text).hasMatch())
        return true;
    // The user has been told by the time false is returned, so a caller need not show a second
    // message.
    ShowMessageDlg(Translated("Info Url syntax not valid."), MsgDlgType::mtCustom, mbOK);
    return false;
}

QString FormatActiveName(bool active, const QString& name)
{
    // An active name is returned as it is, with any outer blanks; an inactive "Old " becomes
    // "[Old]".
    return active ? name : Translated("[") + name.trimmed() + Translated("]");
}

QString SortOrderText(int sortOrder)
{
    // Three zeros in front guarantee enough characters for right(3): 7 gives "0007" and then
    // "007". A number of four digits loses its first, so 1234 shows as "234". The equal width
    // makes 0 to 999 sort as text in number order.
    return (QStringLiteral("000") + QString::number(sortOrder)).right(3);
}

namespace ConsoleHelpers {

// Sets one flag per class and adds the flags up, so repeats do not count: "aab" gives 1, "Ab1"
// gives 3 and an empty text 0.
int CountCharClasses(const QString& text)
{
    bool upper = false, lower = false, digit = false, other = false;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // Characters from 256 up belong to no class. Letters such as "é" lie below 256 but outside
        // A to Z and a to z, so they count as other.
        if (code >= 256)
            continue;
        if (code >= 'A' && code <= 'Z')
            upper = true;
        else if (code >= 'a' && code <= 'z')
            lower = true;
        else if (code >= '0' && code <= '9')
            digit = true;
        else
            other = true;
    }
    return int(upper) + int(lower) + int(digit) + int(other);
}

bool HasCharInSet(const std::bitset<256>& set, const QString& text)
{
    // The comparison with 256 has to come first, because std::bitset::test throws
    // std::out_of_range for a position beyond the set. An empty text gives false.
    return std::any_of(text.begin(), text.end(), [&set](QChar c) { return c.unicode() < 256 && set.test(c.unicode()); });
}

// Draws a full candidate and throws it away as a whole when a class is missing, rather than
// patching in the missing character, which keeps each position equally random.
QString GeneratePassword(int length)
{
    const QString alphabet = QString::fromLatin1(kPasswordAlphabet);
    // Three classes need at least three characters; with a shorter target the outer loop would
    // never end. A length of 0 or below is raised to 3 too.
    const int target = std::max(length, 3);
    QString password;
    do {
        // Without the clear, a rejected candidate would already have its full length, the inner
        // loop would add nothing and the outer loop would repeat forever.
        password.clear();
        while (password.size() < target)
            password.append(alphabet.at(int(QRandomGenerator::system()->bounded(quint32(alphabet.size())))));
    } while (CountCharClasses(password) < 3);
    return password;
}

} // namespace ConsoleHelpers

} // namespace qor
