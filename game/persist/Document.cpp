// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/Document.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "GameApi.h"
#include "geometry/ThreadBinding.h"
#include "persist/ArchiveNumberPut.h"
#include "persist/FigureCheck.h"
#include "persist/Records.h"
#include "world/World.h"

namespace {
// Larger files are refused before parsing: well beyond any figure a person
// builds (10 000 segments and 500 faces take 3 MiB), it bounds what a
// hostile file can make the reader allocate, and it keeps the refusal of a
// broken file of that size under a second.
constexpr std::streamoff kMaxDocumentBytes = std::streamoff(GameApi::kMaxDocumentMegabytes) * 1024 * 1024;
// Reading and checking run on a thread with this much stack, so that the
// nesting a valid file may have never meets the caller's stack limit.
[[maybe_unused]] constexpr std::size_t kReaderStack = 512u * 1024u * 1024u;

// The layouts a document may be written in: the plain one first, which
// every figure without the later kinds uses.
using Layout = DocumentLayout;
// A figure with a net registers every group before the net kinds, one
// with a rule kind every group before those, one with a winding path
// every group before the winding kinds, and one with a plot every group
// before the plots.
constexpr Layout kLayouts[] = {
    {false, false, false, false, false, false, false, false}, {true, false, false, false, false, false, false, false},
    {false, true, false, false, false, false, false, false},  {true, true, false, false, false, false, false, false},
    {false, true, true, false, false, false, false, false},   {true, true, true, false, false, false, false, false},
    {false, true, true, true, false, false, false, false},    {true, true, true, true, false, false, false, false},
    {false, true, true, false, true, false, false, false},    {true, true, true, false, true, false, false, false},
    {false, true, true, true, true, false, false, false},     {true, true, true, true, true, false, false, false},
    {false, true, true, true, true, true, false, false},      {true, true, true, true, true, true, false, false},
    {false, true, true, true, true, true, true, false},       {true, true, true, true, true, true, true, false},
    {false, true, true, true, true, true, true, true},        {true, true, true, true, true, true, true, true},
    {false, true, true, true, true, true, true, true, true}, {true, true, true, true, true, true, true, true, true}};

// The archive text of the figure; false when the archive refused it.
bool EncodeArchive(World& world, const Layout& layout, std::string& bytes) {
    try {
        std::ostringstream out;
        out.imbue(ArchiveNumberPut::Over(out.getloc()));
        {
            WriteState state(layout);
            boost::archive::text_oarchive archive(out);
            const Container& scene = world.scene;
            const boost::shared_ptr<CCoordinate>& axes = world.axes;
            archive << scene;
            archive << axes;
            // The settings record only when a shape has one: a figure
            // without them keeps its bytes.
            const Appearance look = Appearance::Of(scene);
            const MarkSet marks = MarkSet::Of(scene);
            if (!look.entries.empty() || !marks.entries.empty()) archive << look;
            // The marks after it, only when there are some.
            if (!marks.entries.empty()) archive << marks;
        }
        if (!out) return false;
        bytes = out.str();
        return true;
    } catch (...) {
        return false;
    }
}

// The groups a figure's shapes certainly need. Each shape is written through
// a pointer, and the archive refuses a pointer to a class it was not given,
// so a layout without one of these groups cannot hold the figure: skipping
// it saves a write of nearly the whole figure that would fail anyway.
struct NeededGroups {
    bool later = false;
    bool lines = false;
    bool moving = false;
    bool through = false;
    bool nets = false;
    bool windings = false;
    bool plots = false;
};
NeededGroups GroupsOf(const Container& scene) {
    NeededGroups needed;
    const std::type_info* lastSeen = nullptr;
    const auto note = [&](const Shape& shape) {
        const std::type_info& type = typeid(shape);
        if (&type == lastSeen) return;  // runs of one class, as in most figures
        lastSeen = &type;
        needed.later = needed.later || IsOneOf<Shape>(type, LaterKinds{});
        needed.lines = needed.lines || IsOneOf<Shape>(type, LineKinds{});
        needed.moving = needed.moving || IsOneOf<Shape>(type, MovingKinds{}) || IsOneOf<Shape>(type, TraceKinds{});
        needed.through = needed.through || IsOneOf<Shape>(type, ThroughKinds{});
        needed.nets = needed.nets || IsOneOf<Shape>(type, NetKinds{});
        needed.windings = needed.windings || IsOneOf<Shape>(type, WindingKinds{});
        needed.plots = needed.plots || IsOneOf<Shape>(type, PlotKinds{});
    };
    for (const auto& shape : scene.allShapes)
        if (shape) note(*shape);
    for (const auto& shape : scene.otherShapes)
        if (shape) note(*shape);
    return needed;
}
bool CanHold(const Layout& layout, const NeededGroups& needed) {
    return (!needed.later || layout.laterKinds) && (!needed.lines || layout.lineKinds) &&
           (!needed.moving || layout.movingKinds) && (!needed.through || layout.throughKinds) &&
           (!needed.nets || layout.netKinds) && (!needed.windings || layout.windingKinds) &&
           (!needed.plots || layout.plotKinds);
}

// The text in the first layout the figure can be written in.
bool EncodeAny(World& world, std::string& bytes) {
    const NeededGroups needed = GroupsOf(world.scene);
    for (const Layout& layout : kLayouts) {
        if (layout.earlyPolyhedron && !world.scene.polyhedra.empty()) continue;
        if (!CanHold(layout, needed)) continue;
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

// How many symbolic links a save follows to the document they name.
constexpr int kMaxLinks = 40;

// The file a save replaces: `path`, or what the chain of symbolic links
// starting there names (relative links are taken from their own folder).
std::string LinkTarget(const std::string& path) {
    std::string at = path;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat st;
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX), '\0');
        const ssize_t n = ::readlink(at.c_str(), &link[0], link.size());
        if (n <= 0) return at;
        link.resize(static_cast<std::size_t>(n));
        const std::size_t slash = at.rfind('/');
        at = (link[0] == '/' || slash == std::string::npos) ? link : at.substr(0, slash + 1) + link;
    }
    return at;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes a rename in the folder durable.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A save's file beside the document: written and on disk (ready), then
// renamed over the document or removed.
struct Replacement {
    std::string target, temporary;
    bool ready = false;
};

// Writes `bytes` beside the document `path`; `r.ready` once they are all on
// disk. Nothing is written for a target that may not be replaced.
void WriteBeside(const char* path, const std::string& bytes, Replacement& r) {
    r.target = LinkTarget(path);
    struct stat existing;
    const bool exists = ::stat(r.target.c_str(), &existing) == 0;
    // Only a regular file is replaced, and only one the user may write (a
    // file without any write permission counts as read-only for root too).
    constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
    if (exists && (!S_ISREG(existing.st_mode) || (existing.st_mode & kAnyWrite) == 0 ||
                   ::access(r.target.c_str(), W_OK) != 0))
        return;
    const std::string temporary = Document::TemporaryPathFor(r.target);
    // A file left by an interrupted save is removed (a link itself, never
    // what it points to), and the new one must be created afresh, so the
    // save never writes through a link planted beside the document.
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return;
    r.temporary = temporary;
    if (exists) {
        // The owner where the process may keep it (a user's own files
        // always), then the mode, which a change of owner may clear.
        if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
            const int groupKept = ::fchown(fd, static_cast<uid_t>(-1), existing.st_gid);
            (void)groupKept;  // another user's group: the process's own stays
        }
        ::fchmod(fd, existing.st_mode & 07777);
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    r.ready = ok;
}

// Renames the file beside the document over it when `keep` (and it is
// ready), so a failed save leaves the previous document as it was; else
// removes it. 1 when the document was replaced.
int PutInPlace(const Replacement& r, bool keep) {
    if (r.temporary.empty()) return 0;
    if (keep && r.ready && ::rename(r.temporary.c_str(), r.target.c_str()) == 0) {
        SyncFolder(FolderOf(r.target));
        return 1;
    }
    ::unlink(r.temporary.c_str());
    return 0;
}

// The whole of a regular file, or why not (a GameApi::LoadRefusal).
// Anything else (a folder, a FIFO, a device) and a file beyond the bound
// are refused at once: opening does not wait for a writer, and nothing is
// read from it.
int ReadWholeFile(const char* path, std::string& bytes) {
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return GameApi::kLoadUnreadable;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok && st.st_size > kMaxDocumentBytes) {
        ::close(fd);
        return GameApi::kLoadTooLarge;
    }
    std::string text;
    if (ok) {
        text.resize(static_cast<std::size_t>(st.st_size));
        std::size_t done = 0;
        while (ok && done < text.size()) {
            const ssize_t n = ::read(fd, &text[done], text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) ok = false;
            else done += static_cast<std::size_t>(n);
        }
        // A file that grew while being read is not the one measured.
        char more = 0;
        if (ok && ::read(fd, &more, 1) != 0) ok = false;
    }
    ::close(fd);
    if (ok) bytes.swap(text);
    return ok ? GameApi::kLoadAccepted : GameApi::kLoadUnreadable;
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
    into.marks.swap(from.marks);
    into.selectedMarks.swap(from.selectedMarks);
}

