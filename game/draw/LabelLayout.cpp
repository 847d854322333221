// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/LabelLayout.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "shapes/Label.h"

namespace {

// Glyph widths in pixels, wide enough for both label fonts (the screen's
// 14-pixel sans, the textbook's 15-pixel italic serif).
constexpr float kNarrowCapital = 8.0f;    // I, J
constexpr float kWideCapital = 18.0f;     // M, W
constexpr float kCapital = 13.0f;
constexpr float kNarrowSmall = 6.0f;      // i, j, l
constexpr float kWideSmall = 14.0f;       // m, w
constexpr float kSmall = 10.0f;
constexpr float kPrime = 6.0f;            // ', ′, ″
constexpr float kSubscript = 7.0f;        // ₀ … ₉
constexpr float kWideGlyph = 21.0f;       // CJK
constexpr float kOtherGlyph = 13.0f;
// The glyphs' vertical extent below the anchor, and its end for letters
// that descend (g, p, q, y, j) and for CJK.
constexpr float kInkLeft = -2.0f;  // italic capitals lean left of the anchor
constexpr float kInkTop = 2.0f;
constexpr float kInkBottom = 17.0f;
constexpr float kDescenderBottom = 20.0f;
constexpr float kWideInkTop = 0.0f;
constexpr float kWideInkBottom = 19.0f;
// The rings of candidates beyond the places next to the point: each this
// much farther out than the one before, the first as near as those.
constexpr float kRingStep = 6.0f;
constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kFirstRingAngle = kTwoPi / 8.0f;  // up-right
// A point marker as an obstacle: the screen's marker (radius 2 pixels).
constexpr float kMarkerRadius = 2.0f;
// The grid over the labels' surroundings: cells of at least this size and
// at most this many of them; the surroundings reach this far.
constexpr float kSmallestCell = 16.0f;
constexpr float kMostCells = 65536.0f;
constexpr float kReach = 80.0f;
// Requests ahead whose owners Place asks for before telling them.
constexpr std::size_t kOwnersAhead = 8;
// Below this distance from the centre a point has no outward side.
constexpr float kNoSide = 1.0f;

// Frames begun by every layout, so that a label asked by one layout is not
// taken for one asked by another in the same frame number.
std::atomic<std::uint64_t> framesBegun{0};

// Decodes one UTF-8 code point at text[i] and steps past it.
unsigned NextCodePoint(const std::string& text, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(text[i++]);
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    unsigned cp = more == 3 ? (c & 0x07u) : more == 2 ? (c & 0x0Fu) : more == 1 ? (c & 0x1Fu) : c;
    for (; more > 0 && i < text.size(); --more) cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3Fu);
    return cp;
}

float Width(unsigned cp, bool& descends, bool& wide) {
    if (cp >= 'A' && cp <= 'Z') {
        if (cp == 'I' || cp == 'J') return kNarrowCapital;
        return (cp == 'M' || cp == 'W') ? kWideCapital : kCapital;
    }
    if (cp >= 'a' && cp <= 'z') {
        descends = descends || cp == 'g' || cp == 'j' || cp == 'p' || cp == 'q' || cp == 'y';
        if (cp == 'i' || cp == 'j' || cp == 'l') return kNarrowSmall;
        return (cp == 'm' || cp == 'w') ? kWideSmall : kSmall;
    }
    if (cp == '\'' || (cp >= 0x2032 && cp <= 0x2034)) return kPrime;
    if (cp >= 0x2080 && cp <= 0x2089) return kSubscript;
    if (cp >= 0x2E80) {
        wide = true;
        return kWideGlyph;
    }
    if (cp < 0x80) return kSmall;
    return kOtherGlyph;
}

bool Overlap(const LabelLayout::Box& a, const LabelLayout::Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether the segment meets the closed box (Liang–Barsky clipping).
bool SegmentMeets(float x0, float y0, float x1, float y1, const LabelLayout::Box& b) {
    float lo = 0.0f, hi = 1.0f;
    const float dx = x1 - x0, dy = y1 - y0;
    const float p[4] = {-dx, dx, -dy, dy};
    const float q[4] = {x0 - b.left, b.right - x0, y0 - b.top, b.bottom - y0};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0f) {
            if (q[k] < 0.0f) return false;
            continue;
        }
        const float t = q[k] / p[k];
        if (p[k] < 0.0f)
            lo = std::max(lo, t);
        else
            hi = std::min(hi, t);
        if (lo > hi) return false;
    }
    return true;
}

