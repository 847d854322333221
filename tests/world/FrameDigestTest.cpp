// SPDX-License-Identifier: GPL-3.0-or-later
// Every example figure and every example script, driven through the facade
// by a fixed run of views, zooms, pans, a fit, clicks and a figure export,
// draws exactly the frames recorded in frame-digests.txt, call by call, and
// saves exactly the recorded bytes at each step. A change meant to keep the
// pictures and documents (a new representation of positions, a faster
// pass) must leave the file as it is; a change meant to alter a picture
// regenerates it with STEREON_REGENERATE_FRAMES=1 (scripts/make-examples).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameApi.h"
#include "support/LibraryState.h"
#include "support/RecordingPixra.h"

namespace {

const std::string kSourceDir = STEREON_SOURCE_DIR;
const std::string kDigestFile = kSourceDir + "/tests/world/frame-digests.txt";

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;
constexpr int kExportScale = 3;  // not a power of two: the export's own rounding shows

// FNV-1a over every field of every call, in order: two frames share a
// digest only when they are the same calls with the same arguments.
class Digest {
public:
    void Add(std::int64_t v) {
        for (int i = 0; i < 8; ++i) Byte(static_cast<unsigned char>(v >> (8 * i)));
    }
    void Add(const std::string& s) {
        Add(static_cast<std::int64_t>(s.size()));
        for (char c : s) Byte(static_cast<unsigned char>(c));
    }
    std::string Hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h_));
        return text;
    }

private:
    void Byte(unsigned char b) {
        h_ ^= b;
        h_ *= 0x100000001b3ULL;
    }
    std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

std::string DigestOf(const std::vector<PixraCall>& frame) {
    Digest d;
    d.Add(static_cast<std::int64_t>(frame.size()));
    for (const PixraCall& c : frame) {
        for (int v : {static_cast<int>(c.kind), c.a, c.b, c.c, c.d, c.colour, c.style}) d.Add(v);
        d.Add(c.text);
    }
    return d.Hex();
}

