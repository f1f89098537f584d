/*
 * Implements the header strip of a preview and its columns. Head and columns each keep a list of
 * icons and an index into it, and redraw whenever either changes, so the two can be set in any
 * order. Columns are made by SetCols and reached through GetColumn, which checks the index for the
 * stretch setter too.
 */
#include "PanelHead.h"

#include "Error.h"
#include "ImageModules.h"
#include "ZVFramesetColor.h"

#include <QHBoxLayout>
#include <QLabel>

namespace qor {

namespace {

// Shows the icon at index, or clears the label when the index is outside the list. The result
// tells the caller whether there is an image, which a column uses to hide its label.
bool ShowIcon(QLabel& label, const QList<QIcon>& images, int index, int size)
{
    const bool shown = index >= 0 && index < images.size();
    label.setPixmap(shown ? images[index].pixmap(size, size) : QPixmap());
    return shown;
}

} // namespace

TZVPanelColumn::TZVPanelColumn(QWidget* parent) : QWidget(parent), m_image(new QLabel(this)), m_text(new QLabel(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 4, 0);
    layout->setSpacing(2);
    m_image->setFixedSize(TZVPanelHead::kImageSize, TZVPanelHead::kImageSize);
    m_image->hide();
    // Keeps QLabel from interpreting markup in captions or names; they show as typed.
    m_text->setTextFormat(Qt::PlainText);
    layout->addWidget(m_image);
    layout->addWidget(m_text, 1);
}

QString TZVPanelColumn::Text() const
{
    return m_text->text();
}

void TZVPanelColumn::SetText(const QString& text)
{
    m_text->setText(text);
}

void TZVPanelColumn::SetImages(const QList<QIcon>& images)
{
    m_images = images;
    ShowImage();
}

void TZVPanelColumn::SetImageIndex(int index)
{
    m_imageIndex = index;
    ShowImage();
}

bool TZVPanelColumn::HasImage() const
{
    // isVisible() would also be false while the preview itself is not yet on screen; isHidden()
    // reflects only what ShowImage set.
    return !m_image->isHidden();
}

void TZVPanelColumn::ShowImage()
{
    m_image->setVisible(ShowIcon(*m_image, m_images, m_imageIndex, TZVPanelHead::kImageSize));
}

void TZVPanelColumn::SetStrikeOut(bool strikeOut)
{
    QFont font = m_text->font();
    font.setStrikeOut(strikeOut);
    m_text->setFont(font);
}

bool TZVPanelColumn::IsStrikeOut() const
{
    return m_text->font().strikeOut();
}

TZVPanelHead::TZVPanelHead(QWidget* parent) : QFrame(parent), m_layout(new QHBoxLayout(this)), m_image(new QLabel(this))
{
    setFixedHeight(kHeight);
    // Lets the Window colour that ApplyColors sets be painted behind the columns.
    setAutoFillBackground(true);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_image->setAlignment(Qt::AlignCenter);
    m_layout->addWidget(m_image);
    SetLabelIndent(0);
}

void TZVPanelHead::SetCols(int count)
{
    // Deleting a widget also takes it out of the layout. Pointers from GetColumn are dangling
    // afterwards, and texts, images and stretch factors must be set again.
    qDeleteAll(m_columns);
    m_columns.clear();
    for (int i = 0; i < count; ++i) {
        auto* column = new TZVPanelColumn(this);
        column->setObjectName(QStringLiteral("Column%1").arg(i));
        m_layout->addWidget(column, 1);
        m_columns.append(column);
    }
}

TZVPanelColumn* TZVPanelHead::GetColumn(int index) const
{
    if (index < 0 || index >= m_columns.size())
        throw Exception(QStringLiteral("The header has no column %1").arg(index));
    return m_columns[index];
}

void TZVPanelHead::SetColumnStretch(int index, int stretch)
{
    // The stretch is set by widget, not by layout position, because the image label takes position
    // 0 and would shift the column numbers by one.
    m_layout->setStretchFactor(GetColumn(index), stretch);
}

void TZVPanelHead::ClearColumns()
{
    for (TZVPanelColumn* column : m_columns) {
        column->SetText({});
        column->SetImageIndex(-1);
    }
}

void TZVPanelHead::SetImages(const QList<QIcon>& images)
{
    m_images = images;
    ShowImage();
}

void TZVPanelHead::SetImageIndex(int index)
{
    m_imageIndex = index;
    ShowImage();
}

void TZVPanelHead::SetModuleImage(int index)
{
    // Replaces the list given to SetImages, so a later SetImageIndex counts in the module images.
    m_images = ImageModule2().cxModules_16().Icons();
    SetImageIndex(index);
}

bool TZVPanelHead::HasImage() const
{
    // Unlike a column's, this label stays visible without an image, as it holds the indent; the
    // pixmap is what tells.
    return !m_image->pixmap().isNull();
}

void TZVPanelHead::ShowImage()
{
    ShowIcon(*m_image, m_images, m_imageIndex, kImageSize);
}

void TZVPanelHead::SetLabelIndent(int indent)
{
    m_image->setFixedWidth(indent);
}

int TZVPanelHead::LabelIndent() const
{
    // setFixedWidth sets minimum and maximum alike, so the minimum gives the indent back even
    // before the layout has run.
    return m_image->minimumWidth();
}

void TZVPanelHead::ApplyColors(const TZVFramesetColor& colors)
{
    QPalette colored = palette();
    colored.setColor(QPalette::Window, colors.GetDivWorkSpaceColor().GetGroupRowColor());
    colored.setColor(QPalette::WindowText, colors.GetDivWorkSpaceColor().GetGroupRowTextColor());
    setPalette(colored);
}

} // namespace qor
