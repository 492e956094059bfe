// Opening PDF files (damaged ones included), saving with the will-save notification, closing.
#include "DocumentTestSupport.h"

#include "Fixtures.h"
#include "LastObjectNumber.h"
#include "WaitBound.h"
#include "core/Errors.h"
#include "core/FaultInjection.h"
#include "core/Notifications.h"
#include "document/OpenSaveStep.h"
#include "document/Pages.h"
#include "view/Alerts.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

using host::documents;

// This is an empty fixture, so these tests run under a suite name of their own while
// DocumentTest::SetUp still gives each one a fresh host and folder.
class Documents : public DocumentTest {};

// Describes one kind of unusable path. make creates whatever lies at the path (nothing for a
// missing file), and reason is a phrase the refusal's message must contain.
struct Refusal {
    const char* name;
    void (*make)(const std::string& path);
    const char* reason;
};

TEST_F(Documents, FilesThatAreNoUsablePdfAreRefusedWithTheirReasonAndLeaveNothingOpen) {
    const Refusal refusals[] = {
        {"missing", [](const std::string&) {}, "no such file"},
        {"garbage",
         [](const std::string& p) { fixtures::writeDamaged(p, fixtures::Damage::Garbage); },
         "not a PDF file"},
        {"truncated",
         [](const std::string& p) { fixtures::writeDamaged(p, fixtures::Damage::Truncated); },
         "damaged beyond repair"},
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); },
         "is a folder"},
        {"header only", [](const std::string& p) { std::ofstream(p) << "%PDF-1.7\n%%EOF\n"; },
         "damaged beyond repair"},
        {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "is not a regular file"},
    };
    // Each case gets its own path named after the case, so the things made never collide. Every
    // refusal must also leave the list of open documents empty.
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        const std::string path = pathOf(refusal.name);
        refusal.make(path);
        // rang() tells whether the bound was reached during the open. A pipe opened for reading
        // with no writer is the case where an open could block.
        const WaitBound bound(10);
        try {
            documents().open(path);
            ADD_FAILURE() << "opened";
        } catch (const host::DocumentError& e) {
            const std::string message = e.what();
            // The message must contain both the path and the reason, in either order.
            EXPECT_NE(message.find(path), std::string::npos) << message;
            EXPECT_NE(message.find(refusal.reason), std::string::npos) << message;
        }
        EXPECT_FALSE(bound.rang()) << "the open waited on the file";
        EXPECT_TRUE(documents().openDocuments().empty());
    }
}

TEST_F(Documents, ABrokenCrossReferenceTableIsRepairedAndTheRepairIsListed) {
    const std::string path = pathOf("broken.pdf");
    fixtures::writeDamaged(path, fixtures::Damage::BrokenXref);
    host::Document& doc = documents().open(path);
    // A non-empty warnings list is how the repair is reported. The document must still show the 3
    // pages expected from this fixture.
    EXPECT_FALSE(doc.warnings().empty());
    EXPECT_EQ(doc.pages().count(), 3);

    const std::string saved = saveCopy(doc, "repaired.pdf");
    EXPECT_EQ(qpdfCheckProblems(saved), "");
    EXPECT_EQ(readIndependently(saved)->getAllPages().size(), 3u);
}

TEST_F(Documents, AFileWhoseIdentifierIsDamagedSavesWithANewOne) {
    const std::string path = pathOf("bad-id.pdf");
    // The trailer's /ID array holds a damaged first string. The saved file, read without the host,
    // must carry an /ID whose first item is a string.
    std::ofstream(path) << "%PDF-1.7\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
                           "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
                           "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 10 10] >> endobj\n"
                           "trailer << /Root 1 0 R /Size 4 /ID [<31\n4z> (x)] >>\n%%EOF\n";
    host::Document& doc = documents().open(path);
    const std::string saved = saveCopy(doc, "new-id.pdf");
    EXPECT_EQ(qpdfCheckProblems(saved), "");
    auto written = readIndependently(saved);
    EXPECT_TRUE(written->getTrailer().getKey("/ID").getArrayItem(0).isString());
    EXPECT_EQ(written->getAllPages().size(), 1u);
}

