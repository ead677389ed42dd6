#include "art/kit/mesh_builder.h"

namespace art {

Mesh declareMesh(std::string_view name, const std::function<void(MeshBuilder&)>& build) {
    if (AssetSource<MeshData>::current || Mesh::named(name)) return Mesh::declare(name, {});
    MeshBuilder builder;
    build(builder);
    return Mesh::declare(name, [data = builder.finish()] { return data; });
}

void appendToName(std::string& name, double value) {
    // In thousandths, and off the half-way marks, so that the last bit of a sine cannot give two targets two names.
    name += fmt::format(" {}", static_cast<long long>(std::floor(value * 1000 + 0.4713)));
}

void appendToName(std::string& name, std::string_view value) { name.append(" ").append(value); }

void appendToName(std::string& name, Vec2 value) { name = named(name, value.x, value.y); }

void appendToName(std::string& name, Vec3 value) { name = named(name, value.x, value.y, value.z); }

void appendToName(std::string& name, Color value) { name = named(name, value.r, value.g, value.b, value.a); }

void appendToName(std::string& name, const Paint& value) {
    name = named(name, value.surface.name(), value.tint, value.repeat, value.glow);
}

}  // namespace art
