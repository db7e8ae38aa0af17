#pragma once

#include <QValidator>

class QLineEdit;

// Keeps a text box to the characters that the program's 8-bit files can hold
// (Latin-1): any other character that is typed, pasted, dropped or set is left
// out and the rest goes in as it came, so the box never shows a character that
// a file would lose. Nothing is said about a refused character, as a classic
// 8-bit text box said nothing.
class Latin1Only : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// Installs the filter on the box (a combo box's too, through its lineEdit()).
void acceptLatin1Only(QLineEdit& box);
