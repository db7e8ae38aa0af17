#pragma once

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QWidget>

#include <utility>

// Creates a control as a window's design has it: in its container, with its
// name, at its place. The arguments go to the control's constructor before
// the parent.
template <class Control, class... Args>
Control* placeControl(QWidget* parent, const char* name, const QRect& at, Args&&... args) {
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(at);
    return control;
}

// An option button whose click handler runs whenever the button becomes set,
// by a click or by code.
template <class Owner>
QRadioButton* placeOption(QWidget* parent, const char* name, const char* caption, const QRect& at,
                          Owner* owner, void (Owner::*onClick)()) {
    auto* button = placeControl<QRadioButton>(parent, name, at, QString::fromLatin1(caption));
    QObject::connect(button, &QRadioButton::toggled, owner, [owner, onClick](bool set) {
        if (set)
            (owner->*onClick)();
    });
    return button;
}

// Makes a list box take typing that completes nothing. Qt's own editable
// switch builds the drop-down list and a completer at once, only for the
// completer to be dropped here; given a line edit that already has a
// completer, it builds neither, and the list comes when it first drops down.
inline QLineEdit* makeEditableWithoutCompletion(QComboBox& combo) {
    auto* edit = new QLineEdit(&combo);
    edit->setPalette(combo.palette());
    edit->setCompleter(new QCompleter(edit));
    combo.setLineEdit(edit);
    combo.setCompleter(nullptr);
    return edit;
}
