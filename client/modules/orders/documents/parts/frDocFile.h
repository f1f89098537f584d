#pragma once

#include "frDocBase.h"

#include <QByteArray>

class QLabel;
class QLineEdit;
class QPdfDocument;
class QPdfView;
class QPrinter;
class QPushButton;

namespace qor {

class TAttachmentPartRegistry;

// The part of a PDF file attachment (kind "O"): a PDF chosen with "&File..." (btnOpen) and
// stored unchanged, its pages shown over the whole work area. The content stays in memory; the
// pages are shown and printed from it. Only a file named ".pdf" that starts as a PDF is taken.
class TZVDocFile : public TDocFrame {
    Q_OBJECT

public:
    explicit TZVDocFile(QWidget* owner);
    ~TZVDocFile() override;

    // Without firing the name's change.
    void SetAttachmentName(const QString& name);
    // Hides "&File..." and the name panel (a stored file in the view or the editor).
    void HideFilePanel();
    // Takes in the file: false, with the message shown, for a name not ending in "pdf", a file
    // that cannot be read or is no PDF; the earlier content then stays.
    bool OpenFile(const QString& path);
    // Renders every page into the printer, one page a sheet; nothing without pages.
    void PrintPages(QPrinter& printer);
    int PageCount() const;
    const QByteArray& Content() const { return m_content; }

    bool FillsClientArea() override;
    QString GetFileExtension() const override;
    bool IsModified() const override { return m_modified; }
    // Keeps the bytes as they are and shows them when they are a PDF; not a change.
    void LoadFromStream(QIODevice& stream) override;
    void SaveToStream(QIODevice& stream) override;
    // Asks for the printer (nothing without pages), then prints.
    void Print() override;
    bool HasOwnPrint() const override;
    void ContentChanged() override;

    // Whether the bytes start as a PDF file does.
    static bool IsPdf(const QByteArray& content);

protected:
    QWidget* MainControl() const override;

private:
    void btnOpenClick();
    void ShowContent();

    QWidget* m_panel1;
    QLabel* m_label2;
    QPushButton* m_btnOpen;
    QLineEdit* m_edtAttaName;
    QLineEdit* m_edtFake;
    QPdfDocument* m_document;
    QPdfView* m_view;
    QByteArray m_content;
    bool m_modified = false;
};

// Registers the PDF kind: "O" rows, the chooser's "PDF, from file", ".pdf" files. A file
// taken in that is no PDF is refused with "Only PDF-files allowed.".
void RegisterFileAttachmentPart(TAttachmentPartRegistry& registry);

} // namespace qor
