#pragma once

#include <QFrame>
#include <QIcon>
#include <QList>

class QHBoxLayout;
class QLabel;

namespace qor {

class TZVFramesetColor;

// One column of a preview header: an optional image before a text.
class TZVPanelColumn : public QWidget {
    Q_OBJECT

public:
    explicit TZVPanelColumn(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);
    void SetImages(const QList<QIcon>& images);
    // A negative index or one beyond the images shows no image.
    void SetImageIndex(int index);
    int ImageIndex() const { return m_imageIndex; }
    bool HasImage() const;
    void SetStrikeOut(bool strikeOut);
    bool IsStrikeOut() const;
    QLabel* TextLabel() const { return m_text; }

private:
    void ShowImage();

    QLabel* m_image;
    QLabel* m_text;
    QList<QIcon> m_images;
    int m_imageIndex = -1;
};

// The header strip of a preview: an image in the label indent, then a row of columns sharing
// the width by their stretch factors.
class TZVPanelHead : public QFrame {
    Q_OBJECT

public:
    static constexpr int kHeight = 22;
    static constexpr int kImageSize = 16;

    explicit TZVPanelHead(QWidget* parent = nullptr);

    // Replaces the columns by count empty ones.
    void SetCols(int count);
    int ColCount() const { return int(m_columns.size()); }
    // qor::Exception for an index outside the columns.
    TZVPanelColumn* GetColumn(int index) const;
    void SetColumnStretch(int index, int stretch);
    // Empties every column's text and image.
    void ClearColumns();

    void SetImages(const QList<QIcon>& images);
    void SetImageIndex(int index);
    // The image of that index among the modules' 16-pixel images.
    void SetModuleImage(int index);
    int ImageIndex() const { return m_imageIndex; }
    bool HasImage() const;

    // The width left of the first column, where the image sits.
    void SetLabelIndent(int indent);
    int LabelIndent() const;

    void ApplyColors(const TZVFramesetColor& colors);

private:
    void ShowImage();

    QHBoxLayout* m_layout;
    QLabel* m_image;
    QList<TZVPanelColumn*> m_columns;
    QList<QIcon> m_images;
    int m_imageIndex = -1;
};

} // namespace qor