// Where a successful read goes: into the World (the figure and the
// library-wide values put in force), or into a figure and library values
// kept apart, nothing library-wide changed; with neither the bytes are
// only checked.
struct ReadTarget {
    World* world = nullptr;
    Container* figure = nullptr;
    LibraryState* library = nullptr;
};

// One attempt at reading the bytes into a fresh scene; on success the
// target takes the figure and the library-wide values. The target is
// untouched otherwise.
bool ReadInto(const std::string& bytes, const ReadTarget& target, const Layout& layout, bool* textTooLong) {
    const LibraryState before = LibraryState::Capture();
    std::unique_ptr<Container> staged(new Container());
    boost::shared_ptr<CCoordinate> axes;
    LibraryState library;
    CreatedObjects created;
    Appearance look;
    MarkSet marks;
    bool ok = false;
    {
        std::istringstream in(bytes);
        ReadState state(in, static_cast<std::streamoff>(bytes.size()), before);
        state.layout = layout;
        try {
            boost::archive::text_iarchive archive(in);
            persist::NoteClass<Container>();
            archive >> *staged;
            persist::NoteClass<boost::shared_ptr<CCoordinate>>();
            archive >> axes;
            long long next = 0;
            if (state.PeekInteger(next)) {
                persist::NoteClass<Appearance>();
                archive >> look;
                if (state.PeekInteger(next)) {
                    persist::NoteClass<MarkSet>();
                    archive >> marks;
                }
            }
            library = state.staged;
            ok = true;
        } catch (...) {
            ok = false;
        }
        created = std::move(state.created);
        if (state.textTooLong && textTooLong) *textTooLong = true;
    }
    // Creating the drawing context read from the file rebuilt the view
    // matrix; every library-wide value goes back until the figure is taken.
    before.Apply();
    if (ok) {
        try {
            FigureCheck check;
            ok = check.Accept(*staged, axes, library) && look.ApplyTo(*staged) && marks.ApplyTo(*staged);
        } catch (...) {
            ok = false;
        }
    }
    if (!ok || (!target.world && !target.figure)) {
        created.Release();
        return ok;
    }
    staged->drawContext = nullptr;  // a throwaway: the World keeps drawing with its own
    if (target.figure) {
        TakeFigure(*target.figure, *staged);
        *target.library = library;
        return true;
    }
    World* world = target.world;
    TakeFigure(world->scene, *staged);
    world->axes.swap(axes);
    library.Apply();
    return true;
}

