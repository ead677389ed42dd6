/*
 * Resolves a shader name through a small fixed table, searched from the top, and falls back to
 * solid so that a mesh with a misspelt shader still shows.
 */
#include "engine/render/material.h"

#include "engine/core/log.h"

namespace engine {

Shading findShader(std::string_view name) {
    static constexpr std::pair<std::string_view, Shading> shaders[] = {{"Solid", Shading::solid},
                                                                       {"Transparent", Shading::transparent},
                                                                       {"Unlit", Shading::unlit},
                                                                       {"Additive", Shading::additive},
                                                                       {"Sky", Shading::sky}};
    // The match is exact and case counts: "unlit" does not find "Unlit".
    for (const auto& [known, shader] : shaders)
        if (known == name) return shader;
    logError("There is no shader named \"{}\"", name);
    return Shading::solid;
}

}  // namespace engine
