// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A function plotted against a parameter (函数图像), kept with the figure:
// the function as its statement wrote it (PA + PC), the parameter and the
// stretch of its range the curve covers. It draws nothing in the view and
// is never picked; the plot pane shows it. It is built on the parameter
// and on the shapes the function measures, so it goes when one of them
// goes. The function is read again from its text whenever it is needed,
// so it follows the figure as it is then.
#include <list>
#include <string>

#include "motion/Parameter.h"

class Plot : public Shape {
public:
    static constexpr std::size_t kMaxFunctionBytes = 4096;  // what a document holds of the text

    std::string function;                          // e.g. "PA + PC"
    boost::shared_ptr<Parameter> parameter;
    double low = 0.0, high = 1.0;                  // within the parameter's range
    std::list<boost::shared_ptr<Shape>> on;        // what the function measures

    // True for low < high inside the parameter's range, both finite.
    bool Valid() const;

    void Draw(DC*, int) override {}
    bool IsUndefined() override { return false; }
    void ForEachParent(const ShapeVisitor& visit) const override;  // parameter, then `on`
    void ForEachStoredNumber(const std::function<void(float)>& visit) const override;  // low, high
    void ReleaseLinks() override;
    ~Plot() override;
};

using PlotPtr = boost::shared_ptr<Plot>;
