#pragma once

#include "Communication_ActionBase.h"

class QPlainTextEdit;
class QVBoxLayout;

namespace qor {

class TZVMessageFrame;

// The action frame of every kind but "QorAddress" and "QorCasebook": it hosts the input frame
// of the message's kind (InputMessageFrames.h), which shows the content and writes the rows,
// and a comment to the log. It can accept when its input frame can import; a kind without an
// input frame is "Unprocessable message type" and never accepted.
class TfrmCommunication_Action : public TfrmCommunication_ActionBase {
    Q_OBJECT

public:
    explicit TfrmCommunication_Action(QWidget* owner = nullptr);

    bool CanAccept() override;
    // Imports through the input frame and logs the new row ("DRID") before the status "P" is
    // set, so that a failure after the import never lets the message be imported again
    // unrecorded.
    void Accept() override;
    // Creates the input frame and hands it the message; a body it finds unusable makes the
    // status "R".
    void Initialize() override;
    QString GetComment() const override;

    TZVMessageFrame* InputFrame() const { return m_input; }
    QPlainTextEdit* CommentEdit() const { return m_comment; }

private:
    void InputChanged();

    QVBoxLayout* m_inputPanel;
    QPlainTextEdit* m_comment;
    TZVMessageFrame* m_input = nullptr;
};

} // namespace qor
