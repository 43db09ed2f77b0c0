// Paints frames. A Window owns it.
#pragma once

#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/image_file.h"

namespace engine {

class Renderer {
public:
    /// Needs a current GL context, which must outlast it.
    explicit Renderer(bool offscreen);
    ~Renderer();

    /// The scene through the main camera, then the list, at Device::screenSize.
    void draw(const DrawList& list);
    /// Waits until all drawing is done, for timing it.
    void finish();
    /// What was last drawn. Call it before the window presents.
    Bitmap capture();

private:
    struct Painters;

    std::unique_ptr<Painters> painters_;
};

}  // namespace engine
