#pragma once

#include "support/TestProgram.h"

#include "core/Hourglass.h"
#include "mainwindow/FrmMain.h"

#include <QWidget>

#include <memory>

// A test program with the whole main window, created in-process. load() runs
// the window's load as start-up does, busy pointer included.
class LoadedWindow : public TestProgram {
public:
    // Where a control stands: its container's objectName (nullptr: any) and
    // its rectangle in the container, in pixels.
    struct Placement {
        const char* name;
        const char* container;
        QRect pixels;
    };

protected:
    void TearDown() override {
        frm.reset();
        TestProgram::TearDown();
    }

    FrmMain& create() {
        frm = std::make_unique<FrmMain>();
        return *frm;
    }

    FrmMain& load() {
        if (!frm)
            create();
        HourglassOn();
        frm->Form_Load();
        return *frm;
    }

    template <size_t N> void expectPlaced(const Placement (&placements)[N]) const {
        for (const Placement& p : placements) {
            QWidget* w = child(p.name);
            if (!w)
                continue;
            if (p.container) {
                EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(p.container))
                    << p.name;
            }
            EXPECT_EQ(w->geometry(), p.pixels) << p.name;
        }
    }

    template <typename T = QWidget> T* child(const char* name) const {
        T* found = frm->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << "no control named " << name;
        return found;
    }

    std::unique_ptr<FrmMain> frm;
};