TEST_F(Documents, AnUndamagedFileOpensWithoutWarnings) {
    host::Document& doc = openRich();
    EXPECT_TRUE(doc.warnings().empty());
    EXPECT_EQ(doc.pages().count(), 2);
    EXPECT_EQ(&documents().get(doc.handle()), &doc);
    EXPECT_EQ(&documents().fromCos(doc.cosHandle()), &doc);
}

struct SaveEvent {
    uint32_t number;
    void* document;
};
// Filled by the will-save handlers, which are plain functions registered with null data, so the
// record lives at namespace scope and the test clears it first.
std::vector<SaveEvent> saveEvents;

// A will-save handler that writes into the document, as the plug-ins do.
template <uint32_t Number> void recordAndWrite(void* document, void*) {
    saveEvents.push_back({Number, document});
    HostCosDocument cos = HostPDModelGetCosDocument(static_cast<HostDocument>(document));
    // The handler writes its Number as a direct integer under /SavedBy in the catalog, so reading
    // the file shows which notification's change was written.
    HostCosPutDictValue(HostCosGetRootDict(cos), HostCoreAtomFromString("SavedBy"),
                        HostCosMakeInteger(cos, 0, static_cast<int32_t>(Number)));
}

TEST_F(Documents, EverySaveSendsOneWillSaveNotificationWhoseChangesAreWritten) {
    saveEvents.clear();
    // Both numbers get a handler. The test expects 56 alone on a save into another file and 32
    // alone on a save into the document's own file, one notification per save.
    host::notifications().add(32, 1, HostProcOf(&recordAndWrite<32>), nullptr);
    host::notifications().add(56, 1, HostProcOf(&recordAndWrite<56>), nullptr);
    host::Document& doc = openRich();
    const std::string original = doc.path();

    const std::string other = saveCopy(doc, "other.pdf");
    ASSERT_EQ(saveEvents.size(), 1u);
    EXPECT_EQ(saveEvents[0].number, 56u);
    EXPECT_EQ(saveEvents[0].document, doc.handle());
    EXPECT_EQ(qpdfCheckProblems(other), "");
    EXPECT_EQ(readIndependently(other)->getRoot().getKey("/SavedBy").getIntValue(), 56);
    // The handler wrote into the catalog before the save, yet the document counts as unmodified
    // once the save is done.
    EXPECT_FALSE(doc.modified());

    // The saved-to file is now the document's own.
    documents().save(doc, other);
    // After the save-as, doc.path() is other, so this save goes into the document's own file and
    // sends 32 instead of 56.
    ASSERT_EQ(saveEvents.size(), 2u);
    EXPECT_EQ(saveEvents[1].number, 32u);
    EXPECT_EQ(readIndependently(other)->getRoot().getKey("/SavedBy").getIntValue(), 32);
    EXPECT_EQ(qpdfCheckProblems(other), "");
    // The original file was never written, so its catalog has no /SavedBy entry.
    EXPECT_EQ(readIndependently(original)->getRoot().getKey("/SavedBy").isNull(), true);
    EXPECT_EQ(readIndependently(other)->getAllPages().size(), 2u);
}

// A will-save handler that stores a new object of its own in the catalog, as Tarnwick stores
// its job ticket.
void storeNewDict(void* document, void*) {
    HostCosDocument cos = HostPDModelGetCosDocument(static_cast<HostDocument>(document));
    HostCosPutDictValue(HostCosGetRootDict(cos), HostCoreAtomFromString("Stored"),
                        HostCosMakeDict(cos, HostCosIndirect, 1));
}

