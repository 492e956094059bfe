// What a save does to the file it writes: who may read its bytes while they are written, the
// permissions the file ends with, and targets that are no file at all.
#include "DocumentTestSupport.h"

#include "core/Notifications.h"

#include <qpdf/Pipeline.hh>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <vector>

namespace {

namespace fs = std::filesystem;
using host::documents;

class SaveTarget : public DocumentTest {
protected:
    void TearDown() override {
        ::umask(umask_);
        DocumentTest::TearDown();
    }

    // Puts into the document a stream whose bytes are asked for only while the save writes:
    // each time, the permissions of every entry of the folder that was not there before the save
    // (the save's temporary) are noted.
    void watchWhileWriting(host::Document& doc) {
        QPDF& qpdf = doc.qpdf();
        QPDFObjectHandle stream = QPDFObjectHandle::newStream(&qpdf);
        stream.replaceStreamData(
            [this](Pipeline* out) {
                for (const auto& entry : fs::directory_iterator(folder_)) {
                    struct stat status {};
                    if (before_.count(entry.path()) == 0 &&
                        ::lstat(entry.path().c_str(), &status) == 0)
                        modesWhileWriting_.push_back(status.st_mode & 07777);
                }
                out->writeString("probe");
                out->finish();
            },
            QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
        qpdf.getRoot().replaceKey("/Probe", qpdf.makeIndirectObject(stream));
    }

    void save(host::Document& doc, const std::string& path) {
        before_.clear();
        modesWhileWriting_.clear();
        for (const auto& entry : fs::directory_iterator(folder_))
            before_.insert(entry.path());
        documents().save(doc, path);
    }

    // Saving the document into the target is refused with a message that starts with the prefix
    // and gives the reason.
    static void expectRefused(host::Document& doc, const std::string& target,
                              const std::string& prefix, const std::string& reason) {
        try {
            documents().save(doc, target);
            ADD_FAILURE() << "the save reported success";
        } catch (const host::DocumentError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind(prefix, 0), 0u) << message;
            EXPECT_NE(message.find(reason), std::string::npos) << message;
        }
    }

    const mode_t umask_ = ::umask(022);
    std::set<fs::path> before_;
    std::vector<mode_t> modesWhileWriting_;
};

mode_t modeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

struct ModeCase {
    const char* name;
    const char* target;  // "" for the document's own file
    mode_t existingMode; // 0: the target does not exist
    mode_t umask;
    mode_t finalMode;
};

// The temporary is its owner's alone for as long as the document's bytes go into it; only then
// does it get the replaced file's permissions, or those the umask leaves a new file.
TEST_F(SaveTarget, TheTemporaryIsOnlyItsOwnersWhileTheBytesAreWrittenAndWidenedAfter) {
    const ModeCase cases[] = {
        {"a private file stays private", "", 0600, 022, 0600},
        {"a file readable by all becomes so only after", "", 0644, 022, 0644},
        {"another file keeps its own permissions", "other.pdf", 0640, 077, 0640},
        {"a new file follows the umask", "new.pdf", 0, 022, 0644},
        {"a new file under a strict umask", "strict.pdf", 0, 027, 0640},
    };
    host::Document& doc = openTextPages(2);
    watchWhileWriting(doc);
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = *c.target ? pathOf(c.target) : doc.path();
        if (c.existingMode != 0) {
            std::ofstream(target, std::ios::app).close();
            ASSERT_EQ(::chmod(target.c_str(), c.existingMode), 0);
        }
        ::umask(c.umask);
        save(doc, target);
        ASSERT_FALSE(modesWhileWriting_.empty()) << "the save wrote no temporary beside the file";
        for (const mode_t mode : modesWhileWriting_)
            EXPECT_EQ(mode & 077, 0u) << std::oct << "temporary's mode " << mode;
        EXPECT_EQ(modeOf(target), c.finalMode) << std::oct << modeOf(target);
        EXPECT_EQ(qpdfCheckProblems(target), "");
    }
}

int willSaves = 0;
void countWillSave(void*, void*) {
    ++willSaves;
}

