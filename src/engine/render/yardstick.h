#pragma once

#include <memory>

namespace engine {

/// One textured quad over the whole viewport: about the least that a frame can cost, for measuring real ones against.
class Yardstick {
public:
    Yardstick();
    ~Yardstick();

    void draw() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
