#include "frmYellowNotePopUp.h"

#include "ComponentNames.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FormPlacement.h"
#include "ImageModules.h"
#include "NoteFacade.h"
#include "YellowNote_Data.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace qor {

namespace {

using namespace NoteFacade::Fields;

const QColor kLightYellow(255, 255, 128);
constexpr int kHeadHeight = 33;
constexpr int kPictureSize = 17;
const QSize kClientSize(393, 252);

QLabel* BoldLabel(QWidget* owner, const QString& name, const QString& text)
{
    auto* label = Named(new QLabel(text, owner), name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

void PaintWindowColour(QWidget& widget)
{
    widget.setAutoFillBackground(true);
    widget.setBackgroundRole(QPalette::Base);
}

} // namespace

TfrmYellowNoteFormatData::TfrmYellowNoteFormatData(QWidget* owner, const DataSet& note)
    : QFrame(owner),
      m_lblDate(BoldLabel(this, QStringLiteral("lblDate"), NoteDateText(note.FieldByName(kCreatedDate).AsDateTime()))),
      m_lblInit(BoldLabel(this, QStringLiteral("lblInit"), NoteWriterInitials(note.FieldByName(kCreatedBy).AsInteger()))),
      m_image(Named(new QLabel(this), QStringLiteral("Image1"))),
      m_lblText(Named(new QLabel(note.FieldByName(kText).AsString() + QStringLiteral("\r\n"), this), QStringLiteral("lblText")))
{
    PaintWindowColour(*this);
    setFixedWidth(kWidth);
    const int picture = note.FieldByName(kJournalTypeID).IsNull() ? TZVYellowNoteData::kUnitImageIndex
                                                                  : TZVYellowNoteData::kCasebookImageIndex;
    m_image->setProperty("imageIndex", picture);
    m_image->setFixedSize(kPictureSize, kPictureSize);
    m_image->setPixmap(ImageModule2().Common_Images16().Icons().value(picture).pixmap(kPictureSize, kPictureSize));
    auto* head = Named(new QFrame(this), QStringLiteral("Panel2"));
    PaintWindowColour(*head);
    head->setFixedHeight(kHeadHeight);
    auto* headLayout = new QHBoxLayout(head);
    headLayout->addWidget(m_lblDate);
    headLayout->addWidget(m_lblInit);
    headLayout->addStretch();
    headLayout->addWidget(m_image);
    m_lblText->setWordWrap(true);
    m_lblText->setFixedWidth(kTextWidth);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(head);
    layout->addWidget(m_lblText);
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
}

TfrmYellowNotePopUp::TfrmYellowNotePopUp(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmYellowNotePopUp")),
      m_scrollBox(Named(new QScrollArea(this), QStringLiteral("ScrollBox1")))
{
    setWindowTitle(tr("Yellow note"));
    SetHelpContext(kHelpContext);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kLightYellow);
    setPalette(colours);
    setAutoFillBackground(true);
    resize(kClientSize);
    auto* content = new QWidget(m_scrollBox);
    PaintWindowColour(*content);
    m_notes = new QVBoxLayout(content);
    m_notes->addStretch();
    m_scrollBox->setWidget(content);
    m_scrollBox->setWidgetResizable(true);
    m_scrollBox->viewport()->installEventFilter(this);
    auto* close = Named(new QPushButton(tr("Close"), this), QStringLiteral("Button1"));
    auto* help = Named(new QPushButton(tr("Help"), this), QStringLiteral("btnHelp"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_scrollBox);
    layout->addLayout(buttons);
    CentreOnMainWindow(this);
    AfterConstruction();
    EnsureFormOnScreen(this);
}

bool TfrmYellowNotePopUp::FillNotes(TZVYellowNoteData& module)
{
    const FacadeDataSet notes = module.GetNotes();
    if (!notes || notes->IsEmpty())
        return false;
    notes->SetSort(QStringLiteral("CreatedDate DESC"));
    QWidget* content = m_scrollBox->widget();
    for (notes->First(); !notes->Eof(); notes->Next()) {
        auto* panel = new TfrmYellowNoteFormatData(content, *notes);
        panel->setObjectName(MakeUniqueComponentName(QStringLiteral("po")));
        // Each note goes above the ones placed before it: the oldest ends at the top.
        m_notes->insertWidget(0, panel);
    }
    return true;
}

QList<TfrmYellowNoteFormatData*> TfrmYellowNotePopUp::Notes() const
{
    QList<TfrmYellowNoteFormatData*> notes;
    for (int index = 0; index < m_notes->count(); ++index)
        if (auto* note = qobject_cast<TfrmYellowNoteFormatData*>(m_notes->itemAt(index)->widget()))
            notes << note;
    return notes;
}

void TfrmYellowNotePopUp::ScrollBy(int pixels)
{
    QScrollBar* bar = m_scrollBox->verticalScrollBar();
    bar->setValue(bar->value() + pixels);
}

void TfrmYellowNotePopUp::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        accept();
        return;
    case Qt::Key_PageDown:
        ScrollBy(m_scrollBox->height());
        return;
    case Qt::Key_PageUp:
        ScrollBy(-m_scrollBox->height());
        return;
    default:
        TZVStoredPosForm::keyPressEvent(event);
    }
}

bool TfrmYellowNotePopUp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return TZVStoredPosForm::eventFilter(watched, event);
    ScrollByWheel(*static_cast<QWheelEvent*>(event));
    return true;
}

void TfrmYellowNotePopUp::wheelEvent(QWheelEvent* event)
{
    ScrollByWheel(*event);
    event->accept();
}

void TfrmYellowNotePopUp::ScrollByWheel(const QWheelEvent& event)
{
    ScrollBy(-(event.angleDelta().y() / 2));
}

} // namespace qor