LabelLayout::Box Grow(const LabelLayout::Box& b, float by) {
    return {b.left - by, b.top - by, b.right + by, b.bottom + by};
}

LabelLayout::Box Moved(const LabelLayout::Box& b, float x, float y) {
    return {b.left + x, b.top + y, b.right + x, b.bottom + y};
}

}  // namespace

LabelLayout::Box LabelLayout::TextBox(const std::string& text) {
    float width = 0.0f;
    bool descends = false, wide = false;
    for (std::size_t i = 0; i < text.size();) width += Width(NextCodePoint(text, i), descends, wide);
    const float top = wide ? kWideInkTop : kInkTop;
    const float bottom = wide ? kWideInkBottom : (descends ? kDescenderBottom : kInkBottom);
    return {kInkLeft, top, width, bottom};
}

void LabelLayout::Candidate(int index, const Box& t, float& anchorX, float& anchorY, float& dirX, float& dirY) {
    if (index < kNextTo) {
        // Up-right first (today's place), then round the point clockwise on
        // screen; the box's nearest side or corner kGap from the point.
        static const int kDirections[kNextTo][2] = {{1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}};
        const int* d = kDirections[index];
        anchorX = d[0] > 0 ? kGap - t.left : (d[0] < 0 ? -kGap - t.right : -0.5f * (t.left + t.right));
        anchorY = d[1] < 0 ? -kGap - t.bottom : (d[1] > 0 ? kGap - t.top : -0.5f * (t.top + t.bottom));
        const float n = std::hypot(static_cast<float>(d[0]), static_cast<float>(d[1]));
        dirX = d[0] / n;
        dirY = d[1] / n;
    } else {
        // Rings farther out, in finer steps of direction: the box's centre
        // on the ray, its nearest point `away` from the point.
        const int k = index - kNextTo, ring = k / kRingDirections, step = k % kRingDirections;
        const float angle = kFirstRingAngle - kTwoPi * static_cast<float>(step) / kRingDirections;
        dirX = std::cos(angle);
        dirY = -std::sin(angle);
        const float away = kGap + kRingStep * static_cast<float>(ring);
        const float halfW = 0.5f * (t.right - t.left), halfH = 0.5f * (t.bottom - t.top);
        const float reach = away + std::fabs(dirX) * halfW + std::fabs(dirY) * halfH;
        anchorX = dirX * reach - 0.5f * (t.left + t.right);
        anchorY = dirY * reach - 0.5f * (t.top + t.bottom);
    }
    anchorX = std::round(anchorX);
    anchorY = std::round(anchorY);
}

void LabelLayout::FirstPlace(const Box& t, float& anchorX, float& anchorY) {
    // Candidate 0, up-right: the box's left side and bottom kGap from the point.
    anchorX = std::round(kGap - t.left);
    anchorY = std::round(-kGap - t.bottom);
}

int LabelLayout::RingOf(int index) { return index < kNextTo ? 0 : 1 + (index - kNextTo) / kRingDirections; }

void LabelLayout::Begin(int scale) {
    active_ = true;
    taking_ = false;
    scale_ = static_cast<float>(std::max(1, scale));
    lines_.clear();
    markers_.clear();
    placed_.clear();
    requests_.clear();
    helds_.clear();
    copies_.clear();
    frame_ = ++framesBegun;
}

void LabelLayout::AddLine(int x0, int y0, int x1, int y1) {
    if (!active_ || !taking_) return;
    lines_.push_back(Line{x0 / scale_, y0 / scale_, x1 / scale_, y1 / scale_});
}

void LabelLayout::AddMarker(int left, int top, int right, int bottom) {
    if (!active_ || !taking_) return;
    const float x = 0.5f * (left + right) / scale_, y = 0.5f * (top + bottom) / scale_;
    markers_.push_back(Box{x - kMarkerRadius, y - kMarkerRadius, x + kMarkerRadius, y + kMarkerRadius});
}

