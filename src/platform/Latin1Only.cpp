/*
 * Filters text in place: kept characters move down over dropped ones, then the tail is cut off.
 */
#include "platform/Latin1Only.h"

#include <QLineEdit>

QValidator::State Latin1Only::validate(QString& input, int& pos) const {
    const int cursor = pos;
    qsizetype kept = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (input[i].unicode() > 0xFF) {
            // With "a", a euro sign and "b", a cursor at 2 moves to 1.
            if (i < cursor)
                --pos;
        } else {
            input[kept++] = input[i];
        }
    }
    input.truncate(kept);
    return Acceptable;
}

void acceptLatin1Only(QLineEdit& box) {
    box.setValidator(new Latin1Only(&box));
}
