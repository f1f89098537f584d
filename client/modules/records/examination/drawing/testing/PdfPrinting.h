#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace qor {
class PrintDialogFactory;
}

namespace qor::test {

// While it lives the print dialog is answered with a PDF file at that path.
class TPdfPrinting {
public:
    explicit TPdfPrinting(const QString& path);
    ~TPdfPrinting();
    TPdfPrinting(const TPdfPrinting&) = delete;
    TPdfPrinting& operator=(const TPdfPrinting&) = delete;

    int DialogsShown() const;
    // The count back to 0 and the file removed.
    void Forget();
    // The text of every page of the file, blanks and line breaks removed; none without a file.
    QStringList Pages() const;

private:
    class Dialog;
    std::unique_ptr<Dialog> m_dialog;
    PrintDialogFactory* m_previous;
};

} // namespace qor::test
