/*
 * Gives the line frames their shared behaviour: empty defaults for loading and writing, the drug's
 * identity read from a saved row and copied to print rows and templates, and the drawing of the
 * coloured class buttons. Questions to the host go through optional function hooks; the warning,
 * attention and interaction checks store the answer in fields that a frame reads to show or hide
 * its buttons. AtcCodeList has to be set before the warning and attention checks, since it is
 * their argument.
 */
#include "FramePrescriptionBase.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "FramePrescriptionInteraction.h"
#include "ImageModules.h"
#include "LineRows.h"
#include "PrescSVFacade.h"
#include "SilDB2.h"
#include "ZVFrameData.h"
#include "ZVdaModule.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>

namespace qor {

namespace {

const QColor kClassCream(0xFF, 0xFB, 0xF0);
const QColor kClassRed(0xFF, 0x00, 0x00);
const QColor kClassYellow(0xFF, 0xFF, 0x00);
const QColor kClassGray(0x80, 0x80, 0x80);

struct ClassColour {
    const char* text;
    QColor colour;
};

// Exact, case-sensitive lookup: "B:3" finds yellow, while "B3", "b:3" or an empty text falls
// through to white.
QColor ColourOf(const QString& text, std::initializer_list<ClassColour> table)
{
    for (const ClassColour& entry : table)
        if (text == QLatin1String(entry.text))
            return entry.colour;
    return Qt::white;
}

// The picture of the class in the 22-pixel prescription images.
int ClassImageIndex(int kind)
{
    switch (kind) {
    case ckInteraction:
        return 2;
    case ckPregnancy:
        return 0;
    default:
        return 1;
    }
}

} // namespace

QColor ClassButtonColour(int kind, const QString& text)
{
    switch (kind) {
    case ckInteraction: {
        // Only the first character decides, so "D4" is red and "C2" yellow; any other text, an
        // empty one included, gives cream and not the white of the other classes.
        const QString severity = text.left(1);
        return severity == QLatin1String("D") ? kClassRed : severity == QLatin1String("C") ? kClassYellow : kClassCream;
    }
    case ckPregnancy:
        return ColourOf(text, {{"A", kClassGray},
                               {"B:1", kClassCream},
                               {"B:2", kClassCream},
                               {"B:3", kClassYellow},
                               {"C", kClassYellow},
                               {"D", kClassRed}});
    case ckLactation:
        return ColourOf(
            text, {{"I", kClassGray}, {"II", kClassCream}, {"III", kClassRed}, {"IVa", kClassYellow}, {"IVb", kClassYellow}});
    default:
        return Qt::white;
    }
}

TZVPrescriptionBase::TZVPrescriptionBase(QWidget* parent) : QFrame(parent) {}

TZVPrescriptionBase::~TZVPrescriptionBase() = default;

void TZVPrescriptionBase::InitNewLine(const sil::Drug*) {}

void TZVPrescriptionBase::LoadDrugLine(const sil::Drug&, DataSet&, DataSet&) {}

void TZVPrescriptionBase::LoadFreeLine(DataSet&, DataSet&) {}

void TZVPrescriptionBase::WriteMedication(DataSet&) {}

void TZVPrescriptionBase::WriteFormLine(DataSet&, DataSet&) {}

void TZVPrescriptionBase::UpdateInteractionState(const QString& drugId)
{
    // Without an interaction frame HasInteraction stays as it was; it is not reset to false.
    if (InteractionFrame)
        HasInteraction = InteractionFrame->GetInteractionSummary(drugId, InteractionClass);
}

void TZVPrescriptionBase::AddToPrintData(DataSet& printData)
{
    AppendDrugPrintRow(printData, {DrugName, Form, FormCode, StrengthText, StrengthNumeric, StrengthUnit});
}

void TZVPrescriptionBase::CheckWarnings()
{
    if (OnCheckWarnings)
        HasWarning = OnCheckWarnings(AtcCodeList);
}

void TZVPrescriptionBase::CheckAttentions()
{
    if (OnCheckAttentions)
        HasAttention = OnCheckAttentions(AtcCodeList);
}

// Covers identity only; a descendant calls this first and then adds dosage, dispensing and
// packages to the returned object.
IZVPrescTemplate TZVPrescriptionBase::FillTemplate()
{
    IZVPrescTemplate filled = CoPrescTemplate::Create();
    if (Template) {
        filled->ItemID = Template->ItemID;
        filled->ParentItemID = Template->ParentItemID;
    }
    filled->NplID = NplID;
    filled->DrugID = m_drugId;
    filled->Strength = StrengthText;
    filled->Form = Form;
    filled->AtcCode = AtcCode;
    filled->DrugName = DrugName;
    return filled;
}

void TZVPrescriptionBase::ReadDrugRowIdentity(DataSet& drugs)
{
    DrugName = drugs.FieldByName(PrescSVFacade::Fields::kName).AsString();
    StrengthNumeric = drugs.FieldByName(PrescSVFacade::Fields::kStrengthNum).AsFloat();
    StrengthUnit = drugs.FieldByName(PrescSVFacade::Fields::kStrengthUnit).AsString();
    StrengthText = drugs.FieldByName(PrescSVFacade::Fields::kStrength).AsString();
    Form = drugs.FieldByName(PrescSVFacade::Fields::kForm).AsString();
    FormCode = drugs.FieldByName(PrescSVFacade::Fields::kFormCode).AsString();
}

void TZVPrescriptionBase::DoCostChanged()
{
    if (OnCostChanged)
        OnCostChanged();
}

void TZVPrescriptionBase::DoShowInteraction()
{
    if (OnShowInteraction)
        OnShowInteraction(m_drugId);
}

void TZVPrescriptionBase::DoShowAttentions()
{
    if (OnShowAttentions)
        OnShowAttentions(this);
}

void TZVPrescriptionBase::DoShowWarnings()
{
    if (OnShowWarnings)
        OnShowWarnings(this);
}

void TZVPrescriptionBase::DoShowDrugInfo(const QString& text)
{
    if (OnShowDrugInfo)
        OnShowDrugInfo(text);
}

void TZVPrescriptionBase::DoModified()
{
    if (OnModified && ChangeNotify)
        OnModified();
}

QString TZVPrescriptionBase::GetFirstAtcCode(const QString& drugId) const
{
    // A drug without ATC codes gives a null string here, and GetAtcCodeList then gives an empty
    // list without a comma.
    const QList<sil::Atc> atcs = DrugService->getAtcsByDrugId(drugId);
    return atcs.isEmpty() ? QString() : atcs.first().atcCode;
}

QString TZVPrescriptionBase::GetAtcCodeList(const QString& drugId) const
{
    QString list;
    for (const sil::Atc& atc : DrugService->getAtcsByDrugId(drugId))
        list += atc.atcCode + QLatin1Char(',');
    return list;
}

// Kinds run from 1 to 3 and 0 stands for no period. The match is exact, so "d" or an empty letter
// gives 0, which PeriodLetterFromKind turns back into an empty string.
int TZVPrescriptionBase::PeriodKindFromLetter(const QString& letter)
{
    if (letter == QLatin1String("D"))
        return 1;
    if (letter == QLatin1String("W"))
        return 2;
    if (letter == QLatin1String("M"))
        return 3;
    return 0;
}

QString TZVPrescriptionBase::PeriodLetterFromKind(int kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("D");
    case 2:
        return QStringLiteral("W");
    case 3:
        return QStringLiteral("M");
    default:
        return QString();
    }
}

