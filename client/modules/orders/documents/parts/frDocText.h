#pragma once

#include "frDocBase.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qor {

// The part of a text attachment (kind "T"): a plain text in a word-wrapped memo on a page of
// fixed size, or, with "Monospace font" ticked, preformatted text that fills the host's work
// area in a fixed-pitch font, keeping tabs and long lines. The layout is stored as the
// attachment's extension: "txt" or "mon". The memo is memText, the box cbxMono; the name edit
// edtTextName and its label stay hidden.
class TZVDocText : public TDocFrame {
    Q_OBJECT

public:
    static constexpr int kPageHeight = 470;
    static constexpr int kPageWidth = 500;
    static constexpr int kPrintNameSize = 20;

    explicit TZVDocText(QWidget* owner);
    ~TZVDocText() override;

    // Without firing the name's change.
    void SetTextName(const QString& name);
    void FocusText();
    QPlainTextEdit& Memo() const { return *m_memText; }

    // Applies the layout of the monospace box without its font, and answers whether it is ticked.
    bool FillsClientArea() override;
    QString GetFileExtension() const override;
    bool IsModified() const override { return m_modified; }
    void SaveToStream(QIODevice& stream) override;
    // Reads the text without counting it as a change; data "mon" (blanks around it allowed)
    // ticks the monospace box, anything else unticks it.
    void LoadFromStreamNamed(QIODevice& stream, const QString& data) override;
    void ContentChanged() override;
    // The print record "Attachment": AttaName (the name, at most 20 characters) and Attachment
    // (the text).
    DataSet* GetDataSet() override;

protected:
    QWidget* MainControl() const override;

private:
    void ApplyMonospace();
    void ApplyLayout(bool withFont);
    void MarkModified();

    QPlainTextEdit* m_memText;
    QLabel* m_label2;
    QLineEdit* m_edtTextName;
    QCheckBox* m_cbxMono;
    std::unique_ptr<DataSet> m_printRecord;
    bool m_modified = false;
    bool m_loading = false;
};

class TAttachmentPartRegistry;

// Registers the text kind: "T" rows, the chooser's "Text", ".txt" files. In the view the memo
// is read-only.
void RegisterTextAttachmentPart(TAttachmentPartRegistry& registry);

} // namespace qor