void LabelLayout::AddLabel(Label* owner, int x, int y, const std::string& text, int colour) {
    if (!active_) return;
    if (owner) {
        // A label asked again keeps its place in the order; the label itself
        // remembers it, so that a large named figure pays nothing per pair.
        if (owner->layoutFrame == frame_ && owner->layoutRequest < requests_.size() &&
            requests_[owner->layoutRequest].owner == owner) {
            requests_[owner->layoutRequest].colour = colour;
            return;
        }
        owner->layoutFrame = frame_;
        owner->layoutRequest = requests_.size();
    }
    const std::string* kept = &text;
    Box box;
    std::uint64_t revision = 0;
    if (owner && owner->IsShownName(text)) {
        revision = owner->ShownRevision();
        // The owner keeps its text's box while its shown name stays.
        if (owner->layoutBoxRevision != owner->ShownRevision()) {
            const Box made = TextBox(text);
            owner->layoutBox[0] = made.left;
            owner->layoutBox[1] = made.top;
            owner->layoutBox[2] = made.right;
            owner->layoutBox[3] = made.bottom;
            owner->layoutBoxRevision = owner->ShownRevision();
        }
        box = Box{owner->layoutBox[0], owner->layoutBox[1], owner->layoutBox[2], owner->layoutBox[3]};
    } else {
        copies_.push_back(text);
        kept = &copies_.back();
        box = TextBox(text);
    }
    int held = kNotHeld;
    Held where;
    if (HeldOf(owner, where)) {
        held = static_cast<int>(helds_.size());
        helds_.push_back(where);
    }
    requests_.push_back(Request{owner, x / scale_, y / scale_, kept, colour, held, box, revision});
}

void LabelLayout::AddLabelChoices(Label* owner, int x, int y, const std::string& shownText, int colour,
                                  const float* choiceX, const float* choiceY, int choices) {
    const std::size_t before = requests_.size();
    AddLabel(owner, x, y, shownText, colour);
    if (requests_.size() == before || choices <= 0) return;  // asked again: keeps its first request
    Request& request = requests_.back();
    if (request.held == kNotHeld) {
        request.held = static_cast<int>(helds_.size());
        helds_.emplace_back();
    }
    Held& held = helds_[request.held];
    held.fixed = true;
    held.choices = std::min(choices, kMostChoices);
    for (int k = 0; k < held.choices; ++k) {
        held.choiceX[k] = choiceX[k];
        held.choiceY[k] = choiceY[k];
    }
    held.x = held.choiceX[0];
    held.y = held.choiceY[0];
}

void LabelLayout::CellRange(const Box& b, int& c0, int& r0, int& c1, int& r1) const {
    const auto column = [this](float x) {
        return std::clamp(static_cast<int>(std::floor((x - gridLeft_) / cell_)), 0, columns_ - 1);
    };
    const auto row = [this](float y) {
        return std::clamp(static_cast<int>(std::floor((y - gridTop_) / cell_)), 0, rows_ - 1);
    };
    c0 = column(b.left);
    c1 = column(b.right);
    r0 = row(b.top);
    r1 = row(b.bottom);
}

