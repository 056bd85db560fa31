#pragma once
// The marked-text window's text box: the document views' text box (createDocumentTextBox())
// that also draws a thin box around each repeated word and phrase in view. A box is drawn over
// the text, not in its character formats, so that it shows with any line under the words and
// costs nothing for the paragraphs out of view.

#include <QPlainTextEdit>

#include "marks_view_content.h"

namespace vorlane::app {

class MarksTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MarksTextBox(QWidget* parent = nullptr);

    // Boxes the ranges of `outlined` (in text order; they must outlive the box, or be replaced
    // first); null: none.
    void setOutlined(const ShownKind* outlined);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ShownKind* m_outlined = nullptr;
};

} // namespace vorlane::app
