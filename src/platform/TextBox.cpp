/*
 * Sets up a plain text editor without scroll bars or wrapping and converts line breaks on the way
 * in and out, as Qt's document uses a bare LF.
 */
#include "platform/TextBox.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
    document()->setDocumentMargin(1);
    // Fires for setText as well as for typing.
    connect(this, &QPlainTextEdit::textChanged, this, &TextBox::textChangedByAnyone);
}

QString TextBox::text() const {
    QString t = toPlainText();
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}

void TextBox::setText(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(t);
}

void TextBox::setAlignment(Qt::Alignment alignment) {
    // Changes a copy of the current option, so its other settings, such as the wrap mode, are
    // kept.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}
