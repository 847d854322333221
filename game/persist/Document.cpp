#include "persist/Document.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "persist/FigureCheck.h"
#include "persist/Records.h"
#include "world/World.h"

namespace {
// Larger files are refused before parsing: far beyond any figure a person
// builds, and it bounds what a hostile file can make the reader allocate.
constexpr std::streamoff kMaxDocumentBytes = 64 * 1024 * 1024;
// Reading and checking run on a thread with this much stack, so that the
// nesting a valid file may have never meets the caller's stack limit.
constexpr std::size_t kReaderStack = 512u * 1024u * 1024u;

// Where a document registers the classes its first handles cannot: the
// plain layout first, which every figure without the later kinds uses.
struct Layout {
    bool earlyPolyhedron;
    bool laterKinds;
};
constexpr Layout kLayouts[] = {{false, false}, {true, false}, {false, true}, {true, true}};

// The archive text of the figure; false when the archive refused it.
bool EncodeArchive(World& world, const Layout& layout, std::string& bytes) {
    try {
        std::ostringstream out;
        {
            WriteState state(layout.earlyPolyhedron, layout.laterKinds);
            boost::archive::text_oarchive archive(out);
            const Container& scene = world.scene;
            const boost::shared_ptr<CCoordinate>& axes = world.axes;
            archive << scene;
            archive << axes;
        }
        if (!out) return false;
        bytes = out.str();
        return true;
    } catch (...) {
        return false;
    }
}

// The text in the first layout the figure can be written in.
bool EncodeAny(World& world, std::string& bytes) {
    for (const Layout& layout : kLayouts) {
        if (layout.earlyPolyhedron && !world.scene.polyhedra.empty()) continue;
        if (EncodeArchive(world, layout, bytes)) return true;
    }
    return false;
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes beside the target and renames over it only once everything is on
// disk, so a failed save leaves the previous document as it was.
int ReplaceFile(const char* path, const std::string& bytes) {
    const std::string temporary = std::string(path) + ".saving";
    // A file left by an interrupted save is removed (a link itself, never
    // what it points to), and the new one must be created afresh, so the
    // save never writes through a link planted beside the document.
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return 0;
    struct stat existing;
    if (::stat(path, &existing) == 0 && S_ISREG(existing.st_mode)) ::fchmod(fd, existing.st_mode & 07777);
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temporary.c_str(), path) == 0) return 1;
    ::unlink(temporary.c_str());
    return 0;
}

bool ReadWholeFile(const char* path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || size > kMaxDocumentBytes) return false;
    in.seekg(0, std::ios::beg);
    bytes.assign(static_cast<std::size_t>(size), '\0');
    if (size > 0) in.read(&bytes[0], size);
    return in.gcount() == size;
}

// The archive header: the signature with its length, then the library
// version. Checked before the archive reads it, since the archive would
// first allocate whatever signature length the file claims.
bool HasArchiveHeader(const std::string& bytes) {
    static const std::string kSignature = "22 serialization::archive ";
    std::size_t at = 0;
    while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
    if (bytes.compare(at, kSignature.size(), kSignature) != 0) return false;
    at += kSignature.size();
    return at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at]));
}

// The persisted fields of the scene, moved from one Container to another.
void TakeFigure(Container& into, Container& from) {
    into.ClearAnchors();
    into.viewA = from.viewA;
    into.viewB = from.viewB;
    into.axes.swap(from.axes);
    into.points.swap(from.points);
    into.lines.swap(from.lines);
    into.faces.swap(from.faces);
    into.polyhedra.swap(from.polyhedra);
    into.allShapes.swap(from.allShapes);
    into.otherShapes.swap(from.otherShapes);
    into.selectedPoints.swap(from.selectedPoints);
    into.selectedLines.swap(from.selectedLines);
    into.selectedFaces.swap(from.selectedFaces);
    into.selectedPolyhedra.swap(from.selectedPolyhedra);
    into.selectedOthers.swap(from.selectedOthers);
    into.hideGroups.swap(from.hideGroups);
    into.motionGroups.swap(from.motionGroups);
    into.rotationGroups.swap(from.rotationGroups);
}

