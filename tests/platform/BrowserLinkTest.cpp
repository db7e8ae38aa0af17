/*
 * Checks that this platform's browser link refuses both calls, that the scripted link plays each
 * outcome, and that startBrowser gives a process owned by the caller's object, or null when
 * nothing starts.
 */
#include "platform/BrowserLink.h"
#include "support/QtPrint.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(BrowserLink, ThisPlatformHasNoBrowserToTalkTo) {
    EXPECT_FALSE(browserLink().open("firefox|WWW_OpenURL"));
    EXPECT_FALSE(browserLink().execute("/tmp/led000000.htm"));
}

TEST(BrowserLink, ScriptedLinkPlaysEachBrowser) {
    struct Case {
        ScriptedBrowserLink::Mode mode;
        bool opens;
        bool pageAccepted;
    };
    const Case cases[] = {
        {ScriptedBrowserLink::Mode::Accept, true, true},
        {ScriptedBrowserLink::Mode::RefusePage, true, false},
        {ScriptedBrowserLink::Mode::Fail, false, false},
    };
    for (const Case& c : cases) {
        ScriptedBrowserLink link(c.mode);
        EXPECT_EQ(link.open("b|WWW_OpenURL"), c.opens);
        EXPECT_EQ(link.execute("page"), c.pageAccepted);
        link.close();
        // The topic is recorded in Fail mode too, although open gives false there.
        EXPECT_EQ(link.topics, QStringList{"b|WWW_OpenURL"});
    }
}

TEST(StartBrowser, ProgramThatCannotStartGivesNoTask) {
    QObject owner;
    QTemporaryDir dir;
    EXPECT_EQ(startBrowser(dir.filePath("no-such-browser"), "page.htm", &owner), nullptr);
    EXPECT_EQ(startBrowser(QString(), "page.htm", &owner), nullptr);
    // A failed start must not leave its process object behind as a child of owner.
    EXPECT_TRUE(owner.children().isEmpty());
}

TEST(StartBrowser, PassesThePageAsItsOneArgument) {
    QObject owner;
    // A shell would split or expand the spaces, quotes and dollar sign, so the name must arrive
    // unchanged as one argument.
    QProcess* task = startBrowser("/bin/true", "a page; with $(odd) 'text'.htm", &owner);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->program(), "/bin/true");
    EXPECT_EQ(task->arguments(), QStringList{"a page; with $(odd) 'text'.htm"});
    EXPECT_EQ(task->parent(), &owner);
}

} // namespace