// In a file that already uses the last object number, qpdf makes no new object: the handler's
// store ends with the host's alert, and the save leaves the file as it was instead of writing
// it without what the handler was to store; another file is not made.
TEST_F(Documents, ASaveWhoseWillSaveHandlerCannotStoreFailsAndLeavesTheFile) {
    // Both numbers get the storing handler, so whichever notification a save sends, the handler
    // tries to make a new indirect dictionary.
    host::notifications().add(32, 1, HostProcOf(&storeNewDict), nullptr);
    host::notifications().add(56, 1, HostProcOf(&storeNewDict), nullptr);
    const std::string path = pathOf("last.pdf");
    fixtures::writeTextPages(path, 2);
    fixtures::appendLastObjectNumber(path);
    // The bytes are taken before the open, so the final check compares against the file exactly as
    // the fixture wrote it.
    const std::string before = fileBytes(path);
    host::Document& doc = documents().open(path);
    // The same refusal is expected for the document's own path and for a new path. Alerts are
    // reset in each round so that exactly one alert is counted per save.
    for (const std::string& target : {path, pathOf("other.pdf")}) {
        SCOPED_TRACE(target);
        host::alerts().reset();
        try {
            documents().save(doc, target);
            ADD_FAILURE() << "saved";
        } catch (const host::DocumentError& e) {
            EXPECT_EQ(std::string(e.what()),
                      target +
                          ": not saved: a plug-in failed to prepare the document: File error.");
        }
        ASSERT_EQ(host::alerts().log().size(), 1u);
        EXPECT_EQ(host::alerts().log()[0].text, "File error.");
    }
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_FALSE(std::filesystem::exists(pathOf("other.pdf")));
    // Neither failed save leaves a temporary behind, and the document stays tied to the path it
    // was opened from.
    EXPECT_TRUE(temporariesLeft().empty());
    EXPECT_EQ(doc.path(), path);
}

TEST_F(Documents, SavingIntoItsOwnFileKeepsTheDocumentReadable) {
    host::Document& doc = openTextPages(5);
    // Here the source and the target are the same file, the case where the file being replaced is
    // also the one the document still reads from.
    documents().save(doc, doc.path());
    EXPECT_EQ(qpdfCheckProblems(doc.path()), "");
    // Objects not read before the save are still read from the document after it.
    for (int i = 0; i < 5; ++i) {
        // Each page is acquired and released in turn, and its /Contents must come back as a
        // stream.
        HostPage page = HostPDModelAcquirePage(doc.handle(), i);
        HostCosObj contents =
            HostCosGetDictValue(HostPDModelGetPageDict(page), HostCoreAtomFromString("Contents"));
        EXPECT_EQ(HostCosGetTypeCode(contents), HostCosStream);
        HostPDModelReleasePage(page);
    }
}

// Reads the file through its stream buffer. A file that cannot be opened gives an empty string.
std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A save replaces the file whole but keeps what the file was: its permissions, and a symbolic
// link stays a link to the file it leads to. The temporary is a file of the save's own: a link
// lying where a temporary might be made is never written through.
TEST_F(Documents, ASaveKeepsTheFilesModeAndLinksAndWritesOnlyThroughItsOwnTemporary) {
    namespace fs = std::filesystem;
    host::Document& doc = openTextPages(1);
    const std::string own = doc.path();
    // The mode is narrowed to 0600 before the save. The replaced file must end with these same
    // bits, not the ones a new file would get.
    fs::permissions(own, fs::perms::owner_read | fs::perms::owner_write);
    documents().save(doc, own);
    EXPECT_EQ(fs::status(own).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write);

    const std::string target = pathOf("target.pdf");
    const std::string link = pathOf("link.pdf");
    std::ofstream(target) << "old";
    // The link is relative, so it resolves inside the folder. After the save it must still be a
    // link, and target.pdf must hold the checked PDF.
    fs::create_symlink("target.pdf", link);
    const std::string victim = pathOf("victim.txt");
    std::ofstream(victim) << "keep";
    // Links at names a temporary might take point at victim.txt. If the save wrote through either
    // link, victim would no longer read "keep".
    fs::create_symlink(victim, link + ".saving");
    fs::create_symlink(victim, target + ".saving");

    documents().save(doc, link);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(qpdfCheckProblems(target), "");
    EXPECT_EQ(contentsOf(victim), "keep");
    // The document's path becomes the link's path, not the path of the file it leads to.
    EXPECT_EQ(doc.path(), link);
    EXPECT_EQ(temporariesLeft(), std::vector<std::string>{});
}