void TZVPrescriptionBase::DrawClassButton(int kind, const QString& text, QAbstractButton& button)
{
    button.setFixedSize(60, 30);
    QPixmap glyph(54, 24);
    glyph.fill(ClassButtonColour(kind, text));
    QPainter painter(&glyph);
    painter.drawPixmap(2, 1, ImageModule2().Prescription_EditImages22().GetPixmap(ClassImageIndex(kind)));
    painter.setPen(Qt::black);
    // A one-pixel pen draws an outline one pixel wider and higher than its rectangle; without the
    // adjustment the right and bottom edges would fall outside the pixmap.
    painter.drawRect(glyph.rect().adjusted(0, 0, -1, -1));
    QFont font(QStringLiteral("Tahoma"), 10);
    font.setBold(true);
    painter.setFont(font);
    // Both corner points are inclusive: the text gets columns 30 to 53, and 53 is the last column
    // of the 54-pixel glyph.
    painter.drawText(QRect(QPoint(30, 3), QPoint(53, 23)), Qt::AlignLeft | Qt::AlignTop, text);
    // The painter has to let go of the pixmap before it is copied into the icon.
    painter.end();
    button.setIcon(QIcon(glyph));
    button.setIconSize(glyph.size());
}

void TZVPrescriptionBase::DrawModuleButton(QAbstractButton& button, TModuleID moduleId)
{
    TZVFrameData* frameData = FrameData();
    if (!frameData)
        return;
    // The button keeps its icon when no open module has the id. The picture is asked for in the
    // icon size the button already has.
    for (TZVdaModule* module : frameData->GetMainContainerModules())
        if (module->ModuleID() == moduleId)
            button.setIcon(QIcon(module->GetCommandBitmap(QString(), button.iconSize())));
}

void TZVPrescriptionBase::ClearImage(QLabel& image)
{
    QPixmap clear(image.size());
    // A new QPixmap has undefined contents, so it is filled before use.
    clear.fill(Qt::transparent);
    image.setPixmap(clear);
}

} // namespace qor