// Any of the layouts a writer may have chosen. A text beyond the bound
// refuses the file in every layout, so the others are not tried.
bool ReadAny(const std::string& bytes, const ReadTarget& target, bool* textTooLong = nullptr) {
    bool tooLong = false;
    for (const Layout& layout : kLayouts) {
        if (ReadInto(bytes, target, layout, &tooLong)) return true;
        if (tooLong) break;
    }
    if (textTooLong) *textTooLong = tooLong;
    return false;
}

// Runs the job on a thread with the reader's large stack and waits for it;
// false when no such thread can be had. Deep construction chains recurse
// as deep in the writer as in the reader.
template <class F>
bool OnLargeStack(F job) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A browser module without threads runs the job on its own stack, made
    // large for it when the module is linked (web/CMakeLists.txt).
    try {
        job();
    } catch (...) {
    }
    return true;
#else
    // The thread works for the caller's engine.
    struct Call {
        F* job;
        ThreadBinding::Pointers binding;
        static void* Run(void* arg) {
            Call& call = *static_cast<Call*>(arg);
            const ThreadBinding::Adopt bound(call.binding);
            try {
                (*call.job)();
            } catch (...) {
            }
            return nullptr;
        }
    } call{&job, ThreadBinding::Current()};
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return false;
    pthread_attr_setstacksize(&attr, kReaderStack);
    pthread_t thread;
    const int started = pthread_create(&thread, &attr, &Call::Run, &call);
    pthread_attr_destroy(&attr);
    if (started != 0) return false;
    pthread_join(thread, nullptr);
    return true;
