/*
 * Shows warnings in a dialog, one panel per current record, under a banner whose two pictures
 * blink. The window's constructor builds the banner, scroll area and buttons, then fills the
 * panels from the data set it is handed, which it sorts and moves through but does not keep. A
 * panel copies its record into labels, so the data set is no longer needed once the window is
 * built. Showing the window starts the timer, whose ticks toggle the pictures until the count runs
 * out. The page keys and the wheel both end in the vertical scroll bar.
 */
#include "WarningPopUp.h"

#include "ComponentNames.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FormPlacement.h"
#include "ImageModules.h"
#include "PanelHead.h"
#include "PreviewColors.h"
#include "SignState.h"
#include "Timer.h"
#include "WarningFacade.h"
#include "WarningRows.h"
#include "ZVFrameData.h"
#include "ZVFramesetColor.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace qor {

namespace {

using namespace WarningFacade::Fields;

constexpr int kImageSize = 32;
constexpr int kLabelWidth = 288;

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

// Without frame data there is no user to look up, so the heading column stays blank.
QString OwnerInitials(const DataSet& row)
{
    TZVFrameData* frameData = FrameData();
    return frameData ? frameData->GetUserByDataID(row.FieldByName(QStringLiteral("OwnedBy")).AsInteger()).Initial() : QString();
}

int SignStateOf(const DataSet& row)
{
    return GetSignStateImageIndex(row.FieldByName(QStringLiteral("Version")).AsInteger(),
                                  row.FieldByName(QStringLiteral("FirstSignedVersion")).AsInteger(),
                                  row.FieldByName(QStringLiteral("SignedBy")).AsInteger(),
                                  row.FieldByName(QStringLiteral("Draft")).AsBoolean());
}

} // namespace

TfrmWarningPopupFormat::TfrmWarningPopupFormat(QWidget* owner)
    : QFrame(owner), m_head(Named(new TZVPanelHead(this), QStringLiteral("PanelHead")))
{
    setAutoFillBackground(true);
    // The columns must exist before GetColumn() is used here and in Fill().
    m_head->SetCols(4);
    const TZVDivWorkSpaceColor& colors = CurrentFramesetColor().GetDivWorkSpaceColor();
    QPalette headColors = m_head->palette();
    headColors.setColor(QPalette::Window, colors.GetInfoColor());
    headColors.setColor(QPalette::WindowText, colors.GetInfoTextColor());
    m_head->setPalette(headColors);
    // The head paints the Window colour set above only because it fills its own background.
    m_head->setAutoFillBackground(true);
    m_head->GetColumn(0)->SetImages(ImageModule2().Common_Sign14().Icons());

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_head, 0, 0, 1, 2);
    m_atc = AddLine(QT_TR_NOOP("ATC:"), "lblAtc");
    m_text = AddLine(QT_TR_NOOP("Text:"), "lblText");
    m_comment = AddLine(QT_TR_NOOP("Comment:"), "lblComment");
}

// Needs the grid layout to be installed already, because it casts layout() to it. The head takes
// row 0, so rowCount() gives 1, 2 and 3 for the three lines in call order. The caption arrives
// marked by QT_TR_NOOP and is translated here.
QLabel* TfrmWarningPopupFormat::AddLine(const char* caption, const char* name)
{
    auto* layout = static_cast<QGridLayout*>(this->layout());
    const int row = layout->rowCount();
    auto* label = new QLabel(tr(caption), this);
    auto* value = Named(new QLabel(this), QString::fromLatin1(name));
    value->setWordWrap(true);
    value->setFixedWidth(kLabelWidth);
    layout->addWidget(label, row, 0, Qt::AlignTop);
    layout->addWidget(value, row, 1);
    // Fill() pairs captions with values by index, so the order of the AddLine() calls must match
    // its list.
    m_captions << label;
    return value;
}

// Reads the record the data set stands on and does not move it, so the caller may go on iterating
// afterwards.
void TfrmWarningPopupFormat::Fill(const DataSet& row)
{
    m_head->GetColumn(0)->SetImageIndex(SignStateOf(row));
    // Two blanks keep a gap between the signing icon and the date.
    m_head->GetColumn(1)->SetText(QStringLiteral("  "));
    m_head->GetColumn(2)->SetText(DateToShortStr(row.FieldByName(QStringLiteral("UseTime")).AsBoolean(),
                                                 row.FieldByName(QStringLiteral("DataDate")).AsDateTime()));
    m_head->GetColumn(3)->SetText(OwnerInitials(row));
    // Same order as m_captions: ATC, text, comment. A record with text but neither code nor
    // comment hides indexes 0 and 2, caption and value together, so no lone caption is left.
    const QList<QLabel*> values = {m_atc, m_text, m_comment};
    const QStringList texts = {Text(row, kATCCode), Text(row, kText), Text(row, kComment)};
    for (int i = 0; i < values.size(); ++i) {
        values[i]->setText(texts[i]);
        values[i]->setVisible(!texts[i].isEmpty());
        m_captions[i]->setVisible(!texts[i].isEmpty());
    }
    m_head->update();
}

