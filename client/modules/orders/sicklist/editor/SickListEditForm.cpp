/*
 * Builds the certificate form as three tabs of named controls and carries their contents to and
 * from TSickListCertificateFields. The constructor builds the pages through the Add helpers, which
 * also connect each input to the Changed signal; Fields() and SetFields() then read and fill the
 * same controls. Handlers for the tick boxes keep the date fields in step, but hold back while the
 * idle test fails, so whoever fills the form calls EnableDateControls() afterwards. A Tag property
 * on the widgets tells ShowAndFocus() which tab a control is on.
 */
#include "SickListEditForm.h"

#include "SickListCertificateCheck.h"
#include "ZVDropDownMonthCalendar.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextBlock>

namespace qor {

namespace {

// Holds the page number 0, 1 or 2 of a widget, except that the period controls on the second page
// hold their degree instead. ShowAndFocus() has to cope with both meanings.
constexpr const char* kTagProperty = "Tag";
constexpr int kDateWidth = 140;
constexpr int kDiagnosisCodeWidth = 120;

QLabel* AddTitle(QLayout& layout, const QString& title)
{
    auto* label = new QLabel(title);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    layout.addWidget(label);
    return label;
}

// The scroll area takes ownership of the page. The tab's widget is therefore the scroll area, not
// the page itself, which matters to code that uses currentWidget().
QWidget* Scrolled(QWidget* page)
{
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    return scroll;
}

// An empty date gives an empty string, whatever the control displays in that state.
QString DateText(const TZVDropDownMonthCalendar& date)
{
    return date.IsDateEmpty() ? QString() : date.text();
}

void ShowDate(TZVDropDownMonthCalendar& date, const QString& text)
{
    date.SetDate(SickListDate(text));
}

} // namespace

TSickListMemo::TSickListMemo(const QString& name, const QString& hint, int maxLength, int maxLines, QWidget* parent)
    : QPlainTextEdit(parent), m_maxLength(maxLength), m_maxLines(maxLines)
{
    setObjectName(name);
    setToolTip(hint);
    // Tab moves on to the next field instead of putting a tab character into the certificate text.
    setTabChangesFocus(true);
    // Connected in the constructor, before an owner can connect to textChanged. Slots run in the
    // order they were connected, so later listeners see the text already cut to its limit.
    connect(this, &QPlainTextEdit::textChanged, this, &TSickListMemo::KeepMaxLength);
}

// Counts paragraphs, that is, text between line breaks, and not the lines produced by wrapping. An
// empty document still has one block, so it is answered as 0 separately; "a" followed by a line
// break counts as 2.
int TSickListMemo::LineCount() const
{
    return toPlainText().isEmpty() ? 0 : document()->blockCount();
}

// Drops lines from the end: with a maximum of 3, the lines a, b, c, d become a, b, c. Replacing
// the text puts the cursor at the start, so it is moved to the end for the user to go on typing.
void TSickListMemo::CutToMaxLines()
{
    QStringList lines = toPlainText().split(u'\n');
    while (lines.size() > m_maxLines)
        lines.removeLast();
    setPlainText(lines.join(u'\n'));
    moveCursor(QTextCursor::End);
}

// Cuts from the end of the whole text, so a paste into the middle of a full memo pushes out its
// last characters. Setting the text emits textChanged and calls this again; by then the size
// equals the limit and the second call returns at once.
void TSickListMemo::KeepMaxLength()
{
    const QString text = toPlainText();
    if (text.size() <= m_maxLength)
        return;
    setPlainText(text.left(m_maxLength));
    moveCursor(QTextCursor::End);
}

TSickListEditForm::TSickListEditForm(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("pgcSickList"));
    // The order of the tabs fixes their indexes, which must agree with the page constants and with
    // the markers 0, 1 and 2 given in MarkPage().
    addTab(Scrolled(BuildPage1()), QStringLiteral("Sida 1"));
    addTab(Scrolled(BuildPage2()), QStringLiteral("Sida 2"));
    addTab(BuildCommentPage(), QStringLiteral("Kommentar"));
    // Filled after the pages, when the pointers exist. The comment memo is left out on purpose:
    // its line maximum is 0, so a line check would find any text too long and cut it away
    // entirely.
    m_limitedMemos = {m_memDiagnos,     m_memAnamnes,      m_memStatus,   m_memBegransning,
                      m_memWorkingWith, m_memWorkCapacity, m_memOtherInfo};
    // No box is ticked yet, so the date fields start out disabled.
    EnableDateControls();
}