// A save by root of another user's file leaves it that user's, so that its owner can still read
// it; the rename is made durable by syncing the folder, and a failed sync fails the save.
TEST_F(Documents, ASaveKeepsTheFilesOwnerAndGroupAndSyncsItsFolder) {
    host::Document& doc = openTextPages(1);
    const std::string own = doc.path();
    struct stat before {};
    // Only root can give the file another owner and group. Run as anyone else, the test checks
    // that the save keeps the runner's own ids and mode.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(own.c_str(), 4321, 8765), 0);
        ASSERT_EQ(::chmod(own.c_str(), 0600), 0);
    }
    ASSERT_EQ(::stat(own.c_str(), &before), 0);
    documents().save(doc, own);
    struct stat after {};
    ASSERT_EQ(::stat(own.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    // 07777 keeps the permission, set-id and sticky bits and drops the file-type bits of st_mode.
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);

    // This arms the "sync folder" step before the second save, which must then fail with a message
    // naming the folder sync.
    host::faults().misanswerAt("sync folder", 1);
    try {
        documents().save(doc, own);
        ADD_FAILURE() << "a save whose folder cannot be synced succeeded";
    } catch (const host::DocumentError& e) {
        EXPECT_NE(std::string(e.what()).find("its folder cannot be synced"), std::string::npos)
            << e.what();
    }
    // Even after the failed sync, the file must still pass qpdf's check.
    EXPECT_EQ(qpdfCheckProblems(own), "");
}

TEST_F(Documents, HandlesKeepWorkingAfterASaveAndRaiseOnceTheDocumentIsClosed) {
    host::Document& doc = openRich();
    const HostDocument handle = doc.handle();
    const HostCosDocument cos = doc.cosHandle();
    HostPage page = HostPDModelAcquirePage(handle, 0);
    HostCosObj root = HostCosGetRootDict(cos);
    // Page, document and Cos handles taken before saveCopy must still answer after it.
    saveCopy(doc, "copy.pdf");
    EXPECT_EQ(HostCosGetTypeCode(root), HostCosDict);
    EXPECT_EQ(HostPDModelGetPageNumber(page), 0);

    documents().close(doc);
    // After the close, a Cos object handle answers the null type code instead of raising, while
    // the calls below raise ObjectNoLongerExists.
    EXPECT_EQ(HostCosGetTypeCode(root), HostCosNull);
    EXPECT_EQ(raisedCode([&] { HostPDModelGetPageCount(handle); }), host::ObjectNoLongerExists);
    EXPECT_EQ(raisedCode([&] { HostCosGetRootDict(cos); }), host::ObjectNoLongerExists);
    EXPECT_EQ(raisedCode([&] { HostPDModelGetPageNumber(page); }), host::ObjectNoLongerExists);
    EXPECT_EQ(raisedCode([&] { HostCosGetDictValue(root, HostCoreAtomFromString("Pages")); }),
              host::ObjectNoLongerExists);
    // The address of saveEvents was never handed out as a handle, so it gives BadParameter rather
    // than ObjectNoLongerExists, which keeps the two codes apart.
    EXPECT_EQ(
        raisedCode([&] { HostPDModelGetPageCount(reinterpret_cast<HostDocument>(&saveEvents)); }),
        host::BadParameter);
}

// Stores the layer it is given into data, overwriting any earlier one, so data ends up holding the
// last layer the enumeration passed.
HostBool keepLayer(HostLayer layer, void* data) {
    *static_cast<HostLayer*>(data) = layer;
    return 1;
}

