#include "core/Document.h"
#include "core/Program.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override { resetGlobals(); }
    void TearDown() override { resetGlobals(); }

    Document doc;
    QSignalSpy modified{&doc, &Document::modified};
    QSignalSpy clean{&doc, &Document::clean};
};

TEST_F(DocumentTest, StartsCleanAndNotLoading) {
    EXPECT_FALSE(doc.isModified());
    EXPECT_FALSE(doc.isLoading());
}

// Every change is told, not only the first: the toolbar's buttons may have
// been switched off in between.
TEST_F(DocumentTest, EachChangeIsToldAndMarksTheScriptFile) {
    doc.markModified();
    doc.markModified();
    EXPECT_TRUE(doc.isModified());
    EXPECT_TRUE(globals().ScriptModified);
    EXPECT_EQ(modified.count(), 2);
    EXPECT_EQ(clean.count(), 0);
}

TEST_F(DocumentTest, WhileLoadingOnlyTheAlwaysMarkCounts) {
    doc.setLoading(true);
    doc.markModified();
    EXPECT_FALSE(doc.isModified());
    EXPECT_FALSE(globals().ScriptModified);
    EXPECT_EQ(modified.count(), 0);

    doc.markModifiedAlways();
    EXPECT_TRUE(doc.isModified());
    EXPECT_TRUE(globals().ScriptModified);
    EXPECT_EQ(modified.count(), 1);
}

// Open makes the document unsaved without the script file being due, then
// clean once the project is read.
TEST_F(DocumentTest, UnsavedLeavesTheScriptFileAndCleanEndsTheChanges) {
    doc.markUnsaved();
    EXPECT_TRUE(doc.isModified());
    EXPECT_FALSE(globals().ScriptModified);
    doc.markClean();
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(modified.count(), 1);
    EXPECT_EQ(clean.count(), 1);
}

} // namespace