void TSickListEditForm::SetHeadPicture(const QPixmap& picture)
{
    m_imgHead->setPixmap(picture);
}

QWidget* TSickListEditForm::BuildPage1()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsPage1"));
    auto* layout = new QVBoxLayout(page);
    auto* head = new QLabel(QStringLiteral("<b>MEDICINSKT UNDERLAG</b><br>- för bedömning av rätt till sjukpenning och "
                                           "eventuellt behov av rehabilitering"));
    head->setObjectName(QStringLiteral("lblHead"));
    m_imgHead = new QLabel;
    m_imgHead->setObjectName(QStringLiteral("imgHead"));
    auto* headRow = new QHBoxLayout;
    headRow->addWidget(m_imgHead);
    headRow->addWidget(head, 1);
    layout->addLayout(headRow);

    AddTitle(*layout, QStringLiteral("1. "));
    m_chkSmL = AddCheck(*layout, "chkSmL", QStringLiteral("Avstängning enligt SmL på grund av smitta (fortsätt till punkt 8)"));
    m_memDiagnos = AddMemo(*layout, "memDiagnos",
                           QStringLiteral("2. Diagnos/diagnoser för sjukdom/symtom som orsakar nedsatt arbetsförmåga"),
                           QStringLiteral("Diagnos"), 180, 3);
    AddTitle(*layout, QStringLiteral("Diagnoskod enligt ICD 10 (Huvuddiagnos)"));
    m_edDiagnos = AddEdit(*layout, "edDiagnos", 10);
    m_edDiagnos->setMaximumWidth(kDiagnosisCodeWidth);
    m_memAnamnes = AddMemo(*layout, "memAnamnes", QStringLiteral("3. Anamnes för aktuell sjukdom"), QStringLiteral("Anamnes"),
                           235, 3);
    m_memStatus = AddMemo(*layout, "memStatus",
                          QStringLiteral("4. Status och objektiva undersökningsfynd på organnivå (funktionsnedsättning)"),
                          QStringLiteral("Status"), 290, 6);
    AddTitle(*layout, QStringLiteral("Jag baserar uppgifterna på"));
    auto* basis = new QGridLayout;
    const std::array<QString, 4> basisCaptions{QStringLiteral("Personlig kontakt"), QStringLiteral("Telefonkontakt"),
                                               QStringLiteral("Journaluppgifter"), QStringLiteral("Annat se p. 13")};
    // Row i holds the box and the date for the same basis. The object names count from 1, so index
    // 0 is chkStatus1 with ddCalStatus1.
    for (int i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(basisCaptions[i]);
        box->setObjectName(QStringLiteral("chkStatus%1").arg(i + 1));
        basis->addWidget(box, i, 0);
        m_chkStatus[i] = box;
        // Connected before StatusChanged(), so a listener to Changed hears of the tick before the
        // date beside it is enabled or cleared.
        WatchChanges(box);
        connect(box, &QCheckBox::toggled, this, &TSickListEditForm::StatusChanged);
        // The temporary byte array lives until the end of the statement, and AddDate() copies the
        // name within the call, so the pointer is not kept past its lifetime.
        m_ddCalStatus[i] = AddDate(*basis, QStringLiteral("ddCalStatus%1").arg(i + 1).toLatin1().constData(), i, 1);
    }
    layout->addLayout(basis);
    m_memBegransning = AddMemo(*layout, "memBegransning",
                               QStringLiteral("5. Hur begränsar sjukdomen patientens förmåga/aktivitet på individnivå? "
                                              "(aktivitetsbegränsning)"),
                               QStringLiteral("Begränsning"), 668, 9);

    AddTitle(*layout, QStringLiteral("6. Föreskrift - behandling eller åtgärd som är nödvändig för att förmågan ska "
                                     "kunna återställas"));
    // The number is the longest text accepted. Whether a measure gets a text field is decided by
    // kForeskriftHasText and not by the 0 here, so the two lists must agree; a field made with
    // length 0 would accept nothing.
    const std::array<std::pair<QString, int>, kForeskriftCount> measures{{
        {QStringLiteral("Given ordination (ange vilken)"), 54},
        {QStringLiteral("Fortsatt poliklinisk kontakt"), 0},
        {QStringLiteral("Undvika viss belastning (ange vilken)"), 48},
        {QStringLiteral("Besöka arbetsplatsen"), 0},
        {QStringLiteral("Väntar på åtgärd inom sjukvården (ange vilken)"), 45},
        {QStringLiteral("Väntar på annan åtgärd (ange vilken)"), 48},
        {QStringLiteral("Övrigt (ange vad)"), 60},
    }};
    for (int i = 0; i < kForeskriftCount; ++i) {
        // This row has no parent widget yet. Its controls become children of the page when the row
        // is added to the page layout at the end of the loop body.
        auto* row = new QHBoxLayout;
        m_chkForeskrift[i] = AddCheck(*row, QStringLiteral("chkForeskrift%1").arg(i + 1).toLatin1().constData(),
                                      measures[i].first);
        if (kForeskriftHasText[i]) {
            QLineEdit* edit = AddEdit(*row, QStringLiteral("edForeskrift%1").arg(i + 1).toLatin1().constData(),
                                      measures[i].second);
            edit->setEnabled(false);
            // Entries for measures without a text stay null, so Fields() and SetFields() test the
            // pointer first.
            m_edForeskrift[i] = edit;
            m_foreskriftEdits << edit;
            // Connected straight to the box, without the idle test, so it also follows while the
            // form is being filled. Unticking disables the field but keeps its text.
            connect(m_chkForeskrift[i], &QCheckBox::toggled, edit, &QLineEdit::setEnabled);
        }
        layout->addLayout(row);
    }
    layout->addStretch();
    // Must come last: only widgets already placed on the page are found and marked.
    MarkPage(*page, 0);
    return page;
}