// The image labels and m_panels start without a parent; the banner's layout and the scroll area
// take them over further down, and with that their deletion.
TfrmWarningPopUp::TfrmWarningPopUp(DataSet& rows, int imageIndex, const QString& patient, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmWarningPopUp")), m_image2(Named(new QLabel, QStringLiteral("Image2"))),
      m_image3(Named(new QLabel, QStringLiteral("Image3"))),
      m_scrollBox(Named(new QScrollArea(this), QStringLiteral("ScrollBox1"))), m_panels(new QWidget), m_timer(new Timer(this))
{
    setWindowTitle(tr("Warning"));
    SetHelpContext(kHelpContext);
    auto* banner = Named(new QFrame(this), QStringLiteral("pnlWarning"));
    banner->setAutoFillBackground(true);
    QPalette white = banner->palette();
    white.setColor(QPalette::Window, Qt::white);
    banner->setPalette(white);
    const QPixmap picture = ImageModule2().cxModules_32().GetIcon(imageIndex).pixmap(kImageSize, kImageSize);
    for (QLabel* image : {m_image2, m_image3})
        image->setPixmap(picture);
    auto* bannerLayout = new QHBoxLayout(banner);
    auto* heading = new QVBoxLayout;
    heading->addWidget(new QLabel(tr("Warning!"), banner), 0, Qt::AlignCenter);
    heading->addWidget(Named(new QLabel(patient, banner), QStringLiteral("lblPatient")), 0, Qt::AlignCenter);
    bannerLayout->addWidget(m_image3);
    bannerLayout->addLayout(heading, 1);
    bannerLayout->addWidget(m_image2);

    // The layout is in place before setWidget(), as QScrollArea expects, and the panels added
    // later go into it. Top alignment keeps a few panels together instead of spreading them over
    // the height.
    m_panels->setLayout(new QVBoxLayout);
    m_panels->layout()->setAlignment(Qt::AlignTop);
    m_scrollBox->setWidget(m_panels);
    m_scrollBox->setWidgetResizable(true);
    // Wheel turns over the warnings reach the viewport first, so they are caught there and not in
    // wheelEvent().
    m_scrollBox->viewport()->installEventFilter(this);

    auto* close = Named(new QPushButton(tr("Close"), this), QStringLiteral("btnOK"));
    close->setDefault(true);
    auto* help = Named(new QPushButton(tr("Help"), this), QStringLiteral("btnHelp"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(banner);
    layout->addWidget(m_scrollBox, 1);
    layout->addLayout(buttons);

    m_timer->SetInterval(kBlinkInterval);
    connect(m_timer, &Timer::timeout, this, &TfrmWarningPopUp::Timer1Timer);
    // The panels go in before the window is placed. EnsureFormOnScreen() comes last, so that it
    // works on the position the two calls before it leave behind.
    FillWarnings(rows);
    CentreOnMainWindow(this);
    AfterConstruction();
    EnsureFormOnScreen(this);
}

// Newest at the top.
void TfrmWarningPopUp::FillWarnings(DataSet& rows)
{
    // Changes the sort order of the caller's data set and leaves it at its end.
    rows.SetSort(QStringLiteral("DataDate DESC"));
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (!WarningRows::IsCurrent(rows))
            continue;
        auto* panel = new TfrmWarningPopupFormat(m_panels);
        panel->setObjectName(MakeUniqueComponentName(QStringLiteral("po")));
        panel->Fill(rows);
        m_panels->layout()->addWidget(panel);
    }
}

// Direct children only, in the order they were created, which is the order of the sorted rows.
QList<TfrmWarningPopupFormat*> TfrmWarningPopUp::Panels() const
{
    return m_panels->findChildren<TfrmWarningPopupFormat*>(Qt::FindDirectChildrenOnly);
}

void TfrmWarningPopUp::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    // Starting from zero gives a full round of blinking each time the window is shown.
    m_ticks = 0;
    m_timer->Start();
}

// With kBlinkTicks at 6, ticks 1, 3 and 5 hide the pictures and 2 and 4 show them; tick 6 stops
// the timer and shows them for good, which makes three blinks.
void TfrmWarningPopUp::Timer1Timer()
{
    ++m_ticks;
    if (m_ticks >= kBlinkTicks) {
        m_timer->Stop();
        SetImagesVisible(true);
        return;
    }
    // In a hidden window the label reports itself invisible whatever its own state, so toggling by
    // it would go wrong. The tick still counts.
    if (isVisible())
        SetImagesVisible(!m_image2->isVisible());
}

void TfrmWarningPopUp::SetImagesVisible(bool visible)
{
    m_image2->setVisible(visible);
    m_image3->setVisible(visible);
}

void TfrmWarningPopUp::keyPressEvent(QKeyEvent* event)
{
    QScrollBar* bar = m_scrollBox->verticalScrollBar();
    switch (event->key()) {
    // Accepts as the Close button does, where QDialog by itself would reject.
    case Qt::Key_Escape:
        accept();
        return;
    case Qt::Key_PageDown:
        // One page is the height of the scroll area: from 100 with a height of 300 the bar goes to
        // 400, or to its maximum if that is less.
        bar->setValue(bar->value() + m_scrollBox->height());
        return;
    case Qt::Key_PageUp:
        bar->setValue(bar->value() - m_scrollBox->height());
        return;
    default:
        TZVStoredPosForm::keyPressEvent(event);
    }
}

void TfrmWarningPopUp::ScrollByWheel(int delta)
{
    QScrollBar* bar = m_scrollBox->verticalScrollBar();
    // With the bar at 200, a delta of 120 moves it to 80. The bar keeps the value within its
    // range.
    bar->setValue(bar->value() - delta);
}

void TfrmWarningPopUp::wheelEvent(QWheelEvent* event)
{
    ScrollByWheel(event->angleDelta().y() / 2);
    event->accept();
}

bool TfrmWarningPopUp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_scrollBox->viewport() || event->type() != QEvent::Wheel)
        return TZVStoredPosForm::eventFilter(watched, event);
    ScrollByWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
    // Reporting the event as handled stops the scroll area from scrolling a second time for the
    // same turn.
    return true;
}

} // namespace qor