void LabelLayout::BuildGrid(bool obstacles) {
    Box area{0, 0, 0, 0};
    bool any = false;
    for (const Request& r : requests_) {
        Box at{r.x, r.y, r.x, r.y};
        const Held& held = HeldAt(r);
        for (int k = 0; k < held.choices; ++k) {
            at.left = std::min(at.left, r.x + held.choiceX[k]);
            at.top = std::min(at.top, r.y + held.choiceY[k]);
            at.right = std::max(at.right, r.x + held.choiceX[k]);
            at.bottom = std::max(at.bottom, r.y + held.choiceY[k]);
        }
        area = any ? Box{std::min(area.left, at.left), std::min(area.top, at.top), std::max(area.right, at.right),
                         std::max(area.bottom, at.bottom)}
                   : at;
        any = true;
    }
    area = Grow(area, kReach + Label::kMostOffset);
    const float width = area.right - area.left, height = area.bottom - area.top;
    cell_ = std::max(kSmallestCell, std::sqrt(width * height / kMostCells));
    gridLeft_ = area.left;
    gridTop_ = area.top;
    columns_ = std::max(1, static_cast<int>(std::ceil(width / cell_)));
    rows_ = std::max(1, static_cast<int>(std::ceil(height / cell_)));
    const std::size_t cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    placedHead_.assign(cells, kNoPlaced);
    placedLinks_.clear();
    placed_.clear();
    seenPlaced_.clear();
    if (!obstacles) return;
    lineCells_.assign(cells, {});
    markerCells_.assign(cells, {});
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        const Box box = Grow({std::min(l.x0, l.x1), std::min(l.y0, l.y1), std::max(l.x0, l.x1), std::max(l.y0, l.y1)},
                             kClearance);
        if (box.right < area.left || box.left > area.right || box.bottom < area.top || box.top > area.bottom) continue;
        int c0, r0, c1, r1;
        CellRange(box, c0, r0, c1, r1);
        for (int c = c0; c <= c1; ++c) {
            // The rows the line crosses within this column only.
            const float xa = std::max(box.left, gridLeft_ + c * cell_), xb = std::min(box.right, gridLeft_ + (c + 1) * cell_);
            float ya = box.top, yb = box.bottom;
            if (l.x1 != l.x0) {
                const float t0 = (xa - l.x0) / (l.x1 - l.x0), t1 = (xb - l.x0) / (l.x1 - l.x0);
                const float y0 = l.y0 + (l.y1 - l.y0) * std::clamp(t0, 0.0f, 1.0f);
                const float y1 = l.y0 + (l.y1 - l.y0) * std::clamp(t1, 0.0f, 1.0f);
                ya = std::min(y0, y1) - kClearance - 1.0f;
                yb = std::max(y0, y1) + kClearance + 1.0f;
            }
            int ca, ra, cb, rb;
            CellRange(Box{xa, ya, xb, yb}, ca, ra, cb, rb);
            for (int r = ra; r <= rb; ++r) lineCells_[static_cast<std::size_t>(r) * columns_ + c].push_back(static_cast<int>(i));
        }
    }
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        int c0, r0, c1, r1;
        CellRange(markers_[i], c0, r0, c1, r1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) markerCells_[static_cast<std::size_t>(r) * columns_ + c].push_back(static_cast<int>(i));
    }
    seenLine_.assign(lines_.size(), 0);
    seenMarker_.assign(markers_.size(), 0);
    stamp_ = 0;
}

int LabelLayout::Meetings(const Box& box, int enough) const {
    const Box grown = Grow(box, kClearance);
    int c0, r0, c1, r1;
    CellRange(grown, c0, r0, c1, r1);
    ++stamp_;
    seenPlaced_.resize(placed_.size(), 0);
    int meetings = 0;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const std::size_t cell = static_cast<std::size_t>(r) * columns_ + c;
            for (const int i : lineCells_[cell]) {
                if (seenLine_[i] == stamp_) continue;
                seenLine_[i] = stamp_;
                const Line& l = lines_[i];
                if (SegmentMeets(l.x0, l.y0, l.x1, l.y1, grown) && ++meetings >= enough) return meetings;
            }
            for (const int i : markerCells_[cell]) {
                if (seenMarker_[i] == stamp_) continue;
                seenMarker_[i] = stamp_;
                if (Overlap(markers_[i], box) && ++meetings >= enough) return meetings;
            }
            for (int link = placedHead_[cell]; link != kNoPlaced; link = placedLinks_[link].next) {
                const int i = placedLinks_[link].box;
                if (seenPlaced_[i] == stamp_) continue;
                seenPlaced_[i] = stamp_;
                if (Overlap(placed_[i], grown) && ++meetings >= enough) return meetings;
            }
        }
    return meetings;
}