QWidget* TSickListEditForm::BuildPage2()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsPage2"));
    auto* layout = new QVBoxLayout(page);
    // The position in the list is the code stored in the fields, so 0 is no choice, 1 yes, 2 no
    // and 3 cannot be judged. Reordering the buttons would change the meaning of stored
    // certificates.
    m_rehab = AddRadioGroup(*layout, QStringLiteral("7. Är arbetslivsinriktad rehabilitering aktuell?"),
                            {{"rbtnRehabDummy", QStringLiteral("Inget val")},
                             {"rbtnRehab1", QStringLiteral("Ja")},
                             {"rbtnRehab2", QStringLiteral("Nej")},
                             {"rbtnRehab3", QStringLiteral("Går inte att bedöma")}});
    m_chkRehabCompHC = AddCheck(*layout, "chkRehabCompHC", QStringLiteral("Patienten behöver få kontakt med företagshälsovård"));
    m_medbed =
        AddRadioGroup(*layout, QStringLiteral("8. Jag bedömer patientens arbetsförmåga i förhållande till"),
                      {{"rbtnMedbedDummy", QStringLiteral("Inget val")},
                       {"rbtnMedbedWorking", QStringLiteral("nuvarande arbete - ange alltid arbetsuppgifter")},
                       {"rbtnMedbedNowork", QStringLiteral("arbetslöshet -  att söka och kunna utföra arbete som är normalt "
                                                           "förekommande på arbetsmarknaden")},
                       {"rbtnMedbedChildcare", QStringLiteral("föräldraledighet med föräldrapenning - att vårda sitt barn")}},
                      true);
    m_memWorkingWith = AddMemo(*layout, "memWorkingWith", QString(), QStringLiteral("Arbetsuppgifter"), 93, 2);
    // Set by hand because the group already has its first button checked, and the connection below
    // reacts only to later changes.
    m_memWorkingWith->setEnabled(false);
    // The signal comes both for the button going off and for the one going on, so the handler asks
    // the group for its choice. Only code 1, present work, opens the field for work tasks.
    connect(m_medbed, &QButtonGroup::idToggled, this,
            [this](int, bool) { m_memWorkingWith->setEnabled(Choice(*m_medbed) == 1); });

    AddTitle(*layout, QStringLiteral("Jag bedömer att patientens arbetsförmåga är"));
    auto* periods = new QGridLayout;
    periods->addWidget(new QLabel(QStringLiteral("fr.o.m. (år, mån, dag) ")), 0, 1);
    periods->addWidget(new QLabel(QStringLiteral("längst t.o.m. (år,mån,dag)")), 0, 2);
    const std::array<QString, 4> degreeCaptions{QStringLiteral("nedsatt med 1/4"), QStringLiteral("nedsatt med hälften"),
                                                QStringLiteral("nedsatt med 3/4"), QStringLiteral("helt nedsatt")};
    // Index i stands for kSickListDegrees[i] in the box, both dates and the periods of the fields.
    // Grid row 0 holds the headings, so the degrees start at row 1.
    for (int i = 0; i < 4; ++i) {
        const int degree = kSickListDegrees[i];
        auto* box = new QCheckBox(degreeCaptions[i]);
        box->setObjectName(QStringLiteral("chkMedBed%1").arg(degree));
        periods->addWidget(box, i + 1, 0);
        m_chkMedBed[i] = box;
        WatchChanges(box);
        // Uses clicked, which setChecked() does not emit, so filling the form from a certificate
        // does not run DegreeChanged(). Changed still follows toggled and is sent in both cases.
        connect(box, &QCheckBox::clicked, this, [this, i] { DegreeChanged(i); });
        m_ddCalFrom[i] = AddDate(*periods, QStringLiteral("ddCalFrom%1").arg(degree).toLatin1().constData(), i + 1, 1);
        m_ddCalTom[i] = AddDate(*periods, QStringLiteral("ddCalTom%1").arg(degree).toLatin1().constData(), i + 1, 2);
        // Sent in addition to Changed, with the index and the end of the period, so that the owner
        // can test the new date against the other periods.
        connect(m_ddCalFrom[i], &TZVDropDownMonthCalendar::OnEditValueChanged, this,
                [this, i] { emit PeriodDateChanged(i, false); });
        connect(m_ddCalTom[i], &TZVDropDownMonthCalendar::OnEditValueChanged, this,
                [this, i] { emit PeriodDateChanged(i, true); });
    }
    layout->addLayout(periods);
    m_memWorkCapacity = AddMemo(*layout, "memWorkCapacity",
                                QStringLiteral("9. Jag bedömer att patientens  arbetsförmåga är nedsatt längre tid än den "
                                               "som de försäkringsmedcinska riktlinjerna anger"),
                                QStringLiteral("Bedömning"), 668, 9);
    m_prognos = AddRadioGroup(*layout,
                              QStringLiteral("10. Prognos - kommer patienten att få tillbaka sin arbetsförmåga i nuvarande "
                                             "arbete? (Gäller inte arbetslösa)"),
                              {{"rbtnPrognosDummy", QStringLiteral("Inget val")},
                               {"rbtnPrognosYes", QStringLiteral("Ja")},
                               {"rbtnPrognosMaybe", QStringLiteral("Ja, delvis")},
                               {"rbtnPrognosNo", QStringLiteral("Nej")},
                               {"rbtnPrognosNot", QStringLiteral("Går inte att bedöma (motivera i punkt 13)")}});
    m_travel = AddRadioGroup(*layout,
                             QStringLiteral("11. Kan resor till och från arbetet med annat färdsätt än det patienten  "
                                            "normalt använder göra det möjligt för patienten att återgå i arbete?"),
                             {{"rbtnTravelDummy", QStringLiteral("Inget val")},
                              {"rbtnTravelYes", QStringLiteral("Ja")},
                              {"rbtnTravelNo", QStringLiteral("Nej")}});
    m_contactFK = AddRadioGroup(*layout, QStringLiteral("12. Jag vill ha kontakt med Försäkringskassan"),
                                {{"rbtnContactFKDummy", QStringLiteral("Inget val")},
                                 {"rbtnContactFKYes", QStringLiteral("Ja")},
                                 {"rbtnContactFKNo", QStringLiteral("Nej")}});
    m_memOtherInfo = AddMemo(*layout, "memOtherInfo", QStringLiteral("13. Övriga upplysningar"), QStringLiteral("Övrigt"), 230,
                             3);
    layout->addStretch();
    MarkPage(*page, 1);
    // Overwrites the page marker that MarkPage() has just set, so it has to follow that call. The
    // degree takes the place of the page number for these twelve controls.
    for (int i = 0; i < 4; ++i)
        for (QWidget* control :
             {static_cast<QWidget*>(m_chkMedBed[i]), static_cast<QWidget*>(m_ddCalFrom[i]), static_cast<QWidget*>(m_ddCalTom[i])})
            control->setProperty(kTagProperty, kSickListDegrees[i]);
    return page;
}

