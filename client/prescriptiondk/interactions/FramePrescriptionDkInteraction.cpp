/*
 * Draws a drug's heading and its interaction list into two text views. A show event runs the
 * check; when that succeeds the heading is drawn first, then the list, which Display sorts and
 * renders from the items the check holds. A click on a sort button re-sorts and redraws those held
 * items without another check. The writers are opened on the same RVStyle in which the constructor
 * ensured m_styles, so the style numbers fit.
 */
#include "FramePrescriptionDkInteraction.h"

#include "PrescriptionDkSettings.h"
#include "RichViewStyle.h"
#include "RichWriter.h"
#include "SilBusyCursor.h"
#include "ZVFrameData.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace qor::vex {

namespace {

QTextBrowser* NewRichView(QWidget* parent, const char* name)
{
    auto* view = new QTextBrowser(parent);
    view->setObjectName(QLatin1String(name));
    // A click on a link must not navigate, since that would replace the drawn document.
    view->setOpenLinks(false);
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

QRadioButton* NewSortButton(const char* name, const QString& caption)
{
    auto* button = new QRadioButton(caption);
    button->setObjectName(QLatin1String(name));
    button->setFixedWidth(200);
    // Hidden explicitly, so that showing the page does not reveal the button; ShowHeader makes it
    // visible once a drug is found.
    button->hide();
    return button;
}

QString AtcLine(const TAtc& atc)
{
    return atc.AtcCode + QStringLiteral("  ") + atc.Text;
}

} // namespace

// The default ATC source asks for the session's facade when it is called, not here, so
// SetAtcRegisterSource can replace it before the first heading.
TZVPrescriptionDkInteraction::TZVPrescriptionDkInteraction(QWidget* parent)
    : QFrame(parent), m_styles(EnsureSilRichStyles(RichViewStyle().RVStyle())),
      m_atcRegister([] { return TAtcReg(SessionFrameData().Facade()); })
{
    auto* pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    m_rvDrug = NewRichView(pnlTop, "rvDrug");
    m_rvDrug->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rvDrug->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rb1 = NewSortButton("rb1", tr("Sort by drug"));
    m_rb2 = NewSortButton("rb2", tr("Sort by classification"));
    auto* sortRow = new QHBoxLayout;
    sortRow->addWidget(m_rb1);
    sortRow->addWidget(m_rb2);
    sortRow->addStretch();
    auto* top = new QVBoxLayout(pnlTop);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(m_rvDrug);
    // Attaching the row gives the two parentless buttons pnlTop as their common parent, which also
    // makes them exclude each other.
    top->addLayout(sortRow);

    m_rvInter = NewRichView(this, "rvInter");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnlTop);
    layout->addWidget(m_rvInter, 1);

    // clicked is not emitted by setChecked, so ShowHeader can set the buttons without causing an
    // extra Display.
    connect(m_rb1, &QRadioButton::clicked, this, [this] { SetSortKind(TZVDkInteractionCheck::ByDrug); });
    connect(m_rb2, &QRadioButton::clicked, this, [this] { SetSortKind(TZVDkInteractionCheck::ByClassification); });
}

void TZVPrescriptionDkInteraction::LoadInteractionSettings(TRegItem* settingsRoot)
{
    const TZVPrescriptionDkSettings settings(settingsRoot);
    // Any stored value other than ByClassification counts as ByDrug. Nothing is redrawn here; the
    // order shows at the next display.
    m_sortKind = settings.GetInteractionSort() == TZVDkInteractionCheck::ByClassification
                     ? TZVDkInteractionCheck::ByClassification
                     : TZVDkInteractionCheck::ByDrug;
}

void TZVPrescriptionDkInteraction::RunCheck()
{
    const SilBusyCursor wait;
    // A check that does not run leaves the former heading and list standing.
    if (!m_check.Check())
        return;
    ShowHeader();
    Display();
}

// Qt also sends a show event when a minimized window is restored, so the check runs again then.
void TZVPrescriptionDkInteraction::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    RunCheck();
    m_rvInter->setFocus();
}

void TZVPrescriptionDkInteraction::ShowHeader()
{
    // Cleared before the lookup, so an unknown drug cannot keep the former drug's heading.
    m_rvDrug->clear();
    std::optional<Drug> drug;
    try {
        drug = m_check.Database().getDrugByDrugId(m_check.CheckDrug());
    } catch (const DrugNotFound&) {
        // An unknown drug leaves the heading empty.
    }
    m_rb1->setVisible(bool(drug));
    m_rb2->setVisible(bool(drug));
    if (!drug)
        return;
    RichWriter writer(*m_rvDrug->document(), RichViewStyle().RVStyle());
    const int para = m_styles.interactionPara;
    writer.AddParagraph(drug->TradeName, m_styles.titel10Bold, para);
    const TAtcReg atcs = m_atcRegister();
    // The code is tried as the drug has it, then without blanks: "N02B E01" is looked up again as
    // "N02BE01".
    std::optional<TAtc> atc = atcs.FindAtc(drug->AtcCode);
    if (!atc)
        atc = atcs.FindAtc(QString(drug->AtcCode).remove(QLatin1Char(' ')));
    if (atc) {
        writer.AddParagraph(AtcLine(*atc), m_styles.keyWordText, para);
        // The first three characters give the group, "N02" for "N02BE01"; a group absent from the
        // register just drops this line.
        if (const std::optional<TAtc> group = atcs.FindAtc(atc->AtcCode.left(3)))
            writer.AddParagraph(AtcLine(*group), m_styles.keyWordText, para);
    }
    writer.AddParagraph(QString(), m_styles.keyWordText, para);
    m_rb1->setChecked(m_sortKind == TZVDkInteractionCheck::ByDrug);
    m_rb2->setChecked(m_sortKind == TZVDkInteractionCheck::ByClassification);
}

void TZVPrescriptionDkInteraction::SetSortKind(TZVDkInteractionCheck::SortKind kind)
{
    m_sortKind = kind;
    Display();
}

void TZVPrescriptionDkInteraction::Display()
{
    m_rvInter->clear();
    m_check.Sort(m_sortKind);
    RichWriter writer(*m_rvInter->document(), RichViewStyle().RVStyle());
    const int para = m_styles.interactionPara;
    for (const TZVInteractionItemDk& item : m_check.Items().Items()) {
        // Class "D" is shown as a heading; every class but "C" and "D" gets the red badge.
        const int badge = item.Severity == QLatin1String("C")   ? m_styles.interactionTypeC
                          : item.Severity == QLatin1String("D") ? m_styles.titel10Bold
                                                                : m_styles.interactionTypeD;
        // Severity "C" with classification 3 gives " C3 "; the blanks are part of the badge.
        writer.AddParagraph(QStringLiteral(" %1%2 ").arg(item.Severity).arg(item.DocClassification), badge, para);
        // One arg call fills in both texts, so a "%2" within a drug name stays as it is.
        writer.Append(QStringLiteral("  %1, %2").arg(item.DrugName, item.FormText), m_styles.titel10Bold);
        // Empty lines of the text are dropped, leaving the two empty paragraphs below to separate
        // the items.
        for (const QString& line : item.Text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            writer.AddParagraph(line, m_styles.keyWordText, para);
        writer.AddParagraph(QString(), m_styles.keyWordText, para);
        writer.AddParagraph(QString(), m_styles.keyWordText, para);
    }
}

} // namespace qor::vex