// A pipe or a device where the file should be, reached directly or through a link, and a link
// that leads round in a loop, are refused with a message naming the target; each stays what it
// was, the will-save handlers are not run and the document keeps its own file.
TEST_F(SaveTarget, APipeOrADeviceIsRefusedNamingItAndLeftAsItWas) {
    host::notifications().add(32, 1, HostProcOf(&countWillSave), nullptr);
    host::notifications().add(56, 1, HostProcOf(&countWillSave), nullptr);
    host::Document& doc = openTextPages(1);
    const std::string own = doc.path();

    const std::string pipe = pathOf("pipe.pdf");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink("pipe.pdf", pathOf("to-pipe.pdf"));
    // A null device of the test's own where the process may make one; a link to the system's
    // otherwise (a process that may not make a device may not replace /dev/null either).
    const std::string device = pathOf("device.pdf");
    if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
        fs::create_symlink("/dev/null", device);
    fs::create_symlink("loop.pdf", pathOf("loop.pdf"));

    struct Target {
        std::string path;
        bool (*stillThere)(const fs::path&);
        const char* reason;
    };
    const Target targets[] = {
        {pipe, [](const fs::path& p) { return fs::is_fifo(p); }, "it is a pipe"},
        {pathOf("to-pipe.pdf"), [](const fs::path& p) { return fs::is_fifo(p); }, "it leads to "},
        {device, [](const fs::path& p) { return fs::is_character_file(p); },
         "a character device, not a regular file"},
        {pathOf("loop.pdf"), [](const fs::path& p) { return fs::is_symlink(p); },
         "cannot follow its links"},
    };
    willSaves = 0;
    for (const Target& target : targets) {
        SCOPED_TRACE(target.path);
        expectRefused(doc, target.path, target.path + ": ", target.reason);
        EXPECT_TRUE(target.stillThere(target.path));
    }
    EXPECT_TRUE(fs::is_symlink(pathOf("to-pipe.pdf")));
    EXPECT_EQ(willSaves, 0);
    EXPECT_EQ(doc.path(), own);
    EXPECT_EQ(temporariesLeft(), std::vector<std::string>{});
}

// A file marked read-only (its owner may not write it) is refused, whoever runs the save, root
// included: the document's own file (a save) and another file (a save-as), directly or through
// a link. The message names the file; it keeps its bytes and mode, the will-save handlers are
// not run, the document keeps its own file and no temporary is left.
TEST_F(SaveTarget, AFileMarkedReadOnlyIsRefusedNamingItAndLeftAsItWas) {
    host::notifications().add(32, 1, HostProcOf(&countWillSave), nullptr);
    host::notifications().add(56, 1, HostProcOf(&countWillSave), nullptr);
    host::Document& doc = openTextPages(1);
    const std::string own = doc.path();
    std::ofstream(pathOf("other.pdf")) << "another file";
    std::ofstream(pathOf("shared.pdf")) << "a file the owner's group may write";
    fs::create_symlink("other.pdf", pathOf("to-other.pdf"));

    struct Case {
        const char* name;
        std::string target; // the path saved into
        std::string file;   // the read-only file it leads to
        mode_t mode;
        const char* reason;
    };
    const Case cases[] = {
        {"the document's own file", own, own, 0444, "it is read-only"},
        {"another file", pathOf("other.pdf"), pathOf("other.pdf"), 0444, "it is read-only"},
        {"a file only its owner may read", pathOf("other.pdf"), pathOf("other.pdf"), 0400,
         "it is read-only"},
        {"a file its group may write", pathOf("shared.pdf"), pathOf("shared.pdf"), 0464,
         "it is read-only"},
        {"a link to a read-only file", pathOf("to-other.pdf"), pathOf("other.pdf"), 0444,
         ", which is read-only"},
    };
    willSaves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(::chmod(c.file.c_str(), c.mode), 0);
        const std::string before = fileBytes(c.file);
        expectRefused(doc, c.target, c.target + ": cannot write the file: ", c.reason);
        EXPECT_EQ(fileBytes(c.file), before);
        EXPECT_EQ(modeOf(c.file), c.mode) << std::oct << modeOf(c.file);
    }
    EXPECT_TRUE(fs::is_symlink(pathOf("to-other.pdf")));
    EXPECT_EQ(willSaves, 0);
    EXPECT_EQ(doc.path(), own);
    EXPECT_EQ(temporariesLeft(), std::vector<std::string>{});
}

// A file whose name is as long as a folder allows is saved as any other, its temporary under a
// name that fits the folder.
TEST_F(SaveTarget, AFileOfTheLongestNameSavesAsAnyOther) {
    host::Document& doc = openTextPages(1);
    const std::string longest = pathOf(std::string(251, 'n') + ".pdf");
    documents().save(doc, longest);
    documents().save(doc, longest);
    EXPECT_EQ(qpdfCheckProblems(longest), "");
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_))
        ++entries;
    EXPECT_EQ(entries, 2u) << "the document's first file and the saved one, no temporary";
}

} // namespace