QWidget* TSickListEditForm::BuildCommentPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsComment"));
    auto* layout = new QVBoxLayout(page);
    // Limited to 1000 characters. The line maximum of 0 means that no line limit applies, which
    // holds only as long as the memo stays out of m_limitedMemos.
    m_memComment = new TSickListMemo(QStringLiteral("memComment"), QString(), 1000, 0);
    layout->addWidget(m_memComment);
    WatchChanges(m_memComment);
    MarkPage(*page, 2);
    return page;
}

// Builds a memo tall enough for its permitted lines, with a title above it unless the title is
// empty.
TSickListMemo* TSickListEditForm::AddMemo(QVBoxLayout& layout, const char* name, const QString& title, const QString& hint,
                                          int maxLength, int maxLines)
{
    if (!title.isEmpty())
        AddTitle(layout, title);
    auto* memo = new TSickListMemo(QString::fromLatin1(name), hint, maxLength, maxLines);
    // The 12 pixels are added to the height of the text lines: with a line spacing of 16 and 3
    // lines, the memo is 60 pixels high.
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * maxLines + 12);
    // Memos of more than three lines show a scroll bar permanently, the shorter ones none, so the
    // text width does not shift while typing.
    memo->setVerticalScrollBarPolicy(maxLines > 3 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    layout.addWidget(memo);
    WatchChanges(memo);
    return memo;
}

