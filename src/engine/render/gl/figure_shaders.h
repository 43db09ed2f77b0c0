// The shaders of the figures. They work in the viewer's space and put out premultiplied colour.
#pragma once

#include "engine/render/gl/program.h"

namespace engine::gl {

/// Software GL pays for both sides of a branch, so each combination that is used gets a program of its own.
struct FigureStyle {
    enum class Form { Unlit, Lit, Ball, Shadow };

    Form form;
    bool roundOutline = false;
    /// Hidden where the depth texture on unit 1 is nearer.
    bool behindStills = false;

    auto operator<=>(const FigureStyle&) const = default;
};

Program figureProgram(const FigureStyle& style);

}  // namespace engine::gl
