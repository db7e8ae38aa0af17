#pragma once

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QList>
#include <QTest>

// The ways a user puts text into a text box.
enum class Entry { Typed, Pasted, InputMethod };

inline const char* entryName(Entry entry) {
    switch (entry) {
    case Entry::Typed:
        return "typed";
    case Entry::Pasted:
        return "pasted";
    case Entry::InputMethod:
        return "input method";
    }
    return "";
}

// Key by key, as a keyboard sends them. QTest::keyClicks sends each character
// as its Latin-1 byte, which loses every other one, so those go as a key whose
// text is the character (beyond 16 bits, its surrogate pair).
inline void typeText(QWidget* box, const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x80)
            QTest::keyClick(box, char(c));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                                Qt::NoModifier);
    }
}

// Puts the text in at the box's cursor the given way.
inline void enterText(QLineEdit* box, Entry entry, const QString& text) {
    switch (entry) {
    case Entry::Typed:
        typeText(box, text);
        break;
    case Entry::Pasted:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Entry::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
        break;
    }
    }
}

// Text as a user enters it, and what of it an 8-bit text box keeps: the
// Latin-1 characters, in their order.
struct EnteredText {
    const char* kind;
    QString entered;
    QString kept;
};

inline const QList<EnteredText> enteredTexts = {
    {"Latin1", QStringLiteral("\u00fcber caf\u00e9 \u00ff"),
     QStringLiteral("\u00fcber caf\u00e9 \u00ff")},
    {"Cjk", QStringLiteral("\u65e5\u672c text"), QStringLiteral(" text")},
    {"Emoji", QStringLiteral("\U0001F600smile\u263a!"), QStringLiteral("smile!")},
    {"Mixed", QStringLiteral("\u00fcber \u263a \u65e5\u672c end"),
     QStringLiteral("\u00fcber   end")},
    {"NothingKept", QStringLiteral("\u20ac\u65e5"), QString()},
};

inline const Entry entries[] = {Entry::Typed, Entry::Pasted, Entry::InputMethod};