bool LabelLayout::SameAsLast() const {
    if (!last_.valid || scale_ != last_.scale || requests_.size() != last_.requests.size()) return false;
    const auto sameLine = [](const Line& a, const Line& b) {
        return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
    };
    const auto sameBox = [](const Box& a, const Box& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    };
    // A crowd is placed without the lines and markers (see Compute): two
    // crowds in a row need only the same requests.
    const bool crowds = Crowd() && last_.crowd;
    if (!crowds &&
        (last_.crowd ||
         !std::equal(lines_.begin(), lines_.end(), last_.lines.begin(), last_.lines.end(), sameLine) ||
         !std::equal(markers_.begin(), markers_.end(), last_.markers.begin(), last_.markers.end(), sameBox)))
        return false;
    for (std::size_t i = 0; i < requests_.size(); ++i) {
        const Request& r = requests_[i];
        const Asked& a = last_.requests[i];
        if (r.owner != a.owner || r.x != a.x || r.y != a.y || (r.held == kNotHeld) != (a.held == kNotHeld) ||
            (r.held != kNotHeld && !(helds_[r.held] == last_.helds[a.held])))
            return false;
        if (OwnersText(r) ? r.revision != a.revision
                          : a.revision != 0 || r.text->compare(0, std::string::npos, last_.texts, a.textAt, a.textLength) != 0)
            return false;
    }
    return true;
}

bool LabelLayout::OwnersText(const Request& r) { return r.owner && r.owner->IsShownName(*r.text); }

const LabelLayout::Held LabelLayout::kFree{};

bool LabelLayout::HeldOf(const Label* owner, Held& held) {
    if (!owner || !(owner->placed || owner->dragging)) return false;
    held = owner->dragging ? Held{true, owner->dragX, owner->dragY} : Held{true, owner->offsetX, owner->offsetY};
    return true;
}

void LabelLayout::Remember() {
    last_.valid = true;
    last_.scale = scale_;
    last_.crowd = Crowd();
    if (last_.crowd) {
        last_.lines.clear();
        last_.markers.clear();
    } else {
        last_.lines = lines_;
        last_.markers = markers_;
    }
    last_.requests.clear();
    last_.helds = helds_;
    last_.requests.reserve(requests_.size());
    last_.texts.clear();
    for (const Request& r : requests_) {
        if (OwnersText(r)) {
            last_.requests.push_back(Asked{r.owner, r.x, r.y, r.revision, 0, 0, r.held});
            continue;
        }
        last_.requests.push_back(Asked{r.owner, r.x, r.y, 0, static_cast<std::uint32_t>(last_.texts.size()),
                                       static_cast<std::uint32_t>(r.text->size()), r.held});
        last_.texts += *r.text;
    }
}