// One attempt at reading the bytes into a fresh scene; on success the World
// takes the figure and the library-wide values. The World is untouched
// otherwise, and always when it is null (the bytes are only checked).
bool ReadInto(const std::string& bytes, World* world, const Layout& layout) {
    const LibraryState before = LibraryState::Capture();
    std::unique_ptr<Container> staged(new Container());
    boost::shared_ptr<CCoordinate> axes;
    LibraryState library;
    CreatedObjects created;
    bool ok = false;
    {
        std::istringstream in(bytes);
        ReadState state(in, static_cast<std::streamoff>(bytes.size()), before);
        state.earlyPolyhedron = layout.earlyPolyhedron;
        state.laterKinds = layout.laterKinds;
        try {
            boost::archive::text_iarchive archive(in);
            persist::NoteClass<Container>();
            archive >> *staged;
            persist::NoteClass<boost::shared_ptr<CCoordinate>>();
            archive >> axes;
            library = state.staged;
            ok = true;
        } catch (...) {
            ok = false;
        }
        created = std::move(state.created);
    }
    // Creating the drawing context read from the file rebuilt the view
    // matrix; every library-wide value goes back until the figure is taken.
    before.Apply();
    if (ok) {
        try {
            FigureCheck check;
            ok = check.Accept(*staged, axes, library);
        } catch (...) {
            ok = false;
        }
    }
    if (!ok || !world) {
        created.Release();
        return ok;
    }
    staged->drawContext = nullptr;  // a throwaway: the World keeps drawing with its own
    TakeFigure(world->scene, *staged);
    world->axes.swap(axes);
    library.Apply();
    return true;
}

// Any of the layouts a writer may have chosen.
bool ReadAny(const std::string& bytes, World* world) {
    for (const Layout& layout : kLayouts)
        if (ReadInto(bytes, world, layout)) return true;
    return false;
}

// Runs the job on a thread with the reader's large stack and waits for it;
// false when no such thread can be had. Deep construction chains recurse
// as deep in the writer as in the reader.
template <class F>
bool OnLargeStack(F job) {
    struct Call {
        F* job;
        static void* Run(void* arg) {
            try {
                (*static_cast<Call*>(arg)->job)();
            } catch (...) {
            }
            return nullptr;
        }
    } call{&job};
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return false;
    pthread_attr_setstacksize(&attr, kReaderStack);
    pthread_t thread;
    const int started = pthread_create(&thread, &attr, &Call::Run, &call);
    pthread_attr_destroy(&attr);
    if (started != 0) return false;
    pthread_join(thread, nullptr);
    return true;
}

}  // namespace

int Document::Encode(World& world, std::string& bytes) {
    std::string text;
    bool ok = false;
    // A figure whose groups still reach a deleted solid while the polyhedra
    // list is empty needs Polyhedron registered before the groups; a figure
    // with one of the later kinds needs those registered before its lists.
    // What the reader would refuse (a chain deeper than it takes, a position
    // out of range) is never written: every document written reads back.
    const bool ran = OnLargeStack([&] {
        ok = EncodeAny(world, text) && static_cast<std::streamoff>(text.size()) <= kMaxDocumentBytes &&
             ReadAny(text, nullptr);
    });
    if (!ran || !ok) return 0;
    bytes.swap(text);
    return 1;
}

int Document::EncodeUnchecked(World& world, std::string& bytes) {
    bool ok = false;
    const bool ran = OnLargeStack([&] { ok = EncodeAny(world, bytes); });
    return ran && ok ? 1 : 0;
}

int Document::Write(const char* path, World& world) {
    if (!path) return 0;
    std::string bytes;
    if (!Encode(world, bytes)) return 0;
    return ReplaceFile(path, bytes);
}

int Document::Read(const char* path, World& world) {
    if (!path) return 0;
    std::string bytes;
    try {
        if (!ReadWholeFile(path, bytes)) return 0;
    } catch (...) {
        return 0;
    }
    return Decode(bytes, world);
}

int Document::Decode(const std::string& bytes, World& world) {
    if (static_cast<std::streamoff>(bytes.size()) > kMaxDocumentBytes || !HasArchiveHeader(bytes)) return 0;
    bool ok = false;
    // Without the large stack a deeply nested file could overflow the
    // caller's stack, so the read is refused rather than run here.
    if (!OnLargeStack([&] { ok = ReadAny(bytes, &world); })) return 0;
    return ok ? 1 : 0;
}