QCheckBox* TSickListEditForm::AddCheck(QLayout& layout, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(QString::fromLatin1(name));
    layout.addWidget(box);
    WatchChanges(box);
    return box;
}

QLineEdit* TSickListEditForm::AddEdit(QLayout& layout, const char* name, int maxLength)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    layout.addWidget(edit);
    WatchChanges(edit);
    return edit;
}

// Creates an empty, disabled date; it is enabled when the box belonging to it is ticked.
TZVDropDownMonthCalendar* TSickListEditForm::AddDate(QGridLayout& layout, const char* name, int row, int column)
{
    auto* date = new TZVDropDownMonthCalendar;
    date->setObjectName(QString::fromLatin1(name));
    date->SetAllowEmpty(true);
    date->Clear();
    date->setEnabled(false);
    date->setFixedWidth(kDateWidth);
    // The form knows no party or working date, so it only announces the opening and leaves it to
    // the owner to choose the day shown.
    connect(date, &TZVDropDownMonthCalendar::OnInitPopUp, this, [this, date] { emit DatePopUpOpening(date); });
    layout.addWidget(date, row, column);
    layout.setColumnStretch(layout.columnCount(), 1);
    WatchChanges(date);
    return date;
}

// The buttons get their list position as ID, and Choice() and Choose() use that ID as the code.
// The list must not be empty, since the button with ID 0 is checked as the starting choice.
QButtonGroup* TSickListEditForm::AddRadioGroup(QVBoxLayout& layout, const QString& title,
                                               const QList<std::pair<const char*, QString>>& buttons, bool stacked)
{
    AddTitle(layout, title);
    auto* panel = new QWidget;
    auto* row = new QBoxLayout(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, panel);
    row->setContentsMargins(0, 0, 0, 0);
    // Owned by the form, because a button group is not a widget and the layout would not take it
    // over.
    auto* group = new QButtonGroup(this);
    for (int code = 0; code < buttons.size(); ++code) {
        auto* radio = new QRadioButton(buttons[code].second);
        radio->setObjectName(QString::fromLatin1(buttons[code].first));
        group->addButton(radio, code);
        row->addWidget(radio);
        WatchChanges(radio);
    }
    row->addStretch();
    group->button(0)->setChecked(true);
    layout.addWidget(panel);
    return group;
}

