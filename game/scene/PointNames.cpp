// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/PointNames.h"

#include <vector>

#include "scene/Container.h"
#include "shapes/Label.h"
#include "shapes/Point.h"

namespace {
constexpr int kDecimal = 10;

// The position of `name` in the sequence, or -1 when the sequence never
// gives it (another text, a leading zero, "A0") or gives it later than
// `limit`, where it cannot matter.
long IndexOf(const std::string& name, long limit) {
    if (name.empty() || name[0] < 'A' || name[0] > 'Z') return -1;
    const long letter = name[0] - 'A';
    if (name.size() == 1) return letter;
    if (name[1] == '0') return -1;
    long round = 0;
    for (std::size_t i = 1; i < name.size(); ++i) {
        const char c = name[i];
        if (c < '0' || c > '9') return -1;
        round = round * kDecimal + (c - '0');
        if (round > limit) return -1;  // also keeps the arithmetic in range
    }
    const long index = round * PointNames::kLetters + letter;
    return index <= limit ? index : -1;
}

// Which of the first points + 1 names of the sequence a point carries: at
// most that many are taken, so one of them is free.
class TakenNames {
public:
    explicit TakenNames(const Container& scene) : taken_(scene.points.size() + 1, false) {
        const long limit = static_cast<long>(taken_.size()) - 1;
        for (const auto& point : scene.points) {
            if (!point->label) continue;
            const long index = IndexOf(point->label->text, limit);
            if (index >= 0) taken_[static_cast<std::size_t>(index)] = true;
        }
    }
    // The first free name from the last one given on; names are only ever
    // taken here, so none before it has come free.
    std::string Take() {
        while (taken_[next_]) ++next_;
        taken_[next_] = true;
        return PointNames::Nth(static_cast<long>(next_));
    }

private:
    std::vector<bool> taken_;
    std::size_t next_ = 0;
};
}  // namespace

// The letter is n modulo 26 and the number n / 26, left off in round 0: 25 gives Z, 26 gives A1,
// 53 gives B2. n must not be negative.
std::string PointNames::Nth(long n) {
    std::string name(1, static_cast<char>('A' + n % kLetters));
    const long round = n / kLetters;
    if (round > 0) name += std::to_string(round);
    return name;
}

std::string PointNames::NextFree(const Container& scene) { return TakenNames(scene).Take(); }

bool PointNames::IsUsed(const Container& scene, const std::string& name) {
    for (const auto& point : scene.points)
        if (point->label && point->label->text == name) return true;
    return false;
}

int PointNames::NameUnnamed(Container& scene) {
    // Every point named here had no name, so the points + 1 names counted
    // still hold a free one for each.
    TakenNames taken(scene);
    int named = 0;
    for (const auto& point : scene.points) {
        if (point->label) continue;
        point->label.reset(new Label(point, taken.Take()));
        ++named;
    }
    return named;
}
