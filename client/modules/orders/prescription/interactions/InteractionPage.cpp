/*
 * Builds the widgets shared by the interaction pages and ties them to the two virtual steps a
 * derived page supplies. Showing the page calls RunShownCheck, which is expected to fill both text
 * views; a click on a sort button stores the choice and calls Render. m_byClassification is the
 * one record of the sort, and the buttons are only set from it in ShowSortChoice.
 */
#include "InteractionPage.h"

#include "RichViewStyle.h"
#include "RichWriter.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace qor {

namespace {

QTextBrowser* MakeView(QWidget* parent, const char* name)
{
    auto* view = new QTextBrowser(parent);
    view->setObjectName(QLatin1String(name));
    // A clicked link does not make the browser load another document in place of the written text.
    view->setOpenLinks(false);
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

QRadioButton* MakeSortButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedWidth(200);
    return button;
}

} // namespace

TZVInteractionPage::TZVInteractionPage(QWidget* parent, int headingMinimumHeight)
    : QFrame(parent), m_styles(EnsureSilRichStyles(RichViewStyle().RVStyle()))
{
    auto* pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    if (headingMinimumHeight > 0)
        pnlTop->setMinimumHeight(headingMinimumHeight);
    m_rvDrug = MakeView(pnlTop, "rvDrug");
    m_rvDrug->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rvDrug->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rb1 = MakeSortButton(pnlTop, "rb1", tr("Sort by drug"));
    m_rb2 = MakeSortButton(pnlTop, "rb2", tr("Sort by classification"));
    auto* sortRow = new QHBoxLayout;
    sortRow->addWidget(m_rb1);
    sortRow->addWidget(m_rb2);
    sortRow->addStretch();
    auto* topLayout = new QVBoxLayout(pnlTop);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(m_rvDrug);
    topLayout->addLayout(sortRow);

    m_rvInter = MakeView(this, "rvInter");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnlTop);
    layout->addWidget(m_rvInter, 1);

    m_rb1->hide();
    m_rb2->hide();
    // clicked, unlike toggled, does not fire on setChecked, so ShowSortChoice can set the buttons
    // without starting a Render.
    connect(m_rb1, &QRadioButton::clicked, this, [this] { ChooseSort(false); });
    connect(m_rb2, &QRadioButton::clicked, this, [this] { ChooseSort(true); });
}

void TZVInteractionPage::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // Runs on each show event, so a derived page has to decide itself whether a repeated showing
    // needs a new query.
    RunShownCheck();
    m_rvInter->setFocus();
}

void TZVInteractionPage::ChooseSort(bool byClassification)
{
    m_byClassification = byClassification;
    Render();
}

void TZVInteractionPage::ShowSortChoice(bool visible)
{
    // Both buttons share a parent and are therefore exclusive: checking one unchecks the other.
    m_rb1->setChecked(!m_byClassification);
    m_rb2->setChecked(m_byClassification);
    m_rb1->setVisible(visible);
    m_rb2->setVisible(visible);
}

void TZVInteractionPage::WriteInteraction(RichWriter& writer, int badgeStyle, const QString& severity, int documentation,
                                          const QString& drugName, const QString& form, const QString& text) const
{
    const int para = m_styles.interactionPara;
    // Badge and drug share one paragraph but not one style: D, 2, "Drug 3" and "Tablett" read " D2
    // Drug 3, Tablett", with the badge style ending after " D2 ".
    writer.AddParagraph(QStringLiteral(" %1%2 ").arg(severity).arg(documentation), badgeStyle, para);
    writer.Append(QStringLiteral("  %1, %2").arg(drugName, form), m_styles.titel10Bold);
    // Empty lines are dropped, so the final line break of an item's text adds no blank paragraph
    // of its own.
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        writer.AddParagraph(line, m_styles.keyWordText, para);
    writer.AddParagraph(QString(), m_styles.keyWordText, para);
    writer.AddParagraph(QString(), m_styles.keyWordText, para);
}

} // namespace qor