std::string DigestOf(const std::string& bytes) {
    Digest d;
    d.Add(bytes);
    return d.Hex();
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// One figure: a document of examples/ or a script of examples/scripts/.
struct Source {
    std::string name;
    std::string path;
    bool script;
};

// Every file of the folder with the suffix, by name.
std::vector<Source> FilesOf(const std::string& folder, const std::string& suffix, const char* kind, bool script) {
    std::vector<Source> out;
    for (const auto& entry : std::filesystem::directory_iterator(kSourceDir + folder)) {
        const std::string file = entry.path().filename().string();
        if (file.size() <= suffix.size() || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        out.push_back({kind + file.substr(0, file.size() - suffix.size()), entry.path().string(), script});
    }
    std::sort(out.begin(), out.end(), [](const Source& a, const Source& b) { return a.name < b.name; });
    return out;
}

std::vector<Source> Sources() {
    std::vector<Source> out = FilesOf("/examples", ".stn", "stn/", false);
    for (Source& s : FilesOf("/examples/scripts", ".txt", "script/", true)) out.push_back(s);
    return out;
}

// The run: each step changes the view or the selection the way the program
// does, then draws a frame; some steps also draw the figure for a file and
// save. Every result is recorded as "figure step digest".
class Run {
public:
    explicit Run(const Source& source) : name_(source.name), game_(CreateGame()) {
        game_->Init();
        game_->SetPixra(&screen_);
        game_->Origin(kWindowWidth / 2, kWindowHeight / 2);
        State state{};
        if (source.script) {
            std::string key;
            ScriptResult error;
            loaded_ = game_->RunScript(ReadText(source.path).c_str(), key, error, 0) == 1;
            game_->GetView(state);  // the view the script left
        } else {
            loaded_ = game_->LoadFile(source.path.c_str(), state) == 1;
        }
        storedA_ = state.viewAzimuth;
        storedB_ = state.viewElevation;
    }
    ~Run() { game_->SetPixra(nullptr); }

    bool Loaded() const { return loaded_; }

    std::vector<std::string> Lines() {
        Saved("loaded");
        Frame("first");
        Turn("turned", 373, 617);
        Turn("front", 0, 0);
        Turn("top", 0, 900);
        Turn("side", 2700, 0);
        Turn("below", 1234, 3279);
        game_->SetOblique();
        Frame("oblique");
        Exported("oblique-export");
        Turn("out-of-oblique", 612, 471);
        game_->ZoomAbout(250, 180, 173, 173);
        Frame("zoomed");
        game_->PanBy(-37, 21);
        Frame("panned");
        game_->FitView(kWindowWidth, kWindowHeight);
        Frame("fitted");
        Exported("export");
        Click("click-centre", kWindowWidth / 2, kWindowHeight / 2);
        Click("click-left", kWindowWidth / 3, kWindowHeight / 2 + 20);
        Saved("after-clicks");
        game_->SetView(storedA_, storedB_, 0);
        Frame("back");
        Saved("back");
        return lines_;
    }

private:
    void Record(const char* step, const std::string& digest) { lines_.push_back(name_ + " " + step + " " + digest); }
    void Frame(const char* step) {
        screen_.Reset();
        game_->Go();
        Record(step, DigestOf(screen_.LastFrame()));
    }
    void Turn(const char* step, int a, int b) {
        game_->SetView(a, b, 0);
        Frame(step);
    }
    void Click(const char* step, int x, int y) {
        float px = 0, py = 0, pz = 0;
        std::string picked;
        game_->OnLButtonDown(x, y, px, py, pz, picked);
        game_->OnLButtonUp(x, y, px, py, pz);
        Frame(step);
    }
    void Exported(const char* step) {
        RecordingPixra file;
        game_->DrawFigure(&file, kExportScale, GameApi::kFigureAxesAsShown);
        Record(step, DigestOf(file.LastFrame()));
    }
    void Saved(const char* step) {
        std::string bytes;
        const int saved = game_->SaveToBuffer(bytes);
        Record((std::string(step) + "-save").c_str(), saved == 1 ? DigestOf(bytes) : std::string("refused"));
    }

    std::string name_;
    std::unique_ptr<GameApi> game_;
    RecordingPixra screen_;
    bool loaded_ = false;
    int storedA_ = 0, storedB_ = 0;
    std::vector<std::string> lines_;
};

std::vector<std::string> AllLines() {
    std::vector<std::string> lines;
    for (const Source& s : Sources()) {
        Run run(s);
        EXPECT_TRUE(run.Loaded()) << s.path;
        for (const std::string& line : run.Lines()) lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

TEST(FrameDigestTest, EveryExampleDrawsAndSavesAsRecorded) {
    ResetLibraryState();
    const std::vector<std::string> got = AllLines();
    if (std::getenv("STEREON_REGENERATE_FRAMES")) {
        std::ofstream out(kDigestFile, std::ios::binary | std::ios::trunc);
        out << "# figure step digest: written by FrameDigestTest with STEREON_REGENERATE_FRAMES=1\n";
        for (const std::string& line : got) out << line << '\n';
    }
    // The run shows something: most steps draw or save what no other did.
    std::map<std::string, int> digests;
    for (const std::string& line : got) ++digests[line.substr(line.rfind(' ') + 1)];
    EXPECT_GT(2 * digests.size(), got.size());
    const std::vector<std::string> expected = SplitLines(ReadText(kDigestFile));
    ASSERT_FALSE(expected.empty()) << kDigestFile << " is missing: regenerate with scripts/make-examples";
    EXPECT_EQ(got.size(), expected.size());
    int reported = 0;
    constexpr int kMostReported = 20;
    for (std::size_t i = 0; i < got.size() && i < expected.size() && reported < kMostReported; ++i) {
        if (got[i] == expected[i]) continue;
        ++reported;
        ADD_FAILURE() << "drawn or saved otherwise than recorded: got \"" << got[i] << "\", recorded \""
                      << expected[i] << "\"";
    }
    ResetLibraryState();
}

}  // namespace