// Picks the change signal that fits the type of control and passes the control along, so a
// listener can check just that one. A control of another type is left unconnected without notice.
void TSickListEditForm::WatchChanges(QWidget* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        connect(button, &QAbstractButton::toggled, this, [this, control] { emit Changed(control); });
    else if (auto* date = qobject_cast<TZVDropDownMonthCalendar*>(control))
        connect(date, &TZVDropDownMonthCalendar::OnChange, this, [this, control] { emit Changed(control); });
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        connect(edit, &QLineEdit::textChanged, this, [this, control] { emit Changed(control); });
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        connect(memo, &QPlainTextEdit::textChanged, this, [this, control] { emit Changed(control); });
}

// The search goes through all levels, so inner widgets such as a memo's viewport are marked as
// well. Markers set earlier are overwritten.
void TSickListEditForm::MarkPage(QWidget& page, int marker)
{
    for (QWidget* child : page.findChildren<QWidget*>())
        child->setProperty(kTagProperty, marker);
}

void TSickListEditForm::StatusChanged()
{
    // While a certificate is being filled in, the dates must not be cleared or take the focus;
    // EnableDateControls() catches up afterwards.
    if (!Idle())
        return;
    // Goes through the four rows on each toggle, so an unticked basis loses its date. Only the box
    // that sent the signal moves the focus, otherwise the last ticked row would take it.
    for (int i = 0; i < 4; ++i) {
        const bool checked = m_chkStatus[i]->isChecked();
        m_ddCalStatus[i]->setEnabled(checked);
        if (!checked)
            m_ddCalStatus[i]->Clear();
        else if (sender() == m_chkStatus[i])
            m_ddCalStatus[i]->setFocus();
    }
}

// Enables both dates of each ticked degree and empties those of the others. The focus goes to the
// start date of the clicked degree, and stays where it is when the click took the tick away.
void TSickListEditForm::DegreeChanged(int index)
{
    if (!Idle())
        return;
    for (int i = 0; i < 4; ++i) {
        const bool checked = m_chkMedBed[i]->isChecked();
        for (TZVDropDownMonthCalendar* date : {m_ddCalFrom[i], m_ddCalTom[i]}) {
            date->setEnabled(checked);
            if (!checked)
                date->Clear();
        }
    }
    if (m_chkMedBed[index]->isChecked())
        m_ddCalFrom[index]->setFocus();
}

// Brings the dates in line with the boxes without clearing a date or moving the focus, unlike the
// two handlers above. That makes it fit for use right after SetFields().
void TSickListEditForm::EnableDateControls()
{
    for (int i = 0; i < 4; ++i) {
        m_ddCalStatus[i]->setEnabled(m_chkStatus[i]->isChecked());
        m_ddCalFrom[i]->setEnabled(m_chkMedBed[i]->isChecked());
        m_ddCalTom[i]->setEnabled(m_chkMedBed[i]->isChecked());
    }
}

// checkedId() is -1 when no button is checked, which is read as code 0, no choice.
int TSickListEditForm::Choice(const QButtonGroup& group)
{
    return std::max(0, group.checkedId());
}

// A code without a button leaves the present choice standing. The travel group has the codes 0 to
// 2, so 3 changes nothing there.
void TSickListEditForm::Choose(QButtonGroup& group, int code)
{
    if (QAbstractButton* button = group.button(code))
        button->setChecked(true);
}

// Takes the controls as they stand, disabled ones included. A measure's text or the work tasks are
// therefore returned even when the box or choice they belong to is off. The comment is not part of
// the certificate fields and is read through Comment().
TSickListCertificateFields TSickListEditForm::Fields() const
{
    TSickListCertificateFields f;
    f.sml = m_chkSmL->isChecked();
    f.diagnosis = m_memDiagnos->toPlainText();
    f.diagnosisCode = m_edDiagnos->text();
    f.anamnes = m_memAnamnes->toPlainText();
    f.status = m_memStatus->toPlainText();
    for (int i = 0; i < 4; ++i) {
        f.statusChecked[i] = m_chkStatus[i]->isChecked();
        f.statusDates[i] = DateText(*m_ddCalStatus[i]);
        // The order is ticked, from, to, and the index is that of the degree; SetFields() relies
        // on the same order.
        f.periods[i] = {m_chkMedBed[i]->isChecked(), DateText(*m_ddCalFrom[i]), DateText(*m_ddCalTom[i])};
    }
    f.begransning = m_memBegransning->toPlainText();
    for (int i = 0; i < kForeskriftCount; ++i) {
        f.foreskrift[i] = m_chkForeskrift[i]->isChecked();
        if (m_edForeskrift[i])
            f.foreskriftText[i] = m_edForeskrift[i]->text();
    }
    f.rehab = Choice(*m_rehab);
    f.companyHealthCare = m_chkRehabCompHC->isChecked();
    f.workStatus = Choice(*m_medbed);
    f.workingWith = m_memWorkingWith->toPlainText();
    f.workCapacity = m_memWorkCapacity->toPlainText();
    f.prognosis = Choice(*m_prognos);
    f.travel = Choice(*m_travel);
    f.contactFK = Choice(*m_contactFK);
    f.otherInfo = m_memOtherInfo->toPlainText();
    return f;
}

