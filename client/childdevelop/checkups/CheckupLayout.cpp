/*
 * Holds the table of the nine check-ups and derives from it what a page needs: control names,
 * document names, combo choices and the rows with default values. BuildExams writes the table,
 * CheckupExams keeps the one copy, and FindCheckupExam turns a type into a position in it, so the
 * order of the entries and their type numbers must agree. A row stores little more than section,
 * item and caption; the methods of TCheckupRow work out the rest from these.
 */
#include "CheckupLayout.h"

namespace qor {

namespace {

using enum TCheckupSection;

// Middle part of each control name, between cmb, mem or chk and the item. Changing a prefix
// renames all controls of that section. The prefix also keeps equal items apart: "Ho" gives
// cmbHorsHo for hearing and cmbSynHo for vision. Within one section of a page the items must
// differ, or two controls would share a name.
QString SectionPrefix(TCheckupSection section)
{
    switch (section) {
    case ThickMovement: return QStringLiteral("Grov");
    case FineMovement: return QStringLiteral("Fin");
    case CommunicationAndPlay: return QStringLiteral("Kom");
    case SenceDevelopment: return QStringLiteral("Kog");
    case Language: return QStringLiteral("Spr");
    case Audio: return QStringLiteral("Hors");
    case Vision: return QStringLiteral("Syn");
    case RU: return QStringLiteral("Ru");
    }
    // Reached only by a value outside the enumeration, as each section has its case above.
    return QString();
}

// A first gross-motor row whose remark box is named chkGrov<Item>Remark.
TCheckupRow FirstGross(const QString& item, const QString& caption)
{
    // The true sets remarkAfterItem, which affects nothing but the remark box's name. Types 5, 7
    // and 9 open with a plain ThickMovement row instead, so their first box is named the other way
    // round, as in chkGrovRemarkRes.
    return {ThickMovement, item, caption, true};
}

// Language, hearing, vision and R/U, the same on every page.
QList<TCheckupRow> CommonTail()
{
    // An empty item leaves the bare prefix as the name, as in cmbSpr and cmbRu. The first five
    // rows take a default value; the R/U row does not.
    return {
        {Language, QString(), QStringLiteral("Språk")},
        {Audio, QStringLiteral("Ho"), QStringLiteral("Höger")},
        {Audio, QStringLiteral("Va"), QStringLiteral("Vänster")},
        {Vision, QStringLiteral("Ho"), QStringLiteral("Höger")},
        {Vision, QStringLiteral("Va"), QStringLiteral("Vänster")},
        {RU, QString(), QStringLiteral("R/U")},
    };
}

TCheckupExam Exam(int examType, const QString& name, const QString& settingsKey, QList<TCheckupRow> development)
{
    // The tail is appended after the development rows, and this order carries through to the page
    // and to DefaultRows.
    return {examType, name, settingsKey, development + CommonTail()};
}

QList<TCheckupExam> BuildExams()
{
    // The entries must run from type 1 to 9 without a gap, because FindCheckupExam uses the type
    // minus one as the index. Type 4 has no development rows, so its page consists of the six
    // common rows. Moving or inserting a row also shifts the positions in DefaultRows, and with
    // them which default value each row receives.
    return {
        Exam(1, QStringLiteral("4 veckor"), QStringLiteral("FourWeekValues"),
             {FirstGross(QStringLiteral("Sym"), QStringLiteral("Symmetrisk spontanmotorik")),
              {CommunicationAndPlay, QStringLiteral("Fix"), QStringLiteral("Fixerar")},
              {CommunicationAndPlay, QStringLiteral("Fol"), QStringLiteral("Följer bollen med blicken")}}),
        Exam(2, QStringLiteral("6-8 veckor"), QStringLiteral("SixEightWeekValues"),
             {FirstGross(QStringLiteral("Hall"), QStringLiteral("Håller upp huvudet i bukläge")),
              {ThickMovement, QStringLiteral("Opp"), QStringLiteral("Öppnar händerna")},
              {CommunicationAndPlay, QStringLiteral("Le"), QStringLiteral("Svarsleende")},
              {CommunicationAndPlay, QStringLiteral("Lju"), QStringLiteral("Svarsljud")}}),
        Exam(3, QStringLiteral("6 månader"), QStringLiteral("SixMonthWeekValues"),
             {FirstGross(QStringLiteral("Van"), QStringLiteral("Vänder runt")),
              {ThickMovement, QStringLiteral("Dra"), QStringLiteral("Drar sig upp mot sittande")},
              {FineMovement, QStringLiteral("Fly"), QStringLiteral("Flyttar föremål mellan händerna")},
              {CommunicationAndPlay, QStringLiteral("Tit"), QStringLiteral("Tittar efter tappad leksak")},
              {CommunicationAndPlay, QStringLiteral("Jol"), QStringLiteral("Jollrar nyanserat")}}),
        Exam(4, QStringLiteral("8 månader"), QStringLiteral("EightMonthValues"), {}),
        Exam(5, QStringLiteral("10 månader"), QStringLiteral("TenMonthValues"),
             {{ThickMovement, QStringLiteral("Res"), QStringLiteral("Reser sig, går utmed (möbler)")},
              {FineMovement, QStringLiteral("Pin"), QStringLiteral("Pincettgrepp")},
              {CommunicationAndPlay, QStringLiteral("For"), QStringLiteral("Förstår enstaka ord")},
              {CommunicationAndPlay, QStringLiteral("Lek"), QStringLiteral("Leker tittut")},
              {CommunicationAndPlay, QStringLiteral("Sla"), QStringLiteral("Slår två klossar mot varandra")}}),
        Exam(6, QStringLiteral("18 månader"), QStringLiteral("EighteenMonthValues"),
             {FirstGross(QStringLiteral("Gar"), QStringLiteral("Går säkert utan stöd")),
              {FineMovement, QStringLiteral("Byg"), QStringLiteral("Bygger torn av 2-3 klossar")},
              {FineMovement, QStringLiteral("Klo"), QStringLiteral("Klotterritar")},
              {CommunicationAndPlay, QStringLiteral("Tal"), QStringLiteral("Talar 8-10 ord")},
              {CommunicationAndPlay, QStringLiteral("For"), QStringLiteral("Förstår fler än 8-10 ord")},
              {CommunicationAndPlay, QStringLiteral("Gom"), QStringLiteral("Gömmalek")},
              {SenceDevelopment, QStringLiteral("Pek"), QStringLiteral("Pekar ut kroppsdelar")},
              {SenceDevelopment, QStringLiteral("Ham"), QStringLiteral("Hämtar föremål på uppmaning")}}),
        Exam(7, QStringLiteral("2,5-3 år"), QStringLiteral("TwoThreeYearValues"),
             {{ThickMovement, QStringLiteral("Hop"), QStringLiteral("Hoppar på hela fotsulan")},
              {ThickMovement, QStringLiteral("Spa"), QStringLiteral("Sparkar boll")},
              {FineMovement, QStringLiteral("Cir"), QStringLiteral("Cirkelklotter")},
              {CommunicationAndPlay, QStringLiteral("Tal"), QStringLiteral("Talar 2-3 ordsatser")},
              {CommunicationAndPlay, QStringLiteral("Lys"), QStringLiteral("Lyssnar gärna på sagor")},
              {CommunicationAndPlay, QStringLiteral("Enk"), QStringLiteral("Enkla rollekar")},
              {SenceDevelopment, QStringLiteral("Ben"), QStringLiteral("Benämner och använder föremål")}}),
        Exam(8, QStringLiteral("4 år"), QStringLiteral("FourYearValues"),
             {FirstGross(QStringLiteral("Gar"), QStringLiteral("Går balansgång")),
              {FineMovement, QStringLiteral("Rit"), QStringLiteral("Ritar huvudfoting")},
              {FineMovement, QStringLiteral("Tra"), QStringLiteral("Trär pärlor på tråd")},
              {FineMovement, QStringLiteral("Imi"), QStringLiteral("Imiterar kors")},
              {CommunicationAndPlay, QStringLiteral("For"), QStringLiteral("Förstår flerledade instruktioner")},
              {CommunicationAndPlay, QStringLiteral("Sam"), QStringLiteral("Samleker")},
              {SenceDevelopment, QStringLiteral("Kan"), QStringLiteral("Kan färger")},
              {SenceDevelopment, QStringLiteral("Rak"), QStringLiteral("Räknar 3 föremål")}}),
        Exam(9, QStringLiteral("5-6 år"), QStringLiteral("FiveSixYearValues"),
             {{ThickMovement, QStringLiteral("Sta"), QStringLiteral("Står på ett ben 10-20 sekunder")},
              {ThickMovement, QStringLiteral("Hop"), QStringLiteral("Hoppar på ett ben")},
              {FineMovement, QStringLiteral("Kli"), QStringLiteral("Klipper cirkel")},
              {FineMovement, QStringLiteral("Kop"), QStringLiteral("Kopierar geometriska figurer")},
              {CommunicationAndPlay, QStringLiteral("Lys"), QStringLiteral("Lyssnar och förstår berättelser utan bilder")},
              {CommunicationAndPlay, QStringLiteral("Ber"), QStringLiteral("Berättar begripligt")},
              {CommunicationAndPlay, QStringLiteral("Lek"), QStringLiteral("Leker med jämnåriga")},
              {SenceDevelopment, QStringLiteral("Rak"), QStringLiteral("Räknar 10 fingrar")},
              {SenceDevelopment, QStringLiteral("Rit"), QStringLiteral("Ritar människor med 5 detaljer")},
              {SenceDevelopment, QStringLiteral("Van"), QStringLiteral("Väntar på sin tur")}}),
    };
}

} // namespace

// The section alone decides the kind, and through it the combo choices and whether the row has a
// default. The four development sections share the default branch, so a newly added section would
// count as development until it gets a case here.
TCheckupResultKind TCheckupRow::Kind() const
{
    switch (section) {
    case Language:
    case Audio:
    case Vision: return TCheckupResultKind::Screening;
    case RU: return TCheckupResultKind::ReturnVisit;
    default: return TCheckupResultKind::Development;
    }
}

QString TCheckupRow::ComboName() const
{
    // FineMovement with item "Pin" gives cmbFinPin.
    return QStringLiteral("cmb") + SectionPrefix(section) + item;
}

QString TCheckupRow::CommentName() const
{
    // Differs from ComboName only in the first three letters: memFinPin stands beside cmbFinPin.
    return QStringLiteral("mem") + SectionPrefix(section) + item;
}

QString TCheckupRow::RemarkName() const
{
    const QString remark = QStringLiteral("Remark");
    // Item "Gar" with remarkAfterItem gives chkGrovGarRemark, and "Res" without it gives
    // chkGrovRemarkRes. For an empty item both orders give the same name, such as chkSprRemark.
    return QStringLiteral("chk") + SectionPrefix(section) + (remarkAfterItem ? item + remark : remark + item);
}

QString TCheckupRow::DocumentName() const
{
    // "Höger" and "Vänster" occur under both hearing and vision, so this name identifies a row
    // only together with its section.
    return section == Language || section == RU ? QStringLiteral(" ") : caption;
}

// Keeps the order of rows, since default values are matched by position. Type 1 has three
// development rows and six common ones and returns eight, all but R/U; type 4 returns five.
QList<TCheckupRow> TCheckupExam::DefaultRows() const
{
    QList<TCheckupRow> defaults;
    for (const TCheckupRow& row : rows)
        if (row.HasDefault())
            defaults.append(row);
    return defaults;
}

const QList<TCheckupExam>& CheckupExams()
{
    // Built on the first call and kept until the program ends, so references to the list and
    // pointers from FindCheckupExam stay valid in between.
    static const QList<TCheckupExam> exams = BuildExams();
    return exams;
}

const TCheckupExam* FindCheckupExam(int examType)
{
    // The range check must come before the index: type 1 reads entry 0 and type 9 entry 8, while 0
    // and 10 give nullptr.
    if (examType < kFirstExamType || examType > kLastExamType)
        return nullptr;
    return &CheckupExams()[examType - kFirstExamType];
}

QString ExamTypeName(int examType)
{
    const TCheckupExam* exam = FindCheckupExam(examType);
    return exam ? exam->name : QString();
}

QString SectionHeading(TCheckupSection section)
{
    // These texts are separate from SectionPrefix, so a heading can be reworded without renaming a
    // control.
    switch (section) {
    case ThickMovement: return QStringLiteral("Grovmotorik:");
    case FineMovement: return QStringLiteral("Finmotorik:");
    case CommunicationAndPlay: return QStringLiteral("Kommunikation och lek:");
    case SenceDevelopment: return QStringLiteral("Kognitiv utveckling:");
    case Language: return QStringLiteral("Språk:");
    case Audio: return QStringLiteral("Hörsel:");
    case Vision: return QStringLiteral("Syn:");
    case RU: return QStringLiteral("R/U:");
    }
    return QString();
}

QStringList ResultItems(TCheckupResultKind kind)
{
    switch (kind) {
    // The order matters: kBuiltInDefaultIndex is 1, which picks "+" here and "0" for screening.
    // Putting another item in that place would change the built-in default.
    case TCheckupResultKind::Development: return {QString(), QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("M")};
    case TCheckupResultKind::Screening: return {QString(), QStringLiteral("0"), QStringLiteral("X")};
    case TCheckupResultKind::ReturnVisit: return {QString(), QStringLiteral("R"), QStringLiteral("U")};
    }
    return {};
}

} // namespace qor
