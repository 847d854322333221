// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A named number of the figure (参数): a range, a step and a value that the
// driven points follow, shown by the program as an on-screen slider. It has
// no place in space: it draws nothing, is never picked and is always
// defined. Its animation runs the value across the range, once or back and
// forth, at a share of the range per second.
#include <string>

#include "shapes/Shape.h"

class Parameter : public Shape {
public:
    enum Mode { kOnce = 0, kBackAndForth = 1 };
    static constexpr double kDefaultSpeed = 0.2;  // the range in five seconds
    static constexpr double kMaxSpeed = 100.0;

    std::string name;
    double low = 0.0;
    double high = 1.0;
    double step = 0.0;  // 0: a hundredth of the range
    double value = 0.0;
    double speed = kDefaultSpeed;  // shares of the range per second
    int mode = kBackAndForth;
    int playing = 0;
    int direction = 1;  // +1 toward high, -1 toward low while playing

    // True for a range low < high, a step in [0, high − low] and a value in
    // the range, every number finite.
    static bool Valid(double low, double high, double step, double value);
    bool Valid() const { return Valid(low, high, step, value) && speed > 0.0 && speed <= kMaxSpeed; }
    // The step in force: the stored one, or a hundredth of the range.
    double Step() const;
    // Puts the value in the range (clamped); answers whether it changed.
    bool Set(double v);
    // The value moved by `seconds` of animation; at an end it stops (once)
    // or turns back. Answers whether the value changed.
    bool Advance(double seconds);

    void Draw(DC*, int) override {}
    bool IsUndefined() override { return false; }
    void ForEachStoredNumber(const std::function<void(float)>& visit) const override;
    ~Parameter() override;
};

using ParameterPtr = boost::shared_ptr<Parameter>;