// Fires the same change signals as typing does, so the caller keeps the idle test false meanwhile.
// Texts pass the same length limits: a diagnosis of 200 characters ends up with 180. Dates are set
// but not enabled, and the comment is left alone.
void TSickListEditForm::SetFields(const TSickListCertificateFields& f)
{
    m_chkSmL->setChecked(f.sml);
    m_memDiagnos->setPlainText(f.diagnosis);
    m_edDiagnos->setText(f.diagnosisCode);
    m_memAnamnes->setPlainText(f.anamnes);
    m_memStatus->setPlainText(f.status);
    for (int i = 0; i < 4; ++i) {
        m_chkStatus[i]->setChecked(f.statusChecked[i]);
        ShowDate(*m_ddCalStatus[i], f.statusDates[i]);
        m_chkMedBed[i]->setChecked(f.periods[i].checked);
        ShowDate(*m_ddCalFrom[i], f.periods[i].from);
        ShowDate(*m_ddCalTom[i], f.periods[i].to);
    }
    m_memBegransning->setPlainText(f.begransning);
    for (int i = 0; i < kForeskriftCount; ++i) {
        m_chkForeskrift[i]->setChecked(f.foreskrift[i]);
        if (m_edForeskrift[i])
            m_edForeskrift[i]->setText(f.foreskriftText[i]);
    }
    // Code 0 selects the first button again, which is how a choice from an earlier certificate is
    // taken back.
    Choose(*m_rehab, f.rehab);
    m_chkRehabCompHC->setChecked(f.companyHealthCare);
    Choose(*m_medbed, f.workStatus);
    m_memWorkingWith->setPlainText(f.workingWith);
    m_memWorkCapacity->setPlainText(f.workCapacity);
    Choose(*m_prognos, f.prognosis);
    Choose(*m_travel, f.travel);
    Choose(*m_contactFK, f.contactFK);
    m_memOtherInfo->setPlainText(f.otherInfo);
}

QString TSickListEditForm::Comment() const
{
    return m_memComment->toPlainText();
}

void TSickListEditForm::SetComment(const QString& comment)
{
    m_memComment->setPlainText(comment);
}

// The caption is what the user reads beside the box; the frame hands it on when it writes the row,
// so a new wording here also reaches that step.
QString TSickListEditForm::SmLCaption() const
{
    return m_chkSmL->text();
}

// The index must be 0 to 3, in the order of kSickListDegrees; it is not checked.
TZVDropDownMonthCalendar* TSickListEditForm::PeriodDate(int index, bool toDate) const
{
    return toDate ? m_ddCalTom[index] : m_ddCalFrom[index];
}

// Brings up the tab that holds the named control, then focuses it. An unknown name does nothing,
// and a disabled control has its page shown without getting the focus.
void TSickListEditForm::ShowAndFocus(const QString& controlName)
{
    auto* control = findChild<QWidget*>(controlName);
    if (!control)
        return;
    const int marker = control->property(kTagProperty).toInt();
    // Marker 2 is the comment page, and any other value from 1 up is page 2, which covers both its
    // own marker and the degrees of the period controls. This works as long as no degree equals
    // kCommentPage. A widget without a marker reads as 0 and leads to page 1.
    setCurrentIndex(marker == kCommentPage ? kCommentPage : marker >= 1 ? kPage2 : kPage1);
    if (control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
        control->setFocus();
}

} // namespace qor