void LabelLayout::Compute() {
    const bool crowd = Crowd();
    BuildGrid(!crowd);
    float cx = 0.0f, cy = 0.0f;
    for (const Request& r : requests_) {
        cx += r.x;
        cy += r.y;
    }
    cx /= static_cast<float>(requests_.size());
    cy /= static_cast<float>(requests_.size());

    last_.offsetX.assign(requests_.size(), 0.0f);
    last_.offsetY.assign(requests_.size(), 0.0f);
    last_.shown.assign(requests_.size(), 1);
    const auto keep = [this](const Box& box) {
        placed_.push_back(box);
        int c0, r0, c1, r1;
        CellRange(box, c0, r0, c1, r1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                int& head = placedHead_[static_cast<std::size_t>(r) * columns_ + c];
                placedLinks_.push_back(PlacedLink{static_cast<int>(placed_.size() - 1), head});
                head = static_cast<int>(placedLinks_.size() - 1);
            }
    };
    // Dragged labels first (and the one being dragged), then labels with
    // choices, each at its first clear choice: the others keep clear of
    // them.
    std::vector<char> search(requests_.size(), 0);
    for (std::size_t i = 0; i < requests_.size(); ++i) {
        const Request& r = requests_[i];
        const Held& held = HeldAt(r);
        if (!held.fixed) continue;
        last_.offsetX[i] = std::round(held.x);
        last_.offsetY[i] = std::round(held.y);
        bool clear = crowd || held.choices == 0;
        for (int k = 0; k < held.choices && !clear; ++k) {
            const float ax = std::round(held.choiceX[k]), ay = std::round(held.choiceY[k]);
            if (Meetings(Moved(r.box, r.x + ax, r.y + ay), 1) > 0) continue;
            clear = true;
            last_.offsetX[i] = ax;
            last_.offsetY[i] = ay;
        }
        // No choice clear: the label looks for a free place round its
        // point as an undragged one does.
        if (!clear) {
            search[i] = 1;
            continue;
        }
        keep(Moved(r.box, r.x + last_.offsetX[i], r.y + last_.offsetY[i]));
    }
    for (std::size_t i = 0; i < requests_.size(); ++i) {
        const Request& r = requests_[i];
        if (HeldAt(r).fixed && !search[i]) continue;
        const Box& text = r.box;
        if (crowd) {
            // A crowd keeps the first place, up-right: no place would be
            // clear, and the search would cost a large figure a frame's
            // time. A label there meeting one drawn before is not drawn.
            float ax, ay;
            FirstPlace(text, ax, ay);
            last_.offsetX[i] = ax;
            last_.offsetY[i] = ay;
            if (!KeepUnlessPlacedMeets(Moved(text, r.x + ax, r.y + ay))) last_.shown[i] = 0;
            continue;
        }
        const float ox = r.x - cx, oy = r.y - cy, out = std::hypot(ox, oy);
        int best = -1, bestMeetings = 0, bestRing = 0;
        float bestScore = 0.0f, bestX = 0.0f, bestY = 0.0f;
        for (int k = 0; k < kCandidates; ++k) {
            float ax, ay, dx, dy;
            Candidate(k, text, ax, ay, dx, dy);
            const int ring = RingOf(k);
            if (best >= 0 && bestMeetings == 0 && ring > bestRing) break;  // a free place next to it
            // Counting stops where the candidate can no longer win.
            const int enough = best < 0 ? std::numeric_limits<int>::max() : bestMeetings + (ring == bestRing ? 1 : 0);
            const int meetings = Meetings(Moved(text, r.x + ax, r.y + ay), enough);
            // Scores to a millionth, so that mirror places tie exactly.
            const float score = out < kNoSide ? 0.0f : std::round((dx * ox + dy * oy) / out * 1e6f) / 1e6f;
            const bool better = best < 0 || meetings < bestMeetings ||
                                (meetings == bestMeetings && ring == bestRing && score > bestScore);
            if (better) {
                best = k;
                bestMeetings = meetings;
                bestRing = ring;
                bestScore = score;
                bestX = ax;
                bestY = ay;
            }
        }
        last_.offsetX[i] = bestX;
        last_.offsetY[i] = bestY;
        keep(Moved(text, r.x + bestX, r.y + bestY));
    }
}

bool LabelLayout::KeepUnlessPlacedMeets(const Box& box) {
    int c0, r0, c1, r1;
    CellRange(box, c0, r0, c1, r1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            for (int link = placedHead_[static_cast<std::size_t>(r) * columns_ + c]; link != kNoPlaced;
                 link = placedLinks_[link].next)
                if (Overlap(placed_[placedLinks_[link].box], box)) return false;
    placed_.push_back(box);
    const int added = static_cast<int>(placed_.size() - 1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            int& head = placedHead_[static_cast<std::size_t>(r) * columns_ + c];
            placedLinks_.push_back(PlacedLink{added, head});
            head = static_cast<int>(placedLinks_.size() - 1);
        }
    return true;
}

void LabelLayout::Place(const std::function<void(int, int, const char*, int)>& emit) {
    active_ = false;
    if (requests_.empty()) return;
    // The same lines, markers and labels as the frame before place the
    // labels as it did: the search is skipped, not its result.
    if (!SameAsLast()) {
        last_.valid = false;
        Compute();
        Remember();
    }
    for (std::size_t i = 0; i < requests_.size(); ++i) {
        // Each owner is told where it went: the owners a few requests on
        // are asked for now, as a large figure's lie scattered in memory.
        if (i + kOwnersAhead < requests_.size() && requests_[i + kOwnersAhead].owner)
            __builtin_prefetch(&requests_[i + kOwnersAhead].owner->shownX, 1);
        const Request& r = requests_[i];
        const float offsetX = last_.offsetX[i], offsetY = last_.offsetY[i];
        if (!last_.shown[i]) {
            if (r.owner) r.owner->NotShown();
            continue;
        }
        if (r.owner) r.owner->Shown(offsetX, offsetY);
        const int x = static_cast<int>(std::lround(r.x * scale_ + offsetX * scale_));
        const int y = static_cast<int>(std::lround(r.y * scale_ + offsetY * scale_));
        emit(x, y, r.text->c_str(), r.colour);
    }
    requests_.clear();
    helds_.clear();
    copies_.clear();
}
