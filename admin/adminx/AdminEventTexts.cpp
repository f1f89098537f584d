/*
 * Turns the short codes of stored admin events into readable lines. The description comes from a
 * table of formats, searched by code, whose placeholders are filled with the event's names and,
 * for some codes, with a text made from its extra number. The code for access levels of a casebook
 * is handled before the table, because its format depends on that number.
 */
#include "AdminEventTexts.h"

#include "Captions.h"

namespace qor {

namespace {

// What fills the third %s of an event's text.
enum class TExtra { None, YesNo, Module };

// A row ties an event code to its format. The extra kind decides the arguments: None passes both
// names, YesNo adds a third text, and Module passes the first name and the module's caption in
// place of the second name.
struct TEventText {
    const char* code;
    const char* text;
    TExtra extra;
};

// The number of %s must suit the extra kind: up to two for None and Module, three for YesNo. A
// code should occur once, as the search stops at the first match.
constexpr TEventText kEventTexts[] = {
    {"AccU", "User=%s, Accesslevel=%s", TExtra::None},
    {"JUni", "Casebook=%s, Unit=%s", TExtra::None},
    {"UUni", "Unit=%s, User=%s, Administrator=%s", TExtra::YesNo},
    {"JSha", "Casebook=%s, Share=%s", TExtra::None},
    {"PAcc", "Plugin report=%s, Accesslevel=%s", TExtra::None},
    {"WAcc", "Waiting list=%s, Accesslevel=%s", TExtra::None},
    {"TAcc", "Time manager unit access=%s, Accesslevel=%s", TExtra::None},
    {"TPAc", "User=%s, Time manager private access=%s", TExtra::None},
    {"ShMo", "Share=%s, Module=%s", TExtra::Module},
    {"JMod", "Casebook=%s, Module=%s", TExtra::Module},
    {"MsgT", "Message type=%s, Setting=%s, Value=%s", TExtra::YesNo},
    {"JUPr", "Casebook=%s", TExtra::None},
    {"MUPr", "Casebook=%s, Module=%s", TExtra::Module},
    // The registers' events.
    {"MeaL", "Procedure register=%s", TExtra::None},
    {"MeaI", "Procedure=%s, Procedure register=%s", TExtra::None},
    {"DiaL", "Diagnoses register=%s", TExtra::None},
    {"DiaF", "Folder=%s, Diagnoses register=%s", TExtra::None},
    {"DiaI", "Diagnosis=%s, Diagnoses register=%s", TExtra::None},
    {"HIsL", "Health issues register=%s", TExtra::None},
    {"HIsI", "Health issue=%s, Health issues register=%s", TExtra::None},
    {"RadC", "Radiology catalog=%s", TExtra::None},
    {"RadI", "Radiology item=%s, Radiology catalog=%s", TExtra::None},
    {"AReg", "Aid/Provision register=%s", TExtra::None},
    {"AArt", "Article=%s", TExtra::None},
    {"DReg", "Drug register=%s", TExtra::None},
    {"DFrm", "Drug form=%s", TExtra::None},
    {"DDos", "Short dosage=%s", TExtra::None},
    {"Vacc", "Vaccine=%s", TExtra::None},
    {"DTpl", "Document template=%s", TExtra::None},
    {"DGrp", "Document template group=%s, Casebook=%s", TExtra::None},
    {"DGrT", "Document template group=%s, Document template=%s", TExtra::None},
    {"MTpl", "Measurement template=%s, Casebook=%s", TExtra::None},
    {"SItm", "Status check template=%s, Item=%s", TExtra::None},
    {"ExPr", "External printout=%s", TExtra::None},
    {"JSta", "Casebook=%s, Status check template=%s", TExtra::None},
    {"JCon", "Casebook=%s, Contact type=%s", TExtra::None},
    {"JMea", "Casebook=%s, Procedure register=%s", TExtra::None},
    {"JHIs", "Casebook=%s, Health issues register=%s", TExtra::None},
    {"JDia", "Casebook=%s, Diagnoses register=%s", TExtra::None},
    {"JSym", "Casebook=%s, Symbol=%s", TExtra::None},
};

// Not translated, unlike the function of the same name declared in EditAccessLevel.h. Including
// that header here would make the call in AdminEventDescription ambiguous.
QString AccessTypeText(int accessType)
{
    switch (accessType) {
    case 1:
        return QStringLiteral("Read");
    case 2:
        return QStringLiteral("Delegated write");
    case 3:
        return QStringLiteral("Write");
    default:
        return {};
    }
}

// The format with its %s filled by the arguments in order; arguments beyond them are unused.
QString Filled(const char* format, const QStringList& arguments)
{
    // A format with n placeholders splits into n + 1 parts. "Share=%s, Module=%s" gives "Share=",
    // ", Module=" and an empty last part.
    const QStringList parts = QString::fromLatin1(format).split(QLatin1String("%s"));
    QString text = parts.first();
    // An argument goes before each part after the first. value() gives an empty string when
    // arguments run out, and a %s inside a name stays as it is because the format was split
    // beforehand.
    for (qsizetype index = 1; index < parts.size(); ++index)
        text += arguments.value(index - 1) + parts.at(index);
    return text;
}

} // namespace

// The comparison is case-sensitive, so "i" gives an empty text.
QString AdminEventActionText(const QString& action)
{
    if (action == QLatin1String("I"))
        return QStringLiteral("Add");
    if (action == QLatin1String("D"))
        return QStringLiteral("Delete");
    if (action == QLatin1String("M"))
        return QStringLiteral("Change");
    return {};
}

QString AdminEventDescription(const QString& code, const QString& name1, const QString& name2, int extra1)
{
    // 0 means that no access type was recorded, so that part is left out. With names A and B and
    // extra1 2 the line is "Casebook=A, Accesslevel=B, Access type=Delegated write".
    if (code == QLatin1String("JAcc"))
        return extra1 == 0 ? Filled("Casebook=%s, Accesslevel=%s", {name1, name2})
                           : Filled("Casebook=%s, Accesslevel=%s, Access type=%s", {name1, name2, AccessTypeText(extra1)});
    for (const TEventText& event : kEventTexts) {
        if (code != QLatin1String(event.code))
            continue;
        switch (event.extra) {
        case TExtra::None:
            return Filled(event.text, {name1, name2});
        case TExtra::YesNo:
            // Just 1 reads as Yes; other values, 0 among them, read as No.
            return Filled(event.text, {name1, name2, extra1 == 1 ? QStringLiteral("Yes") : QStringLiteral("No")});
        case TExtra::Module:
            // name2 is not used here: the caption found from extra1 takes the second placeholder.
            return Filled(event.text, {name1, JournalModuleCaption(extra1)});
        }
    }
    return {};
}

} // namespace qor