TEST_F(Documents, AClosedDocumentGivesItsPagesAndLayersBackAndTheirHandlesKeepRaising) {
    // Each round opens the file, reaches every page, a layer and the layer context, and
    // closes it: no handle of a closed document stays.
    const size_t before = documents().handleCount();
    std::vector<HostPage> stalePages;
    HostLayer staleLayer = nullptr;
    HostLayerContext staleContext = nullptr;
    const int rounds = 20;
    for (int round = 0; round < rounds; ++round) {
        host::Document& doc = openRich();
        const HostDocument handle = doc.handle();
        for (int32_t i = 0; i < HostPDModelGetPageCount(handle); ++i) {
            const HostPage page = HostPDModelAcquirePage(handle, i);
            // A page of a new document never takes the handle of a closed document's page.
            for (HostPage stale : stalePages)
                ASSERT_NE(page, stale);
            stalePages.push_back(page);
            HostPDModelReleasePage(page);
        }
        HostLayer layer = nullptr;
        HostPDModelEnumLayers(handle, HostProcOf(&keepLayer), &layer);
        ASSERT_NE(layer, nullptr);
        ASSERT_NE(layer, staleLayer);
        const HostLayerContext context = HostPDModelGetDocLayerContext(handle);
        ASSERT_NE(context, staleContext);
        // Only round 0's layer and context are kept, and every later round must hand out different
        // ones.
        if (round == 0) {
            staleLayer = layer;
            staleContext = context;
        }
        documents().close(doc);
    }
    // Twenty open-and-close rounds must leave the handle count exactly where it started.
    EXPECT_EQ(documents().handleCount(), before);
    for (HostPage page : stalePages)
        EXPECT_EQ(raisedCode([&] { HostPDModelGetPageNumber(page); }), host::ObjectNoLongerExists);
    EXPECT_EQ(raisedCode([&] { HostPDModelGetLayerDocument(staleLayer); }),
              host::ObjectNoLongerExists);
    // A null context is a bad parameter, kept apart from the stale context checked next.
    EXPECT_EQ(raisedCode([&] { HostPDModelGetDocLayerContext(nullptr); }), host::BadParameter);
    EXPECT_EQ(raisedCode([&] { HostPDModelIsLayerMembershipVisible(staleContext, nullptr); }),
              host::ObjectNoLongerExists);
    // A page handle used as a layer, or a value never given, is still a bad parameter.
    host::Document& open = openRich();
    // A freshly opened document supplies a live page handle to misuse as a layer. &open is the
    // address of the Document object, which was never handed out as a page.
    const HostPage live = HostPDModelAcquirePage(open.handle(), 0);
    EXPECT_EQ(raisedCode([&] { HostPDModelGetLayerDocument(reinterpret_cast<HostLayer>(live)); }),
              host::BadParameter);
    EXPECT_EQ(raisedCode([&] { HostPDModelGetPageNumber(reinterpret_cast<HostPage>(&open)); }),
              host::BadParameter);
    HostPDModelReleasePage(live);
}

TEST_F(Documents, AReopenedFileIsANewDocumentWithNewHandles) {
    host::Document& doc = openRich();
    const std::string path = saveCopy(doc, "copy.pdf");
    const HostCosObj root = HostCosGetRootDict(doc.cosHandle());
    // The first document stays open, so opening its copy adds a second entry with a root handle of
    // its own.
    host::Document& again = documents().open(path);
    EXPECT_NE(&again, &doc);
    EXPECT_FALSE(HostCosGetRootDict(again.cosHandle()) == root);
    EXPECT_EQ(again.pages().count(), 2);
    EXPECT_EQ(documents().openDocuments().size(), 2u);
}

} // namespace

namespace {

// openAndSaveAs returns 0 and writes nothing to errors when it succeeds. On a refusal it returns 1
// with the reason, writes no output file, and in both cases leaves no document open.
TEST_F(DocumentTest, TheOpenAndSaveStepKeepsEveryPageOrReportsTheRefusal) {
    const std::string in = pathOf("in.pdf");
    fixtures::writeRichPages(in);
    std::ostringstream errors;
    EXPECT_EQ(host::openAndSaveAs(in, pathOf("out.pdf"), errors), 0);
    EXPECT_EQ(errors.str(), "");
    EXPECT_EQ(qpdfCheckProblems(pathOf("out.pdf")), "");
    EXPECT_EQ(readIndependently(pathOf("out.pdf"))->getAllPages().size(), 2u);
    EXPECT_TRUE(host::documents().openDocuments().empty());

    // The input is overwritten with garbage, but errors is not cleared; the search still finds the
    // refusal because the first run wrote nothing there.
    fixtures::writeDamaged(in, fixtures::Damage::Garbage);
    EXPECT_EQ(host::openAndSaveAs(in, pathOf("refused.pdf"), errors), 1);
    EXPECT_NE(errors.str().find("not a PDF file"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(pathOf("refused.pdf")));
}

} // namespace