#endif
}

}  // namespace

int Document::Encode(World& world, std::string& bytes) {
    std::string text;
    bool ok = false;
    // A figure whose groups still reach a deleted solid while the polyhedra
    // list is empty needs Polyhedron registered before the groups; a figure
    // with one of the later kinds needs those registered before its lists.
    if (!OnLargeStack([&] { ok = EncodeAny(world, text); }) || !ok) return 0;
    bytes.swap(text);
    return 1;
}

std::string Document::TemporaryPathFor(const std::string& target) {
    // FNV-1a of the name: short whatever the name's length, and the same for
    // every save of this document, so the next save removes a stray one.
    std::uint64_t hash = 14695981039346656037ull;
    const std::size_t slash = target.rfind('/');
    for (std::size_t i = slash == std::string::npos ? 0 : slash + 1; i < target.size(); ++i) {
        hash ^= static_cast<unsigned char>(target[i]);
        hash *= 1099511628211ull;
    }
    char name[32];
    std::snprintf(name, sizeof name, ".%016llx.saving", static_cast<unsigned long long>(hash));
    const std::string folder = FolderOf(target);
    return (folder == "/" ? std::string() : folder) + "/" + name;
}

int Document::Write(const char* path, World& world, std::string* written) {
    if (!path) return 0;
    std::string bytes;
    bool encoded = false, readable = false;
    Replacement replacement;
    // What the reader would refuse (a chain deeper than it takes, a position
    // out of range) never replaces the document: every document written
    // reads back. The reader checks the bytes while they go to disk beside
    // the document (file work only, on a thread of its own), and the
    // document is replaced once both are done.
    const bool ran = OnLargeStack([&] {
        encoded = EncodeAny(world, bytes) && static_cast<std::streamoff>(bytes.size()) <= kMaxDocumentBytes;
        if (!encoded) return;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        readable = ReadAny(bytes, ReadTarget());
        if (readable) WriteBeside(path, bytes, replacement);
#else
        std::thread writer([&] { WriteBeside(path, bytes, replacement); });
        try {
            readable = ReadAny(bytes, ReadTarget());
        } catch (...) {
            readable = false;
        }
        writer.join();
#endif
    });
    const int replaced = PutInPlace(replacement, ran && encoded && readable);
    if (replaced && written) written->swap(bytes);
    return replaced;
}

int Document::Read(const char* path, World& world, int* refusal) {
    int why = GameApi::kLoadUnreadable;
    if (refusal) *refusal = why;
    if (!path) return 0;
    std::string bytes;
    try {
        why = ReadWholeFile(path, bytes);
    } catch (...) {
        why = GameApi::kLoadUnreadable;
    }
    if (why != GameApi::kLoadAccepted) {
        if (refusal) *refusal = why;
        return 0;
    }
    return Decode(bytes, world, refusal);
}

namespace {
int DecodeTo(const std::string& bytes, const ReadTarget& target, int* refusal = nullptr) {
    int why = GameApi::kLoadInvalid;
    bool ok = false, textTooLong = false;
    if (static_cast<std::streamoff>(bytes.size()) > kMaxDocumentBytes) {
        why = GameApi::kLoadTooLarge;
    } else if (HasArchiveHeader(bytes)) {
        // Without the large stack a deeply nested file could overflow the
        // caller's stack, so the read is refused rather than run here.
        if (OnLargeStack([&] { ok = ReadAny(bytes, target, &textTooLong); }) && ok) why = GameApi::kLoadAccepted;
        else if (textTooLong) why = GameApi::kLoadNameTooLong;
    }
    if (refusal) *refusal = why;
    return ok ? 1 : 0;
}
}  // namespace

int Document::Decode(const std::string& bytes, World& world, int* refusal) {
    ReadTarget target;
    target.world = &world;
    return DecodeTo(bytes, target, refusal);
}

int Document::DecodeApart(const std::string& bytes, Container& figure, LibraryState& library) {
    ReadTarget target;
    target.figure = &figure;
    target.library = &library;
    return DecodeTo(bytes, target);
}

int Document::Check(const std::string& bytes) { return DecodeTo(bytes, ReadTarget()); }
