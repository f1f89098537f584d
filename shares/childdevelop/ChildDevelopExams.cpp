#include "ChildDevelopExams.h"

namespace qor::ChildDevelop {

namespace {

using enum CheckupGroup;

struct GroupInfo {
    const char16_t* caption;
    const char16_t* elementName;
    QStringList codes;
};

const QStringList kMotorCodes = {QString(), QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("M")};
const QStringList kSenseCodes = {QString(), QStringLiteral("0"), QStringLiteral("X")};
const QStringList kRUCodes = {QString(), QStringLiteral("R"), QStringLiteral("U")};

const GroupInfo kGroups[kGroupCount] = {
    {u"Grovmotorik", u"ThickMovement", kMotorCodes},
    {u"Finmotorik", u"FineMovement", kMotorCodes},
    {u"Kommunikation och lek", u"CommunicationAndPlay", kMotorCodes},
    {u"Kognitiv utveckling", u"SenceDevelopment", kMotorCodes},
    {u"Språk", u"Language", kSenseCodes},
    {u"Hörsel", u"Audio", kSenseCodes},
    {u"Syn", u"Vision", kSenseCodes},
    {u"R/U", u"RU", kRUCodes},
};

const GroupInfo& Info(CheckupGroup group)
{
    return kGroups[int(group) - 1];
}

struct ExamInfo {
    const char16_t* name;
    // The development items before the common tail of Language, Audio, Vision and R/U.
    QList<ExamGroupItems> development;
};

const QList<ExamInfo>& Exams()
{
    static const QList<ExamInfo> exams = {
        {u"4 veckor",
         {{ThickMovement, {QStringLiteral("Symmetrisk spontanmotorik")}},
          {CommunicationAndPlay, {QStringLiteral("Fixerar"), QStringLiteral("Följer bollen med blicken")}}}},
        {u"6-8 veckor",
         {{ThickMovement, {QStringLiteral("Håller upp huvudet i bukläge"), QStringLiteral("Öppnar händerna")}},
          {CommunicationAndPlay, {QStringLiteral("Svarsleende"), QStringLiteral("Svarsljud")}}}},
        {u"6 månader",
         {{ThickMovement, {QStringLiteral("Vänder runt"), QStringLiteral("Drar sig upp mot sittande")}},
          {FineMovement, {QStringLiteral("Flyttar föremål mellan händerna")}},
          {CommunicationAndPlay, {QStringLiteral("Tittar efter tappad leksak"), QStringLiteral("Jollrar nyanserat")}}}},
        {u"8 månader", {}},
        {u"10 månader",
         {{ThickMovement, {QStringLiteral("Reser sig, går utmed (möbler)")}},
          {FineMovement, {QStringLiteral("Pincettgrepp")}},
          {CommunicationAndPlay,
           {QStringLiteral("Förstår enstaka ord"), QStringLiteral("Leker tittut"),
            QStringLiteral("Slår två klossar mot varandra")}}}},
        {u"18 månader",
         {{ThickMovement, {QStringLiteral("Går säkert utan stöd")}},
          {FineMovement, {QStringLiteral("Bygger torn av 2-3 klossar"), QStringLiteral("Klotterritar")}},
          {CommunicationAndPlay,
           {QStringLiteral("Talar 8-10 ord"), QStringLiteral("Förstår fler än 8-10 ord"), QStringLiteral("Gömmalek")}},
          {SenceDevelopment, {QStringLiteral("Pekar ut kroppsdelar"), QStringLiteral("Hämtar föremål på uppmaning")}}}},
        {u"2,5-3 år",
         {{ThickMovement, {QStringLiteral("Hoppar på hela fotsulan"), QStringLiteral("Sparkar boll")}},
          {FineMovement, {QStringLiteral("Cirkelklotter")}},
          {CommunicationAndPlay,
           {QStringLiteral("Talar 2-3 ordsatser"), QStringLiteral("Lyssnar gärna på sagor"), QStringLiteral("Enkla rollekar")}},
          {SenceDevelopment, {QStringLiteral("Benämner och använder föremål")}}}},
        {u"4 år",
         {{ThickMovement, {QStringLiteral("Går balansgång")}},
          {FineMovement,
           {QStringLiteral("Ritar huvudfoting"), QStringLiteral("Trär pärlor på tråd"), QStringLiteral("Imiterar kors")}},
          {CommunicationAndPlay, {QStringLiteral("Förstår flerledade instruktioner"), QStringLiteral("Samleker")}},
          {SenceDevelopment, {QStringLiteral("Kan färger"), QStringLiteral("Räknar 3 föremål")}}}},
        {u"5-6 år",
         {{ThickMovement, {QStringLiteral("Står på ett ben 10-20 sekunder"), QStringLiteral("Hoppar på ett ben")}},
          {FineMovement, {QStringLiteral("Klipper cirkel"), QStringLiteral("Kopierar geometriska figurer")}},
          {CommunicationAndPlay,
           {QStringLiteral("Lyssnar och förstår berättelser utan bilder"), QStringLiteral("Berättar begripligt"),
            QStringLiteral("Leker med jämnåriga")}},
          {SenceDevelopment,
           {QStringLiteral("Räknar 10 fingrar"), QStringLiteral("Ritar människor med 5 detaljer"),
            QStringLiteral("Väntar på sin tur")}}}},
    };
    return exams;
}

// What every examination checks after its development items.
QList<ExamGroupItems> CommonTail()
{
    const QString right = QStringLiteral("Höger");
    const QString left = QStringLiteral("Vänster");
    return {{Language, {QStringLiteral(" ")}}, {Audio, {right, left}}, {Vision, {right, left}}, {RU, {QStringLiteral(" ")}}};
}

bool IsExamType(int examType)
{
    return examType >= 1 && examType <= kExamTypeCount;
}

} // namespace

QList<CheckupGroup> AllGroups()
{
    return {ThickMovement, FineMovement, CommunicationAndPlay, SenceDevelopment, Language, Audio, Vision, RU};
}

QString ExamTypeName(int examType)
{
    return IsExamType(examType) ? QString::fromUtf16(Exams()[examType - 1].name) : QString();
}

QString GroupCaption(int group)
{
    return group >= 1 && group <= kGroupCount ? GroupCaption(CheckupGroup(group)) : QString();
}

QString GroupCaption(CheckupGroup group)
{
    return QString::fromUtf16(Info(group).caption);
}

QString GroupHeading(CheckupGroup group)
{
    return GroupCaption(group) + u':';
}

QString GroupElementName(CheckupGroup group)
{
    return QString::fromUtf16(Info(group).elementName);
}

QStringList GroupResultCodes(CheckupGroup group)
{
    return Info(group).codes;
}

QString ReadResultCode(CheckupGroup group, const QString& value)
{
    if (value == QStringLiteral("O") && Info(group).codes.contains(QStringLiteral("0")))
        return QStringLiteral("0");
    return value;
}

QList<ExamGroupItems> ExamItems(int examType)
{
    if (!IsExamType(examType))
        return {};
    return Exams()[examType - 1].development + CommonTail();
}

int ExamItemCount(int examType)
{
    int count = 0;
    for (const ExamGroupItems& items : ExamItems(examType))
        count += int(items.names.size());
    return count;
}

bool WritesItemName(int examType, CheckupGroup group)
{
    return examType != 1 || (group != Language && group != RU);
}

} // namespace qor::ChildDevelop
