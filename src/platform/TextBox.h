#pragma once

#include <QPlainTextEdit>

// A multi-line text box one row high, as the parameter panel uses for its
// numbers: Enter puts a line break into the text. Its text keeps CR LF line
// breaks, like the classic control's.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    void setAlignment(Qt::Alignment alignment);

signals:
    void textChangedByAnyone();
};
